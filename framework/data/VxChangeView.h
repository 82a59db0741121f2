// A data group of the model tree: one data source (a record or a list) shown in one role. The
// source keeps its groups in a numbered array (the data-group index); the groups form a tree of
// their own (parent, children, siblings) that the document's model tree follows. A group names the
// views the frame shows when it is selected (by run-time class name), the clipboard formats its
// data travels in, whether its label may be edited, its image and the tree nodes displaying it.
//
// Images: a group with image n gives its items the pair (normal n - 1, selected n); while its
// source reports a status the normal image is n - 2 (the done picture). An image strip thus holds
// three pictures per group kind: done, normal, selected.
//
// Ownership: a data source owns its groups and deletes them when it goes. A group tree whose root
// owns its descendants deletes the groups below a group that is removed or destroyed. Deleting a
// group always takes it out of its source's array, out of the group tree and away from its
// displaying nodes, so whichever owner goes first deletes it and the other no longer holds it:
// every group is deleted exactly once. Groups are never stored in files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

class CVxChangeView;
class CVxDataObject;
class CVxDataSource;

// A tree node that displays a group (the user interface's tree nodes): what the group asks of it.
class CVxDisplayingNode : public CObject {
    VX_DECLARE_DYNAMIC(CVxDisplayingNode)
public:
    // The group goes away: the node must forget it.
    virtual void OnGroupDestroyed() = 0;
    // The node is being deleted with its item (its images are no longer kept up).
    virtual bool IsDeleting() const = 0;
    // Sets the pair of images of the node's item.
    virtual void SetItemImages(int normal, int selected) = 0;
    // Sets the normal image of the node's item from its group's status (and, with ancestors, of
    // every item above it).
    virtual void UpdateItemImage(bool withAncestors) = 0;
};

// Makes the plain tree node a group displays when its source offers no node class of its own.
// The user interface installs it; without one, groups make no nodes.
using VxTreeNodeFactory = CVxDisplayingNode* (*)();
void SetDefaultTreeNodeFactory(VxTreeNodeFactory factory);
// A new plain tree node; null while no factory is installed.
CVxDisplayingNode* CreateDefaultTreeNode();
// Makes the node of one record of a list, whose label is the record's name: a name edited in the
// tree is written to the record. The user interface installs it too.
void SetListItemTreeNodeFactory(VxTreeNodeFactory factory);
// A new list-item node; the plain node while no such factory is installed.
CVxDisplayingNode* CreateListItemTreeNode();

// Form flags and tree flags of a group.
enum : std::uint32_t {
    VX_GROUP_NOT_SELECTABLE = 2,  // form flag: the tree skips the group's items
    VX_TREE_LABEL_EDITABLE = 1,   // tree flag: the label may be edited in place
    VX_TREE_HAND_OVER_GROUP = 2,  // tree flag: on selection the pane views are handed the group
};
// Graphic flag: the second way of creating the graphic pane's view.
inline constexpr std::uint32_t VX_GRAPHIC_SECOND_KIND = 0x20;

class CVxChangeView : public CObject {
    VX_DECLARE_DYNAMIC(CVxChangeView)
public:
    CVxChangeView() = default;
    ~CVxChangeView() override;

    // ---- what the source decides (each false or null without a source or without a format) ----
    virtual bool CanCopy();
    virtual bool CanCut();
    virtual bool CanPaste();
    // The group's data for the clipboard or a drag; null when the source gives none.
    virtual std::unique_ptr<CVxDataObject> CreateClipboardData();
    // Inserts data into the source; false when nothing was taken. A source may also throw for
    // data that does not fit (it then changes nothing).
    virtual bool PasteFrom(const CVxDataObject& data);
    virtual int GetNodeStatus();

