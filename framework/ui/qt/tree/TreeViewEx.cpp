#include "framework/ui/qt/tree/TreeViewEx.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStyledItemDelegate>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxDataSource.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/tree/VxTreeFrame.h"
#include "platform/clipboard.h"
#include "platform/exceptions.h"
#include "platform/qt/clipboard_qt.h"

namespace {

// Undo labels of the tree's actions.
constexpr unsigned kUndoWriteData = 27446;  // "Skrive data"
constexpr unsigned kUndoPaste = 27455;      // "Lim inn"
constexpr unsigned kUndoCut = 27458;        // "Klipp ut"

CPxtDocument* g_dragSource = nullptr;

// The selection model of the tree: the current item moves only where the view's guard lets it,
// and the selection follows the current item.
class CTreeSelectionGuard : public QItemSelectionModel {
public:
    CTreeSelectionGuard(QAbstractItemModel* model, CTreeViewEx* view)
        : QItemSelectionModel(model, view), m_view(view) {}
    void Detach() { m_view = nullptr; }

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (m_view == nullptr || index == currentIndex()) {
            QItemSelectionModel::setCurrentIndex(index, command);
            return;
        }
        // An open label editor is written before the current item moves: the write may rebuild
        // the tree (and remove the very item asked for), which the item view must not meet
        // between the old and the new current item. The item asked for is held by a persistent
        // index meanwhile; when it went, the selection stays where it is.
        const QPersistentModelIndex target(index);
        if (m_view->FinishLabelEdit() && index.isValid() && !target.isValid()) return;
        if (m_view->AllowsSelectionChange(ItemOf(target)))
            QItemSelectionModel::setCurrentIndex(target, command);
    }
    void select(const QModelIndex& index, SelectionFlags command) override {
        if (Follows(index)) QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection& selection, SelectionFlags command) override {
        const QModelIndexList indexes = selection.indexes();
        if (indexes.isEmpty() || Follows(indexes.front()))
            QItemSelectionModel::select(selection, command);
    }

private:
    bool Follows(const QModelIndex& index) const {
        return m_view == nullptr || m_view->IsSelectingByProgram() || index == currentIndex();
    }
    QTreeWidgetItem* ItemOf(const QModelIndex& index) const {
        return index.isValid() ? static_cast<QTreeWidgetItem*>(index.internalPointer()) : nullptr;
    }
    CTreeViewEx* m_view;
};

// The label editor hands the typed text to the view; it never writes the item itself.
class CLabelDelegate : public QStyledItemDelegate {
public:
    explicit CLabelDelegate(CTreeViewEx* view) : QStyledItemDelegate(view), m_view(view) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_view->OnLabelEditorOpened(editor, index);
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        auto* item = static_cast<QTreeWidgetItem*>(index.internalPointer());
        // Not while rows are being removed: the item view ends the editor of a current item that
        // goes, and the write must not change the tree in the middle of the removal.
        if (line != nullptr && item != nullptr && !m_view->IsRemovingRows())
            m_view->OnEndLabelEdit(CTreeItemRef(CVxTreeWidget::HandleOf(item), m_view),
                                   line->text().toStdString());
    }

private:
    CTreeViewEx* m_view;
};

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt;
}

// Sends the closing half of the bulk bracket on every way out.
class CBulkBracket {
public:
    explicit CBulkBracket(CPxtDocument* document) : m_document(document) {
        if (m_document != nullptr) m_document->SendToViews(WM_VX_BEGINUPDATE, 0, 0);
    }
    ~CBulkBracket() {
        if (m_document != nullptr) m_document->SendToViews(WM_VX_ENDUPDATE, 0, 0);
    }
    CBulkBracket(const CBulkBracket&) = delete;
    CBulkBracket& operator=(const CBulkBracket&) = delete;

private:
    CPxtDocument* m_document;
};

}  // namespace

CTreeViewEx::CTreeViewEx(CPxtDocument* document, CVxTreeFrame* frame, QWidget* parent)
    : CVxTreeWidget(parent),
      CVxWnd(this, VxWndKind::View),
      m_document(document),
      m_frame(frame),
      m_lock(VX_UPDATE_DATA) {
    QItemSelectionModel* old = selectionModel();
    setSelectionModel(new CTreeSelectionGuard(model(), this));
    delete old;
    setItemDelegate(new CLabelDelegate(this));
    SetStyleBits(0, true);  // the initial style: edit triggers, dragging, decorations
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    // The tree widget tells its own selection model's changes only: follow the guard's.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                OnCurrentItemChanged(itemFromIndex(current), itemFromIndex(previous));
            });
    connect(this, &QTreeWidget::itemCollapsed, this, &CTreeViewEx::OnItemCollapsed);
    if (m_document != nullptr) m_document->AddView(this);
}

