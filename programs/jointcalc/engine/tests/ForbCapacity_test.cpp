// Capacities per shear plane by every failure mode of EN 1995-1-1 8.2.2 and 8.2.3, each case
// worked by hand from the equations. Embedment strengths and yield moments of the cases:
//   C24, rho_k = 350. Nails d = 4 not predrilled: fh = 0.082 * 350 * 4^-0.3 = 18.9349 (8.15),
//   My = 0.3 * 600 * 4^2.6 = 6616.50 (8.14).
//   Bolts d = 12: fh,0 = 0.082 * (1 - 0.12) * 350 = 25.256 (8.32), k90 = 1.35 + 0.015 * 12 = 1.53,
//   fh,90 = 25.256 / 1.53 = 16.5072 (8.31); My = 0.3 * 400 * 12^2.6 = 76745.4 (8.30).
//   Bolts d = 8: fh,0 = 0.082 * 0.92 * 350 = 26.404; My = 0.3 * 400 * 8^2.6 = 26743.3.
#include "programs/jointcalc/engine/ForbCapacity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/strings.h"
#include "programs/jointcalc/engine/ForbTypes.h"

using namespace jointcalc;

using namespace Forb;

namespace {

constexpr double F = kFmax;

struct Mode {
    int formula;
    double capacity;
    double rope;
};

struct Case {
    const char* name;
    ForbCapacityResult (*calc)(const ForbCapacityInput&);
    ForbCapacityInput in;
    std::vector<Mode> modes;  // the six triples
    double fvRk;
    double rope;
    int governing;
    int governingThin;
};

bool IsFmax(double v) {
    return v == kFmax;
}

void ExpectClose(double actual, double expected, const std::string& what) {
    if (IsFmax(expected)) {
        EXPECT_TRUE(IsFmax(actual)) << what << ": " << actual << " should be Fmax";
    } else {
        EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::abs(expected)))
            << what << ": " << actual << " expected " << expected;
    }
}

