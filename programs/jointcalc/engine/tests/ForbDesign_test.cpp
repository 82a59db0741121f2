// The design of a fastener group on values: required number per load case with its 0.995
// tolerance, the effective-number loop over the fasteners placed in the grid, the utilisation of a
// load case, the positions that carry a fastener and the splitting of a member (EN 1995-1-1 8.1.4).
// The effective numbers here come from simple stand-ins (n or sqrt n), so each step can be followed
// by hand; the numbers in the comments are worked from the rules, not from the code.
#include "programs/jointcalc/engine/ForbDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A grid of nx columns and ny rows, sx and sy apart (mm), laid out column by column as the
// placement lays it; every position fits unless listed in `outside`.
ForbGroupLayout Grid(int nx, int ny, double sx, double sy, double theta, int pattern = 0,
                     std::vector<int> outside = {}) {
    ForbGroupLayout layout;
    layout.nx = nx;
    layout.ny = ny;
    layout.pattern = pattern;
    layout.theta = theta;
    const double shift = pattern == 1 ? sy * std::cos(theta) / std::sin(theta) : 0.0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const int index = i * ny + j;
            const bool fits = std::find(outside.begin(), outside.end(), index) == outside.end();
            layout.positions.push_back({i * sx + j * shift, j * sy, i, j, fits});
        }
    return layout;
}

std::vector<int> Marked(const std::vector<bool>& carries) {
    std::vector<int> out;
    for (std::size_t i = 0; i < carries.size(); ++i)
        if (carries[i]) out.push_back(static_cast<int>(i));
    return out;
}

TEST(ForbDesign, TheProgramAddsFastenersUntilThePlacedEffectiveNumberCarries) {
    CScriptedMessageBox box;
    // 27 positions in 3 columns (51 mm apart) and 9 rows (21.25 mm apart), members at right
    // angles, 5 fasteners needed without n_ef, a row of n counting sqrt(n). The k-th of t
    // fasteners stands on fitting position floor((2k - 1) 27 / 2t) + 1; position p (0-based) is
    // column p / 9, row p % 9.
    // t = 5: positions 2, 8, 13, 18, 24 = (0,2) (0,8) (1,4) (2,0) (2,6): five rows of one,
    //   columns of 2, 1, 2: n_ef = min(5, 2 sqrt 2 + 1 = 3.82843), b = trunc(25 / 3.82843 +
    //   0.995) = trunc(7.525) = 7;
    // t = 7: 1, 5, 9, 13, 17, 21, 25 = (0,1) (0,5) (1,0) (1,4) (1,8) (2,3) (2,7): seven rows of
    // one,
    //   columns of 2, 3, 2: n_ef = 2 sqrt 2 + sqrt 3 = 4.56048, b = trunc(35 / 4.56048 + 0.995) =
    //   8;
    // t = 8: 1, 5, 8, 11, 15, 18, 21, 25 = (0,1) (0,5) (0,8) (1,2) (1,6) (2,0) (2,3) (2,7): eight
    //   rows of one, columns of 3, 2, 3: n_ef = 2 sqrt 3 + sqrt 2 = 4.87832, b = trunc(40 /
    //   4.87832 + 0.995) = 9;
    // t = 9: 1, 4, 7, 10, 13, 16, 19, 22, 25 = rows 1, 4, 7 of every column: three rows and three
    //   columns of 3, n_ef = 3 sqrt 3 = 5.19615, b = trunc(45 / 5.19615 + 0.995) = 9: 9 used.
    const ForbGroupLayout grid = Grid(3, 9, 51.0, 21.25, kPi / 2);
    const ForbGroupResult r = EffectiveGroup(5, true, grid, SquareRootRule);
    EXPECT_EQ(r.used, 9);
    EXPECT_EQ(r.required, 9);
    EXPECT_NEAR(r.nef, 3.0 * std::sqrt(3.0), 1e-12);
    EXPECT_TRUE(r.nefFound);
    EXPECT_TRUE(r.enough);
    EXPECT_EQ(Marked(r.carries), (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22, 25}));
    EXPECT_TRUE(box.Calls().empty());
}

