#include "beam/ui/BeamToolCommands.h"

#include "framework/ui/VxCommandIds.h"
#include "platform/format.h"

const std::array<BeamToolCommand, 12>& BeamToolCommands() {
    static const std::array<BeamToolCommand, 12> commands = {{
        {kCmdToolSelect, 1, BeamToolKind::Select, 0},
        {kCmdToolCantilever, 2, BeamToolKind::Support, 0},
        {kCmdToolFreeSupport, 3, BeamToolKind::Support, 1},
        {kCmdToolFixedSupport, 4, BeamToolKind::Support, 6},
        {kCmdToolColumnBelow, 5, BeamToolKind::Support, 3},
        {kCmdToolColumnAbove, 6, BeamToolKind::Support, 4},
        {kCmdToolColumnBelowAndAbove, 7, BeamToolKind::Support, 5},
        {kCmdToolSection, 8, BeamToolKind::Section, 0},
        {kCmdToolPointLoad, 9, BeamToolKind::Load, 1},
        {kCmdToolMomentLoad, 10, BeamToolKind::Load, 2},
        {kCmdToolUniformLoad, 11, BeamToolKind::Load, 0},
        {kCmdToolTrapezoidLoad, 12, BeamToolKind::TrapezoidLoad, 3},
    }};
    return commands;
}

const BeamToolCommand* FindBeamToolCommand(unsigned id) {
    for (const BeamToolCommand& command : BeamToolCommands())
        if (command.id == id) return &command;
    return nullptr;
}

BeamToolState GetBeamToolState(unsigned id, int currentToolId, bool beamInput, bool loadInput) {
    const BeamToolCommand* command = FindBeamToolCommand(id);
    if (command == nullptr) return {};
    BeamToolState state;
    switch (command->kind) {
        case BeamToolKind::Select:
            state.enabled = beamInput || loadInput;
            break;
        case BeamToolKind::Support:
        case BeamToolKind::Section:
            state.enabled = beamInput;
            break;
        case BeamToolKind::Load:
        case BeamToolKind::TrapezoidLoad:
            state.enabled = loadInput;
            break;
    }
    state.checked = currentToolId == command->toolId;
    return state;
}

std::string FormatBeamPosition(float value) {
    std::string text = VxFormat("%.0f", static_cast<double>(value));
    if (text == "-0") text = "0";
    return text;
}
