// Faults of the road between a control and the record behind it, for the tests that show the
// driver catches them: each runs between a step and what the driver sees after it, as the
// program's own fault would act there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "framework/data/VxDataCell.h"
#include "tests/user_actions/Invariants.h"

class CSpreadSheetView;

namespace user_actions {

// A number text of a user's kind ("12.345", a point for the decimal separator) in the user's
// settings.
std::string InUserSettings(std::string text);

// The grid's cell shows the text, as a display format of the grid's own would put it there; the
// record behind it keeps what it holds.
void ShowInCell(CSpreadSheetView& grid, int row, int column, const std::string& text);

// The value a record holds in a column, kept to be written back behind a step's back: a commit
// that goes nowhere, or stores another item than the one picked. The control shows what the step
// gave; the record gets the kept value, without a notice or an undo action.
class CKeptRecordValue {
public:
    // Keeps what the cell's record holds now (nothing for a cell without record).
    explicit CKeptRecordValue(const CVxDataCell& cell);
    void WriteBackQuietly() const;
    bool IsKept() const { return m_cell.GetRecord() != nullptr; }

private:
    CVxDataCell m_cell;
    std::variant<std::monostate, std::int32_t, float, double, std::string> m_value;
};

class CUserActionDriver;
class CProgramUnderTest;

// What the driver said of a step played as it is and of the same kind of step with the fault
// planted: the invariant broken, or nothing.
struct PlantedVerdicts {
    std::optional<Invariant> unplanted;
    std::optional<Invariant> planted;
};

// The form of a command shown, as its tree item is clicked.
void ShowForm(CUserActionDriver& driver, unsigned command);

// Each plays its steps in the form the active window shows. The numbers are a user's
// ("12.345"), typed in the user's settings.
// A number typed into a cell, then typed again and shown `rounded` by the grid.
PlantedVerdicts CellShownRounded(CUserActionDriver& driver, int grid, int row, int column,
                                 const std::string& typed, const std::string& rounded);
// A number typed into a field, then typed again and shown `rounded` by the field.
PlantedVerdicts FieldShownRounded(CUserActionDriver& driver, const std::string& field,
                                  const std::string& typed, const std::string& rounded);
// `first` typed into a cell, then `second`, whose commit goes nowhere: the cell shows it, the
// record keeps `first`.
PlantedVerdicts CellCommitGoesNowhere(CUserActionDriver& driver, int grid, int row, int column,
                                      const std::string& first, const std::string& second);
// `first` chosen in a list, then `second`, stored as `first`.
PlantedVerdicts PickStoresAnotherItem(CUserActionDriver& driver, const std::string& list,
                                      const std::string& first, const std::string& second);
// A check box clicked, then clicked again with the record left as the first click made it.
PlantedVerdicts CheckClickStoresNothing(CUserActionDriver& driver, const std::string& box);

// `typed` typed into a field, then again while another field of the form, which nobody typed
// into, is made to show another number than its record holds (the record untouched).
PlantedVerdicts AnotherFieldShownOtherwise(CUserActionDriver& driver, const std::string& field,
                                           const std::string& typed);
// `typed` typed into a grid's cell 1,1, then again while another cell of the grid that holds a
// number nobody typed there is made to show another one (the record untouched).
PlantedVerdicts AnotherCellShownOtherwise(CUserActionDriver& driver, int grid,
                                          const std::string& typed);

// The controls of a program's forms where the faults above are planted, each with the command that
// shows its form (0: the form the program starts on). The numbers are a user's ("12.345").
struct EntryPlaces {
    // A grid whose cell 1,1 takes a number: "12.345" shown "12.35"; "4", then "5" going nowhere.
    struct Cell {
        unsigned form = 0;
        int grid = 1;
    } cell = {};
    // A field that takes `typed`, shown `rounded`.
    struct Field {
        unsigned form = 0;
        std::string name = {};
        std::string typed = {};
        std::string rounded = {};
    } field = {};
    // A list where `first` is chosen, then `second`.
    struct List {
        unsigned form = 0;
        std::string name = {};
        std::string first = {};
        std::string second = {};
    } list = {};
    // A check box bound to a record; none when no form has one.
    struct Box {
        unsigned form = 0;
        std::string name = {};
    } box = {};
};

// Each takes its fault's steps on the program's window with a driver of its own: they pass
// unplanted and are caught planted, by the invariant of the record behind the control. Each
// reports what failed through GoogleTest.
void ExpectANumberShownRoundedInACellCaught(CProgramUnderTest& program, const EntryPlaces& at);
void ExpectANumberShownRoundedInAFieldCaught(CProgramUnderTest& program, const EntryPlaces& at);
void ExpectAGridCommitThatGoesNowhereCaught(CProgramUnderTest& program, const EntryPlaces& at);
void ExpectAListPickStoredAsAnotherItemCaught(CProgramUnderTest& program, const EntryPlaces& at);
void ExpectACheckBoxClickThatStoresNothingCaught(CProgramUnderTest& program, const EntryPlaces& at);
// What a field or a cell shows that nobody typed into is read back too: one made to show another
// number after a step in another is caught.
void ExpectAnotherFieldShownOtherwiseCaught(CProgramUnderTest& program, const EntryPlaces& at);
void ExpectAnotherCellShownOtherwiseCaught(CProgramUnderTest& program, const EntryPlaces& at);

}  // namespace user_actions
