#include "framework/data/CalculationCopy.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxRecordWriteFilter.h"
#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/prefetch.h"

namespace {

// The copy of a document before a calculation is given room for at least this many bytes a
// record (the beams' documents write 44 to 52, 59 once a long beam has its section points), and
// its archive room for this many classes besides.
constexpr std::size_t kCopyBytesPerRecord = 64;
constexpr std::size_t kCopyClasses = 128;
// The most room of the copy's map of objects the document keeps for the next copy (addresses):
// a small beam's copy would spend longer taking it from the system than writing the copy; a
// large map goes back at once, not to stay through the calculation beside the results.
constexpr std::size_t kKeptCopyMap = std::size_t{1} << 16;

// The room for the copy before a calculation, bytes: the last copy's size and an eighth, or what
// its records would take when that is more. A copy that outgrows its room is moved into twice
// the room while it is written and into its own size after, holding it two and three times over
// at its peak; the first recalculation of a beam writes the section points the calculation
// before made, ten times that copy (1000 spans: 8 MB, then 83 MB). Given at once, the room takes
// that recalculation's peak from 508 to 422 MiB and its time down by a tenth.
std::size_t CalculationCopyRoom(std::size_t lastCopy, std::size_t records) {
    return std::max(lastCopy + lastCopy / 8, records * kCopyBytesPerRecord);
}

// The room of the copies' bytes, kept from copy to copy and from document to document: a copy
// writes into memory the process has written before. Memory it takes from the system anew costs
// the system's first touch of every page, which was a third of a copy's time (100 spans, 20 load
// cases: 6.9 MB), more than writing the bytes. A document keeps the room of its last copy; the
// room of a document that goes away waits here for the next document's copies, up to
// kSpareCopyRoom bytes (a long beam's room goes back to the system at once).
constexpr std::size_t kSpareCopyRoom = std::size_t{32} << 20;

class CopyRoom {
public:
    // Room for a copy of about `expected` bytes: the document's own room when it holds that,
    // else the spare room when that does, else `room` bytes newly reserved. Empty.
    static std::vector<std::uint8_t> For(std::vector<std::uint8_t>&& own, std::size_t expected,
                                         std::size_t room) {
        own.clear();
        if (own.capacity() >= expected) return std::move(own);
        {
            const std::lock_guard<std::mutex> lock(Spare().mutex);
            if (Spare().bytes.capacity() > own.capacity()) own = std::exchange(Spare().bytes, {});
        }
        if (own.capacity() < expected) own.reserve(room);
        return std::move(own);
    }
    // Whether a copy's room is small enough to be kept beside the calculation or after its
    // document.
    static bool Keeps(const std::vector<std::uint8_t>& bytes) {
        return bytes.capacity() <= kSpareCopyRoom;
    }
    // The room of a document's copy, when the document goes away.
    static void Leave(std::vector<std::uint8_t>&& room) {
        if (!Keeps(room)) return;
        const std::lock_guard<std::mutex> lock(Spare().mutex);
        if (room.capacity() > Spare().bytes.capacity()) {
            room.clear();
            Spare().bytes = std::move(room);
        }
    }

private:
    struct SpareRoom {
        std::mutex mutex;
        std::vector<std::uint8_t> bytes;
    };
    static SpareRoom& Spare() {
        static SpareRoom spare;
        return spare;
    }
};

// Collects the lists of calculation output below the record, in the order a file holds them;
// answers how many records there are outside them, the record included.
std::size_t CollectOutputLists(CVxRecord* record, std::vector<CVxRecordList*>& lists) {
    std::size_t records = 1;
    for (CVxRecordList* list : record->GetSubLists()) {
        if (list == nullptr) continue;
        if (record->IsCalculationOutput(list)) {
            lists.push_back(list);
            continue;
        }
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
            records += CollectOutputLists(list->GetNext(pos), lists);
    }
    return records;
}

// The link columns of each record class, in file order, learnt once a copy.
class LinkColumns {
public:
    const std::vector<std::uint16_t>& Of(CVxRecord* record) {
        CVxRecordInfo* info = record->GetRecordInfo();
        if (info == m_lastInfo) return *m_last;
        auto [at, added] = m_columns.try_emplace(info);
        if (added)
            for (std::uint16_t id : info->GetFileOrder())
                if (info->GetColInfo(id)->m_type == VXCOL_LINK) at->second.push_back(id);
        m_lastInfo = info;
        m_last = &at->second;
        return *m_last;
    }

private:
    std::unordered_map<const CVxRecordInfo*, std::vector<std::uint16_t>> m_columns;
    const CVxRecordInfo* m_lastInfo = nullptr;
    const std::vector<std::uint16_t>* m_last = nullptr;
};

// Every link that is not empty of the records in the list and below them, in the order a file
// holds the records and their columns: f(linking record, column, target).
// Answers how many records there are.
template <class F>
std::size_t ForEachLinkBelow(CVxRecordList* list, LinkColumns& columns, F&& f) {
    std::size_t records = 0;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        CVxRecord* record = list->GetNext(pos);
        ++records;
        for (std::uint16_t id : columns.Of(record))
            if (CVxRecord* target = record->PeekLink(id)) f(record, id, target);
        for (CVxRecordList* sub : record->GetSubLists())
            if (sub != nullptr) records += ForEachLinkBelow(sub, columns, f);
    }
    return records;
}

