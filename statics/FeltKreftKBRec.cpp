#include "statics/FeltKreftKBRec.h"

#include "framework/data/ResultKind.h"
#include "statics/KombVxRec.h"
#include "statics/ResultColumns.h"
#include "statics/StaticsRun.h"
#include "statics/TKombKBSnittRec.h"

VX_IMPLEMENT_SERIAL(CFeltKreftKBRec, CFeltKreftVxRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

void CFeltKreftKBRec::DeclareColumns(CVxDataExchange& dx) {
    CFeltKreftVxRec::DeclareColumns(dx);
    DeclareFloats(dx, v, FELTKREFT_X, FELTKREFT_X, "%.0f", kResultStatics);
    DeclareFloats(dx, v, FELTKREFT_MF, FELTKREFT_VH, "%.1f", kResultStatics,
                  {FELTKREFT_MF, FELTKREFT_MV, FELTKREFT_MH});
    DeclareString(dx, m_marker, FELTKREFT_MARKER, 0, kResultStatics, "");
}

int CFeltKreftKBRec::Reset() {
    auto* combination = DynamicDowncast<CKombVxRec>(GetLink(RESULT_LINK));
    Fill(v, FELTKREFT_X, FELTKREFT_VH, 0.0f);
    if (combination == nullptr || combination->IsCalculated()) {
        v[FELTKREFT_MF] = kHuge;
        m_peak = -kHuge;
    }
    m_rising = false;
    return 1;
}

int CFeltKreftKBRec::TakeSection(CVxRecord* r, int section, int count, float x, int) {
    if (r == nullptr) return 0;
    const float h = r->GetFloat(TKOMBSNITT_MMAX_M);
    const float d = r->GetFloat(TKOMBSNITT_MMIN_M);
    if (section == 0) {
        v[FELTKREFT_MV] = h;
        v[FELTKREFT_VV] = r->GetFloat(TKOMBSNITT_VMAX_V);
        m_rising = false;
    } else if (m_rising && h < m_previous) {
        m_rising = false;
        if (m_previous > m_peak) m_peak = m_previous;
    } else if (!m_rising && h > m_previous) {
        m_rising = true;
    }
    m_previous = h;
    if (v[FELTKREFT_MF] > d) {
        v[FELTKREFT_MF] = d;
        v[FELTKREFT_X] = x;
    }
    if (section == count - 1) {
        v[FELTKREFT_MH] = h;
        v[FELTKREFT_VH] = r->GetFloat(TKOMBSNITT_VMIN_V);
        m_marker = (h >= m_peak && v[FELTKREFT_MV] >= m_peak) ? "  " : "**";
    }
    return 1;
}
