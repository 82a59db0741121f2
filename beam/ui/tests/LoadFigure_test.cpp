// The load figure on the real run record: its layout, the loads it adds, the whole-or-nothing
// write of a new load, and the moves and resizes of its symbols.
#include <gtest/gtest.h>

#include "beam/ui/LoadFigureObjects.h"
#include "beam/ui/tests/BeamFigureTestSupport.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/EnkLastVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {

const std::vector<float> kThreeSpans{4000, 5000, 3000};

struct Load {
    int type, span;
    float x1, x2, q1, q2;
};

}  // namespace

struct LayoutCase {
    const char* name;
    std::vector<Load> loads;
    float scale, trapezoidBase, pointBase, used;
};

TEST(LoadFigure, LayoutAsATable) {
    // Rows: h(X) = max(X s, 150) + 400 for X > 0, with s = 1000 / the largest intensity.
    const LayoutCase cases[] = {
        // 5 kN/m: s = 200, the uniform row 1000 + 400.
        {"5 kN/m alone", {{0, 0, 0, 0, 5, 5}}, 200, 1400, 1400, 1400},
        // 20 kN: s = 50; uniform 250 + 400 = 650, point 1000 + 400 = 1400, used 2050.
        {"with a 20 kN point load",
         {{0, 0, 0, 0, 5, 5}, {1, 1, 1000, 0, 20, 0}},
         50,
         650,
         650,
         2050},
        // A uniform row of 1 kN/m at s = 50 is 50 high, drawn 150: 550.
        {"a small row takes the smallest height",
         {{0, 0, 0, 0, 1, 1}, {1, 1, 1000, 0, 20, 0}},
         50,
         550,
         550,
         1950},
        // +10 to -10: T = |q1 - q2| = 20, s = 50, trapezoid row 1000 + 400.
        {"a trapezoid changing sign", {{3, 2, 0, 3000, 10, -10}}, 50, 0, 1400, 1400},
        {"all intensities 0", {{0, 0, 0, 0, 0, 0}, {1, 1, 1000, 0, 0, 0}}, 0, 0, 0, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeamFigureFixture f(kThreeSpans);
        CLastKBRec* loadCase = f.AddLoadCase();
        for (const Load& l : c.loads) f.AddLoad(loadCase, l.type, l.span, l.x1, l.x2, l.q1, l.q2);
        CLoadFigure& lf = f.Loads();
        EXPECT_FLOAT_EQ(lf.GetScale(), c.scale);
        EXPECT_FLOAT_EQ(lf.GetUniformBaseline(), 0);
        EXPECT_FLOAT_EQ(lf.GetTrapezoidBaseline(), c.trapezoidBase);
        EXPECT_FLOAT_EQ(lf.GetPointBaseline(), c.pointBase);
        EXPECT_FLOAT_EQ(lf.GetMomentBaseline(), c.pointBase);
        EXPECT_FLOAT_EQ(lf.GetUsedHeight(), c.used);
        // The report fits the figure to the rows used.
        lf.FitHeight(4300);
        EXPECT_FLOAT_EQ(lf.GetWorldSize().cy, 100 + c.used);
        EXPECT_FLOAT_EQ(lf.GetViewSize().cy, (100 + c.used) * 0.1f);
    }
}

TEST(LoadFigure, AllCasesShareOneScaleInTheReport) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* first = f.AddLoadCase();
    f.AddLoad(first, 1, 0, 1000, 0, 40, 0);
    CLastKBRec* second = f.AddLoadCase();
    f.AddLoad(second, 0, 1, 0, 0, 5, 5);
    LoadMaxima all;
    EXPECT_FLOAT_EQ(f.Loads().GetAllCasesMaxima(all), 40);
    EXPECT_FLOAT_EQ(all.point, 40);
    EXPECT_FLOAT_EQ(all.uniform, 5);
    // The second case drawn at the scale of both: 1000 / 40 = 25; its own rows only.
    f.Loads().Layout(all, true);
    EXPECT_FLOAT_EQ(f.Loads().GetScale(), 25);
    EXPECT_FLOAT_EQ(f.Loads().GetTrapezoidBaseline(), 150 + 400);  // 5 x 25 = 125, drawn 150
    EXPECT_FLOAT_EQ(f.Loads().GetUsedHeight(), 550);
}

