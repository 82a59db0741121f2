// The single-load formulas against textbook beam formulas: fixed-end forces for every way a span
// is held, section parts with the jump at concentrated loads, near-support shear corrections,
// splitting over spans and validation. Every expected number is written here from its closed
// form; every fixed-end case is also checked for equilibrium.
#include "statics/SingleLoadFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// End kinds: kind(start) + 256 · kind(end); 0 a cantilever end, 1 a free support, 6 fixed.
constexpr int kBoth = 1 + 256 * 1;
constexpr int kBothFixed = 6 + 256 * 6;
constexpr int kCantileverRight = 1 + 256 * 0;  // supported at the start, free end at the end
constexpr int kCantileverLeft = 0 + 256 * 1;   // free end at the start, supported at the end

constexpr double L = 6000.0;   // mm
constexpr double q = 10.0;     // N/mm (10 kN/m)
constexpr double P = 10000.0;  // N (10 kN)
constexpr double M = 5.0e6;    // N·mm (5 kNm), counter-clockwise
constexpr double a = 1500.0;   // mm
constexpr double b = L - a;

SingleLoad Uniform(double w) {
    return {SingleLoadType::Uniform, 0.0, 0.0, w, 0.0};
}
SingleLoad Point(double force, double at) {
    return {SingleLoadType::Point, at, 0.0, force, 0.0};
}
SingleLoad Moment(double couple, double at) {
    return {SingleLoadType::Moment, at, 0.0, couple, 0.0};
}
SingleLoad Trapezoid(double from, double extent, double q1, double q2) {
    return {SingleLoadType::Trapezoid, from, extent, q1, q2};
}

double Tolerance(double expected) {
    return 1e-9 * std::max(1.0, std::fabs(expected));
}

// Fixed-end forces of a fixed-fixed span under any distributed load, from the textbook point-load
// formulas P·s·(L−s)²/L², P·s²·(L−s)/L², P·(L−s)²·(L+2s)/L³, P·s²·(3L−2s)/L³ summed over load
// elements (composite Simpson, 2000 intervals).
struct Ends {
    double m0, r0, m1, r1;
};
Ends FixedFixedByPointLoads(double from, double extent, double q1, double q2, double span) {
    const int n = 2000;
    const double h = extent / n;
    Ends e{0, 0, 0, 0};
    for (int i = 0; i <= n; ++i) {
        const double s = from + i * h;
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        const double dP = w * h / 3.0 * (q1 + (q2 - q1) * (s - from) / extent);
        const double t = span - s;
        e.m0 += dP * s * t * t / (span * span);
        e.m1 -= dP * s * s * t / (span * span);
        e.r0 += dP * t * t * (span + 2.0 * s) / (span * span * span);
        e.r1 += dP * s * s * (3.0 * span - 2.0 * s) / (span * span * span);
    }
    return e;
}

// Textbook: uniform load q over [0, c] of a fixed-fixed span.
double UniformHeadMA(double w, double c) {
    return w * c * c * (6 * L * L - 8 * c * L + 3 * c * c) / (12 * L * L);
}
double UniformHeadMB(double w, double c) {
    return w * c * c * c * (4 * L - 3 * c) / (12 * L * L);
}

struct FixedEndCase {
    const char* name;
    SingleLoad load;
    int kinds;
    double m0, r0, m1, r1;
    // For equilibrium: total downward load, its moment about the span start, and couples.
    double total, momentAboutStart, couple;
};

