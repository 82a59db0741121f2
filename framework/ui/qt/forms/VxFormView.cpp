#include "framework/ui/qt/forms/VxFormView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/output/TegneInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/ControlIdOf.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"

namespace {
constexpr WPARAM kSizeRestored = 0, kSizeMaximized = 2;

// The query that enables a command routed to the focused control; 0 for other commands.
unsigned EnableQuery(unsigned id) {
    switch (id) {
        case kCmdEditCut:
            return WM_VX_CANCUT;
        case kCmdEditCopy:
            return WM_VX_CANCOPY;
        case kCmdEditPaste:
            return WM_VX_CANPASTE;
        case kCmdDeleteRows:
            return WM_VX_CANDELETEROWS;
        case kCmdInsertRow:
            return WM_VX_CANINSERTROW;
        case kCmdChangeLimits:
            return WM_VX_CANCHANGELIMITS;
        default:
            return 0;
    }
}

// Whether the frame around the view is maximised.
bool IsFrameMaximized(const QWidget* view) {
    for (const QWidget* w = view; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w) != nullptr || w->isWindow())
            return w->isMaximized();
    }
    return false;
}
}  // namespace

CVxFormView::CVxFormView(int templateId, bool gridOption, QWidget* parent)
    : QScrollArea(parent),
      CVxWnd(this, VxWndKind::View),
      m_templateId(templateId),
      m_form(new QWidget),
      m_formData(gridOption) {
    setProperty("vxTemplate", templateId);
    setFrameShape(QFrame::NoFrame);
    setWidget(m_form);
    m_form->installEventFilter(this);
    m_formData.RecordDropDownWindows();
}

CVxFormView::~CVxFormView() {
    m_form->removeEventFilter(this);
    m_formData.DetachControls();
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

void CVxFormView::SetDocument(CPxtDocument* document) {
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (m_pDocument != nullptr) m_pDocument->AddView(this);
}

void CVxFormView::SetHelpDescriptor(std::unique_ptr<CTegneInfo> descriptor) {
    m_pHelp = std::move(descriptor);
}

void CVxFormView::ShowHelp(CTegneInfo* descriptor, int formId, int formTextId, int fieldId,
                           int subId) {
    ShowHelpInPane(descriptor, formId, formTextId, fieldId, subId);
}

void CVxFormView::TakeFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && isAncestorOf(focus)) setFocus(Qt::OtherFocusReason);
}

void CVxFormView::OnInitialUpdate() {
    m_formData.AttachControls(this);
    m_formData.SetToolTips();
    // A list filled after the form first showed would keep the width of its first items.
    for (QComboBox* combo : m_form->findChildren<QComboBox*>())
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The form takes the size its template lays out; stretching may widen it.
    m_form->adjustSize();
    StretchControls();
    if (m_pHelp) {
        const int focused = m_formData.GetFocusedControlId(true);
        ShowHelp(m_pHelp.get(), m_templateId, m_formTextId, focused > 0 ? focused : 0, -1);
        m_pHelp->m_pDocument = m_pDocument;
    }
}

bool CVxFormView::OnCommandHelp() {
    if (m_helpContextId == 0) return false;
    if (CVxWinApp* app = CVxWinApp::Get()) app->WinHelp(static_cast<unsigned>(m_helpContextId));
    return true;
}

void CVxFormView::FlowSections() {
    // A template that lets its sections flow (property "vxFlow" on the form) lays its top
    // layout's sections side by side while the pane is wide enough for them, each then as high
    // as the pane, and one under the other otherwise.
    auto* box = qobject_cast<QBoxLayout*>(m_form->layout());
    if (box == nullptr || !m_form->property("vxFlow").toBool()) return;
    const QMargins margins = box->contentsMargins();
    int sideBySide = margins.left() + margins.right() + box->spacing() * (box->count() - 1);
    for (int i = 0; i < box->count(); ++i) sideBySide += box->itemAt(i)->sizeHint().width();
    const QBoxLayout::Direction direction =
        viewport()->width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (box->direction() == direction) return;
    box->setDirection(direction);
    box->activate();
}

void CVxFormView::StretchControls() {
    FlowSections();
    const unsigned flags = m_formData.GetFlags();
    const bool wide = (flags & VX_FORM_STRETCHWIDTH) != 0;
    const bool high = (flags & VX_FORM_STRETCHHEIGHT) != 0;
    const bool whole = (flags & VX_FORM_SINGLEGRID) != 0 || (wide && high);
    const QSize client = viewport()->size();
    const QSize natural = m_form->sizeHint();
    if (!whole && !wide && !high) {
        // The form takes the room its contents ask for (a grid the width of its columns) as far
        // as the pane holds it; below its least size it scrolls.
        const QSize least = m_form->minimumSizeHint();
        m_form->resize(std::max(std::min(natural.width(), client.width()), least.width()),
                       std::max(natural.height(), least.height()));
        return;
    }
    int width = 0, height = 0;
    if (whole) {
        width = client.width();
        height = client.height();
        m_form->resize(client);
    } else {
        width = wide ? client.width() : 0;
        height = high ? client.height() : 0;
        m_form->resize(wide ? client.width() : natural.width(),
                       high ? client.height() : natural.height());
    }
    const WPARAM sizeType = IsFrameMaximized(this) ? kSizeMaximized : kSizeRestored;
    m_formData.SendToAllControls(WM_VX_HOSTSIZE, sizeType,
                                 static_cast<LPARAM>((width & 0xFFFF) | ((height & 0xFFFF) << 16)));
}

