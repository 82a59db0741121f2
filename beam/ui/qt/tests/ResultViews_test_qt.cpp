// The beam's result forms and curves in the beam's three-pane frame, opened from the model tree of
// a calculated two-span beam (6 m spans under 10 kN/m, every factor 1.0): the caption and kind of
// each table per set of combinations, empty tables before a calculation, the section-force table's
// span number and navigation (also under a combination, and towards a span without that
// combination's forces), and the curves per state, following the combination chosen in the tree.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/BeamResultViews.h"
#include "beam/ui/HovedTegneInfo.h"
#include "beam/ui/KrefterTegneInfo.h"
#include "beam/ui/qt/BeamResultViewClasses.h"
#include "beam/ui/qt/FeltKreftKBAlfaView.h"
#include "beam/ui/qt/ForskyFeltKBAlfaView.h"
#include "beam/ui/qt/OpplKKreftKBAlfaView.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "beam/ui/qt/StatBjelk3WaySplitter.h"
#include "beam/ui/qt/TKombKBSnittAlfaView.h"
#include "beam/ui/qt/TKombKBSnittGrafFrame.h"
#include "beam/ui/qt/TKombKBSnittGrafView.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/output/qt/HorzRuler.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlColData.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tests/NavigateBarTestSupport.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/tests/image_test_qt.h"
#include "platform/strings.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

// The text of the form's field of the name; "<none>" (and a failed test) without one.
std::string FieldText(const QWidget* form, const char* name) {
    auto* field = formdriving::Control<QLineEdit>(form, name);
    return field != nullptr ? field->text().toStdString() : std::string("<none>");
}

using navtest::ButtonEnabled;
using navtest::Press;

class ResultApp : public CPxtWinApp {
public:
    ResultApp() : CPxtWinApp(27, 2, 4) {}
};

// The cell text of a grid (1-based column and row).
std::string Cell(CSpreadControl* grid, int column, int row) {
    return grid != nullptr ? grid->GetSheet()->GetCellText(SSP_TEXT, column, row) : std::string();
}

double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

class ResultViewsTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        C3WaySplitterFrame::ResetShownCount();
        CVxEmptyView::RegisterViewClass();
        RegisterBeamResultViews();
        RegisterFormWrapperKinds();
        main.resize(1200, 800);
        main.show();
    }
    void TearDown() override {
        CloseFrames();
        s.reset();
        ProgramSettingsSandbox::TearDown();
    }
    void CloseFrames() {
        for (QMdiSubWindow* w : main.GetMdiArea()->subWindowList()) delete w;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame = nullptr;
    }
    // Two 6 m spans (or the spans given) under 10 kN/m with an ultimate combination "B" and/or a
    // serviceability combination "S", calculated when asked, shown in the beam's frame.
    void MakeBeam(bool withUls, bool withSls, bool calculate = true,
                  const std::vector<const char*>& spans = {"6000", "6000"}) {
        // The old beam's windows go before it; then the old scenario's scripted message box.
        CloseFrames();
        s.reset();
        s = std::make_unique<BeamScenario>();
        for (const char* span : spans) s->AddSpan(span);
        CLastKBRec* g = s->AddUniformCase("G", 10);
        uls = withUls ? s->AddCombination("B", 0, g, 1.0f) : nullptr;
        sls = withSls ? s->AddCombination("S", 1, g, 1.0f) : nullptr;
        if (calculate) {
            ASSERT_NE(s->Calculate() & kResultStatics, 0);
        }
        frame = CStatBjelk3WaySplitter::Open(&main, &s->Doc());
        ASSERT_NE(frame, nullptr);
        QApplication::processEvents();
    }
    // Selects the group of the source in the tree; false when no item shows it.
    bool Select(CVxDataSource* source, int index) {
        const bool selected = frame->SelectDataGroup(source, index);
        QApplication::processEvents();
        return selected;
    }
    CVxChangeView* SelectedGroup() const {
        return frame->GetTreeView()->GetSelectedItem().GetChangeView();
    }
    template <class View>
    View* Form() const {
        return dynamic_cast<View*>(frame->GetFormPaneView());
    }
    CTKombKBSnittGrafView* Curves() const {
        return dynamic_cast<CTKombKBSnittGrafView*>(frame->GetGraphicPane());
    }
    std::vector<int> CurveTitles() const {
        std::vector<int> titles;
        if (CTKombKBSnittGrafView* view = Curves())
            for (const auto& figure : view->Geometry().GetFigures())
                if (auto* curve = dynamic_cast<CMinMaxFigure*>(figure.get()))
                    titles.push_back(curve->GetTitleId());
        return titles;
    }
    CVxRecord* SpanForces(int span, CVxRecord* combination) const {
        CVxRecordList* list = *s->Run()->Members()->GetAt(span)->GetSubListPtr(kListSpanForces);
        POSITION pos = nullptr;
        return list->FindRecordByLink(RESULT_LINK, combination, pos);
    }

    ResultApp app;
    CVxMDIFrameWnd main{&app};
    std::unique_ptr<BeamScenario> s;
    CKombKBRec* uls = nullptr;
    CKombKBRec* sls = nullptr;
    CStatBjelk3WaySplitter* frame = nullptr;
};

