#include "framework/data/VxChangeView.h"

#include <algorithm>

#include "framework/data/VxDataSource.h"
#include "framework/data/VxRecord.h"
#include "platform/clipboard.h"

VX_IMPLEMENT_DYNAMIC(CVxChangeView, CObject)
VX_IMPLEMENT_DYNAMIC(CVxDisplayingNode, CObject)

namespace {
VxTreeNodeFactory g_nodeFactory = nullptr;
VxTreeNodeFactory g_listItemFactory = nullptr;

// Deletes the group with every group below it, the lowest first.
void DeleteTree(CVxChangeView* group) {
    while (CVxChangeView* child = group->GetFirstChild()) DeleteTree(child);
    delete group;
}
}  // namespace

void SetDefaultTreeNodeFactory(VxTreeNodeFactory factory) {
    g_nodeFactory = factory;
}

CVxDisplayingNode* CreateDefaultTreeNode() {
    return g_nodeFactory != nullptr ? g_nodeFactory() : nullptr;
}

void SetListItemTreeNodeFactory(VxTreeNodeFactory factory) {
    g_listItemFactory = factory;
}

CVxDisplayingNode* CreateListItemTreeNode() {
    return g_listItemFactory != nullptr ? g_listItemFactory() : CreateDefaultTreeNode();
}

CVxChangeView::~CVxChangeView() {
    const std::vector<CVxDisplayingNode*> nodes = std::move(m_nodes);
    m_nodes.clear();
    for (CVxDisplayingNode* node : nodes) node->OnGroupDestroyed();
    if (m_pSource != nullptr) m_pSource->DetachChangeView(this, false);
    const bool owns = GetRoot()->m_ownsDescendants;
    while (CVxChangeView* child = m_pFirstChild) {
        if (owns)
            DeleteTree(child);
        else
            child->Unlink();
    }
    Unlink();
}

bool CVxChangeView::CanCopy() {
    return HasClipboardSource() && m_pSource->CanCopyNode(this);
}

bool CVxChangeView::CanCut() {
    return HasClipboardSource() && m_pSource->CanCutNode(this);
}

bool CVxChangeView::CanPaste() {
    return HasClipboardSource() && m_pSource->CanPasteNode(this);
}

std::unique_ptr<CVxDataObject> CVxChangeView::CreateClipboardData() {
    return m_pSource != nullptr ? m_pSource->CreateClipboardData(this) : nullptr;
}

bool CVxChangeView::PasteFrom(const CVxDataObject& data) {
    return m_pSource != nullptr && m_pSource->PasteFrom(data);
}

int CVxChangeView::GetNodeStatus() {
    return m_pSource != nullptr ? m_pSource->GetNodeStatus(this) : 0;
}

void CVxChangeView::SetFormView(std::string viewClass, std::uint32_t flags) {
    m_formView = std::move(viewClass);
    m_formFlags = flags;
}

void CVxChangeView::SetFlags(std::uint32_t bits, bool add) {
    m_formFlags = add ? (m_formFlags | bits) : bits;
}

void CVxChangeView::SetDetailView(std::string viewClass, std::uint32_t flags) {
    m_detailView = std::move(viewClass);
    m_detailFlags = flags;
}

void CVxChangeView::SetDetailFlags(std::uint32_t bits, bool add) {
    m_detailFlags = add ? (m_detailFlags | bits) : bits;
}

void CVxChangeView::SetTreeFlags(std::uint32_t bits, bool add) {
    m_treeFlags = add ? (m_treeFlags | bits) : bits;
}

void CVxChangeView::SetLabelEditable(bool editable) {
    m_treeFlags = editable ? (m_treeFlags | VX_TREE_LABEL_EDITABLE)
                           : (m_treeFlags & ~std::uint32_t{VX_TREE_LABEL_EDITABLE});
}

int CVxChangeView::GetGroupIndex() const {
    return m_pSource != nullptr ? m_pSource->FindChangeView(this) : -1;
}

void CVxChangeView::SetImage(int n) {
    if (n == m_image) return;
    m_image = n;
    for (CVxDisplayingNode* node : m_nodes) node->SetItemImages(n - 1, n);
}