    // ---- views ----
    void SetFormView(std::string viewClass, std::uint32_t flags);
    const std::string& GetFormView() const { return m_formView; }
    std::uint32_t GetFlags() const { return m_formFlags; }
    // ORs the bits in when `add`, else replaces the flags.
    void SetFlags(std::uint32_t bits, bool add);
    void SetDetailView(std::string viewClass, std::uint32_t flags);
    const std::string& GetDetailView() const { return m_detailView; }
    std::uint32_t GetDetailFlags() const { return m_detailFlags; }
    void SetDetailFlags(std::uint32_t bits, bool add);
    std::uint32_t GetTreeFlags() const { return m_treeFlags; }
    void SetTreeFlags(std::uint32_t bits, bool add);
    void SetLabelEditable(bool editable);
    bool IsLabelEditable() const { return (m_treeFlags & VX_TREE_LABEL_EDITABLE) != 0; }

    // ---- source ----
    CVxDataSource* GetDataSource() const { return m_pSource; }
    void SetDataSource(CVxDataSource* source) { m_pSource = source; }
    // The group's number in its source's array; -1 when it is not there.
    int GetGroupIndex() const;

    // ---- clipboard formats (the first is the main one) ----
    void AddClipboardFormat(unsigned format) { m_formats.push_back(format); }
    const std::vector<unsigned>& GetClipboardFormats() const { return m_formats; }

    // ---- image and displaying nodes ----
    int GetImage() const { return m_image; }
    // Stores n; when it changed every displaying item gets the pair (n - 1, n).
    void SetImage(int n);
    // Every displaying node shows the done or the normal image by the status.
    void UpdateNodeImages(bool withAncestors);
    // 0 with form flag 2 or without a source, else the source's answer.
    bool IsSelectable() const;
    // Makes the node an item shows for this group (the source's node class, else the plain
    // node) and counts it among the displaying nodes; the caller owns it.
    CVxDisplayingNode* CreateTreeNode();
    void AddNode(CVxDisplayingNode* node);
    void RemoveNode(CVxDisplayingNode* node);
    const std::vector<CVxDisplayingNode*>& GetNodes() const { return m_nodes; }
    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }

    // ---- the group tree ----
    bool CanRemoveChild(CVxChangeView* group) const;
    void RemoveChild(CVxChangeView* group);
    // Links the child: first when `after` is this group, last when null, else right after
    // `after`, which must lie below this group (else nothing is linked and false returned).
    bool InsertChild(CVxChangeView* child, CVxChangeView* after);
    // Unlinks a group below this one; deletes it when the root owns its descendants and this
    // group's keep flag is clear. False when the group is not below this one.
    bool RemoveDescendant(CVxChangeView* group);
    bool IsDescendantOf(const CVxChangeView* group) const;
    CVxChangeView* GetRoot();
    CVxChangeView* GetParent() const { return m_pParent; }
    CVxChangeView* GetFirstChild() const { return m_pFirstChild; }
    CVxChangeView* GetLastChild() const { return m_pLastChild; }
    CVxChangeView* GetNextSibling() const { return m_pNext; }
    CVxChangeView* GetPrevSibling() const { return m_pPrev; }
    bool OwnsDescendants() const { return m_ownsDescendants; }
    void SetOwnsDescendants(bool owns) { m_ownsDescendants = owns; }
    bool GetKeep() const { return m_keep; }
    void SetKeep(bool keep) { m_keep = keep; }

private:
    // Takes the group out of its parent's and siblings' links (the parent's first and last child
    // follow) and clears its own parent and sibling links.
    void Unlink();
    // With the source and a format: the source's answer.
    bool HasClipboardSource() const { return m_pSource != nullptr && !m_formats.empty(); }

    std::string m_formView;
    std::uint32_t m_formFlags = 0;
    std::string m_detailView;
    std::uint32_t m_detailFlags = 0;
    CVxDataSource* m_pSource = nullptr;
    std::uint32_t m_treeFlags = 0;
    CVxChangeView* m_pParent = nullptr;
    CVxChangeView* m_pFirstChild = nullptr;
    CVxChangeView* m_pLastChild = nullptr;
    CVxChangeView* m_pNext = nullptr;
    CVxChangeView* m_pPrev = nullptr;
    bool m_ownsDescendants = false;
    std::vector<unsigned> m_formats;
    bool m_keep = false;
    int m_image = -1;
    std::vector<CVxDisplayingNode*> m_nodes;
};
