// A whole connection designed through the program's document and records as the user enters it:
// the nailed right-angle joint whose numbers ConnectionDesign_test works by hand from
// EN 1995-1-1 section 8, entered through the forms' columns and calculated by the calculation
// command.
#include "programs/jointcalc/engine/ConnectionModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/document_reopen.h"
#include "platform/exceptions.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/ForbinKnuteElem.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbMatRec.h"
#include "programs/jointcalc/engine/TreForbindResult.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTverrBerRec.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "programs/jointcalc/engine/tests/right_angle_joint.h"
#include "timber/TreMaterVxRec.h"

using namespace jointcalc;

using namespace Forb;

namespace {

using ConnectionModelTest = ForbRecordTest;

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::fabs(expected))) << what;
}

TEST_F(ConnectionModelTest, ANailedRightAngleJointDesignedThroughTheDocument) {
    // The right-angle nailed joint; the program chooses the number.
    ConnectionModel c;
    EnterRightAngleNailedJoint(c);
    ASSERT_TRUE(c.Calculate()) << (Shown().empty() ? "" : Shown().front());
    EXPECT_TRUE(Shown().empty());

    CTreForFellResult* r = c.Common();
    // fh,k = 0.082 x 350 x 4^-0.3 = 18.9349 (8.15); My,Rk = 0.45 x 600 x 4^2.6 = 9924.75 (8.14);
    // (8.6f) 1.15 sqrt(2 My fh d) = 1410.05 governs.
    ExpectClose(r->GetFloat(FELL_FH1), 18.93494, "fh1");
    ExpectClose(r->GetFloat(FELL_MY), 9924.754, "My");
    ExpectClose(r->GetFloat(FELL_FVRK), 1410.050, "Fv,Rk");
    // Grid 3 x 9 of 27 fitting positions; 7 required without n_ef (1.3 x 4000 / 0.6 / 1410.05
    // = 6.146); 7 nails placed no two in one row along member 1 and 85 mm = 21.25d apart along
    // member 2 (Table 8.1: kef = 1), so n_ef = 7 (the placement is worked in
    // ConnectionDesign_test).
    EXPECT_EQ(r->GetInt(FELL_NX), 3);
    EXPECT_EQ(r->GetInt(FELL_NY), 9);
    EXPECT_EQ(r->GetInt(FELL_REQUIRED_NO_NEF), 7);
    EXPECT_EQ(r->GetInt(FELL_USED), 7);
    ExpectClose(r->GetFloat(FELL_NEF), 7.0, "n_ef");
    // 6500 / (7 x 0.8 x 1410.05) = 0.8232; 5200 / (7 x 0.6 x 1410.05) = 0.8781.
    ExpectClose(c.LoadCaseResult(0)->GetFloat(FRES_UTILISATION), 6500.0 / (7 * 0.8 * 1410.050),
                "case 1");
    ExpectClose(c.LoadCaseResult(1)->GetFloat(FRES_UTILISATION), 5200.0 / (7 * 0.6 * 1410.050),
                "case 2");
    ExpectClose(r->GetFloat(FELL_MAX_UTIL), 5200.0 / (7 * 0.6 * 1410.050), "largest");
    // The program wrote its numbers into the geometry, and the results show while valid.
    EXPECT_EQ(c.Fastener()->GetInt(FGEOM_COLUMNS), 3);
    EXPECT_EQ(c.Fastener()->GetInt(FGEOM_ROWS), 9);
    EXPECT_TRUE(r->IsColumnAvailable(FELL_FVRK));

    // An input change clears the design; a calculation that cannot run leaves it cleared.
    c.Run()->GetForceSets()->RemoveAt(1, 0, nullptr);
    c.Run()->GetForceSets()->RemoveAt(0, 0, nullptr);
    EXPECT_FALSE(c.Calculate());
    EXPECT_FALSE(c.Document().AreDesignResultsValid());
    EXPECT_FALSE(r->IsColumnAvailable(FELL_FVRK));
}