struct DefaultCase {
    const char* name;
    std::vector<Load> existing;
    float columnDefault;  // 0: none
    int type;
    float expected;
};

TEST(LoadFigure, TheIntensityOfANewLoadAsATable) {
    const DefaultCase cases[] = {
        {"the first load of the same type",
         {{0, 0, 0, 0, 5, 5}, {1, 1, 100, 0, 20, 0}, {1, 1, 200, 0, 30, 0}},
         7.5f,
         1,
         20},
        {"the column default", {{0, 0, 0, 0, 5, 5}}, 7.5f, 1, 7.5f},
        {"the first load of any type", {{0, 0, 0, 0, 5, 5}}, 0, 1, 5},
        {"ten without any", {}, 0, 2, 10},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeamFigureFixture f(kThreeSpans);
        CLastKBRec* loadCase = f.AddLoadCase();
        for (const Load& l : c.existing)
            f.AddLoad(loadCase, l.type, l.span, l.x1, l.x2, l.q1, l.q2);
        // The user's default of the intensity column, restored afterwards.
        CVxRecord* probe = loadCase->GetLoads()->CreateRecord(c.type, ENKLAST_TYPE);
        probe->SetOwnerList(loadCase->GetLoads());
        probe->SetDocument(&f.Doc());
        CVxColInfo* info = probe->GetRecordInfo()->GetColInfo(ENKLAST_Q1);
        const std::uint16_t flags = info->m_flags;
        const float stored = info->GetFloatStoredDefault();
        if (c.columnDefault != 0) {
            info->m_flags |= VXF_DEFAULT;
            info->SetFloatDefault(c.columnDefault);
        }
        f.Loads().AddLoad(c.type, 6000, -1);
        info->m_flags = flags;
        info->SetFloatDefault(stored);
        probe->SetOwnerList(nullptr);
        CVxRecord::Delete(probe);
        CVxRecordList* loads = loadCase->GetLoads();
        ASSERT_EQ(loads->GetCount(), static_cast<int>(c.existing.size()) + 1);
        CVxRecord* added = loads->GetAt(loads->GetCount() - 1);
        EXPECT_EQ(added->GetInt(ENKLAST_TYPE), c.type);
        EXPECT_FLOAT_EQ(added->GetFloat(ENKLAST_Q1), c.expected);
        // 6000 lies 2000 into span 1.
        EXPECT_EQ(added->GetLink(ENKLAST_MEMBER), f.Run()->Members()->GetAt(1));
        EXPECT_FLOAT_EQ(added->GetFloat(ENKLAST_X1), 2000);
    }
}

TEST(LoadFigure, AddedLoadsTakeTheirPlaceOrNothing) {
    BeamFigureFixture f(kThreeSpans);
    f.AddLoadCase();
    // A uniform load covers its whole span; a trapezoid drawn shorter than 1 mm reaches the
    // end of its span (1000 into span 0: 3000 left).
    f.Loads().AddLoad(0, 6000, -1);
    f.Loads().AddLoad(3, 1000, 1000.5f);
    // A trapezoid dragged from right to left starts at the smaller x; it takes the values of the
    // first trapezoid (intensity 2 is 0 there, so intensity 1 stays the uniform one).
    f.Loads().AddLoad(3, 11000, 9500);
    // Outside the spans nothing is added and nothing said.
    f.Loads().AddLoad(1, 12500, -1);
    f.Loads().AddLoad(1, -10, -1);
    EXPECT_EQ(f.LoadSnapshot(), "0 1 0 0 10 0\n3 0 1000 3000 10 0\n3 2 500 1500 10 0\n");
    EXPECT_TRUE(f.MessageTexts().empty());
    EXPECT_EQ(f.Loads().GetLoad(2)->GetType(), 3);
    // Each load is one undo action.
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 3);
    EXPECT_TRUE(f.Undo());
    EXPECT_EQ(f.LoadSnapshot(), "0 1 0 0 10 0\n3 0 1000 3000 10 0\n");
    EXPECT_EQ(f.Loads().GetLoadObject()->GetDrawObjectCount(), 2);
}