bool CVxFormView::eventFilter(QObject* watched, QEvent* event) {
    // A control that asks for another size (a grid given its columns) reshapes the form.
    if (watched == m_form && event->type() == QEvent::LayoutRequest && !m_fitting) {
        m_fitting = true;
        StretchControls();
        m_fitting = false;
    }
    return QScrollArea::eventFilter(watched, event);
}

void CVxFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    StretchControls();
}

void CVxFormView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && OnCommandHelp()) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void CVxFormView::OnUpdate(unsigned hint, LPARAM object) {
    if (hint != WM_VX_REFRESH || object == 0) return;
    // A grid is no window of its own: it goes by the id of the window it sits in, which the
    // same form in another window of the document has too.
    const auto* grid = dynamic_cast<const CSpreadControl*>(SenderArg::Unpack(object));
    const int id = grid != nullptr ? grid->GetDialogId() : ControlIdOf(object);
    if (id <= 0) return;
    if (CVxWnd* own = CVxWnd::FromWidget(FindChildById(m_form, id)))
        own->OnMessage(WM_VX_REFRESH, 0, 0);
}

LRESULT CVxFormView::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_REPAINT:
            viewport()->repaint();
            return 1;
        case WM_VX_BEGINUPDATE:
        case WM_VX_ENDUPDATE:
        case WM_VX_CALCSTART:
        case WM_VX_CALCEND:
            m_formData.SendToAllControls(message, wParam, lParam);
            return 0;
        case WM_VX_REFRESH:
            if (wParam == 1 && lParam != 0) {
                OnUpdate(message, lParam);
                return 0;
            }
            return m_formData.OnMessage(message, wParam, lParam);
        case WM_VX_CURRENTRECORD:
            // The record another pane made current goes to the form's grids.
            m_formData.SendToAllControls(message, wParam, lParam);
            return 1;
        case WM_VX_LOCKEDFIELD: {
            if (lParam == 0) return 0;
            std::string& message = *reinterpret_cast<std::string*>(lParam);
            message = LockedFieldMessage(static_cast<int>(wParam));
            return message.empty() ? 0 : 1;
        }
        case WM_VX_FOCUS:
            if (m_pHelp)
                ShowHelp(m_pHelp.get(), m_templateId, m_formTextId,
                         m_formData.GetFocusedControlId(true), static_cast<int>(wParam));
            m_formData.ShowControlHelp(static_cast<int>(wParam), {});
            return 0;
        default:
            return m_formData.OnMessage(message, wParam, lParam);
    }
}

bool CVxFormView::OnCommand(unsigned id) {
    switch (id) {
        case kCmdEditUndo:
            return m_formData.SendToFocusedControl(WM_VX_UNDO, 0, 0) != 0;
        case kCmdEditRedo:
            return m_formData.SendToFocusedControl(WM_VX_REDO, 0, 0) != 0;
        default:
            if (EnableQuery(id) == 0) return false;
            m_formData.CommandToFocusedControl(id);
            return true;
    }
}

bool CVxFormView::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdEditUndo) {
        if (m_formData.SendToFocusedControl(WM_VX_CANUNDO, 0, 0) == 0) return false;
        ui.Enable();
        return true;
    }
    const unsigned query = EnableQuery(ui.id);
    if (query == 0) return false;
    // A control that states the command itself tells why it is greyed (a grid's paste).
    if (m_formData.UpdateFocusedControlCommand(ui)) return true;
    ui.Enable(m_formData.SendToFocusedControl(query, 0, 0) != 0);
    return true;
}

CVxRecord* GetRunRecordOfView(const QWidget* view) {
    const CPxtDocument* doc = nullptr;
    if (const auto* form = dynamic_cast<const CVxFormView*>(view)) {
        doc = form->GetDocument();
    } else {
        for (const QWidget* w = view; w != nullptr && doc == nullptr; w = w->parentWidget()) {
            if (const auto* frame = dynamic_cast<const CVxMDIChildWnd*>(w))
                doc = frame->GetDocument();
        }
    }
    return doc != nullptr ? doc->GetRunRecord() : nullptr;
}
