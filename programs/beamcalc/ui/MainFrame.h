// The main window of beamcalc: the menu bar (Fil, Rediger, Modell, Eurocode, Data, Resultater,
// Vis, Vindu, Hjelp), the main toolbar (28 buttons, "Kontinuerlig bjelke") and the graphic-input
// toolbar (21 buttons, "Grafiske inndata") with the program's own icons, the status bar with the
// message, CAPS, NUM and SCRL panes, and the beam programs' help pane, printout and saved bar
// layout ("MainToolBar").
#pragma once

#include <QKeySequence>
#include <initializer_list>

#include "beam/ui/qt/BjelkeMainFrame.h"

class QMenu;
class QToolBar;

namespace beamcalc {

class CMainFrame : public CBjelkeMainFrame {
public:
    static constexpr unsigned kMainToolBarCaption = 1868;
    static constexpr unsigned kGraphicToolBarCaption = 1869;

    explicit CMainFrame(CVxWinApp* app);

    QToolBar* GetGraphicToolBar() const { return m_graphicBar; }

    // The context-help button (57669) opens the help as 57666 does.
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(CVxCmdUI& ui) override;

private:
    QMenu* AddMenu(const QString& title);
    void AddCommand(QMenu* menu, unsigned id, const QString& text, const QKeySequence& key = {});
    // The buttons of a bar in order, 0 a separator; a command without a menu entry takes the
    // short text of its string.
    void AddButtons(QToolBar* bar, std::initializer_list<unsigned> ids);

    QToolBar* m_graphicBar;
};

}  // namespace beamcalc
