#include "timber/TreNasjonalDefault.h"

#include "timber/StrengthClassTables.h"
#include "timber/TreMaterVxRec.h"

VX_IMPLEMENT_DYNAMIC(CTreNasjonalDefault, CObject)

double CTreNasjonalDefault::GetGammaM(int kind) const {
    switch (kind) {
        case kGlulam:
            return 1.25;
        case kLvl:
        case kPlywood:
        case kOsb:
            return 1.2;
        case kSteelPlate:
            return 1.0;
        default:
            return 1.3;  // solid timber, hardboard, particleboard and any other kind
    }
}

double CTreNasjonalDefault::GetKcr(int kind) const {
    return kind == kSolidSoftwood || kind == kHardwood || kind == kGlulam ? 0.67 : 1.0;
}

bool CTreNasjonalDefault::IsClassAvailable(int, int) const {
    return true;
}

double CTreNasjonalDefault::GetCharacteristicValue(int tableKind, int classIndex,
                                                   int column) const {
    switch (tableKind) {
        case kSoftwoodTable:
        case kHardwoodTable:
        case kGlulamTable:
            return StrengthClassTables::Value(tableKind, classIndex, column);
        // Panels: only the density and the compression perpendicular to the plane.
        case kLvl:
        case kPlywood:
            return column == TREMAT_RHOK ? 420.0 : column == TREMAT_FC90K ? 2.5 : 0.0;
        case kHardboard:
        case kParticleboard:
        case kOsb:
            return column == TREMAT_RHOK ? 310.0 : column == TREMAT_FC90K ? 2.0 : 0.0;
        default:
            return 0.0;
    }
}
