#include "framework/ui/qt/shell/C3WaySplitterFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QScrollBar>
#include <QSplitter>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "framework/data/AppUserFile.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxDataSource.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/qt/forms/PxtAlfaFormView.h"
#include "framework/ui/qt/forms/VxFormView.h"
#include "framework/ui/qt/shell/ViewExSplitWnd.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxGraphicPaneView.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxPaneFrame.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tree/TreeViewEx.h"

namespace {
constexpr int kThreePaneFrame = 3;  // the frame kind FindParentFrameOfKind knows it by
constexpr std::uint32_t kGraphicFrameFlag = 0x20;
constexpr int kMinPane = 10;
// The tree's share of the frame's width at most, and its width at most for long texts.
constexpr double kMaxTreeShare = 0.35;
constexpr int kMaxTreeWidth = 360;
// The form pane's share of the height at most when it grows for its form: the drawing below keeps
// the rest. A form of a dozen rows of fields (a material's values, say) opens whole in a window
// of the default height.
constexpr double kMaxFormShare = 0.75;
constexpr int kShowMaximized = 3;
constexpr int kMaxDefaultWidth = 870, kMaxDefaultHeight = 500;
constexpr int kPaneHeightMargin = 70;
// The least size at which a document window shows its tree and a form to work in.
constexpr QSize kMinFrameSize(600, 400);

int g_shownFrames = 0;

// The keys of the tree-navigation commands, in the order of their ids.
constexpr Qt::Key kTreeKeys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End,   Qt::Key_Home,
                                 Qt::Key_Left,   Qt::Key_Up,       Qt::Key_Right, Qt::Key_Down};

// The View menu's commands of the drawing (its bars, rulers, crosshair and grid): they act on the
// drawing of the graphic pane wherever the focus is in the window.
bool IsDrawingCommand(unsigned id) {
    return id >= kCmdDrawToolBar && id <= kCmdDrawSnapToGrid;
}

bool HoldsFocus(const QWidget* pane) {
    const QWidget* focus = QApplication::focusWidget();
    return pane != nullptr && focus != nullptr && (pane == focus || pane->isAncestorOf(focus));
}

// The form view's initial update once it stands in its pane.
void InitialUpdate(QWidget* view) {
    if (auto* form = dynamic_cast<CVxFormView*>(view)) form->OnInitialUpdate();
}
}  // namespace

C3WaySplitterFrame::C3WaySplitterFrame(CVxMDIFrameWnd* mainFrame, CPxtDocument* document,
                                       TreeMaker makeTree)
    : CVxMDIChildWnd(mainFrame, document, new QSplitter(Qt::Horizontal)),
      m_makeTree(std::move(makeTree)),
      m_outer(static_cast<QSplitter*>(widget())) {
    setProperty("vxFrameKind", kThreePaneFrame);
    m_outer->setObjectName("outerSplitter");
    m_outer->setChildrenCollapsible(false);
}

C3WaySplitterFrame::~C3WaySplitterFrame() {
    if (m_inner != nullptr) SaveLayout();
}

int C3WaySplitterFrame::GetShownCount() {
    return g_shownFrames;
}

void C3WaySplitterFrame::ResetShownCount() {
    g_shownFrames = 0;
}

bool C3WaySplitterFrame::Create() {
    if (!RestoreFramePlacement()) return false;
    CPxtDocument* document = GetDocument();
    m_tree = m_makeTree ? m_makeTree(document, this) : nullptr;
    if (m_tree == nullptr) return false;
    m_tree->setObjectName("treePane");
    m_outer->addWidget(m_tree);
    m_inner = new CViewExSplitWnd;
    m_outer->addWidget(m_inner);
    m_formPane = CVxViewClass::Create(GetDefaultFormPaneClass(), document);
    m_graphicPane = CVxViewClass::Create(GetDefaultGraphicPaneClass(), document);
    if (m_formPane == nullptr || m_graphicPane == nullptr) return false;
    m_formPane->setObjectName("formPane");
    m_graphicPane->setObjectName("graphicPane");
    m_inner->addWidget(m_formPane);
    m_inner->addWidget(m_graphicPane);
    const int paneHeight = std::max(height() - kPaneHeightMargin, 20);
    m_inner->setSizes({paneHeight, paneHeight});
    SetStretch();
    InitialUpdate(m_formPane);
    InitialUpdate(m_graphicPane);
    // The splitter positions are restored at the first show, when the panes have their room.
    m_firstShowPending = true;
    return true;
}

