// Whole designs of connections through the connection node and the test document: a nailed
// right-angle joint, a nailed lap joint of parallel members, a bolted double-shear joint and a
// bolted steel-plate joint, checked against numbers worked by hand from EN 1995-1-1 section 8
// (spacings of Tables 8.2 and 8.4, embedment 8.15 and 8.32, yield moments 8.14 and 8.30, the
// failure modes 8.6, 8.7, 8.9 and 8.10, withdrawal 8.3.2, n_ef 8.17 and 8.34, splitting 8.4);
// every refusal stops with its message; the design-valid status bit, a capacity of 0 and the
// effective number of an earlier design.
//
// Common to the joints: C24 (rho_k 350, fc,90,k 2.5) in service class 1, k_mod 0.6 permanent,
// 0.8 medium-term, 0.9 short-term; gamma_M of the connection 1.3; members far past each other
// (overhang 0.5 m) unless said; rectangular pattern; the program chooses the number.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "programs/jointcalc/engine/EnkMiddel.h"
#include "programs/jointcalc/engine/ForbCapacityUsed.h"
#include "programs/jointcalc/engine/ForbRecordTypes.h"
#include "programs/jointcalc/engine/ForbinKnute_1skjElem.h"
#include "programs/jointcalc/engine/ForbinKnute_2skjElem.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"

using namespace jointcalc;

using namespace Forb;

// A single-shear node whose fastener carries nothing: the driver must stop, not divide by 0.
class CZeroCapacityNode : public CForbinKnute_1skjElem {
    VX_DECLARE_SERIAL(CZeroCapacityNode)
public:
    double CalcCapacity(CTreForStavElem* member1, CTreForStavElem* member2, double d,
                        double ropeLimit, CTreForFellResult* results) override {
        CForbinKnute_1skjElem::CalcCapacity(member1, member2, d, ropeLimit, results);
        results->SetFloat(0.0f, FELL_FVRK);
        return 0.0;
    }
};
VX_IMPLEMENT_SERIAL(CZeroCapacityNode, CForbinKnute_1skjElem, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr float kF = static_cast<float>(kFmax);

// Relative comparison for values that pass through float columns.
void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::fabs(expected))) << what;
}

class ConnectionDesignTest : public ForbRecordTest {
protected:
    // Two members of the kinds, sizes (m) and member 2's angle (degrees), the fastener records of
    // the kind, and the node of the shear type linked to them.
    void Build(int kind1, double h1, double t1, int kind2, double h2, double t2, double theta,
               int fastener, int shear, double overhang = 0.5) {
        mat1 = m.AddMaterial(kind1);
        mat2 = m.AddMaterial(kind2);
        m1 = m.AddMember(h1, t1, overhang, 0.0, mat1);
        m2 = m.AddMember(h2, t2, overhang, theta, mat2);
        material = m.AddFastenerMaterial(fastener);
        material->SetFloat(1.3f, FMAT_GAMMA_M);
        geometry = m.AddGeometry(fastener);
        geometry->SetInt(kPatternRectangular, FGEOM_PATTERN);
        node = m.AddConnectionNode(shear);
    }
    // Square smooth nails d = 4, 90 long, head 10, fu,k 600.
    void Nails() {
        geometry->SetFloat(4.0f, FGEOM_DIAMETER);
        geometry->SetFloat(90.0f, FGEOM_NAIL_LENGTH);
        geometry->SetFloat(10.0f, FGEOM_NAIL_HEAD);
        material->SetFloat(600.0f, FMAT_FUK);
    }
    // M12 grade 4.6 with a 40 mm washer.
    void Bolts() {
        geometry->SetFloat(12.0f, FGEOM_DIAMETER);
        geometry->SetFloat(40.0f, FGEOM_BOLT_WASHER);
        material->SetInt(1, FMAT_GRADE);
        material->SetFloat(400.0f, FMAT_FUK);
    }
    CTreForFellResult* R() { return m.Common(); }
    CVxRecord* Case(int i) { return node->GetLoadCaseResults()->GetAt(i); }
    void ExpectSpacings(const float (&member1)[5], const float (&member2)[5]) {
        for (int i = 0; i < 5; ++i) {
            ExpectClose(R()->GetFloat(FELL_M1_A1 + i), member1[i],
                        "member 1 distance " + std::to_string(i));
            ExpectClose(R()->GetFloat(FELL_M2_A1 + i), member2[i],
                        "member 2 distance " + std::to_string(i));
        }
    }
    void ExpectModes(const int (&formulas)[6], const double (&capacities)[6]) {
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(R()->GetInt(CTreForFellResult::TripleFormula(k)), formulas[k]) << k;
            ExpectClose(R()->GetFloat(CTreForFellResult::TripleCapacity(k)), capacities[k],
                        "capacity of triple " + std::to_string(k + 1));
        }
    }
    void ExpectModeUtilisations(int c, const double (&u)[6]) {
        for (int k = 0; k < 6; ++k)
            ExpectClose(Case(c)->GetFloat(FRES_MODE1 + k), u[k],
                        "case " + std::to_string(c) + " triple " + std::to_string(k + 1));
    }
    // Indices of the positions that carry a fastener.
    std::vector<int> Carrying() {
        std::vector<int> out;
        CVxRecordList* list = R()->GetPositions();
        for (int i = 0; i < list->GetCount(); ++i)
            if (static_cast<CEnkMiddel*>(list->GetAt(i))->IsUsed()) out.push_back(i);
        return out;
    }

    ForbModel m;
    CTreMatEuroRec* mat1 = nullptr;
    CTreMatEuroRec* mat2 = nullptr;
    CForbTestMember* m1 = nullptr;
    CForbTestMember* m2 = nullptr;
    CTreForbMatRec* material = nullptr;
    CTreForbGeomRec* geometry = nullptr;
    CForbinKnuteElem* node = nullptr;
};

// ---- a nailed right-angle joint ----

