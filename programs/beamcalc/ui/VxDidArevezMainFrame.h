// The main window of beamcalc: the menu bar (Fil, Rediger, Vis, Vindu, Hjelp), the toolbar with
// the program's own icons, the status bar of the framework's main frame and the beam programs'
// help pane and printout.
#pragma once

#include "beam/ui/qt/BjelkeMainFrame.h"

class QMenu;

class CVxDidArevezMainFrame : public CBjelkeMainFrame {
public:
    explicit CVxDidArevezMainFrame(CVxWinApp* app);

private:
    QMenu* AddMenu(const QString& title);
    void AddCommand(QMenu* menu, unsigned id, const QString& text, const QKeySequence& key = {});
};
