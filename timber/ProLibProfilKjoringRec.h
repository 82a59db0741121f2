// The run record of a cross-section table document: the table status (column 14: 0 standard,
// 1 user, 2 edited table), the editing permission and the groups (list type 701), each with its
// tables (700) and their profiles (710). Reading keeps every key of a table at one status tag.
#pragma once

#include <string>

#include "framework/data/VxSubListTable.h"
#include "statics/TekKjoringRec.h"

class CProLibProfil;
class CProLibProfilGruppeHolder;
class CProLibProfilTabell;

enum : int { PROLIB_STATUS = 14 };

class CProLibProfilKjoringRec : public CTekKjoringRec {
    VX_DECLARE_SERIAL(CProLibProfilKjoringRec)
public:
    CProLibProfilKjoringRec();

    void DeclareColumns(CVxDataExchange& dx) override;
    void InitRecord() override;
    void OnNewDocument() override;
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;
    CVxRecordList* CreateSubList(int listType) override;
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override;
    void GetListRecordClasses(const CVxRecordList* list, CVxRecordClasses& classes) const override;

    int GetStatus() { return GetInt(PROLIB_STATUS); }
    int IsEditable();
    int MayModify();
    int IsUserTable() { return GetStatus() == 1 ? 1 : 0; }
    virtual int IsIgnoredGroupKey(const std::string&) { return 0; }

    // The group of the table key, found or made, with its table found or made; null when the key
    // is ignored or nothing could be made. Raises the document status to a higher tag first.
    CProLibProfilGruppeHolder* FindOrCreateGroup(std::string& key, int& created);
    // The profile list of the key's table (made when needed); null when none.
    CProLibProfilTabell* FindTableList(std::string key);
    CProLibProfilGruppeHolder* FindGroupByKind(int kind);
    virtual CProLibProfilTabell* FindTableByKind(int kind);
    CProLibProfil* GetFirstProfil(int groupKind);
    CProLibProfil* FindProfil(CProLibProfil* profil);
    // The profile of the same name, class and values in the table with that key (column 1, its
    // status tag left out); null when no table of the key holds one.
    CProLibProfil* FindProfilInTable(CProLibProfil* profil, const std::string& tableKey);
    // Retags every group and table key from the present status to `status`; 1 when all did.
    int ApplyStatusToAll(int status);

    // Reads one profile line of the text table file; 0 when it was skipped (comment, blank, no
    // key or no profile name, ignored or uncreatable group or table).
    int ReadTextLine(const std::string& line);
    // Appends every group as text; 1 when every group did.
    int WriteText(std::string& out);

    CVxRecordList* GetGroups() const { return m_pGroups; }
    bool IsEditingAllowed() const { return m_bEditing; }

    // Set by the application when it runs in table-administration mode.
    static bool tableAdministration;

    std::int32_t m_status = -1;

protected:
    bool m_bEditing = false;

private:
    static const CVxSubListTable<CProLibProfilKjoringRec> kSubLists;

    CVxRecordList* m_pGroups = nullptr;
};