TEST_F(ConnectionDesignTest, NailedRightAngleJoint) {
    // Member 1 0.21 x 0.045 m, member 2 0.15 x 0.045 m at 90 degrees, single shear. Two load
    // cases along member 1: 5 kN medium-term, and -4 kN at 180 degrees (the same direction, 0)
    // permanent.
    Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kNails, 1);
    Nails();
    m.AddForce(5.0, 0.0, 2);
    m.AddForce(-4.0, 180.0, 0);
    m.doc.SetStatusFlags(0);
    m.doc.OnCalculate();
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    EXPECT_TRUE(m.doc.AreDesignResultsValid());

    // Table 8.2, d = 4 < 5, rho_k 350, not predrilled. Member 1 sees alpha = 180 degrees:
    // a1 = 5 (1 + |cos|) d = 40, a2 = 5d = 20, a3,c = 10d = 40, a4,c = 5d = 20 both sides.
    // Member 2 sees 270 degrees: a1 = 5d = 20, a2 = 20, a3,t = (10 + 5 cos) d = 40, the loaded
    // edge (side 1) a4,t = (5 + 2 |sin|) d = 28, side 2 20.
    ExpectSpacings({40, 20, 40, 20, 20}, {20, 20, 40, 28, 20});
    // Grid: x 20 .. 150 - 28 = 122 with s_x = max(40, 20) = 40: trunc(102/40) = 2, s_x = 51,
    // 3 columns; y 20 .. 210 - 20 = 190 with s_y = 20: trunc(170/20) = 8, s_y = 21.25, 9 rows;
    // all 27 fit, and the program writes 3 x 9 into the geometry.
    ExpectClose(R()->GetFloat(FELL_X0), 20.0, "x0");
    ExpectClose(R()->GetFloat(FELL_X1), 122.0, "x1");
    ExpectClose(R()->GetFloat(FELL_SX), 51.0, "s_x");
    ExpectClose(R()->GetFloat(FELL_SY), 21.25, "s_y");
    EXPECT_EQ(R()->GetInt(FELL_NX), 3);
    EXPECT_EQ(R()->GetInt(FELL_NY), 9);
    EXPECT_EQ(R()->GetInt(FELL_FITTING), 27);
    EXPECT_EQ(geometry->GetInt(FGEOM_COLUMNS), 3);
    EXPECT_EQ(geometry->GetInt(FGEOM_ROWS), 9);

    // A 90 mm nail through 45 + 45: t1 = 45, t2 = 45 (>= 8d = 32). fh,k = 0.082 x 350 x 4^-0.3
    // = 18.9349 in both (8.15), beta = 1; square nail My,Rk = 0.45 x 600 x 4^2.6 = 9924.75 (8.14).
    ExpectClose(R()->GetFloat(FELL_T1), 45.0, "t1");
    ExpectClose(R()->GetFloat(FELL_T2), 45.0, "t2");
    ExpectClose(R()->GetFloat(FELL_FH1), 18.93494, "fh1");
    ExpectClose(R()->GetFloat(FELL_FH2), 18.93494, "fh2");
    ExpectClose(R()->GetFloat(FELL_BETA), 1.0, "beta");
    ExpectClose(R()->GetFloat(FELL_MY), 9924.754, "My");
    // (8.6), no rope effect (withdrawal not taken into account):
    // (a) = (b) = fh t d = 3408.29; (c) = fh t1 d / 2 (sqrt 8 - 2) = 1411.76;
    // (d) = (e) = 1.05 fh t d / 3 (sqrt(4 + 12 My / (fh d t^2)) - 1) = 1414.21;
    // (f) = 1.15 sqrt(2 My fh d) = 1410.05 governs.
    ExpectModes({22571, 22572, 22573, 22574, 22575, 22576},
                {3408.289, 3408.289, 1411.760, 1414.214, 1414.214, 1410.050});
    ExpectClose(R()->GetFloat(FELL_FVRK), 1410.050, "Fv,Rk");
    EXPECT_EQ(R()->GetFloat(CTreForFellResult::TripleRope(0)), kF);
    ExpectClose(R()->GetFloat(CTreForFellResult::TripleRope(5)), 0.0, "rope of (f)");

    // Required without n_ef: 1.3 x 5000 / 0.8 / 1410.05 = 5.762 -> 6; 1.3 x 4000 / 0.6 / 1410.05
    // = 6.146 -> 7. The group: t = 7 nails of the 27 positions (column i = p / 9 at x = 20 + 51 i,
    // row j = p % 9 at y = 20 + 21.25 j), the k-th on fitting position floor((2k - 1) 27 / 14) + 1
    // = 2, 6, 10, 14, 18, 22, 26, that is p = 1, 5, 9, 13, 17, 21, 25: (0,1) (0,5) (1,0) (1,4)
    // (1,8) (2,3) (2,7). Along member 1 every row holds one nail (n = 1, n_ef = 1): 7. Along
    // member 2 (at 90 degrees, the columns): 2, 3 and 2 nails 4 x 21.25 = 85 mm apart, more than
    // 14d = 56 (Table 8.1, kef = 1): 7. n_ef = min(7, 7) = 7; b = trunc(7 x 7 / 7 + 0.995) = 7 <=
    // t: 7 nails.
    EXPECT_EQ(Case(0)->GetInt(FRES_REQUIRED), 6);
    EXPECT_EQ(Case(1)->GetInt(FRES_REQUIRED), 7);
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED_NO_NEF), 7);
    EXPECT_EQ(R()->GetInt(FELL_USED), 7);
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED), 7);
    ExpectClose(R()->GetFloat(FELL_NEF), 7.0, "n_ef");

    // Utilisations: 6500 / (7 x 0.8 x 1410.05) = 0.8232; 5200 / (7 x 0.6 x 1410.05) = 0.8781;
    // per mode 6500 / (7 x 0.8 x Cap) and 5200 / (7 x 0.6 x Cap).
    ExpectModeUtilisations(0, {0.340556, 0.340556, 0.822175, 0.820749, 0.820749, 0.823172});
    ExpectModeUtilisations(1, {0.363260, 0.363260, 0.876987, 0.875465, 0.875465, 0.878051});
    ExpectClose(Case(0)->GetFloat(FRES_UTILISATION), 0.823172, "case 1");
    ExpectClose(Case(1)->GetFloat(FRES_UTILISATION), 0.878051, "case 2");
    ExpectClose(R()->GetFloat(FELL_MAX_UTIL), 0.878051, "largest");

    // Splitting (8.1.4, (8.4)), he from the 7 nails marked: they stand in the columns at
    // x = 20, 71 and 122 and the rows at y = 20 + 21.25 j, j = 0, 1, 3, 4, 5, 7, 8. Nothing across
    // member 1; the force along it (0 degrees) gives the spacings' loaded edge as its upper edge:
    // he1 = 210 - 20 = 190 (row 0), b = 90 - 45 = 45: F90,Rk = 14 x 45 sqrt(190 / (1 - 190/210))
    // = 28139.2. Member 2 takes 5000 N across its grain towards its edge at x = 150, the nail
    // farthest from it at x = 20: he2 = 150 - 20 = 130, F90,Rk = 630 sqrt(130 / (1 - 130/150)) =
    // 630 sqrt(975) = 19671.7, F90,Rd = 0.8 x 19671.7 / 1.3 = 12105.6, u = 0.4130; permanent:
    // 0.6 x 19671.7 / 1.3 = 9079.24, 4000 / 9079.24 = 0.4406.
    ExpectClose(Case(0)->GetFloat(FRES_PERP1), 0.0, "across member 1");
    ExpectClose(Case(0)->GetFloat(FRES_PERP2), 5000.0, "across member 2");
    ExpectClose(Case(1)->GetFloat(FRES_PERP2), 4000.0, "across member 2, case 2");
    ExpectClose(Case(0)->GetFloat(FRES_HE1), 190.0, "he1");
    ExpectClose(Case(0)->GetFloat(FRES_HE2), 130.0, "he2");
    ExpectClose(Case(1)->GetFloat(FRES_HE2), 130.0, "he2, case 2");
    ExpectClose(Case(0)->GetFloat(FRES_F90RK1), 28139.216, "F90,Rk 1");
    ExpectClose(Case(0)->GetFloat(FRES_F90RD1), 17316.441, "F90,Rd 1");
    ExpectClose(Case(0)->GetFloat(FRES_F90RK2), 630.0 * std::sqrt(975.0), "F90,Rk 2");
    ExpectClose(Case(0)->GetFloat(FRES_F90RD2), 0.8 * 630.0 * std::sqrt(975.0) / 1.3, "F90,Rd 2");
    ExpectClose(Case(0)->GetFloat(FRES_SPLITTING), 5000.0 * 1.3 / (0.8 * 630.0 * std::sqrt(975.0)),
                "splitting 1");
    ExpectClose(Case(1)->GetFloat(FRES_F90RD2), 0.6 * 630.0 * std::sqrt(975.0) / 1.3,
                "F90,Rd 2, case 2");
    ExpectClose(Case(1)->GetFloat(FRES_SPLITTING), 4000.0 * 1.3 / (0.6 * 630.0 * std::sqrt(975.0)),
                "splitting 2");

    // The 7 nails n_ef was counted over are the positions marked.
    EXPECT_EQ(Carrying(), (std::vector<int>{1, 5, 9, 13, 17, 21, 25}));
}

// ---- a nailed lap joint of parallel members, with the rope effect ----

TEST_F(ConnectionDesignTest, NailedParallelJointWithRopeEffect) {
    // Member 1 and member 2 0.1 x 0.045 m, member 2 at 180 degrees, each reaching 0.2 m past the
    // other; 6 kN along member 1, medium-term; withdrawal taken into account.
    Build(kSolidSoftwood, 0.1, 0.045, kSolidSoftwood, 0.1, 0.045, 180.0, kNails, 1, 0.2);
    Nails();
    material->SetBool(1, FMAT_WITHDRAWAL);
    m.AddForce(6.0, 0.0, 2);
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    EXPECT_TRUE(Shown().empty());

    // Both members see alpha = 180 degrees: a1 = 40, a2 = 20, a3,c = 10d = 40, a4 = 20.
    ExpectSpacings({40, 20, 40, 20, 20}, {40, 20, 40, 20, 20});
    // Parallel, opposite: x from 40 - 200 = -160 to 200 - 40 = 160, s_x = 40: 8 spacings,
    // 9 columns; y from 20 to 100 - 20 = 80, s_y = 20: 4 rows; all 36 keep their distances.
    ExpectClose(R()->GetFloat(FELL_X0), -160.0, "x0");
    ExpectClose(R()->GetFloat(FELL_X1), 160.0, "x1");
    ExpectClose(R()->GetFloat(FELL_Y0), 20.0, "y0");
    ExpectClose(R()->GetFloat(FELL_Y1), 80.0, "y1");
    EXPECT_EQ(R()->GetInt(FELL_NX), 9);
    EXPECT_EQ(R()->GetInt(FELL_NY), 4);
    EXPECT_EQ(R()->GetInt(FELL_FITTING), 36);

    // Withdrawal (8.3.2): fax,k = 20e-6 x 350^2 = 2.45, fhead,k = 70e-6 x 350^2 = 8.575, written
    // into the material; smooth nail: min(2.45 x 4 x 45, 8.575 x 10^2 + 2.45 x 4 x 45) = 441,
    // tpen = 45 between 8d and 12d: 441 (45/16 - 2) = 358.31.
    ExpectClose(material->GetFloat(FMAT_FAX), 2.45, "fax,k");
    ExpectClose(material->GetFloat(FMAT_FHEAD), 8.575, "fhead,k");
    ExpectClose(R()->GetFloat(FELL_FAX), 358.3125, "Fax,Rk");
    // Rope part min(Fax/4 = 89.578, 0.25 x) added to (c)-(f): (f) = 1410.05 + 89.58 = 1499.63.
    ExpectModes({22571, 22572, 22573, 22574, 22575, 22576},
                {3408.289, 3408.289, 1501.338, 1503.792, 1503.792, 1499.629});
    ExpectClose(R()->GetFloat(CTreForFellResult::TripleRope(2)), 89.578125, "rope of (c)");
    ExpectClose(R()->GetFloat(FELL_FVRK), 1499.629, "Fv,Rk");
    ExpectClose(R()->GetFloat(FELL_FVRK_ROPE), 89.578125, "rope part");

    // 1.3 x 6000 / 0.8 / 1499.63 = 6.502 -> 7. t = 7 of the 36 positions (column p / 4 at
    // x = -160 + 40 i, row p % 4 at y = 20 + 20 j): fitting numbers floor((2k - 1) 36 / 14) + 1 =
    // 3, 8, 13, 19, 24, 29, 34, p = 2, 7, 12, 18, 23, 28, 33: (0,2) (1,3) (3,0) (4,2) (5,3) (7,0)
    // (8,1). Parallel members: only the rows along member 1 count; rows 0, 2 and 3 hold two nails
    // 4 x 40 = 160 mm apart (> 14d, kef = 1), row 1 one: n_ef = 7, b = 7. Utilisation 7800 /
    // (7 x 0.8 x 1499.63) = 0.9288.
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED_NO_NEF), 7);
    EXPECT_EQ(R()->GetInt(FELL_USED), 7);
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED), 7);
    ExpectClose(R()->GetFloat(FELL_NEF), 7.0, "n_ef");
    ExpectModeUtilisations(0, {0.408668, 0.408668, 0.927744, 0.926230, 0.926230, 0.928801});
    ExpectClose(Case(0)->GetFloat(FRES_UTILISATION), 0.928801, "case 1");
    ExpectClose(R()->GetFloat(FELL_MAX_UTIL), 0.928801, "largest");

    // Splitting: no force across either member; he = 100 - 20 = 80 in both, b = 45:
    // F90,Rk = 630 sqrt(80 / 0.2) = 12600, F90,Rd = 0.8 x 12600 / 1.3 = 7753.85.
    ExpectClose(Case(0)->GetFloat(FRES_F90RK1), 12600.0, "F90,Rk 1");
    ExpectClose(Case(0)->GetFloat(FRES_F90RK2), 12600.0, "F90,Rk 2");
    ExpectClose(Case(0)->GetFloat(FRES_F90RD2), 7753.846, "F90,Rd 2");
    EXPECT_NEAR(Case(0)->GetFloat(FRES_SPLITTING), 0.0, 1e-6);

    EXPECT_EQ(Carrying(), (std::vector<int>{2, 7, 12, 18, 23, 28, 33}));
}

// ---- a bolted double-shear joint ----

