/*
 * Turns one load on a beam span into the numbers a stiffness analysis needs, keeping no state
 * between calls. Raw column values are first scaled to N and mm by SingleLoadFromColumns, and
 * every later function expects a load in those units. A trapezoid may pass ValidateLoad and still
 * run past its own span, so SplitOverSpans has to cut it before FixedEndForces, whose closed forms
 * hold only for a load lying on the span. FixedEndForces then gives the end moments and reactions,
 * SectionPart adds what lies left of a section, and ShearCorrection gives the reduction near a
 * support.
 */
#include "statics/SingleLoadFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

// Written as a negated >= so that a NaN extent also counts as none. The callers test this before
// any division by d.
bool IsZeroExtentTrapezoid(const SingleLoad& load) {
    return load.type == SingleLoadType::Trapezoid && !(load.d >= kMinTrapezoidExtent);
}

// Integral of g over [lo, hi] by Simpson's rule: exact for polynomials up to the third degree,
// which covers every integrand below.
template <class G>
double Simpson(double lo, double hi, G g) {
    return (hi - lo) / 6.0 * (g(lo) + 4.0 * g(0.5 * (lo + hi)) + g(hi));
}

void SetRow(CVxMatrise& row, double m, double v, double c) {
    row.Resize(1, 3);
    row.Element(0, 0) = m;
    row.Element(0, 1) = v;
    row.Element(0, 2) = c;
}

// F := the 2 × 3 matrix of the four end values.
void SetEnds(CVxMatrise& F, double m0, double r0, double m1, double r1) {
    F.Resize(2, 3);
    F.Element(0, 0) = m0;
    F.Element(0, 1) = r0;
    F.Element(1, 0) = m1;
    F.Element(1, 1) = r1;
}

// Loads the whole span, so no position enters. With q = 10 and L = 6000 held at both ends, the
// moments are ±30e6 N·mm and each reaction is 30000 N. A cantilever carries everything at its held
// end and leaves the free end's entries at zero.
void UniformFixedEnd(double q, double L, SpanHolding holding, CVxMatrise& F) {
    switch (holding) {
        case SpanHolding::BothEnds:
            SetEnds(F, q * L * L / 12.0, q * L / 2.0, -q * L * L / 12.0, q * L / 2.0);
            break;
        case SpanHolding::CantileverRight:
            SetEnds(F, q * L * L / 2.0, q * L, 0.0, 0.0);
            break;
        case SpanHolding::CantileverLeft:
            SetEnds(F, 0.0, 0.0, -q * L * L / 2.0, q * L);
            break;
    }
}

// The two reactions always add up to P. With P = 1000, a = 1000 and L = 4000, xi is 0.25: the end
// moments are 562500 and -187500, the reactions 843.75 and 156.25.
void PointFixedEnd(double P, double a, double L, SpanHolding holding, CVxMatrise& F) {
    const double b = L - a;
    const double xi = a / L;
    switch (holding) {
        case SpanHolding::BothEnds:
            SetEnds(F, P * a * b * b / (L * L), P * (1.0 + 2.0 * xi) * (1.0 - xi) * (1.0 - xi),
                    -P * a * a * b / (L * L), P * (3.0 - 2.0 * xi) * xi * xi);
            break;
        case SpanHolding::CantileverRight:
            SetEnds(F, P * a, P, 0.0, 0.0);
            break;
        case SpanHolding::CantileverLeft:
            SetEnds(F, 0.0, 0.0, -P * (L - a), P);
            break;
    }
}

