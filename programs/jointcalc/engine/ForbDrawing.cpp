// The drawing of a connection (CTreFrbStavList::Draw): members in plan, the section through the
// joint to their right, and per view kind the dimensions, one force or the fastener grid. All
// coordinates are in m in member 1's axes; fastener sizes and grid values in mm are divided by
// 1000.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "EnkMiddel.h"
#include "ForbDrawColours.h"
#include "ForbKrefterRec.h"
#include "ForbRecordTypes.h"
#include "ForbTypes.h"
#include "ForbinKnuteElem.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbindelVxRec.h"
#include "TreFrbStavList.h"
#include "TreTverrBerRec.h"
#include "framework/output/VxDrawing.h"
#include "framework/output/VxLabelPlacer.h"
#include "framework/output/VxLabelledDrawing.h"
#include "framework/output/VxPrintFile.h"

namespace jointcalc {

namespace {

constexpr int kPenSolid = 0;
constexpr int kPenDashed = 2;
constexpr int kPenThinnest = -1;
// The figure: 150 x 150 mm with margins of 4 mm, laid out by flags 52.
constexpr int kFigureSize = 1500;
constexpr int kFigureMargin = 40;
constexpr int kFigureFlags = 52;
// Dimension lines: the value and its text centred above the line, with end marks.
constexpr int kDimensionFlags = 35;
constexpr const char* kDimensionFormat = "%.0f";

COLORREF Colour(int index) {
    return ForbDrawColours().GetColour(index);
}

void Line(CVxDrawing& d, double x1, double y1, double x2, double y2) {
    d.MoveTo(static_cast<float>(x1), static_cast<float>(y1));
    d.LineTo(static_cast<float>(x2), static_cast<float>(y2));
}

// A rectangle as a closed polygon, corners counter-clockwise from (x1, y1).
void Box(CVxDrawing& d, double x1, double y1, double x2, double y2) {
    const std::array<CVxPoint, 4> corners{CVxPoint(static_cast<float>(x1), static_cast<float>(y1)),
                                          CVxPoint(static_cast<float>(x2), static_cast<float>(y1)),
                                          CVxPoint(static_cast<float>(x2), static_cast<float>(y2)),
                                          CVxPoint(static_cast<float>(x1), static_cast<float>(y2))};
    d.Polygon(corners.data(), static_cast<int>(corners.size()));
}

// A dimension line of the geometry view: its ends and the length it shows (m).
struct DimensionLine {
    double x1, y1, x2, y2, length;
};

// Draws the dimension lines with their values in mm. A value keeps its place over the middle of
// its line while that is free; otherwise the line is drawn without it and the value is written
// where the placer found room, or left out when there is none (the thicknesses and the
// fastener's length are in the printed tables too). The larger values are placed first.
void DrawDimensions(CVxLabelledDrawing& d, const std::vector<DimensionLine>& lines) {
    for (const DimensionLine& l : lines) {
        d.SetLabelPriority(l.length);
        d.DrawDimension(static_cast<float>(l.x1), static_cast<float>(l.y1),
                        static_cast<float>(l.x2), static_cast<float>(l.y2),
                        static_cast<float>(l.length * 1000.0), kDimensionFormat, kDimensionFlags);
    }
}

// The y range of member 2's section from its outline and its angle as entered (degrees, not
// brought into 0-360 first): from, to, the solid line at the other corner of a slanted end and
// the dashed line on the cut-off side, where there are such lines.
struct SectionRange {
    double from = 0.0, to = 0.0;
    bool hasSolid = false, hasDashed = false;
    double solid = 0.0, dashed = 0.0;
};

SectionRange Member2SectionRange(const std::array<CVxPoint, 5>& p, double thetaDeg) {
    const double s = std::sin(thetaDeg * std::numbers::pi / 180.0);
    SectionRange r;
    if (std::fabs(s) < 0.01) {
        r.from = p[0].y;
        r.to = p[2].y;
    } else if (s > 0.0 && thetaDeg < 90.0) {
        r = {p[1].y, p[3].y, true, true, p[0].y, p[3].y};
    } else if (s > 0.0) {
        r = {p[0].y, p[2].y, false, true, 0.0, p[2].y};
    } else if (thetaDeg < 270.0) {
        r = {p[2].y, p[0].y, false, true, 0.0, p[2].y};
    } else {
        r = {p[1].y, p[3].y, true, true, p[0].y, p[1].y};
    }
    return r;
}

// Steps 1 to 3 of the drawing: both outlines, their box, the margin unit and the world window of
// the whole figure. Not drawable when the members have no size yet.
struct ConnectionPlan {
    double h1 = 0, h2 = 0, t1 = 0, t2 = 0, e1 = 0, e2 = 0, thetaDeg = 0, S = 0, C = 1;
    std::array<CVxPoint, 5> outline1{}, outline2{};
    int cut1 = 1, cut2 = 1;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, m = 0, extentX = 0, extentY = 0;
    bool drawable = false;
};

ConnectionPlan PlanOf(CTreForStavElem& member1, CTreForStavElem& member2) {
    ConnectionPlan p;
    p.h1 = member1.GetWidth();
    p.h2 = member2.GetWidth();
    p.t1 = member1.GetThickness();
    p.t2 = member2.GetThickness();
    p.e1 = member1.GetOverhang();
    p.e2 = member2.GetOverhang();
    p.thetaDeg = member2.GetFloat(FSTAV_ANGLE);
    const double theta = member2.GetAngle();
    p.S = std::sin(theta);
    p.C = std::cos(theta);
    // 1. The outlines: member 1 against member 2, member 2 against member 1 at angle 0.
    member1.CalcOutline(p.h2, p.e2, theta, p.outline1.data(), 5, p.cut1);
    member2.CalcOutline(p.h1, p.e1, 0.0, p.outline2.data(), 5, p.cut2);
    // 2. The box of both outlines and the margin unit.
    p.xmin = p.xmax = p.outline1[0].x;
    p.ymin = p.ymax = p.outline1[0].y;
    for (const auto* outline : {&p.outline1, &p.outline2})
        for (const CVxPoint& q : *outline) {
            p.xmin = std::min<double>(p.xmin, q.x);
            p.xmax = std::max<double>(p.xmax, q.x);
            p.ymin = std::min<double>(p.ymin, q.y);
            p.ymax = std::max<double>(p.ymax, q.y);
        }
    p.m = std::max(p.ymax, p.ymax - p.ymin) / 12.0;
    // 3. The world window. Members without size (a new connection) give no extent to map the
    // world onto: nothing is drawn rather than dividing by zero.
    p.extentX = (p.xmax - p.xmin) + 4.0 * p.m + 2.0 * p.t1 + p.t2;
    p.extentY = (p.ymax - p.ymin) + 4.0 * p.m;
    p.drawable = std::isfinite(p.extentX) && std::isfinite(p.extentY) && std::isfinite(p.m) &&
                 p.extentX > 0.0 && p.extentY > 0.0 && p.m > 0.0;
    return p;
}

// The part of a polygon inside a convex one (both as corner lists, closed or not).
std::vector<CVxPoint> ClipToConvex(std::vector<CVxPoint> subject, std::vector<CVxPoint> clip) {
    auto open = [](std::vector<CVxPoint>& poly) {
        std::vector<CVxPoint> out;
        for (const CVxPoint& p : poly)
            if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-9)
                out.push_back(p);
        while (out.size() > 1 &&
               std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= 1e-9)
            out.pop_back();
        poly = out;
    };
    open(subject);
    open(clip);
    if (clip.size() < 3) return {};
    double area = 0.0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const CVxPoint &a = clip[i], &b = clip[(i + 1) % clip.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    const double sense = area >= 0.0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const CVxPoint &a = clip[i], &b = clip[(i + 1) % clip.size()];
        auto side = [&](const CVxPoint& p) {
            return sense * ((double(b.x) - a.x) * (double(p.y) - a.y) -
                            (double(b.y) - a.y) * (double(p.x) - a.x));
        };
        std::vector<CVxPoint> out;
        for (std::size_t j = 0; j < subject.size(); ++j) {
            const CVxPoint &p = subject[j], &q = subject[(j + 1) % subject.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0.0) out.push_back(p);
            if ((sp >= 0.0) != (sq >= 0.0)) {
                const double t = sp / (sp - sq);
                out.emplace_back(static_cast<float>(p.x + t * (q.x - p.x)),
                                 static_cast<float>(p.y + t * (q.y - p.y)));
            }
        }
        subject = out;
    }
    return subject;
}

// The overlap of the members in plan and its box; false when they do not overlap.
bool JointAreaOf(const ConnectionPlan& plan, std::vector<CVxPoint>& area, double& x0, double& y0,
                 double& x1, double& y1) {
    area = ClipToConvex({plan.outline1.begin(), plan.outline1.end()},
                        {plan.outline2.begin(), plan.outline2.end()});
    if (area.size() < 3) return false;
    x0 = x1 = area[0].x;
    y0 = y1 = area[0].y;
    for (const CVxPoint& p : area) {
        x0 = std::min<double>(x0, p.x);
        x1 = std::max<double>(x1, p.x);
        y0 = std::min<double>(y0, p.y);
        y1 = std::max<double>(y1, p.y);
    }
    return x1 - x0 > 0.0 && y1 - y0 > 0.0;
}

// The joint area is enlarged on paper when it is smaller than this in the whole figure (0.1 mm).
constexpr double kSmallJointArea = 600.0;

// Whether the overlap stands smaller than kSmallJointArea in the figure of the whole connection.
bool JointAreaIsSmall(const ConnectionPlan& plan) {
    std::vector<CVxPoint> area;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!plan.drawable || !JointAreaOf(plan, area, x0, y0, x1, y1)) return false;
    const double perTenthMm =
        std::max(plan.extentX, plan.extentY) / (kFigureSize - 2.0 * kFigureMargin);
    return std::max(x1 - x0, y1 - y0) / perTenthMm < kSmallJointArea;
}