TEST(ForbDesign, ANeedThatDoesNotFitIsToldOnce) {
    CScriptedMessageBox box;
    // 4 positions (2 x 2), 4 needed: t = 4 takes all, two rows and two columns of 2: n_ef =
    // 2 sqrt 2 = 2.82843, b = trunc(16 / 2.82843 + 0.995) = 6 > 4: 22435, and t cannot grow.
    const ForbGroupResult r =
        EffectiveGroup(4, true, Grid(2, 2, 50.0, 50.0, kPi / 2), SquareRootRule);
    EXPECT_EQ(r.used, 4);
    EXPECT_EQ(r.required, 6);
    EXPECT_NEAR(r.nef, 2.0 * std::sqrt(2.0), 1e-12);
    EXPECT_FALSE(r.enough);
    EXPECT_EQ(Marked(r.carries), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22435));
    EXPECT_EQ(box.Calls()[0].type, MB_OK | MB_ICONSTOP);
}

TEST(ForbDesign, UsersNumbersUseEveryFittingPosition) {
    CScriptedMessageBox box;
    // 6 positions (2 x 3), 4 needed, n_ef = n: t = 6, n_ef = min(3 rows of 2, 2 columns of 3) = 6,
    // b = trunc(24 / 6 + 0.995) = 4.
    const ForbGroupLayout grid = Grid(2, 3, 100.0, 100.0, kPi / 2);
    const ForbGroupResult r = EffectiveGroup(4, false, grid, FullRule);
    EXPECT_EQ(r.used, 6);
    EXPECT_EQ(r.required, 4);
    EXPECT_DOUBLE_EQ(r.nef, 6.0);
    EXPECT_TRUE(r.enough);
    EXPECT_EQ(Marked(r.carries), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // No load case needs a fastener and the program chooses: nothing is used or marked, no n_ef.
    const ForbGroupResult none = EffectiveGroup(0, true, grid, FullRule);
    EXPECT_EQ(none.used, 0);
    EXPECT_EQ(none.required, 0);
    EXPECT_EQ(none.nef, 0.0);
    EXPECT_FALSE(none.nefFound);
    EXPECT_TRUE(Marked(none.carries).empty());
    EXPECT_TRUE(box.Calls().empty());
}

TEST(ForbDesign, AnEffectiveNumberBelowATenthIsNoEffectiveNumber) {
    const ForbGroupResult r = EffectiveGroup(4, false, Grid(2, 3, 100.0, 100.0, kPi / 2),
                                             [](double, double, double) { return 0.01; });
    EXPECT_FALSE(r.nefFound);
    EXPECT_EQ(r.nef, 0.0);
    EXPECT_FALSE(r.enough);
    // The placement that was checked stays marked.
    EXPECT_EQ(Marked(r.carries).size(), 6u);
}

TEST(ForbDesign, ObliqueRowsOnAnUnevenGridAreWarnedAboutOnce) {
    CScriptedMessageBox box;
    // Pattern 1, 5 of 2 x 3 positions fit: rows and columns thinned by sqrt(5/5) hold 2 x 3 = 6,
    // one more than the 5 used.
    EffectiveGroup(1, false, Grid(2, 3, 100.0, 100.0, kPi / 4, 1, {5}), FullRule);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22445));
    EXPECT_EQ(box.Calls()[0].type, MB_OK | MB_ICONEXCLAMATION);
    // The program choosing through several trials (3 needed of 6 fitting, t = 3, 4, 5) still
    // warns once: 3 x 3 thinned by sqrt(6/5) holds 7.5, not 5. A grid that fits whole does not
    // warn (9 t / 9 = t).
    const auto obliqueWarnings = [](const CScriptedMessageBox& b) {
        return std::count_if(b.Calls().begin(), b.Calls().end(),
                             [](const auto& call) { return call.text == LoadString(22445); });
    };
    {
        CScriptedMessageBox trials;
        const ForbGroupResult r = EffectiveGroup(
            3, true, Grid(3, 3, 100.0, 100.0, kPi / 4, 1, {6, 7, 8}), SquareRootRule);
        EXPECT_EQ(r.used, 5);
        EXPECT_EQ(obliqueWarnings(trials), 1);
    }
    {
        CScriptedMessageBox whole;
        EffectiveGroup(3, true, Grid(3, 3, 100.0, 100.0, kPi / 4, 1), SquareRootRule);
        EXPECT_EQ(obliqueWarnings(whole), 0);
    }
}

