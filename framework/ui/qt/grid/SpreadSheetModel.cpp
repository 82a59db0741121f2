/*
 * Translates between a table view's 0-based indexes and a sheet's 1-based cells, reading values
 * from the sheet on demand and writing the user's input back to it. Only the row and column counts
 * are held here, as the view was last told them; Reshape brings them up to date with the sheet and
 * announces the difference. CellsChanged turns written sheet cells into the view's change signals,
 * clipped to those held counts, so after a change of shape Reshape has to come first.
 */
#include "framework/ui/qt/grid/SpreadSheetModel.h"

#include <QColor>
#include <QFont>

#include "framework/ui/SpreadSheet.h"

namespace {

// A COLORREF keeps red in its lowest byte: 0x0000FF becomes QColor(255, 0, 0).
QColor ColourOf(std::int32_t colour) {
    const auto c = static_cast<COLORREF>(colour);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

CSpreadSheetModel::CSpreadSheetModel(CSpreadSheet& sheet, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet) {}

int CSpreadSheetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int CSpreadSheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

QVariant CSpreadSheetModel::data(const QModelIndex& index, int role) const {
    // Checked against the held counts, not the sheet's, which may already differ until Reshape
    // runs.
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_cols) return {};
    const int col = SheetCol(index), row = SheetRow(index);
    const bool check = m_sheet.GetCellInt(SSP_CELL_TYPE, col, row) == SS_CELL_CHECK;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // A check cell shows its box alone, so it gives no text; other cells in turn give no
            // check state, or the view would draw a box in them.
            if (check) return {};
            return QString::fromStdString(m_sheet.GetCellText(SSP_TEXT, col, row));
        case Qt::CheckStateRole:
            if (!check) return {};
            return m_sheet.GetCellInt(SSP_ITEM_CHOSEN, col, row) != 0 ? Qt::Checked : Qt::Unchecked;
        case Qt::BackgroundRole:
            return ColourOf(m_sheet.GetCellInt(SSP_BACK_COLOUR, col, row));
        case Qt::ForegroundRole:
            return ColourOf(m_sheet.GetCellInt(SSP_TEXT_COLOUR, col, row));
        case Qt::FontRole: {
            const std::string face = m_sheet.GetCellText(SSP_FONT_NAME, col, row);
            if (face.empty()) return {};
            QFont font(QString::fromStdString(face));
            // The size may be stored as a double or an integer; anything else counts as 0 and
            // leaves the font's default size.
            const CSpreadValue v = m_sheet.GetCellValue(SSP_FONT_SIZE, col, row);
            const double size = std::holds_alternative<double>(v) ? std::get<double>(v)
                                : std::holds_alternative<std::int32_t>(v)
                                    ? std::get<std::int32_t>(v)
                                    : 0.0;
            if (size > 0) font.setPointSizeF(size);
            font.setBold(m_sheet.GetCellInt(SSP_FONT_BOLD, col, row) != 0);
            font.setItalic(m_sheet.GetCellInt(SSP_FONT_ITALIC, col, row) != 0);
            font.setStrikeOut(m_sheet.GetCellInt(SSP_FONT_STRIKE, col, row) != 0);
            font.setUnderline(m_sheet.GetCellInt(SSP_FONT_UNDERLINE, col, row) != 0);
            return font;
        }
        default:
            return {};
    }
}

QVariant CSpreadSheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return QString::fromStdString(m_sheet.GetCellText(SSP_TEXT, section + 1, 0));
    const std::string text = m_sheet.GetCellText(SSP_TEXT, 0, section + 1);
    // A row without header text shows its number: section 4 gives "5". Column headers have no such
    // fallback.
    return text.empty() ? QString::number(section + 1) : QString::fromStdString(text);
}

Qt::ItemFlags CSpreadSheetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const int col = SheetCol(index), row = SheetRow(index);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A locked cell can still be selected, but neither edited nor checked.
    if (m_sheet.GetCellInt(SSP_LOCK, col, row) != 0) return f;
    const int type = m_sheet.GetCellInt(SSP_CELL_TYPE, col, row);
    if ((type >= SS_CELL_EDIT && type <= SS_CELL_INTEGER) || type == SS_CELL_LIST)
        f |= Qt::ItemIsEditable;
    if (type == SS_CELL_CHECK) f |= Qt::ItemIsUserCheckable;
    return f;
}

bool CSpreadSheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    const int col = SheetCol(index), row = SheetRow(index);
    if (role == Qt::CheckStateRole) {
        const bool checked = value.toInt() == Qt::Checked;
        m_sheet.SetCellValue(SSP_ITEM_CHOSEN, col, row, std::int32_t{checked ? 1 : 0});
        // A check is complete at once, so the change is fired here. For text the view fires it
        // when the editor closes.
        m_sheet.SetBool(SSP_DATA_CHANGED, true);
        m_sheet.FireCellChanged(col, row);
        return true;
    }
    if (role != Qt::EditRole) return false;
    const std::string text = value.toString().toStdString();
    // The view writes the text while the user types, so the final commit often finds it equal and
    // writes nothing.
    if (text != m_sheet.GetCellText(SSP_TEXT, col, row)) {
        m_sheet.SetCellValue(SSP_TEXT, col, row, text);
        m_sheet.SetBool(SSP_DATA_CHANGED, true);
    }
    return true;
}

void CSpreadSheetModel::Reshape() {
    const int rows = std::max(m_sheet.GetRowCount(), 0);
    const int cols = std::max(m_sheet.GetColumnCount(), 0);
    // A new column count resets the whole model, which also covers any change of rows made with
    // it.
    if (cols != m_cols) {
        beginResetModel();
        m_rows = rows;
        m_cols = cols;
        endResetModel();
    } else if (rows > m_rows) {
        // Qt wants the first and last new row, and the count changed between begin and end: from 3
        // to 5 rows inserts 3 to 4, and from 5 to 3 removes 3 to 4.
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

void CSpreadSheetModel::CellsChanged(int col1, int row1, int col2, int row2) {
    const int cols = columnCount(), rows = rowCount();
    if (cols == 0) return;
    // Row 0 and column 0 are headers, which have a signal of their own; a range that starts there
    // goes on below with its cells.
    if (row1 == 0 || row2 == 0) emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
    if (col1 == 0 || col2 == 0) {
        if (rows > 0) emit headerDataChanged(Qt::Vertical, 0, rows - 1);
    }
    if (rows == 0) return;
    const int c1 = col1 <= 0 ? 0 : col1 - 1;
    const int r1 = row1 <= 0 ? 0 : row1 - 1;
    const int c2 = col2 == -1 ? cols - 1 : std::min(col2 - 1, cols - 1);
    const int r2 = row2 == -1 ? rows - 1 : std::min(row2 - 1, rows - 1);
    // A range of headers alone, or one wholly beyond the held counts, has no cells to announce:
    // row 8 of 5 gives r1 = 7 and r2 = 4.
    if (c1 > c2 || r1 > r2 || (col2 == 0 && col1 == 0) || (row2 == 0 && row1 == 0)) return;
    emit dataChanged(index(r1, c1), index(r2, c2));
}
