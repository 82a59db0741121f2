/*
 * Extends the continuous beam's node binding with the lateral-length column: SetRootSource maps it
 * onto the span a node row links, and CreateScratchRecord supplies a span record for it.
 */
#include "programs/beamcalc/engine/KnuteOpplTreBjeInfo.h"

#include "framework/data/VxRecordList.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"
#include "timber/TreStavVxElem.h"

void CKnuteOpplTreBjeInfo::SetRootSource(CVxDataSource* source) {
    CKnuteOpplKBInfo::SetRootSource(source);
    // The lookup keeps a repeated call from mapping the column twice.
    if (FindColumn(kLateralLengthColumn) == nullptr)
        MapColumn(kLateralLengthColumn, KNOPP_MEMBER, TRESTAV_LENGTH_LT,
                  RunListOf(source, kListMembers));
}

CVxRecord* CKnuteOpplTreBjeInfo::CreateScratchRecord(int spreadColumn) {
    if (spreadColumn == kLateralLengthColumn) {
        CVxRecordList* spans = RunListOf(GetRootSource(), kListMembers);
        return spans != nullptr ? spans->CreateRecord(-1, -1) : nullptr;
    }
    return CKnuteOpplKBInfo::CreateScratchRecord(spreadColumn);
}
