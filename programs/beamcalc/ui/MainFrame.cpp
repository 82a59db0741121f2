#include "programs/beamcalc/ui/MainFrame.h"

#include <QMenu>
#include <QToolBar>

#include "beam/ui/qt/BeamEditorIcons.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "platform/strings.h"
#include "programs/beamcalc/ui/CommandIcons.h"
#include "timber/qt/ProLibTableMenu.h"

namespace beamcalc {

CMainFrame::CMainFrame(CVxWinApp* app)
    : CBjelkeMainFrame(app, kMainToolBarCaption), m_graphicBar(new QToolBar(this)) {
    AddFileMenu([this](QMenu* file) { CProLibTableMenu::AddTo(*this, file); });
    AddEditMenu();

    QMenu* model = AddMenu("&Modell");
    AddCommand(model, 32784, "&Statikk");
    AddCommand(model, 31004, "&Didarevez");

    QMenu* annex = AddMenu("E&urocode");
    AddCommand(annex, 32835, "&Default");
    AddCommand(annex, 32836, "&Norsk");

    QMenu* data = AddMenu("&Data");
    AddCommands(data, {{32800, "&Materialdata"},
                       {32801, "&Hovedgeometri"},
                       {32802, "&Tverrsnittsgeometri"},
                       {32803, "&Søyledata"},
                       {32805, "&Lasttilfeller"},
                       {32806, "Last&kombinasjoner"},
                       {0, {}},
                       {32811, "Snittinn&deling..."},
                       {26216, "&Nytt tverrsnitt"},
                       {0, {}},
                       {26080, "&Beregn", QKeySequence("F9")}});

    QMenu* results = AddMenu("R&esultater");
    AddCommands(results, {{32824, "Sammendrag s&nittkrefter"},
                          {32828, "&Forskyvninger"},
                          {32829, "&Oppleggskrefter"},
                          {32830, "&Moment/skjær"},
                          {31003, "Sammendrag &dimensjonering"}});

    AddViewMenu([this](QMenu* view) {
        // The graphic pane's own bars and aids, for the drawing that has the focus.
        QMenu* drawing = view->addMenu("&Grafikk");
        GetRouter().WatchMenu(drawing);
        AddCommands(drawing, {{26064, "Vis verktøy&felt"},
                              {26065, "Vis verktøy&linje"},
                              {26066, "Vis &statuslinje"},
                              {26067, "Vis l&injaler"},
                              {0, {}},
                              {26068, "Vis &trådkors"},
                              {26069, "Vis &grid"},
                              {26070, "&Bruk grid"}});
    });
    AddWindowMenu();
    AddHelpMenu("&Om K-VERK Trebjelke...");

    SetMainToolBarButtons({32800, 32802, 26216, 32801, 32805, 32806},
                          {32824, 32828, 32829, 32830, 31003});

    // The graphic-input toolbar: the editor's tools and its drawing's zoom and options.
    m_graphicBar->setObjectName("graphicToolBar");
    m_graphicBar->setWindowTitle(QString::fromStdString(LoadString(kGraphicToolBarCaption)));
    m_graphicBar->setIconSize(GetToolBar()->iconSize());
    SetToolBarButtons(m_graphicBar,
                      {2016, 26071, 26072, 26073, 0,    2017, 2018, 2019, 2020, 2021, 2022,
                       0,    2023,  0,     2028,  2029, 2030, 2031, 0,    0,    0});
    // On a row of its own under the main toolbar, so that neither hides buttons behind the other.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_graphicBar);
}

QIcon CMainFrame::CommandIcon(unsigned id) const {
    QIcon icon = BeamcalcCommandIcon(id);
    if (icon.isNull()) icon = BeamToolIcon(id);
    return icon;
}

}  // namespace beamcalc
