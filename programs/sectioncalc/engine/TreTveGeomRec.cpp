#include "programs/sectioncalc/engine/TreTveGeomRec.h"

#include "timber/TreProfil.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomRec, CTreGeomVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreTveGeom_REKT_Rec, CTreTveGeomRec, 510 | VERSIONABLE_SCHEMA)

int CTreTveGeomRec::CheckSection() {
    return dynamic_cast<CTreProfil*>(GetLink(PROLIBGEOM_PROFIL)) != nullptr ? 0 : kTextNoSection;
}

}  // namespace sectioncalc
