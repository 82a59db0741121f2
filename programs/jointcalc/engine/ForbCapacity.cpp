/*
 * Computes the characteristic capacity of one fastener per shear plane from closed formulas, for
 * timber joints and for joints with steel plates. A public function first checks its input and
 * answers zeros when it cannot be used, then fills the six triples and takes the smallest capacity
 * as fvRk, with its formula number. Where the plate lies on one side or outside, CombinePlate
 * makes that last choice, because the plate's thickness decides which triples count. Nothing is
 * kept between calls.
 */
#include "ForbCapacity.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ForbTypes.h"

namespace jointcalc {

namespace Forb {

namespace {

// The rope-effect part of a mode whose part without rope effect is x: Fax,Rk / 4, at most r x.
double Rope(const ForbCapacityInput& in, double x) {
    // The limit is taken on x before the rope part is added, so the rope part cannot raise its own
    // limit. With fax or r at 0 the answer is 0.
    return std::min(in.fax / 4.0, in.r * x);
}

// The rope part reads kFmax rather than 0, so that a mode without rope effect cannot become the
// minimum in LeastRope.
ForbFailureMode Plain(int formula, double x) {
    return {formula, x, kFmax};
}

// With x = 4000, fax = 2000 and r = 0.25 the rope part is min(500, 1000) = 500 and the capacity
// 4500.
ForbFailureMode WithRope(const ForbCapacityInput& in, int formula, double x) {
    const double rope = Rope(in, x);
    return {formula, x + rope, rope};
}

ForbFailureMode Unused() {
    return {0, kFmax, kFmax};
}

// Index of the weakest of the given triples.
int Weakest(const ForbCapacityResult& r, std::initializer_list<int> indices) {
    // Only a strictly smaller capacity replaces the best, so on a tie the index listed first wins.
    // The list must not be empty, since its first element is read at once.
    int best = *indices.begin();
    for (int i : indices)
        if (r.modes[i].capacity < r.modes[best].capacity) best = i;
    return best;
}

// The smallest rope part among the listed modes, whichever mode governs: the rope reported need
// not belong to the weakest one.
double LeastRope(const ForbCapacityResult& r, std::initializer_list<int> indices) {
    double least = kFmax;
    for (int i : indices) least = std::min(least, r.modes[i].rope);
    return least;
}

// Thin, thick or between: the plate's ratio S = t / d decides (8.2.3 (1)).
enum class Plate { Thin, Between, Thick };

Plate PlateOf(double t, double d) {
    const double s = t / d;
    if (s <= 0.5) return Plate::Thin;
    if (s >= 1.0) return Plate::Thick;
    return Plate::Between;
}

// Fv,Rk of a joint with steel plates of thickness t: the thin-plate modes (triples 1 and 2) up
// to t = 0.5 d, the thick-plate ones from t = d, linear between (8.2.3 (1)). The modes of the
// plate kind that does not apply read Fmax.
void CombinePlate(ForbCapacityResult& r, double t, double d, std::initializer_list<int> thickModes,
                  std::initializer_list<int> thickRopeModes) {
    // The caller must have filled both kinds of modes by now, the thin-plate ones in triples 0 and
    // 1. Both are weighed before the plate's kind is known, since the range between needs them
    // together.
    const int thin = Weakest(r, {0, 1});
    const int thick = Weakest(r, thickModes);
    const double thinRope = r.modes[1].rope;
    const double thickRope = LeastRope(r, thickRopeModes);
    switch (PlateOf(t, d)) {
        case Plate::Thin:
            r.fvRk = r.modes[thin].capacity;
            r.governing = r.modes[thin].formula;
            r.rope = thinRope;
            for (int i : thickModes) r.modes[i].capacity = r.modes[i].rope = kFmax;
            break;
        case Plate::Thick:
            r.fvRk = r.modes[thick].capacity;
            r.governing = r.modes[thick].formula;
            r.rope = thickRope;
            // The rope part of this triple already reads kFmax, because Plain made it.
            r.modes[0].capacity = kFmax;
            r.modes[1].capacity = r.modes[1].rope = kFmax;
            break;
        case Plate::Between: {
            // The weight of the thin-plate value falls from 1 at t = 0.5 d to 0 at t = d, so the
            // capacity has no jump at either limit. With t = 6 and d = 10 it is 0.8: a thin value
            // of 6000 and a thick one of 10000 give 6800.
            const double w = 2.0 * (1.0 - t / d);
            const double thickCap = r.modes[thick].capacity;
            r.fvRk = thickCap + w * (r.modes[thin].capacity - thickCap);
            r.rope = thickRope + w * (thinRope - thickRope);
            r.governing = r.modes[thick].formula;
            // Set in this case alone, so a value other than 0 tells that fvRk was interpolated.
            r.governingThin = r.modes[thin].formula;
            break;
        }
    }
}

// Zero capacity in every triple: what a joint whose thicknesses, strengths or diameter are not
// positive answers, so that no mode reads as unlimited and nothing divides by zero.
ForbCapacityResult Refused() {
    ForbCapacityResult r;
    for (ForbFailureMode& m : r.modes) m = {0, 0.0, 0.0};
    return r;
}

bool Positive(double v) {
    // NaN fails the comparison and infinity the second test.
    return v > 0.0 && std::isfinite(v);
}

bool Usable(const ForbCapacityInput& in, double fh, double t) {
    // my may be 0: the formulas made of sqrt(my) alone then give 0, and so does the joint where
    // such a mode applies. t1 is tested besides t because it can be the plate's thickness, which
    // CombinePlate needs.
    return Positive(in.d) && Positive(fh) && Positive(t) && Positive(in.t1) && in.my >= 0.0 &&
           std::isfinite(in.my) && in.fax >= 0.0 && in.r >= 0.0;
}

bool UsableTimber(const ForbCapacityInput& in) {
    return Usable(in, in.fh1, in.t1) && Positive(in.fh2) && Positive(in.t2) && Positive(in.beta);
}

}  // namespace

ForbCapacityResult CapacitySingleShear(const ForbCapacityInput& in) {
    if (!UsableTimber(in)) return Refused();
    const double fh1 = in.fh1, b = in.beta, t1 = in.t1, t2 = in.t2, d = in.d, my = in.my;
    const double o = t2 / t1;
    ForbCapacityResult r;
    r.modes[0] = Plain(1, in.v * fh1 * t1 * d);
    r.modes[1] = Plain(2, in.v * in.fh2 * t2 * d);
    // The factor v belongs to x and so also scales the limit r x, but not fax / 4.
    r.modes[2] = WithRope(
        in, 3,
        in.v * fh1 * t1 * d / (1.0 + b) *
            (std::sqrt(b + 2.0 * b * b * (1.0 + o + o * o) + b * b * b * o * o) - b * (1.0 + o)));
    r.modes[3] = WithRope(
        in, 4,
        in.v * 1.05 * fh1 * t1 * d / (2.0 + b) *
            (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * my / (fh1 * d * t1 * t1)) - b));
    r.modes[4] = WithRope(in, 5,
                          in.v * 1.05 * fh1 * t2 * d / (1.0 + 2.0 * b) *
                              (std::sqrt(2.0 * b * b * (1.0 + b) +
                                         4.0 * b * (1.0 + 2.0 * b) * my / (fh1 * d * t2 * t2)) -
                               b));
    // With beta = 1 the first root is 1, leaving 1.15 sqrt(2 my fh1 d).
    r.modes[5] = WithRope(
        in, 6, in.v * 1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * my * fh1 * d));
    const int w = Weakest(r, {0, 1, 2, 3, 4, 5});
    r.fvRk = r.modes[w].capacity;
    r.governing = r.modes[w].formula;
    r.rope = LeastRope(r, {2, 3, 4, 5});
    return r;
}

