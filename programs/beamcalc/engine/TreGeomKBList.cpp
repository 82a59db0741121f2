/*
 * Creates the beam's geometries and moves them to and from the clipboard. Copying nests each
 * geometry's own clipboard bytes in one counted block. Pasting works in two phases: ParseEntry
 * turns bytes into a detached record plus a checked body, and only when everything has parsed does
 * a paste open its undo action, append the records and apply their bodies. PasteFrom picks the
 * format and reports refusals.
 */
#include "programs/beamcalc/engine/TreGeomKBList.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"
#include "timber/ProLibProject.h"

VX_IMPLEMENT_SERIAL(CTreGeomKBList, CTverrGeomKBList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kNewRecordAction = 27440;  // "Sett inn"
constexpr int kGeneralSection = 0;
// The most geometries one whole-list paste takes.
constexpr std::int32_t kMaxEntries = CTverrGeomKBList::kMaxRows;
constexpr unsigned kMsgNoSectionsToPaste = 27492;  // "Utklippet inneholder ingen tverrsnitt. ..."

// Whether whole-list clipboard data holds a count of no geometries.
bool HoldsNoGeometries(const std::vector<std::uint8_t>& data) {
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        return ar.ReadInt32() == 0;
    } catch (const std::exception&) {
        // A count that cannot be read is not an empty list; PasteAllGeometries then refuses the
        // data and the general failure text appears.
        return false;
    }
}
}  // namespace

// Owns its record until a paste takes the pointer out with std::exchange, leaving null here; an
// entry dropped on a refused paste therefore deletes its record.
struct CTreGeomKBList::Entry {
    ~Entry() {
        if (record != nullptr) CVxRecord::Delete(record);
    }
    CTreGeomKBRec* record = nullptr;  // made for the entry's type, not in the list
    CTreGeomKBRec::Body body;
};

bool CTreGeomKBList::IsTimber() const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    return run != nullptr && run->IsDesignProgram() != 0;
}

int CTreGeomKBList::GetDefaultSectionType() const {
    CVxRecord* owner = GetOwnerRecord();
    auto* beam = owner != nullptr ? DynamicDowncast<CStatBjelkVxRec>(GetTekRun(owner)) : nullptr;
    return beam != nullptr && beam->IsDesignProgram() != 0 ? CTreGeomKBRec::kSectionType
                                                           : kGeneralSection;
}

CVxRecord* CTreGeomKBList::CreateRecord(int typeValue, int column) {
    // The default applies only when neither type nor column is passed and no kind is set;
    // ParseEntry passes both, so a pasted type is never replaced by the default.
    if (typeValue == -1 && column == -1 && GetNewSectionKind() == -1)
        return CTverrGeomKBList::CreateRecord(GetDefaultSectionType(), TGEOM_TYPE);
    return CTverrGeomKBList::CreateRecord(typeValue, column);
}

template <class Make>
CVxRecord* CTreGeomKBList::InNewRecordAction(Make make) {
    CPxtDocument* doc = GetDocument();
    // True only when this call opened the action, so EndAction below cannot close one that a
    // caller still has open.
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(kNewRecordAction);
    CVxRecord* record = make();
    if (ownAction) doc->GetUndoList().EndAction();
    return record;
}

CVxRecord* CTreGeomKBList::InsertNewAt(int index, bool before, std::uint32_t flags,
                                       CVxDataDestination* sender) {
    return InNewRecordAction(
        [&] { return CTverrGeomKBList::InsertNewAt(index, before, flags, sender); });
}

CVxRecord* CTreGeomKBList::AddNew(bool atTail, std::uint32_t flags, CVxDataDestination* sender) {
    return InNewRecordAction([&] { return CTverrGeomKBList::AddNew(atTail, flags, sender); });
}

// The record is made before the body is read because ParseBody checks values against that record's
// own column limits. On refusal the entry's destructor frees the record.
std::unique_ptr<CTreGeomKBList::Entry> CTreGeomKBList::ParseEntry(
    const std::vector<std::uint8_t>& data) {
    auto entry = std::make_unique<Entry>();
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        const std::int32_t type = ar.ReadInt32();
        CVxRecord* made = CreateRecord(type, TGEOM_TYPE);
        entry->record = DynamicDowncast<CTreGeomKBRec>(made);
        if (entry->record == nullptr) {
            // A record of another class was never stored in the entry, whose destructor would
            // therefore not free it.
            if (made != nullptr) CVxRecord::Delete(made);
            return nullptr;
        }
        std::optional<CTreGeomKBRec::Body> body =
            entry->record->ParseBody(ar, GetProLibProject(GetOwnerRecord()));
        if (!body) return nullptr;
        entry->body = std::move(*body);
    } catch (const std::exception&) {
        return nullptr;
    }
    return entry;
}

bool CTreGeomKBList::PasteGeometry(const std::vector<std::uint8_t>& data) {
    std::unique_ptr<Entry> entry = ParseEntry(data);
    if (entry == nullptr) return false;
    CPasteAction action(GetDocument());
    CTreGeomKBRec* geometry = std::exchange(entry->record, nullptr);
    // Appending comes before ApplyBody, which finds the document and the project through the
    // record and needs the project to add a pasted profile.
    AddTail(geometry);
    geometry->ApplyBody(entry->body);
    return true;
}

