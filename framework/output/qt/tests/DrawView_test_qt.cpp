// The drawing view driven as a user would: clicks, Ctrl+clicks, rubber bands, drags that move and
// resize as one undo action, double clicks, keys, a lost focus or window in a drag, the cursors,
// the pop-up menu, the redraw lock around a calculation and bulk changes, zoom to fit and the
// extent, what a grabbed image shows, and the settings a second view of the kind gets back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxDrawViewData.h"
#include "framework/output/qt/DrawCursors.h"
#include "framework/output/qt/tests/DrawTestSupport.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "platform/qt/tests/image_test_qt.h"

namespace {

// The tests compare whole vectors, so the order of the selection counts as well as its contents.
std::vector<CVxDrawObject*> Selected(const DrawViewFixture& f) {
    return f.figure->GetSelection();
}

// Press, move in steps and release, as a drag of the left button.
void Drag(QWidget* port, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    // The midpoint gives the tool a move on the way before it reaches the end: a drag from x 50 to
    // x 80 passes 65.
    QTest::mousePress(port, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(port, (from + to) / 2);
    QTest::mouseMove(port, to);
    QTest::mouseRelease(port, Qt::LeftButton, modifiers, to);
}

// A double click as the desktop sends it: press, release, double click, release.
void DoubleClick(QWidget* port, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mousePress(port, Qt::LeftButton, modifiers, at);
    QTest::mouseRelease(port, Qt::LeftButton, modifiers, at);
    QTest::mouseDClick(port, Qt::LeftButton, modifiers, at);
    QTest::mouseRelease(port, Qt::LeftButton, modifiers, at);
}

// Counts only messages whose lParam matches too, so broadcasts of another kind do not disturb the
// count of a mouse edit's.
int CountOf(const CRecordingTarget& target, unsigned message, LPARAM lParam) {
    int n = 0;
    for (const auto& m : target.messages) n += m.message == message && m.lParam == lParam;
    return n;
}

TEST(DrawView, ClickSelectsCtrlClickAddsAndAClickOnEmptySpaceClears) {
    // With the width of 200 the rectangles span 100 to 300, 400 to 600 and 700 to 900, so the gaps
    // of 100 keep every centre clear of its neighbours.
    DrawViewFixture f({100, 400, 700});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    QTest::mouseClick(f.Port(), Qt::LeftButton, Qt::ControlModifier, f.Centre(1));
    EXPECT_EQ(Selected(f), (std::vector<CVxDrawObject*>{f.Object(0), f.Object(1)}));
    // Five pixels are about 13 world units at 96 dpi, well to the left of the first rectangle at
    // 100.
    const QPoint empty(5, f.view->viewport()->height() - 5);
    QTest::mouseClick(f.Port(), Qt::LeftButton, Qt::ControlModifier, empty);
    EXPECT_EQ(Selected(f).size(), 2u) << "Ctrl keeps the selection";
    // A plain click replaces the selection: the two objects selected before must be gone, not just
    // joined by the third.
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(2));
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(2)});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, empty);
    EXPECT_TRUE(Selected(f).empty());
}

TEST(DrawView, ARubberBandSelectsWhatItEnclosesAndCtrlAdds) {
    DrawViewFixture f({100, 400, 700});
    const RECT r0 = f.Object(0)->GetDeviceRect(), r1 = f.Object(1)->GetDeviceRect();
    // The band must start on empty space, since a press on an object would begin a move. Five
    // pixels of margin on each side enclose the rectangle and stay inside the gap to the next one.
    const QPoint above(r0.left - 5, r0.top - 5);
    Drag(f.Port(), above, QPoint(r0.right + 5, r0.bottom + 5));
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    Drag(f.Port(), QPoint(r1.left - 5, r1.top - 5), QPoint(r1.right + 5, r1.bottom + 5),
         Qt::ControlModifier);
    EXPECT_EQ(Selected(f), (std::vector<CVxDrawObject*>{f.Object(0), f.Object(1)}));
    EXPECT_TRUE(f.view->GetOverlayDC() != nullptr);
    // The band is drawn as marks in the overlay, so an empty list means that nothing of it is left
    // on the screen.
    EXPECT_TRUE(static_cast<COverlayDC*>(f.view->GetOverlayDC())->Marks().empty())
        << "the band is gone after the release";
}

