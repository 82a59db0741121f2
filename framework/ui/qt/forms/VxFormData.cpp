/*
 * Wraps the controls of a host's template and passes messages and commands to the wrappers.
 * AttachControls asks the host for each wrapper; a host that leaves the message to this class
 * comes back through OnMessage to CreateControl. Sheet wrappers are kept by id in m_grids, the
 * others in m_owned and on the list of CVxHost, which is why a message to them all goes out in two
 * parts. The attach-pending flag sets the order of calls: AttachControls works only while it is
 * set, and DetachControls sets it again.
 */
#include "framework/ui/qt/forms/VxFormData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

#include "framework/data/VxApp.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/CheckBox.h"
#include "framework/ui/qt/controls/DropComboBox.h"
#include "framework/ui/qt/controls/ListComboBox.h"
#include "framework/ui/qt/controls/PushButton.h"
#include "framework/ui/qt/controls/RadioButton.h"
#include "framework/ui/qt/controls/SimpleComboBox.h"
#include "framework/ui/qt/controls/SliderCtrl.h"
#include "framework/ui/qt/controls/SpinButton.h"
#include "framework/ui/qt/controls/VxBitmapButton.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/controls/VxEdit.h"
#include "framework/ui/qt/controls/VxListBox.h"
#include "framework/ui/qt/controls/VxRichEditCtrl.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/strings.h"

namespace {
constexpr unsigned kIdleText = 57345;         // "Klar"
constexpr unsigned kFirstButtonText = 27062;  // OK; Cancel, Abort, Retry, Ignore, Yes, No follow
constexpr int kLastStandardButton = 7;

std::map<int, CVxWrapperKind>& WrapperKinds() {
    // Made at the first call, so a library may register its kind during static initialisation,
    // whatever the order of the source files.
    static std::map<int, CVxWrapperKind> kinds;
    return kinds;
}

int ControlId(const QWidget* w) {
    return w->property("vxId").toInt();
}

// Whether the widget is a control of the host's own template: not the part of a wrapped control
// or of a nested framework window.
bool IsTemplateControl(const QWidget* host, const QWidget* w) {
    if (!host->isAncestorOf(w) || CVxWnd::FromWidget(w) != nullptr) return false;
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != host; p = p->parentWidget()) {
        if (CVxWnd::FromWidget(p) != nullptr) return false;
    }
    return true;
}
}  // namespace

CVxFormData::CVxFormData(bool gridOption) {
    SetFlag(VX_FORM_ATTACHPENDING, true);
    SetFlag(VX_FORM_GRIDOPTION, gridOption);
}

CVxFormData::~CVxFormData() {
    DetachControls();
}

void CVxFormData::RegisterWrapperKind(int kind, CVxWrapperKind wrapper) {
    if (wrapper.create)
        WrapperKinds()[kind] = std::move(wrapper);
    else
        WrapperKinds().erase(kind);
}

int CVxFormData::GetWindowClassKind(const QWidget* w) {
    if (w == nullptr) return VX_KIND_NONE;
    // qobject_cast accepts subclasses too: a QTableWidget counts as a sheet, a QTreeWidget as a
    // tree.
    if (qobject_cast<const QCheckBox*>(w) != nullptr) return VX_KIND_CHECKBOX;
    if (qobject_cast<const QRadioButton*>(w) != nullptr) return VX_KIND_RADIO;
    if (qobject_cast<const QPushButton*>(w) != nullptr)
        return w->property("vxOwnerDraw").toBool() ? VX_KIND_BITMAPBUTTON : VX_KIND_PUSHBUTTON;
    if (qobject_cast<const QGroupBox*>(w) != nullptr) return VX_KIND_GROUPBOX;
    if (qobject_cast<const QLineEdit*>(w) != nullptr) return VX_KIND_EDIT;
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        if (!combo->isEditable()) return VX_KIND_LISTCOMBO;
        return w->property("vxSimple").toBool() ? VX_KIND_SIMPLECOMBO : VX_KIND_DROPCOMBO;
    }
    if (qobject_cast<const QListWidget*>(w) != nullptr) return VX_KIND_LISTBOX;
    if (qobject_cast<const QTableView*>(w) != nullptr) return VX_KIND_SHEET;
    if (qobject_cast<const QTreeView*>(w) != nullptr) return VX_KIND_TREE;
    if (qobject_cast<const QTextEdit*>(w) != nullptr) return VX_KIND_RICHEDIT;
    if (qobject_cast<const QSlider*>(w) != nullptr) return VX_KIND_SLIDER;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->pixmap().isNull() ? VX_KIND_STATICTEXT : VX_KIND_STATICBITMAP;
    }
    // Compared by exact class, because labels, lists and text edits derive from QFrame as well; a
    // frame subclass not matched above must end as VX_KIND_NONE.
    if (const auto* frame = qobject_cast<const QFrame*>(w);
        frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject) {
        return frame->frameShape() == QFrame::NoFrame ? VX_KIND_STATICRECT : VX_KIND_STATICFRAME;
    }
    if (w->metaObject() == &QWidget::staticMetaObject && w->property("vxBuddy").isValid())
        return VX_KIND_SPIN;
    return VX_KIND_NONE;
}

