#include "ForbPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "EnkMiddel.h"
#include "ForbKrefterRec.h"
#include "ForbOutline.h"
#include "ForbTypes.h"
#include "LineOperations.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreForbindResult.h"
#include "statics/StaticsRun.h"

namespace jointcalc {

namespace Forb {

namespace {

// "Valgt antall midler i hver retning rommes ikke."
constexpr unsigned kMsgNumberDoesNotFit = 22436;
constexpr double kParallel = 0.01;  // |sin theta| below this: parallel members
constexpr double kTolerance = 0.1;  // mm a position may come closer than required

// The most points a grid may have. The largest dowel-type connections built hold a few thousand
// fasteners (the nailed steel plates of large glulam trusses); a grid also holds the points that
// do not fit (the grid of parallel members runs ten widths long, slanted rows leave corners), so
// it may have some tens of times as many. Beyond that the fastener is too small for its members
// to make a real connection (say a diameter of a thousandth of a millimetre in members metres
// wide), and the design stops rather than lay out and store millions of positions.
constexpr double kMostGridPoints = 100000.0;

void TakeLargest(ForbSpacings& into, const ForbSpacings& s) {
    into.a1 = std::max(into.a1, s.a1);
    into.a2 = std::max(into.a2, s.a2);
    into.a3 = std::max(into.a3, s.a3);
    into.a4Side1 = std::max(into.a4Side1, s.a4Side1);
    into.a4Side2 = std::max(into.a4Side2, s.a4Side2);
}

// The six member lines, each with the member on its left, and the required distance from each
// (m).
struct MemberLines {
    CVxLine e1, b1, t1, e2, r2, l2;
    double de1 = 0, db1 = 0, dt1 = 0, de2 = 0, dr2 = 0, dl2 = 0;

    MemberLines(const ForbPlacementMember& m1, const ForbPlacementMember& m2, const ForbGrid& g) {
        const ForbMemberOutline o1 =
            CalcMemberOutline(m1.h, m1.e, m1.obliqueCut, m1.angle, m2.h, m2.e, m2.angle);
        const ForbMemberOutline o2 =
            CalcMemberOutline(m2.h, m2.e, m2.obliqueCut, m2.angle, m1.h, m1.e, 0.0);
        e1 = o1.Edge(o1.endEdge);
        b1 = o1.Edge(o1.rightEdge);
        t1 = o1.Edge(o1.leftEdge);
        e2 = o2.Edge(o2.endEdge);
        r2 = o2.Edge(o2.rightEdge);
        l2 = o2.Edge(o2.leftEdge);
        de1 = g.member1.a3 / 1000.0;
        db1 = g.member1.a4Side1 / 1000.0;
        dt1 = g.member1.a4Side2 / 1000.0;
        de2 = g.member2.a3 / 1000.0;
        dr2 = g.member2.a4Side1 / 1000.0;
        dl2 = g.member2.a4Side2 / 1000.0;
    }

    // Whether a point (m) keeps every required distance, less the tolerance.
    bool Fits(double x, double y) const {
        const CVxPoint p(static_cast<float>(x), static_cast<float>(y));
        const double tol = kTolerance / 1000.0;
        const auto keeps = [&](const CVxLine& line, double required) {
            return SignedDistance(line, p) >= required - tol;
        };
        return keeps(e1, de1) && keeps(b1, db1) && keeps(t1, dt1) && keeps(e2, de2) &&
               keeps(r2, dr2) && keeps(l2, dl2);
    }