TEST(DrawView, ADragMovesInOneUndoActionThatUndoReverses) {
    DrawViewFixture f({100, 400});
    // Forgets the messages from setting up the view, so the counts below belong to the drag alone.
    f.otherView.messages.clear();
    Drag(f.Port(), f.Centre(0), f.Centre(0) + QPoint(30, 0));
    // Checks only the direction, because the distance in world units that 30 pixels make depends
    // on the screen's resolution.
    EXPECT_GT(f.X(0), 100.0f);
    EXPECT_EQ(f.X(1), 400.0f);
    const CVxUndoAction* action = f.t.Undo().PeekUndo();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
    // The 8 marks the broadcast of a mouse edit. The drag has two moves but must send one begin
    // and one end, as it is one action.
    EXPECT_EQ(CountOf(f.otherView, WM_VX_BEGINUPDATE, 8), 1);
    EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1);
    EXPECT_FALSE(f.view->IsEditOpen());
    EXPECT_TRUE(f.t.Undo().Undo());
    // The exact old value must return, not one worked out by moving back.
    EXPECT_EQ(f.X(0), 100.0f);
}

TEST(DrawView, AHandleDragResizesTheOnlySelectedObjectEvenOverAnother) {
    // The second rectangle (x 250..450) covers the first one's right handle (x 300).
    DrawViewFixture f({100, 250});
    // Selects by a point near the left edge, which the second rectangle does not cover; the handle
    // works only on an object that is selected.
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.LeftPart(0, 5));
    ASSERT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    POINT handle;
    f.Object(0)->GetHandlePoint(handle, 3);
    // Half the border width is added to land inside the handle and not on its edge.
    const QPoint at(handle.x + CVxDrawObject::kBorderWidth / 2,
                    handle.y + CVxDrawObject::kBorderWidth / 2);
    // These two checks secure the point of the test: the spot is on handle 3 of the first object
    // and inside the second one at the same time, so the handle has to win.
    ASSERT_EQ(f.Object(0)->HitTestHandle(POINT{at.x(), at.y()}, true), 3);
    ASSERT_TRUE(f.Object(1)->ContainsPoint(POINT{at.x(), at.y()}));
    Drag(f.Port(), at, at + QPoint(20, 0));
    // The right handle changes the width and leaves x alone, since OnResize writes only the width
    // column.
    EXPECT_GT(f.Width(0), 200.0);
    EXPECT_EQ(f.X(0), 100.0f);
    EXPECT_EQ(f.X(1), 250.0f) << "the object under the handle stays";
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
}

TEST(DrawView, ShiftDoubleClickDeselectsWithoutPropertiesAndADoubleClickOpensThem) {
    DrawViewFixture f({100, 400});
    CRecordRect::s_nProperties = 0;
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    QTest::mouseClick(f.Port(), Qt::LeftButton, Qt::ControlModifier, f.Centre(1));
    // Two presses reach the second object here. If each of them toggled it, it would end up
    // selected again, so the result shows that the pair deselects it just once.
    DoubleClick(f.Port(), f.Centre(1), Qt::ShiftModifier);
    EXPECT_EQ(CRecordRect::s_nProperties, 0);
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    DoubleClick(f.Port(), f.Centre(0));
    EXPECT_EQ(CRecordRect::s_nProperties, 1);
}

TEST(DrawView, EnterOpensThePropertiesAndShiftEnterDoesNothing) {
    DrawViewFixture f({100});
    CRecordRect::s_nProperties = 0;
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    // Shift+Enter comes first, while the counter is still 0, so the 1 at the end can only come
    // from the plain Enter. Keys go to the view, which holds the focus, and mouse events to its
    // viewport.
    QTest::keyClick(f.view.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(CRecordRect::s_nProperties, 0);
    QTest::keyClick(f.view.get(), Qt::Key_Return);
    EXPECT_EQ(CRecordRect::s_nProperties, 1);
}

TEST(DrawView, DeleteRemovesTheSelectedRecords) {
    DrawViewFixture f({100, 400, 700});
    // The middle record is chosen so that the remaining x values, 100 and 700, show which one
    // went; row 1 is then the former row 2.
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(1));
    QTest::keyClick(f.view.get(), Qt::Key_Delete);
    ASSERT_EQ(f.t.A().GetCount(), 2);
    EXPECT_EQ(f.X(0), 100.0f);
    EXPECT_EQ(f.X(1), 700.0f);
}