struct CaptionCase {
    const char* name;
    bool uls;
    bool sls;
    int table;  // 1 span forces, 2 support forces of node group 1, 3 of node group 2,
                // 4 displacements
    unsigned caption;
    int kind;
};

TEST_F(ResultViewsTest, EachTableShowsTheCaptionAndKindOfItsCombinations) {
    const CaptionCase cases[] = {
        {"span forces, both kinds", true, true, 1, 1310, 0},
        {"span forces, only ultimate", true, false, 1, 1310, 0},
        {"span forces, only serviceability", false, true, 1, 1314, 1},
        {"support forces node 1, both kinds", true, true, 2, 1310, 0},
        {"support forces node 2, both kinds", true, true, 3, 1314, 1},
        {"support forces node 2, only serviceability", false, true, 3, 1314, 1},
        {"support forces node 1, only ultimate", true, false, 2, 1310, 0},
        {"displacements", true, true, 4, 1314, 1},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBeam(c.uls, c.sls);
        CStatBjelkVxRec* run = s->Run();
        if (c.table == 1) {
            ASSERT_TRUE(Select(run->Members(), 1));
            auto* view = Form<CFeltKreftKBAlfaView>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), LoadString(c.caption));
            EXPECT_EQ(view->GetKind(), c.kind);
            // Each value column explains itself with the report's long text.
            EXPECT_EQ(LoadString(static_cast<unsigned>(
                          view->GetGrid()->GetColumnData(2)->m_nRecordColumn)),
                      "Maksimalt feltmoment");
            // The middle support's hogging moment 0.125 q L^2 = 45 kNm at the span ends.
            EXPECT_NEAR(std::abs(Number(Cell(view->GetGrid(), 6, 1))), 45.0, 0.5);
        } else if (c.table == 4) {
            ASSERT_TRUE(Select(run->Members(), 2));
            auto* view = Form<CForskyFeltKBAlfaView>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), LoadString(c.caption));
        } else {
            ASSERT_TRUE(Select(run->Nodes(), c.table - 1));
            auto* view = Form<COpplKKreftKBAlfaView>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), LoadString(c.caption));
            EXPECT_EQ(view->GetKind(), c.kind);
            // Reactions 3/8 q L, 10/8 q L, 3/8 q L: 22.5, 75 and 22.5 kN.
            EXPECT_NEAR(Number(Cell(view->GetGrid(), 1, 1)), 22.5, 0.05);
            EXPECT_NEAR(Number(Cell(view->GetGrid(), 1, 2)), 75.0, 0.05);
        }
    }
}

TEST_F(ResultViewsTest, BeforeACalculationTheTablesAndTheCurvesShowNothing) {
    MakeBeam(true, true, false);
    auto spans = std::make_unique<CFeltKreftKBAlfaView>(&s->Doc());
    auto nodes = std::make_unique<COpplKKreftKBAlfaView>(&s->Doc());
    for (CPxtAlfaFormView* view : {static_cast<CPxtAlfaFormView*>(spans.get()),
                                   static_cast<CPxtAlfaFormView*>(nodes.get())}) {
        view->resize(700, 300);
        view->show();
        view->OnInitialUpdate();
    }
    ASSERT_NE(spans->GetGrid(), nullptr);
    ASSERT_NE(nodes->GetGrid(), nullptr);
    EXPECT_EQ(Cell(spans->GetGrid(), 2, 0), "Mf\nkNm") << "the headers stand";
    EXPECT_EQ(Cell(nodes->GetGrid(), 1, 0), "N1\nkN");
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 6; ++column) {
            EXPECT_EQ(Cell(spans->GetGrid(), column + 1, row), "") << column << "," << row;
            EXPECT_EQ(Cell(nodes->GetGrid(), column, row), "") << column << "," << row;
        }
    CTKombKBSnittGrafView curves(&s->Doc());
    curves.BuildFigures();
    EXPECT_TRUE(curves.Geometry().GetFigures().empty());

    // The calculation's new status word brings the values into the open tables and the curves.
    ASSERT_NE(s->Calculate() & kResultStatics, 0);
    EXPECT_NEAR(Number(Cell(nodes->GetGrid(), 1, 2)), 75.0, 0.05);
    EXPECT_NEAR(std::abs(Number(Cell(spans->GetGrid(), 6, 1))), 45.0, 0.5);
    EXPECT_EQ(curves.Geometry().GetFigures().size(), 3u);
}

