// The span-force summary grid (control 2005): a read-only list grid whose opened row (a double
// click, event 11) makes the frame select the data group of the span's force record shown in the
// row (the span forces of one combination, or of the extremes), or of the span itself when no
// item shows that record's group.
#pragma once

#include <functional>

#include "framework/ui/qt/grid/NodeListControlStatic.h"

class CVxDataGroupFrame;

class CNodeListControlFeltKreft : public CNodeListControlStatic {
public:
    using CNodeListControlStatic::CNodeListControlStatic;

    void OnRowOpened(int col, int row) override;

    // The frame that selects data groups; unset, the one around the grid's window.
    std::function<CVxDataGroupFrame*()> findFrame;
};