bool C3WaySplitterFrame::RestoreFramePlacement() {
    const std::optional<VxWindowPlacement> stored =
        CAppUserFile().ReadWindowPlacement(m_frameKind, m_frameKind);
    const QWidget* main = GetMainFrame();
    QSize size;
    if (stored) {
        size = QSize(stored->right - stored->left, stored->bottom - stored->top);
    } else {
        const QSize of =
            main != nullptr ? main->size() : QSize(kMaxDefaultWidth, kMaxDefaultHeight);
        size = QSize(std::min(static_cast<int>(0.8 * of.width()), kMaxDefaultWidth),
                     std::min(static_cast<int>(0.8 * of.height()), kMaxDefaultHeight));
    }
    resize(KeepUsable(size));
    return true;
}

QSize C3WaySplitterFrame::GetWindowArea() const {
    CVxMDIFrameWnd* main = GetMainFrame();
    QMdiArea* area = main != nullptr ? main->GetMdiArea() : nullptr;
    if (area == nullptr) return {};
    // A document opened at start-up (the last one, say) comes before the main window shows: its
    // layout places the window area first, which else has a child's default size of 100 x 30.
    if (!main->isVisible() && main->layout() != nullptr) main->layout()->activate();
    return area->isVisible() ? area->viewport()->size() : area->contentsRect().size();
}

QSize C3WaySplitterFrame::KeepUsable(const QSize& size) const {
    const QSize area = GetWindowArea();
    // A size stored on a larger screen is kept to the window area, which would otherwise push a
    // frame wider than itself out to the left; one stored shrunk still shows tree and form.
    if (area.isEmpty()) return size.expandedTo(kMinFrameSize);
    return KeepUsableWithin(QRect(QPoint(0, 0), size), QRect(QPoint(0, 0), area), kMinFrameSize)
        .size();
}

std::array<int, 4> C3WaySplitterFrame::ComputeSplitSizes(const std::vector<long>& stored, int width,
                                                         int height, PaneNeeds needs) {
    int w0 = 0, h0 = 0;
    if (stored.size() >= 4) {
        w0 = static_cast<int>(std::clamp<long>(stored[0], kMinPane, width));
        h0 = static_cast<int>(stored[2]);
    } else {
        w0 = static_cast<int>(0.2 * width);
        h0 = height / 2;
    }
    // A tree stored wider than its share (a frame once maximised, say) would leave the forms
    // little room; a tree narrower than its texts cuts them.
    const int treeLimit = static_cast<int>(kMaxTreeShare * width);
    w0 = std::min(w0, treeLimit);
    w0 = std::max(w0, std::min({needs.treeWidth, kMaxTreeWidth, treeLimit}));
    h0 = std::max(h0, std::min(needs.formHeight, static_cast<int>(kMaxFormShare * height)));
    // As the splitters lay their panes out, the last pane of each takes the room the first leaves.
    const int w1 = width - w0;
    const int h1 = height - h0;
    return {std::max(w0, kMinPane), std::max(w1, kMinPane), std::max(h0, kMinPane),
            std::max(h1, kMinPane)};
}

C3WaySplitterFrame::PaneNeeds C3WaySplitterFrame::GetPaneNeeds() const {
    PaneNeeds needs;
    if (m_tree != nullptr) {
        const QAbstractItemView* items = m_tree;
        needs.treeWidth = items->sizeHintForColumn(0) + 2 * m_tree->frameWidth() +
                          m_tree->verticalScrollBar()->sizeHint().width();
    }
    if (const auto* form = dynamic_cast<const CVxFormView*>(m_formPane)) {
        // The form's own height, not the scroll area's guess: a form higher than that scrolls.
        const QSize natural = form->GetForm()->sizeHint();
        needs.formHeight = natural.height() + 2 * form->frameWidth();
        if (natural.width() > form->viewport()->width())
            needs.formHeight += form->horizontalScrollBar()->sizeHint().height();
    } else if (m_formPane != nullptr) {
        needs.formHeight = m_formPane->sizeHint().height();
    }
    return needs;
}

