// The formulas of the four single loads of a continuous-beam span (uniform, point, moment,
// trapezoidal): fixed-end forces, section parts, near-support shear corrections, splitting over
// spans and validation, as pure functions of numbers so that the load records only gather their
// columns and hand the results on.
//
// Units: mm, N and N·mm. A line load in kN/m is N/mm unchanged; a point load in kN and a moment
// load in kNm enter scaled by 1000 and 1000² (SingleLoadFromColumns does it). Positions are
// measured from the start of the load's own span. Arithmetic is in double precision.
// Signs: downward loads are positive, moment loads counter-clockwise positive.
//   End-force matrix F (2 × 3): row 0 the start end, row 1 the end end; column 0 the end moment
//   acting on the member, counter-clockwise positive (a downward load gives a positive start and
//   a negative end entry); column 1 the support reaction at that end, upward positive; column 2
//   is left 0 (the analysis fills it).
//   Section part (1 × 3): (moment about the section of the loads left of it, positive for
//   downward loads; minus their sum; 0). With the start-end part F(0,0) − F(0,1)·x and F(0,1)
//   it gives the section's moment (held hogging-positive) and shear.
//   Shear correction (1 × 3): (0, 0, c), c the reduction of the shear near a support.
#pragma once

#include <span>
#include <vector>

#include "statics/VxMatrise.h"

enum class SingleLoadType : int { Uniform = 0, Point = 1, Moment = 2, Trapezoid = 3 };

// One single load in N and mm.
struct SingleLoad {
    SingleLoadType type = SingleLoadType::Uniform;
    double a = 0.0;   // x1: position (left edge) from the span start; unused by the uniform load
    double d = 0.0;   // x2: extent of a trapezoidal load
    double q1 = 0.0;  // uniform or left-edge intensity (N/mm), point load P (N), moment M (N·mm)
    double q2 = 0.0;  // right-edge intensity of a trapezoidal load (N/mm)
};

// Scaling of the record values into N and N·mm.
inline constexpr double kPointLoadToN = 1000.0;    // kN → N
inline constexpr double kMomentLoadToNmm = 1.0e6;  // kNm → N·mm
// A trapezoidal load shorter than this (mm) contributes nothing.
inline constexpr double kMinTrapezoidExtent = 1e-19;

// The load of a record's columns: type (column 0; any value other than 1, 2, 3 is uniform),
// x1, x2 (mm), q1/P/M (kN/m, kN or kNm), q2 (kN/m).
SingleLoad SingleLoadFromColumns(int type, double x1, double x2, double value1, double value2);

// The packed end-kind code of a span is kind(start) + 256 × kind(end); kind 0 is a cantilever
// end (no support), any other kind is supported.
inline int StartKind(int endKinds) {
    return endKinds % 256;
}
inline int EndKind(int endKinds) {
    return endKinds / 256;
}

// How the span is held, from the packed end-kind code. A span whose start is unsupported is a
// cantilever reaching to the left from its end support, whatever the end's kind.
enum class SpanHolding { BothEnds, CantileverRight, CantileverLeft };
SpanHolding HoldingOf(int endKinds);

// Fixed-end forces of the load on a span of length L > 0 with the given end kinds: F becomes the
// 2 × 3 end-force matrix and true is returned. False, F untouched, when the load contributes
// nothing (a trapezoidal load shorter than kMinTrapezoidExtent, or L ≤ 0). A trapezoidal load
// must lie on the span: split one that runs past its end first (SplitOverSpans).
bool FixedEndForces(const SingleLoad& load, double L, int endKinds, CVxMatrise& F);

// The load's part of the section forces at x (mm from the span start): row becomes 1 × 3. A
// point or moment load exactly at x belongs to the right side of the section and is not
// included. False, row untouched, for a trapezoidal load shorter than kMinTrapezoidExtent.
bool SectionPart(const SingleLoad& load, double x, CVxMatrise& row);

// Support faces and correction zone of one section. hs and he are the positions (mm from the
// span start) of the support faces at the start and at the end; h is the section's correction
// depth, and the zone reaches f = 2h from a face. Loads at a face count fully, loads at f from
// it not at all, linearly between.
struct ShearZone {
    double hs = 0.0;
    double he = 0.0;
    double h = 0.0;
};

// The load's part of the near-support shear correction at x: row becomes (0, 0, c). A side
// counts only when its end is supported. A zone of no length (f ≤ 0) gives c = 0. False, row
// untouched, for the moment load (it has no correction) and for a trapezoidal load shorter
// than kMinTrapezoidExtent.
bool ShearCorrection(const SingleLoad& load, double x, const ShearZone& zone, int endKinds,
                     CVxMatrise& row);

// One part of a split load: span 0 is the load's own span, 1 the next, and so on.
struct SplitPart {
    int span = 0;
    SingleLoad load;
};

// Splits a trapezoidal load that runs past the end of its span into one part per span it
// touches, each with the intensity interpolated at the cuts; a load whose left edge lies beyond
// its span moves to the following span. spanLengths[0] is the load's own span, then the spans
// that follow it. parts is emptied and filled; it stays empty when the load lies on its own span
// (uniform, point and moment loads never split). False, parts empty, when the load reaches past
// the last span given.
bool SplitOverSpans(const SingleLoad& load, std::span<const double> spanLengths,
                    std::vector<SplitPart>& parts);

// Where the load sits, for its validation.
struct LoadPlacement {
    bool hasMember = false;     // the span still exists
    bool hasStartNode = false;  // the span has its start node
    double memberLength = 0.0;  // mm
    double startNodeX = 0.0;    // position of the span's start node on the beam (mm)
    double beamEnd = 0.0;       // position of the beam's last node (mm)
};

// Message ids of the validation.
inline constexpr int kMsgLoadSpanDeleted = 1810;       // the load's span was deleted
inline constexpr int kMsgLoadOutsideSpan = 1811;       // the load lies outside its span
inline constexpr int kMsgTrapezoidPastBeamEnd = 1812;  // a trapezoidal load ends past the beam
inline constexpr int kMsgLoadWithoutExtent = 1819;     // a trapezoidal load of no extent

// 0 when the load may be calculated, else the message id. Negative positions and extents count
// as lying outside the span. A trapezoidal (partial) load shorter than kMinTrapezoidExtent is
// refused: the formulas would let it contribute nothing, and the user's load would be left out of
// the results without a word.
int ValidateLoad(const SingleLoad& load, const LoadPlacement& placement);
