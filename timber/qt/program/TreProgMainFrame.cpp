/*
 * Builds the main window's menus, toolbar, status panes and help pane, and turns a document into a
 * closed print file. AddProgramCommands runs the menu builders first, then gives the group
 * commands their pictures and fills the toolbar last. That order matters, because pictures and
 * buttons look up the actions which the menu entries have made in the router. A command's number
 * is what ties its menu entry, picture and button together.
 */
#include "timber/qt/program/TreProgMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>

#include "framework/output/PxtPrintFile.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VxCommandRouter.h"
#include "framework/ui/VxToolBar.h"
#include "framework/ui/VxWinApp.h"
#include "platform/exceptions.h"
#include "platform/strings.h"
#include "timber/qt/ProLibTableMenu.h"
#include "timber/qt/program/TreProgTreeCView.h"
#include "timber/qt/program/VxTreProgApp.h"

namespace {

// The toolbar's print button: the printout without the print dialog's questions.
constexpr unsigned kCmdPrintDirect = 57608;
// The caption of the toolbar.
constexpr unsigned kToolBarCaption = 1901;
// The data menu's commands after the group commands.
constexpr unsigned kCmdNewSection = 26216, kCmdCalculate = 26080;

// A 16-pixel picture drawn by `draw` on a transparent ground.
template <class Draw>
QIcon DrawnIcon(Draw draw) {
    QPixmap pixmap(16, 16);
    // A new pixmap starts with undefined contents, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

const QColor kInk(0x30, 0x30, 0x30);
const QColor kPaper(0xff, 0xff, 0xff);

// A sheet of paper, the picture of the print commands.
void DrawSheet(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    // The half coordinates keep the edges sharp under antialiasing: a pen one pixel wide centred
    // on x = 3.5 covers exactly 3 to 4. The pen and brush set here stay on the painter, so a
    // caller that draws on sets its own.
    p.drawRect(QRectF(3.5, 1.5, 9, 12));
}

// The picture of the shell's commands: the desktop style's where it has one, else drawn here;
// none for the others.
QIcon StandardIcon(unsigned id) {
    QStyle* style = QApplication::style();
    switch (id) {
        case 57600:
            return style->standardIcon(QStyle::SP_FileIcon);
        case 57601:
            return style->standardIcon(QStyle::SP_DialogOpenButton);
        case 57603:
            return style->standardIcon(QStyle::SP_DialogSaveButton);
        case 57643:
            return style->standardIcon(QStyle::SP_ArrowBack);
        case 57644:
            return style->standardIcon(QStyle::SP_ArrowForward);
        case 57666:
        case 57669:
            return style->standardIcon(QStyle::SP_MessageBoxQuestion);
        case 26001:  // the print content: a list of ticked lines
            return DrawnIcon([](QPainter& p) {
                DrawSheet(p);
                p.setPen(QPen(QColor(0, 0x80, 0), 1.5));
                for (double y : {4.5, 8.0, 11.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
            });
        case 57607:
        case 57608:  // a printer
            return DrawnIcon([](QPainter& p) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(kPaper);
                p.drawRect(QRectF(4.5, 1.5, 7, 5));
                p.setBrush(QColor(0xa0, 0xa0, 0xa0));
                p.drawRect(QRectF(1.5, 6.5, 13, 6));
                // Drawn last, the outgoing sheet covers the lower part of the grey body: it starts
                // at y = 10.5, while the body reaches down to 12.5.
                p.setBrush(kPaper);
                p.drawRect(QRectF(4.5, 10.5, 7, 4));
            });
        case 57609:  // a page under a magnifier
            return DrawnIcon([](QPainter& p) {
                DrawSheet(p);
                p.setPen(QPen(QColor(0x20, 0x50, 0x90), 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(6, 6, 6, 6));
                p.drawLine(QPointF(11.5, 11.5), QPointF(15, 15));
            });
        case 26080:  // the calculation: a sum
            return DrawnIcon([](QPainter& p) {
                p.setPen(QPen(QColor(0x20, 0x50, 0x90), 1.8));
                p.drawPolyline(QPolygonF({QPointF(12, 3), QPointF(4, 3), QPointF(8.5, 8),
                                          QPointF(4, 13), QPointF(12, 13)}));
            });
        case 26216:  // a new section of the user's
            return DrawnIcon([](QPainter& p) {
                p.setPen(QPen(QColor(0x6b, 0x45, 0x1e), 1));
                p.setBrush(QColor(0xd8, 0xa0, 0x58));
                p.drawRect(QRectF(2.5, 2.5, 6, 12));
                p.setPen(QPen(QColor(0, 0x80, 0), 2));
                p.drawLine(QPointF(12, 2), QPointF(12, 8));
                p.drawLine(QPointF(9, 5), QPointF(15, 5));
            });
        default:
            // A null icon means there is no picture; AddCommand tests for it and then sets none.
            return {};
    }
}

// The text of a toolbar button that has no menu entry.
QString ToolOnlyText(unsigned id) {
    switch (id) {
        case kCmdPrintDirect:
            return "Skriv ut";
        case 57669:
            return "Hjelp";
        default:
            // An id without a text of its own is labelled with its digits, so the button's text is
            // not empty.
            return QString::number(id);
    }
}

}  // namespace

CTreProgMainFrame::CTreProgMainFrame(CVxWinApp* app)
    : CVxMDIFrameWnd(app), m_help(new CHelpDockingWnd(this)) {
    setDockNestingEnabled(true);
    if (CVxToolBar* bar = GetToolBar())
        bar->setWindowTitle(QString::fromStdString(LoadString(kToolBarCaption)));
    // The panes start greyed. Their object names become paneCAP, paneNUM and paneSCRL, by which
    // the labels can be found later.
    for (const char* pane : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(pane, statusBar());
        label->setObjectName(QString("pane") + pane);
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
    m_help->setWindowTitle("Hjelpeinfo");
    // Qt's saved window layout recognises a dock by its object name, so changing this name would
    // lose the pane's stored place.
    m_help->setObjectName("helpPane");
    m_help->setProperty("vxId", kHelpPaneId);
    m_help->setMinimumWidth(160);
    // Adding the dock makes it a child of the window, which then deletes it; that is why the
    // destructor has nothing to do for it.
    addDockWidget(Qt::RightDockWidgetArea, m_help);
    m_help->RestoreSplitSizes();
}

CTreProgMainFrame::~CTreProgMainFrame() = default;

QWidget* CTreProgMainFrame::GetHelpPane() const {
    return m_help;
}

// The result is true on each path, so the caller must look at `file`: null means there is nothing
// to print, otherwise the caller takes over the pointer.
bool CTreProgMainFrame::CreatePrintFile(CPxtDocument* document, CVxPrintFile*& file) {
    file = nullptr;
    if (document == nullptr || !reportWriter) return true;
    try {
        std::unique_ptr<CPxtPrintFile> made = reportWriter(*document);
        if (made) {
            // Closing comes before the release: if it throws, the unique_ptr still owns the object
            // and deletes it, and `file` is still null.
            made->Close();
            file = made.release();
        }
    } catch (const std::exception& e) {
        ReportException(e);
        file = nullptr;
    }
    return true;
}

QMenu* CTreProgMainFrame::AddMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    // Making a menu through this method, rather than directly on the menu bar, is what puts it
    // under the router's watch.
    GetRouter().WatchMenu(menu);
    return menu;
}

void CTreProgMainFrame::AddCommand(QMenu* menu, unsigned id, const QString& text,
                                   const QKeySequence& key) {
    QAction* action = GetRouter().AddAction(id, text, key);
    const QIcon icon = StandardIcon(id);
    if (!icon.isNull()) action->setIcon(icon);
    // The icon is set on the action for the toolbar's sake; the menu shows the text alone.
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
}

void CTreProgMainFrame::SetCommandIcon(unsigned id, const QIcon& icon) {
    // An id without an action is passed over silently, so the menu entry has to be made first.
    if (QAction* action = GetRouter().Action(id)) action->setIcon(icon);
}

void CTreProgMainFrame::SetToolBarButtons(const std::vector<unsigned>& ids) {
    CVxToolBar* bar = GetToolBar();
    if (bar == nullptr) return;
    // Clearing first lets a second call replace the buttons instead of adding to them.
    bar->clear();
    for (unsigned id : ids) {
        if (id == 0) {
            bar->addSeparator();
        } else if (QAction* action = GetRouter().Action(id)) {
            // The button shares the QAction of the menu entry, so its text, enabled state and
            // check mark are the same in both places.
            bar->addAction(action);
        } else {
            // Reached for commands without an action yet. The menus hold 57607 but not 57608, so
            // the direct print button is made here with the text "Skriv ut". If the menus were
            // built later, ordinary commands would end up here too and be labelled with their
            // numbers.
            QAction* made = GetRouter().AddAction(id, ToolOnlyText(id));
            made->setIcon(StandardIcon(id));
            bar->addAction(made);
        }
    }
}

void CTreProgMainFrame::AddFileMenu() {
    QMenu* file = AddMenu("&Fil");
    // The part after the tab is just what the menu displays; the key sequence is what works the
    // shortcut. The two have to be changed together.
    AddCommand(file, 57600, "&Ny\tCtrl+N", QKeySequence("Ctrl+N"));
    AddCommand(file, 57601, "&Åpne...\tCtrl+O", QKeySequence("Ctrl+O"));
    AddCommand(file, 57602, "Luk&k");
    AddCommand(file, 57603, "&Lagre\tCtrl+S", QKeySequence("Ctrl+S"));
    AddCommand(file, 57604, "Lagre &som...");
    file->addSeparator();
    // The table entries are inserted at this point, so the place of this call between the
    // separators decides where they appear.
    CProLibTableMenu::AddTo(*this, file);
    file->addSeparator();
    AddCommand(file, 26000, "&Dokumentinformasjon...");
    AddCommand(file, 26001, "&Innhold utskrift...");
    AddCommand(file, 57605, "U&tskriftsformat...");
    AddCommand(file, 57607, "Skriv &ut...\tCtrl+P", QKeySequence("Ctrl+P"));
    AddCommand(file, 57609, "Forhånds&visning");
    AddCommand(file, 57612, "S&end...");
    file->addSeparator();
    AddCommand(file, 26005, "&Firmaopplysninger...");
    file->addSeparator();
    // Both bounds are included, which gives four entries. They start with the same text and differ
    // by id alone.
    for (unsigned id = 57616; id <= 57619; ++id) AddCommand(file, id, "Siste filer");
    file->addSeparator();
    AddCommand(file, 57665, "&Avslutt");
}

void CTreProgMainFrame::AddEditMenu() {
    QMenu* edit = AddMenu("&Rediger");
    AddCommand(edit, 57643, "&Angre\tCtrl+Z", QKeySequence("Ctrl+Z"));
    AddCommand(edit, 57644, "&Gjenopprett\tCtrl+Y", QKeySequence("Ctrl+Y"));
    edit->addSeparator();
    AddCommand(edit, 57635, "Klipp &ut\tCtrl+X", QKeySequence("Ctrl+X"));
    AddCommand(edit, 57634, "&Kopier\tCtrl+C", QKeySequence("Ctrl+C"));
    AddCommand(edit, 57637, "&Lim inn\tCtrl+V", QKeySequence("Ctrl+V"));
}

void CTreProgMainFrame::AddViewMenu() {
    QMenu* view = AddMenu("&Vis");
    AddCommand(view, 59392, "&Verktøylinje");
    AddCommand(view, 59393, "&Statuslinje");
    AddCommand(view, 26020, "&Hjelpevindu");
    view->addSeparator();
    AddCommand(view, 26074, "&Farger...");
}

void CTreProgMainFrame::AddWindowMenu() {
    QMenu* window = AddMenu("V&indu");
    AddCommand(window, 57648, "&Nytt vindu");
    AddCommand(window, 57650, "&Overlappet");
    AddCommand(window, 57651, "&Side om side");
    AddCommand(window, 57652, "Over og &under");
    AddCommand(window, 57649, "Ordne &ikoner");
    AddWindowList(window);
}

void CTreProgMainFrame::AddHelpMenu(const QString& aboutText) {
    QMenu* help = AddMenu("&Hjelp");
    AddCommand(help, 26048, "Hjelpe&indeks");
    AddCommand(help, 26050, "&Bruk av hjelp");
    AddCommand(help, 26051, "Over&sikt over K-VERK");
    help->addSeparator();
    AddCommand(help, 57664, aboutText);
}

void CTreProgMainFrame::AddProgramCommands(const ProgramCommands& commands) {
    AddFileMenu();
    AddEditMenu();

    // Menus appear in the order they are added, so Data, Resultater and Eurocode stand between
    // Rediger and Vis.
    QMenu* data = AddMenu("&Data");
    for (const GroupCommand& command : commands.data) AddCommand(data, command.id, command.text);
    data->addSeparator();
    AddCommand(data, kCmdNewSection, "Nytt vilkårlig &tverrsnitt");
    data->addSeparator();
    AddCommand(data, kCmdCalculate, "&Beregn");

    QMenu* results = AddMenu("R&esultater");
    for (const GroupCommand& command : commands.results)
        AddCommand(results, command.id, command.text);

    QMenu* annex = AddMenu("E&urocode");
    // CVxTreProgApp handles these two commands, as annex 0 and annex 1.
    AddCommand(annex, kCmdTreProgAnnexDefault, "Default");
    AddCommand(annex, kCmdTreProgAnnexNorwegian, "Norsk");

    AddViewMenu();
    AddWindowMenu();
    AddHelpMenu(commands.about);

    // The group commands show the pictures of their groups in the model tree.
    const std::vector<QPixmap> pictures = CTreProgTreeCView::GroupImages();
    // The picture number is used as an index as it stands, so each command must name a picture
    // that GroupImages returns. This has to follow the menus, which made the actions.
    for (const auto* list : {&commands.data, &commands.results})
        for (const GroupCommand& command : *list)
            SetCommandIcon(command.id, QIcon(pictures[static_cast<std::size_t>(command.picture)]));

    // Zeros are separators. With two data buttons and one result button the row has 11 + 2 + 3 + 1
    // + 3 = 20 entries. An empty list of data buttons leaves two separators next to each other.
    std::vector<unsigned> buttons{57600, 57601, 57603, 0, 26001, 57608, 57609, 0, 57643, 57644, 0};
    buttons.insert(buttons.end(), commands.dataButtons.begin(), commands.dataButtons.end());
    buttons.insert(buttons.end(), {0, kCmdCalculate, 0});
    buttons.insert(buttons.end(), commands.resultButtons.begin(), commands.resultButtons.end());
    buttons.insert(buttons.end(), {0, 57666, 57669});
    SetToolBarButtons(buttons);
}
