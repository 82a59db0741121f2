// The explanatory sketches of the table forms (the figure by the window's shape, the rectangular
// section with its h and b dimension lines and the focused field's line highlighted), the section
// constants dialog 427 made through the profile's geometry-dialog hook, and the table tree's
// context menu 370 with its states.
#include <QLineEdit>
#include <QMenu>

#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibDrawColours.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreProfilInfo_REKT.h"
#include "timber/qt/Profil_Rekt_Tre_ListView.h"
#include "timber/qt/Profil_Rekt_Tre_View.h"
#include "timber/qt/TreProfilTegneinfo.h"
#include "timber/qt/Tre_Rekt_GeometriDialog.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace {

using namespace tabletest;

std::vector<CVxPrintFileRecord> Sketched(CTreProfilTegneinfo& sketch, int width, int height) {
    CVxPrintFile pf;
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    sketch.DrawFigure(pf, width, height);
    pf.Close();
    CVxPrintFileContents c = CVxPrintFileDecoder::Decode(pf.GetMemoryBytes());
    return c.records;
}

std::vector<const CVxPrintFileRecord*> All(const std::vector<CVxPrintFileRecord>& records,
                                           int code) {
    std::vector<const CVxPrintFileRecord*> found;
    for (const CVxPrintFileRecord& r : records)
        if (r.code == code) found.push_back(&r);
    return found;
}

int Count(const std::vector<CVxPrintFileRecord>& records, int code) {
    return static_cast<int>(All(records, code).size());
}

// The width of the pen in use at the nth dimension line (-1: none selected).
int PenBeforeDimension(const std::vector<CVxPrintFileRecord>& records, int nth) {
    std::vector<int> pens;
    for (const CVxPrintFileRecord& r : records) {
        if (r.code == VXPR_SELECT_PEN) pens.push_back(r.Int(1));
        if (r.code == VXPR_RESTORE_PEN && !pens.empty()) pens.pop_back();
        if (r.code == VXPR_DRAW_DIMENSION && nth-- == 0) return pens.empty() ? -1 : pens.back();
    }
    return -2;
}

// A landscape window gets the wide figure, any other the tall one; both show the same world.
TEST(TreProfilSketchTest, FigureFollowsTheWindowsShape) {
    struct Case {
        int width, height, areaWidth, areaHeight;
    };
    for (const Case& c :
         {Case{300, 200, 1000, 500}, Case{200, 300, 500, 1000}, Case{250, 250, 500, 1000}}) {
        CTreProfilTegneinfo sketch;
        const auto records = Sketched(sketch, c.width, c.height);
        const auto figures = All(records, VXPR_BEGIN_FIGURE);
        ASSERT_EQ(figures.size(), 1u) << c.width;
        EXPECT_EQ(figures[0]->Int(0), c.areaWidth);
        EXPECT_EQ(figures[0]->Int(1), c.areaHeight);
        EXPECT_EQ(figures[0]->Int(2), 40);
        EXPECT_EQ(figures[0]->Int(3), 40);
        // The world window holds the 200 x 300 section and the dimension lines 80 outside it:
        // x from -160 to 280, y from -40 to 420.
        EXPECT_FLOAT_EQ(figures[0]->Float(4), 160.0f);
        EXPECT_FLOAT_EQ(figures[0]->Float(5), 40.0f);
        EXPECT_FLOAT_EQ(figures[0]->Float(6), 440.0f);
        EXPECT_FLOAT_EQ(figures[0]->Float(7), 460.0f);
        // The generic sketch draws no shape of its own.
        EXPECT_EQ(Count(records, VXPR_RECTANGLE), 0);
        EXPECT_EQ(Count(records, VXPR_DRAW_DIMENSION), 0);
    }
}