// Whether the record is the root record or lies below it.
bool LiesInTree(const CVxRecord* record, const CVxRecord* root) {
    while (record != nullptr && record != root) record = record->GetOwnerRecord();
    return record == root;
}

// Places (the numbers of the copy's links, -1 for others) written as runs: -1 and a count, or a
// first number and a count of the numbers that follow it one by one.
void WritePlaces(CArchive& ar, const std::vector<std::int32_t>& places) {
    std::vector<std::pair<std::int32_t, std::uint32_t>> runs;
    for (std::int32_t place : places) {
        if (!runs.empty()) {
            auto& [first, count] = runs.back();
            const bool follows =
                first < 0 ? place < 0 : place == first + static_cast<std::int32_t>(count);
            if (follows) {
                ++count;
                continue;
            }
        }
        runs.emplace_back(place, 1);
    }
    ar.WriteCount(static_cast<std::uint32_t>(runs.size()));
    for (const auto& [first, count] : runs) {
        ar.WriteInt32(first);
        ar.WriteCount(count);
    }
}

template <class F>
void ReadPlaces(CArchive& ar, F&& f) {
    const std::uint32_t runs = ar.ReadCount();
    for (std::uint32_t r = 0; r < runs; ++r) {
        const std::int32_t first = ar.ReadInt32();
        const std::uint32_t count = ar.ReadCount();
        for (std::uint32_t i = 0; i < count; ++i)
            f(first < 0 ? first : first + static_cast<std::int32_t>(i));
    }
}

// The writer of a copy: the filter of the copy's archive. While it writes the run record
// without the output, the output's lists are written empty and the back-references of the
// output's links are left out; then it writes the output on its own.
class CopyWriter final : public CVxRecordWriteFilter {
public:
    // Collects the run record's output lists; `records` becomes the count of records outside
    // them, the run record included.
    CopyWriter(CVxRecord& run, std::size_t& records);

    // Whether the run record has any output to write apart.
    bool HasOutput() const { return !m_outputLists.empty(); }
    // Learns where the back-references of the output's links stand (m_outputTargets); answers
    // how many records the output holds, or nothing when a link of the output leads out of the
    // run record's tree or to a place it cannot name (the copy is then taken whole).
    std::optional<std::size_t> PlaceOutputLinks();
    // Writes the run record: without its output and then the output apart when `inParts`, else
    // whole, as any document writes it.
    void Write(CArchive& ar, bool inParts);
    // Whether the copy written in parts found a record outside the output that refers to a
    // record of it: what it wrote cannot be read back, and the copy is taken whole.
    bool FoundOutputReferredTo() const { return m_outputReferredTo; }

    bool LeavesOutRecordsOf(const CVxRecordList& list) override {
        const CVxRecord* owner = list.GetOwnerRecord();
        return m_part == Part::kWithoutOutput && owner != nullptr &&
               owner->IsCalculationOutput(&list);
    }
    void WriteListRecord(CArchive& ar, CVxRecord& record) override {
        if (m_part == Part::kOutput)
            WriteOutputRecord(ar, record);
        else
            ar.WriteObject(&record);
    }
    const std::vector<CVxRecordRef>& BackReferencesToWrite(
        const CVxRecord& record, const std::vector<CVxRecordRef>& all,
        std::vector<CVxRecordRef>& kept) override {
        if (m_part != Part::kWithoutOutput) return all;
        KeepBackReferences(record, all, kept);
        return kept;
    }

private:
    enum class Part { kWhole, kWithoutOutput, kOutput };
    // What the calculation output's links point to, learnt before the copy is written.
    struct OutputTarget {
        CVxRecord* record;
        bool inOutput;
        // For a record outside the output, the place of every back-reference it keeps: the
        // number of the output's link it belongs to among the output's links to this record, in
        // the order the output is written, or -1 for another. (Numbered per record, the links
        // to it mostly took its slots in that order: the places are a few runs.)
        std::vector<std::int32_t> places;
        std::int32_t links = 0;  // the output's links to it so far
    };

