// The item model of a sheet shown by a table view: rows and columns as the sheet counts them
// (the model's row r is the sheet's row r + 1; the sheet's row 0 and column 0 are the headers),
// and each cell's text, check state, colours and font as the sheet keeps them. It reads the
// sheet's store only: showing a cell never asks for rows (the view asks for the rows it is about
// to show).
#pragma once

#include <QAbstractTableModel>

class CSpreadSheet;

class CSpreadSheetModel : public QAbstractTableModel {
public:
    explicit CSpreadSheetModel(CSpreadSheet& sheet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Text and check state entered in the view; the sheet's data-changed flag is set.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The sheet's counts changed: rows are added or taken at the end (so the current cell and an
    // open editor stay), a new column count resets the model.
    void Reshape();
    // Cells of the sheet (1-based; -1 in a first corner: from the first, in a second: to the
    // last) were written.
    void CellsChanged(int col1, int row1, int col2, int row2);
    // The sheet's cell of a model index.
    static int SheetCol(const QModelIndex& index) { return index.column() + 1; }
    static int SheetRow(const QModelIndex& index) { return index.row() + 1; }

private:
    CSpreadSheet& m_sheet;
    int m_rows = 0, m_cols = 0;
};
