// Figures: conversions, the layout growing with its contents, scrolling, the grid, hit tests,
// selection and what it tells the binding and the other panes, deleting the selection as one
// undo action, moves, and cell writes that grids follow while the figure hears them once.
// Unless a test says otherwise world x = device x and world y = 300 - device y.
#include "framework/output/VxFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/output/FigureDCDrawing.h"
#include "framework/output/VxFigDestination.h"
#include "framework/output/tests/FigureTestSupport.h"
#include "framework/ui/VxWndDestination.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

// A binding of list A that records the selections the figure announces.
class CSelectionLog : public CVxSpreadInfo {
public:
    void NotifyRangeSelected(const CVxSelectRange& range) override {
        calls.push_back({range.first, range.count, range.flags});
    }
    struct Call {
        int first, count, flags;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

std::vector<int> Values(CVxRecordList& list) {
    std::vector<int> values;
    for (int i = 0; i < list.GetCount(); ++i)
        values.push_back(static_cast<CTestRec*>(list.GetAt(i))->m_last);
    return values;
}

// One object per record of the fixture, 20 pixels wide, 30 apart.
std::vector<CVxDrawObject*> AddRowObjects(FigureFixture& f, int count) {
    std::vector<CVxDrawObject*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(f.figure->AddObject(RECT{30 * i, 0, 30 * i + 20, 20}));
    return objects;
}

TEST(VxFigureTest, ConversionsFollowThePlacementAndRoundTrip) {
    FigureFixture f;
    CVxFigure& fig = *f.figure;
    fig.SetViewSize(CVxSize(2000, 1000));
    fig.SetWorldSize(CVxSize(500, 250));
    fig.SetWorldOffset(CVxPoint(10, 20));
    fig.SetViewPosition(CVxPoint(100, 50));
    struct Case {
        CVxPoint world;
    };
    const Case cases[] = {{{0, 0}}, {{-10, -20}}, {{40, 30}}, {{490, 230}}, {{12.5f, 7.25f}}};
    for (const Case& c : cases) {
        // (x + 10) * 2000 / 500 + 100, (y + 20) * 1000 / 250 + 50
        const CVxPoint view = fig.WorldToView(c.world);
        EXPECT_FLOAT_EQ(view.x, (c.world.x + 10) * 4 + 100) << c.world.x;
        EXPECT_FLOAT_EQ(view.y, (c.world.y + 20) * 4 + 50) << c.world.y;
        const CVxPoint back = fig.ViewToWorld(view);
        EXPECT_NEAR(back.x, c.world.x, 1e-3) << c.world.x;
        EXPECT_NEAR(back.y, c.world.y, 1e-3) << c.world.y;
        // A device pixel is a quarter of a world unit here.
        const CVxPoint device = fig.DeviceToWorld(fig.WorldToDevice(c.world));
        EXPECT_NEAR(device.x, c.world.x, 0.125 + 1e-3) << c.world.x;
        EXPECT_NEAR(device.y, c.world.y, 0.125 + 1e-3) << c.world.y;
    }
    // (0, 0) is view (140, 130), device (140, 300 - 130); (10, 5) is view (180, 150).
    EXPECT_EQ(fig.WorldToDevice(CVxPoint(0, 0)), (POINT{140, 170}));
    EXPECT_EQ(fig.WorldSizeToDevice(CVxSize(10, 5)), (SIZE{40, -20}));
    EXPECT_EQ(fig.WorldRectToDevice(CVxRect(0, 0, 10, 5)), (RECT{140, 170, 180, 150}));
    const CVxRect world = fig.ViewRectToWorld(CVxRect(140, 130, 180, 150));
    EXPECT_EQ(world, CVxRect(0, 0, 10, 5));
    // Sizes stay above zero.
    EXPECT_FALSE(fig.SetWorldSize(CVxSize(0, 10)));
    EXPECT_FALSE(fig.SetViewSize(CVxSize(10, -1)));
    EXPECT_EQ(fig.GetWorldSize(), CVxSize(500, 250));
    EXPECT_EQ(fig.GetViewSize(), CVxSize(2000, 1000));
}

TEST(VxFigureTest, ExtendWorldBoundsGrowsTheWindowByATenthMore) {
    FigureFixture f;
    CVxFigure& fig = *f.figure;
    fig.ExtendWorldBounds(0, 2000, 0, 500, false);
    // Right edge 1.1 * 2000 = 2200 > 1000: the world and the view widen by 2.2.
    EXPECT_FLOAT_EQ(fig.GetWorldSize().cx, 2200);
    EXPECT_FLOAT_EQ(fig.GetViewSize().cx, 1000 * 2.2f);
    EXPECT_FLOAT_EQ(fig.GetWorldSize().cy, 1000);  // 1.1 * 500 fits
    EXPECT_FLOAT_EQ(fig.GetViewSize().cy, 1000);
    EXPECT_EQ(fig.GetWorldOffset(), CVxPoint(0, 0));
    ASSERT_EQ(f.view.ensuredSizes.size(), 1u);
    EXPECT_FLOAT_EQ(f.view.ensuredSizes[0].cx, 2200);
    // Scrolled back to the world point (0, 300) of the top-left: view (0, 300), logical
    // (0, 300 * 10000 / 1000 - 10000).
    ASSERT_EQ(f.view.scrolls.size(), 1u);
    EXPECT_EQ(f.view.scrolls[0], (POINT{0, -7000}));
    ASSERT_FALSE(f.view.invalidations.empty());
    EXPECT_TRUE(f.view.invalidations.back().whole);
    EXPECT_TRUE(f.view.invalidations.back().erase);
    // Nothing grows: nothing happens.
    fig.ExtendWorldBounds(0, 1000, 0, 100, false);
    EXPECT_EQ(f.view.ensuredSizes.size(), 1u);
}

TEST(VxFigureTest, FlippedBoundsGrowTheWindowUpwards) {
    FigureFixture f;
    CVxFigure& fig = *f.figure;
    // Flipped, y 0..500 counts as -500..0: the top goes to 1.1 * 500 = 550.
    fig.ExtendWorldBounds(0, 100, 0, 500, true);
    EXPECT_EQ(fig.GetContentBounds(), CVxRect(0, -500, 100, 0));
    EXPECT_FLOAT_EQ(fig.GetWorldOffset().y, 550);
    EXPECT_FLOAT_EQ(fig.GetWorldSize().cy, 1550);  // from -1000 to 550
    EXPECT_FLOAT_EQ(fig.GetViewSize().cy, 1550);
    EXPECT_FLOAT_EQ(fig.GetWorldSize().cx, 1000);
    // Without a view nothing grows.
    FigureFixture g;
    g.figure->SetView(nullptr);
    g.figure->ExtendWorldBounds(0, 5000, 0, 5000, false);
    EXPECT_EQ(g.figure->GetWorldSize(), CVxSize(1000, 1000));
}

TEST(VxFigureTest, ScrollToPointPlacesThePointByMode) {
    FigureFixture f;
    // World (100, 200) is view (100, 200): logical (1000, 2000 - 10000); client 1000 x 1000.
    struct Case {
        int mode;
        POINT expected;
    };
    const Case cases[] = {{0, {1000, -8000}},
                          {1, {0, -8000}},
                          {2, {1000, -7000}},
                          {3, {0, -7000}},
                          {4, {500, -7500}}};
    for (const Case& c : cases) {
        f.view.scrolls.clear();
        f.figure->ScrollToPoint(CVxPoint(100, 200), c.mode);
        ASSERT_EQ(f.view.scrolls.size(), 1u) << c.mode;
        EXPECT_EQ(f.view.scrolls[0], c.expected) << c.mode;
    }
    EXPECT_EQ(f.view.visibleUpdates, 5);
}

TEST(VxFigureTest, PrepareDrawTakesZoomAndScrollAndPlacesItsDrawing) {
    CFakeFigureView view(200, 100, 2.5f, CVxPoint(30, 170));
    CVxRecordList list;
    CTestFigure figure(list);
    figure.SetView(&view);
    CFigureDCDrawing drawing;
    CRecordDC dc;
    drawing.AttachDC(&dc, false);
    figure.PrepareDraw(&drawing);
    EXPECT_EQ(drawing.GetFigure(), &figure);
    EXPECT_EQ(figure.GetDrawing(), &drawing);
    EXPECT_EQ(figure.GetVisibleOrigin(), CVxPoint(30, 170));
    EXPECT_FLOAT_EQ(figure.GetUnitsPerPixel().cx, 2.5f);  // 500 view units over 200 pixels
    EXPECT_FLOAT_EQ(figure.GetUnitsPerPixel().cy, 2.5f);
    EXPECT_TRUE(dc.Records().empty());  // no grid shown
    // World (55, 145) is 25 view units right of and below the visible origin: 10 pixels.
    EXPECT_EQ(drawing.ToDeviceX(55), 10);
    EXPECT_EQ(drawing.ToDeviceY(145), 10);
    figure.Draw(&drawing);
    EXPECT_EQ(figure.GetDrawing(), nullptr);
    drawing.AttachDC(nullptr, false);
}

TEST(VxFigureTest, GridLinesStandAtTheComputedColumnsAndRows) {
    CFakeFigureView view(200, 100, 1.0f, CVxPoint(30, 170));
    view.gridSpacing = 50;
    view.gridVisible = true;
    view.gridColour = RGB(1, 2, 3);
    CVxRecordList list;
    CTestFigure figure(list);
    figure.SetView(&view);
    CRecordDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetViewportOrg(7, 9);
    figure.DrawGrid(dc);
    // World x 30..230: lines at 50, 100, 150, 200 (up to floor(230 / 50) * 50 + 5), at
    // x - 30 pixels. World y 170 down to 70: from ceil(170 / 50) * 50 = 200 down to
    // floor(70 / 50) * 50 - 5 = 45, at 170 - y pixels.
    std::vector<std::vector<POINT>> expected;
    for (int x : {50, 100, 150, 200}) expected.push_back({{x - 30, 0}, {x - 30, 100}});
    for (int y : {200, 150, 100, 50}) expected.push_back({{0, 170 - y}, {200, 170 - y}});
    ASSERT_EQ(dc.Records().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CDcPrimitive& line = dc.Records()[i];
        EXPECT_EQ(line.op, CDcPrimitive::Polyline) << i;
        EXPECT_EQ(line.points, expected[i]) << DescribePrimitive(line);
        EXPECT_EQ(line.pen.lopnStyle, unsigned(PS_DOT)) << i;
        EXPECT_EQ(line.pen.lopnColor, RGB(1, 2, 3)) << i;
    }
    // The device context is as it was.
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    EXPECT_EQ(dc.GetViewportOrg(), (POINT{7, 9}));
    EXPECT_EQ(dc.GetCurrentPen().lopnStyle, unsigned(PS_SOLID));
    // Vertical lines only.
    dc.ClearRecords();
    view.capabilities = VXVIEW_VERT_GRID;
    figure.DrawGrid(dc);
    EXPECT_EQ(dc.Records().size(), 4u);
    // Through PrepareDraw on a device drawing.
    view.capabilities = VXVIEW_VERT_GRID | VXVIEW_HORZ_GRID;
    dc.ClearRecords();
    CFigureDCDrawing drawing;
    drawing.AttachDC(&dc, false);
    figure.PrepareDraw(&drawing);
    EXPECT_EQ(dc.Records().size(), 8u);
    drawing.AttachDC(nullptr, false);
}

// A grid whose lines would stand closer than a few pixels (the editor's 50 mm over a beam seen
// whole, or a beam of a thousand kilometres) stands on every so many of its points instead:
// neither a grey view, nor millions of lines, nor no grid at all.
TEST(VxFigureTest, ADenseGridStandsOnARoundMultipleOfItsSpacing) {
    struct Case {
        const char* name;
        float scale;   // view units per pixel
        double step;   // world units between the lines drawn
        int vertical;  // lines across x: world x from 0 to 200 x scale, both ends included
    };
    // 200 pixels wide, a spacing of 50. At 25 units a pixel 50 units are 2 pixels and 100 are
    // 4, under 5: the lines stand 250 units (10 pixels) apart, 0 to 5000, 21 lines.
    const Case cases[] = {
        {"spacing itself, 5 pixels", 10.0f, 50.0, 41},
        {"2 x spacing", 15.0f, 100.0, 31},
        {"5 x spacing", 25.0f, 250.0, 21},
        {"a thousand kilometres", 1e7f, 5e7, 41},
    };
    for (const Case& c : cases) {
        CFakeFigureView view(200, 100, c.scale, CVxPoint(0, 100 * c.scale));
        view.gridSpacing = 50;
        view.gridVisible = true;
        view.capabilities = VXVIEW_VERT_GRID;
        CVxRecordList list;
        CTestFigure figure(list);
        figure.SetView(&view);
        CRecordDC dc;
        figure.DrawGrid(dc);
        EXPECT_EQ(CVxFigure::GridStep(50, 1.0 / c.scale), c.step) << c.name;
        ASSERT_EQ(dc.Records().size(), static_cast<std::size_t>(c.vertical)) << c.name;
        // The lines stand on multiples of the step: at 0 and then step / scale pixels apart.
        for (std::size_t i = 0; i < dc.Records().size(); ++i)
            EXPECT_EQ(dc.Records()[i].points[0].x,
                      static_cast<int>(std::lround(i * c.step / c.scale)))
                << c.name << " " << i;
    }
}

TEST(VxFigureTest, AGridSpacingOfZeroOrLessDrawsNoGrid) {
    for (float spacing : {0.0f, -50.0f}) {
        CFakeFigureView view(200, 100, 1.0f, CVxPoint(30, 170));
        view.gridSpacing = spacing;
        CVxRecordList list;
        CTestFigure figure(list);
        figure.SetView(&view);
        CRecordDC dc;
        figure.DrawGrid(dc);  // stepping by it would never end
        EXPECT_TRUE(dc.Records().empty()) << spacing;
    }
}

TEST(VxFigureTest, OfOverlappingObjectsTheNearerCentreWins) {
    FigureFixture f;
    CVxDrawObject* big = f.figure->AddObject(RECT{0, 0, 100, 100});    // centre (50, 50)
    CVxDrawObject* small = f.figure->AddObject(RECT{60, 60, 80, 80});  // centre (70, 70)
    EXPECT_EQ(f.figure->HitTest(POINT{65, 65}), small);
    EXPECT_EQ(f.figure->HitTest(POINT{62, 62}), small);  // 16.97 from big's centre, 11.31
    EXPECT_EQ(f.figure->HitTest(POINT{60, 60}), big);    // equally far: the first found
    EXPECT_EQ(f.figure->HitTest(POINT{10, 10}), big);
    EXPECT_EQ(f.figure->HitTest(POINT{150, 10}), nullptr);
}

TEST(VxFigureTest, AnObjectOfAnotherKindCannotJoinTheSelection) {
    FigureFixture f;
    CScriptedMessageBox box;
    CVxDrawObject* a = f.figure->AddObject(RECT{0, 0, 20, 20});
    CVxDrawObject* b = f.figure->AddObject(RECT{30, 0, 50, 20});
    CVxDrawObject* other =
        f.figure->AddObject(RECT{60, 0, 80, 20}, std::make_unique<COtherObject>());
    f.figure->Select(a, false, false);
    f.figure->Select(b, true, false);
    f.figure->Select(other, true, false);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(27425));
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{a, b}));
    EXPECT_EQ(f.figure->GetFocusObject(), b);
    ASSERT_EQ(f.view.endDrags.size(), 1u);
    EXPECT_EQ(f.view.endDrags[0], (POINT{70, 10}));  // the drag ends at its centre
    // Alone it may be selected.
    f.figure->Select(other, false, false);
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{other}));
    EXPECT_EQ(f.view.lock, 0);
}