// A calculation the design refuses after it began to write (a nail 100 long in two members of
// 45: the penetration step, after the placement laid out its grid and, choosing, wrote N.x and
// N.y) leaves the document as it was, with and without the program choosing: the numbers the
// user typed, the run record's bytes, the status word and the undo history, whose last edit
// still undoes.
TEST_F(ConnectionModelTest, ACalculationRefusedAfterThePlacementLeavesTheDocumentAsItWas) {
    for (bool choose : {true, false}) {
        ConnectionModel c;
        EnterRightAngleNailedJoint(c);
        c.SetFastenerNumbers(2, 3);
        ASSERT_TRUE(c.Calculate(false));
        CVxUndoList& undo = c.Document().GetUndoList();
        {
            CVxUndoActionScope edit(&undo, 27446);
            c.SetLength(100.0);
        }
        c.Run()->GetCalculationSettings()->ChangeInt(choose ? 1 : 0, ConnectionModel::kEdit,
                                                     nullptr, TVERRBER_CHOOSE);
        const std::vector<std::uint8_t> bytes = document_reopen::RunRecordBytes(c.Document());
        const int status = c.Document().GetStatusFlags();
        ASSERT_EQ(undo.GetUndoCount(), 1);
        const std::size_t shown = Shown().size();

        c.Document().OnCalculate();

        ASSERT_EQ(Shown().size(), shown + 1) << choose;
        EXPECT_EQ(Shown().back(), LoadString(kMsgProtruding)) << choose;
        EXPECT_EQ(c.Fastener()->GetInt(FGEOM_COLUMNS), 2) << choose;
        EXPECT_EQ(c.Fastener()->GetInt(FGEOM_ROWS), 3) << choose;
        EXPECT_EQ(document_reopen::RunRecordBytes(c.Document()), bytes) << choose;
        EXPECT_EQ(c.Document().GetStatusFlags(), status) << choose;
        ASSERT_EQ(undo.GetUndoCount(), 1) << choose;
        EXPECT_EQ(undo.GetUndoLabel(), 27446u) << choose;
        c.Document().OnEditUndo();
        EXPECT_FLOAT_EQ(c.Fastener()->GetFloat(FGEOM_NAIL_LENGTH), 90.0f) << choose;
    }
}

