// The tridiagonal stiffness system: solutions against hand-solved systems, and the same refusals
// as the neighbour-row inversion of the dense matrix.
#include "statics/TridiagonalSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "statics/VxMatrise.h"

namespace {

// A system from its diagonal, lower (i + 1, i) and upper (i, i + 1) elements.
CTridiagonalSystem Make(const std::vector<double>& diagonal, const std::vector<double>& lower,
                        const std::vector<double>& upper) {
    CTridiagonalSystem k(static_cast<int>(diagonal.size()));
    for (std::size_t i = 0; i < diagonal.size(); ++i) k.Diagonal(static_cast<int>(i)) = diagonal[i];
    for (std::size_t i = 0; i < lower.size(); ++i) k.Lower(static_cast<int>(i)) = lower[i];
    for (std::size_t i = 0; i < upper.size(); ++i) k.Upper(static_cast<int>(i)) = upper[i];
    return k;
}

// The same matrix dense, for the inversion's verdict.
CVxMatrise Dense(const std::vector<double>& diagonal, const std::vector<double>& lower,
                 const std::vector<double>& upper) {
    const int n = static_cast<int>(diagonal.size());
    CVxMatrise a(n, n);
    for (int i = 0; i < n; ++i) a.Element(i, i) = diagonal[static_cast<std::size_t>(i)];
    for (int i = 0; i + 1 < n; ++i) {
        a.Element(i + 1, i) = lower[static_cast<std::size_t>(i)];
        a.Element(i, i + 1) = upper[static_cast<std::size_t>(i)];
    }
    return a;
}

struct SolveCase {
    std::string name;
    std::vector<double> diagonal, lower, upper, b, x;
};

TEST(TridiagonalSystem, SolvesHandSolvedSystems) {
    const SolveCase cases[] = {
        // [[4, 2], [2, 4]]⁻¹ = [[1/3, -1/6], [-1/6, 1/3]]: b = (1, 0) gives its first column.
        {"2 x 2", {4, 4}, {2, 0}, {2, 0}, {1, 0}, {1.0 / 3, -1.0 / 6}},
        // 4x0 + x1 = 1, x0 + 4x1 + x2 = 2, x1 + 4x2 = 3: x1 = 2/7, x0 = 5/28, x2 = 19/28.
        {"3 x 3", {4, 4, 4}, {1, 1, 0}, {1, 1, 0}, {1, 2, 3}, {5.0 / 28, 2.0 / 7, 19.0 / 28}},
        // Not symmetric: 2x0 + x1 = 4, 3x0 + 5x1 = 13 -> x0 = 1, x1 = 2.
        {"unsymmetric", {2, 5}, {3, 0}, {1, 0}, {4, 13}, {1, 2}},
        {"1 x 1", {8}, {0}, {0}, {2}, {0.25}},
    };
    for (const SolveCase& c : cases) {
        CTridiagonalSystem k = Make(c.diagonal, c.lower, c.upper);
        ASSERT_EQ(k.Factor(), CVxMatrise::kInvertDone) << c.name;
        std::vector<double> x = c.b;
        k.Solve(x);
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], c.x[i], 1e-14) << c.name << i;
        // Solving again with the same factors gives the same answer.
        std::vector<double> again = c.b;
        k.Solve(again);
        EXPECT_EQ(again, x) << c.name;
    }
}

TEST(TridiagonalSystem, BlocksAndFixedUnknowns) {
    // Two spans of stiffness [[4, 2], [2, 4]] share the middle unknown: diagonal 4, 8, 4.
    CVxMatrise block(2, 2);
    block.Element(0, 0) = block.Element(1, 1) = 4;
    block.Element(0, 1) = block.Element(1, 0) = 2;
    CTridiagonalSystem k(3);
    ASSERT_TRUE(k.AddBlock(0, block));
    ASSERT_TRUE(k.AddBlock(1, block));
    EXPECT_FALSE(k.AddBlock(2, block));  // past the end
    EXPECT_DOUBLE_EQ(k.Diagonal(1), 8);
    // The first unknown held: 8x1 + 2x2 = 6, 2x1 + 4x2 = 0 -> x2 = -x1/2, 7x1 = 6.
    k.Fix(0);
    ASSERT_EQ(k.Factor(), CVxMatrise::kInvertDone);
    std::vector<double> x = {0, 6, 0};
    k.Solve(x);
    EXPECT_DOUBLE_EQ(x[0], 0);
    EXPECT_NEAR(x[1], 6.0 / 7, 1e-15);
    EXPECT_NEAR(x[2], -3.0 / 7, 1e-15);
}

struct RefusalCase {
    std::string name;
    std::vector<double> diagonal, lower, upper;
};

// A continuous beam of n spans of stiffness 2EI/L · [[2, 1], [1, 2]], the lengths 4000, 4200 and
// 4400 mm in turn (EI 1e12), each node's rotation an unknown.
CTridiagonalSystem Beam(int spans) {
    CTridiagonalSystem k(spans + 1);
    for (int i = 0; i < spans; ++i) {
        const double c = 2e12 / (4000.0 + 200.0 * (i % 3));
        CVxMatrise block(2, 2);
        block.Element(0, 0) = block.Element(1, 1) = 2 * c;
        block.Element(0, 1) = block.Element(1, 0) = c;
        k.AddBlock(i, block);
    }
    return k;
}