CTreeViewEx::~CTreeViewEx() {
    if (m_document != nullptr) m_document->RemoveView(this);
    disconnect(this, nullptr, this, nullptr);
    disconnect(selectionModel(), nullptr, this, nullptr);
    static_cast<CTreeSelectionGuard*>(selectionModel())->Detach();
}

CTreeItemRef CTreeViewEx::Ref(QTreeWidgetItem* item) const {
    return CTreeItemRef(HandleOf(item), const_cast<CTreeViewEx*>(this));
}

CTreeItemRef CTreeViewEx::InsertItem(const std::string& caption, int image, int selectedImage,
                                     CVxChangeView* group, const CTreeItemRef& parent,
                                     HTREEITEM after) {
    return CTreeItemRef(
        CVxTree::InsertItem(caption, image, selectedImage, group, parent.GetHandle(), after), this);
}

void CTreeViewEx::SetStyleBits(std::uint32_t bits, bool set) {
    m_style = set ? (m_style | bits) : (m_style & ~bits);
    const bool decorated = (m_style & (TVS_HASBUTTONS | TVS_HASLINES)) != 0;
    setRootIsDecorated(decorated && (m_style & TVS_LINESATROOT) != 0);
    setEditTriggers((m_style & TVS_EDITLABELS) != 0
                        ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                        : QAbstractItemView::NoEditTriggers);
    setDragEnabled((m_style & TVS_DISABLEDRAGDROP) == 0);
    const bool noScroll = (m_style & TVS_NOSCROLL) != 0;
    setVerticalScrollBarPolicy(noScroll ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(noScroll || (m_style & TVS_NOHSCROLL) != 0
                                     ? Qt::ScrollBarAlwaysOff
                                     : Qt::ScrollBarAsNeeded);
    viewport()->update();
}

CTreeItemRef CTreeViewEx::GetRootItem() const {
    return CTreeItemRef(GetRootTreeItem(), const_cast<CTreeViewEx*>(this));
}

CTreeItemRef CTreeViewEx::GetSelectedItem() const {
    return Ref(currentItem());
}

CTreeItemRef CTreeViewEx::FindItem(const CVxChangeView* group) const {
    return group != nullptr ? GetRootItem().FindGroup(group) : CTreeItemRef();
}

CTreeItemRef CTreeViewEx::FindItemOfNode(const CPxtTreeNode* node) const {
    return GetRootItem().FindNode(node);
}

bool CTreeViewEx::SelectDataGroup(CVxDataSource* source, int index) {
    CTreeItemRef item = FindItem(source != nullptr ? source->GetChangeView(index, true) : nullptr);
    if (item.IsNull()) return false;
    item.Select();
    return true;
}

bool CTreeViewEx::GetSelectedCaption(std::string& text) const {
    CPxtTreeNode* node = GetSelectedItem().GetNode();
    if (node == nullptr) return false;
    text = node->GetText();
    return true;
}

CTreeItemRef CTreeViewEx::HitTest(const QPoint& point) const {
    return Ref(itemAt(point));
}

void CTreeViewEx::UpdateAllImages() {
    for (HTREEITEM item : AllItems()) CTreeItemRef(item, this).UpdateImage(false);
}

void CTreeViewEx::Broadcast(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (m_document != nullptr) m_document->SendToViews(message, wParam, lParam);
}

// ---- selection ----

void CTreeViewEx::OnSelectionChanged(const CTreeItemRef& oldItem, const CTreeItemRef& newItem) {
    if (CVxChangeView* group = newItem.GetChangeView(); group != nullptr && m_frame != nullptr) {
        if (!group->GetFormView().empty())
            m_frame->ShowFormView(group->GetFormView(), m_firstSelection);
        if (!group->GetDetailView().empty())
            m_frame->ShowGraphicView(group->GetDetailView(), group->GetDetailFlags(),
                                     m_firstSelection);
        m_firstSelection = false;
        m_frame->SetFormDataGroupIndex(group->GetGroupIndex());
        if ((group->GetTreeFlags() & VX_TREE_HAND_OVER_GROUP) != 0) {
            m_frame->SetFormDataGroup(group);
            if (CVxMessageTarget* pane = m_frame->GetFormPane()) {
                pane->OnMessage(WM_VX_REFRESH, 0, 0);
                pane->OnMessage(WM_VX_OBJECTSELECTED, 0, 0);
                pane->OnMessage(WM_VX_GROUPSELECTED, 0, 0);
            }
            m_frame->ShowGraphicDataGroup(group);
        }
    }
    if (!oldItem.IsNull()) Broadcast(WM_VX_VALIDITYCHANGED, 1, TreeItemArg::Pack(&oldItem));
}

bool CTreeViewEx::AllowsSelectionChange(QTreeWidgetItem* to) {
    if (m_selectingByProgram || to == nullptr) return true;
    if (m_repeatCount > 1) return false;  // a held key moves at most two items
    const CTreeItemRef item = Ref(to);
    if (!item.IsDisabled()) return true;
    const CTreeItemRef previous = GetSelectedItem();
    const CTreeItemRef target = FindTarget(item, previous);
    if (!target.IsNull() && !(target == previous)) PostSelect(target);
    return false;
}

CTreeItemRef CTreeViewEx::FindTarget(const CTreeItemRef& refused,
                                     const CTreeItemRef& previous) const {
    CTreeItemRef item = refused;
    CTreeItemRef target = item.GetSubstitute();
    int key = m_pendingKey;
    if (key == 0) {
        if (!target.IsNull()) return target;  // a click: the substitute
        key = Qt::Key_Down;
    }
    const auto backwards = [](const CTreeItemRef& i) {
        CTreeItemRef prev = i.GetPrevSibling();
        return prev.IsNull() ? i.GetParent() : prev;
    };
    // Each step moves to another item, so the walk ends within the tree's size.
    for (std::size_t steps = 0, limit = 2 * AllItems().size() + 2; steps < limit; ++steps) {
        if (key == Qt::Key_Up) {
            if (!target.IsNull() && target.IsBefore(previous)) return target;
            item = backwards(item);
        } else if (key == Qt::Key_Left) {
            if (!item.IsDisabled()) return item;
            item = backwards(item);
            key = Qt::Key_Up;
        } else {  // Right and Down
            if (!target.IsNull()) return target;
            CTreeItemRef next = item.GetChild();
            if (next.IsNull()) next = item.GetNextSibling();
            if (next.IsNull()) {
                key = Qt::Key_Up;
                continue;
            }
            item = next;
        }
        if (item.IsNull()) break;  // past the root: the search stops
        target = item.GetSubstitute();
    }
    return {};
}

void CTreeViewEx::PostSelect(const CTreeItemRef& target) {
    if (CPxtTreeNode* node = target.GetNode()) PostToSelf(WM_VX_DEFERREDSELECT, node->GetId());
}

void CTreeViewEx::OnPostedMessage(unsigned message, WPARAM wParam, std::any& payload) {
    if (message != WM_VX_DEFERREDSELECT) return CVxWnd::OnPostedMessage(message, wParam, payload);
    // The node is named by its number: a node deleted meanwhile is simply not found.
    const CTreeItemRef item = GetRootItem().Find([wParam](const CTreeItemRef& i) {
        return i.GetNode() != nullptr && i.GetNode()->GetId() == wParam;
    });
    if (item.IsNull()) return;
    m_selectingByProgram = true;
    item.Select();
    m_selectingByProgram = false;
}

void CTreeViewEx::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    const CTreeItemRef newItem = Ref(current);
    if (m_pendingKey != 0 && newItem.IsDisabled()) {
        const CTreeItemRef substitute = newItem.GetSubstitute();
        if (!substitute.IsNull() && !(substitute == newItem)) {
            // The move goes on from the disabled item in the same direction.
            const int key = m_pendingKey == Qt::Key_Down ? Qt::Key_Right : m_pendingKey;
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            return;
        }
    }
    m_pendingKey = 0;
    ApplySingleExpand(Ref(previous), newItem);
    OnSelectionChanged(Ref(previous), newItem);
}