TEST(DrawView, TabAndShiftTabWalkThroughTheObjectsAndCtrlTabDoesNothing) {
    DrawViewFixture f({100, 400, 700});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    // Starting at object 0, Tab goes to 1 and 2 and wraps to 0; Shift+Tab wraps back to 2;
    // Ctrl+Tab stays at 2; the last Shift+Tab goes to 1.
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int expected;
    } steps[] = {{Qt::NoModifier, 1},    {Qt::NoModifier, 2},      {Qt::NoModifier, 0},
                 {Qt::ShiftModifier, 2}, {Qt::ControlModifier, 2}, {Qt::ShiftModifier, 1}};
    for (const Step& s : steps) {
        QTest::keyClick(f.view.get(), Qt::Key_Tab, s.modifiers);
        EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(s.expected)})
            << int(s.modifiers) << " -> " << s.expected;
    }
    // Qt normally uses Tab to move the focus to another widget, so the view has to take the key
    // itself.
    EXPECT_TRUE(f.view->hasFocus()) << "Tab stays in the view";
}

TEST(DrawView, ADoubleClickAfterAPressLeavesNoUndoEntry) {
    DrawViewFixture f({100});
    f.otherView.messages.clear();
    QTest::mousePress(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    // The press alone opens the edit, before any move. No release follows, so the double click
    // meets an open action.
    ASSERT_TRUE(f.view->IsEditOpen());
    // Something the press changed inside its action.
    f.t.A().GetAt(0)->SetFloat(150.0f, kFloat);
    QTest::mouseDClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    QTest::mouseRelease(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    EXPECT_FALSE(f.view->IsEditOpen());
    // The record was changed while the action was open, yet no undo entry may remain after the
    // double click.
    EXPECT_EQ(f.t.Undo().PeekUndo(), nullptr);
    // Begin and end must balance: receivers that were told of a beginning also need exactly one
    // end.
    EXPECT_EQ(CountOf(f.otherView, WM_VX_BEGINUPDATE, 8), 1);
    EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1);
}

TEST(DrawView, LosingTheFocusOrTheWindowInADragCancelsItAndClearsTheMarks) {
    // The first pass loses the focus to a mouse click, the second to a pop-up; both must cancel
    // the drag in the same way. Each pass has its own fixture, so no state carries over.
    for (int way = 0; way < 2; ++way) {
        DrawViewFixture f({100, 400});
        QWidget other;
        other.show();
        f.otherView.messages.clear();
        const QPoint from = f.Centre(0);
        QTest::mousePress(f.Port(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.Port(), from + QPoint(10, 0));
        QTest::mouseMove(f.Port(), from + QPoint(20, 0));
        auto* overlay = static_cast<COverlayDC*>(f.view->GetOverlayDC());
        ASSERT_FALSE(overlay->Marks().empty()) << "the tracking rectangle shows";
        if (way == 0) {
            // The event is sent straight to the view, so the test does not depend on how the
            // desktop moves the focus.
            QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(f.view.get(), &out);
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(f.view.get(), &out);
        }
        EXPECT_FALSE(f.view->IsEditOpen()) << way;
        EXPECT_TRUE(overlay->Marks().empty()) << way;
        EXPECT_EQ(f.tool.GetMode(), CSelectDrawTool::None) << way;
        // The cancel itself sends the end of the update; it does not wait for the release of the
        // button.
        EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1) << way;
        // The button is still down for the user, so its release arrives after the cancel and must
        // find no drag to finish.
        QTest::mouseRelease(f.Port(), Qt::LeftButton, {}, from + QPoint(20, 0));
        EXPECT_EQ(f.X(0), 100.0f) << "the release after the cancel moves nothing";
        EXPECT_EQ(f.t.Undo().PeekUndo(), nullptr) << way;
    }
}

TEST(DrawView, NothingPaintsDuringACalculationAndOnePaintFollowsIt) {
    DrawViewFixture f({100});
    const int before = f.view->GetPaintCount();
    f.view->OnMessage(WM_VX_CALCSTART, 0, 0);
    // repaint() normally paints at once, and processEvents below delivers any paint that was only
    // queued. With both tried, an unchanged count shows that the lock holds back each way.
    f.view->viewport()->repaint();
    f.view->OnMessage(WM_VX_REPAINT, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(f.view->GetPaintCount(), before);
    f.view->OnMessage(WM_VX_CALCEND, 0, 0);
    // No events are processed in between, so the paint happens inside the CALCEND message itself;
    // the requests made during the lock add up to one paint.
    EXPECT_EQ(f.view->GetPaintCount(), before + 1);
}

TEST(DrawView, TheGrabbedImageShowsBackgroundGridAndCrosshair) {
    // A record at x 700 keeps the rectangle away from the grid columns at 100, 200 and 300 that
    // are tested below.
    DrawViewFixture f({700}, 0x33);
    f.view->Geometry().m_bGridVisible = true;
    f.view->Geometry().m_fGridSpacing = 100.0f;
    f.view->OnCommand(kCmdDrawCrosshair);  // crosshair on
    // At 96 dpi the first grid columns fall near pixels 38 and 76, so column 53 belongs to the
    // crosshair alone, and its horizontal line runs at row 40.
    QTest::mouseMove(f.Port(), QPoint(53, 40));
    QImage image = f.Port()->grab().toImage();
    // The background, away from the grid, the crosshair and the rectangle.
    const int dpi = f.view->logicalDpiX();
    // Column 10 lies before the first grid line and row 290 far below the crosshair's row.
    EXPECT_EQ(PixelAt(image, 10, 290), RGB(255, 255, 255));
    // Vertical grid lines at world x = 100 k: pixel 100 k x dpi / 254, truncated or rounded.
    for (int k = 1; k <= 3; ++k) {
        // At 96 dpi k = 1 gives 37.8, so the line is at 37 if truncated and at 38 if rounded.
        // Looking one pixel to either side covers both.
        const int column = int(std::lround(100.0 * k * dpi / 254.0));
        int dark = 0;
        for (int dx = -1; dx <= 1; ++dx)
            dark += PixelAt(image, column + dx, 290) != RGB(255, 255, 255);
        EXPECT_GE(dark, 1) << "grid column near " << column;
    }
    // The crosshair: the column of the mouse is drawn over the whole height.
    int crossed = 0;
    for (int y = 0; y < image.height(); ++y) crossed += PixelAt(image, 53, y) != RGB(255, 255, 255);
    // Two rows of slack are allowed for the ends of the line.
    EXPECT_GE(crossed, image.height() - 2);
    EXPECT_EQ(f.view->GetCrosshairPosition().x, 53);
    SaveIfFailed(image, "draw_view_grab");
}

TEST(DrawView, ThePopupMenuShowsItsItemsWithTheirStates) {
    DrawViewFixture f({100, 400});
    // Opens the menu by a right click and reads it while it is up. It is closed again so that the
    // next call starts without an open menu.
    const auto states = [&](QPoint at) {
        QTest::mouseClick(f.Port(), Qt::RightButton, {}, at);
        QMenu* menu = f.view->GetPopupMenu();
        std::vector<std::pair<std::string, bool>> items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) items.emplace_back(a->text().toStdString(), a->isEnabled());
        menu->close();
        return items;
    };
    const QPoint empty(5, f.view->viewport()->height() - 5);
    using Items = std::vector<std::pair<std::string, bool>>;
    // With nothing selected, the items that need an object, the first and the last, are disabled;
    // the two in the middle apply to the view and stay enabled.
    EXPECT_EQ(states(empty), (Items{{"Slett markerte objekter", false},
                                    {"Sett inn", false},
                                    {"Alternativer...", true},
                                    {"Farger...", true},
                                    {"Egenskaper...", false}}));
    // Selecting an object turns on the delete and properties items, the latter because CRecordRect
    // says it can show properties. The insert item stays disabled.
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    EXPECT_EQ(states(f.Centre(0)), (Items{{"Slett markerte objekter", true},
                                          {"Sett inn", false},
                                          {"Alternativer...", true},
                                          {"Farger...", true},
                                          {"Egenskaper...", true}}));
}

TEST(DrawView, DeactivatingTheWindowInADragCancelsItAsALostCapture) {
    // With the focus in the view the window's deactivation takes the focus too; without it only
    // the deactivation tells the view that the mouse is no longer its own.
    for (bool focused : {true, false}) {
        DrawViewFixture f({100, 400});
        // Taking away the focus policy keeps the press from giving the focus back to the view, as
        // a click otherwise could.
        if (!focused) {
            f.view->setFocusPolicy(Qt::NoFocus);
            f.view->clearFocus();
        }
        QApplication::setActiveWindow(f.view.get());
        ASSERT_TRUE(f.view->isActiveWindow());
        QWidget other;
        other.resize(100, 100);
        other.show();
        f.otherView.messages.clear();
        const QPoint from = f.Centre(0);
        QTest::mousePress(f.Port(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.Port(), from + QPoint(10, 0));
        QTest::mouseMove(f.Port(), from + QPoint(20, 0));
        auto* overlay = static_cast<COverlayDC*>(f.view->GetOverlayDC());
        // Checks that a move is really under way, with its mode and its marks, so that the checks
        // after the deactivation do not pass for lack of a drag.
        ASSERT_EQ(f.tool.GetMode(), CSelectDrawTool::Moving) << focused;
        ASSERT_FALSE(overlay->Marks().empty()) << focused;
        EXPECT_EQ(f.view->hasFocus(), focused);
        // Activating the other window is the only thing that happens here; no button is released
        // and no focus event is sent by hand.
        QApplication::setActiveWindow(&other);
        ASSERT_FALSE(f.view->isActiveWindow()) << focused;
        EXPECT_FALSE(f.view->IsEditOpen()) << focused;
        EXPECT_TRUE(overlay->Marks().empty()) << focused;
        EXPECT_EQ(f.tool.GetMode(), CSelectDrawTool::None) << focused;
        EXPECT_EQ(CVxDrawView::GetCurrentDrawView(), nullptr) << focused;
        EXPECT_EQ(CountOf(f.otherView, WM_VX_BEGINUPDATE, 8), 1) << focused;
        // In the focused pass the view loses both its focus and its window. The two must still
        // lead to a single cancel, and so to a single end message.
        EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1) << focused;
        // The release arrives late: it neither moves the object nor leaves an undo entry.
        QTest::mouseRelease(f.Port(), Qt::LeftButton, {}, from + QPoint(20, 0));
        EXPECT_EQ(f.X(0), 100.0f) << focused;
        EXPECT_EQ(f.t.Undo().PeekUndo(), nullptr) << focused;
        EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1) << focused;
    }
}

