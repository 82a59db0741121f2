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
// The record and list writers ask the copy, through the archive's document, which part is being
// written (LeavingOutOutput, WritingOutput); no other writing of a document is changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/data/VxRecordPtr.h"
#include "platform/address_map.h"

class CArchive;
class CPxtDocument;
class CVxRecord;
class CVxRecordList;

class CCalculationCopy {
public:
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

    // The copy written through the archive while it writes the run record without the output /
    // while it writes the output; null when the archive writes anything else.
    static CCalculationCopy* LeavingOutOutput(CArchive& ar) {
        return Writing(ar, Part::kWithoutOutput);
    }
    static CCalculationCopy* WritingOutput(CArchive& ar) { return Writing(ar, Part::kOutput); }

    // Whether the record lies in the output (CVxRecord::LiesInCalculationOutput), learnt once
    // for all records of its list (the answer is the list's: it follows the owners above it) and
    // kept with the list. Every case's and combination's back-references are asked, from each
    // section point of a long beam.
    bool LeavesOut(const CVxRecord* record);
    // The back-references of a record outside the output that are written with it: all but
    // those of the output's links.
    std::vector<CVxRecordRef> KeptBackReferences(const CVxRecord& record);
    // Writes a record of the output, as an object nothing refers to (which it must be).
    void WriteOutputRecord(CArchive& ar, CVxRecord& record);

private:
    enum class Part { kNone, kWithoutOutput, kOutput };
    static CCalculationCopy* Writing(CArchive& ar, Part part);
    // What the calculation output's links point to, learnt before the copy is written.
    struct OutputTarget {
        CVxRecord* record;
        bool inOutput;
        // For a record outside the output, the place of every back-reference it keeps: the
        // number of the output's link it belongs to (in the order the output is written), or -1
        // for another.
        std::vector<std::int32_t> places;
    };

    // Learns where the back-references of the output's links stand (m_outputTargets); answers
    // how many records the output holds.
    std::size_t PlaceOutputLinks(CVxRecord& run);
    // The copy's second part: the output, and the places its back-references took among the
    // others on the records it links to / read back into the lists of the new run record.
    void WriteOutput(CArchive& ar);
    static void ReadOutput(CArchive& ar, CVxRecord& run);

    Part m_part = Part::kNone;
    bool m_inParts = false;                     // the last copy: output written apart (or whole)
    std::uint32_t m_copyNumber = 0;             // of the copy being written, unique in the program
    std::vector<CVxRecordList*> m_outputLists;  // of the run record, while a copy is written
    std::vector<OutputTarget> m_outputTargets;
    std::unordered_map<const CVxRecord*, std::size_t> m_outputTargetIndex;
    std::size_t m_lastSize = 0;        // of the last copy: room for the next one
    CAddressMap m_objects;             // the objects the last copy wrote: room for the next
    std::vector<std::uint8_t> m_room;  // the bytes of the last copy, emptied: room for the next
};
