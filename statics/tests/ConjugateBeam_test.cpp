// Span displacements by the conjugate-beam method against the closed forms of a simply supported
// span, the rigid rotation of a cantilever, the lookup of a span by beam position and the span
// ends at the support faces.
#include "statics/ConjugateBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::vector<double> Stations(double L, int intervals) {
    std::vector<double> x;
    for (int i = 0; i <= intervals; ++i) x.push_back(L * i / intervals);
    return x;
}

TEST(ConjugateBeam, AUniformCurvatureGivesTheExactCircle) {
    // κ uniform: w(x) = κ·x·(L - x)/2, end rotations κ·L/2.
    const double L = 6000, kappa = 2e-6;
    for (int intervals : {2, 5, 20}) {
        const auto x = Stations(L, intervals);
        const std::vector<double> k(x.size(), kappa);
        const auto r = ConjugateBeamDeflections(x, k, L);
        ASSERT_EQ(r.w.size(), x.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(r.w[i], kappa * x[i] * (L - x[i]) / 2, 1e-9) << intervals << " x " << x[i];
        EXPECT_NEAR(r.startRotation, kappa * L / 2, 1e-15) << intervals;
        EXPECT_NEAR(r.endRotation, kappa * L / 2, 1e-15) << intervals;
    }
}

TEST(ConjugateBeam, AUniformLoadIsWithinTheLumpingError) {
    // q = 10 N/mm, L = 6000 mm, EI = 1.2e13 N·mm2: M = q·x·(L - x)/2, κ = M/EI;
    // midspan 5qL⁴/(384EI) = 5·10·1.296e15/(384·1.2e13) = 14.0625 mm.
    const double q = 10, L = 6000, EI = 1.2e13, exact = 14.0625;
    double previousError = 0;
    for (int intervals : {10, 20, 40}) {
        const auto x = Stations(L, intervals);
        std::vector<double> k;
        for (double xi : x) k.push_back(q * xi * (L - xi) / 2 / EI);
        const auto r = ConjugateBeamDeflections(x, k, L);
        const double error = r.w[x.size() / 2] - exact;
        // Lumping is the trapezoidal rule of f = G·κ over every interval, G the conjugate
        // influence line of midspan (G = ξ/2 left of it). Its error, h²/12 times f' over each
        // half: f = c·ξ²·(L - ξ)/2 with c = q/(2EI), f'(L/2) - f'(0) = c·L²/8, both halves
        // c·h²·L²/48 = q·h²·L²/(96EI); h = L/10: 10·3.6e5·3.6e7/1.152e15 = 0.1125 mm.
        const double h = L / intervals;
        EXPECT_NEAR(error, q * h * h * L * L / (96 * EI), 1e-9) << intervals;
        EXPECT_LT(std::fabs(error), 0.01 * exact) << intervals;
        // End rotation qL³/(24EI) = 10·2.16e11/2.88e14 = 7.5e-3 rad.
        EXPECT_NEAR(r.startRotation, 7.5e-3, 7.5e-3 * 0.02) << intervals;
        EXPECT_NEAR(r.startRotation, r.endRotation, 1e-12) << intervals;
        // Halving the interval quarters the error (second order).
        if (previousError > 0) {
            EXPECT_NEAR(error / previousError, 0.25, 1e-6) << intervals;
        }
        previousError = error;
    }
}

// Every interval's conjugate reactions spread to every point by comparing positions: a point at
// or before the interval's start takes ra·x, at or after its end rb·(L - x), in interval order.
std::vector<double> DeflectionsByComparison(const std::vector<double>& x,
                                            const std::vector<double>& k, double L) {
    std::vector<double> w(x.size(), 0.0);
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double half = std::fabs(x[i + 1] - x[i]) / 2;
        const double e0 = k[i] * half, e1 = k[i + 1] * half;
        const double ra = e0 * (L - x[i]) / L + e1 * (L - x[i + 1]) / L;
        const double rb = e0 * x[i] / L + e1 * x[i + 1] / L;
        for (std::size_t p = 0; p < x.size(); ++p) {
            if (x[p] <= x[i])
                w[p] += ra * x[p];
            else if (x[p] >= x[i + 1])
                w[p] += rb * (L - x[p]);
        }
    }
    return w;
}

