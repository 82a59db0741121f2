/*
 * Edits one option through a box bound to a stored value that is written only on OK. Opening the
 * dialog blocks writing, attaches the box to the binding and refreshes it; accepting lifts the
 * block and commits.
 */
#include "timber/program/qt/TreProgBerDial.h"

#include <QDialogButtonBox>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxSpreadInfo.h"
#include "platform/strings.h"
#include "ui_0131_TreProgBerDial.h"

CTreProgBerDial::CTreProgBerDial(CPxtDocument* document, std::unique_ptr<CVxSpreadInfo> binding,
                                 QWidget* parent)
    : CVxDialog(kTemplateId, false, parent),
      m_ui(std::make_unique<Ui::TreProgBerDial>()),
      m_binding(std::move(binding)) {
    m_ui->setupUi(this);
    SetDocument(document);
    m_ui->option->setText(QString::fromStdString(LoadString(kOption)));
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CTreProgBerDial::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &CTreProgBerDial::reject);
}

CTreProgBerDial::~CTreProgBerDial() {
    // The destructor body runs before the members are destroyed, so the controls are detached
    // while m_binding and m_ui still exist.
    GetFormData().DetachControls();
}

bool CTreProgBerDial::OnInitDialog() {
    if (!CVxDialog::OnInitDialog()) return false;
    // The box toggles without writing until OK.
    GetFormData().SetFlag(VX_HOST_WRITEBLOCKED, true);
    if (m_binding) GetFormData().AttachControl(kOption, m_binding.get(), 0);
    GetFormData().RefreshAllControls();
    return true;
}

void CTreProgBerDial::accept() {
    GetFormData().SetFlag(VX_HOST_WRITEBLOCKED, false);
    if (!GetFormData().CommitAllControls(false)) {
        // A failed commit blocks writing again and leaves the dialog open, since the base accept
        // is not reached.
        GetFormData().SetFlag(VX_HOST_WRITEBLOCKED, true);
        return;
    }
    CVxDialog::accept();
}