TEST(SingleLoadFormulas, FixedEndForcesAgainstTextbook) {
    // Trapezoid from 1000 mm over 3000 mm, 4 → 10 N/mm: total 21000 N at the centroid
    // a + d(q1 + 2q2)/(3(q1 + q2)) = 1000 + 3000 · 24/42.
    const double tA = 1000, tD = 3000, tQ1 = 4, tQ2 = 10;
    const double tW = tD * (tQ1 + tQ2) / 2;
    const double tC = tA + tD * (tQ1 + 2 * tQ2) / (3 * (tQ1 + tQ2));
    const Ends partial = FixedFixedByPointLoads(tA, tD, tQ1, tQ2, L);
    // Uniform 10 N/mm over [1000, 4000] = load over [0, 4000] − load over [0, 1000].
    const double uMA = UniformHeadMA(q, 4000) - UniformHeadMA(q, 1000);
    const double uMB = UniformHeadMB(q, 4000) - UniformHeadMB(q, 1000);
    const double uRA = (q * 3000 * (L - 2500) + uMA - uMB) / L;  // moments about the end

    const FixedEndCase cases[] = {
        // Uniform load over the whole span.
        {"uniform, both ends", Uniform(q), kBoth, q * L * L / 12, q * L / 2, -q * L * L / 12,
         q * L / 2, q * L, q * L * L / 2, 0},
        {"uniform, both ends fixed", Uniform(q), kBothFixed, q * L * L / 12, q * L / 2,
         -q * L * L / 12, q * L / 2, q * L, q * L * L / 2, 0},
        {"uniform 10 kN/m on 6 m: 3.0e7 N·mm, 30000 N", Uniform(10.0), kBoth, 3.0e7, 30000, -3.0e7,
         30000, 60000, 60000.0 * 3000, 0},
        {"uniform, cantilever right", Uniform(q), kCantileverRight, q * L * L / 2, q * L, 0, 0,
         q * L, q * L * L / 2, 0},
        {"uniform, cantilever left", Uniform(q), kCantileverLeft, 0, 0, -q * L * L / 2, q * L,
         q * L, q * L * L / 2, 0},
        // Point load: Pab²/L², Pa²b/L², reactions Pb²(3a + b)/L³ and Pa²(a + 3b)/L³.
        {"point, both ends", Point(P, a), kBoth, P * a * b * b / (L * L),
         P * b * b * (3 * a + b) / (L * L * L), -P * a * a * b / (L * L),
         P * a * a * (a + 3 * b) / (L * L * L), P, P * a, 0},
        {"point, cantilever right", Point(P, a), kCantileverRight, P * a, P, 0, 0, P, P * a, 0},
        {"point, cantilever left", Point(P, a), kCantileverLeft, 0, 0, -P * b, P, P, P * a, 0},
        // Couple M at a: M_A = M·b(2a − b)/L², M_B = M·a(2b − a)/L², R = ±6Mab/L³.
        {"moment, both ends", Moment(M, a), kBoth, M * b * (2 * a - b) / (L * L),
         6 * M * a * b / (L * L * L), M * a * (2 * b - a) / (L * L), -6 * M * a * b / (L * L * L),
         0, 0, M},
        {"moment at mid-span: M/4 at both ends, 3M/(2L)", Moment(M, L / 2), kBoth, M / 4,
         1.5 * M / L, M / 4, -1.5 * M / L, 0, 0, M},
        {"moment, cantilever right", Moment(M, a), kCantileverRight, -M, 0, 0, 0, 0, 0, M},
        {"moment, cantilever left", Moment(M, a), kCantileverLeft, 0, 0, -M, 0, 0, 0, M},
        // Trapezoid: uniform plus triangle.
        {"trapezoid equal edges over the span = uniform", Trapezoid(0, L, q, q), kBoth,
         q * L * L / 12, q * L / 2, -q * L * L / 12, q * L / 2, q * L, q * L * L / 2, 0},
        {"triangle 0 → q: qL²/30, qL²/20, 3qL/20, 7qL/20", Trapezoid(0, L, 0, q), kBoth,
         q * L * L / 30, 3 * q * L / 20, -q * L * L / 20, 7 * q * L / 20, q * L / 2,
         q * L / 2 * (2 * L / 3), 0},
        {"trapezoid 4 → 10 over the span = uniform 4 + triangle 6", Trapezoid(0, L, 4, 10), kBoth,
         4 * L * L / 12 + 6 * L * L / 30, 4 * L / 2 + 3 * 6 * L / 20,
         -(4 * L * L / 12 + 6 * L * L / 20), 4 * L / 2 + 7 * 6 * L / 20, 7 * L,
         4 * L * L / 2 + 3 * L * (2 * L / 3), 0},
        {"partial uniform trapezoid = difference of head loads", Trapezoid(1000, 3000, q, q), kBoth,
         uMA, uRA, -uMB, q * 3000 - uRA, q * 3000, q * 3000 * 2500, 0},
        {"partial trapezoid = sum of point loads", Trapezoid(tA, tD, tQ1, tQ2), kBoth, partial.m0,
         partial.r0, partial.m1, partial.r1, tW, tW * tC, 0},
        {"trapezoid, cantilever right", Trapezoid(tA, tD, tQ1, tQ2), kCantileverRight, tW * tC, tW,
         0, 0, tW, tW * tC, 0},
        {"trapezoid, cantilever left", Trapezoid(tA, tD, tQ1, tQ2), kCantileverLeft, 0, 0,
         -tW * (L - tC), tW, tW, tW * tC, 0},
    };
    for (const FixedEndCase& c : cases) {
        const double span = L;
        const double m0 = c.m0, r0 = c.r0, m1 = c.m1, r1 = c.r1;
        CVxMatrise F;
        ASSERT_TRUE(FixedEndForces(c.load, span, c.kinds, F)) << c.name;
        ASSERT_EQ(F.GetRows(), 2) << c.name;
        ASSERT_EQ(F.GetColumns(), 3) << c.name;
        EXPECT_NEAR(F.Element(0, 0), m0, Tolerance(m0)) << c.name << ": start moment";
        EXPECT_NEAR(F.Element(0, 1), r0, Tolerance(r0)) << c.name << ": start reaction";
        EXPECT_NEAR(F.Element(1, 0), m1, Tolerance(m1)) << c.name << ": end moment";
        EXPECT_NEAR(F.Element(1, 1), r1, Tolerance(r1)) << c.name << ": end reaction";
        EXPECT_EQ(F.Element(0, 2), 0.0) << c.name;
        EXPECT_EQ(F.Element(1, 2), 0.0) << c.name;
        // Equilibrium: reactions carry the load; moments about the start balance.
        EXPECT_NEAR(F.Element(0, 1) + F.Element(1, 1), c.total, Tolerance(c.total))
            << c.name << ": vertical equilibrium";
        const double balance = F.Element(0, 0) + F.Element(1, 0) + F.Element(1, 1) * span -
                               c.momentAboutStart + c.couple;
        EXPECT_NEAR(balance, 0.0,
                    1e-9 * std::max(1.0, std::fabs(c.momentAboutStart) + std::fabs(c.couple)))
            << c.name << ": moment equilibrium";
    }
}

