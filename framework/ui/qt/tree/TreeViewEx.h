// The model tree view: the left pane of the three-pane frame. Its items show data groups;
// selecting one makes the frame show the group's views. It edits labels in place (the record's
// notice changes the label, never the editor), cuts, copies and pastes groups through the
// clipboard, drags a group to another document's tree (copy only), keeps status images in step
// with the data, and guards the selection: an item whose group may not be selected is skipped,
// by a substitute or by stepping on in the direction of the key, through a select request the
// view posts to itself (it names the node by its number, so a request whose node went is
// dropped).
#pragma once

#include <QMenu>
#include <QPersistentModelIndex>
#include <QPointer>
#include <cstdint>

#include "framework/ui/TreeItemRef.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/qt/shell/VxWnd.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"

class CPxtDocument;
class CVxDataObject;
class CVxDataSource;
class CVxTreeFrame;

// Tree styles: the style bits of a tree window that the views set and clear.
enum : std::uint32_t {
    TVS_HASBUTTONS = 0x0001,       // expand buttons (drawn by the desktop style)
    TVS_HASLINES = 0x0002,         // lines between the items (drawn by the desktop style)
    TVS_LINESATROOT = 0x0004,      // buttons and lines also at the top level
    TVS_EDITLABELS = 0x0008,       // the user may edit labels in place
    TVS_DISABLEDRAGDROP = 0x0010,  // no item is dragged
    TVS_SHOWSELALWAYS = 0x0020,    // the selection shows without the focus too
    TVS_SINGLEEXPAND = 0x0400,     // the selected item expands, its old sibling collapses
    TVS_NOSCROLL = 0x2000,         // no scroll bars
    TVS_NOHSCROLL = 0x8000,        // no horizontal scroll bar
};

class CTreeViewEx : public CVxTreeWidget, public CVxWnd {
public:
    CTreeViewEx(CPxtDocument* document, CVxTreeFrame* frame, QWidget* parent = nullptr);
    ~CTreeViewEx() override;

    CPxtDocument* GetDocument() const { return m_document; }

    // Inserts an item for the group (null: a plain item) under `parent` after `after`.
    CTreeItemRef InsertItem(const std::string& caption, int image, int selectedImage,
                            CVxChangeView* group, const CTreeItemRef& parent,
                            HTREEITEM after = TVI_LAST);
    CTreeItemRef FindItem(const CVxChangeView* group) const;
    CTreeItemRef FindItemOfNode(const CPxtTreeNode* node) const;
    // Selects the item of the source's existing group of that index; false when none.
    bool SelectDataGroup(CVxDataSource* source, int index);
    // The selected item's node's text; false without a selected node.
    bool GetSelectedCaption(std::string& text) const;
    CTreeItemRef GetSelectedItem() const;
    CTreeItemRef GetRootItem() const;
    CTreeItemRef HitTest(const QPoint& point) const;
    void UpdateAllImages();
    int GetRefreshLock() const { return m_lock.GetCount(); }
    // Sets or clears tree-style bits (TVS_...) and shows the tree in the new style at once,
    // keeping its place and size. A new view has buttons, lines, lines at the root, label editing
    // and the selection always shown; the selection shows without the focus whatever the bit.
    void SetStyleBits(std::uint32_t bits, bool set);
    std::uint32_t GetStyleBits() const { return m_style; }
    // The single-expand style: the selected item expands and its old sibling collapses.
    void SetSingleExpand(bool singleExpand) { SetStyleBits(TVS_SINGLEEXPAND, singleExpand); }

    // ---- what derived views extend ----
    // The frame shows the new item's group (see the file comment).
    virtual void OnSelectionChanged(const CTreeItemRef& oldItem, const CTreeItemRef& newItem);
    // Fills the context menu; false (the base) shows none.
    virtual bool LoadContextMenu(QMenu& menu) {
        (void)menu;
        return false;
    }

    // ---- protocol, commands ----
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnPostedMessage(unsigned message, WPARAM wParam, std::any& payload) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;
    void OnSelectedCaptionChanged() override;
    void EditItemLabel(HTREEITEM item) override;
    CVxMessageTarget* GetTreeWindow() override { return this; }

    // Pastes data into the first group of the tree that takes it, as one undo action "Lim inn"
    // inside a bulk bracket; the bracket and the action are closed on every way out. Data that a
    // group refuses changes nothing and is reported. True when it was pasted.
    bool PasteData(const CVxDataObject& data);
    // The end of a label edit: a non-empty text the node accepts is written into the record in
    // one undo action "Skrive data"; the item's label changes only by the record's notice.
    void OnEndLabelEdit(const CTreeItemRef& item, const std::string& text);

    // The document whose tree started the drag under way (null when none).
    static CPxtDocument* GetDragSourceDocument();
    static void SetDragSourceDocument(CPxtDocument* document);

    // Whether the selection may move to the item (the selection guard); called by the
    // selection model before the current item changes.
    bool AllowsSelectionChange(QTreeWidgetItem* to);
    bool IsSelectingByProgram() const { return m_selectingByProgram; }
    // Writes the text of the open label editor (as Return does) and closes it; false when none
    // is open, or while rows are being removed (an editor whose item goes is let go unwritten).
    // The write may change the tree: callers hold their items by persistent indexes across it.
    bool FinishLabelEdit();
    // The delegate opened a label editor for the item of the index.
    void OnLabelEditorOpened(QWidget* editor, const QModelIndex& index);
    bool IsRemovingRows() const { return m_removingRows > 0; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    // Tab ends a label's editing where it is: the label is written and the item stays current.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnItemCollapsed(QTreeWidgetItem* item);
    void ApplySingleExpand(const CTreeItemRef& oldItem, const CTreeItemRef& newItem);
    // Where the guard goes instead of a refused item: by its substitute or stepping by the key.
    CTreeItemRef FindTarget(const CTreeItemRef& refused, const CTreeItemRef& previous) const;
    void PostSelect(const CTreeItemRef& target);
    void CopySelected();
    void CutSelected();
    bool IsEditingLabel() const;
    CTreeItemRef Ref(QTreeWidgetItem* item) const;
    void Broadcast(unsigned message, WPARAM wParam, LPARAM lParam);

    CPxtDocument* m_document;
    CVxTreeFrame* m_frame;
    CVxRefreshLock m_lock;
    Qt::DropAction m_dropEffect = Qt::IgnoreAction;
    int m_pendingKey = 0;
    int m_lastKey = 0;
    int m_repeatCount = 0;
    bool m_firstSelection = true;
    bool m_selectingByProgram = false;
    bool m_labelEditAsked = false;       // inside EditItemLabel
    QPointer<QWidget> m_labelEditor;     // the open label editor
    QPersistentModelIndex m_labelIndex;  // and its item
    int m_removingRows = 0;              // inside a removal of rows
    std::uint32_t m_style =
        TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
};
