// The calculation choices of the beam and the calculation they run: which status bits are valid
// afterwards for every combination of the two choices, the status word before the calculation,
// and the present kinds of combination, with the messages shown. The analysis is a recording
// stand-in that succeeds or fails as each case asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LastKBRec.h"
#include "statics/LasterKBList.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"
#include "statics/tests/statics_test_model.h"

namespace {

using CalculationTest = StaticsTest;

struct RecordingAnalysis : CBeamAnalysis {
    int RunStatics(CStatBjelkVxRec*) override {
        calls.push_back("statics");
        return staticsResult;
    }
    int CalcDeflectionPass(CStatBjelkVxRec*) override {
        calls.push_back("deflections");
        return deflectionResult;
    }
    int ShowsUltimateResults(CStatBjelkVxRec*) override { return 0; }
    int staticsResult = 1;
    int deflectionResult = 1;
    std::vector<std::string> calls;
};

// The beam program's document: its result bits are statics, deflections and timber design, and
// its calculation is the settings record's.
class CBeamCalcDocument : public CPxtDocument {
public:
    int Calculate() override {
        CVxRecordList* settings =
            static_cast<CStatBjelkVxRec*>(GetRunRecord())->GetList(kListCalcSettings);
        auto* choices = DynamicDowncast<CStaBjeBerRec>(settings->GetAt(0));
        return choices != nullptr ? choices->Calculate() : 0;
    }
};

// One span of 5 m on two free supports, a section, a material, one load case and the
// combinations the case asks for.
struct Beam {
    explicit Beam(std::vector<int> combinationTypes) {
        doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
        run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
        run->SetProgramType(0);
        CVxRecord* material = run->Materials()->GetAt(0);
        material->SetFloat(420, GENMAT_DENSITY);
        CVxRecord* section =
            static_cast<CVxRecordList*>(run->Geometries())->AddNew(true, 0, nullptr);
        section->SetFloat(180000, TGEOM_DIM1);
        section->SetFloat(5.4e9f, TGEOMKB_INERTIA);
        CStavVxElem* span = run->InsertSpan(run->Nodes()->GetCount(), 5000);
        span->SetUniformGeometry(section, 0);
        span->SetLink(material, STAV_MATERIAL);
        auto* lc = static_cast<CLastKBRec*>(run->LoadCases()->AddNew(true, 0, nullptr));
        lc->AddLoad(0, span)->SetFloat(5, ENKLAST_Q1);
        for (int type : combinationTypes) {
            auto* c = static_cast<CKombKBRec*>(run->Combinations()->AddNew(true, 0, nullptr));
            c->SetInt(type, KOMB_TYPE);
            c->AddEntry(lc, 1.5f, 1, 0.0f, 1.0f);
        }
        choices = DynamicDowncast<CStaBjeBerRec>(run->GetList(kListCalcSettings)->GetAt(0));
        if (choices != nullptr) choices->SetAnalysis(&analysis);
    }
    CBeamCalcDocument doc;
    CStatBjelkVxRec* run;
    CStaBjeBerRec* choices = nullptr;
    RecordingAnalysis analysis;
};

TEST_F(CalculationTest, TheSettingsRecordStartsWithBothChoicesSet) {
    Beam m({0, 1});
    ASSERT_NE(m.choices, nullptr);
    EXPECT_EQ(m.choices->GetInt(STABJEBER_STATICS), 1);
    EXPECT_EQ(m.choices->GetInt(STABJEBER_DEFLECTIONS), 1);
    EXPECT_EQ(m.choices->GetRecordFlags() & VXR_KEEP_STATUS, VXR_KEEP_STATUS);
    ASSERT_EQ(m.run->Validate(kCheckAll, 0), 1)
        << (m.run->GetValidationMessages().empty() ? 0u : m.run->GetValidationMessages()[0]);
}

TEST_F(CalculationTest, StatusBitsForEveryChoice) {
    struct Case {
        const char* name;
        std::vector<int> combinations;
        int statics, deflections;
        int validBefore;  // the kinds of result valid before
        int staticsResult;
        std::vector<std::string> calls;
        std::vector<std::string> messages;
        int valid;  // the kinds of result valid afterwards
    } const cases[] = {
        {"both",
         {0, 1},
         1,
         1,
         0,
         1,
         {"statics", "deflections"},
         {},
         kResultStatics | kResultDeflections},
        // Statics off, displacements on, statics valid from before: only the pass runs.
        {"deflections only",
         {0, 1},
         0,
         1,
         kResultStatics | kResultDesign,
         1,
         {"deflections"},
         {},
         kResultStatics | kResultDeflections},
        // Statics off, displacements on after an input change: 1858, nothing valid.
        {"deflections after a change",
         {0, 1},
         0,
         1,
         0,
         1,
         {},
         {"Inndata er endret. \nDa må du beregne statikken påny."},
         0},
        // Only serviceability combinations: 1854, statics valid, then the deflections.
        {"no ultimate combination",
         {1, 3},
         1,
         1,
         0,
         1,
         {"statics", "deflections"},
         {"Ingen bruddgrensekombinasjoner er definert. Statikkresultater bruker "
          "bruksgrensekombinasjoner."},
         kResultStatics | kResultDeflections},
        // No serviceability combination with displacements chosen: 1855, statics only.
        {"no serviceability combination",
         {0},
         1,
         1,
         kResultDeflections,
         1,
         {"statics"},
         {"Ingen bruksgrensekombinasjoner er definert. Nedbøyninger kan ikke beregnes."},
         kResultStatics},
        // A failed statics run makes nothing valid.
        {"statics failed",
         {0, 1},
         1,
         1,
         kResultStatics | kResultDeflections,
         0,
         {"statics"},
         {},
         0},
        // Nothing chosen: both old bits are kept.
        {"nothing chosen",
         {0, 1},
         0,
         0,
         kResultStatics | kResultDeflections,
         1,
         {},
         {},
         kResultStatics | kResultDeflections},
        // The statics run again without the displacements: the old deflections were computed on
        // sections that are now rebuilt, so their bit is not kept.
        {"statics again, deflections kept off",
         {0, 1},
         1,
         0,
         kResultStatics | kResultDeflections,
         1,
         {"statics"},
         {},
         kResultStatics},
    };
    for (const Case& c : cases) {
        Beam m(c.combinations);
        ASSERT_NE(m.choices, nullptr) << c.name;
        m.choices->SetBool(c.statics, STABJEBER_STATICS);
        m.choices->SetBool(c.deflections, STABJEBER_DEFLECTIONS);
        m.analysis.staticsResult = c.staticsResult;
        m.doc.SetStatusFlags(m.doc.GetStatusBits(c.validBefore));
        CScriptedMessageBox messages;
        m.doc.RunCalculation();
        EXPECT_EQ(m.analysis.calls, c.calls) << c.name;
        std::vector<std::string> shown;
        for (const auto& call : messages.Calls()) shown.push_back(call.text);
        EXPECT_EQ(shown, c.messages) << c.name;
        EXPECT_EQ(m.doc.GetValidResults(), c.valid) << c.name;
    }
}

TEST_F(CalculationTest, MessageIcons) {
    Beam m({1});
    m.choices->SetBool(0, STABJEBER_DEFLECTIONS);
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    Beam n({0});
    CScriptedMessageBox more;
    n.doc.RunCalculation();
    ASSERT_EQ(more.Calls().size(), 1u);
    EXPECT_EQ(more.Calls()[0].type, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
}

TEST_F(CalculationTest, InputThatFailsValidationRunsNothing) {
    Beam m({});  // no combination at all
    m.doc.SetStatusFlags(m.doc.GetStatusBits(kResultStatics | kResultDeflections));
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    EXPECT_TRUE(m.analysis.calls.empty());
    EXPECT_FALSE(messages.Calls().empty());
    EXPECT_EQ(m.doc.GetValidResults(), 0);
}

TEST_F(CalculationTest, WithoutAnAnalysisNothingIsValid) {
    Beam m({0, 1});
    m.choices->SetAnalysis(nullptr);
    m.doc.SetStatusFlags(m.doc.GetStatusBits(kResultStatics | kResultDeflections));
    m.doc.RunCalculation();
    EXPECT_EQ(m.doc.GetValidResults(), 0);
}

}  // namespace
