/*
 * Keeps the combination list of the timber beam and moves its combinations through the clipboard.
 * IsTimber, read from the owning run record, picks the format and the row layout. Both paste
 * routes end in PasteFrom, which hands timber data to StoreTimber; that reads all rows into
 * temporary clips first and touches the list only when the whole data proved sound.
 */
#include "programs/beamcalc/engine/KombRodOvoviList.h"

#include "framework/data/VxChangeView.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/KombRodOvoviRec.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "statics/BinaryRow.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CKombRodOvoviList, CKombinasjonerKBList, 510 | VERSIONABLE_SCHEMA)

bool CKombRodOvoviList::IsTimber() const {
    CDidArevezVxRec* run = AsDidArevezVxRec(GetOwnerRecord());
    return run != nullptr && run->IsDesignProgram() != 0;
}

std::optional<InputDataGroup> CKombRodOvoviList::GetDataGroup(int group) const {
    if (!IsTimber()) return std::nullopt;
    return CombinationListDataGroup(group);
}

std::vector<std::uint8_t> CKombRodOvoviList::CreateClipboardData() const {
    if (!IsTimber()) return WriteAll();
    CBinaryWriter out;
    out.Int(GetCount());
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CVxRecord* c = GetNext(pos);
        // The timber class is tested first, so a timber record writes its timber body even if it
        // also passes as CKombKBRec.
        if (auto* timber = DynamicDowncast<CKombRodOvoviRec>(c))
            timber->WriteClipboardBody(out);
        else if (auto* beam = DynamicDowncast<CKombKBRec>(c))
            beam->WriteClipboard(out);
    }
    return std::move(out.Bytes());
}

bool CKombRodOvoviList::CopyToClipboard() const {
    CVxClipboard& clip = Clipboard();
    // The format name follows the same IsTimber test as CreateClipboardData, so the name and the
    // byte layout agree; change both together.
    const char* format = IsTimber() ? kFormatAllTimberCombinations : kFormatAllBeamCombinations;
    return clip.SetData(clip.RegisterFormat(format), CreateClipboardData());
}

bool CKombRodOvoviList::PasteAllTimber(const std::vector<std::uint8_t>& bytes) {
    return StoreTimber(bytes, true);
}

bool CKombRodOvoviList::PasteOneTimber(const std::vector<std::uint8_t>& bytes) {
    return StoreTimber(bytes, false);
}

bool CKombRodOvoviList::StoreTimber(const std::vector<std::uint8_t>& bytes, bool wholeList) {
    CVxRecord* run = GetOwnerRecord();
    CVxRecordList* loadCases = GetRunList(run, kListLoadCases);
    // Without a load-case list the count is 0; the count goes to each clip's Read as the limit for
    // its load-case indices.
    const int loadCaseCount = loadCases != nullptr ? loadCases->GetCount() : 0;
    CBinaryReader in(bytes);
    std::int32_t count = 1;
    // Data of one combination carry no count, so count stays 1. A count that is unreadable,
    // negative or above kMaxCombinations becomes -1, which skips the loop and fails the check
    // below. A count of 0 is valid: with nothing after it, the paste empties the list.
    if (wholeList && (!in.Int(count) || count < 0 || count > kMaxCombinations)) count = -1;
    std::vector<CKombRodOvoviClip> rows;
    for (std::int32_t i = 0; count >= 0 && i < count; ++i) {
        CKombRodOvoviClip clip;
        // Stopping early leaves fewer rows than announced: with count 3 and a bad second row, rows
        // holds 1, and 1 against 3 is refused below.
        if (!clip.Read(in, loadCaseCount, run)) break;
        rows.push_back(std::move(clip));
    }
    // Only the timber model makes combinations that take the lateral rows.
    if (!IsTimber() || count < 0 || static_cast<std::int32_t>(rows.size()) != count ||
        !in.AtEnd()) {
        VxMessageBox(kTextPasteFailed, MB_OK);
        return false;
    }
    // Opened only after the checks, so refused data start no action; it stays in scope over the
    // removal and all additions.
    CPasteAction action(GetDocument());
    if (wholeList) RemoveAll(0, nullptr);
    for (const CKombRodOvoviClip& clip : rows)
        if (auto* c = DynamicDowncast<CKombRodOvoviRec>(AddNew(true, 0, nullptr)))
            c->ApplyClipboardBody(clip);
    return true;
}

bool CKombRodOvoviList::PasteFromClipboard() {
    return PasteFrom(CVxClipboardDataObject());
}

CVxChangeView* CKombRodOvoviList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CKombinasjonerKBList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CKombinasjonerKBList::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed)
        if (std::optional<InputDataGroup> data = GetDataGroup(number))
            ApplyInputDataGroup(group, *data);
    return group;
}

bool CKombRodOvoviList::CanCopyNode(CVxChangeView* group) {
    // Only group 0, which stands for the whole list, can be copied.
    return IsTimber() && group != nullptr && group->GetGroupIndex() == 0;
}

bool CKombRodOvoviList::CanPasteNode(CVxChangeView* group) {
    // Looks at the node only, not at the clipboard; whether the data fit is decided in PasteFrom,
    // which returns false when nothing was pasted.
    return CanCopyNode(group);
}

std::unique_ptr<CVxDataObject> CKombRodOvoviList::CreateClipboardData(CVxChangeView*) {
    if (!IsTimber()) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    data->SetData(Clipboard().RegisterFormat(kFormatAllTimberCombinations), CreateClipboardData());
    return data;
}

bool CKombRodOvoviList::PasteFrom(const CVxDataObject& data) {
    CVxClipboard& clip = Clipboard();
    auto beamAll = data.GetData(clip.RegisterFormat(kFormatAllBeamCombinations));
    auto beamOne = data.GetData(clip.RegisterFormat(kFormatOneBeamCombination));
    bool pasted = false;
    // Timber formats are read only when neither beam format is present, so data holding both kinds
    // are pasted once, as beam combinations. The whole-list format wins over the single one.
    if (!beamAll && !beamOne && IsTimber()) {
        if (auto all = data.GetData(clip.RegisterFormat(kFormatAllTimberCombinations)))
            pasted = PasteAllTimber(*all);
        else if (auto one = data.GetData(clip.RegisterFormat(kFormatOneTimberCombination)))
            pasted = PasteOneTimber(*one);
    }
    // The continuous beam's own formats.
    if (beamAll)
        pasted = PasteAll(*beamAll) || pasted;
    else if (beamOne)
        pasted = PasteOne(*beamOne) || pasted;
    return pasted;
}
