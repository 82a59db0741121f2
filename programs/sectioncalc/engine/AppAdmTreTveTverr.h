// The administrator of the checked member's section point: its load sets (list 135) and section
// check results (list 792) are the cross-section program's own record classes.
#pragma once

#include "statics/AppAdministrator.h"

namespace sectioncalc {

class CAppAdmTreTveTverr : public CAppAdministrator {
    VX_DECLARE_DYNAMIC(CAppAdmTreTveTverr)
public:
    CVxRecord* CreateListRecord(int listType) override;
    void GetListRecordClasses(int listType, CVxRecordClasses& classes) const override;
};

}  // namespace sectioncalc
