// The beam's explanatory sketches in the docking help pane on the offscreen platform: the pane's
// sketch row shows the sketch when grabbed, keeps showing it after the pane was resized (laid out
// anew for the new shape) and after another window covered it, and draws the focused field's
// dimensions in the highlight colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTest>

#include "beam/ui/BeamEditorView.h"
#include "beam/ui/BetbjTegneInfo.h"
#include "beam/ui/HovedTegneInfo.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/ui/qt/shell/HelpAllView.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"

namespace {

// Colours the test can find in a picture: the section (entry 10) blue, the elevation and beam
// (entry 9) green, everything else black. Without an application the highlight is red.
constexpr QRgb kSection = qRgb(0, 0, 200), kInner = qRgb(0, 160, 0), kHighlight = qRgb(255, 0, 0);

struct SketchColours {
    SketchColours() {
        SetBeamColourResolver([](int index) -> COLORREF {
            if (index == 10) return RGB(0, 0, 200);
            if (index == 9) return RGB(0, 160, 0);
            return RGB(0, 0, 0);
        });
    }
    ~SketchColours() { SetBeamColourResolver({}); }
};

// Where the pixels of a colour lie in a picture: how many and their centre.
struct Spot {
    int count = 0;
    double x = 0, y = 0;
};

Spot Find(const QImage& picture, QRgb colour) {
    Spot spot;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                ++spot.count;
                spot.x += x;
                spot.y += y;
            }
    if (spot.count > 0) spot.x /= spot.count, spot.y /= spot.count;
    return spot;
}

class SketchPaneTest : public ProgramSettingsSandbox {
protected:
    void Show(int width, int height) {
        pane.resize(width, height);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        QApplication::processEvents();
    }
    QLabel* Row() const { return pane.GetRow(0)->GetStatic(); }
    // What the sketch row shows when asked to render itself.
    QImage Rendered() const { return Row()->grab().toImage(); }
    // What the pane's window holds as painted, without painting it again.
    QImage OnScreen() const {
        const QImage window = pane.screen()->grabWindow(pane.winId()).toImage();
        const QPoint at = Row()->mapTo(&pane, QPoint(0, 0));
        return window.copy(QRect(at, Row()->size() * window.devicePixelRatio()));
    }
    // The section stands left of the elevation in a wide sketch row, above it in a tall one.
    static void ExpectLayout(const QImage& picture, bool wide, const char* when) {
        const Spot section = Find(picture, kSection), elevation = Find(picture, kInner);
        ASSERT_GT(section.count, 50) << when;
        ASSERT_GT(elevation.count, 50) << when;
        if (wide) {
            EXPECT_LT(section.x, elevation.x - 10) << when;
        } else {
            EXPECT_LT(section.y, elevation.y - 10) << when;
        }
    }

    SketchColours colours;
    CHelpDockingWnd pane;
};

TEST_F(SketchPaneTest, TheColumnSketchSurvivesResizingAndCovering) {
    CBetbjTegneInfoRSGeom sketch;
    Show(420, 420);
    pane.GetSplitter()->setSizes({300, 20, 80});
    QApplication::processEvents();
    pane.ShowHelp(&sketch, 203, 0, 1722, 1722);
    QApplication::processEvents();
    ASSERT_GT(Row()->width(), Row()->height());
    ExpectLayout(Rendered(), true, "wide");
    ExpectLayout(OnScreen(), true, "wide, as painted");

    // Made tall and narrow: the section moves above the elevation.
    pane.resize(160, 900);
    QApplication::processEvents();
    ASSERT_LT(Row()->width(), Row()->height());
    ExpectLayout(Rendered(), false, "tall");
    ExpectLayout(OnScreen(), false, "tall, as painted");

    // Another window over the pane, then gone: the pane paints its sketch again.
    QWidget cover;
    cover.setGeometry(pane.geometry());
    cover.setAutoFillBackground(true);
    cover.show();
    cover.raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    QApplication::processEvents();
    cover.hide();
    pane.raise();
    QApplication::processEvents();
    ExpectLayout(OnScreen(), false, "after being covered");
    ExpectLayout(Rendered(), false, "rendered after being covered");
}

TEST_F(SketchPaneTest, TheFocusedFieldsDimensionIsDrawnInTheHighlightColour) {
    CHovedGeomTegneInfo sketch;
    Show(400, 500);
    pane.ShowHelp(&sketch, 228, 0, 2000, 1056);
    QApplication::processEvents();
    EXPECT_GT(Find(Rendered(), kHighlight).count, 5);
    EXPECT_GT(Find(Rendered(), kInner).count, 50);  // the beam
    // Another field of the form without a part: no highlight, the sketch still there.
    pane.ShowHelp(&sketch, 228, 0, 2001, 1072);
    QApplication::processEvents();
    EXPECT_EQ(Find(Rendered(), kHighlight).count, 0);
    EXPECT_GT(Find(Rendered(), kSection).count, 50);  // the columns
}

}  // namespace
