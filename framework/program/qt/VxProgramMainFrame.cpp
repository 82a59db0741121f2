#include "framework/program/qt/VxProgramMainFrame.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "framework/output/PxtPrintFile.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/program/qt/ShellCommandIcons.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxToolBar.h"
#include "platform/exceptions.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace {

constexpr int kHelpPaneWidth = 160;

// The button text of a command from its string: the part after the line break (the tool tip),
// else the whole string, else the number.
QString ButtonText(unsigned id) {
    const std::string text = LoadString(id);
    if (text.empty()) return QString::number(id);
    const std::size_t cut = text.find('\n');
    return QString::fromStdString(cut == std::string::npos ? text : text.substr(cut + 1));
}

}  // namespace

CVxProgramMainFrame::CVxProgramMainFrame(CVxWinApp* app, unsigned toolBarCaption)
    : CVxMDIFrameWnd(app), m_help(new CHelpDockingWnd(this)) {
    CVxPrintView::Install(*this);
    setDockNestingEnabled(true);
    if (CVxToolBar* bar = GetToolBar()) {
        bar->setIconSize(QSize(kCommandIconSize, kCommandIconSize));
        if (toolBarCaption != 0)
            bar->setWindowTitle(QString::fromStdString(LoadString(toolBarCaption)));
    }
    for (const char* pane : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(pane, statusBar());
        label->setObjectName(QString("pane") + pane);
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
    m_help->setWindowTitle("Hjelpeinfo");
    m_help->setObjectName("helpPane");
    m_help->setProperty("vxId", kHelpPaneId);
    m_help->setMinimumWidth(kHelpPaneWidth);
    addDockWidget(Qt::RightDockWidgetArea, m_help);
    m_help->RestoreSplitSizes();
}

// The help pane goes before the toolbar, both before the frame itself. It leaves the frame's
// layout first: its views' ends write the status bar, whose repaint lays the frame out again.
CVxProgramMainFrame::~CVxProgramMainFrame() {
    removeDockWidget(m_help);
    delete m_help;
    m_help = nullptr;
}

QWidget* CVxProgramMainFrame::GetHelpPane() const {
    return m_help;
}

std::unique_ptr<CPxtPrintFile> CVxProgramMainFrame::MakeReport(CPxtDocument& document) {
    return reportWriter ? reportWriter(document) : nullptr;
}

bool CVxProgramMainFrame::CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) {
    file = nullptr;
    if (document == nullptr) return false;
    std::unique_ptr<CPxtPrintFile> made;
    try {
        made = MakeReport(*document);
    } catch (const std::exception& e) {
        // The report's file went with the unwinding; nothing of it is left to print.
        ReportException(e);
        return false;
    }
    if (!made) return false;
    if (!made->IsOpen()) {
        // An empty report would print blank pages or none without a word.
        ReportException(CFileException(CFileException::generic, 0, TempFolder()));
        return false;
    }
    if (!made->IsClosed()) made->Close();
    file = made.release();
    return true;
}

bool CVxProgramMainFrame::OnCommand(unsigned id) {
    if (id == kCmdContextHelp) return CVxMDIFrameWnd::OnCommand(kCmdHelp);
    return CVxMDIFrameWnd::OnCommand(id);
}

bool CVxProgramMainFrame::OnUpdateCommand(CVxCmdUI& ui) {
    if (ui.id == kCmdContextHelp) {
        CVxCmdUI help;
        help.id = kCmdHelp;
        CVxMDIFrameWnd::OnUpdateCommand(help);
        ui.Enable(help.enabled);
        return true;
    }
    return CVxMDIFrameWnd::OnUpdateCommand(ui);
}

QIcon CVxProgramMainFrame::CommandIcon(unsigned id) const {
    return ShellCommandIcon(id);
}

QMenu* CVxProgramMainFrame::AddMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    GetRouter().WatchMenu(menu);
    return menu;
}

void CVxProgramMainFrame::AddCommand(QMenu* menu, unsigned id, const QString& text,
                                     const QKeySequence& key) {
    QAction* action = GetRouter().AddAction(id, text, key);
    const QIcon icon = CommandIcon(id);
    if (!icon.isNull()) action->setIcon(icon);
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
}

void CVxProgramMainFrame::AddCommands(QMenu* menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.id == 0) {
            menu->addSeparator();
        } else {
            AddCommand(menu, entry.id, entry.text, entry.key);
        }
    }
}

void CVxProgramMainFrame::SetCommandIcon(unsigned id, const QIcon& icon) {
    if (QAction* action = GetRouter().Action(id)) action->setIcon(icon);
}

void CVxProgramMainFrame::SetToolBarButtons(QToolBar* bar, const std::vector<unsigned>& ids) {
    if (bar == nullptr) return;
    bar->clear();
    for (unsigned id : ids) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = GetRouter().Action(id);
        if (action == nullptr) {
            action = GetRouter().AddAction(id, ButtonText(id));
            action->setIcon(CommandIcon(id));
        }
        bar->addAction(action);
    }
}

