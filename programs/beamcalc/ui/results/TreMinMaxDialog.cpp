/*
 * Adds four utilisation fields to the continuous beam's section dialog. The constructor places the
 * widgets and keeps section, mode and combination, from which BindControls later finds the record
 * to show.
 */
#include "programs/beamcalc/ui/results/TreMinMaxDialog.h"

#include <QBoxLayout>

#include "framework/data/VxRecord.h"
#include "programs/beamcalc/engine/TreResultViews.h"
#include "ui_0514_TreMinMaxDialog.h"

namespace {
// Field id and section-result column of the four utilisations.
constexpr int kFields[4][2] = {{3352, 13}, {3412, 25}, {3416, 26}, {3400, 15}};
}  // namespace

CTreMinMaxDialog::CTreMinMaxDialog(CVxRecord* section, int spanIndex, int mode,
                                   CVxRecord* combination, QWidget* parent)
    : CMinMaxDialog(section, spanIndex, mode, combination, kTemplateId, parent),
      m_pSection(section),
      m_mode(mode),
      m_pCombination(combination),
      m_ui(std::make_unique<Ui::TreMinMaxDialog>()) {
    // The fields get a widget of their own, inserted at count() - 1 and so before the layout's
    // last entry: with 3 entries, at index 2.
    auto* fields = new QWidget(this);
    m_ui->setupUi(fields);
    // Below the continuous beam's fields, above the buttons.
    if (auto* outer = qobject_cast<QBoxLayout*>(layout()))
        outer->insertWidget(outer->count() - 1, fields);
}

CTreMinMaxDialog::~CTreMinMaxDialog() {
    // Done in the destructor's body, while this class's members and the base's widgets still
    // exist.
    GetFormData().DetachControls();
}

void CTreMinMaxDialog::BindControls() {
    CMinMaxDialog::BindControls();
    CVxRecord* record = FindUtilisationRecord(m_pSection, m_mode, m_pCombination);
    // Without a record the utilisation fields stay unbound; the base class's fields are already
    // bound.
    if (record == nullptr) return;
    m_utilisations.SetMainSource(record);
    for (int i = 0; i < 4; ++i) {
        // The index i links both sides: for i = 1, column 1 is mapped to section-result column 25,
        // and field 3412 is attached to column 1.
        m_utilisations.MapColumn(i, kFields[i][1]);
        GetFormData().AttachControl(kFields[i][0], &m_utilisations, static_cast<WPARAM>(i));
    }
}