TEST(TreProfilSketchTest, RectangularSectionWithItsDimensionLines) {
    CTreProfil_Rekt_Tegneinfo sketch;
    const auto records = Sketched(sketch, 300, 200);
    const auto rects = All(records, VXPR_RECTANGLE);
    ASSERT_EQ(rects.size(), 2u);
    // The section 200 wide and 300 high, then the side strip 25 wide, 25 up.
    const float section[] = {0, 0, 200, 300}, strip[] = {200, 25, 225, 325};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(rects[0]->Float(i), section[i]) << i;
        EXPECT_FLOAT_EQ(rects[1]->Float(i), strip[i]) << i;
    }
    const auto brushes = All(records, VXPR_SELECT_SOLID_BRUSH);
    ASSERT_EQ(brushes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned>(brushes[0]->Int(0)), ProLibDrawColour(kColourTimber));
    EXPECT_EQ(static_cast<unsigned>(brushes[1]->Int(0)), ProLibDrawColour(kColourShadow));

    const auto dims = All(records, VXPR_DRAW_DIMENSION);
    ASSERT_EQ(dims.size(), 2u);
    // "h" along the left edge minus 80, "b" 80 above the top; dimension style 35.
    const float h[] = {-80, 0, -80, 300}, b[] = {0, 380, 200, 380};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(dims[0]->Float(i), h[i]) << i;
        EXPECT_FLOAT_EQ(dims[1]->Float(i), b[i]) << i;
    }
    // Style 35 without the value text: the lines carry the letters "h" and "b" beside them.
    EXPECT_EQ(dims[0]->Int(6), 35 & ~VXDIM_TEXT);
    EXPECT_EQ(dims[1]->Int(6), 35 & ~VXDIM_TEXT);
    const auto texts = All(records, VXPR_TEXT_OUT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Str(2), "h");
    EXPECT_FLOAT_EQ(texts[0]->Float(0), -95.0f);
    EXPECT_FLOAT_EQ(texts[0]->Float(1), 150.0f);
    EXPECT_EQ(texts[1]->Str(2), "b");
    EXPECT_FLOAT_EQ(texts[1]->Float(0), 100.0f);
    EXPECT_FLOAT_EQ(texts[1]->Float(1), 395.0f);
    EXPECT_EQ(Count(records, VXPR_SET_TEXT_ALIGN), Count(records, VXPR_RESTORE_TEXT_ALIGN));
    // Every state set is restored.
    EXPECT_EQ(Count(records, VXPR_SELECT_PEN), Count(records, VXPR_RESTORE_PEN));
    EXPECT_EQ(Count(records, VXPR_SELECT_SOLID_BRUSH), Count(records, VXPR_RESTORE_BRUSH));
    EXPECT_EQ(Count(records, VXPR_SET_TEXT_COLOR), Count(records, VXPR_RESTORE_TEXT_COLOR));
}

// The dimension line of the focused field is drawn with the highlight pen (width 2), the other
// with the thin dimension pen; nothing focused highlights nothing.
TEST(TreProfilSketchTest, FocusedFieldsLineIsHighlighted) {
    struct Case {
        int field, hPen, bPen;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{21700, 2, 0}, Case{21704, 0, 2}, Case{21732, 0, 0}}) {
        CTreProfil_Rekt_Tegneinfo sketch;
        sketch.m_fieldId = c.field;
        sketch.m_subId = c.field;
        const auto records = Sketched(sketch, 200, 300);
        EXPECT_EQ(PenBeforeDimension(records, 0), c.hPen) << c.field;
        EXPECT_EQ(PenBeforeDimension(records, 1), c.bPen) << c.field;
        EXPECT_EQ(Count(records, VXPR_SELECT_PEN), Count(records, VXPR_RESTORE_PEN)) << c.field;
        EXPECT_EQ(Count(records, VXPR_SET_TEXT_COLOR), Count(records, VXPR_RESTORE_TEXT_COLOR))
            << c.field;
        EXPECT_FALSE(sketch.m_bHighlighting) << c.field;
    }
}

class TableSketchTest : public TableAppTest {
protected:
    CVxTreProfilDoc* OpenStandard() {
        Start();
        WriteStandard();
        return OpenTable(Standard());
    }
};

// The profile form has the rectangular sketch, the table form the generic one.
TEST_F(TableSketchTest, FormsCarryTheirSketches) {
    CVxTreProfilDoc* doc = OpenStandard();
    ASSERT_NE(doc, nullptr);
    CProfil_Rekt_Tre_View form(doc);
    EXPECT_NE(dynamic_cast<CTreProfil_Rekt_Tegneinfo*>(form.GetHelpDescriptor()), nullptr);
    CProfil_Rekt_Tre_ListView list(doc);
    auto* generic = list.GetHelpDescriptor();
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(typeid(*generic), typeid(CTreProfilTegneinfo));
}

