// The bindings of the beam's input forms and their grids, driven through the grids as the user
// types: the section binding's column map, the section list's new rows by program type, the
// combination entries' load cases by name with their read-only cells, and the section division.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/EnkKombKBInfo.h"
#include "beam/ui/KombKBSpreadControl.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/tests/FakeSpreadSheet.h"
#include "statics/BeamFormInfos.h"
#include "statics/EnkKombVxRec.h"
#include "statics/KSnittDelKBRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

// Each test builds its own document, so no records carry over between tests. The program type is
// put into the choice before the document is made and opened. The choice is declared ahead of the
// document, so it is destroyed later and the address handed to the document stays valid for the
// document's whole life. The run pointer is borrowed from the document and must not be deleted or
// used after it.
struct Beam {
    explicit Beam(int programType = 0) {
        choice.modelType = programType;
        doc = std::make_unique<CBjelkeDocument>(&choice);
        EXPECT_TRUE(doc->OnNewDocument());
        run = doc->GetRun();
    }
    CLastKBRec* AddLoadCase(const std::string& name) {
        auto* c = DynamicDowncast<CLastKBRec>(run->LoadCases()->AddNew(true, 0, nullptr));
        c->SetString(name, LAST_NAME);
        return c;
    }
    // The kind is written only when the new record does not already hold it, so a section whose
    // default kind fits keeps the state AddNew gave it.
    CVxRecord* AddSection(const std::string& name, int kind) {
        CVxRecord* s = run->Geometries()->AddNew(true, 0, nullptr);
        s->SetString(name, TGEOM_NAME);
        if (s->GetInt(TGEOM_TYPE) != kind) s->SetInt(kind, TGEOM_TYPE);
        return s;
    }
    BjelkeModelChoice choice;
    std::unique_ptr<CBjelkeDocument> doc;
    CStatBjelkVxRec* run;
};

// Setting the root alone binds the first section. Moving to another section must reuse the column
// map: the count is 9 after the first bind and still 9 after the second, where mapping again on
// top would give 18.
TEST(BeamBindings, TheSectionBindingMapsItsColumnsOnceAndFollowsTheSelectedSection) {
    Beam b;
    CVxRecord* first = b.AddSection("A", 0);
    CVxRecord* second = b.AddSection("B", 0);
    CGenGeomInfo info;
    info.SetRootSource(b.run);
    EXPECT_EQ(info.GetMainSource(), first);
    EXPECT_EQ(info.GetMappedColumnCount(), 9);
    ASSERT_NE(info.FindColumn(8), nullptr);
    EXPECT_EQ(info.FindColumn(4)->m_nMainColumn, 4);
    info.BindGeometryAt(1);
    EXPECT_EQ(info.GetMainSource(), second);
    EXPECT_EQ(info.GetMappedColumnCount(), 9);
    std::string name;
    ASSERT_TRUE(info.GetText(name, 0, 0));
    EXPECT_EQ(name, "B");
    info.BindGeometry(first);
    EXPECT_EQ(info.GetMainSource(), first);

    // The clipboard's binding leaves the default mark out.
    CGenGeomInfo copy;
    // The copy binding needs no root source. It maps 8 columns instead of 9, and looking up the
    // missing column 8 gives null.
    copy.BindGeometryForCopy(second);
    EXPECT_EQ(copy.GetMainSource(), second);
    EXPECT_EQ(copy.GetMappedColumnCount(), 8);
    EXPECT_EQ(copy.FindColumn(8), nullptr);
}

