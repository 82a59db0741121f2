// The profile list of a rectangular timber table (list type 721).
#pragma once

#include "timber/TreProfilTabell.h"

class C_Rekt_Tre_Tabell : public CTreProfilTabell {
    VX_DECLARE_SERIAL(C_Rekt_Tre_Tabell)
public:
    using CTreProfilTabell::CreateClipboardData;
    using CTreProfilTabell::PasteFrom;
    // Puts the whole table on the clipboard under the table format of its kind.
    bool CreateClipboardData();
    // Pastes whatever table or profile the clipboard holds through the document's run record.
    bool PasteFrom();
};
