// The engine facade's inputs by name and its deflections: every number is a closed form of the
// Euler-Bernoulli beam derived here, deflections downward negative as the records keep them.
#include "statics/BeamModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/tests/document_reopen.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "statics/ConjugateBeam.h"
#include "statics/EnkKombVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStavKB.h"
#include "statics/StavVxElem.h"
#include "statics/tests/beam_analysis_values.h"
#include "statics/tests/statics_test_model.h"

namespace {

using namespace beam_test;
using BeamModelTest = StaticsTest;

struct DeflectionCase {
    std::string name;
    std::function<void(BeamModel&, int)> build;
    std::function<double(int span, double x)> w;  // mm, downward negative
    double scale;                                 // the largest |w|, for the tolerance
    int extremeSpan;                              // where the largest |w| lies
    double extremeX;
};

std::vector<DeflectionCase> DeflectionCases() {
    std::vector<DeflectionCase> cases;
    // Simply supported, uniform: w = −q·x·(L³ − 2·L·x² + x³)/(24EI), extreme 5qL⁴/(384EI) at L/2.
    cases.push_back(
        {"simple span",
         [](BeamModel& b, int g) {
             b.AddSpan(L);
             b.AddUniform(g, 0, q);
         },
         [](int, double x) { return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); },
         5 * q * L * L * L * L / (384 * EI), 0, L / 2});
    // Fixed at x = 0, free support at L: w = −q·x²·(3L² − 5L·x + 2x²)/(48EI); its slope
    // x·(8x² − 15L·x + 6L²) vanishes at x = L·(15 − √33)/16.
    {
        const double xm = L * (15 - std::sqrt(33.0)) / 16;
        cases.push_back({"propped cantilever",
                         [](BeamModel& b, int g) {
                             b.AddSpan(L);
                             b.SetSupport(0, Support::Fixed);
                             b.AddUniform(g, 0, q);
                         },
                         [](int, double x) {
                             return -q * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48 * EI);
                         },
                         q * xm * xm * (3 * L * L - 5 * L * xm + 2 * xm * xm) / (48 * EI), 0, xm});
    }
    // Span L on two supports and an overhang a with P at its tip. The span bends under the
    // hogging support moment P·a only: w = P·a·x·(L² − x²)/(6EI·L) (up), so the support turns the
    // overhang down by θ = P·a·L/(3EI); the overhang adds its own cantilever bending:
    // w(u) = −θ·u − P·u²·(3a − u)/(6EI), the tip −P·a²·(L + a)/(3EI).
    {
        const double a = 2000;
        const double theta = P * a * L / (3 * EI);
        cases.push_back({"overhang with a tip load",
                         [a](BeamModel& b, int g) {
                             b.AddSpan(L);
                             b.AddSpan(a);
                             b.SetSupport(2, Support::Cantilever);
                             b.AddPoint(g, 1, a, PkN);
                         },
                         [a, theta](int span, double x) {
                             if (span == 0) return P * a * x * (L * L - x * x) / (6 * EI * L);
                             return -theta * x - P * x * x * (3 * a - x) / (6 * EI);
                         },
                         P * a * a * (L + a) / (3 * EI), 1, a});
    }
    return cases;
}

TEST_F(BeamModelTest, LoadCaseDeflectionsMatchClosedForms) {
    for (const DeflectionCase& c : DeflectionCases()) {
        SCOPED_TRACE(c.name);
        BeamModel b;
        Prepared(b);
        const int g = b.AddLoadCase("G");
        c.build(b, g);
        b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
        ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
        const double tol = 1e-2 * c.scale;  // the curvature is lumped at the stations
        for (int s = 0; s < b.SpanCount(); ++s) {
            const std::vector<BeamModel::Deflection> w = b.LoadCaseDeflections(s, g);
            ASSERT_GE(w.size(), 3u) << s;
            EXPECT_EQ(w.front().x, 0.0);
            EXPECT_NEAR(w.back().x, b.Span(s)->GetLength(), 1e-3);
            for (const BeamModel::Deflection& d : w)
                EXPECT_NEAR(d.w, c.w(s, d.x), tol) << "span " << s << " x " << d.x;
        }
        const BeamModel::Deflection extreme =
            BeamModel::ExtremeDeflection(b.LoadCaseDeflections(c.extremeSpan, g));
        EXPECT_NEAR(extreme.x, c.extremeX, 1e-2 * L);
        EXPECT_NEAR(extreme.w, -c.scale, tol);
    }
}

