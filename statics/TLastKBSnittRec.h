// The section forces of one section point for one load case of the beam (list 133): 1 M (N·mm),
// 2 V (N), 3 the near-support shear correction (N).
#pragma once

#include "statics/TLastSnittRec.h"

class CVxMatrise;

class CTLastKBSnittRec : public CTLastSnittRec {
    VX_DECLARE_SERIAL(CTLastKBSnittRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void Reset() override;
    // With the end-force matrix F of the record (code 3): M += F(0,0) - F(0,1)·x, V += F(0,1).
    void AddEndForces(CVxRecord* endForces, float x) override;
    // Columns 1-3 += the 1 × 3 row.
    void AddRow(const CVxMatrise& row) override;
    // Columns 1-3 take the 1 × 3 row as corrections: each moves its value towards zero and stops
    // there; a value of 0 takes the correction whole.
    void AddClamped(const CVxMatrise& row) override;
    // One clamped addition of a to the value v.
    static float Clamped(float v, float a);

    float v[4] = {};  // columns 1 to 3 by id
};
