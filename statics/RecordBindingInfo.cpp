#include "statics/RecordBindingInfo.h"

#include "framework/data/VxRecord.h"
#include "statics/StaticsRun.h"

CVxRecordList* RunListOf(CVxDataSource* root, int listType) {
    auto* record = root != nullptr && root->IsRecord() ? static_cast<CVxRecord*>(root) : nullptr;
    if (record == nullptr) return nullptr;
    CVxRecordList** list = record->GetSubListPtr(listType);
    if (list != nullptr && *list != nullptr) return *list;
    return GetRunList(record, listType);
}

CVxDataSource* CRecordBindingInfo::SourceOf(CVxRecord* record) {
    return record;
}

void CRecordBindingInfo::BindRecord(CVxDataSource* root, CVxRecord* record) {
    if (record == nullptr) return;
    const bool first = GetMappedColumnCount() == 0;
    if (TakesRoot()) CVxSpreadInfo::SetRootSource(root);
    SetMainSource(SourceOf(record));
    if (first) MapColumns();
}

void CRecordBindingInfo::BindIndex(CVxDataSource* root, int index) {
    CVxRecordList* list = RunListOf(root, GetListType());
    BindRecord(root, list != nullptr ? list->GetAt(index) : nullptr);
}

void CRunListInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    SetMainSource(RunListOf(source, GetListType()));
    if (GetMappedColumnCount() == 0) MapColumns();
}
