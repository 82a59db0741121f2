// Automatic dimensioning over a small table and the project's shared profile copies.
//
// Table of 45 mm wide C24 sections, h = 95, 120, 145, 170, 195, 220 mm, pure bending M_2 about
// the strong axis, medium-term (k_mod 0.8, gamma_M 1.3): W = 45 h^2 / 6, f_m,d = 24 x 0.8 / 1.3
// x k_h with k_h = (150 / h)^0.2 below 150 mm. For M_2 = 4 kNm, sigma_m / f_m,d:
//   95: 59.0951 / 16.1820 = 3.652; 120: 37.0370 / 15.4433 = 2.398; 145: 25.3666 / 14.8697
//   = 1.706; 170: 18.4544 / 14.7692 = 1.250; 195: 14.0259 / 14.7692 = 0.949668 (holds);
//   220: 11.0193 / 14.7692 = 0.746097.
// For M_2 = 8 kNm even 220 mm gives 22.0386 / 14.7692 = 1.492195: no section holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/data/VxUndoList.h"
#include "framework/data/tests/record_tree_text.h"
#include "platform/strings.h"
#include "statics/StaticsRun.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"
#include "timber/tests/timber_check_model.h"

namespace {

const std::vector<std::pair<double, double>> kTable = {
    {0.095, 0.045}, {0.120, 0.045}, {0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}};

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int CountShown(const CScriptedMessageBox& box, unsigned id) {
    int n = 0;
    for (const auto& call : box.Calls())
        if (call.text == LoadString(id)) ++n;
    return n;
}

TEST_F(TimberTest, DimensionStepsToTheFirstSectionThatHolds) {
    CheckModel m(kTable);
    m.SetChecks(false, false, false);
    CTreKapStavRec* input = m.AddCase(2, {0, 0, 4.0f, 0, 0, 0});
    EXPECT_EQ(m.member->Dimension(nullptr, 0), 1);
    EXPECT_EQ(m.member->AllHold(), 1);
    EXPECT_EQ(m.member->WasStepped(), 1);
    EXPECT_EQ(m.ProfilName(), "45x195");
    EXPECT_NEAR(m.Result(input)->GetUtilisation(), 0.949668, 1e-5);
    // Neither 22413 for the sections tried on the way nor 22414.
    EXPECT_TRUE(box.Calls().empty());

    // Again: the present section holds, nothing changes and nothing is said.
    EXPECT_EQ(m.member->Dimension(nullptr, 0), 1);
    EXPECT_EQ(m.member->WasStepped(), 0);
    EXPECT_EQ(m.ProfilName(), "45x195");
    EXPECT_TRUE(box.Calls().empty());
    // The copies of the sections tried are no longer linked: only the last one is kept.
    ASSERT_TRUE(m.SaveAndReopen("dimension.vxq"));
    EXPECT_EQ(m.run->GetProfilList()->GetCount(), 1);
    EXPECT_EQ(m.geometry->GetProfil(), m.run->GetProfilList()->GetAt(0));
}

TEST_F(TimberTest, DimensionEndsOnTheLastSectionWhenNoneHolds) {
    CheckModel m(kTable);
    m.SetChecks(false, false, false);
    CTreKapStavRec* input = m.AddCase(2, {0, 0, 8.0f, 0, 0, 0});
    EXPECT_EQ(m.member->Dimension(nullptr, 0), 1);
    EXPECT_EQ(m.member->AllHold(), 0);
    EXPECT_EQ(m.member->WasStepped(), 1);
    EXPECT_EQ(m.ProfilName(), "45x220");
    EXPECT_NEAR(m.Result(input)->GetUtilisation(), 1.492195, 1e-5);
    EXPECT_EQ(CountShown(box, 22414), 1);
    EXPECT_EQ(CountShown(box, 22413), 0);
    // At the end of the table there is no next section.
    EXPECT_EQ(m.member->NextProfil(), 0);
    EXPECT_EQ(m.ProfilName(), "45x220");
}

// A member whose profile is in no open table cannot step: 22415, as an error.
TEST_F(TimberTest, NextProfilWithoutTheTable) {
    CheckModel m(kTable);
    CProLibOpenTables::Remove(m.table);
    EXPECT_EQ(m.member->NextProfil(), 0);
    EXPECT_EQ(m.ProfilName(), "45x95");
    ASSERT_EQ(CountShown(box, 22415), 1);
    EXPECT_EQ(box.Calls().back().type & 0xF0, static_cast<unsigned>(MB_ICONSTOP));
    // The warnings stay on afterwards: a case that does not hold is still told.
    EXPECT_TRUE(m.doc.AreWarningsEnabled());
    m.SetChecks(false, false, false);
    m.AddCase(2, {0, 0, 4.0f, 0, 0, 0});
    m.member->CheckMember(nullptr, 0);
    EXPECT_EQ(CountShown(box, 22413), 1);
    EXPECT_EQ(m.geometry->GetProfilTableKind(), -1);
    // The copy still answers for the section.
    EXPECT_NEAR(m.geometry->GetHeight(), 0.095, 1e-7);
    EXPECT_EQ(m.doc.IsProfilAvailable(m.geometry->GetProfil()), 1);
}

// 45x95 with the same values in the sawn table and in a planed table opened after it: the
// geometry finds its profile in the table it was chosen from (its copy keeps that table, also
// when the copy itself is set again), steps through that table, and falls back to the first open
// table holding the profile when that table is closed.
TEST_F(TimberTest, AProfileIsFoundInTheTableItWasChosenFrom) {
    CheckModel m(kTable);  // sawn: 45x95 to 45x220; the geometry chose 45x95 there
    CPxtDocument planedDoc;
    planedDoc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    auto* planed = static_cast<CTreProfilKjoringRec*>(planedDoc.GetRunRecord());
    for (const char* line : {"//STD/NOR/TIM/R/KPLANE;0;'45x95';'';'';'';0;0.095;0.045",
                             "//STD/NOR/TIM/R/KPLANE;0;'45x170';'';'';'';0;0.170;0.045"})
        ASSERT_GT(planed->ReadTextLine(line), 0) << line;
    CProLibProfilTabell* planedList = planed->FindTableList("//STD/NOR/TIM/R/KPLANE");
    ASSERT_NE(planedList, nullptr);
    auto* planed95 = dynamic_cast<CProLibProfil*>(planedList->GetAt(0));
    ASSERT_NE(planed95, nullptr);
    ASSERT_NE(planed95->IsSameAs(m.TableProfil(0)), 0);
    CProLibOpenTables::Add(planed);

    struct Case {
        const char* name;
        CProLibProfil* chosen;
        CProLibProfil* found;
        int kind;  // 0 sawn, 2 planed
        const char* next;
    };
    for (const Case& c : {Case{"sawn", m.TableProfil(0), m.TableProfil(0), 0, "45x120"},
                          Case{"planed", planed95, planed95, 2, "45x170"}}) {
        ASSERT_EQ(m.geometry->SetProfil(c.chosen), 1) << c.name;
        EXPECT_EQ(m.geometry->GetTableProfil(), c.found) << c.name;
        EXPECT_EQ(m.geometry->GetProfilTableKind(), c.kind) << c.name;
        EXPECT_EQ(m.member->NextProfil(), 1) << c.name;
        EXPECT_EQ(m.ProfilName(), c.next) << c.name;
    }
    // Past the planed table's end there is no next section.
    EXPECT_EQ(m.member->NextProfil(), 0);
    EXPECT_EQ(m.ProfilName(), "45x170");

    // The project's own copy set again (as a paste sets it) keeps the table it came from.
    ASSERT_EQ(m.geometry->SetProfil(planed95), 1);
    ASSERT_EQ(m.geometry->SetProfil(m.geometry->GetProfil()), 1);
    EXPECT_EQ(m.geometry->GetTableProfil(), planed95);
    EXPECT_EQ(m.geometry->GetProfilTableKind(), 2);
    // Chosen in the planed table, which is then closed: the sawn table answers.
    ASSERT_EQ(m.geometry->SetProfil(planed95), 1);
    CProLibOpenTables::Remove(planed);
    EXPECT_EQ(m.geometry->GetTableProfil(), m.TableProfil(0));
    EXPECT_EQ(m.geometry->GetProfilTableKind(), 0);
    EXPECT_TRUE(box.Calls().empty());
}

// The table of a profile: a library profile answers the list that holds it, with its holder's
// kind and key; a project's copy answers its library profile's table while a table holding it is
// open, with the local flag the project's list of used profiles, and without an open table null
// and 22416 once.
TEST_F(TimberTest, TableOfAProfile) {
    CheckModel m(kTable);
    CProLibProfil* library = m.TableProfil(1);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetTable(), m.tableList);
    EXPECT_EQ(library->GetTable(true), m.tableList);
    CVxRecord* holder = m.tableList->GetOwnerRecord();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(library->GetTableKind(), holder->GetInt(HOLDER_KIND));
    EXPECT_EQ(library->GetTableKey(), holder->GetText(HOLDER_KEY));
    EXPECT_FALSE(library->GetTableKey().empty());

