/*
 * Holds what a load combination of the timber beam adds to the continuous beam's: its governing
 * duration class, report table, clipboard body and project-tree nodes. Two tests steer most of it:
 * whether the type is 0, which brings in the lateral inputs per span, and whether the run is a
 * timber design run. Those inputs are reached through CDidArevezVipFaktInfo, which is bound to the
 * run and the combination before use. A paste has two stages: Read checks a whole body into a
 * CKombRodOvoviClip, and ApplyClipboardBody then stores it in the record.
 */
#include "programs/beamcalc/engine/KombRodOvoviRec.h"

#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/ui/PxtListItemNode.h"
#include "platform/clipboard.h"
#include "programs/beamcalc/engine/DidArevezVipFaktInfo.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/DimTreKombItemNode.h"
#include "programs/beamcalc/engine/KombRodOvoviList.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "statics/BinaryRow.h"
#include "statics/EnkKombVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/ReportTable.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "timber/TreKapStavRec.h"

VX_IMPLEMENT_SERIAL(CKombRodOvoviRec, CKombKBRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kUltimate = 0;
constexpr int kFirstResultGroup = 6, kLastResultGroup = 8;
constexpr std::uint32_t kPasteFlags = VXC_VALIDATE | VXC_AFTER | VXC_PASTED;
// Nested combinations deeper than this are not followed (a combination that names itself).
constexpr int kMaxNesting = 16;
// Values per span in the clipboard body. The writer and the index split in ApplyClipboardBody
// count with it while Read loops over CDidArevezVipFaktInfo::kColumns, so the two must agree or
// values land in the wrong span.
constexpr int kLateralColumns = 2;

// Keeps the largest class found, because a higher number stands for a shorter load: entries of
// class 0, 2 and 3 give 3. The outer combination has depth 0, so levels 0 to 16 are followed; a
// deeper one answers 0, which leaves the maximum as it is and ends the walk when a combination
// reaches itself.
int DurationOfEntries(CVxRecord* combination, int depth) {
    auto* k = DynamicDowncast<CKombVxRec>(combination);
    if (k == nullptr || depth > kMaxNesting) return 0;
    int shortest = 0;
    ForEachRecord(k->GetEntries(), [&](CVxRecord* entry) {
        CVxRecord* target = entry->GetLink(ENK_LOADCASE);
        if (auto* nested = DynamicDowncast<CKombVxRec>(target)) {
            shortest = std::max(shortest, DurationOfEntries(nested, depth + 1));
            return;
        }
        auto* loadCase = DynamicDowncast<CLastVxRec>(target);
        if (loadCase == nullptr) return;
        // A pattern copy is replaced by its source before the class is read, so a class stored in
        // the copy itself has no effect. The step is taken once; a source of the source is not
        // followed.
        if (CVxRecord* source = loadCase->GetLink(LAST_SOURCE))
            loadCase = DynamicDowncast<CLastVxRec>(source);
        if (auto* beamCase = DynamicDowncast<CLastKBRec>(loadCase))
            shortest = std::max(shortest, static_cast<int>(beamCase->GetInt(LASTKB_DURATION)));
    });
    return shortest;
}

bool IsTimberModel(CVxRecord* run) {
    CDidArevezVxRec* beam = AsDidArevezVxRec(run);
    return beam != nullptr && beam->IsDesignProgram() != 0;
}
}  // namespace

// ---- duration class ----

int CKombRodOvoviRec::DurationClassOf(CVxRecord* combination) {
    return DurationOfEntries(combination, 0);
}

int CKombRodOvoviRec::GetDurationClass() {
    return DurationClassOf(this);
}

// ---- data groups ----

std::optional<InputDataGroup> CKombRodOvoviRec::GetDataGroup(int group) const {
    return CombinationDataGroup(group, m_type);
}

