#include "timber/qt/ProLibTableMenu.h"

#include <QMenu>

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
    {26208, "&Tverrsnittstabeller"},
    {0, nullptr},
    {26200, "&Ny tverrsnittstabell"},
    {26201, "&Åpne..."},
    {26203, "Åpne AS&CII..."},
    {0, nullptr},
    {26202, "&Lukk"},
    {26204, "&Lagre"},
    {26205, "Lagre &som..."},
    {26206, "Lagre som ASC&II..."},
    {26207, "&Les inn ASCII i denne..."},
    {0, nullptr},
    {26210, "Tillat e&ditering"},
    {26215, "Ny tverrsnitts&liste"},
    {26216, "Nytt &egendefinert tverrsnitt"},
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
        const unsigned id = CProLibAppLayer::kFirstUserRecentCommand + static_cast<unsigned>(n);
        menu->addAction(router.AddMenuEntry(id, "Siste tverrsnitt"));
    }
    return menu;
}
