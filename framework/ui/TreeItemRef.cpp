/*
 * Forwards the cursor calls to the tree behind a null check, so a null cursor reads as an empty
 * value and its setters do nothing. Each step builds a new cursor from the handle the tree
 * returns; a zero handle gives a null cursor, which ends the walks and recursions. Searches by
 * group, node and label share Find, while the paste search has its own walk because it tests an
 * item both before and after its children.
 */
#include "framework/ui/TreeItemRef.h"

#include "framework/data/VxChangeView.h"
#include "framework/ui/PxtTreeNode.h"
#include "platform/clipboard.h"
#include "platform/strings.h"

CTreeItemRef CTreeItemRef::GetParent() const {
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_tree->GetParentItem(m_item), m_tree);
}

CTreeItemRef CTreeItemRef::GetChild() const {
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_tree->GetChildItem(m_item), m_tree);
}

CTreeItemRef CTreeItemRef::GetNextSibling() const {
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_tree->GetNextSiblingItem(m_item), m_tree);
}

CTreeItemRef CTreeItemRef::GetPrevSibling() const {
    return IsNull() ? CTreeItemRef() : CTreeItemRef(m_tree->GetPrevSiblingItem(m_item), m_tree);
}

CPxtTreeNode* CTreeItemRef::GetNode() const {
    return IsNull() ? nullptr : m_tree->GetItemNode(m_item);
}

// On a null cursor nothing takes the node, so it stays with the caller.
void CTreeItemRef::SetNode(CPxtTreeNode* node) const {
    if (!IsNull()) m_tree->SetItemNode(m_item, node);
}

CVxChangeView* CTreeItemRef::GetChangeView() const {
    CPxtTreeNode* node = GetNode();
    return node != nullptr ? node->GetChangeView() : nullptr;
}

std::string CTreeItemRef::GetText() const {
    return IsNull() ? std::string() : m_tree->GetItemText(m_item);
}

void CTreeItemRef::SetText(const std::string& text) const {
    if (!IsNull()) m_tree->SetItemText(m_item, text);
}

bool CTreeItemRef::GetCheck() const {
    return !IsNull() && m_tree->GetItemCheck(m_item);
}

void CTreeItemRef::SetCheck(bool checked) const {
    if (!IsNull()) m_tree->SetItemCheck(m_item, checked);
}

// -1 for a null cursor, since the tree is then not asked.
int CTreeItemRef::GetImage() const {
    int image = -1, selected = -1;
    if (!IsNull()) m_tree->GetItemImages(m_item, image, selected);
    return image;
}

int CTreeItemRef::GetSelectedImage() const {
    int image = -1, selected = -1;
    if (!IsNull()) m_tree->GetItemImages(m_item, image, selected);
    return selected;
}

void CTreeItemRef::SetImages(int image, int selectedImage) const {
    if (!IsNull()) m_tree->SetItemImages(m_item, image, selectedImage);
}

bool CTreeItemRef::GetItemRect(RECT& rect, bool textOnly) const {
    return !IsNull() && m_tree->GetItemRect(m_item, rect, textOnly);
}

void CTreeItemRef::Select() const {
    if (!IsNull()) m_tree->SelectTreeItem(m_item);
}

void CTreeItemRef::EditLabel() const {
    if (!IsNull()) m_tree->EditItemLabel(m_item);
}

// Only this cursor becomes null; copies of it keep the handle of the deleted item and must not be
// used again.
void CTreeItemRef::DeleteItem() {
    if (!IsNull()) m_tree->DeleteTreeItem(m_item);
    *this = CTreeItemRef();
}

// An item without a node or group counts as disabled, so GetSubstitute looks for a replacement for
// it too.
bool CTreeItemRef::IsDisabled() const {
    if (IsNull()) return false;
    CVxChangeView* group = GetChangeView();
    return group == nullptr || !group->IsSelectable();
}

// The walk starts at the parent, so an item is not its own descendant.
bool CTreeItemRef::IsDescendantOf(const CTreeItemRef& item) const {
    for (CTreeItemRef p = GetParent(); !p.IsNull(); p = p.GetParent())
        if (p == item) return true;
    return false;
}