TEST(VxFigureTest, RubberBandsSelectWithAndWithoutAdding) {
    FigureFixture f;
    CVxDrawObject* a = f.figure->AddObject(RECT{0, 0, 20, 20});
    CVxDrawObject* b = f.figure->AddObject(RECT{30, 0, 50, 20});
    CVxDrawObject* c = f.figure->AddObject(RECT{60, 0, 80, 20});
    f.figure->AddObject(RECT{30, 0, 50, 20}, std::make_unique<CLoggingObject>(VXDO_MOVE));
    const RECT band{25, 5, 100, 10};  // over b, c and the unselectable one
    f.figure->Select(a, false, false);
    f.figure->BeginRubberBand(false);
    EXPECT_TRUE(f.figure->GetSelection().empty());
    f.figure->SelectInRect(band);
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{b, c}));

    f.figure->Select(a, false, false);
    f.figure->BeginRubberBand(true);
    f.figure->SelectInRect(band);
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{a, b, c}));

    // Selecting without adding keeps only the last object met.
    f.figure->SelectObjects(band, false, false);
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{c}));
    EXPECT_EQ(f.view.lock, 0);
}

TEST(VxFigureTest, NotifySelectionTellsTheBindingWhichRowsAreSelected) {
    FigureFixture f(3);
    CSelectionLog log;
    log.SetMainSource(&f.t.A());
    const std::vector<CVxDrawObject*> objects = AddRowObjects(f, 3);
    using Call = CSelectionLog::Call;
    // Flags: 1 add, 2 first, 4 last.
    f.figure->NotifySelection(false);
    EXPECT_EQ(log.calls, (std::vector<Call>{{0, 0, 6}}));
    log.calls.clear();
    f.figure->Select(objects[1], false, true);
    EXPECT_EQ(log.calls, (std::vector<Call>{{1, 1, 6}}));
    log.calls.clear();
    f.figure->Select(objects[2], false, false);
    f.figure->Select(objects[0], true, false);
    f.figure->Select(objects[1], true, false);
    f.figure->NotifySelection(false);
    EXPECT_EQ(log.calls, (std::vector<Call>{{2, 1, 2}, {0, 1, 1}, {1, 1, 5}}));
    log.calls.clear();
    f.figure->NotifySelection(true);
    EXPECT_EQ(log.calls, (std::vector<Call>{{2, 1, 3}, {0, 1, 1}, {1, 1, 5}}));
    log.SetMainSource(nullptr);
}

