/*
 * Answers profile look-ups from the set of open cross-section tables and maps a single warning bit
 * to its text number.
 */
#include "timber/VxProLibBasisDoc.h"

#include "timber/ProLibOpenTables.h"
#include "timber/ProLibProfil.h"

int CProLibTableLookup::IsProfilAvailable(CProLibProfil* profil) {
    if (CProLibOpenTables::All().empty()) return 1;
    return CProLibOpenTables::FindProfil(profil) != nullptr ? 1 : 0;
}

CProLibProfil* CProLibTableLookup::FindTableProfil(CProLibProfil* profil,
                                                   const std::string& chosenTable) {
    // Must come first: with an empty chosenTable the next line calls into the profile.
    if (profil == nullptr) return nullptr;
    return CProLibOpenTables::FindProfil(profil,
                                         chosenTable.empty() ? profil->GetOrigin() : chosenTable);
}

// Takes one bit at a time: a mask of two, such as 3, matches no case and gives 0.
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
