// The tridiagonal stiffness system: solutions against hand-solved systems, and the same refusals
// as the neighbour-row inversion of the dense matrix.
#include "statics/TridiagonalSystem.h"

#include <gtest/gtest.h>

#include <string>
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
