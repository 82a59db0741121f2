// What a writer of records asks the records and lists it writes: which lists to write empty, how
// to write a list's records, which back-references a record writes and how a document file holds
// the links. The writer gives it to the storing archive for the archive's whole life
// (CArchive(file, filter)); CVxRecord::Serialize and CVxRecordList::Serialize ask the archive for
// it, and without one they write every record as it stands. No writer changes the records.
#pragma once

#include <vector>

#include "framework/data/VxRecordPtr.h"
#include "platform/archive.h"

class CVxFileLinks;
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
    // The back-references the record writes: `all` (the record's own, those live in their
    // order), or others put into `kept`.
    virtual const std::vector<CVxRecordRef>& BackReferencesToWrite(
        const CVxRecord& record, const std::vector<CVxRecordRef>& all,
        std::vector<CVxRecordRef>& kept) = 0;
    // How a document file holds the links (see CVxFileLinks): a writer of a document's file, or
    // of what is compared with it, gives it; null for a writer that writes every record and
    // every link as it stands.
    virtual const CVxFileLinks* FileLinks() const { return nullptr; }
};
