// The bindings of the table windows: a table of rectangular sections for the grid (spread column
// 0 the name, 1 h, 2 b) and one table record (0 kind, 1 key, 2 name). Given a root source
// without a main source, each takes its default from the root's table document: the list binding
// the first table of the group of kind 0, else the first table of table kind 0; the holder
// binding the first table of the first group, else the first table of table kind 0.
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;
class CVxRecord;

class CTreProfilListInfo_REKT : public CVxSpreadInfo {
public:
    // Bound to the profile list (nothing is shown for null).
    explicit CTreProfilListInfo_REKT(CProLibProfilTabell* list = nullptr);
    void SetRootSource(CVxDataSource* source) override;
    static CProLibProfilTabell* DefaultSource(CProLibProfilKjoringRec* run);
    // Every cell is locked in a table document whose table may not be modified: its name, h and
    // b are not edited there.
    bool IsCellLocked(int spreadColumn, int row) override;
};

class CTreProfilHolderInfo : public CVxSpreadInfo {
public:
    explicit CTreProfilHolderInfo(CVxRecord* holder = nullptr);
    void SetRootSource(CVxDataSource* source) override;
    static CVxRecord* DefaultSource(CProLibProfilKjoringRec* run);
};

// The table document's run record of a source (itself, its run record, or its document's);
// null outside a table document.
CProLibProfilKjoringRec* TableRunOf(CVxDataSource* source);
