// The timber beam's geometry, span and column forms offscreen, shown in a plain frame over a
// timber document of the engine with a sawn-timber table and a glulam table open: the
// profile-choice branches, the profile set in one undo step, the turned drawing pane, the span
// column "Vippelengde" and the column form's profile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QPixmap>
#include <QTreeWidget>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/SpreadSheetModel.h"
#include "framework/ui/SpreadSheetView.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxWrapperKinds.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/engine/tests/beam_test_model.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TimberSectionTable.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"

namespace {

class TimberViewsTest : public RunRecordTest {
protected:
    void SetUp() override {
        RunRecordTest::SetUp();
        RegisterFormWrapperKinds();
    }
};

const std::vector<std::pair<double, double>> kSawn = {{0.195, 0.045}, {0.220, 0.045}};
constexpr std::uint32_t kUserEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;

// With VX_SCREENSHOT_DIR set, the widget's picture is saved there for a look.
void Snapshot(QWidget* widget, const char* name) {
    const QByteArray dir = qgetenv("VX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) widget->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

template <class View>
std::unique_ptr<View> Open(RunBeam& b) {
    auto view = std::make_unique<View>(&b.doc);
    view->resize(520, 600);
    view->show();
    view->OnInitialUpdate();
    QApplication::processEvents();
    return view;
}

QWidget* Control(QWidget* view, int id) {
    for (QWidget* w : view->findChildren<QWidget*>())
        if (w->property("vxId").toInt() == id) return w;
    return nullptr;
}

QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

CTreGeomKBRec* AddGeometry(RunBeam& b, int profile) {
    auto* g = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->CreateRecord(29, TGEOM_TYPE));
    b.run->Geometries()->AddTail(g);
    g->SetProfil(dynamic_cast<CProLibProfil*>(b.tableList->GetAt(profile)));
    return g;
}

TEST_F(TimberViewsTest, GeometryFormFollowsTablesAndSetsAGlulamProfilInOneUndoStep) {
    RunBeam b(kProgramTimber, kSawn);
    TimberSectionTable glulam({{0.405, 0.115}}, true);
    CTreGeomKBRec* geometry = AddGeometry(b, 0);
    CVxChangeView* group = geometry->GetChangeView(0, false);
    auto view = Open<CTreGeometriKBView>(b);
    ASSERT_EQ(view->SetDataGroup(group), 1);
    CTreGeomValgPanel* panel = view->GetPanel();
    ASSERT_NE(panel, nullptr);
    // Both tables have a branch; closing one removes it, opening it again brings it back.
    ASSERT_EQ(panel->GetRoot()->childCount(), 2);
    CPxtDocument* glulamDoc = glulam.Run()->GetDocument();
    b.doc.UpdateAllViews(nullptr, WM_VX_TABLECLOSING, glulamDoc);
    EXPECT_EQ(panel->GetRoot()->childCount(), 1);
    b.doc.UpdateAllViews(nullptr, WM_VX_TABLECHANGED, glulamDoc);
    ASSERT_EQ(panel->GetRoot()->childCount(), 2);
    EXPECT_EQ(panel->GetTree()->currentItem()->text(0), "45x195");

    // A glulam profile chosen by a double click: type, image and link in one undo step.
    QTreeWidgetItem* item = FindItem(panel->GetTree(), "115x405");
    ASSERT_NE(item, nullptr);
    const int actions = b.doc.GetUndoList().GetUndoCount();
    emit panel->GetTree()->itemDoubleClicked(item, 0);
    auto* now = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->GetAt(0));
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetInt(TGEOM_TYPE), 30);
    EXPECT_EQ(group->GetImage(), 53);
    EXPECT_EQ(now->GetProfil()->GetText(PROFIL_NAME), "115x405");
    EXPECT_EQ(b.doc.GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(b.doc.GetUndoList().GetUndoLabel(), 27446u);
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    auto* back = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->GetAt(0));
    EXPECT_EQ(back->GetInt(TGEOM_TYPE), 29);
    EXPECT_EQ(group->GetImage(), 50);
    EXPECT_EQ(back->GetProfil()->GetText(PROFIL_NAME), "45x195");

    Snapshot(view.get(), "geometry_form");

    // Command texts and states: a profile chosen in the sawn table.
    panel->GetTree()->setCurrentItem(FindItem(panel->GetTree(), "45x220"));
    CVxCmdUI use;
    use.id = kCmdUseProfil;
    ASSERT_TRUE(view->OnUpdateCommand(use));
    EXPECT_TRUE(use.enabled);
    CVxCmdUI remove;
    remove.id = kCmdRemoveTableProfil;
    ASSERT_TRUE(view->OnUpdateCommand(remove));
    EXPECT_EQ(remove.text, "Fjern tverrsnitt 45x220");
}