void CVxFormData::ReplaceTemplateControl(QWidget* plain, QWidget* made) {
    QWidget* parent = plain->parentWidget();
    made->setParent(parent);
    made->setObjectName(plain->objectName());
    made->setProperty("vxId", plain->property("vxId"));
    // With its id gone the plain control reads as id 0, so a lookup by id finds the new window and
    // AttachControls passes over the old one.
    plain->setProperty("vxId", QVariant());
    QLayout* layout = parent != nullptr ? parent->layout() : nullptr;
    // replaceWidget hands back the old layout item, which is then the caller's to delete. Null
    // means that no layout held the control, and the geometry is copied instead.
    if (QLayoutItem* old = layout != nullptr ? layout->replaceWidget(plain, made) : nullptr)
        delete old;
    else
        made->setGeometry(plain->geometry());
    // The new window enters the focus chain right after the plain one and so keeps its place when
    // that one is deleted.
    QWidget::setTabOrder(plain, made);
    // isHidden() is asked because isVisible() is also false for a control whose form has not been
    // shown yet.
    made->setVisible(!plain->isHidden());
    plain->hide();
    plain->deleteLater();
}

int CVxFormData::AttachControls(CVxWnd* host) {
    if ((GetFlags() & VX_FORM_ATTACHPENDING) == 0) return 1;
    m_host = host;
    QWidget* form = host->GetWidget();
    // The focus chain is the template's tab order; it passes every widget of the window.
    std::vector<QWidget*> order;
    for (QWidget* w = form->nextInFocusChain(); w != nullptr && w != form;
         w = w->nextInFocusChain()) {
        if (form->isAncestorOf(w)) order.push_back(w);
    }
    // The widgets are walked from a list taken beforehand, since ReplaceTemplateControl changes
    // the focus chain.
    for (QWidget* w : order) {
        const int id = ControlId(w);
        // Tested at each control's turn, not while collecting: wrapping one control can make later
        // entries parts of it.
        if (id <= 0 || !IsTemplateControl(form, w)) continue;
        // The request goes through the host's OnMessage, so a host can supply a wrapper of its own
        // for an id before the default of CreateControl applies.
        CVxWnd* made = CreatedControlArg::Unpack(
            host->OnMessage(WM_VX_CREATECONTROL, static_cast<WPARAM>(id), ChildWindowArg::Pack(w)));
        if (made == nullptr) continue;
        if (GetWindowClassKind(w) == VX_KIND_SHEET) {
            // Ids of grids must be unique within a host: a second grid with the same id would
            // delete the first one's wrapper here.
            m_grids[id].reset(made);
        } else {
            m_owned.emplace_back(made);
            AddControl(made);
        }
    }
    // Labels and frames get no wrapper and so do not count: a view with one grid and a caption
    // still has its grid fill the pane. The flag also makes the form view size the form to its
    // viewport.
    if (!host->IsDialog() && m_grids.size() == 1 && m_owned.empty()) {
        SetFlag(VX_FORM_SINGLEGRID, true);
        const auto it = WrapperKinds().find(VX_KIND_SHEET);
        if (it != WrapperKinds().end() && it->second.fillHost)
            it->second.fillHost(*m_grids.begin()->second);
    }
    SetFlag(VX_FORM_ATTACHPENDING, false);
    return 1;
}

