// The clipboard binding of the span table: grid column 0 the span length, 3 the distance to the
// axis, 6 the material, 8 the start node and 9 the end node (the last three as 1-based positions
// in their lists). After the rows it carries, per span, the index of its section in the section
// list and the index of the span that node i holds as its span to the right (-1 for none), so a
// paste keeps the sections and the node-to-span links.
#pragma once

#include "statics/StavKBInfo.h"

class CStavKBClipInfo : public CStavKBInfo {
public:
    void SetRootSource(CVxDataSource* source) override;
    void CopyRows(CArchive& ar) override;
    // The rows and the per-span indices are read whole; when any part fails the paste is rolled
    // back and the archive's exception goes on to the caller. One undo action.
    void PasteRows(CArchive& ar) override;
};