// Dialog 427 through the profile's hook: the title with the name, the constants of 48 x 98, the
// help text and the rectangular sketch. Without a profile it shows the table's first one.
TEST_F(TableSketchTest, GeometryDialogShowsTheConstants) {
    CVxTreProfilDoc* doc = OpenStandard();
    ASSERT_NE(doc, nullptr);
    auto* profil = dynamic_cast<CProLibProfil*>(doc->GetTreRun()->FindTableByKind(0)->GetAt(1));
    ASSERT_NE(profil, nullptr);
    ASSERT_EQ(profil->GetText(PROFIL_NAME), "48x148");
    std::unique_ptr<IProLibProfilDialog> made = profil->CreateGeometryDialog(doc);
    auto* dialog = dynamic_cast<CTre_Rekt_GeometriDialog*>(made.get());
    ASSERT_NE(dialog, nullptr);
    QString title;
    std::map<std::string, QString> fields;
    CTegneInfo* sketch = nullptr;
    OnModal<CTre_Rekt_GeometriDialog>([&](CTre_Rekt_GeometriDialog* d) {
        title = d->windowTitle();
        for (const char* name :
             {"surfaceAreaEdit", "areaEdit", "heightEdit", "widthEdit", "secondMomentYEdit",
              "secondMomentZEdit", "sectionModulusYEdit", "sectionModulusZEdit"})
            if (auto* edit = Control<QLineEdit>(d, name)) fields[name] = edit->text();
        sketch = d->GetHelpDescriptor();
        ClickOk(d);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(title, "Tverrsnittskonstanter for 48x148");
    // h 0.148, b 0.048: surface 2 (0.196) = 0.392, A = 7.104e-3, Iy = 0.048 x 0.148^3 / 12 =
    // 1.2967e-5, Iz = 0.148 x 0.048^3 / 12 = 1.3640e-6, Wy = 0.048 x 0.148^2 / 6 = 1.7523e-4,
    // Wz = 0.148 x 0.048^2 / 6 = 5.683e-5.
    EXPECT_EQ(fields["heightEdit"], "0,148");
    EXPECT_EQ(fields["widthEdit"], "0,048");
    EXPECT_EQ(fields["surfaceAreaEdit"], "0,3920");
    EXPECT_EQ(fields["areaEdit"], "7,104e-03");
    EXPECT_EQ(fields["secondMomentYEdit"], "1,297e-05");
    EXPECT_EQ(fields["secondMomentZEdit"], "1,364e-06");
    EXPECT_EQ(fields["sectionModulusYEdit"], "1,752e-04");
    EXPECT_EQ(fields["sectionModulusZEdit"], "5,683e-05");
    EXPECT_NE(dynamic_cast<CTreProfil_Rekt_Tegneinfo*>(sketch), nullptr);
    EXPECT_EQ(dialog->GetInfo()->GetMainSource(), profil);

    CTre_Rekt_GeometriDialog without(nullptr, doc, nullptr);
    OnModal<CTre_Rekt_GeometriDialog>([&](CTre_Rekt_GeometriDialog* d) {
        title = d->windowTitle();
        ClickCancel(d);
    });
    EXPECT_EQ(without.DoModal(), IDCANCEL);
    EXPECT_EQ(title, "Tverrsnittskonstanter for 48x98");
}

// Menu 370: its items with their commands; new and delete profile follow what the table allows.
TEST_F(TableSketchTest, TreeContextMenuItemsAndStates) {
    CVxTreProfilDoc* doc = OpenStandard();
    ASSERT_NE(doc, nullptr);
    CProLibProfil3WaySplitter* frame = FrameOf(doc);
    ASSERT_NE(frame, nullptr);
    CVxTreProfilTreeCView* tree = frame->GetTableTree();
    EXPECT_TRUE(tree->acceptDrops());  // profiles of other tables may be dropped on it
    tree->GetRootItem().GetChild().GetChild().GetChild().Select();
    QApplication::processEvents();
    QMenu menu;
    ASSERT_TRUE(tree->LoadContextMenu(menu));
    ASSERT_EQ(menu.actions().size(), 1);
    QMenu* popup = menu.actions()[0]->menu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "Tremenu");
    std::vector<std::pair<unsigned, QString>> items;
    for (QAction* a : popup->actions())
        if (!a->isSeparator()) items.emplace_back(a->property("vxId").toUInt(), a->text());
    const std::vector<std::pair<unsigned, QString>> expected = {
        {kCmdEditCut, "Klipp &ut"},         {kCmdEditCopy, "&Kopier"},
        {kCmdEditPaste, "&Lim inn"},        {kCmdNewProfilList, "Ny profil&liste"},
        {kCmdInsertRecord, "Nytt &profil"}, {kCmdCutRecord, "&Slett profil"}};
    EXPECT_EQ(items, expected);

    auto state = [&](unsigned id) {
        CVxCmdUI ui;
        ui.id = id;
        ui.enabled = true;
        EXPECT_TRUE(frame->OnUpdateCommand(ui)) << id;
        return ui.enabled;
    };
    for (unsigned id : {kCmdNewProfilList, kCmdInsertRecord, kCmdCutRecord})
        EXPECT_FALSE(state(id)) << id;
    box.QueueAnswer(IDOK);
    ASSERT_TRUE(frame->OnCommand(kCmdAllowEditing));
    ASSERT_TRUE(doc->GetTreRun()->IsEditable());
    for (unsigned id : {kCmdInsertRecord, kCmdCutRecord}) EXPECT_TRUE(state(id)) << id;
}

}  // namespace