// Steps 12 to 14: the grid, the positions that fit and those that carry a fastener, and the
// positions of a typed layout that the design left out, crossed.
void DrawGridAndPositions(CVxDrawing& d, CTreForbindelVxRec& run, CTreForFellResult& results,
                          CTreForbGeomRec& fastener, int kind, double S, double C) {
    const double dia = fastener.GetDiameter() / 1000.0;
    const double dh = fastener.GetHeadDiameter() / 1000.0;
    // 12. The grid, dashed; oblique rows follow member 2 (a staggered grid is drawn
    // plain).
    const double x0 = results.GetFloat(FELL_X0) / 1000.0;
    const double y0 = results.GetFloat(FELL_Y0) / 1000.0;
    const double sx = results.GetFloat(FELL_SX) / 1000.0;
    const double sy = results.GetFloat(FELL_SY) / 1000.0;
    const int nx = results.GetInt(FELL_NX), ny = results.GetInt(FELL_NY);
    const double shift =
        fastener.GetInt(FGEOM_PATTERN) == kPatternOblique && std::fabs(S) > 0.01 ? sy * C / S : 0.0;
    d.SelectPen(kPenDashed, kPenThinnest, Colour(kColourFasteners), false);
    if (nx > 0 && ny > 0) {
        for (int j = 0; j < ny; ++j)
            Line(d, x0 + j * shift, y0 + j * sy, x0 + (nx - 1) * sx + j * shift, y0 + j * sy);
        for (int i = 0; i < nx; ++i)
            Line(d, x0 + i * sx, y0, x0 + i * sx + (ny - 1) * shift, y0 + (ny - 1) * sy);
    }

    // 13. The positions that fit as open circles, those that carry a fastener filled;
    // staples as their crown.
    double r = dh / 2.0;
    if (r < 0.001) r = dia / 2.0;
    const Forb::ForbFastenerGeometry g = fastener.ToFormulas();
    const double halfCrown = g.crownWidth / 2000.0;
    const double gamma = fastener.GetCrownAngle() * std::numbers::pi / 180.0;
    CVxRecordList* positions = results.GetPositions();
    const int count = positions != nullptr ? positions->GetCount() : 0;
    auto mark = [&](CEnkMiddel& p) {
        const CVxPoint c = p.GetPosition();
        if (kind == Forb::kStaples)
            Line(d, c.x - halfCrown * std::cos(gamma), c.y - halfCrown * std::sin(gamma),
                 c.x + halfCrown * std::cos(gamma), c.y + halfCrown * std::sin(gamma));
        else
            d.Ellipse(static_cast<float>(c.x - r), static_cast<float>(c.y - r),
                      static_cast<float>(c.x + r), static_cast<float>(c.y + r));
    };
    d.SelectPen(kPenSolid, 1, Colour(kColourFasteners), false);
    for (int i = 0; i < count; ++i)
        if (auto* p = dynamic_cast<CEnkMiddel*>(positions->GetAt(i)); p && p->Fits()) mark(*p);
    d.SelectPen(kPenSolid, 3, Colour(kColourFasteners), false);
    d.SelectSolidBrush(Colour(kColourFasteners), true);
    for (int i = 0; i < count; ++i)
        if (auto* p = dynamic_cast<CEnkMiddel*>(positions->GetAt(i)); p && p->IsUsed()) mark(*p);
    d.RestoreBrush();
    // 14. The positions of a layout the user typed that break a required distance,
    // crossed out: the fasteners the design left out (the results say which and why).
    // The cross reaches a quarter of the grid's spacing, to be seen beside the nails.
    CVxRecord* settings = run.GetCalculationSettings();
    if (settings != nullptr && settings->GetInt(TVERRBER_CHOOSE) == 0) {
        const double spacing = sx > 0.0 && sy > 0.0 ? std::min(sx, sy) : std::max(sx, sy);
        const double c = std::max(r, spacing / 4.0);
        d.SelectPen(kPenSolid, 3, Colour(kColourForces), false);
        for (int i = 0; i < count; ++i) {
            auto* p = dynamic_cast<CEnkMiddel*>(positions->GetAt(i));
            if (p == nullptr || p->Fits()) continue;
            const CVxPoint at = p->GetPosition();
            Line(d, at.x - c, at.y - c, at.x + c, at.y + c);
            Line(d, at.x - c, at.y + c, at.x + c, at.y - c);
        }
    }
}

