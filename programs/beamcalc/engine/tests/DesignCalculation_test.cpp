// The timber beam's design calculation: the status bits it reports for every road through it
// (design run through, a failed check, the design switched off with and without a valid design
// from before, no ultimate combination, statics switched off or failed), the messages it shows,
// the member checks of one input, and the cap on the passes back to the statics. The statics
// here is a stand-in that forms no section forces; the design of a real beam is in
// BeamDesign_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/tests/beam_design_test_model.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/TKapStavRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"

namespace {

using DesignCalculationTest = MemberTest;

const std::string kInputChanged = "Inndata er endret. \nDa må du beregne statikken påny.";
const std::string kChecksFailed =
    "Kunne ikke kontrollere bruddgrensetilfeller. Beregningene avbrytes.";
const std::string kNoUltimate =
    "Ingen bruddgrensekombinasjoner er definert. Statikkresultater bruker "
    "bruksgrensekombinasjoner.";
const std::string kNoSectionHolds = "Ingen tverrsnitt fra valgt dimensjonstabell holder";
const std::string kCapacityExceeded = "Kapasiteten er overskredet";
// The statics' own message when it fails (the stand-in's, as the real analysis's).
const std::string kPivotZero = "Feil ved matriseinvertering - Ett pivotelement er null.";

// A permanent load case and a dominant imposed load (category A, medium-term) with one
// combination of each type asked for.
void AddLoads(DesignBeam& m, const std::vector<int>& types) {
    CLastKBRec* g = m.AddLoadCase(1, 0, false, 0.4f);
    CLastKBRec* q = m.AddLoadCase(2, 2, true, 1.0f);
    for (int type : types) {
        CKombKBRec* c = m.AddCombination(type);
        c->AddEntry(g, type == 0 ? 1.35f : 1.0f, 0, 1.0f, 1.0f);
        c->AddEntry(q, type == 0 ? 1.5f : 1.0f, 1, 0.0f, 1.0f);
    }
}

std::vector<std::string> Texts(const CScriptedMessageBox& box) {
    std::vector<std::string> shown;
    for (const auto& call : box.Calls()) shown.push_back(call.text);
    return shown;
}

TEST_F(DesignCalculationTest, StatusBitsForEveryRoad) {
    struct Case {
        const char* name;
        std::vector<int> combinations;
        int statics, deflections, design;
        bool profile;       // the span's geometry has a profile with a section
        int staticsResult;  // 0: the statics fails
        int validBefore;    // the kinds of result valid before
        std::vector<std::string> messages;
        int valid;  // the kinds of result valid afterwards
    } const cases[] = {
        {"design runs through", {0, 1}, 1, 1, 1, true, 1, 0, {}, kAllResultKinds},
        // A profile without width: the member checks cannot be computed (and the member does
        // not hold).
        {"failed check",
         {0, 1},
         1,
         1,
         1,
         false,
         1,
         kAllResultKinds,
         {kCapacityExceeded, kChecksFailed},
         kResultStatics | kResultDeflections},
        {"design off keeps a valid design",
         {0, 1},
         1,
         1,
         0,
         true,
         1,
         kAllResultKinds,
         {},
         kAllResultKinds},
        {"design off without a design from before",
         {0, 1},
         1,
         1,
         0,
         true,
         1,
         kResultStatics | kResultDeflections,
         {},
         kResultStatics | kResultDeflections},
        // A failed run reports nothing valid, not even the design from before.
        {"design off, statics failed", {0, 1}, 1, 1, 0, true, 0, kAllResultKinds, {kPivotZero}, 0},
        {"no ultimate combination",
         {1},
         1,
         1,
         1,
         true,
         1,
         kAllResultKinds,
         {kNoUltimate},
         kResultStatics | kResultDeflections},
        {"no ultimate combination, design off",
         {1},
         1,
         1,
         0,
         true,
         1,
         kAllResultKinds,
         {kNoUltimate},
         kResultStatics | kResultDeflections},
        // Statics switched off without valid statics: the user is asked to run them.
        {"statics off after a change", {0, 1}, 0, 0, 1, true, 1, 0, {kInputChanged}, 0},
        // Statics asked for and failed: that failure has been told (and only that); no request
        // to run them.
        {"statics failed", {0, 1}, 1, 0, 1, true, 0, kAllResultKinds, {kPivotZero}, 0},
        // The deflection step has asked already: the request comes once.
        {"statics off, deflections on", {0, 1}, 0, 1, 1, true, 1, 0, {kInputChanged}, 0},
        // Statics off but valid from before: the design runs on them.
        {"statics valid from before",
         {0, 1},
         0,
         0,
         1,
         true,
         1,
         kResultStatics | kResultDeflections,
         {},
         kAllResultKinds},
    };
    for (const Case& c : cases) {
        DesignBeam m;
        AddLoads(m, c.combinations);
        // The project's copy of the profile loses its width.
        if (!c.profile) m.geometry->GetProfil()->SetFloat(0.0f, REKT_B);
        CRodOvoviBerRec* settings = m.Settings();
        ASSERT_NE(settings, nullptr) << c.name;
        StandInAnalysis analysis;
        analysis.staticsResult = c.staticsResult;
        settings->SetAnalysis(&analysis);
        settings->SetBool(c.statics, STABJEBER_STATICS);
        settings->SetBool(c.deflections, STABJEBER_DEFLECTIONS);
        settings->SetBool(c.design, RODBER_DESIGN);
        m.doc.SetStatusFlags(m.doc.GetStatusBits(c.validBefore));
        CScriptedMessageBox messages;
        m.doc.RunCalculation();
        EXPECT_EQ(Texts(messages), c.messages) << c.name;
        EXPECT_EQ(m.doc.GetValidResults(), c.valid) << c.name;
    }
}

TEST_F(DesignCalculationTest, SettingsColumnsAndDefaults) {
    DesignBeam m;
    CRodOvoviBerRec* settings = m.Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetInt(RODBER_DESIGN), 0);
    EXPECT_EQ(settings->GetInt(RODBER_INCREASE), 0);
    EXPECT_EQ(settings->GetColumnType(RODBER_DESIGN), 1);
    EXPECT_EQ(settings->GetColumnType(RODBER_INCREASE), 1);
    EXPECT_EQ(settings->GetRecordFlags() & VXR_KEEP_STATUS, VXR_KEEP_STATUS);
}

