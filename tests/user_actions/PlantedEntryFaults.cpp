/*
 * Plays a user's steps through a driver twice, once as they are and once with a fault slipped in
 * behind the step, and hands back which invariant the driver found broken each time. A fault
 * either changes what a control shows and leaves the record alone, or puts an earlier value back
 * into the record and leaves the control alone. Control runs from the Expect functions through
 * ExpectCaughtOnForm, which builds the driver and shows the form, to a trial that returns both
 * verdicts. The trials that write back must read the record between their two steps, since that
 * value is the fault of the second one.
 */
#include "tests/user_actions/PlantedEntryFaults.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <iostream>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {

// Replaces the first point only, so "12.345" becomes "12,345" where the separator is a comma, and
// "4" comes back as it was. The text must not be converted already, nor hold a point that groups
// thousands.
std::string InUserSettings(std::string text) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, CountrySettings().m_strDecimalSeparator);
    return text;
}

void ShowInCell(CSpreadSheetView& grid, int row, int column, const std::string& text) {
    // SetCellValue takes the column before the row, the reverse of this function's own parameters.
    grid.SetCellValue(SSP_TEXT, column, row, text);
}

// Reads the value by the column's own type, so that the alternative held in m_value later tells
// which setter to use. A cell without a record, or a column of a type not listed, leaves m_value
// at monostate, and writing back then does nothing.
CKeptRecordValue::CKeptRecordValue(const CVxDataCell& cell) : m_cell(cell) {
    CVxRecord* record = cell.GetRecord();
    if (record == nullptr) return;
    const int column = cell.GetColumn();
    switch (record->GetColumnType(column)) {
        case VXCOL_BOOL:
        case VXCOL_INT:
        // Bool, int and long columns share the int32 alternative, so the value alone no longer
        // tells them apart.
        case VXCOL_LONG:
            m_value = record->GetInt(column);
            break;
        case VXCOL_FLOAT:
            m_value = record->GetFloat(column);
            break;
        case VXCOL_DOUBLE:
            m_value = record->GetDouble(column);
            break;
        case VXCOL_STRING:
            m_value = record->GetText(column);
            break;
        default:
            break;
    }
}

// Asks the cell for its record again instead of keeping a pointer from the constructor. The
// setters take the value first and the column second.
void CKeptRecordValue::WriteBackQuietly() const {
    CVxRecord* record = m_cell.GetRecord();
    const int column = m_cell.GetColumn();
    if (record == nullptr) return;
    if (const auto* v = std::get_if<std::int32_t>(&m_value)) {
        // An int32 may have come from a bool column, so the column's type is asked once more to
        // choose between SetBool and SetInt.
        if (record->GetColumnType(column) == VXCOL_BOOL)
            record->SetBool(*v, column);
        else
            record->SetInt(*v, column);
    } else if (const auto* f = std::get_if<float>(&m_value)) {
        record->SetFloat(*f, column);
    } else if (const auto* d = std::get_if<double>(&m_value)) {
        record->SetDouble(*d, column);
    } else if (const auto* t = std::get_if<std::string>(&m_value)) {
        record->SetString(*t, column);
    }
}

namespace {

// Gives nullopt when the step passed, otherwise the invariant broken. The violation's text is
// printed here because the verdict handed on carries the invariant alone.
std::optional<Invariant> BrokenWithPlant(CUserActionDriver& driver, const UserStep& step,
                                         const std::function<void()>& plant = {}) {
    const std::optional<Violation> violation = driver.TakePlanted(step, plant);
    if (violation) std::cout << ToLine(step) << ": " << violation->what << "\n";
    return violation ? std::optional<Invariant>(violation->invariant) : std::nullopt;
}

// Looks the control up by object name and type in the form pane of the window active at the time
// of the call. Null when that window is no C3WaySplitterFrame, has no form pane or has no such
// child, so callers test the result.
template <class T>
T* PlantFormControl(CUserActionDriver& driver, const std::string& name) {
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
    QWidget* form = frame != nullptr ? frame->GetFormPaneView() : nullptr;
    return form != nullptr ? form->findChild<T*>(QString::fromStdString(name)) : nullptr;
}

// Takes the text as it stands: a number for a field has to go through InUserSettings before it
// comes here.
UserStep PlantStep(StepKind kind, std::string target, std::string text) {
    UserStep step;
    step.kind = kind;
    step.target = std::move(target);
    step.text = std::move(text);
    return step;
}

// Converts the number itself, so callers pass it with a point; converting it beforehand is not
// needed.
UserStep PlantCellStep(int grid, int row, int column, const std::string& text) {
    UserStep step = PlantStep(StepKind::TypeCell, {}, InUserSettings(text));
    step.grid = grid;
    step.row = row;
    step.column = column;
    return step;
}

}  // namespace

