// The beam the beamcalc fuzzers start from and write their seeds with: two sawn-timber spans over
// a table of three sections, a column below the middle support, a load case of each kind of load
// and an ultimate and a characteristic combination.
#pragma once

#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/tests/two_span_beam.h"

namespace fuzz {

inline void BuildBeam(TimberBeamModel& b) {
    b.AddSpan(4000);
    b.AddSpan(3000);
    b.SetSupport(0, Support::Free);
    b.SetSupport(1, Support::ColumnBelow);
    b.SetSupport(2, Support::Fixed);
    b.SetColumns(1, b.AddColumn(2500, 1.0e8, 11000, 1), -1);
    b.SetTimber(0, 5, 0, 1);
    b.SetSpanProfil(0, 1);
    b.SetSpanProfil(1, 2);
    const int g = b.AddTimberLoadCase("G", 1, 0);
    const int q = b.AddTimberLoadCase("Q", 2, 2, true);
    b.AddUniform(g, 0, 0.4);
    b.AddUniform(g, 1, 0.4);
    b.AddPoint(q, 0, 1500, 2000);
    b.AddMoment(q, 1, 1000, 1.0e5);
    b.AddTrapezoid(q, 1, 500, 2000, 0.5, 1.5);
    two_span_beam::AddDesignCombinations(b, g, q);
    b.SetLateralLength(0, 4000);
    b.SetDesign(true);
}

}  // namespace fuzz
