// The end forces of a beam member for one load case (list 132): a 2 × 3 matrix, rows start and
// end, columns end moment (N·mm), end reaction (N, upward) and section shear at the end (N). It
// is stored after the record.
#pragma once

#include "statics/VxEndKreftRec.h"
#include "statics/VxMatrise.h"

class CVxKEndKreftRec : public CVxEndKreftRec {
    VX_DECLARE_SERIAL(CVxKEndKreftRec)
public:
    CVxKEndKreftRec();
    void Reset() override;
    // Only code 3 (the fixed-end forces of the loads) adds; other codes add nothing.
    void Add(const CVxMatrise& matrix, int endCode) override;
    const CVxMatrise* GetMatrix(int endCode) override;
    void Serialize(CArchive& ar) override;

private:
    CVxMatrise m_forces;
};