TEST_F(ConnectionModelTest, TheLaidOutGroupReadsByName) {
    ConnectionModel c;
    EnterRightAngleNailedJoint(c);
    // Nothing to read before a design.
    EXPECT_THROW(c.Group(), std::logic_error);
    EXPECT_THROW(c.RequiredDistances(0), std::logic_error);
    ASSERT_TRUE(c.Calculate());

    // EN 1995-1-1 Table 8.2, d = 4 < 5 mm, rho_k = 350 <= 420, not predrilled; both forces act
    // along member 1 toward its end (the -4 kN at 180 degrees is the same direction).
    const double d = 4.0;
    const auto table82 = [&](double alphaDeg) {
        const double a = alphaDeg * std::numbers::pi / 180.0;
        const double cs = std::cos(a), sn = std::sin(a);
        ForbSpacings s;
        s.a1 = 5.0 * (1.0 + std::fabs(cs)) * d;
        s.a2 = 5.0 * d;
        s.a3 = cs >= 0.0 ? (10.0 + 5.0 * cs) * d : 10.0 * d;  // loaded / unloaded end
        const double loaded = (5.0 + 2.0 * std::fabs(sn)) * d, unloaded = 5.0 * d;
        s.a4Side1 = sn < 0.0 ? loaded : unloaded;
        s.a4Side2 = sn < 0.0 ? unloaded : loaded;
        return s;
    };
    // Member 1 sees the force at 180 degrees to its grain, member 2 (at 90) at 270 degrees.
    const ForbSpacings expected[2] = {table82(180.0), table82(270.0)};
    for (int part = 0; part < 2; ++part) {
        const ForbSpacings s = c.RequiredDistances(part);
        const std::string p = "part " + std::to_string(part + 1);
        ExpectClose(s.a1, expected[part].a1, (p + " a1").c_str());
        ExpectClose(s.a2, expected[part].a2, (p + " a2").c_str());
        ExpectClose(s.a3, expected[part].a3, (p + " a3").c_str());
        ExpectClose(s.a4Side1, expected[part].a4Side1, (p + " a4 side 1").c_str());
        ExpectClose(s.a4Side2, expected[part].a4Side2, (p + " a4 side 2").c_str());
    }
    EXPECT_THROW(c.RequiredDistances(2), std::out_of_range);

    // The grid: along member 1 across member 2's width 150 mm less its edge distances, across
    // member 1's width 210 mm less its own; s_x = max(a1 of 1, a2 of 2), s_y = max(a2 of 1, a1 of
    // 2) at right angles, stretched to fill the rectangle.
    const double x0 = expected[1].a4Side2, x1 = 150.0 - expected[1].a4Side1;
    const double y0 = expected[0].a4Side1, y1 = 210.0 - expected[0].a4Side2;
    const double columns = std::trunc((x1 - x0) / std::max(expected[0].a1, expected[1].a2)) + 1;
    const double rows = std::trunc((y1 - y0) / std::max(expected[0].a2, expected[1].a1)) + 1;
    const ConnectionModel::FastenerGroup g = c.Group();
    ExpectClose(g.x0, x0, "x0");
    ExpectClose(g.x1, x1, "x1");
    ExpectClose(g.y0, y0, "y0");
    ExpectClose(g.y1, y1, "y1");
    EXPECT_EQ(g.columns, columns);
    EXPECT_EQ(g.rows, rows);
    ExpectClose(g.spacingAlong, (x1 - x0) / (columns - 1), "s_x");
    ExpectClose(g.spacingAcross, (y1 - y0) / (rows - 1), "s_y");
    EXPECT_EQ(g.fitting, columns * rows);
    // 7 nails of the 27 positions, the k-th on position p = floor((2k - 1) 27 / 14) (column p /
    // rows, row p % rows): (0,1) (0,5) (1,0) (1,4) (1,8) (2,3) (2,7). No two share a row along
    // member 1; along member 2 (the columns) neighbours stand 4 rows apart, more than 14d
    // (Table 8.1, k_ef = 1): n_ef = 7 along and across.
    EXPECT_EQ(g.requiredWithoutNef, 7);
    EXPECT_EQ(g.used, 7);
    EXPECT_EQ(g.required, 7);
    ASSERT_GT(4.0 * g.spacingAcross, 14.0 * d);
    ExpectClose(g.nef, 7.0, "n_ef");

    // An input change clears the design, and the group with it.
    c.SetDiameter(4.2);
    EXPECT_THROW(c.Group(), std::logic_error);
}

// The values of every int, bool and float column of a record, in declaration order.
std::vector<double> ColumnValues(CVxRecord* record) {
    std::vector<double> values;
    for (std::uint16_t column : record->GetRecordInfo()->GetDeclarationOrder()) {
        const CVxColInfo* info = record->GetColInfo(column);
        if (info->m_type == VXCOL_FLOAT)
            values.push_back(record->GetFloat(column));
        else if (info->m_type == VXCOL_INT || info->m_type == VXCOL_BOOL)
            values.push_back(record->GetInt(column));
    }
    return values;
}

// A named input: its setter, the record that holds it, a value within its input limits and
// its column in each kind's record (none, nails, bolts, screws, dowels, staples; -1 none).
struct NamedInput {
    const char* name;
    void (*set)(ConnectionModel&, double);
    bool inMaterial;
    double value;
    int column[6];
};

