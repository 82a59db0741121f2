// The drawing frame: its ruler toggle, the ruler's ticks and cursor mark, a vertical ruler beside
// the view, a double click on the ruler opening the options, the options dialog's states and what
// OK and a bad number do, and the minus-zero fix of coordinate read-outs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "framework/output/qt/DrawMDIChildWnd.h"
#include "framework/output/qt/HorzRuler.h"
#include "framework/output/qt/tests/DrawTestSupport.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxTemplateDialog.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class FrameApp : public CPxtWinApp {
public:
    FrameApp() : CPxtWinApp(27, 2, 4) {}
};

// The view of the fixture in a drawing frame of a main frame, with or without a ruler.
class DrawFrameTest : public SettingsSandbox {
protected:
    void Make(bool ruler, int capabilities = 0x33) {
        fixture =
            std::make_unique<DrawViewFixture>(std::initializer_list<float>{100, 400}, capabilities);
        mainFrame = std::make_unique<CVxMDIFrameWnd>(&app);
        child = new CDrawMDIChildWnd(mainFrame.get(), &fixture->t.doc, fixture->view.release());
        view = child->GetDrawView();
        if (ruler) child->CreateHorzRuler();
        child->CreateStatusBar();
        mainFrame->GetMdiArea()->addSubWindow(child);
        mainFrame->resize(800, 600);
        mainFrame->show();
        child->show();
        (void)QTest::qWaitForWindowExposed(mainFrame.get());
        view->setFocus();
    }
    void TearDown() override {
        mainFrame.reset();
        fixture.reset();
        SettingsSandbox::TearDown();
    }
    CVxCmdUI State(unsigned id) {
        CVxCmdUI ui;
        ui.id = id;
        child->OnUpdateCommand(ui);
        return ui;
    }
    // Runs `inside` on the next modal dialog once it shows, then the dialog stays or goes as
    // `inside` decides; answers the template id of the dialog seen (0: none).
    int WithModal(const std::function<void(CVxTemplateDialog*)>& inside,
                  const std::function<void()>& open) {
        int seen = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<CVxTemplateDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            seen = dialog->GetTemplateId();
            inside(dialog);
            formdriving::Escape(dialog);
        });
        open();
        return seen;
    }

    FrameApp app;
    std::unique_ptr<DrawViewFixture> fixture;
    std::unique_ptr<CVxMDIFrameWnd> mainFrame;
    CDrawMDIChildWnd* child = nullptr;
    CVxDrawView* view = nullptr;
};

TEST_F(DrawFrameTest, TheRulerCommandTogglesTheOnlyRulerAndIsDisabledWithoutOne) {
    Make(true);
    EXPECT_TRUE(State(kCmdDrawRulers).enabled);
    EXPECT_TRUE(State(kCmdDrawRulers).checked.value_or(false));
    child->OnCommand(kCmdDrawRulers);
    EXPECT_TRUE(child->GetHorzRuler()->isHidden());
    EXPECT_FALSE(State(kCmdDrawRulers).checked.value_or(true));
    child->OnCommand(kCmdDrawRulers);
    EXPECT_FALSE(child->GetHorzRuler()->isHidden());
    EXPECT_TRUE(State(kCmdDrawStatusBar).enabled) << "the status bar exists";
    EXPECT_FALSE(State(kCmdDrawToolBar).enabled) << "no toolbar";
    mainFrame.reset();
    Make(false);
    EXPECT_FALSE(State(kCmdDrawRulers).enabled);
}

