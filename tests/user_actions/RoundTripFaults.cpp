/*
 * Plants one fault at a time in the running program and checks that the driver reports it. A trial
 * shows its form, finds fields, grids or lists there and takes its steps without the fault; only
 * when these pass does it take the deciding step with the fault in place. WriteBehindTheHistory
 * makes the fault for the undo and pick trials, RoundingCopy for the clipboard, and a file swapped
 * while the document is closed for the reopen. Both verdicts, or the reason a trial could not run,
 * travel in a PlantedTrial to the two Expect functions, which turn them into GoogleTest results.
 */
#include "tests/user_actions/RoundTripFaults.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/clipboard.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {
namespace {

// Looked up anew at each call instead of being kept, so a window replaced by a step is not used
// again. Null when the active child is no splitter frame.
C3WaySplitterFrame* Frame(CUserActionDriver& driver) {
    return dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
}

CVxControlSource* SourceOf(QWidget* widget) {
    auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(widget));
    return control != nullptr ? control->GetSource() : nullptr;
}

// The tree item of that caption clicked, as a step; nothing when the tree has none.
std::optional<UserStep> ClickItem(CUserActionDriver& driver, const std::string& caption) {
    C3WaySplitterFrame* frame = Frame(driver);
    if (frame == nullptr) return std::nullopt;
    const std::vector<HTREEITEM> items = frame->GetTreeView()->AllItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (frame->GetTreeView()->GetItemText(items[i]) == caption) {
            UserStep step;
            step.kind = StepKind::ClickTreeItem;
            // The step counts items from 1 in the order of AllItems, so the third item gives row
            // 3. Of two items with the same caption the first is taken.
            step.row = static_cast<int>(i) + 1;
            step.target = caption;
            return step;
        }
    return std::nullopt;
}

// The edits of the form shown that are bound to an input of the document and show a number of 5
// or more: a whole number one or two above it stays within the input's limits (a factor near 1
// may not take 3).
std::vector<QLineEdit*> NumberFields(CUserActionDriver& driver) {
    std::vector<QLineEdit*> fields;
    C3WaySplitterFrame* frame = Frame(driver);
    if (frame == nullptr || frame->GetFormPaneView() == nullptr) return fields;
    for (QLineEdit* edit : frame->GetFormPaneView()->findChildren<QLineEdit*>()) {
        const CVxControlSource* source = SourceOf(edit);
        // Steps address a field by its object name, so a nameless edit cannot be used. A text that
        // reads as no number counts as 0 and fails the limit of 5.
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() &&
            !edit->objectName().isEmpty() && source != nullptr && !source->IsNotCalculated() &&
            ReadNumber(edit->text().toStdString()).value_or(0) >= 5)
            fields.push_back(edit);
    }
    return fields;
}

// Copies the field's name instead of keeping the widget, so the step stays usable after the form
// is rebuilt.
UserStep Typed(const QLineEdit* field, const std::string& text) {
    UserStep step;
    step.kind = StepKind::TypeField;
    step.target = field->objectName().toStdString();
    step.text = text;
    return step;
}

// A whole number the field does not show, near what it shows, so that it stays within limits.
std::string Another(const QLineEdit* field, int by) {
    const double shown = ReadNumber(field->text().toStdString()).value_or(0);
    // A shown 12.7 with `by` 1 gives "13", and -12.7 gives "13" as well. With `by` at 1 or more
    // the result lies above the shown size, so it differs from it, and having no separators it
    // does not depend on the user's settings.
    return std::to_string(static_cast<long>(std::floor(std::abs(shown))) + by);
}

// The record behind the field written one more, past the history: what an edit leaves out of
// its undo action.
bool WriteBehindTheHistory(QWidget* field, CPxtDocument& document) {
    CVxControlSource* source = SourceOf(field);
    if (source == nullptr) return false;
    // Holds until the function returns, so the write below reaches the record without an undo
    // action of its own.
    CVxUndoSuspension unrecorded(&document.GetUndoList());
    // The value is read and written back as the column's own type. The && in each case keeps a
    // failed read from writing a made-up value.
    switch (source->GetCellType()) {
        case VXCOL_FLOAT: {
            float v = 0;
            return source->GetFloat(v) && source->SetFloat(v + 1, 0, nullptr);
        }
        case VXCOL_DOUBLE: {
            double v = 0;
            return source->GetDouble(v) && source->SetDouble(v + 1, 0, nullptr);
        }
        case VXCOL_INT:
        case VXCOL_LONG: {
            std::int32_t v = 0;
            return source->GetInt(v) && source->SetInt(v + 1, 0, nullptr);
        }
        default:
            return false;
    }
}

