// The drawing view driven as a user would: clicks, Ctrl+clicks, rubber bands, drags that move and
// resize as one undo action, double clicks, keys, the pop-up menu, the redraw lock around a
// calculation, what a grabbed image shows, and the settings a second view of the kind gets back.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxMultiDocTemplate.h"
#include "framework/output/VxDrawObject.h"
#include "framework/output/VxDrawViewData.h"
#include "framework/ui/PxtWinApp.h"
#include "framework/ui/draw/tests/DrawTestSupport.h"
#include "platform/tests/image_test_qt.h"

namespace {

// The selection in the order the figure holds it. The tests compare whole vectors, so the order of
// the objects counts as well as which ones they are.
std::vector<CVxDrawObject*> Selected(const DrawViewFixture& f) {
    return f.figure->GetSelection();
}

// Press, move in steps and release, as a drag of the left button.
void Drag(QWidget* port, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    // The modifiers go with the press and the release only. The stop at the midpoint gives the
    // view a move event before the one that reaches the target.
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

// Each comparison adds 0 or 1, over everything recorded since the list was last cleared. The tests
// therefore clear messages just before the step they measure.
int CountOf(const CRecordingTarget& target, unsigned message, LPARAM lParam) {
    int n = 0;
    for (const auto& m : target.messages) n += m.message == message && m.lParam == lParam;
    return n;
}

TEST(DrawView, ClickSelectsCtrlClickAddsAndAClickOnEmptySpaceClears) {
    DrawViewFixture f({100, 400, 700});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    // Ctrl appends: object 1 comes after object 0 in the expected vector.
    QTest::mouseClick(f.Port(), Qt::LeftButton, Qt::ControlModifier, f.Centre(1));
    EXPECT_EQ(Selected(f), (std::vector<CVxDrawObject*>{f.Object(0), f.Object(1)}));
    // Five pixels in from the left and bottom edges, a spot that none of the rectangles covers.
    const QPoint empty(5, f.view->viewport()->height() - 5);
    QTest::mouseClick(f.Port(), Qt::LeftButton, Qt::ControlModifier, empty);
    EXPECT_EQ(Selected(f).size(), 2u) << "Ctrl keeps the selection";
    // Two objects are selected at this point, so a result of object 2 alone shows that a plain
    // click replaces the selection.
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(2));
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(2)});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, empty);
    EXPECT_TRUE(Selected(f).empty());
}

TEST(DrawView, ARubberBandSelectsWhatItEnclosesAndCtrlAdds) {
    DrawViewFixture f({100, 400, 700});
    const RECT r0 = f.Object(0)->GetDeviceRect(), r1 = f.Object(1)->GetDeviceRect();
    // The band starts and ends 5 pixels outside the object's corners. The press thus falls on
    // empty space, where it starts a band and not a move, and the object is wholly enclosed.
    const QPoint above(r0.left - 5, r0.top - 5);
    Drag(f.Port(), above, QPoint(r0.right + 5, r0.bottom + 5));
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    Drag(f.Port(), QPoint(r1.left - 5, r1.top - 5), QPoint(r1.right + 5, r1.bottom + 5),
         Qt::ControlModifier);
    EXPECT_EQ(Selected(f), (std::vector<CVxDrawObject*>{f.Object(0), f.Object(1)}));
    EXPECT_TRUE(f.view->GetOverlayDC() != nullptr);
    EXPECT_TRUE(static_cast<COverlayDC*>(f.view->GetOverlayDC())->Marks().empty())
        << "the band is gone after the release";
}

TEST(DrawView, ADragMovesInOneUndoActionThatUndoReverses) {
    DrawViewFixture f({100, 400});
    // Drops whatever the setup sent, so that the counts below belong to the drag alone.
    f.otherView.messages.clear();
    Drag(f.Port(), f.Centre(0), f.Centre(0) + QPoint(30, 0));
    // How far 30 pixels reach in world units varies with the screen's dpi, so only the direction
    // is checked.
    EXPECT_GT(f.X(0), 100.0f);
    EXPECT_EQ(f.X(1), 400.0f);
    const CVxUndoAction* action = f.t.Undo().PeekUndo();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
    // The drag sends two moves, yet the other view hears one begin and one end: the update
    // brackets the whole drag, not each move.
    EXPECT_EQ(CountOf(f.otherView, WM_VX_BEGINUPDATE, 8), 1);
    EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1);
    EXPECT_FALSE(f.view->IsEditOpen());
    EXPECT_TRUE(f.t.Undo().Undo());
    EXPECT_EQ(f.X(0), 100.0f);
}