TEST(DrawView, TheToolAndMoveCursorsAreDrawnByTheProgram) {
    struct Case {
        int id;
        QPoint hotSpot;
    } cases[] = {{VXCURSOR_TOOL, QPoint(1, 1)}, {VXCURSOR_MOVE, QPoint(15, 15)}};
    for (const Case& c : cases) {
        const QCursor cursor = VxDrawCursor(c.id);
        // A standard shape would depend on the desktop's theme; BitmapCursor means that the image
        // comes from the program.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << c.id;
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot) << c.id;
        // Brings the image to a known format, so the colours can be compared exactly with qRgba
        // values.
        const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32)) << c.id;
        // Black on a white outline at the hot spot; the far corner stays clear.
        EXPECT_EQ(image.pixel(c.hotSpot), qRgba(0, 0, 0, 255)) << c.id;
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0) << c.id;
        int white = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) white += image.pixel(x, y) == qRgba(255, 255, 255, 255);
        EXPECT_GT(white, 20) << c.id;
        // Equal cache keys mean that both cursors share the same pixmap, so the second call did
        // not draw it again.
        EXPECT_EQ(VxDrawCursor(c.id).pixmap().cacheKey(), cursor.pixmap().cacheKey())
            << "made once";
    }
    // The move cursor: arrow heads at the ends of both arms, symmetric about the hot spot.
    const QImage move = VxDrawCursor(VXCURSOR_MOVE).pixmap().toImage();
    // The hot spot is (15, 15) and each arm reaches 12 pixels from it, which gives the ends 3 and
    // 27.
    for (QPoint end : {QPoint(15, 3), QPoint(15, 27), QPoint(3, 15), QPoint(27, 15)})
        EXPECT_EQ(qAlpha(move.pixel(end)), 255) << end.x() << "," << end.y();
    EXPECT_EQ(CVxDrawTool::GetToolCursor().pixmap().cacheKey(),
              VxDrawCursor(VXCURSOR_TOOL).pixmap().cacheKey());
    // An id that is not one of the drawn cursors falls back to the ordinary arrow.
    EXPECT_EQ(VxDrawCursor(0).shape(), Qt::ArrowCursor);
}