// A moment has no vertical resultant, so the reactions are equal and opposite. At midspan (xi =
// 0.5) both end moments are M/4 and the reactions ±1.5·M/L. On a cantilever the position drops
// out: the held end takes -M and no force.
void MomentFixedEnd(double M, double a, double L, SpanHolding holding, CVxMatrise& F) {
    const double xi = a / L;
    switch (holding) {
        case SpanHolding::BothEnds:
            SetEnds(F, -(1.0 - 3.0 * xi) * (1.0 - xi) * M, 6.0 * xi * (1.0 - xi) * M / L,
                    -xi * (1.0 - 3.0 * (1.0 - xi)) * M, -6.0 * xi * (1.0 - xi) * M / L);
            break;
        case SpanHolding::CantileverRight:
            SetEnds(F, -M, 0.0, 0.0, 0.0);
            break;
        case SpanHolding::CantileverLeft:
            SetEnds(F, 0.0, 0.0, -M, 0.0);
            break;
    }
}

// Cantilevers need only the two resultants and return early; the span held at both ends goes on to
// the integrals. A load that falls to the right has a negative dq, which the same formulas handle
// because they are linear in it.
void TrapezoidFixedEnd(const SingleLoad& load, double L, SpanHolding holding, CVxMatrise& F) {
    const double a = load.a;
    const double d = load.d;
    const double q1 = load.q1;
    const double dq = load.q2 - load.q1;
    const double total = d * (load.q1 + load.q2) / 2.0;
    // The load as a uniform part q1·d at a + d/2 and a triangular part dq·d/2 at a + 2d/3.
    const double p1 = q1 * d;
    const double s1 = a + d / 2.0;
    const double p2 = dq * d / 2.0;
    const double s2 = a + 2.0 * d / 3.0;
    switch (holding) {
        case SpanHolding::CantileverRight:
            SetEnds(F, p1 * s1 + p2 * s2, total, 0.0, 0.0);
            return;
        case SpanHolding::CantileverLeft:
            SetEnds(F, 0.0, 0.0, -(p1 * (L - s1) + p2 * (L - s2)), total);
            return;
        case SpanHolding::BothEnds:
            break;
    }
    // Uniform part: M_A = ∫ q1·s·(L − s)²/L² ds and M_B = ∫ q1·s²·(L − s)/L² ds over the load.
    const double L2 = L * L;
    const double mAUniform =
        q1 * Simpson(a, a + d, [L](double s) { return s * (L - s) * (L - s); }) / L2;
    const double mBUniform = q1 * Simpson(a, a + d, [L](double s) { return s * s * (L - s); }) / L2;
    // Triangular part in closed form: start moment 4D − 2E, end entry 2D − 4E (= −M_B).
    const double o = L - a - d;
    // Check with a triangle over the whole span, q1 = 0, a = o = 0 and d = L: D = 7·dq·L²/360 and
    // E = 8·dq·L²/360. That gives a start moment of dq·L²/30 and an end moment of dq·L²/20.
    const double u = dq * d / (360.0 * L2);
    const double D = u * (d * d * (35.0 * o + 7.0 * d + 20.0 * a) + 80.0 * a * d * o +
                          10.0 * (d + 3.0 * o) * a * a + 20.0 * (2.0 * d + 3.0 * a) * o * o);
    const double E = u * (d * d * (40.0 * o + 8.0 * d + 25.0 * a) + 100.0 * a * d * o +
                          20.0 * (d + 3.0 * o) * a * a + 10.0 * (2.0 * d + 3.0 * a) * o * o);
    const double mA = mAUniform + 4.0 * D - 2.0 * E;
    const double mB = mBUniform - (2.0 * D - 4.0 * E);
    // R_A from the moments about the end: (∫ q·(L − s) ds + M_A − M_B) / L.
    const double aboutEnd = p1 * (L - s1) + p2 * (L - s2);
    const double rA = (aboutEnd + mA - mB) / L;
    SetEnds(F, mA, rA, -mB, total - rA);
}

// The trapezoid's intensity at s.
double IntensityAt(const SingleLoad& load, double s) {
    // A straight line that does not stop at the load's edges, so callers must clip s to the load
    // first.
    return load.q1 + (load.q2 - load.q1) * (s - load.a) / load.d;
}

