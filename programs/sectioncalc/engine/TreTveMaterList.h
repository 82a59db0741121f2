// The list of timber materials of the cross-section program (list 114; the first one is used).
#pragma once

#include "timber/TreMaterVxList.h"

namespace sectioncalc {

class CTreTveMaterList : public CTreMaterVxList {
    VX_DECLARE_SERIAL(CTreTveMaterList)
};

}  // namespace sectioncalc
