// The administrator of a connected member's section points: the records of their lists are the
// connection's force set (list 135) and per-load-case result (list 792).
#pragma once

#include "statics/AppAdministrator.h"

namespace jointcalc {

class CAppAdmTreTveTverr : public CAppAdministrator {
    VX_DECLARE_DYNAMIC(CAppAdmTreTveTverr)
public:
    CVxRecord* CreateListRecord(int listType) override;
    void GetListRecordClasses(int listType, CVxRecordClasses& classes) const override;
};

}  // namespace jointcalc
