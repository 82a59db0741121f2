/*
 * Points the dialog's two bindings at the report settings found below a new root. Each
 * SetRootSource runs the base first, then sets its main source and unmaps the old columns before
 * mapping its own, so that a second root does not add to the mapping of the first. Without a
 * settings record the main source is null.
 */
#include "programs/beamcalc/engine/RodOvoviUtsInfo.h"

#include "framework/data/VxRecordList.h"
#include "programs/beamcalc/engine/RodOvoviUtsRec.h"
#include "statics/KombVxRec.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {
CRodOvoviUtsRec* SettingsBelow(CVxDataSource* root) {
    CVxRecordList* list = RunListOf(root, kListPrintSettings);
    return list != nullptr ? DynamicDowncast<CRodOvoviUtsRec>(list->GetHead()) : nullptr;
}
}  // namespace

void CRodOvoviUtsInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    SetMainSource(SettingsBelow(source));
    UnmapAllColumns();
    MapColumn(0, CRodOvoviUtsRec::kUtilisationColumn);
}

void CRodOvoviKombUtsInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    CRodOvoviUtsRec* settings = SettingsBelow(source);
    SetMainSource(settings != nullptr ? settings->GetCombinationChoices() : nullptr);
    UnmapAllColumns();
    CVxRecordList* combinations = RunListOf(source, kListCombinations);
    MapColumn(0, KOMBVALG_COMBINATION, KOMB_NAME, combinations);
    MapColumn(1, KOMBVALG_COMBINATION, KOMB_TYPE, combinations);
    // Record column 7 lands on binding column 7 - 6 + 2 = 3.
    for (int c = KOMBVALGTRE_UTILISATIONS; c <= KOMBVALGTRE_STRENGTHS; ++c)
        MapColumn(c - KOMBVALGTRE_UTILISATIONS + 2, c);
}