TEST_F(ConnectionDesignTest, BoltedDoubleShearJoint) {
    // Outer members 0.2 x 0.045 m, middle member 0.2 x 0.07 m at 90 degrees; M12 grade 4.6,
    // washer 40; 20 kN short-term along the outer members; rope effect taken into account.
    Build(kSolidSoftwood, 0.2, 0.045, kSolidSoftwood, 0.2, 0.07, 90.0, kBolts, 2);
    Bolts();
    material->SetBool(1, FMAT_WITHDRAWAL);
    m.AddForce(20.0, 0.0, 3);
    m.doc.SetStatusFlags(kTreProgDesignBit);
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    EXPECT_EQ(m.doc.GetStatusFlags(), 0);  // the caller sets it from the result

    // Table 8.4: outer members at 180 degrees: a1 = (4 + 1) d = 60, a2 = 4d = 48, a3,c = 4d =
    // 48, a4 = 3d = 36; middle member at 270: a1 = 4d = 48, a2 = 48, a3,t = max(7d, 80) = 84,
    // loaded edge max(2 + 2, 3) d = 48, the other 36.
    ExpectSpacings({60, 48, 48, 36, 36}, {48, 48, 84, 48, 36});
    // x 36 .. 152: trunc(116/60) = 1, 2 columns 116 apart; y 36 .. 164: trunc(128/48) = 2,
    // 3 rows 64 apart: 6 positions.
    EXPECT_EQ(R()->GetInt(FELL_NX), 2);
    EXPECT_EQ(R()->GetInt(FELL_NY), 3);
    EXPECT_EQ(R()->GetInt(FELL_FITTING), 6);

    // The bolt goes through 45 + 70 + 45: t1 = 45, t2 = 70. fh,0,k = 0.082 (1 - 0.12) 350 =
    // 25.256 (8.32); the outer members along the grain fh,1 = 25.256, the middle one across it
    // fh,2 = 25.256 / (1.35 + 0.015 x 12) = 16.5072 (8.31, 8.33), beta = 0.653595;
    // My,Rk = 0.3 x 400 x 12^2.6 = 76745.4 (8.30).
    ExpectClose(R()->GetFloat(FELL_T1), 45.0, "t1");
    ExpectClose(R()->GetFloat(FELL_T2), 70.0, "t2");
    ExpectClose(R()->GetFloat(FELL_FH1), 25.256, "fh1");
    ExpectClose(R()->GetFloat(FELL_FH2), 16.50719, "fh2");
    ExpectClose(R()->GetFloat(FELL_BETA), 0.6535948, "beta");
    ExpectClose(R()->GetFloat(FELL_MY), 76745.42, "My");
    // Fax,Rk: tension 0.9 x 400 x 84.3 = 30348 (stress area of M12); bearing under the washers
    // 3 x 2.5 x pi/4 (40^2 - 13^2) = 8429.29 governs.
    ExpectClose(R()->GetFloat(FELL_FAX), 8429.286, "Fax,Rk");
    // (8.7) per shear plane: (g) fh1 t1 d = 13638.24; (h) 0.5 fh2 t2 d = 6933.02;
    // (j) 1.05 fh1 t1 d / (2 + b) [sqrt(2b(1+b) + 4b(2+b) My / (fh1 d t1^2)) - b] = 5865.11
    //   + rope min(2107.3, 0.25 x 5865.11) = 7331.39; (k) 1.15 sqrt(2b/(1+b)) sqrt(2 My fh1 d)
    //   = 6973.76 + 1743.44 = 8717.19. Fv,Rk = 6933.02 (h).
    ExpectModes({22577, 22578, 22579, 22580, 22570, 22570},
                {13638.24, 6933.020, 7331.389, 8717.195, kFmax, kFmax});
    ExpectClose(R()->GetFloat(FELL_FVRK), 6933.020, "Fv,Rk");
    ExpectClose(R()->GetFloat(FELL_FVRK_ROPE), 1466.278, "rope part");

    // The bolt carries Fv,Rk on each of its two shear planes: 2 x 6933.02 = 13866.04 a bolt.
    // 1.3 x 20000 / 0.9 / 13866.04 = 2.083 -> 3. Positions p: column p / 3 at x = 36, 152, row
    // p % 3 at y = 36, 100, 164. t = 3: fitting numbers floor((2k - 1) 6 / 6) + 1 = 2, 4, 6,
    // p = 1, 3, 5: (0,1) (1,0) (1,2); three rows of one bolt: 3; columns: one bolt, and two 128 mm
    // apart, min(2^0.9 (128/156)^0.25, 2) = 1.77602 (8.34): 2.77602; n_ef = 2.77602, b =
    // trunc(9 / 2.77602 + 0.995) = 4 fits. t = 4: floor((2k - 1) 6 / 8) + 1 = 1, 3, 4, 6, p = 0,
    // 2, 3, 5: (0,0) (0,2) (1,0) (1,2); rows 0 and 2 hold two bolts 116 mm apart, 2^0.9
    // (116/156)^0.25 = 1.73285 each: 3.46569; columns two bolts 128 mm apart: 2 x 1.77602 =
    // 3.55204; n_ef = 3.46569, b = trunc(12 / 3.46569 + 0.995) = 4 <= t: 4 bolts, no shortage.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED_NO_NEF), 3);
    EXPECT_EQ(R()->GetInt(FELL_USED), 4);
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED), 4);
    ExpectClose(R()->GetFloat(FELL_NEF), 3.465695, "n_ef");
    // 26000 / (3.46569 x 0.9 x 2 Cap).
    ExpectModeUtilisations(0, {0.305599, 0.601157, 0.568492, 0.478117, kFmax, kFmax});

    // Splitting of the middle member, he from the 4 bolts marked at x = 36 and 152, y = 36 and
    // 164: 20000 N across it towards its edge at x = 200, the farthest bolts at x = 36:
    // he = 200 - 36 = 164, b = 70: F90,Rk = 980 sqrt(164 / (1 - 164/200)) = 29580.9, F90,Rd =
    // 0.9 x 29580.9 / 1.3 = 20479.1, u = 0.9766: above the fastener utilisation, it governs the
    // case and the joint. Outer members (b = 2 x 45 = 90), along the grain, from their upper edge
    // (the spacings' loaded edge of a force at 0 degrees) to the bolts at y = 36:
    // he = 200 - 36 = 164: 1260 sqrt(164 / 0.18) = 38032.6.
    ExpectClose(Case(0)->GetFloat(FRES_HE2), 164.0, "he2");
    ExpectClose(Case(0)->GetFloat(FRES_HE1), 164.0, "he1");
    const double f90Rk2 = 980.0 * std::sqrt(164.0 / (1.0 - 164.0 / 200.0));
    ExpectClose(Case(0)->GetFloat(FRES_F90RK2), f90Rk2, "F90,Rk 2");
    ExpectClose(Case(0)->GetFloat(FRES_F90RD2), 0.9 * f90Rk2 / 1.3, "F90,Rd 2");
    ExpectClose(Case(0)->GetFloat(FRES_F90RK1), 38032.62, "F90,Rk 1");
    ExpectClose(Case(0)->GetFloat(FRES_F90RD1), 26330.27, "F90,Rd 1");
    const double splitting = 20000.0 / (0.9 * f90Rk2 / 1.3);
    ExpectClose(Case(0)->GetFloat(FRES_SPLITTING), splitting, "splitting");
    ExpectClose(Case(0)->GetFloat(FRES_UTILISATION), splitting, "case 1");
    ExpectClose(R()->GetFloat(FELL_MAX_UTIL), splitting, "largest");
    // The 4 bolts of n_ef: the corners of the grid.
    EXPECT_EQ(Carrying(), (std::vector<int>{0, 2, 3, 5}));
}

// ---- a steel-plate joint ----

// The mode a plate's Fv,Rk comes from, by the plate's thickness: the weakest thin-plate mode
// for a thin plate, the weakest thick-plate mode for a thick one, and between them both, Fv,Rk
// lying between their capacities. GL24h 90 mm at 30 degrees to the force, M12 grade 8.8:
// fh,2,k = 24.213 N/mm2, My,Rk = 0.3 x 830 x 12^2.6 = 159 246.8 Nmm; (a) 10 459.9 N,
// (b) 11 062.7 N (thin); (e) 26 149.6 N, (c) 13 254.5 N, (d) 15 645.0 N (thick); t = 10 mm:
// 13 254.5 + (10 459.9 - 13 254.5) / 3 = 12 322.9 N.
TEST_F(ConnectionDesignTest, TheGoverningModeOfAPlateIsBothModesBetweenThinAndThick) {
    Build(kSteelPlate, 0.2, 0.01, kGlulam, 0.225, 0.09, 30.0, kBolts, 1);
    ForbCapacityInput in;
    in.fh2 = 24.2126;
    in.my = 159246.75;
    in.t2 = 90.0;
    in.d = 12.0;
    const struct {
        double plate;
        bool interpolated;
        int slot, thin, thick;
        double fvRk;
        const char* text;
    } cases[] = {
        {5.0, false, 0, -1, -1, 10459.85, "Formel (a) i kapittel 8.2.3"},
        {10.0, true, -1, 0, 3, 12322.94,
         "interpolert mellom Formel (a) i kapittel 8.2.3 og Formel (c) i kapittel 8.2.3"},
        {12.0, false, 3, -1, -1, 13254.48, "Formel (c) i kapittel 8.2.3"},
    };
    for (const auto& c : cases) {
        in.t1 = c.plate;
        R()->SetCapacity(CalcCapacitySteelSingle(in));
        ExpectClose(R()->GetFloat(FELL_FVRK), c.fvRk, "Fv,Rk");
        const ForbGoverning g = FindGoverning(*R());
        EXPECT_EQ(g.interpolated, c.interpolated) << c.plate;
        EXPECT_EQ(g.slot, c.slot) << c.plate;
        EXPECT_EQ(g.thinSlot, c.thin) << c.plate;
        EXPECT_EQ(g.thickSlot, c.thick) << c.plate;
        EXPECT_EQ(GoverningText(*R(), g), c.text) << c.plate;
    }
}

