// The support and span grids on a sheet without a window: the linked column geometries and the
// span's section are shown by name, and a typed name is stored only when something has it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/KnuteOpplKBSpreadControl.h"
#include "beam/ui/StavKBSpreadControl.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/tests/FakeSpreadSheet.h"
#include "platform/messagebox.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteOpplVKBInfo.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavKBInfo.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

// Two spans of section "A" (a second section "B"); the middle node stands on and carries a
// column or wall ("S1" below, nothing above); "S2" is a further column geometry.
struct Beam {
    Beam() {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        run = doc.GetRun();
        run->SetProgramType(0);
        auto* geometries = static_cast<CVxRecordList*>(run->Geometries());
        a = geometries->AddNew(true, 0, nullptr);
        a->SetString("A", TGEOM_NAME);
        b = geometries->AddNew(true, 0, nullptr);
        b->SetString("B", TGEOM_NAME);
        for (float length : {6000.0f, 6000.0f})
            run->InsertSpan(run->Nodes()->GetCount(), length)->SetUniformGeometry(a, 0);
        auto* columns = static_cast<CVxRecordList*>(run->Columns());
        s1 = columns->AddNew(true, 0, nullptr);
        s1->SetString("S1", SOYL_NAME);
        s2 = columns->AddNew(true, 0, nullptr);
        s2->SetString("S2", SOYL_NAME);
        Node()->SetInt(5, KNOPP_TYPE);
        Node()->SetLink(s1, KNOPP_BELOW);

        nodeGrid = std::make_unique<CKnuteOpplKBSpreadControl>(&nodeSheet, &host);
        nodeGrid->Initialize(false);
        nodes.SetRootSource(run);
        nodeGrid->SetColumnSource(2, KNOPP_TYPE, 1);
        nodeGrid->SetColumnSource(3, KNOPP_BELOW, 2);
        nodeGrid->SetColumnSource(4, KNOPP_ABOVE, 3);
        nodeGrid->SetSpreadInfo(&nodes);
        nodeGrid->OnMessage(WM_VX_REFRESH, 0, 0);

        spanGrid = std::make_unique<CStavKBSpreadControl>(&spanSheet, &host);
        spanGrid->Initialize(false);
        spans.SetRootSource(run);
        spanGrid->SetColumnSource(1, STAV_LENGTH, 0);
        spanGrid->SetColumnSource(3, TGEOM_NAME, 2);
        spanGrid->SetSpreadInfo(&spans);
        spanGrid->OnMessage(WM_VX_REFRESH, 0, 0);
    }
    CKnuteOpplKBElem* Node() { return static_cast<CKnuteOpplKBElem*>(run->Nodes()->GetAt(1)); }
    CStavVxElem* Span(int i) { return static_cast<CStavVxElem*>(run->Members()->GetAt(i)); }

    CBjelkeDocument doc;
    CStatBjelkVxRec* run;
    CVxRecord *a, *b, *s1, *s2;
    CVxHost host;
    CScriptedMessageBox box;
    CFakeSpreadSheet nodeSheet{4, 10};
    CFakeSpreadSheet spanSheet{3, 10};
    CKnuteOpplVKBInfo nodes;
    CStavKBInfo spans;
    std::unique_ptr<CKnuteOpplKBSpreadControl> nodeGrid;
    std::unique_ptr<CStavKBSpreadControl> spanGrid;
};

TEST(NameGrids, TheCellsShowTheNamesOfTheLinkedRecords) {
    Beam m;
    EXPECT_EQ(m.nodeSheet.Text(3, 2), "S1");
    EXPECT_EQ(m.nodeSheet.Text(4, 2), "");
    EXPECT_EQ(m.spanSheet.Text(3, 1), "A");
    EXPECT_EQ(m.spanSheet.Text(3, 2), "A");
}

// A name nobody has used to be answered as stored, so the cell kept showing a name that is not
// stored; it is refused now and the cell shows the stored name again.
TEST(NameGrids, ATypedNameIsStoredOnlyWhenARecordHasIt) {
    struct Case {
        const char* name;
        bool spanGrid;
        int column;
        const char* typed;
        const char* shown;  // the cell afterwards
    } const cases[] = {
        {"column below, known", false, 3, "S2", "S2"},
        {"column below, unknown", false, 3, "S9", "S1"},
        {"column above, known", false, 4, "S2", "S2"},
        {"column above, unknown", false, 4, "S9", ""},
        {"section, known", true, 3, "B", "B"},
        {"section, unknown", true, 3, "C", "A"},
    };
    for (const Case& c : cases) {
        Beam m;
        CFakeSpreadSheet& sheet = c.spanGrid ? m.spanSheet : m.nodeSheet;
        const int row = 2;
        sheet.SetActiveCell(c.column, row);
        sheet.Type(c.typed);
        sheet.Leave(1, row);
        EXPECT_EQ(sheet.Text(c.column, row), c.shown) << c.name;
        if (c.spanGrid) {
            EXPECT_EQ(m.Span(1)->GetSectionGeometry(0, true),
                      c.shown == std::string("B") ? m.b : m.a)
                << c.name;
        } else {
            const int link = c.column == 3 ? KNOPP_BELOW : KNOPP_ABOVE;
            CVxRecord* expected = c.shown == std::string("S2")   ? m.s2
                                  : c.shown == std::string("S1") ? m.s1
                                                                 : nullptr;
            EXPECT_EQ(m.Node()->GetLink(link), expected) << c.name;
        }
    }
}

// The support grid and the span grid of one form scroll together: the span grid follows the
// support grid's top row, and only a change of row moves it.
TEST(NameGrids, TheSpanGridFollowsTheSupportGridsTopRow) {
    Beam m;
    for (int i = 0; i < 12; ++i) m.run->InsertSpan(m.run->Nodes()->GetCount(), 1000);
    m.nodeGrid->OnMessage(WM_VX_REFRESH, 0, 0);
    m.spanGrid->OnMessage(WM_VX_REFRESH, 0, 0);
    m.nodeGrid->SetSpanGrid(m.spanGrid.get());
    ASSERT_EQ(m.spanSheet.GetTopRow(), 1);
    m.nodeSheet.SetTopRow(4);
    EXPECT_EQ(m.spanSheet.GetTopRow(), 4);
    m.nodeSheet.SetTopRow(2);
    EXPECT_EQ(m.spanSheet.GetTopRow(), 2);
    // The span grid scrolled by itself stays where the user put it until the support grid moves.
    m.spanSheet.SetTopRow(6);
    m.nodeGrid->OnTopLeftChanged(1, 2, 3, 2);
    EXPECT_EQ(m.spanSheet.GetTopRow(), 6);
    // Without a span grid the support grid scrolls alone.
    m.nodeGrid->SetSpanGrid(nullptr);
    m.nodeSheet.SetTopRow(5);
    EXPECT_EQ(m.spanSheet.GetTopRow(), 6);
}

}  // namespace
