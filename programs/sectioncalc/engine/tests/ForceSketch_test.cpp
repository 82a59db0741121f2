// The force sketch on a recorded drawing: the figure by the window's shape (the section left of
// the side view in a landscape window, above it in a portrait one) and the arrow of each force
// highlighted alike for its load-set grid column and for its result field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/output/ClientDCDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/tests/PlacedLabelChecks.h"
#include "platform/dc.h"
#include "programs/sectioncalc/engine/TreTverrKraftSketch.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"

using namespace sectioncalc;

namespace {

std::vector<CVxPrintFileRecord> Record(CTreTverrKraftSketch& sketch, int width, int height) {
    CVxPrintFile pf;
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    sketch.DrawInView(pf, width, height);
    pf.Close();
    return CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records;
}

const CVxPrintFileRecord* First(const std::vector<CVxPrintFileRecord>& records, int code) {
    for (const CVxPrintFileRecord& r : records)
        if (r.code == code) return &r;
    return nullptr;
}

std::string TextOf(const CVxPrintFileRecord& r) {
    for (const VxPrintField& f : r.fields)
        if (const auto* s = std::get_if<std::string>(&f)) return *s;
    return {};
}

// The labels of the arrows drawn while the highlight pen (width 2) was in use.
std::vector<std::string> HighlightedArrows(const std::vector<CVxPrintFileRecord>& records) {
    std::vector<int> pens;
    std::vector<std::string> labels;
    for (const CVxPrintFileRecord& r : records) {
        if (r.code == VXPR_SELECT_PEN) pens.push_back(r.Int(1));
        if (r.code == VXPR_RESTORE_PEN && !pens.empty()) pens.pop_back();
        if (r.code == VXPR_DRAW_LABELLED_ARROW && !pens.empty() && pens.back() == 2)
            labels.push_back(TextOf(r));
    }
    return labels;
}

TEST_F(SectionTest, ForceSketchFigureFollowsTheWindowsShape) {
    struct Case {
        int width, height, areaWidth, areaHeight;
        float offsetX, offsetY, extentX, extentY, sectionLeft, sectionTop;
    };
    for (const Case& c : {Case{400, 200, 1000, 500, 505, 80, 850, 425, -425, 300},
                          Case{300, 300, 1000, 500, 505, 80, 850, 425, -425, 300},
                          Case{200, 400, 500, 1000, 80, 80, 425, 850, 0, 725}}) {
        CTreTverrKraftSketch sketch;
        const auto records = Record(sketch, c.width, c.height);
        const CVxPrintFileRecord* figure = First(records, VXPR_BEGIN_FIGURE);
        ASSERT_NE(figure, nullptr) << c.width;
        EXPECT_EQ(figure->Int(0), c.areaWidth) << c.width;
        EXPECT_EQ(figure->Int(1), c.areaHeight) << c.width;
        EXPECT_EQ(figure->Int(2), 40);
        EXPECT_EQ(figure->Int(3), 40);
        EXPECT_FLOAT_EQ(figure->Float(4), c.offsetX) << c.width;
        EXPECT_FLOAT_EQ(figure->Float(5), c.offsetY) << c.width;
        EXPECT_FLOAT_EQ(figure->Float(6), c.extentX) << c.width;
        EXPECT_FLOAT_EQ(figure->Float(7), c.extentY) << c.width;
        // The first rectangle is the section (200 x 300), the second the side view.
        const CVxPrintFileRecord* section = First(records, VXPR_RECTANGLE);
        ASSERT_NE(section, nullptr);
        EXPECT_FLOAT_EQ(section->Float(0), c.sectionLeft) << c.width;
        EXPECT_FLOAT_EQ(section->Float(1), c.sectionTop) << c.width;
        EXPECT_FLOAT_EQ(section->Float(2), c.sectionLeft + 200) << c.width;
        EXPECT_FLOAT_EQ(section->Float(3), c.sectionTop - 300) << c.width;
    }
}

// The descriptor's rule: a part is highlighted when its tag is the focused field (and sub-field).
struct Focus {
    int field, sub;
    bool on = false;
    void operator()(CVxDrawing& d, int f, int s, bool keep) {
        if (on) {
            if (keep) return;
            d.RestorePen();
            on = false;
            return;
        }
        if (keep && f == field && (s < 0 || s == sub)) {
            d.SelectPen(PS_SOLID, 2, RGB(255, 0, 0), true);
            on = true;
        }
    }
};

TEST_F(SectionTest, ForceSketchHighlightsAForceForItsColumnAndItsResultField) {
    struct Case {
        Focus focus;
        std::vector<std::string> arrows;
    };
    const std::vector<std::string> my = {"My,Ed", "My,Ed"};
    const std::vector<std::string> vz = {"Vz,Ed", "Vz,Ed"};
    for (const Case& c : {Case{{2002, 1240}, my}, Case{{1392, -1}, my}, Case{{2002, 1252}, vz},
                          Case{{1404, -1}, vz}, Case{{2002, 1236}, {"N.Ed"}},
                          Case{{1388, -1}, {"N.Ed"}}, Case{{2002, 1244}, {"Mz,Ed"}},
                          Case{{1408, -1}, {"Mx,Ed", "Mx,Ed"}}, Case{{1200, -1}, {}}}) {
        for (auto [w, h] : {std::pair{400, 200}, std::pair{200, 400}}) {
            CTreTverrKraftSketch sketch;
            Focus focus = c.focus;
            sketch.highlight = [&focus](CVxDrawing& d, int f, int s, bool keep) {
                focus(d, f, s, keep);
            };
            EXPECT_EQ(HighlightedArrows(Record(sketch, w, h)), c.arrows)
                << c.focus.field << "/" << c.focus.sub << " " << w;
        }
    }
}

// Every force's name in each shape of window, on paper at the sketch's own scale: all nine
// written (none dropped), none over another, an arrow, an arc, an outline or the cut; the names
// of "My,Ed" and "Mx,Ed" no longer stand on their arrows.
TEST_F(SectionTest, ForceSketchNamesStandClearOfEachOtherAndOfTheArrows) {
    for (auto [w, h] : {std::pair{400, 200}, std::pair{200, 400}, std::pair{300, 300},
                        std::pair{1000, 120}, std::pair{90, 600}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        CTreTverrKraftSketch sketch;
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        CVxLabelPlacer labels(1.0);
        sketch.DrawInView(pf, w, h, &labels);
        pf.Close();
        EXPECT_TRUE(labels.Dropped().empty());
        const auto& placed = labels.Labels();
        ASSERT_EQ(placed.size(), 9u);
        EXPECT_EQ(PlacedLabelClashes(placed, labels.Obstacles(), 1e-9), "");
        // The printer file writes each name once, as its own text.
        int names = 0;
        for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
            if (r.code == VXPR_DRAW_LABELLED_ARROW && !TextOf(r).empty()) ++names;
        EXPECT_EQ(names, 9);
    }
}

// The help pane on screen, where the names keep their size in pixels however small the sketch:
// in narrow and wide small panes every name is written (none dropped), wholly inside the window,
// and over no other name, arrow, arc, outline or the cut.
TEST_F(SectionTest, ForceSketchNamesStayInsideSmallPanes) {
    for (auto [w, h] :
         {std::pair{120, 400}, std::pair{100, 300}, std::pair{150, 260}, std::pair{400, 120},
          std::pair{300, 100}, std::pair{260, 150}, std::pair{180, 180}, std::pair{600, 400}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        // A screen of 96 pixels per inch, the window's client area.
        CClientDCDrawing drawing(std::make_unique<CRecordDC>(
            CDeviceCaps::ForPixelsPerMm(w, h, 96 / 25.4, 96 / 25.4), RECT{0, 0, w, h}));
        CTreTverrKraftSketch sketch;
        CVxLabelPlacer labels(1.0);
        sketch.DrawInView(drawing, w, h, &labels);
        EXPECT_TRUE(labels.Dropped().empty());
        const auto& placed = labels.Labels();
        ASSERT_EQ(placed.size(), 9u);
        const double left = drawing.ToWorldX(0), right = drawing.ToWorldX(w);
        const double top = drawing.ToWorldY(0), bottom = drawing.ToWorldY(h);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const VxLabelBox& b = placed[i].box;
            // The names are written level: their boxes are upright rectangles.
            EXPECT_GE(b.cx - b.halfLength, left) << placed[i].text;
            EXPECT_LE(b.cx + b.halfLength, right) << placed[i].text;
            EXPECT_GE(b.cy - b.halfHeight, bottom) << placed[i].text;
            EXPECT_LE(b.cy + b.halfHeight, top) << placed[i].text;
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(VxLabelBoxesOverlap(b, placed[j].box, 1e-9))
                    << placed[i].text << " over " << placed[j].text;
            for (const VxLabelBox& o : labels.Obstacles())
                EXPECT_FALSE(VxLabelBoxesOverlap(b, o, 1e-9))
                    << placed[i].text << " over a line at " << o.cx << ", " << o.cy;
        }
    }
}

}  // namespace