// Gives a negative c near the start and a positive one near the end. The start side is tried first
// and its result is final, even when it is 0, so the end side is reached only when the load or the
// section lies outside the start zone.
double TrapezoidShearCorrection(const SingleLoad& load, double x, const ShearZone& zone, double f,
                                bool startCounts, bool endCounts) {
    const double a = load.a;
    const double right = load.a + load.d;
    const double hs = zone.hs;
    const double he = zone.he;
    if (startCounts && a < hs + f && x < hs + f) {
        // Load after the face and before the zone's end, beyond the section.
        const double lo = std::max(a, hs);
        const double hi = std::min(right, hs + f);
        if (!(hi > lo)) return 0.0;
        double from = lo;
        // Above 1 mm the part is cut at the section and only the piece beyond it counts. A shorter
        // part is treated almost like a point load: one from 300 to 300.5 counts in full for a
        // section at 300.2.
        if (hi - lo > 1.0) {
            from = std::max(lo, x);
            if (!(hi > from)) return 0.0;
        } else if (x > hi) {
            return 0.0;  // a short part counts whole unless the section is past it
        }
        // The weight falls from 1 at the face to 0 at hs + f. A constant load of 10 N/mm filling a
        // zone of f = 600, with the section at the face, gives -3000, the same as the uniform rule
        // in ShearCorrection.
        return -Simpson(from, hi,
                        [&](double s) { return IntensityAt(load, s) * (1.0 - (s - hs) / f); });
    }
    if (endCounts && right > he - f && x > he - f) {
        // Load after the zone's start and not beyond the face, before the section.
        const double lo = std::max(a, he - f);
        const double hi = std::min(right, he);
        if (!(hi > lo)) return 0.0;
        double to = hi;
        // Mirror of the start side: here the piece before the section counts, so the upper limit
        // is cut at x instead of the lower one.
        if (hi - lo > 1.0) {
            to = std::min(hi, x);
            if (!(to > lo)) return 0.0;
        } else if (x < lo) {
            return 0.0;
        }
        return Simpson(lo, to,
                       [&](double s) { return IntensityAt(load, s) * (1.0 - (he - s) / f); });
    }
    return 0.0;
}

}  // namespace

SingleLoad SingleLoadFromColumns(int type, double x1, double x2, double value1, double value2) {
    SingleLoad load;
    load.a = x1;
    load.d = x2;
    // x2 and value2 are stored for every type, but only the trapezoid formulas read them.
    load.q2 = value2;
    switch (type) {
        case 1:
            load.type = SingleLoadType::Point;
            load.q1 = kPointLoadToN * value1;
            break;
        case 2:
            load.type = SingleLoadType::Moment;
            load.q1 = kMomentLoadToNmm * value1;
            break;
        case 3:
            load.type = SingleLoadType::Trapezoid;
            load.q1 = value1;
            break;
        default:
            load.type = SingleLoadType::Uniform;
            load.q1 = value1;
            break;
    }
    return load;
}

SpanHolding HoldingOf(int endKinds) {
    // The start is tested first, so a span with both kinds 0 is also held at its end. Code 1 gives
    // CantileverRight, 256 CantileverLeft and 257 BothEnds.
    if (StartKind(endKinds) == 0) return SpanHolding::CantileverLeft;
    if (EndKind(endKinds) == 0) return SpanHolding::CantileverRight;
    return SpanHolding::BothEnds;
}

bool FixedEndForces(const SingleLoad& load, double L, int endKinds, CVxMatrise& F) {
    // The negated test also turns away a NaN length. All divisions by L below rely on it.
    if (!(L > 0.0) || IsZeroExtentTrapezoid(load)) return false;
    const SpanHolding holding = HoldingOf(endKinds);
    switch (load.type) {
        case SingleLoadType::Uniform:
            UniformFixedEnd(load.q1, L, holding, F);
            break;
        case SingleLoadType::Point:
            PointFixedEnd(load.q1, load.a, L, holding, F);
            break;
        case SingleLoadType::Moment:
            MomentFixedEnd(load.q1, load.a, L, holding, F);
            break;
        case SingleLoadType::Trapezoid:
            TrapezoidFixedEnd(load, L, holding, F);
            break;
    }
    return true;
}