    CProLibProfil* copy = m.geometry->GetProfil();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetOwnerList(), m.tableList);
    EXPECT_EQ(copy->GetTable(), m.tableList);
    EXPECT_EQ(copy->GetTable(true), copy->GetOwnerList());
    EXPECT_EQ(CountShown(box, 22416), 0);

    CProLibOpenTables::Remove(m.table);
    EXPECT_EQ(copy->GetTable(), nullptr);
    EXPECT_EQ(copy->GetTable(), nullptr);
    EXPECT_EQ(CountShown(box, 22416), 1);
    EXPECT_EQ(copy->GetTable(true), copy->GetOwnerList());
}

// Dimensioning without the table: the member cannot step (22415 even though dimensioning has
// the warnings off) and no section holds (22414).
TEST_F(TimberTest, DimensionWithoutTheTable) {
    CheckModel m(kTable);
    CProLibOpenTables::Remove(m.table);
    m.SetChecks(false, false, false);
    m.AddCase(2, {0, 0, 4.0f, 0, 0, 0});
    EXPECT_EQ(m.member->Dimension(nullptr, 0), 1);
    EXPECT_EQ(m.member->WasStepped(), 0);
    EXPECT_EQ(CountShown(box, 22415), 1);
    EXPECT_EQ(CountShown(box, 22414), 1);
    EXPECT_EQ(CountShown(box, 22413), 0);
}

