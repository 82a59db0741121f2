// What the document holds behind a control the user entered a value into, read from the record
// the control is bound to rather than from what the control shows: a grid cell through its
// column's binding, a list's chosen item through its code or text, a check box's state. Nothing
// for a control bound to no record, whose own text is all there is to compare.
#pragma once

#include <optional>
#include <string>

#include "framework/data/VxDataCell.h"
#include "tests/user_actions/ShownReadsAsStored.h"

class CSpreadSheetView;
class CVxSpreadInfo;
class QAbstractButton;
class QComboBox;
class QWidget;

namespace user_actions {

struct Held {
    // As the document formats it.
    std::string text;
    // The number, read as its column's type; none for a text, a link or a list's code.
    std::optional<double> number;
};

// The number a cell of a binding holds, read as its column's type (an integer, a float, a
// double); none for any other column or a cell without record.
std::optional<double> StoredNumberAt(CVxSpreadInfo& info, int spreadColumn, int row);
// The record behind a grid's cell (counted from 1 as the grid shows it); nothing for a cell
// bound to none, and for a check box column.
std::optional<Held> HeldInCell(const CSpreadSheetView& grid, int row, int column);
// The item the record behind a list holds, as the list names it (a code as its item's text, a
// position as the item there); nothing for a list bound to none.
std::optional<Held> HeldInList(const QComboBox& list);
// Whether the record behind a check box holds it checked; nothing for a box bound to none.
std::optional<bool> HeldInCheckBox(const QAbstractButton& box);
// The record and column behind a grid's cell or a control (record null for none).
CVxDataCell CellBehind(const CSpreadSheetView& grid, int row, int column);
CVxDataCell CellBehind(const QWidget& control);
// The number the record of the cell holds in its column, read as the column's type; none for a
// cell without record or a column that holds no number.
std::optional<double> NumberAt(const CVxDataCell& cell);
// The separators of the user's settings, as the program shows numbers with them.
NumberSeparators UserSeparators();

}  // namespace user_actions
