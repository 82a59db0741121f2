// The member the sectioncalc fuzzers start from and write their seeds with: a sawn-timber C24
// member over a table of two sections, buckling about both axes and laterally, and three load
// sets of different duration classes.
#pragma once

#include "programs/sectioncalc/engine/SectionModel.h"

namespace fuzz {

inline void BuildSection(sectioncalc::SectionModel& s) {
    s.SetMaterial(0, 5, 0, 1);
    s.SetMember(3000, true, 3000, true, 1500, true, 3000);
    s.AddLoadSet({.n = -20, .my = 5}, {.duration = 2, .lefFactor = 0.9f, .zg = 0});
    s.AddLoadSet({.n = 10, .mz = 1, .my = 2, .vz = 3}, {.duration = 0, .lefFactor = 1, .zg = 50});
    s.AddLoadSet({.my = 4, .vz = 6, .mx = 0.2f}, {.duration = 4, .lefFactor = 1.2f, .zg = -20});
}

}  // namespace fuzz