void CTreeViewEx::ApplySingleExpand(const CTreeItemRef& oldItem, const CTreeItemRef& newItem) {
    if ((m_style & TVS_SINGLEEXPAND) == 0 || newItem.IsNull()) return;
    ItemOf(newItem.GetHandle())->setExpanded(true);
    if (oldItem.IsNull() || newItem.IsDescendantOf(oldItem)) return;
    // Siblings take turns; an item elsewhere stays open, unless the program moved the selection
    // near it (its parent or grandparent is the new item's grandparent).
    bool collapse = oldItem.GetParent() == newItem.GetParent();
    const CTreeItemRef grandparent = newItem.GetParent().GetParent();
    if (!collapse && m_selectingByProgram && !grandparent.IsNull())
        collapse =
            oldItem.GetParent() == grandparent || oldItem.GetParent().GetParent() == grandparent;
    if (collapse) ItemOf(oldItem.GetHandle())->setExpanded(false);
}

void CTreeViewEx::OnItemCollapsed(QTreeWidgetItem* item) {
    const CTreeItemRef collapsed = Ref(item);
    const CTreeItemRef selected = GetSelectedItem();
    if (!(selected == collapsed) && !selected.IsDescendantOf(collapsed)) return;
    if (collapsed.IsDisabled()) m_pendingKey = Qt::Key_Left;
    // The selection would be hidden: it moves to the collapsed item, or on upwards.
    if (!(selected == collapsed)) setCurrentItem(item);
}

