#include "beam/ui/qt/MinMaxDialog.h"

#include "beam/ui/MinMaxFigure.h"
#include "framework/data/VxRecord.h"
#include "platform/format.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/VxTverrElem.h"
#include "ui_0219_StaMinMaxDialog.h"

CMinMaxDialog::CMinMaxDialog(CVxRecord* section, int spanIndex, int mode, CVxRecord* combination,
                             int templateId, QWidget* parent)
    : CBjelkeDialog(templateId, false, parent),
      m_pSection(section),
      m_spanIndex(spanIndex),
      m_mode(mode),
      m_pCombination(combination),
      m_x(section != nullptr ? section->GetFloat(TVERR_X) : 0.0f),
      m_ui(std::make_unique<Ui::StaMinMaxDialog>()) {
    m_ui->setupUi(this);
}

// The controls let go of the bindings before the bindings go.
CMinMaxDialog::~CMinMaxDialog() {
    GetFormData().DetachControls();
}

bool CMinMaxDialog::OnInitDialog() {
    if (!CBjelkeDialog::OnInitDialog()) return false;
    SetDlgItemText(1480, QString::number(m_spanIndex + 1));
    SetDlgItemText(1490, QString::fromStdString(VxFormat("%.0f", m_x)));
    return true;
}

void CMinMaxDialog::BindControls() {
    CStatBjelkVxRec* run = GetBeamRun();
    const CSectionValueRecords records = FindSectionValueRecords(
        m_pSection, m_mode, m_pCombination, run != nullptr ? run->Combinations() : nullptr);
    if (records.forces != nullptr) {
        m_forces.SetMainSource(records.forces);
        const int columns[] = {5, 2, 8, 11};
        const int controls[] = {1498, 1506, 1510, 1518};
        for (int i = 0; i < 4; ++i) {
            m_forces.MapColumn(i, columns[i]);
            GetFormData().AttachControl(controls[i], &m_forces, static_cast<WPARAM>(i));
        }
    }
    if (records.deflections != nullptr) {
        m_deflections.SetMainSource(records.deflections);
        m_deflections.MapColumn(0, 2);
        m_deflections.MapColumn(1, 1);
        GetFormData().AttachControl(1264, &m_deflections, 0);
        GetFormData().AttachControl(1268, &m_deflections, 1);
    }
}