void C3WaySplitterFrame::SetStretch() {
    m_outer->setStretchFactor(0, 0);
    m_outer->setStretchFactor(1, 1);
    m_inner->setStretchFactor(0, 0);
    m_inner->setStretchFactor(1, 1);
}

void C3WaySplitterFrame::RestoreSplits() {
    // The panes share the splitters' room: the frame's client area less the handles.
    if (layout() != nullptr) layout()->activate();
    const int width = std::max(m_outer->width() - m_outer->handleWidth(), 2 * kMinPane);
    const int height = std::max(m_inner->height() - m_inner->handleWidth(), 2 * kMinPane);
    const std::array<int, 4> sizes = ComputeSplitSizes(CAppUserFile().ReadFrameSplit(m_frameKind),
                                                       width, height, GetPaneNeeds());
    m_outer->setSizes({sizes[0], sizes[1]});
    m_inner->setSizes({sizes[2], sizes[3]});
}

void C3WaySplitterFrame::FitFormPane() {
    const QList<int> rows = m_inner->sizes();
    const int room = rows.value(0) + rows.value(1);
    const int wanted = std::min(GetPaneNeeds().formHeight, static_cast<int>(kMaxFormShare * room));
    if (rows.size() == 2 && rows[0] < wanted) m_inner->setSizes({wanted, room - wanted});
}

void C3WaySplitterFrame::SaveLayout() const {
    CAppUserFile settings;
    settings.WriteWindowPlacement(m_frameKind, m_frameKind, GetWindowPlacement(this));
    const QList<int> columns = m_outer->sizes();
    const QList<int> rows = m_inner->sizes();
    settings.WriteFrameSplit(m_frameKind,
                             {columns.value(0), columns.value(1), rows.value(0), rows.value(1)});
}

void C3WaySplitterFrame::showEvent(QShowEvent* event) {
    CVxMDIChildWnd::showEvent(event);
    if (!m_firstShowPending) return;
    m_firstShowPending = false;
    // Only now does a frame made before the main window showed know the window area.
    if (!isMaximized()) resize(KeepUsable(size()));
    RestoreSplits();
    // Only the program's first frame opens in the stored show state (maximised, say).
    if (++g_shownFrames != 1) return;
    const std::optional<VxWindowPlacement> stored =
        CAppUserFile().ReadWindowPlacement(m_frameKind, m_frameKind);
    if (stored && stored->showCmd == kShowMaximized) showMaximized();
}

void C3WaySplitterFrame::closeEvent(QCloseEvent* event) {
    // What was typed is read before the focus leaves it, so that a refused text stays as typed.
    if (!IsForced() && !CVxCommandRouter::ReadTypedInput(this)) {
        event->ignore();
        return;
    }
    if (m_formPane != nullptr) m_formPane->setFocus();
    if (m_graphicPane != nullptr) ShowGraphicPaneView(GetDefaultGraphicPaneClass(), 0, false);
    // The main frame deletes the panes when the window closes: the layout is saved before.
    if (m_inner != nullptr) SaveLayout();
    CVxMDIChildWnd::closeEvent(event);
    if (event->isAccepted()) {
        m_inner = nullptr;
        m_outer = nullptr;
        m_tree = nullptr;
        m_formPane = m_graphicPane = m_graphicFrame = nullptr;
    }
}

CPxtDocument* C3WaySplitterFrame::GetTreeDocument() const {
    return m_tree != nullptr ? m_tree->GetDocument() : nullptr;
}