TEST_F(ConnectionDesignTest, BoltedSteelPlateJoint) {
    // An 8 mm steel plate 0.2 m wide as member 1 on C24 0.2 x 0.07 m at 90 degrees, single
    // shear, M12 grade 4.6, washer 40; 12 kN medium-term along the plate.
    Build(kSteelPlate, 0.2, 0.008, kSolidSoftwood, 0.2, 0.07, 90.0, kBolts, 1);
    Bolts();
    m.AddForce(12.0, 0.0, 2);
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    EXPECT_TRUE(Shown().empty());

    // The plate's distances are 2d = 24 all round, a1 and a2 at least the washer's 40; the
    // timber's as the middle member above.
    ExpectSpacings({40, 40, 24, 24, 24}, {48, 48, 84, 48, 36});
    // s_x = max(40, 48 / 1) = 48, s_y = max(40, 48) = 48; x 36 .. 152: 2 spacings of 58,
    // 3 columns; y 24 .. 176: trunc(152/48) = 3, s_y = 50.667, 4 rows; 12 positions.
    ExpectClose(R()->GetFloat(FELL_SX), 58.0, "s_x");
    ExpectClose(R()->GetFloat(FELL_SY), 152.0 / 3.0, "s_y");
    EXPECT_EQ(R()->GetInt(FELL_NX), 3);
    EXPECT_EQ(R()->GetInt(FELL_NY), 4);
    EXPECT_EQ(R()->GetInt(FELL_FITTING), 12);

    // t1 = 8 (the plate), t2 = 78 - 8 = 70; fh of the timber across the grain 16.5072.
    ExpectClose(R()->GetFloat(FELL_T1), 8.0, "t1");
    ExpectClose(R()->GetFloat(FELL_T2), 70.0, "t2");
    ExpectClose(R()->GetFloat(FELL_FH2), 16.50719, "fh2");
    // (8.9), (8.10) with fh = 16.5072, t = 70, d = 12, My = 76745.4, no rope effect:
    // thin (a) 0.4 fh t d = 5546.42, (b) 1.15 sqrt(2 My fh d) = 6341.12;
    // thick (e) fh t d = 13866.04, (c) fh t d [sqrt(2 + 4 My / (fh d t^2)) - 1] = 7237.11,
    // (d) 2.3 sqrt(My fh d) = 8967.70. Plate 8 / 12 = 0.667 lies between: w = 2 (1 - 0.667) =
    // 0.667, Fv,Rk = 7237.11 + 0.667 (5546.42 - 7237.11) = 6109.98.
    ExpectModes({22581, 22582, 22585, 22583, 22584, 22570},
                {5546.416, 6341.124, 13866.04, 7237.111, 8967.704, kFmax});
    ExpectClose(R()->GetFloat(FELL_FVRK), 6109.981, "Fv,Rk");

    // k_mod of the joint is the timber's, 0.8. 1.3 x 12000 / 0.8 / 6109.98 = 3.19 -> 4.
    // Positions p: column p / 4 at x = 36, 94, 152, row p % 4 at y = 24 + 50.667 j.
    // t = 4: fitting numbers floor((2k - 1) 12 / 8) + 1 = 2, 5, 8, 11, p = 1, 4, 7, 10: (0,1)
    //   (1,0) (1,3) (2,2); four rows of one: 4; columns one, two bolts 152 mm apart (2^0.9
    //   (152/156)^0.25 = 1.85399), one: 3.85399; b = trunc(16 / 3.85399 + 0.995) = 5;
    // t = 5: floor((2k - 1) 12 / 10) + 1 = 2, 4, 7, 9, 11, p = 1, 3, 6, 8, 10: (0,1) (0,3) (1,2)
    //   (2,0) (2,2); rows: row 2 two bolts 58 mm apart (2^0.9 (58/156)^0.25 = 1.45715), three of
    //   one: 4.45715; columns 0 and 2 two bolts 101.333 mm apart (2^0.9 (101.333/156)^0.25 =
    //   1.67527 each), column 1 one: 4.35053; n_ef = 4.35053, b = trunc(20 / 4.35053 + 0.995) =
    //   5 <= t.
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED_NO_NEF), 4);
    EXPECT_EQ(R()->GetInt(FELL_USED), 5);
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED), 5);
    ExpectClose(R()->GetFloat(FELL_NEF), 4.350533, "n_ef");
    // 15600 / (4.35053 x 0.8 x Cap); triple 6 does not apply. The fastener's own utilisation
    // 15600 / (4.35053 x 0.8 x 6109.98) = 0.7336.
    ExpectModeUtilisations(0, {0.808127, 0.706848, 0.323251, 0.619337, 0.499817, kFmax});

    // Splitting only in the timber: 12000 N across it towards its edge at x = 200; the five
    // bolts marked stand in the columns at x = 36, 94 and 152, the farthest at x = 36:
    // he = 200 - 36 = 164, F90,Rk = 980 sqrt(164 / (1 - 164/200)) = 29580.9, F90,Rd =
    // 0.8 x 29580.9 / 1.3 = 18203.6, u = 0.6592, below the fastener's 0.7336, which governs the
    // case. The plate is not checked: its he and capacities do not apply (Fmax).
    const double f90Rk2 = 980.0 * std::sqrt(164.0 / (1.0 - 164.0 / 200.0));
    ExpectClose(Case(0)->GetFloat(FRES_HE2), 164.0, "he2");
    ExpectClose(Case(0)->GetFloat(FRES_F90RK2), f90Rk2, "F90,Rk 2");
    ExpectClose(Case(0)->GetFloat(FRES_F90RD2), 0.8 * f90Rk2 / 1.3, "F90,Rd 2");
    ExpectClose(Case(0)->GetFloat(FRES_SPLITTING), 12000.0 / (0.8 * f90Rk2 / 1.3), "splitting");
    ExpectClose(Case(0)->GetFloat(FRES_UTILISATION), 0.733588, "case 1");
    for (int column : {FRES_HE1, FRES_F90RK1, FRES_F90RD1})
        EXPECT_EQ(Case(0)->GetFloat(column), kF) << column;
    ExpectClose(R()->GetFloat(FELL_MAX_UTIL), 0.733588, "largest");
    // Exactly the five bolts of n_ef are marked.
    EXPECT_EQ(Carrying(), (std::vector<int>{1, 3, 6, 8, 10}));
}

// ---- a thin steel plate nailed to timber ----

// A 2 mm steel plate 0.1 m wide as member 1 on C24 0.1 x 0.05 m at 180 degrees, each reaching
// 0.2 m past the other, single shear; round smooth nails d = 4, 50 long, head 8, fu,k 600,
// withdrawal taken into account; 6 kN along member 1, medium-term. The nails go through the
// plate's holes; whether the timber is predrilled is the user's choice.
class SteelPlateNailsTest : public ConnectionDesignTest {
protected:
    void BuildPlate(bool timberPredrilled) {
        Build(kSteelPlate, 0.1, 0.002, kSolidSoftwood, 0.1, 0.05, 180.0, kNails, 1, 0.2);
        geometry->SetFloat(4.0f, FGEOM_DIAMETER);
        geometry->SetFloat(50.0f, FGEOM_NAIL_LENGTH);
        geometry->SetInt(kRoundSmooth, FGEOM_NAIL_PROFILE);
        geometry->SetFloat(8.0f, FGEOM_NAIL_HEAD);
        material->SetFloat(600.0f, FMAT_FUK);
        material->SetBool(1, FMAT_WITHDRAWAL);
        material->SetBool(timberPredrilled ? 1 : 0, FMAT_NAIL_PREDRILLED);
        m.AddForce(6.0, 0.0, 2);
    }
};

TEST_F(SteelPlateNailsTest, TimberNotPredrilled) {
    BuildPlate(false);
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    EXPECT_TRUE(Shown().empty()) << Shown().front();

    // The plate: 2d = 8 all round (a1, a2 at least the head's 8). The timber sees 180 degrees,
    // Table 8.2 without predrilling, rho_k 350, d < 5: a1 = 5 (1 + 1) d = 40 and a2 = 5d = 20,
    // both x 0.7 against steel (8.3.1.4): 28 and 14; a3,c = 10d = 40, a4 = 5d = 20.
    ExpectSpacings({8, 8, 8, 8, 8}, {28, 14, 40, 20, 20});
    // Parallel, opposite: x from 8 - 200 = -192 to 200 - 40 = 160, trunc(352 / 28) = 12
    // spacings of 29.333, 13 columns; y from max(8, 20) = 20 to min(100 - 8, 100 - 20) = 80,
    // trunc(60 / 14) = 4 spacings of 15, 5 rows.
    ExpectClose(R()->GetFloat(FELL_SX), 352.0 / 12.0, "s_x");
    ExpectClose(R()->GetFloat(FELL_SY), 15.0, "s_y");
    EXPECT_EQ(R()->GetInt(FELL_NX), 13);
    EXPECT_EQ(R()->GetInt(FELL_NY), 5);

    // t1 = 2 (the plate), t2 = 50 - 2 = 48. fh,k of timber not predrilled (8.16):
    // 0.082 x 350 x 4^-0.3 = 18.93494; the plate 230 (not used by 8.9). My,Rk of a round nail
    // 0.3 x 600 x 4^2.6 = 6616.503.
    ExpectClose(R()->GetFloat(FELL_T1), 2.0, "t1");
    ExpectClose(R()->GetFloat(FELL_T2), 48.0, "t2");
    ExpectClose(R()->GetFloat(FELL_FH2), 18.93494, "fh2");
    ExpectClose(R()->GetFloat(FELL_MY), 6616.503, "My");
    // Withdrawal (8.23): the head bears on steel and cannot pull through, so the point side
    // alone: fax,k = 20e-6 x 350^2 = 2.45, 2.45 x 4 x 48 = 470.4 (tpen = 12d: no reduction).
    ExpectClose(R()->GetFloat(FELL_FAX), 470.4, "Fax,Rk");
    // Thin plate (2 / 4 = 0.5), (8.9): (a) 0.4 fh t d = 1454.203; (b) 1.15 sqrt(2 My fh d) =
    // 1151.301 plus min(470.4 / 4 = 117.6, 0.15 x 1151.301 = 172.7) = 1268.901 governs.
    ExpectModes({22581, 22582, 22585, 22583, 22584, 22570},
                {1454.203, 1268.901, kFmax, kFmax, kFmax, kFmax});
    ExpectClose(R()->GetFloat(CTreForFellResult::TripleRope(1)), 117.6, "rope of (b)");
    ExpectClose(R()->GetFloat(FELL_FVRK), 1268.901, "Fv,Rk");

    // 1.3 x 6000 / 0.8 / 1268.901 = 7.684 -> 8. The 8 of the 65 positions (column p / 5, row
    // p % 5) on fitting numbers floor((2k - 1) 65 / 16) + 1: p = 4, 12, 20, 28, 36, 44, 52, 60,
    // rows 0, 2 and 4 hold two nails 8 x 29.333 = 234.7 mm (> 14d) apart, rows 1 and 3 one:
    // n_ef = 8. Utilisation 7800 / (8 x 0.8 x 1268.901) = 0.96048.
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED_NO_NEF), 8);
    EXPECT_EQ(R()->GetInt(FELL_USED), 8);
    ExpectClose(R()->GetFloat(FELL_NEF), 8.0, "n_ef");
    ExpectClose(Case(0)->GetFloat(FRES_UTILISATION), 0.960478, "case 1");
    EXPECT_EQ(Carrying(), (std::vector<int>{4, 12, 20, 28, 36, 44, 52, 60}));
}