int CKombRodOvoviRec::GetGroupStatus(int group) const {
    // Groups outside 6 to 8 answer -1 before the type is looked at, so the caller can tell "not a
    // result group" from the 0 of a result that is not valid. A record without a document also
    // gives 0.
    if (group < kFirstResultGroup || group > kLastResultGroup) return -1;
    if (m_type != kUltimate) return 0;
    const CPxtDocument* doc = GetDocument();
    return doc != nullptr && doc->AreDesignResultsValid() ? 1 : 0;
}

// ---- report ----

void CKombRodOvoviRec::Print(CVxPrintFile& pf, int first) {
    CKombKBRec::Print(pf, first);
    CVxRecord* run = GetTekRun(this);
    if (m_type != kUltimate || !IsTimberModel(run)) return;
    CDidArevezVipFaktInfo lateral;
    lateral.Bind(run, this);
    PrintReportTable(pf, lateral, {.rowHeader = 1034, .flags = 2},
                     {{0, 3136, 3138}, {1, 3140, 3142, 3143}});
}

// ---- clipboard ----

bool CKombRodOvoviClip::Read(CBinaryReader& in, int loadCaseCount, CVxRecord* run) {
    if (!base.Read(in, loadCaseCount)) return false;
    // Emptied before the type test, so a clip that is read into again does not carry lateral rows
    // over to a combination of another type.
    lateral.clear();
    if (base.type != kUltimate) return true;
    CVxRecordList* spans = GetRunList(run, kListMembers);
    const int spanCount = spans != nullptr ? spans->GetCount() : 0;
    std::int32_t rows = 0;
    // The count must match this beam: a body copied from three spans is refused on a beam with
    // two. A run without a member list counts as 0 spans and accepts just a count of 0.
    if (!in.Int(rows) || rows != spanCount) return false;
    if (rows == 0) return true;
    // The limits of the member check inputs, from one made in the first span's list.
    auto* first = DynamicDowncast<CStavVxElem>(spans->GetHead());
    CPasteProbe probe(new CTreKapStavRec,
                      first != nullptr ? first->GetList(kListMemberCheckInputs) : nullptr);
    for (std::int32_t r = 0; r < rows; ++r) {
        // The values follow each other span by span. The probe is asked by the record's column
        // from kColumns, whereas ApplyClipboardBody later stores by binding column 0 or 1.
        for (int column : CDidArevezVipFaktInfo::kColumns) {
            float v = 0;
            if (!in.Float(v) || !probe.FloatFits(column, v)) return false;
            lateral.push_back(v);
        }
    }
    return true;
}

void CKombRodOvoviRec::WriteClipboardBody(CBinaryWriter& out) {
    WriteClipboard(out);
    if (m_type != kUltimate) return;
    CDidArevezVipFaktInfo info;
    info.Bind(GetTekRun(this), this);
    const int rows = info.GetMainSource() != nullptr ? info.GetMainSource()->GetCount() : 0;
    // The count is written even when it is 0, since Read expects it after the base row of each
    // type 0 body.
    out.Int(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kLateralColumns; ++c) {
            float v = 0;
            // A span without a check input of the combination keeps its place with 0.
            if (!info.GetFloat(v, c, r)) v = 0;
            out.Float(v);
        }
    }
}

void CKombRodOvoviRec::ApplyClipboardBody(const CKombRodOvoviClip& clip) {
    ApplyClipboard(clip.base);
    if (clip.base.type != kUltimate) return;
    CDidArevezVipFaktInfo info;
    info.Bind(GetTekRun(this), this);
    for (std::size_t i = 0; i < clip.lateral.size(); ++i) {
        // Splits the flat index into span and column: index 5 gives row 5 / 2 = 2 and column 5 % 2
        // = 1, the second value of the third span.
        const int row = static_cast<int>(i) / kLateralColumns;
        const int column = static_cast<int>(i) % kLateralColumns;
        info.SetFloat(clip.lateral[i], kPasteFlags, nullptr, column, row);
    }
}

