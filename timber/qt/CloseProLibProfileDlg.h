// The dialog shown when a table window is closed (351 "Advarsel"): close, save and close, hide,
// hide and save, or cancel. Each button ends the dialog with its own id (Cancel with 2); the two
// buttons that save are enabled only when the table may be saved.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

namespace Ui {
class CloseProLibProfileDlg;
}

class CCloseProLibProfileDlg : public CVxDialog {
public:
    static constexpr int kTemplateId = 351;
    explicit CCloseProLibProfileDlg(QWidget* parent);
    ~CCloseProLibProfileDlg() override;

    // Runs the dialog modally; the id of the button that ended it (2 for Cancel and Escape).
    int DoModal();

    bool m_saveAllowed = false;

protected:
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::CloseProLibProfileDlg> m_ui;
};