// Goes straight to the frame's router and not through a driver step, so no verdict comes of
// showing the form.
void ShowForm(CUserActionDriver& driver, unsigned command) {
    LetTheProgramIdle();
    driver.App().GetMainFrame()->GetRouter().Execute(command);
    LetTheProgramIdle();
}

// With "12.345" and "12.35" the second step stores 12.345 as the first did, then the cell's text
// is replaced by the rounded one, and what is shown no longer reads as what is stored.
PlantedVerdicts CellShownRounded(CUserActionDriver& driver, int grid, int row, int column,
                                 const std::string& typed, const std::string& rounded) {
    PlantedVerdicts verdicts;
    verdicts.unplanted = BrokenWithPlant(driver, PlantCellStep(grid, row, column, typed));
    verdicts.planted = BrokenWithPlant(driver, PlantCellStep(grid, row, column, typed), [&] {
        // The grid is asked for inside the plant, once the step has been played, so no pointer
        // from before the step is used.
        if (CSpreadSheetView* shown = driver.GridShown(grid))
            ShowInCell(*shown, row, column, InUserSettings(rounded));
    });
    return verdicts;
}

PlantedVerdicts FieldShownRounded(CUserActionDriver& driver, const std::string& field,
                                  const std::string& typed, const std::string& rounded) {
    PlantedVerdicts verdicts;
    const UserStep step = PlantStep(StepKind::TypeField, field, InUserSettings(typed));
    verdicts.unplanted = BrokenWithPlant(driver, step);
    verdicts.planted = BrokenWithPlant(driver, step, [&] {
        // QLineEdit::setText emits textChanged but not textEdited, the signal Qt keeps for a
        // user's own editing.
        if (auto* edit = PlantFormControl<QLineEdit>(driver, field))
            edit->setText(QString::fromStdString(InUserSettings(rounded)));
    });
    return verdicts;
}

// The two numbers must differ: with "4" and "5" the record is put back to 4 while 5 was given, but
// with equal ones the value written back would be the right one and nothing would be wrong.
PlantedVerdicts CellCommitGoesNowhere(CUserActionDriver& driver, int grid, int row, int column,
                                      const std::string& first, const std::string& second) {
    PlantedVerdicts verdicts;
    verdicts.unplanted = BrokenWithPlant(driver, PlantCellStep(grid, row, column, first));
    CSpreadSheetView* shown = driver.GridShown(grid);
    // Leaving early keeps `planted` at nullopt, which ExpectCaughtOnForm reports as a failure, so
    // a missing grid does not pass unnoticed.
    if (shown == nullptr) return verdicts;
    // Has to stand between the two steps: earlier it would keep the value from before `first`,
    // later it would keep `second`.
    const CKeptRecordValue kept(CellBehind(*shown, row, column));
    verdicts.planted = BrokenWithPlant(driver, PlantCellStep(grid, row, column, second),
                                       [&] { kept.WriteBackQuietly(); });
    return verdicts;
}

