/*
 * Builds the window's commands in the constructor: each menu entry becomes an action registered
 * with the command router under a numeric id, and the toolbar then fetches a selection of these
 * actions by the same ids. The router is thus what menus and toolbar share. The menus have to be
 * filled before the toolbar loop runs, so that the ids it asks for are already registered.
 */
#include "programs/beamcalc/ui/VxDidArevezMainFrame.h"

#include <QAction>
#include <QMenuBar>

#include "framework/ui/VxCommandRouter.h"
#include "framework/ui/VxToolBar.h"
#include "programs/beamcalc/ui/CommandIcons.h"

CVxDidArevezMainFrame::CVxDidArevezMainFrame(CVxWinApp* app) : CBjelkeMainFrame(app) {
    QMenu* file = AddMenu("&Fil");
    AddCommand(file, 57600, "&Ny", QKeySequence("Ctrl+N"));
    AddCommand(file, 57601, "&Åpne...", QKeySequence("Ctrl+O"));
    AddCommand(file, 57602, "Luk&k");
    AddCommand(file, 57603, "&Lagre", QKeySequence("Ctrl+S"));
    AddCommand(file, 57604, "Lagre &som...");
    file->addSeparator();
    AddCommand(file, 26000, "&Dokumentinformasjon...");
    AddCommand(file, 57605, "U&tskriftsformat...");
    file->addSeparator();
    AddCommand(file, 26005, "&Firmaopplysninger...");
    file->addSeparator();
    // The upper bound is included, so this gives four entries, 57616 to 57619, which share one
    // text and differ only in id.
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

    QMenu* view = AddMenu("&Vis");
    AddCommand(view, 59392, "&Verktøylinje");
    AddCommand(view, 59393, "&Statuslinje");
    AddCommand(view, 26020, "&Hjelpevindu");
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

    CVxToolBar* bar = GetToolBar();
    bar->setIconSize(QSize(24, 24));
    // Ids in the order the buttons stand. 0 is no command but marks a separator, which splits the
    // row into groups of 3, 3, 2 and 1 buttons.
    const unsigned tools[] = {57600, 57601, 57603, 0,     57635, 57634,
                              57637, 0,     57643, 57644, 0,     57664};
    for (unsigned id : tools) {
        if (id == 0) {
            bar->addSeparator();
        } else {
            bar->addAction(GetRouter().Action(id));
        }
    }
}

// Menus are made through this helper and not directly on the menu bar, since that would leave out
// the router's WatchMenu step. The menu bar owns the menu; callers only borrow the pointer.
QMenu* CVxDidArevezMainFrame::AddMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    GetRouter().WatchMenu(menu);
    return menu;
}

void CVxDidArevezMainFrame::AddCommand(QMenu* menu, unsigned id, const QString& text,
                                       const QKeySequence& key) {
    QAction* action = GetRouter().AddAction(id, text, key);
    action->setIcon(CommandIcon(id));
    // The icon sits on the action for the toolbar's sake. This flag keeps it out of the menus,
    // which show the text alone.
    action->setIconVisibleInMenu(false);
    menu->addAction(action);
}