// A characteristic combination of the permanent case alone (factor 1): both load states of the
// deflection records are the simple span's w(x) = −q·x·(L³ − 2·L·x² + x³)/(24EI).
TEST_F(BeamModelTest, CombinationDeflectionsAreTheRecordsOfTheDeflectionPass) {
    BeamModel b;
    Prepared(b);
    b.AddSpan(L);
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, q);
    const int sls = b.AddCombination("SLS", 1);
    b.AddEntry(sls, g, 1.0f, 0);
    ASSERT_EQ(b.Calculate(), kResultStatics | kResultDeflections);
    const double wMax = 5 * q * std::pow(L, 4) / (384 * EI);
    for (int state = 0; state < 2; ++state) {
        const std::vector<BeamModel::Deflection> w = b.CombinationDeflections(0, sls, state);
        ASSERT_GE(w.size(), 3u);
        for (const BeamModel::Deflection& d : w)
            EXPECT_NEAR(d.w,
                        -q * d.x * (L * L * L - 2 * L * d.x * d.x + std::pow(d.x, 3)) / (24 * EI),
                        1e-2 * wMax)
                << "state " << state << " x " << d.x;
        const BeamModel::Deflection extreme = BeamModel::ExtremeDeflection(w);
        EXPECT_NEAR(extreme.x, L / 2, 1e-2 * L);
        EXPECT_NEAR(extreme.w, -wMax, 1e-2 * wMax);
    }
    // Not a combination of the beam: nothing.
    EXPECT_TRUE(b.CombinationDeflections(0, 7).empty());
}

// The parabola through three stations: w = −(x − 2)² + 4 sampled at 0, 1, 3 has its top at 2.
TEST_F(BeamModelTest, TheExtremeLiesAtTheTopOfTheParabola) {
    const std::vector<BeamModel::Deflection> w = {{0, 0}, {1, 3}, {3, 3}, {4, 0}};
    const BeamModel::Deflection top = BeamModel::ExtremeDeflection(w);
    EXPECT_NEAR(top.x, 2, 1e-12);
    EXPECT_NEAR(top.w, 4, 1e-12);
    // At the end of the stations the station itself; none gives 0.
    const BeamModel::Deflection end = BeamModel::ExtremeDeflection({{0, 0}, {1, -1}, {2, -5}});
    EXPECT_EQ(end.x, 2);
    EXPECT_EQ(end.w, -5);
    EXPECT_EQ(BeamModel::ExtremeDeflection({}).w, 0);
}

// A span ends at the inner faces of its supports, half a support width inside each node; two
// supports whose half widths add up to more than their distance are refused ("Noen opplegg
// overlapper hverandre"), touching ones pass.
TEST_F(BeamModelTest, SupportWidthsSetTheFacesAndTheOverlapCheck) {
    BeamModel b;
    Prepared(b);
    b.AddSpan(L);
    EXPECT_EQ(b.SupportWidth(0), 300);  // a new node's
    b.SetSupportWidth(0, 200);
    b.SetSupportWidth(1, 400);
    EXPECT_EQ(b.SupportWidth(1), 400);
    auto* statics = DynamicDowncast<CStatikkStavKB>(b.Span(0)->GetStatikkObject());
    ASSERT_NE(statics, nullptr);
    EXPECT_FLOAT_EQ(statics->GetStartPosition(kEndInnerFace), 200.0f / 2);
    EXPECT_FLOAT_EQ(statics->GetEndPosition(kEndInnerFace), L - 400.0f / 2);
    EXPECT_FLOAT_EQ(statics->GetStartPosition(kEndOuterFace), -200.0f / 2);

    struct Case {
        double width;
        bool passes;
    } const cases[] = {{300, false}, {250, true}, {200, true}};  // spans of 250 mm
    for (const Case& c : cases) {
        BeamModel s;
        Prepared(s);
        s.AddSpan(250);
        s.AddSpan(250);
        for (int n = 0; n < 3; ++n) s.SetSupportWidth(n, c.width);
        const int g = s.AddLoadCase("G");
        s.AddUniform(g, 0, q);
        s.AddEntry(s.AddCombination("ULS", 0), g, 1.0f, 0);
        EXPECT_EQ(s.Run()->Validate(kCheckMainGeometry, 0), c.passes ? 1 : 0) << c.width;
        const std::vector<unsigned>& ids = s.Run()->GetValidationMessages();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 1815u), c.passes ? 0 : 1) << c.width;
        EXPECT_EQ(s.Calculate() != 0, c.passes) << c.width;
    }
}

