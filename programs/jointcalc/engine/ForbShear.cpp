/*
 * Turns a fastener's length and two members into thicknesses and penetrations, and picks the
 * failure-mode formula for the joint. Both penetration functions clear their output first and fill
 * it only after the last check passes, so a refused joint leaves zeros. Splitting capacity and
 * joint k_mod are independent helpers.
 */
#include "ForbShear.h"

#include <algorithm>
#include <cmath>

#include "PanelMaterials.h"

namespace jointcalc {

namespace Forb {

namespace {

void Clear(ForbPenetration& out) {
    out = ForbPenetration{};
}

}  // namespace

int CalcPenetrationSingle(const ForbFastenerGeometry& g, const ForbMember& m1, const ForbMember& m2,
                          ForbPenetration& out) {
    Clear(out);
    if (g.twoSided) return StopWith(kMsgTwoSidedSingleShear);
    if (MaterialIsPanel(m2.kind)) return StopWith(kMsgPanelInMember2);
    double usable = 0.0, headSide = 0.0;
    if (!GetUsableLength(g, m1.t + m2.t, usable, headSide)) return 0;
    // The part of member 1 taken up on the head side does not count; the rest of the usable length
    // stands in member 2.
    const double t1 = m1.t - headSide;
    const double t2 = usable - t1;
    if (!CheckPenetration(g, t2, m2.kind, m1.kind)) return 0;
    out.t1 = t1;
    out.t2 = t2;
    out.pointPenetration = t2;
    out.headThickness = t1;
    out.rhoPoint = m2.rho;
    out.rhoHead = m1.rho;
    out.headOnSteel = m1.kind == kSteelPlate;
    out.fc90[0] = m2.fc90;
    out.fc90[1] = m1.fc90;
    out.fc90[2] = m2.fc90;
    return 1;
}

int CalcPenetrationDouble(const ForbFastenerGeometry& g, const ForbMember& m1, const ForbMember& m2,
                          ForbPenetration& out) {
    Clear(out);
    if (g.kind == kStaples && !g.twoSided) return StopWith(kMsgStaplesOneSided);
    double usable = 0.0, headSide = 0.0;
    if (!GetUsableLength(g, 2.0 * m1.t + m2.t, usable, headSide)) return 0;
    double t1 = m1.t - headSide;
    const double rest = usable - t1;
    const double beyond = rest - m2.t;
    const double pen = std::min(rest, m2.t);
    double t2 = 0.0;
    if (g.twoSided) {
        if (!CheckResidualWidth(g, m2.t - pen) || !CheckPenetration(g, pen, m2.kind, m1.kind))
            return 0;
        t2 = pen;
    } else {
        // The thinner grip governs the outer members. With 40 mm outer members, a 60 mm middle
        // one, 130 mm usable and headSide 0, rest is 90 and beyond 30, so t1 becomes 30 and t2 60.
        t1 = std::min(t1, beyond);
        if (!CheckPenetration(g, t1, m1.kind, kSolidSoftwood)) return 0;
        t2 = m2.t;
    }
    out.t1 = t1;
    out.t2 = t2;
    out.fc90[0] = m1.fc90;
    out.fc90[1] = m1.fc90;
    out.fc90[2] = m2.fc90;
    out.headOnSteel = m1.kind == kSteelPlate;
    if (g.twoSided) {
        out.headThickness = t1;
        out.pointPenetration = t2;
        out.rhoPoint = m2.rho;
        out.rhoHead = m1.rho;
    } else {
        out.headThickness = m1.t;
        out.pointPenetration = t1;
        out.rhoPoint = m1.rho;
        out.rhoHead = m1.rho;
    }
    return 1;
}

ForbCapacityResult CalcCapacity(bool doubleShear, int kind1, int kind2,
                                const ForbCapacityInput& in) {
    if (!doubleShear)
        return kind1 == kSteelPlate ? CalcCapacitySteelSingle(in) : CapacitySingleShear(in);
    if (kind1 == kSteelPlate) return CalcCapacitySteelOuter(in);
    if (kind2 == kSteelPlate) return CalcCapacitySteelCentre(in);
    return CapacityDoubleShear(in);
}

double SplittingCapacity(double b, double h, double he) {
    if (he <= 0.0) return 0.0;
    // Must precede the formula, whose denominator is 0 at he = h and negative beyond. For b = 50,
    // h = 200 and he = 100 the formula gives about 9900 N.
    if (he >= h) return kFmax;
    return 14.0 * b * std::sqrt(he / (1.0 - he / h));
}

double JointKmod(double k1, bool steel1, double k2, bool steel2) {
    // With two steel members this test wins and k2 is returned.
    if (steel1) return k2;
    if (steel2) return k1;
    return std::sqrt(k1 * k2);
}

}  // namespace Forb

}  // namespace jointcalc
