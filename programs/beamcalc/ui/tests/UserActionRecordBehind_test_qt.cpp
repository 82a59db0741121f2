// The driver reads every entry back from the record behind its control, on beamcalc's real
// window: a number a cell or field shows rounded, a grid commit that goes nowhere and a list pick
// stored as another item are each caught, after the same kind of step passed unplanted. (No
// check box of beamcalc's forms is bound to a record; its calculation choices are in a dialog.)
#include <gtest/gtest.h>

#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/PlantedEntryFaults.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::PlantedVerdicts;

class RecordBehindUserActionInvariants : public BeamcalcUserActions {};

TEST_F(RecordBehindUserActionInvariants, ANumberShownRoundedInACellIsCaught) {
    CUserActionDriver driver(*this);
    const PlantedVerdicts v = user_actions::CellShownRounded(driver, 2, 1, 1, "12.345", "12.35");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::ShownReadsAsStored);
}

TEST_F(RecordBehindUserActionInvariants, ANumberShownRoundedInAFieldIsCaught) {
    CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdMaterial);
    const PlantedVerdicts v =
        user_actions::FieldShownRounded(driver, "materialFactorEdit", "1.255", "1.26");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::ShownReadsAsStored);
}

TEST_F(RecordBehindUserActionInvariants, AGridCommitThatGoesNowhereIsCaught) {
    CUserActionDriver driver(*this);
    const PlantedVerdicts v = user_actions::CellCommitGoesNowhere(driver, 2, 1, 1, "4", "5");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::StoredAsGiven);
}

TEST_F(RecordBehindUserActionInvariants, AListPickStoredAsAnotherItemIsCaught) {
    CUserActionDriver driver(*this);
    user_actions::ShowForm(driver, kCmdMaterial);
    const PlantedVerdicts v =
        user_actions::PickStoresAnotherItem(driver, "serviceClassCombo", "1", "3");
    EXPECT_EQ(v.unplanted, std::nullopt);
    EXPECT_EQ(v.planted, Invariant::StoredAsGiven);
}

}  // namespace
}  // namespace beamcalctest
