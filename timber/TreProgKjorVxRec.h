// The run record of the timber programs of one member or one joint (the cross-section and the
// connection program), all that the two have alike: the program type (column 14) and the national
// annex (column 15) with its hand-over to the materials, the calculation settings (list 1011,
// one record of the program's class), the print settings (1012, one CTreTverrUtsRec), the
// materials (114), the cross-sections (112) and the members (111), and the frame of the input
// check. A program adds its further lists and their records and says in which order the lists
// are made: that order is the order the file stores them in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/data/VxSubListTable.h"
#include "timber/ProLibKjorVxRec.h"

class CTreMaterVxRec;

enum TreProgKjorColumn {
    TREPROG_PROGRAM_TYPE = 14,  // the program type the document was made with
    TREPROG_ANNEX = 15,         // 0 the annex without national choices, 1 Norwegian
};

enum TreProgListType : int {
    kListCalculationSettings = 1011,
    kListPrintSettings = 1012,
};

// The groups of the input check (Validate) that every program knows; the others are the
// program's data-group ids of the model tree.
enum TreProgValidation : int {
    kValidateAll = 0,       // every group, the messages shown
    kValidateResults = 29,  // valid results
};

class CTreProgKjorVxRec : public CTreBibKjorVxRec {
    VX_DECLARE_DYNAMIC(CTreProgKjorVxRec)
public:
    // The base's columns, record flags 0, then columns 14 and 15.
    void DeclareColumns(CVxDataExchange& dx) override;
    // The base's lists, then the program's lists in the program's order (GetListOrder), each
    // deleted with the run record and stored with it.
    void InitRecord() override;
    CVxRecordList* CreateSubList(int listType) override;
    // 1011 gives the program's calculation settings, 1012 a CTreTverrUtsRec.
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    // The annex written from the user interface (after the write) goes on to the materials.
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;

    // Fills a new document made for the program type.
    virtual void InitNewDocument(int programType) = 0;
    // The input check of the group: 1 when nothing failed. Group 29 fails while the document's
    // status word is 0; group 0 shows what CollectMessages found, one stop box a message, in order.
    virtual int Validate(int group);
    // The message ids the check of the group finds, in order, without showing them.
    virtual std::vector<int> CollectMessages(int group) = 0;

    // Writes the annex column with the flags; with flags 0 the materials are given it directly
    // (with user flags the column hook gives it to them after the write).
    void ChangeNationalAnnex(int annex, std::uint32_t flags);
    int GetNationalAnnex() { return GetInt(TREPROG_ANNEX); }

    CVxRecord* GetCalculationSettings() const;
    CVxRecord* GetPrintSettings() const;
    CVxRecordList* GetMaterialList() const { return m_pMaterials; }
    CVxRecordList* GetSectionList() const { return m_pSections; }
    CVxRecordList* GetMemberList() const { return m_pMembers; }
    // The material at the index of list 114, or null.
    CTreMaterVxRec* GetMaterial(int index) const;

    std::int32_t m_programType = 0;
    std::int32_t m_annex = 1;

protected:
    // Appends one new default record to the list when it is empty.
    static void EnsureOne(CVxRecordList* list);
    // One calculation-settings and one print-settings record, each made when its list is empty.
    void EnsureSettingsRecords();

    // The ids of the run record's own lists in the order they are made.
    virtual std::span<const int> GetListOrder() const = 0;
    virtual CVxRecord* NewCalculationSettings() const = 0;
    // The class of the records NewCalculationSettings makes.
    virtual const CRuntimeClass* GetCalculationSettingsClass() const = 0;
    // How many materials, from the head of list 114, take the national annex.
    virtual int GetAnnexMaterialCount() const = 0;

private:
    void GiveAnnexToMaterials(int annex, std::uint32_t flags);

    static const CVxSubListTable<CTreProgKjorVxRec> kSubLists;
    CVxRecordList* m_pSettings = nullptr;   // 1011
    CVxRecordList* m_pPrint = nullptr;      // 1012
    CVxRecordList* m_pMaterials = nullptr;  // 114
    CVxRecordList* m_pSections = nullptr;   // 112
    CVxRecordList* m_pMembers = nullptr;    // 111
};

// The object as a run record of these programs, else null.
CTreProgKjorVxRec* AsTreProgKjorVxRec(CObject* object);
