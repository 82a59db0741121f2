#include "framework/ui/PxtListItemNode.h"

#include "framework/data/VxColInfo.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxTreeDestination.h"
#include "framework/ui/VxWndDestination.h"

VX_IMPLEMENT_DYNAMIC(CPxtListItemNode, CPxtTreeNode)

namespace {
// Records that name themselves in the tree ask for this node through the data layer.
[[maybe_unused]] const bool g_listItemFactoryInstalled =
    (SetListItemTreeNodeFactory([]() -> CVxDisplayingNode* { return new CPxtListItemNode; }), true);
}  // namespace

std::string CPxtListItemNode::GetText() {
    const CTreeItemRef item(m_hItem, m_pTree);
    // An item at the top of its tree (a table's root) has no list to name before its own text.
    const CTreeItemRef parent = item.GetParent();
    const std::string list = parent.IsNull() ? std::string() : parent.GetText();
    return list.empty() ? item.GetText() : list + ": " + item.GetText();
}

bool CPxtListItemNode::OnCellChanged(CVxUpdateData& data) {
    if (data.cell->GetType() != VXCOL_STRING) return false;
    const CTreeItemRef item(m_hItem, m_pTree);
    item.SetText(data.cell->GetText());
    if (!item.IsNull() && m_pTree->GetSelectedTreeItem() == m_hItem)
        m_pTree->OnSelectedCaptionChanged();
    return true;
}

void CPxtListItemNode::OnLabelEdited(const std::string& text) {
    if (!m_pSpreadInfo) return;
    CVxTreeDestination sender(this, m_nColumn, m_nRow);
    m_pSpreadInfo->SetString(text, VXC_TREE_LABEL, &sender, m_nColumn, 0);
}
