// The copy of a document's run record taken before a calculation, from which a cancelled or
// failed calculation puts the run record back as it was: every record, value, link and
// back-reference, so that the tree and the file saved from it equal those from before.
//
// The copy is written in two parts: the run record without what a calculation makes anew (the
// lists a record declares calculation output, CVxRecord::IsCalculationOutput: the section points
// of a beam's spans, nine tenths of a calculated long beam), and then that output on its own.
// Nothing refers to the output's records but their own links, so they are written without
// entries in the archive's map of objects, which would hold an address for each (1000 spans:
// 64 MiB, and most of the copy's time); the back-references of their links, kept by the load
// cases, combinations and geometries they link to, are written as the places they take among
// the others there. A run record whose output something else refers to is copied whole.
//
// The copy is written through an archive made with the copy's writer (a CVxRecordWriteFilter,
// set on the archive for its life), which the record and list writers ask what to leave out and
// how to write the output; no other writing of a document is changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/address_map.h"

class CArchive;
class CPxtDocument;
class CVxRecord;

class CCalculationCopy {
public:
    CCalculationCopy() = default;
    // Leaves the room of the last copy to the next document's copies.
    ~CCalculationCopy();
    CCalculationCopy(const CCalculationCopy&) = delete;
    CCalculationCopy& operator=(const CCalculationCopy&) = delete;

    // Writes the document's run record into memory. The bytes are the caller's through the
    // calculation; KeepRoom gives their room back for the next copy.
    std::vector<std::uint8_t> Take(CPxtDocument& document, CVxRecord& run);
    // Reads the last copy Take wrote into `fresh`, a new, empty run record of the document;
    // throws the archive's exceptions.
    void Read(const std::vector<std::uint8_t>& bytes, CPxtDocument& document,
              CVxRecord& fresh) const;
    void KeepRoom(std::vector<std::uint8_t>&& bytes);
    // Whether the last copy wrote the output apart (or the run record whole).
    bool WasTakenInParts() const { return m_inParts; }

private:
    // Reads the copy's second part, the output and the places of its back-references among the
    // others on the records it links to, into the lists of the new run record.
    static void ReadOutput(CArchive& ar, CVxRecord& run);

    bool m_inParts = false;            // the last copy: output written apart (or whole)
    std::size_t m_lastSize = 0;        // of the last copy: room for the next one
    CAddressMap m_objects;             // the objects the last copy wrote: room for the next
    std::vector<std::uint8_t> m_room;  // the bytes of the last copy, emptied: room for the next
};
