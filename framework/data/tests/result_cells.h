// What the result cells of a document say, as its grids and form fields show them: a result
// column (one that names kinds of result as its status mask) shows its value while the document
// says those results are valid, and otherwise shows nothing, a form field adding "Ikke beregnet".
// The programs' tests hold this against what their printouts say in the same state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"

namespace result_cells {

struct Cells {
    int values = 0;         // cells showing a value
    int notCalculated = 0;  // cells showing nothing and saying "Ikke beregnet"
    // Every cell of the kinds says "Ikke beregnet" (and there is at least one).
    bool AllNotCalculated() const { return notCalculated > 0 && values == 0; }
    // Every cell of the kinds shows its value (and there is at least one).
    bool AllValues() const { return values > 0 && notCalculated == 0; }
};

// Adds the record's result cells of `kinds` (EResultKind, ORed), then those of every record
// below it, to `cells`. A cell says "Ikke beregnet" as a form field decides it (a result column
// that is not available) and shows the text a grid shows (empty for such a cell); a cell that
// says one and shows the other counts as a value, so that the two cannot hide each other.
inline void AddCells(CVxRecord& record, int kinds, Cells& cells) {
    for (const std::uint16_t column : record.GetRecordInfo()->GetDeclarationOrder()) {
        const std::uint16_t mask = record.GetStatusMask(column);
        if ((mask & kinds) == 0) continue;
        const bool notCalculated = !record.IsColumnAvailable(column);
        if (notCalculated && record.FormatValue(column).empty())
            ++cells.notCalculated;
        else
            ++cells.values;
    }
    for (CVxRecordList* list : record.GetSubLists()) {
        if (list == nullptr) continue;
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
            AddCells(*list->GetNext(pos), kinds, cells);
    }
}

// The result cells of `kinds` in the record tree below `root`, itself included.
inline Cells CellsOf(CVxRecord& root, int kinds) {
    Cells cells;
    AddCells(root, kinds, cells);
    return cells;
}

// Expects the cells and the printout to say the same, and that to be what the state gives: the
// cells all say "Ikke beregnet" exactly when the printout does (`printoutSaysNotCalculated`), all
// show values otherwise, and the printout says it exactly when the results are not `valid`.
inline void ExpectSameAnswer(const Cells& cells, bool printoutSaysNotCalculated, bool valid,
                             const std::string& where) {
    EXPECT_EQ(cells.AllNotCalculated(), printoutSaysNotCalculated)
        << where << ": " << cells.values << " values, " << cells.notCalculated << " not calculated";
    EXPECT_EQ(cells.AllValues(), !printoutSaysNotCalculated) << where;
    EXPECT_EQ(printoutSaysNotCalculated, !valid) << where;
}

}  // namespace result_cells
