/*
 * Generates the ultimate and serviceability combinations from the load cases, numbers combinations
 * among their own kind, and copies and pastes them as binary rows. Generation removes its earlier
 * results of the same kind, then appends one set without a dominant load case and one for each
 * load case marked dominant; AppendGenerated makes the record and AddEntries fills it. Pasting
 * reads all rows before it touches the list, so unreadable data change nothing. Load cases come
 * from the run record owning this list, and rows refer to them by index.
 */
#include "statics/KombinasjonerKBList.h"

#include "framework/data/PxtDocument.h"
#include "framework/output/VxPrintFile.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/BinaryRow.h"
#include "statics/EnkKombVxRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TekNasjonalDefault.h"

VX_IMPLEMENT_SERIAL(CKombinasjonerKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr unsigned kNoDominant = 2571;
constexpr unsigned kIsDominant = 2572;
constexpr unsigned kQuasiPermanent = 2573;
constexpr unsigned kIsDominantCharacteristic = 2574;
constexpr unsigned kIsDominantFrequent = 2575;
constexpr unsigned kSelfWeightDominant = 1890;
constexpr unsigned kWriteAction = 27446;
constexpr std::uint32_t kSlsFlags = VXC_VALIDATE | VXC_AFTER;
const char* const kPasteFailed = "Dette gikk til @&* @@\xC2\xA3$!";

bool IsUls(int type) {
    return type == 0 || type == 8;
}
bool IsSls(int type) {
    return type >= 1 && type <= 3;
}
}  // namespace

std::vector<CLastKBRec*> CKombinasjonerKBList::LoadCases() const {
    std::vector<CLastKBRec*> cases;
    ForEachRecord(GetRunList(GetOwnerRecord(), kListLoadCases), [&](CVxRecord* r) {
        // Records of another class are left out, so a position in this vector need not equal the
        // index in the run's list.
        if (auto* lc = DynamicDowncast<CLastKBRec>(r)) cases.push_back(lc);
    });
    return cases;
}

template <class TypeTest>
void CKombinasjonerKBList::RemoveGenerated(TypeTest test) {
    // Backwards, so that a removal does not shift the records still to be visited. Combinations
    // without the generated mark are kept.
    for (int i = GetCount() - 1; i >= 0; --i) {
        CVxRecord* c = GetAt(i);
        if (c->GetInt(KOMB_GENERATED) != 0 && test(c->GetInt(KOMB_TYPE)))
            RemoveAtIndex(i, 0, nullptr);
    }
}

CKombKBRec* CKombinasjonerKBList::AppendGenerated(const std::string& name, int type,
                                                  std::uint32_t flags) {
    auto* c = DynamicDowncast<CKombKBRec>(AddNew(true, 0, nullptr));
    // AddEntries accepts this null, so the generators pass the result on untested.
    if (c == nullptr) return nullptr;
    c->ChangeString(name, flags, nullptr, KOMB_NAME);
    // Passed on as pasted, so that the model hears of the new type.
    if (c->GetInt(KOMB_TYPE) != type)
        c->ChangeInt(type, flags | VXC_AFTER | VXC_PASTED, nullptr, KOMB_TYPE);
    // The mark lets the next generation find and replace this combination; without it the old one
    // would remain beside the new.
    c->ChangeInt(1, flags, nullptr, KOMB_GENERATED);
    return c;
}

void CKombinasjonerKBList::AddEntries(CKombKBRec* combination, int type, CLastKBRec* dominant) {
    if (combination == nullptr) return;
    for (CLastKBRec* lc : LoadCases()) {
        float gammaMax = 0, gammaMin = 0, psi = 0;
        int variable = 1;
        // The load case works out its own factors for this type and dominant load case (null for
        // none); an answer of 0 leaves it out of the combination.
        if (lc->GetGenerationFactors(type, dominant, &gammaMax, &gammaMin, &psi, &variable) == 0)
            continue;
        // Generated entries are permanent or variable in total, not span by span, so they need no
        // solved pattern.
        combination->AddEntry(lc, gammaMax, variable != 0 ? ENK_VARIABLE_TOTAL : ENK_PERMANENT,
                              gammaMin, psi);
    }
}

int CKombinasjonerKBList::GenerateUls() {
    // Tests for type 0 alone, not IsUls, so generated combinations of type 8 stay.
    RemoveGenerated([](int type) { return type == 0; });
    CKombKBRec* none = AppendGenerated(LoadString(kNoDominant), 0, 0);
    AddEntries(none, 0, nullptr);
    int count = 1;
    for (CLastKBRec* d : LoadCases()) {
        if (d->GetInt(LASTKB_DOMINANT) == 0) continue;
        // Self-weight cannot be dominant: the user is told, and generation goes on with the next
        // load case, leaving this one uncounted.
        if (d->GetInt(LASTKB_CATEGORY) == CTekNasjonalDefault::kCategorySelfWeight) {
            VxMessageBoxId(kSelfWeightDominant, MB_OK);
            continue;
        }
        ++count;
        CKombKBRec* c = AppendGenerated(d->GetText(LAST_NAME) + LoadString(kIsDominant), 0, 0);
        AddEntries(c, 0, d);
    }
    return count;
}

