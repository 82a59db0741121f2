// Draw objects: handles and cursors, hit tests, drags, moves and resizes into world deltas with
// snapping, the tracker's look, cell writes, the selection sync and copies. The figure maps one
// device pixel to one world unit: world x = device x, world y = 300 - device y.
#include "framework/output/VxDrawObject.h"

#include <gtest/gtest.h>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecord.h"
#include "framework/output/RectDrawObject.h"
#include "framework/output/tests/FigureTestSupport.h"
#include "platform/dc.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

// Values written with b follow the constant, but literal ones further down, such as (27, 15, 32,
// 20) and the three focus bands, hold only while it is 5.
constexpr int b = CVxDrawObject::kBorderWidth;
const RECT kRect{10, 20, 50, 40};

// Handles 0 to 7 run clockwise from the top-left corner and 8 is the body. The object belongs to
// no figure here, so this geometry must depend on the device rectangle alone.
TEST(VxDrawObjectTest, HandlesAreSquaresOfTheBorderWidthAroundTheRectangle) {
    CVxDrawObject object(VXDO_HANDLES, 0);
    object.SetDeviceRect(kRect);
    // (L, T, R, B) = (10, 20, 50, 40), b = 5; halves are integer divisions.
    struct Case {
        int handle;
        POINT point;
        VxCursor cursor;
    };
    // Taking b off before halving centres the square on the side: the middle of 10 to 50 is 30,
    // and a square from 27 to 32 straddles it.
    const int midX = (50 + 10 - b) / 2, midY = (40 + 20 - b) / 2;  // 27, 27
    // The squares lie outside the rectangle. Those on the left and top start b before the edge,
    // while those on the right and bottom start on the edge itself, which is already excluded.
    // Handle 9 does not exist and falls back to the top-left point with the plain arrow.
    const Case cases[] = {
        {0, {10 - b, 20 - b}, VXCUR_SIZENWSE}, {1, {midX, 20 - b}, VXCUR_SIZENS},
        {2, {50, 20 - b}, VXCUR_SIZENESW},     {3, {50, midY}, VXCUR_SIZEWE},
        {4, {50, 40}, VXCUR_SIZENWSE},         {5, {midX, 40}, VXCUR_SIZENS},
        {6, {10 - b, 40}, VXCUR_SIZENESW},     {7, {10 - b, midY}, VXCUR_SIZEWE},
        {8, {midX, midY}, VXCUR_MOVE},         {9, {10 - b, 20 - b}, VXCUR_ARROW},
    };
    for (const Case& c : cases) {
        POINT p;
        object.GetHandlePoint(p, c.handle);
        EXPECT_EQ(p, c.point) << "handle " << c.handle;
        EXPECT_EQ(object.GetHandleCursor(c.handle), c.cursor) << "handle " << c.handle;
    }
    // A handle's rectangle is its point plus b both ways: (27, 15) gives (32, 20), whose bottom
    // rests on the object's top edge at 20.
    RECT r;
    object.GetHandleRect(1, r);
    EXPECT_EQ(r, (RECT{27, 15, 32, 20}));
    object.GetHandleRect(4, r);
    EXPECT_EQ(r, (RECT{50, 40, 55, 45}));
    object.GetHandleRect(8, r);
    EXPECT_EQ(r, kRect);  // the body is the whole rectangle
}

