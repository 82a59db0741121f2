// The connection's graphic views in a plain frame over a document made with the engine's model,
// on the offscreen platform: they draw the connection in their modes, repaint after every change
// that alters the picture (a committed field, its undo, a calculation), the load view draws the
// force set made current and never reaches a force set that left the connection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/ClientDCDrawing.h"
#include "platform/qt/dc_qt.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/ForbKnutInfo.h"
#include "programs/jointcalc/engine/ForbinKnuteElem.h"
#include "programs/jointcalc/engine/TreForbTegneInfo.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/engine/fuzz/connection_fuzz_model.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "programs/jointcalc/ui/graf/TreTveGeomGrafView.h"
#include "programs/jointcalc/ui/graf/TreforbBasGrafView.h"
#include "timber/ProLibProfil.h"
#include "timber/TimberSectionTable.h"

using namespace jointcalc;

namespace {

constexpr unsigned kTextWrite = 27446;  // "Skrive data"

// The three views side by side in a plain frame, as the program's panes will hold them.
struct Frame {
    explicit Frame(ConnectionModel& c)
        : geometry(new CTreforbGrafView(&c.Document())),
          loads(new CTreforbLastGrafView(&c.Document())),
          results(new CTreforbResultGrafView(&c.Document())) {
        auto* layout = new QVBoxLayout(&window);
        for (CTreforbBasGrafView* v : Views()) layout->addWidget(v);
        window.resize(300, 700);
        window.show();
        QApplication::processEvents();
    }
    std::vector<CTreforbBasGrafView*> Views() const { return {geometry, loads, results}; }
    std::vector<int> Paints() const {
        std::vector<int> n;
        for (CTreforbBasGrafView* v : Views()) n.push_back(v->GetPaintCount());
        return n;
    }
    QWidget window;
    CTreforbGrafView* geometry;
    CTreforbLastGrafView* loads;
    CTreforbResultGrafView* results;
};

// Every view painted again since the counts.
void ExpectAllRepainted(const Frame& f, const std::vector<int>& before, const char* after) {
    const std::vector<int> now = f.Paints();
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_GT(now[i], before[i]) << "view " << i << " after " << after;
}

QImage Picture(QWidget* view) {
    return view->grab().toImage();
}

class GrafViewsTest : public ForbRecordTest {};

TEST_F(GrafViewsTest, TheViewsDrawInTheirModes) {
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    Frame f(c);
    EXPECT_EQ(CTreforbBasGrafView(&c.Document()).GetMode(), kDrawMembersOnly);
    EXPECT_EQ(f.geometry->GetMode(), kDrawGeometry);
    EXPECT_EQ(f.loads->GetMode(), kDrawLoads);
    EXPECT_EQ(f.results->GetMode(), kDrawResults);
    // Each view is bound to the member list with the run record as root.
    for (CTreforbBasGrafView* v : f.Views()) {
        ASSERT_NE(v->GetSpreadInfo(), nullptr);
        EXPECT_EQ(v->GetSpreadInfo()->GetMainSource(), c.Run()->GetMemberList());
        EXPECT_EQ(v->GetSpreadInfo()->GetRootSource(), c.Run());
        EXPECT_GT(v->GetDrawCount(), 0);
    }
    // The geometry view shows dimensions and a fastener the members-only drawing lacks.
    CTreforbBasGrafView base(&c.Document());
    base.resize(f.geometry->size());
    EXPECT_NE(Picture(&base), Picture(f.geometry));
}

TEST_F(GrafViewsTest, AMemberChangeRepaintsTheViews) {
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    Frame f(c);
    const QImage before = Picture(f.geometry);
    const auto paints = f.Paints();
    // The overhang of part 2 typed in the geometry form: its member notices reach the views.
    c.SetMember(1, 0.3, 90.0);
    QApplication::processEvents();
    ExpectAllRepainted(f, paints, "a member's overhang");
    EXPECT_NE(Picture(f.geometry), before);
}

// A committed fastener diameter (the geometry form broadcasts 0x8065), its undo (no 0x8065,
// only the undo notices) and a calculation each repaint all three views, and the picture after
// the undo is the one before the change.
TEST_F(GrafViewsTest, TheViewsRepaintAfterACommitItsUndoAndACalculation) {
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    Frame f(c);
    const QImage before = Picture(f.geometry);

    auto paints = f.Paints();
    CVxUndoList& undo = c.Document().GetUndoList();
    ASSERT_TRUE(undo.BeginAction(kTextWrite));
    c.SetDiameter(8.0);
    undo.EndAction();
    c.Document().SendToViews(WM_VX_TABLECLOSING, 0, 0);
    QApplication::processEvents();
    ExpectAllRepainted(f, paints, "the committed diameter");
    const QImage changed = Picture(f.geometry);
    EXPECT_NE(changed, before);

    paints = f.Paints();
    c.Document().OnEditUndo();
    QApplication::processEvents();
    ExpectAllRepainted(f, paints, "the undo");
    EXPECT_EQ(Picture(f.geometry), before);

    paints = f.Paints();
    const QImage beforeCalculation = Picture(f.results);
    paints = f.Paints();
    ASSERT_TRUE(c.Calculate());
    QApplication::processEvents();
    ExpectAllRepainted(f, paints, "the calculation");
    // The results view now shows the grid and the positions.
    EXPECT_NE(Picture(f.results), beforeCalculation);
}

// A paste of the geometry that changes only cross-sections and fastener data (no member
// notice) repaints the views.
TEST_F(GrafViewsTest, APastedGeometryRepaintsTheViews) {
    ConnectionModel from;
    fuzz::BuildNailedJoint(from);
    from.SetSection(1, 0.2, 0.045);
    from.SetDiameter(6.0);
    const std::vector<std::uint8_t> data =
        dynamic_cast<CTreFrbStavList*>(from.Run()->GetMemberList())->WriteGeometry();
    ASSERT_FALSE(data.empty());

    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    Frame f(c);
    const QImage before = Picture(f.geometry);
    const auto paints = f.Paints();
    ASSERT_TRUE(dynamic_cast<CTreFrbStavList*>(c.Run()->GetMemberList())->PasteGeometry(data));
    QApplication::processEvents();
    ExpectAllRepainted(f, paints, "the paste");
    EXPECT_NE(Picture(f.geometry), before);
}

// The force grid makes a force set current: the load view keeps it and repaints at once; the
// grid's 0 (no current row) forgets it without repainting, so the picture stays.
TEST_F(GrafViewsTest, TheLoadViewDrawsTheCurrentForceSet) {
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    Frame f(c);
    CVxRecordList* sets = c.Run()->GetForceSets();
    ASSERT_EQ(sets->GetCount(), 2);
    const QImage none = Picture(f.loads);

    int paints = f.loads->GetPaintCount();
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(sets->GetAt(0)), 0);
    EXPECT_GT(f.loads->GetPaintCount(), paints);
    EXPECT_EQ(f.loads->GetForceSet(), sets->GetAt(0));
    const QImage first = Picture(f.loads);
    EXPECT_NE(first, none);

