/*
 * Turns the dimensions of one fastener into the checks, limits and capacities a joint design
 * needs, with the kind field selecting the rule in most functions. CheckGeometry returns a message
 * id and 0 for success, while the int functions that test or compute something return 1 for
 * success, so the two results read the opposite way round. A screw is the mixed case: above 6 mm
 * it follows bolt rules, up to 6 mm nail rules, and the nominal d decides which. Results leave
 * through return values and reference parameters, and the functions hold no state of their own.
 */
#include "ForbFastener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CFormlerTreForbGeo.h"

namespace jointcalc {

namespace Forb {

namespace {

// Dimensions at or below this count as zero, so an input left at 0 fails the same test as a
// negative one.
constexpr double kTiny = 1e-19;

bool Positive(double v) {
    return v > kTiny;
}

// An undefined profile counts as smooth here, so WithdrawalNails gives it the smooth-nail
// reductions; CheckPenetration, in contrast, refuses such a nail.
bool IsSmoothNailProfile(int profile) {
    return profile == kProfileUndefined || profile == kRoundSmooth || profile == kSquareSmooth;
}

double CircleArea(double diameter) {
    return std::numbers::pi * diameter * diameter / 4.0;
}

}  // namespace

// Tests the dimensions peculiar to the kind first and d last, stopping at the first failure. An
// undefined kind is tested for d alone.
unsigned CheckGeometry(const ForbFastenerGeometry& g) {
    switch (g.kind) {
        case kNails:
            if (!Positive(g.length) || !Positive(g.headDiameter)) return kMsgZeroDimension;
            break;
        case kStaples:
            if (!Positive(g.length) || !Positive(g.crownWidth)) return kMsgZeroDimension;
            break;
        case kBolts:
            if (!Positive(g.headDiameter)) return kMsgZeroDimension;
            break;
        case kDowels:
            if (!Positive(g.length)) return kMsgZeroDimension;
            break;
        case kScrews:
            if (!Positive(g.length) || !Positive(g.headDiameter) || !Positive(g.threadLength) ||
                !Positive(g.coreDiameter))
                return kMsgZeroDimension;
            // The negated form also refuses a NaN diameter. Since d is tested for zero only at the
            // end, a screw with d = 0 and a core of 4 stops here with this message.
            if (!(g.d >= g.coreDiameter && g.length >= g.threadLength))
                return kMsgScrewCoreOrThread;
            if (g.d > 6.0 && g.twoSided) return kMsgTwoSidedScrew;
            break;
        default:
            break;
    }
    return Positive(g.d) ? 0u : unsigned(kMsgZeroDimension);
}

int GetProfile(const ForbFastenerGeometry& g) {
    switch (g.kind) {
        case kNails:
            return g.profile;
        case kScrews:
            return kRoundThreaded;
        case kUndefinedFastener:
            return kProfileUndefined;
        default:
            return kRoundSmooth;
    }
}

double GetShankFactor(const ForbFastenerGeometry& g) {
    if (g.kind != kStaples) return 1.0;
    // The crown angle is held in degrees and converted to radians for the comparison.
    return CrownAtLeast30Degrees(g.crownAngleDeg * std::numbers::pi / 180.0) ? 2.0 : 1.4;
}

// A limit of 0 leaves no rope-effect part at all, which is what staples, dowels and nails of
// undefined profile get.
double GetRopeEffectLimit(const ForbFastenerGeometry& g) {
    switch (g.kind) {
        case kNails:
            switch (g.profile) {
                case kRoundSmooth:
                case kRoundThreaded:
                    return 0.15;
                case kSquareSmooth:
                case kSquareThreaded:
                    return 0.25;
                case kProfiled:
                    return 0.5;
                default:
                    return 0.0;
            }
        case kBolts:
            return 0.25;
        case kScrews:
            return 1.0;
        default:
            return 0.0;
    }
}

// The outputs may already be written when the call fails, so read them only after a result of 1. A
// zero thickness or length returns 0 without passing through StopWith.
int GetUsableLength(const ForbFastenerGeometry& g, double t, double& usable, double& headSide) {
    if (!Positive(t)) return 0;
    switch (g.kind) {
        case kNails:
        case kStaples:
        case kScrews:
            usable = g.length;
            if (!Positive(usable)) return 0;
            if (t < usable) return StopWith(kMsgProtruding);
            headSide = 0.0;
            return 1;
        case kBolts:
            // The length input of a bolt is not read: the bolt is taken to span the whole joint.
            usable = t;
            headSide = 0.0;
            return 1;
        case kDowels:
            usable = g.length;
            if (!Positive(usable)) return 0;
            // A dowel sits centred, so the shortfall is split over both ends: t = 100 and a length
            // of 80 leave 10 on each. The length must be strictly below t, whereas a nail may
            // equal it.
            headSide = (t - usable) / 2.0;
            if (!Positive(headSide)) return StopWith(kMsgProtruding);
            return 1;
        default:
            return 0;
    }
}

int CheckPenetration(const ForbFastenerGeometry& g, double x, int pointKind, int otherKind) {
    switch (g.kind) {
        case kNails: {
            if (IsPointForbiddenKind(pointKind)) return StopWith(kMsgPointInPanel);
            if (g.profile == kProfileUndefined) return StopWith(kMsgNailProfile);
            const bool smooth = g.profile == kRoundSmooth || g.profile == kSquareSmooth;
            // With d = 4 a smooth nail needs x of at least 32, the other defined profiles 24.
            return x >= (smooth ? 8.0 : 6.0) * g.d ? 1 : StopWith(kMsgPenetrationNails);
        }
        case kStaples:
            if (IsPointForbiddenKind(pointKind)) return StopWith(kMsgPointInPanel);
            if (x < 14.0 * g.d) return StopWith(kMsgPenetrationStaples);
            return g.crownWidth >= 6.0 * g.d ? 1 : StopWith(kMsgCrownWidth);
        case kBolts:
            // A bolt is judged by its washer alone; x and both member kinds play no part. For d =
            // 16 the washer must measure at least 48.
            return g.headDiameter >= 3.0 * g.d && g.headDiameter >= g.d + 2.0
                       ? 1
                       : StopWith(kMsgWasherDiameter);
        case kDowels:
            if (IsPointForbiddenKind(pointKind) || IsPointForbiddenKind(otherKind))
                return StopWith(kMsgPointInPanel);
            return x >= 2.0 * g.d ? 1 : StopWith(kMsgPenetrationNails);
        case kScrews:
            if (IsPointForbiddenKind(pointKind)) return StopWith(kMsgPointInPanel);
            // Thread and penetration must both reach 6 d, so a deep screw with a short thread
            // still fails.
            return 6.0 * g.d <= std::min(g.threadLength, x) ? 1 : StopWith(kMsgPenetrationNails);
        default:
            return 0;
    }
}

// Bolts and dowels get 0 without a message, so ask only for kinds that can be two-sided.
int CheckResidualWidth(const ForbFastenerGeometry& g, double w) {
    switch (g.kind) {
        case kNails:
        case kStaples:
        case kScrews:
            return w >= 4.0 * g.d ? 1 : StopWith(kMsgResidualWidth);
        default:
            return 0;
    }
}

double FormulaDiameter(const ForbFastenerGeometry& g, double pointPenetration) {
    if (g.kind == kScrews)
        return ScrewEffectiveDiameter(g.d, g.coreDiameter, g.threadLength, pointPenetration);
    return g.d;
}

int CalcYieldMoment(const ForbFastenerGeometry& g, double fuk, double dFormula, double& my) {
    const CFormlerTreForbGeo formulas;
    switch (g.kind) {
        case kNails:
            return formulas.YieldMomentNails(g.profile, fuk, dFormula, my);
        case kStaples:
            return formulas.YieldMomentStaples(fuk, dFormula, my);
        case kBolts:
        case kDowels:
            return formulas.YieldMomentBolts(fuk, dFormula, my);
        case kScrews:
            // The choice looks at g.d, not dFormula: a screw of d = 7 keeps the bolt formula even
            // if its effective diameter falls below 6.
            return g.d > 6.0 ? formulas.YieldMomentBolts(fuk, dFormula, my)
                             : formulas.YieldMomentNails(GetProfile(g), fuk, dFormula, my);
        default:
            return 0;
    }
}

// Grade 0 gets the same strength as grade 1; an index outside 0 to 7 falls to 320, below each
// listed grade.
double BoltGradeStrength(int grade) {
    switch (grade) {
        case 0:
        case 1:
            return 400.0;
        case 2:
            return 420.0;
        case 3:
            return 520.0;
        case 4:
            return 830.0;
        case 5:
            return 900.0;
        case 6:
            return 1040.0;
        case 7:
            return 1220.0;
        default:
            return 320.0;
    }
}

// Grows with the square of the density: 350 kg/m3 gives 2.45 N/mm2.
double NailWithdrawalStrength(double rho) {
    return 20e-6 * rho * rho;
}

double NailHeadPullThroughStrength(double rho) {
    return 70e-6 * rho * rho;
}

double WithdrawalNails(const ForbFastenerGeometry& g, double fax, double fhead, double tpen,
                       double t, bool headOnSteel) {
    const double d = g.d;
    const double dh = g.headDiameter;
    const double pointSide = fax * d * tpen;
    if (IsSmoothNailProfile(g.profile)) {
        // On a smooth nail the shank's grip along the head-side thickness t adds to the head's
        // resistance; the other profiles below count the head alone.
        const double f =
            headOnSteel ? pointSide : std::min(pointSide, fhead * dh * dh + fax * d * t);
        if (tpen < 8.0 * d) return 0.0;
        // The factor climbs from 0 at 8 d to 1 at 12 d, so the capacity has no jump at either
        // limit; 10 d gives 0.5.
        if (tpen < 12.0 * d) return f * (tpen / (4.0 * d) - 2.0);
        return f;
    }
    const double f = headOnSteel ? pointSide : std::min(pointSide, fhead * dh * dh);
    if (tpen < 6.0 * d) return 0.0;
    // Same idea between 6 d and 8 d: 7 d gives 0.5.
    if (tpen < 8.0 * d) return f * (tpen / (2.0 * d) - 3.0);
    return f;
}

double BoltStressArea(double d) {
    // Nominal size, coarse pitch (ISO 261) and, for M6-M30, the tabulated stress area.
    struct Thread {
        double d, pitch, area;
    };
    static constexpr Thread kThreads[] = {
        {1.6, 0.35, 0},  {2, 0.4, 0},      {2.5, 0.45, 0}, {3, 0.5, 0},    {3.5, 0.6, 0},
        {4, 0.7, 0},     {5, 0.8, 0},      {6, 1.0, 20.1}, {7, 1.0, 0},    {8, 1.25, 36.6},
        {10, 1.5, 58.0}, {12, 1.75, 84.3}, {14, 2.0, 115}, {16, 2.0, 157}, {18, 2.5, 192},
        {20, 2.5, 245},  {22, 2.5, 303},   {24, 3.0, 353}, {27, 3.0, 459}, {30, 3.5, 561},
        {33, 3.5, 0},    {36, 4.0, 0},
    };
    if (!Positive(d)) return 0.0;
    for (const Thread& t : kThreads) {
        // The table must stay sorted by rising d: the first entry not skipped is then the size
        // itself or the next larger one. The 1e-6 margin absorbs rounding in d.
        if (d > t.d + 1e-6) continue;
        if (d > t.d - 1e-6 && t.area > 0.0) return t.area;
        // Serves sizes without a tabulated area and odd diameters: d = 9 takes the pitch 1.5 of
        // size 10, giving a core of 7.593 and about 45.3 mm2.
        const double core = d - 0.9382 * t.pitch;
        // CircleArea squares its argument, so a negative core would come back as a positive area
        // without this test.
        return core > 0.0 ? CircleArea(core) : 0.0;
    }
    return 0.75 * CircleArea(d);
}

double WithdrawalBolts(const ForbFastenerGeometry& g, double fuk, double fc90First,
                       double fc90Second) {
    const double tension = 0.9 * fuk * BoltStressArea(g.d);
    const double bearingArea = CircleArea(g.headDiameter) - CircleArea(g.d + 1.0);
    // The weakest of three governs. For d = 12, a 36 mm washer, fuk 400 and fc90 2.5 on both
    // sides, tension gives 30348 N but bearing on 885 mm2 only about 6639 N.
    return std::min({tension, 3.0 * bearingArea * fc90First, 3.0 * bearingArea * fc90Second});
}

double WithdrawalScrews(const ForbFastenerGeometry& g, double fax, double fhead, double rhoA,
                        double tpen, double rhoPoint, double rhoHead, bool headOnSteel) {
    const double d = g.d;
    const double lef = std::min(g.threadLength, tpen);
    const double ratio = g.coreDiameter / d;
    double withdrawal = 0.0;
    // Outside this range of d and core ratio, fax is scaled from its own density rhoA to that of
    // the point member. Without a rhoA the withdrawal then stays 0.
    if (d >= 6.0 && d <= 12.0 && ratio >= 0.6 && ratio <= 0.75) {
        const double faxk =
            0.52 * std::pow(d, -0.5) * std::pow(lef, -0.1) * std::pow(rhoPoint, 0.8);  // (8.39)
        // For d = 8, lef = 60 and rhoPoint = 350, faxk is about 13.24 and the withdrawal about
        // 6355 N. Below 8 mm the d / 8 factor reduces it, to 0.75 at d = 6.
        withdrawal = faxk * std::min(d / 8.0, 1.0) * d * lef;
    } else if (rhoA > 0.0) {
        withdrawal = fax * d * lef * std::pow(rhoPoint / rhoA, 0.8);
    }
    if (headOnSteel) return withdrawal;
    // The head pulls through the member under it; fhead,k belongs to rho_a when one is given.
    const double dh = g.headDiameter;
    double pullThrough = fhead * dh * dh;
    if (rhoA > 0.0) pullThrough *= std::pow(rhoHead / rhoA, 0.8);
    return std::min(withdrawal, pullThrough);
}

// Starts from the lateral table and then only raises values, so the largest requirement wins for
// each distance. If the axial table refuses, out already holds the lateral values and must not be
// used.
int SpacingsScrews(const ForbFastenerGeometry& g, double alpha, double rho, bool predrilled,
                   int ownKind, int otherKind, bool axial, ForbSpacings& out) {
    const CFormlerTreForbMat formulas;
    const int ok =
        g.d > 6.0 ? formulas.SpacingsBolts(alpha, g.d, ownKind, out)
                  : formulas.SpacingsNails(alpha, g.d, rho, predrilled, ownKind, otherKind, out);
    if (!ok) return 0;
    out.a1 = std::max(out.a1, g.headDiameter);
    out.a2 = std::max(out.a2, g.headDiameter);
    if (axial) {
        ForbSpacings ax;
        if (!formulas.SpacingsAxialScrews(g.d, ownKind, ax)) return 0;
        out.a1 = std::max(out.a1, ax.a1);
        out.a2 = std::max(out.a2, ax.a2);
        out.a3 = std::max(out.a3, ax.a3);
        out.a4Side1 = std::max(out.a4Side1, ax.a4Side1);
        out.a4Side2 = std::max(out.a4Side2, ax.a4Side2);
    }
    return 1;
}

}  // namespace Forb

}  // namespace jointcalc