// The overlap of the members enlarged, with the grid and the positions, in a figure of its own:
// after a calculation, when the overlap stands small in the figure of the whole connection.
bool DrawJointArea(CVxDrawing& d, CTreForbindelVxRec& run, const ConnectionPlan& plan) {
    CTreForFellResult* results = run.GetCommonResults();
    CTreForbGeomRec* fastener = run.GetFastenerGeometry();
    if (results == nullptr || !results->IsColumnAvailable(FELL_X0) || fastener == nullptr ||
        fastener->GetFastenerKind() == Forb::kUndefinedFastener || !JointAreaIsSmall(plan))
        return false;
    std::vector<CVxPoint> area;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!JointAreaOf(plan, area, x0, y0, x1, y1)) return false;
    const double margin = 0.1 * std::max(x1 - x0, y1 - y0);
    d.BeginFigure(kFigureSize, kFigureSize, kFigureMargin, kFigureMargin,
                  static_cast<float>(margin - x0), static_cast<float>(margin - y0),
                  static_cast<float>(x1 - x0 + 2.0 * margin),
                  static_cast<float>(y1 - y0 + 2.0 * margin), kFigureFlags);
    d.SelectPen(kPenSolid, kPenThinnest, Colour(kColourOutline), true);
    d.SelectSolidBrush(Colour(kColourTimber), true);
    d.Polygon(area.data(), static_cast<int>(area.size()));
    DrawGridAndPositions(d, run, *results, *fastener, fastener->GetFastenerKind(), plan.S, plan.C);
    d.RestoreBrush();
    d.RestorePen();
    d.EndFigure();
    return true;
}

}  // namespace

