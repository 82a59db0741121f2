/*
 * Inserts, removes, pastes and prints the beam's load cases, and keeps the self-weight case in
 * step with the spans. Inserting, removing and pasting open an undo action of their own or join
 * one already open, which its opener then closes or cancels. The self-weight methods look the case
 * up at each call and leave the computing to it. Pasted data are read whole into plain rows before
 * the list is touched, and the stored cases are then checked against their column limits.
 */
#include "statics/LasterKBList.h"

#include "framework/data/PxtDocument.h"
#include "framework/output/PxtPrintFile.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/BinaryRow.h"
#include "statics/EgenLastKBRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

VX_IMPLEMENT_SERIAL(CLasterKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kSelfWeightName = 1874;
constexpr unsigned kInsertAction = 27440;
constexpr unsigned kDeleteAction = 27441;
constexpr unsigned kWriteAction = 27446;

// Begins an undo action unless one is open already (which then takes the changes); answers
// whether this caller owns it.
bool BeginOwnAction(CPxtDocument* doc, unsigned label) {
    // True implies that doc is not null, which is why callers use doc without a test once they own
    // the action.
    return doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
           doc->GetUndoList().BeginAction(label);
}
}  // namespace

bool CLasterKBList::CanRemoveRecord(CVxRecord* record) const {
    // The base is asked first, so that the combinations are not made to give up a case that stays
    // anyway.
    if (!CVxRecordList::CanRemoveRecord(record)) return false;
    auto* combinations =
        DynamicDowncast<CKombinasjonerKBList>(GetRunList(GetOwnerRecord(), kListCombinations));
    auto* lc = DynamicDowncast<CLastVxRec>(record);
    // A 0 from the combinations keeps the case. Without a combination list, or for a record that
    // is no load case, there is nothing to ask.
    return combinations == nullptr || lc == nullptr ||
           combinations->RemoveEntriesOfLoadCase(lc) != 0;
}

CEgenLastKBRec* CLasterKBList::FindSelfWeightCase() const {
    // The cast is unchecked and relies on the case found being a CEgenLastKBRec.
    return static_cast<CEgenLastKBRec*>(CLastKBRec::FindSelfWeightCase(this));
}

int CLasterKBList::InsertSelfWeightCase() {
    if (HasSelfWeightCase()) return 0;
    CPxtDocument* doc = GetDocument();
    const bool ownAction = BeginOwnAction(doc, kInsertAction);
    auto* sw = new CEgenLastKBRec;
    // In the list before its loads are computed: the failure path below finds the case through the
    // list to remove it.
    AddTail(sw);
    // Written as a change, so that the tree and the lists show the name at once.
    sw->ChangeString(LoadString(kSelfWeightName), 0, nullptr, LAST_NAME);
    // Nonzero means the loads could be computed and the case stays.
    if (sw->Regenerate() != 0) {
        if (ownAction) doc->GetUndoList().EndAction();
        return 1;
    }
    if (ownAction) {
        // The removal joins the open action, which is then rolled back whole.
        {
            CVxUndoDisable joined(&doc->GetUndoList());
            RemoveSelfWeightCase();
        }
        doc->GetUndoList().CancelAction();
    } else {
        // The open action belongs to the caller and must not be cancelled here, so the case is
        // only taken out again.
        RemoveSelfWeightCase();
    }
    return 0;
}

int CLasterKBList::RemoveSelfWeightCase() {
    CEgenLastKBRec* sw = FindSelfWeightCase();
    if (sw == nullptr) return 0;
    CPxtDocument* doc = GetDocument();
    const bool ownAction = BeginOwnAction(doc, kDeleteAction);
    // A refusal leaves the case in the list, yet the answer is still 1: it tells that there was a
    // case, not that it went.
    if (CanRemoveRecord(sw)) RemoveAtIndex(IndexOf(sw), 0, nullptr);
    if (ownAction) doc->GetUndoList().EndAction();
    return 1;
}

int CLasterKBList::UpdateSelfWeight() {
    CEgenLastKBRec* sw = FindSelfWeightCase();
    // 0 stands both for no self-weight case and for a Regenerate that answers 0.
    return sw != nullptr ? sw->Regenerate() : 0;
}

int CLasterKBList::UpdateSelfWeightForGeometry(CVxRecord* geometry) {
    CEgenLastKBRec* sw = FindSelfWeightCase();
    if (sw == nullptr) return 0;
    sw->OnGeometryChanged(geometry);
    return 1;
}

int CLasterKBList::UpdateSelfWeightForSpan(CVxRecord* member) {
    CEgenLastKBRec* sw = FindSelfWeightCase();
    if (sw == nullptr) return 0;
    if (sw->UpdateMemberLoad(member) != 0) return 1;
    // A span without a load yet (it had no section before) gets one now.
    sw->UpdateDensity();
    return sw->SetMemberLoad(member, 1);
}

int CLasterKBList::UpdateSelfWeightForSpanChange(CVxRecord* member, int inserted) {
    CEgenLastKBRec* sw = FindSelfWeightCase();
    if (sw == nullptr) return 0;
    // A span on its way out only gives up its load, so the density matters only for one that came
    // in.
    if (inserted == 0) return sw->SetMemberLoad(member, 0);
    sw->UpdateDensity();
    return sw->SetMemberLoad(member, 1);
}

