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
    // The profile a form shows for a data source the user selected: a profile itself; for a
    // table its first profile; for a group the first profile of its first non-empty table; for
    // the table document's run record its default source. Null when there is none, so that a
    // form never binds its profile columns to a table or group record.
    static CProLibProfil* ProfilShownFor(CVxDataSource* source);
};
