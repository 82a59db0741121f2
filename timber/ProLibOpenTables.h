// The cross-section tables open in the program: the run records of the open table documents,
// in the order they were opened. Table documents enter themselves when they open and leave when
// they close; projects look their profiles up here.
#pragma once

#include <string>
#include <vector>

class CProLibProfil;
class CProLibProfilKjoringRec;

class CProLibOpenTables {
public:
    static void Add(CProLibProfilKjoringRec* table);
    static void Remove(CProLibProfilKjoringRec* table);
    static const std::vector<CProLibProfilKjoringRec*>& All();
    // The library profile of the first open table that holds a profile of the same name, class
    // and values; null when none does.
    static CProLibProfil* FindProfil(CProLibProfil* profil);
    // As FindProfil, but a table whose key is `chosenTable` is asked first: the same name may
    // stand in several tables with the same values (48x198 sawn and planed), and the one the
    // user chose from is meant while it still holds the profile.
    static CProLibProfil* FindProfil(CProLibProfil* profil, const std::string& chosenTable);
    // The library profile named `name` (exactly as the table names it) of the table whose key is
    // `chosenTable`, else of the first open table that holds one; null when none does.
    static CProLibProfil* FindProfilNamed(const std::string& name, const std::string& chosenTable);
};
