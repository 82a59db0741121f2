// The binding of the timber beam's one material (the first record of list 114) for its form, its
// print-out and its clipboard body:
//   0 kind (3), 1 strength class (4), 2 service class (5), 3 gamma 1 (6), 4 gamma 2 (7),
//   5-15 the characteristic values (8-18), 16 k_sys (20), 17 mean density (21), the last only
//   while the material is solid timber (structural timber or hardwood).
#pragma once

#include "statics/RecordBindingInfo.h"

class CTreMaterVxRec;

class CRodOvoviMaterInfo : public CRecordBindingInfo {
public:
    static constexpr int kMeanDensityColumn = 17;

    // Binds the record and brings the mean-density column in line with its kind.
    void BindRecord(CVxDataSource* root, CVxRecord* record) override;
    // Maps or drops binding column 17 as the bound material is solid timber or not (after the
    // material was replaced by one of another kind).
    void UpdateSolidColumns();
    // Whether the bound material's national annex offers the strength class for its kind.
    int IsStrengthClassAllowed(int classIndex);
    CTreMaterVxRec* GetMaterial() const;

protected:
    int GetListType() const override;
    void MapColumns() override;
};