    // The distances the point (m) does not keep, as Fits judges them, in ForbDistance order.
    std::vector<ForbBrokenDistance> Broken(double x, double y) const {
        const CVxPoint p(static_cast<float>(x), static_cast<float>(y));
        const double tol = kTolerance / 1000.0;
        const std::pair<const CVxLine*, double> lines[] = {{&e1, de1}, {&b1, db1}, {&t1, dt1},
                                                           {&e2, de2}, {&r2, dr2}, {&l2, dl2}};
        std::vector<ForbBrokenDistance> broken;
        for (int k = 0; k < 6; ++k) {
            const double have = SignedDistance(*lines[k].first, p);
            if (!(have >= lines[k].second - tol))
                broken.push_back({k, 1000.0 * have, 1000.0 * lines[k].second});
        }
        return broken;
    }
};

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

// The point at the two signed distances from the two lines.
Pt X(const CVxLine& a, double da, const CVxLine& b, double db) {
    float x = 0.0f;
    float y = 0.0f;
    IntersectOffset(a, b, static_cast<float>(da), static_cast<float>(db), x, y);
    return {x, y};
}

}  // namespace

void GridSpacings(const ForbGrid& g, int pattern, double theta, double& sx, double& sy) {
    const double s = std::fabs(std::sin(theta));
    const double c = std::fabs(std::cos(theta));
    const ForbSpacings& m1 = g.member1;
    const ForbSpacings& m2 = g.member2;
    if (s < kParallel) {
        sx = std::max(m1.a1, m2.a1);
        sy = std::max(m1.a2, m2.a2);
    } else if (pattern == kPatternOblique) {
        sx = std::max(m1.a1, m2.a2 * s + m2.a1 * c);
        sy = std::max({m1.a2, c * m2.a2, s * m2.a1});
    } else if (s <= c) {
        sx = std::max(m1.a1, m2.a1 / c);
        sy = std::max(m1.a2, m2.a2 / c);
    } else {
        sx = std::max(m1.a1, m2.a2 / s);
        sy = std::max(m1.a2, m2.a1 / s);
    }
}

namespace {

// The rectangle of the overlap (m) that keeps the required distances.
void Rectangle(const ForbPlacementMember& m1, const ForbPlacementMember& m2, const ForbGrid& g,
               int pattern, double& x0, double& y0, double& x1, double& y1) {
    const double theta = m2.angle;
    const double sn = std::sin(theta);
    const double cs = std::cos(theta);
    if (std::fabs(sn) < kParallel) {
        x0 = g.member1.a3 / 1000.0 - m1.e;
        if (cs > 0.0) {
            y0 = std::max(g.member1.a4Side1, g.member2.a4Side1) / 1000.0;
            y1 = std::min(m1.h - g.member1.a4Side2 / 1000.0, m2.h - g.member2.a4Side2 / 1000.0);
            x1 = 10.0 * m1.h;
        } else {
            y0 = std::max(g.member1.a4Side1, g.member2.a4Side2) / 1000.0;
            y1 = std::min(m1.h - g.member1.a4Side2 / 1000.0, m2.h - g.member2.a4Side1 / 1000.0);
            x1 = m2.e - g.member2.a3 / 1000.0;
        }
        return;
    }
    const MemberLines L(m1, m2, g);
    const double cot = cs / sn;
    const bool oblique = pattern == kPatternOblique;
    if (sn >= 0.0 && cs < 0.0) {
        Pt p = X(L.t1, L.dt1, L.l2, L.dl2);
        x0 = p.x;
        y1 = p.y;
        x0 = std::max(x0, X(L.e1, L.de1, L.t1, L.dt1).x);
        p = X(L.b1, L.db1, L.r2, L.dr2);
        x1 = p.x;
        y0 = p.y;
        const Pt c = X(L.e2, L.de2, L.l2, L.dl2);
        if (c.y > y0) {
            x1 += (c.y - y0) * cot;
            y0 = c.y;
        }
        x1 = std::min(x1, X(L.e2, L.de2, L.r2, L.dr2).x);
        if (oblique) x0 -= (y1 - y0) * cot;
    } else if (sn >= 0.0) {
        Pt p = X(L.e1, L.de1, L.b1, L.db1);
        x0 = p.x;
        y0 = p.y;
        Pt c = X(L.e2, L.de2, L.l2, L.dl2);
        const Pt d = X(L.b1, L.db1, L.l2, L.dl2);
        c = {std::max(c.x, d.x), std::max(c.y, d.y)};
        x0 = std::max(x0, c.x);
        if (c.y > y0) {
            x0 += (c.y - y0) * cot;
            y0 = c.y;
        }
        p = X(L.t1, L.dt1, L.r2, L.dr2);
        x1 = p.x;
        y1 = p.y;
        if (oblique) x1 -= (y1 - y0) * cot;
    } else if (cs < 0.0) {
        Pt p = X(L.b1, L.db1, L.r2, L.dr2);
        x0 = p.x;
        y0 = p.y;
        x0 = std::max(x0, X(L.e1, L.de1, L.b1, L.db1).x);
        p = X(L.t1, L.dt1, L.l2, L.dl2);
        x1 = p.x;
        y1 = p.y;
        const Pt c = X(L.e2, L.de2, L.r2, L.dr2);
        if (c.y < y1) {
            x1 += (c.y - y1) * cot;
            y1 = c.y;
        }
        x1 = std::min(x1, X(L.e2, L.de2, L.l2, L.dl2).x);
        if (oblique) x1 -= (y1 - y0) * cot;
    } else {
        Pt p = X(L.e1, L.de1, L.t1, L.dt1);
        x0 = p.x;
        y1 = p.y;
        Pt c = X(L.e2, L.de2, L.r2, L.dr2);
        const Pt d = X(L.t1, L.dt1, L.r2, L.dr2);
        c = {std::max(c.x, d.x), std::min(c.y, d.y)};
        x0 = std::max(x0, c.x);
        if (c.y < y1) {
            x0 += (c.y - y1) * cot;
            y1 = c.y;
        }
        p = X(L.b1, L.db1, L.l2, L.dl2);
        x1 = p.x;
        y0 = p.y;
        if (oblique) x0 -= (y1 - y0) * cot;
    }
}

// How many spacings fit between lo and hi (mm): the spacing grows to fill the length; without
// room for one spacing (or without a spacing) both ends meet in the middle and the count is 0.
int FillSpan(double& lo, double& hi, double& spacing) {
    const double length = hi - lo;
    const double q = spacing > 0.0 ? length / spacing : 0.0;
    const int count = TruncatedCount(q);
    if (count > 0) {
        spacing = length / count;
        return count;
    }
    lo = hi = (lo + hi) / 2.0;
    return 0;
}

// The whole spacings between lo and hi (mm) as FillSpan counts them, but as a real number without
// limit: an absurd length against its spacing gives a huge number or infinity.
double SpacingsIn(double lo, double hi, double spacing) {
    return spacing > 0.0 ? std::floor(std::max(0.0, (hi - lo) / spacing)) : 0.0;
}

// Whether the grid of the rectangle can be laid out: its bounds finite, its spacings finite and
// not negative (0, a fastener of no size, gives one point in the middle) and at most
// kMostGridPoints points when each direction holds as many as fit.
bool IsGridBounded(const ForbGrid& g) {
    for (double v : {g.x0, g.y0, g.x1, g.y1})
        if (!std::isfinite(v)) return false;
    for (double s : {g.sx, g.sy})
        if (!(s >= 0.0) || !std::isfinite(s)) return false;
    const double columns = SpacingsIn(g.x0, g.x1, g.sx) + 1.0;
    const double rows = SpacingsIn(g.y0, g.y1, g.sy) + 1.0;
    return columns * rows <= kMostGridPoints;
}

// The user's number n in one direction against the most that fit (most): fewer narrow the grid,
// one stands in the middle; more than fit is told and keeps the most. Answers the count laid out.
int NarrowTo(int n, int most, double& lo, double& hi, double& spacing, int& count) {
    if (n > most) {
        StopWith(kMsgNumberDoesNotFit);
        return most;
    }
    if (n == most) return most;
    if (n <= 0) {
        count = 0;
        return 0;
    }
    if (n == 1) {
        lo = hi = (lo + hi) / 2.0;
        spacing = 0.0;
    } else {
        spacing = (hi - lo) / (n - 1);
    }
    count = n;
    return n;
}

}  // namespace

int CalcSpacingsAndArea(const ForbPlacementMember& m1, const ForbPlacementMember& m2,
                        std::span<const ForbPlacementForce> forces, int pattern,
                        const ForbSpacingFunction& spacings, ForbGrid& grid,
                        std::vector<ForbLoadCaseSplitting>& splitting) {
    const double pi = std::numbers::pi;
    const double theta = m2.angle;
    ForbSpacings max1;
    ForbSpacings max2;
    for (const ForbPlacementForce& f : forces) {
        ForbSpacings s;
        const double alpha1 = MemberForceAngle(false, f.phi, theta);
        if (!spacings(alpha1, m1.rho, m1.kind, m2.kind, s)) return 0;
        TakeLargest(max1, s);
        s = ForbSpacings{};
        const double alpha2 = MemberForceAngle(true, f.phi, theta);
        if (!spacings(alpha2, m2.rho, m2.kind, m1.kind, s)) return 0;
        TakeLargest(max2, s);
    }
    grid.member1 = max1;
    grid.member2 = max2;
    splitting.clear();
    for (const ForbPlacementForce& f : forces) {
        ForbLoadCaseSplitting c;
        c.perp1 = std::fabs(f.forceN * std::sin(f.phi));
        c.perp2 = std::fabs(f.forceN * std::sin(pi - f.phi + theta));
        splitting.push_back(c);
    }
    GridSpacings(grid, pattern, theta, grid.sx, grid.sy);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Rectangle(m1, m2, grid, pattern, x0, y0, x1, y1);
    grid.x0 = 1000.0 * x0;
    grid.y0 = 1000.0 * y0;
    grid.x1 = 1000.0 * x1;
    grid.y1 = 1000.0 * y1;
    if (!IsGridBounded(grid)) return StopWith(kMsgInvalidGeometry);
    grid.nx = FillSpan(grid.x0, grid.x1, grid.sx) + 1;
    grid.ny = FillSpan(grid.y0, grid.y1, grid.sy) + 1;
    return 1;
}

int PlaceFasteners(const ForbPlacementMember& m1, const ForbPlacementMember& m2, int pattern,
                   bool choose, int& nx, int& ny, ForbGrid& grid,
                   std::vector<ForbPosition>& positions) {
    const double theta = m2.angle;
    const bool slanted = pattern == kPatternOblique && std::fabs(std::sin(theta)) > kParallel;
    const double cot = slanted ? std::cos(theta) / std::sin(theta) : 0.0;
    positions.clear();
    // A grid that did not come from CalcSpacingsAndArea (read back from stored results) is not
    // laid out beyond what that would accept.
    const std::int64_t points = std::int64_t{grid.nx} * grid.ny;
    if (grid.nx < 0 || grid.ny < 0 || points > static_cast<std::int64_t>(kMostGridPoints)) return 0;
    int columns = grid.nx;
    int rows = grid.ny;
    if (choose) {
        nx = grid.nx;
        ny = grid.ny;
    } else {
        columns = NarrowTo(nx, grid.nx, grid.x0, grid.x1, grid.sx, grid.nx);
        if (ny == 1 && ny < grid.ny && slanted) {
            // One slanted row in the middle: the row's foot moves with it.
            const double shift = (grid.y1 - grid.y0) / 2.0 * cot;
            grid.x0 += shift;
            grid.x1 += shift;
        }
        rows = NarrowTo(ny, grid.ny, grid.y0, grid.y1, grid.sy, grid.ny);
    }
    const MemberLines lines(m1, m2, grid);
    int fitting = 0;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const double stagger = pattern == kPatternStaggered && j % 2 == 1 ? grid.sx / 2.0 : 0.0;
            const double rowShift = slanted ? j * grid.sy * cot : 0.0;
            ForbPosition p;
            p.x = (grid.x0 + i * grid.sx + rowShift + stagger) / 1000.0;
            p.y = (grid.y0 + j * grid.sy) / 1000.0;
            p.fits = lines.Fits(p.x, p.y);
            if (p.fits) ++fitting;
            positions.push_back(p);
        }
    }
    return fitting;
}

