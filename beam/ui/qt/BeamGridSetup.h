// Set-up steps the beam's forms share for their grids: a column bound to a binding column with
// its header, width and cell type, a drop-down column filled from items, and the list watch that
// tells a form when a list its grids show names of changes (a record added, removed or renamed).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/SpreadControl.h"

class CVxRecordList;

namespace BeamGrid {

// Property 280 of the header row and 168 of the edit columns, as the forms set them.
inline constexpr int kHeaderProperty = 280;
inline constexpr int kEditProperty = SSP_KEPT_168;

struct Column {
    int column;          // 1-based sheet column
    const char* header;  // header text (a unit after a line break)
    int bindingColumn;   // -1: not bound (the row numbers)
    int helpId;          // tooltip and help of the column
    double width;
    int cellType;  // 0: left as the sheet has it
};

// Binds, heads, sizes and types the columns; an edit column (cell type 1) gets property 168.
void SetupColumns(CSpreadControl& grid, const std::vector<Column>& columns);
// Fills the drop-down list of the column with (code, text) items, typed keys unchecked; with
// `byCode` the cell stores the code of the chosen item.
void FillColumnList(CSpreadControl& grid, int column,
                    const std::vector<std::pair<int, std::string>>& items, bool byCode);
// The names (record column `nameColumn`) of a list's records, codes 1, 2, ... in list order.
std::vector<std::pair<int, std::string>> NameItems(CVxRecordList* list, int nameColumn);
// The sheet's header row: the height and property 280 = 2.
void SetupHeaderRow(CSpreadControl& grid, double height);
// A whole-sheet property (168 for every cell, say).
void SetSheetProperty(CSpreadControl& grid, int property, int value);
// A property of one whole column.
void SetColumnProperty(CSpreadControl& grid, int column, int property, int value);

}  // namespace BeamGrid

// A list binding that tells its owner when the list changes.
template <class Info>
class CListWatch : public Info {
public:
    std::function<void(CVxRecordList*)> onChanged;
    void OnListChanged(CVxRecordList* list, bool inserted) override {
        (void)inserted;
        if (onChanged && list != nullptr && list == this->GetMainSource()) onChanged(list);
    }
};