TEST(VxFigureTest, DeleteSelectionRemovesExactlyTheSelectedRecordsInOneUndoAction) {
    // Non-adjacent rows in several selection orders: each deletion shifts the rows after it.
    const std::vector<std::vector<int>> orders = {{4, 2, 0}, {0, 2, 4}, {2, 4, 0}};
    for (const std::vector<int>& order : orders) {
        FigureFixture f(6);
        const std::vector<CVxDrawObject*> objects = AddRowObjects(f, 6);
        for (std::size_t i = 0; i < order.size(); ++i)
            f.figure->Select(objects[static_cast<std::size_t>(order[i])], i > 0, false);
        f.otherView.messages.clear();
        const int actions = f.t.Undo().GetUndoCount();
        f.figure->DeleteSelection();
        EXPECT_EQ(Values(f.t.A()), (std::vector<int>{1, 3, 5})) << order[0];
        EXPECT_TRUE(f.figure->GetSelection().empty());
        EXPECT_EQ(f.t.Undo().GetUndoCount(), actions + 1);
        EXPECT_EQ(f.t.Undo().GetUndoLabel(), 27442u);
        EXPECT_FALSE(f.t.Undo().HasOpenAction());
        EXPECT_EQ(f.view.lock, 0);
        // The other views: the bulk change opened first and closed last, lParam 8.
        const auto& messages = f.otherView.messages;
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages.front().message, WM_VX_BEGINUPDATE);
        EXPECT_EQ(messages.front().wParam, 0u);
        EXPECT_EQ(messages.front().lParam, 8);
        EXPECT_EQ(messages.back().message, WM_VX_ENDUPDATE);
        EXPECT_EQ(messages.back().wParam, 0u);
        EXPECT_EQ(messages.back().lParam, 8);
        // The deleting view itself is not told of the figure's bracket (the list's own
        // removals, wParam 1, reach every view).
        for (const auto& m : f.view.messages)
            EXPECT_FALSE(m.message == WM_VX_BEGINUPDATE && m.wParam == 0) << m.lParam;
        EXPECT_TRUE(f.t.Undo().Undo());
        EXPECT_EQ(Values(f.t.A()), (std::vector<int>{0, 1, 2, 3, 4, 5})) << order[0];
    }
}