TEST(DrawView, TheMoveCursorShowsOverTheSelectedObject) {
    DrawViewFixture f({100, 400});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    ASSERT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    QTest::mouseMove(f.Port(), f.Centre(0));
    EXPECT_EQ(f.Port()->cursor().shape(), Qt::BitmapCursor);
    // The tool cursor is a bitmap too, so the shape alone would not tell them apart; the cache key
    // shows that it is the move cursor.
    EXPECT_EQ(f.Port()->cursor().pixmap().cacheKey(),
              VxDrawCursor(VXCURSOR_MOVE).pixmap().cacheKey());
    QTest::mouseMove(f.Port(), QPoint(5, f.Port()->height() - 5));
    EXPECT_EQ(f.Port()->cursor().shape(), Qt::ArrowCursor) << "away from it the arrow";
}

TEST(DrawView, ZoomToFitShowsTheWholeWorldFromItsTopLeft) {
    DrawViewFixture f({100});  // one figure of 1000 x 600 view units
    // Starts from a large zoom, so the fit has to bring the world back to size and make the scroll
    // bars disappear.
    f.view->SetZoom(4.0f);
    f.view->ZoomToFit(1.0f, VXFIT_WHOLE);
    QApplication::processEvents();  // the scroll bars go
    const CVxDrawViewGeometry& g = f.view->Geometry();
    const QSize port = f.Port()->size();
    // World y grows upwards while device y grows downwards, so the top left corner is (0, height)
    // and the bottom right one (width, 0).
    const POINT topLeft = f.view->ViewToDevice(CVxPoint(0, g.GetWorldSize().cy));
    const POINT bottomRight = f.view->ViewToDevice(CVxPoint(g.GetWorldSize().cx, 0));
    EXPECT_EQ(topLeft.x, 0);
    EXPECT_EQ(topLeft.y, 0);
    EXPECT_LE(bottomRight.x, port.width() + 1);
    EXPECT_LE(bottomRight.y, port.height() + 1);
    // The world's width fills the client area.
    EXPECT_NEAR(bottomRight.x, port.width(), 2) << bottomRight.x << " x " << bottomRight.y << " in "
                                                << port.width() << " x " << port.height();
    // Half the factor: the world takes half the room.
    f.view->ZoomToFit(0.5f, VXFIT_WHOLE);
    QApplication::processEvents();
    const POINT half = f.view->ViewToDevice(CVxPoint(g.GetWorldSize().cx, 0));
    // The top left stays at the origin, so half the factor must halve the coordinates of the
    // opposite corner.
    EXPECT_NEAR(half.x, bottomRight.x / 2.0, 1.5);
    EXPECT_NEAR(half.y, bottomRight.y / 2.0, 1.5);
}