// Input: fh1, fh2, My, beta, Fax, t1, t2, d, v, r.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Round smooth nails d = 4, timber to timber, t1 = 38, t2 = 52, beta = 1.
        // Fax,Rk (8.24): fax = 20e-6 * 350^2 = 2.45, fhead = 70e-6 * 350^2 = 8.575, dh = 10:
        // min(2.45 * 4 * 52 = 509.6, 8.575 * 100 + 2.45 * 4 * 38 = 1229.9) = 509.6 (tpen = 13d).
        // Rope part min(509.6 / 4 = 127.4, 0.15 x): 127.4 for every mode with one.
        // (a) 18.9349 * 38 * 4 = 2878.11; (b) 18.9349 * 52 * 4 = 3938.47;
        // (c) fh t1 d / 2 * [sqrt(1 + 2 (1 + o + o^2) + o^2) - (1 + o)], o = 52/38: 1440.83 + 127.4
        // (d) 1.05 fh t1 d / 3 * [sqrt(4 + 12 My / (fh d t1^2)) - 1] = 1182.54 + 127.4
        // (e) 1.05 fh t2 d / 3 * [sqrt(4 + 12 My / (fh d t2^2)) - 1] = 1508.98 + 127.4
        // (f) 1.15 * sqrt(2 * 6616.50 * 18.9349 * 4) = 1151.30 + 127.4 -> governs
        {"nails single shear",
         CapacitySingleShear,
         {18.934938519591, 18.934938519591, 6616.502524782923, 1.0, 509.6, 38, 52, 4, 1.0, 0.15},
         {{1, 2878.1107, F},
          {2, 3938.4672, F},
          {3, 1568.2302, 127.4},
          {4, 1309.9448, 127.4},
          {5, 1636.3767, 127.4},
          {6, 1278.7014, 127.4}},
         1278.7014,
         127.4,
         6,
         0},
        // Bolts d = 12 in double shear: side members 45 mm with the force along the grain
        // (fh1 = 25.256), middle member 90 mm at 90 degrees (fh2 = 16.5072), beta = 0.65359.
        // No withdrawal taken into account: every rope part 0.
        // (g) 25.256 * 45 * 12 = 13638.24; (h) 0.5 * 16.5072 * 90 * 12 = 8913.88;
        // (j) 1.05 fh1 t1 d / (2 + b) [sqrt(2b(1 + b) + 4b(2 + b) My / (fh1 d t1^2)) - b] = 5865.11
        // (k) 1.15 sqrt(2b / (1 + b)) sqrt(2 My fh1 d) = 6973.76
        {"bolts double shear 0 and 90 degrees",
         CapacityDoubleShear,
         {25.256, 16.507189542484, 76745.42328693614, 0.65359477124183, 0.0, 45, 90, 12, 1.0, 0.25},
         {{7, 13638.24, F},
          {8, 8913.8824, F},
          {9, 5865.1112, 0.0},
          {10, 6973.7556, 0.0},
          {0, F, F},
          {0, F, F}},
         5865.1112,
         0.0,
         9,
         0},
        // Steel plate 4 mm, bolt d = 8 (S = 0.5, thin), timber t = 60, fh = 26.404, Fax = 2000,
        // r = 0.25: rope min(500, 0.25 x) = 500.
        // (a) 0.4 * 26.404 * 60 * 8 = 5069.57; (b) 1.15 sqrt(2 * 26743.3 * 26.404 * 8) = 3865.45
        // + 500 = 4365.45 -> governs.
        {"steel plate single shear thin",
         CalcCapacitySteelSingle,
         {230, 26.404, 26743.31330445694, 0.0, 2000, 4, 60, 8, 1.0, 0.25},
         {{11, 5069.568, F}, {12, 4365.4521, 500}, {15, F, F}, {13, F, F}, {14, F, F}, {0, F, F}},
         4365.4521,
         500,
         12,
         0},
        // The same with an 8 mm plate (S = 1, thick): (e) 26.404 * 60 * 8 = 12673.92;
        // (c) fh t d [sqrt(2 + 4 My / (fh d t^2)) - 1] = 5869.34 + 500;
        // (d) 2.3 sqrt(26743.3 * 26.404 * 8) = 5466.57 + 500 = 5966.57 -> governs.
        {"steel plate single shear thick",
         CalcCapacitySteelSingle,
         {230, 26.404, 26743.31330445694, 0.0, 2000, 8, 60, 8, 1.0, 0.25},
         {{11, F, F},
          {12, F, F},
          {15, 12673.92, F},
          {13, 6369.3448, 500},
          {14, 5966.5748, 500},
          {0, F, F}},
         5966.5748,
         500,
         14,
         0},
        // A 6 mm plate: S = 0.75, w = 2 (1 - 0.75) = 0.5: the mean of thin 4365.45 and thick
        // 5966.57 = 5166.01; rope 500 + 0.5 (500 - 500) = 500.
        {"steel plate single shear between",
         CalcCapacitySteelSingle,
         {230, 26.404, 26743.31330445694, 0.0, 2000, 6, 60, 8, 1.0, 0.25},
         {{11, 5069.568, F},
          {12, 4365.4521, 500},
          {15, 12673.92, F},
          {13, 6369.3448, 500},
          {14, 5966.5748, 500},
          {0, F, F}},
         5166.0135,
         500,
         14,
         12},
        // Dowels d = 12 (fu = 360) through a slotted steel plate, timber 60 mm on each side at 0
        // degrees: fh = 25.256, My = 0.3 * 360 * 12^2.6 = 69070.88, dowels: no rope effect.
        // (f) 25.256 * 60 * 12 = 18184.32; (g) fh t d [sqrt(2 + 4 My / (fh d t^2)) - 1] = 9111.70;
        // (h) 2.3 sqrt(69070.88 * 25.256 * 12) = 10523.21.
        {"dowels in a slotted steel plate",
         CalcCapacitySteelCentre,
         {25.256, 230, 69070.88095824253, 0.0, 0.0, 60, 8, 12, 1.0, 0.0},
         {{16, 18184.32, F},
          {17, 9111.7015, 0},
          {18, 10523.2101, 0},
          {0, F, F},
          {0, F, F},
          {0, F, F}},
         9111.7015,
         0,
         17,
         0},
        // Outer steel plates 8 mm, bolt d = 8 (S = 1, thick), timber 80 mm in the middle:
        // (l) 0.5 * 26.404 * 80 * 8 = 8449.28; (m) 2.3 sqrt(My fh d) = 5466.57 -> governs.
        {"outer steel plates thick",
         CalcCapacitySteelOuter,
         {230, 26.404, 26743.31330445694, 0.0, 0.0, 8, 80, 8, 1.0, 0.25},
         {{19, F, F}, {20, F, F}, {21, 8449.28, F}, {22, 5466.5748, 0}, {0, F, F}, {0, F, F}},
         5466.5748,
         0,
         22,
         0},
        // Outer plates 3 mm (S = 0.375, thin): (j) 8449.28; (k) 1.15 sqrt(2 My fh d) = 3865.45.
        {"outer steel plates thin",
         CalcCapacitySteelOuter,
         {230, 26.404, 26743.31330445694, 0.0, 0.0, 3, 80, 8, 1.0, 0.25},
         {{19, 8449.28, F}, {20, 3865.4521, 0}, {21, F, F}, {22, F, F}, {0, F, F}, {0, F, F}},
         3865.4521,
         0,
         20,
         0},
        // Screw d = 6, core 4, thread 40, head 12: 60 mm into the point member leaves 20 mm of
        // smooth shank < 4d = 24, so d_ef = 1.1 * 4 = 4.4 (8.7.1 (4)). fu = 600:
        // My = 0.3 * 600 * 4.4^2.6 = 8477.14; fh = 0.082 * 350 * 4.4^-0.3 = 18.4012, beta = 1.
        // Fax,Rk: fax = 0.52 * 6^-0.5 * 40^-0.1 * 350^0.8 = 15.9212 (8.39), W = 15.9212 * 0.75 *
        // 6 * 40 = 2865.82; pull-through 10 * 12^2 = 1440 -> Fax = 1440; rope min(360, 1.0 x).
        // (a) 18.4012 * 40 * 4.4 = 3238.61; (b) 18.4012 * 60 * 4.4 = 4857.92;
        // (c) 1733.81 + 360; (d) 1346.07 + 360 -> governs; (e) 1845.52 + 360; (f) 1347.37 + 360.
        {"screw with rope effect",
         CapacitySingleShear,
         {18.40119780305562, 18.40119780305562, 8477.142115424012, 1.0, 1440, 40, 60, 4.4, 1.0,
          1.0},
         {{1, 3238.6108, F},
          {2, 4857.9162, F},
          {3, 2093.8133, 360},
          {4, 1706.0738, 360},
          {5, 2205.5187, 360},
          {6, 1707.3703, 360}},
         1706.0738,
         360,
         4,
         0},
        // Staples d = 2 through 12 mm OSB into C24 (38 mm), crown at 30 degrees or more: v = 2.
        // fh1 = 65 * 2^-0.7 * 12^0.1 = 51.2992 (8.22), fh2 = 0.082 * 350 * 2^-0.3 = 23.3116,
        // beta = 0.454425; My = 240 * 2^2.6 = 1455.09 (8.29); no rope effect.
        // (a) 2 * 51.2992 * 12 * 2 = 2462.36; (b) 2 * 23.3116 * 38 * 2 = 3543.37; (c) 1355.41;
        // (d) 919.29 -> governs; (e) 1468.15; (f) 993.48.
        {"staples into OSB",
         CapacitySingleShear,
         {51.29918722492376, 23.31164377542396, 1455.087903849982, 0.4544252070352097, 0.0, 12, 38,
          2, 2.0, 0.0},
         {{1, 2462.3610, F},
          {2, 3543.3699, F},
          {3, 1355.4130, 0},
          {4, 919.2946, 0},
          {5, 1468.1534, 0},
          {6, 993.4779, 0}},
         919.2946,
         0,
         4,
         0},
        // The same staples with the crown under 30 degrees: v = 1.4, every mode x 0.7:
        // (d) 919.2946 * 0.7 = 643.5062.
        {"staples into OSB crown under 30 degrees",
         CapacitySingleShear,
         {51.29918722492376, 23.31164377542396, 1455.087903849982, 0.4544252070352097, 0.0, 12, 38,
          2, 1.4, 0.0},
         {{1, 1723.6527, F},
          {2, 2480.3589, F},
          {3, 948.7891, 0},
          {4, 643.5062, 0},
          {5, 1027.7074, 0},
          {6, 695.4345, 0}},
         643.5062,
         0,
         4,
         0},
    };
    return cases;
}

}  // namespace

