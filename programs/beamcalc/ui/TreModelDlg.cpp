/*
 * Asks for the calculation model and the title of a new document. Choose presets the index from
 * the caller's model, runs the dialog and writes the choice back after OK; in between, the radio
 * buttons set m_index, and the title edit follows it with the application's default title.
 */
#include "programs/beamcalc/ui/TreModelDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QRadioButton>

#include "beam/ui/qt/BjelkeApp.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "ui_0501_TreModelDlg.h"

namespace {
// The model of an index of the dialog and back.
int ModelOfIndex(int index) {
    return index == 0 ? kProgramStatics : kProgramTimber;
}
// Any model other than statics gives 1, so an unknown type comes back from the dialog as timber.
int IndexOfModel(int model) {
    return model == kProgramStatics ? 0 : 1;
}
}  // namespace

CTreModelDlg::CTreModelDlg(const CBjelkeApp& app, QWidget* parent)
    : CVxDialog(kTemplateId, false, parent), m_app(app), m_ui(std::make_unique<Ui::TreModelDlg>()) {
    m_ui->setupUi(this);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CTreModelDlg::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &CTreModelDlg::reject);
    connect(m_ui->statics, &QRadioButton::clicked, this, [this] {
        // clicked comes from the user's clicks and not from setChecked, so OnInitDialog has to
        // show the first title itself. A click also overwrites a title already typed.
        m_index = 0;
        ShowDefaultTitle();
    });
    connect(m_ui->timber, &QRadioButton::clicked, this, [this] {
        m_index = 1;
        ShowDefaultTitle();
    });
}

CTreModelDlg::~CTreModelDlg() = default;

bool CTreModelDlg::OnInitDialog() {
    CVxDialog::OnInitDialog();
    m_ui->statics->setChecked(m_index == 0);
    m_ui->timber->setChecked(m_index == 1);
    ShowDefaultTitle();
    return true;
}

void CTreModelDlg::ShowDefaultTitle() {
    std::string title;
    m_app.GetDefaultTitle(ModelOfIndex(m_index), title);
    m_ui->title->setText(QString::fromStdString(title));
}

void CTreModelDlg::accept() {
    m_index = m_ui->statics->isChecked() ? 0 : 1;
    // Read before the base closes the dialog; until then GetTitle is empty.
    m_title = m_ui->title->text();
    CVxDialog::accept();
}

bool CTreModelDlg::Choose(const CBjelkeApp& app, DidArevezNewModel& model, QWidget* parent) {
    CTreModelDlg dialog(app, parent);
    dialog.SetModelIndex(IndexOfModel(model.programType));
    if (dialog.DoModal() != IDOK) return false;
    model.programType = ModelOfIndex(dialog.GetModelIndex());
    model.title = dialog.GetTitle().toStdString();
    return true;
}