// The script at the head of the facade's header runs: statics and deflections valid, the
// loaded first span deflects downward (negative) between its supports and not at them.
TEST_F(BeamModelTest, TheHeadersScriptRuns) {
    // clang-format off
    BeamModel b; b.SetNationalAnnex("NS-EN"); b.SetMaterial(11000, 420);
    b.SetSectionValues(0, 180000, 5.4e9); b.AddSpan(6000); b.AddSpan(4000);
    b.SetSupport(2, Support::Fixed); b.SetSupportWidth(1, 200);
    int g = b.AddLoadCase("G", 1); b.AddUniform(g, 0, 10.0); b.GenerateCombinations();
    int bits = b.Calculate(); auto w = b.LoadCaseDeflections(0, g);  // both kinds valid; mm, up +
    // clang-format on
    EXPECT_EQ(bits, kResultStatics | kResultDeflections);
    ASSERT_GE(w.size(), 3u);
    EXPECT_NEAR(w.front().w, 0, 1e-9);
    EXPECT_NEAR(w.back().w, 0, 1e-9);
    EXPECT_LT(w[w.size() / 2].w, 0);
}

// The annex by name decides the generated factors: with a leading variable action the permanent
// one takes ξ·1.35, ξ = 0.85 in EN (1.1475, also for SS-EN, computed with the EN factors) and
// 0.89 in NS-EN (1.2015); without a leading action 1.35 in every annex.
TEST_F(BeamModelTest, TheAnnexChosenByNameDecidesTheGeneratedFactors) {
    struct Case {
        const char* annex;
        double xiGamma;
    } const cases[] = {{"EN", 0.85 * 1.35}, {"NS-EN", 0.89 * 1.35}, {"SS-EN", 0.85 * 1.35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.annex);
        BeamModel b;
        b.AddSpan(L);
        ASSERT_TRUE(b.SetNationalAnnex(c.annex));
        EXPECT_EQ(b.NationalAnnex(), c.annex);
        const int g = b.AddLoadCase("G", 1, false);
        b.AddLoadCase("Q", 3, true);
        ASSERT_GE(b.GenerateCombinations(), 2);
        // The first generated combination has no leading action, the second is led by Q.
        auto gammaOfG = [&](int combination) {
            CVxRecordList* entries = b.Combination(combination)->GetEntries();
            for (int e = 0; e < entries->GetCount(); ++e)
                if (entries->GetAt(e)->GetLink(ENK_LOADCASE) ==
                    static_cast<CVxRecord*>(b.LoadCase(g)))
                    return entries->GetAt(e)->GetDouble(ENK_GAMMA_MAX);
            return -1.0;
        };
        EXPECT_NEAR(gammaOfG(0), 1.35, 1e-6);
        EXPECT_NEAR(gammaOfG(1), c.xiGamma, 1e-6);
    }
    BeamModel b;
    EXPECT_EQ(b.NationalAnnex(), "NS-EN");  // a new beam's
    EXPECT_FALSE(b.SetNationalAnnex("DK-EN"));
    EXPECT_FALSE(b.SetNationalAnnex("ns-en"));
    EXPECT_EQ(b.NationalAnnex(), "NS-EN");
}