double MemberForceAngle(bool member2, double phi, double theta) {
    return NormalizeAngle(member2 ? phi - theta : std::numbers::pi - phi);
}

double SplittingDistance(const ForbPlacementMember& m1, const ForbPlacementMember& m2, bool member2,
                         double phi, std::span<const ForbPosition> fasteners) {
    const ForbMemberOutline outline =
        member2 ? CalcMemberOutline(m2.h, m2.e, m2.obliqueCut, m2.angle, m1.h, m1.e, 0.0)
                : CalcMemberOutline(m1.h, m1.e, m1.obliqueCut, m1.angle, m2.h, m2.e, m2.angle);
    // Side 2 is the long edge on the member's left (member 1's upper edge), side 1 the one on
    // its right, as the placement keeps a4 side 2 and a4 side 1 from them.
    const bool side2 = IsSide2Loaded(MemberForceAngle(member2, phi, m2.angle));
    const CVxLine loadedEdge = outline.Edge(side2 ? outline.leftEdge : outline.rightEdge);
    double farthest = 0.0;
    for (const ForbPosition& p : fasteners) {
        const CVxPoint at(static_cast<float>(p.x), static_cast<float>(p.y));
        farthest = std::max(farthest, 1000.0 * SignedDistance(loadedEdge, at));
    }
    return farthest;
}

