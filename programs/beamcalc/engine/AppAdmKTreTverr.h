// The administrator of the timber beam's section points (list 113). In the timber model
// (program type 4) a section point gets the timber records: section check inputs (list 135),
// the timber statics object with its section summary (146), the forces per combination with the
// weighted creep factors (134) and the displacements whose curvature uses the material's
// effective modulus (144). Every other record, and every record of the statics model, is the
// continuous beam's.
#pragma once

#include "statics/AppAdmKBTverr.h"

class CAppAdmKTreTverr : public CAppAdmKBTverr {
    VX_DECLARE_DYNAMIC(CAppAdmKTreTverr)
public:
    static constexpr int kTimberProgramType = 4;

    CVxRecord* CreateListRecord(int listType) override;

    void GetListRecordClasses(int listType, CVxRecordClasses& classes) const override;

private:
    // True when the run record above the element is a timber-beam model.
    bool IsTimberModel() const;
};
