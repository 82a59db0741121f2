#include "timber/qt/ProLibTableMenu.h"

#include <QMenu>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "timber/qt/ProLibAppLayer.h"

namespace {

struct Entry {
    unsigned id;  // 0: a separator
    const char* text;
};

// The switch stands first: a new table is made in the table windows, so "Ny tverrsnittstabell"
// is offered only while they are shown.
constexpr Entry kEntries[] = {
    {kCmdShowTables, "&Tverrsnittstabeller"},
    {0, nullptr},
    {kCmdNewTable, "&Ny tverrsnittstabell"},
    {kCmdOpenTable, "&Åpne..."},
    {kCmdOpenTableText, "Åpne AS&CII..."},
    {0, nullptr},
    {kCmdCloseTable, "&Lukk"},
    {kCmdSaveTable, "&Lagre"},
    {kCmdSaveTableAs, "Lagre &som..."},
    {kCmdSaveTableAsText, "Lagre som ASC&II..."},
    {kCmdReadTableText, "&Les inn ASCII i denne..."},
    {0, nullptr},
    {kCmdAllowEditing, "Tillat e&ditering"},
    {kCmdNewProfilList, "Ny tverrsnitts&liste"},
    {kCmdNewUserProfil, "Nytt &egendefinert tverrsnitt"},
    {0, nullptr},
};

}  // namespace

QMenu* CProLibTableMenu::AddTo(CVxMDIFrameWnd& mainFrame, QMenu* parent) {
    CVxCommandRouter& router = mainFrame.GetRouter();
    QMenu* menu = parent->addMenu("T&verrsnittstabeller");
    router.WatchMenu(menu);
    for (const Entry& entry : kEntries) {
        if (entry.id == 0)
            menu->addSeparator();
        else
            menu->addAction(router.AddMenuEntry(entry.id, QString::fromUtf8(entry.text)));
    }
    // The user tables used last; their update names them, or shows "Siste tverrsnitt" alone.
    for (int n = 0; n < CProLibAppLayer::kUserRecentCount; ++n) {
        const unsigned id = kCmdFirstRecentTable + static_cast<unsigned>(n);
        menu->addAction(router.AddMenuEntry(id, "Siste tverrsnitt"));
    }
    return menu;
}