CVxWnd* CVxFormData::CreateControl(int id, QWidget* window) {
    QWidget* host = window->parentWidget();
    while (host != nullptr && CVxWnd::FromWidget(host) == nullptr) host = host->parentWidget();
    // The host is the nearest ancestor that is a framework window, which need not be the direct
    // parent; without one there is nothing to attach a wrapper to.
    if (host == nullptr) return nullptr;
    const int kind = GetWindowClassKind(window);
    switch (kind) {
        case VX_KIND_PUSHBUTTON:
            return new CPushButton(host, id);
        case VX_KIND_BITMAPBUTTON:
            return new CVxBitmapButton(host, id, true);
        case VX_KIND_CHECKBOX:
            return new CCheckBox(host, id);
        case VX_KIND_RADIO:
            return new CRadioButton(host, id);
        case VX_KIND_EDIT:
            return new CVxEdit(host, id);
        case VX_KIND_SIMPLECOMBO:
            return new CSimpleComboBox(host, id);
        case VX_KIND_DROPCOMBO:
            return new CDropComboBox(host, id);
        case VX_KIND_LISTCOMBO:
            return new CListComboBox(host, id);
        case VX_KIND_LISTBOX:
            return new CVxListBox(host, id);
        case VX_KIND_SPIN:
            return new CSpinButton(host, id);
        case VX_KIND_RICHEDIT:
            return new CVxRichEditCtrl(host, id);
        case VX_KIND_SLIDER:
            return new CSliderCtrl(host, id);
        case VX_KIND_STATICTEXT:
            if (HasString(static_cast<unsigned>(id)))
                static_cast<QLabel*>(window)->setText(
                    QString::fromStdString(LoadString(static_cast<unsigned>(id))));
            return nullptr;
        case VX_KIND_SHEET:
        case VX_KIND_TREE: {
            const auto it = WrapperKinds().find(kind);
            if (it == WrapperKinds().end()) return nullptr;
            // The answer travels as a plain pointer inside an LRESULT, so ownership is released
            // here and taken up again in AttachControls.
            return it->second.create(host, id, (GetFlags() & VX_FORM_GRIDOPTION) != 0).release();
        }
        default:
            return nullptr;
    }
}

void CVxFormData::DetachControls() {
    m_detaching = true;
    // Each control leaves the host's list before the first wrapper is deleted. Grids were never
    // put on that list and need no such step.
    for (const std::unique_ptr<CVxWnd>& c : m_owned) RemoveControl(c.get());
    // Qt's widgets belong to their parent window; the wrappers go before them.
    m_owned.clear();
    m_grids.clear();
    CVxWinApp* app = CVxWinApp::Get();
    if (m_host != nullptr && app != nullptr && (app->GetFlags() & 4) != 0)
        app->SetStatusText(kIdleText);
    m_host = nullptr;
    m_detaching = false;
    // From here on AttachControls wraps the template again instead of returning at once.
    SetFlag(VX_FORM_ATTACHPENDING, true);
}

CVxWnd* CVxFormData::FindControl(int id) const {
    for (const std::unique_ptr<CVxWnd>& c : m_owned) {
        if (c->GetDlgCtrlID() != id) continue;
        const auto* data = dynamic_cast<const CVxDataControl*>(c.get());
        const CVxMessageTarget* owner = data != nullptr ? data->GetHost() : nullptr;
        // A control that is not data-aware, or has no host yet, matches by id alone; one that
        // belongs to another host is passed over and the search goes on.
        if (owner == nullptr || owner == m_host || owner == this) return c.get();
    }
    return nullptr;
}

CVxWnd* CVxFormData::FindSpreadControl(int id) const {
    const auto it = m_grids.find(id);
    return it != m_grids.end() ? it->second.get() : nullptr;
}

