// The effective number n_ef of a row of fasteners: nails and staples by EN 1995-1-1 (8.17) with
// Table 8.1, bolts and dowels by (8.34).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "programs/jointcalc/engine/CFormlerTreForbMat.h"

using namespace jointcalc;

using namespace Forb;

// The exponent k_ef is checked both at the table's spacings and between them, so a wrong table
// value and a wrong interpolation each fail a row of their own.
TEST(EffectiveNumber, NailsByTable81) {
    const CFormlerTreForbMat f;
    struct Row {
        double a1OverD;
        double n;
        bool predrilled;
        double expected;
        const char* hand;
    };
    // The two rows at 5d differ only in predrilling: 2.48933 nails count with it and 1 without.
    // Where k_ef is 0, n^0 = 1, so the row never drops to no nails.
    const std::vector<Row> rows = {
        {12, 5, false, 4.43146, "kef = 0.85 + 0.15 (12 - 10) / 4 = 0.925; 5^0.925"},
        {14, 5, false, 5.0, "a1 = 14d: kef = 1.0"},
        {20, 5, false, 5.0, "a1 > 14d: kef = 1.0"},
        {10, 5, false, std::pow(5.0, 0.85), "a1 = 10d: kef = 0.85"},
        {8, 5, false, 3.34370, "kef = 0.7 + 0.15 (8 - 7) / 3 = 0.75; 5^0.75"},
        {7, 5, false, std::pow(5.0, 0.7), "a1 = 7d: kef = 0.7"},
        {5, 5, true, 2.48933, "predrilled: kef = 0.5 + 0.2 (5 - 4) / 3 = 0.5667; 5^0.5667"},
        {4, 5, true, std::pow(5.0, 0.5), "predrilled a1 = 4d: kef = 0.5"},
        {5, 5, false, 1.0, "not predrilled below 7d: kef = 0, one nail counts"},
        {3, 5, true, 1.0, "below 4d: kef = 0"},
        {0.5, 5, false, 1.0, "closer than d: as one nail, not as five"},
        {12, 1, false, 1.0, "one nail"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        // The method takes the spacing itself, so 12d goes in as 12 x 4 = 48 mm. The tolerance
        // covers the five-decimal rounding of the expected values.
        EXPECT_NEAR(f.EffectiveNumberNails(r.a1OverD * 4.0, 4.0, r.n, r.predrilled), r.expected,
                    1e-4);
    }
}

TEST(EffectiveNumber, BoltsByEquation834) {
    const CFormlerTreForbMat f;
    struct Row {
        double a1OverD;
        double n;
        double expected;
        const char* hand;
    };
    // The cap is n, not a limit on the spacing factor: at 26d that factor is 2^0.25 = 1.19 for
    // both rows, yet only the row of 4 reaches its cap.
    const std::vector<Row> rows = {
        {5, 4, 2.74227, "4^0.9 (5/13)^0.25"},
        {8, 6, 4.44245, "6^0.9 (8/13)^0.25"},
        {26, 4, 4.0, "4^0.9 (26/13)^0.25 = 4.14 > 4: n"},
        {26, 20, 17.62725, "20^0.9 2^0.25 = 17.63, not 20"},
        {40, 20, 19.63162, "20^0.9 (40/13)^0.25"},
        {0.5, 4, 1.0, "closer than d: one bolt"},
        {5, 1, 1.0, "one bolt"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        // With d = 12, a spacing of 5d is 60 mm, and 60 / (13 x 12) gives the 5/13 of the first
        // row.
        EXPECT_NEAR(f.EffectiveNumberBolts(r.a1OverD * 12.0, 12.0, r.n), r.expected, 1e-4);
    }
}
