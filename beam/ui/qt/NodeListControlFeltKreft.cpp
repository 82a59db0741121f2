#include "beam/ui/qt/NodeListControlFeltKreft.h"

#include "framework/data/VxDataCell.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"

void CNodeListControlFeltKreft::OnRowOpened(int col, int row) {
    (void)col;
    if (row <= 0) return;
    CVxDataGroupFrame* frame =
        findFrame ? findFrame()
                  : FindDataGroupFrame(dynamic_cast<const CSpreadSheetView*>(GetSheet()));
    if (frame == nullptr) return;
    // Binding column 1 is the first column of the span-force record, 0 the span's own column.
    CVxRecord* forces = GetInfoCell(1, row - 1).GetRecord();
    if (forces != nullptr && frame->SelectDataGroup(forces, GetDataGroupIndex())) return;
    if (CVxRecord* span = GetInfoCell(0, row - 1).GetRecord())
        frame->SelectDataGroup(span, GetDataGroupIndex());
}
