// The invariants every program is held to, each catching a fault of its kind planted in
// jointcalc's real window with a new joint: a wrong modified flag, a file that reopens with
// other inputs, a step that brings another document forward, kept steps naming what is not
// there, and seeing the documents changes nothing.
#include <gtest/gtest.h>

#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/PlantedFaults.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class JointcalcUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    JointcalcUserActionInvariants() : TreProgUserActions("jointcalc") {}
};

TEST_F(JointcalcUserActionInvariants, AWrongModifiedFlagIsCaught) {
    user_actions::ExpectAWrongModifiedFlagCaught(*this);
}

TEST_F(JointcalcUserActionInvariants, AStepThatBringsAnotherDocumentForwardIsCaught) {
    user_actions::ExpectAnotherDocumentBroughtForwardCaught(*this);
}

TEST_F(JointcalcUserActionInvariants, AFileThatReopensWithOtherInputsIsCaught) {
    user_actions::ExpectAFileReopeningOtherwiseCaught(*this);
}

TEST_F(JointcalcUserActionInvariants, AStepNamingWhatIsNotThereFails) {
    user_actions::ExpectStepsNamingWhatIsNotThereCaught(*this);
}

TEST_F(JointcalcUserActionInvariants, ObservingChangesNothing) {
    user_actions::ExpectObservingChangesNothing(*this);
}

}  // namespace
}  // namespace jointcalc