int CKombinasjonerKBList::GenerateSls() {
    RemoveGenerated(IsSls);
    CKombKBRec* quasi = AppendGenerated(LoadString(kQuasiPermanent), 3, kSlsFlags);
    AddEntries(quasi, 3, nullptr);
    // Counts the quasi-permanent combination and then one per dominant load case, though each of
    // those gives two combinations: two dominant load cases append five and return 3.
    int count = 1;
    for (CLastKBRec* d : LoadCases()) {
        if (d->GetInt(LASTKB_DOMINANT) == 0) continue;
        if (d->GetInt(LASTKB_CATEGORY) == CTekNasjonalDefault::kCategorySelfWeight) {
            VxMessageBoxId(kSelfWeightDominant, MB_OK);
            continue;
        }
        ++count;
        const std::string name = d->GetText(LAST_NAME);
        CKombKBRec* characteristic =
            AppendGenerated(name + LoadString(kIsDominantCharacteristic), 1, kSlsFlags);
        CKombKBRec* frequent =
            AppendGenerated(name + LoadString(kIsDominantFrequent), 2, kSlsFlags);
        AddEntries(characteristic, 1, d);
        AddEntries(frequent, 2, d);
    }
    return count;
}

// The position among the combinations that pass the test, or -1 if this one fails it or is not in
// the list. With types 0, -2, 1, 3 the last has serviceability index 1 and active index 2.
template <class Test>
int CKombinasjonerKBList::IndexAmong(const CVxRecord* combination, Test test) const {
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CVxRecord* c = GetNext(pos);
        const int type = c->GetInt(KOMB_TYPE);
        if (c == combination) return test(type) ? index : -1;
        if (test(type)) ++index;
    }
    return -1;
}

int CKombinasjonerKBList::GetActiveIndex(const CVxRecord* combination) const {
    return IndexAmong(combination, [](int type) { return type != -2; });
}
int CKombinasjonerKBList::GetSlsIndex(const CVxRecord* combination) const {
    return IndexAmong(combination, IsSls);
}
int CKombinasjonerKBList::GetUlsIndex(const CVxRecord* combination) const {
    return IndexAmong(combination, IsUls);
}

bool CKombinasjonerKBList::HasUlsCombination() const {
    return FindInt(KOMB_TYPE, 0) != nullptr;
}
bool CKombinasjonerKBList::HasSlsCombination() const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        if (IsSls(GetNext(pos)->GetInt(KOMB_TYPE))) return true;
    return false;
}

int CKombinasjonerKBList::RemoveEntriesOfLoadCase(CLastVxRec* loadCase) {
    // Shared by all the calls, so that the user's one answer holds for every combination; a cancel
    // ends the walk.
    int asked = 0, answer = 0;
    int result = 1;
    for (POSITION pos = GetHeadPosition(); pos != nullptr && result != 0;) {
        auto* c = DynamicDowncast<CKombKBRec>(GetNext(pos));
        if (c != nullptr && c->RemoveEntriesOfLoadCase(loadCase, &asked, &answer) == 0) result = 0;
    }
    return result;
}

std::vector<std::uint8_t> CKombinasjonerKBList::WriteAll() const {
    CBinaryWriter out;
    // Store demands exactly this many rows, so the list must hold CKombKBRec records only.
    out.Int(GetCount());
    for (POSITION pos = GetHeadPosition(); pos != nullptr;)
        if (auto* c = DynamicDowncast<CKombKBRec>(GetNext(pos))) c->WriteClipboard(out);
    return std::move(out.Bytes());
}

bool CKombinasjonerKBList::PasteAll(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, true);
}

bool CKombinasjonerKBList::PasteOne(const std::vector<std::uint8_t>& bytes) {
    return Store(bytes, false);
}

// A whole list starts with its count and replaces the contents; a single row has no count and is
// appended.
bool CKombinasjonerKBList::Store(const std::vector<std::uint8_t>& bytes, bool wholeList) {
    CVxRecordList* loadCases = GetRunList(GetOwnerRecord(), kListLoadCases);
    const int loadCaseCount = loadCases != nullptr ? loadCases->GetCount() : 0;
    CBinaryReader in(bytes);
    std::int32_t count = 1;
    // -1 marks an unusable count and skips the reading loop. A count of 0 is valid and empties the
    // list.
    if (wholeList && (!in.Int(count) || count < 0 || count > kMaxCombinations)) count = -1;
    std::vector<CKombKBClip> rows;
    for (std::int32_t i = 0; count >= 0 && i < count; ++i) {
        CKombKBClip clip;
        if (!clip.Read(in, loadCaseCount)) break;
        rows.push_back(std::move(clip));
    }
    // A row that failed leaves too few rows, and bytes left over are refused as well.
    if (count < 0 || static_cast<std::int32_t>(rows.size()) != count || !in.AtEnd()) {
        VxMessageBox(kPasteFailed, MB_OK);
        return false;
    }
    CPxtDocument* doc = GetDocument();
    // Begins an undo action only if none is open, and ends only its own; otherwise the paste
    // becomes part of the caller's action.
    const bool ownAction = doc != nullptr && !doc->GetUndoList().HasOpenAction() &&
                           doc->GetUndoList().BeginAction(kWriteAction);
    if (wholeList) RemoveAll(0, nullptr);
    for (const CKombKBClip& clip : rows)
        if (auto* c = DynamicDowncast<CKombKBRec>(AddNew(true, 0, nullptr)))
            c->ApplyClipboard(clip);
    if (ownAction) doc->GetUndoList().EndAction();
    return true;
}

int CKombinasjonerKBList::GetStatusFlags() const {
    // Without a beam run as owner there is nothing to check, and the status is 0.
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetOwnerRecord());
    return run != nullptr ? run->Validate(kCheckCombinations, 0) : 0;
}

void CKombinasjonerKBList::Print(CVxPrintFile& pf) {
    pf.WriteHeadingId(5185, 1);
    for (int i = 0; i < GetCount(); ++i)
        if (auto* combination = DynamicDowncast<CKombKBRec>(GetAt(i)))
            combination->Print(pf, i == 0 ? 1 : 0);
}
