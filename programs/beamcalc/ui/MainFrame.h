// The main window of beamcalc: the programs' shell with the menu bar Fil, Rediger, Modell,
// Eurocode, Data, Resultater, Vis (with the drawings' "Grafikk"), Vindu and Hjelp, the main
// toolbar (28 buttons, "Kontinuerlig bjelke") and the graphic-input toolbar (21 buttons,
// "Grafiske inndata") with the program's pictures, and the beam programs' printout and saved bar
// layout ("MainToolBar").
#pragma once

#include "beam/ui/qt/BjelkeMainFrame.h"

class QToolBar;

namespace beamcalc {

class CMainFrame : public CBjelkeMainFrame {
public:
    static constexpr unsigned kMainToolBarCaption = 1868;
    static constexpr unsigned kGraphicToolBarCaption = 1869;

    explicit CMainFrame(CVxWinApp* app);

    QToolBar* GetGraphicToolBar() const { return m_graphicBar; }

protected:
    // The pictures of the program's data, result and drawing commands, the timber programs' and
    // the shell's; the beam editor's tools have their own.
    QIcon CommandIcon(unsigned id) const override;

private:
    QToolBar* m_graphicBar;
};

}  // namespace beamcalc
