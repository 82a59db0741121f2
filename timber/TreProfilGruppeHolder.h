// A timber group: its kind and name come from its key; it skips the tables the programs do not
// read and makes rectangular tables for its rectangular kind.
#pragma once

#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/ProLibProfilTabell.h"

class CTreProfilGruppeHolder : public CProLibProfilGruppeHolder {
    VX_DECLARE_SERIAL(CTreProfilGruppeHolder)
public:
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;
    // Kind, full key and name from a group key; 1 when the key is known.
    int SetKey(const std::string& key) override;
    // 1 for the skipped table keys, compared without the status tag.
    int IsIgnoredTableKey(const std::string& key) override;
    // The profile list of the first table of the kind (-1: the first table), or null.
    CProLibProfilTabell* FindTableByKind(int kind) const;
    // Data group 0 is set up when it is made or fetched (UpdateNode).
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    // The group's data group: not selectable while the group has a table; the group's image.
    void UpdateNode(CVxChangeView* group);
};
