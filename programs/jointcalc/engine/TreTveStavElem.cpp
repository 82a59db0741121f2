/*
 * Supplies a connected member's material link and cross-section size. Both size getters share one
 * cast lookup, so a section of another type counts as none.
 */
#include "TreTveStavElem.h"

#include "TreTveGeomRec.h"
#include "statics/StaticsRun.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreTveStavElem, CTreForStavElem, 510 | VERSIONABLE_SCHEMA)

CVxRecord* CTreTveStavElem::ResolveLink(int column, int storedIndex) {
    // Any negative index falls back to the member's own: member 1 with -1 stored resolves to
    // material 1, while a stored 0 stays 0.
    if (column == STAV_MATERIAL)
        return ResolveInRunList(this, kListMaterials, storedIndex < 0 ? GetIndex() : storedIndex);
    return CTreForStavElem::ResolveLink(column, storedIndex);
}

CTreTveGeomRec* CTreTveStavElem::GetSectionAtStart() {
    return dynamic_cast<CTreTveGeomRec*>(GetSectionGeometry(0.0f, false));
}

double CTreTveStavElem::GetWidth() {
    CTreTveGeomRec* section = GetSectionAtStart();
    return section != nullptr ? section->GetWidth() : 0.0;
}

double CTreTveStavElem::GetThickness() {
    CTreTveGeomRec* section = GetSectionAtStart();
    return section != nullptr ? section->GetThickness() : 0.0;
}

}  // namespace jointcalc
