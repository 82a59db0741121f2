// The element base of the statics model: every member, section point, node, support node and
// cross-section geometry is a record of this class. It keeps the element's administrator (when
// the run record gives one) and forwards to it at the fixed points; an element without one
// behaves as its class alone defines.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/VxRecordList.h"
#include "framework/data/VxSubListTable.h"
#include "statics/AppAdministrator.h"

class CTekKjoringRec;

// Table-row option of an element's sub-list: made by the run record, not the administrator.
inline constexpr int kSubListFromRun = 1;

class CVxElemData : public CVxRecord {
    VX_DECLARE_SERIAL(CVxElemData)
public:
    CVxElemData() = default;
    ~CVxElemData() override;

    // The shared answer of a class without sub-lists: no type id yields a list.
    static CVxRecordList** GetNoSubListPtr();
    CVxRecordList** GetSubListPtr(int listType) override;
    int GetSubListType(const CVxRecordList* list) const override;

    // Exchanges the list that `member` holds with the other record's list of the same type
    // (undoable), so a record that replaces another keeps its results. Answers 1 in every case.
    int SwapSubList(CVxRecord* other, CVxRecordList** member);

    CAppAdministrator* GetAdministrator() const { return m_pAdministrator.get(); }

    // ---- administrator forwarding ----
    bool GetLoadFlags(CArchive& ar, int& flags) override;
    bool IsColumnInFile(int column) override;
    bool IsSubListInFile(CVxRecordList* list) override;
    int GetNodeStatus(CVxChangeView* node) const override;
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    using CVxRecord::CreateTreeNode;
    // The administrator's tree node for the element, or null.
    CObject* CreateTreeNode(int arg);

    // The class's own record-type value (written to the record-type column of a new element).
    int GetClassTypeValue() const { return m_nClassType; }

protected:
    // Asks the run record for the administrator of the element's list type.
    void CreateAdministratorFor(int listType);
    // A new owned sub-list of the type, registered with the record; made by the administrator
    // when there is one (and `useAdministrator`), else by the run record. Null: no such list.
    CVxRecordList* MakeSubList(int listType, bool useAdministrator = true);
    // Makes the lists of an element's table in row order, as MakeSubList does; a row whose
    // options hold kSubListFromRun is made by the run record even with an administrator.
    template <class R>
    void MakeSubLists(R& self, const CVxSubListTable<R>& table) {
        table.Create(self, [this](const typename CVxSubListTable<R>::Slot& slot) {
            return NewSubList(slot.type, (slot.options & kSubListFromRun) == 0);
        });
    }
    // The record of a table's list: the administrator's when it gives one, else the table's
    // default; null when neither makes one.
    template <class R>
    CVxRecord* TableListRecord(R& self, const CVxSubListTable<R>& table, CVxRecordList* list) {
        const int type = GetSubListType(list);
        if (CVxRecord* record = AdministratorListRecord(type)) return record;
        return table.NewRecord(self, type);
    }
    // The classes of the records TableListRecord makes for the list; false when it makes none.
    template <class R>
    bool TableListRecordClasses(const CVxSubListTable<R>& table, const CVxRecordList* list,
                                CVxRecordClasses& classes) const {
        const int type = GetSubListType(list);
        CVxRecordClasses made;
        if (m_pAdministrator != nullptr) m_pAdministrator->GetListRecordClasses(type, made);
        if (made.IsEmpty()) table.AddRecordClasses(type, made);
        for (const CRuntimeClass* cls : made.Classes()) classes.Add(cls);
        return !made.IsEmpty();
    }
    void DeclareAdministratorColumns(CVxDataExchange& dx);
    // The administrator's record for the list, or null.
    CVxRecord* AdministratorListRecord(int listType);
    // The administrator's answer to a column change: 0 when it leaves it to the element.
    int AdministratorColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                  int column);
    void AttachAdministrator(bool openingOrUndoing);
    void DetachAdministrator(bool closingOrUndoing);
    CTekKjoringRec* GetTekRun() const;

    int m_nClassType = 0;

private:
    // A new unregistered sub-list of the type (see MakeSubList); null: no such list.
    CVxRecordList* NewSubList(int listType, bool useAdministrator);

    std::unique_ptr<CAppAdministrator> m_pAdministrator;
};
