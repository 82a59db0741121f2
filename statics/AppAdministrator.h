// The element administrator: an extension object that gives one element (member, section point,
// node, material) the behaviour of its program without a subclass. The run record makes it for
// the element's list type; the element owns it and consults it at fixed points: its columns, its
// sub-lists, its record factory, column changes, file loading and its data-group nodes. Every
// operation here answers what the element alone would do.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/data/VxRecordClasses.h"
#include "platform/object.h"

class CVxChangeView;
class CVxDataDestination;
class CVxDataExchange;
class CVxRecord;
class CVxRecordList;

class CAppAdministrator : public CObject {
    VX_DECLARE_DYNAMIC(CAppAdministrator)
public:
    CAppAdministrator() = default;
    ~CAppAdministrator() override = default;

    // Ties the administrator to its element (before the element's own work on attaching).
    virtual void OnAttach(CVxRecord* element, bool openingOrUndoing);
    virtual void OnDetach(CVxRecord* element, bool closingOrUndoing);
    virtual int ReservedHook(int a, int b, int c);
    // Declares the program's columns after the element's own.
    virtual void DeclareColumns(CVxRecord* element, CVxDataExchange& dx);
    // A record for the element's list of the type; null leaves the choice to the element.
    virtual CVxRecord* CreateListRecord(int listType);
    // The classes CreateListRecord makes for the list type (none: the element's choice).
    virtual void GetListRecordClasses(int listType, CVxRecordClasses& classes) const;
    // A sub-list of the type for the element; null: the element has no such list.
    virtual CVxRecordList* CreateSubList(int listType);
    // Nonzero answers the element's column change (1 accept, other values refuse); 0 leaves it to
    // the element's own rules.
    virtual int OnColumnChange(CVxRecord* element, void* value, std::uint32_t flags,
                               CVxDataDestination* sender, int column);
    // Load flags OR-ed into the element's; 0 refuses the file.
    virtual int GetLoadFlags(CVxRecord* element, int* flags);
    virtual int IsColumnInFile(CVxRecord* element, int column);
    virtual int IsSubListInFile(CVxRecord* element, CVxRecordList* list);
    virtual void GetChangeView(CVxRecord* element, CVxChangeView* node, int number,
                               bool existingOnly);
    // A tree node of the program for the element; null leaves it to the element.
    virtual CObject* CreateTreeNode(CVxRecord* element, int arg);
    virtual int GetNodeStatus(CVxRecord* element, CVxChangeView* node);
    virtual CVxRecord* GetRunRecord();
    virtual void OnSubListLoaded(int listType);
    virtual void MaterialHookA(int a, int b);
    virtual void MaterialHookB(int a, int b);
    virtual void MaterialHookC();
    virtual int CanCopy();
    virtual int CanCut();
    virtual int CreateClipboardData();
    virtual void PasteFrom(int value);

    CVxRecord* GetElement() const { return m_pElement; }

    // A new record of the class registered under the name when that class derives from the
    // base (the program's own result records, made by name as a file makes them); null when no
    // such class is registered, so the element keeps its own record class.
    static CVxRecord* CreateRecordOfClass(const char* className, const CRuntimeClass* base);
    // The program's record class of a sub-list: list type, class name, required base.
    struct ListRecordClass {
        int listType;
        const char* name;
        const CRuntimeClass* base;
    };
    // The record of the list type from the table, made by class name; null when the table has
    // no entry or the class is not registered.
    template <std::size_t N>
    static CVxRecord* CreateListRecordOf(const ListRecordClass (&table)[N], int listType) {
        for (const ListRecordClass& c : table)
            if (c.listType == listType) return CreateListRecordOf(c);
        return nullptr;
    }
    // The record of one entry of such a table (CreateRecordOfClass with the class it found last).
    static CVxRecord* CreateListRecordOf(const ListRecordClass& entry);
    // The class the table makes for the list type, when it makes one.
    template <std::size_t N>
    static void AddListRecordClassOf(const ListRecordClass (&table)[N], int listType,
                                     CVxRecordClasses& classes) {
        for (const ListRecordClass& c : table)
            if (c.listType == listType) classes.AddByName(c.name, c.base);
    }
    void SetElement(CVxRecord* element) { m_pElement = element; }

private:
    CVxRecord* m_pElement = nullptr;  // the element it is attached to; not owned
};
