// The stiffness of a beam member (list 131): the flexibility F of its two end rotations under
// end moments, f = L / (3·E·I) on the diagonal and -f/2 off it, and the stiffness K = F⁻¹. Both
// matrices are stored after the record.
#pragma once

#include "statics/VxMatrise.h"
#include "statics/VxStivhetRec.h"

class CVxKStivhetRec : public CVxStivhetRec {
    VX_DECLARE_SERIAL(CVxKStivhetRec)
public:
    CVxKStivhetRec();
    // L in mm, I in mm⁴, E in MPa. A failed inversion leaves the stiffness empty and keeps the
    // inversion's code; the run record shows the message when it assembles the beam.
    void SetFlexibility(float length, float inertia, float modulus) override;
    // 1 when the last SetFlexibility gave a stiffness, else 0.
    int IsStiffnessValid() const { return m_valid; }
    // The code of the last inversion (CVxMatrise::kInvertDone when it succeeded).
    int GetInversionCode() const { return m_code; }
    // K; null until a flexibility was inverted.
    const CVxMatrise* GetStiffnessMatrix() override;
    const CVxMatrise& GetFlexibility() const { return m_flexibility; }
    void Serialize(CArchive& ar) override;

private:
    CVxMatrise m_flexibility;
    CVxMatrise m_stiffness;
    int m_valid = 0;
    int m_code = CVxMatrise::kInvertDone;
};