// ---- the file ----

// A beam document as the facade makes it, to open a file into.
std::shared_ptr<CPxtDocument> NewBeamDocument() {
    auto model = std::make_shared<BeamModel>();
    return std::shared_ptr<CPxtDocument>(model, &model->Document());
}

// Load cases and combinations changed their layout in 617: the old beam has none.
TEST_F(BeamModelTest, AFileOfAnOlderVersionSavesAndReopens) {
    BeamModel b;
    b.AddSpan(6000);
    b.AddSpan(4000);
    document_reopen::ExpectOldFileSavesAndReopens(
        b.Document(), NewBeamDocument, document_reopen::MakeBeamVersion616, Root(), "beam");
}

TEST_F(BeamModelTest, ACalculatedBeamReopensWithItsResults) {
    BeamModel b;
    b.AddSpan(6000);
    b.AddUniform(b.AddLoadCase("G", 1), 0, 10.0);
    b.GenerateCombinations();
    ASSERT_EQ(b.Calculate(), kResultStatics | kResultDeflections);
    document_reopen::ExpectReopensWithItsResults(b.Document(), NewBeamDocument, Root(), "beam");
}

TEST_F(BeamModelTest, ANewBeamSavesAndReopens) {
    document_reopen::ExpectNewDocumentReopens(NewBeamDocument, NewBeamDocument, Root(), "beam");
}

// A span, a support and the material with numbers at and beyond their columns' declared limits:
// the length and the support's spring and width are never below 0, E never below 0.1 MPa; the
// density's lower limit (100) and the spring's upper one are the user's only, so 0 and 1e30 open.
TEST_F(BeamModelTest, NumbersReadFromAFileAreCheckedAgainstTheirDeclaredLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto filled = [] {
        auto model = std::make_shared<BeamModel>();
        model->AddSpan(6000);
        return std::shared_ptr<CPxtDocument>(model, &model->Document());
    };
    auto run = [](CPxtDocument& doc) { return static_cast<CStatBjelkVxRec*>(doc.GetRunRecord()); };
    using document_reopen::ExpectStoredNumbersCheckedOnOpen;
    ExpectStoredNumbersCheckedOnOpen(
        filled, NewBeamDocument, [&](CPxtDocument& doc) { return run(doc)->Members()->GetAt(0); },
        {{"length 0", STAV_LENGTH, 0.0, true},
         {"length -0.5", STAV_LENGTH, -0.5, false},
         {"length NaN", STAV_LENGTH, nan, false}},
        Root(), "span");
    ExpectStoredNumbersCheckedOnOpen(
        filled, NewBeamDocument,
        [&](CPxtDocument& doc) { return run(doc)->GetList(kListNodes)->GetAt(0); },
        {{"spring 0", KNOPP_SPRING, 0.0, true},
         {"spring 1e30", KNOPP_SPRING, 1e30, true},
         {"spring -1", KNOPP_SPRING, -1.0, false},
         {"width 0", KNOPP_WIDTH, 0.0, true},
         {"width -0.001", KNOPP_WIDTH, -0.001, false},
         {"width infinite", KNOPP_WIDTH, std::numeric_limits<float>::infinity(), false}},
        Root(), "support");
    ExpectStoredNumbersCheckedOnOpen(
        filled, NewBeamDocument, [&](CPxtDocument& doc) { return run(doc)->Materials()->GetAt(0); },
        {{"E 0.1", GENMAT_E, 0.1, true},
         {"E 0.09", GENMAT_E, 0.09, false},
         {"E NaN", GENMAT_E, nan, false},
         {"density 0", GENMAT_DENSITY, 0.0, true},
         {"density -1", GENMAT_DENSITY, -1.0, false}},
        Root(), "material");
}