TEST_F(DrawFrameTest, ARulerOverZeroToAThousandDraws11LabelledAnd21MinorTicks) {
    Make(true);
    // The figure's world x 0..1000 over a little less than the visible width (so the visible
    // range ends just past 1000).
    const CVxRect visible = view->GetVisibleRect();
    CVxFigure* figure = view->Geometry().GetFirstFigure();
    figure->SetViewSize(CVxSize((visible.m_Second.x - visible.m_First.x) * 0.9999f, 600));
    figure->SetWorldSize(CVxSize(1000, 600));
    CHorzRuler* ruler = child->GetHorzRuler();
    CRecordDC dc;
    ruler->DrawScale(dc);
    int major = 0, minor = 0, labels = 0;
    for (const CDcPrimitive& p : dc.Records()) {
        if (p.op == CDcPrimitive::Text) ++labels;
        if (p.op != CDcPrimitive::Polyline) continue;
        if (p.points.front().y == 0) ++major;
        if (p.points.front().y == ruler->GetBarHeight() / 2) ++minor;
    }
    EXPECT_EQ(major, 11);
    EXPECT_EQ(labels, 11);
    EXPECT_EQ(minor, 21);
}

// A ruler over a beam of a thousand kilometres draws no ticks closer than two pixels: a bounded
// number, at once.
TEST_F(DrawFrameTest, ARulerOverAVeryLongBeamDrawsOnlyTicksItCanShow) {
    Make(true);
    const CVxRect visible = view->GetVisibleRect();
    CVxFigure* figure = view->Geometry().GetFirstFigure();
    figure->SetViewSize(CVxSize(visible.m_Second.x - visible.m_First.x, 600));
    figure->SetWorldSize(CVxSize(1e9f, 600));
    CRecordDC dc;
    child->GetHorzRuler()->DrawScale(dc);
    EXPECT_LT(dc.Records().size(), 1000u);
}

// Ticks of a ruler drawn on a recording device context: major (from the top), labels, minor
// (from half the height) and the x of each major tick.
struct Ticks {
    int major = 0, labels = 0, minor = 0;
    std::vector<int> majorX;
};

Ticks DrawnTicks(CHorzRuler* ruler) {
    CRecordDC dc;
    ruler->DrawScale(dc);
    Ticks t;
    for (const CDcPrimitive& p : dc.Records()) {
        if (p.op == CDcPrimitive::Text) ++t.labels;
        if (p.op != CDcPrimitive::Polyline || p.pen.lopnColor != RGB(0, 0, 0)) continue;
        if (p.points.front().y == 0) {
            ++t.major;
            t.majorX.push_back(p.points.front().x);
        }
        if (p.points.front().y == ruler->GetBarHeight() / 2) ++t.minor;
    }
    return t;
}

// A ruler at the view's left side as a frame may give one: 30 pixels wide, its mark at the y of
// the mouse.
class SideRuler : public CVxRuler {
public:
    SideRuler() { setFixedWidth(30); }
    void MeasureBar() override {}
    void ShowCursorMark(unsigned, int, int y) override { m_nCursorMark = y; }
    void DrawScale(CDC&) override {}

protected:
    int CursorMarkX() const override { return -1; }
};

TEST_F(DrawFrameTest, TheResultCurveSettingsPutATickOnEveryThousand) {
    Make(true);
    view->SetDrawSettings({CVxSize(1000.0f, 1000.0f), 48, 50.0f, true, false});
    const CVxRect visible = view->GetVisibleRect();
    CVxFigure* figure = view->Geometry().GetFirstFigure();
    figure->SetViewSize(CVxSize((visible.m_Second.x - visible.m_First.x) * 0.9999f, 600));
    figure->SetWorldSize(CVxSize(5000, 600));
    const Ticks t = DrawnTicks(child->GetHorzRuler());
    EXPECT_EQ(t.major, 6);  // 0, 1000, ..., 5000
    EXPECT_EQ(t.labels, 6);
    EXPECT_EQ(t.minor, 6);
}

// The labels of a ruler drawn on a recording device context: their boxes, left to right, and
// their numbers.
struct Label {
    RECT box;
    double value;
};

std::vector<Label> DrawnLabels(CHorzRuler* ruler) {
    CRecordDC dc;
    ruler->DrawScale(dc);
    std::vector<Label> labels;
    for (const CDcPrimitive& p : dc.Records()) {
        if (p.op == CDcPrimitive::Text)
            labels.push_back({p.textBounds, std::strtod(p.text.c_str(), nullptr)});
    }
    std::sort(labels.begin(), labels.end(),
              [](const Label& a, const Label& b) { return a.box.left < b.box.left; });
    return labels;
}

