// A small timber project for the member and section check tests: a project run record of the
// timber layer with members, geometries, materials and combinations; a C24 material (annex
// without national choices: gamma_M 1.3, k_cr 0.67; service class 1); a sawn-timber table of
// rectangular sections that counts as open; one member over the table's first section.
#pragma once

#include <string>
#include <vector>

#include "timber/ProLibKjorVxRec.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/TreStavVxElem.h"
#include "timber/VxProLibBasisDoc.h"
#include "timber/tests/timber_test_model.h"

class C_Rekt_Tre_Profil;
class CTreMatEuroRec;
class CProLibProfilTabell;

class CTimberCheckRun : public CTreBibKjorVxRec {
    VX_DECLARE_SERIAL(CTimberCheckRun)
public:
    void InitRecord() override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecordList* CreateSubList(int listType) override;
    void DeclareTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) override;

    // Members made by the factory are of the general form when set, else the EN form.
    static bool generalMembers;

    CVxRecordList* m_members = nullptr;       // 111
    CVxRecordList* m_geometries = nullptr;    // 112
    CVxRecordList* m_materials = nullptr;     // 114
    CVxRecordList* m_combinations = nullptr;  // 119
};

// Section forces of one case: N, M about axis 3, M about axis 2, the shear forces of stress
// columns 5 and 4, torsion (kN, kNm).
struct Forces {
    float n = 0, m3 = 0, m2 = 0, v5 = 0, v4 = 0, t = 0;
};

struct CheckModel {
    // A table of the sections (h, b in m, in this order) and a member of the length (mm) over
    // the first of them with one section point at x = 0.
    explicit CheckModel(std::vector<std::pair<double, double>> sections = {{0.195, 0.045}},
                        float length = 3000.0f, bool general = false);
    ~CheckModel();

    CVxTreBasisDoc doc;
    CTimberCheckRun* run;
    CPxtDocument tableDoc;
    CTreProfilKjoringRec* table;
    CProLibProfilTabell* tableList;
    CTreMatEuroRec* material;
    CTreGeomVxRec* geometry;
    CTreStavVxElem* member;

    // A case of the member: its check input and, at every section point, a section input with
    // the forces. The combination (null: none) of both inputs.
    CTreKapStavRec* AddCase(int duration, const Forces& forces, float lefFactor = 1.0f,
                            float z = 0.0f, CVxRecord* combination = nullptr);
    // The same for another member.
    CTreKapStavRec* AddCase(CTreStavVxElem* target, int duration, const Forces& forces);
    // A further member over the geometry with `sections` evenly spaced section points.
    CTreStavVxElem* AddMember(float length, int sections);
    CVxRecord* AddCombination(int type);
    CTreTverrsnitt* Section(int index = 0);
    CTreKapTverrResult* SectionResult(CTreKapStavRec* input, int index = 0);
    CTreKapStavResult* Result(CTreKapStavRec* input);
    // The member switches (buckling about axis 3, about axis 2, lateral) and lengths (mm).
    void SetChecks(bool buckling3, bool buckling2, bool lateral, float length3 = 0,
                   float length2 = 0, float lengthLt = 0);
    // Saves the project and opens the file again into the same document; false when either
    // failed. The pointers to the project's records are taken from the opened run record.
    bool SaveAndReopen(const std::string& name);
    C_Rekt_Tre_Profil* TableProfil(int index);
    std::string ProfilName();
};