TEST(SingleLoadFormulas, PointLoadAtMidSpanOfFourMetres) {
    // 10 kN at the middle of a 4000 mm fixed-fixed span: PL/8 = 10 kN · 4 m / 8 = 5 kNm
    // = 5.0e6 N·mm at each end, P/2 = 5000 N each.
    CVxMatrise F;
    ASSERT_TRUE(FixedEndForces(SingleLoadFromColumns(1, 2000, 0, 10, 0), 4000, kBoth, F));
    EXPECT_NEAR(F.Element(0, 0), 10000.0 * 4000 / 8, 1e-6);
    EXPECT_NEAR(F.Element(0, 1), 5000, 1e-9);
    EXPECT_NEAR(F.Element(1, 0), -5.0e6, 1e-6);
    EXPECT_NEAR(F.Element(1, 1), 5000, 1e-9);
}

TEST(SingleLoadFormulas, SpanWithoutStartSupportIsACantileverToTheLeft) {
    CVxMatrise F;
    ASSERT_TRUE(FixedEndForces(Uniform(q), L, 0, F));  // both kinds 0
    EXPECT_EQ(F.Element(0, 0), 0.0);
    EXPECT_NEAR(F.Element(1, 0), -q * L * L / 2, Tolerance(q * L * L / 2));
    EXPECT_EQ(HoldingOf(6 + 256 * 0), SpanHolding::CantileverRight);
    EXPECT_EQ(HoldingOf(0 + 256 * 6), SpanHolding::CantileverLeft);
    EXPECT_EQ(HoldingOf(2 + 256 * 5), SpanHolding::BothEnds);
}

