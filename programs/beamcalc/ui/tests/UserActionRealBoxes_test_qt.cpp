// The driver answers beamcalc's real message boxes on the screen and catches the faults of its
// refusals and questions planted in beamcalc's own road: a refusal shown after the document was
// already changed, a question answered Cancel whose action still goes ahead; and a field
// that a click does not give the focus. A dialog's field answered empty is emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxCountrySettings.h"
#include "framework/ui/qt/tests/ChangeLimitsRoads.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/LimitsSteps.h"
#include "tests/user_actions/PlantedBoxFaults.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

class RealBoxesUserActionInvariants : public BeamcalcUserActions {
protected:
    // The material factor, whose limits are 1.10 and 1.50.
    static user_actions::LimitedField MaterialFactor() {
        user_actions::UserStep materials;
        materials.kind = user_actions::StepKind::ClickTreeItem;
        materials.row = 2;
        materials.target = "Materialdata";
        return {materials, "materialFactorEdit", "0,9", "1,3"};
    }
};

TEST_F(RealBoxesUserActionInvariants, ARefusalAfterTheDocumentChangedIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectRefusalAfterAChangeCaught(driver, MaterialFactor());
}

TEST_F(RealBoxesUserActionInvariants, ACancelThatStillActsIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectCancelThatStillActsCaught(*this, driver, MaterialFactor());
}

TEST_F(RealBoxesUserActionInvariants, ABoxAnAnswerBringsUpIsAnsweredToo) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectABoxAnAnswerBringsUpAnswered(driver, MaterialFactor());
}

TEST_F(RealBoxesUserActionInvariants, AFieldAClickGivesNoFocusIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ExpectFieldWithoutClickFocusCaught(driver, MaterialFactor());
}

// An empty answer to a dialog's field empties it, as a user who deletes its text: the new
// section's height left empty is refused with its message, and the step keeps every invariant.
TEST_F(RealBoxesUserActionInvariants, AnEmptyAnswerEmptiesTheDialogsField) {
    user_actions::CUserActionDriver driver(*this);
    const std::optional<user_actions::UserStep> step = user_actions::FromLine(
        "give table command \"Nytt egendefinert tverrsnitt\" answering OK, \"-0\" \"\" then "
        "Escape");
    ASSERT_TRUE(step.has_value());
    const std::optional<user_actions::Violation> violation = driver.Take(*step);
    EXPECT_FALSE(violation.has_value()) << violation->what;
    std::vector<std::string> shown;
    for (const user_actions::ShownMessage& message : driver.Messages())
        shown.push_back(message.text);
    EXPECT_NE(
        std::find(shown.begin(), shown.end(), "Kan ikke konvertere \"\" til flyttall.\nTom tekst."),
        shown.end());
}

// A number just past the material factor's upper limit (1,50: "1,51" in the user's decimal sign),
// typed as the limits step
// types it, with each answer to the limits question and the "Endre grenser" dialog: Ja and the
// user maximum set to the number stores it; Nei, Ja with the dialog left as it is, and Ja with
// the dialog cancelled refuse it, and the field shows the stored factor again. Every step keeps
// every invariant.
TEST_F(RealBoxesUserActionInvariants, ANumberPastTheLimitsIsTakenOnlyWhereTheDialogWidensThem) {
    using user_actions::LimitsAnswer;
    const struct {
        LimitsAnswer answer;
        bool stored;
    } cases[] = {{LimitsAnswer::Widen, true},
                 {LimitsAnswer::No, false},
                 {LimitsAnswer::Keep, false},
                 {LimitsAnswer::Cancel, false}};
    for (const auto& c : cases) {
        limitsroads::TouchedLimits touched;
        user_actions::CUserActionDriver driver(*this);
        const user_actions::LimitedField field = MaterialFactor();
        ASSERT_FALSE(driver.Take(field.showForm).has_value());
        QWidget* edit = Frame()->findChild<QWidget*>(QString::fromStdString(field.name));
        ASSERT_NE(edit, nullptr);
        const CVxDataCell cell = user_actions::CellBehind(*edit);
        ASSERT_NE(cell.GetRecord(), nullptr);
        touched.Touch(cell.GetRecord(), cell.GetColumn());
        const float before = cell.GetRecord()->GetFloat(cell.GetColumn());
        const auto beyond = user_actions::JustBeyondLimits(cell, false, c.answer);
        ASSERT_TRUE(beyond.has_value());
        EXPECT_EQ(beyond->text, "1" + CountrySettings().m_strDecimalSeparator + "51");
        user_actions::UserStep step;
        step.kind = user_actions::StepKind::TypeBeyondLimits;
        step.target = field.name;
        step.text = beyond->text;
        step.answers = beyond->answers;
        const std::string line = user_actions::ToLine(step);
        ASSERT_EQ(user_actions::FromLine(line), step) << line;
        const std::optional<user_actions::Violation> broken = driver.Take(step);
        EXPECT_FALSE(broken.has_value()) << line << ": " << broken->what;
        EXPECT_FLOAT_EQ(cell.GetRecord()->GetFloat(cell.GetColumn()), c.stored ? 1.51f : before)
            << line;
        touched.Restore();
    }
}

}  // namespace
}  // namespace beamcalctest
