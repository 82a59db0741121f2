// A table of rectangular timber sections: its profile list is a C_Rekt_Tre_Tabell (list type
// 721) of C_Rekt_Tre_Profil records; a new one starts as kind 0.
#pragma once

#include "timber/TreProfilTabellHolder.h"

class C_Rekt_Tre_TabellHolder : public CTreProfilTabellHolder {
    VX_DECLARE_SERIAL(C_Rekt_Tre_TabellHolder)
public:
    C_Rekt_Tre_TabellHolder() { m_kindOnAttach = 0; }
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    // Only data group 0: the table's list form and empty detail pane, its views handed the
    // group, the four table formats and the table's image.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;

protected:
    int GetProfilListType() const override { return 721; }
};