// A load vector solved whole and near its load [first, last], with the range SolveNear wrote.
struct NearAndWhole {
    std::vector<double> near, whole;
    std::size_t start = 0, end = 0;
};
NearAndWhole SolveBoth(const CTridiagonalSystem& k, const std::vector<double>& b, std::size_t first,
                       std::size_t last) {
    NearAndWhole r{b, b};
    k.Solve(r.whole);
    std::tie(r.start, r.end) = k.SolveNear(r.near, first, last);
    return r;
}

TEST(TridiagonalSystem, SolvingNearALoadIsSolvingAsFarAsTheSolutionCanBeToldFromZero) {
    // Short beams: the solution never falls that far, and every entry is Solve's, bit for bit.
    for (int spans : {1, 2, 7, 30}) {
        CTridiagonalSystem k = Beam(spans);
        ASSERT_EQ(k.Factor(), CVxMatrise::kInvertDone);
        const std::size_t n = static_cast<std::size_t>(spans) + 1;
        for (std::size_t at = 0; at + 1 < n || at == 0; ++at) {
            std::vector<double> b(n, 0.0);
            b[at] = 3e6;
            if (at + 1 < n) b[at + 1] = -1e6;
            const NearAndWhole r = SolveBoth(k, b, at, std::min(at + 1, n - 1));
            EXPECT_EQ(r.start, 0u) << spans << " " << at;
            EXPECT_EQ(r.end, n - 1) << spans << " " << at;
            EXPECT_EQ(r.near, r.whole) << spans << " " << at;
            if (at + 1 >= n) break;
        }
    }
    // A long beam: the sweeps stop some hundred unknowns from the load. Where an entry is within
    // 2^-60 of the largest it is Solve's, bit for bit; elsewhere the two differ by at most 2^-190
    // of the largest, and beyond the range the entries are +0.
    CTridiagonalSystem k = Beam(1500);
    ASSERT_EQ(k.Factor(), CVxMatrise::kInvertDone);
    std::vector<double> b(1501, 0.0);
    b[700] = 2.5e6;
    b[701] = 4e6;
    const NearAndWhole r = SolveBoth(k, b, 700, 701);
    EXPECT_GT(r.start, 300u);
    EXPECT_LT(r.end, 1100u);
    double largest = 0;
    for (double x : r.whole) largest = std::max(largest, std::fabs(x));
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i < r.start || i > r.end) {
            EXPECT_EQ(r.near[i], 0.0) << i;
            EXPECT_FALSE(std::signbit(r.near[i])) << i;
            EXPECT_LE(std::fabs(r.whole[i]), 0x1p-190 * largest) << i;
        } else if (std::fabs(r.whole[i]) > 0x1p-60 * largest) {
            EXPECT_EQ(r.near[i], r.whole[i]) << i;
        } else {
            EXPECT_LE(std::fabs(r.near[i] - r.whole[i]), 0x1p-190 * largest) << i;
        }
    }
    // Nothing to solve: nothing written.
    std::vector<double> zeros(1501, 0.0);
    const auto [none, noneEnd] = k.SolveNear(zeros, 700, 701);
    EXPECT_GT(none, noneEnd);
    EXPECT_EQ(zeros, std::vector<double>(1501, 0.0));
}

TEST(TridiagonalSystem, AFixedUnknownEndsTheSolutionNearALoadExactly) {
    // Held at 0, unknown 12 parts the beam: the far side's rotations are +0 in both solves.
    CTridiagonalSystem k = Beam(40);
    k.Fix(12);
    ASSERT_EQ(k.Factor(), CVxMatrise::kInvertDone);
    std::vector<double> b(41, 0.0);
    b[5] = 1e6;
    const NearAndWhole r = SolveBoth(k, b, 5, 5);
    EXPECT_EQ(r.start, 0u);
    EXPECT_EQ(r.end, 12u);
    EXPECT_EQ(r.near, r.whole);
}

TEST(TridiagonalSystem, RefusesWhatTheInversionRefuses) {
    const RefusalCase cases[] = {
        {"zero first pivot", {0, 0}, {1, 0}, {1, 0}},
        {"pivot 1e-151", {1e-151, 1}, {0, 0}, {0, 0}},
        {"singular", {1, 1}, {1, 0}, {1, 0}},
        {"diagonal 1e11 times the element", {1, 1}, {1e-11, 0}, {0, 0}},
        {"element 1e11 times the diagonal", {1, 1e-11}, {1, 0}, {0, 0}},
        {"upper element refused backward", {1, 1}, {0, 0}, {1e-11, 0}},
        {"regular", {4, 4, 4}, {1, 1, 0}, {1, 1, 0}},
    };
    for (const RefusalCase& c : cases) {
        CVxMatrise inverse;
        const int expected = Dense(c.diagonal, c.lower, c.upper).Invert(inverse);
        EXPECT_EQ(Make(c.diagonal, c.lower, c.upper).Factor(), expected) << c.name;
    }
    EXPECT_EQ(CTridiagonalSystem(0).Factor(), CVxMatrise::kInvertRefused);
    // The codes the table reaches, named: a zero pivot is 1, a refused row 2.
    EXPECT_EQ(Make({0, 0}, {1, 0}, {1, 0}).Factor(), CVxMatrise::kInvertPivotTooSmall);
    EXPECT_EQ(Make({1, 1}, {1e-11, 0}, {0, 0}).Factor(), CVxMatrise::kInvertRefused);
}

}  // namespace