TEST(SingleLoadFormulas, NothingToAdd) {
    CVxMatrise F = CVxMatrise(1, 1);
    EXPECT_FALSE(FixedEndForces(Trapezoid(100, 0.0, q, q), L, kBoth, F));
    EXPECT_FALSE(FixedEndForces(Trapezoid(100, 1e-20, q, q), L, kBoth, F));
    EXPECT_FALSE(FixedEndForces(Uniform(q), 0.0, kBoth, F));
    EXPECT_EQ(F.GetRows(), 1);  // untouched
    CVxMatrise row(1, 1);
    EXPECT_FALSE(SectionPart(Trapezoid(100, 0.0, q, q), 200, row));
    EXPECT_FALSE(ShearCorrection(Trapezoid(100, 0.0, q, q), 200, {0, L, 100}, kBoth, row));
    EXPECT_FALSE(ShearCorrection(Moment(M, 100), 200, {0, L, 100}, kBoth, row));
    EXPECT_EQ(row.GetColumns(), 1);
}

struct SectionCase {
    const char* name;
    SingleLoad load;
    double x;
    double m, v;
};

TEST(SingleLoadFormulas, SectionPartsAgainstTextbook) {
    // Trapezoid 4 → 10 N/mm from 1000 over 3000 mm; at x = 2500 the loaded part is e = 1500 with
    // intensity 4 → 7: resultant 1500 · 5.5 = 8250 N at 1500 · (4 + 14)/(3 · 11) from its left.
    const double eR = 1500 * (4.0 + 7.0) / 2;
    const double eC = 1000 + 1500 * (4.0 + 2 * 7.0) / (3 * (4.0 + 7.0));
    const double wR = 3000 * (4.0 + 10.0) / 2;
    const double wC = 1000 + 3000 * (4.0 + 2 * 10.0) / (3 * (4.0 + 10.0));
    const SectionCase cases[] = {
        {"uniform at 0", Uniform(q), 0, 0, 0},
        {"uniform at 2000", Uniform(q), 2000, q * 2000 * 2000 / 2, -q * 2000},
        {"point, section left of it", Point(P, a), a - 1, 0, 0},
        {"point, section at it: not included", Point(P, a), a, 0, 0},
        {"point, section right of it: the jump", Point(P, a), a + 0.5, P * 0.5, -P},
        {"point, section further right", Point(P, a), 4000, P * (4000 - a), -P},
        {"moment, section left of it", Moment(M, a), a - 1, 0, 0},
        {"moment, section at it: not included", Moment(M, a), a, 0, 0},
        {"moment, section right of it: the jump", Moment(M, a), a + 0.5, M, 0},
        {"trapezoid, before the load", Trapezoid(1000, 3000, 4, 10), 800, 0, 0},
        {"trapezoid, at its left edge", Trapezoid(1000, 3000, 4, 10), 1000, 0, 0},
        {"trapezoid, inside", Trapezoid(1000, 3000, 4, 10), 2500, eR * (2500 - eC), -eR},
        {"trapezoid, at its right edge", Trapezoid(1000, 3000, 4, 10), 4000, wR * (4000 - wC), -wR},
        {"trapezoid, beyond", Trapezoid(1000, 3000, 4, 10), 5500, wR * (5500 - wC), -wR},
        {"falling trapezoid, inside", Trapezoid(0, 3000, 9, 3), 1500,
         1500 * 7.5 * (1500 - 1500 * (9.0 + 12.0) / (3 * 15.0)), -1500 * 7.5},
    };
    for (const SectionCase& c : cases) {
        CVxMatrise row;
        ASSERT_TRUE(SectionPart(c.load, c.x, row)) << c.name;
        ASSERT_EQ(row.GetRows(), 1);
        ASSERT_EQ(row.GetColumns(), 3);
        EXPECT_NEAR(row.Element(0, 0), c.m, Tolerance(c.m)) << c.name << ": moment";
        EXPECT_NEAR(row.Element(0, 1), c.v, Tolerance(c.v)) << c.name << ": shear";
        EXPECT_EQ(row.Element(0, 2), 0.0) << c.name;
    }
}

