// The driver reads every entry back from the record behind its control, on jointcalc's real
// window: a number a cell or field shows rounded, a field or cell nobody typed into made to show
// another number, a grid commit that goes nowhere, a list pick stored as another item and a check
// box click that stores nothing are each caught, after the same kind of step passed unplanted.
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/PlantedEntryFaults.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class RecordBehindUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    RecordBehindUserActionInvariants() : TreProgUserActions("jointcalc") {}
    static user_actions::EntryPlaces Places() {
        return {.cell = {kCmdTreProgLoadSets, 1},
                .field = {kCmdTreProgMaterial, "part1MaterialFactorEdit", "1.255", "1.26"},
                .list = {kCmdTreProgGeometry, "distributionCombo", "Ortogonal, parallelt del 1",
                         "Skrå, parallelt begge deler"},
                .box = {kCmdTreProgMaterial, "includeWithdrawalCheck"}};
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

TEST_F(RecordBehindUserActionInvariants, ACheckBoxClickThatStoresNothingIsCaught) {
    user_actions::ExpectACheckBoxClickThatStoresNothingCaught(*this, Places());
}

}  // namespace
}  // namespace jointcalc
