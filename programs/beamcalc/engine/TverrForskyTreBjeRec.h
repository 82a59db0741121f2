// The displacement record of a timber beam's section point for one serviceability combination
// (list 144). Its curvatures take the effective modulus of the beam's first material for the
// combination's calculation type, with the combination's moment-weighted factors (A, B, C) for
// creep: E_0,mean of the material scaled as the EN 1995 material's effective modulus defines.
#pragma once

#include "statics/TverrForskyKBRec.h"

class CTKombSnittRec;
class CVxTverrElem;

class CTverrForskyTreBjeRec : public CTverrForskyKBRec {
    VX_DECLARE_SERIAL(CTverrForskyTreBjeRec)
public:
    // Curvatures M·1e6 / (E·I) of the largest-moment, smallest-moment and lower-factor moments
    // (columns 3, 8, 5; the first two change places on a cantilever member) with E the first
    // material's effective modulus; the modulus handed in is used only when the beam has no
    // timber material. `message` 0; answers column 3.
    float SetCurvatures(float modulus, int* message) override;

    // The effective modulus (MPa) of the first material of the run record for the combination
    // record: the material's E_0,mean for the combination's calculation type with the factors of
    // columns 7, 10 and 13; `fallback` when the run record has no timber material.
    float EffectiveModulus(CTKombSnittRec* forces, float fallback);

private:
    // The section point above the record (it may hang on the point's statics object).
    CVxTverrElem* GetSection();
};