// ---- keys and mouse ----

void CTreeViewEx::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    switch (key) {
        case Qt::Key_Backspace:
            m_pendingKey = Qt::Key_Left;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            m_pendingKey = key;
            break;
        default:
            m_pendingKey = 0;
            break;
    }
    if (key == Qt::Key_Backspace) {
        if (QTreeWidgetItem* item = currentItem(); item != nullptr && item->parent() != nullptr)
            setCurrentItem(item->parent());
    } else {
        CVxTreeWidget::keyPressEvent(event);
    }
    // Counted after the move, so that the second key-down of a held key still moves.
    if (IsModifierKey(key)) return;
    if (key != m_lastKey) {
        m_lastKey = key;
        m_repeatCount = 1;
    } else {
        ++m_repeatCount;
    }
}

void CTreeViewEx::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) {
        m_repeatCount = 0;
        m_lastKey = 0;
    }
    CVxTreeWidget::keyReleaseEvent(event);
}

void CTreeViewEx::focusOutEvent(QFocusEvent* event) {
    m_repeatCount = 0;
    m_lastKey = 0;
    CVxTreeWidget::focusOutEvent(event);
}

void CTreeViewEx::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // The menu comes only while the tree has the focus; the press leaves the selection.
        if (!hasFocus()) return;
        QMenu menu;
        if (!LoadContextMenu(menu) || menu.actions().isEmpty()) return;
        if (QMenu* popup = menu.actions().front()->menu()) popup->exec(QCursor::pos());
        return;
    }
    m_pendingKey = 0;
    // A press beside an open label editor writes the label first, so the press meets the tree
    // as the write left it; a press on an item that the write removed lands nowhere.
    const QPersistentModelIndex pressed = indexAt(event->position().toPoint());
    if (pressed.isValid() && pressed != m_labelIndex && FinishLabelEdit() && !pressed.isValid())
        return;
    CVxTreeWidget::mousePressEvent(event);
}

// ---- labels ----

bool CTreeViewEx::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    auto* item = index.isValid() ? static_cast<QTreeWidgetItem*>(index.internalPointer()) : nullptr;
    CVxChangeView* group = Ref(item).GetChangeView();
    if (group == nullptr || !group->IsLabelEditable()) return false;
    // A click on the selected item opens its label editor after a pause (the item view's delayed
    // editing, which comes with no trigger of its own). Only while the tree still has the focus:
    // a user who went on to a field meanwhile types there, and an editor taking the focus would
    // read that text in the middle of opening, where a box or a rebuilt tree could delete the
    // editor under the item view. A tree that has lost the focus forgets the click, as the
    // system's tree control does.
    if (trigger == AllEditTriggers && event == nullptr && !m_labelEditAsked && !hasFocus())
        return false;
    return CVxTreeWidget::edit(index, trigger, event);
}

void CTreeViewEx::EditItemLabel(HTREEITEM item) {
    if (item == 0) return;
    m_labelEditAsked = true;
    editItem(ItemOf(item));
    m_labelEditAsked = false;
}

bool CTreeViewEx::IsEditingLabel() const {
    return state() == QAbstractItemView::EditingState;
}

void CTreeViewEx::OnLabelEditorOpened(QWidget* editor, const QModelIndex& index) {
    m_labelEditor = editor;
    m_labelIndex = index;
}