ForbCapacityResult CapacityDoubleShear(const ForbCapacityInput& in) {
    if (!UsableTimber(in)) return Refused();
    const double fh1 = in.fh1, b = in.beta, t1 = in.t1, d = in.d, my = in.my;
    ForbCapacityResult r;
    r.modes[0] = Plain(7, in.v * fh1 * t1 * d);
    // The middle member's embedment serves two shear planes, hence half of it for each.
    r.modes[1] = Plain(8, in.v * 0.5 * in.fh2 * in.t2 * d);
    r.modes[2] = WithRope(
        in, 9,
        in.v * 1.05 * fh1 * t1 * d / (2.0 + b) *
            (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * my / (fh1 * d * t1 * t1)) - b));
    r.modes[3] = WithRope(
        in, 10, in.v * 1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * my * fh1 * d));
    r.modes[4] = Unused();
    r.modes[5] = Unused();
    const int w = Weakest(r, {0, 1, 2, 3});
    r.fvRk = r.modes[w].capacity;
    r.governing = r.modes[w].formula;
    r.rope = LeastRope(r, {2, 3});
    return r;
}

ForbCapacityResult CalcCapacitySteelSingle(const ForbCapacityInput& in) {
    if (!Usable(in, in.fh2, in.t2)) return Refused();
    const double fh = in.fh2, t = in.t2, d = in.d, my = in.my;
    ForbCapacityResult r;
    r.modes[0] = Plain(11, in.v * 0.4 * fh * t * d);
    r.modes[1] = WithRope(in, 12, in.v * 1.15 * std::sqrt(2.0 * my * fh * d));
    // Formula 15 stands before 13 and 14, so the number cannot be derived from the triple's index.
    r.modes[2] = Plain(15, in.v * fh * t * d);
    r.modes[3] =
        WithRope(in, 13, in.v * fh * t * d * (std::sqrt(2.0 + 4.0 * my / (fh * d * t * t)) - 1.0));
    r.modes[4] = WithRope(in, 14, in.v * 2.3 * std::sqrt(my * fh * d));
    r.modes[5] = Unused();
    CombinePlate(r, in.t1, d, {2, 3, 4}, {3, 4});
    return r;
}