TEST(ForbDesign, TheEffectiveNumberTakesTheRowsAndGapsOfThePlacedFasteners) {
    struct Call {
        double spacing, n, angle;
    };
    struct Case {
        const char* hand;
        ForbGroupLayout layout;
        std::vector<int> carrying;
        std::vector<Call> calls;  // rows along member 1 by row, then along member 2 by column
    };
    const double s60 = std::sin(kPi / 3);
    const Case cases[] = {
        // Member 2 at 60 degrees, oblique rows, 3 x 2 all carrying: two rows of 3, 50 mm apart
        // along member 1; three columns of 2, 40 / sin 60 = 46.188 mm apart along member 2.
        {"oblique 3 x 2 at 60 degrees",
         Grid(3, 2, 50.0, 40.0, kPi / 3, 1),
         {0, 1, 2, 3, 4, 5},
         {{50.0, 3, 0.0},
          {50.0, 3, 0.0},
          {40.0 / s60, 2, s60},
          {40.0 / s60, 2, s60},
          {40.0 / s60, 2, s60}}},
        // One row of five 10 mm apart at right angles, the first, fourth and fifth carrying:
        // the smallest gap, 10 mm, is the row's spacing; each column holds one.
        {"uneven row",
         Grid(5, 1, 10.0, 20.0, kPi / 2),
         {0, 3, 4},
         {{10.0, 3, 0.0}, {0.0, 1, 1.0}, {0.0, 1, 1.0}, {0.0, 1, 1.0}}},
        // Parallel members: only the rows along member 1 count, 2 of 2 rows x 3 columns.
        {"parallel", Grid(3, 2, 30.0, 20.0, 0.0), {0, 1, 4, 5}, {{60.0, 2, 0.0}, {60.0, 2, 0.0}}},
    };
    for (const Case& c : cases) {
        std::vector<bool> carries(c.layout.positions.size(), false);
        for (int i : c.carrying) carries[i] = true;
        std::vector<Call> calls;
        const double nef = PlacedEffectiveNumber(c.layout.positions, carries, c.layout.theta,
                                                 [&](double s, double n, double a) {
                                                     calls.push_back({s, n, a});
                                                     return n;
                                                 });
        EXPECT_DOUBLE_EQ(nef, static_cast<double>(c.carrying.size())) << c.hand;
        ASSERT_EQ(calls.size(), c.calls.size()) << c.hand;
        for (std::size_t k = 0; k < calls.size(); ++k) {
            EXPECT_NEAR(calls[k].spacing, c.calls[k].spacing, 1e-9) << c.hand << " call " << k;
            EXPECT_EQ(calls[k].n, c.calls[k].n) << c.hand << " call " << k;
            EXPECT_NEAR(calls[k].angle, c.calls[k].angle, 1e-12) << c.hand << " call " << k;
        }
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
    // The k-th of u fasteners on fitting number floor((2k - 1) a / 2u) + 1 of a.
    const Case cases[] = {
        // 10 / 8 = 1.25: floor(1.25) + 1 = 2, floor(3.75) + 1 = 4, 7, 9.
        {"10 fit, 4 used", ten, 4, ".x.x..x.x."},
        // 10 / 16 = 0.625: 1, 2, 4, 5, 6, 7, 9, 10.
        {"10 fit, 8 used", ten, 8, "xx.xxxx.xx"},
        // 9 / 10 = 0.9: 1, 3, 5, 7, 9.
        {"9 fit, 5 used", std::vector<bool>(9, true), 5, "x.x.x.x.x"},
        // The same fitting numbers around a position that does not fit.
        {"9 of 10 fit, 5 used", gap, 5, "x..x.x.x.x"},
        {"all used", ten, 10, "xxxxxxxxxx"},
        {"none used", ten, 0, ".........."},
        {"more used than fit", std::vector<bool>(3, true), 4, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marks(CarryingPositions(c.fits, c.used)), c.marks) << c.hand;
    // Exactly as many as used, each on a fitting position, whatever the numbers.
    for (int a = 1; a <= 40; ++a) {
        std::vector<bool> fits;
        for (int i = 0; i < a + a / 3; ++i) fits.push_back(i % 4 != 3);
        const int fitting = static_cast<int>(std::count(fits.begin(), fits.end(), true));
        for (int used = 1; used <= fitting; ++used) {
            const std::vector<bool> carries = CarryingPositions(fits, used);
            int marked = 0;
            for (std::size_t i = 0; i < fits.size(); ++i) {
                if (!carries[i]) continue;
                ++marked;
                EXPECT_TRUE(fits[i]) << a << " " << used << " at " << i;
            }
            EXPECT_EQ(marked, used) << fitting << " fitting, " << used << " used";
        }
    }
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