    // -4 kN at 180 degrees acts in the same direction as 5 kN at 0 degrees.
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(sets->GetAt(1)), 0);
    EXPECT_EQ(f.loads->GetForceSet(), sets->GetAt(1));
    EXPECT_EQ(Picture(f.loads), first);
    // 3 kN at 90 degrees points across member 1.
    CForbKrefterRec* across = c.AddForce(3.0, 90.0, 1);
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(across), 0);
    EXPECT_EQ(f.loads->GetForceSet(), across);
    EXPECT_NE(Picture(f.loads), first);

    paints = f.loads->GetPaintCount();
    f.loads->OnMessage(WM_VX_CURRENTRECORD, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(f.loads->GetPaintCount(), paints);
    EXPECT_EQ(f.loads->GetForceSet(), nullptr);

    // A record that is no force set of the connection is not kept.
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(c.Section(0)), 0);
    EXPECT_EQ(f.loads->GetForceSet(), nullptr);
}

// Deleting the chosen force set, undoing the deletion, and undoing the insert of a chosen force
// set, then freeing the records with the undo history: the view drops the force set when it
// leaves the list and never reads it again (the sanitizer build catches any read).
TEST_F(GrafViewsTest, AForceSetThatLeavesTheConnectionIsNeverDrawnAgain) {
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    Frame f(c);
    CVxRecordList* sets = c.Run()->GetForceSets();
    CVxUndoList& undo = c.Document().GetUndoList();

    // Deleted in the force grid.
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(sets->GetAt(1)), 0);
    ASSERT_TRUE(undo.BeginAction(kTextWrite));
    sets->RemoveAt(1, 0x102000, nullptr);
    undo.EndAction();
    QApplication::processEvents();
    EXPECT_EQ(f.loads->GetForceSet(), nullptr);
    f.loads->repaint();
    // Undone: the force set is back, the view draws it again once it is made current.
    c.Document().OnEditUndo();
    QApplication::processEvents();
    ASSERT_EQ(sets->GetCount(), 2);
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(sets->GetAt(1)), 0);
    EXPECT_EQ(f.loads->GetForceSet(), sets->GetAt(1));
    // Deleted again and the history cleared: the record is freed.
    ASSERT_TRUE(undo.BeginAction(kTextWrite));
    sets->RemoveAt(1, 0x102000, nullptr);
    undo.EndAction();
    undo.Clear();
    f.loads->repaint();
    QApplication::processEvents();
    EXPECT_EQ(f.loads->GetForceSet(), nullptr);

    // A force set inserted, made current, its insert undone and the redo dropped.
    CForbKrefterRec* added = c.AddForce(3.0, 45.0, 1);
    ASSERT_NE(added, nullptr);
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(added), 0);
    EXPECT_EQ(f.loads->GetForceSet(), added);
    c.Document().OnEditUndo();
    undo.Clear();
    f.loads->repaint();
    QApplication::processEvents();
    EXPECT_EQ(f.loads->GetForceSet(), nullptr);

    // Removed without any notice to the views: the draw finds it gone.
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(sets->GetAt(0)), 0);
    sets->RemoveAtIndex(0, 0, nullptr);
    undo.Clear();
    f.loads->repaint();
    EXPECT_EQ(f.loads->GetForceSet(), nullptr);
}

