/*
 * Gives the tree item of an ultimate combination its two child items. FillChildren takes the
 * combination from the data source of the item's own view, sets up that view for the results, then
 * fetches the combination's groups 7 and 8, sets up their views and hangs an item for each below
 * its own.
 */
#include "programs/beamcalc/engine/DimTreKombItemNode.h"

#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/VxTree.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/TreResultViews.h"

VX_IMPLEMENT_DYNAMIC(CDimTreKombItemNode, CPxtFeltNode)

namespace {
constexpr int kCombinationType = 0;
constexpr int kUltimate = 0;
constexpr int kImage = 58, kSelectedImage = 59;
constexpr unsigned kTreeFlags = 2;
}  // namespace

bool CDimTreKombItemNode::FillChildren(bool create) {
    CVxChangeView* own = GetChangeView();
    auto* combination = own != nullptr ? DynamicDowncast<CVxRecord>(own->GetDataSource()) : nullptr;
    if (combination == nullptr || m_pTree == nullptr ||
        combination->GetInt(kCombinationType) != kUltimate)
        return false;
    SetUpTimberResultGroup(own, kTimberResultsView, 0);
    const struct {
        int group;
        unsigned text;
        const char* view;
    } children[] = {{7, 3301, kTimberDetailsView}, {8, 3302, kTimberStrengthsView}};
    for (const auto& child : children) {
        CVxChangeView* group = combination->GetChangeView(child.group, false);
        if (group == nullptr) continue;
        SetUpTimberResultGroup(group, child.view, kTreeFlags);
        // A group that already has a parent is left where it is, so filling again does not link it
        // twice. The tree item is inserted whatever `create` says.
        if (create && group->GetParent() == nullptr) own->InsertChild(group, nullptr);
        m_pTree->InsertItem(LoadString(child.text), kImage, kSelectedImage, group, m_hItem,
                            TVI_LAST);
    }
    return true;
}