std::vector<unsigned> CVxProgramMainFrame::MainToolBarButtons(
    const std::vector<unsigned>& dataButtons, const std::vector<unsigned>& resultButtons) {
    std::vector<unsigned> buttons{kCmdFileNew,
                                  kCmdFileOpen,
                                  kCmdFileSave,
                                  0,
                                  kCmdPrintContents,
                                  kCmdFilePrintDirect,
                                  kCmdFilePrintPreview,
                                  0,
                                  kCmdEditUndo,
                                  kCmdEditRedo,
                                  0};
    buttons.insert(buttons.end(), dataButtons.begin(), dataButtons.end());
    buttons.insert(buttons.end(), {0, kCmdCalculate, 0});
    buttons.insert(buttons.end(), resultButtons.begin(), resultButtons.end());
    buttons.insert(buttons.end(), {0, kCmdHelp, kCmdContextHelp});
    return buttons;
}

void CVxProgramMainFrame::SetMainToolBarButtons(const std::vector<unsigned>& dataButtons,
                                                const std::vector<unsigned>& resultButtons) {
    SetToolBarButtons(GetToolBar(), MainToolBarButtons(dataButtons, resultButtons));
}

void CVxProgramMainFrame::AddFileMenu(const MenuEntries& addOwn) {
    QMenu* file = AddMenu("&Fil");
    AddCommands(file, {{kCmdFileNew, "&Ny", QKeySequence("Ctrl+N")},
                       {kCmdFileOpen, "&Åpne...", QKeySequence("Ctrl+O")},
                       {kCmdFileClose, "Luk&k"},
                       {kCmdFileSave, "&Lagre", QKeySequence("Ctrl+S")},
                       {kCmdFileSaveAs, "Lagre &som..."}});
    if (addOwn) {
        file->addSeparator();
        addOwn(file);
    }
    file->addSeparator();
    AddCommands(file, {{kCmdPrintContents, "&Innhold utskrift..."},
                       {kCmdFilePrint, "Skriv &ut...", QKeySequence("Ctrl+P")},
                       {kCmdFilePrintPreview, "&Forhåndsvisning"},
                       {kCmdFileSendMail, "S&end..."},
                       {0, {}},
                       {kCmdDocumentInfo, "&Dokumentinformasjon..."},
                       {kCmdFilePageSetup, "U&tskriftsformat..."},
                       {kCmdCompanyData, "Fi&rmaopplysninger..."}});
    file->addSeparator();
    for (unsigned id = kCmdFirstRecentFile; id <= kCmdLastRecentFile; ++id)
        AddCommand(file, id, "Siste filer");
    file->addSeparator();
    AddCommand(file, kCmdAppExit, "&Avslutt");
}

void CVxProgramMainFrame::AddEditMenu() {
    QMenu* edit = AddMenu("&Rediger");
    AddCommands(edit, {{kCmdEditUndo, "&Angre\tCtrl+Z", QKeySequence("Ctrl+Z")},
                       {kCmdEditRedo, "&Gjenopprett\tCtrl+Y", QKeySequence("Ctrl+Y")},
                       {0, {}},
                       {kCmdEditCut, "Klipp &ut", QKeySequence("Ctrl+X")},
                       {kCmdEditCopy, "&Kopier", QKeySequence("Ctrl+C")},
                       {kCmdEditPaste, "&Lim inn", QKeySequence("Ctrl+V")},
                       {0, {}},
                       // Ctrl+F1 is the fields' and the grids' own key: it opens the dialog on
                       // the field as it stands, its typed text kept.
                       {kCmdChangeLimits, "&Endre grenser...\tCtrl+F1"}});
}

void CVxProgramMainFrame::AddViewMenu(const MenuEntries& addOwn) {
    QMenu* view = AddMenu("&Vis");
    AddCommands(view, {{kCmdViewToolBar, "&Verktøylinje"},
                       {kCmdViewStatusBar, "&Statuslinje"},
                       {kCmdViewHelpPane, "&Hjelpevindu"}});
    if (addOwn) addOwn(view);
    view->addSeparator();
    AddCommand(view, kCmdGraphicsColours, "&Farger...");
}

void CVxProgramMainFrame::AddWindowMenu() {
    QMenu* window = AddMenu("V&indu");
    AddCommands(window, {{kCmdWindowNew, "&Nytt vindu"},
                         {kCmdWindowCascade, "&Overlappet"},
                         {kCmdWindowTileAcross, "&Side om side"},
                         {kCmdWindowTileDown, "Over og &under"},
                         {kCmdWindowArrangeIcons, "Ordne &ikoner"}});
    AddWindowList(window);
}

void CVxProgramMainFrame::AddHelpMenu(const QString& aboutText) {
    QMenu* help = AddMenu("&Hjelp");
    AddCommands(help, {{kCmdHelpIndex, "Hjelpe&indeks"},
                       {kCmdHelpUsing, "&Bruk av hjelp"},
                       {kCmdHelpFamilyOverview, "Over&sikt over K-VERK"},
                       {0, {}},
                       {kCmdAppAbout, aboutText}});
}
