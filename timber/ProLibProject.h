// What the records of a project need of the project's used profiles, whichever run record holds
// them: the cross-section and connection programs' run records, or the beam program's.
#pragma once

#include <string>

class CProLibProfil;
class CVxRecord;
class CVxRecordList;

class IProLibProject {
public:
    // List 710: one copy of every profile the project uses.
    virtual CVxRecordList* GetProfilList() const = 0;
    // The project's copy of the library profile: the first copy of the same class and values,
    // else a new copy appended to the list. Null for no profile or a class that cannot be made.
    virtual CProLibProfil* FindOrAddProfil(CProLibProfil* profil) = 0;
    // The library profile of a copy from the open tables (through the project document); null
    // when no open table holds it. A table whose key is `chosenTable` is asked first.
    virtual CProLibProfil* FindTableProfil(CProLibProfil* copy, const std::string& chosenTable) = 0;
    CProLibProfil* FindTableProfil(CProLibProfil* copy) { return FindTableProfil(copy, {}); }

protected:
    ~IProLibProject() = default;
};

// The project of the record's run record; null when the run record keeps no used profiles.
IProLibProject* GetProLibProject(const CVxRecord* record);
