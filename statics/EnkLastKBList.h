// The list of the single loads of one beam load case (list 118), also used for the parts of
// split loads (list 151). It adds nothing to the record list; its class names the list in the
// model. Its records come from the load case's factory.
#pragma once

#include "framework/data/VxRecordList.h"

class CEnkLastKBList : public CVxRecordList {
    VX_DECLARE_SERIAL(CEnkLastKBList)
};
