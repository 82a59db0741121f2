// The drawing of a connection recorded as text (the recorder of the beam figures) and set against
// the checked copies in tests/golden (VX_UPDATE_GOLDEN=1 writes them anew); the key numbers of
// each case are worked by hand here from the outlines, the section ranges and the dimension rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/VxPrintFileFormat.h"
#include "framework/output/tests/PlacedLabelChecks.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/EnkMiddel.h"
#include "programs/jointcalc/engine/ForbDrawColours.h"
#include "programs/jointcalc/engine/ForbKrefterRec.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/TreForFellResult.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreFrbStavList.h"
#include "programs/jointcalc/engine/fuzz/connection_fuzz_model.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "programs/jointcalc/engine/tests/right_angle_joint.h"

using namespace jointcalc;
using namespace Forb;

namespace {

using ConnectionDrawingTest = ForbRecordTest;

// The recording with the figure's own calls, which the printer file keeps as records of their own.
class CFigureRecording : public CRecordingDrawing {
public:
    void BeginFigure(int w, int h, int mx, int my, float ox, float oy, float ex, float ey,
                     int flags) override {
        lines.push_back("BeginFigure " + std::to_string(w) + " " + std::to_string(h) + " " +
                        std::to_string(mx) + " " + std::to_string(my) + " " + FormatNumber(ox) +
                        " " + FormatNumber(oy) + " " + FormatNumber(ex) + " " + FormatNumber(ey) +
                        " " + std::to_string(flags));
    }
    void EndFigure() override { lines.push_back("EndFigure"); }
};

CTreFrbStavList* Members(ConnectionModel& c) {
    return dynamic_cast<CTreFrbStavList*>(c.Run()->GetMemberList());
}

std::vector<std::string> Draw(ConnectionModel& c, int kind, CVxRecord* record = nullptr) {
    CFigureRecording d;
    EXPECT_EQ(Members(c)->Draw(&d, kind, record), 1);
    return d.lines;
}

std::string Text(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\n";
    return t;
}

int Count(const std::vector<std::string>& lines, const std::string& name) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(name + " ", 0) == 0 || l == name;
    }));
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind(name + " ", 0) == 0) out.push_back(l);
    return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The points of a Polygon line.
std::vector<CVxPoint> Points(const std::string& line) {
    std::vector<CVxPoint> points;
    std::string inner = line.substr(line.find('[') + 1);
    inner = inner.substr(0, inner.find(']'));
    std::istringstream in(inner);
    std::string pair;
    while (in >> pair) {
        const auto comma = pair.find(',');
        points.emplace_back(std::stof(pair.substr(0, comma)), std::stof(pair.substr(comma + 1)));
    }
    return points;
}

std::string Pen(int style, int width, int colour) {
    return "SelectPen " + std::to_string(style) + " " + std::to_string(width) + " " +
           std::to_string(ForbDrawColours().GetColour(colour)) + " 0";
}

// Member 1 0.2 x 0.05 m with 0.05 m past member 2; member 2 0.15 x 0.045 m at 90 degrees, 0.03 m
// past member 1; C24 both; nails d = 4, 90 long, head 10.
void EnterBase(ConnectionModel& c) {
    c.SetMaterial(0, kSolidSoftwood, 5, 0);
    c.SetMaterial(1, kSolidSoftwood, 5, 0);
    c.SetSection(0, 0.2, 0.05);
    c.SetSection(1, 0.15, 0.045);
    c.SetMember(0, 0.05, 0.0);
    c.SetMember(1, 0.03, 90.0);
    c.SetFastenerKind(kNails);
    c.SetDiameter(4.0);
    c.SetLength(90.0);
    c.SetHeadDiameter(10.0);
}

// The designed nail joint: member 1 0.21 x 0.045, member 2 0.15 x 0.045 at 90 degrees, 0.5 m
// past each other, square smooth nails d = 4, 90 long, head 10; 5 kN at 0 and -4 kN at 180.
void EnterNailedJoint(ConnectionModel& c) {
    fuzz::BuildNailedJoint(c);
}

TEST_F(ConnectionDrawingTest, TheGeometryViewOfTheBaseConnection) {
    ConnectionModel c;
    EnterBase(c);
    const auto lines = Draw(c, kDrawGeometry);
    EXPECT_EQ(Text(lines), GoldenText("connection_geometry.txt", Text(lines)));
    // Member 1 runs from x = -0.05 to 0.8 (D = 0.05 + 4 x 0.2), member 2 from y = -0.03 to
    // -0.03 + 0.05 + 4 x 0.2 = 0.82; m = max(0.82, 0.85) / 12 = 0.070833, the section starts at
    // xs = 0.8 + 2m = 0.941667. Offsets m + 0.05 and 2m + 0.03; extents 0.85 + 4m + 2 x 0.05 +
    // 0.045 = 1.278333 and 0.85 + 4m = 1.133333.
    EXPECT_EQ(lines.front(), "BeginFigure 1500 1500 40 40 0.121 0.172 1.278 1.133 52");
    EXPECT_EQ(lines.back(), "EndFigure");
    // Single shear: t2 then t1 at y = h1 + 2m = 0.341667; the nail from xe - 0.09 to xe at
    // y = h1 + m, xe = xs + 0.095 = 1.036667; h1 at x = xmax + m = 0.870833; h2 at 90 degrees from
    // s (0, 1) to s (0, 1) + 0.15 (1, 0); e1 at y = m; e2 from B - e2 (0, 1) to B = (h2 - m, 0).
    const auto dims = Starting(lines, "DrawDimension");
    ASSERT_EQ(dims.size(), 7u);
    EXPECT_EQ(dims[0], "DrawDimension 0.942 0.342 0.987 0.342 45 \"%.0f\" 35");
    EXPECT_EQ(dims[1], "DrawDimension 0.987 0.342 1.037 0.342 50 \"%.0f\" 35");
    EXPECT_EQ(dims[2], "DrawDimension 0.947 0.271 1.037 0.271 90 \"%.0f\" 35");
    EXPECT_EQ(dims[3], "DrawDimension 0.871 0 0.871 0.2 200 \"%.0f\" 35");
    EXPECT_EQ(dims[4], "DrawDimension 0 0.871 0.15 0.871 150 \"%.0f\" 35");
    EXPECT_EQ(dims[5], "DrawDimension -0.05 0.071 0 0.071 50 \"%.0f\" 35");
    // The overhang of 30 mm is 3.3 mm on paper, less than its value "30" in the 8-point font:
    // the line is drawn without it and the value stands clear of its end marks.
    EXPECT_EQ(dims[6], "DrawDimension 0.079 -0.03 0.079 0 30 \"%.0f\" 34");
    const auto moved = Starting(lines, "DrawLabelledArrow");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(moved[0].find("\"30\" 18432"), std::string::npos) << moved[0];
    // The dimension text colour is pushed and given back.
    EXPECT_EQ(Count(lines, "SetTextColor"), 1);
    EXPECT_EQ(Count(lines, "RestoreTextColor"), 1);
}

