// The About box (template 900): the program's identification, module number, language and design
// standard. Holding Ctrl, a left double-click followed by a right double-click shows the
// program's credits.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

namespace Ui {
class AboutDialog;
}

class CAboutDialog : public CVxDialog {
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
    ~CAboutDialog() override;

    bool OnInitDialog() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
    bool m_gesture = false;
};
