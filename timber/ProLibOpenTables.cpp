#include "timber/ProLibOpenTables.h"

#include <algorithm>

#include "timber/ProLibProfilKjoringRec.h"

namespace {
std::vector<CProLibProfilKjoringRec*>& Tables() {
    static std::vector<CProLibProfilKjoringRec*> tables;
    return tables;
}
}  // namespace

void CProLibOpenTables::Add(CProLibProfilKjoringRec* table) {
    if (table != nullptr && std::find(Tables().begin(), Tables().end(), table) == Tables().end())
        Tables().push_back(table);
}

void CProLibOpenTables::Remove(CProLibProfilKjoringRec* table) {
    std::erase(Tables(), table);
}

const std::vector<CProLibProfilKjoringRec*>& CProLibOpenTables::All() {
    return Tables();
}

CProLibProfil* CProLibOpenTables::FindProfil(CProLibProfil* profil) {
    if (profil == nullptr) return nullptr;
    for (CProLibProfilKjoringRec* table : Tables())
        if (CProLibProfil* found = table->FindProfil(profil)) return found;
    return nullptr;
}

CProLibProfil* CProLibOpenTables::FindProfil(CProLibProfil* profil,
                                             const std::string& chosenTable) {
    if (profil == nullptr) return nullptr;
    if (!chosenTable.empty())
        for (CProLibProfilKjoringRec* table : Tables())
            if (CProLibProfil* found = table->FindProfilInTable(profil, chosenTable)) return found;
    return FindProfil(profil);
}