// Derives the normal image from the selected one, which stays as it is, so repeated calls do not
// drift: selected image 7 gives 5 with a status and 6 without. An item without a group keeps its
// images, but the walk still goes on to its parent.
void CTreeItemRef::UpdateImage(bool withAncestors) const {
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetParent()) {
        if (CVxChangeView* group = item.GetChangeView()) {
            const int selected = item.GetSelectedImage();
            item.SetImages(group->GetNodeStatus() != 0 ? selected - 2 : selected - 1, selected);
        }
        if (!withAncestors) break;
    }
}

// Recursion goes down one level per call and the loop covers the siblings, so a match may lie
// outside this item's own subtree. To search everything, start at the first root item.
CTreeItemRef CTreeItemRef::Find(const std::function<bool(const CTreeItemRef&)>& match) const {
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetNextSibling()) {
        if (match(item)) return item;
        CTreeItemRef found = item.GetChild().Find(match);
        if (!found.IsNull()) return found;
    }
    return {};
}

// A null group finds the first item that has none.
CTreeItemRef CTreeItemRef::FindGroup(const CVxChangeView* group) const {
    return Find([group](const CTreeItemRef& item) { return item.GetChangeView() == group; });
}

CTreeItemRef CTreeItemRef::FindNode(const CPxtTreeNode* node) const {
    return Find([node](const CTreeItemRef& item) { return item.GetNode() == node; });
}

CTreeItemRef CTreeItemRef::FindByText(const std::string& text) const {
    return Find([&text](const CTreeItemRef& item) { return item.GetText() == text; });
}

bool FindItemByText(CVxTree& tree, CTreeItemRef& item, const std::string& text) {
    item = CTreeItemRef(tree.GetRootTreeItem(), &tree).FindByText(text);
    return !item.IsNull();
}

bool FindItemByTextId(CVxTree& tree, CTreeItemRef& item, unsigned textId) {
    return FindItemByText(tree, item, LoadString(textId));
}

CTreeItemRef CTreeItemRef::FindPasteTarget(const CVxDataObject& data) const {
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetNextSibling()) {
        CVxChangeView* group = item.GetChangeView();
        const std::vector<unsigned> formats =
            group != nullptr ? group->GetClipboardFormats() : std::vector<unsigned>();
        if (!formats.empty() && data.HasFormat(formats.front())) return item;
        // The children come before this item's lesser formats: if the data offers only its second
        // format and a child's first, the child is returned.
        CTreeItemRef found = item.GetChild().FindPasteTarget(data);
        if (!found.IsNull()) return found;
        for (std::size_t i = 1; i < formats.size(); ++i)
            if (data.HasFormat(formats[i])) return item;
    }
    return {};
}

CTreeItemRef CTreeItemRef::GetSubstitute() const {
    if (IsNull() || !IsDisabled()) return *this;
    const CTreeItemRef parent = GetParent();
    if (parent.IsNull()) return {};
    CVxChangeView* own = GetChangeView();
    const std::string form = own != nullptr ? own->GetFormView() : std::string();
    // Find starts at the parent itself and also runs on to the parent's following siblings, so the
    // substitute need not be a sibling of this item. When nothing matches, the parent is returned
    // even if it is disabled.
    CTreeItemRef found = parent.Find([&form](const CTreeItemRef& item) {
        CVxChangeView* group = item.GetChangeView();
        return group != nullptr && group->IsSelectable() && group->GetFormView() == form;
    });
    return found.IsNull() ? parent : found;
}

// With A holding B and C, followed by D, the steps are A, B, C, D: C has no sibling, so the loop
// climbs to A and takes its sibling. Whether an item is expanded is not asked.
CTreeItemRef CTreeItemRef::GetNextVisible() const {
    if (IsNull()) return {};
    if (CTreeItemRef child = GetChild(); !child.IsNull()) return child;
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetParent())
        if (CTreeItemRef next = item.GetNextSibling(); !next.IsNull()) return next;
    return {};
}

// Steps forward until the other item or the end of the tree, so the cost grows with the distance.
// Items of different trees never compare equal and give false.
bool CTreeItemRef::IsBefore(const CTreeItemRef& other) const {
    if (IsNull() || other.IsNull() || *this == other) return false;
    for (CTreeItemRef item = GetNextVisible(); !item.IsNull(); item = item.GetNextVisible())
        if (item == other) return true;
    return false;
}