// The first violation of the steps, or nothing.
std::optional<Violation> TakeAll(CUserActionDriver& driver, const std::vector<UserStep>& steps) {
    // Stops at the first violation and leaves the later steps untaken, so a verdict belongs to the
    // step that caused it.
    for (const UserStep& step : steps)
        if (auto v = driver.Take(step)) return v;
    return std::nullopt;
}

// Ctrl+V in the watched grid meets the clipboard's numbers rounded to one decimal, as a copy
// that took the shown text would have left them.
class RoundingCopy : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paste's key comes first as a shortcut to the grid's window (the Edit menu's).
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // One key press may come here twice, as a shortcut and as a key. The second rounding
            // changes nothing, since a number left with one decimal no longer matches the pattern.
            if (key->key() == Qt::Key_V && (key->modifiers() & Qt::ControlModifier)) Round();
        }
        // The event is passed on unhandled, so the grid still does its normal paste, only with the
        // changed clipboard.
        return QObject::eventFilter(watched, event);
    }

private:
    static void Round() {
        const std::optional<std::string> text = Clipboard().GetText();
        if (!text) return;
        QString rounded = QString::fromStdString(*text);
        // Matches digits, a point or comma, and at least two more digits; numbers with one decimal
        // or none are left as they are.
        static const QRegularExpression number(R"((\d+)([.,])(\d\d+))");
        QRegularExpressionMatch m;
        for (qsizetype at = 0; (m = number.match(rounded, at)).hasMatch();) {
            const double value = (m.captured(1) + "." + m.captured(3)).toDouble();
            const QString shown =
                QString::number(std::round(value * 10) / 10, 'f', 1).replace('.', m.captured(2));
            rounded.replace(m.capturedStart(), m.capturedLength(), shown);
            // The replacement is shorter than what it replaces, so the search goes on from the end
            // of the new text; the old end could skip part of the next number.
            at = m.capturedStart() + shown.size();
        }
        Clipboard().SetText(rounded.toStdString());
    }
};

// The form shown, its click the trial's first step, and its number fields; the trial not taken
// where the form or two number fields are missing.
std::vector<QLineEdit*> ShowNumberFields(CUserActionDriver& driver, const std::string& form,
                                         PlantedTrial& trial) {
    const std::optional<UserStep> show = ClickItem(driver, form);
    if (!show) {
        trial.notTaken = "no tree item \"" + form + "\"";
        return {};
    }
    // A violation here does not stop the search for fields. Callers test notTaken first, then
    // unplanted, before they index the two fields.
    trial.unplanted = driver.Take(*show);
    std::vector<QLineEdit*> fields = NumberFields(driver);
    if (fields.size() < 2) trial.notTaken = "fewer than two number fields on \"" + form + "\"";
    return fields;
}

}  // namespace

PlantedTrial UndoThatRecordsHalf(CUserActionDriver& driver, const std::string& form) {
    PlantedTrial trial;
    std::vector<QLineEdit*> fields = ShowNumberFields(driver, form, trial);
    if (!trial.notTaken.empty()) return {{}, {}, trial.notTaken};
    UserStep all;
    all.kind = StepKind::UndoRedoAll;
    // The clean pass: one typed number, then everything undone and redone. It has to hold before
    // the same steps can prove anything about the fault.
    if (!trial.unplanted)
        trial.unplanted = TakeAll(driver, {Typed(fields[0], Another(fields[0], 1)), all});
    if (trial.unplanted) return trial;
    // The steps may have rebuilt the form, so the old pointers are dropped and the fields looked
    // up again.
    fields = NumberFields(driver);
    if (fields.size() < 2) return {{}, {}, "the number fields went"};
    // Turns null if the widget is destroyed during the step; the callback tests it before writing.
    QPointer<QLineEdit> other(fields[1]);
    CPxtDocument* document = driver.ActiveDocument();
    // The fault goes in with the typing step, but the undo and redo of everything is what should
    // catch it. A violation already reported here therefore counts as unplanted.
    if (auto v = driver.TakePlanted(Typed(fields[0], Another(fields[0], 2)), [&] {
            if (other && document != nullptr) WriteBehindTheHistory(other, *document);
        }))
        return {v, {}, {}};
    trial.planted = driver.Take(all);
    return trial;
}

