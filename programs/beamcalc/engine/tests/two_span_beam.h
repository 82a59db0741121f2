// The beams several tests of the program calculate: the design combinations of a permanent and a
// dominant variable load case, and a beam of two spans in either model carrying them.
#pragma once

#include "programs/beamcalc/engine/TimberBeamModel.h"

namespace two_span_beam {

constexpr int kC24 = 5;

// The ultimate combination "6.10" (1.35 G + 1.5 Q, Q where unfavourable) and the characteristic
// one (G + Q); the index of the characteristic combination.
inline int AddDesignCombinations(BeamModel& b, int g, int q) {
    const int uls = b.AddCombination("6.10", 0);
    b.AddEntry(uls, g, 1.35f, 0);
    b.AddEntry(uls, q, 1.5f, 1, 0.0f);
    const int characteristic = b.AddCombination("Karakteristisk", 1);
    b.AddEntry(characteristic, g, 1.0f, 0);
    b.AddEntry(characteristic, q, 1.0f, 1, 0.0f);
    return characteristic;
}

// Spans of 4000 and 3000 mm on free supports with G 0.4 kN/m on both, Q 1.0 kN/m on the first
// and a point load Q 2 kN at 1200 mm on the second, and the design combinations. The timber beam
// is C24 on the table's first profile; the statics beam has E 11000 MPa and the section A 9900
// mm2, I 39.93e6 mm4 (45x220).
inline void Build(TimberBeamModel& b, bool timber = true) {
    b.AddSpan(4000);
    b.AddSpan(3000);
    for (int node = 0; node < 3; ++node) b.SetSupport(node, Support::Free);
    int g = 0, q = 0;
    if (timber) {
        b.SetTimber(0, kC24, 0, 0);
        b.SetSpanProfil(0, 0);
        b.SetSpanProfil(1, 0);
        g = b.AddTimberLoadCase("G", 1, 0);
        q = b.AddTimberLoadCase("Q", 2, 2, true);
    } else {
        b.SetMaterial(11000, 420);
        const int section = b.AddSection(9900, 39.93e6);
        b.SetSpanSection(0, section);
        b.SetSpanSection(1, section);
        g = b.AddLoadCase("G", 1);
        q = b.AddLoadCase("Q", 2, true);
    }
    b.AddUniform(g, 0, 0.4);
    b.AddUniform(g, 1, 0.4);
    b.AddUniform(q, 0, 1.0);
    b.AddPoint(q, 1, 1200, 2.0);
    AddDesignCombinations(b, g, q);
}

}  // namespace two_span_beam
