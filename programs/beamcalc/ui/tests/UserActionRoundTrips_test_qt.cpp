// The round trips of the user-action driver catch, on beamcalc's real window, the faults they
// are for, planted in its own road: an edit whose undo action records half of what it changed, a
// grid's copy that carries its text rounded, a file that reopens with another value on a form
// not shown, a pick that changes another input without a word, a single undo or redo that
// leaves another input changed. Each trial first takes the same steps without the fault, and
// they keep every invariant.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/RoundTripFaults.h"
#include "tests/user_actions/TimberMaterialRules.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/TreMaterVxRec.h"

namespace beamcalctest {
namespace {

class RoundTripUserActionInvariants : public BeamcalcUserActions {};

TEST_F(RoundTripUserActionInvariants, EachRoundTripCatchesTheFaultPlantedForIt) {
    user_actions::ExpectEachRoundTripCatchesItsFault(*this, {.material = "Materialdata",
                                                             .grid = "Dimensjonering av rodovovie",
                                                             .gridPlace = 2,
                                                             .column = 1,
                                                             .other = "Hovedgeometri"});
}

TEST_F(RoundTripUserActionInvariants, AnUndoOrRedoThatGivesBackAnotherContentIsCaught) {
    user_actions::ExpectEachUndoAndRedoCatchesAWrongContent(*this, "Materialdata");
}

// A gamma_M typed on the material form, then another kind of timber picked and the first picked
// back: the aimed step keeps every invariant, and the typed value is still there. The same pick
// with the new kind's own gamma_M put in the typed one's place behind the step's back, as a
// kind change that drops it would, is caught.
TEST_F(RoundTripUserActionInvariants, ATypedGammaMDroppedByAKindPickIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ActionChoice choice;
    choice.kind = user_actions::StepKind::TypeThenChooseBack;
    choice.command = 1;  // a number near the shown one
    user_actions::UserStep step;
    for (int way = 0; way < 8 && step.kind != choice.kind; ++way) {
        step = driver.Resolve(choice);
        if (step.kind == choice.kind) break;
        ASSERT_FALSE(driver.Take(step).has_value()) << user_actions::ToLine(step);
    }
    ASSERT_EQ(step.kind, choice.kind) << "no form with the material's kind";
    ASSERT_EQ(step.target, "materialFactorEdit");
    ASSERT_EQ(step.list, "timberMaterialCombo");
    const std::optional<user_actions::Violation> broken = driver.Take(step);
    ASSERT_FALSE(broken.has_value()) << user_actions::ToLine(step) << ": " << broken->what;
    auto* material = Beam()->Materials()->GetAt(0);
    // 1,25 (solid timber, Norwegian annex) times 1.08, as typed with two decimals.
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_GAMMA_M), 1.35f) << user_actions::ToLine(step);

    user_actions::UserStep pick;
    pick.kind = user_actions::StepKind::Choose;
    pick.target = step.list;
    pick.text = step.item;
    const auto caught = driver.TakePlanted(pick, [&] {
        auto* picked = Beam()->Materials()->GetAt(0);
        picked->SetFloat(static_cast<float>(*user_actions::TimberGammaM(
                             picked->GetInt(TREMAT_KIND), picked->GetInt(TREMAT_ANNEX))),
                         TREMAT_GAMMA_M);
    });
    ASSERT_TRUE(caught.has_value()) << user_actions::ToLine(pick);
    EXPECT_EQ(caught->invariant, user_actions::Invariant::DerivedInputsFollowSources)
        << caught->what;
}

}  // namespace
}  // namespace beamcalctest
