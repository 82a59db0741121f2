// sectioncalc's profile choice tree under the user-action driver: a pick through the choice tool
// and one by a double click keep every invariant; a pick whose profile the member's section does
// not keep (its record set back behind the step) is caught. The bar's tool for a new user-defined
// section brings the user's table forward, as it is made to; another project's window coming up
// with it is caught, and so is the tool out of sight in the bar's overflow menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolBar>

#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"
#include "timber/qt/tests/ProfileChoiceUserActions.h"

namespace sectioncalc {
namespace {

class ProfileChoiceUserActionInvariants
    : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    ProfileChoiceUserActionInvariants() : TreProgUserActions("sectioncalc") {}
};

TEST_F(ProfileChoiceUserActionInvariants, APickTheSectionDoesNotKeepIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    profilechoice::CheckAPickNotHeldIsCaught(driver, *this);
}

TEST_F(ProfileChoiceUserActionInvariants, ANewUserSectionBringsItsTableForwardOnly) {
    using user_actions::Invariant;
    using user_actions::StepKind;
    using user_actions::UserStep;
    user_actions::CUserActionDriver driver(*this);
    CVxMDIFrameWnd* main = driver.App().GetMainFrame();
    const auto showGeometry = [&] {
        main->GetRouter().Execute(kCmdTreProgGeometry);
        user_actions::LetTheProgramIdle();
    };
    CPxtDocument* first = driver.ActiveDocument();
    UserStep tables;
    tables.kind = StepKind::TableCommand;
    tables.target = "Tverrsnittstabeller";
    ASSERT_EQ(profilechoice::Broken(driver, tables), std::nullopt);
    UserStep another;
    another.kind = StepKind::NewDocument;
    ASSERT_EQ(profilechoice::Broken(driver, another), std::nullopt);
    CPxtDocument* second = driver.ActiveDocument();
    ASSERT_NE(second, first);
    showGeometry();
    UserStep tool;
    tool.kind = StepKind::ClickTool;
    tool.target = "profilValgBar";
    tool.text = "Lag nytt egendefinert tverrsnitt";
    tool.answers = {{{}, "OK"}};
    // The new section's table comes forward with it, made for it.
    EXPECT_EQ(profilechoice::Broken(driver, tool), std::nullopt);
    CPxtDocument* table = driver.ActiveDocument();
    EXPECT_NE(table, second);
    EXPECT_NE(table, first);
    // Again from the second project, the table now open: the table changes and comes forward;
    // the first project's window brought up behind the step is caught.
    main->ActivateDocument(second);
    showGeometry();
    EXPECT_EQ(profilechoice::Broken(driver, tool), std::nullopt);
    EXPECT_EQ(driver.ActiveDocument(), table);
    main->ActivateDocument(second);
    showGeometry();
    EXPECT_EQ(profilechoice::Broken(driver, tool,
                                    [&] {
                                        main->ActivateDocument(first);
                                        user_actions::LetTheProgramIdle();
                                    }),
              Invariant::ActsOnItsWindow);
    // A bar too narrow for the tool leaves it in its overflow menu, which the user does not see.
    main->ActivateDocument(second);
    showGeometry();
    QWidget* active = profilechoice::ActiveWindow(driver);
    ASSERT_NE(active, nullptr);
    auto* bar = active->findChild<QToolBar*>("profilValgBar");
    ASSERT_NE(bar, nullptr);
    bar->setFixedWidth(bar->sizeHint().width() / 2);
    user_actions::LetTheProgramIdle();
    EXPECT_EQ(profilechoice::Broken(driver, tool), Invariant::StepFindsItsTarget);
}

}  // namespace
}  // namespace sectioncalc