std::vector<ForbBrokenDistance> BrokenDistances(const ForbPlacementMember& m1,
                                                const ForbPlacementMember& m2, const ForbGrid& grid,
                                                double x, double y) {
    return MemberLines(m1, m2, grid).Broken(x, y);
}

// ---- on the records ----

ForbPlacementMember PlacementMember(CTreForStavElem* member) {
    ForbPlacementMember m;
    m.h = member->GetWidth();
    m.e = member->GetOverhang();
    m.obliqueCut = member->HasObliqueCut();
    m.angle = member->GetAngle();
    m.kind = member->GetMaterialKind();
    m.rho = member->GetDensity();
    return m;
}

namespace {

void WriteSpacings(CTreForFellResult* r, int first, const ForbSpacings& s) {
    const double v[5] = {s.a1, s.a2, s.a3, s.a4Side1, s.a4Side2};
    for (int i = 0; i < 5; ++i) r->SetFloat(static_cast<float>(v[i]), first + i);
}

ForbSpacings ReadSpacings(CTreForFellResult* r, int first) {
    ForbSpacings s;
    s.a1 = r->GetFloat(first);
    s.a2 = r->GetFloat(first + 1);
    s.a3 = r->GetFloat(first + 2);
    s.a4Side1 = r->GetFloat(first + 3);
    s.a4Side2 = r->GetFloat(first + 4);
    return s;
}

void WriteGrid(CTreForFellResult* r, const ForbGrid& g) {
    r->SetFloat(static_cast<float>(g.x0), FELL_X0);
    r->SetFloat(static_cast<float>(g.y0), FELL_Y0);
    r->SetFloat(static_cast<float>(g.x1), FELL_X1);
    r->SetFloat(static_cast<float>(g.y1), FELL_Y1);
    r->SetFloat(static_cast<float>(g.sx), FELL_SX);
    r->SetFloat(static_cast<float>(g.sy), FELL_SY);
    r->SetInt(g.nx, FELL_NX);
    r->SetInt(g.ny, FELL_NY);
}

}  // namespace

