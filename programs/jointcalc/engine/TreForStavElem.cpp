/*
 * Adds overhang, end cut and angle to the timber member and translates its columns and material
 * into what the connection formulas take. The material questions all start from the linked
 * material record, and each has a fixed answer when there is none. The outline is worked out on
 * request and kept in the record for later readers.
 */
#include "TreForStavElem.h"

#include <algorithm>

#include "ForbRecordAccess.h"
#include "ForbRecordTypes.h"
#include "PanelMaterials.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreMaterVxRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreForStavElem, CTreEuroStavElem, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

void CTreForStavElem::DeclareColumns(CVxDataExchange& dx) {
    CTreEuroStavElem::DeclareColumns(dx);
    DeclareFloat(dx, m_overhang, FSTAV_OVERHANG, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareBool(dx, m_oblique, FSTAV_OBLIQUE, VXF_DEFAULT, 0, 1);
    DeclareFloat(dx, m_angle, FSTAV_ANGLE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun()) run->DeclareTypeColumns(dx, this, kTypeConnectedMember);
}

void CTreForStavElem::Serialize(CArchive& ar) {
    CTreEuroStavElem::Serialize(ar);
    // The check needs the value the base class has just read, so it comes after the base call and
    // only when loading.
    if (!ar.IsLoading()) return;
    if (m_oblique != 0 && m_oblique != 1)
        throw CArchiveException(CArchiveException::badIndex, ar.FileName());
}

// The member's own width, overhang, cut and angle go in ahead of the other member's. The full
// outline is kept even if the caller takes fewer points: with count 3 the first three are copied,
// and with a null array only the outline and cutIndex are set.
int CTreForStavElem::CalcOutline(double a, double b, double c, CVxPoint* points, int count,
                                 int& cutIndex) {
    m_outline = CalcMemberOutline(GetWidth(), GetOverhang(), HasObliqueCut(), GetAngle(), a, b, c);
    const int n = std::min(count, static_cast<int>(m_outline.points.size()));
    for (int i = 0; points != nullptr && i < n; ++i) points[i] = m_outline.points[i];
    cutIndex = m_outline.cutIndex;
    return 1;
}

int CTreForStavElem::GetMaterialKind() {
    CTreMaterVxRec* material = GetMaterial();
    return material != nullptr ? material->GetInt(TREMAT_KIND) : -1;
}

int CTreForStavElem::IsPanel() {
    return MaterialIsPanel(GetMaterialKind()) ? 1 : 0;
}

int CTreForStavElem::IsSteel() {
    return MaterialIsSteel(GetMaterialKind()) ? 1 : 0;
}

double CTreForStavElem::GetDensity() {
    const int kind = GetMaterialKind();
    // This range test also stands in for a null check: without a material the kind is -1, which
    // returns here before GetMaterial() is dereferenced.
    if (kind < CTreNasjonalDefault::kSolidSoftwood || kind > CTreNasjonalDefault::kPlywood)
        return 0.0;
    return GetMaterial()->GetFloat(TREMAT_RHOK);
}

double CTreForStavElem::GetFc90() {
    CTreMaterVxRec* material = GetMaterial();
    return material != nullptr ? material->GetFloat(TREMAT_FC90K) : 0.0;
}

double CTreForStavElem::GetKmod(int durationClass) {
    CTreMaterVxRec* material = GetMaterial();
    return material != nullptr ? material->GetKmod(durationClass) : 1.0;
}

ForbMember CTreForStavElem::ToFormulas() {
    ForbMember m;
    m.kind = GetMaterialKind();
    m.rho = GetDensity();
    // Metres to millimetres: 0.048 becomes 48.
    m.t = 1000.0 * GetThickness();
    m.fc90 = GetFc90();
    return m;
}

}  // namespace jointcalc
