// The line operations of the fastener placement and the one-step angle normalisation.
#include "programs/jointcalc/engine/LineOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace jointcalc;

using namespace Forb;

namespace {
constexpr float kTwoPi = static_cast<float>(2.0 * std::numbers::pi);
}

TEST(LineOperations, NormalFormAndSignedDistance) {
    const CVxLine xAxis(0, 0, 1, 0);
    const VxNormalForm n = GetNormalForm(xAxis);
    EXPECT_NEAR(n.a, 0.0f, 1e-7f);
    EXPECT_NEAR(n.b, 1.0f, 1e-7f);
    EXPECT_NEAR(n.c, 0.0f, 1e-7f);
    EXPECT_NEAR(SignedDistance(xAxis, {5, 2}), 2.0f, 1e-6f);
    // Reversed direction: the left side is now below.
    EXPECT_NEAR(SignedDistance(CVxLine(1, 0, 0, 0), {5, 2}), -2.0f, 1e-6f);
    // The line y = x + 1 from (0, 1) to (1, 2): (0, 0) lies sqrt(0.5) to its right.
    EXPECT_NEAR(SignedDistance(CVxLine(0, 1, 1, 2), {0, 0}), -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(SignedDistance(CVxLine(0, 1, 1, 2), {3, 4}), 0.0f, 1e-6f);
}

TEST(LineOperations, IntersectOffset) {
    const CVxLine vertical(0, 0, 0, 1);
    const CVxLine horizontal(0, 0, 1, 0);
    float x = -5, y = -5;
    ASSERT_EQ(IntersectOffset(vertical, horizontal, 0, 0, x, y), 1);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, 0.0f, 1e-6f);
    // The parallel one to the left of the upward vertical line is x = -1.
    ASSERT_EQ(IntersectOffset(vertical, horizontal, 1, 0, x, y), 1);
    EXPECT_NEAR(x, -1.0f, 1e-6f);
    EXPECT_NEAR(y, 0.0f, 1e-6f);
    // And with the horizontal line moved up by 2: (-1, 2).
    ASSERT_EQ(IntersectOffset(vertical, horizontal, 1, 2, x, y), 1);
    EXPECT_NEAR(x, -1.0f, 1e-6f);
    EXPECT_NEAR(y, 2.0f, 1e-6f);
    // Horizontal first (a1 = 0 takes the other line for x): same point.
    ASSERT_EQ(IntersectOffset(horizontal, vertical, 2, 1, x, y), 1);
    EXPECT_NEAR(x, -1.0f, 1e-6f);
    EXPECT_NEAR(y, 2.0f, 1e-6f);
    // Parallel lines: 0 and the point stays (0, 0).
    x = y = -5;
    EXPECT_EQ(IntersectOffset(horizontal, CVxLine(0, 3, 2, 3), 0, 0, x, y), 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST(LineOperations, NormalizeAngleTakesOneStep) {
    EXPECT_NEAR(NormalizeAngle(-0.5f), kTwoPi - 0.5f, 1e-6f);
    EXPECT_NEAR(NormalizeAngle(7.0f), 7.0f - kTwoPi, 1e-6f);
    EXPECT_EQ(NormalizeAngle(kTwoPi), 0.0f);
    EXPECT_EQ(NormalizeAngle(1.0f), 1.0f);
    EXPECT_EQ(NormalizeAngle(0.0f), 0.0f);
    // One step only.
    EXPECT_NEAR(NormalizeAngle(-7.0f), kTwoPi - 7.0f, 1e-6f);
    EXPECT_NEAR(NormalizeAngle(13.0f), 13.0f - kTwoPi, 1e-6f);
}

TEST(LineOperations, IntersectionWithALineRunningBackAlongX) {
    // A line directed along -x has a normal whose x component is the rounding of sin(pi) in float
    // (about 1e-7), not 0; the intersection must not divide by it. The upper edge of a member
    // 0.21 m wide, run backwards, shifted 0.02 inside, meets the vertical x = 0.15 shifted
    // 0.028 inside (to the left of upward is -x): (0.122, 0.19).
    const CVxLine upper(0.8f, 0.21f, -0.5f, 0.21f);
    const CVxLine right(0.15f, -0.5f, 0.15f, 1.0f);
    float x = 0.0f, y = 0.0f;
    ASSERT_EQ(IntersectOffset(upper, right, 0.02f, 0.028f, x, y), 1);
    EXPECT_NEAR(x, 0.122f, 1e-6f);
    EXPECT_NEAR(y, 0.19f, 1e-6f);
    ASSERT_EQ(IntersectOffset(right, upper, 0.028f, 0.02f, x, y), 1);
    EXPECT_NEAR(x, 0.122f, 1e-6f);
    EXPECT_NEAR(y, 0.19f, 1e-6f);
}