// Bit n of the flags enables handle n. With true as the second argument, enabled handles count and
// the body counts only if a move bit is set; with false, the body is tested whatever the flags
// say.
TEST(VxDrawObjectTest, HitTestFindsEnabledHandlesAndTheBodyOnlyWithMoveBits) {
    CVxDrawObject fixed(1 << 3, 0);  // right handle only, no move bits
    fixed.SetDeviceRect(kRect);
    EXPECT_EQ(fixed.HitTestHandle(POINT{30, 30}, true), -1);  // inside, but no body
    EXPECT_EQ(fixed.HitTestHandle(POINT{30, 30}, false), 8);
    EXPECT_EQ(fixed.HitTestHandle(POINT{52, 29}, true), 3);   // handle 3: (50, 27)-(55, 32)
    EXPECT_EQ(fixed.HitTestHandle(POINT{52, 42}, true), -1);  // handle 4 is not enabled
    EXPECT_EQ(fixed.HitTestHandle(POINT{60, 30}, false), -1);
    // This point also lies in the square of the enabled handle 3, (50, 27)-(55, 32), so the -1
    // shows that handle squares are not considered when the argument is false.
    EXPECT_EQ(fixed.HitTestHandle(POINT{50, 30}, false), -1);  // the right edge is outside

    // One move bit is enough to make the body a target.
    CVxDrawObject movable(VXDO_MOVE_LEFT, 0);
    movable.SetDeviceRect(kRect);
    EXPECT_EQ(movable.HitTestHandle(POINT{30, 30}, true), 8);
    // Left and top belong to the rectangle, right and bottom do not.
    EXPECT_TRUE(movable.ContainsPoint(POINT{10, 20}));
    EXPECT_FALSE(movable.ContainsPoint(POINT{50, 40}));
}

