// The graphical editor's tool commands: which tool each makes, the state of its button over the
// two input permissions, and the position texts of the status panes.
#include "beam/ui/BeamToolCommands.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/ui/VxCommandIds.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/SingleLoadFormulas.h"

namespace {

// The table itself: every command once, found by its id and by no other; the tool ids number
// the commands in toolbar order from the select tool; each support and load type has one button.
TEST(BeamToolCommands, TheTableHoldsEachCommandOnceWithItsOwnToolIdAndType) {
    const auto& commands = BeamToolCommands();
    std::set<unsigned> ids;
    std::multiset<int> supportTypes, loadTypes;
    int sections = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const BeamToolCommand& command = commands[i];
        SCOPED_TRACE(command.id);
        EXPECT_TRUE(ids.insert(command.id).second);
        EXPECT_EQ(FindBeamToolCommand(command.id), &command);
        EXPECT_EQ(command.toolId, static_cast<int>(i) + 1);
        EXPECT_EQ(command.kind == BeamToolKind::Select, i == 0);
        if (command.kind == BeamToolKind::Support) supportTypes.insert(command.type);
        if (command.kind == BeamToolKind::Load || command.kind == BeamToolKind::TrapezoidLoad)
            loadTypes.insert(command.type);
        if (command.kind == BeamToolKind::Section) ++sections;
    }
    // Every support type but the spring, which has no button.
    EXPECT_EQ(supportTypes,
              (std::multiset<int>{kSupportCantilever, kSupportFree, kSupportColumnBelow,
                                  kSupportColumnAbove, kSupportColumnBoth, kSupportFixed}));
    auto type = [](SingleLoadType t) { return static_cast<int>(t); };
    EXPECT_EQ(loadTypes,
              (std::multiset<int>{type(SingleLoadType::Uniform), type(SingleLoadType::Point),
                                  type(SingleLoadType::Moment), type(SingleLoadType::Trapezoid)}));
    EXPECT_EQ(sections, 1);
    EXPECT_EQ(FindBeamToolCommand(kCmdToolTrapezoidLoad)->kind, BeamToolKind::TrapezoidLoad);
    // The ids around and between the two ranges name no tool.
    for (unsigned other : {kCmdToolSelect - 1, kCmdToolSection + 1, kCmdToolPointLoad - 1,
                           kCmdToolTrapezoidLoad + 1})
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