void CVxChangeView::UpdateNodeImages(bool withAncestors) {
    for (CVxDisplayingNode* node : m_nodes)
        if (!node->IsDeleting()) node->UpdateItemImage(withAncestors);
}

bool CVxChangeView::IsSelectable() const {
    if ((m_formFlags & VX_GROUP_NOT_SELECTABLE) != 0 || m_pSource == nullptr) return false;
    return m_pSource->IsNodeSelectable(const_cast<CVxChangeView*>(this));
}

CVxDisplayingNode* CVxChangeView::CreateTreeNode() {
    CVxDisplayingNode* node =
        m_pSource != nullptr ? m_pSource->CreateTreeNode(this) : CreateDefaultTreeNode();
    if (node != nullptr) AddNode(node);
    return node;
}

void CVxChangeView::AddNode(CVxDisplayingNode* node) {
    if (std::find(m_nodes.begin(), m_nodes.end(), node) == m_nodes.end()) m_nodes.push_back(node);
}

void CVxChangeView::RemoveNode(CVxDisplayingNode* node) {
    m_nodes.erase(std::remove(m_nodes.begin(), m_nodes.end(), node), m_nodes.end());
}

bool CVxChangeView::CanRemoveChild(CVxChangeView* group) const {
    auto* record = group != nullptr ? DynamicDowncast<CVxRecord>(group->m_pSource) : nullptr;
    return m_pSource != nullptr && record != nullptr && m_pSource->CanRemoveRecord(record);
}

void CVxChangeView::RemoveChild(CVxChangeView* group) {
    if (m_pSource != nullptr && group != nullptr && group->m_pSource != nullptr)
        m_pSource->RemoveChild(group->m_pSource);
}

bool CVxChangeView::IsDescendantOf(const CVxChangeView* group) const {
    for (const CVxChangeView* p = m_pParent; p != nullptr; p = p->m_pParent)
        if (p == group) return true;
    return false;
}

bool CVxChangeView::InsertChild(CVxChangeView* child, CVxChangeView* after) {
    CVxChangeView* parent = this;
    CVxChangeView* prev = nullptr;  // the sibling the child follows; null: first
    if (after == this) {
        prev = nullptr;
    } else if (after == nullptr) {
        prev = m_pLastChild;
    } else {
        if (!after->IsDescendantOf(this)) return false;
        parent = after->m_pParent;
        prev = after;
    }
    CVxChangeView* next = prev != nullptr ? prev->m_pNext : parent->m_pFirstChild;
    child->m_pParent = parent;
    child->m_pPrev = prev;
    child->m_pNext = next;
    if (prev != nullptr)
        prev->m_pNext = child;
    else
        parent->m_pFirstChild = child;
    if (next != nullptr)
        next->m_pPrev = child;
    else
        parent->m_pLastChild = child;
    return true;
}

void CVxChangeView::Unlink() {
    if (m_pParent != nullptr) {
        if (m_pParent->m_pFirstChild == this) m_pParent->m_pFirstChild = m_pNext;
        if (m_pParent->m_pLastChild == this) m_pParent->m_pLastChild = m_pPrev;
    }
    if (m_pPrev != nullptr) m_pPrev->m_pNext = m_pNext;
    if (m_pNext != nullptr) m_pNext->m_pPrev = m_pPrev;
    m_pParent = m_pPrev = m_pNext = nullptr;
}

bool CVxChangeView::RemoveDescendant(CVxChangeView* group) {
    if (group == nullptr || !group->IsDescendantOf(this)) return false;
    const bool owns = GetRoot()->m_ownsDescendants;
    group->Unlink();
    if (m_keep) return true;
    if (owns) {
        DeleteTree(group);
        return true;
    }
    bool all = true;
    while (CVxChangeView* child = group->m_pFirstChild)
        if (!group->RemoveDescendant(child)) {
            all = false;
            break;
        }
    return all;
}

CVxChangeView* CVxChangeView::GetRoot() {
    CVxChangeView* root = this;
    while (root->m_pParent != nullptr) root = root->m_pParent;
    return root;
}