// A band dragged straight across or down has no area, and an ordinary rectangle intersection
// counts such a rectangle as empty. It must still meet what it crosses, and its corners may come
// in either order.
TEST(VxDrawObjectTest, RubberBandsOfNoWidthStillIntersect) {
    CVxDrawObject object(0, 0);
    object.SetDeviceRect(kRect);
    struct Case {
        RECT band;
        bool meets;
    };
    const Case cases[] = {
        {{30, 0, 30, 100}, true},   // zero width across the object
        {{0, 30, 100, 30}, true},   // zero height across it
        {{100, 100, 0, 0}, true},   // given backwards
        {{60, 0, 60, 100}, false},  // right of it
        {{50, 0, 70, 100}, false},  // touching the excluded right edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.IntersectsRect(c.band), c.meets)
            << c.band.left << "," << c.band.top << " " << c.band.right << "," << c.band.bottom;
}

TEST(VxDrawObjectTest, DraggingTheRightHandleWidensTheRectangle) {
    FigureFixture f;
    // The cast relies on AddObject making a CLoggingObject when it is given none.
    auto* object = static_cast<CLoggingObject*>(f.figure->AddObject(kRect));
    POINT handle;
    object->GetHandlePoint(handle, 3);
    // The target is the new place of the handle's own top-left point: from (50, 27) to (60, 27)
    // moves the right edge from 50 to 60.
    object->DragHandle(3, POINT{handle.x + 10, handle.y});
    EXPECT_EQ(object->GetDeviceRect(), (RECT{10, 20, 60, 40}));
    EXPECT_EQ(object->GetTrackRect(), (RECT{10, 20, 60, 40}));
    ASSERT_EQ(object->resizes.size(), 1u);
    // Each entry holds the world deltas of the top-left and the bottom-right corner. The right
    // handle leaves the first corner alone and moves the second in x only.
    EXPECT_EQ(object->resizes[0].first, CVxSize(0, 0));
    EXPECT_EQ(object->resizes[0].second, CVxSize(10, 0));
}

TEST(VxDrawObjectTest, MoveTopLeftToSnapsTheWorldXOntoTheGrid) {
    FigureFixture f;
    f.view.gridSpacing = 100;
    auto* object = static_cast<CLoggingObject*>(f.figure->AddObject(
        RECT{130, 50, 170, 80}, std::make_unique<CLoggingObject>(VXDO_MOVE, VXSNAP_MOVE_X)));
    object->MoveTopLeftTo(POINT{243, 60});
    // Old top-left in world (130, 250); the point (243, 240) with x snapped to 200.
    ASSERT_EQ(object->moves.size(), 1u);
    // 200 - 130 = 70. The y is not snapped, since only VXSNAP_MOVE_X is set: 240 - 250 = -10.
    EXPECT_FLOAT_EQ(object->moves[0].cx, 70);
    EXPECT_FLOAT_EQ(object->moves[0].cy, -10);
    EXPECT_FLOAT_EQ(std::fmod(130 + object->moves[0].cx, 100.0f), 0.0f);
    // Snapping changes only the reported world delta. The device rectangle stays where it was
    // dropped and keeps its size of 40 x 30.
    EXPECT_EQ(object->GetDeviceRect(), (RECT{243, 60, 283, 90}));
    EXPECT_FALSE(f.view.invalidations.empty());
}

TEST(VxDrawObjectTest, ResizeToSnapsTheCornersItIsToldTo) {
    // The pair is the expected delta of each corner. Snapped in x, 110 goes to 100 and 260 to 300,
    // giving 100 - 130 = -30 and 300 - 170 = 130. Snapped in y, 260 goes to 300 and 210 to 200,
    // giving 300 - 250 = 50 and 200 - 220 = -20.
    struct Case {
        int snap;
        CVxSize first, second;
    };
    // Old corners (130, 250) and (170, 220); new (110, 260) and (260, 210) before snapping.
    const Case cases[] = {
        {0, {-20, 10}, {90, -10}},
        {VXSNAP_RESIZE_X, {-30, 10}, {130, -10}},
        {VXSNAP_RESIZE_Y, {-20, 50}, {90, -20}},
        {VXSNAP_RESIZE_X | VXSNAP_RESIZE_Y, {-30, 50}, {130, -20}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the list of resizes at one entry.
        FigureFixture f;
        f.view.gridSpacing = 100;
        auto* object = static_cast<CLoggingObject*>(f.figure->AddObject(
            RECT{130, 50, 170, 80}, std::make_unique<CLoggingObject>(VXDO_HANDLES, c.snap)));
        object->ResizeTo(RECT{110, 40, 260, 90});
        ASSERT_EQ(object->resizes.size(), 1u) << c.snap;
        EXPECT_EQ(object->resizes[0].first, c.first) << c.snap;
        EXPECT_EQ(object->resizes[0].second, c.second) << c.snap;
        // As with moves, the device rectangle keeps the unsnapped corners.
        EXPECT_EQ(object->GetDeviceRect(), (RECT{110, 40, 260, 90})) << c.snap;
    }
}

TEST(VxDrawObjectTest, TrackerDrawsThreeBandsAndHandlesInTheFocusColour) {
    FigureFixture f;
    CVxDrawObject* focus = f.figure->AddObject(kRect, std::make_unique<CLoggingObject>(0x0F, 0));
    CVxDrawObject* other = f.figure->AddObject(kRect, std::make_unique<CLoggingObject>(0x0F, 0));
    f.figure->Select(focus, false, false);
    const COLORREF navy = RGB(0, 0, 128), silver = RGB(192, 192, 192), white = RGB(255, 255, 255);
    for (CVxDrawObject* object : {focus, other}) {
        const bool isFocus = object == focus;
        CRecordDC dc;
        object->DrawTracker(dc);
        const auto& records = dc.Records();
        // Eight squares are drawn although only four handles are enabled; the body has none.
        ASSERT_EQ(records.size(), 3u + 8u);
        // b - 2 = 3 dotted bands at 2, 3 and 4 pixels outside the rectangle.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(records[i].op, CDcPrimitive::FocusRect);
            // The outermost band, 4 pixels out, is (6, 16, 54, 44), still within the 5 pixels the
            // handle squares take up.
            EXPECT_EQ(records[i].rect, InflatedRect(kRect, 2 + i, 2 + i)) << i;
        }
        for (int handle = 0; handle < 8; ++handle) {
            const CDcPrimitive& square = records[3 + static_cast<std::size_t>(handle)];
            RECT expected;
            object->GetHandleRect(handle, expected);
            EXPECT_EQ(square.op, CDcPrimitive::Rectangle);
            EXPECT_EQ(square.rect, expected) << handle;
            EXPECT_EQ(square.pen.lopnColor, isFocus ? navy : silver) << handle;
            // Flags 0x0F set bits 0 to 3. Disabled handles keep the outline but are white inside,
            // and an object without the focus has no filled handles at all.
            const bool filled = isFocus && handle < 4;  // handles 0..3 enabled
            EXPECT_EQ(square.brush.lbColor, filled ? navy : white) << handle;
        }
    }
}

TEST(VxDrawObjectTest, ColumnValuesAreWrittenAsADrawObjectsChange) {
    FigureFixture f(2);
    CVxDrawObject* first = f.figure->AddObject(kRect);
    CVxDrawObject* second = f.figure->AddObject(kRect);
    // Clearing comes after the setup, so that only the two writes below can leave notices.
    TestLog::Clear();
    // The second object is written first, to show that each one reaches its own record. The last
    // argument says whether more changes follow, which adds 0x400000 to the flags: 0x203800
    // becomes 0x603800.
    second->SetColumnValue(2.5f, 0, false);
    first->SetColumnValue(3.5f, 0, true);
    EXPECT_FLOAT_EQ(static_cast<CTestRec*>(f.t.A().GetAt(1))->m_float, 2.5f);
    EXPECT_FLOAT_EQ(static_cast<CTestRec*>(f.t.A().GetAt(0))->m_float, 3.5f);
    // The flags the record's change notice carries: 0x200000 draw object, 0x2000 from a control,
    // 0x1000 after, 0x800 validate, and 0x400000 more to come.
    std::vector<std::string> notices;
    for (const std::string& line : TestLog::Lines())
        if (line.starts_with("data changed")) notices.push_back(line);
    const std::vector<std::string> expected = {"data changed col 4 flags 0x203800",
                                               "data changed col 4 flags 0x603800"};
    EXPECT_EQ(notices, expected);
    EXPECT_EQ(f.figure->cellsHeard, 2);  // once each, from the sending destination
}

TEST(VxDrawObjectTest, SyncSelectionTellsTheOtherPanesOnceAndNotFromInsideItself) {
    FigureFixture f(1);
    CVxDrawObject* object = f.figure->AddObject(kRect);
    EXPECT_EQ(object->SyncSelection(), 1);
    ASSERT_EQ(f.view.paneMessages.size(), 1u);
    EXPECT_EQ(f.view.paneMessages[0].message, WM_VX_CURRENTRECORD);
    // The message carries the object's record in wParam and the draw object itself in lParam.
    EXPECT_EQ(f.view.paneMessages[0].wParam, CurrentRecordArg::Pack(f.t.A().GetAt(0)));
    EXPECT_EQ(f.view.paneMessages[0].lParam, DrawObjectArg::Pack(object));
    EXPECT_FALSE(object->IsSyncing());

    // Setting the guard by hand stands for a sync already under way: a nested call returns 0 and
    // sends nothing, which keeps panes from answering each other without end.
    object->SetSyncGuard(true);
    EXPECT_EQ(object->SyncSelection(), 0);
    object->SetSyncGuard(false);
    // Outside a pane frame there are no other panes to tell, so the result is 0 even with the
    // guard off.
    f.view.inPaneFrame = false;
    EXPECT_EQ(object->SyncSelection(), 0);
    EXPECT_EQ(f.view.paneMessages.size(), 1u);
}

TEST(VxDrawObjectTest, ClonesKeepFlagsRectangleAndKind) {
    FigureFixture f;
    CVxDrawObject* rect =
        f.figure->AddObject(kRect, std::make_unique<CRectDrawObject>(CVxRect(1, 2, 3, 4), 7));
    EXPECT_EQ(rect->GetFlags(), 0x1008);
    EXPECT_EQ(rect->GetSnapFlags(), 0);
    CVxFigureObject* target = f.figure->AddFigureObject(std::make_unique<CVxFigureObject>());
    // The returned pointer is the entry held by the target, not a separate object.
    CVxDrawObject* copy = rect->Clone(target);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target->GetDrawObjectAt(0), copy);
    EXPECT_EQ(copy->GetFigureObject(), target);
    EXPECT_EQ(copy->GetDeviceRect(), kRect);
    EXPECT_EQ(copy->GetKind(), RUNTIME_CLASS(CRectDrawObject));
    EXPECT_EQ(static_cast<CRectDrawObject*>(copy)->GetId(), 7);
    EXPECT_EQ(static_cast<CRectDrawObject*>(copy)->GetRect(), CVxRect(1, 2, 3, 4));
    // Without a figure object given, the copy joins the original's.
    rect->Clone(nullptr);
    // The original and this second copy; the first copy went to the other figure object and does
    // not count here.
    EXPECT_EQ(rect->GetFigureObject()->GetDrawObjectCount(), 2);
    EXPECT_NE(rect->GetKind(), RUNTIME_CLASS(CVxDrawObject));
}

