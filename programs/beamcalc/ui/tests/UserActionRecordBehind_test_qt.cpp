// The driver reads every entry back from the record behind its control, on beamcalc's real
// window: a number a cell or field shows rounded, a field or cell nobody typed into made to show
// another number, a grid commit that goes nowhere and a list pick stored as another item are each
// caught, after the same kind of step passed unplanted. (No check box of beamcalc's forms is
// bound to a record; its calculation choices are in a dialog.)
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/PlantedEntryFaults.h"

namespace beamcalctest {
namespace {

class RecordBehindUserActionInvariants : public BeamcalcUserActions {
protected:
    static user_actions::EntryPlaces Places() {
        return {.cell = {0, 2},
                .field = {kCmdMaterial, "materialFactorEdit", "1.255", "1.26"},
                .list = {kCmdMaterial, "serviceClassCombo", "1", "3"}};
    }
};

TEST_F(RecordBehindUserActionInvariants, ANumberShownRoundedInACellIsCaught) {
    user_actions::ExpectANumberShownRoundedInACellCaught(*this, Places());
}

TEST_F(RecordBehindUserActionInvariants, ANumberShownRoundedInAFieldIsCaught) {
    user_actions::ExpectANumberShownRoundedInAFieldCaught(*this, Places());
}

TEST_F(RecordBehindUserActionInvariants, AnotherFieldShownOtherwiseIsCaught) {
    user_actions::ExpectAnotherFieldShownOtherwiseCaught(*this, Places());
}

TEST_F(RecordBehindUserActionInvariants, AnotherCellShownOtherwiseIsCaught) {
    user_actions::ExpectAnotherCellShownOtherwiseCaught(*this, Places());
}

TEST_F(RecordBehindUserActionInvariants, AGridCommitThatGoesNowhereIsCaught) {
    user_actions::ExpectAGridCommitThatGoesNowhereCaught(*this, Places());
}

TEST_F(RecordBehindUserActionInvariants, AListPickStoredAsAnotherItemIsCaught) {
    user_actions::ExpectAListPickStoredAsAnotherItemCaught(*this, Places());
}

}  // namespace
}  // namespace beamcalctest
