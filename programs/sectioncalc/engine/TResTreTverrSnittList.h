// The member check results of the load sets (list 793 of the member), one per member check input.
#pragma once

#include "framework/data/VxRecordList.h"

namespace sectioncalc {

class CTResTreTverrSnittList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTResTreTverrSnittList)
public:
    // The run record's result validation: 1 while the results are valid, else 0.
    int GetStatusFlags() const override;
    // Groups 0 (summary), 1 (details) and 2 (design strengths), when made by this call: their
    // result form over the section drawing.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
};

}  // namespace sectioncalc
