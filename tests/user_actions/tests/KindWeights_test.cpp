// The random actions choose each kind as often as its weight asks, at every size of a sequence,
// and leave out the kinds a program offers nowhere; a run tells the kinds it took less than half
// as often as it chose them, once it is long enough to tell.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <map>

#include "tests/user_actions/UserActionGen.h"
#include "tests/user_actions/UserActionRun.h"

namespace user_actions {
namespace {

constexpr int kDraws = 20000;

// How often each kind was drawn from fixed seeds at the size.
std::map<StepKind, int> Drawn(const rc::Gen<ActionChoice>& actions, int size) {
    std::map<StepKind, int> drawn;
    for (int seed = 1; seed <= kDraws; ++seed)
        ++drawn[actions(rc::Random(static_cast<std::uint64_t>(seed)), size).value().kind];
    return drawn;
}

TEST(KindWeights, EveryKindIsChosenAsItsWeightAsksAtEverySize) {
    int total = 0;
    for (const KindWeight& weight : ActionWeights()) total += weight.weight;
    // Small sizes as the first sequences of a run have them, and the nominal one.
    for (const int size : {0, 5, 40, 100}) {
        const std::map<StepKind, int> drawn = Drawn(UserActions(), size);
        for (const KindWeight& weight : ActionWeights()) {
            // A weight of 1 of about 190 asks ~105 of 20 000 draws: within a third of it.
            const double asked = static_cast<double>(kDraws) * weight.weight / total;
            const auto found = drawn.find(weight.kind);
            const int got = found != drawn.end() ? found->second : 0;
            EXPECT_GT(got, asked * 2 / 3) << KindLine(weight.kind) << " at size " << size;
            EXPECT_LT(got, asked * 4 / 3) << KindLine(weight.kind) << " at size " << size;
        }
    }
}

TEST(KindWeights, KindsOfferedNowhereAreNeverChosen) {
    const std::map<StepKind, int> drawn =
        Drawn(UserActions({StepKind::ClickDrawing, StepKind::DragDrawing}), 50);
    EXPECT_EQ(drawn.count(StepKind::ClickDrawing), 0U);
    EXPECT_EQ(drawn.count(StepKind::DragDrawing), 0U);
    EXPECT_GT(drawn.at(StepKind::TypeField), 0);
}

TEST(KindWeights, ARunLongEnoughTellsTheKindsTakenLessThanHalfAsOftenAsChosen) {
    struct Case {
        const char* what;
        std::map<StepKind, KindCount> kinds;
        std::size_t seldom;
    };
    // 1000 choices in all: typing into fields 400 of them, undo the rest.
    const auto run = [](long fieldsTaken, long undosChosen, long undosTaken) {
        return std::map<StepKind, KindCount>{
            {StepKind::TypeField, {1000 - undosChosen, fieldsTaken, 0}},
            {StepKind::Undo, {undosChosen, undosTaken, 0}},
            {StepKind::ClickTreeItem, {0, 0, 250}}};
    };
    const Case cases[] = {
        {"every kind taken as chosen", run(990, 10, 10), 0},
        {"a kind taken exactly half as often", run(495, 10, 5), 0},
        {"a kind taken less than half as often", run(494, 10, 10), 1},
        {"two kinds", run(100, 10, 4), 2},
        {"a kind chosen too seldom to judge", run(991, 9, 0), 0},
        {"a run too short to judge", {{StepKind::TypeField, {499, 0, 499}}}, 0},
        {"a run just long enough", {{StepKind::TypeField, {500, 0, 500}}}, 1},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> seldom = KindsTakenTooSeldom(c.kinds);
        EXPECT_EQ(seldom.size(), c.seldom) << c.what;
    }
    EXPECT_EQ(KindsTakenTooSeldom(run(494, 10, 10)).front(),
              KindLine(StepKind::TypeField) + ": chosen 990 times, taken 494");
}

TEST(KindWeights, TheTableNamesEachKindWithItsWeightAndCounts) {
    const std::string table =
        KindTable({{StepKind::Undo, {41, 40, 0}}, {StepKind::ClickTreeItem, {74, 74, 409}}});
    EXPECT_EQ(table,
              "  weight  chosen   taken  on the way  kind\n"
              "       8      41      40           0  undo\n"
              "      12      74      74         409  click tree item 0 \"<>\"\n");
}

}  // namespace
}  // namespace user_actions
