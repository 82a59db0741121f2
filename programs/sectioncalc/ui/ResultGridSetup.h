// The set-up the three result grids share: each grid column with its explanation and its short
// text as header (with the unit on a second line when it has one), "Tilf." over the row numbers,
// font size 8, every column 8.17 wide and the header row 12.5 high.
#pragma once

#include <initializer_list>

#include "platform/message.h"

class CSpreadControl;
class CVxFormView;
class CVxSpreadInfo;

namespace sectioncalc {

struct ResultGridColumn {
    int column;
    unsigned text;  // the column's explanation; the short text is text + 2, the unit text + 3
    int spread;     // -1: a header without values
    bool unit = false;
};

void SetupResultGrid(CSpreadControl& grid, CVxSpreadInfo& info,
                     std::initializer_list<ResultGridColumn> columns);

// The answer to the form's control-creation message for its grid `id`: a read-only list grid
// (rows are neither typed into nor added); 0 for any other control.
LRESULT CreateResultGrid(CVxFormView& view, int id, WPARAM wParam);

}  // namespace sectioncalc
