/*
 * Builds the model tree under one root item and keeps the labels of a result list's rows up to
 * date. BuildTreProgModelTree links the groups, inserts the items and gives the last one a
 * CPxtSnittNode when a result list is named. That node takes its children's texts from the label
 * function and writes them all again after an insert, a removal or an undo.
 */
#include "timber/program/qt/TreProgModelTree.h"

#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/TreeItemRef.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace {
// The children's groups: made on the first build, as tree flags the child option.
constexpr int kChildGroupIndex = 0;
constexpr int kChildOption = 2;
}  // namespace

bool CPxtSnittNode::GetChildText(std::string& text, int column, int row) {
    (void)column;
    // Without a label function the text stays as the caller passed it.
    if (!m_label) return false;
    text = m_label(row);
    return true;
}

bool CPxtSnittNode::OnRecordsInserted(const CVxRecordRow& row) {
    // The base goes first, so that Relabel walks the children as they stand after the insert.
    const bool done = CPxtListNode::OnRecordsInserted(row);
    Relabel();
    return done;
}

bool CPxtSnittNode::OnRecordsRemoved(const CVxRecordRange& range) {
    const bool done = CPxtListNode::OnRecordsRemoved(range);
    Relabel();
    return done;
}

void CPxtSnittNode::OnUndone() {
    Relabel();
}

void CPxtSnittNode::Relabel() {
    // A node that is not in a tree yet has no children to label.
    if (!m_label || m_pTree == nullptr) return;
    const CTreeItemRef self(m_hItem, m_pTree);
    for (CTreeItemRef item = self.GetChild(); !item.IsNull(); item = item.GetNextSibling())
        if (CPxtTreeNode* node = item.GetNode()) item.SetText(m_label(node->GetRow()));
}

HTREEITEM BuildTreProgModelTree(CVxTree& tree, CVxRecord* run, const TreProgTreeItem& root,
                                const std::vector<TreProgTreeItem>& items,
                                const TreProgTreeList& results) {
    if (run == nullptr) return 0;
    CVxDataSource* rootSource = root.source != nullptr ? root.source : run;
    // Asked before the next call, which makes a missing group; afterwards a first build could no
    // longer be told from a later one.
    const bool first = rootSource->GetChangeView(0, true) == nullptr;
    CVxChangeView* rootGroup = rootSource->GetChangeView(0, false);
    if (rootGroup == nullptr) return 0;
    rootGroup->SetOwnsDescendants(true);
    const HTREEITEM rootItem = tree.InsertItem(LoadString(root.textId), root.image,
                                               root.selectedImage, rootGroup, TVI_ROOT, TVI_LAST);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TreProgTreeItem& item = items[i];
        CVxChangeView* group =
            item.source != nullptr ? item.source->GetChangeView(0, false) : nullptr;
        // An item without a group is left out. If it is the last one, the result list is left out
        // with it.
        if (group == nullptr) continue;
        // Only a group without a parent is linked, so one that already hangs somewhere keeps its
        // place.
        if (first && group->GetParent() == nullptr) rootGroup->InsertChild(group, nullptr);
        const bool last = i + 1 == items.size();
        CPxtSnittNode* node = nullptr;
        if (last && results.list != nullptr) {
            node = new CPxtSnittNode(results.label);
            node->BindList(run, results.list);
        }
        tree.InsertItem(LoadString(item.textId), item.image, item.selectedImage, group, rootItem,
                        TVI_LAST, node);
        // The children hang below the node's own item, so they are filled in only after InsertItem
        // has placed the node.
        if (node != nullptr)
            node->FillChildItems(results.defaultImage, first, kChildGroupIndex, kChildOption);
    }
    return rootItem;
}