// The edge cases of the drawing, each a change of the base connection and what must show.
struct EdgeCase {
    const char* name;
    int kind;
    void (*enter)(ConnectionModel&);
    void (*check)(const std::vector<std::string>&);
};

const EdgeCase kEdgeCases[] = {
    {"results_before_calculation", kDrawResults, [](ConnectionModel&) {},
     [](const std::vector<std::string>& l) {
         // Two outlines and two section rectangles; no fastener, grid or positions.
         EXPECT_EQ(Count(l, "Polygon"), 4);
         EXPECT_EQ(Count(l, "Ellipse"), 0);
         EXPECT_FALSE(Has(l, Pen(2, -1, kColourFasteners)));
         EXPECT_EQ(Count(l, "DrawDimension"), 0);
     }},
    {"double_shear", kDrawGeometry, [](ConnectionModel& c) { c.SetShearPlanes(2); },
     [](const std::vector<std::string>& l) {
         // xs = 0.941667; member 2 in the middle from xs + t1, member 1 on both sides.
         const auto polygons = Starting(l, "Polygon");
         ASSERT_EQ(polygons.size(), 6u);
         EXPECT_EQ(polygons[1], "Polygon [0.992,-0.03 1.037,-0.03 1.037,0.82 0.992,0.82]");
         EXPECT_EQ(polygons[3], "Polygon [0.942,0 0.992,0 0.992,0.2 0.942,0.2]");
         EXPECT_EQ(polygons[4], "Polygon [1.037,0 1.087,0 1.087,0.2 1.037,0.2]");
         const auto dims = Starting(l, "DrawDimension");
         ASSERT_GE(dims.size(), 3u);
         EXPECT_EQ(dims[0], "DrawDimension 0.942 0.342 0.992 0.342 50 \"%.0f\" 35");
         EXPECT_EQ(dims[1], "DrawDimension 0.992 0.342 1.037 0.342 45 \"%.0f\" 35");
         EXPECT_EQ(dims[2], "DrawDimension 1.037 0.342 1.087 0.342 50 \"%.0f\" 35");
     }},
    {"two_sided_nails", kDrawGeometry,
     [](ConnectionModel& c) {
         c.SetShearPlanes(2);
         c.SetTwoSided(true);
     },
     [](const std::vector<std::string>& l) {
         // One nail from xe = 1.086667 back 90 mm, the other from xs = 0.941667 on, 2d lower
         // (y - 8 to y - 4 mm), each with its head line of 10 mm about the shank.
         EXPECT_TRUE(Has(l, "Polygon [0.997,0.1 1.087,0.1 1.087,0.104 0.997,0.104]"));
         EXPECT_TRUE(Has(l, "Polygon [0.942,0.092 1.032,0.092 1.032,0.096 0.942,0.096]"));
         EXPECT_TRUE(Has(l, "MoveTo 1.087 0.095"));
         EXPECT_TRUE(Has(l, "LineTo 1.087 0.109"));
         EXPECT_TRUE(Has(l, "MoveTo 0.942 0.087"));
         EXPECT_TRUE(Has(l, "LineTo 0.942 0.101"));
     }},
    {"steel_plate_member_1", kDrawGeometry,
     [](ConnectionModel& c) {
         c.SetMaterial(0, kSteelPlate, 0, 0);
         c.SetSection(0, 0.2, 0.008);
     },
     [](const std::vector<std::string>& l) {
         // The plate's section (the last rectangle) stands on the guide-line brush.
         const std::string brush = "SelectSolidBrush " +
                                   std::to_string(ForbDrawColours().GetColour(kColourGuides)) +
                                   " 1";
         const auto at = std::find(l.begin(), l.end(), brush);
         ASSERT_NE(at, l.end());
         EXPECT_EQ(*(at + 1), "Polygon [0.987,0 0.995,0 0.995,0.2 0.987,0.2]");
         EXPECT_EQ(*(at + 2), "RestoreBrush");
         EXPECT_EQ(Count(l, "SelectSolidBrush"), 2);
     }},
    {"bolt_across_the_section", kDrawGeometry,
     [](ConnectionModel& c) {
         c.SetFastenerKind(kBolts);
         c.SetDiameter(12.0);
         c.SetWasherDiameter(36.0);
     },
     [](const std::vector<std::string>& l) {
         // From xs to xe, a washer line of 36 mm about the 12 mm shank at both ends.
         EXPECT_TRUE(Has(l, "Polygon [0.942,0.1 1.037,0.1 1.037,0.112 0.942,0.112]"));
         EXPECT_TRUE(Has(l, "MoveTo 1.037 0.082"));
         EXPECT_TRUE(Has(l, "LineTo 1.037 0.13"));
         EXPECT_TRUE(Has(l, "MoveTo 0.942 0.082"));
         EXPECT_TRUE(Has(l, "LineTo 0.942 0.13"));
         EXPECT_TRUE(Has(l, "DrawDimension 0.942 0.271 1.037 0.271 95 \"%.0f\" 35"));
     }},
    {"dowel_20_mm_short", kDrawGeometry,
     [](ConnectionModel& c) {
         c.SetFastenerKind(kDowels);
         c.SetDiameter(8.0);
         c.SetLength(75.0);
     },
     [](const std::vector<std::string>& l) {
         // 75 of the 95 mm, centred: 10 mm in from each face; no head line.
         EXPECT_TRUE(Has(l, "Polygon [0.952,0.1 1.027,0.1 1.027,0.108 0.952,0.108]"));
         EXPECT_EQ(Count(l, "MoveTo"), 3);
         EXPECT_TRUE(Has(l, "DrawDimension 0.952 0.271 1.027 0.271 75 \"%.0f\" 35"));
         // The rest of 10 mm is too short for its value: written beside it.
         EXPECT_TRUE(Has(l, "DrawDimension 1.027 0.271 1.037 0.271 10 \"%.0f\" 34"));
         EXPECT_EQ(Count(l, "DrawLabelledArrow"), 2);  // and the overhang of 30 mm
     }},
    {"nail_without_head", kDrawGeometry, [](ConnectionModel& c) { c.SetHeadDiameter(0.0); },
     [](const std::vector<std::string>& l) {
         // The shank only: the three lines are the two cut-off edges and the dashed mark of
         // member 2's section.
         EXPECT_TRUE(Has(l, "Polygon [0.947,0.1 1.037,0.1 1.037,0.104 0.947,0.104]"));
         EXPECT_EQ(Count(l, "MoveTo"), 3);
     }},
    {"no_overhangs", kDrawGeometry,
     [](ConnectionModel& c) {
         c.SetMember(0, 0.0, 0.0);
         c.SetMember(1, 0.0, 90.0);
     },
     [](const std::vector<std::string>& l) {
         // Thicknesses (2), nail, h1, h2; no overhang dimension.
         EXPECT_EQ(Count(l, "DrawDimension"), 5);
     }},
};