TEST_F(ResultViewsTest, TheSectionTableNumbersItsSpanAndMovesAlongTheSpans) {
    MakeBeam(true, true);
    CStatBjelkVxRec* run = s->Run();
    ASSERT_TRUE(Select(run->Members()->GetAt(0), 0));
    auto* view = Form<CTKombKBSnittAlfaView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FieldText(view->GetForm(), "spanNumberEdit"), "1");
    EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), LoadString(1310));
    EXPECT_FALSE(ButtonEnabled(view, kCmdGoToPrevious)) << "the first span";
    EXPECT_TRUE(ButtonEnabled(view, kCmdGoToNext));
    Press(view, kCmdGoToNext);
    ASSERT_EQ(Form<CTKombKBSnittAlfaView>(), view) << "the same form shows the next span";
    EXPECT_EQ(SelectedGroup(), run->Members()->GetAt(1)->GetChangeView(0, true));
    EXPECT_EQ(FieldText(view->GetForm(), "spanNumberEdit"), "2");
    EXPECT_TRUE(ButtonEnabled(view, kCmdGoToPrevious));
    EXPECT_FALSE(ButtonEnabled(view, kCmdGoToNext)) << "the last span";
    // The rows are the second span's section points; its first moment is the support's.
    EXPECT_NEAR(std::abs(Number(Cell(view->GetGrid(), 3, 1))), 45.0, 0.5);
    SaveIfFailed(frame->grab().toImage(), "section_table");
}

TEST_F(ResultViewsTest, UnderACombinationNextStaysInIt) {
    MakeBeam(true, true);
    ASSERT_TRUE(Select(SpanForces(0, sls), 0));
    auto* view = Form<CTKombKBSnittAlfaView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCombination(), sls);
    EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), "S");
    ASSERT_TRUE(ButtonEnabled(view, kCmdGoToNext));
    Press(view, kCmdGoToNext);
    EXPECT_EQ(SelectedGroup(), SpanForces(1, sls)->GetChangeView(0, true));
    EXPECT_EQ(view->GetCombination(), sls);
    EXPECT_EQ(FieldText(view->GetForm(), "spanNumberEdit"), "2");
}

// A window around a form that selects data groups as a frame does, and records the requests.
class RecordingFrame : public QWidget, public CVxDataGroupFrame {
public:
    bool SelectDataGroup(CVxDataSource* source, int index) override {
        asked.emplace_back(source, index);
        return true;
    }
    std::vector<std::pair<CVxDataSource*, int>> asked;
};

TEST_F(ResultViewsTest, TowardsASpanWithoutTheCombinationsForcesPreviousIsOffAndDoesNothing) {
    MakeBeam(true, true);
    RecordingFrame window;
    auto* view = new CTKombKBSnittAlfaView(&s->Doc(), &window);
    window.resize(700, 400);
    view->resize(700, 400);
    window.show();
    view->OnInitialUpdate();
    ASSERT_EQ(view->SetDataGroup(SpanForces(1, sls)->GetChangeView(0, false)), 1);
    ASSERT_TRUE(ButtonEnabled(view, kCmdGoToPrevious));
    view->GoToPrevious();
    ASSERT_EQ(window.asked.size(), 1u);
    EXPECT_EQ(window.asked[0].first, SpanForces(0, sls));

    // The first span loses its forces of "S" (the results are made valid again afterwards, as
    // they would stand had the record never been made): going back would find nothing.
    CVxRecord* lost = SpanForces(0, sls);
    lost->SetLink(nullptr, RESULT_LINK);
    s->Doc().SetStatusFlags(6);
    ASSERT_EQ(view->SetDataGroup(SpanForces(1, sls)->GetChangeView(0, false)), 1);
    EXPECT_EQ(FieldText(view->GetForm(), "spanNumberEdit"), "2");
    EXPECT_FALSE(ButtonEnabled(view, kCmdGoToPrevious));
    window.asked.clear();
    view->GoToPrevious();
    EXPECT_TRUE(window.asked.empty()) << "the command does nothing there";
    // Without a combination the neighbour is the span itself, which is always there.
    ASSERT_EQ(view->SetDataGroup(s->Run()->Members()->GetAt(1)->GetChangeView(0, false)), 1);
    EXPECT_TRUE(ButtonEnabled(view, kCmdGoToPrevious));
}

