#include "timber/TreKapStavRec.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CTreKapStavRec, CTKapStavRec, 510 | VERSIONABLE_SCHEMA)

void CTreKapStavRec::DeclareColumns(CVxDataExchange& dx) {
    CTKapStavRec::DeclareColumns(dx);
    DeclareLink(dx, m_result, KAPSTAV_RESULT, 0);
    DeclareInt(dx, m_duration, KAPSTAV_DURATION, VXF_DEFAULT, 0, nullptr, 0, 0, 4, 0, 0);
    DeclareFloat(dx, m_lefFactor, KAPSTAV_LEF_FACTOR, VXF_DEFAULT, 0, "%.2f", 1.0f, 0, 0, 0, 0);
    DeclareFloat(dx, m_z, KAPSTAV_Z, VXF_DEFAULT, 0, "%.0f", 0.0f, 0, 0, 0, 0);
    if (CTekKjoringRec* run = GetTekRun(this)) run->DeclareTypeColumns(dx, this, 791);
}

CVxRecord* CTreKapStavRec::ResolveLink(int column, int storedIndex) {
    if (column == KAPSTAV_RESULT)
        return ResolveInOwnerList(GetOwnerRecord(), kListMemberCheckResults, storedIndex);
    return CTKapStavRec::ResolveLink(column, storedIndex);
}

void CTreKapStavRec::OnAttached(bool openingOrUndoing) {
    CTKapStavRec::OnAttached(openingOrUndoing);
    AttachCheckResult(this, kListMemberCheckResults, KAPSTAV_RESULT, openingOrUndoing);
}

void CTreKapStavRec::OnDetached(bool closingOrUndoing) {
    DetachCheckResult(this, kListMemberCheckResults, KAPSTAV_RESULT, closingOrUndoing);
    CTKapStavRec::OnDetached(closingOrUndoing);
}

CVxRecord* ResolveInOwnerList(CVxRecord* owner, int listType, int storedIndex) {
    if (owner == nullptr || storedIndex < 0) return nullptr;
    CVxRecordList** list = owner->GetSubListPtr(listType);
    if (list == nullptr || *list == nullptr || storedIndex >= (*list)->GetCount()) return nullptr;
    return (*list)->GetAt(storedIndex);
}

void AttachCheckResult(CVxRecord* input, int resultListType, int resultColumn,
                       bool openingOrUndoing) {
    // Only an input the user (or the program) adds gets a new result; a file or an undo brings
    // its result with it.
    if (openingOrUndoing || input->HasState(CVxDataSource::stateReplacing)) return;
    CVxRecord* owner = input->GetOwnerRecord();
    if (owner == nullptr) return;
    CVxRecordList** list = owner->GetSubListPtr(resultListType);
    if (list == nullptr || *list == nullptr) return;
    CVxRecord* result = InsertLinked(*list, input, -1);
    if (result != nullptr) input->SetLink(result, resultColumn);
}

void DetachCheckResult(CVxRecord* input, int resultListType, int resultColumn,
                       bool closingOrUndoing) {
    if (closingOrUndoing || input->HasState(CVxDataSource::stateReplacing) || !IsInLiveList(input))
        return;
    CVxRecord* owner = input->GetOwnerRecord();
    CVxRecord* result = input->PeekLink(resultColumn);
    if (owner == nullptr || result == nullptr) return;
    CVxRecordList** list = owner->GetSubListPtr(resultListType);
    if (list == nullptr || *list == nullptr) return;
    const int index = (*list)->IndexOf(result);
    if (index >= 0) (*list)->RemoveAtIndex(index, 0, nullptr);
}
