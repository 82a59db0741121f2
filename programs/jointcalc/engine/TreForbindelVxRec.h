// The run record of a connection document: the root of one connection of two members (timber,
// panels or a steel plate) joined by dowel-type fasteners. It owns the calculation settings
// (list 1011), the print settings (1012), the member materials (114), the fastener material
// (780), the member cross-sections (112), the fastener geometry (763), the two members (111) and
// the connection node (115), made and stored in this order; index 0 of 114, 112 and 111 is part
// 1, index 1 part 2. It makes every list and record of the document, declares the program's input
// limits, fills a new connection, passes the national annex on to both materials, keeps the node
// of the shear type the user chose and checks the input before a calculation.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/data/VxSubListTable.h"
#include "timber/TreProgKjorVxRec.h"

class CTreMaterVxRec;

namespace jointcalc {

class CForbinKnuteElem;
class CTreForbGeomRec;
class CTreForbMatRec;
class CTreForFellResult;
class CTreForStavElem;
class CTreTveGeomRec;

enum TreForbindelColumn {
    FORBINDEL_KIND = TREPROG_PROGRAM_TYPE,  // the connection kind given at creation
    FORBINDEL_ANNEX = TREPROG_ANNEX,        // 0 without national choices, 1 Norwegian
    FORBINDEL_SHEAR_PLANES = 16,            // 1 single shear, 2 double shear
};

// The groups of the input check (Validate) besides all (0) and the results (29): the data-group
// ids of the model tree.
enum TreForbindelValidation : int {
    kValidateMaterials = 11,
    kValidateGeometry = 14,
    kValidateForces = 26,
};

class CTreForbindelVxRec : public CTreProgKjorVxRec {
    VX_DECLARE_SERIAL(CTreForbindelVxRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    // A write of the shear planes from the user interface goes on to the node's kind column,
    // which replaces the node; the annex goes on to both member materials (the base).
    bool OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                        int column) override;
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;
    CVxRecordList* CreateSubList(int listType) override;
    std::unique_ptr<CAppAdministrator> CreateAdministrator(int listType) override;
    // A member material took another kind: the views hear of it (0x8066 with index + 1 and the
    // kind); chosen by the user, a panel or plate drops the part's table profile and its name, a
    // timber kind gives back what a panel dropped, or else takes the sizes of the profile the
    // part links again (a name typed over the profile stays).
    void OnMaterialKindChanged(int index, int kind, std::uint32_t flags) override;
    // The material form's note says what a part's kind change set.
    bool TellsMaterialKindChanges() const override { return true; }
    // Part 1's service class written by the user is the joint's: part 2 takes it in the same
    // action, so that one undo gives both back.
    void OnMaterialValueWritten(int index, int column, std::uint32_t flags) override;

    // The fastener geometry takes the kind (1 nails, 2 bolts, 3 screws, 4 dowels, 5 staples),
    // which replaces it by a record of that kind.
    virtual void SetFastenerKind(int kind);
    // The ids the input check of the group finds (materials, cross-sections and fastener
    // geometry, force sets), in order, without showing them.
    std::vector<int> CollectMessages(int group) override;

    // A new connection: the kind, one settings and print record, two cross-sections, materials
    // and members (each member over the cross-section of its index, linked to the material of its
    // index), one fastener material and geometry and a single-shear node linked to them.
    void InitNewConnection(int kind);
    void InitNewDocument(int programType) override { InitNewConnection(programType); }

    CVxRecordList* GetNodeList() const { return m_pNodes; }
    // The material kind of the part; -1 without a material.
    int GetMaterialKind(int index) const;
    CTreTveGeomRec* GetSection(int index) const;
    CTreForStavElem* GetMember(int index) const;
    CTreForbMatRec* GetFastenerMaterial() const;
    CTreForbGeomRec* GetFastenerGeometry() const;
    CForbinKnuteElem* GetNode() const;
    CVxRecordList* GetForceSets() const;
    CVxRecordList* GetLoadCaseResults() const;
    CTreForFellResult* GetCommonResults() const;
    // Whether both materials, sections and members, the node with its results, the force sets
    // and the calculation settings are all there (a file may lack them).
    bool HasWholeModel() const;

    std::int32_t m_shearPlanes = 1;

protected:
    std::span<const int> GetListOrder() const override;
    CVxRecord* NewCalculationSettings() const override;
    const CRuntimeClass* GetCalculationSettingsClass() const override;
    int GetAnnexMaterialCount() const override { return 2; }

private:
    static const CVxSubListTable<CTreForbindelVxRec> kSubLists;
    CVxRecordList* m_pFastenerMaterial = nullptr;  // 780
    CVxRecordList* m_pFastenerGeometry = nullptr;  // 763
    CVxRecordList* m_pNodes = nullptr;             // 115
};

// The object as the connection run record, else null.
CTreForbindelVxRec* AsTreForbindelVxRec(CObject* object);

}  // namespace jointcalc
