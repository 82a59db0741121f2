// What a writer of records other than a document file's own asks the records and lists it writes:
// which lists to write empty, how to write a list's records and which back-references a record
// writes. The writer gives it to the storing archive for the archive's whole life
// (CArchive(file, filter)); CVxRecord::Serialize and CVxRecordList::Serialize ask the archive for
// it, and without one they write what a document file holds.
#pragma once

#include <vector>

#include "framework/data/VxRecordPtr.h"
#include "platform/archive.h"

class CVxRecord;
class CVxRecordList;

class CVxRecordWriteFilter : public CArchiveWriteFilter {
public:
    // The filter the archive was made with; null for an archive without one.
    static CVxRecordWriteFilter* Of(const CArchive& ar) {
        return ar.GetWriteFilter<CVxRecordWriteFilter>();
    }

    // Whether the list is written as an empty one.
    virtual bool LeavesOutRecordsOf(const CVxRecordList& list) = 0;
    // Writes a record of a list, in the place of its object reference.
    virtual void WriteListRecord(CArchive& ar, CVxRecord& record) = 0;
    // The back-references the record writes: `all` (the record's own) or some of them, put into
    // `kept`.
    virtual const std::vector<CVxRecordRef>& BackReferencesToWrite(
        const CVxRecord& record, const std::vector<CVxRecordRef>& all,
        std::vector<CVxRecordRef>& kept) = 0;
};
