// The check result of a timber section point for one case (list 792, record type 792): column 0
// links the check input; columns 1-6 the stresses the profile computes (MPa), 7-14 the ratios of
// the general form. The EN form adds columns 15-26.
#pragma once

#include "framework/data/VxRecord.h"

enum TreKapTverrResultColumn {
    TVERRRES_INPUT = 0,
    TVERRRES_SIGMA_N = 1,      // N / A, signed
    TVERRRES_SIGMA_M2 = 2,     // |M about axis 2| / W_2
    TVERRRES_SIGMA_M3 = 3,     // |M about axis 3| / W_3
    TVERRRES_TAU4 = 4,         // shear stress from input column 7
    TVERRRES_TAU5 = 5,         // shear stress from input column 6
    TVERRRES_TAU_TOR = 6,      // torsional stress
    TVERRRES_TENSION = 7,      // general: tension with bending
    TVERRRES_RELIEF = 8,       // general: bending with tension relief
    TVERRRES_COMPRESSION = 9,  // general: compression with bending and amplification
    TVERRRES_SHEAR = 10,       // sqrt(r19^2 + r20^2)
    TVERRRES_BUCKLING2 = 11,
    TVERRRES_BUCKLING3 = 12,
    TVERRRES_LATERAL = 13,
    TVERRRES_LATERAL3 = 14,  // general: bending about axis 3 with k_crit
    // EN form
    TVERRRES_SHEAR_TORSION = 15,
    TVERRRES_RN = 16,
    TVERRRES_R2 = 17,
    TVERRRES_R3 = 18,
    TVERRRES_RV4 = 19,
    TVERRRES_RV5 = 20,
    TVERRRES_RTOR = 21,
    TVERRRES_KSHAPE = 22,
    TVERRRES_BENDING_KM3 = 23,  // r_2 + k_m r_3 (6.11)
    TVERRRES_BENDING_KM2 = 24,  // k_m r_2 + r_3 (6.12)
    TVERRRES_AXIAL_KM3 = 25,    // 6.17 / 6.19
    TVERRRES_AXIAL_KM2 = 26,    // 6.18 / 6.20
};

class CTreKapTverrResult : public CVxRecord {
    VX_DECLARE_SERIAL(CTreKapTverrResult)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    CVxRecord* ResolveLink(int column, int storedIndex) override;

    void Put(int column, double value) {
        ChangeFloat(static_cast<float>(value), 0, nullptr, column);
    }

    CVxRecordPtr m_input;
    float m_values[14] = {};  // columns 1..14
};

// The EN 1995 form (run-record declarations as type 794): columns 15-26.
class CTreEuroTverrResult : public CTreKapTverrResult {
    VX_DECLARE_SERIAL(CTreEuroTverrResult)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    float m_euro[12] = {};  // columns 15..26
};
