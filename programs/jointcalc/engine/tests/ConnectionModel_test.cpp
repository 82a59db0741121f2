// A whole connection designed through the program's document and records as the user enters it:
// the nailed right-angle joint whose numbers ConnectionDesign_test works by hand from
// EN 1995-1-1 section 8, entered through the forms' columns and calculated by the calculation
// command.
#include "programs/jointcalc/engine/ConnectionModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/ForbinKnuteElem.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbMatRec.h"
#include "programs/jointcalc/engine/TreForbindResult.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"

using namespace jointcalc;

using namespace Forb;

namespace {

using ConnectionModelTest = ForbRecordTest;
constexpr std::uint32_t kEdit = ConnectionModel::kEdit;

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::fabs(expected))) << what;
}

TEST_F(ConnectionModelTest, ANailedRightAngleJointDesignedThroughTheDocument) {
    // Member 1 0.21 x 0.045 m, member 2 0.15 x 0.045 m at 90 degrees, both C24 (class index 5)
    // in service class 1, 0.5 m past each other; single shear; square smooth nails d = 4, 90
    // long, head 10, f_u,k 600, gamma_M 1.3, rectangular rows; 5 kN along member 1 medium-term
    // and -4 kN at 180 degrees permanent; the program chooses the number.
    ConnectionModel c;
    c.SetMaterial(0, kSolidSoftwood, 5, 0);
    c.SetMaterial(1, kSolidSoftwood, 5, 0);
    c.SetSection(0, 0.21, 0.045);
    c.SetSection(1, 0.15, 0.045);
    c.SetMember(0, 0.5, 0.0);
    c.SetMember(1, 0.5, 90.0);
    c.SetFastenerKind(kNails);
    c.FastenerMaterial()->ChangeFloat(600.0f, kEdit, nullptr, FMAT_FUK);
    c.FastenerMaterial()->ChangeFloat(1.3f, kEdit, nullptr, FMAT_GAMMA_M);
    c.Fastener()->ChangeFloat(4.0f, kEdit, nullptr, FGEOM_DIAMETER);
    c.Fastener()->ChangeFloat(90.0f, kEdit, nullptr, 15);
    c.Fastener()->ChangeFloat(10.0f, kEdit, nullptr, 17);
    c.Fastener()->ChangeInt(kPatternRectangular, kEdit, nullptr, FGEOM_PATTERN);
    c.AddForce(5.0, 0.0, 2);
    c.AddForce(-4.0, 180.0, 0);
    ASSERT_TRUE(c.Calculate()) << (Shown().empty() ? "" : Shown().front());
    EXPECT_TRUE(Shown().empty());

    CTreForFellResult* r = c.Common();
    // fh,k = 0.082 x 350 x 4^-0.3 = 18.9349 (8.15); My,Rk = 0.45 x 600 x 4^2.6 = 9924.75 (8.14);
    // (8.6f) 1.15 sqrt(2 My fh d) = 1410.05 governs.
    ExpectClose(r->GetFloat(FELL_FH1), 18.93494, "fh1");
    ExpectClose(r->GetFloat(FELL_MY), 9924.754, "My");
    ExpectClose(r->GetFloat(FELL_FVRK), 1410.050, "Fv,Rk");
    // Grid 3 x 9 of 27 fitting positions; 7 required without n_ef (1.3 x 4000 / 0.6 / 1410.05
    // = 6.146); n_ef 7.0849 of 9 nails (Table 8.1, kef by 8.17).
    EXPECT_EQ(r->GetInt(FELL_NX), 3);
    EXPECT_EQ(r->GetInt(FELL_NY), 9);
    EXPECT_EQ(r->GetInt(FELL_REQUIRED_NO_NEF), 7);
    EXPECT_EQ(r->GetInt(FELL_USED), 9);
    ExpectClose(r->GetFloat(FELL_NEF), 7.084909, "n_ef");
    // 6500 / (7.0849 x 0.8 x 1410.05) = 0.8133; 5200 / (7.0849 x 0.6 x 1410.05) = 0.8675.
    ExpectClose(c.LoadCaseResult(0)->GetFloat(FRES_UTILISATION), 0.813307, "case 1");
    ExpectClose(c.LoadCaseResult(1)->GetFloat(FRES_UTILISATION), 0.867527, "case 2");
    ExpectClose(r->GetFloat(FELL_MAX_UTIL), 0.867527, "largest");
    // The program wrote its numbers into the geometry, and the results show while valid.
    EXPECT_EQ(c.Fastener()->GetInt(FGEOM_COLUMNS), 3);
    EXPECT_EQ(c.Fastener()->GetInt(FGEOM_ROWS), 9);
    EXPECT_TRUE(r->IsColumnAvailable(FELL_FVRK));

    // An input change clears the design; a calculation that cannot run leaves it cleared.
    c.Run()->GetForceSets()->RemoveAt(1, 0, nullptr);
    c.Run()->GetForceSets()->RemoveAt(0, 0, nullptr);
    EXPECT_FALSE(c.Calculate());
    EXPECT_EQ(c.Document().GetStatusFlags() & 1, 0);
    EXPECT_FALSE(r->IsColumnAvailable(FELL_FVRK));
}

}  // namespace
