// The run record of a timber table document: timber groups and tables, the keys the programs
// skip, new user tables and the permission to edit a standard table.
#pragma once

#include "timber/ProLibProfilKjoringRec.h"

class CTreProfilKjoringRec : public CProLibProfilKjoringRec {
    VX_DECLARE_SERIAL(CTreProfilKjoringRec)
public:
    CVxRecordList* CreateSubList(int listType) override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    // 1 for the groups "/TIM/RH" and "/TIM/I", compared without the status tag.
    int IsIgnoredGroupKey(const std::string& key) override;
    // After opening: an edited table is announced as not the maker's (22404); a standard table
    // older or newer than the program says so (22407, 22408). The table opens in every case.
    void OnOpenDocument(const std::string& path) override;

    // Finds or makes the table of kind `tableKind` in group `groupKind`; user tables (kinds 5
    // and 6) get the next position number, or number 0 when `fixedNumber` is set. Returns its
    // profile list, or null.
    CProLibProfilTabell* NewTable(int groupKind, int tableKind, bool fixedNumber);
    // Allows or forbids editing; allowing it on a table that is not yet edited asks first and
    // then makes it an edited table (status 2, every key retagged). False when the user said no.
    bool SetEditing(bool allow);
    using CProLibProfilKjoringRec::PasteFrom;
    // Pastes the table or profile on the clipboard (TreProfilClipboard); false when none or
    // refused.
    bool PasteFrom();
    // Data group 0 (the tree's root): not selectable once the document has a table; takes the
    // four table formats.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
};