TEST(VxFigureTest, AFailingDeleteLeavesNeitherTheViewLockedNorTheActionOpen) {
    FigureFixture f(2);
    const std::vector<CVxDrawObject*> objects = AddRowObjects(f, 2);
    f.figure->Select(objects[1], false, false);
    f.figure->throwOnDelete = true;
    EXPECT_THROW(f.figure->DeleteSelection(), std::runtime_error);
    EXPECT_EQ(f.view.lock, 0);
    EXPECT_FALSE(f.t.Undo().HasOpenAction());
    ASSERT_FALSE(f.otherView.messages.empty());
    EXPECT_EQ(f.otherView.messages.back().message, WM_VX_ENDUPDATE);
    EXPECT_EQ(Values(f.t.A()), (std::vector<int>{0, 1}));
}

TEST(VxFigureTest, AnObjectThatMayOnlyMoveSidewaysKeepsItsHeight) {
    FigureFixture f;
    auto* object = static_cast<CLoggingObject*>(f.figure->AddObject(
        RECT{10, 20, 50, 40},
        std::make_unique<CLoggingObject>(VXDO_SELECTABLE | VXDO_MOVE_LEFT | VXDO_MOVE_RIGHT)));
    f.figure->Select(object, false, false);
    f.figure->BeginMove(object, false);
    EXPECT_EQ(f.view.overlay.Marks().size(), 1u);
    f.figure->MoveSelection(object, SIZE{20, 15});
    EXPECT_EQ(object->GetTrackRect(), (RECT{30, 20, 70, 40}));
    EXPECT_EQ(f.view.overlay.Marks().size(), 1u);  // the old mark erased, the new one drawn
    EXPECT_EQ(f.view.overlay.Marks()[0].rect, (RECT{30, 20, 70, 40}));
    f.figure->EndMove(object, SIZE{20, 15});
    EXPECT_TRUE(f.view.overlay.Marks().empty());
    EXPECT_EQ(object->GetDeviceRect(), (RECT{30, 20, 70, 40}));
    ASSERT_EQ(object->moves.size(), 1u);
    EXPECT_EQ(object->moves[0], CVxSize(20, 0));
}