// A span that reports a stepped section on every dimensioning pass (as a table that never ends
// would).
class CSteppingSpan : public CDidArevezStavElem {
    VX_DECLARE_SERIAL(CSteppingSpan)
public:
    int CheckOrDimension(CVxRecord*, CVxRecord*, bool automatic, int* repeat) override {
        if (automatic && repeat != nullptr) *repeat = 1;
        return 1;
    }
};
VX_IMPLEMENT_SERIAL(CSteppingSpan, CDidArevezStavElem, 510 | VERSIONABLE_SCHEMA)

// The passes back to the statics stop after the table's length plus 2 with the last results
// and one warning that no section holds.
TEST_F(DesignCalculationTest, DimensioningPassesAreCappedByTheTable) {
    DesignBeam m({{0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}});
    AddLoads(m, {0, 1});
    auto* stepping = new CSteppingSpan;
    m.run->Members()->AddTail(stepping);
    ASSERT_EQ(m.run->Members()->GetCount(), 2);
    stepping->SetFloat(3000.0f, STAV_LENGTH);
    m.run->UpdateNodePositions(m.Span(), 0);
    ForEachRecord(m.run->GetList(kListNodes),
                  [](CVxRecord* node) { node->SetInt(kSupportFree, KNOPP_TYPE); });
    EXPECT_EQ(CRodOvoviBerRec::MaxDesignPasses(m.run), 3 + 2);
    StandInAnalysis analysis;
    m.Settings()->SetAnalysis(&analysis);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    m.Settings()->SetBool(1, RODBER_INCREASE);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    EXPECT_EQ(analysis.staticsRuns, 5);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{kNoSectionHolds});
    EXPECT_EQ(m.doc.GetValidResults(), kAllResultKinds);
}

// One member check input: its result is the one its column 2 links, even when an earlier input
// of the member names the same combination.
TEST_F(DesignCalculationTest, CheckOfOneInputWritesTheResultItLinks) {
    DesignBeam m;
    AddLoads(m, {0});
    CDidArevezStavElem* span = m.Span();
    CVxRecordList* inputs = span->GetList(kListMemberCheckInputs);
    ASSERT_EQ(inputs->GetCount(), 1);
    auto* first = static_cast<CTreKapStavRec*>(inputs->GetAt(0));
    auto* second = static_cast<CTreKapStavRec*>(inputs->AddNew(true, 0, nullptr));
    second->SetLink(first->GetLink(TKAPSTAV_COMBINATION), TKAPSTAV_COMBINATION);
    second->SetInt(3, KAPSTAV_DURATION);  // short-term: k_mod 0.9
    ASSERT_NE(second->GetResult(), nullptr);
    ASSERT_NE(second->GetResult(), first->GetResult());
    CScriptedMessageBox messages;
    int repeat = 0;
    EXPECT_EQ(span->CheckOrDimension(nullptr, second, false, &repeat), 1);
    EXPECT_EQ(repeat, 0);
    // f_m,y,d = k_mod f_m,k / gamma_M = 0.9 x 24 / 1.3 (EN 1995-1-1 2.4.1, Table 3.1).
    EXPECT_NEAR(second->GetResult()->GetFloat(STAVRES_FMD2), 0.9 * 24 / 1.3, 1e-4);
    EXPECT_FLOAT_EQ(first->GetResult()->GetFloat(STAVRES_FMD2), 0.0f);
}

// A combination whose member check input is missing cannot be given its section forces: 3001,
// and only the statics' bits are valid.
TEST_F(DesignCalculationTest, MissingMemberInputEndsTheDesignWithTheStaticsBits) {
    DesignBeam m;
    AddLoads(m, {0, 1});
    m.Span()->GetList(kListMemberCheckInputs)->RemoveAll();
    StandInAnalysis analysis;
    m.Settings()->SetAnalysis(&analysis);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    m.doc.SetStatusFlags(m.doc.GetStatusBits(kAllResultKinds));
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    EXPECT_EQ(Texts(messages),
              std::vector<std::string>{
                  "Kunne ikke lage snittkrefter for bruddkontroll. Beregningene avbrytes."});
    EXPECT_EQ(m.doc.GetValidResults(), kResultStatics | kResultDeflections);
}

}  // namespace
