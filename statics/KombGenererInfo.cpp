/*
 * Feeds the combination-generation dialog: the load cases as rows to classify, and the run record
 * for the single reliability setting.
 */
#include "statics/KombGenererInfo.h"

#include "statics/LastKBRec.h"
#include "statics/LastVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

int CKombGenererInfo::GetListType() const {
    return kListLoadCases;
}

void CKombGenererInfo::MapColumns() {
    MapColumn(0, LAST_NAME);
    MapColumn(1, LASTKB_CATEGORY);
    MapColumn(2, LASTKB_DOMINANT);
}

void CPalitelighetInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    // A source that is no record gives no run, and the main source is then set to null.
    auto* record = dynamic_cast<CVxRecord*>(source);
    CVxRecord* run = record != nullptr ? GetTekRun(record) : nullptr;
    SetMainSource(run);
    if (GetMappedColumnCount() == 0) MapColumn(0, STATBJ_RELIABILITY);
}