TEST(DrawView, AHandleDragResizesTheOnlySelectedObjectEvenOverAnother) {
    // The second rectangle (x 250..450) covers the first one's right handle (x 300).
    DrawViewFixture f({100, 250});
    // Object 0 must be the whole selection before its handle is dragged, so it is clicked where
    // object 1 does not cover it.
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.LeftPart(0, 5));
    ASSERT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
    POINT handle;
    f.Object(0)->GetHandlePoint(handle, 3);
    // Half a border width right and down puts the press inside the handle instead of on its
    // corner.
    const QPoint at(handle.x + CVxDrawObject::kBorderWidth / 2,
                    handle.y + CVxDrawObject::kBorderWidth / 2);
    // The test means something only if both hold for the same pixel: it hits handle 3 of object 0
    // and also lies within object 1.
    ASSERT_EQ(f.Object(0)->HitTestHandle(POINT{at.x(), at.y()}, true), 3);
    ASSERT_TRUE(f.Object(1)->ContainsPoint(POINT{at.x(), at.y()}));
    Drag(f.Port(), at, at + QPoint(20, 0));
    // Object 0 runs from x 100 to 300, so its width starts at 200. Pulling the right handle
    // outwards widens it while its left edge stays at 100.
    EXPECT_GT(f.Width(0), 200.0);
    EXPECT_EQ(f.X(0), 100.0f);
    EXPECT_EQ(f.X(1), 250.0f) << "the object under the handle stays";
    EXPECT_EQ(Selected(f), std::vector<CVxDrawObject*>{f.Object(0)});
}

TEST(DrawView, ShiftDoubleClickDeselectsWithoutPropertiesAndADoubleClickOpensThem) {
    DrawViewFixture f({100, 400});
    // The counter is static and outlives each test, so it is set back before anything is counted.
    CRecordRect::s_nProperties = 0;
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    QTest::mouseClick(f.Port(), Qt::LeftButton, Qt::ControlModifier, f.Centre(1));
    // Both objects are selected here. Object 1 must leave the selection and object 0 must stay,
    // with no properties opened.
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
    // An object is selected, so it is the Shift key and not an empty selection that keeps the
    // properties closed. Keys go to the view itself, mouse events to its port.
    QTest::keyClick(f.view.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(CRecordRect::s_nProperties, 0);
    QTest::keyClick(f.view.get(), Qt::Key_Return);
    EXPECT_EQ(CRecordRect::s_nProperties, 1);
}

TEST(DrawView, DeleteRemovesTheSelectedRecords) {
    DrawViewFixture f({100, 400, 700});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(1));
    QTest::keyClick(f.view.get(), Qt::Key_Delete);
    // Stops here on a wrong count, since X(1) reads the second remaining record. The object at 700
    // has moved from index 2 to index 1.
    ASSERT_EQ(f.t.A().GetCount(), 2);
    EXPECT_EQ(f.X(0), 100.0f);
    EXPECT_EQ(f.X(1), 700.0f);
}

TEST(DrawView, TabAndShiftTabWalkThroughTheObjectsAndCtrlTabDoesNothing) {
    DrawViewFixture f({100, 400, 700});
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    // Each step starts from the selection the one before it left, so the order of the rows
    // matters. From object 0, Tab goes to 1 and 2 and wraps to 0; Shift+Tab wraps back to 2,
    // Ctrl+Tab stays there, and the last Shift+Tab reaches 1.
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
    EXPECT_TRUE(f.view->hasFocus()) << "Tab stays in the view";
}