TEST(BeamBindings, ANewSectionRowTakesTheKindOfTheProgramTypeOrOfTheChooser) {
    struct Case {
        const char* name;
        int programType;
        std::optional<int> chosen;
        bool asked;
        bool inserted;
    };
    const Case cases[] = {
        {"statics: general, not asked", 0, std::nullopt, false, true},
        {"another model: the chosen kind", 4, 0, true, true},
        {"another model, chooser cancelled: no row", 4, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        Beam b;
        // The document was opened with type 0, and the run's own type is changed before the row is
        // inserted. This is the value that decides whether the chooser is called.
        b.run->SetProgramType(c.programType);
        CGenGeomListInfo info;
        info.SetRootSource(b.run);
        int asked = 0;
        auto* sections = DynamicDowncast<CTverrGeomKBList>(b.run->Geometries());
        // The chooser gets the run's own section list and 5 as the kind to start from. An empty
        // result means cancelled, and the insert must then return false and leave the count as it
        // was.
        info.chooseKind = [&](CTverrGeomKBList& list, int initial) {
            ++asked;
            EXPECT_EQ(&list, sections);
            EXPECT_EQ(initial, 5);
            return c.chosen;
        };
        const int before = sections->GetCount();
        EXPECT_EQ(info.InsertRow(-1, before, 0, nullptr), c.inserted) << c.name;
        EXPECT_EQ(asked > 0, c.asked) << c.name;
        EXPECT_EQ(sections->GetCount(), before + (c.inserted ? 1 : 0)) << c.name;
        if (c.inserted) {
            // In the chooser case this also shows that the answer is used and not the suggestion:
            // the chooser was offered 5 and returned 0, and the row has kind 0.
            EXPECT_EQ(sections->GetAt(before)->GetInt(TGEOM_TYPE), 0) << c.name;
        }
        // The list's pending kind must be back at -1 whatever the outcome, cancelled included, or
        // it would carry over to the next section added.
        EXPECT_EQ(sections->GetNewSectionKind(), -1) << c.name;
        EXPECT_TRUE(info.IsCellReadOnly(1, 0));
        EXPECT_FALSE(info.IsCellReadOnly(0, 0));
    }
}

// The entry grid of one combination as the form shows it.
struct EntryGrid {
    // Sheet columns count from 1 and the binding's from 0, so sheet column 1 shows binding column
    // 0 and sheet column 5 shows column 4. Rows shift the same way: row 1 on the sheet is entry 0.
    // The closing refresh message makes the grid fill its cells before a test reads them.
    explicit EntryGrid(Beam& b, CVxRecord* combination) : grid(&sheet, &host) {
        info.BindCombination(b.run, combination);
        grid.Initialize(false);
        for (int c = 1; c <= 5; ++c) grid.SetColumnSource(c, -1, c - 1);
        grid.BindEntries(&info);
        grid.OnMessage(WM_VX_REFRESH, 0, 0);
    }
    // Leaving the cell is what ends the edit, so the target must be a different cell: column 1
    // leaves to column 2, and the others leave to column 1 in the same row. The refresh afterwards
    // lets the test read what the grid shows from the stored data, not just the text typed.
    void Type(int column, int row, const std::string& text) {
        sheet.SetActiveCell(column, row);
        sheet.Type(text);
        sheet.Leave(column == 1 ? 2 : 1, row);
        grid.OnMessage(WM_VX_REFRESH, 0, 0);
    }
    CVxHost host;
    CFakeSpreadSheet sheet{5, 10};
    CEnkKombKBInfo info;
    // Declared last because its constructor takes the addresses of the sheet and the host. It is
    // also destroyed first, while the sheet, the host and the bound info still exist.
    CKombKBSpreadControl grid;
};

TEST(BeamBindings, AnEntrysLoadCaseIsTypedByNameAndAnUnknownNameIsRefused) {
    Beam b;
    CLastKBRec* g = b.AddLoadCase("G");
    CLastKBRec* q = b.AddLoadCase("Q");
    auto* k = DynamicDowncast<CKombKBRec>(b.run->Combinations()->AddNew(true, 0, nullptr));
    CEnkKombVxRec* entry = k->AddEntry(g, 1.35F, 0, 1.0F, 1.0F);
    EntryGrid e(b, k);
    EXPECT_EQ(e.sheet.Text(1, 1), "G");
    EXPECT_EQ(e.sheet.GetCellItems(1, 1), (std::vector<std::string>{"G", "Q"}));

    // Emptying the list first means the count below covers the typed name alone: one cell edit
    // must be one undo step.
    b.doc->GetUndoList().Clear();
    e.Type(1, 1, "Q");
    EXPECT_EQ(entry->GetLink(ENK_LOADCASE), q);
    EXPECT_EQ(e.sheet.Text(1, 1), "Q");
    EXPECT_EQ(b.doc->GetUndoList().GetUndoCount(), 1);
    ASSERT_TRUE(b.doc->GetUndoList().Undo());
    EXPECT_EQ(entry->GetLink(ENK_LOADCASE), g);
    // Undo has put the link back to G, and the grid is refreshed before the cell is compared with
    // it.
    e.grid.OnMessage(WM_VX_REFRESH, 0, 0);
    EXPECT_EQ(e.sheet.Text(1, 1), "G");

    // A name no load case has: nothing is written and the cell shows the stored name again.
    b.doc->GetUndoList().Clear();
    e.Type(1, 1, "X");
    EXPECT_EQ(entry->GetLink(ENK_LOADCASE), g);
    EXPECT_EQ(e.sheet.Text(1, 1), "G");
    EXPECT_EQ(b.doc->GetUndoList().GetUndoCount(), 0);
    // An empty name is refused the same way.
    EXPECT_FALSE(e.info.StoreLoadCaseByName("", 0, 0x83800, nullptr));
    EXPECT_EQ(entry->GetLink(ENK_LOADCASE), g);
    EXPECT_EQ(e.info.GetLoadCaseName(0), "G");
}

// No refresh is sent by hand after the grid is set up, so the choices must follow a rename, an
// addition and a removal through the change notices alone. The combination has no entries, yet its
// first cell already offers the load case names.
TEST(BeamBindings, TheEntryGridsChoicesFollowTheLoadCases) {
    Beam b;
    b.AddLoadCase("G");
    CLastKBRec* q = b.AddLoadCase("Q");
    CVxRecord* k = b.run->Combinations()->AddNew(true, 0, nullptr);
    EntryGrid e(b, k);
    // A rename as the load-case grid writes it.
    q->ChangeString("Snø", 0x83800, nullptr, LAST_NAME);
    EXPECT_EQ(e.sheet.GetCellItems(1, 1), (std::vector<std::string>{"G", "Snø"}));
    // A new load case comes with its default name, which the user then types over.
    CVxRecord* w = b.run->LoadCases()->AddNew(true, 0x12000, nullptr);
    EXPECT_EQ(e.sheet.GetCellItems(1, 1),
              (std::vector<std::string>{"G", "Snø", "Navn på lasttilfelle"}));
    w->ChangeString("W", 0x83800, nullptr, LAST_NAME);
    EXPECT_EQ(e.sheet.GetCellItems(1, 1), (std::vector<std::string>{"G", "Snø", "W"}));
    b.run->LoadCases()->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(e.sheet.GetCellItems(1, 1), (std::vector<std::string>{"Snø", "W"}));
}

// The table is indexed by column, then row. Past the last entry only column 0 is open, the one
// that names the load case. Column 4 differs from the rest because the entry's kind also counts:
// it is locked for the permanent entry in row 0 and open for the variable one in row 1.
TEST(BeamBindings, TheEntryCellsAreReadOnlyPastTheEntriesAndPsiForAPermanentOne) {
    Beam b;
    CLastKBRec* g = b.AddLoadCase("G");
    CLastKBRec* q = b.AddLoadCase("Q");
    auto* k = DynamicDowncast<CKombKBRec>(b.run->Combinations()->AddNew(true, 0, nullptr));
    CEnkKombVxRec* permanent = k->AddEntry(g, 1.35F, ENK_PERMANENT, 1.0F, 1.0F);
    k->AddEntry(q, 1.5F, ENK_VARIABLE_TOTAL, 0.0F, 0.7F);
    CEnkKombKBInfo info;
    info.BindCombination(b.run, k);
    // Rows: the permanent entry, the variable one, the row past the last entry.
    const bool expected[5][3] = {{false, false, false},
                                 {false, false, true},
                                 {false, false, true},
                                 {false, false, true},
                                 {true, false, true}};
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(info.IsCellReadOnly(column, row), expected[column][row])
                << "column " << column << ", row " << row;
    // Switching the criterion unlocks psi.
    permanent->ChangeInt(ENK_VARIABLE_TOTAL, 0x83800, nullptr, ENK_KIND);
    // The info is not bound again after the change, so the answer must come from the entry's
    // present kind and not from one remembered at binding.
    EXPECT_FALSE(info.IsCellReadOnly(4, 0));
}

TEST(BeamBindings, TheSectionDivisionIsTheFirstSpansRecord) {
    Beam b;
    b.run->InsertSpan(1, 5000);
    b.run->InsertSpan(2, 5000);
    CKSnittDelKBInfo info;
    info.SetRootSource(b.run);
    CVxRecord* first = b.run->Members()->GetAt(0);
    // The accessor returns the address of the member's list pointer, and the list itself can be
    // null, so it is checked before its first record is used.
    CVxRecordList* division = *first->GetSubListPtr(kListSubdivision);
    ASSERT_NE(division, nullptr);
    ASSERT_NE(division->GetAt(0), nullptr);
    EXPECT_EQ(info.GetMainSource(), division->GetAt(0));
    // Writing 2 through the binding's column 0, row 0 must land in the first span's record, where
    // it reads back as kShowHalfAndSupports.
    ASSERT_TRUE(info.SetInt(2, 0x83800, nullptr, 0, 0));
    EXPECT_EQ(division->GetAt(0)->GetInt(KSNITTDEL_MODE), kShowHalfAndSupports);
}

}  // namespace
