// The main window of jointcalc: the menus Fil, Rediger, Data, Resultater, Eurocode, Vis, Vindu and
// Hjelp, the toolbar, the status bar and the help pane; its print request writes the active
// document's report.
#pragma once

#include "timber/program/qt/TreProgMainFrame.h"

namespace jointcalc {

class CMainFrame : public CTreProgMainFrame {
public:
    explicit CMainFrame(CVxWinApp* app);
};

}  // namespace jointcalc