TEST(LoadFigure, WithoutALoadCaseNothingIsAdded) {
    BeamFigureFixture f(kThreeSpans);
    EXPECT_FALSE(f.Loads().AddLoadInSpan(0, 1, 100, 0, 10, 0));
    EXPECT_EQ(f.MessageTexts(),
              std::vector<std::string>{"Har ikke noe lasttilfelle å legge lasten i."});
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 0);
    EXPECT_FALSE(f.Loads().CanEdit());
}

TEST(LoadFigure, ALoadAWriteOfWhichIsRefusedLeavesNothing) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* loadCase = f.AddLoadCase();
    f.AddLoad(loadCase, 0, 0, 0, 0, 5, 5);
    const std::string before = f.LoadSnapshot();
    // 10000 kN lies above the intensity's limit (9000): with the figure's own action ...
    EXPECT_FALSE(f.Loads().AddLoadInSpan(1, 1, 500, 0, 10000, 0));
    EXPECT_EQ(f.LoadSnapshot(), before);
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 0);
    // ... and inside the view's action of a mouse press, which keeps its other changes.
    f.MouseAction([&] {
        EXPECT_TRUE(f.Loads().AddLoadInSpan(2, 2, 100, 0, 3, 0));
        EXPECT_FALSE(f.Loads().AddLoadInSpan(1, 3, 500, 100000, 2, 2));  // extent over 99000
    });
    EXPECT_EQ(f.LoadSnapshot(), before + "2 2 100 0 3 0\n");
    EXPECT_EQ(f.Loads().GetLoadObject()->GetDrawObjectCount(), 2);
    EXPECT_TRUE(f.Undo());
    EXPECT_EQ(f.LoadSnapshot(), before);
}

TEST(LoadFigure, ATypeChangeInTheGridReplacesTheSymbolAndASpanChangeMovesIt) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* loadCase = f.AddLoadCase();
    f.AddLoad(loadCase, 1, 0, 1000, 0, 20, 0);
    CEnkLastKBInfo grid;
    grid.BindRecord(f.Run(), loadCase);
    constexpr std::uint32_t kTyped = VXC_FROM_CONTROL | VXC_VALIDATE | VXC_AFTER;
    grid.SetInt(2, kTyped, nullptr, ENKLASTGRID_TYPE, 0);
    ASSERT_NE(f.Loads().GetLoad(0), nullptr);
    EXPECT_TRUE(f.Loads().GetLoad(0)->IsKindOf(RUNTIME_CLASS(CMomentLastDrawObject)));
    // A new type is a new record with its own values; they are typed in too.
    grid.SetFloat(20, kTyped, nullptr, ENKLASTGRID_Q1, 0);
    grid.SetFloat(1000, kTyped, nullptr, ENKLASTGRID_X1, 0);
    EXPECT_FLOAT_EQ(f.Loads().GetLoad(0)->GetIntensity1(), 20);
    EXPECT_FLOAT_EQ(f.Loads().GetLoad(0)->GetPosition(), 1000);
    // The span column shows the 1-based position: span 3 starts at 9000.
    grid.SetInt(3, kTyped, nullptr, ENKLASTGRID_SPAN, 0);
    CRecordingDrawing drawing;
    f.Loads().Draw(&drawing);
    EXPECT_NE(drawing.Text().find("Arc 9500"), std::string::npos) << drawing.Text();
    // A moment of 20 alone: scale 50, every row empty, so its baseline is 0; an arc 1000 high
    // and wide at 10000.
    EXPECT_NE(drawing.Text().find("Arc 9500 1000 10500 0 10000 0 10000 1000"), std::string::npos)
        << drawing.Text();
}

