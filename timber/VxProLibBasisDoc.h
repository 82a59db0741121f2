// The project document of the programs that take their sections from cross-section tables: it
// looks the project's profiles up in the open tables.
#pragma once

#include "framework/data/PxtDocument.h"

class CProLibProfil;

class CVxProLibBasisDoc : public CPxtDocument {
public:
    // 1 when no table is open, or when an open table holds a profile of the same name, class
    // and values.
    int IsProfilAvailable(CProLibProfil* profil);
    // The library profile from the first open table that holds it, or null.
    CProLibProfil* FindTableProfil(CProLibProfil* profil);
};

// The timber project document: the texts of the warnings of the timber checks.
class CVxTreBasisDoc : public CVxProLibBasisDoc {
public:
    // 22417, 22413, 22414, 22415, 22416 for the warning bits 1, 2, 4, 8, 16; 0 for any other.
    int GetWarningText(unsigned bit, int index) const override;
};

// The warning bits of the timber checks.
enum TreWarningBit : unsigned {
    kWarnSlenderness = 1,
    kWarnCapacity = 2,
    kWarnNoSectionHolds = 4,
    kWarnNoTableToStep = 8,
    kWarnNoTableForProfil = 16,
};