std::vector<std::uint8_t> CTreGeomKBList::WriteAllGeometries() const {
    std::vector<CTreGeomKBRec*> geometries;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        if (auto* g = DynamicDowncast<CTreGeomKBRec>(GetNext(pos))) geometries.push_back(g);
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        // Counts only the timber geometries collected above, so it matches the entries that
        // follow. Two geometries of 60 and 140 bytes give 4 + 4 + 60 + 4 + 140 = 212 bytes.
        ar.WriteInt32(static_cast<std::int32_t>(geometries.size()));
        for (CTreGeomKBRec* g : geometries) {
            const std::vector<std::uint8_t> one = g->CreateClipboardData();
            ar.WriteInt32(static_cast<std::int32_t>(one.size()));
            ar.Write(one.data(), one.size());
        }
        ar.Close();
    }
    return memory.Detach();
}

bool CTreGeomKBList::PasteAllGeometries(const std::vector<std::uint8_t>& data) {
    std::vector<std::unique_ptr<Entry>> entries;
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        // With 10 bytes left, a count of 3 would need 12 for the lengths alone and is refused,
        // while 2 goes on to the loop.
        const std::int32_t count = ar.ReadInt32();
        // Each entry takes at least its length: a count the bytes cannot hold is refused before
        // anything is read for it. No entries at all would leave the spans without the sections
        // they use.
        if (count <= 0 || count > kMaxEntries ||
            static_cast<std::uint64_t>(count) * 4 > ar.BytesLeft())
            return false;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t size = ar.ReadInt32();
            // Checked before the buffer is allocated, so a damaged length cannot ask for more
            // memory than the data itself holds.
            if (size < 0 || static_cast<std::uint64_t>(size) > ar.BytesLeft()) return false;
            std::vector<std::uint8_t> one(static_cast<std::size_t>(size));
            if (size > 0) ar.Read(one.data(), one.size());
            std::unique_ptr<Entry> entry = ParseEntry(one);
            if (entry == nullptr) return false;
            entries.push_back(std::move(entry));
        }
        if (ar.BytesLeft() != 0) return false;
    } catch (const std::exception&) {
        return false;
    }
    CPasteAction action(GetDocument());
    // The old geometries go only now, with the replacements parsed and held in entries, so a
    // refusal cannot leave the list half replaced.
    RemoveAll(0, nullptr);
    for (std::unique_ptr<Entry>& entry : entries) {
        CTreGeomKBRec* geometry = std::exchange(entry->record, nullptr);
        AddTail(geometry);
        geometry->ApplyBody(entry->body);
    }
    return true;
}

// ---- the project tree ----

CVxChangeView* CTreGeomKBList::GetChangeView(int number, bool existingOnly) {
    // Asked before the next call, which may create the group; the formats are thus registered when
    // group 0 first appears and not on each lookup.
    const bool existed = CTverrGeomKBList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTverrGeomKBList::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && number == 0)
        if (CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord()); run != nullptr && IsTimber())
            run->RegisterGeometryFormats(group);
    return group;
}

bool CTreGeomKBList::CanCopyNode(CVxChangeView*) {
    return IsTimber();
}

bool CTreGeomKBList::CanPasteNode(CVxChangeView*) {
    return IsTimber();
}

std::unique_ptr<CVxDataObject> CTreGeomKBList::CreateClipboardData(CVxChangeView*) {
    if (!IsTimber()) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatAllProfileSections), WriteAllGeometries());
    return data;
}

bool CTreGeomKBList::PasteFrom(const CVxDataObject& data) {
    if (!IsTimber()) return false;
    bool pasted = false;
    // When both formats are present the whole list wins, and its refusal does not fall back to the
    // single geometry.
    if (auto all = data.GetData(Clipboard().RegisterFormat(kFormatAllProfileSections))) {
        // WriteAllGeometries writes a count of 0 when the list has no timber geometry. That case
        // returns after its own message, so the general failure text does not follow.
        if (HoldsNoGeometries(*all)) {
            VxMessageBoxId(kMsgNoSectionsToPaste, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        pasted = PasteAllGeometries(*all);
    } else if (auto one = data.GetData(Clipboard().RegisterFormat(kFormatOneProfileSection))) {
        pasted = PasteGeometry(*one);
    } else {
        return false;
    }
    if (!pasted) VxMessageBox(kTextPasteFailed, MB_OK);
    return pasted;
}

void CTreGeomKBList::OnRecordReplaced(CVxRecord* record, POSITION pos, std::uint32_t flags,
                                      CVxDataDestination* sender) {
    CTverrGeomKBList::OnRecordReplaced(record, pos, flags, sender);
    // A replacing record can get its section type without a notification, so ColumnChanged would
    // not refresh the image. Type 28 shows image 20, type 29 shows 3 * 29 - 37 = 50.
    if (auto* geometry = DynamicDowncast<CTreGeomKBRec>(record)) geometry->UpdateGroupImage();
}
