#include "LineOperations.h"

#include <cmath>
#include <numbers>

namespace jointcalc {

namespace Forb {

VxNormalForm GetNormalForm(const CVxLine& line) {
    const float x1 = line.m_First.x;
    const float y1 = line.m_First.y;
    const float phi = std::atan2(line.m_Second.y - y1, line.m_Second.x - x1);
    VxNormalForm n;
    n.a = -std::sin(phi);
    n.b = std::cos(phi);
    n.c = -(y1 * std::cos(phi) + x1 * n.a);
    return n;
}

float SignedDistance(const CVxLine& line, const CVxPoint& point) {
    const VxNormalForm n = GetNormalForm(line);
    return n.a * point.x + n.b * point.y + n.c;
}

int IntersectOffset(const CVxLine& line, const CVxLine& other, float d1, float d2, float& x,
                    float& y) {
    const VxNormalForm n1 = GetNormalForm(line);
    const VxNormalForm n2 = GetNormalForm(other);
    // a x + b y = d - c for each line, solved by Cramer's rule: both coordinates come from the
    // determinant, so a line that is nearly but not exactly horizontal (a of the order of the
    // rounding of sin) is never divided by.
    const double r1 = static_cast<double>(d1) - n1.c;
    const double r2 = static_cast<double>(d2) - n2.c;
    x = 0.0f;
    y = 0.0f;
    const double det = static_cast<double>(n1.a) * n2.b - static_cast<double>(n2.a) * n1.b;
    if (std::fabs(det) < 1e-19) return 0;
    x = static_cast<float>((r1 * n2.b - r2 * n1.b) / det);
    y = static_cast<float>((static_cast<double>(n1.a) * r2 - static_cast<double>(n2.a) * r1) / det);
    return 1;
}

float NormalizeAngle(float angle) {
    constexpr float kTwoPi = static_cast<float>(2.0 * std::numbers::pi);
    if (angle < 0.0f) return angle + kTwoPi;
    if (angle >= kTwoPi) return angle - kTwoPi;
    return angle;
}

double NormalizeAngle(double angle) {
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    if (angle < 0.0) return angle + kTwoPi;
    if (angle >= kTwoPi) return angle - kTwoPi;
    return angle;
}

}  // namespace Forb

}  // namespace jointcalc
