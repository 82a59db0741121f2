// The cross-section run record: a new document's records, the validation kinds and their
// messages, the annex change, the input limits and a save and reopen.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/strings.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTveStavElem.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "statics/StaticsRun.h"
#include "statics/VxTverrElem.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreMatEuroRec.h"

using namespace sectioncalc;

namespace {

// A new document must be usable as it stands: each input list the calculation needs starts with
// one record, and the section point at x 0 already links to the geometry. Load sets are left to
// the user, so they and their member inputs start empty.
TEST_F(SectionTest, NewDocumentHoldsOneRecordOfEachAndNoLoadSet) {
    CVxTreTverrDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CTreTverrAnalVxRec* run = doc.GetRun();
    ASSERT_NE(run, nullptr);
    // The braces turn each list number into a plain int, so the initialiser list has one element
    // type; a failure prints the number of the list concerned.
    for (int list : {int{kListCalculationOptions}, int{kListPrintOptions}, int{kListMaterials},
                     int{kListGeometries}, int{kListMembers}})
        EXPECT_EQ((*run->GetSubListPtr(list))->GetCount(), 1) << list;
    EXPECT_NE(dynamic_cast<CTreTveGeom_REKT_Rec*>(run->GetFirstGeometry()), nullptr);
    EXPECT_NE(dynamic_cast<CTreTveStavElem*>(run->GetFirstMember()), nullptr);
    EXPECT_EQ(run->GetFirstMaterial()->GetInt(TREMAT_KIND), 0);
    // Service class 3 (index 2) is the default a new material gets.
    EXPECT_EQ(run->GetFirstMaterial()->GetInt(TREMAT_SERVICE), 2);
    CVxTverrElem* section = run->GetFirstSectionPoint();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetX(), 0.0f);
    EXPECT_EQ(section->GetLink(TVERR_GEOMETRY), run->GetFirstGeometry());
    EXPECT_EQ(run->GetLoadSetList()->GetCount(), 0);
    EXPECT_EQ(run->GetMemberCheckInputList()->GetCount(), 0);
    EXPECT_EQ(run->GetNationalAnnex(), 1);
    // Filling the document with its default records must not count as a change by the user.
    EXPECT_FALSE(doc.IsModified());
}

// Validate returns 1 for a pass and 0 for a failure. A new document fails because its load set
// list is empty, and the test relies on one call reporting everything that is missing rather than
// stopping at the first fault.
TEST_F(SectionTest, ValidateShowsWhatIsMissingInOrder) {
    CVxTreTverrDoc doc;
    doc.OnNewDocument();
    CTreTverrAnalVxRec* run = doc.GetRun();
    EXPECT_EQ(run->Validate(kValidateAll), 0);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{LoadString(1650), LoadString(1651)}));
    EXPECT_EQ(IconOf(1650), unsigned{MB_ICONSTOP});
    // The quiet kinds answer without a message; an unknown kind always passes.
    EXPECT_EQ(run->Validate(kValidateGeometry), 0);
    EXPECT_EQ(run->Validate(kValidateLoadSets), 0);
    EXPECT_EQ(run->Validate(kValidateMaterial), 1);
    EXPECT_EQ(run->Validate(2), 1);
    EXPECT_EQ(run->Validate(kValidateResults), 0);
    // Still the two messages of the first call: the calls in between, three of which returned 0,
    // added none.
    EXPECT_EQ(box.Calls().size(), 2u);
}

TEST_F(SectionTest, ValidatePassesWithSectionAndLoadSetUnlessTheKindsDisagree) {
    {
        SectionModel s;
        // The six forces are N, Mz, My, Vz, Vy and Mx, so this load set is a bending moment My of
        // 1 kNm alone.
        s.AddLoadSet({0, 0, 1, 0, 0, 0}, 0);
        EXPECT_EQ(s.Run()->Validate(kValidateAll), 1);
    }
    // A glulam profile with the solid-timber material: 22411 first, nothing else missing.
    SectionModel g({{0.315, 0.115}}, true);
    g.AddLoadSet({0, 0, 1, 0, 0, 0}, 0);
    EXPECT_EQ(g.Run()->Validate(kValidateAll), 0);
    // Comparing the whole list also proves that the kind mismatch is the sole complaint once a
    // section and a load set exist.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{LoadString(22411)});
    g.SetMaterial(2, 4);  // GL24h
    EXPECT_EQ(g.Run()->Validate(kValidateAll), 1);
}

