/*
 * Connects result tables to the beam's records: a row stands for a span or a section point, and
 * its result cells come from one record in a list below it. A Bind call picks the row source and
 * result list, and BindResults stores them with the combination or index. CreateSubRecord later
 * uses that stored state to find each row's result record, so binding must come first.
 */
#include "statics/BeamResultInfos.h"

#include "framework/data/VxRecordList.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/VxTverrElem.h"

void CResultRowInfo::BindResults(CVxDataSource* root, CVxDataSource* main, CVxRecord* combination,
                                 int index, int resultList, std::initializer_list<int> mainColumns,
                                 std::initializer_list<int> resultColumns) {
    m_pCombination = combination;
    // A combination takes precedence: the index is then dropped, and records are found by their
    // link instead.
    m_index = combination != nullptr ? -1 : index;
    m_resultList = resultList;
    CVxSpreadInfo::SetRootSource(root);
    SetMainSource(main);
    // The map is the same on every binding; made once, it keeps the destinations the grids
    // registered for its columns when a form rebinds to another span or combination.
    if (GetMappedColumnCount() != 0) return;
    int spread = 0;
    for (int c : mainColumns) MapColumn(spread++, c);
    // Result columns continue the numbering: with one main column and results 1 to 7 they fill
    // table columns 1 to 7, and without main columns they start at 0.
    for (int c : resultColumns) MapColumn(spread++, -1, c);
}

CVxRecord* CResultRowInfo::ExtremeRecord(CVxRecordList* list) const {
    return list->GetAt(m_index);
}

CVxRecord* CResultRowInfo::CreateSubRecord(int, CVxRecord* mainRecord) {
    if (mainRecord == nullptr) return nullptr;
    CVxRecordList** list = mainRecord->GetSubListPtr(m_resultList);
    if (list == nullptr || *list == nullptr) return nullptr;
    // Despite the name, this looks up an existing record and makes none.
    return m_pCombination != nullptr ? FindLinked(*list, m_pCombination) : ExtremeRecord(*list);
}

void CFeltKreftKBInfo::BindMembers(CVxDataSource* root, CVxRecord* combination, int index) {
    BindResults(root, RunListOf(root, kListMembers), combination, index, kListSpanForces,
                {STAV_LENGTH}, {1, 2, 3, 4, 5, 6, 7});
}

void CForskyFeltKBInfo::Bind(CVxDataSource* root, CVxRecord* combination, int index) {
    BindResults(root, RunListOf(root, kListMembers), combination, index, kListSpanDeflections, {},
                {2, 3, 1});
}

CVxRecord* CForskyFeltKBInfo::ExtremeRecord(CVxRecordList* list) const {
    // Ignores the bound index, so either kind of extremes shows the same row.
    return list->GetHead();
}

void CTKombKBSnittInfo::BindSpanAt(CVxRecord* run, int spanIndex, CVxRecord* combination,
                                   int index) {
    CVxRecordList** members = run != nullptr ? run->GetSubListPtr(kListMembers) : nullptr;
    CVxRecord* span = members != nullptr && *members != nullptr && spanIndex >= 0 &&
                              spanIndex < (*members)->GetCount()
                          ? (*members)->GetAt(spanIndex)
                          : nullptr;
    BindSpan(run, span, combination, index);
}

void CTKombKBSnittInfo::BindSpan(CVxDataSource* root, CVxRecord* span, CVxRecord* combination,
                                 int index) {
    CVxRecordList** sections = span != nullptr ? span->GetSubListPtr(kListSectionPoints) : nullptr;
    // The list must suit the lookup in CreateSubRecord: by link for a combination, by position for
    // extremes.
    const int resultList = combination != nullptr ? kListSectionCombination : kListSectionExtremes;
    BindResults(root, sections != nullptr ? *sections : nullptr, combination, index, resultList,
                {TVERR_X}, {6, 5, 3, 2, 8, 9, 11, 12});
}
