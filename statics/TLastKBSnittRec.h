// The section forces of one section point for one load case of the beam (list 133): 1 M (N·mm),
// 2 V (N), 3 the near-support shear correction (N).
#pragma once

#include "statics/TLastSnittRec.h"

class CVxMatrise;

enum TLastKBSnittColumn {
    TLASTSNITT_MOMENT = 1,      // M, N·mm
    TLASTSNITT_SHEAR = 2,       // V, N
    TLASTSNITT_CORRECTION = 3,  // near-support shear correction, N
};

// A load case's values at a section point: moment (N·mm), shear (N) and the near-support shear
// correction (N), columns 1 to 3 of its record.
struct SectionCaseValues {
    float m, v, c;
};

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
    // What AddEndForces (with the end-force matrix itself) and AddRow do to the record's values,
    // done to values held elsewhere.
    static void AddEndForces(SectionCaseValues& s, const CVxMatrise& F, float x);
    static void AddRow(SectionCaseValues& s, const CVxMatrise& row);

    float v[4] = {};  // columns 1 to 3 by id
};

// Columns 1 to 3 of a load case's section record as GetFloat reads them: directly from the
// beam's own record (the superposition reads them for every entry at every section point).
inline SectionCaseValues ReadSectionCaseValues(CVxRecord* r) {
    if (r->IsExactly(RUNTIME_CLASS(CTLastKBSnittRec))) {
        const float* v = static_cast<CTLastKBSnittRec*>(r)->v;
        return {v[TLASTSNITT_MOMENT], v[TLASTSNITT_SHEAR], v[TLASTSNITT_CORRECTION]};
    }
    return {r->GetFloat(TLASTSNITT_MOMENT), r->GetFloat(TLASTSNITT_SHEAR),
            r->GetFloat(TLASTSNITT_CORRECTION)};
}
