// The run record of the cross-section document: the root of one checked timber member. It owns
// the calculation option (list 1011), the print options (1012), the materials (114), the
// cross-section geometries (112) and the members (111); the first of each is used. The member has
// one section point at x = 0 that holds the load sets (135) and their section results (792); the
// member holds one check input (791) and one result (793) per load set. There are no nodes, load
// cases or combinations: the load sets take their place. The lists are made and stored in the
// order 1011, 1012, 114, 112, 111; the national annex goes on to the first material.
#pragma once

#include <span>
#include <vector>

#include "timber/TreProgKjorVxRec.h"

class CPxtDocument;
class CTreMaterVxRec;
class CTreStavVxElem;
class CVxTverrElem;

namespace sectioncalc {

class CTreTveGeomRec;

enum TreTverrAnalColumn {
    TVERRANAL_PROGRAM_TYPE = TREPROG_PROGRAM_TYPE,  // written, never read for a decision
    TVERRANAL_ANNEX = TREPROG_ANNEX,  // 0 the annex without national choices, 1 Norwegian
};

enum TreTverrListType : int {
    kListCalculationOptions = kListCalculationSettings,
    kListPrintOptions = kListPrintSettings,
};

// The kinds of input validation (Validate) besides everything (0) and the results (29).
enum TreTverrValidation : int {
    kValidateMaterial = 11,
    kValidateGeometry = 14,
    kValidateLoadSets = 26,
};

class CTreTverrAnalVxRec : public CTreProgKjorVxRec {
    VX_DECLARE_SERIAL(CTreTverrAnalVxRec)
public:
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;
    CVxRecordList* CreateSubList(int listType) override;
    // Group 0, when made by this call: both panes empty, the group not selectable (flags 2),
    // image 2.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType) override;

    // What the check of the kind finds: kind 0 the material against the section's table, the
    // section and the load sets, in that order; kinds 11, 14 and 26 one of them; any other kind
    // nothing. Validate (the base) answers 1 when nothing was found and shows it all for kind 0.
    std::vector<int> CollectMessages(int kind) override;

    // A new document: the program type, and one record of each of the lists 1011, 1012, 112,
    // 114 and 111, the member over the first geometry with its section point at x = 0.
    void InitNewDocument(int programType) override;

    CTreMaterVxRec* GetFirstMaterial() const { return GetMaterial(0); }
    CVxRecordList* GetGeometryList() const { return GetSectionList(); }
    CTreTveGeomRec* GetFirstGeometry() const;
    CTreStavVxElem* GetFirstMember() const;
    CVxTverrElem* GetFirstSectionPoint() const;
    CVxRecordList* GetLoadSetList() const;
    CVxRecordList* GetMemberCheckInputList() const;
    CVxRecordList* GetMemberResultList() const;
    CVxRecordList* GetSectionResultList() const;
    CVxRecord* GetCalculationOptions() const { return GetCalculationSettings(); }
    // Whether the material, geometry, member, the load-set lists and the calculation options are
    // all there (a file may lack them).
    bool HasWholeModel() const;

protected:
    std::span<const int> GetListOrder() const override;
    CVxRecord* NewCalculationSettings() const override;
    const CRuntimeClass* GetCalculationSettingsClass() const override;
    int GetAnnexMaterialCount() const override { return 1; }
};

// The object as the cross-section run record, else null.
CTreTverrAnalVxRec* AsTreTverrAnalVxRec(CObject* object);

}  // namespace sectioncalc