// Ticks every 1000 mm over long beams at small scales used to carry labels that ran into each
// other. Whatever the range and the zoom, no two labels' boxes overlap, each label stands on a
// major tick at a round multiple of the labelled step, and the ticks that stand close enough for
// their labels are all labelled.
TEST_F(DrawFrameTest, RulerLabelsNeverOverlapAtAnyRangeOrZoom) {
    Make(true);
    view->SetDrawSettings({CVxSize(1000.0f, 1000.0f), 48, 50.0f, true, false});
    const struct Case {
        float world;
        float zoom;
        bool everyTick;  // every major tick labelled
    } cases[] = {
        {5000, 1.0f, true},    {12000, 1.0f, true},   {30000, 1.0f, false},
        {100000, 1.0f, false}, {200000, 1.0f, false}, {100000, 4.0f, false},
        {30000, 4.0f, true},   {6000, 0.5f, true},    {1000, 1.0f, true},
    };
    CVxFigure* figure = view->Geometry().GetFirstFigure();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " mm at zoom " + std::to_string(c.zoom));
        view->SetZoom(1.0f);
        const CVxRect visible = view->GetVisibleRect();
        figure->SetViewSize(CVxSize((visible.m_Second.x - visible.m_First.x) * 0.9999f, 600));
        figure->SetWorldSize(CVxSize(c.world, 600));
        view->SetZoom(c.zoom);
        const std::vector<Label> labels = DrawnLabels(child->GetHorzRuler());
        const Ticks ticks = DrawnTicks(child->GetHorzRuler());
        ASSERT_GE(labels.size(), 2u);
        const double step = labels[1].value - labels[0].value;
        EXPECT_EQ(std::fmod(step, 1000.0), 0.0) << step;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(std::fmod(labels[i].value, step), 0.0) << labels[i].value;
            const int tickX = labels[i].box.left - 2;
            EXPECT_NE(std::find(ticks.majorX.begin(), ticks.majorX.end(), tickX),
                      ticks.majorX.end())
                << "the label of " << labels[i].value << " stands on its tick";
            if (i + 1 < labels.size()) {
                EXPECT_LE(labels[i].box.right, labels[i + 1].box.left)
                    << labels[i].value << " runs into " << labels[i + 1].value;
                EXPECT_DOUBLE_EQ(labels[i + 1].value - labels[i].value, step);
            }
        }
        EXPECT_EQ(ticks.labels == ticks.major, c.everyTick)
            << ticks.labels << " labels on " << ticks.major << " ticks";
    }
}

