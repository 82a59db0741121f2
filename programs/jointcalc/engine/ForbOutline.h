// The outline of a connected member in member 1's axes (m): five points (the last repeats the
// first) running counter-clockwise, so every edge has the member on its left, with the index of
// the edge where the drawn stretch is cut off and the indices of the end edge and of the two long
// edges. Member 1 lies between y = 0 and y = h1 with its end at x = -e1; member 2's origin-side
// edge passes through the origin (sin q > 0) or through (0, h1) (sin q <= 0).
#pragma once

#include <array>

#include "platform/geometry.h"

namespace jointcalc {

namespace Forb {

struct ForbMemberOutline {
    std::array<CVxPoint, 5> points{};
    int cutIndex = 1;   // edge points[k] -> points[k + 1] where the drawn stretch ends
    int endEdge = 3;    // the member's end
    int rightEdge = 0;  // the long edge on the right seen along the member's direction
    int leftEdge = 2;   // the long edge on the left

    // The directed edge points[k] -> points[k + 1].
    CVxLine Edge(int k) const { return CVxLine(points[k], points[k + 1]); }
};

// Own width h, overhang e (m), oblique cut, angle q (rad); the other member's width a, overhang
// b (m) and angle c (rad). Member 1 is called with member 2's values, member 2 with member 1's
// and c = 0. A member of zero width gives a flat outline, never a division by zero.
ForbMemberOutline CalcMemberOutline(double h, double e, bool obliqueCut, double q, double a,
                                    double b, double c);

}  // namespace Forb

}  // namespace jointcalc