    // Whether the record lies in the output (CVxRecord::LiesInCalculationOutput), learnt once
    // for all records of its list (the answer is the list's: it follows the owners above it).
    // Every case's and combination's back-references are asked, from each section point of a
    // long beam.
    bool LeavesOut(const CVxRecord* record);
    // The back-references of a record outside the output that are written with it: all but
    // those of the output's links.
    void KeepBackReferences(const CVxRecord& record, const std::vector<CVxRecordRef>& refs,
                            std::vector<CVxRecordRef>& kept);
    // Writes a record of the output, as an object nothing refers to (which it must be).
    void WriteOutputRecord(CArchive& ar, CVxRecord& record);
    // The copy's second part: the output, and the places its back-references took among the
    // others on the records it links to.
    void WriteOutput(CArchive& ar);

    CVxRecord& m_run;
    Part m_part = Part::kWhole;
    std::vector<CVxRecordList*> m_outputLists;
    std::vector<OutputTarget> m_outputTargets;
    CAddressMap m_outputTargetIndex;  // m_outputTargets' index of each record
    // Whether a link of the output points into the output: a record of it may then have been
    // written before its place in its list (as a link's target or a back-reference's record).
    bool m_outputLinksWithin = false;
    bool m_outputReferredTo = false;                           // see FoundOutputReferredTo
    std::unordered_map<const CVxRecordList*, bool> m_leftOut;  // LeavesOut's answer by list
    const CVxRecordList* m_lastList = nullptr;                 // and the last list asked
    bool m_lastLeftOut = false;
};

CopyWriter::CopyWriter(CVxRecord& run, std::size_t& records) : m_run(run) {
    records = CollectOutputLists(&run, m_outputLists);
}

void CopyWriter::Write(CArchive& ar, bool inParts) {
    m_part = inParts ? Part::kWithoutOutput : Part::kWhole;
    m_outputReferredTo = false;
    m_run.Serialize(ar);
    if (inParts) WriteOutput(ar);
}

bool CopyWriter::LeavesOut(const CVxRecord* record) {
    const CVxRecordList* list = record->GetOwnerList();
    if (list == nullptr) return false;
    if (list != m_lastList) {
        const auto [at, added] = m_leftOut.try_emplace(list, false);
        if (added) at->second = record->LiesInCalculationOutput();
        m_lastList = list;
        m_lastLeftOut = at->second;
    }
    return m_lastLeftOut;
}

void CopyWriter::WriteOutputRecord(CArchive& ar, CVxRecord& record) {
    // Most records of the output are written once, here, and nothing refers to them. One that
    // another record of the output links to, or that was written already (as the target of a
    // link or the record of a back-reference), is written as the archive writes any object; a
    // record of the run record outside the output that links to it has the copy taken whole.
    if (record.GetBackReferenceCount() == 0 && (!m_outputLinksWithin || !ar.IsWritten(&record))) {
        ar.WriteUnsharedObject(record);
        return;
    }
    for (const CVxRecordRef& ref : record.GetBackReferences())
        if (ref.m_pRecord != nullptr && !LeavesOut(ref.m_pRecord)) m_outputReferredTo = true;
    ar.WriteObject(&record);
}

void CopyWriter::KeepBackReferences(const CVxRecord& record, const std::vector<CVxRecordRef>& refs,
                                    std::vector<CVxRecordRef>& kept) {
    if (const std::uint32_t* at = m_outputTargetIndex.Find(&record)) {
        const std::vector<std::int32_t>& places = m_outputTargets[*at].places;
        for (std::size_t slot = 0; slot < refs.size(); ++slot)
            if (places[slot] < 0) kept.push_back(refs[slot]);
        return;
    }
    // No link of the output is kept here: one that was (and has gone) is none of the copy's.
    for (const CVxRecordRef& ref : refs) {
        if (ref.m_pRecord != nullptr && LeavesOut(ref.m_pRecord)) m_outputReferredTo = true;
        kept.push_back(ref);
    }
}

