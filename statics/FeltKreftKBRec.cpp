#include "statics/FeltKreftKBRec.h"

#include "statics/KombVxRec.h"
#include "statics/ResultColumns.h"

VX_IMPLEMENT_SERIAL(CFeltKreftKBRec, CFeltKreftVxRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

void CFeltKreftKBRec::DeclareColumns(CVxDataExchange& dx) {
    CFeltKreftVxRec::DeclareColumns(dx);
    DeclareFloats(dx, v, 1, 1, "%.0f", 2);
    DeclareFloats(dx, v, 2, 6, "%.1f", 2, {2, 3, 5});
    DeclareString(dx, m_marker, 7, 0, 2, "");
}

int CFeltKreftKBRec::Reset() {
    auto* combination = DynamicDowncast<CKombVxRec>(GetLink(0));
    Fill(v, 1, 6, 0.0f);
    if (combination == nullptr || combination->IsCalculated()) {
        v[2] = kHuge;
        m_peak = -kHuge;
    }
    m_rising = false;
    return 1;
}

int CFeltKreftKBRec::TakeSection(CVxRecord* r, int section, int count, float x, int) {
    if (r == nullptr) return 0;
    const float h = r->GetFloat(2);  // largest-moment group
    const float d = r->GetFloat(5);  // smallest-moment group
    if (section == 0) {
        v[3] = h;
        v[4] = r->GetFloat(8);
        m_rising = false;
    } else if (m_rising && h < m_previous) {
        m_rising = false;
        if (m_previous > m_peak) m_peak = m_previous;
    } else if (!m_rising && h > m_previous) {
        m_rising = true;
    }
    m_previous = h;
    if (v[2] > d) {
        v[2] = d;
        v[1] = x;
    }
    if (section == count - 1) {
        v[5] = h;
        v[6] = r->GetFloat(11);
        m_marker = (h >= m_peak && v[3] >= m_peak) ? "  " : "**";
    }
    return 1;
}
