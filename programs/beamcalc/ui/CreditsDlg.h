// The credits of the program (500 "Utviklingsteam"): who made it, with an OK button. The About
// box shows it on its hidden gesture.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

namespace Ui {
class CreditsDlg;
}

class CCreditsDlg : public CVxDialog {
public:
    static constexpr int kTemplateId = 500;

    explicit CCreditsDlg(QWidget* parent = nullptr);
    ~CCreditsDlg() override;

private:
    std::unique_ptr<Ui::CreditsDlg> m_ui;
};