TEST_F(SteelPlateNailsTest, TimberPredrilled) {
    BuildPlate(true);
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    EXPECT_TRUE(Shown().empty()) << Shown().front();

    // Predrilled timber at 180 degrees: a1 = (4 + 1) d = 20, a2 = 3d = 12, both x 0.7: 14, 8.4;
    // a3,c = 7d = 28, a4 = 3d = 12.
    ExpectSpacings({8, 8, 8, 8, 8}, {14, 8.4, 28, 12, 12});
    // fh,k predrilled (8.15): 0.082 (1 - 0.04) 350 = 27.552, 1.455 times the value without.
    ExpectClose(R()->GetFloat(FELL_FH2), 27.552, "fh2");
    ExpectClose(R()->GetFloat(FELL_FAX), 470.4, "Fax,Rk");
    // (a) 0.4 x 27.552 x 48 x 4 = 2115.994; (b) 1.15 sqrt(2 x 6616.503 x 27.552 x 4) =
    // 1388.781 + 117.6 = 1506.381.
    ExpectModes({22581, 22582, 22585, 22583, 22584, 22570},
                {2115.994, 1506.381, kFmax, kFmax, kFmax, kFmax});
    // 1.3 x 6000 / 0.8 / 1506.381 = 6.472 -> 7; s_x = 14, s_y = 76 / 9 give 27 x 10
    // positions, the 7 on p = 19, 57, 96, 135, 173, 212, 250 all in rows of their own.
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED_NO_NEF), 7);
    EXPECT_EQ(R()->GetInt(FELL_USED), 7);
    ExpectClose(R()->GetFloat(FELL_NEF), 7.0, "n_ef");
}

TEST_F(SteelPlateNailsTest, ARowOfTheUsersNailsCountsKefWithoutPredrilling) {
    // The user's 8 nails in one row: s_x = 352 / 7 = 50.286 = 12.57d, so Table 8.1 (timber not
    // predrilled, 10d <= a1 <= 14d): kef = 0.85 + 0.15 (50.286 - 40) / 16 = 0.946429,
    // n_ef = 8^0.946429 = 7.15666. The joint is then overloaded: 7800 / (7.15666 x 0.8 x
    // 1268.901) = 1.07366, which the design says.
    BuildPlate(false);
    geometry->SetInt(8, FGEOM_COLUMNS);
    geometry->SetInt(1, FGEOM_ROWS);
    ASSERT_EQ(node->Design(m1, m2, 0), 1);
    ExpectClose(R()->GetFloat(FELL_SX), 352.0 / 7.0, "s_x");
    ExpectClose(R()->GetFloat(FELL_NEF), std::pow(8.0, 0.946429), "n_ef");
    ExpectClose(Case(0)->GetFloat(FRES_UTILISATION), 1.073660, "case 1");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22413));
}

// Counts a file may hold from an older version, whose product lies beyond an int: dowels of
// d = 1e9 mm fit nowhere, and the design says how many were placed, 2 x 1073741833 = 2147483666,
// without overflowing (undefined behaviour the sanitized build would stop on).
TEST_F(ConnectionDesignTest, CountsWhoseProductPassesAnIntAreToldWhole) {
    Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kDowels, 1);
    geometry->SetFloat(1e9f, FGEOM_DIAMETER);
    geometry->SetFloat(90.0f, FGEOM_NAIL_LENGTH);
    material->SetFloat(400.0f, FMAT_FUK);
    m.AddForce(5.0, 0.0, 2);
    geometry->SetInt(2, FGEOM_COLUMNS);
    geometry->SetInt(1073741833, FGEOM_ROWS);
    EXPECT_EQ(node->Design(m1, m2, 0), 0);
    ASSERT_FALSE(Shown().empty());
    EXPECT_NE(Shown().back().find("2147483666"), std::string::npos) << Shown().back();
}

TEST_F(SteelPlateNailsTest, StaplesThroughSteelAreStillRefused) {
    Build(kSteelPlate, 0.1, 0.002, kSolidSoftwood, 0.1, 0.05, 180.0, kStaples, 1, 0.2);
    geometry->SetFloat(1.5f, FGEOM_DIAMETER);
    geometry->SetFloat(40.0f, FGEOM_STAPLE_LENGTH);
    geometry->SetFloat(12.0f, FGEOM_STAPLE_CROWN_WIDTH);
    material->SetFloat(800.0f, FMAT_FUK);
    m.AddForce(6.0, 0.0, 2);
    EXPECT_EQ(node->Design(m1, m2, 1), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22430));
}

// ---- a screwed joint: every failure mode at the screw's effective diameter ----

struct ScrewCase {
    const char* what;
    double thread;  // thread length, mm; the smooth shank reaches 70 - thread into member 2
    bool rope;      // "Ta med uttrekkskapasitet"
    double dModes;  // the diameter every mode must take, worked out below
};

void PrintTo(const ScrewCase& c, std::ostream* os) {
    *os << c.what;
}

class ScrewedJointTest : public ConnectionDesignTest,
                         public ::testing::WithParamInterface<ScrewCase> {};

TEST_P(ScrewedJointTest, EveryModeTakesTheEffectiveDiameter) {
    // Member 1 C24 0.2 x 0.045 m, member 2 C24 0.2 x 0.07 m at 90 degrees, single shear; screws
    // d = 6, core 4, 115 long through both (t1 = 45, t2 = 70), head 12, f_u,k 500, fhead,k 10
    // at rho_a 350 (the members' own density); 3 kN along member 1, medium-term. Not
    // predrilled: rho_k 350 <= 500, d <= 6.
    const ScrewCase& c = GetParam();
    Build(kSolidSoftwood, 0.2, 0.045, kSolidSoftwood, 0.2, 0.07, 90.0, kScrews, 1);
    geometry->SetFloat(6.0f, FGEOM_DIAMETER);
    geometry->SetFloat(115.0f, FGEOM_SCREW_LENGTH);
    geometry->SetFloat(12.0f, FGEOM_SCREW_HEAD);
    geometry->SetFloat(static_cast<float>(c.thread), FGEOM_SCREW_THREAD);
    geometry->SetFloat(4.0f, FGEOM_SCREW_CORE);
    material->SetFloat(500.0f, FMAT_FUK);
    material->SetFloat(10.0f, FMAT_FHEAD);
    material->SetFloat(350.0f, FMAT_SCREW_RHO_A);
    material->SetBool(c.rope ? 1 : 0, FMAT_WITHDRAWAL);
    m.AddForce(3.0, 0.0, 2);
    ASSERT_EQ(node->Design(m1, m2, 1), 1) << c.what;
    EXPECT_TRUE(Shown().empty()) << c.what;

    // 8.7.1 (3): d_ef = 1.1 x core = 4.4 unless the smooth shank reaches 4d = 24 mm into the
    // member with the point; the shank reaches 70 - thread.
    const double d = 6.0, t1 = 45.0, t2 = 70.0, rho = 350.0;
    const double def = 70.0 - c.thread >= 4.0 * d ? d : 1.1 * 4.0;
    ASSERT_NEAR(def, c.dModes, 1e-12) << c.what;
    // Up to 6 mm the nail rules at d_ef: fh,k = 0.082 rho d_ef^-0.3 (8.15) in both members,
    // beta = 1; My,Rk = 0.3 f_u,k d_ef^2.6 (8.14).
    const double fh = 0.082 * rho * std::pow(def, -0.3);
    const double my = 0.3 * 500.0 * std::pow(def, 2.6);
    const double b = 1.0;
    ExpectClose(R()->GetFloat(FELL_FH1), fh, std::string(c.what) + " fh1");
    ExpectClose(R()->GetFloat(FELL_FH2), fh, std::string(c.what) + " fh2");
    ExpectClose(R()->GetFloat(FELL_MY), my, std::string(c.what) + " My");
    // Fax,Rk (8.38, 8.39 at the outer d, core / d = 0.667, l_ef = thread in member 2) or the head
    // pulling through, fhead,k dh^2 (rho_k / rho_a)^0.8 = 1440 N, whichever is smaller; R(x) =
    // min(Fax,Rk / 4, x).
    const double lef = c.thread;
    const double fax = std::min(
        0.52 * std::pow(d, -0.5) * std::pow(lef, -0.1) * std::pow(rho, 0.8) * (d / 8.0) * d * lef,
        10.0 * 12.0 * 12.0);
    ExpectClose(R()->GetFloat(FELL_FAX), fax, std::string(c.what) + " Fax,Rk");
    const auto rope = [&](double x) { return c.rope ? std::min(fax / 4.0, x) : 0.0; };
    // EN 1995-1-1 (8.6) with d_ef throughout.
    const double o = t2 / t1;
    const double x[6] = {
        fh * t1 * def,
        fh * t2 * def,
        fh * t1 * def / (1.0 + b) *
            (std::sqrt(b + 2.0 * b * b * (1.0 + o + o * o) + b * b * b * o * o) - b * (1.0 + o)),
        1.05 * fh * t1 * def / (2.0 + b) *
            (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * my / (fh * def * t1 * t1)) - b),
        1.05 * fh * t2 * def / (1.0 + 2.0 * b) *
            (std::sqrt(2.0 * b * b * (1.0 + b) +
                       4.0 * b * (1.0 + 2.0 * b) * my / (fh * def * t2 * t2)) -
             b),
        1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * my * fh * def),
    };
    double capacities[6];
    double fvRk = kFmax;
    for (int k = 0; k < 6; ++k) {
        capacities[k] = x[k] + (k >= 2 ? rope(x[k]) : 0.0);
        fvRk = std::min(fvRk, capacities[k]);
        if (k >= 2)
            ExpectClose(R()->GetFloat(CTreForFellResult::TripleRope(k)), rope(x[k]),
                        std::string(c.what) + " rope part " + std::to_string(k + 1));
    }
    ExpectModes({22571, 22572, 22573, 22574, 22575, 22576}, capacities);
    ExpectClose(R()->GetFloat(FELL_FVRK), fvRk, std::string(c.what) + " Fv,Rk");
}

