/*
 * Turns a kind number into a new record of the matching class, for fastener geometry and material,
 * member material and connection nodes, and names the classes each of those lists can hold. An
 * unknown kind falls back to a base or default record, so the factories answer an object and not
 * null. The class functions must stay in step with the switches. SetFastenerKind instead works on
 * a record already in the run.
 */
#include "ForbRecordFactory.h"

#include "ForbRecordTypes.h"
#include "ForbinKnute_1skjElem.h"
#include "ForbinKnute_2skjElem.h"
#include "TreForbGeomRec.h"
#include "TreForbMatRec.h"
#include "TreMatEUPanelRec.h"
#include "framework/data/VxRecordClasses.h"
#include "framework/data/VxRecordList.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"

namespace jointcalc {

namespace Forb {

CVxRecord* CreateFastenerGeometry(int kind) {
    switch (kind) {
        case kNails:
            return new CTreForbGeomSpikerRec;
        case kBolts:
            return new CTreForbGeomBolterRec;
        case kScrews:
            return new CTreForbGeomSkruerRec;
        case kDowels:
            return new CTreForbGeomDyblerRec;
        case kStaples:
            return new CTreForbGeomKramperRec;
        default:
            return new CTreForbGeomRec;
    }
}

CVxRecord* CreateFastenerMaterial(int kind) {
    switch (kind) {
        case kNails:
            return new CTreForbMatSpikerRec;
        case kBolts:
            return new CTreForbMatBolterRec;
        case kScrews:
            return new CTreForbMatSkruerRec;
        case kDowels:
            return new CTreForbMatDyblerRec;
        case kStaples:
            return new CTreForbMatKramperRec;
        default:
            return new CTreForbMatRec;
    }
}

CVxRecord* CreateMemberMaterial(int kind) {
    switch (kind) {
        case kHardwood:
            return new CTreMatEUHardRec;
        case kGlulam:
            return new CTreMatEULimtreRec;
        case kLvl:
            return new CTreMatEUParalFRec;
        case kPlywood:
            return new CTreMatEUKryssFRec;
        case kHardboard:
            return new CTreMatEUHaPlatRec;
        case kParticleboard:
            return new CTreMatEUSponPlRec;
        case kOsb:
            return new CTreMatEUOSB_PlRec;
        case kSteelPlate:
            return new CTreMatEUStalPlRec;
        // Structural timber, kind 0, has no case of its own and comes here together with unknown
        // kinds; a new kind without a case would quietly become structural timber.
        default:
            return new CTreMatEUKonstrRec;
    }
}

CVxRecord* CreateConnectionNode(int kind) {
    switch (kind) {
        case 1:
            return new CForbinKnute_1skjElem;
        case 2:
            return new CForbinKnute_2skjElem;
        default:
            return new CForbinKnuteElem;
    }
}

void AddFastenerGeometryClasses(CVxRecordClasses& classes) {
    classes.Add<CTreForbGeomRec>();  // each kind's geometry derives from it
}

void AddFastenerMaterialClasses(CVxRecordClasses& classes) {
    classes.Add<CTreForbMatRec>();  // each kind's material derives from it
}

// Named one by one, not through a common base as the fastener classes are, so a new case in
// CreateMemberMaterial needs its line here too.
void AddMemberMaterialClasses(CVxRecordClasses& classes) {
    classes.Add<CTreMatEUKonstrRec>();
    classes.Add<CTreMatEUHardRec>();
    classes.Add<CTreMatEULimtreRec>();
    classes.Add<CTreMatEUParalFRec>();
    classes.Add<CTreMatEUKryssFRec>();
    classes.Add<CTreMatEUHaPlatRec>();
    classes.Add<CTreMatEUSponPlRec>();
    classes.Add<CTreMatEUOSB_PlRec>();
    classes.Add<CTreMatEUStalPlRec>();
}

void AddConnectionNodeClasses(CVxRecordClasses& classes) {
    classes.Add<CForbinKnuteElem>();  // the single- and double-shear nodes derive from it
}

CVxRecord* SetFastenerKind(CVxRecord* runRecord, int kind) {
    if (runRecord == nullptr) return nullptr;
    CVxRecordList** member = runRecord->GetSubListPtr(kListFastenerGeometry);
    CVxRecord* geometry = member != nullptr && *member != nullptr ? (*member)->GetHead() : nullptr;
    if (geometry == nullptr) return nullptr;
    // The change replaces the record, so the answer of ChangeInt is passed on; the pointer found
    // above must not be used after this call.
    return geometry->ChangeInt(kind, 0, nullptr, FGEOM_KIND);
}

}  // namespace Forb

}  // namespace jointcalc
