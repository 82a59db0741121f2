#include "programs/beamcalc/engine/StatikkTreTverrKB.h"

#include <algorithm>

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapTverrResult.h"

VX_IMPLEMENT_SERIAL(CStatikkTreTverrKB, CStatikkTverr, 510 | VERSIONABLE_SCHEMA)

void CStatikkTreTverrKB::InitRecord() {
    if (m_pSummary == nullptr) {
        CTekKjoringRec* run = GetTekRun(this);
        m_pSummary = run != nullptr ? run->CreateSubList(kListSummary) : nullptr;
        // The summary is a plain list; a run record without a factory for it still gets one.
        if (m_pSummary == nullptr) m_pSummary = new CVxRecordList;
        m_pSummary->SetOwnsFlag(1);
        AddSubList(m_pSummary);
    }
    CStatikkTverr::InitRecord();
}

void CStatikkTreTverrKB::OnAttached(bool openingOrUndoing) {
    CStatikkTverr::OnAttached(openingOrUndoing);
    if (!openingOrUndoing && m_pSummary != nullptr && m_pSummary->GetCount() == 0)
        FillListTo(m_pSummary, 1);
}

CVxRecord* CStatikkTreTverrKB::CreateListRecord(CVxRecordList* list, int typeValue, int column) {
    if (list != nullptr && list == m_pSummary) return new CTreEuroTverrResult;
    return CStatikkTverr::CreateListRecord(list, typeValue, column);
}

CVxRecordList** CStatikkTreTverrKB::GetSubListPtr(int listType) {
    if (listType == kListSummary) return &m_pSummary;
    return CStatikkTverr::GetSubListPtr(listType);
}

int CStatikkTreTverrKB::GetSubListType(const CVxRecordList* list) const {
    if (list != nullptr && list == m_pSummary) return kListSummary;
    return CStatikkTverr::GetSubListType(list);
}

CTreEuroTverrResult* CStatikkTreTverrKB::GetSummary() const {
    if (m_pSummary == nullptr || m_pSummary->GetCount() == 0) return nullptr;
    return DynamicDowncast<CTreEuroTverrResult>(m_pSummary->GetHead());
}

int CStatikkTreTverrKB::SummariseSection() {
    float largest[4] = {0, 0, 0, 0};
    CVxRecord* section = GetOwnerRecord();
    CVxRecordList** results =
        section != nullptr ? section->GetSubListPtr(kListSectionCheckResults) : nullptr;
    ForEachRecord(results != nullptr ? *results : nullptr, [&](CVxRecord* r) {
        for (int i = 0; i < 4; ++i)
            largest[i] = std::max(largest[i], r->GetFloat(kSummaryColumns[i]));
    });
    if (GetSummary() == nullptr) FillListTo(m_pSummary, 1);
    if (CTreEuroTverrResult* summary = GetSummary())
        for (int i = 0; i < 4; ++i) summary->SetFloat(largest[i], kSummaryColumns[i]);
    return 1;
}
