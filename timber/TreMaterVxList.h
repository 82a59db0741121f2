// The list of timber materials (list type 114). Printing the materials is the program's; the
// list itself prints nothing.
#pragma once

#include "framework/data/VxRecordList.h"

class CVxPrintFile;

class CTreMaterVxList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTreMaterVxList)
public:
    // The materials' block of the report: nothing here, the program's list writes it.
    virtual void PrintMaterials(CVxPrintFile&) {}
};
