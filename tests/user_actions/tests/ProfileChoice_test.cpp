// The verdict on a pick from the profile choice tree: the profile picked is the one a section then
// holds, and no other section changed.
#include "tests/user_actions/ProfileChoice.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

// Each text holds the name and then the measures, so two profiles of one name still differ:
// "48x223 b 48 h 200" is not the pick "48x223 b 48 h 223".
const std::string k48x198 = "48x198 b 48 h 198";
const std::string k48x223 = "48x223 b 48 h 223";
const std::string k90x225 = "90x225 b 90 h 225";

TEST(ProfilePickedIsHeld, HoldsThePickAndChangesNothingElse) {
    // A pick gives the profile, whether the tree offered it, whether a message refused it, and
    // then each section's profile before and after the step.
    const struct {
        const char* name;
        ProfilePick pick;
        // The verdict looks at what the sections hold afterwards, not at whether one changed:
        // picking 48x198 for a part that already holds it is kept. With 48x223 picked and 48x198
        // still there it is "not held", unless the pick was not offered or was refused. A refusal
        // excuses only that: a section that went to "(none)" is still "other changed", and so is
        // one that is gone, even when another took the pick.
        std::optional<std::string> kind;  // nothing: kept
    } cases[] = {
        {"taken by the first part",
         {k48x223,
          true,
          false,
          {{"part 1", k48x198}, {"part 2", k90x225}},
          {{"part 1", k48x223}, {"part 2", k90x225}}},
         std::nullopt},
        {"the same profile again",
         {k48x198, true, false, {{"part 1", k48x198}}, {{"part 1", k48x198}}},
         std::nullopt},
        {"not offered, nothing changed",
         {k48x223, false, false, {{"part 1", k48x198}}, {{"part 1", k48x198}}},
         std::nullopt},
        {"refused with a message",
         {k48x223, true, true, {{"part 1", k48x198}}, {{"part 1", k48x198}}},
         std::nullopt},
        {"a section without a profile takes one",
         {k48x223, true, false, {{"geometry 1", "(none)"}}, {{"geometry 1", k48x223}}},
         std::nullopt},
        {"offered and taken without a message, held nowhere",
         {k48x223, true, false, {{"part 1", k48x198}}, {{"part 1", k48x198}}},
         "not held"},
        {"another profile of the same name",
         {k48x223, true, false, {{"part 1", k48x198}}, {{"part 1", "48x223 b 48 h 200"}}},
         "other changed"},
        {"the other part changed too",
         {k48x223,
          true,
          false,
          {{"part 1", k48x198}, {"part 2", k90x225}},
          {{"part 1", k48x223}, {"part 2", k48x198}}},
         "other changed"},
        {"a refused pick that changed a section",
         {k48x223, true, true, {{"part 1", k48x198}}, {{"part 1", "(none)"}}},
         "other changed"},
        {"a section gone",
         {k48x223, true, false, {{"part 1", k48x198}, {"part 2", k90x225}}, {{"part 1", k48x223}}},
         "other changed"},
    };
    // A row without a kind expects no violation and goes on to the next; the others are compared
    // by kind, so the right verdict for the wrong reason fails too.
    for (const auto& c : cases) {
        const std::optional<Violation> v = ProfilePickedIsHeld(c.pick);
        if (!c.kind) {
            EXPECT_EQ(v, std::nullopt) << c.name << ": " << (v ? v->what : "");
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->invariant, Invariant::ProfilePickedIsHeld) << c.name;
        EXPECT_EQ(v->kind, *c.kind) << c.name << ": " << v->what;
    }
    // A step that picked no profile has nothing to judge.
    EXPECT_EQ(ProfilePickedIsHeld(std::nullopt), std::nullopt);
}

// Only the choice bar's tool for a new user-defined section makes a section in a table.
TEST(MakesUserProfil, TheChoiceBarsToolForANewUserDefinedSection) {
    // The step's kind, its bar and its text all have to match. The last four rows each change just
    // one of the three from the first row: two the text, one the bar, one the kind.
    const struct {
        StepKind kind;
        const char* bar;
        const char* text;
        bool makes;
    } cases[] = {
        {StepKind::ClickTool, "profilValgBar", "Lag nytt egendefinert tverrsnitt", true},
        {StepKind::ClickTool, "profilValgBar", "Velg dette tverrsnitt", false},
        {StepKind::ClickTool, "profilValgBar", "Velg å editere/se på dette objekt", false},
        {StepKind::ClickTool, "editorBar", "Lag nytt egendefinert tverrsnitt", false},
        {StepKind::PickProfile, "profilValgBar", "Lag nytt egendefinert tverrsnitt", false},
    };
    for (const auto& c : cases) {
        // A new step for each row, so that no field carries over from the row before.
        UserStep step;
        step.kind = c.kind;
        step.target = c.bar;
        step.text = c.text;
        EXPECT_EQ(MakesUserProfil(step), c.makes) << c.bar << " " << c.text;
    }
}

}  // namespace
}  // namespace user_actions
