/*
 * Mirrors a record list as child items of one tree item. BindList comes first, then SetTextColumn,
 * then FillChildItems, which registers this node for row notices and inserts an item per record
 * that has or gets a group. Inserts and removals afterwards arrive at OnRecordsInserted and
 * OnRecordsRemoved. Both rely on each child node's row being the index of its record in the list,
 * and both renumber the children behind the change to keep it so.
 */
#include "framework/ui/PxtListNode.h"

#include "framework/data/VxRecordList.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxTreeDestination.h"

VX_IMPLEMENT_DYNAMIC(CPxtListNode, CPxtListItemNode)

CPxtListNode::CPxtListNode() = default;

// Defaulted here because the unique_ptr member needs the complete CVxSpreadInfo, which the header
// only forward declares.
CPxtListNode::~CPxtListNode() = default;

// Replaces an earlier binding outright, so its column mapping and row receiver are gone and
// SetTextColumn and FillChildItems have to follow.
void CPxtListNode::BindList(CVxDataSource* rootSource, CVxRecordList* list) {
    m_pListInfo = std::make_unique<CVxSpreadInfo>();
    m_pListInfo->SetRootSource(rootSource);
    m_pListInfo->SetMainSource(list);
}

void CPxtListNode::SetTextColumn(int recordColumn, int spreadColumn) {
    if (m_pListInfo) m_pListInfo->MapColumn(spreadColumn, recordColumn);
    m_nColumn = spreadColumn;
}

bool CPxtListNode::GetChildText(std::string& text, int column, int row) {
    return m_pListInfo && m_pListInfo->GetText(text, column, row);
}

CVxChangeView* CPxtListNode::GetChildChangeView(CVxRecord* record, int groupIndex,
                                                bool existingOnly) {
    return record != nullptr ? record->GetChangeView(groupIndex, existingOnly) : nullptr;
}

// Looks for an existing group first, so that `created` is true only for one made here. Callers
// link just those below m_pGroup, and an existing group keeps its tree flags and its place.
CVxChangeView* CPxtListNode::ChildGroup(CVxRecord* record, bool create, bool& created) {
    created = false;
    CVxChangeView* group = GetChildChangeView(record, m_groupIndex, true);
    if (group != nullptr || !create) return group;
    group = GetChildChangeView(record, m_groupIndex, false);
    if (group == nullptr) return nullptr;
    created = true;
    group->SetTreeFlags(static_cast<std::uint32_t>(GetChildOption()), false);
    return group;
}

HTREEITEM CPxtListNode::InsertChild(CVxRecord* record, int row, CVxChangeView* group,
                                    HTREEITEM after, bool created) {
    std::string label;
    GetChildText(label, m_nColumn, row);
    // A group image below 0 means none. With a group image of 5 the item gets 4 and 5; with -1 and
    // a default of 3 it gets 2 and 3.
    const int image = group->GetImage() >= 0 ? group->GetImage() : m_defaultImage;
    const HTREEITEM item = m_pTree->InsertItem(label, image - 1, image, group, m_hItem, after);
    CPxtTreeNode* node = m_pTree->GetItemNode(item);
    const CVxSpreadInfoColData* text = m_pListInfo->FindColumn(m_nColumn);
    // BindRecord makes the child's spread info, so it precedes the column mapping and the
    // destination set on it below. The child reads the same record column that the list binding
    // maps, or -1 when the column is unmapped.
    node->BindRecord(m_pListInfo->GetRootSource(), record);
    node->MapTextColumn(text != nullptr ? text->m_nMainColumn : -1, m_nColumn);
    node->SetRow(row);
    node->GetSpreadInfo()->SetColumnDestination(
        m_nColumn, std::make_unique<CVxTreeDestination>(node, m_nColumn, row));
    // Deeper groups are made only when this child's own group is new.
    node->FillChildren(created);
    return item;
}

void CPxtListNode::FillChildItems(int defaultImage, bool createGroups, int groupIndex,
                                  int childOption) {
    // The settings are stored before the early return because OnRecordsInserted uses them too.
    // Existing children are not cleared, so the item should have none yet.
    if (childOption >= 0) m_childOption = childOption;
    m_defaultImage = defaultImage;
    m_groupIndex = groupIndex;
    if (!m_pListInfo || m_pTree == nullptr) return;
    m_pListInfo->SetRowReceiver(std::make_unique<CVxTreeDestination>(this, m_nColumn, -1));
    CVxDataSource* list = m_pListInfo->GetMainSource();
    for (int i = 0; i < list->GetCount(); ++i) {
        CVxRecord* record = list->GetAt(i);
        bool created = false;
        CVxChangeView* group = ChildGroup(record, createGroups, created);
        // A skipped record still uses up its index: if record 1 of three has no group, the
        // children have rows 0 and 2.
        if (group == nullptr) continue;
        if (created && m_pGroup != nullptr) m_pGroup->InsertChild(group, nullptr);
        InsertChild(record, i, group, TVI_LAST, created);
    }
}

