#include "statics/VxKStivhetRec.h"

#include "platform/archive.h"

VX_IMPLEMENT_SERIAL(CVxKStivhetRec, CVxStivhetRec, 510 | VERSIONABLE_SCHEMA)

CVxKStivhetRec::CVxKStivhetRec() : m_flexibility(2, 2), m_stiffness(2, 2) {}

void CVxKStivhetRec::SetFlexibility(float length, float inertia, float modulus) {
    const double f = static_cast<double>(length) /
                     (3.0 * static_cast<double>(inertia) * static_cast<double>(modulus));
    const float cut = static_cast<float>(f);
    m_flexibility.Resize(2, 2);
    m_flexibility.Element(0, 0) = f;
    m_flexibility.Element(1, 1) = cut;
    m_flexibility.Element(0, 1) = m_flexibility.Element(1, 0) = -cut / 2.0;
    m_stiffness.Resize(2, 2);
    m_code = m_flexibility.Invert(m_stiffness);
    m_valid = m_code == CVxMatrise::kInvertDone ? 1 : 0;
    if (m_valid == 0) m_stiffness.Clear();
}

const CVxMatrise* CVxKStivhetRec::GetStiffnessMatrix() {
    return m_valid != 0 ? &m_stiffness : nullptr;
}

void CVxKStivhetRec::Serialize(CArchive& ar) {
    CVxStivhetRec::Serialize(ar);
    m_flexibility.Serialize(ar);
    m_stiffness.Serialize(ar);
    if (ar.IsLoading()) m_valid = m_stiffness.GetRows() == 2 ? 1 : 0;
}
