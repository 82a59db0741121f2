// The timber section geometry of a project (default section type 28, "Tretverrsnitt"): it
// answers the section questions of the checks from the timber profile it links (0.0, or 1.0 for
// k_shape and k_m, without a profile).
#pragma once

#include "timber/ProLibGeomVxRec.h"

class CTreMaterVxRec;
class CTreProfil;

class CTreGeomVxRec : public CProLibGeomVxRec {
    VX_DECLARE_SERIAL(CTreGeomVxRec)
public:
    static constexpr int kSectionType = 28;
    CTreGeomVxRec() { m_nDefaultSectionType = kSectionType; }

    CTreProfil* GetTreProfil();
    double GetRadiusOfGyration(int axis);
    double GetSectionModulus(int axis);
    double GetHeight();
    double GetWidth();
    double GetArea();
    double GetKShape();
    double GetKm();
    int CalcStresses(CVxRecord* forces, CVxRecord* stresses, CTreMaterVxRec* material);
    int CalcLateralBuckling(CTreMaterVxRec* material, double effectiveLength, double* lambda,
                            double* kcrit);
    double GetDifference12(CVxRecord* record);
    double GetDifference13(CVxRecord* record);
    int GetPrincipalAxis(int* axis);
};