bool CTreeViewEx::FinishLabelEdit() {
    QWidget* editor = m_labelEditor.data();
    if (editor == nullptr || !IsEditingLabel() || m_removingRows > 0) return false;
    const QPersistentModelIndex item = m_labelIndex;
    m_labelEditor = nullptr;
    // The write may rebuild the tree: nothing of it is held across the write but the editor
    // (a removal of its item only lets it go, to be deleted later) and persistent indexes.
    commitData(editor);
    if (item.isValid())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    else if (IsEditingLabel())
        setState(NoState);  // the editor went with its item
    return true;
}

void CTreeViewEx::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The item view may move the current item away from the rows; an open label editor is not
    // written then (its item may be going, and a write must not change the tree in the middle
    // of a removal).
    ++m_removingRows;
    CVxTreeWidget::rowsAboutToBeRemoved(parent, start, end);
    --m_removingRows;
}

void CTreeViewEx::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool moves = hint == QAbstractItemDelegate::EditNextItem ||
                       hint == QAbstractItemDelegate::EditPreviousItem;
    CVxTreeWidget::closeEditor(editor, moves ? QAbstractItemDelegate::NoHint : hint);
}

void CTreeViewEx::OnEndLabelEdit(const CTreeItemRef& item, const std::string& text) {
    CPxtTreeNode* node = item.GetNode();
    CVxChangeView* group = item.GetChangeView();
    if (text.empty() || node == nullptr || group == nullptr || !node->CanSetLabel(text)) return;
    CVxDataSource* source = group->GetDataSource();
    if (source == nullptr || !source->IsRecord()) return;
    CPxtDocument* document = source->GetDocument();
    {
        CVxUndoActionScope action(document != nullptr ? &document->GetUndoList() : nullptr,
                                  kUndoWriteData);
        node->OnLabelEdited(text);
    }
    if (document != nullptr) document->UpdateAllViews(nullptr, WM_VX_TREECHANGED, this);
}

void CTreeViewEx::OnSelectedCaptionChanged() {
    if (m_frame != nullptr) m_frame->RefreshTitle();
}

// ---- clipboard ----

bool CTreeViewEx::OnCommand(unsigned id) {
    if (id != kCmdEditCopy && id != kCmdEditCut && id != kCmdEditPaste) return false;
    if (IsEditingLabel()) {
        if (auto* line = findChild<QLineEdit*>()) {
            if (id == kCmdEditCopy) line->copy();
            if (id == kCmdEditCut) line->cut();
            if (id == kCmdEditPaste) line->paste();
        }
        return true;
    }
    if (id == kCmdEditCopy) CopySelected();
    if (id == kCmdEditCut) CutSelected();
    if (id == kCmdEditPaste) PasteData(CVxClipboardDataObject());
    return true;
}

bool CTreeViewEx::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id != kCmdEditCopy && ui.id != kCmdEditCut && ui.id != kCmdEditPaste) return false;
    if (IsEditingLabel()) {
        ui.Enable(true);
        return true;
    }
    CVxChangeView* selected = GetSelectedItem().GetChangeView();
    if (ui.id == kCmdEditCopy) ui.Enable(selected != nullptr && selected->CanCopy());
    if (ui.id == kCmdEditCut) ui.Enable(selected != nullptr && selected->CanCut());
    if (ui.id == kCmdEditPaste) {
        CVxChangeView* target =
            GetRootItem().FindPasteTarget(CVxClipboardDataObject()).GetChangeView();
        ui.Enable(target != nullptr && target->CanPaste());
    }
    return true;
}

void CTreeViewEx::CopySelected() {
    CVxChangeView* group = GetSelectedItem().GetChangeView();
    if (group == nullptr) return;
    if (std::unique_ptr<CVxDataObject> data = group->CreateClipboardData())
        Clipboard().SetDataObject(*data);
}

void CTreeViewEx::CutSelected() {
    CVxChangeView* group = GetSelectedItem().GetChangeView();
    if (group == nullptr) return;
    // The group's record goes only once its data is safe on the clipboard.
    std::unique_ptr<CVxDataObject> data = group->CreateClipboardData();
    if (!data || !Clipboard().SetDataObject(*data)) return;
    CVxChangeView* parent = group->GetParent();
    if (parent == nullptr) return;  // nothing to remove it from: a copy
    {
        CVxUndoActionScope action(m_document != nullptr ? &m_document->GetUndoList() : nullptr,
                                  kUndoCut);
        if (parent->CanRemoveChild(group)) parent->RemoveChild(group);
    }
    if (m_document != nullptr) m_document->UpdateAllViews(nullptr, WM_VX_TREECHANGED, this);
}

