// The list of timber materials of the cross-section program (list 114; the first one is used).
#pragma once

#include "timber/TreMaterVxList.h"

namespace sectioncalc {

class CTreTveMaterList : public CTreMaterVxList {
    VX_DECLARE_SERIAL(CTreTveMaterList)
public:
    // Group 0, when made by this call: the material form over the section drawing and the
    // material clipboard format.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The run record's material validation: 1 when the material suits the section's table.
    int GetStatusFlags() const override;
};

}  // namespace sectioncalc
