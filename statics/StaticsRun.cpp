#include "statics/StaticsRun.h"

#include <algorithm>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordInfo.h"
#include "platform/archive.h"
#include "statics/TekKjoringRec.h"

CTekKjoringRec* GetTekRun(const CVxRecord* record) {
    if (record == nullptr) return nullptr;
    if (CVxRecord* run = record->GetRunRecord()) return DynamicDowncast<CTekKjoringRec>(run);
    const CVxRecord* root = record;
    while (root->GetOwnerRecord() != nullptr) root = root->GetOwnerRecord();
    return DynamicDowncast<CTekKjoringRec>(const_cast<CVxRecord*>(root));
}

CVxRecordList* GetRunList(const CVxRecord* record, int listType) {
    CTekKjoringRec* run = GetTekRun(record);
    if (run == nullptr) return nullptr;
    CVxRecordList** list = run->GetSubListPtr(listType);
    return list != nullptr ? *list : nullptr;
}

CVxRecord* ResolveInRunList(const CVxRecord* record, int listType, int storedIndex) {
    CVxRecordList* list = GetRunList(record, listType);
    if (list == nullptr || storedIndex < 0 || storedIndex >= list->GetCount()) return nullptr;
    return list->GetAt(storedIndex);
}

CVxRecord* ResolveInRunListOrFirst(const CVxRecord* record, int listType, int storedIndex) {
    if (storedIndex == -1) {
        CVxRecordList* list = GetRunList(record, listType);
        return list != nullptr ? list->GetHead() : nullptr;
    }
    return ResolveInRunList(record, listType, storedIndex);
}

bool IsInLiveList(const CVxRecord* record) {
    CVxRecordList* list = record != nullptr ? record->GetOwnerList() : nullptr;
    CVxRecord* owner = list != nullptr ? list->GetOwnerRecord() : nullptr;
    if (owner == nullptr) return false;
    const std::vector<CVxRecordList*>& lists = owner->GetSubLists();
    return std::find(lists.begin(), lists.end(), list) != lists.end();
}

int ArchiveFileVersion(CArchive& ar) {
    auto* doc = DynamicDowncast<CVxDocument>(ar.GetDocument());
    return doc != nullptr ? doc->GetFileVersion() : VxApp().documentVersion;
}

bool IsNewerThanProgram(CArchive& ar) {
    return ArchiveFileVersion(ar) > VxApp().documentVersion;
}

void FillListTo(CVxRecordList* list, int count) {
    if (list == nullptr) return;
    while (list->GetCount() < count) {
        const int before = list->GetCount();
        list->AddTail(nullptr);
        if (list->GetCount() == before) return;  // the factory made nothing
    }
}

CVxRecord* FindLinked(CVxRecordList* list, const CVxRecord* target) {
    if (list == nullptr || target == nullptr) return nullptr;
    // The analysis asks this for every section and case, so the link column is looked up once
    // per record class rather than once per record. The target is only compared, never read:
    // callers may ask about a case that has just been deleted.
    const CVxRecordInfo* info = nullptr;
    const CVxColInfo* column = nullptr;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        CVxRecord* r = list->GetNext(pos);
        if (r == nullptr) continue;
        if (r->GetRecordInfo() != info) {
            info = r->GetRecordInfo();
            column = r->GetColInfo(0);
        }
        if (column == nullptr || column->m_type != VXCOL_LINK) continue;
        const auto* link = reinterpret_cast<const CVxRecordPtr*>(
            reinterpret_cast<const char*>(r) + column->m_offset);
        // A link not resolved since the file was read is resolved by the record itself.
        const CVxRecord* linked = link->m_pTarget != nullptr ? link->m_pTarget : r->GetLink(0);
        if (linked == target) return r;
    }
    return nullptr;
}

bool RemoveLinkedOrAt(CVxRecordList* list, const CVxRecord* target, int index) {
    if (list == nullptr) return false;
    if (index < 0) {
        CVxRecord* found = FindLinked(list, target);
        if (found == nullptr) return false;
        index = list->IndexOf(found);
    }
    if (index < 0 || index >= list->GetCount()) return false;
    list->RemoveAtIndex(index, 0, nullptr);
    return true;
}

CVxRecord* InsertLinked(CVxRecordList* list, CVxRecord* target, int index) {
    if (list == nullptr) return nullptr;
    POSITION pos = index < 0 ? list->AddTail(nullptr) : list->InsertAt(index, nullptr);
    if (pos == nullptr) return nullptr;
    CVxRecord* record = list->GetRecordAt(pos);
    record->SetLink(target, 0);
    return record;
}

void DeclareResultLink(CVxDataExchange& dx, CVxRecordPtr& link) {
    CVxRecord::DeclareLink(dx, link, 0, 0);
}
