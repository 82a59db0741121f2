// The main window of the timber programs of one member or one joint: the programs' shell with
// the menus Fil (with the cross-section tables), Rediger, Data, Resultater, Eurocode, Vis, Vindu
// and Hjelp and the main toolbar (its caption string 1901); each program names its data and
// result commands, its about text and its toolbar's buttons, and gives its report writer.
#pragma once

#include <QString>
#include <vector>

#include "framework/program/qt/VxProgramMainFrame.h"

class CTreProgMainFrame : public CVxProgramMainFrame {
public:
    // A command of the Data or Resultater menu: its id, its menu text and the number of its
    // picture among the model tree's group pictures.
    struct GroupCommand {
        unsigned id;
        QString text;
        int picture;
    };
    // What a program puts in the shared menus and toolbar.
    struct ProgramCommands {
        // Data's group commands, above "Nytt vilkårlig tverrsnitt" and "Beregn".
        std::vector<GroupCommand> data;
        // Resultater's commands.
        std::vector<GroupCommand> results;
        // The text of Hjelp's about command.
        QString about;
        // The toolbar's buttons between the undo buttons and "Beregn", and between "Beregn" and
        // the help buttons.
        std::vector<unsigned> dataButtons;
        std::vector<unsigned> resultButtons;
    };

    explicit CTreProgMainFrame(CVxWinApp* app);

    // The menus, the pictures of the group commands and the toolbar of the program.
    void AddProgramCommands(const ProgramCommands& commands);

protected:
    // The timber programs' pictures and the shell's.
    QIcon CommandIcon(unsigned id) const override;
};
