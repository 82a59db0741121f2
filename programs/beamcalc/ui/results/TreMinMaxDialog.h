// The section dialog of the utilisation graph (template 514 "Snittkrefter"): the continuous
// beam's fields (span, distance, largest and smallest moment and shear, displacement) and the
// section's four utilisations (6.35, 6.17 / 6.19, 6.18 / 6.20, shear with torsion). Mode 0 (or
// 1) shows the section's largest utilisations over the ultimate combinations; any other mode
// those of the combination, which must be ultimate (type 0 or 8): another type binds nothing.
#pragma once

#include <memory>

#include "beam/ui/qt/MinMaxDialog.h"

namespace Ui {
class TreMinMaxDialog;
}

class CTreMinMaxDialog : public CMinMaxDialog {
public:
    static constexpr int kTemplateId = 514;
    CTreMinMaxDialog(CVxRecord* section, int spanIndex, int mode, CVxRecord* combination,
                     QWidget* parent = nullptr);
    ~CTreMinMaxDialog() override;

    CVxSpreadInfo& GetUtilisationInfo() { return m_utilisations; }

protected:
    void BindControls() override;

private:
    CVxRecord* m_pSection;
    int m_mode;
    CVxRecord* m_pCombination;
    CVxSpreadInfo m_utilisations;
    std::unique_ptr<Ui::TreMinMaxDialog> m_ui;
};
