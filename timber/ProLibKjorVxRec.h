// The project run-record layer of the programs that take their sections from cross-section
// tables: it keeps one copy of every profile the project uses (list 710), shared by all the
// geometries that link it, and drops the copies nothing links when the project is saved.
#pragma once

#include "statics/TekKjoringRec.h"

class CProLibProfil;

enum : int { kListUsedProfiles = 710 };

class CProLibKjorVxRec : public CTekKjoringRec {
    VX_DECLARE_SERIAL(CProLibKjorVxRec)
public:
    void InitRecord() override;
    CVxRecordList* CreateSubList(int listType) override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    // Storing: the copies nothing links are removed first (the document's status word kept).
    void Serialize(CArchive& ar) override;

    CVxRecordList* GetProfilList() const { return m_pProfiles; }
    // The project's copy of the library profile: the first copy of the same class and values,
    // else a new copy appended to the list. Null for no profile or a class that cannot be made.
    CProLibProfil* FindOrAddProfil(CProLibProfil* profil);
    // The library profile of a copy from the open tables (through the project document); null
    // when no open table holds it.
    virtual CProLibProfil* FindTableProfil(CProLibProfil* copy);

private:
    CVxRecordList* m_pProfiles = nullptr;  // 710
};

// The timber layer of the project run record: it gives the timber members and section points
// their check lists (791 inputs, 793 results of a member; 792 results of a section point).
class CTreBibKjorVxRec : public CProLibKjorVxRec {
    VX_DECLARE_SERIAL(CTreBibKjorVxRec)
public:
    CVxRecordList* CreateSubList(int listType) override;
};