TEST(VxFigureTest, ASelectionMovesAsOneWhenOneObjectMayNotMoveUp) {
    FigureFixture f;
    auto* free = static_cast<CLoggingObject*>(f.figure->AddObject(RECT{10, 100, 30, 120}));
    auto* grounded = static_cast<CLoggingObject*>(f.figure->AddObject(
        RECT{50, 100, 70, 120},
        std::make_unique<CLoggingObject>(VXDO_SELECTABLE | (VXDO_MOVE & ~VXDO_MOVE_UP))));
    f.figure->Select(free, false, false);
    f.figure->Select(grounded, true, false);
    f.figure->BeginMove(free, false);
    f.figure->MoveSelection(free, SIZE{10, -10});  // right and up
    EXPECT_EQ(free->GetTrackRect(), (RECT{20, 100, 40, 120}));
    EXPECT_EQ(grounded->GetTrackRect(), (RECT{60, 100, 80, 120}));
    f.figure->EndMove(free, SIZE{10, -10});
    ASSERT_EQ(free->moves.size(), 1u);
    ASSERT_EQ(grounded->moves.size(), 1u);
    EXPECT_EQ(free->moves[0], grounded->moves[0]);
    EXPECT_EQ(free->moves[0], CVxSize(10, 0));
    EXPECT_TRUE(f.view.overlay.Marks().empty());
}

