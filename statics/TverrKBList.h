// A span's list of section points (the member's list 113). In printed tables a section point
// shows only when its shown flag (column 1, set by the span's presentation mode) is set.
#pragma once

#include "framework/data/VxRecordList.h"

class CVxPrintFile;

class CTverrKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTverrKBList)
public:
    // For bindings over this list, the section point at the row must have its shown flag set.
    bool IncludeRowInTable(int row, CVxSpreadInfo* info) const override;
    // The line "Feltnummer: n" and the section-force table of the span at the index for the
    // combination (kind -1) or the extremes of the kind; `first` as for the span tables.
    void PrintSectionForceTable(CVxPrintFile& pf, CVxRecord* combination, int kind, int spanIndex,
                                bool& first);
};