TEST(DrawView, TheExtentFollowsAFigureLaidOutAgain) {
    DrawViewFixture f({100});
    f.view->ZoomToFit(1.0f, VXFIT_WHOLE);
    // Nothing scrolls at the start, so a scroll range further down can only come from the wider
    // figure.
    EXPECT_EQ(f.view->horizontalScrollBar()->maximum(), 0);
    f.Figure()->SetViewSize(CVxSize(3000, 600));
    // The figure's new size does not reach the world size and the scroll bars by itself in this
    // test; the view is told to work them out again.
    f.view->UpdateExtent();
    EXPECT_EQ(f.view->Geometry().GetWorldSize(), CVxSize(3000, 600));
    EXPECT_GT(f.view->horizontalScrollBar()->maximum(), 0) << "the wider world scrolls";
}

TEST(DrawView, TheResultCurveSettingsAllowTheCrosshairButNoGrid) {
    DrawViewFixture f({100}, 0x33);
    f.view->SetDrawSettings({CVxSize(1000.0f, 1000.0f), 48, 50.0f, true, false});
    struct Case {
        unsigned id;
        bool enabled;
    } cases[] = {{kCmdDrawCrosshair, true}, {kCmdDrawGrid, false}, {kCmdDrawSnapToGrid, false}};
    for (const Case& c : cases) {
        CVxCmdUI ui;
        ui.id = c.id;
        // True means that the view knows the command, even where it then reports it as disabled.
        ASSERT_TRUE(f.view->OnUpdateCommand(ui));
        EXPECT_EQ(ui.enabled, c.enabled) << c.id;
    }
    EXPECT_EQ(f.view->GetGridSpacing(), 50.0f);
    // 74 / 50 is 1.48 and rounds to 1, which gives 50. Values still snap to the spacing although
    // the snap command is disabled.
    EXPECT_EQ(f.view->SnapValue(74.0f), 50.0f);
}