int CTreFrbStavList::Draw(CVxDrawing* drawing, int viewKind, CVxRecord* record) {
    if (drawing != nullptr) DrawConnection(*drawing, viewKind, record);
    return 1;
}

bool CTreFrbStavList::NeedsJointArea() {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    if (run == nullptr || run->GetMember(0) == nullptr || run->GetMember(1) == nullptr)
        return false;
    CTreForFellResult* results = run->GetCommonResults();
    return results != nullptr && results->IsColumnAvailable(FELL_X0) &&
           JointAreaIsSmall(PlanOf(*run->GetMember(0), *run->GetMember(1)));
}

bool CTreFrbStavList::Print(CVxPrintFile& pf, int viewKind, CVxRecord* record) {
    return DrawConnection(pf, viewKind, record);
}

bool CTreFrbStavList::DrawConnection(CVxDrawing& d, int viewKind, CVxRecord* record,
                                     CVxLabelPlacer* placed) {
    CTreForbindelVxRec* run = AsTreForbindelVxRec(GetRunRecord());
    if (run == nullptr) return false;
    CTreForStavElem* member1 = run->GetMember(0);
    CTreForStavElem* member2 = run->GetMember(1);
    if (member1 == nullptr || member2 == nullptr) return false;

    const ConnectionPlan plan = PlanOf(*member1, *member2);
    if (!plan.drawable) return false;
    if (viewKind == kDrawJointArea) return DrawJointArea(d, *run, plan);
    const double h1 = plan.h1, h2 = plan.h2, t1 = plan.t1, t2 = plan.t2, e1 = plan.e1, e2 = plan.e2,
                 thetaDeg = plan.thetaDeg, S = plan.S, C = plan.C;
    const std::array<CVxPoint, 5>&outline1 = plan.outline1, &outline2 = plan.outline2;
    const int cut1 = plan.cut1, cut2 = plan.cut2;
    const double xmin = plan.xmin, xmax = plan.xmax, ymin = plan.ymin, m = plan.m;
    const double xs = xmax + 2.0 * m;
    const double extentX = plan.extentX, extentY = plan.extentY;

    CForbinKnuteElem* node = run->GetNode();
    const bool doubleShear = node != nullptr && node->GetInt(KNUTE_SHEAR_PLANES) == 2;
    const double xe = xs + (doubleShear ? 2.0 * t1 + t2 : t2 + t1);
    CTreForFellResult* results = run->GetCommonResults();
    const bool hasResults = results != nullptr && results->IsColumnAvailable(FELL_X0);

    d.BeginFigure(kFigureSize, kFigureSize, kFigureMargin, kFigureMargin,
                  static_cast<float>(m - xmin), static_cast<float>(2.0 * m - ymin),
                  static_cast<float>(extentX), static_cast<float>(extentY), kFigureFlags);

    // 4. The y range of member 2's section.
    const SectionRange range = Member2SectionRange(outline2, thetaDeg);

    // 5. Member 2 in plan; the brush stays selected to the end.
    d.SelectPen(kPenSolid, kPenThinnest, Colour(kColourShadow), true);
    d.SelectSolidBrush(Colour(kColourTimber), true);
    d.Polygon(outline2.data(), 5);
    d.SelectPen(kPenDashed, kPenThinnest, Colour(kColourShadow), false);
    Line(d, outline2[cut2].x, outline2[cut2].y, outline2[cut2 + 1].x, outline2[cut2 + 1].y);

    // 6. Member 2's section, in the middle in double shear.
    const double x2 = doubleShear ? xs + t1 : xs;
    d.SelectPen(kPenSolid, kPenThinnest, Colour(kColourShadow), false);
    const bool sheet2 = member2->IsPanel() != 0 || member2->IsSteel() != 0;
    if (sheet2) d.SelectSolidBrush(Colour(kColourGuides), true);
    Box(d, x2, range.from, x2 + t2, range.to);
    if (sheet2) d.RestoreBrush();
    if (range.hasSolid) Line(d, x2, range.solid, x2 + t2, range.solid);
    if (range.hasDashed) {
        d.SelectPen(kPenDashed, kPenThinnest, Colour(kColourShadow), false);
        Line(d, x2, range.dashed, x2 + t2, range.dashed);
    }

    // 7. Member 1 in plan, over member 2.
    d.SelectPen(kPenSolid, kPenThinnest, Colour(kColourOutline), false);
    d.Polygon(outline1.data(), 5);
    d.SelectPen(kPenDashed, kPenThinnest, Colour(kColourOutline), false);
    Line(d, outline1[cut1].x, outline1[cut1].y, outline1[cut1 + 1].x, outline1[cut1 + 1].y);

    // 8. Member 1's section: both outer pieces in double shear, the one beside member 2 else.
    d.SelectPen(kPenSolid, kPenThinnest, Colour(kColourOutline), false);
    const bool sheet1 = member1->IsPanel() != 0 || member1->IsSteel() != 0;
    if (sheet1) d.SelectSolidBrush(Colour(kColourGuides), true);
    if (doubleShear) {
        Box(d, xs, 0.0, xs + t1, h1);
        Box(d, xs + t1 + t2, 0.0, xe, h1);
    } else {
        Box(d, xs + t2, 0.0, xe, h1);
    }
    if (sheet1) d.RestoreBrush();

    CTreForbGeomRec* fastener = run->GetFastenerGeometry();
    const int kind = fastener != nullptr ? fastener->GetFastenerKind() : Forb::kUndefinedFastener;

    if (viewKind == kDrawLoads) {
        // 9. The force from where member 2's centre line crosses member 1's, reversed when
        // negative (the direction of the force set carries that).
        auto* force = dynamic_cast<CForbKrefterRec*>(record);
        if (force != nullptr) {
            double xc = 2.0 * h1;
            if (S >= 0.15)
                xc = C * (h2 * C / 2.0 + h1 / 2.0) / S + S * h2 / 2.0;
            else if (S <= -0.15)
                xc = -S * h2 / 2.0 - C * (h2 * C / 2.0 + h1 / 2.0) / S;
            const double alpha = force->GetDirection();
            const double yc = h1 / 2.0;
            d.SelectPen(kPenSolid, 3, Colour(kColourForces), false);
            d.DrawArrow(static_cast<float>(xc), static_cast<float>(yc),
                        static_cast<float>(xc + yc * std::cos(alpha)),
                        static_cast<float>(yc + yc * std::sin(alpha)), 0);
        }
    } else if (kind != Forb::kUndefinedFastener &&
               (viewKind == kDrawGeometry || (viewKind == kDrawResults && hasResults))) {
        // 10. The fastener in the section, once in the middle or once per grid row.
        const double L = fastener->GetLength() / 1000.0;
        const double dia = fastener->GetDiameter() / 1000.0;
        const double dh = fastener->GetHeadDiameter() / 1000.0;
        double xa = xe - L, xb = xe;  // nails, screws and staples: the head at member 1's face
        if (kind == Forb::kBolts) {
            xa = xs;
        } else if (kind == Forb::kDowels) {
            xa = (xs + xe - L) / 2.0;
            xb = (xs + xe + L) / 2.0;
        }
        const bool headed = kind != Forb::kDowels && dh > 1e-19;
        const bool twoSided =
            (kind == Forb::kNails || kind == Forb::kScrews || kind == Forb::kStaples) &&
            fastener->IsTwoSided() != 0;
        std::vector<double> rows;
        if (viewKind == kDrawGeometry) {
            rows.push_back(h1 / 2.0);
        } else {
            const double y0 = results->GetFloat(FELL_Y0) / 1000.0;
            const double sy = results->GetFloat(FELL_SY) / 1000.0;
            for (int j = 0; j < results->GetInt(FELL_NY); ++j) rows.push_back(y0 + j * sy);
        }
        // The values of the dimension lines keep off the fasteners and the dimension lines with
        // their marks, as drawn; the members' faces may run under a value.
        CVxLabelPlacer labels =
            CVxLabelPlacer::ForFigure(d, kFigureSize, kFigureSize, kFigureMargin, kFigureMargin,
                                      static_cast<float>(extentX), static_cast<float>(extentY));
        CVxRecordedDrawing recorded(d);
        CVxLabelledDrawing fd(recorded, labels);
        for (double y : rows) {
            fd.SelectPen(kPenSolid, 1, Colour(kColourFasteners), false);
            Box(fd, xa, y, xb, y + dia);
            if (twoSided) Box(fd, xs, y - 2.0 * dia, xs + L, y - dia);
            if (headed) {
                fd.SelectPen(kPenSolid, 3, Colour(kColourFasteners), false);
                Line(fd, xb, y - dh / 2.0, xb, y + dia + dh / 2.0);
                if (kind == Forb::kBolts) Line(fd, xa, y - dh / 2.0, xa, y + dia + dh / 2.0);
                if (twoSided) Line(fd, xs, y - 2.0 * dia - dh / 2.0, xs, y - dia + dh / 2.0);
            }
        }

        if (viewKind == kDrawGeometry) {
            // 11. Dimensions in mm.
            fd.SelectPen(kPenSolid, kPenThinnest, Colour(kColourDimensionLines), false);
            fd.SetTextColor(Colour(kColourDimensionText), true);
            std::vector<DimensionLine> dims;
            const double yt = h1 + 2.0 * m;
            if (doubleShear) {
                dims.push_back({xs, yt, xs + t1, yt, t1});
                dims.push_back({xs + t1, yt, xs + t1 + t2, yt, t2});
                dims.push_back({xs + t1 + t2, yt, xe, yt, t1});
            } else {
                dims.push_back({xs, yt, xs + t2, yt, t2});
                dims.push_back({xs + t2, yt, xe, yt, t1});
            }
            const double yf = h1 + m;
            dims.push_back({xa, yf, xb, yf, xb - xa});
            if (kind == Forb::kDowels && xe - xb > 1e-9) dims.push_back({xb, yf, xe, yf, xe - xb});
            dims.push_back({xmax + m, 0.0, xmax + m, h1, h1});
            if (std::fabs(S) < 0.01) {
                dims.push_back({-m, 0.0, -m, h2, h2});
            } else if (S > 0.0) {
                const double s = xmax + m;
                dims.push_back({s * C, s * S, s * C + h2 * S, s * S - h2 * C, h2});
            } else {
                const double s = xmax + m - e2;
                dims.push_back({s * C, h1 + s * S, s * C - h2 * S, h1 + s * S + h2 * C, h2});
            }
            if (e1 != 0.0) dims.push_back({-e1, m, 0.0, m, e1});
            if (e2 != 0.0) {
                double fx = 0.0, fy = 0.0, tx = 0.0, ty = 0.0;
                if (S >= 0.0 && C >= 0.0) {
                    tx = (h2 - m) * S;
                    ty = -(h2 - m) * C;
                    fx = tx - e2 * C;
                    fy = ty - e2 * S;
                } else if (S >= 0.0) {
                    fx = -m * S;
                    fy = m * C;
                    tx = fx - e2 * C;
                    ty = fy - e2 * S;
                } else if (C >= 0.0) {
                    tx = -m * S;
                    ty = h1 + m * C;
                    fx = tx - e2 * C;
                    fy = ty - e2 * S;
                } else {
                    fx = m * S;
                    fy = h1 - m * C;
                    tx = fx - e2 * C;
                    ty = fy - e2 * S;
                }
                dims.push_back({fx, fy, tx, ty, e2});
            }
            DrawDimensions(fd, dims);
            fd.RestoreTextColor();
            fd.Finish();
            recorded.Play();
            if (placed != nullptr) *placed = labels;
        } else {
            fd.Finish();
            recorded.Play();
            DrawGridAndPositions(d, *run, *results, *fastener, kind, S, C);
        }
    }

    // 15. The brush and the pen as they were.
    d.RestoreBrush();
    d.RestorePen();
    d.EndFigure();
    return true;
}

}  // namespace jointcalc
