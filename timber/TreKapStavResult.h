// The check result of a timber member for one case (list 793, record type 793): column 0 links
// the check input; float columns 1-23 (15 an int) hold the design strengths, the buckling and
// lateral-buckling values and the largest ratios of the section points. The largest float marks
// a check that was not made (shown "****"). The EN form adds columns 24-34.
#pragma once

#include "framework/data/VxRecord.h"

enum TreKapStavResultColumn {
    STAVRES_INPUT = 0,
    STAVRES_FMD2 = 1,  // f_m,d for bending about axis 2 (size factor from the height)
    STAVRES_FMD3 = 2,  // f_m,d for bending about axis 3 (size factor from the width)
    STAVRES_FT0D = 3,  // f_t,0,d
    STAVRES_FC0D = 4,  // f_c,0,d
    STAVRES_FVD = 5,   // f_v,d
    STAVRES_ED = 6,    // E_0,mean / (1 + k_def)
    STAVRES_KC2 = 7,
    STAVRES_KC3 = 8,
    STAVRES_KCRIT = 9,
    STAVRES_LAMBDA2 = 10,
    STAVRES_LAMBDA3 = 11,
    STAVRES_LAMBDA_M = 12,  // relative slenderness for bending
    STAVRES_RATIO2 = 13,    // pi^2 E_0,05 / (lambda^2 f_c,0,k)
    STAVRES_RATIO3 = 14,
    STAVRES_LT_AXIS = 15,   // int: axis of lateral buckling, 0 when not checked
    STAVRES_TENSION = 16,   // general form: tension and bending
    STAVRES_RELIEF = 17,    // general form: bending with tension relief
    STAVRES_COMBINED = 18,  // general form: compression with bending
    STAVRES_SHEAR = 19,
    STAVRES_BUCKLING2 = 20,
    STAVRES_BUCKLING3 = 21,
    STAVRES_LATERAL = 22,
    STAVRES_FURTHER = 23,  // general form: further combined ratio
    // EN form
    STAVRES_SHEAR_TORSION = 24,
    STAVRES_LAMBDA_REL2 = 25,
    STAVRES_LAMBDA_REL3 = 26,
    STAVRES_K2 = 27,
    STAVRES_K3 = 28,
    STAVRES_NRD2 = 29,  // k_c f_c,0,d A x 1000, kN
    STAVRES_NRD3 = 30,
    STAVRES_SIGMA_CRIT = 31,
    STAVRES_MRD = 32,        // k_crit f_m,d W x 1000, kNm
    STAVRES_AXIAL_KM3 = 33,  // axial and bending, k_m on axis 3
    STAVRES_AXIAL_KM2 = 34,  // axial and bending, k_m on axis 2
};

class CTreKapStavResult : public CVxRecord {
    VX_DECLARE_SERIAL(CTreKapStavResult)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;

    // 0 into the check columns (7 to the last) but the lateral-buckling axis.
    virtual void Reset();
    // The governing ratio of the case.
    virtual double GetUtilisation();
    // The largest float into the columns of each check that was not made.
    virtual void MarkUnchecked(bool buckling2, bool buckling3, bool lateral);
    // The last float column of the form.
    virtual int GetLastColumn() const { return STAVRES_FURTHER; }

    // Writes a float column (for the checks); sets it only when it is smaller than the value.
    void Put(int column, double value);
    void Raise(int column, double value);

    CVxRecordPtr m_input;
    float m_values[23] = {};  // columns 1..23 (15 unused: the int below)
    std::int32_t m_axis = 0;

protected:
    void DeclareFloats(CVxDataExchange& dx, float* values, int first, int last);
};

// The EN 1995 form (run-record declarations as type 795): columns 24-34.
class CTreEuroStavResult : public CTreKapStavResult {
    VX_DECLARE_SERIAL(CTreEuroStavResult)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    double GetUtilisation() override;
    void MarkUnchecked(bool buckling2, bool buckling3, bool lateral) override;
    int GetLastColumn() const override { return STAVRES_AXIAL_KM2; }

    float m_euro[11] = {};  // columns 24..34
};

// The largest float: a value not computed, shown "****".
inline constexpr float kUnchecked = 3.402823466e+38f;
// A ratio above this counts as a check not made.
inline constexpr double kUncheckedLimit = 1e19;