INSTANTIATE_TEST_SUITE_P(Screws, ScrewedJointTest,
                         ::testing::Values(
                             // 10 mm of smooth shank in member 2: d_ef = 4.4.
                             ScrewCase{"short shank", 60.0, false, 4.4},
                             ScrewCase{"short shank, rope effect", 60.0, true, 4.4},
                             // 24 mm = 4d of smooth shank in member 2: the screw keeps d = 6.
                             ScrewCase{"shank of 4d", 46.0, false, 6.0},
                             ScrewCase{"shank of 4d, rope effect", 46.0, true, 6.0}));

// ---- refusals ----

class RefusalTest;

struct Refusal {
    const char* what;
    unsigned id;
    int shear;
    void (*change)(RefusalTest&);
};

class RefusalTest : public ConnectionDesignTest, public ::testing::WithParamInterface<Refusal> {
public:
    // The nailed right-angle joint with one force, then the refused change.
    void BuildNailed(int shear) {
        Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kNails, shear);
        Nails();
        m.AddForce(5.0, 0.0, 2);
    }
    using ConnectionDesignTest::geometry;
    using ConnectionDesignTest::m;
    using ConnectionDesignTest::m1;
    using ConnectionDesignTest::m2;
    using ConnectionDesignTest::node;
};

const Refusal kRefusals[] = {
    {"no shear type", 22427, 0, nullptr},
    {"panels in both members", 22446, 1,
     [](RefusalTest& t) {
         t.m1->SetLink(t.m.AddMaterial(kOsb), STAV_MATERIAL);
         t.m2->SetLink(t.m.AddMaterial(kPlywood), STAV_MATERIAL);
     }},
    {"a member without thickness", 22444, 1, [](RefusalTest& t) { t.m2->thickness = 0.0; }},
    {"no fastener geometry", 22444, 1,
     [](RefusalTest& t) { t.node->SetLink(nullptr, KNUTE_FASTENER_GEOMETRY); }},
    {"OSB/2 in service class 2", 22431, 1,
     [](RefusalTest& t) {
         CTreMatEuroRec* osb = t.m.AddMaterial(kOsb);
         osb->SetInt(0, TREMAT_CLASS);
         osb->SetInt(1, TREMAT_SERVICE);
         t.m1->SetLink(osb, STAV_MATERIAL);
     }},
    {"nothing fits a member 30 mm wide", 22438, 1, [](RefusalTest& t) { t.m2->width = 0.03; }},
    {"a nail longer than the joint", 22432, 1,
     [](RefusalTest& t) { t.geometry->SetFloat(100.0f, FGEOM_NAIL_LENGTH); }},
    {"a two-sided nail in single shear", 22433, 1,
     [](RefusalTest& t) { t.geometry->SetBool(1, FGEOM_NAIL_TWO_SIDED); }},
    {"a nail without profile", 22428, 1,
     [](RefusalTest& t) { t.geometry->SetInt(kProfileUndefined, FGEOM_NAIL_PROFILE); }},
};

TEST_P(RefusalTest, StopsWithItsMessage) {
    const Refusal& r = GetParam();
    BuildNailed(r.shear);
    if (r.change != nullptr) r.change(*this);
    m.doc.SetStatusFlags(kTreProgDesignBit);
    EXPECT_EQ(node->Design(m1, m2, 1), 0);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(r.id));
    EXPECT_EQ(box.Calls()[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_FALSE(m.doc.AreDesignResultsValid());
}

INSTANTIATE_TEST_SUITE_P(Design, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != 0; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(ConnectionDesignTest, AFastenerOfNoKindStopsWithAMessage) {
    // What a new document starts with: fastener records of kind 0.
    Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kUndefinedFastener, 1);
    geometry->SetFloat(4.0f, FGEOM_DIAMETER);
    m.AddForce(5.0, 0.0, 2);
    EXPECT_EQ(node->CheckInput(), 0);  // the geometry itself has a diameter
    EXPECT_EQ(node->Design(m1, m2, 1), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22457));
}

TEST_F(ConnectionDesignTest, UsersNumbersOfNoneStopTheDesign) {
    Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kNails, 1);
    Nails();
    m.AddForce(5.0, 0.0, 2);
    geometry->SetInt(0, FGEOM_COLUMNS);
    geometry->SetInt(0, FGEOM_ROWS);
    EXPECT_EQ(node->Design(m1, m2, 0), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22437));
}

TEST_F(ConnectionDesignTest, ACapacityOfZeroStopsTheDesign) {
    mat1 = m.AddMaterial(kSolidSoftwood);
    m1 = m.AddMember(0.21, 0.045, 0.5, 0.0, mat1);
    m2 = m.AddMember(0.15, 0.045, 0.5, 90.0, mat1);
    material = m.AddFastenerMaterial(kNails);
    material->SetFloat(1.3f, FMAT_GAMMA_M);
    geometry = m.AddGeometry(kNails);
    auto* zero = new CZeroCapacityNode;
    m.run->m_nodes->AddTail(zero);
    zero->SetLink(material, KNUTE_FASTENER_MATERIAL);
    zero->SetLink(geometry, KNUTE_FASTENER_GEOMETRY);
    node = zero;
    Nails();
    m.AddForce(5.0, 0.0, 2);
    R()->SetFloat(7.0f, FELL_NEF);  // from an earlier design
    R()->SetFloat(0.5f, FELL_MAX_UTIL);
    EXPECT_EQ(node->Design(m1, m2, 1), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22458));
    // Nothing was counted or checked with it.
    EXPECT_FLOAT_EQ(R()->GetFloat(FELL_NEF), 7.0f);
    EXPECT_FLOAT_EQ(R()->GetFloat(FELL_MAX_UTIL), 0.5f);
}

// ---- the status bit and the effective number of an earlier design ----

TEST_F(ConnectionDesignTest, AFailedRecalculationLeavesNoValidResults) {
    Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kNails, 1);
    Nails();
    m.AddForce(5.0, 0.0, 2);
    m.doc.OnCalculate();
    ASSERT_EQ(m.doc.GetStatusFlags(), kTreProgDesignBit);
    // The penetration step refuses a 100 mm nail after the placement rewrote the grid.
    geometry->SetFloat(100.0f, FGEOM_NAIL_LENGTH);
    m.doc.SetStatusFlags(kTreProgDesignBit);  // as a document whose results were valid
    m.doc.OnCalculate();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22432));
    EXPECT_EQ(m.doc.GetStatusFlags(), 0);
    // The same without the document's calculation: the design clears the bit itself.
    m.doc.SetStatusFlags(kTreProgDesignBit);
    EXPECT_EQ(node->Design(m1, m2, 1), 0);
    EXPECT_EQ(m.doc.GetStatusFlags(), 0);
}

TEST_F(ConnectionDesignTest, TheUtilisationTakesOnlyThisDesignsEffectiveNumber) {
    Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kNails, 1);
    Nails();
    CForbKrefterRec* force = m.AddForce(5.0, 0.0, 2);
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    ASSERT_GT(R()->GetFloat(FELL_NEF), 1.0f);
    // Without an effective number of its own a design carries nothing: the earlier n_ef in
    // column 36 is not used. 6500 N on no effective fastener: Fmax, and the warning.
    EXPECT_EQ(node->CalcUtilisation(m1, m2, 0.0, R()), kFmax);
    EXPECT_EQ(Case(0)->GetFloat(FRES_UTILISATION), kF);
    EXPECT_EQ(Case(0)->GetFloat(FRES_MODE1), kF);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22413));

    // A force of 0 and the program choosing: no fastener is needed, n_ef is 0, the utilisations
    // are 0, no warning and no position carries a fastener.
    force->SetFloat(0.0f, FKRAFT_FORCE);
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED_NO_NEF), 0);
    EXPECT_EQ(R()->GetInt(FELL_USED), 0);
    EXPECT_EQ(R()->GetInt(FELL_REQUIRED), 0);
    EXPECT_EQ(R()->GetFloat(FELL_NEF), 0.0f);
    EXPECT_EQ(Case(0)->GetFloat(FRES_UTILISATION), 0.0f);
    EXPECT_EQ(R()->GetFloat(FELL_MAX_UTIL), 0.0f);
    EXPECT_TRUE(Carrying().empty());
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ConnectionDesignTest, ShearPlanesPerFastener) {
    // Fv,Rk is per shear plane (EN 1995-1-1 8.2): a nail through the middle member works in both
    // planes; nails driven from both sides end in the middle member, one plane each.
    Build(kSolidSoftwood, 0.2, 0.045, kSolidSoftwood, 0.2, 0.045, 90.0, kNails, 2);
    EXPECT_EQ(node->GetShearPlanes(), 2);
    geometry->SetInt(1, FGEOM_NAIL_TWO_SIDED);  // driven from both sides
    EXPECT_EQ(node->GetShearPlanes(), 1);
    Build(kSolidSoftwood, 0.2, 0.045, kSolidSoftwood, 0.2, 0.045, 90.0, kNails, 1);
    EXPECT_EQ(node->GetShearPlanes(), 1);
}

TEST_F(ConnectionDesignTest, JointKmodTakesTheTimberAgainstSteel) {
    Build(kSteelPlate, 0.2, 0.008, kGlulam, 0.2, 0.07, 90.0, kBolts, 1);
    // Service class 1 (Table 3.1): glulam 0.8 medium-term, 0.9 short-term, whichever side the
    // plate is on.
    EXPECT_DOUBLE_EQ(node->JointKmod(m1, m2, 2), 0.8);
    EXPECT_DOUBLE_EQ(node->JointKmod(m2, m1, 3), 0.9);
    mat2->SetInt(1, TREMAT_SERVICE);  // service class 2: permanent 0.6, and member 1 is steel
    EXPECT_DOUBLE_EQ(node->JointKmod(m1, m2, 0), 0.6);
}