// Every how many ticks a label stands: the least of 1, 2, 5, 10, 20 ... whose distance gives the
// label its room.
TEST(HorzRuler, LabelsStandOnEveryFirstSecondFifthOrTenthTickAsRoomAsks) {
    const struct Case {
        double tickDistance;
        int room;
        double every;
    } cases[] = {
        {50, 30, 1},  {36, 36, 1},   {35.9, 36, 2}, {18, 36, 2},   {17.9, 36, 5},
        {7.2, 36, 5}, {7.1, 36, 10}, {3.6, 36, 10}, {3.5, 36, 20}, {0.036, 36, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHorzRuler::LabelEvery(c.tickDistance, c.room), c.every)
            << c.tickDistance << " px, " << c.room << " px of room";
}

TEST_F(DrawFrameTest, AVerticalRulerMovesTheHorizontalScaleRightAndTogglesWithIt) {
    // A window frame colour of its own, so that the line is told from the black ticks.
    struct FrameColour {
        COLORREF old = GetSysColor(COLOR_WINDOWFRAME);
        FrameColour() { SetSysColor(COLOR_WINDOWFRAME, RGB(10, 20, 30)); }
        ~FrameColour() { SetSysColor(COLOR_WINDOWFRAME, old); }
    } colour;
    Make(true);
    CHorzRuler* ruler = child->GetHorzRuler();
    EXPECT_EQ(DrawnTicks(ruler).majorX.front(), CVxRuler::kLeftOffset) << "world 0 at the left";
    auto* side = new SideRuler;
    ASSERT_TRUE(child->SetVertRuler(side));
    SideRuler second;  // refused, so it stays the test's own
    EXPECT_FALSE(child->SetVertRuler(&second)) << "one vertical ruler";
    QApplication::processEvents();
    EXPECT_EQ(side->mapTo(child, QPoint(0, 0)).x() + 30, view->mapTo(child, QPoint(0, 0)).x())
        << "the side ruler stands left of the view";
    // The scale starts after the side ruler, marked off by a line in the window frame colour.
    CRecordDC dc;
    ruler->DrawScale(dc);
    bool separator = false;
    for (const CDcPrimitive& p : dc.Records())
        separator |= p.op == CDcPrimitive::Polyline && p.pen.lopnColor == RGB(10, 20, 30) &&
                     p.points.front() == POINT{CVxRuler::kLeftOffset + 30 - 2, 0};
    EXPECT_TRUE(separator);
    EXPECT_EQ(DrawnTicks(ruler).majorX.front(), CVxRuler::kLeftOffset + 30);
    // Both marks follow the mouse; the horizontal one is painted over the view's x.
    QTest::mouseMove(view->viewport(), QPoint(57, 40));
    EXPECT_EQ(ruler->GetCursorMark(), 57);
    EXPECT_EQ(side->GetCursorMark(), 40);
    const QImage image = ruler->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        red += image.pixelColor(57 + CVxRuler::kLeftOffset + 30, y) == QColor(Qt::red);
    EXPECT_GT(red, 0) << "the mark at the view's x, right of the side ruler";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->viewport(), &leave);
    EXPECT_EQ(ruler->GetCursorMark(), -1);
    EXPECT_EQ(side->GetCursorMark(), -1);
    // 26067 hides and shows both.
    child->OnCommand(kCmdDrawRulers);
    EXPECT_TRUE(ruler->isHidden());
    EXPECT_TRUE(side->isHidden());
    child->OnCommand(kCmdDrawRulers);
    EXPECT_FALSE(ruler->isHidden());
    EXPECT_FALSE(side->isHidden());
}

TEST_F(DrawFrameTest, AVerticalRulerAloneEnablesTheRulerCommand) {
    Make(false);
    EXPECT_FALSE(State(kCmdDrawRulers).enabled);
    ASSERT_TRUE(child->SetVertRuler(new SideRuler));
    EXPECT_TRUE(State(kCmdDrawRulers).enabled);
    EXPECT_TRUE(State(kCmdDrawRulers).checked.value_or(false));
}

TEST_F(DrawFrameTest, TheRulerMarkFollowsTheMouseAndGoesOnLeavingAndMinimising) {
    Make(true);
    CHorzRuler* ruler = child->GetHorzRuler();
    QTest::mouseMove(view->viewport(), QPoint(57, 40));
    EXPECT_EQ(ruler->GetCursorMark(), 57);
    QTest::mouseMove(view->viewport(), QPoint(80, 40));
    EXPECT_EQ(ruler->GetCursorMark(), 80);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->viewport(), &leave);
    EXPECT_EQ(ruler->GetCursorMark(), -1);
    QTest::mouseMove(view->viewport(), QPoint(30, 40));
    ASSERT_EQ(ruler->GetCursorMark(), 30);
    child->showMinimized();
    EXPECT_EQ(ruler->GetCursorMark(), -1);
}

TEST_F(DrawFrameTest, ADoubleClickOnTheRulerOpensTheOptions) {
    Make(true);
    const int seen = WithModal([](CVxTemplateDialog*) {},
                               [&] { QTest::mouseDClick(child->GetHorzRuler(), Qt::LeftButton); });
    EXPECT_EQ(seen, 909);
}