// Two geometries that choose the same table profile share one copy; a copy nothing links any
// more stays in memory, but the project's file no longer holds it.
TEST_F(TimberTest, ProfileCopiesAreSharedAndPruned) {
    CheckModel m(kTable);
    auto* second = static_cast<CTreGeomVxRec*>(m.run->m_geometries->AddNew(true, 0, nullptr));
    ASSERT_EQ(second->SetProfil(m.TableProfil(0)), 1);
    CVxRecordList* used = m.run->GetProfilList();
    ASSERT_EQ(used->GetCount(), 1);
    EXPECT_EQ(second->GetProfil(), m.geometry->GetProfil());
    EXPECT_NE(second->GetProfil(), m.TableProfil(0));
    EXPECT_EQ(second->GetText(TGEOM_NAME), "45x95");
    EXPECT_EQ(m.geometry->GetProfilTableKind(), m.tableList->GetTableKind());

    second->SetProfil(m.TableProfil(2));
    EXPECT_EQ(used->GetCount(), 2);
    EXPECT_EQ(second->GetText(TGEOM_NAME), "45x145");
    m.geometry->SetProfil(m.TableProfil(2));
    EXPECT_EQ(used->GetCount(), 2);  // kept in memory
    // Saving changes neither the copies nor the document's result status.
    const int status = 0x0A;
    m.doc.SetStatusFlags(status);
    const std::string path =
        (std::filesystem::temp_directory_path() / "checks-shared.vxq").string();
    ASSERT_TRUE(m.doc.OnSaveDocument(path));
    std::filesystem::remove(path);
    EXPECT_EQ(m.doc.GetStatusFlags(), status);
    EXPECT_EQ(used->GetCount(), 2);

    ASSERT_TRUE(m.SaveAndReopen("shared.vxq"));
    used = m.run->GetProfilList();
    ASSERT_EQ(used->GetCount(), 1);
    auto* first = static_cast<CTreGeomVxRec*>(m.run->m_geometries->GetAt(0));
    auto* other = static_cast<CTreGeomVxRec*>(m.run->m_geometries->GetAt(1));
    EXPECT_EQ(first->GetProfil(), used->GetAt(0));
    EXPECT_EQ(other->GetProfil(), used->GetAt(0));
    EXPECT_STREQ(used->GetAt(0)->GetRuntimeClass()->m_lpszClassName, "C_Rekt_Tre_Profil");
    EXPECT_NEAR(first->GetHeight(), 0.145, 1e-7);
}

