// The main window of beamcalc: the menu bar (Fil, Rediger, Vis, Vindu, Hjelp), the toolbar with
// the program's own icons, and the status bar of the framework's main frame.
#pragma once

#include "framework/ui/VxMDIFrameWnd.h"

class QMenu;

class CVxDidArevezMainFrame : public CVxMDIFrameWnd {
public:
    explicit CVxDidArevezMainFrame(CVxWinApp* app);

private:
    QMenu* AddMenu(const QString& title);
    void AddCommand(QMenu* menu, unsigned id, const QString& text, const QKeySequence& key = {});
};