TEST_F(ConnectionDrawingTest, EdgeCases) {
    for (const EdgeCase& e : kEdgeCases) {
        SCOPED_TRACE(e.name);
        ConnectionModel c;
        EnterBase(c);
        e.enter(c);
        const auto lines = Draw(c, e.kind);
        EXPECT_EQ(Text(lines), GoldenText(std::string("edge_") + e.name + ".txt", Text(lines)));
        e.check(lines);
    }
}

TEST_F(ConnectionDrawingTest, ANegativeForceIsDrawnTurnedRound) {
    ConnectionModel c;
    EnterBase(c);
    CForbKrefterRec* force = c.AddForce(-5.0, 30.0, 2);
    const auto lines = Draw(c, kDrawLoads, force);
    EXPECT_EQ(Text(lines), GoldenText("edge_negative_force.txt", Text(lines)));
    // Member 2 at 90 degrees: its centre line crosses y = h1/2 = 0.1 at x = h2/2 = 0.075; the
    // arrow of length 0.1 points at 210 degrees: (0.075 - 0.0866, 0.1 - 0.05).
    const auto arrows = Starting(lines, "DrawArrow");
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0], "DrawArrow 0.075 0.1 -0.012 0.05 0");
    EXPECT_TRUE(Has(lines, Pen(0, 3, kColourForces)));
    // No fastener and no dimension in the loads view.
    EXPECT_EQ(Count(lines, "DrawDimension"), 0);
    EXPECT_EQ(Count(lines, "Polygon"), 4);
}

// Member 2's section for the angles of the table, worked from the outline of member 2 (0.1 wide,
// no overhangs, end cut square) against member 1 (0.2 wide): D = 4 x 0.2 = 0.8 except parallel
// (u = 20, D = 4).
struct SectionCase {
    double theta;
    double from, to;
    bool solid;
    double ys;
    bool dashed;
    double yd;
};

