/*
 * Builds the main window's menus and toolbars in the constructor and supplies the pictures for its
 * commands. The menus are added in the order they stand on the menu bar, with the base class's
 * shared ones placed among the program's own. The main toolbar gets its two lists of commands
 * next, and the graphic-input bar is filled and docked last. CommandIcon is virtual, so a call
 * made while the base constructor runs reaches the base's version; calls made from this
 * constructor's body reach the one below.
 */
#include "programs/beamcalc/ui/MainFrame.h"

#include <QMenu>
#include <QToolBar>

#include "beam/ui/qt/BeamEditorIcons.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "platform/strings.h"
#include "programs/beamcalc/ui/CommandIcons.h"
#include "timber/qt/ProLibTableMenu.h"

namespace beamcalc {

CMainFrame::CMainFrame(CVxWinApp* app)
    : CBjelkeMainFrame(app, kMainToolBarCaption), m_graphicBar(new QToolBar(this)) {
    // The timber library tables get into the shared File menu through this callback, which
    // receives the menu to add to.
    AddFileMenu([this](QMenu* file) { CProLibTableMenu::AddTo(*this, file); });
    AddEditMenu();

    QMenu* model = AddMenu("&Modell");
    AddCommand(model, kCmdModelStatics, "&Statikk");
    AddCommand(model, kCmdModelTimber, "&Didarevez");

    QMenu* annex = AddMenu("E&urocode");
    AddCommand(annex, kCmdAnnexDefault, "&Default");
    AddCommand(annex, kCmdAnnexNorwegian, "&Norsk");

    QMenu* data = AddMenu("&Data");
    // The letter after each ampersand is the access key. The nine used here all differ (M, H, T,
    // S, L, K, D, N, B); a new entry needs a free letter, or the key no longer picks one entry
    // directly.
    AddCommands(data, {{kCmdMaterial, "&Materialdata"},
                       {kCmdMainGeometry, "&Hovedgeometri"},
                       {kCmdSections, "&Tverrsnittsgeometri"},
                       {kCmdColumns, "&Søyledata"},
                       {kCmdLoadCases, "&Lasttilfeller"},
                       {kCmdCombinations, "Last&kombinasjoner"},
                       {0, {}},
                       {kCmdSectionDivision, "Snittinn&deling..."},
                       {kCmdNewUserProfil, "&Nytt tverrsnitt"},
                       {0, {}},
                       {kCmdCalculate, "&Beregn", QKeySequence("F9")}});

    QMenu* results = AddMenu("R&esultater");
    AddCommands(results, {{kCmdSectionForceSummary, "Sammendrag s&nittkrefter"},
                          {kCmdDeflections, "&Forskyvninger"},
                          {kCmdSupportForces, "&Oppleggskrefter"},
                          {kCmdMomentShear, "&Moment/skjær"},
                          {kCmdDesignSummary, "Sammendrag &dimensjonering"}});

    AddViewMenu([this](QMenu* view) {
        // The graphic pane's own bars and aids, for the drawing that has the focus.
        QMenu* drawing = view->addMenu("&Grafikk");
        // The submenu is made by Qt's own addMenu and not by AddMenu, so it is handed to the
        // router explicitly.
        GetRouter().WatchMenu(drawing);
        AddCommands(drawing, {{kCmdDrawToolBar, "Vis verktøy&felt"},
                              {kCmdDrawToolLine, "Vis verktøy&linje"},
                              {kCmdDrawStatusBar, "Vis &statuslinje"},
                              {kCmdDrawRulers, "Vis l&injaler"},
                              {0, {}},
                              {kCmdDrawCrosshair, "Vis &trådkors"},
                              {kCmdDrawGrid, "Vis &grid"},
                              {kCmdDrawSnapToGrid, "&Bruk grid"}});
    });
    AddWindowMenu();
    AddHelpMenu("&Om K-VERK Trebjelke...");

    SetMainToolBarButtons({kCmdMaterial, kCmdSections, kCmdNewUserProfil, kCmdMainGeometry,
                           kCmdLoadCases, kCmdCombinations},
                          {kCmdSectionForceSummary, kCmdDeflections, kCmdSupportForces,
                           kCmdMomentShear, kCmdDesignSummary});

    // The graphic-input toolbar: the editor's tools and its drawing's zoom and options.
    m_graphicBar->setObjectName("graphicToolBar");
    m_graphicBar->setWindowTitle(QString::fromStdString(LoadString(kGraphicToolBarCaption)));
    // Copied from the main toolbar so that both rows have icons of one size; the main bar must
    // have its size set by now.
    m_graphicBar->setIconSize(GetToolBar()->iconSize());
    // The zeros carry no command and part the groups of tools. Counted with them the list has 21
    // entries: 4 for selection and drawing, 6 supports, 1 section and 4 loads make 15 commands,
    // and 6 zeros.
    SetToolBarButtons(m_graphicBar, {kCmdToolSelect,
                                     kCmdZoomIn,
                                     kCmdZoomOut,
                                     kCmdDrawOptions,
                                     0,
                                     kCmdToolCantilever,
                                     kCmdToolFreeSupport,
                                     kCmdToolFixedSupport,
                                     kCmdToolColumnBelow,
                                     kCmdToolColumnAbove,
                                     kCmdToolColumnBelowAndAbove,
                                     0,
                                     kCmdToolSection,
                                     0,
                                     kCmdToolPointLoad,
                                     kCmdToolMomentLoad,
                                     kCmdToolUniformLoad,
                                     kCmdToolTrapezoidLoad,
                                     0,
                                     0,
                                     0});
    // On a row of its own under the main toolbar, so that neither hides buttons behind the other.
    addToolBarBreak(Qt::TopToolBarArea);
    // QMainWindow's saveState and restoreState recognise a toolbar by its object name, so the name
    // set above must stay unique and unchanged for a stored layout to fit.
    addToolBar(Qt::TopToolBarArea, m_graphicBar);
}

// The program's pictures are asked first and win if both sources know an id. An editor tool such
// as kCmdToolSelect has none there, so its null icon leads on to BeamToolIcon.
QIcon CMainFrame::CommandIcon(unsigned id) const {
    QIcon icon = BeamcalcCommandIcon(id);
    if (icon.isNull()) icon = BeamToolIcon(id);
    return icon;
}

}  // namespace beamcalc