std::optional<std::size_t> CopyWriter::PlaceOutputLinks() {
    m_outputTargets.clear();
    m_outputTargetIndex.Clear();
    m_outputLinksWithin = false;
    std::size_t records = 0;
    OutputTarget* target = nullptr;
    LinkColumns columns;
    bool placed = true;
    for (CVxRecordList* list : m_outputLists) {
        records +=
            ForEachLinkBelow(list, columns, [&](CVxRecord* linking, int column, CVxRecord* linked) {
                if (!placed) return;
                if (target == nullptr || target->record != linked) {
                    const std::uint32_t* at = m_outputTargetIndex.Find(linked);
                    if (at == nullptr) {
                        if (!LiesInTree(linked, &m_run)) {
                            placed = false;
                            return;
                        }
                        m_outputTargetIndex.Insert(
                            linked, static_cast<std::uint32_t>(m_outputTargets.size()));
                        m_outputTargets.push_back({linked, linked->LiesInCalculationOutput(), {}});
                        if (m_outputTargets.back().inOutput)
                            m_outputLinksWithin = true;
                        else
                            m_outputTargets.back().places.assign(linked->GetBackReferences().size(),
                                                                 -1);
                        target = &m_outputTargets.back();
                    } else {
                        target = &m_outputTargets[*at];
                    }
                }
                if (target->inOutput) return;
                const std::int32_t link = target->links++;
                const int slot = linking->BackReferenceSlot(column);
                if (slot < 0) {
                    placed = false;
                    return;
                }
                target->places[static_cast<std::size_t>(slot)] = link;
                // The output's links to a record mostly took its slots one after the other, and
                // the links to a few dozen others lie between: the slots four ahead (the next
                // cache line) are asked for before this record's next link needs them.
                const std::vector<CVxRecordRef>& refs = linked->GetBackReferences();
                if (static_cast<std::size_t>(slot) + 4 < refs.size())
                    PrefetchForRead(&refs[static_cast<std::size_t>(slot) + 4]);
            });
    }
    if (!placed) return std::nullopt;
    // Every other back-reference they keep is written with the run record: none of the output.
    for (const OutputTarget& t : m_outputTargets) {
        if (t.inOutput) continue;
        const std::vector<CVxRecordRef>& refs = t.record->GetBackReferences();
        for (std::size_t i = 0; i < refs.size(); ++i)
            if (t.places[i] < 0 && refs[i].m_pRecord != nullptr && LeavesOut(refs[i].m_pRecord))
                return std::nullopt;
    }
    return records;
}

void CopyWriter::WriteOutput(CArchive& ar) {
    m_part = Part::kOutput;
    for (CVxRecordList* list : m_outputLists) list->Serialize(ar);
    // The places of the back-references of the output's links on the records outside it. (A
    // record of the output that the output links to has written its back-references.)
    std::size_t count = 0;
    for (const OutputTarget& t : m_outputTargets) count += t.inOutput ? 0 : 1;
    ar.WriteCount(static_cast<std::uint32_t>(count));
    for (const OutputTarget& t : m_outputTargets) {
        if (t.inOutput) continue;
        ar.WriteObject(t.record);
        WritePlaces(ar, t.places);
    }
}

}  // namespace

