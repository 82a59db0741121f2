/*
 * BindRecord finds the run's first material and sets the root source, then leaves the column
 * mapping to BindMaterial, which can also be called alone and then does not set the root.
 */
#include "programs/sectioncalc/engine/TreTverrMatInfo.h"

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "timber/TreMaterVxRec.h"

namespace sectioncalc {

int HasMeanDensity(CTreMaterVxRec* material) {
    return material != nullptr && material->IsSolidTimber() != 0 ? 1 : 0;
}

bool CTreTverrMatInfo::BindRecord(CTreTverrAnalVxRec* run) {
    CTreMaterVxRec* material = run != nullptr ? run->GetFirstMaterial() : nullptr;
    if (material == nullptr) return false;
    SetRootSource(run);
    BindMaterial(material);
    return true;
}

void CTreTverrMatInfo::BindMaterial(CTreMaterVxRec* material) {
    SetMainSource(material);
    for (int s = kMatKind; s <= TREMAT_GAMMA_FACTOR - TREMAT_KIND; ++s)
        MapColumn(s, TREMAT_KIND + s);
    // Spread column 5 reads record column 8, and 15 reads 18.
    for (int s = kMatFirstValue; s <= kMatLastValue; ++s)
        MapColumn(s, TREMAT_FMK + (s - kMatFirstValue));
    MapColumn(kMatKsys, TREMAT_STRENGTH_FACTOR);
    // Unmapping matters on a rebind: a column mapped for solid timber would otherwise stay for
    // glulam.
    if (HasMeanDensity(material) != 0)
        MapColumn(kMatMeanDensity, TREMAT_RHOMEAN);
    else
        UnmapColumn(kMatMeanDensity);
}

}  // namespace sectioncalc