TEST_F(TimberViewsTest, RotationShowsTheWeakAxisAndTurnsTheDrawing) {
    RunBeam b(kProgramTimber, kSawn);
    CTreGeomKBRec* geometry = AddGeometry(b, 0);
    const float strong = geometry->GetFloat(4);
    auto view = Open<CTreGeometriKBView>(b);
    ASSERT_EQ(view->SetDataGroup(geometry->GetChangeView(0, false)), 1);
    auto pane = std::make_unique<CTverrGeomKBGrafView>(&b.doc);
    pane->resize(300, 300);
    pane->show();
    pane->ShowDataGroup(geometry->GetChangeView(0, false));
    (void)pane->grab();
    EXPECT_EQ(pane->GetPaintedQuarterTurns(), 0);

    geometry->ChangeInt(1, kUserEdit, nullptr, PROLIBGEOM_ROTATION);
    // 45x195: I about the weak axis is b^3 h / 12.
    EXPECT_NEAR(geometry->GetFloat(4), 45.0 * 45 * 45 * 195 / 12, 10.0);
    EXPECT_LT(geometry->GetFloat(4), strong);
    (void)pane->grab();
    EXPECT_EQ(pane->GetPaintedQuarterTurns(), 1);
    Snapshot(pane.get(), "geometry_pane_turned");
}

TEST_F(TimberViewsTest, SpanGridHasTheLateralLengthColumn) {
    RunBeam b(kProgramTimber, kSawn);
    b.AddSpan(4000);
    b.Span(0)->ChangeFloat(3500, kUserEdit, nullptr, 13);
    auto view = Open<CKnuteOpplTreBjeAlfaView>(b);
    Snapshot(view.get(), "span_form");
    CSpreadControl* grid = view->GetMemberGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetSheet()->GetInt(SSP_MAX_COLS), CKnuteOpplTreBjeAlfaView::kLateralGridColumn);
    EXPECT_EQ(
        grid->GetSheet()->GetCellText(SSP_TEXT, CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 0),
        "Llt\nmm");
    ASSERT_FLOAT_EQ(b.Span(0)->GetFloat(13), 3500.0f);
    grid->RefreshVirtualRows();
    auto* sheet = dynamic_cast<CSpreadSheetView*>(grid->GetSheet());
    ASSERT_NE(sheet, nullptr);
    const QModelIndex cell =
        sheet->GetModel()->index(0, CKnuteOpplTreBjeAlfaView::kLateralGridColumn - 1);
    EXPECT_EQ(sheet->GetModel()->data(cell, Qt::DisplayRole).toString(), "3500");
}

TEST_F(TimberViewsTest, StaticsModelSpanGridHasNoLateralLength) {
    RunBeam b(kProgramStatics, kSawn);
    b.AddSpan(4000);
    auto view = Open<CKnuteOpplTreBjeAlfaView>(b);
    CSpreadControl* grid = view->GetMemberGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetSheet()->GetInt(SSP_MAX_COLS), 4);
}

TEST_F(TimberViewsTest, ColumnFormTakesAProfilForTypeEight) {
    RunBeam b(kProgramTimber, kSawn);
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(b.run->Columns()->AddNew(true, 0, nullptr));
    ASSERT_NE(column, nullptr);
    auto view = Open<CSoylOpplTrbjView>(b);
    ASSERT_EQ(view->SetDataGroup(column->GetChangeView(0, false)), 1);
    QWidget* inertia = Control(view.get(), CSoylOpplTrbjView::kInertiaField);
    ASSERT_NE(inertia, nullptr);
    EXPECT_TRUE(inertia->isEnabled());
    EXPECT_FALSE(view->GetPanel()->GetTree()->isEnabled());

    column->ChangeInt(kSoylProfile, kUserEdit, nullptr, SOYL_TYPE);
    view->UpdateEnableStates();
    EXPECT_FALSE(inertia->isEnabled());
    EXPECT_TRUE(view->GetPanel()->GetTree()->isEnabled());

    Snapshot(view.get(), "column_form");
    const int actions = b.doc.GetUndoList().GetUndoCount();
    ASSERT_TRUE(view->GetPanel()->SetProfil(dynamic_cast<CProLibProfil*>(b.tableList->GetAt(1))));
    EXPECT_EQ(b.doc.GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(column->GetText(SOYL_NAME), "45x220");
    EXPECT_NEAR(column->GetFloat(SOYL_INERTIA), 45.0 * 220 * 220 * 220 / 12, 100.0);
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    EXPECT_NE(column->GetText(SOYL_NAME), "45x220");

    // E typed below the column's minimum is refused; 100 is taken.
    auto* e = qobject_cast<QLineEdit*>(Control(view.get(), 1714));
    ASSERT_NE(e, nullptr);
    e->setText("99");
    view->GetFormData().CommitAllControls(true);
    EXPECT_FLOAT_EQ(column->GetFloat(SOYL_E), 10000.0f);
    e->setText("100");
    view->GetFormData().CommitAllControls(true);
    EXPECT_FLOAT_EQ(column->GetFloat(SOYL_E), 100.0f);
}

}  // namespace
