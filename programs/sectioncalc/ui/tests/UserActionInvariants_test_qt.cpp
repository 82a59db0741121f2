// Each invariant of the user-action driver catches a fault of its kind planted in sectioncalc's
// real window: a typed value stored as another, a number left in a field for a result not
// calculated, and those every program is held to (a wrong modified flag, a file that reopens with
// other inputs, a step that brings another document forward, a step naming what is not there).
// Each first passes the same step unplanted, so that the catch is the fault's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/PlantedFaults.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::StepKind;
using user_actions::UserStep;

// A fault of the edit's road to the document: on the key that leaves it, a character slips in.
class SlippedCharacter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit != nullptr && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            edit->setText(edit->text() + "0");
        return false;
    }
};

class UserActionInvariants : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    UserActionInvariants() : TreProgUserActions("sectioncalc") {}

    static UserStep Typed(const char* field, const char* text) {
        UserStep step;
        step.kind = StepKind::TypeField;
        step.target = field;
        step.text = text;
        return step;
    }
    // The geometry form shown, as its tree item is clicked.
    static void ShowGeometry(CUserActionDriver& driver) {
        user_actions::LetTheProgramIdle();
        driver.App().GetMainFrame()->GetRouter().Execute(kCmdTreProgGeometry);
        user_actions::LetTheProgramIdle();
    }
    static QLineEdit* Field(CUserActionDriver& driver, const char* name) {
        auto* frame =
            dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
        return frame != nullptr ? frame->GetFormPaneView()->findChild<QLineEdit*>(name) : nullptr;
    }
    // The step played and checked, with `plant` run between the step and what is seen after it:
    // the invariant that broke, or nothing.
    static std::optional<Invariant> Broken(CUserActionDriver& driver, const UserStep& step,
                                           const std::function<void()>& plant = {}) {
        const auto violation = driver.TakePlanted(step, plant);
        if (violation) std::cout << violation->what << "\n";
        return violation ? std::optional<Invariant>(violation->invariant) : std::nullopt;
    }
};

TEST_F(UserActionInvariants, AValueStoredOtherwiseThanTypedIsCaught) {
    CUserActionDriver driver(*this);
    ShowGeometry(driver);
    EXPECT_EQ(Broken(driver, Typed("spanLengthEdit", "4,5")), std::nullopt);
    QLineEdit* field = Field(driver, "spanLengthEdit");
    ASSERT_NE(field, nullptr);
    SlippedCharacter slip;
    field->installEventFilter(&slip);
    EXPECT_EQ(Broken(driver, Typed("spanLengthEdit", "5")), Invariant::StoredAsGiven);
}

TEST_F(UserActionInvariants, ANumberLeftForAResultNotCalculatedIsCaught) {
    // A calculated check of 45x195 in C24 under one load set, opened in the program.
    const std::string path = DocumentFolder() + "/calculated.vxq";
    {
        // The program's module, as its own start sets it, so that the file is its own.
        VxApp().module = 26;
        VxApp().standard = 2;
        SectionModel calculated;
        calculated.SetMaterial(0, 5);
        calculated.SetMember(3000, false, 3000, false, 3000);
        calculated.AddLoadSet({.n = 5, .my = 1}, 2);
        ASSERT_TRUE(calculated.Calculate());
        std::filesystem::create_directories(DocumentFolder());
        ASSERT_TRUE(calculated.Document().OnSaveDocument(path));
    }
    CUserActionDriver driver(*this);
    m_dialogs.QueueFile(path);
    driver.App().GetMainFrame()->GetRouter().Execute(kCmdFileOpen);
    QApplication::processEvents();
    ShowGeometry(driver);
    // A new length takes the results away: each result field shows no number.
    EXPECT_EQ(Broken(driver, Typed("spanLengthEdit", "4")), std::nullopt);
    UserStep results;
    results.kind = StepKind::ClickTreeItem;
    QLineEdit* result = nullptr;
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
    ASSERT_NE(frame, nullptr);
    for (results.row = 1; result == nullptr &&
                          results.row <= static_cast<int>(frame->GetTreeView()->AllItems().size());
         ++results.row) {
        EXPECT_EQ(Broken(driver, results), std::nullopt) << results.row;
        for (QLineEdit* edit : frame->GetFormPaneView()->findChildren<QLineEdit*>()) {
            auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(edit));
            if (edit->isVisible() && control != nullptr && control->GetSource() != nullptr &&
                control->GetSource()->IsNotCalculated())
                result = edit;
        }
    }
    ASSERT_NE(result, nullptr) << "no result field shown";
    // The view kept the number of the calculation before.
    --results.row;
    EXPECT_EQ(Broken(driver, results, [&] { result->setText("0.74"); }),
              Invariant::NoNumberForResultNotCalculated);
}

// The invariants every program is held to, on sectioncalc's window.
TEST_F(UserActionInvariants, AWrongModifiedFlagIsCaught) {
    user_actions::ExpectAWrongModifiedFlagCaught(*this);
}

TEST_F(UserActionInvariants, AStepThatBringsAnotherDocumentForwardIsCaught) {
    user_actions::ExpectAnotherDocumentBroughtForwardCaught(*this);
}

TEST_F(UserActionInvariants, AFileThatReopensWithOtherInputsIsCaught) {
    user_actions::ExpectAFileReopeningOtherwiseCaught(*this);
}

TEST_F(UserActionInvariants, AStepNamingWhatIsNotThereFails) {
    user_actions::ExpectStepsNamingWhatIsNotThereCaught(*this);
}

TEST_F(UserActionInvariants, ObservingChangesNothing) {
    user_actions::ExpectObservingChangesNothing(*this);
}

}  // namespace
}  // namespace sectioncalc
