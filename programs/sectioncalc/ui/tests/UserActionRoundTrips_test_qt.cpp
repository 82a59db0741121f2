// The round trips of the user-action driver catch, on sectioncalc's real window, the faults they
// are for, planted in its own road: an edit whose undo action records half of what it changed, a
// grid's copy that carries its text rounded, a file that reopens with another value on a form
// not shown, a pick that changes another input without a word. Each trial first takes the same
// steps without the fault, and they keep every invariant.
#include <gtest/gtest.h>

#include <functional>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/RoundTripFaults.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::PlantedTrial;

class RoundTripUserActionInvariants : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    RoundTripUserActionInvariants() : TreProgUserActions("sectioncalc") {}
};

TEST_F(RoundTripUserActionInvariants, EachRoundTripCatchesTheFaultPlantedForIt) {
    const struct {
        const char* fault;
        std::function<PlantedTrial(CUserActionDriver&)> trial;
        Invariant caught;
        const char* kind;
    } cases[] = {
        {"an undo action that records half",
         [](CUserActionDriver& d) { return user_actions::UndoThatRecordsHalf(d, "Materialdata"); },
         Invariant::RoundTripComesBack, "undo to the save point"},
        {"a copy that carries a rounded text",
         [](CUserActionDriver& d) {
             return user_actions::CopyThatRounds(d, "Lastvirkninger", 1, 1, "2,345");
         },
         Invariant::RoundTripComesBack, "copy and paste back"},
        {"a file that reopens with another value on a form not shown",
         [](CUserActionDriver& d) {
             return user_actions::ReopenWithOtherValueOnHiddenForm(d, "Materialdata", "Geometri");
         },
         Invariant::ReopenShowsSameInputs, ""},
        {"a pick that changes another input without a word",
         [](CUserActionDriver& d) {
             return user_actions::PickThatChangesAnotherValue(d, "Materialdata");
         },
         Invariant::RoundTripComesBack, "choose and choose back"},
    };
    for (const auto& c : cases) {
        CUserActionDriver driver(*this);
        const PlantedTrial trial = c.trial(driver);
        ASSERT_EQ(trial.notTaken, "") << c.fault;
        EXPECT_FALSE(trial.unplanted.has_value())
            << c.fault << ", without the fault: " << trial.unplanted->what;
        ASSERT_TRUE(trial.planted.has_value()) << c.fault << ": not caught";
        EXPECT_EQ(trial.planted->invariant, c.caught) << c.fault << ": " << trial.planted->what;
        EXPECT_EQ(trial.planted->kind, c.kind) << c.fault << ": " << trial.planted->what;
    }
}

}  // namespace
}  // namespace sectioncalc
