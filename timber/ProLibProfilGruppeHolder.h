// One group of a cross-section table document (record type 701): kind, key path with
// status tag, name and its tables (list type 700).
#pragma once

#include <string>

#include "framework/data/VxSubListTable.h"

enum ProLibGruppeColumn {
    GRUPPE_KIND = 0,
    GRUPPE_KEY = 1,  // key path with status tag
    GRUPPE_NAME = 2,
};

class CProLibProfil;
class CProLibProfilTabellHolder;

class CProLibProfilGruppeHolder : public CVxRecord {
    VX_DECLARE_SERIAL(CProLibProfilGruppeHolder)
public:
    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    // The tables: tables of any kind.
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;

    int GetGroupKind() { return GetInt(GRUPPE_KIND); }
    // The table whose key is `key` exactly, or null.
    CProLibProfilTabellHolder* FindTableByKey(const std::string& key) const;
    // The table whose key is `key` apart from the status tags of both (a standard table that was
    // made editable keeps its keys under another tag).
    CProLibProfilTabellHolder* FindTableByKeyPath(const std::string& key) const;
    // The table of the key, made and keyed when there is none; null when the key is ignored or
    // no table could be made. `created` tells whether it is new.
    CProLibProfilTabellHolder* FindOrCreateTable(const std::string& key, int& created);
    CProLibProfil* FindProfil(CProLibProfil* profil) const;

    // Sets kind, key and name from a group key; 0 in this class.
    virtual int SetKey(const std::string& key);
    // The group's item lists its tables (the installed group node).
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* node) override;
    virtual int IsIgnoredTableKey(const std::string& key);

    CVxRecordList* GetTables() const { return m_pTables; }
    // A profile line into the table of the key: the profile of the name is updated or appended;
    // 0 when the group has no such table.
    int AddProfilLine(const std::string& key, const std::string& name, const std::string& text,
                      const std::string& values, int kind);
    // Appends the group's comment header and its tables; 1 when every table did.
    int WriteText(std::string& out);

    std::int32_t m_kind = -1;
    std::string m_key;
    std::string m_name;

private:
    static const CVxSubListTable<CProLibProfilGruppeHolder> kSubLists;

    CVxRecordList* m_pTables = nullptr;
};