// The cross-section view draws the profile part 1's cross-section links, follows a new link
// (undo included) and finds the cross-section again when the tree changes.
TEST_F(GrafViewsTest, TheCrossSectionViewShowsPartOnesProfile) {
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    TimberSectionTable table({{0.195, 0.045}, {0.220, 0.045}});
    CVxUndoList& undo = c.Document().GetUndoList();
    ASSERT_TRUE(undo.BeginAction(kTextWrite));
    ASSERT_EQ(c.Section(0)->SetProfil(table.Profil(0)), 1);
    undo.EndAction();

    CTreTveGeomGrafView view(&c.Document(), &FindDrawnSection);
    view.resize(200, 200);
    view.show();
    QApplication::processEvents();
    ASSERT_NE(view.GetSpreadInfo(), nullptr);
    EXPECT_EQ(view.GetSpreadInfo()->GetMainSource(), c.Section(0));
    ASSERT_NE(view.GetProfil(), nullptr);
    EXPECT_EQ(view.GetProfil()->GetText(PROFIL_NAME), "45x195");
    const QImage first = Picture(&view);

    int paints = view.GetPaintCount();
    ASSERT_TRUE(undo.BeginAction(kTextWrite));
    ASSERT_EQ(c.Section(0)->SetProfil(table.Profil(1)), 1);
    undo.EndAction();
    QApplication::processEvents();
    ASSERT_NE(view.GetProfil(), nullptr);
    EXPECT_EQ(view.GetProfil()->GetText(PROFIL_NAME), "45x220");
    EXPECT_GT(view.GetPaintCount(), paints);
    EXPECT_NE(Picture(&view), first);

    c.Document().OnEditUndo();
    QApplication::processEvents();
    ASSERT_NE(view.GetProfil(), nullptr);
    EXPECT_EQ(view.GetProfil()->GetText(PROFIL_NAME), "45x195");

    paints = view.GetPaintCount();
    view.OnMessage(WM_VX_TREECHANGED, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(view.GetSpreadInfo()->GetMainSource(), c.Section(0));
    EXPECT_EQ(view.GetProfil(), c.Section(0)->GetProfil());
    EXPECT_GT(view.GetPaintCount(), paints);
}

// The node's binding.
TEST_F(GrafViewsTest, TheNodeInfoIsBoundToTheConnectionNode) {
    ConnectionModel c;
    CForbKnutInfo info(c.Run());
    EXPECT_EQ(info.GetMainSource(), c.Node());
    EXPECT_EQ(info.GetRootSource(), c.Run());
    CForbKnutInfo none(nullptr);
    EXPECT_EQ(none.GetMainSource(), nullptr);
}

// The sketch as the help pane paints it, on a picture of the size.
QImage SketchPicture(CTegneInfo& sketch, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const RECT surface{0, 0, width, height};
    CClientDCDrawing drawing(std::make_unique<CQtDC>(
        painter, CDeviceCaps::ForPixelsPerMm(width, height, 96 / 25.4, 96 / 25.4), surface));
    sketch.DrawSketch(nullptr, drawing);
    return image;
}

// The sketches drawn on a pane: something is drawn in either shape.
TEST_F(GrafViewsTest, TheSketchesDrawOnThePane) {
    CTreForbTegneInfoGeom geometry;
    CTreForbTegneInfoKraft force;
    for (CTegneInfo* sketch : std::initializer_list<CTegneInfo*>{&geometry, &force})
        for (const auto& [w, h] : {std::pair{300, 200}, std::pair{200, 300}}) {
            QImage blank(w, h, QImage::Format_RGB32);
            blank.fill(Qt::white);
            EXPECT_NE(SketchPicture(*sketch, w, h), blank) << w << " x " << h;
        }
}

// With VX_SCREENSHOT_DIR set, the views after a calculation and the sketches are saved there as
// pictures to look at.
TEST_F(GrafViewsTest, Pictures) {
    const char* folder = std::getenv("VX_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VX_SCREENSHOT_DIR not set";
    const std::string dir(folder);
    ConnectionModel c;
    fuzz::BuildNailedJoint(c);
    ASSERT_TRUE(c.Calculate());
    Frame f(c);
    f.window.resize(450, 1200);
    CVxRecordList* sets = c.Run()->GetForceSets();
    f.loads->OnMessage(WM_VX_CURRENTRECORD, CurrentRecordArg::Pack(sets->GetAt(0)), 0);
    QApplication::processEvents();
    EXPECT_TRUE(f.window.grab().save(QString::fromStdString(dir + "/jointcalc_views.png")));
    CTreForbTegneInfoGeom geometry;
    geometry.m_fieldId = kFieldOverhangPart1;
    EXPECT_TRUE(SketchPicture(geometry, 400, 250)
                    .save(QString::fromStdString(dir + "/jointcalc_sketch_geometry.png")));
    geometry.m_fieldId = kFieldAnglePart2;
    EXPECT_TRUE(SketchPicture(geometry, 250, 400)
                    .save(QString::fromStdString(dir + "/jointcalc_sketch_geometry_tall.png")));
    CTreForbTegneInfoKraft force;
    force.m_fieldId = kForceSetGrid;
    force.m_subId = kGridColumnForce;
    EXPECT_TRUE(SketchPicture(force, 400, 250)
                    .save(QString::fromStdString(dir + "/jointcalc_sketch_force.png")));
}

}  // namespace
