/*
 * Answers the k_mod, service-class and section checks of the panel and steel-plate materials by
 * handing the record's own kind, with its type and service-class columns, to the Forb functions.
 * The six subclasses differ only in the kind their constructors put in m_nPanelKind.
 */
#include "TreMatEUPanelRec.h"

#include "PanelMaterials.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTreMatEUPanelRec, CTreMatEuroRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreMatEUParalFRec, CTreMatEUPanelRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreMatEUKryssFRec, CTreMatEUPanelRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreMatEUHaPlatRec, CTreMatEUPanelRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreMatEUSponPlRec, CTreMatEUPanelRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreMatEUOSB_PlRec, CTreMatEUPanelRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTreMatEUStalPlRec, CTreMatEUPanelRec, 510 | VERSIONABLE_SCHEMA)

void CTreMatEUPanelRec::DeclareColumns(CVxDataExchange& dx) {
    CTreMatEuroRec::DeclareColumns(dx);
    // Follows the base declaration so that the kind column ends up bound to m_nPanelKind, the
    // value the constructors set.
    RedeclareInt(dx, TREMAT_KIND, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, nullptr,
                 m_nPanelKind, 0, 0, 0, 0);
}

double CTreMatEUPanelRec::GetKmod(int durationClass) {
    return Forb::MaterialKmod(GetKind(), GetInt(TREMAT_CLASS), durationClass,
                              GetInt(TREMAT_SERVICE));
}

int CTreMatEUPanelRec::IsSteel() const {
    return m_nPanelKind == CTreNasjonalDefault::kSteelPlate ? 1 : 0;
}

// The argument is ignored: kind, panel type and service class alone decide, so CheckSectionKind
// can pass its table kind.
int CTreMatEUPanelRec::CheckServiceClass(int) {
    return static_cast<int>(
        Forb::CheckServiceClass(GetKind(), GetInt(TREMAT_CLASS), GetInt(TREMAT_SERVICE)));
}

int CTreMatEUPanelRec::CheckSectionKind(int tableKind) {
    if (const int id = CheckServiceClass(tableKind)) return id;
    return CTreMatEuroRec::CheckSectionKind(tableKind);
}

}  // namespace jointcalc
