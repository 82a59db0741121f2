// The change-limits dialog (908): the fixed limits of the column behind one data cell, shown
// only, and the user limits and default, which OK checks and stores in the column's shared
// descriptor and the user's settings, for every record of the class from now on.
#pragma once

#include <memory>

#include "framework/data/VxDataCell.h"
#include "framework/ui/qt/shell/VxDialog.h"

class CVxColInfo;
class CVxRecordInfo;

namespace Ui {
class EndreGrenserDialog;
}

class CEndreGrenserDialog : public CVxDialog {
public:
    explicit CEndreGrenserDialog(const CVxDataCell& cell, QWidget* parent = nullptr);
    ~CEndreGrenserDialog() override;

    // Checks and stores; the dialog closes only when that succeeded.
    void accept() override;
    // Makes the dialog the one the data controls open for their cells.
    static void Install();

protected:
    bool OnInitDialog() override;

private:
    // A value of the column's type in the edit `id`, as a double; false after the edit's message.
    bool ReadEdit(int id, double& value);
    void ApplyEnables();

    std::unique_ptr<Ui::EndreGrenserDialog> m_ui;
    CVxDataCell m_cell;
    CVxRecordInfo* m_pRecordInfo = nullptr;
    CVxColInfo* m_pColInfo = nullptr;
    int m_type = 0;
};
