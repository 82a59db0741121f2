// The tree a tree node's item lives in, as the nodes and the item cursor (CTreeItemRef) see it:
// items named by handles, each holding a label, a pair of images, a check mark and its node (the
// item data, owned by the item and deleted with it). The model tree view and the bound tree of
// dialogs are such trees on the desktop; CVxMemoryTree is one in memory for tests.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi.h"

class CPxtTreeNode;
class CVxChangeView;
class CVxMessageTarget;

using HTREEITEM = std::uintptr_t;  // 0: no item
// Where an item is inserted among its siblings, besides after a given item.
inline constexpr HTREEITEM TVI_ROOT = 0;
inline constexpr HTREEITEM TVI_FIRST = ~HTREEITEM{0} - 1;
inline constexpr HTREEITEM TVI_LAST = ~HTREEITEM{0};

class CVxTree {
public:
    virtual ~CVxTree() = default;

    // Inserts an item under `parent` (TVI_ROOT at the top) after `after` (TVI_FIRST, TVI_LAST
    // or a sibling); the item takes the node. Returns the item.
    virtual HTREEITEM InsertTreeItem(const std::string& text, int image, int selectedImage,
                                     CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) = 0;
    // Deletes the item with its children; their nodes are deleted with them.
    virtual void DeleteTreeItem(HTREEITEM item) = 0;
    virtual HTREEITEM GetRootTreeItem() const = 0;
    virtual HTREEITEM GetParentItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetChildItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetNextSiblingItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetPrevSiblingItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetSelectedTreeItem() const = 0;
    virtual void SelectTreeItem(HTREEITEM item) = 0;
    virtual CPxtTreeNode* GetItemNode(HTREEITEM item) const = 0;
    // Stores the node as the item's data, deleting the one it held.
    virtual void SetItemNode(HTREEITEM item, CPxtTreeNode* node) = 0;
    virtual std::string GetItemText(HTREEITEM item) const = 0;
    virtual void SetItemText(HTREEITEM item, const std::string& text) = 0;
    virtual bool GetItemCheck(HTREEITEM item) const = 0;
    virtual void SetItemCheck(HTREEITEM item, bool checked) = 0;
    virtual void GetItemImages(HTREEITEM item, int& image, int& selectedImage) const = 0;
    virtual void SetItemImages(HTREEITEM item, int image, int selectedImage) = 0;
    // The item's rectangle in the tree window's client area: its whole line, or only its label
    // with `textOnly`; false (and the rectangle untouched) when the item does not show because
    // an ancestor is collapsed, or the tree has no window.
    virtual bool GetItemRect(HTREEITEM item, RECT& rect, bool textOnly) const {
        (void)item, (void)rect, (void)textOnly;
        return false;
    }
    // Starts editing the item's label in place (trees without an editor do nothing).
    virtual void EditItemLabel(HTREEITEM item) { (void)item; }
    // The label of the selected item changed: the frame's title follows.
    virtual void OnSelectedCaptionChanged() {}
    // The tree window and its parent, which hear from cell-bound items' bindings.
    virtual CVxMessageTarget* GetTreeWindow() { return nullptr; }
    virtual CVxMessageTarget* GetTreeHost() { return nullptr; }

    // Inserts an item for a group: the node is `node` when given, else the group's node (the
    // plain node without a group); the node learns its group, its item and this tree.
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage,
                         CVxChangeView* group, HTREEITEM parent, HTREEITEM after,
                         CPxtTreeNode* node = nullptr);
};
