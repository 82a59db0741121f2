/*
 * Holds the fastener material of a connection as a database record and feeds it to the engine's
 * formulas. User input arrives through OnColumnChange, which replaces the record for a new kind or
 * derives fu,k from a bolt grade. The calculation methods build a small geometry from the kind
 * fixed at construction and pass it on with the view from ToFormulas, which a subclass completes
 * in FillFormulas. For nails, CalcWithdrawalParameters has to run before that view is built if the
 * strengths are to follow the densities, because the view just reads the columns.
 */
#include "TreForbMatRec.h"

#include <numbers>

#include "ForbRecordFactory.h"
#include "ForbRecordTypes.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreForbMatRec, CGenMatVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbMatSpikerRec, CTreForbMatRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbMatKramperRec, CTreForbMatRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbMatBolterRec, CTreForbMatRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbMatDyblerRec, CTreForbMatRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbMatSkruerRec, CTreForbMatRec, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

namespace {

// Both bits are needed: the test in OnColumnChange compares against the whole mask, so a change
// carrying just one of them neither replaces the record nor touches fu,k.
constexpr std::uint32_t kUserWrite = VXC_AFTER | VXC_FROM_CONTROL;

void DeclareValue(CVxDataExchange& dx, float& member, int column) {
    CVxRecord::DeclareFloat(dx, member, column, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

// A fastener of the kind with only the sizes the spacing tables read.
ForbFastenerGeometry SpacingGeometry(int kind, double d, double crownAngle, double dh) {
    ForbFastenerGeometry g;
    g.kind = kind;
    g.d = d;
    g.headDiameter = dh;
    // Callers give the crown angle in radians while this field is in degrees, so pi/6 becomes 30.
    g.crownAngleDeg = crownAngle * 180.0 / std::numbers::pi;
    return g;
}

}  // namespace

void CTreForbMatRec::DeclareColumns(CVxDataExchange& dx) {
    CGenMatVxRec::DeclareColumns(dx);
    DeclareRecordFlags(dx, 0);
    DeclareInt(dx, m_kind, FMAT_KIND, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, nullptr, 0, 0,
               0, 0, 0);
    DeclareInt(dx, m_grade, FMAT_GRADE, VXF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_fuk, FMAT_FUK, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_gammaM, FMAT_GAMMA_M, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareBool(dx, m_withdrawal, FMAT_WITHDRAWAL, VXF_DEFAULT, 0, 0);
    DeclareKindLimits(dx, kTypeFastenerMaterial);
}

// Without a run no limits are declared. A subclass record comes here twice: first from the base
// with the common material type, then with its own type once its own columns are declared.
void CTreForbMatRec::DeclareKindLimits(CVxDataExchange& dx, int recordType) {
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, recordType);
}

void CTreForbMatRec::OnAttached(bool openingOrUndoing) {
    CGenMatVxRec::OnAttached(openingOrUndoing);
    // The constructor has set the kind in the member alone, so a new record must write it to its
    // column. When opening or undoing, the column is left as restored.
    if (!openingOrUndoing) SetInt(m_nFastenerKind, FMAT_KIND);
}

bool CTreForbMatRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                    int column) {
    if ((flags & kUserWrite) == kUserWrite) {
        if (column == FMAT_KIND) SetFastenerKind(GetRunRecord(), GetInt(FMAT_KIND));
        // The kind tested is the one fixed at construction, not the column. The write of fu,k
        // passes on the same flags but names column 5, so it would match neither of these branches
        // if it came back here.
        if (column == FMAT_GRADE && m_nFastenerKind == kBolts) SetGradeStrength(flags);
    }
    return CGenMatVxRec::OnColumnChange(value, flags, sender, column);
}

void CTreForbMatRec::OnReplaced(CVxRecord* replaced) {
    // The copy has to come before the reset below, otherwise it could bring back the grade of the
    // replaced record.
    CopyColumnsFrom(replaced, -1, true);
    // The grade belongs to bolts; the new kind starts undefined.
    SetInt(0, FMAT_GRADE);
}

void CTreForbMatRec::SetGradeStrength(std::uint32_t flags) {
    // The grade is read from its column rather than passed in, so column 4 must already hold the
    // new grade.
    const float fuk = static_cast<float>(BoltGradeStrength(GetInt(FMAT_GRADE)));
    ChangeFloat(fuk, flags, nullptr, FMAT_FUK);
}

// Builds a new view on each call, so later column changes are not seen by a view already taken.
// The common fields are set first and FillFormulas last, which lets a subclass add to them or
// override them. The partial factor is not part of the view; callers get it from GetGammaM.
ForbFastenerMaterial CTreForbMatRec::ToFormulas() {
    ForbFastenerMaterial m;
    m.kind = m_nFastenerKind;
    m.fuk = GetFloat(FMAT_FUK);
    m.withdrawal = GetInt(FMAT_WITHDRAWAL) != 0;
    FillFormulas(m);
    return m;
}

int CTreForbMatRec::CalcSpacings(double alpha, double d, double crownAngle, double dh, double rho,
                                 int ownKind, int otherKind, ForbSpacings& out) {
    const ForbFastenerGeometry g = SpacingGeometry(m_nFastenerKind, d, crownAngle, dh);
    return Forb::CalcSpacings(g, ToFormulas(), alpha, rho, ownKind, otherKind, out);
}

int CTreForbMatRec::CheckPredrilling(CTreForStavElem* member1, CTreForStavElem* member2, double d) {
    // A missing member gives 0 before anything is dereferenced.
    if (member1 == nullptr || member2 == nullptr) return 0;
    ForbFastenerGeometry g;
    g.kind = m_nFastenerKind;
    g.d = d;
    return Forb::CheckPredrilling(g, ToFormulas(), member1->ToFormulas(), member2->ToFormulas());
}

int CTreForbMatRec::IsPredrilled() {
    return Forb::IsPredrilled(ToFormulas()) ? 1 : 0;
}

int CTreForbMatRec::CalcEmbedment(CTreForStavElem* member1, CTreForStavElem* member2,
                                  const ForbForceDirections& forces, double d, double dFormula,
                                  CTreForFellResult* results) {
    if (member1 == nullptr || member2 == nullptr || results == nullptr) return 0;
    ForbFastenerGeometry g;
    g.kind = m_nFastenerKind;
    g.d = d;
    ForbEmbedment e;
    // The result columns are written only after the formulas succeed. On a return of 0 they keep
    // their former values, so the caller must check the return before reading them.
    if (!Forb::CalcEmbedment(g, ToFormulas(), member1->ToFormulas(), member2->ToFormulas(),
                             dFormula, forces, e))
        return 0;
    results->SetFloat(static_cast<float>(e.fh1), FELL_FH1);
    results->SetFloat(static_cast<float>(e.fh2), FELL_FH2);
    results->SetFloat(static_cast<float>(e.beta), FELL_BETA);
    return 1;
}

int CTreForbMatRec::CalcWithdrawalParameters(CTreForFellResult*) {
    return 0;
}

double CTreForbMatRec::CalcEffectiveNumber(double spacing, double d, double n, double) {
    ForbFastenerGeometry g;
    g.kind = m_nFastenerKind;
    g.d = d;
    return Forb::CalcEffectiveNumber(g, ToFormulas(), spacing, n);
}

// ---- nails ----

void CTreForbMatSpikerRec::DeclareColumns(CVxDataExchange& dx) {
    CTreForbMatRec::DeclareColumns(dx);
    DeclareValue(dx, m_fax, FMAT_FAX);
    DeclareValue(dx, m_fhead, FMAT_FHEAD);
    DeclareBool(dx, m_predrilled, FMAT_NAIL_PREDRILLED, 0, 0, 0);
    DeclareBool(dx, m_faxFromDensity, FMAT_NAIL_FAX_FROM_DENSITY, VXF_DEFAULT, 0, 1);
    DeclareBool(dx, m_fheadFromDensity, FMAT_NAIL_FHEAD_FROM_DENSITY, VXF_DEFAULT, 0, 1);
    DeclareKindLimits(dx, kTypeNailMaterial);
}

// Reads the densities at the point and at the head from the results, so these must be filled in
// first. The strengths go into this record's own columns, not into the results. The return is 1
// even when neither flag is set.
int CTreForbMatSpikerRec::CalcWithdrawalParameters(CTreForFellResult* results) {
    if (results == nullptr) return 0;
    // The two flags act independently: with this one 1 and the next 0, column 8 is recalculated
    // and column 9 keeps the value entered.
    if (GetInt(FMAT_NAIL_FAX_FROM_DENSITY) != 0)
        SetFloat(static_cast<float>(NailWithdrawalStrength(results->GetFloat(FELL_RHO_POINT))),
                 FMAT_FAX);
    if (GetInt(FMAT_NAIL_FHEAD_FROM_DENSITY) != 0)
        SetFloat(static_cast<float>(NailHeadPullThroughStrength(results->GetFloat(FELL_RHO_HEAD))),
                 FMAT_FHEAD);
    return 1;
}

void CTreForbMatSpikerRec::FillFormulas(ForbFastenerMaterial& m) {
    m.fax = GetFloat(FMAT_FAX);
    m.fhead = GetFloat(FMAT_FHEAD);
    m.predrilled = GetInt(FMAT_NAIL_PREDRILLED) != 0;
    // The values of columns 8 and 9 stand as written by the withdrawal parameters or the user.
    m.faxFromDensity = false;
    m.fheadFromDensity = false;
}

// ---- staples ----

void CTreForbMatKramperRec::DeclareColumns(CVxDataExchange& dx) {
    CTreForbMatRec::DeclareColumns(dx);
    DeclareValue(dx, m_fax, FMAT_FAX);
    DeclareValue(dx, m_fhead, FMAT_FHEAD);
    // Staples do not override FillFormulas, so the two strengths declared above never reach the
    // formulas' view.
    DeclareKindLimits(dx, kTypeStapleMaterial);
}

// ---- screws ----

void CTreForbMatSkruerRec::DeclareColumns(CVxDataExchange& dx) {
    CTreForbMatRec::DeclareColumns(dx);
    DeclareValue(dx, m_fax, FMAT_FAX);
    DeclareValue(dx, m_fhead, FMAT_FHEAD);
    // Columns from 10 on depend on the kind: 10 is a density here but the predrilling flag for
    // nails, and 11 is predrilling here but a density switch for nails. Use these numbers only on
    // a record of known kind.
    DeclareValue(dx, m_rhoA, FMAT_SCREW_RHO_A);
    DeclareBool(dx, m_predrilled, FMAT_SCREW_PREDRILLED, 0, 0, 0);
    DeclareKindLimits(dx, kTypeScrewMaterial);
}

void CTreForbMatSkruerRec::FillFormulas(ForbFastenerMaterial& m) {
    // Screws inherit the base CalcWithdrawalParameters, which computes nothing, so fax,k goes out
    // as it stands in the column, together with the density it is given for.
    m.fax = GetFloat(FMAT_FAX);
    m.fhead = GetFloat(FMAT_FHEAD);
    m.rhoA = GetFloat(FMAT_SCREW_RHO_A);
    m.predrilled = GetInt(FMAT_SCREW_PREDRILLED) != 0;
}

}  // namespace jointcalc