constexpr int kNo = -1;
const NamedInput kInputs[] = {
    {"diameter",
     [](ConnectionModel& c, double v) { c.SetDiameter(v); },
     false,
     5.5,
     {11, 11, 11, 11, 11, 11}},
    {"number along",
     [](ConnectionModel& c, double v) { c.SetFastenerNumbers(int(v), 2); },
     false,
     3,
     {12, 12, 12, 12, 12, 12}},
    {"number across",
     [](ConnectionModel& c, double v) { c.SetFastenerNumbers(2, int(v)); },
     false,
     4,
     {13, 13, 13, 13, 13, 13}},
    {"pattern",
     [](ConnectionModel& c, double v) { c.SetPattern(int(v)); },
     false,
     2,
     {14, 14, 14, 14, 14, 14}},
    {"length",
     [](ConnectionModel& c, double v) { c.SetLength(v); },
     false,
     80,
     {kNo, 15, kNo, 15, 15, 15}},
    {"shank profile",
     [](ConnectionModel& c, double v) { c.SetShankProfile(int(v)); },
     false,
     2,
     {kNo, 16, kNo, kNo, kNo, kNo}},
    {"head diameter",
     [](ConnectionModel& c, double v) { c.SetHeadDiameter(v); },
     false,
     11,
     {kNo, 17, kNo, 16, kNo, kNo}},
    {"washer diameter",
     [](ConnectionModel& c, double v) { c.SetWasherDiameter(v); },
     false,
     36,
     {kNo, kNo, 15, kNo, kNo, kNo}},
    {"two-sided",
     [](ConnectionModel& c, double v) { c.SetTwoSided(v != 0); },
     false,
     1,
     {kNo, 18, kNo, 17, kNo, 18}},
    {"staggered",
     [](ConnectionModel& c, double v) { c.SetStaggered(v != 0); },
     false,
     1,
     {kNo, 19, kNo, kNo, kNo, kNo}},
    {"thread length",
     [](ConnectionModel& c, double v) { c.SetThreadLength(v); },
     false,
     50,
     {kNo, kNo, kNo, 18, kNo, kNo}},
    {"core diameter",
     [](ConnectionModel& c, double v) { c.SetCoreDiameter(v); },
     false,
     4.5,
     {kNo, kNo, kNo, 19, kNo, kNo}},
    {"crown width",
     [](ConnectionModel& c, double v) { c.SetCrownWidth(v); },
     false,
     12,
     {kNo, kNo, kNo, kNo, kNo, 16}},
    {"crown angle",
     [](ConnectionModel& c, double v) { c.SetCrownAngle(v); },
     false,
     45,
     {kNo, kNo, kNo, kNo, kNo, 17}},
    {"f_u,k",
     [](ConnectionModel& c, double v) { c.SetTensileStrength(v); },
     true,
     520,
     {5, 5, 5, 5, 5, 5}},
    {"gamma_M",
     [](ConnectionModel& c, double v) { c.SetFastenerMaterialFactor(v); },
     true,
     1.3,
     {6, 6, 6, 6, 6, 6}},
    {"withdrawal",
     [](ConnectionModel& c, double v) { c.SetWithdrawalIncluded(v != 0); },
     true,
     1,
     {7, 7, 7, 7, 7, 7}},
    {"bolt grade",
     [](ConnectionModel& c, double v) { c.SetBoltGrade(int(v)); },
     true,
     4,
     {kNo, kNo, 4, kNo, kNo, kNo}},
    // Before the strengths: while set, they fix them.
    {"f_ax,k from rho",
     [](ConnectionModel& c, double v) { c.SetWithdrawalStrengthFromDensity(v != 0); },
     true,
     0,
     {kNo, 11, kNo, kNo, kNo, kNo}},
    {"f_head,k from rho",
     [](ConnectionModel& c, double v) { c.SetHeadPullThroughStrengthFromDensity(v != 0); },
     true,
     0,
     {kNo, 12, kNo, kNo, kNo, kNo}},
    {"f_ax,k",
     [](ConnectionModel& c, double v) { c.SetWithdrawalStrength(v); },
     true,
     3.5,
     {kNo, 8, kNo, 8, kNo, 8}},
    {"f_head,k",
     [](ConnectionModel& c, double v) { c.SetHeadPullThroughStrength(v); },
     true,
     12,
     {kNo, 9, kNo, 9, kNo, 9}},
    {"rho_a",
     [](ConnectionModel& c, double v) { c.SetStrengthDensity(v); },
     true,
     420,
     {kNo, kNo, kNo, 10, kNo, kNo}},
    {"predrilled",
     [](ConnectionModel& c, double v) { c.SetPredrilled(v != 0); },
     true,
     1,
     {kNo, 10, kNo, 11, kNo, kNo}},
};