TEST(DrawView, ADoubleClickAfterAPressLeavesNoUndoEntry) {
    DrawViewFixture f({100});
    f.otherView.messages.clear();
    // No release follows this press, so the action it opened is still open when the double click
    // arrives.
    QTest::mousePress(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    ASSERT_TRUE(f.view->IsEditOpen());
    // Something the press changed inside its action.
    f.t.A().GetAt(0)->SetFloat(150.0f, kFloat);
    QTest::mouseDClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    QTest::mouseRelease(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    EXPECT_FALSE(f.view->IsEditOpen());
    EXPECT_EQ(f.t.Undo().PeekUndo(), nullptr);
    // The begin and the end must pair up even though the action leaves no undo entry; an unmatched
    // begin would leave the other view waiting for its end.
    EXPECT_EQ(CountOf(f.otherView, WM_VX_BEGINUPDATE, 8), 1);
    EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1);
}

TEST(DrawView, LosingTheFocusOrTheWindowInADragCancelsItAndClearsTheMarks) {
    // Way 0 loses the focus with the mouse reason, way 1 with the popup reason. Each gets a new
    // fixture, so nothing carries over from one to the other.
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
        // Shows that tracking had begun; otherwise the check for empty marks after the cancel
        // would pass without proving anything.
        ASSERT_FALSE(overlay->Marks().empty()) << "the tracking rectangle shows";
        if (way == 0) {
            // The event is sent straight to the view, so only its handler runs and the
            // application's focus widget does not change.
            QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(f.view.get(), &out);
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(f.view.get(), &out);
        }
        EXPECT_FALSE(f.view->IsEditOpen()) << way;
        EXPECT_TRUE(overlay->Marks().empty()) << way;
        EXPECT_EQ(f.tool.GetMode(), CSelectDrawTool::None) << way;
        EXPECT_EQ(CountOf(f.otherView, WM_VX_ENDUPDATE, 8), 1) << way;
        // The button comes up after the cancel. This late release must find no drag left to
        // finish, so x stays 100 and the undo list stays empty.
        QTest::mouseRelease(f.Port(), Qt::LeftButton, {}, from + QPoint(20, 0));
        EXPECT_EQ(f.X(0), 100.0f) << "the release after the cancel moves nothing";
        EXPECT_EQ(f.t.Undo().PeekUndo(), nullptr) << way;
    }
}