TEST_F(ConnectionDesignTest, TheNodeKeepsItsListsAndLinks) {
    Build(kSolidSoftwood, 0.2, 0.045, kSolidSoftwood, 0.2, 0.045, 90.0, kNails, 2);
    EXPECT_NE(dynamic_cast<CForbinKnute_2skjElem*>(node), nullptr);
    EXPECT_EQ(node->GetFastenerMaterial(), material);
    EXPECT_EQ(node->GetFastenerGeometry(), geometry);
    ASSERT_NE(node->GetCommonResults(), nullptr);
    EXPECT_EQ(node->GetCommonResults(), R());
    CForbKrefterRec* f = m.AddForce(3.0, 30.0, 1);
    ASSERT_EQ(node->GetForceSets()->GetCount(), 1);
    EXPECT_EQ(f->GetResult(), node->GetLoadCaseResults()->GetAt(0));
    EXPECT_NE(dynamic_cast<CTreForbindTverrResult*>(f->GetResult()), nullptr);
    EXPECT_EQ(node->GetSubListType(node->GetForceSets()), kListForceSets);
    EXPECT_EQ(node->GetSubListType(node->GetLoadCaseResults()), kListLoadCaseResults);
    // Thickness of the joint: 2 x 45 + 45 in double shear.
    EXPECT_DOUBLE_EQ(node->GetTotalThickness(m1, m2), 135.0);
}

TEST_F(ConnectionDesignTest, ADesignedNodeReadsBackAsWritten) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "forb_designed_node.vxs").string();
    float fvRk = 0.0f;
    std::vector<int> carrying;
    {
        m.doc.OnNewDocument();
        Build(kSolidSoftwood, 0.2, 0.045, kSolidSoftwood, 0.2, 0.07, 90.0, kBolts, 2);
        Bolts();
        m.AddForce(20.0, 0.0, 3);
        ASSERT_EQ(node->Design(m1, m2, 1), 1);
        fvRk = R()->GetFloat(FELL_FVRK);
        carrying = Carrying();
        ASSERT_TRUE(m.doc.OnSaveDocument(path));
    }
    ForbModel to;
    ASSERT_TRUE(to.doc.OnOpenDocument(path)) << (Shown().empty() ? "" : Shown().back());
    std::filesystem::remove(path);
    to.run = dynamic_cast<CForbTestRun*>(to.doc.GetRunRecord());
    ASSERT_NE(to.run, nullptr);
    auto* read = dynamic_cast<CForbinKnute_2skjElem*>(to.ConnectionNode());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetInt(KNUTE_SHEAR_PLANES), 2);
    EXPECT_EQ(read->GetFastenerMaterial(), to.run->m_fastenerMaterial->GetHead());
    EXPECT_EQ(read->GetFastenerGeometry(), to.run->m_geometry->GetHead());
    ASSERT_EQ(read->GetForceSets()->GetCount(), 1);
    EXPECT_EQ(static_cast<CForbKrefterRec*>(read->GetForceSets()->GetAt(0))->GetResult(),
              read->GetLoadCaseResults()->GetAt(0));
    ASSERT_NE(read->GetCommonResults(), nullptr);
    EXPECT_EQ(read->GetCommonResults()->GetFloat(FELL_FVRK), fvRk);
    std::vector<int> readCarrying;
    CVxRecordList* positions = read->GetCommonResults()->GetPositions();
    for (int i = 0; i < positions->GetCount(); ++i)
        if (static_cast<CEnkMiddel*>(positions->GetAt(i))->IsUsed()) readCarrying.push_back(i);
    EXPECT_EQ(readCarrying, carrying);
}

TEST_F(ConnectionDesignTest, AnotherShearTypeReplacesTheNodeWithItsListsAndLinks) {
    Build(kSolidSoftwood, 0.2, 0.045, kSolidSoftwood, 0.2, 0.07, 90.0, kBolts, 1);
    Bolts();
    CForbKrefterRec* force = m.AddForce(20.0, 0.0, 3);
    CVxRecord* common = R();
    // Column 5 is the node's kind column: writing it makes a double-shear node in its place.
    CVxRecord* now = node->ChangeInt(2, 0, nullptr, KNUTE_SHEAR_PLANES);
    auto* replaced = dynamic_cast<CForbinKnute_2skjElem*>(now);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(m.ConnectionNode(), replaced);
    EXPECT_EQ(replaced->GetInt(KNUTE_SHEAR_PLANES), 2);
    EXPECT_EQ(replaced->GetFastenerMaterial(), material);
    EXPECT_EQ(replaced->GetFastenerGeometry(), geometry);
    ASSERT_EQ(replaced->GetForceSets()->GetCount(), 1);
    EXPECT_EQ(replaced->GetForceSets()->GetAt(0), force);
    EXPECT_EQ(replaced->GetCommonResults(), common);
    node = replaced;
    ASSERT_EQ(node->Design(m1, m2, 1), 1);
    // The bolted double-shear joint above without the rope effect: (j) = 5865.11 governs.
    ExpectClose(R()->GetFloat(FELL_FVRK), 5865.111, "Fv,Rk of the double-shear joint");
}

// ---- splitting from where the fasteners stand ----

// The centres of the positions that carry a fastener, (x, y) in mm in member 1's axes.
std::vector<std::pair<double, double>> Standing(CTreForFellResult* r) {
    std::vector<std::pair<double, double>> at;
    CVxRecordList* list = r->GetPositions();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* p = static_cast<CEnkMiddel*>(list->GetAt(i));
        if (p->IsUsed()) at.emplace_back(1000.0 * p->GetPosition().x, 1000.0 * p->GetPosition().y);
    }
    return at;
}

// F90,Rk = 14 b sqrt(he / (1 - he / h)) (8.4), N and mm.
double F90Rk(double b, double h, double he) {
    return 14.0 * b * std::sqrt(he / (1.0 - he / h));
}

// Two C24 48 x 198 mm members crossing at 90 degrees, M16 bolts of grade 8.8 (washer 50) in single
// shear, 13 kN along member 1 medium-term (k_mod 0.8, gamma_M 1.3), the user's layout. Member 2
// lies between x = 0 and x = 198 and takes the force across its grain. Table 8.4 for member 2
// (the force at 90 degrees to its grain): the loaded edge max(2 + 2, 3) d = 64, the other 3d =
// 48, so the bolts stand from x = 48 to x = 198 - 64 = 134 when the force points to +x (the
// loaded edge at x = 198), from x = 64 to 150 when it points to -x (13 kN at 180 degrees, or
// -13 kN at 0: the loaded edge at x = 0). Across member 1 (along its grain 3d = 48 from both
// edges): y = 48 .. 150, one row in the middle at y = 99.
// he of member 2 is the distance from its loaded edge to the farthest bolt:
//   two bolts at x = 48 and 134, edge x = 198: max(198 - 48, 198 - 134) = 150,
//     F90,Rk = 14 x 48 sqrt(150 / (1 - 150/198)) = 672 sqrt(618.75) = 16 716 N;
//   one bolt at x = (48 + 134) / 2 = 91: 198 - 91 = 107,
//     F90,Rk = 672 sqrt(107 / (1 - 107/198)) = 672 sqrt(232.81) = 10 253 N, and the splitting
//     utilisation 13000 / (0.8 x 10 253 / 1.3) = 2.06;
//   the force the other way: bolts at x = 64 and 150 (he = 150 - 0 = 150), one at 107 (107).
// Member 1 carries the force along its grain: nothing across it, he from its upper edge (the
// spacings' loaded edge for a force along it) to the row at y = 99: 198 - 99 = 99.
TEST_F(ConnectionDesignTest, SplittingDistanceIsTakenFromTheBoltsAsPlaced) {
    const struct {
        const char* hand;
        int columns;
        double kN, direction;
        std::vector<double> x;  // where the bolts stand along member 1
        double he2;
    } cases[] = {
        {"two bolts, loaded edge x 198: 198 - 48", 2, 13.0, 0.0, {48, 134}, 150},
        {"one bolt, loaded edge x 198: 198 - 91", 1, 13.0, 0.0, {91}, 107},
        {"two bolts, -13 kN at 0: loaded edge x 0: 150 - 0", 2, -13.0, 0.0, {64, 150}, 150},
        {"one bolt, 13 kN at 180: loaded edge x 0: 107 - 0", 1, 13.0, 180.0, {107}, 107},
    };
    Build(kSolidSoftwood, 0.198, 0.048, kSolidSoftwood, 0.198, 0.048, 90.0, kBolts, 1);
    geometry->SetFloat(16.0f, FGEOM_DIAMETER);
    geometry->SetFloat(50.0f, FGEOM_BOLT_WASHER);
    geometry->SetInt(1, FGEOM_ROWS);
    material->SetInt(4, FMAT_GRADE);
    material->SetFloat(830.0f, FMAT_FUK);
    CForbKrefterRec* force = m.AddForce(13.0, 0.0, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        geometry->SetInt(c.columns, FGEOM_COLUMNS);
        force->SetFloat(static_cast<float>(c.kN), FKRAFT_FORCE);
        force->SetFloat(static_cast<float>(c.direction), FKRAFT_DIRECTION);
        ASSERT_EQ(node->Design(m1, m2, 0), 1);

        const auto standing = Standing(R());
        ASSERT_EQ(standing.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR(standing[i].first, c.x[i], 1e-3) << i;
            EXPECT_NEAR(standing[i].second, 99.0, 1e-3) << i;
        }
        ExpectClose(Case(0)->GetFloat(FRES_PERP2), 13000.0, "across member 2");
        ExpectClose(Case(0)->GetFloat(FRES_HE2), c.he2, "he2");
        const double f90Rk2 = F90Rk(48.0, 198.0, c.he2);
        ExpectClose(Case(0)->GetFloat(FRES_F90RK2), f90Rk2, "F90,Rk 2");
        ExpectClose(Case(0)->GetFloat(FRES_F90RD2), 0.8 * f90Rk2 / 1.3, "F90,Rd 2");
        ExpectClose(Case(0)->GetFloat(FRES_SPLITTING), 13000.0 / (0.8 * f90Rk2 / 1.3), "splitting");
        ExpectClose(Case(0)->GetFloat(FRES_PERP1), 0.0, "across member 1");
        ExpectClose(Case(0)->GetFloat(FRES_HE1), 99.0, "he1");
        ExpectClose(Case(0)->GetFloat(FRES_F90RK1), F90Rk(48.0, 198.0, 99.0), "F90,Rk 1");
    }
    // Worked by hand: 16 716 N for the two bolts, 10 253 N and 2.06 for the one.
    EXPECT_NEAR(F90Rk(48.0, 198.0, 150.0), 16716.0, 1.0);
    EXPECT_NEAR(F90Rk(48.0, 198.0, 107.0), 10253.0, 1.0);
    EXPECT_NEAR(13000.0 / (0.8 * F90Rk(48.0, 198.0, 107.0) / 1.3), 2.06, 0.005);
}

