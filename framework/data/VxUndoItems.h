// The kinds of undo item: one column value, one inserted, removed or replaced record, one
// replaced sub-list. An item that holds a removed or replaced record (or list) deletes it when it
// is deleted without having been applied.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"

// A column value put back with the column's set function.
class CVxUndoChangeData : public CVxUndoItem {
public:
    CVxUndoChangeData(CVxRecord* record, int column) : m_pRecord(record), m_nColumn(column) {}
    int GetColumn() const override { return m_nColumn; }
    CVxRecord* GetRecord() const override { return m_pRecord; }
    std::vector<const CVxDataSource*> Referents() const override { return {m_pRecord}; }

protected:
    // After the value is back: the record hears of it, then the bindings refresh.
    void Applied(int kind);

    CVxRecord* m_pRecord;
    int m_nColumn;
};

template <class T, int KIND>
class CVxUndoChangeT : public CVxUndoChangeData {
public:
    CVxUndoChangeT(CVxRecord* record, int column, T old)
        : CVxUndoChangeData(record, column), m_old(std::move(old)) {}
    void Apply() override;
    int GetKind() const override { return KIND; }
    std::vector<const CVxDataSource*> Referents() const override;
    const T& GetOldValue() const { return m_old; }

private:
    T m_old;
};

using CVxUndoChangeBool = CVxUndoChangeT<std::int32_t, VXU_BOOL>;
using CVxUndoChangeByte = CVxUndoChangeT<std::uint8_t, VXU_BYTE>;
using CVxUndoChangeDouble = CVxUndoChangeT<double, VXU_DOUBLE>;
using CVxUndoChangeFloat = CVxUndoChangeT<float, VXU_FLOAT>;
using CVxUndoChangeInt = CVxUndoChangeT<std::int32_t, VXU_INT>;
using CVxUndoChangeLong = CVxUndoChangeT<std::int32_t, VXU_LONG>;
using CVxUndoChangeString = CVxUndoChangeT<std::string, VXU_STRING>;
using CVxUndoChangeTime = CVxUndoChangeT<std::int64_t, VXU_TIME>;

// A link put back with SetLink. The link's back-reference goes back to the place it held among
// the old target's, which a file holds in their order (SetLink alone would put it last); -1 for
// no place to go back to (a journal's item: the journal gives the order back itself).
class CVxUndoChangePtr : public CVxUndoChangeData {
public:
    CVxUndoChangePtr(CVxRecord* record, int column, CVxRecord* old, int place = -1)
        : CVxUndoChangeData(record, column), m_old(old), m_place(place) {}
    void Apply() override;
    int GetKind() const override { return VXU_PTR; }
    std::vector<const CVxDataSource*> Referents() const override;
    CVxRecord* GetOldValue() const { return m_old; }

private:
    CVxRecord* m_old;
    int m_place;
};

// A record inserted at an index: undoing removes it again.
class CVxUndoInsertRecord : public CVxUndoItem {
public:
    CVxUndoInsertRecord(CVxRecordList* list, int index) : m_pList(list), m_nIndex(index) {}
    void Apply() override;
    int GetKind() const override { return VXU_INSERT; }
    std::vector<const CVxDataSource*> Referents() const override { return {m_pList}; }

private:
    CVxRecordList* m_pList;
    int m_nIndex;
};

// A record removed from an index, held until undone or deleted.
class CVxUndoRemoveRecord : public CVxUndoItem {
public:
    CVxUndoRemoveRecord(CVxRecordList* list, CVxRecord* record, int index)
        : m_pList(list), m_pRecord(record), m_nIndex(index) {}
    ~CVxUndoRemoveRecord() override;
    void Apply() override;
    int GetKind() const override { return VXU_REMOVE; }
    void Release() override { m_pRecord = nullptr; }
    CVxRecord* GetRecord() const override { return m_pRecord; }
    std::vector<const CVxDataSource*> Referents() const override { return {m_pList, m_pRecord}; }

private:
    CVxRecordList* m_pList;
    CVxRecord* m_pRecord;
    int m_nIndex;
};

// A record replaced by one of another class, held until undone or deleted.
class CVxUndoReplaceRecord : public CVxUndoItem {
public:
    CVxUndoReplaceRecord(CVxRecordList* list, CVxRecord* replaced, CVxRecord* replacing,
                         int newType, int oldType, int column)
        : m_pList(list),
          m_pReplaced(replaced),
          m_pReplacing(replacing),
          m_nNewType(newType),
          m_nOldType(oldType),
          m_nColumn(column),
          m_replacedBackRefs(replaced->HeldBackReferences()) {}
    ~CVxUndoReplaceRecord() override;
    void Apply() override;
    int GetKind() const override { return VXU_REPLACE; }
    void Release() override { m_pReplaced = nullptr; }
    CVxRecord* GetRecord() const override { return m_pReplaced; }
    int GetColumn() const override { return m_nColumn; }
    std::vector<const CVxDataSource*> Referents() const override {
        return {m_pList, m_pReplaced, m_pReplacing};
    }

private:
    CVxRecordList* m_pList;
    CVxRecord* m_pReplaced;
    CVxRecord* m_pReplacing;
    int m_nNewType;
    int m_nOldType;
    int m_nColumn;
    // The replaced record's back-references as they stood before the replacement. The links
    // that moved to the replacing record come back one by one, each to the end of the list, in
    // the reverse order of their moves; putting the record back gives the list its old order.
    std::vector<CVxRecordRef> m_replacedBackRefs;
};

// A sub-list exchanged for another, the old one held until undone or deleted.
class CVxUndoReplaceRecordList : public CVxUndoItem {
public:
    CVxUndoReplaceRecordList(CVxRecord* owner, CVxRecordList* oldList, CVxRecordList* newList,
                             CVxRecordList** member, CVxRecord* otherOwner,
                             CVxRecordList** otherMember)
        : m_pOwner(owner),
          m_pOldList(oldList),
          m_pNewList(newList),
          m_ppMember(member),
          m_pOtherOwner(otherOwner),
          m_ppOtherMember(otherMember) {}
    ~CVxUndoReplaceRecordList() override;
    void Apply() override;
    int GetKind() const override { return VXU_REPLACE_LIST; }
    void Release() override { m_pOldList = nullptr; }
    std::vector<const CVxDataSource*> Referents() const override {
        return {m_pOwner, m_pOldList, m_pNewList, m_pOtherOwner};
    }

private:
    CVxRecord* m_pOwner;
    CVxRecordList* m_pOldList;
    CVxRecordList* m_pNewList;
    CVxRecordList** m_ppMember;
    CVxRecord* m_pOtherOwner;
    CVxRecordList** m_ppOtherMember;
};
