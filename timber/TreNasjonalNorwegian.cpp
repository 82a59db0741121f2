#include "timber/TreNasjonalNorwegian.h"

VX_IMPLEMENT_DYNAMIC(CTreNasjonalNorwegian, CTreNasjonalDefault)

double CTreNasjonalNorwegian::GetGammaM(int kind) const {
    switch (kind) {
        case kSolidSoftwood:
        case kHardwood:
            return 1.25;
        case kGlulam:
        case kLvl:
        case kPlywood:
            return 1.15;
        case kOsb:
            return 1.3;
        case kSteelPlate:
            return 1.05;
        default:
            return 1.3;  // hardboard, particleboard and any other kind
    }
}

bool CTreNasjonalNorwegian::IsClassAvailable(int, int) const {
    return true;
}
