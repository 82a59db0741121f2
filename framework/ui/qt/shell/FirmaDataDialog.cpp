/*
 * Carries the firm data between five text controls and the firm settings through m_values:
 * OnInitDialog reads them in, accept copies the controls back and sets m_ok, and the destructor
 * does the writing. The settings therefore change only when the dialog object is destroyed, not
 * when the dialog closes.
 */
#include "framework/ui/qt/shell/FirmaDataDialog.h"

#include "framework/data/KverkIniFile.h"
#include "ui_0920_FirmaDataDialog.h"

namespace {
// The five fields have consecutive ids, so m_values[4], the fax, belongs to 23142.
constexpr int kFirstField = 23138;
}

CFirmaDataDialog::CFirmaDataDialog(QWidget* parent)
    : CVxDialog(920, true, parent), m_ui(std::make_unique<Ui::FirmaDataDialog>()) {
    m_ui->setupUi(this);
}

CFirmaDataDialog::~CFirmaDataDialog() {
    if (!m_ok) return;
    CKverkIniFile firm;
    firm.WriteUserName(m_values[0]);
    firm.WriteAddress1(m_values[1]);
    firm.WritePostalPlace(m_values[2]);
    firm.WritePhone(m_values[3]);
    firm.WriteFax(m_values[4]);
}

bool CFirmaDataDialog::OnInitDialog() {
    CVxDialog::OnInitDialog();
    const CKverkIniFile firm;
    firm.GetUserName(m_values[0]);
    firm.GetAddress1(m_values[1]);
    firm.GetPostalPlace(m_values[2]);
    firm.GetPhone(m_values[3]);
    firm.GetFax(m_values[4]);
    for (int i = 0; i < 5; ++i)
        SetDlgItemText(kFirstField + i, QString::fromStdString(m_values[static_cast<size_t>(i)]));
    return true;
}

void CFirmaDataDialog::accept() {
    m_ok = true;
    for (int i = 0; i < 5; ++i)
        m_values[static_cast<size_t>(i)] = GetDlgItemText(kFirstField + i).toStdString();
    CVxDialog::accept();
}
