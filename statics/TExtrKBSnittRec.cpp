#include "statics/TExtrKBSnittRec.h"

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
    DeclareFloats(dx, v, 2, 13, "%.1f", 2, {2, 5, 9, 12});
}

bool CTExtrKBSnittRec::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CTExtrBDSnittRec::GetLoadFlags(ar, flags) || IsNewerThanProgram(ar)) return false;
    if (ArchiveFileVersion(ar) <= kLastVersionWithoutPresence) flags |= 2;
    return true;
}

void CTExtrKBSnittRec::Reset() {
    Fill(v, 2, 13, 0.0f);
    v[2] = v[8] = -kHuge;
    v[5] = v[11] = kHuge;
}

int CTExtrKBSnittRec::Merge(CVxRecord* r, int) {
    if (r == nullptr) return 0;
    if (r->IsExactly(RUNTIME_CLASS(CTKombKBSnittRec))) {
        // A combination record of the beam's own class: its values read directly, as GetFloat
        // reads them.
        const float* p = static_cast<CTKombKBSnittRec*>(r)->v;
        if (v[2] < p[2]) CopyGroup(v, CTKombKBSnittRec::kLargestMoment, p);
        if (v[5] > p[5]) CopyGroup(v, CTKombKBSnittRec::kSmallestMoment, p);
        if (v[8] < p[8]) CopyGroup(v, CTKombKBSnittRec::kLargestShear, p);
        if (v[11] > p[11]) CopyGroup(v, CTKombKBSnittRec::kSmallestShear, p);
        return 1;
    }
    if (v[2] < r->GetFloat(2)) CopyGroup(v, CTKombKBSnittRec::kLargestMoment, r);
    if (v[5] > r->GetFloat(5)) CopyGroup(v, CTKombKBSnittRec::kSmallestMoment, r);
    if (v[8] < r->GetFloat(8)) CopyGroup(v, CTKombKBSnittRec::kLargestShear, r);
    if (v[11] > r->GetFloat(11)) CopyGroup(v, CTKombKBSnittRec::kSmallestShear, r);
    return 1;
}
