// The binding of the geometry form: the first geometry's profile name (spread column 0) and the
// first member's length and buckling input: 3 L, 4 the check of buckling about the horizontal
// axis, 5 Lky, 6 the check of buckling about the vertical axis, 7 Lkz, 8 the check of
// lateral-torsional buckling, 9 Llt (lengths in mm). Its one row is also the body of the
// geometry on the clipboard.
#pragma once

#include "framework/data/VxSpreadInfo.h"

namespace sectioncalc {

class CTreTverrAnalVxRec;

enum TreGeomSpreadColumn : int {
    kGeomName = 0,
    kGeomLength = 3,
    kGeomBucklingY = 4,
    kGeomLengthY = 5,
    kGeomBucklingZ = 6,
    kGeomLengthZ = 7,
    kGeomLateral = 8,
    kGeomLengthLt = 9,
};

class CTreGeomVxInfo : public CVxSpreadInfo {
public:
    // Binds the run record's first geometry and first member; false when either is missing.
    bool BindRecord(CTreTverrAnalVxRec* run);
    // Whether the check box of the spread column (4, 6 or 8) is set.
    bool IsChecked(int spreadColumn);
};

}  // namespace sectioncalc