TEST_F(ConnectionDrawingTest, MemberTwosSectionFollowsTheAngle) {
    const SectionCase cases[] = {
        // parallel: P0.y 0 to P2.y 0.1
        {0.0, 0.0, 0.1, false, 0, false, 0},
        // P1 = 0.1 (0.866, -0.5), P3 = 0.8 (0.5, 0.866): from P1.y to P3.y, solid at P0.y 0
        {60.0, -0.05, 0.69282, true, 0.0, true, 0.69282},
        // P0.y 0 to P2.y = 0.8
        {90.0, 0.0, 0.8, false, 0, true, 0.8},
        // P2 = 0.8 (-0.5, 0.866) + 0.1 (0.866, 0.5): P0.y 0 to P2.y 0.74282
        {120.0, 0.0, 0.74282, false, 0, true, 0.74282},
        // from (0, 0.2): P1 = P0 + 0.8 (-0.5, -0.866), P2 = P1 - 0.1 (-0.866, 0.5)
        {240.0, -0.54282, 0.2, false, 0, true, -0.54282},
        // P1 = (0.4, -0.49282), P3 = P0 - 0.1 (-0.866, -0.5) = (0.0866, 0.25)
        {300.0, -0.49282, 0.25, true, 0.2, true, -0.49282},
    };
    for (const SectionCase& s : cases) {
        SCOPED_TRACE(s.theta);
        ConnectionModel c;
        c.SetMaterial(0, kSolidSoftwood, 5, 0);
        c.SetMaterial(1, kSolidSoftwood, 5, 0);
        c.SetSection(0, 0.2, 0.05);
        c.SetSection(1, 0.1, 0.04);
        c.SetMember(0, 0.0, 0.0, false);
        c.SetMember(1, 0.0, s.theta, false);
        const auto lines = Draw(c, kDrawMembersOnly);
        const std::string name = "section_" + std::to_string(static_cast<int>(s.theta)) + ".txt";
        EXPECT_EQ(Text(lines), GoldenText(name, Text(lines)));
        // The second polygon is member 2's section.
        const auto polygons = Starting(lines, "Polygon");
        ASSERT_EQ(polygons.size(), 4u);
        const auto p = Points(polygons[1]);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_NEAR(p[0].y, s.from, 1e-3);
        EXPECT_NEAR(p[2].y, s.to, 1e-3);
        EXPECT_NEAR(p[1].x - p[0].x, 0.04, 1e-3);
        const std::string x1 = FormatNumber(p[0].x), x2 = FormatNumber(p[1].x);
        // The lines across the section: the solid mark, then the dashed one after its pen.
        const auto moves = Starting(lines, "MoveTo");
        const auto across = [&](double y) {
            return Has(lines, "MoveTo " + x1 + " " + FormatNumber(y)) &&
                   Has(lines, "LineTo " + x2 + " " + FormatNumber(y));
        };
        if (s.solid) {
            EXPECT_TRUE(across(s.ys));
        }
        if (s.dashed) {
            EXPECT_TRUE(across(s.yd));
        }
        // The two cut-off edges and the marks.
        EXPECT_EQ(moves.size(), 2u + (s.solid ? 1u : 0u) + (s.dashed ? 1u : 0u));
    }
}

TEST_F(ConnectionDrawingTest, TheDesignedNailJointInTheResultsView) {
    ConnectionModel c;
    EnterNailedJoint(c);
    ASSERT_TRUE(c.Calculate());
    const auto lines = Draw(c, kDrawResults);
    EXPECT_EQ(Text(lines), GoldenText("nail_joint_results.txt", Text(lines)));

    CTreForFellResult* r = c.Common();
    ASSERT_EQ(r->GetInt(FELL_NX), 3);
    ASSERT_EQ(r->GetInt(FELL_NY), 9);
    // The grid: after its dashed pen, 9 lines along member 1 and 3 across it.
    const auto pen = std::find(lines.begin(), lines.end(), Pen(2, -1, kColourFasteners));
    ASSERT_NE(pen, lines.end());
    const double x0 = r->GetFloat(FELL_X0) / 1000.0, y0 = r->GetFloat(FELL_Y0) / 1000.0;
    const double sx = r->GetFloat(FELL_SX) / 1000.0, sy = r->GetFloat(FELL_SY) / 1000.0;
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(*(pen + 1 + 2 * j),
                  "MoveTo " + FormatNumber(x0) + " " + FormatNumber(y0 + j * sy));
        EXPECT_EQ(*(pen + 2 + 2 * j),
                  "LineTo " + FormatNumber(x0 + 2 * sx) + " " + FormatNumber(y0 + j * sy));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(*(pen + 19 + 2 * i),
                  "MoveTo " + FormatNumber(x0 + i * sx) + " " + FormatNumber(y0));
        EXPECT_EQ(*(pen + 20 + 2 * i),
                  "LineTo " + FormatNumber(x0 + i * sx) + " " + FormatNumber(y0 + 8 * sy));
    }
    // 27 open circles, then 7 filled ones (the nails used), of radius 5 mm (head 10), at the
    // positions of 824.
    const auto ellipses = Starting(lines, "Ellipse");
    ASSERT_EQ(ellipses.size(), 34u);
    CVxRecordList* positions = r->GetPositions();
    ASSERT_EQ(positions->GetCount(), 27);
    std::vector<std::string> open, filled;
    for (int i = 0; i < positions->GetCount(); ++i) {
        auto* p = dynamic_cast<CEnkMiddel*>(positions->GetAt(i));
        const CVxPoint q = p->GetPosition();
        const std::string e = "Ellipse " + FormatNumber(q.x - 0.005f) + " " +
                              FormatNumber(q.y - 0.005f) + " " + FormatNumber(q.x + 0.005f) + " " +
                              FormatNumber(q.y + 0.005f);
        if (p->Fits()) open.push_back(e);
        if (p->IsUsed()) filled.push_back(e);
    }
    ASSERT_EQ(open.size(), 27u);
    ASSERT_EQ(filled.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(ellipses.begin(), ellipses.begin() + 27), open);
    EXPECT_EQ(std::vector<std::string>(ellipses.begin() + 27, ellipses.end()), filled);
    // The filled ones on the fastener brush; nine nails in the section, one per grid row.
    EXPECT_TRUE(Has(lines, "SelectSolidBrush " +
                               std::to_string(ForbDrawColours().GetColour(kColourFasteners)) +
                               " 1"));
    EXPECT_EQ(Count(lines, "Polygon"), 4 + 9);
}

