// The design of a fastener group on values: required number per load case with its 0.995
// tolerance, the effective-number loop over the placement grid, the utilisation of a load case,
// the positions that carry a fastener and the splitting of a member (EN 1995-1-1 8.1.4). The
// effective numbers here come from simple stand-ins (n or sqrt n), so each step can be followed by
// hand; the numbers in the comments are worked from the rules, not from the code.
#include "programs/jointcalc/engine/ForbDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbTypes.h"

using namespace jointcalc;

using namespace Forb;

namespace {

constexpr double kPi = std::numbers::pi;

double SquareRootRule(double, double n, double) {
    return std::sqrt(n);
}
double FullRule(double, double n, double) {
    return n;
}

TEST(ForbDesign, RequiredNumberKeepsTheToleranceOf0995) {
    // gamma_M F / kmod / Fv,Rk = 5.004 -> trunc(5.999) = 5; 5.006 -> trunc(6.001) = 6.
    EXPECT_EQ(RequiredNumberOfCase(1.0, 5004.0, 1.0, 1000.0), 5);
    EXPECT_EQ(RequiredNumberOfCase(1.0, 5006.0, 1.0, 1000.0), 6);
    // A negative force is the same force turned: its magnitude counts.
    EXPECT_EQ(RequiredNumberOfCase(1.3, -6000.0, 0.8, 1499.6), 7);  // 6.502 -> 7
    EXPECT_EQ(RequiredNumberOfCase(1.3, 0.0, 0.8, 1499.6), 0);
    // No capacity or no k_mod: nothing can be counted, and nothing divides by zero.
    EXPECT_EQ(RequiredNumberOfCase(1.3, 6000.0, 0.8, 0.0), 0);
    EXPECT_EQ(RequiredNumberOfCase(1.3, 6000.0, 0.0, 1499.6), 0);
    // A force or capacity from a damaged file: no wrap into a negative count.
    EXPECT_EQ(RequiredNumberOfCase(1.0, 1e30, 1.0, 1.0), std::numeric_limits<int>::max());
    EXPECT_EQ(RequiredNumberOfCase(1.0, 1e30, 1.0, 1e-30), std::numeric_limits<int>::max());
    EXPECT_EQ(RequiredNumberOfCase(1.0, std::nan(""), 1.0, 1.0), 0);
}

TEST(ForbDesign, TheProgramAddsFastenersUntilTheEffectiveNumberCarries) {
    CScriptedMessageBox box;
    // 27 positions in 3 columns and 9 rows, 102 x 170 mm, members at right angles; 5 fasteners
    // needed without n_ef and n_ef = sqrt(n) along and across:
    // t = 5: K = sqrt(27/5) = 2.32379, rows 9/K = 3.87298, columns 5/3.87298 = 1.29099,
    //   n_ef = min(3.87298 sqrt 1.29099, 1.29099 sqrt 3.87298) = 2.54066, b = trunc(25/2.54066
    //   + 0.995) = 10; t = 10: rows 5.47723, columns 1.82574, n_ef = 4.27287, b = 12;
    // t = 12: rows 6, columns 2, n_ef = 4.89898, b = 13; t = 13: rows 6.24500, columns 2.08167,
    //   n_ef = 2.08167 sqrt 6.245 = 5.20208, b = trunc(65/5.20208 + 0.995) = 13.
    ForbGroupGrid grid{27, 102.0, 170.0, 3, 9, 0, kPi / 2, true};
    const ForbGroupResult r = EffectiveGroup(5, true, grid, SquareRootRule);
    EXPECT_EQ(r.used, 13);
    EXPECT_EQ(r.required, 13);
    EXPECT_NEAR(r.nef, 5.20208, 1e-5);
    EXPECT_TRUE(r.nefFound);
    EXPECT_TRUE(r.enough);
    EXPECT_TRUE(box.Calls().empty());
}

TEST(ForbDesign, ANeedThatDoesNotFitIsToldOnce) {
    CScriptedMessageBox box;
    // 4 positions (2 x 2), 4 needed: t = 4, K = 1, n_ef = 2 sqrt 2 = 2.82843, b = trunc(16 /
    // 2.82843 + 0.995) = 6 > 4: 22435, and t cannot grow.
    ForbGroupGrid grid{4, 50.0, 50.0, 2, 2, 0, kPi / 2, false};
    const ForbGroupResult r = EffectiveGroup(4, true, grid, SquareRootRule);
    EXPECT_EQ(r.used, 4);
    EXPECT_EQ(r.required, 6);
    EXPECT_NEAR(r.nef, 2.82843, 1e-5);
    EXPECT_FALSE(r.enough);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22435));
    EXPECT_EQ(box.Calls()[0].type, MB_OK | MB_ICONSTOP);
}