TEST_F(ConnectionModelTest, NamedSettersReachTheirKindsColumnsAndRefuseTheRest) {
    for (int kind : {kNails, kBolts, kScrews, kDowels, kStaples}) {
        ConnectionModel c;
        c.SetFastenerKind(kind);
        ASSERT_EQ(c.Fastener()->GetFastenerKind(), kind);
        ASSERT_EQ(c.FastenerMaterial()->GetFastenerKind(), kind);
        for (const NamedInput& input : kInputs) {
            const std::string what = std::string(input.name) + ", kind " + std::to_string(kind);
            CVxRecord* record =
                input.inMaterial ? static_cast<CVxRecord*>(c.FastenerMaterial()) : c.Fastener();
            const int column = input.column[kind];
            if (column == kNo) {
                const std::vector<double> geometry = ColumnValues(c.Fastener());
                const std::vector<double> material = ColumnValues(c.FastenerMaterial());
                EXPECT_THROW(input.set(c, input.value), ConnectionModel::Refused) << what;
                EXPECT_EQ(ColumnValues(c.Fastener()), geometry) << what;
                EXPECT_EQ(ColumnValues(c.FastenerMaterial()), material) << what;
                continue;
            }
            EXPECT_NO_THROW(input.set(c, input.value)) << what;
            const double stored = record->GetColInfo(column)->m_type == VXCOL_FLOAT
                                      ? record->GetFloat(column)
                                      : record->GetInt(column);
            EXPECT_NEAR(stored, input.value, 1e-6) << what;
        }
        EXPECT_TRUE(Shown().empty()) << kind;
    }
}

TEST_F(ConnectionModelTest, RefusalsSayWhatAndWhy) {
    ConnectionModel c;
    c.SetFastenerKind(kNails);
    try {
        c.SetCoreDiameter(4.0);
        ADD_FAILURE() << "a nail has no core diameter";
    } catch (const ConnectionModel::Refused& e) {
        EXPECT_EQ(std::string(e.what()), "the core diameter is not an input of nails");
    }
    // A value outside the input limits (gamma_M of the connection: user limits 1.1 to 1.5) is
    // refused as the form's edit refuses it, and the record keeps its value.
    c.SetFastenerMaterialFactor(1.3);
    EXPECT_THROW(c.SetFastenerMaterialFactor(1.6), ConnectionModel::Refused);
    EXPECT_THROW(c.SetFastenerMaterialFactor(1.05), ConnectionModel::Refused);
    EXPECT_FLOAT_EQ(c.FastenerMaterial()->GetGammaM(), 1.3f);
    EXPECT_THROW(c.SetDiameter(-1.0), ConnectionModel::Refused);
    EXPECT_FLOAT_EQ(c.Fastener()->GetDiameter(), 0.0f);
    EXPECT_TRUE(Shown().empty());
    // Nails whose f_ax,k and f_head,k are found from the density (the default) take no values
    // of their own: the design would overwrite them.
    c.SetWithdrawalStrengthFromDensity(true);
    c.SetHeadPullThroughStrengthFromDensity(true);
    EXPECT_THROW(c.SetWithdrawalStrength(3.0), ConnectionModel::Refused);
    EXPECT_THROW(c.SetHeadPullThroughStrength(12.0), ConnectionModel::Refused);
    c.SetWithdrawalStrengthFromDensity(false);
    c.SetWithdrawalStrength(3.0);
    EXPECT_FLOAT_EQ(c.FastenerMaterial()->GetFloat(FMAT_FAX), 3.0f);
    // A bolt grade writes the grade's f_u,k (8.8: 830 N/mm2), which then is no input of its own.
    c.SetFastenerKind(kBolts);
    c.SetTensileStrength(500.0);
    c.SetBoltGrade(4);
    EXPECT_FLOAT_EQ(c.FastenerMaterial()->GetFloat(FMAT_FUK), 830.0f);
    EXPECT_THROW(c.SetTensileStrength(500.0), ConnectionModel::Refused);
    EXPECT_FLOAT_EQ(c.FastenerMaterial()->GetFloat(FMAT_FUK), 830.0f);
    EXPECT_THROW(c.SetMemberMaterialFactor(2, 1.3), ConnectionModel::Refused);
}