TEST_F(SectionTest, AnnexChangeReachesTheFirstMaterialAfterTheWrite) {
    SectionModel s;
    s.SetMaterial(0, 5);
    auto* material = dynamic_cast<CTreMatEuroRec*>(s.Run()->GetFirstMaterial());
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_GAMMA_M), 1.25f);  // Norwegian annex, solid timber
    CVxUndoList& undo = s.Document().GetUndoList();
    // The action brackets the annex change together with what it does to the material, so the
    // single undo further down must bring back both the annex and gamma_M 1.25.
    undo.BeginAction(27446);
    s.Run()->ChangeNationalAnnex(0, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL);
    undo.EndAction();
    EXPECT_EQ(s.Run()->GetNationalAnnex(), 0);
    EXPECT_EQ(material->GetInt(TREMAT_ANNEX), 0);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_GAMMA_M), 1.3f);  // without national choices
    s.Document().OnEditUndo();
    EXPECT_EQ(s.Run()->GetNationalAnnex(), 1);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_GAMMA_M), 1.25f);
    // A kind changed after the undo or the redo takes the gamma_M of the annex it gave back:
    // glulam without national choices 1.25 once redone, Norwegian glulam 1.15 once undone.
    const auto glulamGammaM = [&] {
        undo.BeginAction(27446);
        // Kind 2 is glulam. If the change yields no record, the value becomes 0, which matches
        // neither expected gamma_M, so the test fails instead of reading through null.
        CVxRecord* glulam = material->ChangeRecordType(2, TREMAT_KIND);
        undo.EndAction();
        // Read before the undo, which takes the glulam record's change back.
        const float gammaM = glulam != nullptr ? glulam->GetFloat(TREMAT_GAMMA_M) : 0.0f;
        s.Document().OnEditUndo();
        // Changing the kind can put another record object in the list, so the pointer is fetched
        // again after the undo; the caller checks it for null before using it further.
        material = dynamic_cast<CTreMatEuroRec*>(s.Run()->GetFirstMaterial());
        return gammaM;
    };
    // The redo has to come before the helper runs, because the helper records a new action of its
    // own.
    s.Document().OnEditRedo();
    EXPECT_EQ(material->GetInt(TREMAT_ANNEX), 0);
    EXPECT_FLOAT_EQ(glulamGammaM(), 1.25f);
    ASSERT_NE(material, nullptr);
    // The helper has already undone its kind change, so this undo reaches the annex change beneath
    // it and returns the annex from 0 to 1.
    s.Document().OnEditUndo();
    EXPECT_EQ(material->GetInt(TREMAT_ANNEX), 1);
    EXPECT_FLOAT_EQ(glulamGammaM(), 1.15f);
    ASSERT_NE(material, nullptr);
    // Flags 0: the material is told directly.
    s.Run()->ChangeNationalAnnex(1, 0);
    EXPECT_EQ(material->GetInt(TREMAT_ANNEX), 1);
}