TEST_F(ResultViewsTest, AnInputChangeEmptiesTheOpenTablesAndTheyForgetTheCombination) {
    MakeBeam(true, true);
    CTKombKBSnittAlfaView sections(&s->Doc());
    CFeltKreftKBAlfaView spans(&s->Doc());
    for (CPxtAlfaFormView* view :
         {static_cast<CPxtAlfaFormView*>(&sections), static_cast<CPxtAlfaFormView*>(&spans)}) {
        view->resize(700, 300);
        view->show();
        view->OnInitialUpdate();
    }
    ASSERT_EQ(sections.SetDataGroup(SpanForces(0, sls)->GetChangeView(0, false)), 1);
    ASSERT_EQ(spans.SetDataGroup(sls->GetChangeView(1, false)), 1);
    EXPECT_EQ(FieldText(sections.GetForm(), "combinationEdit"), "S");
    EXPECT_EQ(FieldText(spans.GetForm(), "combinationEdit"), "S");
    EXPECT_NE(Cell(sections.GetGrid(), 3, 1), "");
    EXPECT_NE(Cell(spans.GetGrid(), 2, 1), "");

    s->TypeSpanCell(1, 1, "5000");
    EXPECT_EQ(sections.GetCombination(), nullptr);
    EXPECT_EQ(spans.GetCombination(), nullptr);
    EXPECT_EQ(FieldText(sections.GetForm(), "combinationEdit"), "");
    EXPECT_EQ(FieldText(sections.GetForm(), "spanNumberEdit"), "");
    EXPECT_EQ(sections.GetGrid()->GetSheet()->GetInt(SSP_MAX_ROWS), 0) << "no rows to read";
    EXPECT_EQ(spans.GetGrid()->GetSheet()->GetInt(SSP_MAX_ROWS), 0);
    EXPECT_EQ(Cell(sections.GetGrid(), 3, 1), "");
    EXPECT_EQ(Cell(spans.GetGrid(), 2, 1), "");
    EXPECT_FALSE(ButtonEnabled(&sections, kCmdGoToNext));

    // Calculated again, the summary shows the ultimate extremes of the new beam.
    ASSERT_NE(s->Calculate() & kResultStatics, 0);
    EXPECT_EQ(FieldText(spans.GetForm(), "combinationEdit"), LoadString(1310));
    EXPECT_EQ(spans.GetGrid()->GetSheet()->GetInt(SSP_MAX_ROWS), 2);
    EXPECT_NE(Cell(spans.GetGrid(), 2, 1), "");
}

TEST_F(ResultViewsTest, TheCurvesFollowTheStateAndTheCombinationChosenInTheTree) {
    MakeBeam(true, true);
    ASSERT_TRUE(Select(s->Run()->Members(), 1));
    ASSERT_NE(Curves(), nullptr) << "the summary shows the curves in the graphic pane";
    EXPECT_EQ(CurveTitles(), (std::vector<int>{1840, 1841, 1842}));
    ASSERT_TRUE(Select(sls, 1));
    EXPECT_EQ(Curves()->GetCombination(), sls);
    EXPECT_EQ(CurveTitles(), (std::vector<int>{1845, 1846, 1847}));
    ASSERT_TRUE(Select(SpanForces(1, uls), 0));
    EXPECT_EQ(Curves()->GetCombination(), uls);
    EXPECT_EQ(CurveTitles(), (std::vector<int>{1845, 1846}));
    SaveIfFailed(frame->grab().toImage(), "curves");
    // An input change makes the results invalid: the curves go.
    s->TypeSpanCell(1, 1, "5000");
    QApplication::processEvents();
    // The curve frame stays in its pane, empty.
    ASSERT_NE(Curves(), nullptr);
    EXPECT_TRUE(CurveTitles().empty());
}