TEST(ForbDesign, UsersNumbersUseEveryFittingPosition) {
    CScriptedMessageBox box;
    // 6 positions (2 x 3), 4 needed, n_ef = n: t = 6, n_ef = min(3 x 2, 2 x 3) = 6,
    // b = trunc(24 / 6 + 0.995) = 4.
    ForbGroupGrid grid{6, 100.0, 100.0, 2, 3, 0, kPi / 2, false};
    const ForbGroupResult r = EffectiveGroup(4, false, grid, FullRule);
    EXPECT_EQ(r.used, 6);
    EXPECT_EQ(r.required, 4);
    EXPECT_DOUBLE_EQ(r.nef, 6.0);
    EXPECT_TRUE(r.enough);
    // No load case needs a fastener and the program chooses: nothing is used, no n_ef.
    const ForbGroupResult none = EffectiveGroup(0, true, grid, FullRule);
    EXPECT_EQ(none.used, 0);
    EXPECT_EQ(none.required, 0);
    EXPECT_EQ(none.nef, 0.0);
    EXPECT_FALSE(none.nefFound);
    EXPECT_TRUE(box.Calls().empty());
}

TEST(ForbDesign, AnEffectiveNumberBelowATenthIsNoEffectiveNumber) {
    ForbGroupGrid grid{6, 100.0, 100.0, 2, 3, 0, kPi / 2, false};
    const ForbGroupResult r =
        EffectiveGroup(4, false, grid, [](double, double, double) { return 0.01; });
    EXPECT_FALSE(r.nefFound);
    EXPECT_EQ(r.nef, 0.0);
    EXPECT_FALSE(r.enough);
}

TEST(ForbDesign, ObliqueRowsOnAnUnevenGridAreWarnedAbout) {
    CScriptedMessageBox box;
    // Pattern 1, 5 of 2 x 3 positions fit: columns 2 x rows 3 = 6 differs from 5 by 1.
    ForbGroupGrid grid{5, 100.0, 100.0, 2, 3, 1, kPi / 4, false};
    EffectiveGroup(1, false, grid, FullRule);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22445));
    EXPECT_EQ(box.Calls()[0].type, MB_OK | MB_ICONEXCLAMATION);
}

TEST(ForbDesign, RectangularRowsLoseTheSlantOfMember2) {
    // Member 2 at 60 degrees, grid 200 x 90 mm, 2 x 2 of 4 used: the rows along member 1 are
    // shortened by W C / S = 90 x 0.5 / 0.86603 = 51.962 times (1 - C/2) = 0.75 with an oblique
    // cut (L = 161.029) or (1 - C) = 0.5 without (L = 174.019); one spacing between two columns.
    // Across: f = W / (2 - 1) / S = 103.923.
    for (bool oblique : {true, false}) {
        std::vector<double> spacings;
        ForbGroupGrid grid{4, 200.0, 90.0, 2, 2, 0, kPi / 3, oblique};
        EffectiveGroup(4, false, grid, [&](double s, double n, double) {
            spacings.push_back(s);
            return n;
        });
        ASSERT_EQ(spacings.size(), 2u);
        EXPECT_NEAR(spacings[0], oblique ? 161.029 : 174.019, 1e-3);
        EXPECT_NEAR(spacings[1], 103.923, 1e-3);
    }
}

