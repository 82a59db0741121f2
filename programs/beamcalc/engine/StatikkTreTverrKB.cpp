/*
 * Reduces the check results of one section point to four maxima and stores them in its summary
 * record. CStatikkTreStavKB calls it for each section point once the member summary is written.
 */
#include "programs/beamcalc/engine/StatikkTreTverrKB.h"

#include <algorithm>

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapTverrResult.h"

VX_IMPLEMENT_SERIAL(CStatikkTreTverrKB, CStatikkTverr, 510 | VERSIONABLE_SCHEMA)

int CStatikkTreTverrKB::SummariseSection() {
    float largest[4] = {0, 0, 0, 0};
    CVxRecord* section = GetOwnerRecord();
    CVxRecordList** results =
        section != nullptr ? section->GetSubListPtr(kListSectionCheckResults) : nullptr;
    ForEachRecord(results != nullptr ? *results : nullptr, [&](CVxRecord* r) {
        // Columns are maximised separately, so the four values may stem from different results;
        // 0.35, 0.8 and 0.6 in one column leave 0.8.
        for (int i = 0; i < 4; ++i)
            largest[i] = std::max(largest[i], r->GetFloat(kSummaryColumns[i]));
    });
    EnsureSummary();
    if (CTreEuroTverrResult* summary = GetSummary())
        for (int i = 0; i < 4; ++i) summary->SetFloat(largest[i], kSummaryColumns[i]);
    return 1;
}