// Section moment and shear from the start-end part and the load's part, as the analysis adds them:
// M(x) = F(0,0) − F(0,1)·x + part, V(x) = F(0,1) + part (moments hogging-positive).
struct Section {
    double m, v;
};
Section SectionForces(const SingleLoad& load, double span, int kinds, double x) {
    CVxMatrise F, row;
    EXPECT_TRUE(FixedEndForces(load, span, kinds, F));
    EXPECT_TRUE(SectionPart(load, x, row));
    return {F.Element(0, 0) - F.Element(0, 1) * x + row.Element(0, 0),
            F.Element(0, 1) + row.Element(0, 1)};
}

TEST(SingleLoadFormulas, SpanValuesAgainstTextbook) {
    struct Case {
        const char* name;
        SingleLoad load;
        int kinds;
        double x, m, v;
    };
    const Case cases[] = {
        {"fixed-fixed uniform, mid-span: −qL²/24", Uniform(q), kBoth, L / 2, -q * L * L / 24, 0},
        {"fixed-fixed uniform, at the end: qL²/12 hogging, shear −qL/2", Uniform(q), kBoth, L,
         q * L * L / 12, -q * L / 2},
        {"fixed-fixed point at mid-span: −PL/8", Point(P, L / 2), kBoth, L / 2, -P * L / 8, P / 2},
        {"fixed-fixed point at mid-span, just right: shear −P/2", Point(P, L / 2), kBoth,
         L / 2 + 1e-6, -P * L / 8, -P / 2},
        {"cantilever right, uniform, free end: no moment, no shear", Uniform(q), kCantileverRight,
         L, 0, 0},
        {"cantilever right, point at the tip, at the support", Point(P, L), kCantileverRight, 0,
         P * L, P},
        {"cantilever left, uniform, at the support", Uniform(q), kCantileverLeft, L, q * L * L / 2,
         -q * L},
        {"cantilever left, point at the tip, just right of it", Point(P, 0), kCantileverLeft, 1e-6,
         P * 1e-6, -P},
        {"fixed-fixed couple at mid-span: moment jumps by M (left)", Moment(M, L / 2), kBoth, L / 2,
         M / 4 - 1.5 * M / L * L / 2, 1.5 * M / L},
        {"fixed-fixed couple at mid-span: moment jumps by M (right)", Moment(M, L / 2), kBoth,
         L / 2 + 1e-9, M / 4 - 1.5 * M / L * L / 2 + M, 1.5 * M / L},
    };
    for (const Case& c : cases) {
        const Section s = SectionForces(c.load, L, c.kinds, c.x);
        EXPECT_NEAR(s.m, c.m, 1e-6 * std::max(1.0, std::fabs(c.m))) << c.name << ": moment";
        EXPECT_NEAR(s.v, c.v, 1e-6 * std::max(1.0, std::fabs(c.v))) << c.name << ": shear";
    }
}

TEST(SingleLoadFormulas, ProppedCantileverFromFixedEndForces) {
    // Fixed at the start, pinned at the end: release the end moment and carry half of it over.
    // Textbook: M_A = qL²/8, R_A = 5qL/8, largest span moment 9qL²/128 at 5L/8.
    CVxMatrise F;
    ASSERT_TRUE(FixedEndForces(Uniform(q), L, kBoth, F));
    const double mA = F.Element(0, 0) - F.Element(1, 0) / 2;
    EXPECT_NEAR(mA, q * L * L / 8, Tolerance(q * L * L / 8));
    const double rA = (mA + q * L * L / 2) / L;  // moments about the end
    EXPECT_NEAR(rA, 5 * q * L / 8, Tolerance(5 * q * L / 8));
    const double x = 5 * L / 8;
    CVxMatrise row;
    ASSERT_TRUE(SectionPart(Uniform(q), x, row));
    const double m = mA - rA * x + row.Element(0, 0);
    const double v = rA + row.Element(0, 1);
    EXPECT_NEAR(m, -9 * q * L * L / 128, Tolerance(9 * q * L * L / 128));  // sagging, held negated
    EXPECT_NEAR(v, 0.0, 1e-9);
}

