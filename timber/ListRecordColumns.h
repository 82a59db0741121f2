// The column dictionary entry of a column of the records a list makes, as a check of pasted data
// needs it before any record is written: the list's first record answers when it is of the asked
// kind; otherwise a probe record of that kind is made in the list's document (so that the
// program's input limits apply), asked and deleted. Null when the list makes no such record or
// the record has no such column.
#pragma once

class CVxColInfo;
class CVxRecordList;

// `typeValue`: the kind to make (the record-type column's value, -1 for the list's default);
// `typeColumn`: the column holding the kind, -1 for none.
const CVxColInfo* ColumnOfListRecords(CVxRecordList* list, int column, int typeValue = -1,
                                      int typeColumn = -1);
