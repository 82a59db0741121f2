// The timber beam's geometry, span and column forms offscreen, shown in a plain frame over a
// timber document of the engine with a sawn-timber table and a glulam table open: the
// profile-choice branches, the profile set in one undo step, the turned drawing pane, the span
// column "Vippelengde" and the column form's profile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTreeWidget>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/engine/tests/beam_test_model.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/tests/GridCellEditing.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TimberSectionTable.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/TreStavVxElem.h"
#include "timber/qt/ProLibTableApp.h"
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

using formdriving::Control;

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
    use.id = kCmdUseObject;
    ASSERT_TRUE(view->OnUpdateCommand(use));
    EXPECT_TRUE(use.enabled);
    CVxCmdUI remove;
    remove.id = kCmdRemoveTableProfil;
    ASSERT_TRUE(view->OnUpdateCommand(remove));
    EXPECT_EQ(remove.text, "Fjern tverrsnitt 45x220");
}

// The application's table layer as the geometry form sees it: whether the table windows are
// hidden, and the profile command 26216 makes (counted).
class TableLayer : public CVxWinApp, public IProLibTableApp {
public:
    explicit TableLayer(CProLibProfil* made)
        : CVxWinApp(VxApp().module, VxApp().standard, 0), m_made(made) {}
    void AddRecentTable(const std::string&, bool) override {}
    int OnTableOpened(CVxProLibProfilDoc*) override { return 1; }
    void OnTableClosing(CVxProLibProfilDoc*) override {}
    bool AreTableWindowsHidden() const override { return hidden; }
    void SetTableWindowsHidden(bool hide) override { hidden = hide; }
    std::string GetTableDocName() const override { return "Egendef"; }
    std::string GetBinaryFilter() const override { return {}; }
    std::string GetTextFilter() const override { return {}; }
    CProLibProfil* NewUserProfil() override {
        ++made;
        return m_made;
    }
    CPxtDocument* OpenBaseDocumentFile(const std::string&) override { return nullptr; }

    bool hidden = true;
    int made = 0;

private:
    CProLibProfil* m_made;
};

// 26216 is offered whether or not the table windows show; while they are hidden the new profile
// is set on the geometry at once, in one undo step; while they show, the profile is only made
// (the user edits it in its table window).
TEST_F(TimberViewsTest, NewUserProfilIsSetAtOnceWhileTheTableWindowsAreHidden) {
    RunBeam b(kProgramTimber, kSawn);
    CTreGeomKBRec* geometry = AddGeometry(b, 0);
    auto view = Open<CTreGeometriKBView>(b);
    ASSERT_EQ(view->SetDataGroup(geometry->GetChangeView(0, false)), 1);
    auto* made = dynamic_cast<CProLibProfil*>(b.tableList->GetAt(1));
    ASSERT_NE(made, nullptr);
    TableLayer tables(made);
    for (const bool hidden : {false, true}) {
        tables.hidden = hidden;
        CVxCmdUI fresh;
        fresh.id = kCmdNewUserProfil;
        ASSERT_TRUE(view->OnUpdateCommand(fresh));
        EXPECT_TRUE(fresh.enabled) << hidden;
        const int actions = b.doc.GetUndoList().GetUndoCount();
        const int before = tables.made;
        ASSERT_TRUE(view->OnCommand(kCmdNewUserProfil));
        EXPECT_EQ(tables.made, before + 1) << hidden;
        auto* now = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->GetAt(0));
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->GetProfil()->GetText(PROFIL_NAME), hidden ? "45x220" : "45x195");
        EXPECT_EQ(b.doc.GetUndoList().GetUndoCount(), actions + (hidden ? 1 : 0)) << hidden;
    }
    EXPECT_EQ(b.doc.GetUndoList().GetUndoLabel(), 27446u);
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    auto* back = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->GetAt(0));
    EXPECT_EQ(back->GetProfil()->GetText(PROFIL_NAME), "45x195");
}

TEST_F(TimberViewsTest, RotationShowsTheWeakAxisAndTurnsTheDrawing) {
    RunBeam b(kProgramTimber, kSawn);
    CTreGeomKBRec* geometry = AddGeometry(b, 0);
    const float strong = geometry->GetFloat(TREGEOMKB_IN_PLANE_MOMENT);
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
    EXPECT_NEAR(geometry->GetFloat(TREGEOMKB_IN_PLANE_MOMENT), 45.0 * 45 * 45 * 195 / 12, 10.0);
    EXPECT_LT(geometry->GetFloat(TREGEOMKB_IN_PLANE_MOMENT), strong);
    (void)pane->grab();
    EXPECT_EQ(pane->GetPaintedQuarterTurns(), 1);
    Snapshot(pane.get(), "geometry_pane_turned");
}

