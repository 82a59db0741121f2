// One cross-section table (record type 700): kind (column 0, the record-type column), key path
// with status tag (column 1) and name (column 2), and its profile list (list type 710).
#pragma once

#include <string>

#include "framework/data/VxRecord.h"
#include "timber/ProLibProfilTabell.h"

enum ProLibHolderColumn {
    HOLDER_KIND = 0,
    HOLDER_KEY = 1,
    HOLDER_NAME = 2,
};

class CProLibProfil;

class CProLibProfilTabellHolder : public CVxRecord {
    VX_DECLARE_SERIAL(CProLibProfilTabellHolder)
public:
    CProLibProfilTabellHolder() = default;
    ~CProLibProfilTabellHolder() override;

    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    void OnAttached(bool openingOrUndoing) override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    // The profiles: profiles of any kind.
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;

    // Sets kind, key and name from a table key; 0 in this class.
    virtual int SetKey(const std::string& key);
    // The table's item lists its profiles (the installed table node).
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* node) override;
    // Column 0 of the owning group, -1 without one.
    int GetGroupKind() const;
    // The first profile of the list with the profile's name that is the same as it, or null.
    CProLibProfil* FindProfil(CProLibProfil* profil) const;
    CProLibProfilTabell* GetProfiles() const { return m_pProfiles; }
    // Appends the table's comment header and its profile lines ("\n" line ends); 1 when every
    // profile gave a line.
    int WriteText(std::string& out);

    std::int32_t m_kind = -1;
    std::string m_key;
    std::string m_name;

protected:
    // The list type the holder asks the run record for (710 here).
    virtual int GetProfilListType() const { return 710; }
    // The kind written into column 0 when the holder is attached outside opening and undo.
    int m_kindOnAttach = -1;
    CProLibProfilTabell* m_pProfiles = nullptr;
};
