// The driver answers sectioncalc's real message boxes on the screen and catches the faults of its
// refusals and questions planted in sectioncalc's own road: a refusal shown after the document was
// already changed, a question answered Cancel whose action still goes ahead; and a field
// that a click does not give the focus.
#include <gtest/gtest.h>

#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/PlantedBoxFaults.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

class RealBoxesUserActionInvariants : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    RealBoxesUserActionInvariants() : TreProgUserActions("sectioncalc") {}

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

}  // namespace
}  // namespace sectioncalc