// Limits are read from the column descriptions of live records. The limit values themselves are
// valid: -100000 for a force, 0.2 for the factor, -1000 for zg, and 0 and 100000 for the length.
TEST_F(SectionTest, InputLimitsOfTheLoadSetsAndTheMember) {
    SectionModel s;
    s.AddLoadSet({0, 0, 1, 0, 0, 0}, 0);
    const CVxColInfo* force = s.LoadSet(0)->GetColInfo(KAPTVERR_N);
    const CVxColInfo* lef = s.Companion(0)->GetColInfo(KAPSTAV_LEF_FACTOR);
    const CVxColInfo* zg = s.Companion(0)->GetColInfo(KAPSTAV_Z);
    const CVxColInfo* length = s.Run()->GetFirstMember()->GetColInfo(STAV_LENGTH);
    const struct {
        const char* what;
        const CVxColInfo* column;
        float value;
        bool valid;
    } cases[] = {
        {"force at the user minimum", force, -100000.0f, true},
        {"force above the user maximum", force, 100001.0f, false},
        {"Leff/L at the default", lef, 1.0f, true},
        {"Leff/L at 0.2", lef, 0.2f, true},
        {"Leff/L below 0.2", lef, 0.19f, false},
        {"Leff/L above 2.0", lef, 2.5f, false},
        {"zg at -1000", zg, -1000.0f, true},
        {"zg beyond 1000", zg, 1001.0f, false},
        {"length 0", length, 0.0f, true},
        {"length 100000", length, 100000.0f, true},
        {"negative length", length, -1.0f, false},
    };
    for (const auto& c : cases) {
        // Stops the test on a missing column, since the next line dereferences it.
        ASSERT_NE(c.column, nullptr) << c.what;
        EXPECT_EQ(c.column->IsFloatValid(c.value), c.valid) << c.what;
    }
    // The load set was added without a factor, so this is the default, 1.0.
    EXPECT_EQ(s.Companion(0)->GetFloat(KAPSTAV_LEF_FACTOR), 1.0f);
    EXPECT_EQ(s.Companion(0)->GetInt(KAPSTAV_DURATION), 0);
}

TEST_F(SectionTest, SavedDocumentOpensWithItsLoadSetsAndCompanions) {
    SectionModel s;
    // The last force, 0.5, the duration 3 and zg 100 differ from the second load set's values, so
    // records read back in the wrong order would show.
    s.AddLoadSet({-10, 1, 2, 3, 4, 0.5f}, 3, 0.9f, 100);
    s.AddLoadSet({5, 0, 0, 0, 0, 0}, 1);
    const std::string path = (std::filesystem::temp_directory_path() / "sect17-save.vxq").string();
    ASSERT_TRUE(s.Document().OnSaveDocument(path));
    CVxTreTverrDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    // The reopened document is held in memory, so the file can go before the checks below.
    std::filesystem::remove(path);
    CTreTverrAnalVxRec* run = reopened.GetRun();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->GetLoadSetList()->GetCount(), 2);
    ASSERT_EQ(run->GetMemberCheckInputList()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        CVxRecord* loadSet = run->GetLoadSetList()->GetAt(i);
        // Compares record addresses within the reopened document: each link must lead to the
        // companion record in the list at the same index, not merely to one with equal values.
        EXPECT_EQ(loadSet->GetLink(KAPTVERR_MEMBER_INPUT),
                  run->GetMemberCheckInputList()->GetAt(i));
    }
    EXPECT_FLOAT_EQ(run->GetLoadSetList()->GetAt(0)->GetFloat(KAPTVERR_T), 0.5f);
    EXPECT_EQ(run->GetMemberCheckInputList()->GetAt(0)->GetInt(KAPSTAV_DURATION), 3);
    EXPECT_FLOAT_EQ(run->GetMemberCheckInputList()->GetAt(0)->GetFloat(KAPSTAV_Z), 100.0f);
    // Nothing was calculated, yet both result lists hold one record for each load set.
    EXPECT_EQ(run->GetSectionResultList()->GetCount(), 2);
    EXPECT_EQ(run->GetMemberResultList()->GetCount(), 2);
    // The opened document makes its load sets as a new one does: a companion at the same index.
    CVxRecord* added = run->GetLoadSetList()->InsertNewAt(0, true, 0, nullptr);
    ASSERT_NE(dynamic_cast<CTTreTverrKapSnittRec*>(added), nullptr);
    // Inserting at the front tells a matching index from an append: a companion added at the end
    // would sit at index 2, and index 0 would still hold the first load set's.
    EXPECT_EQ(added->GetLink(KAPTVERR_MEMBER_INPUT), run->GetMemberCheckInputList()->GetAt(0));
    EXPECT_EQ(run->GetMemberCheckInputList()->GetCount(), 3);
    EXPECT_EQ(run->GetSectionResultList()->GetCount(), 3);
}

}  // namespace