TEST(ForbDesign, UtilisationOfALoadCase) {
    // 1000 N on 2 effective fasteners of 1000 N at kmod 0.8: 1000 / 1600 = 0.625.
    EXPECT_DOUBLE_EQ(CaseUtilisation(1000.0, 2.0, 0.8, 1000.0), 0.625);
    EXPECT_EQ(CaseUtilisation(1000.0, 2.0, 0.8, kFmax), kFmax);  // a mode that does not apply
    EXPECT_EQ(CaseUtilisation(0.0, 2.0, 0.8, 1000.0), 0.0);
    // Without effective fasteners or capacity the force is not carried.
    EXPECT_EQ(CaseUtilisation(1000.0, 0.0, 0.8, 1000.0), kFmax);
    EXPECT_EQ(CaseUtilisation(1000.0, 2.0, 0.8, 0.0), kFmax);
}

std::string Marks(const std::vector<bool>& carries) {
    std::string s;
    for (bool c : carries) s += c ? 'x' : '.';
    return s;
}

TEST(ForbDesign, FastenersAreSpreadOverTheFittingPositions) {
    struct Case {
        const char* hand;
        std::vector<bool> fits;
        int used;
        const char* marks;
    };
    const std::vector<bool> ten(10, true);
    std::vector<bool> gap(ten);
    gap[2] = false;  // a position that does not fit is passed over
    const Case cases[] = {
        // k = 6 >= 10/2: step 10/4 = 2, the odd ones are skipped until 6 are (the walk ends at 5).
        {"10 fit, 4 used", ten, 4, ".x.x.x.x.x"},
        // k = 2 < 5: step 10/2 = 5, every fifth is skipped.
        {"10 fit, 8 used", ten, 8, "xxxx.xxxx."},
        // k = 4 < 9/2: step 9/4 = 2, every second of the fitting ones is skipped: 5 carry.
        {"9 fit, 5 used", std::vector<bool>(9, true), 5, "x.x.x.x.x"},
        // Around a position that does not fit: 9 fitting, 5 used, numbered past the gap.
        {"9 of 10 fit, 5 used", gap, 5, "x..x.x.x.x"},
        {"all used", ten, 10, "xxxxxxxxxx"},
        {"none used", ten, 0, ".........."},
        {"more used than fit", std::vector<bool>(3, true), 4, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marks(CarryingPositions(c.fits, c.used)), c.marks) << c.hand;
}

TEST(ForbDesign, SplittingOfAMemberLoadedAcrossTheGrain) {
    // b = 45, h = 150, he = 112.5 mm (he/h = 0.75): F90,Rk = 14 x 45 x sqrt(112.5 / 0.25) =
    // 630 sqrt(450) = 13364.5 (8.4); F90,Rd = 0.8 x 13364.5 / 1.3 = 8224.3; 5000 / 8224.3.
    const ForbSplitting s = SplittingOfMember(45.0, 150.0, 112.5, 0.8, 1.3, 5000.0);
    EXPECT_NEAR(s.f90Rk, 630.0 * std::sqrt(450.0), 1e-6);
    EXPECT_NEAR(s.f90Rd, 0.8 * 630.0 * std::sqrt(450.0) / 1.3, 1e-6);
    EXPECT_NEAR(s.utilisation, 5000.0 / s.f90Rd, 1e-12);
    // Nothing across the grain: no utilisation. Fasteners at the loaded edge (he = 0) carry no
    // force across it.
    EXPECT_EQ(SplittingOfMember(45.0, 150.0, 112.5, 0.8, 1.3, 0.0).utilisation, 0.0);
    EXPECT_EQ(SplittingOfMember(45.0, 150.0, 0.0, 0.8, 1.3, 5000.0).utilisation, kFmax);
}

}  // namespace
