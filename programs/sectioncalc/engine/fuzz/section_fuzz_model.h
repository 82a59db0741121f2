// The member the sectioncalc fuzzers start from and write their seeds with: a sawn-timber C24
// member over a table of two sections, buckling about both axes and laterally, and three load
// sets of different duration classes.
#pragma once

#include <string_view>

#include "framework/data/VxApp.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/SectionModel.h"

extern const std::string_view kSectioncalcStringTable;

namespace fuzz {

// The program's module, standard and messages, as sectioncalc starts.
inline void StartSectioncalc() {
    AddStringTable(kSectioncalcStringTable);
    VxApp().module = 26;
    VxApp().standard = 2;
}

inline void BuildSection(sectioncalc::SectionModel& s) {
    s.SetMaterial(0, 5, 0, 1);
    s.SetMember(3000, true, 3000, true, 1500, true, 3000);
    s.AddLoadSet({.n = -20, .my = 5}, {.duration = 2, .lefFactor = 0.9f, .zg = 0});
    s.AddLoadSet({.n = 10, .mz = 1, .my = 2, .vz = 3}, {.duration = 0, .lefFactor = 1, .zg = 50});
    s.AddLoadSet({.my = 4, .vz = 6, .mx = 0.2f}, {.duration = 4, .lefFactor = 1.2f, .zg = -20});
}

}  // namespace fuzz