struct CorrectionCase {
    const char* name;
    SingleLoad load;
    double x;
    ShearZone zone;
    int kinds;
    double c;
};

TEST(SingleLoadFormulas, ShearCorrections) {
    // Supports with faces at hs = 100 and he = L − 100, correction depth h = 100: zone f = 200.
    const ShearZone zone{100, L - 100, 100};
    const double f = 200;
    // A triangle rising from 0 at the span start to q at L: q(s) = q·s/L. Start side at x:
    // −∫ from x to hs + f of q·s/L · (1 − (s − hs)/f) ds, by hand.
    auto triangleStart = [&](double x) {
        auto F = [&](double s) {
            return q / L * ((1 + zone.hs / f) * s * s / 2 - s * s * s / (3 * f));
        };
        return -(F(zone.hs + f) - F(x));
    };
    const CorrectionCase cases[] = {
        // Uniform: −q(f − l)²/(2f) at the start, l = x − hs; +q(f − m)²/(2f) at the end.
        {"uniform at the start face", Uniform(q), 100, zone, kBoth, -q * f / 2},
        {"uniform inside the support", Uniform(q), 40, zone, kBoth, -q * f / 2},
        {"uniform, start zone", Uniform(q), 150, zone, kBoth, -q * 150 * 150 / (2 * f)},
        {"uniform, past the start zone", Uniform(q), 300, zone, kBoth, 0},
        {"uniform, end zone", Uniform(q), L - 150, zone, kBoth, q * 150 * 150 / (2 * f)},
        {"uniform at the end face", Uniform(q), L - 100, zone, kBoth, q * f / 2},
        {"uniform, no correction depth", Uniform(q), 150, {100, L - 100, 0}, kBoth, 0},
        {"uniform, cantilever right: no end side", Uniform(q), L - 150, zone, kCantileverRight, 0},
        {"uniform, cantilever left: no start side", Uniform(q), 150, zone, kCantileverLeft, 0},
        // Point load: −P(1 − (a − hs)/f) when it stands in the start zone right of the section.
        {"point at the start face", Point(P, 100), 50, zone, kBoth, -P},
        {"point in the start zone", Point(P, 150), 120, zone, kBoth, -P * (1 - 50 / f)},
        {"point beyond the start zone", Point(P, 350), 120, zone, kBoth, 0},
        {"point in the start zone, section right of it", Point(P, 150), 200, zone, kBoth, 0},
        {"point in the end zone, section right of it", Point(P, L - 150), L - 120, zone, kBoth,
         P * (1 - 50 / f)},
        {"point on the end support", Point(P, L - 20), L - 10, zone, kBoth, P},
        {"point in the end zone, cantilever right", Point(P, L - 150), L - 120, zone,
         kCantileverRight, 0},
        // A support of no width and no correction depth: f = 0, nothing is corrected.
        {"point at a support of width 0, f = 0", Point(P, 0), 0, {0, L, 0}, kBoth, 0},
        {"point at the end, f = 0", Point(P, L), L, {0, L, 0}, kBoth, 0},
        {"point beyond the end, f = 0", Point(P, L - 1), L, {0, L, 0}, kBoth, 0},
        // Trapezoid: the uniform rule element by element.
        {"trapezoid equal to the uniform load, start", Trapezoid(0, L, q, q), 150, zone, kBoth,
         -q * 150 * 150 / (2 * f)},
        {"trapezoid equal to the uniform load, end", Trapezoid(0, L, q, q), L - 150, zone, kBoth,
         q * 150 * 150 / (2 * f)},
        {"triangle, start zone", Trapezoid(0, L, 0, q), 150, zone, kBoth, triangleStart(150)},
        {"triangle, start face", Trapezoid(0, L, 0, q), 100, zone, kBoth, triangleStart(100)},
        {"trapezoid part before the face is not counted", Trapezoid(0, 250, q, q), 40, zone, kBoth,
         -q * f / 2 + q * 50 * 50 / (2 * f)},  // less the missing part beyond 250: q(f−150)²/2f
        {"short part counts whole", Trapezoid(150, 0.5, q, q), 150.3, zone, kBoth,
         -q * 0.5 * (1 - (150.25 - 100) / f)},
        {"short part, section past it", Trapezoid(150, 0.5, q, q), 151, zone, kBoth, 0},
        {"trapezoid, f = 0", Trapezoid(0, L, q, q), 0, {0, L, 0}, kBoth, 0},
    };
    for (const CorrectionCase& c : cases) {
        CVxMatrise row;
        ASSERT_TRUE(ShearCorrection(c.load, c.x, c.zone, c.kinds, row)) << c.name;
        ASSERT_EQ(row.GetColumns(), 3);
        EXPECT_EQ(row.Element(0, 0), 0.0) << c.name;
        EXPECT_EQ(row.Element(0, 1), 0.0) << c.name;
        EXPECT_TRUE(std::isfinite(row.Element(0, 2))) << c.name;
        EXPECT_NEAR(row.Element(0, 2), c.c, 1e-9 * std::max(1.0, std::fabs(c.c))) << c.name;
    }
}