TEST_F(ConnectionDrawingTest, ANailWithoutHeadShowsItsShankInTheResults) {
    ConnectionModel c;
    EnterNailedJoint(c);
    ASSERT_TRUE(c.Calculate()) << (Shown().empty() ? "" : Shown().front());
    // The design refuses a nail without head; the laid-out joint is drawn as one whose record
    // reads 0, set behind the design's back.
    auto* nails = dynamic_cast<CTreForbGeomSpikerRec*>(c.Fastener());
    ASSERT_NE(nails, nullptr);
    nails->m_head = 0.0f;
    ASSERT_EQ(c.Fastener()->GetHeadDiameter(), 0.0);
    const auto lines = Draw(c, kDrawResults);
    EXPECT_EQ(Text(lines), GoldenText("edge_nail_without_head_results.txt", Text(lines)));
    // Radius d/2 = 2 mm; no head line: the width-3 pen draws only the filled circles.
    const auto ellipses = Starting(lines, "Ellipse");
    ASSERT_FALSE(ellipses.empty());
    const auto p = ellipses.front();
    std::istringstream in(p.substr(8));
    double x1, y1, x2, y2;
    in >> x1 >> y1 >> x2 >> y2;
    EXPECT_NEAR(x2 - x1, 0.004, 1e-3);
    // Two cut-off edges, the dashed mark of member 2's section and 9 + 3 grid lines: no head line.
    EXPECT_EQ(Count(lines, "MoveTo"), 3 + 12);
}

TEST_F(ConnectionDrawingTest, ANewConnectionDrawsNothing) {
    ConnectionModel c;
    CFigureRecording d;
    EXPECT_EQ(Members(c)->Draw(&d, kDrawGeometry, nullptr), 1);
    EXPECT_EQ(Members(c)->Draw(&d, kDrawResults, nullptr), 1);
    EXPECT_EQ(Members(c)->Draw(&d, kDrawLoads, c.AddForce(1.0, 0.0, 2)), 1);
    EXPECT_TRUE(d.lines.empty()) << Text(d.lines);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY));
    EXPECT_FALSE(Members(c)->Print(pf, kDrawGeometry, nullptr));
    pf.Close();
    EXPECT_TRUE(DecodePrintFileDrawing(pf.GetMemoryBytes()).empty());
}

// Members still without size but with overhangs or an angle: either nothing is drawn (no height
// to map) or a flat figure of finite numbers; never a division by zero reaching the device.
TEST_F(ConnectionDrawingTest, MembersWithoutSizeNeverDrawNonFiniteNumbers) {
    struct Partial {
        double e1, e2, theta;
        bool draws;
    };
    // e1 alone with parallel members: every point on y = 0, so m = 0 and no height; e2 at 60
    // degrees reaches down to y = -0.1 sin 60, so m = 0.0866 / 12 and a flat figure is drawn.
    for (const Partial& p : {Partial{0.05, 0.0, 0.0, false}, Partial{0.0, 0.1, 60.0, true},
                             Partial{0.0, 0.0, 0.0, false}}) {
        SCOPED_TRACE(p.theta);
        ConnectionModel c;
        c.SetMember(0, p.e1, 0.0);
        c.SetMember(1, p.e2, p.theta);
        for (int kind : {kDrawGeometry, kDrawResults, kDrawMembersOnly}) {
            const auto lines = Draw(c, kind);
            EXPECT_EQ(!lines.empty(), p.draws);
            const std::string text = Text(lines);
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        }
    }
}

TEST_F(ConnectionDrawingTest, ThePrintedConnectionDecodesToTheSamePrimitives) {
    std::ptrdiff_t labelled = 0;
    for (int kind : {kDrawGeometry, kDrawResults}) {
        SCOPED_TRACE(kind);
        ConnectionModel c;
        EnterNailedJoint(c);
        ASSERT_TRUE(c.Calculate());
        CRecordingDrawing recorded;
        Members(c)->Draw(&recorded, kind, nullptr);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY | VXPF_TEMPORARY));
        EXPECT_TRUE(Members(c)->Print(pf, kind, nullptr));
        pf.Close();
        // Every primitive, the labelled arrows with their texts included, decodes as recorded.
        EXPECT_EQ(DecodePrintFileDrawing(pf.GetMemoryBytes()), recorded.lines);
        labelled += std::count_if(
            recorded.lines.begin(), recorded.lines.end(),
            [](const std::string& l) { return l.rfind("DrawLabelledArrow ", 0) == 0; });
        EXPECT_GT(recorded.lines.size(), 20u);
    }
    EXPECT_GT(labelled, 0);
}

// The application's table replaces the defaults.
class CTestColours : public CForbDrawColours {
public:
    COLORREF GetColour(int index) const override { return 1000u + static_cast<unsigned>(index); }
};

TEST_F(ConnectionDrawingTest, ColoursComeFromTheTableSet) {
    EXPECT_EQ(ForbDrawColours().GetColour(kColourTimber), RGB(255, 255, 128));
    EXPECT_EQ(ForbDrawColours().GetColour(kColourFasteners), RGB(128, 64, 0));
    EXPECT_EQ(ForbDrawColours().GetColour(18), 0u);
    CTestColours table;
    SetForbDrawColours(&table);
    ConnectionModel c;
    EnterBase(c);
    const auto lines = Draw(c, kDrawGeometry);
    SetForbDrawColours(nullptr);
    EXPECT_TRUE(Has(lines, "SelectPen 0 -1 1002 1"));
    EXPECT_TRUE(Has(lines, "SelectSolidBrush 1001 1"));
    EXPECT_TRUE(Has(lines, "SelectPen 0 -1 1007 0"));
    EXPECT_TRUE(Has(lines, "SelectPen 0 1 1005 0"));
    EXPECT_TRUE(Has(lines, "SelectPen 0 -1 1010 0"));
    EXPECT_TRUE(Has(lines, "SetTextColor 1011 1"));
    EXPECT_EQ(ForbDrawColours().GetColour(kColourTimber), RGB(255, 255, 128));
}

}  // namespace

