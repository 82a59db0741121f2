// The invariants every program is held to, each catching a fault of its kind planted in
// beamcalc's real window with a new timber beam: a wrong modified flag, a file that reopens with
// other inputs, a step that brings another document forward, kept steps naming what is not
// there, and seeing the documents changes nothing.
#include <gtest/gtest.h>

#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/PlantedFaults.h"

namespace beamcalctest {
namespace {

class BeamcalcUserActionInvariants : public BeamcalcUserActions {};

TEST_F(BeamcalcUserActionInvariants, AWrongModifiedFlagIsCaught) {
    user_actions::ExpectAWrongModifiedFlagCaught(*this);
}

TEST_F(BeamcalcUserActionInvariants, AStepThatBringsAnotherDocumentForwardIsCaught) {
    user_actions::ExpectAnotherDocumentBroughtForwardCaught(*this);
}

TEST_F(BeamcalcUserActionInvariants, AFileThatReopensWithOtherInputsIsCaught) {
    user_actions::ExpectAFileReopeningOtherwiseCaught(*this);
}

TEST_F(BeamcalcUserActionInvariants, AStepNamingWhatIsNotThereFails) {
    user_actions::ExpectStepsNamingWhatIsNotThereCaught(*this);
}

TEST_F(BeamcalcUserActionInvariants, ObservingChangesNothing) {
    user_actions::ExpectObservingChangesNothing(*this);
}

}  // namespace
}  // namespace beamcalctest
