// The loads of a continuous beam as the user-action driver compares them across a step that
// edits the spans or supports: the supports along the beam and every single load of the user's
// load cases, placed on the beam. Positions in mm from the beam's start, forces in kN, line
// loads in kN/m (= N/mm), moments in kNm; downward loads positive.
//
// What the user relies on: a geometry edit keeps the loads where they were, or asks first. A span
// length typed into the span grid moves every support after that span and the loads on those
// spans with them; a support dragged, deleted or clicked into a span leaves every load at its
// place along the beam; a uniform load covers its span as the span becomes. All of these keep,
// between any two supports that are still there at the same distance from each other, the same
// loads: the same total and the same moment about the first of the two. A load lost, doubled or
// left behind while its span moved shows in some such stretch.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace user_actions {

struct BeamLoads {
    struct Support {
        const void* id = nullptr;  // identity only: the same support before and after a step
        double x = 0;
    };
    enum class Kind { Uniform, Point, Moment, Trapezoid };
    struct Load {
        int loadCase = 0;
        Kind kind = Kind::Point;
        // Where it starts and how far it reaches (a uniform load: its span; a point or moment
        // load: 0).
        double x = 0;
        double length = 0;
        // The intensity at its start and end (kN/m), the force (kN) or the moment (kNm) in q1.
        double q1 = 0;
        double q2 = 0;
        // The supports at the ends of the load's span.
        const void* spanStart = nullptr;
        const void* spanEnd = nullptr;
    };
    std::vector<Support> supports;  // along the beam
    std::vector<Load> loads;
    int loadCases = 0;
};

}  // namespace user_actions
