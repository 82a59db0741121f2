// The driver reads every entry back from the record behind its control, on jointcalc's real
// window: a number a cell or field shows rounded, a grid commit that goes nowhere, a list pick
// stored as another item and a check box click that stores nothing are each caught, after the
// same kind of step passed unplanted.
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/PlantedEntryFaults.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::PlantedVerdicts;

class RecordBehindUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    RecordBehindUserActionInvariants() : TreProgUserActions("jointcalc") {}
};

TEST_F(RecordBehindUserActionInvariants, ANumberShownRoundedInACellIsCaught) {
    CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdTreProgLoadSets);
    const PlantedVerdicts v = user_actions::CellShownRounded(driver, 1, 1, 1, "12.345", "12.35");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::ShownReadsAsStored);
}

TEST_F(RecordBehindUserActionInvariants, ANumberShownRoundedInAFieldIsCaught) {
    CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdTreProgMaterial);
    const PlantedVerdicts v =
        user_actions::FieldShownRounded(driver, "part1MaterialFactorEdit", "1.255", "1.26");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::ShownReadsAsStored);
}

TEST_F(RecordBehindUserActionInvariants, AGridCommitThatGoesNowhereIsCaught) {
    CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdTreProgLoadSets);
    const PlantedVerdicts v = user_actions::CellCommitGoesNowhere(driver, 1, 1, 1, "4", "5");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::StoredAsGiven);
}

TEST_F(RecordBehindUserActionInvariants, AListPickStoredAsAnotherItemIsCaught) {
    CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdTreProgGeometry);
    const PlantedVerdicts v = user_actions::PickStoresAnotherItem(
        driver, "distributionCombo", "Ortogonal, parallelt del 1", "Skrå, parallelt begge deler");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::StoredAsGiven);
}

TEST_F(RecordBehindUserActionInvariants, ACheckBoxClickThatStoresNothingIsCaught) {
    CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdTreProgMaterial);
    const PlantedVerdicts v =
        user_actions::CheckClickStoresNothing(driver, "includeWithdrawalCheck");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::StoredAsGiven);
}

}  // namespace
}  // namespace jointcalc
