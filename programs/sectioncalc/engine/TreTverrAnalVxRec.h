// The run record of the cross-section document: the root of one checked timber member. It owns
// the calculation option (list 1011), the print options (1012), the materials (114), the
// cross-section geometries (112) and the members (111); the first of each is used. The member has
// one section point at x = 0 that holds the load sets (135) and their section results (792); the
// member holds one check input (791) and one result (793) per load set. There are no nodes, load
// cases or combinations: the load sets take their place.
#pragma once

#include "framework/data/VxSubListTable.h"
#include "timber/ProLibKjorVxRec.h"

class CPxtDocument;
class CTreMaterVxRec;
class CTreStavVxElem;
class CTreTveGeomRec;
class CVxTverrElem;

enum TreTverrAnalColumn {
    TVERRANAL_PROGRAM_TYPE = 14,  // written, never read for a decision
    TVERRANAL_ANNEX = 15,         // 0 the annex without national choices, 1 Norwegian
};

enum TreTverrListType : int {
    kListCalculationOptions = 1011,
    kListPrintOptions = 1012,
};

// The kinds of input validation (Validate).
enum TreTverrValidation : int {
    kValidateAll = 0,  // everything, the messages shown
    kValidateMaterial = 11,
    kValidateGeometry = 14,
    kValidateLoadSets = 26,
    kValidateResults = 29,
};

class CTreTverrAnalVxRec : public CTreBibKjorVxRec {
    VX_DECLARE_SERIAL(CTreTverrAnalVxRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;
    CVxRecordList* CreateSubList(int listType) override;
    std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType) override;

    // 1 when the input of the kind is complete. Kind 0 checks the material against the section's
    // table, the section and the load sets and shows what it found, in that order; kinds 11, 14
    // and 26 check one of them quietly; kind 29 answers 0 while the results are not valid; any
    // other kind answers 1.
    virtual int Validate(int kind);

    // A new document: the program type, and one record of each of the lists 1011, 1012, 112,
    // 114 and 111, the member over the first geometry with its section point at x = 0.
    void InitNewDocument(int programType);
    // Writes the annex column with the flags; the first material takes the annex after the write
    // (through the column hook with user flags, directly with flags 0).
    void ChangeNationalAnnex(int annex, std::uint32_t flags);
    int GetNationalAnnex() { return GetInt(TVERRANAL_ANNEX); }

    CVxRecordList* GetMaterialList() const { return m_pMaterials; }
    CTreMaterVxRec* GetFirstMaterial() const;
    CVxRecordList* GetGeometryList() const { return m_pGeometries; }
    CTreTveGeomRec* GetFirstGeometry() const;
    CTreStavVxElem* GetFirstMember() const;
    CVxTverrElem* GetFirstSectionPoint() const;
    CVxRecordList* GetLoadSetList() const;
    CVxRecordList* GetMemberCheckInputList() const;
    CVxRecordList* GetMemberResultList() const;
    CVxRecordList* GetSectionResultList() const;
    CVxRecord* GetCalculationOptions() const;

    std::int32_t m_programType = 0;
    std::int32_t m_annex = 1;

private:
    static const CVxSubListTable<CTreTverrAnalVxRec> kSubLists;

    CVxRecordList* m_pOptions = nullptr;     // 1011
    CVxRecordList* m_pPrint = nullptr;       // 1012
    CVxRecordList* m_pMaterials = nullptr;   // 114
    CVxRecordList* m_pGeometries = nullptr;  // 112
    CVxRecordList* m_pMembers = nullptr;     // 111
};

// The object as the cross-section run record, else null.
CTreTverrAnalVxRec* AsTreTverrAnalVxRec(CObject* object);
