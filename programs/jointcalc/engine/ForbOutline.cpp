#include "ForbOutline.h"

#include <algorithm>
#include <cmath>

namespace jointcalc {

namespace Forb {

namespace {

CVxPoint Pt(double x, double y) {
    return CVxPoint(static_cast<float>(x), static_cast<float>(y));
}

// How many widths of the member are drawn beyond its end: more where the members cross at a
// flat angle, so the overlap is always inside the drawn stretch.
double LengthFactor(double q, double c) {
    const double g = std::fabs(std::sin(std::max(q, c)));
    if (g > 0.5) return 4.0;
    if (g > 0.1) return 2.0 / g;
    return std::cos(q) > 0.0 && std::cos(c) > 0.0 ? 20.0 : 8.0;
}

}  // namespace

ForbMemberOutline CalcMemberOutline(double h, double e, bool obliqueCut, double q, double a,
                                    double b, double c) {
    const double drawn = std::max({0.0, e, b}) + LengthFactor(q, c) * std::max(h, a);
    const double l = std::cos(q);
    const double m = std::sin(q);
    const double r = std::sin(c);
    const double t = std::cos(c);
    ForbMemberOutline o;
    auto& p = o.points;
    if (std::fabs(r) >= 0.01) {
        // The other member crosses x: this is member 1, cut at its end x0.
        const double x0 = -e * l;
        p[0] = Pt(x0, 0.0);
        p[1] = Pt(x0 + drawn * l, 0.0);
        p[2] = Pt(x0 + drawn * l, h);
        p[3] = Pt(x0, h);
        if (obliqueCut && std::fabs(r) > 0.15 * std::fabs(t)) {
            // The end edge runs parallel to the other member.
            const double k = t * h / r;
            if (r > 0.0)
                p[3].x = static_cast<float>(x0 + k);
            else
                p[0].x = static_cast<float>(x0 - k);
        }
        p[4] = p[0];
        o.cutIndex = 1;
        o.endEdge = 3;
        o.rightEdge = 0;
        o.leftEdge = 2;
    } else if (std::fabs(m) >= 0.01 && m > 0.0) {
        // Member 2 rising from member 1's lower edge.
        p[0] = Pt(-e * l, -e * m);
        p[1] = Pt(p[0].x + h * m, p[0].y - h * l);
        if (obliqueCut && m > 0.15) p[1] = Pt(-e * l + h / m, -e * m);
        p[3] = Pt(p[0].x + drawn * l, p[0].y + drawn * m);
        p[2] = Pt(p[3].x + h * m, p[3].y - h * l);
        p[4] = p[0];
        o.cutIndex = 2;
        o.endEdge = 0;
        o.rightEdge = 1;
        o.leftEdge = 3;
    } else if (std::fabs(m) >= 0.01) {
        // Member 2 going down from member 1's upper edge.
        p[0] = Pt(-e * l, a - e * m);
        p[1] = Pt(p[0].x + drawn * l, p[0].y + drawn * m);
        p[2] = Pt(p[1].x - h * m, p[1].y + h * l);
        p[3] = Pt(p[0].x - h * m, p[0].y + h * l);
        if (obliqueCut && m < -0.15) p[3] = Pt(-e * l - h / m, a - e * m);
        p[4] = p[0];
        o.cutIndex = 1;
        o.endEdge = 3;
        o.rightEdge = 0;
        o.leftEdge = 2;
    } else if (l > 0.0) {
        // Parallel members pointing the same way.
        p[0] = Pt(-e, 0.0);
        p[1] = Pt(-e + drawn, 0.0);
        p[2] = Pt(-e + drawn, h);
        p[3] = Pt(-e, h);
        p[4] = p[0];
        o.cutIndex = 1;
        o.endEdge = 3;
        o.rightEdge = 0;
        o.leftEdge = 2;
    } else {
        // Parallel members pointing opposite ways: this member ends at x = e.
        p[0] = Pt(e, 0.0);
        p[1] = Pt(e, h);
        p[2] = Pt(e - drawn, h);
        p[3] = Pt(e - drawn, 0.0);
        p[4] = p[0];
        o.cutIndex = 2;
        o.endEdge = 0;
        o.rightEdge = 1;
        o.leftEdge = 3;
    }
    return o;
}

}  // namespace Forb

}  // namespace jointcalc