// A nailed layout of several rows: the nailed right-angle joint (C24 45 x 210 and 45 x 150 at 90
// degrees, nails d 4) with 3 x 4 nails typed, two load cases medium-term: 3 kN at 90 degrees
// (across member 1, up) and 2 kN at 0 (across member 2, towards +x). Table 8.2 over both cases:
// member 1 a1 = 5 (1 + 1) 4 = 40, a2 = 20, a4 = (5 + 2) 4 = 28 at its upper edge (side 2, loaded
// by the force up), 20 at its lower; member 2 a1 = 40, a2 = 20, a4 = 28 at its edge x = 150
// (side 1, loaded by the force to +x), 20 at x = 0. The rectangle: x 20 .. 150 - 28 = 122,
// y 20 .. 210 - 28 = 182; the user's 3 columns at x = 20, 71, 122 and 4 rows at
// y = 20 + 54 j = 20, 74, 128, 182.
// Case 1 (up): member 1's loaded edge is its upper edge y = 210, the farthest nails in row y = 20:
//   he1 = 210 - 20 = 190, F90,Rk = 14 x 45 sqrt(190 / (1 - 190/210)) = 630 sqrt(1995);
//   member 2 takes no force across it; its side 2 (x = 0) counts for a force along it:
//   he2 = 122 - 0 = 122, F90,Rk = 630 sqrt(122 / (1 - 122/150)).
// Case 2 (to +x): member 2's loaded edge x = 150, the farthest nails at x = 20: he2 = 130,
//   F90,Rk = 630 sqrt(130 / (1 - 130/150)) = 630 sqrt(975); member 1 as in case 1: he1 = 190.
TEST_F(ConnectionDesignTest, SplittingDistanceOfANailedLayoutOfSeveralRows) {
    Build(kSolidSoftwood, 0.21, 0.045, kSolidSoftwood, 0.15, 0.045, 90.0, kNails, 1);
    Nails();
    geometry->SetInt(3, FGEOM_COLUMNS);
    geometry->SetInt(4, FGEOM_ROWS);
    m.AddForce(3.0, 90.0, 2);
    m.AddForce(2.0, 0.0, 2);
    ASSERT_EQ(node->Design(m1, m2, 0), 1);
    std::vector<std::pair<double, double>> expected;
    for (double x : {20.0, 71.0, 122.0})
        for (double y : {20.0, 74.0, 128.0, 182.0}) expected.emplace_back(x, y);
    const auto standing = Standing(R());
    ASSERT_EQ(standing.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(standing[i].first, expected[i].first, 1e-3) << i;
        EXPECT_NEAR(standing[i].second, expected[i].second, 1e-3) << i;
    }
    const struct {
        double he1, he2, perp1, perp2;
    } cases[] = {{190, 122, 3000, 0}, {190, 130, 0, 2000}};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const double rk1 = F90Rk(45.0, 210.0, cases[c].he1);
        const double rk2 = F90Rk(45.0, 150.0, cases[c].he2);
        ExpectClose(Case(c)->GetFloat(FRES_HE1), cases[c].he1, "he1");
        ExpectClose(Case(c)->GetFloat(FRES_HE2), cases[c].he2, "he2");
        ExpectClose(Case(c)->GetFloat(FRES_F90RK1), rk1, "F90,Rk 1");
        ExpectClose(Case(c)->GetFloat(FRES_F90RK2), rk2, "F90,Rk 2");
        const double u =
            std::max(cases[c].perp1 / (0.8 * rk1 / 1.3), cases[c].perp2 / (0.8 * rk2 / 1.3));
        ExpectClose(Case(c)->GetFloat(FRES_SPLITTING), u, "splitting");
    }
    ExpectClose(F90Rk(45.0, 210.0, 190.0), 630.0 * std::sqrt(1995.0), "630 sqrt(1995)");
    ExpectClose(F90Rk(45.0, 150.0, 130.0), 630.0 * std::sqrt(975.0), "630 sqrt(975)");
}

// ---- predrilling: the thickness rule holds for timber, not for a panel ----

// The plywood gusset: 15 mm plywood (rho_k 410) 300 mm wide as member 1, nailed without
// predrilling to a C24 chord 48 x 198 mm at 90 degrees with round smooth nails d 3.1, l 60, head
// 7, f_u,k 600; 2 kN along member 1 medium-term; the program chooses the number. The chord meets
// (8.18): 48 >= max(7 x 3.1 = 21.7, (40.3 - 30) 350 / 400 = 9.0); the plywood is not held to it.
// By hand (8.3.1, d^-0.3 = 3.1^-0.3 = 0.712168): f_h,1,k = 0.11 rho_k d^-0.3 = 0.11 x 410 x
// 0.712168 = 32.119 N/mm2 (plywood, 8.20); f_h,2,k = 0.082 x 350 x 0.712168 = 20.440 N/mm2 (timber
// not predrilled, 8.15); beta = 20.440 / 32.119 = 0.63636; My,Rk = 0.3 x 600 x 3.1^2.6 =
// 3410.46 Nmm (8.14); t1 = 15, t2 = 60 - 15 = 45. The modes of (8.6) without rope effect:
// (a) 1493.55, (b) 2851.33, (c) 1028.36, (d) 669.51, (e) 1152.21, (f) 835.82 N: (d) governs.
TEST_F(ConnectionDesignTest, APlywoodGussetIsNailedWithoutPredrilling) {
    Build(kPlywood, 0.3, 0.015, kSolidSoftwood, 0.198, 0.048, 90.0, kNails, 1);
    mat1->SetFloat(410.0f, TREMAT_RHOK);
    geometry->SetFloat(3.1f, FGEOM_DIAMETER);
    geometry->SetFloat(60.0f, FGEOM_NAIL_LENGTH);
    geometry->SetFloat(7.0f, FGEOM_NAIL_HEAD);
    geometry->SetInt(kRoundSmooth, FGEOM_NAIL_PROFILE);
    material->SetFloat(600.0f, FMAT_FUK);
    m.AddForce(2.0, 0.0, 2);
    ASSERT_EQ(node->Design(m1, m2, 1), 1) << (Shown().empty() ? "" : Shown().front());
    EXPECT_TRUE(Shown().empty()) << Shown().front();

    const double d = 3.1;
    const double fh1 = 0.11 * 410.0 * std::pow(d, -0.3);
    const double fh2 = 0.082 * 350.0 * std::pow(d, -0.3);
    const double b = fh2 / fh1;
    const double my = 0.3 * 600.0 * std::pow(d, 2.6);
    const double t1 = 15.0, t2 = 45.0, o = t2 / t1;
    ExpectClose(R()->GetFloat(FELL_FH1), fh1, "fh1 (32.119)");
    ExpectClose(R()->GetFloat(FELL_FH2), fh2, "fh2 (20.440)");
    ExpectClose(R()->GetFloat(FELL_BETA), b, "beta");
    ExpectClose(R()->GetFloat(FELL_MY), my, "My");
    ExpectClose(R()->GetFloat(FELL_T1), t1, "t1");
    ExpectClose(R()->GetFloat(FELL_T2), t2, "t2");
    const double a = fh1 * t1 * d;
    const double bb = fh2 * t2 * d;
    const double c = fh1 * t1 * d / (1 + b) *
                     (std::sqrt(b + 2 * b * b * (1 + o + o * o) + b * b * b * o * o) - b * (1 + o));
    const double dd = 1.05 * fh1 * t1 * d / (2 + b) *
                      (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * my / (fh1 * d * t1 * t1)) - b);
    const double e =
        1.05 * fh1 * t2 * d / (1 + 2 * b) *
        (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * my / (fh1 * d * t2 * t2)) - b);
    const double f = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my * fh1 * d);
    ExpectModes({22571, 22572, 22573, 22574, 22575, 22576}, {a, bb, c, dd, e, f});
    ExpectClose(dd, 669.51, "(d) by hand");
    ExpectClose(R()->GetFloat(FELL_FVRK), dd, "Fv,Rk = (d)");
    EXPECT_EQ(GoverningText(*R(), FindGoverning(*R())), "Formel (d) i kapittel 8.2.2");
}

// A timber member thinner than (8.18) asks is still refused, named with the thickness it needs:
// the chord 20 mm thick under the 15 mm plywood, threaded nails d 3.1 l 35 (t2 = 20 >= 6d =
// 18.6): 20 < max(7 x 3.1 = 21.7, (40.3 - 30) 350 / 400 = 9.0).
TEST_F(ConnectionDesignTest, ATimberMemberBelowThePredrillingThicknessIsRefusedByName) {
    Build(kPlywood, 0.3, 0.015, kSolidSoftwood, 0.198, 0.020, 90.0, kNails, 1);
    mat1->SetFloat(410.0f, TREMAT_RHOK);
    geometry->SetFloat(3.1f, FGEOM_DIAMETER);
    geometry->SetFloat(35.0f, FGEOM_NAIL_LENGTH);
    geometry->SetFloat(7.0f, FGEOM_NAIL_HEAD);
    geometry->SetInt(kRoundThreaded, FGEOM_NAIL_PROFILE);
    material->SetFloat(600.0f, FMAT_FUK);
    m.AddForce(2.0, 0.0, 2);
    EXPECT_EQ(node->Design(m1, m2, 1), 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0],
              "Her kreves forborrede hull! Del 2 er 20 mm tykk; uten forborrede hull må den være "
              "minst 21.7 mm tykk: den største av 7d = 21.7 mm og (13d - 30) rho_k / 400 = 9.0 "
              "mm.");
    // Predrilled, the same joint passes the rule.
    material->SetBool(1, FMAT_NAIL_PREDRILLED);
    EXPECT_EQ(node->Design(m1, m2, 1), 1) << Shown().back();
    EXPECT_EQ(Shown().size(), 1u) << Shown().back();
}

}  // namespace