TEST(SingleLoadFormulas, SplitOverSpans) {
    // 5000 + 3000 on 6000 then 4000: cut at 6000 with q = 2 + (8 − 2) · 1000/3000 = 4.
    const double spans2[] = {6000, 4000};
    std::vector<SplitPart> parts;
    ASSERT_TRUE(SplitOverSpans(Trapezoid(5000, 3000, 2, 8), spans2, parts));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].span, 0);
    EXPECT_EQ(parts[0].load.a, 5000);
    EXPECT_EQ(parts[0].load.d, 1000);
    EXPECT_EQ(parts[0].load.q1, 2);
    EXPECT_NEAR(parts[0].load.q2, 4, 1e-12);
    EXPECT_EQ(parts[1].span, 1);
    EXPECT_EQ(parts[1].load.a, 0);
    EXPECT_EQ(parts[1].load.d, 2000);
    EXPECT_NEAR(parts[1].load.q1, 4, 1e-12);
    EXPECT_EQ(parts[1].load.q2, 8);
    EXPECT_EQ(parts[1].load.type, SingleLoadType::Trapezoid);

    // Over three spans; the parts carry the whole load: 6000 · (1 + 7)/2 = 24000 N.
    const double spans3[] = {6000, 4000, 5000};
    ASSERT_TRUE(SplitOverSpans(Trapezoid(5000, 6000, 1, 7), spans3, parts));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].span, 0);
    EXPECT_NEAR(parts[0].load.q2, 2, 1e-12);  // 1 + 6 · 1000/6000
    EXPECT_EQ(parts[1].span, 1);
    EXPECT_NEAR(parts[1].load.d, 4000, 1e-9);
    EXPECT_NEAR(parts[1].load.q1, 2, 1e-12);
    EXPECT_NEAR(parts[1].load.q2, 6, 1e-12);  // 1 + 6 · 5000/6000
    EXPECT_EQ(parts[2].span, 2);
    EXPECT_NEAR(parts[2].load.d, 1000, 1e-9);
    EXPECT_NEAR(parts[2].load.q1, 6, 1e-12);
    EXPECT_EQ(parts[2].load.q2, 7);
    double total = 0;
    for (const SplitPart& p : parts) total += p.load.d * (p.load.q1 + p.load.q2) / 2;
    EXPECT_NEAR(total, 24000, 1e-9);

    // A left edge beyond the span moves the load to the next span.
    ASSERT_TRUE(SplitOverSpans(Trapezoid(6500, 1000, 3, 3), spans2, parts));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].span, 1);
    EXPECT_EQ(parts[0].load.a, 500);
    EXPECT_EQ(parts[0].load.d, 1000);
}

TEST(SingleLoadFormulas, LoadsThatDoNotSplit) {
    const double spans[] = {6000, 4000};
    std::vector<SplitPart> parts{SplitPart{}};
    const SingleLoad loads[] = {Uniform(q), Point(P, 5000), Moment(M, 5000),
                                Trapezoid(5000, 1000, 1, 2) /* ends at the span end */,
                                Trapezoid(5000, 0, 1, 2) /* no extent */};
    for (const SingleLoad& load : loads) {
        EXPECT_TRUE(SplitOverSpans(load, spans, parts));
        EXPECT_TRUE(parts.empty());
    }
    // Past the last span: refused, no parts.
    EXPECT_FALSE(SplitOverSpans(Trapezoid(5000, 6000, 1, 2), spans, parts));
    EXPECT_TRUE(parts.empty());
}