PlantedTrial UndoThatLeavesAValueChanged(CUserActionDriver& driver, const std::string& form,
                                         bool redo) {
    PlantedTrial trial;
    std::vector<QLineEdit*> fields = ShowNumberFields(driver, form, trial);
    if (!trial.notTaken.empty()) return {{}, {}, trial.notTaken};
    const auto step = [](StepKind kind, const std::string& how) {
        UserStep taken;
        taken.kind = kind;
        taken.command = how;
        return taken;
    };
    // Kept by name because they serve twice: in the clean round and again as the step that carries
    // the fault.
    const UserStep undo = step(StepKind::Undo, "Ctrl+Z");
    const UserStep redoStep = step(StepKind::Redo, "the menu");
    if (trial.unplanted) return trial;
    // Each way moves the history by one action: what the check judges is an undo or redo.
    const std::vector<UserStep> ways = {Typed(fields[0], Another(fields[0], 1)),
                                        undo,
                                        redoStep,
                                        step(StepKind::Undo, "the tool bar"),
                                        step(StepKind::Redo, "Ctrl+Y"),
                                        step(StepKind::Undo, "the menu"),
                                        step(StepKind::Redo, "the tool bar")};
    const CVxUndoList& history = driver.ActiveDocument()->GetUndoList();
    // Taken after the form is shown and before anything is typed, as the base for the counts in
    // the loop.
    const int first = history.GetUndoCount();
    for (std::size_t i = 0; i < ways.size(); ++i) {
        if ((trial.unplanted = driver.Take(ways[i]))) return trial;
        // Even places type or redo, odd ones undo. From a base of 4 the count must go 5, 4, 5, 4,
        // 5, 4, 5; any other count means the step was not one plain undo or redo, and the trial
        // ends as not taken.
        if (history.GetUndoCount() != first + (i % 2 == 0 ? 1 : 0))
            return {{}, {}, ToLine(ways[i]) + " did not move the history by one action"};
    }
    fields = NumberFields(driver);
    if (fields.size() < 2) return {{}, {}, "the number fields went"};
    // A fresh edit gives the faulty step an action of its own to undo; the number is worked out
    // from what the field shows now.
    if (auto v = TakeAll(driver, {Typed(fields[0], Another(fields[0], 2))})) return {v, {}, {}};
    // A redo needs something undone first. This undo is taken without the fault, so a violation in
    // it is no catch.
    if (redo)
        if (auto v = driver.Take(undo)) return {v, {}, {}};
    QPointer<QLineEdit> other(fields[1]);
    CPxtDocument* document = driver.ActiveDocument();
    // The other field is written as part of the undo or redo itself, so the content after it
    // differs by a value the history does not know.
    trial.planted = driver.TakePlanted(redo ? redoStep : undo, [&] {
        if (other && document != nullptr) WriteBehindTheHistory(other, *document);
    });
    return trial;
}

void ExpectEachUndoAndRedoCatchesAWrongContent(CProgramUnderTest& program,
                                               const std::string& form) {
    for (const bool redo : {false, true}) {
        const char* fault = redo ? "a redo that leaves another value changed"
                                 : "an undo that leaves another value changed";
        // A new driver for each pass, so nothing one driver remembers of the undo trial reaches
        // the redo trial.
        CUserActionDriver driver(program);
        const PlantedTrial trial = UndoThatLeavesAValueChanged(driver, form, redo);
        // The assertion leaves the whole function, so when the undo trial cannot run the redo
        // trial is not tried either.
        ASSERT_EQ(trial.notTaken, "") << fault;
        // The message is built only when the check fails, which is just when unplanted holds a
        // value, so the dereference is valid.
        EXPECT_FALSE(trial.unplanted.has_value())
            << fault << ", without the fault: " << trial.unplanted->what;
        // This has to be an assertion and not an expectation, because the lines after it
        // dereference planted.
        ASSERT_TRUE(trial.planted.has_value()) << fault << ": not caught";
        EXPECT_EQ(trial.planted->invariant, Invariant::UndoGivesBackContent)
            << fault << ": " << trial.planted->what;
        EXPECT_EQ(trial.planted->kind, redo ? "redo" : "undo")
            << fault << ": " << trial.planted->what;
    }
}

