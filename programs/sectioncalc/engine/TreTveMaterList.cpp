/*
 * Copies the first timber material to the clipboard, pastes one over it, prints it and sets up its
 * form group. The clipboard data start with the kind, because the kind decides which record class
 * the row is read into. A paste goes through the bytes twice: CheckData reads them against a
 * temporary material, and only when that succeeds does PasteData read them again into the list's
 * own record. CTreTverrMatInfo is the shared binding between record and form row for copying,
 * checking, pasting and printing.
 */
#include "programs/sectioncalc/engine/TreTveMaterList.h"

#include <exception>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/VxPrintFile.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "platform/messagebox.h"
#include "programs/sectioncalc/engine/ClipboardRowCheck.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "programs/sectioncalc/engine/TreTverrMatInfo.h"
#include "timber/StrengthClassTables.h"
#include "timber/TreMaterPrint.h"
#include "timber/TreMaterVxRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveMaterList, CTreMaterVxList, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr std::int32_t kLastKind = 2;  // 0 solid timber, 1 hardwood, 2 glulam
constexpr std::int32_t kLastService = 2;
constexpr unsigned kPasteAction = 27455;  // "Lim inn"

// A material of the kind made by the list, outside it (the program's limits apply), deleted with
// the probe.
class ProbeMaterial {
public:
    // The record gets the list as owner and the list's document but is never added to the list, so
    // the first material stays as it is. m_record remains null when no material of the right class
    // is made, and users must test Get() first.
    ProbeMaterial(CVxRecordList* list, int kind) {
        m_record = dynamic_cast<CTreMaterVxRec*>(list->CreateRecord(kind, TREMAT_KIND));
        if (m_record == nullptr) return;
        m_record->SetOwnerList(list);
        m_record->SetDocument(list->GetDocument());
    }
    ~ProbeMaterial() {
        if (m_record == nullptr) return;
        // The owner is cleared before the deletion because the list never held this record.
        m_record->SetOwnerList(nullptr);
        CVxRecord::Delete(m_record);
    }
    // A copied probe would delete the same record a second time.
    ProbeMaterial(const ProbeMaterial&) = delete;
    ProbeMaterial& operator=(const ProbeMaterial&) = delete;
    CTreMaterVxRec* Get() const { return m_record; }

private:
    CTreMaterVxRec* m_record = nullptr;
};

}  // namespace

std::vector<std::uint8_t> CTreTveMaterList::WriteClipboardData() {
    CTreTverrMatInfo info;
    // GetHead() is used below without a test of its own, so this return must come first.
    if (!info.BindRecord(AsTreTverrAnalVxRec(GetRunRecord()))) return {};
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(GetDocument());
        ar.WriteInt32(GetHead()->GetInt(TREMAT_KIND));
        info.CopyRows(ar);
        // Closed before Detach, so that nothing written is still held by the archive when the
        // bytes are taken.
        ar.Close();
    }
    return memory.Detach();
}

bool CTreTveMaterList::CopyToClipboard() {
    std::vector<std::uint8_t> data = WriteClipboardData();
    // Returning here leaves what the clipboard already holds untouched.
    if (data.empty()) return false;
    CVxClipboard& clip = Clipboard();
    return clip.SetData(clip.RegisterFormat(kFormatMaterial), std::move(data));
}

