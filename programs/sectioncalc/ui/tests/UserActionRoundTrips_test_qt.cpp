// The round trips of the user-action driver catch, on sectioncalc's real window, the faults they
// are for, planted in its own road: an edit whose undo action records half of what it changed, a
// grid's copy that carries its text rounded, a file that reopens with another value on a form
// not shown, a pick that changes another input without a word, a single undo or redo that
// leaves another input changed. Each trial first takes the same steps without the fault, and
// they keep every invariant.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidgetItem>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/RoundTripFaults.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

class RoundTripUserActionInvariants : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    RoundTripUserActionInvariants() : TreProgUserActions("sectioncalc") {}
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

// The results' items under "Resultater" are named by the load sets their results link to. A load
// set inserted before the others and taken out again by an undo names them as before: the undo
// takes the result out before the load set, and the names follow the load sets once it is over.
TEST_F(RoundTripUserActionInvariants, ResultItemsNameTheirLoadSetsAgainAfterAnUndo) {
    user_actions::CUserActionDriver driver(*this);
    for (const char* line :
         {"click tree item 4 \"Lastvirkninger\"", "type \"+4\" into cell 1,9 of grid 1",
          "type \"-28.333\" into cell 2,2 of grid 1", "click tree item 7 \"Snitkrefter: 2\"",
          "click tree item 4 \"Lastvirkninger\"", "insert row at 1 of grid 1"}) {
        const std::optional<user_actions::UserStep> step = user_actions::FromLine(line);
        ASSERT_TRUE(step.has_value()) << line;
        ASSERT_EQ(driver.Take(*step), std::nullopt) << line;
    }
    ASSERT_TRUE(Run(kCmdEditUndo));
    QApplication::processEvents();
    CTreeViewEx* tree = Frame()->GetTreeView();
    QTreeWidgetItem* results = tree->topLevelItem(0)->child(3);
    ASSERT_EQ(results->text(0), "Resultater");
    QStringList items;
    for (int i = 0; i < results->childCount(); ++i) items << results->child(i)->text(0);
    EXPECT_EQ(items, (QStringList{"Snitkrefter: 1", "Snitkrefter: 2"}));
}

}  // namespace
}  // namespace sectioncalc