TEST(SingleLoadFormulas, Validation) {
    struct Case {
        const char* name;
        SingleLoad load;
        LoadPlacement placement;
        int id;
    };
    // Span 2 of a beam: starts at 6000, 4000 long; the beam ends at 10000.
    const LoadPlacement span{true, true, 4000, 6000, 10000};
    LoadPlacement deleted = span;
    deleted.hasMember = false;
    LoadPlacement noStart = span;
    noStart.hasStartNode = false;
    const Case cases[] = {
        {"uniform", Uniform(q), span, 0},
        {"uniform without span", Uniform(q), deleted, kMsgLoadSpanDeleted},
        {"point inside", Point(P, 4000), span, 0},
        {"point beyond the span", Point(P, 4001), span, kMsgLoadOutsideSpan},
        {"point before the span", Point(P, -1), span, kMsgLoadOutsideSpan},
        {"point without span", Point(P, 10), deleted, kMsgLoadSpanDeleted},
        {"moment beyond the span", Moment(M, 4500), span, kMsgLoadOutsideSpan},
        {"trapezoid to the beam end", Trapezoid(1000, 3000, 1, 1), span, 0},
        {"trapezoid past the beam end", Trapezoid(1000, 3001, 1, 1), span,
         kMsgTrapezoidPastBeamEnd},
        {"trapezoid starting beyond the span", Trapezoid(4001, 0, 1, 1), span, kMsgLoadOutsideSpan},
        {"trapezoid of negative extent", Trapezoid(100, -10, 1, 1), span, kMsgLoadOutsideSpan},
        {"trapezoid, span without start node", Trapezoid(0, 10, 1, 1), noStart,
         kMsgLoadSpanDeleted},
        // A partial load of no extent would contribute nothing (the formulas skip it): refused,
        // so that the user's load is never left out of the results without a word.
        {"trapezoid of no extent", Trapezoid(1500, 0, 1, 3), span, kMsgLoadWithoutExtent},
        {"trapezoid of no extent at the span end", Trapezoid(4000, 0, 2, 2), span,
         kMsgLoadWithoutExtent},
        {"trapezoid of 1 mm", Trapezoid(1500, 1, 1, 3), span, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidateLoad(c.load, c.placement), c.id) << c.name;
}

TEST(SingleLoadFormulas, RecordColumnsInNewtonsAndMillimetres) {
    const SingleLoad point = SingleLoadFromColumns(1, 1500, 0, 10, 0);  // 10 kN
    EXPECT_EQ(point.type, SingleLoadType::Point);
    EXPECT_EQ(point.q1, 10000.0);
    const SingleLoad moment = SingleLoadFromColumns(2, 1500, 0, 5, 0);  // 5 kNm
    EXPECT_EQ(moment.type, SingleLoadType::Moment);
    EXPECT_EQ(moment.q1, 5.0e6);
    const SingleLoad uniform = SingleLoadFromColumns(0, 0, 0, 10, 0);  // 10 kN/m = 10 N/mm
    EXPECT_EQ(uniform.type, SingleLoadType::Uniform);
    EXPECT_EQ(uniform.q1, 10.0);
    const SingleLoad trapezoid = SingleLoadFromColumns(3, 100, 200, 2, 3);
    EXPECT_EQ(trapezoid.type, SingleLoadType::Trapezoid);
    EXPECT_EQ(trapezoid.a, 100.0);
    EXPECT_EQ(trapezoid.d, 200.0);
    EXPECT_EQ(trapezoid.q1, 2.0);
    EXPECT_EQ(trapezoid.q2, 3.0);
    EXPECT_EQ(SingleLoadFromColumns(7, 0, 0, 1, 0).type, SingleLoadType::Uniform);
}

}  // namespace
