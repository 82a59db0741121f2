/*
 * Holds the user's fastener input as record columns and answers design questions by handing it to
 * the formulas in Forb. Each question builds a fresh ForbFastenerGeometry through ToFormulas,
 * where the subclass fills in the sizes of its kind. Yield moment and withdrawal capacity are
 * exchanged through the common-result record, so the penetrations and densities must be stored
 * there before either is calculated. When the user changes the kind, a record of another class
 * takes over the shared columns and a memory of each earlier kind's own sizes.
 */
#include "TreForbGeomRec.h"

#include <algorithm>
#include <vector>

#include "ForbRecordTypes.h"
#include "TreForFellResult.h"
#include "TreForbMatRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreForbGeomRec, CTGeomVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbGeomSpikerRec, CTreForbGeomRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbGeomKramperRec, CTreForbGeomRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbGeomBolterRec, CTreForbGeomRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbGeomDyblerRec, CTreForbGeomRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreForbGeomSkruerRec, CTreForbGeomRec, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

namespace {

// Sizes are declared without flags, format or limits of their own; each class ends its declaration
// with DeclareKindLimits for its record type.
void DeclareSize(CVxDataExchange& dx, float& member, int column) {
    CVxRecord::DeclareFloat(dx, member, column, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

}  // namespace

// ---- the base: kind 0, no kind of fastener chosen ----

void CTreForbGeomRec::DeclareColumns(CVxDataExchange& dx) {
    CTGeomVxRec::DeclareColumns(dx);
    DeclareRecordFlags(dx, 0);
    DeclareInt(dx, m_kind, FGEOM_KIND, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, nullptr, 0, 0,
               0, 0, 0);
    DeclareInt(dx, m_standard, FGEOM_STANDARD, VXF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_diameter, FGEOM_DIAMETER, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_columns, FGEOM_COLUMNS, VXF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareInt(dx, m_rows, FGEOM_ROWS, VXF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0);
    // The pattern must stay the last column declared by the base: OwnColumns and OnReplaced take
    // everything declared after it as belonging to one kind only.
    DeclareInt(dx, m_pattern, FGEOM_PATTERN, VXF_DEFAULT, 0, nullptr, kPatternOblique, 0, 0, 0, 0);
    DeclareKindLimits(dx, kTypeFastenerGeometry);
}

// A record outside a run gets no type columns. For a subclass this is called twice, first with the
// general geometry type from the base and then with the type of its kind.
void CTreForbGeomRec::DeclareKindLimits(CVxDataExchange& dx, int recordType) {
    if (CTekKjoringRec* run = ::GetTekRun(this)) run->DeclareTypeColumns(dx, this, recordType);
}

void CTreForbGeomRec::OnAttached(bool openingOrUndoing) {
    CTGeomVxRec::OnAttached(openingOrUndoing);
    // A new record carries the kind of its class; a replacement gets the new kind written by
    // the record-type change itself.
    if (!openingOrUndoing) SetInt(m_nFastenerKind, FGEOM_KIND);
}

namespace {

// The columns of a fastener geometry that only its kind has: those declared after the pattern.
std::vector<int> OwnColumns(CVxRecord& record) {
    // For a nail record this gives columns 15 to 19, for a bolt only 15. The base class declares
    // nothing after the pattern, so its list is empty, as it is when the pattern is not found.
    const auto& order = record.GetRecordInfo()->GetDeclarationOrder();
    const auto last = std::find(order.begin(), order.end(), FGEOM_PATTERN);
    return last != order.end() ? std::vector<int>(last + 1, order.end()) : std::vector<int>{};
}

}  // namespace

void CTreForbGeomRec::OnReplaced(CVxRecord* replaced) {
    // Only the columns every kind has: from column 15 on each kind's columns mean other things
    // (a nail's length is no bolt's washer diameter), so a new kind starts them empty, or with
    // what a record of the kind held before the user chose another kind.
    const auto& order = GetRecordInfo()->GetDeclarationOrder();
    const auto last = std::find(order.begin(), order.end(), FGEOM_PATTERN);
    // This is a count of declared columns and not a column number, hence the + 1 that takes the
    // pattern itself along. Without a pattern column it is 0.
    const int common = last != order.end() ? static_cast<int>(last - order.begin()) + 1 : 0;
    CopyColumnsFrom(replaced, common, true);
    // The order matters: take over the earlier record's memory, add that record's own columns to
    // it, then look up the new kind. Going from nails to bolts and back to nails, the bolt record
    // receives the nail sizes in its memory, and the second nail record gets them back from there.
    if (auto* earlier = dynamic_cast<CTreForbGeomRec*>(replaced)) {
        m_kindMemory = earlier->m_kindMemory;
        m_kindMemory.Keep(*earlier, earlier->GetFastenerKind(), OwnColumns(*earlier));
        m_kindMemory.GiveBack(*this, m_nFastenerKind);
    }
}

// Built anew from the columns on each call, so a changed input counts at the next question. Fields
// the kind does not fill keep the defaults of ForbFastenerGeometry.
ForbFastenerGeometry CTreForbGeomRec::ToFormulas() {
    ForbFastenerGeometry g;
    g.kind = m_nFastenerKind;
    g.d = GetFloat(FGEOM_DIAMETER);
    FillFormulas(g);
    return g;
}

int CTreForbGeomRec::Check() {
    return static_cast<int>(CheckGeometry(ToFormulas()));
}

// A bolt has no length column, so for bolts this is the structure's default length.
double CTreForbGeomRec::GetLength() {
    return ToFormulas().length;
}
double CTreForbGeomRec::GetHeadDiameter() {
    return ToFormulas().headDiameter;
}
// The Forb:: prefix is needed here and in the methods below that share a formula's name, because
// the member function would otherwise hide the free one.
int CTreForbGeomRec::GetUsableLength(double t, double& usable, double& headSide) {
    return Forb::GetUsableLength(ToFormulas(), t, usable, headSide);
}
int CTreForbGeomRec::IsTwoSided() {
    return ToFormulas().twoSided ? 1 : 0;
}
int CTreForbGeomRec::GetProfile() {
    return Forb::GetProfile(ToFormulas());
}
double CTreForbGeomRec::GetCrownAngle() {
    return ToFormulas().crownAngleDeg;
}
double CTreForbGeomRec::GetShankFactor() {
    return Forb::GetShankFactor(ToFormulas());
}
int CTreForbGeomRec::CheckResidualWidth(double width) {
    return Forb::CheckResidualWidth(ToFormulas(), width);
}
int CTreForbGeomRec::CheckPenetration(double x, int pointKind, int otherKind) {
    return Forb::CheckPenetration(ToFormulas(), x, pointKind, otherKind);
}
double CTreForbGeomRec::GetRopeEffectLimit() {
    return Forb::GetRopeEffectLimit(ToFormulas());
}

// Column 24, the penetration on the point side, must be filled before this call, since the formula
// diameter depends on it. On a 0 answer column 33 keeps its earlier value.
int CTreForbGeomRec::CalcYieldMoment(double fuk, CTreForFellResult* results) {
    if (results == nullptr) return 0;
    const ForbFastenerGeometry g = ToFormulas();
    const double dFormula = FormulaDiameter(g, results->GetFloat(FELL_TPEN));
    double my = 0.0;
    if (!Forb::CalcYieldMoment(g, fuk, dFormula, my)) return 0;
    results->SetFloat(static_cast<float>(my), FELL_MY);
    return 1;
}

int CTreForbGeomRec::CalcWithdrawal(CTreForbMatRec* material, CTreForFellResult* results,
                                    bool headOnSteel) {
    if (material == nullptr || results == nullptr || m_nFastenerKind == kUndefinedFastener)
        return 0;
    // Nails have their withdrawal parameters worked out first, ahead of reading the material and
    // the penetrations below. If that fails, the method ends without writing Fax,Rk.
    if (m_nFastenerKind == kNails && !material->CalcWithdrawalParameters(results)) return 0;
    Forb::ForbPenetration p = results->GetPenetration();
    // Comes from the caller, as the result columns read by GetPenetration do not hold it.
    p.headOnSteel = headOnSteel;
    const double fax = Forb::CalcWithdrawal(ToFormulas(), material->ToFormulas(), p);
    results->SetFloat(static_cast<float>(fax), FELL_FAX);
    return 1;
}

// ---- nails ----

void CTreForbGeomSpikerRec::DeclareColumns(CVxDataExchange& dx) {
    // The base goes first, here and in the other kinds, so that the kind's own columns follow the
    // pattern in the declaration order.
    CTreForbGeomRec::DeclareColumns(dx);
    DeclareSize(dx, m_length, FGEOM_NAIL_LENGTH);
    DeclareInt(dx, m_profile, FGEOM_NAIL_PROFILE, VXF_DEFAULT, 0, nullptr, kSquareSmooth, 0, 0, 0,
               0);
    DeclareSize(dx, m_head, FGEOM_NAIL_HEAD);
    DeclareBool(dx, m_twoSided, FGEOM_NAIL_TWO_SIDED, VXF_DEFAULT, 0, 0);
    DeclareBool(dx, m_staggered, FGEOM_NAIL_STAGGERED, VXF_DEFAULT, 0, 0);
    DeclareKindLimits(dx, kTypeNailGeometry);
}

// The staggered flag is not part of the formulas' view; the other four nail columns are.
void CTreForbGeomSpikerRec::FillFormulas(ForbFastenerGeometry& g) {
    g.length = GetFloat(FGEOM_NAIL_LENGTH);
    g.profile = GetInt(FGEOM_NAIL_PROFILE);
    g.headDiameter = GetFloat(FGEOM_NAIL_HEAD);
    g.twoSided = GetInt(FGEOM_NAIL_TWO_SIDED) != 0;
}

// ---- staples ----

void CTreForbGeomKramperRec::DeclareColumns(CVxDataExchange& dx) {
    // The numbers from 15 up are reused by each kind: column 16 is the crown width here, the
    // profile of a nail and the head diameter of a screw. They have meaning only together with the
    // record's class.
    CTreForbGeomRec::DeclareColumns(dx);
    DeclareSize(dx, m_length, FGEOM_STAPLE_LENGTH);
    DeclareSize(dx, m_crownWidth, FGEOM_STAPLE_CROWN_WIDTH);
    DeclareSize(dx, m_crownAngle, FGEOM_STAPLE_CROWN_ANGLE);
    DeclareBool(dx, m_twoSided, FGEOM_STAPLE_TWO_SIDED, 0, 0, 0);
    DeclareKindLimits(dx, kTypeStapleGeometry);
}

// Staples pass on a crown width and angle and leave the head diameter at its default.
void CTreForbGeomKramperRec::FillFormulas(ForbFastenerGeometry& g) {
    g.length = GetFloat(FGEOM_STAPLE_LENGTH);
    g.crownWidth = GetFloat(FGEOM_STAPLE_CROWN_WIDTH);
    g.crownAngleDeg = GetFloat(FGEOM_STAPLE_CROWN_ANGLE);
    g.twoSided = GetInt(FGEOM_STAPLE_TWO_SIDED) != 0;
}

// ---- bolts ----

void CTreForbGeomBolterRec::DeclareColumns(CVxDataExchange& dx) {
    CTreForbGeomRec::DeclareColumns(dx);
    DeclareSize(dx, m_washer, FGEOM_BOLT_WASHER);
    DeclareKindLimits(dx, kTypeBoltGeometry);
}

// The washer takes the place of the head, so GetHeadDiameter answers the washer's diameter for a
// bolt.
void CTreForbGeomBolterRec::FillFormulas(ForbFastenerGeometry& g) {
    g.headDiameter = GetFloat(FGEOM_BOLT_WASHER);
}

// ---- dowels ----

void CTreForbGeomDyblerRec::DeclareColumns(CVxDataExchange& dx) {
    CTreForbGeomRec::DeclareColumns(dx);
    DeclareSize(dx, m_length, FGEOM_DOWEL_LENGTH);
    DeclareKindLimits(dx, kTypeDowelGeometry);
}

// Only the length is a dowel's own; its head diameter and two-sided flag stay at the structure's
// defaults.
void CTreForbGeomDyblerRec::FillFormulas(ForbFastenerGeometry& g) {
    g.length = GetFloat(FGEOM_DOWEL_LENGTH);
}

// ---- screws ----

void CTreForbGeomSkruerRec::DeclareColumns(CVxDataExchange& dx) {
    CTreForbGeomRec::DeclareColumns(dx);
    DeclareSize(dx, m_length, FGEOM_SCREW_LENGTH);
    DeclareSize(dx, m_head, FGEOM_SCREW_HEAD);
    DeclareBool(dx, m_twoSided, FGEOM_SCREW_TWO_SIDED, VXF_DEFAULT, 0, 0);
    DeclareSize(dx, m_thread, FGEOM_SCREW_THREAD);
    DeclareSize(dx, m_core, FGEOM_SCREW_CORE);
    DeclareKindLimits(dx, kTypeScrewGeometry);
}

// The only kind that passes on a threaded length and a core diameter. The two-sided flag is column
// 17 here but 18 for nails and staples, so each kind must read through its own enum.
void CTreForbGeomSkruerRec::FillFormulas(ForbFastenerGeometry& g) {
    g.length = GetFloat(FGEOM_SCREW_LENGTH);
    g.headDiameter = GetFloat(FGEOM_SCREW_HEAD);
    g.twoSided = GetInt(FGEOM_SCREW_TWO_SIDED) != 0;
    g.threadLength = GetFloat(FGEOM_SCREW_THREAD);
    g.coreDiameter = GetFloat(FGEOM_SCREW_CORE);
}

}  // namespace jointcalc