LRESULT CVxFormData::AttachControl(int id, CVxSpreadInfo* info, WPARAM column) {
    if (m_host == nullptr) return 0;
    // The binding gets its window before the control is told, so the control finds it set while it
    // handles WM_VX_ATTACH. A window already set is kept.
    if (info->GetWindow() == nullptr) info->SetWindow(m_host);
    CVxWnd* control = CVxWnd::FromWidget(CVxWnd::FindChildById(m_host->GetWidget(), id));
    return control != nullptr ? control->OnMessage(WM_VX_ATTACH, column, SpreadInfoArg::Pack(info))
                              : 0;
}

LRESULT CVxFormData::DetachControl(int id) {
    if (m_host == nullptr) return 0;
    CVxWnd* control = CVxWnd::FromWidget(CVxWnd::FindChildById(m_host->GetWidget(), id));
    return control != nullptr ? control->OnMessage(WM_VX_DETACH, 0, 0) : 0;
}

void CVxFormData::ShowControlHelp(int id, const std::string& text) {
    CVxWinApp* app = CVxWinApp::Get();
    if (app == nullptr || (app->GetFlags() & 4) == 0) return;
    if (id == 0) {
        app->SetStatusText(0, text, true);
        return;
    }
    unsigned textId = static_cast<unsigned>(id);
    // Id 2 gives 27062 + 2 - 1 = 27063, the text after the first one.
    if (id >= 1 && id <= kLastStandardButton) textId = kFirstButtonText + textId - 1;
    app->SetStatusText(HasString(textId) ? textId : kIdleText);
}

CVxWnd* CVxFormData::FocusedControl(std::vector<CVxWnd*>& grids) const {
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for the host's own widget, so focus on the host itself gives null. The
    // test also guarantees that the climb below meets the host and stops there.
    if (m_host == nullptr || focus == nullptr || !m_host->GetWidget()->isAncestorOf(focus))
        return nullptr;
    CVxWnd* wnd = nullptr;
    for (QWidget* w = focus; w != m_host->GetWidget() && wnd == nullptr; w = w->parentWidget())
        wnd = CVxWnd::FromWidget(w);
    for (const auto& [id, grid] : m_grids) {
        // A grid that is itself the focused control is left out, or it would get the same message
        // twice.
        if (grid.get() != wnd && grid->GetWidget()->isAncestorOf(focus))
            grids.push_back(grid.get());
    }
    return wnd;
}

LRESULT CVxFormData::SendToFocusedControl(unsigned message, WPARAM wParam, LPARAM lParam) {
    std::vector<CVxWnd*> grids;
    CVxWnd* focused = FocusedControl(grids);
    for (CVxWnd* grid : grids) {
        // An answer of 0 counts as not handled, and the next one is asked; the focused control
        // comes last.
        if (const LRESULT answer = grid->OnMessage(message, wParam, lParam)) return answer;
    }
    return focused != nullptr ? focused->OnMessage(message, wParam, lParam) : 0;
}

bool CVxFormData::CommandToFocusedControl(unsigned id) {
    std::vector<CVxWnd*> grids;
    CVxWnd* focused = FocusedControl(grids);
    for (CVxWnd* grid : grids) {
        if (grid->OnCommand(id)) return true;
    }
    return focused != nullptr && focused->OnCommand(id);
}

bool CVxFormData::UpdateFocusedControlCommand(CVxCmdUI& ui) {
    std::vector<CVxWnd*> grids;
    CVxWnd* focused = FocusedControl(grids);
    for (CVxWnd* grid : grids) {
        // Each grid fills in a copy, so one that greys the command leaves `ui` untouched for the
        // focused control.
        CVxCmdUI asked = ui;
        if (grid->OnUpdateCommand(asked) && asked.enabled) {
            ui = asked;
            return true;
        }
    }
    return focused != nullptr && focused->OnUpdateCommand(ui);
}

