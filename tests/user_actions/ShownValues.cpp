#include "tests/user_actions/ShownValues.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/RecordBehind.h"

namespace user_actions {
namespace {

ShownValue::Kind KindOf(CVxRecord& record, int column) {
    if (record.GetStatusMask(column) == 0)
        return record.HoldsDerivedValue(column) ? ShownValue::Kind::Derived
                                                : ShownValue::Kind::Input;
    return record.IsColumnAvailable(column) ? ShownValue::Kind::Result
                                            : ShownValue::Kind::NotCalculated;
}

// The number as its column shows it: negated where the column is shown negated.
std::optional<double> AsShown(CVxRecord& record, int column, std::optional<double> number) {
    if (number && (record.GetColumnFlags(column) & VXF_NEGATED) != 0) return -*number;
    return number;
}

const char* CheckText(bool checked) {
    return checked ? "checked" : "clear";
}

// What a bound control shows and its record holds; nothing for a control of no kind read here
// (a combo box's or spin box's own edit is read as its box).
std::optional<ShownValue> ControlValue(const QWidget& widget, const std::string& window) {
    const CVxControlSource* source = SourceOf(&widget);
    int column = -1;
    CVxRecord* record = source != nullptr ? source->GetCellRecord(column) : nullptr;
    if (record == nullptr) return std::nullopt;
    const std::string name = widget.objectName().toStdString();
    ShownValue shown;
    shown.kind = KindOf(*record, column);
    shown.focused = HoldsTheFocus(&widget);
    Entry::Value& v = shown.value;
    v.shown = ShownText(&widget).toStdString();
    if (auto* box = qobject_cast<const QCheckBox*>(&widget)) {
        const std::optional<bool> held = HeldInCheckBox(*box);
        if (!held) return std::nullopt;
        v.where = window + " check box " + name;
        v.stored = CheckText(*held);
        v.showsStoredText = true;
        return shown;
    }
    auto* list = qobject_cast<const QComboBox*>(&widget);
    if (list != nullptr && !list->isEditable()) {
        const std::optional<Held> held = HeldInList(*list);
        if (!held) return std::nullopt;
        v.where = window + " list " + name;
        v.stored = held->text;
        v.storedNumber = AsShown(*record, column, held->number);
        v.showsStoredText = true;
        return shown;
    }
    const QWidget* parent = widget.parentWidget();
    const bool ownEdit =
        parent != nullptr && (qobject_cast<const QComboBox*>(parent) != nullptr ||
                              qobject_cast<const QAbstractSpinBox*>(parent) != nullptr);
    if (ownEdit || (list == nullptr && qobject_cast<const QLineEdit*>(&widget) == nullptr &&
                    qobject_cast<const QAbstractSpinBox*>(&widget) == nullptr &&
                    qobject_cast<const QLabel*>(&widget) == nullptr))
        return std::nullopt;
    // The field is its own editor: a text typed there and not yet read waits in it.
    const QLineEdit* edit = qobject_cast<const QLineEdit*>(&widget);
    if (list != nullptr) edit = list->lineEdit();
    shown.editorOpen = shown.focused && edit != nullptr && edit->isModified();
    v.where = window + " field " + name;
    v.stored = source->FormatCell();
    v.storedNumber = AsShown(*record, column, StoredNumber(*source));
    // A text column's text is shown as it is held.
    v.showsStoredText = record->GetColumnType(column) == VXCOL_STRING;
    return shown;
}

// Whether the grid's cell editor is open (a widget of its own on the grid's viewport).
bool EditorOpen(const CSpreadSheetView& grid) {
    for (const QWidget* child : grid.viewport()->findChildren<QWidget*>())
        if (child->isVisible()) return true;
    return false;
}

void ReadGrid(CSpreadSheetView& grid, const std::string& at, std::vector<ShownValue>& shown) {
    auto* control = dynamic_cast<CSpreadControl*>(grid.GetEvents());
    if (control == nullptr || !control->IsBound()) return;
    const QAbstractItemModel* model = grid.GetModel();
    // Every row as it shows once scrolled to: rows below the window are filled in then.
    grid.EnsureRowsLoaded(1, model->rowCount());
    const bool focused = HoldsTheFocus(&grid);
    const QModelIndex current = grid.currentIndex();
    // A text typed into the current cell and not yet read waits there, in its open editor or,
    // refused, as the cell's text, to be read by the next command or by leaving the cell.
    const bool editing = EditorOpen(grid) || control->HasTypedText();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const CVxDataCell cell = CellBehind(grid, r + 1, c + 1);
            CVxRecord* record = cell.GetRecord();
            const CSpreadControlColData* data = control->GetColumnData(c + 1);
            if (record == nullptr || data == nullptr || data->Has(CSpreadControlColData::checkBox))
                continue;
            const std::optional<Held> held = HeldInCell(grid, r + 1, c + 1);
            if (!held) continue;
            ShownValue value;
            value.kind = KindOf(*record, cell.GetColumn());
            const bool isCurrent = current.row() == r && current.column() == c;
            value.focused = focused && isCurrent;
            value.editorOpen = editing && isCurrent;
            Entry::Value& v = value.value;
            v.where = at + "cell " + std::to_string(r + 1) + "," + std::to_string(c + 1);
            v.shown = model->data(model->index(r, c), Qt::DisplayRole).toString().toStdString();
            v.stored = held->text;
            v.storedNumber = AsShown(*record, cell.GetColumn(), held->number);
            // A text column's text is shown as it is held; a grid shows a list's item or a
            // link's name for the code or position held.
            v.showsStoredText = record->GetColumnType(cell.GetColumn()) == VXCOL_STRING &&
                                !data->Has(CSpreadControlColData::hasList) &&
                                !data->Has(CSpreadControlColData::byName);
            shown.push_back(std::move(value));
        }
}

}  // namespace

std::vector<ShownValue> ShownValuesOf(const std::vector<const QWidget*>& windows) {
    std::vector<ShownValue> shown;
    for (const QWidget* window : windows) {
        const std::string name = "window \"" + window->windowTitle().toStdString() + "\"";
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || InItemView(widget, window)) continue;
            if (std::optional<ShownValue> value = ControlValue(*widget, name))
                shown.push_back(std::move(*value));
        }
        const std::vector<CSpreadSheetView*> grids = Grids(window);
        for (std::size_t g = 0; g < grids.size(); ++g)
            ReadGrid(*grids[g], name + " grid " + std::to_string(g + 1) + " ", shown);
    }
    return shown;
}

}  // namespace user_actions