namespace {

// Staples, d = 2 mm, 80 long, crown 12 mm at 30 degrees to the grain, in the joint of member 1
// 0.21 x 0.045 and member 2 0.15 x 0.045 at the angle; the distribution "Skra" (oblique rows).
void EnterStapledJoint(ConnectionModel& c, double theta) {
    EnterC24Members(c, 0.21, 0.045, 0.15, 0.045, theta);
    c.SetFastenerKind(kStaples);
    c.SetTensileStrength(800.0);
    c.SetFastenerMaterialFactor(1.3);
    c.SetDiameter(2.0);
    c.SetLength(80.0);
    c.SetCrownWidth(12.0);
    c.SetCrownAngle(30.0);
    c.AddForce(2.0, 0.0, 2);
}

TEST_F(ConnectionDrawingTest, StaplesShowAsTheirCrownsOnTheGrid) {
    for (double theta : {90.0, 60.0}) {
        SCOPED_TRACE(theta);
        ConnectionModel c;
        EnterStapledJoint(c, theta);
        ASSERT_EQ(c.Fastener()->GetInt(FGEOM_PATTERN), kPatternOblique);
        ASSERT_TRUE(c.Calculate()) << (Shown().empty() ? "" : Shown().front());
        const auto lines = Draw(c, kDrawResults);
        const std::string name =
            "edge_staples_results_" + std::to_string(static_cast<int>(theta)) + ".txt";
        EXPECT_EQ(Text(lines), GoldenText(name, Text(lines)));
        EXPECT_EQ(Count(lines, "Ellipse"), 0);
        // Each position that fits: its crown, 12 mm long at 30 degrees, about the position:
        // +-6 (0.866, 0.5) mm.
        CTreForFellResult* r = c.Common();
        CVxRecordList* positions = r->GetPositions();
        ASSERT_GT(positions->GetCount(), 0);
        for (int i = 0; i < positions->GetCount(); ++i) {
            auto* p = dynamic_cast<CEnkMiddel*>(positions->GetAt(i));
            if (!p->Fits()) continue;
            const CVxPoint q = p->GetPosition();
            EXPECT_TRUE(Has(lines, "MoveTo " + FormatNumber(q.x - 0.0051962) + " " +
                                       FormatNumber(q.y - 0.003)));
            EXPECT_TRUE(Has(lines, "LineTo " + FormatNumber(q.x + 0.0051962) + " " +
                                       FormatNumber(q.y + 0.003)));
        }
        // The rows of the grid step along member 2: s_y cos(theta) / sin(theta) per row (0 at 90
        // degrees, s_y / sqrt 3 at 60).
        const double x0 = r->GetFloat(FELL_X0) / 1000.0, y0 = r->GetFloat(FELL_Y0) / 1000.0;
        const double sy = r->GetFloat(FELL_SY) / 1000.0;
        const double shift = theta == 90.0 ? 0.0 : sy / std::sqrt(3.0);
        const auto pen = std::find(lines.begin(), lines.end(), Pen(2, -1, kColourFasteners));
        ASSERT_NE(pen, lines.end());
        ASSERT_GE(r->GetInt(FELL_NY), 2);
        EXPECT_EQ(*(pen + 3), "MoveTo " + FormatNumber(x0 + shift) + " " + FormatNumber(y0 + sy));
    }
}

// ---- the fasteners drawn are the fasteners counted ----

// Outer members C24 0.3 x 0.045 m, the middle member C24 0.3 x 0.07 m at 90 degrees, 0.5 m past
// each other; M12 bolts grade 4.6 with 40 mm washers in double shear; one short-term force of F
// kN along the outer members.
void EnterBoltedJoint(ConnectionModel& c, double forceKn) {
    EnterC24Members(c, 0.3, 0.045, 0.3, 0.07, 90.0);
    c.SetShearPlanes(2);
    c.SetFastenerKind(kBolts);
    c.SetBoltGrade(1);
    c.SetFastenerMaterialFactor(1.3);
    c.SetDiameter(12.0);
    c.SetWasherDiameter(40.0);
    c.SetPattern(kPatternRectangular);
    c.AddForce(forceKn, 0.0, 3);
}

struct DrawnPoint {
    double x = 0.0, y = 0.0;  // mm
    bool operator==(const DrawnPoint&) const = default;
};

// The centres of the circles the results view fills (drawn on the fasteners' solid brush), mm.
std::vector<DrawnPoint> FilledCentres(const std::vector<std::string>& lines) {
    const std::string fastenerBrush =
        "SelectSolidBrush " + std::to_string(ForbDrawColours().GetColour(kColourFasteners)) + " 1";
    std::vector<DrawnPoint> centres;
    bool filled = false;
    for (const std::string& line : lines) {
        if (line == fastenerBrush) filled = true;
        if (line == "RestoreBrush") filled = false;
        if (!filled || line.rfind("Ellipse ", 0) != 0) continue;
        std::istringstream in(line.substr(8));
        double x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        centres.push_back({std::round(500.0 * (x1 + x2)), std::round(500.0 * (y1 + y2))});
    }
    return centres;
}

// EN 1995-1-1 8.5.1.1 (4) for n bolts a1 apart in a row, d = 12: min(n^0.9 (a1 / 13d)^0.25, n),
// a bolt alone counting one.
double BoltRow(double n, double a1) {
    if (n < 1.01) return n;
    return std::min(std::pow(n, 0.9) * std::pow(a1 / (13.0 * 12.0), 0.25), n);
}

// n_ef of bolts at the points, worked by the rule over their real rows: along member 1 the
// bolts that share a y, along member 2 (at 90 degrees) those that share an x, each row at its
// smallest gap; the smaller of the two sums.
double HandEffectiveNumber(const std::vector<DrawnPoint>& points) {
    const auto sum = [&](bool byY) {
        std::map<double, std::vector<double>> rows;
        for (const DrawnPoint& p : points) rows[byY ? p.y : p.x].push_back(byY ? p.x : p.y);
        double total = 0.0;
        for (auto& [at, along] : rows) {
            std::sort(along.begin(), along.end());
            double gap = 0.0;
            for (std::size_t i = 1; i < along.size(); ++i)
                gap = i == 1 ? along[1] - along[0] : std::min(gap, along[i] - along[i - 1]);
            total += BoltRow(static_cast<double>(along.size()), gap);
        }
        return total;
    };
    return std::min(sum(true), sum(false));
}

TEST_F(ConnectionDrawingTest, TheBoltsDrawnAreTheBoltsTheEffectiveNumberCounts) {
    // Table 8.4 (force along the outer members, the middle one loaded across its grain): outer
    // a1 = 5d = 60, a2 = 4d = 48, edges 3d = 36; middle a1 = a2 = 4d = 48, loaded edge 4d = 48,
    // the other 36. At right angles s_x = max(60, 48) = 60 over x = 36 .. 300 - 48 = 252:
    // trunc(216 / 60) = 3, 4 columns 72 apart; s_y = max(48, 48) over y = 36 .. 264:
    // trunc(228 / 48) = 4, 5 rows 57 apart: 20 positions, all fitting; position p is column
    // p / 5 at x = 36 + 72 i, row p % 5 at y = 36 + 57 j.
    // Per bolt 2 x 5865.11 N (mode (j) of 8.7 on each shear plane, worked in
    // ConnectionDesign_test); k_mod 0.9 short-term, gamma_M 1.3: n without n_ef = trunc(1300 F /
    // 0.9 / 11730.22 + 0.995). The k-th of t bolts stands on fitting position floor((2k - 1) 20 /
    // 2t) + 1.
    struct Case {
        const char* hand;
        double forceKn;
        std::vector<DrawnPoint> drawn;  // the bolts' centres, mm
        double nef;
        double utilisation;  // of the bolts, 1300 F / (n_ef x 0.9 x 11730.22)
    };
    const Case cases[] = {
        // 5 kN: 0.616 -> 1 bolt, on position floor(20 / 2) + 1 = 11, p = 10 = (2,0); n_ef = 1,
        // b = 1; 6500 / (1 x 0.9 x 11730.22) = 0.6157.
        {"small force, 5 kN", 5.0, {{180, 36}}, 1.0, 0.615694},
        // 30 kN: 3.694 -> 4. t = 4: positions 3, 8, 13, 18 = (0,2) (1,2) (2,2) (3,2), one row of
        //   4 bolts 72 mm apart: 4^0.9 (72/156)^0.25 = 2.87016 (the columns give 4); b =
        //   trunc(16 / 2.87016 + 0.995) = 6. t = 6: positions 2, 6, 9, 12, 16, 19 = (0,1) (1,0)
        //   (1,3) (2,1) (3,0) (3,3); rows 1, 0, 3 each two bolts 144 mm apart, 2^0.9
        //   (144/156)^0.25 = 1.82910: 5.48729; columns 1 and 3 two bolts 171 mm apart, 2^0.9
        //   (171/156)^0.25 = 1.90939, columns 0 and 2 one: 5.81878. n_ef = 5.48729, b =
        //   trunc(24 / 5.48729 + 0.995) = 5 <= 6: 6 bolts; 39000 / (5.48729 x 0.9 x 11730.22) =
        //   0.6732.
        {"medium force, 30 kN",
         30.0,
         {{36, 93}, {108, 36}, {108, 207}, {180, 93}, {252, 36}, {252, 207}},
         5.487288,
         0.673222},
        // 1000 kN: 123.1 -> 124, more than the 20 that fit: all 20 (the largest grid). Rows: 5
        // of 4 bolts 72 mm apart, 5 x 2.87016 = 14.3508; columns: 4 of 5 bolts 57 mm apart,
        // 4 x 5^0.9 (57/156)^0.25 = 13.2379. n_ef = 13.2379, b = trunc(124 x 20 / 13.2379 +
        // 0.995) = 188 > 20 (22435); utilisation 1300000 / (13.2379 x 0.9 x 11730.22) = 9.302
        // (22413): the placement checked, and failed, is drawn.
        {"1000 kN, the whole grid", 1000.0, {}, 13.237945, 9.301951},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hand);
        ConnectionModel c;
        EnterBoltedJoint(c, k.forceKn);
        const std::size_t shownBefore = Shown().size();
        ASSERT_TRUE(c.Calculate()) << (Shown().empty() ? "" : Shown().front());
        CTreForFellResult* r = c.Common();
        ASSERT_EQ(r->GetInt(FELL_NX), 4);
        ASSERT_EQ(r->GetInt(FELL_NY), 5);
        ASSERT_EQ(r->GetInt(FELL_FITTING), 20);
        EXPECT_NEAR(r->GetFloat(FELL_FVRK), 5865.111, 0.01);
        std::vector<DrawnPoint> expected = k.drawn;
        if (expected.empty())
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 5; ++j) expected.push_back({36.0 + 72 * i, 36.0 + 57 * j});