ForbGrid ReadGrid(CTreForFellResult* r) {
    ForbGrid g;
    g.member1 = ReadSpacings(r, FELL_M1_A1);
    g.member2 = ReadSpacings(r, FELL_M2_A1);
    g.x0 = r->GetFloat(FELL_X0);
    g.y0 = r->GetFloat(FELL_Y0);
    g.x1 = r->GetFloat(FELL_X1);
    g.y1 = r->GetFloat(FELL_Y1);
    g.sx = r->GetFloat(FELL_SX);
    g.sy = r->GetFloat(FELL_SY);
    g.nx = r->GetInt(FELL_NX);
    g.ny = r->GetInt(FELL_NY);
    return g;
}

int CalcSpacingsAndArea(CTreForStavElem* member1, CTreForStavElem* member2,
                        CTreForbMatRec* material, CTreForbGeomRec* geometry,
                        CVxRecordList* forceSets, CTreForFellResult* results) {
    if (member1 == nullptr || member2 == nullptr || material == nullptr || geometry == nullptr ||
        results == nullptr)
        return 0;
    std::vector<ForbPlacementForce> forces;
    std::vector<CForbKrefterRec*> sets;
    ForEachRecord(forceSets, [&](CVxRecord* r) {
        auto* set = dynamic_cast<CForbKrefterRec*>(r);
        if (set == nullptr) return;
        sets.push_back(set);
        forces.push_back({set->GetDirection(), set->GetForceN()});
    });
    const double d = geometry->GetDiameter();
    const double crownAngle = geometry->GetCrownAngle() * std::numbers::pi / 180.0;
    const double dh = geometry->GetHeadDiameter();
    const ForbSpacingFunction spacings = [&](double alpha, double rho, int own, int other,
                                             ForbSpacings& out) {
        return material->CalcSpacings(alpha, d, crownAngle, dh, rho, own, other, out);
    };
    ForbGrid grid;
    std::vector<ForbLoadCaseSplitting> splitting;
    if (!CalcSpacingsAndArea(PlacementMember(member1), PlacementMember(member2), forces,
                             geometry->GetInt(FGEOM_PATTERN), spacings, grid, splitting))
        return 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        CVxRecord* result = sets[i]->GetResult();
        if (result == nullptr) continue;
        result->SetFloat(static_cast<float>(splitting[i].perp1), FRES_PERP1);
        result->SetFloat(static_cast<float>(splitting[i].perp2), FRES_PERP2);
    }
    WriteSpacings(results, FELL_M1_A1, grid.member1);
    WriteSpacings(results, FELL_M2_A1, grid.member2);
    WriteGrid(results, grid);
    return 1;
}

