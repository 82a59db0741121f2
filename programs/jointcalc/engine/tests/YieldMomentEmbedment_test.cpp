// Yield moments (EN 1995-1-1 8.14, 8.29, 8.30), the effective diameter of screws (8.7.1) and the
// embedment strengths of nails and bolts (8.15, 8.16, 8.20-8.22, 8.31-8.33, 8.36, 8.37).
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/jointcalc/engine/CFormlerTreForbGeo.h"
#include "programs/jointcalc/engine/CFormlerTreForbMat.h"
#include "programs/jointcalc/engine/ForbFastener.h"

using namespace jointcalc;

using namespace Forb;

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(YieldMoment, ByKindAndProfile) {
    const CFormlerTreForbGeo f;
    double my = 0.0;
    // Round nail d = 4, fu = 600: 0.3 * 600 * 4^2.6 = 6616.50.
    ASSERT_EQ(f.YieldMomentNails(kRoundSmooth, 600, 4, my), 1);
    EXPECT_NEAR(my, 6616.5025, 1e-3);
    ASSERT_EQ(f.YieldMomentNails(kProfiled, 600, 4, my), 1);
    EXPECT_NEAR(my, 6616.5025, 1e-3);
    // Square nail: 0.45 * 600 * 4^2.6 = 9924.75.
    ASSERT_EQ(f.YieldMomentNails(kSquareThreaded, 600, 4, my), 1);
    EXPECT_NEAR(my, 9924.7538, 1e-3);
    // Staple d = 2: 240 * 2^2.6 = 1455.09, whatever fu.
    ASSERT_EQ(f.YieldMomentStaples(900, 2, my), 1);
    EXPECT_NEAR(my, 1455.0879, 1e-3);
    // Bolt d = 12, fu = 400: 0.3 * 400 * 12^2.6 = 76745.42.
    ASSERT_EQ(f.YieldMomentBolts(400, 12, my), 1);
    EXPECT_NEAR(my, 76745.4233, 1e-2);
    // An undefined nail profile writes nothing.
    my = -1.0;
    EXPECT_EQ(f.YieldMomentNails(kProfileUndefined, 600, 4, my), 0);
    EXPECT_EQ(my, -1.0);
}

TEST(YieldMoment, ScrewsTakeTheEffectiveDiameter) {
    ForbFastenerGeometry screw;
    screw.kind = kScrews;
    screw.d = 8;
    screw.coreDiameter = 5.5;
    screw.threadLength = 50;
    // 80 mm into the point member: 30 mm of smooth shank < 4d = 32 -> d_ef = 1.1 * 5.5 = 6.05,
    // My = 0.3 * 500 * 6.05^2.6 = 16167.96 (bolt rules, d > 6).
    const double dEf = FormulaDiameter(screw, 80);
    EXPECT_NEAR(dEf, 6.05, 1e-12);
    double my = 0.0;
    ASSERT_EQ(CalcYieldMoment(screw, 500, dEf, my), 1);
    EXPECT_NEAR(my, 16167.9603, 1e-2);
    // 82 mm: the smooth shank reaches 32 = 4d, d itself counts: 0.3 * 500 * 8^2.6 = 33429.14.
    EXPECT_EQ(FormulaDiameter(screw, 82), 8.0);
    ASSERT_EQ(CalcYieldMoment(screw, 500, FormulaDiameter(screw, 82), my), 1);
    EXPECT_NEAR(my, 33429.1416, 1e-2);
    // Small screws follow the nail rule with the threaded profile: 0.3 fu d^2.6.
    screw.d = 4;
    ASSERT_EQ(CalcYieldMoment(screw, 600, 4, my), 1);
    EXPECT_NEAR(my, 6616.5025, 1e-3);
    // Other kinds use d as it is.
    ForbFastenerGeometry bolt;
    bolt.kind = kBolts;
    bolt.d = 12;
    EXPECT_EQ(FormulaDiameter(bolt, 10), 12.0);
}

TEST(Embedment, NailsByMemberKind) {
    const CFormlerTreForbMat f;
    struct Row {
        ForbMember member;
        bool predrilled;
        double expected;
        const char* hand;
    };
    const std::vector<Row> rows = {
        {{kSolidSoftwood, 350, 45}, false, 18.93494, "0.082 * 350 * 4^-0.3 (8.15)"},
        {{kGlulam, 350, 45}, true, 27.552, "0.082 * (1 - 0.04) * 350 (8.16)"},
        {{kPlywood, 410, 18}, false, 29.75490, "0.11 * 410 * 4^-0.3 (8.20)"},
        {{kHardboard, 0, 8}, false, 68.92190, "30 * 4^-0.3 * 8^0.6 (8.21)"},
        {{kOsb, 0, 18}, false, 32.88506, "65 * 4^-0.7 * 18^0.1 (8.22)"},
        {{kParticleboard, 0, 18}, false, 32.88506, "65 * 4^-0.7 * 18^0.1 (8.22)"},
        {{kSteelPlate, 0, 5}, false, 230.0, "steel plate"},
    };
    const ForbMember timber{kSolidSoftwood, 350, 45};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        ForbEmbedment e;
        ASSERT_EQ(f.EmbedmentNails(r.member, timber, 4, r.predrilled, e), 1);
        EXPECT_NEAR(e.fh1, r.expected, 1e-4);
        const double timberFh = r.predrilled ? 27.552 : 18.93494;
        EXPECT_NEAR(e.fh2, timberFh, 1e-4);
        EXPECT_NEAR(e.beta, timberFh / r.expected, 1e-5);
    }
}