        const std::vector<DrawnPoint> drawn = FilledCentres(Draw(c, kDrawResults));
        // The drawing marks the placement n_ef was counted over, also when it fails.
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(static_cast<int>(drawn.size()), r->GetInt(FELL_USED));
        EXPECT_NEAR(HandEffectiveNumber(drawn), k.nef, 1e-5);
        EXPECT_NEAR(r->GetFloat(FELL_NEF), HandEffectiveNumber(drawn), 1e-4);
        // The governing mode (j), triple 3, carries the bolts' utilisation.
        EXPECT_NEAR(c.LoadCaseResult(0)->GetFloat(FRES_MODE1 + 2), k.utilisation,
                    1e-4 * k.utilisation);
        const std::vector<std::string> all = Shown();
        const std::vector<std::string> shown(all.begin() + shownBefore, all.end());
        const bool warned = std::find(shown.begin(), shown.end(), LoadString(22413)) != shown.end();
        EXPECT_EQ(warned, k.utilisation > 1.0);
    }
}

}  // namespace

namespace {

// Crowded geometry views: thin steel plates and panels beside thick timber, short fasteners,
// members of very different size. Every value is written (none dropped) and no value's box
// covers another's or a dimension line, an end mark or the fastener it names.
struct CrowdedCase {
    const char* name;
    void (*enter)(ConnectionModel&);
    int values;  // dimension values written
};

const CrowdedCase kCrowdedCases[] = {
    {"a 2 mm steel plate nailed to 48 mm timber",
     [](ConnectionModel& c) {
         c.SetMaterial(0, kSteelPlate, 0, 0);
         c.SetSection(0, 0.2, 0.002);
         c.SetSection(1, 0.15, 0.048);
         c.SetLength(50.0);
     },
     7},
    {"double shear with 2 mm plates outside",
     [](ConnectionModel& c) {
         c.SetMaterial(0, kSteelPlate, 0, 0);
         c.SetSection(0, 0.2, 0.002);
         c.SetSection(1, 0.15, 0.048);
         c.SetShearPlanes(2);
         c.SetFastenerKind(kBolts);
         c.SetDiameter(12.0);
     },
     8},
    {"a dowel 2 mm shorter than the section",
     [](ConnectionModel& c) {
         c.SetFastenerKind(kDowels);
         c.SetDiameter(8.0);
         c.SetLength(93.0);
     },
     8},
    {"short overhangs and a wide member",
     [](ConnectionModel& c) {
         c.SetSection(0, 0.6, 0.05);
         c.SetMember(0, 0.005, 0.0);
         c.SetMember(1, 0.004, 90.0);
     },
     7},
    {"a slanted member with small overhangs",
     [](ConnectionModel& c) {
         c.SetMember(0, 0.01, 0.0);
         c.SetMember(1, 0.008, 35.0);
     },
     7},
};

TEST_F(ConnectionDrawingTest, CrowdedDimensionValuesStandClearOfEachOtherAndWhatTheyName) {
    for (const CrowdedCase& e : kCrowdedCases) {
        SCOPED_TRACE(e.name);
        ConnectionModel c;
        EnterBase(c);
        e.enter(c);
        CFigureRecording d;
        CVxLabelPlacer labels(1.0);
        ASSERT_TRUE(Members(c)->DrawConnection(d, kDrawGeometry, nullptr, &labels));
        EXPECT_TRUE(labels.Dropped().empty()) << labels.Dropped().front();
        EXPECT_EQ(static_cast<int>(labels.Labels().size()), e.values);
        // The 8-point font on a figure of 142 mm for the world's longer side.
        EXPECT_GT(labels.Em(), 0.0);
        const auto& placed = labels.Labels();
        EXPECT_EQ(PlacedLabelClashes(placed, labels.Obstacles(), 1e-9), "");
        // Each value is written once, either with its line or as a text of its own.
        int withLine = 0;
        for (const std::string& l : Starting(d.lines, "DrawDimension"))
            if (l.substr(l.size() - 2) == "35") ++withLine;
        EXPECT_EQ(withLine + Count(d.lines, "DrawLabelledArrow"), e.values);
    }
}

}  // namespace

