/*
 * Holds which report parts are chosen for one combination and owns its list of span choices.
 * Creating that list, making its records and finding it by type all go through the table
 * kSubLists, so one entry there serves them all.
 */
#include "statics/KombValgRec.h"

#include "statics/FeltValgRec.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CKombValgRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CKombValgRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareLink(dx, m_combination, KOMBVALG_COMBINATION, 0);
    // The column id is also the index into m_choices, so m_choices[0] belongs to no column.
    for (int c = KOMBVALG_SUMMARY; c <= KOMBVALG_DEFLECTION_DIAGRAM; ++c)
        DeclareBool(dx, m_choices[c], c, VXF_DEFAULT, 0, 0);
}

// The run record's list (a plain list when it gives none).
const CVxSubListTable<CKombValgRec> CKombValgRec::kSubLists = {
    {kListSpanChoices, &CKombValgRec::m_pSpanChoices, VxNewRecord<CFeltValgRec>},
};

void CKombValgRec::InitRecord() {
    kSubLists.Create(*this,
                     [this](const auto& slot) { return NewRunSubListOrPlain(this, slot.type); });
    CVxRecord::InitRecord();
}

CVxRecord* CKombValgRec::CreateListRecord(CVxRecordList* list, int, int) {
    return kSubLists.NewRecord(*this, kSubLists.TypeOf(*this, list));
}

void CKombValgRec::GetListRecordClasses(const CVxRecordList* list,
                                        CVxRecordClasses& classes) const {
    kSubLists.AddRecordClasses(kSubLists.TypeOf(*this, list), classes);
}

CVxRecordList** CKombValgRec::GetSubListPtr(int listType) {
    // A list type that the table lacks is left to the base class.
    CVxRecordList** member = kSubLists.Find(*this, listType);
    return member != nullptr ? member : CVxRecord::GetSubListPtr(listType);
}

int CKombValgRec::GetSubListType(const CVxRecordList* list) const {
    return kSubLists.TypeOf(*this, list);
}

CVxRecord* CKombValgRec::ResolveLink(int column, int storedIndex) {
    if (column == KOMBVALG_COMBINATION)
        return ResolveInRunList(this, kListCombinations, storedIndex);
    return CVxRecord::ResolveLink(column, storedIndex);
}

bool CKombValgRec::HasAnyChoice() const {
    for (int c = KOMBVALG_SUMMARY; c <= KOMBVALG_DEFLECTION_DIAGRAM; ++c)
        if (m_choices[c] != 0) return true;
    // Reached only when columns 1 to 5 are all 0. The walk has no early end, so `span` carries an
    // earlier hit along.
    bool span = false;
    ForEachRecord(m_pSpanChoices,
                  [&](CVxRecord* r) { span = span || r->GetInt(FELTVALG_PRINT) != 0; });
    return span;
}