PlantedTrial CopyThatRounds(CUserActionDriver& driver, const std::string& form, int grid,
                            int column, const std::string& typed) {
    PlantedTrial trial;
    const std::optional<UserStep> show = ClickItem(driver, form);
    if (!show) return {{}, {}, "no tree item \"" + form + "\""};
    UserStep type;
    type.kind = StepKind::TypeCell;
    type.grid = grid, type.row = 1, type.column = column;
    type.text = typed;
    UserStep back;
    // The copied range is the single cell just typed into, from row 1 to row 1 in the same column.
    // The step is used twice, first clean and then with the rounding in place.
    back.kind = StepKind::CopyPasteBack;
    back.grid = grid, back.row = 1, back.column = column;
    back.lastRow = 1, back.lastColumn = column;
    trial.unplanted = TakeAll(driver, {*show, type, back});
    if (trial.unplanted) return trial;
    // The grid at its place on the form, as the driver counts them.
    C3WaySplitterFrame* frame = Frame(driver);
    std::vector<CSpreadSheetView*> grids;
    if (frame != nullptr)
        for (QTableView* table : frame->findChildren<QTableView*>())
            if (auto* view = dynamic_cast<CSpreadSheetView*>(table); view && view->isVisible())
                grids.push_back(view);
    // Grids count from 1 among the visible ones, so place 1 is element 0. The test must come
    // before the indexing below.
    if (grid < 1 || grid > static_cast<int>(grids.size()))
        return {{}, {}, "no grid " + std::to_string(grid) + " on \"" + form + "\""};
    // A cell that took no row copies nothing: no trial.
    QAbstractItemModel* model = grids[grid - 1]->model();
    // The model counts from 0: the cell typed as row 1 is row 0 here.
    if (model->data(model->index(0, column - 1)).toString().isEmpty())
        return {{}, {}, "the typed cell shows nothing"};
    // The rounding changes a cell only if its copied text has at least two decimals; a column that
    // shows fewer leaves the paste clean and the fault uncaught.
    RoundingCopy rounding;
    grids[grid - 1]->installEventFilter(&rounding);
    trial.planted = driver.Take(back);
    // Taken off right after the step, so that only this one paste meets rounded numbers.
    grids[grid - 1]->removeEventFilter(&rounding);
    return trial;
}

PlantedTrial ReopenWithOtherValueOnHiddenForm(CUserActionDriver& driver, const std::string& form,
                                              const std::string& other) {
    PlantedTrial trial;
    const std::optional<UserStep> show = ClickItem(driver, form);
    const std::optional<UserStep> hide = ClickItem(driver, other);
    if (!show || !hide) return {{}, {}, "no tree item \"" + form + "\" or \"" + other + "\""};
    trial.unplanted = driver.Take(*show);
    const std::vector<QLineEdit*> fields = NumberFields(driver);
    if (fields.empty()) return {{}, {}, "no number field on \"" + form + "\""};
    // The name outlives the widget, which may be gone after the reopen.
    const std::string name = fields[0]->objectName().toStdString();
    UserStep first = Typed(fields[0], Another(fields[0], 1));
    // Both numbers are worked out from the same shown value, before anything is typed: from 12
    // they are 13 and 14. That keeps the earlier file and the later one different.
    UserStep second = Typed(fields[0], Another(fields[0], 2));
    UserStep reopen;
    reopen.kind = StepKind::Reopen;
    // The clean pass ends with the other form shown and the document reopened, so the file now
    // holds the first number.
    if (!trial.unplanted) trial.unplanted = TakeAll(driver, {first, *hide, reopen});
    if (trial.unplanted) return trial;
    // The file as it was with the first number, put back while the document is closed with the
    // second.
    const std::string earlier = driver.ActiveDocument()->GetPathName() + ".earlier";
    if (!driver.ActiveDocument()->SaveCopy(earlier)) return {{}, {}, "no copy saved"};
    // The reopen may have built a new tree, so the items are looked up again instead of using the
    // old steps.
    const std::optional<UserStep> showAgain = ClickItem(driver, form);
    const std::optional<UserStep> hideAgain = ClickItem(driver, other);
    if (!showAgain || !hideAgain) return {{}, {}, "the tree items went"};
    second.target = name;
    if (auto v = TakeAll(driver, {*showAgain, second, *hideAgain})) return {v, {}, {}};
    // Runs while the driver has the document closed: the copy with the first number, say 13,
    // overwrites the file saved with 14. The reopened document then differs on a form that is not
    // on the screen.
    driver.SetWhileClosed([&](const std::string& path) {
        std::filesystem::copy_file(earlier, path,
                                   std::filesystem::copy_options::overwrite_existing);
    });
    trial.planted = driver.Take(reopen);
    // Cleared at once, because the callback refers to a local of this function and would also swap
    // the file at a later reopen.
    driver.SetWhileClosed({});
    return trial;
}

