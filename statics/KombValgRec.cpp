#include "statics/KombValgRec.h"

#include "framework/data/VxRecordList.h"
#include "statics/FeltValgRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CKombValgRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

CVxRecordList* CreateChoiceList(CVxRecord* owner, int listType) {
    CTekKjoringRec* run = GetTekRun(owner);
    CVxRecordList* list = run != nullptr ? run->CreateSubList(listType) : nullptr;
    if (list == nullptr) list = new CVxRecordList;
    list->SetOwnsFlag(1);
    owner->AddSubList(list);
    return list;
}

void CKombValgRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareLink(dx, m_combination, KOMBVALG_COMBINATION, 0);
    for (int c = KOMBVALG_SUMMARY; c <= KOMBVALG_DEFLECTION_DIAGRAM; ++c)
        DeclareBool(dx, m_choices[c], c, VXF_DEFAULT, 0, 0);
}

void CKombValgRec::InitRecord() {
    m_pSpanChoices = CreateChoiceList(this, kListSpanChoices);
    CVxRecord::InitRecord();
}

CVxRecord* CKombValgRec::CreateListRecord(CVxRecordList* list, int, int) {
    return list != nullptr && list == m_pSpanChoices ? new CFeltValgRec : nullptr;
}

CVxRecordList** CKombValgRec::GetSubListPtr(int listType) {
    if (listType == kListSpanChoices) return &m_pSpanChoices;
    return CVxRecord::GetSubListPtr(listType);
}

int CKombValgRec::GetSubListType(const CVxRecordList* list) const {
    return list != nullptr && list == m_pSpanChoices ? kListSpanChoices : 0;
}

CVxRecord* CKombValgRec::ResolveLink(int column, int storedIndex) {
    if (column == KOMBVALG_COMBINATION)
        return ResolveInRunList(this, kListCombinations, storedIndex);
    return CVxRecord::ResolveLink(column, storedIndex);
}

bool CKombValgRec::HasAnyChoice() const {
    for (int c = KOMBVALG_SUMMARY; c <= KOMBVALG_DEFLECTION_DIAGRAM; ++c)
        if (m_choices[c] != 0) return true;
    bool span = false;
    ForEachRecord(m_pSpanChoices, [&](CVxRecord* r) { span = span || r->GetInt(0) != 0; });
    return span;
}