// A number no input of the program could give is damage: the file is refused with the archive
// error, whichever record holds it.
TEST_F(BeamModelTest, AFileWithAnImpossibleNumberIsRefused) {
    struct Case {
        const char* what;
        std::function<void(BeamModel&)> damage;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"length NaN", [&](BeamModel& b) { b.Span(0)->SetFloat(nan, STAV_LENGTH); }},
        {"length infinite", [&](BeamModel& b) { b.Span(0)->SetFloat(-inf, STAV_LENGTH); }},
        {"support type -1", [](BeamModel& b) { b.Node(0)->SetInt(-1, KNOPP_TYPE); }},
        {"support type -2^31",
         [](BeamModel& b) {
             b.Node(1)->SetInt(std::numeric_limits<std::int32_t>::min(), KNOPP_TYPE);
         }},
        {"support type 7", [](BeamModel& b) { b.Node(1)->SetInt(7, KNOPP_TYPE); }},
    };
    for (const Case& c : cases) {
        BeamModel b;
        b.AddSpan(6000);
        c.damage(b);
        const std::string path = Root() + "/damaged.vxr";
        ASSERT_TRUE(b.Save(path)) << c.what;
        CScriptedMessageBox messages;
        std::shared_ptr<CPxtDocument> opened = NewBeamDocument();
        EXPECT_FALSE(opened->OnOpenDocument(path)) << c.what;
        ASSERT_EQ(messages.Calls().size(), 1u) << c.what;
        EXPECT_EQ(
            messages.Calls()[0].text,
            "Filen " + path + " er ikke et dokument for dette programmet, eller den er skadet.")
            << c.what;
    }
}

}  // namespace

// A calculation builds 21 stations along a span whatever its length, and at most two beside
// every point or moment load; a beam whose count could pass CStatBjelkVxRec::kMaxStations is
// refused before anything is built, with message 1821. Near the cap every load sits at the
// same place (the count is what the loads could add at most).
TEST_F(BeamModelTest, ABeamThatCouldPassTheStationCapIsRefusedBeforeAnythingIsBuilt) {
    struct Case {
        const char* name;
        std::vector<double> lengths;
        int pointLoads;
        long long stations;  // 21 per span + 2 per point load
    } const cases[] = {
        {"6 m with one point load", {6000}, 1, 21 + 2},
        {"the span grid's longest span, 100 m", {100000}, 1, 21 + 2},
        {"a span of 1e9 mm", {1e9}, 1, 21 + 2},
        {"one span just under the cap", {6000}, 49989, 21 + 2 * 49989},
        {"one span just over the cap", {6000}, 49990, 21 + 2 * 49990},
        {"two spans at the cap", {6000, 4000}, 49979, 42 + 2 * 49979},
        {"two spans just over the cap", {6000, 4000}, 49980, 42 + 2 * 49980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel b;
        Prepared(b);
        for (double length : c.lengths) b.AddSpan(length);
        const int g = b.AddLoadCase("G");
        const int spans = b.SpanCount();
        for (int i = 0; i < c.pointLoads; ++i) b.AddPoint(g, i % spans, 1000, PkN);
        b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
        EXPECT_EQ(b.Run()->StationsAtMost(), c.stations);
        const bool over = c.stations > CStatBjelkVxRec::kMaxStations;
        EXPECT_EQ(b.Run()->Validate(kCheckInput, 0), over ? 0 : 1);
        if (!over && c.stations > 1000) continue;  // calculating these is the benchmark's part
        CScriptedMessageBox box;
        const int bits = b.Calculate();
        if (over) {
            EXPECT_EQ(bits, 0);
            ASSERT_EQ(box.Calls().size(), 1u);
            EXPECT_EQ(box.Calls()[0].text, LoadString(1821));
            EXPECT_TRUE(b.Stations(0, g).empty()) << "no station was built";
        } else {
            // One point load 1000 mm from the start lies between stations: two beside it.
            EXPECT_EQ(bits & kResultStatics, kResultStatics);
            EXPECT_EQ(static_cast<long long>(b.Stations(0, g).size()), c.stations);
        }
    }
}