std::vector<std::uint8_t> CCalculationCopy::Take(CPxtDocument& document, CVxRecord& run) {
    // Room for the copy at once, since growing it would hold the copy twice over, at a moment
    // a long beam's results are in memory as well, and would take fresh memory from the system
    // (and give it back) in every calculation: the last copy's room, kept from copy to copy and
    // made CalculationCopyRoom; and room for the records in the archive's map, kept too.
    std::size_t withoutOutput = 0;
    CopyWriter writer(run, withoutOutput);
    std::size_t whole = withoutOutput;
    // Without output (a beam not yet calculated, or another program's document) the run record
    // is written whole, as any document is.
    m_inParts = writer.HasOutput();
    if (m_inParts) {
        if (const std::optional<std::size_t> output = writer.PlaceOutputLinks()) {
            whole += *output;
        } else {
            m_inParts = false;
            whole = run.CountTree();
        }
    }
    const std::size_t expected = std::max(m_lastSize, whole * kCopyBytesPerRecord);
    const auto write = [&](bool inParts) {
        CMemFile memory(
            CopyRoom::For(std::move(m_room), expected, CalculationCopyRoom(m_lastSize, whole)));
        {
            CArchive ar(&memory, writer);
            ar.UseObjectMap(m_objects);
            ar.ReserveObjects((inParts ? withoutOutput : whole) + kCopyClasses);
            ar.SetDocument(&document);
            writer.Write(ar, inParts);
            ar.Close();
        }
        return memory.Detach();
    };
    std::vector<std::uint8_t> bytes = write(m_inParts);
    if (m_inParts && writer.FoundOutputReferredTo()) {
        // Written again whole, in the same room.
        m_inParts = false;
        KeepRoom(std::move(bytes));
        bytes = write(false);
    }
    if (m_objects.Capacity() > kKeptCopyMap) m_objects = CAddressMap();
    // Kept through the whole calculation with its room (CopyRoom), but a long beam's without the
    // room the copy grew into when that is more than half its size again. Moving the copy into
    // fresh memory of its own size took longer than the copy itself (10 spans, 20 load cases: 4
    // of a recalculation's 7.7 ms).
    if (!CopyRoom::Keeps(bytes) && bytes.capacity() - bytes.size() > bytes.size() / 2)
        bytes.shrink_to_fit();
    m_lastSize = bytes.size();
    return bytes;
}

void CCalculationCopy::ReadOutput(CArchive& ar, CVxRecord& run) {
    std::vector<CVxRecordList*> lists;
    CollectOutputLists(&run, lists);
    for (CVxRecordList* list : lists) list->Serialize(ar);
    // The output's links to each record, in the order the output holds them.
    std::vector<std::vector<CVxRecordRef>> linksTo;
    CAddressMap linked;  // linksTo's index of each record linked to
    LinkColumns columns;
    for (CVxRecordList* list : lists)
        ForEachLinkBelow(list, columns, [&](CVxRecord* linking, int column, CVxRecord* target) {
            const std::uint32_t* at = linked.Find(target);
            if (at == nullptr) {
                linked.Insert(target, static_cast<std::uint32_t>(linksTo.size()));
                linksTo.emplace_back();
                linksTo.back().push_back({linking, column, false});
            } else {
                linksTo[*at].push_back({linking, column, false});
            }
        });
    const std::vector<CVxRecordRef> none;
    const std::uint32_t targets = ar.ReadCount();
    for (std::uint32_t t = 0; t < targets; ++t) {
        CVxRecord* target = ar.ReadObjectOf<CVxRecord>();
        if (target == nullptr) throw CArchiveException(CArchiveException::badIndex);
        const std::vector<CVxRecordRef>& read = target->GetBackReferences();
        const std::uint32_t* at = linked.Find(target);
        const std::vector<CVxRecordRef>& links = at != nullptr ? linksTo[*at] : none;
        std::vector<CVxRecordRef> refs;
        std::size_t next = 0;
        ReadPlaces(ar, [&](std::int32_t number) {
            if (number < 0) {
                if (next >= read.size()) throw CArchiveException(CArchiveException::badIndex);
                refs.push_back(read[next++]);
                return;
            }
            if (static_cast<std::size_t>(number) >= links.size())
                throw CArchiveException(CArchiveException::badIndex);
            CVxRecordRef ref = links[static_cast<std::size_t>(number)];
            // As a back-reference read from a file.
            ref.m_bSameDocument = target->GetDocument() != nullptr;
            refs.push_back(ref);
        });
        if (next != read.size()) throw CArchiveException(CArchiveException::badIndex);
        target->SetBackReferences(std::move(refs));
    }
}

void CCalculationCopy::Read(const std::vector<std::uint8_t>& bytes, CPxtDocument& document,
                            CVxRecord& fresh) const {
    CMemFile memory(bytes);
    CArchive ar(&memory, CArchive::load);
    ar.SetDocument(&document);
    ar.SetClassScope(document.GetClassScope());
    fresh.Serialize(ar);
    if (m_inParts) ReadOutput(ar, fresh);
    ar.Close();
}

CCalculationCopy::~CCalculationCopy() {
    CopyRoom::Leave(std::move(m_room));
}

void CCalculationCopy::KeepRoom(std::vector<std::uint8_t>&& bytes) {
    bytes.clear();
    m_room = std::move(bytes);
}