PlantedVerdicts PickStoresAnotherItem(CUserActionDriver& driver, const std::string& list,
                                      const std::string& first, const std::string& second) {
    PlantedVerdicts verdicts;
    verdicts.unplanted = BrokenWithPlant(driver, PlantStep(StepKind::Choose, list, first));
    auto* combo = PlantFormControl<QComboBox>(driver, list);
    if (combo == nullptr) return verdicts;
    // At this point the record holds what choosing `first` stored, and that is what the plant puts
    // back after `second` is chosen.
    const CKeptRecordValue kept(CellBehind(*combo));
    verdicts.planted = BrokenWithPlant(driver, PlantStep(StepKind::Choose, list, second),
                                       [&] { kept.WriteBackQuietly(); });
    return verdicts;
}

// One step serves for both clicks because a click toggles the box: if the first turns it on, the
// second turns it off, and the plant sets the record back to on.
PlantedVerdicts CheckClickStoresNothing(CUserActionDriver& driver, const std::string& box) {
    PlantedVerdicts verdicts;
    const UserStep click = PlantStep(StepKind::ClickCheck, box, {});
    verdicts.unplanted = BrokenWithPlant(driver, click);
    auto* check = PlantFormControl<QCheckBox>(driver, box);
    if (check == nullptr) return verdicts;
    const CKeptRecordValue kept(CellBehind(*check));
    verdicts.planted = BrokenWithPlant(driver, click, [&] { kept.WriteBackQuietly(); });
    return verdicts;
}

namespace {

// Whether the record behind holds an input there (no result) as a number.
bool HoldsANumberGiven(const CVxDataCell& cell, const std::optional<double>& number) {
    CVxRecord* record = cell.GetRecord();
    // A nonzero status mask rules the cell out. The record is tested first, since a cell may have
    // none behind it.
    return record != nullptr && number && record->GetStatusMask(cell.GetColumn()) == 0;
}

// Another number than the one held, in the user's settings.
std::string AnotherNumber(double held) {
    // A whole unit away from the number held, so a held 4 is shown as 5 and the difference is more
    // than a rounding.
    return InUserSettings(NumberText(held + 1));
}

}  // namespace

// The step types the same text both times, so the typed field itself stays right and the fault
// lies in a neighbour. The first field that qualifies is changed and the search stops there.
PlantedVerdicts AnotherFieldShownOtherwise(CUserActionDriver& driver, const std::string& field,
                                           const std::string& typed) {
    PlantedVerdicts verdicts;
    const UserStep step = PlantStep(StepKind::TypeField, field, InUserSettings(typed));
    verdicts.unplanted = BrokenWithPlant(driver, step);
    verdicts.planted = BrokenWithPlant(driver, step, [&] {
        auto* frame =
            dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
        QWidget* form = frame != nullptr ? frame->GetFormPaneView() : nullptr;
        for (QLineEdit* other : Usables<QLineEdit>(form)) {
            const CVxControlSource* source = SourceOf(other);
            // The source must be tested before StoredNumber is given what it points to on the next
            // line.
            if (other->objectName().toStdString() == field || source == nullptr) continue;
            const std::optional<double> held = StoredNumber(*source);
            // Passing this test also means `held` has a value, which the line after it
            // dereferences.
            if (!HoldsANumberGiven(CellBehind(*other), held)) continue;
            other->setText(QString::fromStdString(AnotherNumber(*held)));
            return;
        }
    });
    return verdicts;
}

PlantedVerdicts AnotherCellShownOtherwise(CUserActionDriver& driver, int grid,
                                          const std::string& typed) {
    PlantedVerdicts verdicts;
    verdicts.unplanted = BrokenWithPlant(driver, PlantCellStep(grid, 1, 1, typed));
    verdicts.planted = BrokenWithPlant(driver, PlantCellStep(grid, 1, 1, typed), [&] {
        CSpreadSheetView* shown = driver.GridShown(grid);
        if (shown == nullptr) return;
        const QAbstractItemModel* model = shown->GetModel();
        // Rows and columns count from 1 here, so both loops run up to and including the model's
        // counts. Cells are tried row by row, and the first that qualifies is changed.
        for (int row = 1; row <= model->rowCount(); ++row)
            for (int column = 1; column <= model->columnCount(); ++column) {
                const std::optional<Held> held = HeldInCell(*shown, row, column);
                // The order matters: `held` is tested before its number is read, and
                // HoldsANumberGiven makes sure there is a number before it is used below.
                if ((row == 1 && column == 1) || !held ||
                    !HoldsANumberGiven(CellBehind(*shown, row, column), held->number))
                    continue;
                ShowInCell(*shown, row, column, AnotherNumber(*held->number));
                return;
            }
    });
    return verdicts;
}

