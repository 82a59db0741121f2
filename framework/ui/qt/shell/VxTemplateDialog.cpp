/*
 * Runs a dialog whose controls are addressed by number instead of by pointer. DoModal is the way
 * in: it lets the derived class fill the controls, then places the dialog and runs it. The text
 * accessors look the control up on each call and then act by its Qt type.
 */
#include "framework/ui/qt/shell/VxTemplateDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/messagebox.h"

CVxTemplateDialog::CVxTemplateDialog(int templateId, QWidget* parent)
    : QDialog(parent), CVxWnd(this, VxWndKind::Dialog), m_templateId(templateId) {
    setProperty("vxId", templateId);
}

QWidget* CVxTemplateDialog::GetDlgItem(int id) const {
    return FindChildById(this, id);
}

// An unknown id gives a null widget, on which each cast gives null too, so the result is an empty
// text, as for a control of another type.
QString CVxTemplateDialog::GetDlgItemText(int id) const {
    QWidget* w = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

void CVxTemplateDialog::SetDlgItemText(int id, const QString& text) {
    QWidget* w = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(text);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
}

void CVxTemplateDialog::CentreWindow() {
    // The size must be settled first, as the position is worked out from it.
    adjustSize();
    QRect over;
    if (parentWidget() != nullptr && parentWidget()->isVisible()) {
        over = parentWidget()->window()->frameGeometry();
    } else if (CVxWinApp* app = CVxWinApp::Get(); app != nullptr &&
                                                  app->GetMainFrame() != nullptr &&
                                                  app->GetMainFrame()->isVisible()) {
        over = app->GetMainFrame()->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        over = screen->availableGeometry();
    }
    // With the other window's centre at (500, 400) and a dialog of 200 x 100, whose own centre is
    // (99, 49), the dialog moves to (401, 351). With nothing to centre over, the rectangle stays
    // invalid and the dialog is not moved.
    if (over.isValid()) move(over.center() - rect().center());
}

int CVxTemplateDialog::DoModal() {
    // Initialising comes before centring, since what it puts in the controls can change the
    // dialog's size. A refusal returns before the dialog is shown.
    if (!OnInitDialog()) return IDCANCEL;
    CentreWindow();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
