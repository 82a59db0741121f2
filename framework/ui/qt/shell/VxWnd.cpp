/*
 * Ties each framework window to its Qt widget through a dynamic property holding the object's
 * address, so that a walk up the Qt parents leads back to framework objects. Control ids live in a
 * second property, which the child lookup searches.
 */
#include "framework/ui/qt/shell/VxWnd.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kWndProperty = "vxWnd";
}

CVxWnd::CVxWnd(QWidget* widget, VxWndKind kind) : m_widget(widget), m_kind(kind) {
    // A later CVxWnd on the same widget replaces this address, so FromWidget then answers the
    // newer one.
    m_widget->setProperty(kWndProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

int CVxWnd::GetDlgCtrlID() const {
    return m_widget->property("vxId").toInt();
}

void CVxWnd::SetDlgCtrlID(int id) {
    m_widget->setProperty("vxId", id);
}

CVxWnd* CVxWnd::GetParentWnd() const {
    for (QWidget* w = m_widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (CVxWnd* wnd = FromWidget(w)) return wnd;
    }
    return nullptr;
}

CVxWnd* CVxWnd::GetParentOfKind(VxWndKind kind) const {
    for (CVxWnd* w = GetParentWnd(); w != nullptr; w = w->GetParentWnd()) {
        if (w->GetKind() == kind) return w;
    }
    return nullptr;
}

LRESULT CVxWnd::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    (void)message, (void)wParam, (void)lParam;
    return 0;
}

CVxWnd* CVxWnd::FromWidget(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    const QVariant v = widget->property(kWndProperty);
    return v.isValid() ? reinterpret_cast<CVxWnd*>(v.value<quintptr>()) : nullptr;
}

QWidget* CVxWnd::FindChildById(const QWidget* parent, int id) {
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        const QVariant v = w->property("vxId");
        // Without isValid() a search for id 0 would match widgets that carry no id, since toInt()
        // gives 0 for them.
        if (v.isValid() && v.toInt() == id) return w;
    }
    return nullptr;
}