int CLasterKBList::ReleaseSpan(CVxRecord* member) {
    return ReleaseSpans({member});
}

int CLasterKBList::ReleaseSpans(const std::vector<CVxRecord*>& members) {
    // One asked/answer pair for every case and span, so the question comes at most once.
    int asked = 0, answer = 0;
    for (CVxRecord* member : members)
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            auto* lc = DynamicDowncast<CLastKBRec>(GetNext(pos));
            // After Yes, later cases and spans lose their loads without a new question. No or
            // Cancel ends both loops. With loads only on the second of two spans, the first passes
            // silently and the question comes at the second.
            if (lc != nullptr && lc->RemoveLoadsOnMember(member, &asked, &answer) == 0) return 0;
        }
    return 1;
}

std::vector<std::uint8_t> CLasterKBList::WriteAll() const {
    CBinaryWriter out;
    out.Int(GetCount());
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        auto* lc = DynamicDowncast<CLastKBRec>(GetNext(pos));
        if (lc == nullptr) continue;
        const std::vector<std::uint8_t> row = lc->WriteClipboard();
        out.Bytes().insert(out.Bytes().end(), row.begin(), row.end());
    }
    return std::move(out.Bytes());
}

bool CLasterKBList::PasteAll(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, true);
}

bool CLasterKBList::PasteOne(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, false);
}

bool CLasterKBList::Store(const std::vector<std::uint8_t>& bytes, bool wholeList) {
    CVxRecordList* members = GetRunList(GetOwnerRecord(), kListMembers);
    // Without a span list the count is 0, and only loads with span index -1 can be read.
    const int memberCount = members != nullptr ? members->GetCount() : 0;
    CBinaryReader in(bytes);
    // The data of a single case carry no count, so 1 is assumed; for a whole list the count is
    // read first, and -1 marks a bad one.
    std::int32_t count = 1;
    if (wholeList && (!in.Int(count) || count < 0 || count > kMaxLoadCases)) count = -1;
    std::vector<CLastKBClip> rows;
    // A whole paste replaces the present self-weight case, so it doesn't count; a single paste
    // adds to it. With one in the list, a pasted self-weight row gives 1 + 1 = 2 and is refused by
    // PasteOne, but gives 1 and passes in PasteAll.
    int selfWeightCases = wholeList || !HasSelfWeightCase() ? 0 : 1;
    for (std::int32_t i = 0; count >= 0 && i < count; ++i) {
        CLastKBClip clip;
        if (!clip.Read(in, memberCount)) break;
        selfWeightCases += clip.selfWeight;
        rows.push_back(std::move(clip));
    }
    // A row that fails to read leaves fewer rows than announced: with count 3 and an unsound
    // second row, only 1 is held. Bytes left over after the last row are refused too. The list is
    // still unchanged here.
    if (count < 0 || static_cast<std::int32_t>(rows.size()) != count || !in.AtEnd() ||
        selfWeightCases > 1) {
        VxMessageBox("Dette gikk til", MB_OK);
        return false;
    }
    CPxtDocument* doc = GetDocument();
    const bool ownAction = BeginOwnAction(doc, kWriteAction);
    // Inside the undo action, so that cancelling it also brings the old cases back.
    if (wholeList) RemoveAll(0, nullptr);
    bool valid = true;
    // ApplyClipboard stands to the left of &&, so every row is applied even after one has failed
    // its limits.
    for (const CLastKBClip& clip : rows)
        valid = CLastKBRec::ApplyClipboard(this, clip)->HasInputsWithinLimits() && valid;
    if (!valid) {
        // A value outside the limits its column declares would be saved and then refused as
        // damage when the file is opened again: the paste is taken back whole, by this action
        // or by the one the caller opened (a paste that answers false is cancelled there).
        if (ownAction) doc->GetUndoList().CancelAction();
        VxMessageBox("Dette gikk til", MB_OK);
        return false;
    }
    if (ownAction) doc->GetUndoList().EndAction();
    return true;
}

int CLasterKBList::GetStatusFlags() const {
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetOwnerRecord());
    // An owner that is not a CStatBjelkVxRec also gives 0, the answer for unsound cases.
    return run != nullptr ? run->Validate(kCheckLoadCases, 0) : 0;
}

void CLasterKBList::PrintLoadCase(CVxPrintFile& pf, CLastKBRec& loadCase) {
    loadCase.Print(pf);
}

void CLasterKBList::PrintAll(CVxPrintFile& pf) {
    pf.WriteHeadingId(5184, 1);
    pf.WriteLineFeeds(1);
    auto* engineering = DynamicDowncast<CPxtPrintFile>(&pf);
    const bool explanations = engineering != nullptr && engineering->GetColumnExplanations();
    for (int i = 0; i < GetCount(); ++i) {
        auto* loadCase = DynamicDowncast<CLastKBRec>(GetAt(i));
        if (loadCase == nullptr) continue;
        if (engineering != nullptr)
            engineering->SetColumnExplanations(explanations && i == GetCount() - 1);
        PrintLoadCase(pf, *loadCase);
    }
    // Puts back the setting the loop changed, so that whatever is printed next finds it as it was.
    if (engineering != nullptr) engineering->SetColumnExplanations(explanations);
}