namespace {

// The trial taken on the form `form` shows (0: the form shown at the start): unplanted it passes,
// planted it breaks `caught`.
void ExpectCaughtOnForm(CProgramUnderTest& program, unsigned form, Invariant caught,
                        const std::function<PlantedVerdicts(CUserActionDriver&)>& trial) {
    // A new driver for each trial, so the messages and state of one do not reach the next; the
    // program and its documents are shared.
    CUserActionDriver driver(program);
    if (form != 0) ShowForm(driver, form);
    const PlantedVerdicts verdicts = trial(driver);
    // Both verdicts are checked with EXPECT, so a step that fails even without its fault is
    // reported along with the planted outcome.
    EXPECT_EQ(verdicts.unplanted, std::nullopt);
    EXPECT_EQ(verdicts.planted, caught);
}

}  // namespace

void ExpectANumberShownRoundedInACellCaught(CProgramUnderTest& program, const EntryPlaces& at) {
    ExpectCaughtOnForm(program, at.cell.form, Invariant::ShownReadsAsStored, [&](auto& driver) {
        return CellShownRounded(driver, at.cell.grid, 1, 1, "12.345", "12.35");
    });
}

void ExpectANumberShownRoundedInAFieldCaught(CProgramUnderTest& program, const EntryPlaces& at) {
    ExpectCaughtOnForm(program, at.field.form, Invariant::ShownReadsAsStored, [&](auto& driver) {
        return FieldShownRounded(driver, at.field.name, at.field.typed, at.field.rounded);
    });
}

void ExpectAGridCommitThatGoesNowhereCaught(CProgramUnderTest& program, const EntryPlaces& at) {
    // The cell's 5 also differs from the record's 4, yet the verdict awaited is StoredAsGiven:
    // what was given did not reach the record.
    ExpectCaughtOnForm(program, at.cell.form, Invariant::StoredAsGiven, [&](auto& driver) {
        return CellCommitGoesNowhere(driver, at.cell.grid, 1, 1, "4", "5");
    });
}

void ExpectAListPickStoredAsAnotherItemCaught(CProgramUnderTest& program, const EntryPlaces& at) {
    ExpectCaughtOnForm(program, at.list.form, Invariant::StoredAsGiven, [&](auto& driver) {
        return PickStoresAnotherItem(driver, at.list.name, at.list.first, at.list.second);
    });
}

void ExpectACheckBoxClickThatStoresNothingCaught(CProgramUnderTest& program,
                                                 const EntryPlaces& at) {
    ExpectCaughtOnForm(program, at.box.form, Invariant::StoredAsGiven,
                       [&](auto& driver) { return CheckClickStoresNothing(driver, at.box.name); });
}

void ExpectAnotherFieldShownOtherwiseCaught(CProgramUnderTest& program, const EntryPlaces& at) {
    ExpectCaughtOnForm(program, at.field.form, Invariant::ShownReadsAsStored, [&](auto& driver) {
        return AnotherFieldShownOtherwise(driver, at.field.name, at.field.typed);
    });
}

void ExpectAnotherCellShownOtherwiseCaught(CProgramUnderTest& program, const EntryPlaces& at) {
    // Typing 4 into cell 1,1 is stored and shown properly; the verdict comes from the other cell
    // the plant altered.
    ExpectCaughtOnForm(program, at.cell.form, Invariant::ShownReadsAsStored, [&](auto& driver) {
        return AnotherCellShownOtherwise(driver, at.cell.grid, "4");
    });
}

}  // namespace user_actions
