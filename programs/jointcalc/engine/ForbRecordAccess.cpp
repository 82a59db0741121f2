/*
 * Null-tolerant lookups from a record to its owner's lists and from a list to its records, and a
 * maker that registers each new sub-list with its owner.
 */
#include "ForbRecordAccess.h"

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace jointcalc {

namespace Forb {

CVxRecordList* OwnerSubList(const CVxRecord* record, int listType) {
    CVxRecord* owner = record != nullptr ? record->GetOwnerRecord() : nullptr;
    if (owner == nullptr) return nullptr;
    // The owner answers the address of its list pointer, so both that address and the list behind
    // it can be null.
    CVxRecordList** member = owner->GetSubListPtr(listType);
    return member != nullptr ? *member : nullptr;
}

CVxRecord* RecordAt(CVxRecordList* list, int index) {
    if (list == nullptr || index < 0 || index >= list->GetCount()) return nullptr;
    return list->GetAt(index);
}

CVxRecordList* MakeOwnedSubList(CVxRecord* owner, int listType) {
    CVxRecordList* list = NewRunSubListOrPlain(owner, listType);
    list->SetOwnsFlag(1);
    owner->AddSubList(list);
    return list;
}

}  // namespace Forb

}  // namespace jointcalc