TEST(DrawView, BulkChangesHoldTheRedrawLockOnlyForTheirOwnKinds) {
    // lParam 0 and bit 0x04 hold the lock; a mouse edit's broadcast (8) does not.
    struct Case {
        LPARAM kind;
        bool locks;
    } cases[] = {{0, true}, {4, true}, {12, true}, {8, false}, {1, false}};
    for (const Case& c : cases) {
        DrawViewFixture f({100});
        f.view->OnMessage(WM_VX_BEGINUPDATE, 0, c.kind);
        EXPECT_EQ(f.view->Geometry().IsLocked(), c.locks) << c.kind;
        // Taken after the begin message, so the difference counts only what the end message
        // paints.
        const int before = f.view->GetPaintCount();
        f.view->OnMessage(WM_VX_ENDUPDATE, 0, c.kind);
        EXPECT_FALSE(f.view->Geometry().IsLocked()) << c.kind;
        // A kind that took no lock must not cause a paint when it ends; the count then stays as it
        // was.
        EXPECT_EQ(f.view->GetPaintCount(), before + (c.locks ? 1 : 0))
            << "a lock that ends paints at once: " << c.kind;
    }
}

TEST(DrawView, TheHelpQueryAnswersTheHelpIdAndMessage0x8003Nothing) {
    DrawViewFixture f({100});
    // An arbitrary id; it has to come back unchanged as the answer to the message.
    f.view->SetHelpId(4711);
    EXPECT_EQ(f.view->OnMessage(0x0366, 0, 0), 4711);
    EXPECT_EQ(f.view->OnMessage(WM_VX_REFRESH, 0, 0), 0);
}

class DrawApp : public CPxtWinApp {
public:
    DrawApp() : CPxtWinApp(27, 2, 4) {}
};

// A second kind of drawing view.
class COtherKindView : public CVxDrawView {
public:
    // The frame class is the same as for CVxDrawView, so the view class alone has to keep the
    // settings of the two kinds apart.
    void GetKindNames(std::string& frameClass, std::string& viewClass) const override {
        frameClass = "CDrawMDIChildWnd";
        viewClass = "COtherKindView";
    }
};

TEST(DrawView, SettingsComeBackForASecondViewOfTheKindOnly) {
    // The settings are kept by way of the application's templates, so it has to exist before the
    // views and outlive them.
    DrawApp app;
    // One template for each kind of view; its id becomes the key under which the view's settings
    // are stored.
    for (auto [id, view] : {std::pair{700, "CVxDrawView"}, std::pair{701, "COtherKindView"}}) {
        auto made = std::make_unique<CVxMultiDocTemplate>(nullptr, "");
        made->SetWindows(id, "CDrawMDIChildWnd", view, nullptr);
        app.AddDocTemplate(std::move(made));
    }
    {
        CVxDrawView first;
        first.SetCapabilities(0x33);
        first.OnInitialUpdate();
        // The key is found by matching the view's kind names with the first template.
        EXPECT_EQ(first.GetSettingsKey(), 700u);
        // Each value that is checked on the other kind below differs from its default there: zoom
        // 1, spacing 100, snap on, crosshair off. A view that merely started afresh could not pass
        // for one that got its settings back.
        first.SetZoom(2.25f);
        first.Geometry().m_fGridSpacing = 25.0f;
        first.Geometry().m_bSnap = false;
        first.Geometry().m_bGridVisible = true;
        first.Geometry().m_bCrosshair = true;
        first.SaveViewSettings();
    }
    CVxDrawView second;
    second.SetCapabilities(0x33);
    // The first view no longer exists, so the values come from the stored settings and not from a
    // live view.
    second.OnInitialUpdate();
    EXPECT_EQ(second.Geometry().GetZoom(), 2.25f);
    EXPECT_EQ(second.Geometry().m_fGridSpacing, 25.0f);
    EXPECT_FALSE(second.Geometry().m_bSnap);
    EXPECT_TRUE(second.Geometry().m_bGridVisible);
    EXPECT_TRUE(second.Geometry().m_bCrosshair);
    COtherKindView other;
    other.SetCapabilities(0x33);
    other.OnInitialUpdate();
    // The other kind has a key of its own, 701, under which nothing was saved, so it shows the
    // defaults.
    EXPECT_EQ(other.Geometry().GetZoom(), 1.0f);
    EXPECT_EQ(other.Geometry().m_fGridSpacing, 100.0f);
    EXPECT_TRUE(other.Geometry().m_bSnap);
    EXPECT_FALSE(other.Geometry().m_bCrosshair);
}

}  // namespace
