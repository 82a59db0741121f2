#include "tests/user_actions/PlantedWindowFaults.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>
#include <iostream>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {
namespace window_faults {

C3WaySplitterFrame* ActiveFrame(CUserActionDriver& driver) {
    return dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
}

// The tree item of that caption in the active window, clicked as a step; a step that names an
// item no tree shows (which fails) when there is none.
UserStep ClickItem(CUserActionDriver& driver, const std::string& caption) {
    UserStep step;
    step.kind = StepKind::ClickTreeItem;
    step.target = caption;
    if (C3WaySplitterFrame* frame = ActiveFrame(driver)) {
        const std::vector<HTREEITEM> items = frame->GetTreeView()->AllItems();
        for (std::size_t i = 0; i < items.size() && step.row == 0; ++i)
            if (frame->GetTreeView()->GetItemText(items[i]) == caption)
                step.row = static_cast<int>(i) + 1;
    }
    return step;
}

// The edits of the active window's form bound to an input of the document that show a number
// of 5 or more: a whole number one or two above it stays within the input's limits.
std::vector<QLineEdit*> NumberFields(CUserActionDriver& driver) {
    std::vector<QLineEdit*> fields;
    C3WaySplitterFrame* frame = ActiveFrame(driver);
    if (frame == nullptr || frame->GetFormPaneView() == nullptr) return fields;
    for (QLineEdit* edit : frame->GetFormPaneView()->findChildren<QLineEdit*>()) {
        auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(edit));
        const CVxControlSource* source = control != nullptr ? control->GetSource() : nullptr;
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() &&
            !edit->objectName().isEmpty() && source != nullptr && !source->IsNotCalculated() &&
            ReadNumber(edit->text().toStdString()).value_or(0) >= 5)
            fields.push_back(edit);
    }
    return fields;
}

UserStep Typed(const QLineEdit* field, int by) {
    UserStep step;
    step.kind = StepKind::TypeField;
    step.target = field->objectName().toStdString();
    const double shown = ReadNumber(field->text().toStdString()).value_or(0);
    step.text = std::to_string(static_cast<long>(std::floor(std::abs(shown))) + by);
    return step;
}

}  // namespace window_faults

PlantedTrial ViewThatMissesItsDocument(CUserActionDriver& driver, const std::string& form) {
    using namespace window_faults;
    PlantedTrial trial;
    UserStep newWindow;
    newWindow.kind = StepKind::NewWindow;
    for (const UserStep& step : {ClickItem(driver, form), newWindow, ClickItem(driver, form)})
        if ((trial.unplanted = driver.Take(step))) return trial;
    C3WaySplitterFrame* second = ActiveFrame(driver);
    C3WaySplitterFrame* first = nullptr;
    for (CVxMDIChildWnd* child : driver.App().GetMainFrame()->GetListedChildren())
        if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
            frame != nullptr && frame != second && second != nullptr &&
            frame->GetDocument() == second->GetDocument())
            first = frame;
    const std::vector<QLineEdit*> fields = NumberFields(driver);
    if (first == nullptr || first->GetFormPaneView() == nullptr || fields.empty()) {
        trial.notTaken = "two windows showing a number field on \"" + form + "\"";
        return trial;
    }
    // The same field typed twice: first followed in both windows, then with the first window's
    // field missing the record's notice of the change (left showing what it showed before the
    // step, as a field whose notice went nowhere does).
    const UserStep followed = Typed(fields.front(), 1);
    const UserStep missed = Typed(fields.front(), 2);
    if ((trial.unplanted = driver.Take(followed))) return trial;
    QLineEdit* behind =
        first->GetFormPaneView()->findChild<QLineEdit*>(QString::fromStdString(missed.target));
    if (behind == nullptr) {
        trial.notTaken = "field " + missed.target + " in the first window";
        return trial;
    }
    const QString shownBefore = behind->text();
    trial.planted = driver.TakePlanted(missed, [&] {
        const QSignalBlocker quiet(behind);
        behind->setText(shownBefore);
    });
    return trial;
}

void ExpectAViewThatMissesItsDocumentCaught(CProgramUnderTest& program, const std::string& form) {
    CUserActionDriver driver(program);
    const PlantedTrial trial = ViewThatMissesItsDocument(driver, form);
    ASSERT_EQ(trial.notTaken, "");
    EXPECT_FALSE(trial.unplanted.has_value()) << "without the fault: " << trial.unplanted->what;
    ASSERT_TRUE(trial.planted.has_value()) << "not caught";
    std::cout << trial.planted->what << "\n";
    EXPECT_EQ(trial.planted->invariant, Invariant::WindowsOfOneDocumentAgree);
    EXPECT_EQ(trial.planted->kind, "shown otherwise");
}

}  // namespace user_actions
