// The statics object of a timber beam's span (the one record of the member's list 146). It hands
// the ultimate section forces of the beam analysis to the EN 1995 checks: for every ultimate
// combination each section point gets a new section check input with the governing moment and
// shear turned by the section's rotation about the member axis, linked to the member check input
// of the combination, which takes the combination's load-duration class. After the checks it
// gathers the largest utilisations into the member summary (list 1313: one EN 1995 member check
// result holding 6.35 in column 22, 6.17/6.19 in 33, 6.18/6.20 in 34 and shear with torsion in
// 24) and has every section point do the same for its section.
#pragma once

#include "programs/beamcalc/engine/TreSummaryOwner.h"
#include "statics/StatikkStavKB.h"
#include "timber/TreKapStavResult.h"

class CKombVxRec;
class CTreKapStavRec;

class CStatikkTreStavKB : public TTreSummaryOwner<CStatikkStavKB, CTreEuroStavResult, 1313> {
    VX_DECLARE_SERIAL(CStatikkTreStavKB)
public:
    // The utilisation columns the summary keeps.
    static constexpr int kSummaryColumns[4] = {22, 33, 34, 24};
    // The statics hook for the check inputs: PrepareUlsSectionForces.
    int CreateCheckInputs(CKombVxRec* combination, int index) override;

    // The section check inputs of the ultimate combinations (type 0): the given combination, or
    // every combination of the run record when it is null. 0 when the member has no check input
    // for a combination or a section point has no forces of it; else 1.
    virtual int PrepareUlsSectionForces(CKombVxRec* combination, int index);
    // Empties the section check inputs (list 135) of every section point of the member; 1.
    virtual int ClearSectionCapacities();
    // The member summary from the member's check results of the ultimate combinations, then
    // every section point's summary; 1 when every section point answered 1.
    virtual int SummariseResults();

    // The load-duration class of a combination (0 P ... 4 I), as the timber combination works it
    // out (CKombRodOvoviRec::DurationClassOf).
    static int DurationClassOf(CVxRecord* combination);
    // The section rotation code (0, 1, 2, 3 for 0, 90, 180, 270 degrees about the member axis)
    // of the member's geometry at x = 0; 0 for a geometry without one.
    static int RotationOf(CStavVxElem* member);
    // Writes the governing moment M (kNm) and shear V (kN) into a section check input by the
    // rotation code: 0 M into column 5 and V into 6; 1 M into 4 and -V into 7; 2 -M into 5 and
    // -V into 6; 3 -M into 4 and V into 7.
    static void WriteRotatedForces(CVxRecord* input, int rotation, float moment, float shear);

private:
    CStavVxElem* Member() const;
    int PrepareCombination(CStavVxElem* member, CKombVxRec* combination, int rotation);
};