namespace {

// The designed nail joint's members cross in a 150 x 210 mm overlap that stands 11 x 16 mm in the
// figure of the whole connection (1.92 m of world on 142 mm): too small to read the nails. The
// enlarged figure holds the overlap with a tenth of its longer side around it, and the same
// positions and nails as the results view.
TEST_F(ConnectionDrawingTest, ASmallJointAreaIsDrawnAgainEnlarged) {
    ConnectionModel c;
    EnterNailedJoint(c);
    EXPECT_FALSE(Members(c)->NeedsJointArea());  // nothing to show before a calculation
    EXPECT_TRUE(Draw(c, kDrawJointArea).empty());
    ASSERT_TRUE(c.Calculate());
    EXPECT_TRUE(Members(c)->NeedsJointArea());
    const auto area = Draw(c, kDrawJointArea);
    ASSERT_FALSE(area.empty());
    EXPECT_EQ(area.front(), "BeginFigure 1500 1500 40 40 0.021 0.021 0.192 0.252 52");
    EXPECT_TRUE(Has(area, "Polygon [0,0 0.15,0 0.15,0.21 0,0.21]")) << Text(area);
    const auto results = Draw(c, kDrawResults);
    EXPECT_EQ(Count(area, "Ellipse"), Count(results, "Ellipse"));
    EXPECT_GT(Count(area, "Ellipse"), 0);
    EXPECT_EQ(area.back(), "EndFigure");
}

}  // namespace