bool CTreeViewEx::PasteData(const CVxDataObject& data) {
    CBulkBracket bracket(m_document);
    bool pasted = false;
    std::uint64_t targetNode = 0;
    try {
        const CTreeItemRef target = GetRootItem().FindPasteTarget(data);
        CVxChangeView* group = target.GetChangeView();
        if (group != nullptr) {
            targetNode = target.GetNode()->GetId();
            CVxUndoActionScope action(m_document != nullptr ? &m_document->GetUndoList() : nullptr,
                                      kUndoPaste);
            pasted = group->PasteFrom(data);
            if (!pasted) action.Cancel();
        }
    } catch (const std::exception& e) {
        // The action was rolled back on the way out; the data came from outside this program.
        ReportException(e);
        pasted = false;
    }
    if (pasted) {
        const CTreeItemRef target = GetRootItem().Find([targetNode](const CTreeItemRef& i) {
            return i.GetNode() != nullptr && i.GetNode()->GetId() == targetNode;
        });
        Broadcast(WM_VX_VALIDITYCHANGED, 1, target.IsNull() ? 0 : TreeItemArg::Pack(&target));
    }
    if (m_document != nullptr) m_document->UpdateAllViews(nullptr, WM_VX_TREECHANGED, this);
    return pasted;
}

// ---- drag and drop ----

CPxtDocument* CTreeViewEx::GetDragSourceDocument() {
    return g_dragSource;
}

void CTreeViewEx::SetDragSourceDocument(CPxtDocument* document) {
    g_dragSource = document;
}

void CTreeViewEx::startDrag(Qt::DropActions) {
    CVxChangeView* group = GetSelectedItem().GetChangeView();
    std::unique_ptr<CVxDataObject> data = group != nullptr ? group->CreateClipboardData() : nullptr;
    if (!data) return;
    SetDragSourceDocument(m_document);
    auto* drag = new QDrag(this);
    drag->setMimeData(MimeDataOf(*data));
    drag->exec(Qt::CopyAction);
    SetDragSourceDocument(nullptr);
}

void CTreeViewEx::dragEnterEvent(QDragEnterEvent* event) {
    m_dropEffect = Qt::IgnoreAction;
    if (GetDragSourceDocument() != m_document) {
        const CMimeDataObject data(event->mimeData());
        CVxChangeView* target = GetRootItem().FindPasteTarget(data).GetChangeView();
        if (target != nullptr && target->CanPaste()) m_dropEffect = Qt::CopyAction;
    }
    dragMoveEvent(event);
}

void CTreeViewEx::dragMoveEvent(QDragMoveEvent* event) {
    if (m_dropEffect == Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CTreeViewEx::dropEvent(QDropEvent* event) {
    if (m_dropEffect != Qt::CopyAction) {
        event->ignore();
        return;
    }
    PasteData(CMimeDataObject(event->mimeData()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// ---- protocol ----

LRESULT CTreeViewEx::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_CALCSTART:
            // A name typed into the tree belongs to the input being calculated: it is written
            // now, not when the editor closes after the calculation (which would make the new
            // results invalid at once).
            FinishLabelEdit();
            [[fallthrough]];
        case WM_VX_BEGINUPDATE:
        case WM_VX_ENDUPDATE:
        case WM_VX_CALCEND:
            if (m_lock.Handle(message, lParam)) UpdateAllImages();
            return 0;
        case WM_VX_UNDONE:
            for (HTREEITEM item : AllItems())
                if (CPxtTreeNode* node = CTreeItemRef(item, this).GetNode()) node->OnUndone();
            return 0;
        case WM_VX_VALIDITYCHANGED:
            if (wParam == 0 || m_lock.IsLocked()) return 0;
            if (lParam == 0) {
                UpdateAllImages();
            } else {
                // An item of this or another tree of the document: the item of its group here.
                const CTreeItemRef* item = TreeItemArg::Unpack(lParam);
                if (CVxChangeView* group = item->GetChangeView())
                    FindItem(group).UpdateImage(false);
            }
            return 0;
        default:
            return CVxWnd::OnMessage(message, wParam, lParam);
    }
}
