// The statics of the continuous beam by the displacement method: one rotation unknown per
// supported node (every node but a cantilever end), the tridiagonal rotational stiffness matrix
// of the spans with the node springs, one solution per load case, pattern loading of the cases
// that combinations take span by span, superposition, envelopes and the deflection pass.
// Units: mm, N, N·mm, rad; rotations are stored clockwise positive, end moments are
// counter-clockwise positive on the span end, section moments sagging negative.
#pragma once

#include "statics/StaBjeBerRec.h"

class CEnkKombVxRec;
class CLastVxRec;
class CStatBjelkVxRec;
class CTridiagonalSystem;

class CBeamStiffnessAnalysis : public CBeamAnalysis {
public:
    // The analysis the calculation choices drive unless another is installed.
    static CBeamStiffnessAnalysis& Instance();

    // CBeamAnalysis: through the run record's operations, so program layers may override them.
    int RunStatics(CStatBjelkVxRec* run) override;
    int CalcDeflectionPass(CStatBjelkVxRec* run) override;
    int ShowsUltimateResults(CStatBjelkVxRec* run) override;

    // The whole run; 1 when every span stiffness, the factorisation and every case succeeded. A
    // span whose stiffness cannot be formed or a stiffness matrix that cannot be factored shows one
    // matrix message and ends the run with 0 before any case is solved. The temporary pattern
    // lists and the load cases' links to them are emptied on every exit (also when a cancel
    // unwinds the run), without undo items.
    int Run(CStatBjelkVxRec* run);
    // Rotations Θ = K⁻¹·D of one case (solved with the factored K, never an explicit inverse),
    // the span end forces, section forces and reactions; 1.
    int SolveLoadCase(CStatBjelkVxRec* run, CLastVxRec* loadCase, int m, int n,
                      const CTridiagonalSystem& K);
    // The case span by span in a pattern combination of type 4 that the case links to: one
    // temporary case takes the loads of each span in turn, is solved with the factored K and is
    // added into the pattern by the entry's factors; 0 when a span's solution failed.
    int SolvePatternLoading(CStatBjelkVxRec* run, CLastVxRec* loadCase, int m, int n,
                            CEnkKombVxRec* entry, const CTridiagonalSystem& K);
    // The extremes of the ultimate (0) and serviceability (1) combinations; 0 once a merge failed.
    int CalcEnvelopes(CStatBjelkVxRec* run);
    // Every span's deflections, the cantilever corrections at the two beam ends, and the span
    // rows; 0 once a span failed.
    int DeflectionPass(CStatBjelkVxRec* run);

    // A node spring is taken at most this many times the smallest diagonal stiffness of the spans
    // at the node: stiffer than that the node is fixed in all but rounding, and a larger ratio
    // makes the row elimination refuse the node's row as nearly singular.
    static constexpr double kSpringCapFactor = 1e8;
};