// Parallel members with the largest overhang the input allows (1000 m): the grid runs from
// member 1's end, x0 = a3 - 1000 m = about -1e6 mm, to ten widths, 2100 mm, in spacings of
// s_x = 40 mm (a1 of member 1 along the force), some 25000 columns of 6 rows (y from 20 to 130 mm
// in 20 mm), 150000 points, more than any connection has: the design stops with 22444 instead of
// laying them out. With an overhang of 0.5 m the joint is designed.
TEST_F(ConnectionModelTest, AGridOfMorePointsThanAnyConnectionHasStopsTheDesign) {
    ConnectionModel c;
    EnterRightAngleNailedJoint(c);
    c.SetMember(1, 0.5, 0.0);
    c.SetMember(0, 1000.0, 0.0);
    EXPECT_FALSE(c.Calculate());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], LoadString(22444));
    EXPECT_FALSE(c.Document().AreDesignResultsValid());
    EXPECT_EQ(c.Common()->GetPositions()->GetCount(), 0);
    c.SetMember(0, 0.5, 0.0);
    EXPECT_TRUE(c.Calculate()) << Shown().back();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_GT(c.Common()->GetPositions()->GetCount(), 0);
}

// The text a file refused as damaged shows: it names the file.
std::string DamagedFileText(const std::string& path) {
    return "Filen " + path + " er ikke et dokument for dette programmet, eller den er skadet.";
}

// The document the fuzzer found: parallel members, member 1 reaching 1.4e10 m past member 2
// (the overhang's limits are -1000 to 1000 m). The file is refused as damaged and nothing of it
// is kept; the design never meets the grid of 3.5e11 columns it would have laid out.
TEST_F(ConnectionModelTest, TheFuzzersDocumentWithAnOverhangBeyondItsLimitIsRefused) {
    const std::string path =
        std::string(VX_CONNECTION_DOCUMENT_SEEDS) + "/parallel-members-overhang-far-beyond-limit";
    CVxTreForbiDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), DamagedFileText(path));
}

// A member's own columns and its cross-section's sizes written into a saved connection as no form
// would let them be typed, then the file opened: inside the declared limits it opens with the
// value, outside them (or a number that is none) it is refused as damaged. The user limits of the
// overhang and the angle are those declared (-1000 to 1000 m, 0 to 360 degrees); the end cut is 0
// or 1.
struct MemberFileCase {
    const char* what;
    int part;
    int column;
    float value;  // written as an int for the end cut
    bool opens;
    bool section = false;  // a column of the member's cross-section
};