TEST_F(TimberViewsTest, SpanGridHasTheLateralLengthColumn) {
    RunBeam b(kProgramTimber, kSawn);
    b.AddSpan(4000);
    b.Span(0)->ChangeFloat(3500, kUserEdit, nullptr, TRESTAV_LENGTH_LT);
    auto view = Open<CKnuteOpplTreBjeAlfaView>(b);
    Snapshot(view.get(), "span_form");
    CSpreadControl* grid = view->GetMemberGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetSheet()->GetInt(SSP_MAX_COLS), CKnuteOpplTreBjeAlfaView::kLateralGridColumn);
    EXPECT_EQ(
        grid->GetSheet()->GetCellText(SSP_TEXT, CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 0),
        "Llt\nmm");
    ASSERT_FLOAT_EQ(b.Span(0)->GetFloat(TRESTAV_LENGTH_LT), 3500.0f);
    grid->RefreshVirtualRows();
    auto* sheet = dynamic_cast<CSpreadSheetView*>(grid->GetSheet());
    ASSERT_NE(sheet, nullptr);
    const QModelIndex cell =
        sheet->GetModel()->index(0, CKnuteOpplTreBjeAlfaView::kLateralGridColumn - 1);
    EXPECT_EQ(sheet->GetModel()->data(cell, Qt::DisplayRole).toString(), "3500");
}

// Types the text into a cell of the grid (1-based column and row) as a user does: a click on the
// cell, F2, the text, then Tab to commit it.
void TypeCell(CSpreadControl* grid, int column, int row, const QString& text) {
    CSpreadSheetView* view = beamcalctest::OpenCellEditor(grid, column, row);
    ASSERT_NE(view, nullptr);
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Tab);
    QApplication::processEvents();
}

// "Vippelengde" typed into the span grid is written to the span's column 13 as one undo action,
// as the span length is; Undo brings the old length back.
TEST_F(TimberViewsTest, LateralLengthTypedIntoTheSpanGridIsStoredInOneUndoAction) {
    RunBeam b(kProgramTimber, kSawn);
    b.AddSpan(4000);
    b.Span(0)->ChangeFloat(3500, kUserEdit, nullptr, TRESTAV_LENGTH_LT);
    auto view = Open<CKnuteOpplTreBjeAlfaView>(b);
    CSpreadControl* grid = view->GetMemberGrid();
    ASSERT_NE(grid, nullptr);
    grid->RefreshVirtualRows();
    QApplication::processEvents();
    struct Case {
        int column, memberColumn;
        const char* typed;
        float stored, before;
    };
    for (const Case& c :
         {Case{1, STAV_LENGTH, "4200", 4200.0f, 4000.0f},
          Case{CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 13, "2500", 2500.0f, 3500.0f}}) {
        const int actions = b.doc.GetUndoList().GetUndoCount();
        TypeCell(grid, c.column, 1, c.typed);
        EXPECT_FLOAT_EQ(b.Span(0)->GetFloat(c.memberColumn), c.stored) << c.column;
        EXPECT_EQ(b.doc.GetUndoList().GetUndoCount(), actions + 1) << c.column;
        ASSERT_TRUE(b.doc.GetUndoList().Undo()) << c.column;
        EXPECT_FLOAT_EQ(b.Span(0)->GetFloat(c.memberColumn), c.before) << c.column;
        QApplication::processEvents();
        grid->RefreshVirtualRows();
        EXPECT_EQ(grid->GetSheet()->GetCellText(SSP_TEXT, c.column, 1),
                  QString::number(c.before).toStdString())
            << c.column;
    }
}

// "Vippelengde" typed into the span grid's new row makes the span, as its length does, and the
// span holds what was typed.
TEST_F(TimberViewsTest, LateralLengthTypedIntoTheNewRowMakesItsSpan) {
    RunBeam b(kProgramTimber, kSawn);
    auto view = Open<CKnuteOpplTreBjeAlfaView>(b);
    CSpreadControl* grid = view->GetMemberGrid();
    ASSERT_NE(grid, nullptr);
    const int spans = b.run->Members()->GetCount();
    grid->RefreshVirtualRows();
    QApplication::processEvents();
    TypeCell(grid, CKnuteOpplTreBjeAlfaView::kLateralGridColumn, spans + 1, "2500");
    ASSERT_EQ(b.run->Members()->GetCount(), spans + 1);
    EXPECT_FLOAT_EQ(b.Span(spans)->GetFloat(TRESTAV_LENGTH_LT), 2500.0f);
    EXPECT_EQ(grid->GetSheet()->GetCellText(SSP_TEXT, CKnuteOpplTreBjeAlfaView::kLateralGridColumn,
                                            spans + 1),
              "2500");
}

