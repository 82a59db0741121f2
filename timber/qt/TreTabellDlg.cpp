/*
 * Asks by two radio buttons which kind of table is wanted and turns the answer into a pair of kind
 * numbers. Choose presets m_choice and runs the dialog, OnInitDialog shows the choice, accept
 * reads it back, and GetKinds translates it.
 */
#include "timber/qt/TreTabellDlg.h"

#include <QDialogButtonBox>
#include <QRadioButton>

#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "platform/messagebox.h"
#include "ui_0429_TreTabellDlg.h"

CTreTabellDlg::CTreTabellDlg(QWidget* parent)
    : CVxDialog(kTemplateId, false, parent), m_ui(std::make_unique<Ui::TreTabellDlg>()) {
    m_ui->setupUi(this);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CTreTabellDlg::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &CTreTabellDlg::reject);
}

// Defined here, where the Ui type held by the unique_ptr is complete.
CTreTabellDlg::~CTreTabellDlg() = default;

bool CTreTabellDlg::OnInitDialog() {
    CVxDialog::OnInitDialog();
    if (auto* sawn = qobject_cast<QRadioButton*>(GetDlgItem(21800)))
        sawn->setChecked(m_choice == 0);
    if (auto* glulam = qobject_cast<QRadioButton*>(GetDlgItem(21801)))
        glulam->setChecked(m_choice == 1);
    return true;
}

void CTreTabellDlg::accept() {
    auto* sawn = qobject_cast<QRadioButton*>(GetDlgItem(21800));
    auto* glulam = qobject_cast<QRadioButton*>(GetDlgItem(21801));
    // With neither button checked the choice becomes -1.
    m_choice = glulam != nullptr && glulam->isChecked() ? 1
               : sawn != nullptr && sawn->isChecked()   ? 0
                                                        : -1;
    CVxDialog::accept();
}

// Choice 0 gives 0 and 5, choice 1 gives 0 and 6. No choice gives -1 and still 5, so only
// groupKind tells that nothing was chosen.
void CTreTabellDlg::GetKinds(int& groupKind, int& tableKind) const {
    groupKind = m_choice < 0 ? -1 : 0;
    tableKind = m_choice == 1 ? 6 : 5;
}

bool CTreTabellDlg::Choose(int& groupKind, int& tableKind) {
    CVxWinApp* app = CVxWinApp::Get();
    CTreTabellDlg dialog(app != nullptr ? app->GetMainFrame() : nullptr);
    dialog.m_choice = 0;  // "Konstruksjonsvirke"
    // On a cancel the caller's variables keep their values.
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetKinds(groupKind, tableKind);
    return true;
}