PlantedTrial PickThatChangesAnotherValue(CUserActionDriver& driver, const std::string& form) {
    PlantedTrial trial;
    const std::optional<UserStep> show = ClickItem(driver, form);
    if (!show) return {{}, {}, "no tree item \"" + form + "\""};
    trial.unplanted = driver.Take(*show);
    if (trial.unplanted) return trial;
    C3WaySplitterFrame* frame = Frame(driver);
    QComboBox* list = nullptr;
    // Takes the first list that can be used: at least two items are needed to choose another one,
    // and a name for the step to address it.
    for (QComboBox* combo : frame->GetFormPaneView()->findChildren<QComboBox*>())
        if (list == nullptr && combo->isVisible() && combo->isEnabled() && combo->count() > 1 &&
            !combo->isEditable() && !combo->objectName().isEmpty())
            list = combo;
    const std::vector<QLineEdit*> fields = NumberFields(driver);
    if (list == nullptr || fields.empty()) return {{}, {}, "no list or number field on the form"};
    UserStep pick;
    pick.kind = StepKind::ChooseBack;
    pick.target = list->objectName().toStdString();
    // Picks item 0, or item 1 when item 0 is the current one, so the pick is a real change.
    pick.text = list->itemText(list->currentIndex() == 0 ? 1 : 0).toStdString();
    trial.unplanted = driver.Take(pick);
    if (trial.unplanted) return trial;
    // The pick back's own road writes another input once it has done its own work (which may
    // set that input from the item), and says nothing. Only the pick back: a value written after
    // the first pick would stand as one typed over the item's, which the pick back replaces and
    // names, as the user is told.
    QPointer<QLineEdit> other(fields.back());
    CPxtDocument* document = driver.ActiveDocument();
    // The item the list must return to. Seeing this text again is how the handler tells the pick
    // back from the first pick.
    const QString original = list->currentText();
    const QMetaObject::Connection planted = QObject::connect(
        list, &QComboBox::currentIndexChanged, list,
        [&] {
            // With "A" chosen and "B" picked, the first change finds "B" and writes nothing; the
            // pick back finds "A" again and writes the other field.
            if (other && document != nullptr && list->currentText() == original)
                WriteBehindTheHistory(other, *document);
        },
        Qt::QueuedConnection);
    trial.planted = driver.Take(pick);
    // The handler refers to locals of this function, so it must be gone before the return.
    QObject::disconnect(planted);
    return trial;
}

void ExpectEachRoundTripCatchesItsFault(CProgramUnderTest& program, const RoundTripForms& forms) {
    // Each row gives a fault, the trial that plants it, and the invariant and kind the verdict
    // must carry. The kinds are compared letter by letter with the names RoundTrips.cpp gives; the
    // reopen is no such round trip and expects an empty kind.
    const struct {
        const char* fault;
        std::function<PlantedTrial(CUserActionDriver&)> trial;
        Invariant caught;
        const char* kind;
    } cases[] = {
        {"an undo action that records half",
         [&](CUserActionDriver& d) { return UndoThatRecordsHalf(d, forms.material); },
         Invariant::RoundTripComesBack, "undo to the save point"},
        {"a copy that carries a rounded text",
         [&](CUserActionDriver& d) {
             return CopyThatRounds(d, forms.grid, forms.gridPlace, forms.column, "2,345");
         },
         Invariant::RoundTripComesBack, "copy and paste back"},
        {"a file that reopens with another value on a form not shown",
         [&](CUserActionDriver& d) {
             return ReopenWithOtherValueOnHiddenForm(d, forms.material, forms.other);
         },
         Invariant::ReopenShowsSameInputs, ""},
        {"a pick that changes another input without a word",
         [&](CUserActionDriver& d) { return PickThatChangesAnotherValue(d, forms.material); },
         Invariant::RoundTripComesBack, "choose and choose back"},
    };
    for (const auto& c : cases) {
        CUserActionDriver driver(program);
        const PlantedTrial trial = c.trial(driver);
        // A trial that could not run ends the whole table here, so the rows after it are not
        // tried.
        ASSERT_EQ(trial.notTaken, "") << c.fault;
        EXPECT_FALSE(trial.unplanted.has_value())
            << c.fault << ", without the fault: " << trial.unplanted->what;
        ASSERT_TRUE(trial.planted.has_value()) << c.fault << ": not caught";
        // Being caught is not enough: a violation of another invariant or kind would mean that a
        // different check noticed the fault.
        EXPECT_EQ(trial.planted->invariant, c.caught) << c.fault << ": " << trial.planted->what;
        EXPECT_EQ(trial.planted->kind, c.kind) << c.fault << ": " << trial.planted->what;
    }
}

}  // namespace user_actions
