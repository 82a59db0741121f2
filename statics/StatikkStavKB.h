// The statics object of a beam span (the one record of the member's list 146): the distance to
// axis S (column 0, mm), the span's flexibility from L, I and E, the positions of the span's
// ends at the support faces, the span's validation, and the displacements of the
// serviceability combinations: the curvature at the section points loads the span as a simply
// supported beam (conjugate beam), three load states one after the other, a cantilever is
// turned by the rotation of its support, and the span rows take the extremes.
#pragma once

#include "statics/StatikkStav.h"

class CGenForskyRec;
class CKombVxRec;
class CVxRecordList;

enum StatikkStavKBColumn {
    STATSTAV_AXIS_S = 0,  // distance to axis S, mm
};

// Which end of a span the cantilever correction looks at.
enum CantileverEnd { kFreeAtEnd = 0, kFreeAtStart = 1 };

class CStatikkStavKB : public CStatikkStav {
    VX_DECLARE_SERIAL(CStatikkStavKB)
public:
    void DeclareColumns(CVxDataExchange& dx) override;

    // With the flag set hands L, I (the geometry at x = 0) and E (the material) to the first
    // stiffness record; 1. Without the flag 0.
    int CalcStiffness(CStavVxElem* member, CVxRecordList* stiffness, int flag) override;
    // The member's relay passes no combination (0): every serviceability combination with mode 1.
    int CalcDeflections(CStavVxElem* member, int combination, int mode) override;
    int FillSpanDeflections(CStavVxElem* member, int combination, int mode) override;
    // 1805 without a start or end node, 1806 without material, 1807 without a geometry at x = 0,
    // else 0.
    int Validate(CStavVxElem* member) override;

    // The displacements of one combination, or (mode 1) of every serviceability combination:
    // each section's record turns its moments into curvatures, then for each pass the conjugate
    // beam gives the displacement at every section and the end rotations at the first and last
    // section. 0 when a section has no record or reports a message, or no combination was
    // handled.
    int CalcDeflections(CStavVxElem* member, CKombVxRec* combination, int mode);
    // The span rows: mode 1 empties list 145 and starts it with the row of the extremes over all
    // serviceability combinations (and resets every section's extreme record); each
    // combination's row (found by its link or appended) takes every section's record, in mode 1
    // also the extremes do. 1 when every merge was accepted.
    int FillSpanDeflections(CStavVxElem* member, CKombVxRec* combination, int mode);
    // When the chosen end is a cantilever end (support type 0), turns the span about its
    // support so that its slope there meets the neighbouring span's: θ = −(neighbour's end
    // rotation, passes 1 and 3 exchanged) − (own end rotation at the support), added as θ·x
    // (free end node) or θ·(L − x) (free start node). 1 when applied, 0 when the end is not a
    // cantilever end.
    int AddCantileverRotation(CStavVxElem* member, CantileverEnd end, CKombVxRec* combination,
                              int mode);
    static int GetDeflectionPassCount() { return 3; }

    // The positions of the span's start and end by the span-end flags (ConjugateBeam.h), mm:
    // relative to the start node unless the flag 2 asks for the beam position.
    float GetStartPosition(int flags);
    float GetEndPosition(int flags);

    float m_axisS = 0;

private:
    CStavVxElem* GetMember() const;
};