TEST(ConjugateBeam, RepeatedAndUnorderedPointsTakeTheirTermsByPosition) {
    // Two points at one position (a point load's), a span end doubled, and the same points out
    // of order: each point's displacement is the comparison's (ordered points sum the terms in
    // another order: to the last few bits).
    const double L = 5000;
    const std::vector<std::vector<double>> cases{
        {0, 1000, 1500, 1500, 3000, 5000},
        {0, 0, 2500, 5000, 5000},
        {0, 1500, 1000, 3000, 1500, 5000},
    };
    for (const auto& x : cases) {
        std::vector<double> k;
        for (double xi : x) k.push_back(1e-6 + 3e-10 * xi - 7e-14 * xi * xi);
        const auto r = ConjugateBeamDeflections(x, k, L);
        const auto expected = DeflectionsByComparison(x, k, L);
        ASSERT_EQ(r.w.size(), x.size());
        double largest = 0;
        for (double w : expected) largest = std::max(largest, std::fabs(w));
        ASSERT_GT(largest, 1.0);
        for (std::size_t p = 0; p < x.size(); ++p)
            EXPECT_NEAR(r.w[p], expected[p], 1e-14 * largest) << p;
    }
}

TEST(ConjugateBeam, UnsoundInputGivesNothing) {
    const std::vector<double> x{0, 1000}, k{1e-6};
    EXPECT_TRUE(ConjugateBeamDeflections(x, k, 1000).w.empty());
    EXPECT_TRUE(ConjugateBeamDeflections(x, x, 0).w.empty());
}

TEST(ConjugateBeam, ACantileverTurnsWithItsSupport) {
    // θ = 0.002 rad, L = 2000: free end node w = θ·x (4 mm at the tip), free start θ·(L - x).
    const std::vector<double> x{0, 500, 2000};
    std::vector<double> w(3, 1.0);
    AddCantileverRotation(x, 2000, 0.002, true, w);
    EXPECT_EQ(w, (std::vector<double>{1.0, 2.0, 5.0}));
    std::vector<double> v(3, 0.0);
    AddCantileverRotation(x, 2000, 0.002, false, v);
    EXPECT_EQ(v, (std::vector<double>{4.0, 3.0, 0.0}));
}

TEST(ConjugateBeam, FindFeltByPosition) {
    const std::vector<double> L{6000, 4000};
    struct Case {
        double x;
        int span;
        double local;
    } const cases[] = {{0, 0, 0},        {3000, 0, 3000},  {6000, 0, 6000}, {6000.5, 1, 0.5},
                       {10000, 1, 4000}, {10500, -1, 500}, {-1, -1, -1}};
    for (const auto& c : cases) {
        double local = 0;
        EXPECT_EQ(FindFelt(L, c.x, local), c.span) << c.x;
        EXPECT_DOUBLE_EQ(local, c.local) << c.x;
    }
    double local = 0;
    EXPECT_EQ(FindFelt({}, 5, local), -1);
    EXPECT_EQ(local, 5);
}

TEST(ConjugateBeam, SpanEndsAtTheSupportFaces) {
    // Start node at 1000 (width 300, offset 20), end node at 7000 (width 200, offset -10).
    const SpanEnd s{1000, 20, 300}, e{7000, -10, 200};
    struct Case {
        int flags;
        double start, end;
    } const cases[] = {
        {0, 0, 6000},
        {kEndInnerFace, 150, 5900},
        {kEndInnerFace | 1, 150, 5900},
        {kEndOuterFace, -150, 6100},
        {kEndOffset, 20, 5990},
        {kEndAbsolute, 1000, 7000},
        {kEndAbsolute | kEndInnerFace, 1150, 6900},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SpanStartPosition(s, c.flags), c.start) << c.flags;
        EXPECT_DOUBLE_EQ(SpanEndPosition(s, e, c.flags), c.end) << c.flags;
    }
}

}  // namespace
