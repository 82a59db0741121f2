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
    // Whether the records are written as they stand, changing nothing: not settling and closing
    // up their back-references, not updating the index a link keeps of its target, as a
    // document file's write does (what the document compares with its file must change nothing).
    virtual bool LeavesRecordsAsTheyAre() const { return false; }
    // A list whose records nothing links a document file's write drops before writing them; a
    // writer that leaves the records as they are leaves those out instead.
    virtual void LeaveOutUnlinkedRecordsOf(const CVxRecordList&) {}
    // Whether a list's record is written (false: left out, and the list's count written without
    // it).
    virtual bool WritesRecord(const CVxRecordList&, const CVxRecord&) const { return true; }
    // The index a link writes of its target, which stands at `index` of its list: its place
    // among the records of that list that are written.
    virtual int WrittenIndex(const CVxRecord&, int index) const { return index; }
};
