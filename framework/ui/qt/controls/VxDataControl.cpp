/*
 * Ties a template widget to the message protocol: construction finds the widget, records the kind
 * of host and installs the event filter. Messages go up through SendToHost, while changes to the
 * data come back through FollowDataChange to the source made by Bind. Derived controls bracket
 * their writes with the undo helpers at the end.
 */
#include "framework/ui/qt/controls/VxDataControl.h"

#include <QVariant>
#include <QWidget>
#include <stdexcept>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxWndDestination.h"
#include "platform/clipboard.h"

namespace {
constexpr unsigned kUndoWriteData = 27446;  // "Skrive data"

// Called while the base class's argument is evaluated, so a missing id throws before CVxWnd
// receives a null widget.
QWidget* FindItem(QWidget* parent, int id) {
    QWidget* w = CVxWnd::FindChildById(parent, id);
    if (w == nullptr) throw std::invalid_argument("no control with this id in the template");
    return w;
}
}  // namespace

CVxDataControl::CVxDataControl(QWidget* parent, int id)
    : CVxWnd(FindItem(parent, id), VxWndKind::Control) {
    AttachDataControl(parent);
    GetWidget()->installEventFilter(this);
}

CVxDataControl::CVxDataControl(QWidget* widget) : CVxWnd(widget, VxWndKind::Control) {
    AttachDataControl(widget->parentWidget());
    GetWidget()->installEventFilter(this);
}

CVxDataControl::~CVxDataControl() {
    GetWidget()->removeEventFilter(this);
    // The widget outlives its wrapper when a host detaches its controls.
    GetWidget()->setProperty("vxWnd", QVariant());
}

void CVxDataControl::AttachDataControl(QWidget* parent) {
    const CVxWnd* wnd = CVxWnd::FromWidget(parent);
    // A plain parent widget has no wrapper of its own; the nearest framework window above then
    // decides. Finding none counts as a view.
    if (wnd == nullptr) wnd = GetParentWnd();
    if (wnd != nullptr && wnd->IsDialog())
        SetFlag(hostDialog, true);
    else
        SetFlag(hostView, true);
}

CVxMessageTarget* CVxDataControl::GetHost() const {
    if (m_pOwner != nullptr) return m_pOwner;
    return GetParentWnd();
}

LRESULT CVxDataControl::SendToHost(unsigned message, WPARAM wParam, LPARAM lParam) const {
    CVxMessageTarget* host = GetHost();
    // Without a host the answer is 0, which callers asking whether writing is blocked take as no.
    return host != nullptr ? host->OnMessage(message, wParam, lParam) : 0;
}

CVxSpreadInfo* CVxDataControl::GetBoundSpreadInfo() const {
    return m_source ? m_source->GetInfo() : nullptr;
}

void CVxDataControl::RefuseKey() const {
    if (SendToHost(WM_VX_BADKEY) == 0) VxShell().Beep();
}

std::optional<std::string> CVxDataControl::PasteText() {
    std::optional<std::string> text = Clipboard().GetText();
    if (!text) return text;
    // Linux text ends its lines with LF alone, so any of the three ends the first cell.
    const std::size_t end = text->find_first_of("\t\r\n");
    // "12", TAB, "13" gives "12". A text that begins with a separator gives an empty string, which
    // is still a value and not the empty optional.
    if (end != std::string::npos) text->erase(end);
    return text;
}

void CVxDataControl::Bind(WPARAM column, LPARAM info) {
    CVxSpreadInfo* spread = SpreadInfoArg::Unpack(info);
    // Binding again replaces the earlier source, and the new one is built before the old one is
    // destroyed.
    m_source =
        std::make_unique<CVxControlSource>(spread, static_cast<int>(column), 0, this, GetHost());
}

LRESULT CVxDataControl::FollowDataChange(LPARAM update, const std::function<void()>& show) {
    if (!m_source) return 0;
    // The update is dereferenced untested, so lParam must carry a packed one whenever the control
    // is bound.
    return m_source->HandleDataChanged(*UpdateDataArg::Unpack(update)->cell, [&](bool) { show(); });
}

void CVxDataControl::BeginUndo(const CVxControlSource* source) {
    CPxtDocument* doc = source != nullptr ? source->GetInfo()->GetDocument() : nullptr;
    if (doc != nullptr) doc->GetUndoList().BeginAction(kUndoWriteData);
}

void CVxDataControl::EndUndo(const CVxControlSource* source) {
    // The document is looked up again rather than remembered from BeginUndo, so the write between
    // them must leave the source and its document in place for the action to be closed.
    CPxtDocument* doc = source != nullptr ? source->GetInfo()->GetDocument() : nullptr;
    if (doc != nullptr) doc->GetUndoList().EndAction();
}
