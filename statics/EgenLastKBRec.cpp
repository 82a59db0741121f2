#include "statics/EgenLastKBRec.h"

#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"

VX_IMPLEMENT_SERIAL(CEgenLastKBRec, CLastKBRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kAreaColumn = TGEOM_DIM1;  // area of the cross-section, mm2
}

int CEgenLastKBRec::UpdateDensity() {
    CVxRecordList* materials = GetRunList(this, kListMaterials);
    m_density = 0;
    if (materials != nullptr && materials->GetCount() > 0)
        m_density = materials->GetAt(0)->GetFloat(GENMAT_DENSITY);
    m_densityKnown = m_density > 0 ? 1 : 0;
    return m_densityKnown;
}

int CEgenLastKBRec::Regenerate() {
    if (CVxRecordList* loads = GetLoads()) loads->RemoveAll(0, nullptr);
    UpdateDensity();
    int ok = 1;
    ForEachRecord(GetRunList(this, kListMembers), [&](CVxRecord* member) {
        if (SetMemberLoad(member, 1) == 0) ok = 0;
    });
    return ok;
}

double CEgenLastKBRec::LoadOfMember(CVxRecord* member) {
    // The density in use is read from the material every time: it is not part of the file, so a
    // document read from its file (or a record brought back by undo) would otherwise price every
    // span at density 0 the first time its section changes.
    UpdateDensity();
    auto* stav = DynamicDowncast<CStavVxElem>(member);
    CVxRecord* geometry = stav != nullptr ? stav->GetSectionGeometry(0.0f, false) : nullptr;
    if (geometry == nullptr) return -1;
    return SelfWeightLoad(m_density, geometry->GetFloat(kAreaColumn));
}

CVxRecord* CEgenLastKBRec::FindLoadOf(CVxRecord* member) {
    CVxRecord* found = nullptr;
    ForEachRecord(GetLoads(), [&](CVxRecord* r) {
        if (found == nullptr && r->GetLink(ENKLAST_MEMBER) == member) found = r;
    });
    return found;
}

int CEgenLastKBRec::SetMemberLoad(CVxRecord* member, int add) {
    if (add == 0) {
        CVxRecord* load = FindLoadOf(member);
        if (load == nullptr || GetLoads() == nullptr) return 0;
        GetLoads()->RemoveAtIndex(GetLoads()->IndexOf(load), 0, nullptr);
        return 1;
    }
    const double q = LoadOfMember(member);
    if (m_densityKnown == 0 || q < 0) return 0;
    CEnkLastVxRec* load = AddLoad(0, member);
    if (load == nullptr) return 0;
    load->SetFloat(static_cast<float>(q), ENKLAST_Q1);
    return 1;
}

int CEgenLastKBRec::UpdateMemberLoad(CVxRecord* member) {
    CVxRecord* load = FindLoadOf(member);
    const double q = LoadOfMember(member);
    if (load == nullptr || q < 0) return 0;
    load->SetLink(member, ENKLAST_MEMBER);
    load->SetFloat(static_cast<float>(q), ENKLAST_Q1);
    return 1;
}

void CEgenLastKBRec::OnGeometryChanged(CVxRecord* geometry) {
    ForEachRecord(GetRunList(this, kListMembers), [&](CVxRecord* member) {
        auto* stav = DynamicDowncast<CStavVxElem>(member);
        if (stav != nullptr && stav->GetSectionGeometry(0.0f, false) == geometry)
            UpdateMemberLoad(member);
    });
}

bool CEgenLastKBRec::HoldsDerivedLoad(CEnkLastVxRec& load) {
    const double q = LoadOfMember(load.GetLink(ENKLAST_MEMBER));
    return q >= 0 && load.GetFloat(ENKLAST_Q1) == static_cast<float>(q);
}