// Works on a copy of the bytes and changes no record of the list. A standard exception during
// reading, as from data that are cut short, becomes a plain false, so the caller has a single
// failure to handle.
bool CTreTveMaterList::CheckData(const std::vector<std::uint8_t>& data) {
    if (GetHead() == nullptr) return false;
    try {
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        const std::int32_t kind = ar.ReadInt32();
        // Must come before the probe is made: the run record's CreateListRecord makes a
        // CTreMatEUKonstrRec for values other than 1 and 2, so a kind of 7 would otherwise be
        // checked as if it were solid timber.
        if (kind < 0 || kind > kLastKind) return false;
        ProbeMaterial probe(this, kind);
        if (probe.Get() == nullptr) return false;
        CTreTverrMatInfo info;
        info.SetRootSource(GetRunRecord());
        info.BindMaterial(probe.Get());
        const int classes = StrengthClassTables::ClassCount(kind);
        // The callback judges the choice columns only. The kind is stored twice, first in the data
        // and again in the row, and the two must agree. The strength class is an index from 0:
        // with 12 classes, 0 to 11 pass and 12 fails.
        const bool rows = CheckBindingRows(ar, info, 1, [&](int spread, std::int32_t v) {
            switch (spread) {
                case kMatKind:
                    return v == kind;
                case kMatClass:
                    return v >= 0 && v < classes;
                case kMatService:
                    return v >= 0 && v <= kLastService;
                default:
                    return true;
            }
        });
        return rows && ar.BytesLeft() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool CTreTveMaterList::PasteData(const std::vector<std::uint8_t>& data) {
    // Checked before the undo action is opened, so refused data leave no entry in the undo list.
    if (!CheckData(data)) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    CPxtDocument* doc = GetDocument();
    try {
        // The scope covers both the change of kind and the new values, so they are undone
        // together.
        CVxUndoActionScope action(doc != nullptr ? &doc->GetUndoList() : nullptr, kPasteAction);
        CMemFile memory{std::vector<std::uint8_t>(data)};
        CArchive ar(&memory, CArchive::load);
        ar.SetDocument(doc);
        // The kind first: another kind puts a material of that kind in the first one's place.
        const std::int32_t kind = ar.ReadInt32();
        CVxRecord* material = GetHead();
        // A change of kind may return a different record, so the returned pointer is the one to
        // use from here on. Pasting kind 2 over kind 0 takes this path; pasting 2 over 2 keeps the
        // record and changes only its values.
        if (material->GetInt(TREMAT_KIND) != kind)
            material = material->ChangeRecordType(kind, TREMAT_KIND);
        auto* target = dynamic_cast<CTreMaterVxRec*>(material);
        if (target == nullptr) throw CUserException();
        CTreTverrMatInfo info;
        info.SetRootSource(GetRunRecord());
        info.BindMaterial(target);
        info.PasteRowsFrom(ar, 1, true);
    } catch (const std::exception&) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    return true;
}

bool CTreTveMaterList::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    std::optional<std::vector<std::uint8_t>> data =
        clip.GetData(clip.RegisterFormat(kFormatMaterial));
    // No message is shown when the clipboard lacks this format; the paste-failed text comes from
    // PasteData only.
    if (!data) return false;
    return PasteData(*data);
}

int CTreTveMaterList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    // 0 without a run record, which differs from the 1 that Validate gives when nothing is wrong.
    return run != nullptr ? run->Validate(kValidateMaterial) : 0;
}

int CTreTveMaterList::Print(CVxPrintFile& pf) {
    CTreTverrMatInfo info;
    if (!info.BindRecord(AsTreTverrAnalVxRec(GetRunRecord()))) return 0;
    // The service class and the rows after it are labelled from 1036 in this program.
    PrintTreMaterialGroup(pf, info, dynamic_cast<CTreMaterVxRec*>(GetHead()), 1036);
    return 1;
}

namespace {
constexpr int kMaterialImage = 11;
}  // namespace

CVxChangeView* CTreTveMaterList::GetChangeView(int number, bool existingOnly) {
    // Asked with existingOnly set, before the real call, to learn whether the group was there
    // already. Views and image are then set only once, and a later call returns the group as it
    // stands.
    const bool existed = CTreMaterVxList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreMaterVxList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed || number != 0) return group;
    SetGroupViews(group, kViewMaterial, 0, kViewGeometryGraphic, {kFormatMaterial});
    group->SetImage(kMaterialImage);
    return group;
}

}  // namespace sectioncalc