void CVxFormData::RefreshAllControls() {
    for (const std::unique_ptr<CVxWnd>& c : m_owned) {
        auto* control = dynamic_cast<CVxDataControl*>(c.get());
        CVxControlSource* source = control != nullptr ? control->GetSource() : nullptr;
        // Skips controls without a source, those already listening and those whose cell still
        // cannot be registered; a later refresh tries the last again.
        if (source == nullptr || source->IsRegistered() || !source->Register()) continue;
        // The control takes the kind of the cell it now has (type, limits) as at its attaching.
        c->OnMessage(WM_VX_REATTACH, 0, 0);
    }
    SendToAllControls(WM_VX_REFRESH, 0, 0);
}

LRESULT CVxFormData::SendToListedControls(unsigned message, WPARAM wParam, LPARAM lParam) {
    // Named with its class on purpose: the virtual call would reach the override below, which
    // calls this method again without end.
    return CVxHost::SendToAllControls(message, wParam, lParam);
}

LRESULT CVxFormData::SendToSpreadControls(unsigned message, WPARAM wParam, LPARAM lParam) {
    LRESULT sum = 0;
    for (const auto& [id, grid] : m_grids) sum += grid->OnMessage(message, wParam, lParam);
    return sum;
}

LRESULT CVxFormData::SendToAllControls(unsigned message, WPARAM wParam, LPARAM lParam) {
    const LRESULT listed = SendToListedControls(message, wParam, lParam);
    return listed + SendToSpreadControls(message, wParam, lParam);
}

void CVxFormData::BroadcastDocumentFlags(unsigned flags) {
    // Nothing is sent while GetStatusMasks() is 0.
    if (GetStatusMasks() != 0) SendToAllControls(WM_VX_DOCFLAGS, flags, 0);
}

LRESULT CVxFormData::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VX_CREATECONTROL:
            return CreatedControlArg::Pack(
                CreateControl(static_cast<int>(wParam), ChildWindowArg::Unpack(lParam)));
        case WM_VX_BADKEY:
            VxShell().Beep();
            return CVxHost::OnMessage(message, wParam, lParam);
        case WM_VX_DOCFLAGS:
            BroadcastDocumentFlags(static_cast<unsigned>(wParam));
            return 0;
        case WM_VX_REFRESH:
            RefreshAllControls();
            return 0;
        case WM_VX_REATTACH:
            ReattachSources();
            return 0;
        // Answered here so that neither message reaches CVxHost; a form that wants a replacement
        // must take it before its base does.
        case WM_VX_REPLACESOURCE:
        case WM_VX_DISCONNECTSOURCE:
            return 0;
        default:
            return CVxHost::OnMessage(message, wParam, lParam);
    }
}

int CVxFormData::GetFocusedControlId(bool comboEdit) const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return -1;
    // Focus in the edit part of a combo moves up to the combo, whose id is then looked up. A
    // control 1001 placed directly on the host's widget stands for itself.
    if (comboEdit && ControlId(focus) == 1001 && focus->parentWidget() != nullptr &&
        (m_host == nullptr || focus->parentWidget() != m_host->GetWidget()))
        focus = focus->parentWidget();
    const int id = ControlId(focus);
    // The focused widget must be the wrapper's own: unlike FocusedControl there is no climb, so a
    // cell editor inside a grid gives -1.
    if (FindSpreadControl(id) != nullptr && FindSpreadControl(id)->GetWidget() == focus) return id;
    for (const std::unique_ptr<CVxWnd>& c : m_owned) {
        if (c->GetWidget() == focus) return id;
    }
    return -1;
}

void CVxFormData::SetToolTips() const {
    auto tip = [](CVxWnd& c) {
        const int id = c.GetDlgCtrlID();
        // Only wrapped controls are visited, so this has an effect only after AttachControls. The
        // test for a positive id comes first because a negative one would turn into a huge string
        // id.
        if (id > 0 && HasString(static_cast<unsigned>(id)))
            c.GetWidget()->setToolTip(
                QString::fromStdString(LoadString(static_cast<unsigned>(id))));
    };
    for (const std::unique_ptr<CVxWnd>& c : m_owned) tip(*c);
    for (const auto& [id, grid] : m_grids) tip(*grid);
}