TEST(VxDrawObjectTest, RectangleOffsetsItsWorldCornersByTheDeviceDelta) {
    FigureFixture f;
    // The world corners match kRect: 300 - 20 = 280 at the top and 300 - 40 = 260 at the bottom.
    auto* rect = static_cast<CRectDrawObject*>(f.figure->AddObject(
        kRect, std::make_unique<CRectDrawObject>(CVxRect(10, 280, 50, 260), 1)));
    rect->Offset(SIZE{10, 20});  // right and down on the device: world y goes down
    EXPECT_EQ(rect->GetRect(), CVxRect(20, 260, 60, 240));
    EXPECT_EQ(rect->GetDeviceRect(), (RECT{20, 40, 60, 60}));
    // World offsets are added as they are, with y upwards: 260 + 5 = 265 and 240 + 5 = 245.
    rect->OffsetWorld(CVxSize(5, 5));
    EXPECT_EQ(rect->GetRect(), CVxRect(25, 265, 65, 245));
    // Each corner moves alone: the left goes from 25 to 20, then the bottom from 245 to 240.
    rect->MoveFirstCorner(CVxSize(-5, 0));
    rect->MoveSecondCorner(CVxSize(0, -5));
    EXPECT_EQ(rect->GetRect(), CVxRect(20, 265, 65, 240));
}