TEST(ForbCapacity, EveryModeAndTheGoverningOne) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const ForbCapacityResult r = c.calc(c.in);
        ASSERT_EQ(c.modes.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const std::string what = "triple " + std::to_string(i + 1);
            EXPECT_EQ(r.modes[i].formula, c.modes[i].formula) << what;
            ExpectClose(r.modes[i].capacity, c.modes[i].capacity, what + " capacity");
            ExpectClose(r.modes[i].rope, c.modes[i].rope, what + " rope");
        }
        ExpectClose(r.fvRk, c.fvRk, "Fv,Rk");
        ExpectClose(r.rope, c.rope, "rope with Fv,Rk");
        EXPECT_EQ(r.governing, c.governing);
        EXPECT_EQ(r.governingThin, c.governingThin);
    }
}

TEST(ForbCapacity, RopeEffectIsLimitedByItsShareOfTheMode) {
    // Square nails (r = 0.25) with a large Fax,Rk = 4000: Fax/4 = 1000 exceeds 0.25 x of mode (f).
    // beta = 1, fh = 18.9349, My = 0.45 * 600 * 4^2.6 = 9924.75, d = 4:
    // (f) 1.15 sqrt(2 * 9924.75 * 18.9349 * 4) = 1410.05; rope 0.25 * 1410.05 = 352.51.
    ForbCapacityInput in{
        18.934938519591, 18.934938519591, 9924.753787174385, 1.0, 4000, 38, 52, 4, 1.0, 0.25};
    const ForbCapacityResult r = CapacitySingleShear(in);
    EXPECT_NEAR(r.modes[5].rope, 0.25 * 1410.0505, 0.01);
    EXPECT_NEAR(r.modes[5].capacity, 1.25 * 1410.0505, 0.01);
}