TEST(Embedment, NailsThickerThan8mmStopWithAMessage) {
    CScriptedMessageBox box;
    const CFormlerTreForbMat f;
    const ForbMember timber{kSolidSoftwood, 350, 45};
    ForbEmbedment e{1, 1, 1};
    EXPECT_EQ(f.EmbedmentNails(timber, timber, 8.5, false, e), 0);
    EXPECT_EQ(e.fh1, 0.0);
    EXPECT_EQ(e.fh2, 0.0);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22455));
    EXPECT_FALSE(box.Calls()[0].text.empty());
    EXPECT_EQ(box.Calls()[0].type & MB_ICONMASK, unsigned(MB_ICONSTOP));
    // d = 8 is still a nail.
    EXPECT_EQ(f.EmbedmentNails(timber, timber, 8.0, false, e), 1);
    // An unknown member kind, or timber without a density, stops without a message of its own.
    EXPECT_EQ(f.EmbedmentNails({9, 350, 45}, timber, 4, false, e), 0);
    e.beta = 7.0;
    EXPECT_EQ(f.EmbedmentNails(timber, {kGlulam, 0, 45}, 4, false, e), 0);
    EXPECT_EQ(e.beta, 7.0);  // nothing divided by the missing strength
    EXPECT_EQ(e.fh2, 0.0);
    EXPECT_EQ(box.Calls().size(), 1u);
}

TEST(Embedment, BoltsAtTheLeastFavourableForceDirection) {
    const CFormlerTreForbMat f;
    // d = 12: fh,0 = 0.082 * (1 - 0.12) * rho; softwood k90 = 1.35 + 0.18 = 1.53 (8.33).
    const ForbMember c24{kSolidSoftwood, 350, 45};
    // Member 2 at 90 degrees, force along member 1: fh1 = 25.256, fh2 = 25.256 / 1.53 = 16.5072.
    const double along[] = {0.0};
    ForbEmbedment e;
    ASSERT_EQ(f.EmbedmentBolts(c24, c24, 12, {along, kPi / 2}, e), 1);
    EXPECT_NEAR(e.fh1, 25.256, 1e-4);
    EXPECT_NEAR(e.fh2, 16.50719, 1e-4);
    EXPECT_NEAR(e.beta, 16.50719 / 25.256, 1e-5);
    // Two force sets, along and at 30 degrees, members parallel: member 1 takes the smaller,
    // 25.256 / (1.53 * 0.25 + 0.75) = 22.3011 (8.31).
    const double two[] = {0.0, kPi / 6};
    ASSERT_EQ(f.EmbedmentBolts(c24, c24, 12, {two, 0.0}, e), 1);
    EXPECT_NEAR(e.fh1, 22.30110, 1e-4);
    EXPECT_NEAR(e.fh2, 22.30110, 1e-4);
    // A force set pointing the other way (negative angle) is the same line of action.
    const double back[] = {-kPi / 2};
    ASSERT_EQ(f.EmbedmentBolts(c24, c24, 12, {back, 0.0}, e), 1);
    EXPECT_NEAR(e.fh1, 16.50719, 1e-4);

    struct Row {
        ForbMember member;
        double expected;
        const char* hand;
    };
    // Force across the grain of member 2 (member 2 at 90 degrees), so k90 shows.
    const std::vector<Row> rows = {
        {{kHardwood, 700, 45}, 46.77037, "0.082 * 0.88 * 700 / (0.90 + 0.18)"},
        {{kLvl, 480, 45}, 23.40324, "0.082 * 0.88 * 480 / (1.30 + 0.18)"},
        {{kGlulam, 350, 45}, 16.50719, "0.082 * 0.88 * 350 / (1.35 + 0.18)"},
        {{kPlywood, 410, 18}, 39.688, "0.11 * (1 - 0.12) * 410 (8.36)"},
        {{kOsb, 0, 18}, 20.06854, "50 * 12^-0.6 * 18^0.2 (8.37)"},
        {{kHardboard, 0, 18}, 20.06854, "50 * 12^-0.6 * 18^0.2 (8.37)"},
        {{kSteelPlate, 0, 8}, 230.0, "steel plate"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        ASSERT_EQ(f.EmbedmentBolts(c24, r.member, 12, {along, kPi / 2}, e), 1);
        EXPECT_NEAR(e.fh2, r.expected, 1e-4);
    }
}

TEST(Embedment, BoltsThickerThan30mmStopWithAMessage) {
    CScriptedMessageBox box;
    const CFormlerTreForbMat f;
    const ForbMember c24{kSolidSoftwood, 350, 45};
    const double along[] = {0.0};
    ForbEmbedment e;
    EXPECT_EQ(f.EmbedmentBolts(c24, c24, 31, {along, 0.0}, e), 0);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22456));
    EXPECT_FALSE(box.Calls()[0].text.empty());
    EXPECT_EQ(f.EmbedmentBolts(c24, c24, 30, {along, 0.0}, e), 1);
    // Without force sets the strength stays at the start value 1e19.
    EXPECT_EQ(MinEmbedmentAtAngle(25.0, 1.5, 0.0, {}), 1e19);
}
