/*
 * Connects a timber material record to the numbered binding columns that its form, report and
 * clipboard body share. Columns 0 to 16 are fixed by a table, while column 17 depends on the bound
 * material. BindRecord therefore settles column 17 after the base class has bound the record.
 */
#include "programs/beamcalc/engine/RodOvoviMaterInfo.h"

#include "statics/StaticsRun.h"
#include "timber/TreMaterVxRec.h"

namespace {
// The record column of each binding column 0 to 16.
constexpr int kColumns[17] = {TREMAT_KIND,           TREMAT_CLASS,   TREMAT_SERVICE, TREMAT_GAMMA_M,
                              TREMAT_GAMMA_FACTOR,   TREMAT_FMK,     TREMAT_FT0K,    TREMAT_FT90K,
                              TREMAT_FC0K,           TREMAT_FC90K,   TREMAT_FVK,     TREMAT_E005,
                              TREMAT_E0MEAN,         TREMAT_E90MEAN, TREMAT_GMEAN,   TREMAT_RHOK,
                              TREMAT_STRENGTH_FACTOR};
}  // namespace

int CRodOvoviMaterInfo::GetListType() const {
    return kListMaterials;
}

void CRodOvoviMaterInfo::MapColumns() {
    for (int c = 0; c < 17; ++c) MapColumn(c, kColumns[c]);
}

void CRodOvoviMaterInfo::BindRecord(CVxDataSource* root, CVxRecord* record) {
    CRecordBindingInfo::BindRecord(root, record);
    UpdateSolidColumns();
}

CTreMaterVxRec* CRodOvoviMaterInfo::GetMaterial() const {
    return dynamic_cast<CTreMaterVxRec*>(GetMainSource());
}

// Compares the wanted state with the present one and acts when they differ, so repeated calls
// neither map the column twice nor drop it twice. With no timber material bound the column counts
// as unwanted and is removed.
void CRodOvoviMaterInfo::UpdateSolidColumns() {
    CTreMaterVxRec* material = GetMaterial();
    const bool solid = material != nullptr && material->IsSolidTimber() != 0;
    const bool mapped = FindColumn(kMeanDensityColumn) != nullptr;
    if (solid && !mapped) MapColumn(kMeanDensityColumn, TREMAT_RHOMEAN);
    if (!solid && mapped) UnmapColumn(kMeanDensityColumn);
}

int CRodOvoviMaterInfo::IsStrengthClassAllowed(int classIndex) {
    CTreMaterVxRec* material = GetMaterial();
    return material != nullptr ? material->IsClassAvailable(classIndex) : 0;
}
