// The loads kept by a geometry edit of a continuous beam (see BeamLoads.h for what is kept and
// why), checked over the beam's loads before and after a step.
#pragma once

#include <optional>

#include "tests/user_actions/BeamLoads.h"
#include "tests/user_actions/Invariants.h"

namespace user_actions {

// The load's downward force (kN) and its moment about the place `about` (kNm, mm positions
// taken in m; a moment load counts as it stands), with the sum of the terms' sizes.
struct LoadResultant {
    double force = 0;
    double moment = 0;
    double size = 0;
};
LoadResultant ResultantOf(const BeamLoads::Load& load, double about);

// After a step that changed the supports of the active beam without showing a message: for
// every two supports still there at the same distance from each other, the loads of each load
// case that start between them have the same total and moment about the first as before. A
// uniform load whose span changed its length is left out on both sides (it covers its span as the
// span becomes). Nothing when the beam or its supports did not change, or the user was asked.
std::optional<Violation> GeometryEditsKeepLoads(const Observation& before,
                                                const Observation& after);

}  // namespace user_actions
