// Which form and graphic the beam's data groups name: by data source and group index, every
// group of the main geometry form with beam input, the self-weight case without load input, a
// group that names its own form keeping it, and a group of some other source naming nothing.
#include "beam/ui/BeamGroupViews.h"

#include <gtest/gtest.h>

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "statics/EgenLastKBRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LasterKBList.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/TverrGeomKBList.h"

namespace {

// One row: the group asked for, by source and index, and the form, graphic and flags it must be
// given. The sources are plain pointers into the document's run, so the document has to outlive
// the table.
struct GroupCase {
    const char* what;
    CVxDataSource* source;
    int index;
    const char* form;
    const char* graphic;
    std::uint32_t flags;
};

// The same source gives different views by index: index 0 of the members is the input form with
// the editor, while 1 and 2 are result forms with the curves. The table needs one record of each
// kind, which the lines before it add.
TEST(BeamGroupViews, EachGroupOfTheBeamNamesItsFormAndGraphic) {
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    CStatBjelkVxRec* run = doc.GetRun();
    run->Geometries()->AddNew(true, 0, nullptr);
    // Gives the run a member, which the row for a single span reads with GetAt(0). The material
    // row reads its first record without adding one, so a new document must already hold it.
    run->InsertSpan(1, 6000);
    CVxRecord* column = run->Columns()->AddNew(true, 0x12000, nullptr);
    CVxRecord* loadCase = run->LoadCases()->AddNew(true, 0x12000, nullptr);
    CVxRecord* combination = run->Combinations()->AddNew(true, 0x12000, nullptr);
    const char* editor = "CKnuteOpplKBGrafFrame";
    const char* curves = "CTKombKBSnittGrafFrame";
    // The flags differ in two bits on top of 63 (0x3F): 0x80000 on the rows where the beam or its
    // sections are edited, and 0x40000 on the single load case. The list of load cases has
    // neither.
    const GroupCase cases[] = {
        {"root", run, 0, "CKnuteOpplKBAlfaView", editor, 0x8003F},
        {"loads", run, 1, "CLasterKBListView", editor, 63},
        {"results", run, 2, "CFeltKreftKBAlfaView", curves, 63},
        {"material", run->Materials()->GetAt(0), 0, "CGenMatKBAlfaView", editor, 63},
        {"geometry", run->Members(), 0, "CKnuteOpplKBAlfaView", editor, 0x8003F},
        {"span forces", run->Members(), 1, "CFeltKreftKBAlfaView", curves, 63},
        {"displacements", run->Members(), 2, "CForskyFeltKBAlfaView", curves, 63},
        {"main geometry", run->Nodes(), 0, "CKnuteOpplKBAlfaView", editor, 0x8003F},
        {"support forces", run->Nodes(), 1, "COpplKKreftKBAlfaView", curves, 63},
        // The section tool gives spans a section where the sections are chosen.
        {"sections", run->Geometries(), 0, "CGenGeomListView", editor, 0x8003F},
        {"a section", run->Geometries()->GetAt(0), 0, "CGenGeomView", editor, 0x8003F},
        {"columns", run->Columns(), 0, "CSoylGeomListView", editor, 63},
        {"a column", column, 0, "CSoylOpplVxView", editor, 63},
        {"load cases", run->LoadCases(), 0, "CLasterKBListView", editor, 63},
        {"a load case", loadCase, 0, "CLastKBAlfaView", editor, 0x4003F},
        {"combinations", run->Combinations(), 0, "CKombinasjonerKBListView", editor, 63},
        {"their results", run->Combinations(), 1, "CKombResultKBListView", editor, 63},
        {"a combination", combination, 0, "CKombKBAlfaView", editor, 63},
        {"its span forces", combination, 3, "CFeltKreftKBAlfaView", curves, 63},
        {"its displacements", combination, 4, "CForskyFeltKBAlfaView", curves, 63},
        {"its support forces", combination, 5, "COpplKKreftKBAlfaView", curves, 63},
        {"a span", run->Members()->GetAt(0), 0, "CTKombKBSnittAlfaView", curves, 63},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        CVxChangeView* group = c.source->GetChangeView(c.index, false);
        // A refused group ends the test here, and the trace above names the row it happened on.
        ASSERT_TRUE(AssignBeamGroupViews(group));
        EXPECT_EQ(group->GetFormView(), c.form);
        EXPECT_EQ(group->GetDetailView(), c.graphic);
        EXPECT_EQ(group->GetDetailFlags(), c.flags);
    }
    // A group the beam does not know names nothing.
    CVxChangeView* unknown = run->Members()->GetChangeView(7, false);
    EXPECT_FALSE(AssignBeamGroupViews(unknown));
    EXPECT_TRUE(unknown->GetFormView().empty());
}

// The self-weight case is a load case like the one in the table and gets the same form, but its
// flags must differ.
TEST(BeamGroupViews, TheSelfWeightCaseShowsItsLoadsWithoutInput) {
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    CStatBjelkVxRec* run = doc.GetRun();
    run->Geometries()->AddNew(true, 0, nullptr);
    run->InsertSpan(1, 6000);
    auto* cases = DynamicDowncast<CLasterKBList>(run->LoadCases());
    // Zero would mean that no case was inserted, and the lookup below would then have nothing to
    // find.
    ASSERT_NE(cases->InsertSelfWeightCase(), 0);
    CVxChangeView* group = cases->FindSelfWeightCase()->GetChangeView(0, false);
    ASSERT_TRUE(AssignBeamGroupViews(group));
    EXPECT_EQ(group->GetFormView(), "CLastKBAlfaView");
    EXPECT_EQ(group->GetDetailFlags(), kBeamPaneLoadsShown);
    // This is the bit that the ordinary load case carries in the table above. It is tested by its
    // number too, so that a change to the constant cannot bring it back unnoticed.
    EXPECT_EQ(group->GetDetailFlags() & 0x40000U, 0U);
}

// The group used here would otherwise get CKnuteOpplKBAlfaView, so a form set beforehand must win
// over the table's choice. The call still returns true, since the group has a form to show.
TEST(BeamGroupViews, AGroupThatNamesItsOwnFormKeepsIt) {
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    CVxChangeView* group = doc.GetRun()->Nodes()->GetChangeView(0, false);
    group->SetFormView("CEgenForm", 0);
    EXPECT_TRUE(AssignBeamGroupViews(group));
    EXPECT_EQ(group->GetFormView(), "CEgenForm");
    // A null group is answered with false, so a caller may pass one on without testing it first.
    EXPECT_FALSE(AssignBeamGroupViews(nullptr));
}

}  // namespace
