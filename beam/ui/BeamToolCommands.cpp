/*
 * Keeps the editor's tool commands in one constant table and derives the button states from it. A
 * command id is looked up in the table; the kind found there decides which input mode enables the
 * button, and its tool id is compared with the frame's current tool for the check mark. Adding a
 * tool means adding a row and, for a new kind, a case in GetBeamToolState. The position text is
 * independent of the table.
 */
#include "beam/ui/BeamToolCommands.h"

#include "framework/ui/VxCommandIds.h"
#include "platform/format.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/SingleLoadFormulas.h"

const std::array<BeamToolCommand, 12>& BeamToolCommands() {
    constexpr int kPoint = static_cast<int>(SingleLoadType::Point);
    constexpr int kMoment = static_cast<int>(SingleLoadType::Moment);
    constexpr int kUniform = static_cast<int>(SingleLoadType::Uniform);
    constexpr int kTrapezoid = static_cast<int>(SingleLoadType::Trapezoid);
    // Built on the first call and kept until the program ends, so pointers into it from
    // FindBeamToolCommand stay valid. The array size is part of the return type and must change
    // along with the rows.
    static const std::array<BeamToolCommand, 12> commands = {{
        {kCmdToolSelect, 1, BeamToolKind::Select, 0},
        {kCmdToolCantilever, 2, BeamToolKind::Support, kSupportCantilever},
        {kCmdToolFreeSupport, 3, BeamToolKind::Support, kSupportFree},
        {kCmdToolFixedSupport, 4, BeamToolKind::Support, kSupportFixed},
        {kCmdToolColumnBelow, 5, BeamToolKind::Support, kSupportColumnBelow},
        {kCmdToolColumnAbove, 6, BeamToolKind::Support, kSupportColumnAbove},
        {kCmdToolColumnBelowAndAbove, 7, BeamToolKind::Support, kSupportColumnBoth},
        {kCmdToolSection, 8, BeamToolKind::Section, 0},
        {kCmdToolPointLoad, 9, BeamToolKind::Load, kPoint},
        {kCmdToolMomentLoad, 10, BeamToolKind::Load, kMoment},
        {kCmdToolUniformLoad, 11, BeamToolKind::Load, kUniform},
        {kCmdToolTrapezoidLoad, 12, BeamToolKind::TrapezoidLoad, kTrapezoid},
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
    // An unknown id gives a button that is neither enabled nor checked.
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
    // The check mark does not depend on the enabling above: the current tool's button stays
    // checked even when the input mode disables it.
    state.checked = currentToolId == command->toolId;
    return state;
}

std::string FormatBeamPosition(float value) {
    std::string text = VxFormat("%.0f", static_cast<double>(value));
    // Small negative values round to negative zero: -0.3 formats as "-0" and is shown as "0",
    // while -0.6 gives "-1" and is left alone.
    if (text == "-0") text = "0";
    return text;
}
