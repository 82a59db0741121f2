// The binding of a rectangular timber profile: spread column i shows profile column i, for the
// twelve columns (name, description, kind, h, b and the section constants). Reports and
// clipboard rows of a profile go through it.

#pragma once

#include "framework/data/VxSpreadInfo.h"

class C_Rekt_Tre_Profil;
class CProLibProfil;
class CProLibProfilKjoringRec;

class CTreProfilInfo_REKT : public CVxSpreadInfo {
public:
    static constexpr int kColumnCount = 12;

    // Bound to the profile (nothing is shown for null).
    explicit CTreProfilInfo_REKT(C_Rekt_Tre_Profil* profil = nullptr);
    // Without a main source: the first profile of the first non-empty table of the group of
    // kind 0 of the root's table document, else the first profile of the first table of kind 0.
    void SetRootSource(CVxDataSource* source) override;
    static CProLibProfil* DefaultSource(CProLibProfilKjoringRec* run);
};
