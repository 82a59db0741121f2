#include "framework/data/VxUndoItems.h"

#include <algorithm>
#include <utility>

#include "framework/data/VxDeletedRecords.h"
#include "framework/data/VxGlobals.h"

void CVxUndoChangeData::Applied(int kind) {
    m_pRecord->OnUndoApplied(this, kind);
    m_pRecord->ColumnChanged(m_pRecord, VXC_UNDO, nullptr, m_nColumn, -1, false);
}

template <class T, int KIND>
void CVxUndoChangeT<T, KIND>::Apply() {
    if constexpr (KIND == VXU_BOOL)
        m_pRecord->SetBool(m_old, m_nColumn);
    else if constexpr (KIND == VXU_BYTE)
        m_pRecord->SetByte(m_old, m_nColumn);
    else if constexpr (KIND == VXU_DOUBLE)
        m_pRecord->SetDouble(m_old, m_nColumn);
    else if constexpr (KIND == VXU_FLOAT)
        m_pRecord->SetFloat(m_old, m_nColumn);
    else if constexpr (KIND == VXU_INT)
        m_pRecord->SetInt(m_old, m_nColumn);
    else if constexpr (KIND == VXU_LONG)
        m_pRecord->SetLong(m_old, m_nColumn);
    else if constexpr (KIND == VXU_STRING)
        m_pRecord->SetString(m_old, m_nColumn);
    else if constexpr (KIND == VXU_TIME)
        m_pRecord->SetTime(m_old, m_nColumn);
    Applied(KIND);
}

template <class T, int KIND>
std::vector<const CVxDataSource*> CVxUndoChangeT<T, KIND>::Referents() const {
    return {m_pRecord};
}

template class CVxUndoChangeT<std::int32_t, VXU_BOOL>;
template class CVxUndoChangeT<std::uint8_t, VXU_BYTE>;
template class CVxUndoChangeT<double, VXU_DOUBLE>;
template class CVxUndoChangeT<float, VXU_FLOAT>;
template class CVxUndoChangeT<std::int32_t, VXU_INT>;
template class CVxUndoChangeT<std::int32_t, VXU_LONG>;
template class CVxUndoChangeT<std::string, VXU_STRING>;
template class CVxUndoChangeT<std::int64_t, VXU_TIME>;

void CVxUndoChangePtr::Apply() {
    m_pRecord->SetLink(m_old, m_nColumn);
    if (m_old != nullptr && m_place >= 0) m_old->MoveBackReferenceTo(m_pRecord, m_nColumn, m_place);
    Applied(VXU_PTR);
}

std::vector<const CVxDataSource*> CVxUndoChangePtr::Referents() const {
    if (m_old != nullptr) return {m_pRecord, m_old};
    return {m_pRecord};
}

void CVxUndoInsertRecord::Apply() {
    CVxOperationScope undoing(VXOP_UNDO);
    m_pList->RemoveAtIndex(m_nIndex, VXC_UNDO, nullptr);
    m_pList->OnUndoApplied(this, VXU_INSERT);
}

CVxUndoRemoveRecord::~CVxUndoRemoveRecord() {
    CVxRecord::Delete(m_pRecord);
}

void CVxUndoRemoveRecord::Apply() {
    CVxOperationScope undoing(VXOP_UNDO);
    CVxRecord* record = std::exchange(m_pRecord, nullptr);
    m_pList->ReinsertAt(m_nIndex, record, VXC_UNDO, nullptr);
    m_pList->OnUndoApplied(this, VXU_REMOVE);
}

CVxUndoReplaceRecord::~CVxUndoReplaceRecord() {
    CVxRecord::Delete(m_pReplaced);
}

namespace {

// Gives `record` the back-references `order` holds, in that order, when it holds the same ones
// in another; a record whose links are others now keeps its own.
void PutBackReferencesInOrder(CVxRecord* record, std::vector<CVxRecordRef> order) {
    const auto key = [](const CVxRecordRef& ref) {
        return std::pair(ref.m_pRecord, static_cast<std::uint16_t>(ref.m_nColumn));
    };
    std::vector<std::pair<CVxRecord*, std::uint16_t>> now, before;
    for (const CVxRecordRef& ref : record->HeldBackReferences()) now.push_back(key(ref));
    for (const CVxRecordRef& ref : order) before.push_back(key(ref));
    if (now == before) return;
    std::sort(now.begin(), now.end());
    std::sort(before.begin(), before.end());
    if (now == before) record->SetBackReferences(std::move(order));
}

}  // namespace

void CVxUndoReplaceRecord::Apply() {
    CVxOperationScope undoing(VXOP_UNDO);
    CVxRecord* replaced = std::exchange(m_pReplaced, nullptr);
    const bool kept =
        m_pList->ReplaceRecord(m_pReplacing, replaced, m_nOldType, m_nNewType, m_nColumn);
    // The links of the action were put back before it, each to the end of the record's list.
    PutBackReferencesInOrder(replaced, std::move(m_replacedBackRefs));
    // Put back without an inverse (a journal's take-back): the record that had replaced it
    // goes, as one a type change replaced does.
    if (!kept && replaced->GetOwnerList() == m_pList)
        CVxDeletedRecords::Instance().Add(m_pReplacing);
    m_pList->OnUndoApplied(this, VXU_REPLACE);
}

// An exchange of lists gave the old list to the other owner, which deletes it; only a list that
// was taken out of its owner is the item's.
CVxUndoReplaceRecordList::~CVxUndoReplaceRecordList() {
    if (m_pOtherOwner == nullptr) delete m_pOldList;
}

void CVxUndoReplaceRecordList::Apply() {
    CVxOperationScope undoing(VXOP_UNDO);
    CVxRecordList* oldList = std::exchange(m_pOldList, nullptr);
    m_pOwner->ReplaceSubList(m_pNewList, oldList, m_ppMember, m_pOtherOwner, m_ppOtherMember);
    m_pOwner->OnUndoApplied(this, VXU_REPLACE_LIST);
}