ForbCapacityResult CalcCapacitySteelCentre(const ForbCapacityInput& in) {
    if (!Usable(in, in.fh1, in.t1)) return Refused();
    const double fh = in.fh1, t = in.t1, d = in.d, my = in.my;
    ForbCapacityResult r;
    r.modes[0] = Plain(16, in.v * fh * t * d);
    r.modes[1] =
        WithRope(in, 17, in.v * fh * t * d * (std::sqrt(2.0 + 4.0 * my / (fh * d * t * t)) - 1.0));
    r.modes[2] = WithRope(in, 18, in.v * 2.3 * std::sqrt(my * fh * d));
    r.modes[3] = r.modes[4] = r.modes[5] = Unused();
    const int w = Weakest(r, {0, 1, 2});
    r.fvRk = r.modes[w].capacity;
    r.governing = r.modes[w].formula;
    r.rope = LeastRope(r, {1, 2});
    return r;
}

ForbCapacityResult CalcCapacitySteelOuter(const ForbCapacityInput& in) {
    if (!Usable(in, in.fh2, in.t2)) return Refused();
    const double fh = in.fh2, t = in.t2, d = in.d, my = in.my;
    ForbCapacityResult r;
    r.modes[0] = Plain(19, in.v * 0.5 * fh * t * d);
    r.modes[1] = WithRope(in, 20, in.v * 1.15 * std::sqrt(2.0 * my * fh * d));
    // The same value as triple 0, kept under its own number so that either kind of plate has its
    // embedment mode.
    r.modes[2] = Plain(21, in.v * 0.5 * fh * t * d);
    r.modes[3] = WithRope(in, 22, in.v * 2.3 * std::sqrt(my * fh * d));
    r.modes[4] = r.modes[5] = Unused();
    CombinePlate(r, in.t1, d, {2, 3}, {3});
    return r;
}

}  // namespace Forb

}  // namespace jointcalc
