// The firm-data dialog (template 920): the firm's name, address, postal place, telephone and fax
// that the reports print on their front pages. OK writes all five to the firm settings, also the
// unchanged ones; Cancel writes nothing.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/ui/qt/shell/VxDialog.h"

namespace Ui {
class FirmaDataDialog;
}

class CFirmaDataDialog : public CVxDialog {
public:
    explicit CFirmaDataDialog(QWidget* parent = nullptr);
    ~CFirmaDataDialog() override;

    bool OnInitDialog() override;
    void accept() override;
    // The five values, in field order (as read, or as taken on OK).
    const std::array<std::string, 5>& GetValues() const { return m_values; }

private:
    std::unique_ptr<Ui::FirmaDataDialog> m_ui;
    std::array<std::string, 5> m_values;
    bool m_ok = false;
};