// Depends only on the load and x, not on how the span is held; the supports enter through F. For q
// = 10, L = 6000 and x = 3000 this part is 45e6, and with F(0,0) = 30e6 and F(0,1)·x = 90e6 the
// sum is -15e6, a sagging moment.
bool SectionPart(const SingleLoad& load, double x, CVxMatrise& row) {
    if (IsZeroExtentTrapezoid(load)) return false;
    const double a = load.a;
    switch (load.type) {
        case SingleLoadType::Uniform:
            SetRow(row, load.q1 * x * x / 2.0, -load.q1 * x, 0.0);
            break;
        case SingleLoadType::Point:
            if (a < x)
                SetRow(row, load.q1 * (x - a), -load.q1, 0.0);
            else
                SetRow(row, 0.0, 0.0, 0.0);
            break;
        case SingleLoadType::Moment:
            // Passing a moment load shifts the section moment by a constant and leaves the shear
            // alone.
            SetRow(row, a < x ? load.q1 : 0.0, 0.0, 0.0);
            break;
        case SingleLoadType::Trapezoid: {
            const double d = load.d;
            const double q1 = load.q1;
            const double dq = load.q2 - load.q1;
            if (x <= a) {
                SetRow(row, 0.0, 0.0, 0.0);
            } else if (x < a + d) {
                // The load from a to x: uniform q1·e and a triangle rising to dq·e/d.
                const double e = x - a;
                // The rise in intensity from the left edge to x. With q1 = 2, q2 = 6, d = 1000 and
                // e = 500, de is 2 and the load left of the section is 2·500 + 2·500/2 = 1500 N.
                const double de = dq * e / d;
                SetRow(row, e * (x - (a + 2.0 * e / 3.0)) * de / 2.0 + q1 * e * (x - (a + e / 2.0)),
                       -q1 * e - de * e / 2.0, 0.0);
            } else {
                // Past the right edge the whole load acts through its two resultants. At x = a + d
                // this equals the branch above, so the section forces do not jump there.
                SetRow(row, d * dq / 2.0 * (x - (a + 2.0 * d / 3.0)) + q1 * d * (x - (a + d / 2.0)),
                       -q1 * d - dq * d / 2.0, 0.0);
            }
            break;
        }
    }
    return true;
}

bool ShearCorrection(const SingleLoad& load, double x, const ShearZone& zone, int endKinds,
                     CVxMatrise& row) {
    if (load.type == SingleLoadType::Moment || IsZeroExtentTrapezoid(load)) return false;
    // Reads the kinds directly rather than through HoldingOf, so a span with both kinds 0 gets no
    // correction on either side.
    const bool startCounts = StartKind(endKinds) != 0;
    const bool endCounts = EndKind(endKinds) != 0;
    const double f = 2.0 * zone.h;
    double c = 0.0;
    // Every rule divides by f: a zone of no length corrects nothing.
    if (f > 0.0) {
        switch (load.type) {
            case SingleLoadType::Uniform: {
                const double q = load.q1;
                // Where the two zones overlap on a short span, the start side wins and the end
                // side is not added.
                if (x < zone.hs + f && startCounts) {
                    const double l = std::max(x - zone.hs, 0.0);
                    // The linearly weighted load between the section and the zone's end. With q =
                    // 10, f = 600 and a section 150 mm past the face, c = -10·450²/1200 = -1687.5.
                    // A section before the face has l = 0 and gets the full -q·f/2.
                    c = -q * (f - l) * (f - l) / (2.0 * f);
                } else if (f > zone.he - x && endCounts) {
                    const double m = std::max(zone.he - x, 0.0);
                    c = q * (f - m) * (f - m) / (2.0 * f);
                }
                break;
            }
            case SingleLoadType::Point: {
                const double P = load.q1;
                const double a = load.a;
                // A load exactly at x falls to the start side, matching SectionPart, which counts
                // it as right of the section.
                if (x > a) {
                    const double m = zone.he - a;
                    // With f = 600 and the load 300 mm before the end face, c is P/2. The clamp
                    // keeps a load beyond the face at exactly P instead of more.
                    if (f > m && endCounts) c = P * (1.0 - std::max(m, 0.0) / f);
                } else if (a < zone.hs + f && startCounts) {
                    c = -P * (1.0 - std::max(a - zone.hs, 0.0) / f);
                }
                break;
            }
            case SingleLoadType::Trapezoid:
                c = TrapezoidShearCorrection(load, x, zone, f, startCounts, endCounts);
                break;
            case SingleLoadType::Moment:
                break;
        }
    }
    SetRow(row, 0.0, 0.0, c);
    return true;
}