// The main geometry form stretched to its pane, then made smaller and larger as the pane is: the
// titles "Opplegg" and "Felt" stay in sight, each above its own grid, the support grid above the
// span grid's title or beside it, in the timber model as in the continuous beam's.
TEST_F(TimberViewsTest, SpanGridTitleStaysAboveTheSpanGridWhenTheFormStretches) {
    for (const int program : {kProgramTimber, kProgramStatics}) {
        RunBeam b(program, kSawn);
        b.AddSpan(4000);
        std::unique_ptr<CKnuteOpplKBAlfaView> view;
        if (program == kProgramTimber)
            view = Open<CKnuteOpplTreBjeAlfaView>(b);
        else
            view = Open<CKnuteOpplKBAlfaView>(b);
        for (const int height : {420, 300, 700}) {
            view->resize(520, height);
            QApplication::processEvents();
            const auto* supportsTitle = view->findChild<QWidget*>("supportsTitle");
            const auto* spansTitle = view->findChild<QWidget*>("spansTitle");
            const auto* supports = Control(view.get(), "supports");
            const auto* spans = Control(view.get(), "spans");
            ASSERT_TRUE(supportsTitle && spansTitle && supports && spans);
            EXPECT_TRUE(spansTitle->isVisible());
            EXPECT_EQ(qobject_cast<const QLabel*>(spansTitle)->text(), "Felt");
            EXPECT_LE(supportsTitle->geometry().bottom(), supports->geometry().top()) << height;
            EXPECT_EQ(supportsTitle->x(), supports->x()) << height;
            // The support grid stands above the span grid's title in the timber model's form,
            // and beside the span grid and its title in the continuous beam's, whose support
            // grid is narrow enough to leave room for both.
            if (program == kProgramTimber) {
                EXPECT_LE(supports->geometry().bottom(), spansTitle->geometry().top()) << height;
            } else {
                EXPECT_LT(supports->geometry().right(), spansTitle->x()) << height;
                EXPECT_LT(supports->geometry().right(), spans->x()) << height;
            }
            EXPECT_LE(spansTitle->geometry().bottom(), spans->geometry().top()) << height;
            EXPECT_EQ(spansTitle->x(), spans->x()) << height;
            EXPECT_GT(spans->height(), 0) << height;
            Snapshot(
                view.get(),
                ("span_form_" + std::to_string(program) + "_" + std::to_string(height)).c_str());
        }
    }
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
    QWidget* inertia = Control(view.get(), "columnSecondMomentEdit");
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

    // E typed below the column's minimum is refused (the user keeps the limits); 100 is taken.
    auto* e = view->findChild<QLineEdit*>("columnElasticModulusEdit");
    ASSERT_NE(e, nullptr);
    box.QueueAnswer(IDNO);
    e->setText("99");
    view->GetFormData().CommitAllControls(true);
    EXPECT_FLOAT_EQ(column->GetFloat(SOYL_E), 10000.0f);
    e->setText("100");
    view->GetFormData().CommitAllControls(true);
    EXPECT_FLOAT_EQ(column->GetFloat(SOYL_E), 100.0f);
}

// A column whose name is still the default: selecting its group gives the name the focus with the
// whole name selected, ready to be typed over; a named column leaves the focus where it was.
TEST_F(TimberViewsTest, ColumnFormFocusesAndSelectsADefaultName) {
    for (const bool renamed : {false, true}) {
        RunBeam b(kProgramTimber, kSawn);
        auto* column = dynamic_cast<CSoylOpplTrbjElem*>(b.run->Columns()->AddNew(true, 0, nullptr));
        ASSERT_NE(column, nullptr);
        if (renamed) column->ChangeString("S1", kUserEdit, nullptr, SOYL_NAME);
        auto view = Open<CSoylOpplTrbjView>(b);
        ASSERT_EQ(view->SetDataGroup(column->GetChangeView(0, false)), 1);
        auto* name = Control<QLineEdit>(view.get(), "nameEdit");
        ASSERT_NE(name, nullptr);
        ASSERT_FALSE(name->text().isEmpty());
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        QWidget* other = view->findChild<QWidget*>("columnElasticModulusEdit");
        ASSERT_NE(other, nullptr);
        other->setFocus();
        QApplication::processEvents();
        view->OnMessage(WM_VX_GROUPSELECTED, 0, 0);
        QApplication::processEvents();
        if (renamed) {
            EXPECT_FALSE(name->hasFocus());
            EXPECT_FALSE(name->hasSelectedText());
        } else {
            EXPECT_TRUE(name->hasFocus());
            EXPECT_EQ(name->selectedText(), name->text());
        }
    }
}

}  // namespace
