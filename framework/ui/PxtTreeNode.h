// The item data of a tree item: the group the item shows, the binding of the record the item
// stands for (its own spread info, with the spreadsheet column of its label and its row in the
// parent list), the item and its tree, and for the check-box trees of dialogs the binding of one
// cell (check mark for a bool cell, label for a string cell).
//
// A node is owned by its item and deleted with it; it owns its bindings. It hears of its
// record's changes through a CVxTreeDestination registered with its binding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/VxChangeView.h"
#include "framework/ui/TreeItemRef.h"

class CVxDataSource;
class CVxRecord;
class CVxSpreadInfo;
class CVxTreeNodeSource;
struct CVxRecordRange;
struct CVxRecordRow;
struct CVxUpdateData;

// Change flags of a label typed in the tree and of a cell-bound item written back.
inline constexpr std::uint32_t VXC_TREE_LABEL = 0x13800;
inline constexpr std::uint32_t VXC_TREE_COMMIT = 0x7800;

class CPxtTreeNode : public CVxDisplayingNode {
    VX_DECLARE_DYNAMIC(CPxtTreeNode)
public:
    CPxtTreeNode();
    ~CPxtTreeNode() override;

    // The group, null while the node is being deleted.
    CVxChangeView* GetChangeView() const { return m_deleting ? nullptr : m_pGroup; }
    // Shows the group (counted among its displaying nodes; the old one forgets this node).
    void SetChangeView(CVxChangeView* group);
    HTREEITEM GetItemHandle() const { return m_hItem; }
    CVxTree* GetTree() const { return m_pTree; }
    void SetItem(HTREEITEM item, CVxTree* tree) {
        m_hItem = item;
        m_pTree = tree;
    }
    // The item of this node, searched in its tree from the root; null when it is in none.
    CTreeItemRef GetTreeItem() const;
    // The same when `tree` is the node's own tree, else null.
    CTreeItemRef GetTreeItemInView(const CVxTree* tree) const;
    int GetRow() const { return m_nRow; }
    void SetRow(int row) { m_nRow = row; }
    int GetColumn() const { return m_nColumn; }
    void SetDeleting(bool deleting) { m_deleting = deleting; }
    // A number naming the node while it lives, never given to another node.
    std::uint64_t GetId() const { return m_id; }
    CVxSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }
    CVxTreeNodeSource* GetControlSource() const { return m_pControlSource.get(); }

    // Makes the node's own binding (belonging to the root source) bound to the record.
    void BindRecord(CVxDataSource* rootSource, CVxRecord* record);
    // Maps the spreadsheet column to the record column and makes it the label's column.
    void MapTextColumn(int recordColumn, int spreadColumn);
    // Binds the item to one cell of a binding (check-box trees of dialogs).
    void BindCell(CVxSpreadInfo* info, int spreadColumn, int row);

    // The item's label.
    virtual std::string GetText();
    // A cell changed; true when it was the node's. The plain node follows its bound cell.
    virtual bool OnCellChanged(CVxUpdateData& data);
    // Shows the bound cell: bool as the check mark, string as the label. True when done or when
    // there is no bound cell, false for a cell of another type.
    virtual bool Refresh();
    // Writes the check mark or the label back into the bound cell; false for another type.
    virtual bool Commit();
    // The user typed a label (written inside the tree's undo action).
    virtual void OnLabelEdited(const std::string& text) { (void)text; }
    virtual bool OnRecordsInserted(const CVxRecordRow& row) {
        (void)row;
        return false;
    }
    // Fills the item's own children (groups made when `create`); nothing in the plain node.
    virtual bool FillChildren(bool create) {
        (void)create;
        return false;
    }
    virtual bool OnRecordsRemoved(const CVxRecordRange& range) {
        (void)range;
        return false;
    }
    virtual bool OnBeforeRemove() { return false; }
    // An undo or redo is over: a label drawn from other records than the node's own follows
    // them now (nothing in the plain node).
    virtual void OnUndone() {}
    virtual bool CanSetLabel(const std::string& text) {
        (void)text;
        return false;
    }

    // ---- what the group asks ----
    void OnGroupDestroyed() override { m_pGroup = nullptr; }
    bool IsDeleting() const override { return m_deleting; }
    void SetItemImages(int normal, int selected) override;
    void UpdateItemImage(bool withAncestors) override;

protected:
    // Shows a bound value of the cell type in the item; false for another type.
    bool ShowBoundValue();

    CVxChangeView* m_pGroup = nullptr;
    std::unique_ptr<CVxSpreadInfo> m_pSpreadInfo;
    int m_nRow = 0;
    int m_nColumn = 0;
    HTREEITEM m_hItem = 0;
    CVxTree* m_pTree = nullptr;
    bool m_deleting = false;
    std::unique_ptr<CVxTreeNodeSource> m_pControlSource;

private:
    std::uint64_t m_id;
};
