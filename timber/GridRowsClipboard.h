// The rows of a grid's binding as the clipboard data of the timber programs' load-set and
// force-set lists: an int32 row count, then each row's bound columns in the binding's order, four
// bytes a value. Pasted data are checked whole before anything changes and then replace every row
// of the list in one undo action.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

class CPxtDocument;
class CVxColInfo;
class CVxSpreadInfo;

// One value of a row: the column it is written to (its kind and limits) and the range it must
// lie in besides those limits.
struct GridRowValue {
    const CVxColInfo* column = nullptr;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

// Every row of the binding, written for the document.
std::vector<std::uint8_t> WriteGridRows(CVxSpreadInfo& info, CPxtDocument* document);

// Whether the data hold a row count and exactly that many rows of the values: a float value
// finite and within its column's limits, an int value within them, each within its range. False
// for an empty row and for a value without a column or of a column neither float nor int.
bool GridRowsFit(const std::vector<std::uint8_t>& data, const std::vector<GridRowValue>& row);

// Replaces every row of the binding's list by the rows of the data, in one undo action ("Lim
// inn") rolled back if anything fails, when the data fit the row. Data that do not fit and a
// paste that fails change nothing, show the paste-failed text and answer false.
bool PasteGridRows(CVxSpreadInfo& info, CPxtDocument* document,
                   const std::vector<std::uint8_t>& data, const std::vector<GridRowValue>& row);