// The curves fill the pane whatever the beam's length: the 12 m beam across the width with a
// margin for the end labels, the three figures stacked over the whole height at zoom 1, each
// curve peak below its title and the labels over it; a resized pane is filled again; a pane too
// low for the titles, labels and curves scrolls instead of squeezing them.
TEST_F(ResultViewsTest, TheCurvesFillTheirPaneAndFollowItsSize) {
    MakeBeam(true, true);
    ASSERT_TRUE(Select(s->Run()->Members(), 1));
    CTKombKBSnittGrafView* view = Curves();
    ASSERT_NE(view, nullptr);
    QImage probe(1, 1, QImage::Format_RGB32);
    const int text = CQtDC(probe, CapsOfWidget(*view->viewport())).GetTextExtent("Mg").cy;
    const auto check = [&](int width, int height, bool fits) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        view->resize(width, height);
        QApplication::processEvents();
        view->viewport()->repaint();
        const QSize client = view->viewport()->size();
        ASSERT_EQ(view->Geometry().GetFigures().size(), 3u);
        EXPECT_NEAR(view->Geometry().GetZoom(), 1.0f, 0.01f);
        int stacked = 0;
        for (const auto& each : view->Geometry().GetFigures()) {
            auto* figure = dynamic_cast<CMinMaxFigure*>(each.get());
            ASSERT_NE(figure, nullptr);
            const POINT start = figure->WorldToDevice(CVxPoint(0, 0));
            const POINT end = figure->WorldToDevice(CVxPoint(12000, 0));
            // 11 % of 12 m each side: the beam covers 1 / 1.22 of the width.
            EXPECT_NEAR(start.x, client.width() * 0.11 / 1.22, 2);
            EXPECT_NEAR(end.x, client.width() * 1.11 / 1.22, 2);
            const CVxSize world = figure->GetWorldSize();
            const CVxPoint offset = figure->GetWorldOffset();
            const POINT top = figure->WorldToDevice(CVxPoint(-offset.x, world.cy - offset.y));
            const POINT foot = figure->WorldToDevice(CVxPoint(-offset.x, -offset.y));
            EXPECT_EQ(top.x, 0);
            stacked += foot.y - top.y;
            // The curves' top lies a title line and a label line, each with a quarter more,
            // below the figure's top.
            float low = 0, high = 0;
            figure->GetCurveRange(low, high);
            const POINT peak = figure->WorldToDevice(CVxPoint(0, std::max(high, 50.0f)));
            EXPECT_NEAR(peak.y - top.y, 2.5 * text, 2);
        }
        if (fits) {
            EXPECT_NEAR(stacked, client.height(), 4);
            EXPECT_FALSE(view->verticalScrollBar()->isVisible());
        } else {
            EXPECT_GT(stacked, client.height());
            EXPECT_TRUE(view->verticalScrollBar()->isVisible());
        }
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    };
    check(700, 600, true);
    SaveIfFailed(view->grab().toImage(), "fitted_curves");
    // With VX_SCREENSHOT_DIR set, the pane's picture is saved there for a look.
    if (const char* dir = std::getenv("VX_SCREENSHOT_DIR"))
        view->grab().save(QString(dir) + "/statics_curves.png");
    check(900, 750, true);
    check(700, 120, false);
}