TEST(LoadFigure, LoadsAreDrawnOnlyWhereTheViewAllowsThem) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* loadCase = f.AddLoadCase();
    f.AddLoad(loadCase, 1, 0, 1000, 0, 20, 0);
    const struct {
        int flags;
        bool edit, drawn;
    } cases[] = {{BEAMVIEW_LOAD_INPUT, true, true},
                 {BEAMVIEW_SHOW_LOADS, false, true},
                 {BEAMVIEW_BEAM_INPUT, false, false}};
    for (const auto& c : cases) {
        f.View().displayFlags = c.flags;
        EXPECT_EQ(f.Loads().CanEdit(), c.edit);
        CRecordingDrawing drawing;
        f.Loads().Draw(&drawing);
        EXPECT_EQ(drawing.Count("DrawArrow") == 1, c.drawn) << c.flags;
    }
}

struct MoveCase {
    const char* name;
    Load load;
    bool resize;
    float dx;  // the move, or the edge's delta: left edge when negative for a resize of `left`
    bool left;
    int span;
    float position, extent;
};

TEST(LoadFigure, MovesAndResizesAsATable) {
    const MoveCase cases[] = {
        {"a point load past its span goes on in the next",
         {1, 0, 3500, 0, 20, 0},
         false,
         1000,
         false,
         1,
         500,
         0},
        {"a point load back past its span's start",
         {1, 1, 200, 0, 20, 0},
         false,
         -500,
         false,
         0,
         3700,
         0},
        {"a point load stops at the end of the last span",
         {1, 2, 2500, 0, 20, 0},
         false,
         1000,
         false,
         2,
         3000,
         0},
        {"a point load stops at the start of the first span",
         {1, 0, 300, 0, 20, 0},
         false,
         -500,
         false,
         0,
         0,
         0},
        {"a moment moves along its span", {2, 1, 1000, 0, 5, 0}, false, 250, false, 1, 1250, 0},
        {"a trapezoid moves", {3, 2, 500, 1500, 10, 5}, false, 400, false, 2, 900, 1500},
        {"a trapezoid does not leave the beam at its end",
         {3, 2, 1000, 1500, 10, 5},
         false,
         1000,
         false,
         2,
         1000,
         1500},
        {"a trapezoid does not leave the beam at its start",
         {3, 0, 200, 1500, 10, 5},
         false,
         -500,
         false,
         0,
         200,
         1500},
        {"a trapezoid's right edge stops at the beam end",
         {3, 2, 1000, 1500, 10, 5},
         true,
         5000,
         false,
         2,
         1000,
         2000},
        {"a trapezoid's left edge keeps its right end",
         {3, 2, 1000, 1500, 10, 5},
         true,
         -1500,
         true,
         1,
         4500,
         3000},
        {"a trapezoid's left edge stays left of its end",
         {3, 2, 1000, 1500, 10, 5},
         true,
         2000,
         true,
         2,
         1000,
         1500},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeamFigureFixture f(kThreeSpans);
        CLastKBRec* loadCase = f.AddLoadCase();
        const Load& l = c.load;
        f.AddLoad(loadCase, l.type, l.span, l.x1, l.x2, l.q1, l.q2);
        CLoadDrawObject* load = f.Loads().GetLoad(0);
        ASSERT_NE(load, nullptr);
        f.MouseAction([&] {
            if (!c.resize)
                load->OnMove(CVxSize(c.dx, 0));
            else if (c.left)
                load->OnResize(CVxSize(c.dx, 0), CVxSize(0, 0));
            else
                load->OnResize(CVxSize(0, 0), CVxSize(c.dx, 0));
        });
        EXPECT_EQ(f.View().lock, 0);
        EXPECT_EQ(f.Loads().GetLoadSpan(0), c.span);
        CVxRecord* record = loadCase->GetLoads()->GetAt(0);
        EXPECT_FLOAT_EQ(record->GetFloat(ENKLAST_X1), c.position);
        EXPECT_FLOAT_EQ(record->GetFloat(ENKLAST_X2), c.extent);
        // The object follows the data through the figure's change notices.
        EXPECT_FLOAT_EQ(f.Loads().GetLoad(0)->GetPosition(), c.position);
        EXPECT_FLOAT_EQ(f.Loads().GetLoad(0)->GetExtent(), c.extent);
    }
}

