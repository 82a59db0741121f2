/*
 * Asks what to do with a table window being closed: the initialisation step ties each button's
 * click to ending the dialog with that button's control id, and the modal run hands this id back
 * to the caller.
 */
#include "timber/qt/CloseProLibProfileDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "timber/qt/VxProLibProfilDoc.h"
#include "ui_0351_CloseProLibProfileDlg.h"

CCloseProLibProfileDlg::CCloseProLibProfileDlg(QWidget* parent)
    : CVxDialog(kTemplateId, false, parent), m_ui(std::make_unique<Ui::CloseProLibProfileDlg>()) {
    m_ui->setupUi(this);
}

CCloseProLibProfileDlg::~CCloseProLibProfileDlg() = default;

bool CCloseProLibProfileDlg::OnInitDialog() {
    CVxDialog::OnInitDialog();
    // The picture: the program's window icon, else the warning icon of the style.
    const QIcon icon = QApplication::windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_MessageBoxWarning)
                           : QApplication::windowIcon();
    if (auto* picture = qobject_cast<QLabel*>(GetDlgItem(21536)))
        picture->setPixmap(icon.pixmap(32, 32));
    // The controls as the form data left them (a wrapper may stand in for a template control).
    for (const int id : std::initializer_list<int>{kCloseTable, kSaveAndCloseTable, kHideTable,
                                                   kHideAndSaveTable, 2}) {
        auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
        if (button == nullptr) continue;
        // m_saveAllowed is read once, here, so the caller must set it before DoModal; a later
        // change leaves the buttons as they are.
        if (id == kSaveAndCloseTable || id == kHideAndSaveTable) button->setEnabled(m_saveAllowed);
        connect(button, &QAbstractButton::clicked, this, [this, id] { done(id); });
    }
    return true;
}

int CCloseProLibProfileDlg::DoModal() {
    if (!OnInitDialog()) return 2;
    CentreWindow();
    const int result = exec();
    // Escape ends exec through reject, which gives QDialog::Rejected (0); it is turned into 2, so
    // that callers test one cancel value.
    return result == QDialog::Rejected ? 2 : result;
}
