/*
 * Looks up what the record holds for a bound control or grid cell, so that it can be compared with
 * what the screen shows. The lookups go from the widget to its framework object, from there to its
 * binding (a control source or a spread info), and end at the record. A link missing on the way
 * gives nullopt or a cell with a null record, so callers must test for it. HeldInCell and
 * HeldInList pair the formatted text with the number from StoredNumberAt, while CellBehind hands
 * out the place itself, which NumberAt can read at a later time.
 */
#include "tests/user_actions/RecordBehind.h"

#include <QAbstractButton>
#include <QComboBox>
#include <cstdint>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/controls/VxListChoice.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"

namespace user_actions {
namespace {

// The source of a control's widget when it is bound to a cell that has a record.
const CVxControlSource* BoundSource(const QWidget& widget) {
    // The cast gives null both for no window and for a window that is no data control, so one test
    // covers the two.
    auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(&widget));
    const CVxControlSource* source = control != nullptr ? control->GetSource() : nullptr;
    int column = -1;
    return source != nullptr && source->GetCellRecord(column) != nullptr ? source : nullptr;
}

}  // namespace

std::optional<double> StoredNumberAt(CVxSpreadInfo& info, int spreadColumn, int row) {
    int column = -1;
    CVxRecord* record = info.GetCellRecord(spreadColumn, row, column);
    // The column of a list may store an integer too, but that integer picks an item and is no
    // number to compare, so it is refused before the type is looked at.
    if (record == nullptr || info.IsListIndexColumn(spreadColumn)) return std::nullopt;
    // Two numberings meet here: the type is asked with the record's own column, filled in by
    // GetCellRecord, while the getters take the spread column and the row.
    switch (record->GetColumnType(column)) {
        case VXCOL_INT:
        case VXCOL_LONG: {
            std::int32_t v = 0;
            if (info.GetInt(v, spreadColumn, row)) return v;
            break;
        }
        case VXCOL_FLOAT: {
            float v = 0;
            // The float is widened with its own rounding: a stored 0.1 comes back as about
            // 0.1000000015 and does not equal the double 0.1.
            if (info.GetFloat(v, spreadColumn, row)) return v;
            break;
        }
        case VXCOL_DOUBLE: {
            double v = 0;
            if (info.GetDouble(v, spreadColumn, row)) return v;
            break;
        }
        default:
            break;
    }
    return std::nullopt;
}

std::optional<Held> HeldInCell(const CSpreadSheetView& grid, int row, int column) {
    auto* control = dynamic_cast<CSpreadControl*>(grid.GetEvents());
    // Rows and columns count from 1 here; 0 or less is refused before row - 1 could become
    // negative.
    if (control == nullptr || !control->IsBound() || row < 1 || column < 1) return std::nullopt;
    const CSpreadControlColData* data = control->GetColumnData(column);
    CVxSpreadInfo* info = control->GetSpreadInfo();
    if (data == nullptr || data->m_nSpreadColumn < 0 || info == nullptr ||
        data->Has(CSpreadControlColData::checkBox))
        return std::nullopt;
    int recordColumn = -1;
    // The column goes through the column data to its spread column, while the row only shifts by
    // one: grid row 3 is row 2 of the binding.
    if (info->GetCellRecord(data->m_nSpreadColumn, row - 1, recordColumn) == nullptr)
        return std::nullopt;
    return Held{info->FormatCell(data->m_nSpreadColumn, row - 1),
                StoredNumberAt(*info, data->m_nSpreadColumn, row - 1)};
}

std::optional<Held> HeldInList(const QComboBox& list) {
    const CVxControlSource* source = BoundSource(list);
    if (source == nullptr) return std::nullopt;
    auto* choice = dynamic_cast<CVxListChoice*>(CVxWnd::FromWidget(&list));
    if (choice == nullptr || !choice->CommitsByIndex())
        return Held{source->FormatCell(),
                    StoredNumberAt(*source->GetInfo(), source->GetColumn(), source->GetRow())};
    // A code picks its item through the list's codes; without codes the value is the position.
    std::int32_t value = 0;
    source->GetInt(value);
    const CVxStringMap* codes = choice->ChoiceCodes();
    // With the codes 10, 20, 30 a stored 20 gives index 1; without codes a stored 2 is index 2,
    // the third item.
    const int index = codes != nullptr ? codes->IndexOfCode(value) : value;
    // A value that picks no item still gives a text, so the caller sees a mismatch that names the
    // value instead of taking the list for unbound.
    if (index < 0 || index >= choice->ChoiceCount())
        return Held{"(no item for " + std::to_string(value) + ")", std::nullopt};
    return Held{choice->ChoiceText(index), std::nullopt};
}

std::optional<bool> HeldInCheckBox(const QAbstractButton& box) {
    const CVxControlSource* source = BoundSource(box);
    std::int32_t value = 0;
    // Nullopt means there is no state to compare; it must not be read as unchecked, which is a
    // false inside the optional.
    if (source == nullptr || !source->GetInt(value)) return std::nullopt;
    return value != 0;
}

CVxDataCell CellBehind(const CSpreadSheetView& grid, int row, int column) {
    auto* control = dynamic_cast<CSpreadControl*>(grid.GetEvents());
    if (control == nullptr || !control->IsBound() || row < 1 || column < 1)
        return CVxDataCell(nullptr, -1);
    // The column comes first and both count from 0. Unlike HeldInCell, this does not refuse check
    // box columns.
    return control->GetInfoCell(column - 1, row - 1);
}

CVxDataCell CellBehind(const QWidget& control) {
    auto* data = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(&control));
    const CVxControlSource* source = data != nullptr ? data->GetSource() : nullptr;
    int column = -1;
    CVxRecord* record = source != nullptr ? source->GetCellRecord(column) : nullptr;
    // Without a source the record is null and the column stays -1, the same pair the grid's
    // overload returns.
    return CVxDataCell(record, column);
}

std::optional<double> NumberAt(const CVxDataCell& cell) {
    CVxRecord* record = cell.GetRecord();
    if (record == nullptr) return std::nullopt;
    // Reads the record directly instead of through a binding, so there is no test for list columns
    // as in StoredNumberAt: an integer that picks a list item comes back as a number. One
    // GetDouble serves both float and double columns.
    switch (record->GetColumnType(cell.GetColumn())) {
        case VXCOL_INT:
        case VXCOL_LONG:
            return record->GetInt(cell.GetColumn());
        case VXCOL_FLOAT:
        case VXCOL_DOUBLE:
            return record->GetDouble(cell.GetColumn());
        default:
            return std::nullopt;
    }
}

NumberSeparators UserSeparators() {
    const CVxCountrySettings& settings = CountrySettings();
    return {settings.m_strDecimalSeparator, settings.m_strThousandsSeparator};
}

}  // namespace user_actions
