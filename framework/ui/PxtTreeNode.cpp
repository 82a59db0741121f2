/*
 * Ties a tree item to the data it shows, in two separate ways. BindRecord and MapTextColumn give
 * the node its own binding to a record, used by list items; BindCell attaches one cell of another
 * binding, which Refresh shows and Commit writes back. The node also registers itself with its
 * group, and SetChangeView and the destructor keep that registration paired.
 */
#include "framework/ui/PxtTreeNode.h"

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/VxTreeDestination.h"
#include "framework/ui/VxWndDestination.h"

VX_IMPLEMENT_DYNAMIC(CPxtTreeNode, CVxDisplayingNode)

namespace {
std::uint64_t g_nextNodeId = 1;

// The plain node is what a group shows unless its source gives a node class of its own.
[[maybe_unused]] const bool g_factoryInstalled =
    (SetDefaultTreeNodeFactory([]() -> CVxDisplayingNode* { return new CPxtTreeNode; }), true);
}  // namespace

CPxtTreeNode::CPxtTreeNode() : m_id(g_nextNodeId++) {}

CPxtTreeNode::~CPxtTreeNode() {
    // The binding goes before the cell source that reads through it.
    m_pControlSource.reset();
    m_pSpreadInfo.reset();
    // A group that went first has cleared m_pGroup through OnGroupDestroyed, so only a living
    // group is called.
    if (m_pGroup != nullptr) m_pGroup->RemoveNode(this);
}

void CPxtTreeNode::SetChangeView(CVxChangeView* group) {
    // Setting the same group again must not remove and re-add the node.
    if (group == m_pGroup) return;
    if (m_pGroup != nullptr) m_pGroup->RemoveNode(this);
    m_pGroup = group;
    if (m_pGroup != nullptr) m_pGroup->AddNode(this);
}

CTreeItemRef CPxtTreeNode::GetTreeItem() const {
    if (m_pTree == nullptr) return {};
    return CTreeItemRef(m_pTree->GetRootTreeItem(), m_pTree).FindNode(this);
}

CTreeItemRef CPxtTreeNode::GetTreeItemInView(const CVxTree* tree) const {
    return tree == m_pTree ? GetTreeItem() : CTreeItemRef();
}

// Makes a fresh binding each time, so mapped columns and destinations have to be set again
// afterwards.
void CPxtTreeNode::BindRecord(CVxDataSource* rootSource, CVxRecord* record) {
    m_pSpreadInfo = std::make_unique<CVxSpreadInfo>();
    m_pSpreadInfo->SetRootSource(rootSource);
    m_pSpreadInfo->SetMainSource(record);
}

void CPxtTreeNode::MapTextColumn(int recordColumn, int spreadColumn) {
    if (m_pSpreadInfo) m_pSpreadInfo->MapColumn(spreadColumn, recordColumn);
    m_nColumn = spreadColumn;
}

// The tree's window and host are read now, so SetItem must come first or the source gets null for
// both.
void CPxtTreeNode::BindCell(CVxSpreadInfo* info, int spreadColumn, int row) {
    m_nColumn = spreadColumn;
    m_nRow = row;
    CVxMessageTarget* window = m_pTree != nullptr ? m_pTree->GetTreeWindow() : nullptr;
    CVxMessageTarget* host = m_pTree != nullptr ? m_pTree->GetTreeHost() : nullptr;
    m_pControlSource = std::make_unique<CVxTreeNodeSource>(info, spreadColumn, row, window, host);
}

std::string CPxtTreeNode::GetText() {
    return CTreeItemRef(m_hItem, m_pTree).GetText();
}

// Callers check m_pControlSource beforehand; it is used here without a test.
bool CPxtTreeNode::ShowBoundValue() {
    const CTreeItemRef item(m_hItem, m_pTree);
    switch (m_pControlSource->GetCellType()) {
        case VXCOL_BOOL: {
            std::int32_t value = 0;
            m_pControlSource->GetBool(value);
            item.SetCheck(value != 0);
            return true;
        }
        case VXCOL_STRING: {
            std::string text;
            m_pControlSource->GetText(text);
            item.SetText(text);
            return true;
        }
        default:
            return false;
    }
}

bool CPxtTreeNode::OnCellChanged(CVxUpdateData& data) {
    if (!m_pControlSource) return false;
    // The bound cell is resolved anew at each notice and compared by record and record column, not
    // by spreadsheet column or row.
    int column = -1;
    CVxRecord* record = m_pControlSource->GetCellRecord(column);
    if (record == nullptr || data.cell->GetRecord() != record || data.cell->GetColumn() != column)
        return false;
    ShowBoundValue();
    return true;
}

bool CPxtTreeNode::Refresh() {
    // An unbound node counts as refreshed; only a bound cell of another type gives false.
    return !m_pControlSource || ShowBoundValue();
}

bool CPxtTreeNode::Commit() {
    if (!m_pControlSource) return true;
    const CTreeItemRef item(m_hItem, m_pTree);
    // Names this node as the origin of the write. It lives on the stack, so it is valid only
    // during the call.
    CVxTreeDestination sender(this, m_nColumn, m_nRow);
    switch (m_pControlSource->GetCellType()) {
        case VXCOL_BOOL:
            // The check mark is stored as 1 or 0, and ShowBoundValue reads any nonzero value back
            // as checked.
            m_pControlSource->SetBool(item.GetCheck() ? 1 : 0, VXC_TREE_COMMIT, &sender);
            return true;
        case VXCOL_STRING:
            m_pControlSource->SetString(item.GetText(), VXC_TREE_COMMIT, &sender);
            return true;
        default:
            return false;
    }
}

void CPxtTreeNode::SetItemImages(int normal, int selected) {
    CTreeItemRef(m_hItem, m_pTree).SetImages(normal, selected);
}

void CPxtTreeNode::UpdateItemImage(bool withAncestors) {
    CTreeItemRef(m_hItem, m_pTree).UpdateImage(withAncestors);
}
