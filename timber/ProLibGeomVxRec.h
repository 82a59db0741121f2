// A cross-section geometry of a project that takes its section from a cross-section table:
// column 9 links the project's copy of the table profile (list 710 of the run record), whose name
// the geometry takes; column 10 is kept by the concrete geometries of the programs.
#pragma once

#include <string>

#include "statics/TGeomVxRec.h"

class CProLibProfil;

enum ProLibGeomColumn {
    PROLIBGEOM_PROFIL = 9,
    PROLIBGEOM_ROTATION = 10,
};

class CProLibGeomVxRec : public CTGeomVxRec {
    VX_DECLARE_SERIAL(CProLibGeomVxRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void OnDataChanged(CVxRecord* record, std::uint32_t flags, CVxDataDestination* sender,
                       int column, int row) override;

    // Links the project's copy of the library profile; 1, or 0 when no copy could be made.
    int SetProfil(CProLibProfil* profil);
    // The geometry's name becomes the profile's name; 1.
    virtual int TakeProfilName(CProLibProfil* profil, std::uint32_t flags,
                               CVxDataDestination* sender);
    int HasProfil() { return GetLink(PROLIBGEOM_PROFIL) != nullptr ? 1 : 0; }
    CProLibProfil* GetProfil();
    // The library profile of the linked copy: from the table it was chosen from (the copy keeps
    // its key, also in the file) while that table is open and holds it, else from the first open
    // table that holds it; null without a link or an open table with it. A name such as 48x198
    // stands with the same values in the sawn and the planed table; the table the user chose
    // from decides which one is meant.
    CProLibProfil* GetTableProfil();
    // The table kind of the copy's library profile; -1 without a link or an open table with it.
    int GetProfilTableKind();
    // Steps to the profile after the library profile in its table: 1 when stepped; 0 at the end
    // of the table, without a profile, or (with warning 22415) when no open table holds it.
    int NextProfil();

    CVxRecordPtr m_profil;
    std::int32_t m_rotation = 0;
};