TEST(VxFigureTest, LiveMovesLeaveNoOverlayMarks) {
    FigureFixture f;
    auto* object = static_cast<CLoggingObject*>(f.figure->AddObject(
        RECT{10, 20, 50, 40},
        std::make_unique<CLoggingObject>(VXDO_SELECTABLE | VXDO_MOVE | VXDO_MOVES_LIVE)));
    f.figure->Select(object, false, false);
    f.figure->BeginMove(object, false);
    EXPECT_TRUE(f.view.overlay.Marks().empty());
    f.figure->MoveSelection(object, SIZE{5, 5});
    EXPECT_TRUE(f.view.overlay.Marks().empty());
    EXPECT_EQ(object->GetDeviceRect(), (RECT{15, 25, 55, 45}));  // moved at once
    ASSERT_EQ(object->moves.size(), 1u);
    EXPECT_EQ(object->moves[0], CVxSize(5, -5));
    f.figure->EndMove(object, SIZE{5, 5});
    EXPECT_EQ(object->moves.size(), 1u);  // nothing more at the end
    EXPECT_TRUE(f.view.overlay.Marks().empty());
}

TEST(VxFigureTest, AFigureWriteReachesABoundGridOnceAndTheFigureOnlyAsItsSender) {
    FigureFixture f(2);
    const std::vector<CVxDrawObject*> objects = AddRowObjects(f, 2);
    f.figure->Select(objects[0], false, false);
    // A grid showing the same column through a window destination.
    CRecordingTarget grid;
    CVxSpreadInfo gridInfo;
    gridInfo.SetMainSource(&f.t.A());
    gridInfo.MapColumn(3, kFloat);
    gridInfo.SetColumnDestination(3, std::make_unique<CVxWndDestination>(&grid, 3));
    TestLog::Clear();
    EXPECT_TRUE(f.figure->ChangeCellFloat(f.figure->GetSpreadInfo(), 4.5f, 0, 1, 0));
    EXPECT_FLOAT_EQ(static_cast<CTestRec*>(f.t.A().GetAt(1))->m_float, 4.5f);
    EXPECT_EQ(grid.Count(WM_VX_DATACHANGED), 1);
    EXPECT_EQ(f.figure->cellsHeard, 1);  // from its sending destination, not its binding
    EXPECT_EQ(f.figure->GetFigureObjectCount(), 2);
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{objects[0]}));
    EXPECT_EQ(f.figure->GetWorldSize(), CVxSize(1000, 1000));
    EXPECT_EQ(TestLog::Lines().back(), "data changed col 4 flags 0x103800");
    // The integer writer ors in the same flags.
    TestLog::Clear();
    EXPECT_TRUE(f.figure->ChangeCellInt(f.figure->GetSpreadInfo(), 7, 1, 0, VXC_MORE));
    EXPECT_EQ(static_cast<CTestRec*>(f.t.A().GetAt(0))->m_int, 7);
    EXPECT_EQ(TestLog::Lines().back(), "data changed col 2 flags 0x503800");
    EXPECT_EQ(f.figure->cellsHeard, 2);
    gridInfo.SetMainSource(nullptr);
}

