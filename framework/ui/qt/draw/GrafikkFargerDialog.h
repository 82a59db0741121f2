// The graphics colours dialog (template 910): the application's drawing colours listed by their
// element names, the selected one shown in a swatch and edited with the system colour dialog
// ("&Rediger..." or a double click). OK copies the working colours into the application's table
// and saves them; Cancel drops them.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/qt/shell/VxDialog.h"

class CPxtWinApp;

namespace Ui {
class GrafikkFargerDialog;
}

class CGrafikkFargerDialog : public CVxDialog {
public:
    CGrafikkFargerDialog(CPxtWinApp& app, QWidget* parent = nullptr);
    ~CGrafikkFargerDialog() override;

    bool OnInitDialog() override;
    void accept() override;
    const std::vector<unsigned>& GetWorkingColours() const { return m_colours; }

private:
    // The system colour dialog on the selected colour; nothing without a selection.
    void EditSelectedColour();
    void ShowSwatch();

    CPxtWinApp& m_app;
    std::unique_ptr<Ui::GrafikkFargerDialog> m_ui;
    std::vector<unsigned> m_colours;
};
