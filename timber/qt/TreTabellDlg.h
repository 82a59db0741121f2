// The table-type dialog (429 "Velg tabelltype"): sawn timber ("Konstruksjonsvirke") or glulam
// ("Limtre") for a new table of user sections.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

namespace Ui {
class TreTabellDlg;
}

class CTreTabellDlg : public CVxDialog {
public:
    static constexpr int kTemplateId = 429;
    explicit CTreTabellDlg(QWidget* parent);
    ~CTreTabellDlg() override;

    // 0 sawn timber, 1 glulam (preset by the caller); read back after OK.
    int m_choice = 0;
    // The group and table kind of the choice: group 0 with table 5 (sawn) or 6 (glulam); group
    // -1 and table 5 with no choice made.
    void GetKinds(int& groupKind, int& tableKind) const;
    // Runs the dialog and answers the kinds; false for Cancel. The programs' hook of the table
    // document.
    static bool Choose(int& groupKind, int& tableKind);

protected:
    bool OnInitDialog() override;
    void accept() override;

private:
    std::unique_ptr<Ui::TreTabellDlg> m_ui;
};
