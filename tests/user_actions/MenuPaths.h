// The main window's menus as a user reads and uses them: each command by its path of texts as the
// menus show them ("Fil > Skriv ut...", without the underlined letters' marks and the shortcut),
// read with the menus opened so that their update pass has set what is enabled, and chosen with a
// click on the menu's title, the arrow keys and Return.
#pragma once

#include <set>
#include <string>
#include <vector>

class CVxMDIFrameWnd;

namespace user_actions {

// The path of each enabled, visible command of the menu bar, submenus opened; the commands whose
// ids are in `leftOut` are left out.
std::vector<std::string> EnabledMenuPaths(CVxMDIFrameWnd& main, const std::set<unsigned>& leftOut);
// Chooses the command of the path; false when the menus have no enabled command of that path.
bool ChooseMenuPath(CVxMDIFrameWnd& main, const std::string& path);
// The path of the command with the id, as the menus show it now; empty when no menu holds it
// enabled and visible.
std::string MenuPathOf(CVxMDIFrameWnd& main, unsigned id);
// The commands of the recent-files list the File menu shows, their paths in order.
std::vector<std::string> RecentFilePaths(CVxMDIFrameWnd& main);

}  // namespace user_actions
