/*
 * Puts together the menus, command pictures and toolbar that the programs share, with each
 * program's own commands set in between. AddProgramCommands does it in one pass: the menus in
 * their order on the bar, then the pictures by command id, and last the toolbar buttons.
 */
#include "timber/program/qt/TreProgMainFrame.h"

#include <QIcon>
#include <QMenu>

#include "framework/ui/VxCommandIds.h"
#include "timber/program/qt/TreProgTreeCView.h"
#include "timber/program/qt/VxTreProgApp.h"
#include "timber/qt/ProLibTableMenu.h"
#include "timber/qt/TimberCommandIcons.h"

namespace {

// The caption of the toolbar.
constexpr unsigned kToolBarCaption = 1901;
// The data menu's commands after the group commands.

}  // namespace

CTreProgMainFrame::CTreProgMainFrame(CVxWinApp* app) : CVxProgramMainFrame(app, kToolBarCaption) {}

// Every id goes to the timber icon lookup; nothing is decided here.
QIcon CTreProgMainFrame::CommandIcon(unsigned id) const {
    return TimberCommandIcon(id);
}

void CTreProgMainFrame::AddProgramCommands(const ProgramCommands& commands) {
    AddFileMenu([this](QMenu* file) { CProLibTableMenu::AddTo(*this, file); });
    AddEditMenu();

    QMenu* data = AddMenu("&Data");
    // The program's commands keep the order of its vector and stand above the shared ones.
    for (const GroupCommand& command : commands.data) AddCommand(data, command.id, command.text);
    data->addSeparator();
    AddCommand(data, kCmdNewUserProfil, "Nytt vilkårlig &tverrsnitt");
    data->addSeparator();
    AddCommand(data, kCmdCalculate, "&Beregn");

    QMenu* results = AddMenu("R&esultater");
    for (const GroupCommand& command : commands.results)
        AddCommand(results, command.id, command.text);

    QMenu* annex = AddMenu("E&urocode");
    AddCommand(annex, kCmdTreProgAnnexDefault, "Default");
    AddCommand(annex, kCmdTreProgAnnexNorwegian, "Norsk");

    AddViewMenu();
    AddWindowMenu();
    AddHelpMenu(commands.about);

    // The group commands show the pictures of their groups in the model tree.
    const std::vector<QPixmap> pictures = CTreProgTreeCView::GroupImages();
    // The picture number is used directly as an index, so it must lie within the strip: 11 kinds
    // with three pictures each allow 0 to 32.
    for (const auto* list : {&commands.data, &commands.results})
        for (const GroupCommand& command : *list)
            SetCommandIcon(command.id, QIcon(pictures[static_cast<std::size_t>(command.picture)]));

    SetMainToolBarButtons(commands.dataButtons, commands.resultButtons);
}
