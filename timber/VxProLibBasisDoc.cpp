#include "timber/VxProLibBasisDoc.h"

#include "timber/ProLibOpenTables.h"

int CProLibTableLookup::IsProfilAvailable(CProLibProfil* profil) {
    if (CProLibOpenTables::All().empty()) return 1;
    return CProLibOpenTables::FindProfil(profil) != nullptr ? 1 : 0;
}

CProLibProfil* CProLibTableLookup::FindTableProfil(CProLibProfil* profil,
                                                   const std::string& chosenTable) {
    return CProLibOpenTables::FindProfil(profil, chosenTable);
}

int TreWarningText(unsigned bit) {
    switch (bit) {
        case kWarnSlenderness:
            return 22417;
        case kWarnCapacity:
            return 22413;
        case kWarnNoSectionHolds:
            return 22414;
        case kWarnNoTableToStep:
            return 22415;
        case kWarnNoTableForProfil:
            return 22416;
        default:
            return 0;
    }
}
