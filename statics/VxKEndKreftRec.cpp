#include "statics/VxKEndKreftRec.h"

#include "platform/archive.h"

VX_IMPLEMENT_SERIAL(CVxKEndKreftRec, CVxEndKreftRec, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kFixedEndForces = 3;
}

CVxKEndKreftRec::CVxKEndKreftRec() : m_forces(2, 3) {}

void CVxKEndKreftRec::Reset() {
    m_forces.Resize(2, 3);
}

void CVxKEndKreftRec::Add(const CVxMatrise& matrix, int endCode) {
    if (endCode != kFixedEndForces || matrix.GetRows() != 2 || matrix.GetColumns() != 3) return;
    m_forces.SetSum(m_forces, matrix);
}

const CVxMatrise* CVxKEndKreftRec::GetMatrix(int) {
    return &m_forces;
}

void CVxKEndKreftRec::Serialize(CArchive& ar) {
    CVxEndKreftRec::Serialize(ar);
    m_forces.Serialize(ar);
}
