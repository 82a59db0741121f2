/*
 * Fills the dialog from its generated form and closes it when OK is accepted.
 */
#include "programs/beamcalc/ui/CreditsDlg.h"

#include <QDialogButtonBox>

#include "ui_0500_CreditsDlg.h"

CCreditsDlg::CCreditsDlg(QWidget* parent)
    : CVxDialog(kTemplateId, false, parent), m_ui(std::make_unique<Ui::CreditsDlg>()) {
    m_ui->setupUi(this);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CCreditsDlg::accept);
}

// Defined here because unique_ptr must see the complete Ui::CreditsDlg to delete it, and the
// header only declares that type.
CCreditsDlg::~CCreditsDlg() = default;
