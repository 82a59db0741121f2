// The tool commands of the graphical beam editor and the rules of their buttons: which tool each
// command makes (with the tool id the frame keeps), when the button is enabled and when it shows
// its check mark; and the texts of the editor's position panes.
#pragma once

#include <array>
#include <string>

// What a tool command makes.
enum class BeamToolKind { Select, Support, Section, Load, TrapezoidLoad };

struct BeamToolCommand {
    unsigned id;        // command id (2016-2023, 2028-2031)
    int toolId;         // the tool id the frame keeps: 1 the select tool, 2-12 the others
    BeamToolKind kind;  //
    int type;           // support type (SupportType), section mode or load type (SingleLoadType)
};

// The twelve commands in toolbar order.
const std::array<BeamToolCommand, 12>& BeamToolCommands();
// The command of the id; null for any other id.
const BeamToolCommand* FindBeamToolCommand(unsigned id);

struct BeamToolState {
    bool enabled = false;
    bool checked = false;
};

// The button of the command: the select command with beam or load input, the support and
// section commands with beam input, the load commands with load input; checked when the frame's
// tool id is the command's.
BeamToolState GetBeamToolState(unsigned id, int currentToolId, bool beamInput, bool loadInput);

// A position of the status panes: "%.0f", with "-0" shown as "0".
std::string FormatBeamPosition(float value);
