// The administrator of the connection node (run-record list 115): the records of the node's
// lists are the program's force sets (811), per-load-case results (822) and common results (821).
#pragma once

#include "statics/AppAdministrator.h"

namespace jointcalc {

class CForbindAppKnuteElem : public CAppAdministrator {
    VX_DECLARE_DYNAMIC(CForbindAppKnuteElem)
public:
    CVxRecord* CreateListRecord(int listType) override;
    void GetListRecordClasses(int listType, CVxRecordClasses& classes) const override;
};

}  // namespace jointcalc