// Walks along the spans with rest, the load still to be placed, its position measured from the
// start of the current span. Each pass either returns or moves on one span, so the loop ends with
// the list.
bool SplitOverSpans(const SingleLoad& load, std::span<const double> spanLengths,
                    std::vector<SplitPart>& parts) {
    parts.clear();
    if (load.type != SingleLoadType::Trapezoid || !(load.d >= kMinTrapezoidExtent)) return true;
    if (spanLengths.empty()) return false;
    SingleLoad rest = load;
    std::size_t span = 0;
    for (;;) {
        const double L = spanLengths[span];
        if (rest.a > L) {
            // The left edge lies beyond this span: the load belongs to the next one.
            rest.a -= L;
        } else if (rest.a + rest.d > L) {
            const double f = L - rest.a;
            // Must be computed before rest is shortened. With L = 4000, a = 3000, d = 3000 and
            // intensities 10 to 16, f is 1000 and qCut is 12: this span gets 10 to 12 over 1000
            // mm, and 12 to 16 over 2000 mm carries on from 0.
            const double qCut = (rest.q2 - rest.q1) * f / rest.d + rest.q1;
            SingleLoad first = rest;
            first.d = f;
            first.q2 = qCut;
            parts.push_back({static_cast<int>(span), first});
            rest.a = 0.0;
            rest.d -= f;
            rest.q1 = qCut;
        } else {
            // Later spans store even a single part, since the load then no longer belongs to the
            // span it was entered on.
            if (span == 0) return true;  // on its own span: no parts
            parts.push_back({static_cast<int>(span), rest});
            return true;
        }
        if (++span >= spanLengths.size()) {
            // Parts already cut are dropped, so a caller cannot pick up a load that is only partly
            // placed.
            parts.clear();
            return false;
        }
    }
}

// The order of the tests decides the message: a missing member comes before anything that uses its
// length, and a negative extent is reported as outside the span, not as lacking extent.
int ValidateLoad(const SingleLoad& load, const LoadPlacement& placement) {
    if (!placement.hasMember) return kMsgLoadSpanDeleted;
    switch (load.type) {
        case SingleLoadType::Uniform:
            return 0;
        case SingleLoadType::Point:
        case SingleLoadType::Moment:
            if (load.a < 0.0 || load.a > placement.memberLength) return kMsgLoadOutsideSpan;
            return 0;
        case SingleLoadType::Trapezoid:
            if (!placement.hasStartNode) return kMsgLoadSpanDeleted;
            if (load.a < 0.0 || load.d < 0.0 || load.a > placement.memberLength)
                return kMsgLoadOutsideSpan;
            if (load.d < kMinTrapezoidExtent) return kMsgLoadWithoutExtent;
            // Only the beam's end limits the right edge, not the span's. With the start node at
            // 4000, a = 1000 and d = 2000, the beam must reach at least 7000; ending exactly there
            // is accepted.
            if (placement.beamEnd < placement.startNodeX + load.a + load.d)
                return kMsgTrapezoidPastBeamEnd;
            return 0;
    }
    return 0;
}
