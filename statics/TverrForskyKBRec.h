// The displacement record of a beam section point for one serviceability combination (list 144).
// Columns (mm, 1/mm and rad; shown only while the deflections are valid):
//   1, 7, 2  displacements of the largest-moment, favourable and smallest-moment states
//            (calculation types 1, 2, 3 of AddByType);
//   4, 6, 9  the end rotations of those passes (types -1, -2, -3);
//   3, 5, 8  the curvatures of the largest-moment, favourable and smallest-moment states.
// A cantilever member reads the curvatures of its two load states the other way round.
#pragma once

#include "statics/TverrForskyExtKBRec.h"

// By state: MMAX the largest-moment, FAV the favourable, MMIN the smallest-moment state.
enum TverrForskyKBColumn {
    TVERRFORSKY_DISPLACEMENT_MMAX = 1,
    TVERRFORSKY_DISPLACEMENT_MMIN = 2,
    TVERRFORSKY_CURVATURE_MMAX = 3,
    TVERRFORSKY_ROTATION_MMAX = 4,
    TVERRFORSKY_CURVATURE_FAV = 5,
    TVERRFORSKY_ROTATION_FAV = 6,
    TVERRFORSKY_DISPLACEMENT_FAV = 7,
    TVERRFORSKY_CURVATURE_MMIN = 8,
    TVERRFORSKY_ROTATION_MMIN = 9,
};

class CKombVxRec;
class CTKombSnittRec;
class CVxTverrElem;

class CTverrForskyKBRec : public CTverrForskyExtKBRec {
    VX_DECLARE_SERIAL(CTverrForskyKBRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    // Curvatures M·1e6 / (E·I) (1/mm) from the section's combination record (kNm) of the same
    // combination and the second moment of area of the section's geometry (mm⁴, column 4); E in
    // MPa. Answers column 3 and sets `message` to 0.
    float SetCurvatures(float modulus, int* message) override;
    // The same with the section point the record hangs on, the combination it links and the end
    // code of the point's member at hand (the deflection pass has them).
    float SetCurvaturesAt(CVxTverrElem* section, CKombVxRec* combination, int memberEndCode,
                          float modulus, int* message);
    // The same with the section point's record of the combination found already (null: none).
    float SetCurvaturesFrom(CTKombSnittRec* combinationRecord, CVxTverrElem* section,
                            int memberEndCode, float modulus, int* message);
    // Columns 1, 7, 2, 4, 6, 9 := 0.
    int Reset() override;
    int AddByType(double value, int type) override;
    double GetByType(int type, int swap) override;

    // The curvatures of M (kNm) with E (MPa) and I (mm⁴); for a cantilever member the largest-
    // and smallest-moment states change places.
    void TakeCurvatures(float largestMoment, float smallestMoment, float favourable, float modulus,
                        float inertia, bool cantilever);
    // 0 when both ends of the packed end-kind code are supported, else 1.
    static int IsCantileverCode(int code);
    // The share of the curvature-area of the type between x0 and x at the span ends: v = the
    // curvature of the type · |x - x0| / 2; `endShare` := x·v/L; answers v·(L - x)/L.
    double SplitToEnds(double* endShare, double length, double x, double x0, int type);
    // x·k1 up to x1, (L - x)·k2 from x2 on, 0 between.
    static double EndZoneValue(double length, double x1, double x2, double x, double k1, double k2);

    float w[10] = {};  // columns 3 to 9 by id
};