bool CPxtListNode::OnRecordsInserted(const CVxRecordRow& row) {
    if (!m_pListInfo || m_pTree == nullptr) return false;
    CVxRecord* record = m_pListInfo->GetMainSource()->GetAt(row.row);
    bool created = false;
    CVxChangeView* group = ChildGroup(record, true, created);
    if (group == nullptr) return false;
    const CTreeItemRef self(m_hItem, m_pTree);
    // The item goes to the record's place: before the child that showed the record at its
    // index (kinds before and after), first, or last when no child is there.
    CTreeItemRef at;
    // The parent test admits direct children only, since a deeper item's row may count in another
    // list.
    if (row.kind != CVxRecordRow::atHead && row.kind != CVxRecordRow::atTail)
        at = self.GetChild().Find([&](const CTreeItemRef& item) {
            return item.GetParent() == self && item.GetNode() != nullptr &&
                   item.GetNode()->GetRow() == row.row;
        });
    HTREEITEM after = TVI_LAST;
    CVxChangeView* groupAfter = nullptr;  // null: the group goes first
    bool placed = false;
    if (row.kind == CVxRecordRow::atHead) {
        after = TVI_FIRST;
        placed = true;
    } else if (!at.IsNull()) {
        // Items are placed by their predecessor. For an insert at row 1 among rows 0, 1, 2, the
        // new item goes after row 0, and the old rows 1 and 2 become 2 and 3 below.
        const CTreeItemRef prev = at.GetPrevSibling();
        after = prev.IsNull() ? TVI_FIRST : prev.GetHandle();
        groupAfter = prev.GetChangeView();
        placed = true;
    }
    // The new group takes the matching place among the groups. The previous item's group serves as
    // predecessor only if it is itself a child of m_pGroup; otherwise m_pGroup is passed and the
    // group goes first.
    if (created && m_pGroup != nullptr) {
        if (!placed)
            m_pGroup->InsertChild(group, nullptr);
        else if (groupAfter != nullptr && groupAfter->GetParent() == m_pGroup)
            m_pGroup->InsertChild(group, groupAfter);
        else
            m_pGroup->InsertChild(group, m_pGroup);
    }
    const CTreeItemRef inserted(InsertChild(record, row.row, group, after, created), m_pTree);
    // The items after the new one show records one place further down.
    for (CTreeItemRef next = inserted.GetNextSibling(); !next.IsNull();
         next = next.GetNextSibling())
        if (CPxtTreeNode* node = next.GetNode()) node->SetRow(node->GetRow() + 1);
    return true;
}

bool CPxtListNode::OnRecordsRemoved(const CVxRecordRange& range) {
    if (m_pTree == nullptr) return false;
    const CTreeItemRef self(m_hItem, m_pTree);
    // With first 2 and count 2, last is 3: rows 0 and 1 stay, 2 and 3 are deleted, and 4 becomes
    // 2.
    const int last = range.first + range.count - 1;
    CTreeItemRef item = self.GetChild();
    while (!item.IsNull()) {
        // Read before the deletion below, after which the item has no sibling to give.
        CTreeItemRef next = item.GetNextSibling();
        CPxtTreeNode* node = item.GetNode();
        if (node != nullptr) {
            node->OnBeforeRemove();
            if (node->GetRow() > last) {
                node->SetRow(node->GetRow() - range.count);
            } else if (node->GetRow() >= range.first) {
                // From here GetChangeView of the node answers null, also to code that runs during
                // the deletion.
                node->SetDeleting(true);
                // A selection on the item or anywhere below it moves to this node before the item
                // goes.
                const HTREEITEM selected = m_pTree->GetSelectedTreeItem();
                if (selected == item.GetHandle() ||
                    CTreeItemRef(selected, m_pTree).IsDescendantOf(item))
                    self.Select();
                item.DeleteItem();
            }
        }
        item = next;
    }
    return true;
}
