// The project documents of the programs that take their sections from cross-section tables: they
// look the project's profiles up in the open tables, and the timber project document adds the
// texts of the timber checks' warnings. Each program puts these layers over its own base
// document (the continuous-beam document in beamcalc, the engineering-line document in the
// others); CVxProLibBasisDoc and CVxTreBasisDoc are the layers over the engineering-line document.
#pragma once

#include <string>

#include "framework/data/PxtDocument.h"

class CProLibProfil;

// The look-up in the open cross-section tables; the run records find it on their document.
class CProLibTableLookup {
public:
    virtual ~CProLibTableLookup() = default;
    // 1 when no table is open, or when an open table holds a profile of the same name, class
    // and values.
    int IsProfilAvailable(CProLibProfil* profil);
    // The library profile from the first open table that holds it, or null; a table whose key
    // is `chosenTable` (or else the table a project's copy came from) is asked first.
    CProLibProfil* FindTableProfil(CProLibProfil* profil, const std::string& chosenTable = {});
};

// 22417, 22413, 22414, 22415, 22416 for the warning bits 1, 2, 4, 8, 16; 0 for any other.
int TreWarningText(unsigned bit);

template <class Base>
class TVxProLibBasisDoc : public Base, public CProLibTableLookup {
public:
    using Base::Base;
};

// The timber project document: the texts of the warnings of the timber checks.
template <class Base>
class TVxTreBasisDoc : public TVxProLibBasisDoc<Base> {
public:
    using TVxProLibBasisDoc<Base>::TVxProLibBasisDoc;
    int GetWarningText(unsigned bit, int index) const override {
        (void)index;
        return TreWarningText(bit);
    }
};

using CVxProLibBasisDoc = TVxProLibBasisDoc<CPxtDocument>;
using CVxTreBasisDoc = TVxTreBasisDoc<CPxtDocument>;

// The warning bits of the timber checks.
enum TreWarningBit : unsigned {
    kWarnSlenderness = 1,
    kWarnCapacity = 2,
    kWarnNoSectionHolds = 4,
    kWarnNoTableToStep = 8,
    kWarnNoTableForProfil = 16,
};
