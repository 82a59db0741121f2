// The node and span list of the timber beam (list 115): the continuous beam's list, with the
// timber model's data group of the main geometry.
#pragma once

#include <optional>

#include "programs/beamcalc/engine/TimberInputDataGroups.h"
#include "statics/KnuteOpplKBList.h"

class CKnuteOpplTreBjeList : public CKnuteOpplKBList {
    VX_DECLARE_SERIAL(CKnuteOpplTreBjeList)
public:
    // Group 0 in the timber model; nothing otherwise (the continuous beam's group).
    std::optional<InputDataGroup> GetDataGroup(int group) const;
};