QWidget* C3WaySplitterFrame::ReplacePane(int index, QWidget* made) {
    QWidget* old = m_inner->widget(index);
    const QList<int> sizes = m_inner->sizes();
    m_inner->setUpdatesEnabled(false);
    ReleaseFocusWithin(old);
    m_inner->replaceWidget(index, made);
    made->show();
    InitialUpdate(made);
    m_inner->setSizes(sizes);
    m_inner->setUpdatesEnabled(true);
    // The old view may be the one whose command led here: it goes once the command is over. It
    // leaves its document now: the document may be closed before the view is deleted.
    // A pane's frame holds its views inside: each of them leaves too.
    std::vector<QWidget*> views{old};
    for (QWidget* inner : old->findChildren<QWidget*>()) views.push_back(inner);
    for (QWidget* view : views) {
        if (auto* form = dynamic_cast<CVxFormView*>(view)) form->SetDocument(nullptr);
        if (auto* graphic = dynamic_cast<CVxGraphicPaneView*>(view)) graphic->LeaveDocument();
    }
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
    return old;
}

bool C3WaySplitterFrame::ShowFormPaneView(const std::string& viewClass, bool force) {
    if (m_inner == nullptr) return false;
    const bool wasActive = HoldsFocus(m_formPane);
    if (wasActive) {
        if (auto* form = dynamic_cast<CVxFormView*>(m_formPane)) form->TakeFocus();
    }
    if (!force && CVxViewClass::GetClassName(m_formPane) == viewClass) {
        UpdateTitle();
        return true;
    }
    QWidget* made = CVxViewClass::Create(viewClass, GetTreeDocument());
    if (made == nullptr) return false;
    made->setObjectName("formPane");
    ReplacePane(0, made);
    m_formPane = made;
    SetStretch();
    FitFormPane();
    if (wasActive) m_formPane->setFocus();
    UpdateTitle();
    return true;
}

bool C3WaySplitterFrame::ShowGraphicPaneView(const std::string& viewClass, std::uint32_t flags,
                                             bool force) {
    if (m_inner == nullptr) return false;
    if (auto* drawing = dynamic_cast<CVxGraphicPaneView*>(m_graphicPane))
        drawing->SetPaneFlags(flags);
    const bool asFrame = (flags & kGraphicFrameFlag) != 0;
    const bool shown = CVxViewClass::GetClassName(m_graphicPane) == viewClass ||
                       (asFrame && CVxViewClass::GetClassName(m_graphicFrame) == viewClass);
    if (!force && shown) return true;
    const bool wasActive = HoldsFocus(m_graphicPane);
    QWidget* made = CVxViewClass::Create(viewClass, GetTreeDocument());
    if (made == nullptr) return false;
    QWidget* view = made;
    if (asFrame) {
        auto* frame = dynamic_cast<CVxPaneFrame*>(made);
        if (frame == nullptr || !frame->CreateInPane(GetTreeDocument()) ||
            frame->GetActiveView() == nullptr) {
            delete made;
            return false;
        }
        view = frame->GetActiveView();
    }
    made->setObjectName("graphicPane");
    ReplacePane(1, made);
    SetStretch();
    m_graphicFrame = asFrame ? made : nullptr;
    m_graphicPane = view;
    if (auto* drawing = dynamic_cast<CVxGraphicPaneView*>(m_graphicPane)) {
        drawing->OnPlacedInPane();
        drawing->SetPaneFlags(flags);
    }
    if (wasActive) m_graphicPane->setFocus();
    return true;
}

bool C3WaySplitterFrame::SelectDataGroup(CVxDataSource* source, int index) {
    return m_tree != nullptr && m_tree->SelectDataGroup(source, index);
}

void C3WaySplitterFrame::ShowSelectedDataGroup() {
    if (m_tree == nullptr) return;
    // What a click on the selected item does: its group's form, handed the group, shows what the
    // group holds now.
    const CTreeItemRef selected = m_tree->GetSelectedItem();
    if (!selected.IsNull()) m_tree->OnSelectionChanged(CTreeItemRef(), selected);
    // A form the item leaves in place that cannot follow it shows nothing rather than a record
    // that is gone.
    const auto* form = dynamic_cast<const CPxtAlfaFormView*>(m_formPane);
    if (form != nullptr && form->ShowsARecordTakenOut())
        ShowFormPaneView(GetDefaultFormPaneClass(), true);
}