TEST(LoadFigure, AUniformLoadStretchedPastANeighbourMiddleIsCopiedThereInTheSameAction) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* loadCase = f.AddLoadCase();
    f.AddLoad(loadCase, 0, 1, 0, 0, 5, 5);
    auto* load = DynamicDowncast<CJevnLastDrawObject>(f.Loads().GetLoad(0));
    ASSERT_NE(load, nullptr);
    f.MouseAction([&] {
        f.Loads().BeginResize(load);
        EXPECT_EQ(load->GetResizeSpan(), 1);
        // Span 2 runs from 9000 to 12000: 10000 lies before its middle, 11000 past it.
        f.View().lastMouse = f.Device(f.Loads(), 10000, 100);
        load->OnResize(CVxSize(0, 0), CVxSize(1000, 0));
        EXPECT_EQ(loadCase->GetLoads()->GetCount(), 1);
        f.View().lastMouse = f.Device(f.Loads(), 11000, 100);
        load->OnResize(CVxSize(0, 0), CVxSize(1000, 0));
        EXPECT_EQ(loadCase->GetLoads()->GetCount(), 2);
        // Once per span.
        load->OnResize(CVxSize(0, 0), CVxSize(100, 0));
        // The left edge past the middle of span 0 (2000).
        f.View().lastMouse = f.Device(f.Loads(), 1500, 100);
        load->OnResize(CVxSize(-3000, 0), CVxSize(0, 0));
    });
    EXPECT_EQ(f.LoadSnapshot(), "0 1 0 0 5 5\n0 2 0 0 5 0\n0 0 0 0 5 0\n");
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 1);
    EXPECT_TRUE(f.Undo());
    EXPECT_EQ(f.LoadSnapshot(), "0 1 0 0 5 5\n");
}

TEST(LoadFigure, AUniformLoadMovesToTheSpanUnderTheMouse) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* loadCase = f.AddLoadCase();
    f.AddLoad(loadCase, 0, 0, 0, 0, 5, 5);
    f.View().lastMouse = f.Device(f.Loads(), 10000, 100);
    f.Loads().GetLoad(0)->OnMove(CVxSize(9000, 0));
    EXPECT_EQ(f.Loads().GetLoadSpan(0), 2);
    EXPECT_FLOAT_EQ(f.Loads().GetLoad(0)->GetExtent(), 3000);
}

TEST(LoadFigure, ARowInsertedOrRemovedInTheGridKeepsObjectAndRowTogether) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* loadCase = f.AddLoadCase();
    f.AddLoad(loadCase, 1, 0, 1000, 0, 20, 0);
    f.AddLoad(loadCase, 2, 1, 500, 0, 5, 0);
    CLoadDrawObject* point = f.Loads().GetLoad(0);
    CLoadDrawObject* moment = f.Loads().GetLoad(1);
    CEnkLastKBInfo grid;
    grid.BindRecord(f.Run(), loadCase);
    // A new row before the moment.
    grid.InsertRow(-1, 1, VXC_FROM_CONTROL, nullptr);
    ASSERT_EQ(f.Loads().GetLoadObject()->GetDrawObjectCount(), 3);
    EXPECT_EQ(f.Loads().GetLoad(0), point);
    EXPECT_EQ(f.Loads().GetLoad(2), moment);
    EXPECT_EQ(f.Loads().GetLoad(1)->GetRecord(), loadCase->GetLoads()->GetAt(1));
    // The point load's row goes: the others move up with their rows.
    loadCase->GetLoads()->RemoveAt(0, VXC_FROM_CONTROL, nullptr);
    ASSERT_EQ(f.Loads().GetLoadObject()->GetDrawObjectCount(), 2);
    EXPECT_EQ(f.Loads().GetLoad(1), moment);
    EXPECT_EQ(f.Loads().FindDrawObject(loadCase->GetLoads()->GetAt(1)), moment);
    // The moment alone sets the scale now: 1000 / 5.
    EXPECT_FLOAT_EQ(f.Loads().GetScale(), 200);
}
