/*
 * Gets a column's entry from a live record of the list, borrowing the head record where it fits
 * and otherwise building a temporary one.
 */
#include "timber/ListRecordColumns.h"

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"

const CVxColInfo* ColumnOfListRecords(CVxRecordList* list, int column, int typeValue,
                                      int typeColumn) {
    if (list == nullptr) return nullptr;
    CVxRecord* head = list->GetHead();
    // A negative typeValue or typeColumn accepts whatever record comes first.
    if (head != nullptr &&
        (typeValue < 0 || typeColumn < 0 || head->GetInt(typeColumn) == typeValue))
        return head->GetColInfo(column);
    CVxRecord* probe = list->CreateRecord(typeValue, typeColumn);
    if (probe == nullptr) return nullptr;
    probe->SetOwnerList(list);
    probe->SetDocument(list->GetDocument());
    const CVxColInfo* info = probe->GetColInfo(column);
    // The entry is returned after the probe is gone, so it must not belong to the probe.
    probe->SetOwnerList(nullptr);
    CVxRecord::Delete(probe);
    return info;
}