TEST(ForbCapacity, FormulaCaptions) {
    EXPECT_EQ(FormulaStringId(0), 22570);
    EXPECT_EQ(LoadString(FormulaStringId(0)), "Dette feltet er ikke i bruk");
    EXPECT_EQ(LoadString(FormulaStringId(4)), "Formel (d) i kapittel 8.2.2");
    EXPECT_EQ(LoadString(FormulaStringId(22)), "Formel (m) i kapittel 8.2.3");
}

TEST(ForbCapacity, NoCapacityFromMissingInput) {
    // A zero thickness or diameter would divide by zero; no mode may read as unlimited either.
    const ForbCapacityInput good{18.9349, 18.9349, 6616.5, 1.0, 0.0, 38, 52, 4, 1.0, 0.15};
    struct Row {
        const char* name;
        ForbCapacityResult (*calc)(const ForbCapacityInput&);
        ForbCapacityInput in;
    };
    ForbCapacityInput noT1 = good, noD = good, noFh = good, noT2 = good;
    noT1.t1 = 0;
    noD.d = 0;
    noFh.fh2 = 0;
    noT2.t2 = 0;
    const Row rows[] = {
        {"single, t1 0", CapacitySingleShear, noT1},
        {"single, d 0", CapacitySingleShear, noD},
        {"double, fh2 0", CapacityDoubleShear, noFh},
        {"steel single, plate 0", CalcCapacitySteelSingle, noT1},
        {"steel outer, timber 0", CalcCapacitySteelOuter, noT2},
        {"steel centre, timber 0", CalcCapacitySteelCentre, noT1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ForbCapacityResult res = r.calc(r.in);
        EXPECT_EQ(res.fvRk, 0.0);
        EXPECT_EQ(res.governing, 0);
        for (const ForbFailureMode& m : res.modes) {
            EXPECT_EQ(m.formula, 0);
            EXPECT_EQ(m.capacity, 0.0);
        }
    }
    EXPECT_GT(CapacitySingleShear(good).fvRk, 0.0);
}