TEST(DrawView, NothingPaintsDuringACalculationAndOnePaintFollowsIt) {
    DrawViewFixture f({100});
    const int before = f.view->GetPaintCount();
    f.view->OnMessage(WM_VX_CALCSTART, 0, 0);
    // Asks for a paint in two ways, directly and by message. Running the event loop afterwards
    // also brings out a paint that was merely postponed.
    f.view->viewport()->repaint();
    f.view->OnMessage(WM_VX_REPAINT, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(f.view->GetPaintCount(), before);
    // The event loop does not run before the next check, so the paint has to happen inside this
    // call, and the requests held back must come out as a single one.
    f.view->OnMessage(WM_VX_CALCEND, 0, 0);
    EXPECT_EQ(f.view->GetPaintCount(), before + 1);
}

TEST(DrawView, TheGrabbedImageShowsBackgroundGridAndCrosshair) {
    // The rectangle starts at world x 700, to the right of the three grid lines that are examined,
    // so it cannot be mistaken for one.
    DrawViewFixture f({700}, 0x33);
    f.view->Geometry().m_bGridVisible = true;
    f.view->Geometry().m_fGridSpacing = 100.0f;
    f.view->OnCommand(26068);  // crosshair on
    QTest::mouseMove(f.Port(), QPoint(53, 40));
    QImage image = f.Port()->grab().toImage();
    // The background, away from the grid, the crosshair and the rectangle.
    const int dpi = f.view->logicalDpiX();
    EXPECT_EQ(PixelAt(image, 10, 290), RGB(255, 255, 255));
    // Vertical grid lines at world x = 100 k: pixel 100 k x dpi / 254, truncated or rounded.
    for (int k = 1; k <= 3; ++k) {
        // At 96 dpi the lines fall near pixels 38, 76 and 113. The loop below accepts a
        // neighbouring column on either side, which covers both truncation and rounding.
        const int column = int(std::lround(100.0 * k * dpi / 254.0));
        int dark = 0;
        for (int dx = -1; dx <= 1; ++dx)
            dark += PixelAt(image, column + dx, 290) != RGB(255, 255, 255);
        EXPECT_GE(dark, 1) << "grid column near " << column;
    }
    // The crosshair: the column of the mouse is drawn over the whole height.
    int crossed = 0;
    // Counts the rows in which the mouse's column is not background; up to two rows may stay
    // white.
    for (int y = 0; y < image.height(); ++y) crossed += PixelAt(image, 53, y) != RGB(255, 255, 255);
    EXPECT_GE(crossed, image.height() - 2);
    EXPECT_EQ(f.view->GetCrosshairPosition().x, 53);
    SaveIfFailed(image, "draw_view_grab");
}

TEST(DrawView, ThePopupMenuShowsItsItemsWithTheirStates) {
    DrawViewFixture f({100, 400});
    // Returns text and enabled state for each item, without the separators. The actions are read
    // after the click returns, so the view must show the menu without blocking. Closing it lets
    // the next call start with no menu open.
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
    // With nothing selected, the first and last items, which act on the selection, are disabled.
    // The second stays disabled in both states.
    EXPECT_EQ(states(empty), (Items{{"Slett markerte objekter", false},
                                    {"Sett inn", false},
                                    {"Alternativer...", true},
                                    {"Farger...", true},
                                    {"Egenskaper...", false}}));
    QTest::mouseClick(f.Port(), Qt::LeftButton, {}, f.Centre(0));
    EXPECT_EQ(states(f.Centre(0)), (Items{{"Slett markerte objekter", true},
                                          {"Sett inn", false},
                                          {"Alternativer...", true},
                                          {"Farger...", true},
                                          {"Egenskaper...", true}}));
}

class DrawApp : public CPxtWinApp {
public:
    DrawApp() : CPxtWinApp(27, 2, 4) {}
};

// A second kind of drawing view.
class COtherKindView : public CVxDrawView {
public:
    // The frame class is the same as in the other template and only the view class differs, so the
    // settings must be told apart by the view's name too.
    void GetKindNames(std::string& frameClass, std::string& viewClass) const override {
        frameClass = "CDrawMDIChildWnd";
        viewClass = "COtherKindView";
    }
};

TEST(DrawView, SettingsComeBackForASecondViewOfTheKindOnly) {
    DrawApp app;
    // Registers one template for each kind of view. The id, 700 or 701, is what a view of that
    // kind uses as its settings key.
    for (auto [id, view] : {std::pair{700, "CVxDrawView"}, std::pair{701, "COtherKindView"}}) {
        auto made = std::make_unique<CVxMultiDocTemplate>(nullptr, "");
        made->SetWindows(id, "CDrawMDIChildWnd", view, nullptr);
        app.AddDocTemplate(std::move(made));
    }
    {
        // The inner scope destroys this view before the next is made, so the second can only get
        // the values from what SaveViewSettings kept.
        CVxDrawView first;
        first.SetCapabilities(0x33);
        first.OnInitialUpdate();
        EXPECT_EQ(first.GetSettingsKey(), 700u);
        // These values differ from the defaults checked on the third view (zoom 1, spacing 100,
        // snap on, crosshair off), so a load that did nothing could not pass.
        first.SetZoom(2.25f);
        first.Geometry().m_fGridSpacing = 25.0f;
        first.Geometry().m_bSnap = false;
        first.Geometry().m_bGridVisible = true;
        first.Geometry().m_bCrosshair = true;
        first.SaveViewSettings();
    }
    CVxDrawView second;
    second.SetCapabilities(0x33);
    // The settings are loaded in this call; nothing else but SetCapabilities runs before the
    // checks.
    second.OnInitialUpdate();
    EXPECT_EQ(second.Geometry().GetZoom(), 2.25f);
    EXPECT_EQ(second.Geometry().m_fGridSpacing, 25.0f);
    EXPECT_FALSE(second.Geometry().m_bSnap);
    EXPECT_TRUE(second.Geometry().m_bGridVisible);
    EXPECT_TRUE(second.Geometry().m_bCrosshair);
    COtherKindView other;
    other.SetCapabilities(0x33);
    // Nothing was saved under this kind's key, so the view keeps its defaults.
    other.OnInitialUpdate();
    EXPECT_EQ(other.Geometry().GetZoom(), 1.0f);
    EXPECT_EQ(other.Geometry().m_fGridSpacing, 100.0f);
    EXPECT_TRUE(other.Geometry().m_bSnap);
    EXPECT_FALSE(other.Geometry().m_bCrosshair);
}

}  // namespace
