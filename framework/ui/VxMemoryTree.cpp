#include "framework/ui/VxMemoryTree.h"

#include <algorithm>

#include "framework/ui/PxtTreeNode.h"

CVxMemoryTree::~CVxMemoryTree() {
    while (!m_top.empty()) DeleteTreeItem(m_top.front());
}

const CVxMemoryTree::Item* CVxMemoryTree::Find(HTREEITEM item) const {
    auto it = m_items.find(item);
    return it != m_items.end() ? &it->second : nullptr;
}

CVxMemoryTree::Item* CVxMemoryTree::Find(HTREEITEM item) {
    auto it = m_items.find(item);
    return it != m_items.end() ? &it->second : nullptr;
}

std::vector<HTREEITEM>& CVxMemoryTree::ChildrenOf(HTREEITEM parent) {
    Item* p = Find(parent);
    return p != nullptr ? p->children : m_top;
}

const std::vector<HTREEITEM>& CVxMemoryTree::Siblings(HTREEITEM item) const {
    const Item* i = Find(item);
    const Item* p = i != nullptr ? Find(i->parent) : nullptr;
    return p != nullptr ? p->children : m_top;
}

HTREEITEM CVxMemoryTree::InsertTreeItem(const std::string& text, int image, int selectedImage,
                                        CPxtTreeNode* node, HTREEITEM parent, HTREEITEM after) {
    const HTREEITEM handle = m_next++;
    if (Find(parent) == nullptr) parent = 0;
    std::vector<HTREEITEM>& siblings = ChildrenOf(parent);
    auto at = siblings.end();
    if (after == TVI_FIRST) {
        at = siblings.begin();
    } else if (after != TVI_LAST) {
        auto it = std::find(siblings.begin(), siblings.end(), after);
        if (it != siblings.end()) at = it + 1;
    }
    siblings.insert(at, handle);
    Item& item = m_items[handle];
    item.parent = parent;
    item.text = text;
    item.image = image;
    item.selectedImage = selectedImage;
    item.node.reset(node);
    return handle;
}

void CVxMemoryTree::DeleteTreeItem(HTREEITEM handle) {
    Item* item = Find(handle);
    if (item == nullptr) return;
    while (!item->children.empty()) {
        DeleteTreeItem(item->children.back());
        item = Find(handle);
    }
    std::vector<HTREEITEM>& siblings = ChildrenOf(item->parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    if (m_selected == handle) m_selected = 0;
    std::unique_ptr<CPxtTreeNode> node = std::move(item->node);
    m_items.erase(handle);
    if (node) node->SetDeleting(true);
}

HTREEITEM CVxMemoryTree::GetRootTreeItem() const {
    return m_top.empty() ? 0 : m_top.front();
}

HTREEITEM CVxMemoryTree::GetParentItem(HTREEITEM item) const {
    const Item* i = Find(item);
    return i != nullptr ? i->parent : 0;
}

HTREEITEM CVxMemoryTree::GetChildItem(HTREEITEM item) const {
    const Item* i = Find(item);
    return i != nullptr && !i->children.empty() ? i->children.front() : 0;
}

HTREEITEM CVxMemoryTree::GetNextSiblingItem(HTREEITEM item) const {
    if (Find(item) == nullptr) return 0;
    const auto& s = Siblings(item);
    auto it = std::find(s.begin(), s.end(), item);
    return it != s.end() && it + 1 != s.end() ? *(it + 1) : 0;
}

HTREEITEM CVxMemoryTree::GetPrevSiblingItem(HTREEITEM item) const {
    if (Find(item) == nullptr) return 0;
    const auto& s = Siblings(item);
    auto it = std::find(s.begin(), s.end(), item);
    return it != s.end() && it != s.begin() ? *(it - 1) : 0;
}

CPxtTreeNode* CVxMemoryTree::GetItemNode(HTREEITEM item) const {
    const Item* i = Find(item);
    return i != nullptr ? i->node.get() : nullptr;
}

void CVxMemoryTree::SetItemNode(HTREEITEM item, CPxtTreeNode* node) {
    if (Item* i = Find(item)) i->node.reset(node);
}

std::string CVxMemoryTree::GetItemText(HTREEITEM item) const {
    const Item* i = Find(item);
    return i != nullptr ? i->text : std::string();
}

void CVxMemoryTree::SetItemText(HTREEITEM item, const std::string& text) {
    if (Item* i = Find(item)) i->text = text;
}

bool CVxMemoryTree::GetItemCheck(HTREEITEM item) const {
    const Item* i = Find(item);
    return i != nullptr && i->check;
}

void CVxMemoryTree::SetItemCheck(HTREEITEM item, bool checked) {
    if (Item* i = Find(item)) i->check = checked;
}

void CVxMemoryTree::GetItemImages(HTREEITEM item, int& image, int& selectedImage) const {
    if (const Item* i = Find(item)) {
        image = i->image;
        selectedImage = i->selectedImage;
    }
}

void CVxMemoryTree::SetItemImages(HTREEITEM item, int image, int selectedImage) {
    if (Item* i = Find(item)) {
        i->image = image;
        i->selectedImage = selectedImage;
    }
}

std::vector<std::string> CVxMemoryTree::ChildTexts(HTREEITEM parent) const {
    const Item* p = Find(parent);
    const std::vector<HTREEITEM>& children = p != nullptr ? p->children : m_top;
    std::vector<std::string> texts;
    for (HTREEITEM c : children) texts.push_back(Find(c)->text);
    return texts;
}
