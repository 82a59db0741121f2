/*
 * Keeps a program-wide list of open table run records and searches it in the order of entry, so
 * the first match wins. Searches with a chosen table key try that table first and then fall back
 * to all open tables. The list holds plain pointers and owns nothing, so a record must be removed
 * before it is deleted.
 */
#include "timber/ProLibOpenTables.h"

#include <algorithm>

#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/ProLibProfilTabellHolder.h"

namespace {
std::vector<CProLibProfilKjoringRec*>& Tables() {
    static std::vector<CProLibProfilKjoringRec*> tables;
    return tables;
}

// The first profile of the table named `name`; null without one.
CProLibProfil* NamedIn(const CProLibProfilTabellHolder* table, const std::string& name) {
    const CVxRecordList* profiles = table != nullptr ? table->GetProfiles() : nullptr;
    for (int i = 0; profiles != nullptr && i < profiles->GetCount(); ++i)
        if (auto* p = dynamic_cast<CProLibProfil*>(profiles->GetAt(i));
            p != nullptr && p->GetText(PROFIL_NAME) == name)
            return p;
    return nullptr;
}
}  // namespace

// Null and a record already entered are ignored, so one Remove always undoes any number of Adds.
void CProLibOpenTables::Add(CProLibProfilKjoringRec* table) {
    if (table != nullptr && std::find(Tables().begin(), Tables().end(), table) == Tables().end())
        Tables().push_back(table);
}

void CProLibOpenTables::Remove(CProLibProfilKjoringRec* table) {
    std::erase(Tables(), table);
}

// This is the live list, not a copy: an Add or Remove during a loop over it can invalidate the
// iterators.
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
    // An empty key means no table was chosen, and the search goes straight to the general one.
    if (!chosenTable.empty())
        for (CProLibProfilKjoringRec* table : Tables())
            if (CProLibProfil* found = table->FindProfilInTable(profil, chosenTable)) return found;
    return FindProfil(profil);
}

CProLibProfil* CProLibOpenTables::FindProfilNamed(const std::string& name,
                                                  const std::string& chosenTable) {
    if (name.empty()) return nullptr;
    // Two passes: the first looks only in tables with the chosen key, the second in all. If the
    // first open record has the name under another key and the second has it under the chosen key,
    // the second record's profile is returned.
    for (const bool chosenOnly : {true, false}) {
        if (chosenOnly && chosenTable.empty()) continue;
        for (CProLibProfilKjoringRec* table : Tables()) {
            const CVxRecordList* groups = table->GetGroups();
            for (int g = 0; groups != nullptr && g < groups->GetCount(); ++g) {
                auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetAt(g));
                if (group == nullptr) continue;
                if (chosenOnly) {
                    // NamedIn accepts null, so a group without the chosen table simply leads on to
                    // the next group.
                    if (CProLibProfil* p = NamedIn(group->FindTableByKeyPath(chosenTable), name))
                        return p;
                    continue;
                }
                const CVxRecordList* lists = group->GetTables();
                for (int t = 0; lists != nullptr && t < lists->GetCount(); ++t)
                    if (CProLibProfil* p = NamedIn(
                            dynamic_cast<CProLibProfilTabellHolder*>(lists->GetAt(t)), name))
                        return p;
            }
        }
    }
    return nullptr;
}
