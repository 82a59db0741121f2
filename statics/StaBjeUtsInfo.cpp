/*
 * Binds the report settings and the combination choices to the columns of the print-settings form.
 * SetRootSource finds the source records below the run, then maps the fixed columns and one
 * further column for each span. Those span columns have no record column of their own (-1);
 * CreateSubRecord finds the record behind such a cell, taking the span's position from the column
 * number.
 */
#include "statics/StaBjeUtsInfo.h"

#include "framework/data/VxRecordList.h"
#include "statics/KombValgRec.h"
#include "statics/KombVxRec.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {
CStaBjeUtsRec* SettingsBelow(CVxDataSource* root) {
    CVxRecordList* list = RunListOf(root, kListPrintSettings);
    return list != nullptr ? DynamicDowncast<CStaBjeUtsRec>(list->GetHead()) : nullptr;
}

int SpanCountBelow(CVxDataSource* root) {
    CVxRecordList* members = RunListOf(root, kListMembers);
    return members != nullptr ? members->GetCount() : 0;
}

// The span choice of the column (first span column at `first`), or null.
CVxRecord* SpanChoice(CVxRecordList* choices, int spreadColumn, int first) {
    // Span choices are matched by position: with the first span column at 18, column 20 gives
    // index 2, the third span.
    return choices != nullptr ? choices->GetAt(spreadColumn - first) : nullptr;
}
}  // namespace

void CStaBjeUtsInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    SetMainSource(SettingsBelow(source));
    // Old mappings go first, since a rebinding may find fewer spans than the one before.
    UnmapAllColumns();
    for (int c = 0; c < kFirstSpanColumn; ++c) MapColumn(c, c);
    for (int i = 0; i < SpanCountBelow(source); ++i) MapColumn(kFirstSpanColumn + i, -1, 0);
}

CVxRecord* CStaBjeUtsInfo::CreateSubRecord(int spreadColumn, CVxRecord* settings) {
    auto* s = DynamicDowncast<CStaBjeUtsRec>(settings);
    return s != nullptr ? SpanChoice(s->GetSpanChoices(), spreadColumn, kFirstSpanColumn) : nullptr;
}

void CStaBjeKombUtsInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    CStaBjeUtsRec* settings = SettingsBelow(source);
    SetMainSource(settings != nullptr ? settings->GetCombinationChoices() : nullptr);
    UnmapAllColumns();
    CVxRecordList* combinations = RunListOf(source, kListCombinations);
    MapColumn(0, KOMBVALG_COMBINATION, KOMB_NAME, combinations);
    MapColumn(1, KOMBVALG_COMBINATION, KOMB_TYPE, combinations);
    // The choices shift by one column because the link, a single record column, already fills two
    // form columns with name and type.
    for (int c = KOMBVALG_SUMMARY; c <= KOMBVALG_DEFLECTION_DIAGRAM; ++c) MapColumn(c + 1, c);
    for (int i = 0; i < SpanCountBelow(source); ++i) MapColumn(kFirstSpanColumn + i, -1, 0);
}

CVxRecord* CStaBjeKombUtsInfo::CreateSubRecord(int spreadColumn, CVxRecord* choice) {
    auto* c = DynamicDowncast<CKombValgRec>(choice);
    return c != nullptr ? SpanChoice(c->GetSpanChoices(), spreadColumn, kFirstSpanColumn) : nullptr;
}
