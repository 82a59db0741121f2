// The round trips of the user-action driver catch, on jointcalc's real window, the faults they
// are for, planted in its own road: an edit whose undo action records half of what it changed, a
// grid's copy that carries its text rounded, a file that reopens with another value on a form
// not shown, a pick that changes another input without a word, a single undo or redo that
// leaves another input changed. Each trial first takes the same steps without the fault, and
// they keep every invariant.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/RoundTripFaults.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class RoundTripUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    RoundTripUserActionInvariants() : TreProgUserActions("jointcalc") {}
};

TEST_F(RoundTripUserActionInvariants, EachRoundTripCatchesTheFaultPlantedForIt) {
    user_actions::ExpectEachRoundTripCatchesItsFault(*this, {.material = "Materialdata",
                                                             .grid = "Lastvirkninger",
                                                             .gridPlace = 1,
                                                             .column = 1,
                                                             .other = "Geometri"});
}

TEST_F(RoundTripUserActionInvariants, AnUndoOrRedoThatGivesBackAnotherContentIsCaught) {
    user_actions::ExpectEachUndoAndRedoCatchesAWrongContent(*this, "Materialdata");
}

}  // namespace
}  // namespace jointcalc