// The curve frame carries the horizontal ruler over the curves, in the beam's millimetres with a
// tick every 1000: over a long beam in a narrow pane the ticks stand closer than their labels are
// wide, and then only every second, fifth ... tick is labelled, so no two labels overlap.
TEST_F(ResultViewsTest, TheCurveFrameHasARulerWhoseLabelsNeverOverlap) {
    const struct Case {
        std::vector<const char*> spans;
        int width;
    } cases[] = {
        {{"6000", "6000"}, 900},
        {{"6000", "6000"}, 250},
        {{"12000", "12000", "12000"}, 600},
        {{"24000", "24000", "24000", "24000"}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spans.size()) + " spans of " + c.spans.front() + " in " +
                     std::to_string(c.width) + " px");
        MakeBeam(true, false, true, c.spans);
        ASSERT_TRUE(Select(s->Run()->Members(), 1));
        auto* curves = dynamic_cast<CTKombKBSnittGrafFrame*>(frame->GetGraphicFrame());
        ASSERT_NE(curves, nullptr);
        CHorzRuler* ruler = curves->GetHorzRuler();
        ASSERT_NE(ruler, nullptr);
        EXPECT_TRUE(ruler->isVisible());
        EXPECT_EQ(ruler->GetDrawView(), Curves());
        Curves()->resize(c.width, 400);
        QApplication::processEvents();
        CRecordDC dc;
        ruler->DrawScale(dc);
        std::vector<RECT> boxes;
        int ticks = 0;
        for (const CDcPrimitive& p : dc.Records()) {
            if (p.op == CDcPrimitive::Text) {
                boxes.push_back(p.textBounds);
                EXPECT_EQ(std::strtol(p.text.c_str(), nullptr, 10) % 1000, 0) << p.text;
            }
            if (p.op == CDcPrimitive::Polyline && p.points.front().y == 0) ++ticks;
        }
        ASSERT_GE(boxes.size(), 2u);
        std::sort(boxes.begin(), boxes.end(),
                  [](const RECT& a, const RECT& b) { return a.left < b.left; });
        for (std::size_t i = 0; i + 1 < boxes.size(); ++i)
            EXPECT_LE(boxes[i].right, boxes[i + 1].left) << "label " << i;
        // At least one whole beam's ticks, one every 1000 mm.
        double length = 0;
        for (const char* span : c.spans) length += std::strtod(span, nullptr);
        EXPECT_GE(ticks, static_cast<int>(length / 1000) + 1);
        if (const char* dir = std::getenv("VX_SCREENSHOT_DIR"))
            curves->grab().save(QString(dir) + "/curve_ruler_" + QString::number(c.width) + ".png");
    }
}

TEST_F(ResultViewsTest, OnlyServiceabilityCurvesWithoutAnUltimateCombination) {
    MakeBeam(false, true);
    ASSERT_TRUE(Select(s->Run()->Members(), 1));
    ASSERT_NE(Curves(), nullptr);
    EXPECT_EQ(CurveTitles(), (std::vector<int>{1843, 1844, 1842}));
    auto* grafFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(frame->GetGraphicFrame());
    ASSERT_NE(grafFrame, nullptr);
    CVxCmdUI ui;
    ui.id = kCmdToolSelect;
    ASSERT_TRUE(grafFrame->OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
    EXPECT_EQ(ui.checked, std::optional<bool>(true)) << "the min/max tool is selected";

    // The mouse over the second span, 3 m in: the panes read the place along the beam and in
    // the span, within a pixel's worth of the beam.
    CTKombKBSnittGrafView* view = Curves();
    view->viewport()->repaint();
    auto* figure = dynamic_cast<CMinMaxFigure*>(view->Geometry().GetFigures().front().get());
    ASSERT_NE(figure, nullptr);
    const POINT point = figure->WorldToDevice(CVxPoint(9000, 0));
    grafFrame->ShowMousePosition(view, point);
    const double beamX = Number(grafFrame->GetBeamPositionText());
    const double spanX = Number(grafFrame->GetSpanPositionText());
    EXPECT_NEAR(beamX, 9000, 150);
    EXPECT_NEAR(spanX, beamX - 6000, 1.0);

    // A click on a curve opens the section-force dialog of the serviceability extremes.
    std::string caption;
    QTimer::singleShot(0, [&caption] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            caption = dialog->windowTitle().toStdString();
            formdriving::Escape(dialog);
        }
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(point.x, point.y));
    EXPECT_EQ(caption, "Snittkrefter");
}

TEST(ResultSketches, EachResultFormExplainsItsValuesWithItsSketch) {
    struct Case {
        int templateId;
        bool (*is)(CTegneInfo*);
    } const cases[] = {
        {kDisplacementTemplate,
         [](CTegneInfo* t) { return dynamic_cast<CForskyvningerTegneInfo*>(t) != nullptr; }},
        {kSupportForceTemplate,
         [](CTegneInfo* t) { return dynamic_cast<COpplKrefterTegneInfo*>(t) != nullptr; }},
        {kSpanForceTemplate,
         [](CTegneInfo* t) { return dynamic_cast<CKrefterTegneInfo*>(t) != nullptr; }},
        {kSectionForceTemplate,
         [](CTegneInfo* t) { return dynamic_cast<CKrefterTegneInfo*>(t) != nullptr; }},
        {1, [](CTegneInfo* t) { return dynamic_cast<CHovedTegneInfo*>(t) == nullptr; }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CTegneInfo> sketch = MakeResultSketch(c.templateId, 1885);
        ASSERT_NE(sketch, nullptr) << c.templateId;
        EXPECT_TRUE(c.is(sketch.get())) << c.templateId;
        EXPECT_EQ(sketch->m_formTextId, 1885) << c.templateId;
    }
}

}  // namespace
