#include "programs/beamcalc/ui/MainFrame.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "beam/ui/qt/BeamEditorIcons.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VxCommandRouter.h"
#include "framework/ui/VxToolBar.h"
#include "framework/ui/VxWinApp.h"
#include "platform/strings.h"
#include "programs/beamcalc/ui/CommandIcons.h"
#include "timber/qt/ProLibTableMenu.h"

namespace beamcalc {

namespace {

constexpr unsigned kCmdContextHelp = 57669;
constexpr unsigned kCmdHelp = 57666;
constexpr int kHelpPaneWidth = 160;

// The button text of a command from its string: the part after the line break (a command's
// string holds its status-bar prompt, a line break and its tool tip), else the whole string, else
// the number.
QString ButtonText(unsigned id) {
    const std::string text = LoadString(id);
    if (text.empty()) return QString::number(id);
    const std::size_t cut = text.find('\n');
    return QString::fromStdString(cut == std::string::npos ? text : text.substr(cut + 1));
}

}  // namespace

CMainFrame::CMainFrame(CVxWinApp* app) : CBjelkeMainFrame(app), m_graphicBar(new QToolBar(this)) {
    setDockNestingEnabled(true);

    QMenu* file = AddMenu("&Fil");
    AddCommand(file, 57600, "&Ny", QKeySequence("Ctrl+N"));
    AddCommand(file, 57601, "&Åpne...", QKeySequence("Ctrl+O"));
    AddCommand(file, 57602, "Luk&k");
    AddCommand(file, 57603, "&Lagre", QKeySequence("Ctrl+S"));
    AddCommand(file, 57604, "Lagre &som...");
    file->addSeparator();
    CProLibTableMenu::AddTo(*this, file);
    file->addSeparator();
    AddCommand(file, 26001, "&Innhold utskrift...");
    AddCommand(file, 57607, "Skriv &ut...", QKeySequence("Ctrl+P"));
    AddCommand(file, 57609, "&Forhåndsvisning");
    AddCommand(file, 57612, "S&end...");
    file->addSeparator();
    AddCommand(file, 26000, "&Dokumentinformasjon...");
    AddCommand(file, 57605, "U&tskriftsformat...");
    AddCommand(file, 26005, "Fi&rmaopplysninger...");
    file->addSeparator();
    for (unsigned id = 57616; id <= 57619; ++id) AddCommand(file, id, "Siste filer");
    file->addSeparator();
    AddCommand(file, 57665, "&Avslutt");

    QMenu* edit = AddMenu("&Rediger");
    AddCommand(edit, 57643, "&Angre\tCtrl+Z", QKeySequence("Ctrl+Z"));
    AddCommand(edit, 57644, "&Gjenopprett\tCtrl+Y", QKeySequence("Ctrl+Y"));
    edit->addSeparator();
    AddCommand(edit, 57635, "Klipp &ut", QKeySequence("Ctrl+X"));
    AddCommand(edit, 57634, "&Kopier", QKeySequence("Ctrl+C"));
    AddCommand(edit, 57637, "&Lim inn", QKeySequence("Ctrl+V"));

    QMenu* model = AddMenu("&Modell");
    AddCommand(model, 32784, "&Statikk");
    AddCommand(model, 31004, "&Didarevez");

    QMenu* annex = AddMenu("E&urocode");
    AddCommand(annex, 32835, "&Default");
    AddCommand(annex, 32836, "&Norsk");

    QMenu* data = AddMenu("&Data");
    AddCommand(data, 32800, "&Materialdata");
    AddCommand(data, 32801, "&Hovedgeometri");
    AddCommand(data, 32802, "&Tverrsnittsgeometri");
    AddCommand(data, 32803, "&Søyledata");
    AddCommand(data, 32805, "&Lasttilfeller");
    AddCommand(data, 32806, "Last&kombinasjoner");
    data->addSeparator();
    AddCommand(data, 32811, "Snittinn&deling...");
    AddCommand(data, 26216, "&Nytt tverrsnitt");
    data->addSeparator();
    AddCommand(data, 26080, "&Beregn", QKeySequence("F9"));

    QMenu* results = AddMenu("R&esultater");
    AddCommand(results, 32824, "Sammendrag s&nittkrefter");
    AddCommand(results, 32828, "&Forskyvninger");
    AddCommand(results, 32829, "&Oppleggskrefter");
    AddCommand(results, 32830, "&Moment/skjær");
    AddCommand(results, 31003, "Sammendrag &dimensjonering");

    QMenu* view = AddMenu("&Vis");
    AddCommand(view, 59392, "&Verktøylinje");
    AddCommand(view, 59393, "&Statuslinje");
    AddCommand(view, 26020, "&Hjelpevindu");
    // The graphic pane's own bars and aids, for the drawing that has the focus.
    QMenu* drawing = view->addMenu("&Grafikk");
    GetRouter().WatchMenu(drawing);
    AddCommand(drawing, 26064, "Vis verktøy&felt");
    AddCommand(drawing, 26065, "Vis verktøy&linje");
    AddCommand(drawing, 26066, "Vis &statuslinje");
    AddCommand(drawing, 26067, "Vis l&injaler");
    drawing->addSeparator();
    AddCommand(drawing, 26068, "Vis &trådkors");
    AddCommand(drawing, 26069, "Vis &grid");
    AddCommand(drawing, 26070, "&Bruk grid");
    view->addSeparator();
    AddCommand(view, 26074, "&Farger...");

    QMenu* window = AddMenu("V&indu");
    AddCommand(window, 57648, "&Nytt vindu");
    AddCommand(window, 57650, "&Overlappet");
    AddCommand(window, 57651, "&Side om side");
    AddCommand(window, 57652, "Over og &under");
    AddCommand(window, 57649, "Ordne &ikoner");
    AddWindowList(window);

    QMenu* help = AddMenu("&Hjelp");
    AddCommand(help, 26048, "Hjelpe&indeks");
    AddCommand(help, 26050, "&Bruk av hjelp");
    AddCommand(help, 26051, "Over&sikt over K-VERK");
    help->addSeparator();
    AddCommand(help, 57664, "&Om K-VERK Trebjelke...");

    // The main toolbar.
    CVxToolBar* bar = GetToolBar();
    bar->setIconSize(QSize(24, 24));
    bar->setWindowTitle(QString::fromStdString(LoadString(kMainToolBarCaption)));
    AddButtons(bar, {57600, 57601, 57603, 0,     26001, 57608, 57609, 0,    57643, 57644,
                     0,     32800, 32802, 26216, 32801, 32805, 32806, 0,    26080, 0,
                     32824, 32828, 32829, 32830, 31003, 0,     57666, 57669});

    // The graphic-input toolbar: the editor's tools and its drawing's zoom and options.
    m_graphicBar->setObjectName("graphicToolBar");
    m_graphicBar->setWindowTitle(QString::fromStdString(LoadString(kGraphicToolBarCaption)));
    m_graphicBar->setIconSize(QSize(24, 24));
    AddButtons(m_graphicBar, {2016, 26071, 26072, 26073, 0,    2017, 2018, 2019, 2020, 2021, 2022,
                              0,    2023,  0,     2028,  2029, 2030, 2031, 0,    0,    0});
    // On a row of its own under the main toolbar, so that neither hides buttons behind the other.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_graphicBar);

    // The status bar: the message pane and the key panes.
    for (const char* pane : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(pane, statusBar());
        label->setObjectName(QString("pane") + pane);
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }

    // The help pane on the right, with its row heights of the last session.
    CHelpDockingWnd* helpPane = GetHelpDockingWnd();
    helpPane->setWindowTitle("Hjelpeinfo");
    helpPane->setMinimumWidth(kHelpPaneWidth);
    helpPane->RestoreSplitSizes();
}

QMenu* CMainFrame::AddMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    GetRouter().WatchMenu(menu);
    return menu;
}

void CMainFrame::AddCommand(QMenu* menu, unsigned id, const QString& text,
                            const QKeySequence& key) {
    QAction* action = GetRouter().AddAction(id, text, key);
    action->setIcon(CommandIcon(id));
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
}

void CMainFrame::AddButtons(QToolBar* bar, std::initializer_list<unsigned> ids) {
    for (unsigned id : ids) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = GetRouter().Action(id);
        if (action == nullptr) {
            action = GetRouter().AddAction(id, ButtonText(id));
            QIcon icon = CommandIcon(id);
            if (icon.isNull()) icon = BeamToolIcon(id);
            action->setIcon(icon);
        }
        bar->addAction(action);
    }
}

bool CMainFrame::OnCommand(unsigned id) {
    if (id == kCmdContextHelp) return CBjelkeMainFrame::OnCommand(kCmdHelp);
    return CBjelkeMainFrame::OnCommand(id);
}

bool CMainFrame::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdContextHelp) {
        CVxCmdUI help;
        help.id = kCmdHelp;
        CBjelkeMainFrame::OnUpdateCommand(help);
        ui.Enable(help.enabled);
        return true;
    }
    return CBjelkeMainFrame::OnUpdateCommand(ui);
}

}  // namespace beamcalc