// A project with a copy nothing links (45x95, first of the copies) and a shared copy (45x145)
// that has lost the back-reference of the geometry between two others: a save writes exactly
// what the comparison with the file writes and changes nothing in memory (links, back-reference
// slots and order, the copies), and the file holds the linked copies only, each geometry linking
// its own. "Modified?" is false after the save, true after one pick and false after its undo;
// undo and redo across the save give back exactly the tree of each step, and the file reopened
// gives the content saved.
TEST_F(TimberTest, AProjectFileHoldsItsLinkedCopiesAndASaveChangesNothing) {
    CheckModel m(kTable);
    const auto addGeometry = [&](int row) {
        auto* g = static_cast<CTreGeomVxRec*>(m.run->m_geometries->AddNew(true, 0, nullptr));
        EXPECT_EQ(g->SetProfil(m.TableProfil(row)), 1);
        return g;
    };
    addGeometry(2);
    CTreGeomVxRec* third = addGeometry(2);
    m.geometry->SetProfil(m.TableProfil(2));
    third->SetProfil(m.TableProfil(4));
    CVxRecordList* used = m.run->GetProfilList();
    ASSERT_EQ(used->GetCount(), 3);
    CVxRecord* unlinked = used->GetAt(0);
    CVxRecord* shared = used->GetAt(1);
    ASSERT_EQ(unlinked->GetBackReferenceCount(), 0);
    ASSERT_EQ(shared->GetBackReferenceCount(), 2);
    ASSERT_EQ(m.geometry->BackReferenceSlot(PROLIBGEOM_PROFIL), 2);  // slot 1 left empty
    m.doc.GetUndoList().Clear();
    const std::string before = RecordTreeText(*m.run);

    const std::string path =
        (std::filesystem::temp_directory_path() / "checks-linked-copies.vxq").string();
    ASSERT_TRUE(m.doc.DoSave(path));
    EXPECT_EQ(RecordTreeText(*m.run), before);
    EXPECT_EQ(used->GetCount(), 3);
    EXPECT_EQ(m.geometry->BackReferenceSlot(PROLIBGEOM_PROFIL), 2);
    const std::vector<std::uint8_t> content = m.doc.ContentAsWritten();
    const std::vector<std::uint8_t> file = ReadBytes(path);
    // The header ends with the comment, where the content begins.
    ASSERT_GE(file.size(), content.size());
    EXPECT_TRUE(std::equal(content.begin(), content.end(), file.end() - content.size()));

    EXPECT_FALSE(m.doc.IsModified());
    {
        CVxUndoActionScope pick(&m.doc.GetUndoList(), 27446);
        ASSERT_EQ(third->SetProfil(m.TableProfil(0)), 1);  // takes the unlinked copy again
    }
    EXPECT_EQ(third->GetProfil(), unlinked);
    const std::string picked = RecordTreeText(*m.run);
    EXPECT_TRUE(m.doc.IsModified());
    m.doc.OnEditUndo();
    EXPECT_FALSE(m.doc.IsModified());
    EXPECT_EQ(RecordTreeText(*m.run), before);
    m.doc.OnEditRedo();
    EXPECT_TRUE(m.doc.IsModified());
    EXPECT_EQ(RecordTreeText(*m.run), picked);
    m.doc.OnEditUndo();
    EXPECT_EQ(m.doc.ContentAsWritten(), content);

    CVxTreBasisDoc reopened;
    reopened.SetRunRecord(std::make_unique<CTimberCheckRun>());
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    std::filesystem::remove(path);
    EXPECT_EQ(reopened.ContentAsWritten(), content);
    auto* run = static_cast<CTimberCheckRun*>(reopened.GetRunRecord());
    CVxRecordList* copies = run->GetProfilList();
    ASSERT_EQ(copies->GetCount(), 2);
    const auto profilOf = [&](int i) {
        return static_cast<CTreGeomVxRec*>(run->m_geometries->GetAt(i))->GetProfil();
    };
    EXPECT_EQ(profilOf(0), copies->GetAt(0));
    EXPECT_EQ(profilOf(1), copies->GetAt(0));
    EXPECT_EQ(profilOf(2), copies->GetAt(1));
    EXPECT_EQ(copies->GetAt(0)->GetText(PROFIL_NAME), "45x145");
    EXPECT_EQ(copies->GetAt(1)->GetText(PROFIL_NAME), "45x195");
}

// A library profile edited later is a different profile for the project: a new copy.
TEST_F(TimberTest, EditedLibraryProfileIsANewCopy) {
    CheckModel m(kTable);
    C_Rekt_Tre_Profil* library = m.TableProfil(0);
    library->SetFloat(0.100f, REKT_H);
    library->Recalculate();
    auto* second = static_cast<CTreGeomVxRec*>(m.run->m_geometries->AddNew(true, 0, nullptr));
    second->SetProfil(library);
    EXPECT_EQ(m.run->GetProfilList()->GetCount(), 2);
    EXPECT_NEAR(second->GetHeight(), 0.100, 1e-7);
    EXPECT_NEAR(m.geometry->GetHeight(), 0.095, 1e-7);
}

}  // namespace