int PlaceFasteners(CTreForStavElem* member1, CTreForStavElem* member2, CTreForbGeomRec* geometry,
                   bool choose, CTreForFellResult* results) {
    if (member1 == nullptr || member2 == nullptr || geometry == nullptr || results == nullptr)
        return 0;
    ForbGrid grid = ReadGrid(results);
    int nx = geometry->GetInt(FGEOM_COLUMNS);
    int ny = geometry->GetInt(FGEOM_ROWS);
    std::vector<ForbPosition> positions;
    const int fitting =
        PlaceFasteners(PlacementMember(member1), PlacementMember(member2),
                       geometry->GetInt(FGEOM_PATTERN), choose, nx, ny, grid, positions);
    if (choose) {
        geometry->SetInt(nx, FGEOM_COLUMNS);
        geometry->SetInt(ny, FGEOM_ROWS);
    }
    WriteGrid(results, grid);
    CVxRecordList* list = results->GetPositions();
    if (list != nullptr) {
        list->RemoveAll(0, nullptr);
        for (const ForbPosition& p : positions) {
            auto* position = new CEnkMiddel;
            list->AddTail(position);
            position->SetPosition(CVxPoint(static_cast<float>(p.x), static_cast<float>(p.y)));
            position->SetBool(p.fits ? 1 : 0, MIDDEL_FITS);
        }
    }
    results->SetInt(fitting, FELL_FITTING);
    return fitting;
}

}  // namespace Forb

}  // namespace jointcalc