void C3WaySplitterFrame::UpdateDataGroupCommand(CVxCmdUI& ui, CVxDataSource* source,
                                                int index) const {
    if (source == nullptr) {
        ui.Enable(false);
        ui.SetCheck(false);
        return;
    }
    const CVxChangeView* group = source->GetChangeView(index, true);
    ui.Enable(group != nullptr);
    ui.SetCheck(group != nullptr && m_tree != nullptr &&
                m_tree->GetSelectedItem().GetChangeView() == group);
}

LRESULT C3WaySplitterFrame::SendToPanes(unsigned message, WPARAM wParam, LPARAM lParam,
                                        const QWidget* skip) {
    LRESULT answer = 0;
    for (QWidget* pane : {m_formPane, m_graphicPane, static_cast<QWidget*>(m_tree)}) {
        CVxWnd* wnd = CVxWnd::FromWidget(pane);
        if (pane != skip && wnd != nullptr) answer = wnd->OnMessage(message, wParam, lParam);
    }
    return answer;
}

bool C3WaySplitterFrame::GetSelectedCaption(std::string& text) const {
    return m_tree != nullptr && m_tree->GetSelectedCaption(text);
}

CVxMessageTarget* C3WaySplitterFrame::GetFormPane() {
    return CVxWnd::FromWidget(m_formPane);
}

void C3WaySplitterFrame::SetFormDataGroupIndex(int index) {
    if (auto* form = dynamic_cast<CVxFormView*>(m_formPane))
        form->GetFormData().SetDataGroupIndex(index);
    UpdateTitle();
}

void C3WaySplitterFrame::SetFormDataGroup(CVxChangeView* group) {
    if (auto* form = dynamic_cast<CVxFormView*>(m_formPane)) form->SetDataGroup(group);
}

void C3WaySplitterFrame::ShowGraphicDataGroup(CVxChangeView* group) {
    if (auto* drawing = dynamic_cast<CVxGraphicPaneView*>(m_graphicPane)) {
        drawing->ShowDataGroup(group);
        m_graphicPane->update();
    }
}

void C3WaySplitterFrame::UpdateTitle() {
    // The document's own title stays whole, whatever it holds; only the caption is this frame's.
    CVxMDIChildWnd::UpdateTitle();
    std::string caption;
    // Nothing selected (or an item without a caption): the title ends with the document's.
    if (!GetSelectedCaption(caption) || caption.empty()) return;
    setWindowTitle(windowTitle() + " - " + QString::fromStdString(caption));
}

std::vector<CVxCmdTarget*> C3WaySplitterFrame::GraphicPaneTargets(unsigned id) const {
    std::vector<CVxCmdTarget*> targets;
    const bool focused = HoldsFocus(m_graphicPane);
    // With the focus in the drawing, the drawing is already ahead of this frame in the chain.
    if (!focused && IsDrawingCommand(id))
        if (CVxWnd* view = CVxWnd::FromWidget(m_graphicPane)) targets.push_back(view);
    if (m_graphicFrame != nullptr && (focused || IsDrawingCommand(id)))
        if (CVxWnd* frame = CVxWnd::FromWidget(m_graphicFrame)) targets.push_back(frame);
    return targets;
}

bool C3WaySplitterFrame::OnCommand(unsigned id) {
    for (CVxCmdTarget* target : GraphicPaneTargets(id))
        if (target->OnCommand(id)) return true;
    if (id < kCmdTreePageUp || id > kCmdTreeDown) return CVxMDIChildWnd::OnCommand(id);
    if (m_tree == nullptr) return true;
    const Qt::Key key = kTreeKeys[id - kCmdTreePageUp];
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(m_tree, &press);
    QApplication::sendEvent(m_tree, &release);
    return true;
}

bool C3WaySplitterFrame::OnUpdateCommand(CVxCmdUI& ui) {
    for (CVxCmdTarget* target : GraphicPaneTargets(ui.id))
        if (target->OnUpdateCommand(ui)) return true;
    if (ui.id < kCmdTreePageUp || ui.id > kCmdTreeDown) return CVxMDIChildWnd::OnUpdateCommand(ui);
    ui.Enable();
    return true;
}
