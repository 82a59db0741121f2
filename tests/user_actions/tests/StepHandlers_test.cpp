// Every kind of step has its handler, with the four things the driver does with a step: the line
// it writes reads back as a step of the same kind and the same line, and it resolves and plays
// through functions of its own. A kind the random actions take without a handler would stop a
// run; one without a line would leave a script that does not replay.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <set>

#include "tests/user_actions/StepHandler.h"
#include "tests/user_actions/UserActionGen.h"

namespace user_actions {
namespace {

// The last kind of the enum as this test knows it; kinds appended after it are covered by the
// random actions' check below.
constexpr StepKind kLastKnownKind = StepKind::TableTypeCell;

// A step of the kind with every field a line may name filled in.
UserStep Filled(StepKind kind) {
    UserStep step;
    step.kind = kind;
    step.target = "spanLengthEdit";
    step.text = "3,5";
    step.grid = 1, step.row = 2, step.column = 3, step.lastRow = 4, step.lastColumn = 5;
    step.command = TypedTextCommands().front();
    return step;
}

TEST(StepHandlers, EveryKindHasItsLineReaderResolverAndPlayer) {
    for (int k = 0; k <= static_cast<int>(kLastKnownKind); ++k) {
        const StepKind kind = static_cast<StepKind>(k);
        SCOPED_TRACE("kind " + std::to_string(k));
        const StepHandler* handler = HandlerOf(kind);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->kind, kind);
        ASSERT_NE(handler->line, nullptr);
        EXPECT_NE(handler->read, nullptr);
        EXPECT_NE(handler->resolve, nullptr);
        EXPECT_NE(handler->play, nullptr);
        const std::string line = ToLine(Filled(kind));
        const std::optional<UserStep> read = FromLine(line);
        ASSERT_TRUE(read.has_value()) << line;
        EXPECT_EQ(read->kind, kind) << line;
        EXPECT_EQ(ToLine(*read), line);
    }
}

TEST(StepHandlers, EveryHandlerReadsInTurn) {
    std::set<StepKind> kinds;
    for (const StepHandler* handler : HandlersInReadingOrder()) {
        ASSERT_NE(handler, nullptr);
        EXPECT_TRUE(kinds.insert(handler->kind).second)
            << "kind " << static_cast<int>(handler->kind) << " read twice";
    }
    for (int k = 0; k <= static_cast<int>(kLastKnownKind); ++k)
        EXPECT_EQ(kinds.count(static_cast<StepKind>(k)), 1U) << "kind " << k;
}

TEST(StepHandlers, EveryKindTheRandomActionsTakeHasAHandler) {
    // The same draws each run: the random actions' own generator from fixed seeds.
    const rc::Gen<ActionChoice> actions = UserActions();
    std::set<StepKind> taken;
    for (std::uint64_t seed = 1; seed <= 4000; ++seed)
        taken.insert(actions(rc::Random(seed), 10).value().kind);
    EXPECT_GT(taken.size(), 30U);
    for (const StepKind kind : taken)
        EXPECT_NE(HandlerOf(kind), nullptr) << "kind " << static_cast<int>(kind);
}

}  // namespace
}  // namespace user_actions
