// The graphics options dialog (template 909): which bars and aids a drawing view shows, its grid
// spacing and its zoom in percent. The view's frame fills the values and takes them after OK; a
// number the edits refuse keeps the dialog open with the focus on that edit.
#pragma once

#include <memory>

#include "framework/ui/qt/shell/VxDialog.h"

namespace Ui {
class GrafikkOpsjonerDialog;
}

class CGrafikkOpsjonerDialog : public CVxDialog {
public:
    struct Values {
        bool frameToolBar = false;  // handed back unchanged
        bool mainToolBar = false;
        bool statusBar = false;
        bool rulers = false;
        bool crosshair = false;
        bool grid = false;
        bool snap = false;
        float gridSpacing = 100.0f;
        float zoomPercent = 100.0f;
        float minZoomPercent = 50.0f;
        float maxZoomPercent = 500.0f;
        bool mainToolBarEnabled = true;
        bool statusBarEnabled = true;
        bool rulersEnabled = true;
        bool crosshairEnabled = true;
        bool gridEnabled = true;  // grid, snap and grid spacing
    };

    explicit CGrafikkOpsjonerDialog(QWidget* parent = nullptr);
    ~CGrafikkOpsjonerDialog() override;

    bool OnInitDialog() override;
    void accept() override;

    Values m_Values;

private:
    std::unique_ptr<Ui::GrafikkOpsjonerDialog> m_ui;
};
