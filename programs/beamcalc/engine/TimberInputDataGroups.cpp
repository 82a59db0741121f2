/*
 * Describes, as plain data, how groups of timber beam records appear in the project tree, and
 * applies such a description to a group. The first functions choose a description from a group
 * number and, for some records, a type; an empty optional means the group has none here.
 * ApplyInputDataGroup writes the views, flags, label rule and clipboard formats to the group,
 * while the node class name in the same data is meant for MakeTimberTreeNode. The only state kept
 * between calls is the installed node maker.
 */
#include "programs/beamcalc/engine/TimberInputDataGroups.h"

#include <algorithm>
#include <cstring>

#include "framework/data/VxChangeView.h"
#include "framework/ui/PxtListItemNode.h"
#include "framework/ui/PxtListNode.h"
#include "platform/clipboard.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"

namespace {
// Shared by the whole process and null until SetTimberTreeNodeMaker is called; until then, names
// other than the two list classes give the default node.
TimberTreeNodeMaker g_nodeMaker = nullptr;
constexpr std::uint32_t kAllPaneFlags = 63;
// The same low bits as kAllPaneFlags (63 is 0x3F) with the bit 0x80000 added.
constexpr std::uint32_t kSpanPaneFlags = 0x8003F;
constexpr std::uint32_t kTreeFlags = 2;
constexpr int kProfileColumnType = 8;
constexpr const char* kBeamDetail = "CKnuteOpplKBGrafFrame";
constexpr const char* kResultDetail = "CRodOvoviResultGrafFrame";

// Fills in what the groups here have in common: no group flags, and onlyWhenCreated set. The names
// are kept as bare pointers, so pass literals or other strings that outlive the data.
DataGroupViews Views(const char* form, std::uint32_t treeFlags, const char* detail,
                     std::uint32_t detailFlags) {
    return DataGroupViews{.formView = form,
                          .groupFlags = 0,
                          .treeFlags = treeFlags,
                          .detailView = detail,
                          .detailFlags = detailFlags,
                          .onlyWhenCreated = true};
}
}  // namespace

std::optional<InputDataGroup> CombinationDataGroup(int group, int calculationType) {
    if (group == 0)
        return InputDataGroup{Views("CKombRodOvoviAlfaView", 0, kBeamDetail, kAllPaneFlags),
                              nullptr,
                              {kFormatOneBeamCombination, kFormatOneTimberCombination},
                              true};
    // Stands after group 0 on purpose, since that group applies to each calculation type. Group 7
    // with type 0 gets its views, while group 7 with type 1 gives nothing.
    if (calculationType != 0) return std::nullopt;
    switch (group) {
        case 6:
            return InputDataGroup{Views("CTResTreBjeSnittView", 0, kResultDetail, kAllPaneFlags),
                                  "CDimTreKombItemNode",
                                  {},
                                  false};
        case 7:
            return InputDataGroup{
                Views("CTDetTreBjeSnittView", kTreeFlags, kResultDetail, kAllPaneFlags),
                "CPxtListItemNode",
                {},
                false};
        case 8:
            return InputDataGroup{
                Views("CTFasTreBjeSnittView", kTreeFlags, kResultDetail, kAllPaneFlags),
                "CPxtListItemNode",
                {},
                false};
        default:
            return std::nullopt;
    }
}

std::optional<InputDataGroup> CombinationListDataGroup(int group) {
    if (group == 2 || group == 6)
        return InputDataGroup{Views("CKombRodOvoviListView", 0, kResultDetail, kAllPaneFlags),
                              "CPxtListNode",
                              {},
                              false};
    // Carries formats only. With both view names null, ApplyInputDataGroup leaves the views alone
    // but still sets the flags, the tree flags and the label rule.
    if (group == 0)
        return InputDataGroup{Views(nullptr, 0, nullptr, 0),
                              nullptr,
                              {kFormatAllTimberCombinations, kFormatOneTimberCombination},
                              false};
    return std::nullopt;
}

InputDataGroup MaterialListDataGroup() {
    return InputDataGroup{Views("CRodOvoviMaterView", 0, kBeamDetail, kAllPaneFlags),
                          nullptr,
                          {kFormatTimberMaterials},
                          false};
}

std::optional<InputDataGroup> NodeListDataGroup(int group) {
    if (group != 0) return std::nullopt;
    return InputDataGroup{Views("CKnuteOpplTreBjeAlfaView", 0, kBeamDetail, kSpanPaneFlags),
                          nullptr,
                          {kFormatBeamSpans},
                          false};
}

InputDataGroup ColumnDataGroup(int columnType) {
    return InputDataGroup{Views("CSoylOpplTrbjView", 0, kBeamDetail, kAllPaneFlags),
                          nullptr,
                          {kFormatOneTimberColumn},
                          columnType != kProfileColumnType};
}

void ApplyInputDataGroup(CVxChangeView* group, const InputDataGroup& data) {
    if (group == nullptr) return;
    // SetFormView takes the group flags along with the view; without a view name the flags have to
    // be set on their own.
    if (data.views.formView != nullptr)
        group->SetFormView(data.views.formView, data.views.groupFlags);
    else
        group->SetFlags(data.views.groupFlags, true);
    // Detail flags have meaning only together with a detail view, so a null name skips both.
    if (data.views.detailView != nullptr)
        group->SetDetailView(data.views.detailView, data.views.detailFlags);
    group->SetTreeFlags(data.views.treeFlags, true);
    group->SetLabelEditable(data.labelEditable);
    for (const char* name : data.formats) {
        const unsigned format = Clipboard().RegisterFormat(name);
        // Fetched anew for each name because AddClipboardFormat may have extended the list. The
        // search keeps a format from being entered twice, also when the same data is applied to a
        // group again.
        const std::vector<unsigned>& known = group->GetClipboardFormats();
        if (std::find(known.begin(), known.end(), format) == known.end())
            group->AddClipboardFormat(format);
    }
}

void SetTimberTreeNodeMaker(TimberTreeNodeMaker maker) {
    // Replaces the earlier maker; passing null goes back to the nodes made here.
    g_nodeMaker = maker;
}

CVxDisplayingNode* MakeTimberTreeNode(const char* className) {
    // Compares the text, not the pointer, since the name may come from another literal. The two
    // list classes are tested before the maker, so a maker cannot override them.
    if (className != nullptr && std::strcmp(className, "CPxtListItemNode") == 0)
        return new CPxtListItemNode;
    if (className != nullptr && std::strcmp(className, "CPxtListNode") == 0)
        return new CPxtListNode;
    if (className != nullptr && g_nodeMaker != nullptr)
        if (CVxDisplayingNode* node = g_nodeMaker(className)) return node;
    return CreateDefaultTreeNode();
}