TEST(VxFigureTest, ACurrentRecordFromAnotherPaneSelectsItsObjectWithoutSendingItBack) {
    FigureFixture f(3);
    const std::vector<CVxDrawObject*> objects = AddRowObjects(f, 3);
    f.figure->SelectRecord(f.t.A().GetAt(2));
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{objects[2]}));
    EXPECT_EQ(f.figure->GetFocusObject(), objects[2]);
    EXPECT_TRUE(f.view.paneMessages.empty());
    EXPECT_FALSE(objects[2]->IsSyncing());
    // A selection of the user's own is sent.
    f.figure->Select(objects[1], false, false);
    ASSERT_EQ(f.view.paneMessages.size(), 1u);
    EXPECT_EQ(f.view.paneMessages[0].message, WM_VX_CURRENTRECORD);
    // A record without an object clears the selection.
    CTestRec stranger;
    f.figure->SelectRecord(&stranger);
    EXPECT_TRUE(f.figure->GetSelection().empty());
}

TEST(VxFigureTest, SelectedObjectsAreRepaintedWithTheirTracker) {
    FigureFixture f;
    CVxDrawObject* object = f.figure->AddObject(RECT{10, 20, 50, 40});
    f.figure->InvalidateObject(object);
    ASSERT_EQ(f.view.invalidations.size(), 1u);
    EXPECT_EQ(f.view.invalidations[0].rect, (RECT{9, 19, 51, 41}));
    EXPECT_FALSE(f.view.invalidations[0].erase);
    f.figure->Select(object, false, false);
    f.view.invalidations.clear();
    f.figure->InvalidateObject(object);
    EXPECT_EQ(f.view.invalidations[0].rect, (RECT{10 - 5, 20 - 6, 50 + 6, 40 + 5}));
    f.view.active = false;
    f.view.invalidations.clear();
    f.figure->InvalidateObject(object);
    EXPECT_EQ(f.view.invalidations[0].rect, (RECT{9, 19, 51, 41}));
}

