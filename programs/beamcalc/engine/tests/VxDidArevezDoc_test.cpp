// The timber beam document: the model a new document takes (and the model choice before it),
// the warning texts of the timber checks, the calculation road through the settings record, and
// saving and opening through the archive.
#include "programs/beamcalc/engine/VxDidArevezDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/data/KjoringRecord.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/tests/beam_design_test_model.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "statics/GenMatKBRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "timber/TreMatEUKonstrRec.h"

namespace {

using VxDidArevezDocTest = MemberTest;

// Lists are read through their first record here; the tests then downcast it to see which class
// the run record put there.
CVxRecord* Head(CDidArevezVxRec* run, int list) {
    return run->GetList(list)->GetHead();
}

// Each case starts from a remembered model, lets the dialog callback answer with its own model and
// title, and reads the outcome back from the run record. In the second case type 4 is remembered
// and 0 is chosen, so a document that ignored the answer would fail.
TEST_F(VxDidArevezDocTest, NewDocumentTakesTheChosenModel) {
    struct Case {
        const char* name;
        int preset;         // the model of the previous new document
        int chosen;         // the model the dialog returns
        std::string title;  // typed into the dialog; empty keeps the default
        int annex;
        std::string heading;
    } const cases[] = {
        {"timber beam, default title", 4, 4, "", 1, "Dimensjonering av rodovovie"},
        {"statics beam, default title", 4, 0, "", 0, "Statikk for kontinuerlig bjelke"},
        {"timber beam, own title", 0, 4, "Takbjelke", 0, "Takbjelke"},
    };
    for (const Case& c : cases) {
        CVxDidArevezDoc doc;
        // The title is left empty on purpose: the callback must still be shown the default title
        // of the preset type, which OnNewDocument has to fill in.
        doc.newModel = {c.preset, c.annex, ""};
        int shownWith = -1;
        std::string shownTitle;
        // The callback stands in for the dialog. It first notes what it was offered and then
        // overwrites it, so the offered values can be checked after the call.
        doc.chooseModel = [&](DidArevezNewModel& model) {
            shownWith = model.programType;
            shownTitle = model.title;
            model.programType = c.chosen;
            // An empty case title must be replaced by the default of the chosen type, because
            // model.title still holds the default of the preset. In the second case it arrives
            // with the title of type 4 and leaves with that of type 0.
            model.title = c.title.empty() ? CVxDidArevezDoc::GetDefaultTitle(c.chosen) : c.title;
            return true;
        };
        ASSERT_TRUE(doc.OnNewDocument()) << c.name;
        EXPECT_EQ(shownWith, c.preset) << c.name;
        EXPECT_EQ(shownTitle, CVxDidArevezDoc::GetDefaultTitle(c.preset)) << c.name;
        CDidArevezVxRec* run = doc.GetRun();
        ASSERT_NE(run, nullptr) << c.name;
        EXPECT_EQ(run->GetProgramType(), c.chosen) << c.name;
        EXPECT_EQ(run->GetNationalAnnex(), c.annex) << c.name;
        EXPECT_EQ(run->GetText(KJ_HEADER), c.heading) << c.name;
        EXPECT_EQ(doc.m_comment, c.heading) << c.name;
        // The choice is kept as the starting point for the next new document.
        EXPECT_EQ(doc.newModel.programType, c.chosen) << c.name;
        // Filling a new document goes through the record's setters, yet it must neither mark the
        // document as changed nor leave a step to undo.
        EXPECT_FALSE(doc.IsModified()) << c.name;
        EXPECT_EQ(doc.GetUndoList().GetUndoCount(), 0) << c.name;
        CVxRecord* settings = Head(run, kListCalcSettings);
        CVxRecord* material = Head(run, kListMaterials);
        if (c.chosen == kProgramTimber) {
            EXPECT_NE(DynamicDowncast<CRodOvoviBerRec>(settings), nullptr) << c.name;
            auto* timber = DynamicDowncast<CTreMatEUKonstrRec>(material);
            ASSERT_NE(timber, nullptr) << c.name;
            // The first material takes the annex at once.
            EXPECT_EQ(timber->GetInt(TREMAT_ANNEX), c.annex) << c.name;
        } else {
            // The settings record is checked both ways: it must not be the timber class, and it
            // must be the statics one.
            EXPECT_EQ(DynamicDowncast<CRodOvoviBerRec>(settings), nullptr) << c.name;
            EXPECT_NE(DynamicDowncast<CStaBjeBerRec>(settings), nullptr) << c.name;
            EXPECT_NE(DynamicDowncast<CGenMatKBRec>(material), nullptr) << c.name;
        }
    }
}

// The callback changes the model before it cancels. newModel must still hold the timber type of a
// fresh document, so changes made in a cancelled dialog may not reach it.
TEST_F(VxDidArevezDocTest, CancelledModelChoiceMakesNoDocument) {
    CVxDidArevezDoc doc;
    doc.chooseModel = [](DidArevezNewModel& model) {
        model.programType = kProgramStatics;
        return false;
    };
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_EQ(doc.newModel.programType, kProgramTimber);
}

TEST_F(VxDidArevezDocTest, WarningTextsByKind) {
    const struct {
        unsigned bit;
        std::string text;
    } cases[] = {
        {1, "Slankheten er større enn 200"},
        {2, "Kapasiteten er overskredet"},
        {4, "Ingen tverrsnitt fra valgt dimensjonstabell holder"},
        {8,
         "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke søke etter andre "
         "dimensjoner."},
        {16,
         "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke finne nødvendig "
         "informasjon om tverrsnittet."},
    };
    CVxDidArevezDoc doc;
    for (const auto& c : cases) {
        // A new box for each pass makes Calls() start empty, so the count below belongs to this
        // bit alone.
        CScriptedMessageBox messages;
        // Forgets what was shown in the pass before; the two calls that follow share one memory,
        // and the second must stay silent.
        doc.ClearShownWarnings();
        doc.WarnOnce(c.bit, false, 0);
        doc.WarnOnce(c.bit, false, 0);
        ASSERT_EQ(messages.Calls().size(), 1u) << c.bit;
        EXPECT_EQ(messages.Calls()[0].text, c.text);
    }
    // A bit beyond the five listed has no text, which is answered with 0.
    EXPECT_EQ(doc.GetWarningText(32, 0), 0);
}

TEST_F(VxDidArevezDocTest, CalculationNeedsCompleteInputAndTheSettingsDialog) {
    DesignBeam m;
    StandInAnalysis analysis;
    m.Settings()->SetAnalysis(&analysis);
    // No load case and no combination yet: nothing is calculated.
    EXPECT_FALSE(m.doc.CanCalculate());
    EXPECT_EQ(m.doc.Calculate(), 0);
    EXPECT_EQ(analysis.staticsRuns, 0);

    // One load case with one combination that refers to it is enough to make the input complete.
    CLastKBRec* g = m.AddLoadCase(1, 0, false, 0.4f);
    m.AddCombination(1)->AddEntry(g, 1.0f, 0, 1.0f, 1.0f);
    EXPECT_TRUE(m.doc.CanCalculate());
    // The settings dialog runs with undo recording suspended; Cancel calculates nothing.
    bool suspended = false;
    // The undo state can only be seen while the dialog is up, so the callback records it. The flag
    // starts as false, so a callback that is never called also fails the test.
    m.doc.askSettings = [&](CBjelkeDocument& d) {
        suspended = d.GetUndoList().IsSuspended() && d.GetUndoList().IsDisabled();
        return false;
    };
    CScriptedMessageBox messages;
    m.doc.RunCalculation();
    EXPECT_TRUE(suspended);
    EXPECT_EQ(analysis.staticsRuns, 0);
    // The suspension must be lifted on the cancelled road too, or later edits would not be
    // recorded.
    EXPECT_FALSE(m.doc.GetUndoList().IsSuspended());
    // OK: the settings record's calculation runs and its bits are the document's.
    m.doc.askSettings = [](CBjelkeDocument&) { return true; };
    m.doc.RunCalculation();
    EXPECT_EQ(analysis.staticsRuns, 1);
    // Compared for equality and not by mask, so a further result bit would fail the test as well.
    EXPECT_EQ(m.doc.GetValidResults(), kResultStatics | kResultDeflections);
}

// The reliability value 1, changed in one undo action, serves twice: it gives the history a step
// that saving must clear, and it is the mark looked for in the reopened file.
TEST_F(VxDidArevezDocTest, SavingClearsTheHistoryAndOpeningSetsTheNextModel) {
    CVxDidArevezDoc doc;
    doc.newModel = {kProgramStatics, 1, ""};
    ASSERT_TRUE(doc.OnNewDocument());
    CVxUndoList& undo = doc.GetUndoList();
    // The change has to lie between BeginAction and EndAction to count as one step; the count of 1
    // below makes sure there is something for the save to clear.
    ASSERT_TRUE(undo.BeginAction(27446));
    doc.GetRun()->ChangeInt(1, VXC_AFTER, nullptr, STATBJ_RELIABILITY);
    undo.EndAction();
    ASSERT_EQ(undo.GetUndoCount(), 1);
    const std::string path =
        (std::filesystem::temp_directory_path() / "beamfacade-doc.vxr").string();
    CScriptedMessageBox messages;
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(undo.GetUndoCount(), 0);

    CVxDidArevezDoc reopened;
    // Type and title differ from those of the saved document, so the values expected below can
    // only come from opening the file.
    reopened.newModel = {kProgramTimber, 1, "Gammel tittel"};
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    // The file can go at once, since the checks below read the record in memory.
    std::filesystem::remove(path);
    ASSERT_NE(reopened.GetRun(), nullptr);
    EXPECT_EQ(reopened.GetRun()->GetProgramType(), kProgramStatics);
    EXPECT_EQ(reopened.GetRun()->GetInt(STATBJ_RELIABILITY), 1);
    EXPECT_EQ(reopened.GetRun()->GetText(KJ_HEADER), "Statikk for kontinuerlig bjelke");
    // File New after the open makes a document of the same model, with its default title.
    EXPECT_EQ(reopened.newModel.programType, kProgramStatics);
    EXPECT_EQ(reopened.newModel.title, "");
}

}  // namespace
