// A cursor naming one item of a tree (item handle and tree): it walks the tree, reads and sets
// the item's label, images and check mark, reaches the item's node and group, and searches
// depth-first. Null when it names no item.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/VxTree.h"

class CVxDataObject;

class CTreeItemRef {
public:
    CTreeItemRef() = default;
    CTreeItemRef(HTREEITEM item, CVxTree* tree)
        : m_item(item), m_tree(item != 0 ? tree : nullptr) {}

    HTREEITEM GetHandle() const { return m_item; }
    CVxTree* GetTree() const { return m_tree; }
    bool IsNull() const { return m_item == 0 || m_tree == nullptr; }
    bool operator==(const CTreeItemRef& o) const {
        return m_item == o.m_item && m_tree == o.m_tree;
    }

    CTreeItemRef GetParent() const;
    CTreeItemRef GetChild() const;
    CTreeItemRef GetNextSibling() const;
    CTreeItemRef GetPrevSibling() const;
    // The item data, or null.
    CPxtTreeNode* GetNode() const;
    // Deletes the current node and stores the new one.
    void SetNode(CPxtTreeNode* node) const;
    // The node's group; null while the node is being deleted or without a node.
    CVxChangeView* GetChangeView() const;
    std::string GetText() const;
    void SetText(const std::string& text) const;
    bool GetCheck() const;
    void SetCheck(bool checked) const;
    int GetImage() const;
    int GetSelectedImage() const;
    void SetImages(int image, int selectedImage) const;
    // The item's rectangle in the tree's client area (its whole line, or its label with
    // `textOnly`); false when it is null or does not show (an ancestor is collapsed).
    bool GetItemRect(RECT& rect, bool textOnly = false) const;
    // Makes the item the selected (caret) item.
    void Select() const;
    void EditLabel() const;
    void DeleteItem();
    // Its group may not be selected (a null item is not disabled).
    bool IsDisabled() const;
    bool IsDescendantOf(const CTreeItemRef& item) const;
    // The normal image becomes the selected image - 2 while the group reports a status, else
    // - 1; with ancestors the parents follow up to the root.
    void UpdateImage(bool withAncestors) const;

    // ---- depth-first searches: the item, its subtree, then its following siblings and theirs --
    CTreeItemRef Find(const std::function<bool(const CTreeItemRef&)>& match) const;
    CTreeItemRef FindGroup(const CVxChangeView* group) const;
    CTreeItemRef FindNode(const CPxtTreeNode* node) const;
    // The first item whose label equals the text byte for byte.
    CTreeItemRef FindByText(const std::string& text) const;
    // The first item whose group takes the data: it matches when the data offers the group's
    // first format; else its children are searched, then its further formats tried.
    CTreeItemRef FindPasteTarget(const CVxDataObject& data) const;
    // The item itself when selectable; else the first selectable item, depth-first from its
    // parent, whose group shows the same form view; else the parent; null without a parent.
    CTreeItemRef GetSubstitute() const;
    // The item that follows in display order (child, next sibling, an ancestor's next sibling).
    CTreeItemRef GetNextVisible() const;
    // Whether this item comes before the other in display order.
    bool IsBefore(const CTreeItemRef& other) const;

private:
    HTREEITEM m_item = 0;
    CVxTree* m_tree = nullptr;
};

// FindByText from the tree's root item; false (and a null cursor) when no label matches.
bool FindItemByText(CVxTree& tree, CTreeItemRef& item, const std::string& text);
// The same for the text of a string id (an id without a text searches for the empty label).
bool FindItemByTextId(CVxTree& tree, CTreeItemRef& item, unsigned textId);