TEST(VxFigureTest, TabSearchFindsTheNextSelectableObjectAndWraps) {
    FigureFixture f;
    CVxDrawObject* a = f.figure->AddObject(RECT{0, 0, 20, 20});
    f.figure->AddObject(RECT{30, 0, 50, 20}, std::make_unique<CLoggingObject>(VXDO_MOVE));
    CVxDrawObject* c = f.figure->AddObject(RECT{60, 0, 80, 20});
    EXPECT_EQ(f.figure->FindNextObject(a, nullptr, false), c);  // the unselectable one skipped
    EXPECT_EQ(f.figure->GetSelection(), (std::vector<CVxDrawObject*>{c}));
    EXPECT_EQ(f.figure->FindNextObject(c, nullptr, false), nullptr);
    EXPECT_EQ(f.figure->FindNextObject(c, nullptr, true), a);
    EXPECT_EQ(f.figure->FindPreviousObject(a, nullptr, true), c);
    EXPECT_EQ(f.figure->FindPreviousObject(c, nullptr, false), a);
    EXPECT_EQ(f.figure->FindNextObject(a, c, false), nullptr);  // the stop object comes first
    EXPECT_EQ(f.figure->FindNextObject(nullptr, nullptr, false), a);
}

TEST(VxFigureTest, InsertAndDeleteNeedWhatTheBindingAllowsAndASelection) {
    FigureFixture f(1);
    EXPECT_TRUE(f.figure->CanInsertAt(0));  // no figure objects yet
    CVxDrawObject* object = f.figure->AddObject(RECT{0, 0, 20, 20});
    EXPECT_FALSE(f.figure->CanInsertAt(0));
    EXPECT_FALSE(f.figure->CanDeleteAt(-1));
    f.figure->Select(object, false, false);
    EXPECT_TRUE(f.figure->CanInsertAt(0));
    EXPECT_TRUE(f.figure->CanDeleteAt(-1));
}

TEST(VxFigureTest, PropertiesOfTheFocusOrElseOfTheObjectUnderTheMouse) {
    FigureFixture f;
    CScriptedMessageBox box;
    CVxDrawObject* object = f.figure->AddObject(RECT{0, 0, 20, 20});
    EXPECT_FALSE(f.figure->CanShowProperties());
    f.view.lastMouse = POINT{100, 100};
    f.figure->ShowProperties();  // nothing under the mouse
    EXPECT_TRUE(box.Calls().empty());
    f.view.lastMouse = POINT{5, 5};
    EXPECT_EQ(f.figure->GetTargetObject(), object);
    f.figure->ShowProperties();
    EXPECT_EQ(box.Calls().size(), 1u);
}

TEST(VxFigureTest, ADestroyedFigureLeavesNoObjectBehind) {
    FigureFixture f(2);
    const std::vector<CVxDrawObject*> objects = AddRowObjects(f, 2);
    f.figure->Select(objects[0], false, false);
    f.figure->Select(objects[1], true, false);
    f.figure.reset();  // the sanitizer watches the objects leave
    EXPECT_EQ(f.view.lock, 0);
}

}  // namespace
