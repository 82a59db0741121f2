// Small services the connection records share: an owner's sub-list by list id, a record by its
// index in a list, and a new owned sub-list made by the run record's list factory (a plain list
// outside a run record).
#pragma once

class CVxRecord;
class CVxRecordList;

namespace jointcalc {

namespace Forb {

// The sub-list of the list id that the record's owner record holds; null when there is none.
CVxRecordList* OwnerSubList(const CVxRecord* record, int listType);

// The record at the index of the list; null for a missing list or an index outside it.
CVxRecord* RecordAt(CVxRecordList* list, int index);

// A new list of the list id from the run record's factory, deleted with its owner and registered
// as the owner's sub-list.
CVxRecordList* MakeOwnedSubList(CVxRecord* owner, int listType);

}  // namespace Forb

}  // namespace jointcalc
