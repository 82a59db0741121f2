// The beam the facade tests calculate: its material, section, span and loads, and the facade
// beam prepared with them. Units as the facade's: MPa, mm, mm⁴, kN/m = N/mm, kN and N.
#pragma once

#include "statics/BeamModel.h"

namespace beam_test {

constexpr double E = 10000;      // MPa
constexpr double I = 5.4e9;      // mm⁴
constexpr double EI = E * I;     // N·mm²
constexpr double L = 6000;       // mm
constexpr double q = 10;         // kN/m = N/mm
constexpr double PkN = 20;       // kN
constexpr double P = PkN * 1e3;  // N

// The beam's material and its first section take E and I (A 180000 mm²).
inline BeamModel& Prepared(BeamModel& b) {
    b.SetMaterial(E, 0);
    b.SetSectionValues(0, 180000, I);
    return b;
}

}  // namespace beam_test