TEST(VxDrawObjectTest, CursorsFollowTheHandleUnderThePoint) {
    FigureFixture f;
    CVxDrawObject* object =
        f.figure->AddObject(kRect, std::make_unique<CLoggingObject>(VXDO_HANDLES | VXDO_MOVE));
    EXPECT_FALSE(object->SetCursorForHandle(-1));
    EXPECT_TRUE(object->SetCursorAt(POINT{30, 30}));
    EXPECT_EQ(f.view.cursor, VXCUR_MOVE);
    // (6, 16) lies in the square of handle 0, (5, 15)-(10, 20), just outside the object.
    EXPECT_TRUE(object->SetCursorAt(POINT{6, 16}));
    EXPECT_EQ(f.view.cursor, VXCUR_SIZENWSE);
    EXPECT_FALSE(object->SetCursorAt(POINT{200, 200}));
}

TEST(VxDrawObjectTest, ObjectsWithoutPropertiesSaySo) {
    // The box has to exist before ShowProperties is called, since it records the message that is
    // checked below.
    CScriptedMessageBox box;
    CVxDrawObject object(0, 0);
    EXPECT_FALSE(object.CanShowProperties());
    object.ShowProperties();
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Kan ikke vise egenskapene til dette objektet.");
}

TEST(VxDrawObjectTest, ADeletedObjectLeavesTheSelectionAlsoInAFigureWithoutView) {
    FigureFixture f;
    // The view goes before anything is added or selected, so selecting and deleting must both work
    // without one.
    f.figure->SetView(nullptr);
    CVxDrawObject* object = f.figure->AddObject(kRect);
    f.figure->Select(object, false, false);
    // Without this check, an empty selection at the end could mean that nothing was ever selected.
    ASSERT_TRUE(f.figure->IsSelected(object));
    // From here on the pointer refers to a deleted object, so the checks ask the figure and leave
    // the object alone.
    object->GetFigureObject()->DeleteDrawObject(0);
    EXPECT_TRUE(f.figure->GetSelection().empty());
    EXPECT_EQ(f.figure->GetFocusObject(), nullptr);
}

}  // namespace
