// The graphical editor's tool commands: which tool each makes, the state of its button over the
// two input permissions, and the position texts of the status panes.
#include "beam/ui/BeamToolCommands.h"

#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"

namespace {

TEST(BeamToolCommands, EachCommandNamesItsToolIdKindAndType) {
    struct Case {
        unsigned id;
        int toolId;
        BeamToolKind kind;
        int type;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const BeamToolCommand* command = FindBeamToolCommand(c.id);
        ASSERT_NE(command, nullptr) << c.id;
        EXPECT_EQ(command->toolId, c.toolId) << c.id;
        EXPECT_EQ(command->kind, c.kind) << c.id;
        EXPECT_EQ(command->type, c.type) << c.id;
    }
    for (unsigned other : {2015u, 2024u, 2027u, 2032u, 2033u})
        EXPECT_EQ(FindBeamToolCommand(other), nullptr) << other;
}

TEST(BeamToolCommands, ButtonsAreEnabledByTheirInputAndCheckedByTheToolId) {
    struct Case {
        unsigned id;
        bool beam, load;
        bool enabled;
    };
    const Case cases[] = {
        {kCmdToolSelect, false, false, false},
        {kCmdToolSelect, true, false, true},
        {kCmdToolSelect, false, true, true},
        {kCmdToolCantilever, true, false, true},
        {kCmdToolCantilever, false, true, false},
        {kCmdToolSection, true, false, true},
        {kCmdToolSection, false, true, false},
        {kCmdToolPointLoad, false, true, true},
        {kCmdToolPointLoad, true, false, false},
        {kCmdToolTrapezoidLoad, false, true, true},
        {kCmdToolTrapezoidLoad, true, false, false},
        {kCmdToolColumnBelowAndAbove, true, true, true},
    };
    for (const Case& c : cases) {
        const BeamToolState state = GetBeamToolState(c.id, 0, c.beam, c.load);
        EXPECT_EQ(state.enabled, c.enabled) << c.id << " " << c.beam << c.load;
        EXPECT_FALSE(state.checked) << c.id;
    }
    EXPECT_TRUE(GetBeamToolState(kCmdToolFixedSupport, 4, true, false).checked);
    EXPECT_FALSE(GetBeamToolState(kCmdToolFixedSupport, 3, true, false).checked);
    // The check mark shows the tool even when the button is disabled.
    EXPECT_TRUE(GetBeamToolState(kCmdToolTrapezoidLoad, 12, true, false).checked);
    EXPECT_FALSE(GetBeamToolState(9999, 1, true, true).enabled);
}

TEST(BeamToolCommands, PositionsAreWholeMillimetresWithoutANegativeZero) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.0f, "0"},     {-0.0f, "0"},      {-0.4f, "0"},
                          {0.4f, "0"},     {6000.0f, "6000"}, {2999.6f, "3000"},
                          {-12.6f, "-13"}, {-1.0f, "-1"},     {12000.2f, "12000"}};
    for (const Case& c : cases) EXPECT_EQ(FormatBeamPosition(c.value), c.text) << c.value;
}

}  // namespace
