/*
 * Finds k_mod by first choosing a table from the material kind and panel type, then indexing it by
 * load duration and service class. Kinds without a table here go to StrengthClassTables.
 * CheckServiceClass decides separately, by its own rules, whether a panel type is refused.
 */
#include "PanelMaterials.h"

#include "ForbTypes.h"
#include "timber/StrengthClassTables.h"

namespace jointcalc {

namespace Forb {

namespace {

using KmodTable = double[5][3];

// EN 1995-1-1 Table 3.1, columns service class 1 / 2 / 3.
// Hardboard (EN 622-2) and particleboard P4, P5 (EN 312).
constexpr KmodTable kTableA = {
    {0.30, 0.20, 0.0}, {0.45, 0.30, 0.0}, {0.65, 0.45, 0.0}, {0.85, 0.60, 0.0}, {1.10, 0.80, 0.0}};
// Particleboard P6, P7 and OSB/3, OSB/4 (EN 300).
constexpr KmodTable kTableB = {
    {0.40, 0.30, 0.0}, {0.50, 0.40, 0.0}, {0.70, 0.55, 0.0}, {0.90, 0.70, 0.0}, {1.10, 0.90, 0.0}};
// OSB/2: service class 1 only.
constexpr KmodTable kTableC = {
    {0.30, 0.0, 0.0}, {0.45, 0.0, 0.0}, {0.65, 0.0, 0.0}, {0.85, 0.0, 0.0}, {1.10, 0.0, 0.0}};

// A null answer is no error: it sends MaterialKmod to the solid-timber values.
const KmodTable* PanelTable(int kind, int type) {
    switch (kind) {
        case kHardboard:
            return &kTableA;
        case kParticleboard:
            return type <= 1 ? &kTableA : &kTableB;
        case kOsb:
            return type == 0 ? &kTableC : &kTableB;
        default:
            return nullptr;
    }
}

}  // namespace

bool MaterialIsPanel(int kind) {
    return kind >= kLvl && kind <= kSteelPlate;
}

bool MaterialIsSteel(int kind) {
    return kind == kSteelPlate;
}

// OSB type 1 in duration class 2 and service-class index 1 takes kTableB[2][1] = 0.55. The range
// check below guards only the local tables, since the fallback returns before it.
double MaterialKmod(int kind, int type, int durationClass, int serviceClassIndex) {
    const KmodTable* table = PanelTable(kind, type);
    if (!table) return StrengthClassTables::Kmod(durationClass, serviceClassIndex);
    if (durationClass < 0 || durationClass > 4 || serviceClassIndex < 0 || serviceClassIndex > 2)
        return 0.0;
    return (*table)[durationClass][serviceClassIndex];
}

// A positive k_mod does not replace this check: particleboard type 2 at index 1 is refused here,
// though its table column holds 0.30 to 0.90.
unsigned CheckServiceClass(int kind, int type, int serviceClassIndex) {
    const int sc = serviceClassIndex;
    bool refused = false;
    switch (kind) {
        case kPlywood:  // EN 636-1 dry only, EN 636-2 up to humid, EN 636-3 exterior
            refused = (sc == 2 && type != 2) || (sc == 1 && type == 0);
            break;
        case kHardboard:
        case kOsb:
            refused = sc == 2 || (sc == 1 && type == 0);
            break;
        case kParticleboard:
            refused = sc == 2 || (sc == 1 && (type == 0 || type == 2));
            break;
        default:
            break;
    }
    return refused ? unsigned(kMsgServiceClass) : 0u;
}

}  // namespace Forb

}  // namespace jointcalc