const MemberFileCase kMemberFileCases[] = {
    {"overhang 1000 m", 0, FSTAV_OVERHANG, 1000.0f, true},
    {"overhang -1000 m", 1, FSTAV_OVERHANG, -1000.0f, true},
    {"overhang 1000.5 m", 0, FSTAV_OVERHANG, 1000.5f, false},
    {"overhang -1000.5 m", 1, FSTAV_OVERHANG, -1000.5f, false},
    {"overhang 1.4e10 m", 0, FSTAV_OVERHANG, 1.4e10f, false},
    {"overhang not a number", 1, FSTAV_OVERHANG, std::nanf(""), false},
    {"overhang infinite", 0, FSTAV_OVERHANG, -HUGE_VALF, false},
    {"angle 0", 1, FSTAV_ANGLE, 0.0f, true},
    {"angle 360", 1, FSTAV_ANGLE, 360.0f, true},
    {"angle -1", 1, FSTAV_ANGLE, -1.0f, false},
    {"angle 360.5", 0, FSTAV_ANGLE, 360.5f, false},
    {"end cut 0", 0, FSTAV_OBLIQUE, 0.0f, true},
    {"end cut 2", 0, FSTAV_OBLIQUE, 2.0f, false},
    {"end cut -1", 1, FSTAV_OBLIQUE, -1.0f, false},
    // The cross-section's width and thickness are never below 0; their upper limit (10000 m) is
    // a user limit only.
    {"width 0", 0, FGEO_WIDTH, 0.0f, true, true},
    {"width 20000 m", 1, FGEO_WIDTH, 20000.0f, true, true},
    {"width -0.001 m", 0, FGEO_WIDTH, -0.001f, false, true},
    {"thickness -1e30 m", 1, FGEO_THICKNESS, -1e30f, false, true},
    {"thickness infinite", 0, FGEO_THICKNESS, HUGE_VALF, false, true},
};

TEST_F(ConnectionModelTest, AMemberReadFromAFileIsCheckedAgainstItsColumnsLimits) {
    for (const MemberFileCase& m : kMemberFileCases) {
        const std::string path = Root() + "/member.vxq";
        {
            ConnectionModel c;
            EnterRightAngleNailedJoint(c);
            if (m.section)
                c.Section(m.part)->SetFloat(m.value, m.column);
            else if (m.column == FSTAV_OBLIQUE)
                c.Member(m.part)->SetInt(static_cast<std::int32_t>(m.value), m.column);
            else
                c.Member(m.part)->SetFloat(m.value, m.column);
            ASSERT_TRUE(c.Document().OnSaveDocument(path)) << m.what;
        }
        const std::size_t shown = Shown().size();
        CVxTreForbiDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.OnOpenDocument(path), m.opens) << m.what;
        if (m.opens) {
            ASSERT_NE(doc.GetRun(), nullptr);
            CVxRecord* member = m.section
                                    ? static_cast<CVxRecord*>(doc.GetRun()->GetSection(m.part))
                                    : doc.GetRun()->GetMember(m.part);
            ASSERT_NE(member, nullptr) << m.what;
            if (m.column == FSTAV_OBLIQUE)
                EXPECT_EQ(member->GetInt(m.column), static_cast<std::int32_t>(m.value)) << m.what;
            else
                EXPECT_EQ(member->GetFloat(m.column), m.value) << m.what;
            EXPECT_EQ(Shown().size(), shown) << m.what;
        } else {
            ASSERT_EQ(Shown().size(), shown + 1) << m.what;
            EXPECT_EQ(Shown().back(), DamagedFileText(path)) << m.what;
        }
    }
}

TEST_F(ConnectionModelTest, ANewConnectionSavesAndReopens) {
    auto makeNew = [] {
        auto doc = std::make_shared<CVxTreForbiDoc>();
        return doc->OnNewDocument() ? doc : nullptr;
    };
    auto make = [] {
        auto doc = std::make_shared<CVxTreForbiDoc>();
        return doc->OnNewDocument() ? doc : nullptr;
    };
    document_reopen::ExpectNewDocumentReopens(makeNew, make, Root(), "connection");
}