std::vector<std::uint8_t> CKombRodOvoviRec::CreateClipboardData() {
    CBinaryWriter out;
    if (m_type == kUltimate)
        WriteClipboardBody(out);
    else
        WriteClipboard(out);
    return std::move(out.Bytes());
}

bool CKombRodOvoviRec::CopyToClipboard() {
    CVxClipboard& clip = Clipboard();
    // The format is picked by the same type test as the body in CreateClipboardData, so the format
    // name alone tells a reader whether lateral rows follow.
    const char* format =
        m_type == kUltimate ? kFormatOneTimberCombination : kFormatOneBeamCombination;
    return clip.SetData(clip.RegisterFormat(format), CreateClipboardData());
}

CVxChangeView* CKombRodOvoviRec::GetChangeView(int number, bool existingOnly) {
    // Asked before the next call, which may create the view. The input data are applied just to a
    // view made by this call, so one that already existed keeps what it holds.
    const bool existed = CKombKBRec::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CKombKBRec::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && IsTimberModel(GetTekRun(this)))
        if (std::optional<InputDataGroup> data = GetDataGroup(number))
            ApplyInputDataGroup(group, *data);
    return group;
}

CVxDisplayingNode* CKombRodOvoviRec::CreateTreeNode(CVxChangeView* group) {
    // The result groups of the timber design.
    switch (group != nullptr ? group->GetGroupIndex() : -1) {
        case 6:
            return new CDimTreKombItemNode;
        case 7:
        case 8:
            return new CPxtListItemNode;
        default:
            break;
    }
    if (group != nullptr && IsTimberModel(GetTekRun(this)))
        if (std::optional<InputDataGroup> data = GetDataGroup(group->GetGroupIndex());
            data && data->treeNode != nullptr)
            return MakeTimberTreeNode(data->treeNode);
    return CKombKBRec::CreateTreeNode(group);
}

bool CKombRodOvoviRec::CanCopyNode(CVxChangeView* group) {
    // Group 0 alone stands for the combination as a whole when copying; its other groups offer no
    // copy, and through CanPasteNode no paste either.
    return IsTimberModel(GetTekRun(this)) && group != nullptr && group->GetGroupIndex() == 0;
}

bool CKombRodOvoviRec::CanPasteNode(CVxChangeView* group) {
    return CanCopyNode(group) && GetOwnerList() != nullptr;
}

std::unique_ptr<CVxDataObject> CKombRodOvoviRec::CreateClipboardData(CVxChangeView*) {
    if (!IsTimberModel(GetTekRun(this))) return nullptr;
    auto data = std::make_unique<CVxDataObject>();
    const char* format =
        m_type == kUltimate ? kFormatOneTimberCombination : kFormatOneBeamCombination;
    data->SetData(Clipboard().RegisterFormat(format), CreateClipboardData());
    return data;
}

bool CKombRodOvoviRec::PasteFrom(const CVxDataObject& data) {
    CVxRecordList* list = GetOwnerList();
    return list != nullptr && list->PasteFrom(data);
}

bool CKombRodOvoviRec::PasteFromClipboard() {
    CVxClipboard& clip = Clipboard();
    auto* list = dynamic_cast<CKombinasjonerKBList*>(GetOwnerList());
    if (list == nullptr) return false;
    // Data in the beam format settle the matter: if PasteOne refuses them, the timber format is
    // not tried. This format needs no timber model, unlike the one below.
    if (auto data = clip.GetData(clip.RegisterFormat(kFormatOneBeamCombination)))
        return list->PasteOne(*data);
    auto* timber = dynamic_cast<CKombRodOvoviList*>(list);
    if (timber == nullptr || !IsTimberModel(GetTekRun(this))) return false;
    if (auto data = clip.GetData(clip.RegisterFormat(kFormatOneTimberCombination)))
        return timber->PasteOneTimber(*data);
    return false;
}
