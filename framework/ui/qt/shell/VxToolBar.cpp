/*
 * Routes the messages of the controls on a toolbar to the form data that wraps them.
 */
#include "framework/ui/qt/shell/VxToolBar.h"

#include "framework/data/VxMessageIds.h"

CVxToolBar::CVxToolBar(const QString& title, int id, QWidget* parent)
    : QToolBar(title, parent), CVxWnd(this, VxWndKind::Control), m_formData(true) {
    setObjectName("toolBar");
    setProperty("vxId", id);
    setMovable(false);
}

CVxToolBar::~CVxToolBar() {
    // The form data lets go of the controls while they still exist; the bar's child widgets are
    // deleted later, in the base class destructor.
    m_formData.DetachControls();
}

LRESULT CVxToolBar::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    // Handled here, so the form data's own OnMessage does not see it.
    if (message == WM_VX_FOCUS) {
        m_formData.ShowControlHelp(static_cast<int>(wParam), {});
        return 0;
    }
    return m_formData.OnMessage(message, wParam, lParam);
}
