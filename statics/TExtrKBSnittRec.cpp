#include "statics/TExtrKBSnittRec.h"

#include "framework/data/ResultKind.h"
#include "statics/ResultColumns.h"
#include "statics/StaticsRun.h"
#include "statics/TKombKBSnittRec.h"

VX_IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, 510 | VERSIONABLE_SCHEMA)

using namespace result_columns;

namespace {
constexpr int kLastVersionWithoutPresence = 606;
}

void CTExtrKBSnittRec::DeclareColumns(CVxDataExchange& dx) {
    CTExtrBDSnittRec::DeclareColumns(dx);
    DeclareFloats(dx, v, TKOMBSNITT_MMAX_M, TKOMBSNITT_VMIN_C, "%.1f", kResultStatics,
                  {TKOMBSNITT_MMAX_M, TKOMBSNITT_MMIN_M, TKOMBSNITT_VMAX_M, TKOMBSNITT_VMIN_M});
}

bool CTExtrKBSnittRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CTExtrBDSnittRec::GetLoadFlags(ar, flags) || IsNewerThanProgram(ar)) return false;
    if (ArchiveFileVersion(ar) <= kLastVersionWithoutPresence) flags |= 2;
    return true;
}

void CTExtrKBSnittRec::Reset() {
    Fill(v, TKOMBSNITT_MMAX_M, TKOMBSNITT_VMIN_C, 0.0f);
    v[TKOMBSNITT_MMAX_M] = v[TKOMBSNITT_VMAX_V] = -kHuge;
    v[TKOMBSNITT_MMIN_M] = v[TKOMBSNITT_VMIN_V] = kHuge;
}

int CTExtrKBSnittRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    if (r->IsExactly(RUNTIME_CLASS(CTKombKBSnittRec))) {
        // A combination record of the beam's own class: its values read directly, as GetFloat
        // reads them.
        const float* p = static_cast<CTKombKBSnittRec*>(r)->v;
        if (v[TKOMBSNITT_MMAX_M] < p[TKOMBSNITT_MMAX_M])
            CopyGroup(v, CTKombKBSnittRec::kLargestMoment, p);
        if (v[TKOMBSNITT_MMIN_M] > p[TKOMBSNITT_MMIN_M])
            CopyGroup(v, CTKombKBSnittRec::kSmallestMoment, p);
        if (v[TKOMBSNITT_VMAX_V] < p[TKOMBSNITT_VMAX_V])
            CopyGroup(v, CTKombKBSnittRec::kLargestShear, p);
        if (v[TKOMBSNITT_VMIN_V] > p[TKOMBSNITT_VMIN_V])
            CopyGroup(v, CTKombKBSnittRec::kSmallestShear, p);
        return 1;
    }
    if (v[TKOMBSNITT_MMAX_M] < r->GetFloat(TKOMBSNITT_MMAX_M))
        CopyGroup(v, CTKombKBSnittRec::kLargestMoment, r);
    if (v[TKOMBSNITT_MMIN_M] > r->GetFloat(TKOMBSNITT_MMIN_M))
        CopyGroup(v, CTKombKBSnittRec::kSmallestMoment, r);
    if (v[TKOMBSNITT_VMAX_V] < r->GetFloat(TKOMBSNITT_VMAX_V))
        CopyGroup(v, CTKombKBSnittRec::kLargestShear, r);
    if (v[TKOMBSNITT_VMIN_V] > r->GetFloat(TKOMBSNITT_VMIN_V))
        CopyGroup(v, CTKombKBSnittRec::kSmallestShear, r);
    return 1;
}