TEST_F(DrawFrameTest, OptionBoxesAreDisabledByCapabilityAndByMissingBars) {
    struct Case {
        bool ruler;
        int capabilities;
        bool rulers, crosshair, grid;
    } cases[] = {{true, 0x33, true, true, true},
                 {false, 0x03, false, false, true},
                 {true, 0x30, true, true, false}};
    for (const Case& c : cases) {
        Make(c.ruler, c.capabilities);
        std::map<std::string, bool> enabled;
        WithModal(
            [&](CVxTemplateDialog* d) {
                for (const char* name : {"showToolBarCheck", "showStatusBarCheck",
                                         "showRulersCheck", "showCrosshairCheck", "showGridCheck",
                                         "snapToGridCheck", "gridSpacingEdit", "zoomEdit"}) {
                    const QWidget* control = formdriving::Control(d, name);
                    enabled[name] = control != nullptr && control->isEnabled();
                }
            },
            [&] { child->EditOptions(); });
        EXPECT_EQ(enabled["showRulersCheck"], c.rulers) << c.capabilities;
        EXPECT_EQ(enabled["showCrosshairCheck"], c.crosshair) << c.capabilities;
        EXPECT_EQ(enabled["showGridCheck"], c.grid) << c.capabilities;
        EXPECT_EQ(enabled["snapToGridCheck"], c.grid) << c.capabilities;
        EXPECT_EQ(enabled["gridSpacingEdit"], c.grid) << c.capabilities;
        EXPECT_TRUE(enabled["zoomEdit"]);
        EXPECT_TRUE(enabled["showStatusBarCheck"]) << "the status bar exists";
        mainFrame.reset();
    }
}

TEST_F(DrawFrameTest, OkAppliesSpacingSnapCrosshairAndZoom) {
    Make(true);
    bool ok = false;
    WithModal(
        [](CVxTemplateDialog* d) {
            formdriving::Control<QLineEdit>(d, "gridSpacingEdit")->setText("25");
            formdriving::Control<QLineEdit>(d, "zoomEdit")->setText("150");
            formdriving::Control<QCheckBox>(d, "showCrosshairCheck")->setChecked(true);
            formdriving::Control<QCheckBox>(d, "snapToGridCheck")->setChecked(false);
            formdriving::Control<QCheckBox>(d, "showGridCheck")->setChecked(true);
            formdriving::ClickOk(d);
        },
        [&] { ok = child->EditOptions(); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(view->Geometry().m_fGridSpacing, 25.0f);
    EXPECT_FLOAT_EQ(view->Geometry().GetZoom(), 1.5f);
    EXPECT_TRUE(view->Geometry().m_bCrosshair);
    EXPECT_FALSE(view->Geometry().m_bSnap);
    EXPECT_TRUE(view->Geometry().m_bGridVisible);
}

TEST_F(DrawFrameTest, ABadNumberKeepsTheDialogOpenWithTheFocusOnIt) {
    Make(true);
    CScriptedMessageBox box;
    bool stayed = false, focused = false;
    WithModal(
        [&](CVxTemplateDialog* d) {
            auto* zoom = formdriving::Control<QLineEdit>(d, "zoomEdit");
            zoom->setText("abc");
            formdriving::ClickOk(d);
            stayed = d->isVisible();
            focused = d->focusWidget() == zoom;
        },
        [&] { child->EditOptions(); });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focused);
    EXPECT_EQ(box.Calls().size(), 1u);
    EXPECT_FLOAT_EQ(view->Geometry().GetZoom(), 1.0f);
}

TEST(DrawFrame, FixNegativeZeroTurnsOnlyMinusZeroIntoZero) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {{"-0", "0"}, {"-0.5", "-0.5"}, {"0", "0"}, {"-00", "-00"}, {"", ""}, {"-1", "-1"}};
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(CDrawMDIChildWnd::FixNegativeZero(text), c.expected) << c.text;
        EXPECT_EQ(text, c.expected);
    }
}

}  // namespace