// The fastener material's f_u,k lies within 100 to 2000 MPa and its gamma_M within 0.1 to 100,
// whatever the user's own (narrower) limits.
TEST_F(ConnectionModelTest, TheFastenerMaterialReadFromAFileIsCheckedAgainstItsDeclaredLimits) {
    auto filled = [] {
        auto model = std::make_shared<ConnectionModel>();
        EnterRightAngleNailedJoint(*model);
        return std::shared_ptr<CPxtDocument>(model, &model->Document());
    };
    auto make = [] {
        auto doc = std::make_shared<CVxTreForbiDoc>();
        return doc->OnNewDocument() ? doc : nullptr;
    };
    document_reopen::ExpectStoredNumbersCheckedOnOpen(
        filled, make,
        [](CPxtDocument& doc) -> CVxRecord* {
            CTreForbindelVxRec* run = static_cast<CVxTreForbiDoc&>(doc).GetRun();
            return run != nullptr ? run->GetFastenerMaterial() : nullptr;
        },
        {{"f_u,k 100", FMAT_FUK, 100.0, true},
         {"f_u,k 2000", FMAT_FUK, 2000.0, true},
         {"f_u,k 99", FMAT_FUK, 99.0, false},
         {"f_u,k 2001", FMAT_FUK, 2001.0, false},
         {"f_u,k NaN", FMAT_FUK, std::nan(""), false},
         {"gamma_M 100", FMAT_GAMMA_M, 100.0, true},
         {"gamma_M 0", FMAT_GAMMA_M, 0.0, false}},
        Root(), "fastener material");
}

// A part's material inputs as the material form offers them: the factor for every kind, the
// three strengths the class does not fix for timber, f_c,90,k for panels, rho_k for the panels
// that carry a density (LVL, plywood); nothing but the factor for a steel plate.
struct MemberInput {
    const char* name;
    void (*set)(ConnectionModel&, int, double);
    int column;
    int firstKind, lastKind;  // the material kinds that have it
    double value;
};

const MemberInput kMemberInputs[] = {
    {"gamma_M", [](ConnectionModel& c, int p, double v) { c.SetMemberMaterialFactor(p, v); },
     TREMAT_GAMMA_M, kSolidSoftwood, kSteelPlate, 1.35},
    {"f_t,0,k",
     [](ConnectionModel& c, int p, double v) { c.SetMemberTensileStrengthParallel(p, v); },
     TREMAT_FT0K, kSolidSoftwood, kGlulam, 15.5},
    {"f_t,90,k",
     [](ConnectionModel& c, int p, double v) { c.SetMemberTensileStrengthPerpendicular(p, v); },
     TREMAT_FT90K, kSolidSoftwood, kGlulam, 0.45},
    {"f_c,0,k",
     [](ConnectionModel& c, int p, double v) { c.SetMemberCompressiveStrengthParallel(p, v); },
     TREMAT_FC0K, kSolidSoftwood, kGlulam, 22.5},
    {"f_c,90,k",
     [](ConnectionModel& c, int p, double v) { c.SetMemberCompressiveStrengthPerpendicular(p, v); },
     TREMAT_FC90K, kLvl, kOsb, 3.5},
    {"rho_k", [](ConnectionModel& c, int p, double v) { c.SetMemberDensity(p, v); }, TREMAT_RHOK,
     kLvl, kPlywood, 480},
};

TEST_F(ConnectionModelTest, MemberMaterialInputsByKind) {
    for (int kind = kSolidSoftwood; kind <= kSteelPlate; ++kind) {
        ConnectionModel c;
        c.SetMaterial(1, kind, 0, 0);
        ASSERT_EQ(c.Run()->GetMaterial(1)->GetInt(TREMAT_KIND), kind);
        for (const MemberInput& input : kMemberInputs) {
            const std::string what = std::string(input.name) + ", kind " + std::to_string(kind);
            CVxRecord* material = c.Run()->GetMaterial(1);
            if (kind < input.firstKind || kind > input.lastKind) {
                const std::vector<double> before = ColumnValues(material);
                EXPECT_THROW(input.set(c, 1, input.value), ConnectionModel::Refused) << what;
                EXPECT_EQ(ColumnValues(material), before) << what;
                continue;
            }
            EXPECT_NO_THROW(input.set(c, 1, input.value)) << what;
            EXPECT_FLOAT_EQ(material->GetFloat(input.column), static_cast<float>(input.value))
                << what;
        }
    }
}

}  // namespace
