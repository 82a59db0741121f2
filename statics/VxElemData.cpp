#include "statics/VxElemData.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

VX_IMPLEMENT_SERIAL(CVxElemData, CVxRecord, 510 | VERSIONABLE_SCHEMA)

CVxElemData::~CVxElemData() {
    m_pAdministrator.reset();
}

CVxRecordList** CVxElemData::GetNoSubListPtr() {
    static CVxRecordList* none = nullptr;
    none = nullptr;
    return &none;
}

CVxRecordList** CVxElemData::GetSubListPtr(int) {
    return GetNoSubListPtr();
}
int CVxElemData::GetSubListType(const CVxRecordList*) const {
    return 0;
}

int CVxElemData::SwapSubList(CVxRecord* other, CVxRecordList** member) {
    if (other == nullptr || member == nullptr || *member == nullptr) return 1;
    const int type = GetSubListType(*member);
    if (type == 0) return 1;
    CVxRecordList** theirs = other->GetSubListPtr(type);
    if (theirs == nullptr || *theirs == nullptr || *theirs == *member) return 1;
    ReplaceSubList(*member, *theirs, member, other, theirs);
    return 1;
}

CTekKjoringRec* CVxElemData::GetTekRun() const {
    return ::GetTekRun(this);
}

void CVxElemData::CreateAdministratorFor(int listType) {
    if (m_pAdministrator != nullptr) return;
    if (CTekKjoringRec* run = GetTekRun()) m_pAdministrator = run->CreateAdministrator(listType);
    if (m_pAdministrator != nullptr) m_pAdministrator->SetElement(this);
}

CVxRecordList* CVxElemData::NewSubList(int listType, bool useAdministrator) {
    if (useAdministrator && m_pAdministrator != nullptr)
        return m_pAdministrator->CreateSubList(listType);
    if (CTekKjoringRec* run = GetTekRun()) return run->CreateSubList(listType);
    return nullptr;
}

CVxRecordList* CVxElemData::MakeSubList(int listType, bool useAdministrator) {
    CVxRecordList* list = NewSubList(listType, useAdministrator);
    if (list == nullptr) return nullptr;
    list->SetOwnsFlag(1);
    AddSubList(list);
    return list;
}

void CVxElemData::DeclareAdministratorColumns(CVxDataExchange& dx) {
    if (m_pAdministrator != nullptr) m_pAdministrator->DeclareColumns(this, dx);
}

CVxRecord* CVxElemData::AdministratorListRecord(int listType) {
    return m_pAdministrator != nullptr ? m_pAdministrator->CreateListRecord(listType) : nullptr;
}

int CVxElemData::AdministratorColumnChange(void* value, std::uint32_t flags,
                                           CVxDataDestination* sender, int column) {
    return m_pAdministrator != nullptr
               ? m_pAdministrator->OnColumnChange(this, value, flags, sender, column)
               : 0;
}

void CVxElemData::AttachAdministrator(bool openingOrUndoing) {
    if (m_pAdministrator != nullptr) m_pAdministrator->OnAttach(this, openingOrUndoing);
}

void CVxElemData::DetachAdministrator(bool closingOrUndoing) {
    if (m_pAdministrator != nullptr) m_pAdministrator->OnDetach(this, closingOrUndoing);
}

bool CVxElemData::GetLoadFlags(CArchive& ar, int& flags) {
    if (!CVxRecord::GetLoadFlags(ar, flags)) return false;
    if (m_pAdministrator == nullptr) return true;
    int extra = 0;
    const int accepted = m_pAdministrator->GetLoadFlags(this, &extra);
    flags |= extra;
    return accepted != 0;
}

bool CVxElemData::IsColumnInFile(int column) {
    if (!CVxRecord::IsColumnInFile(column)) return false;
    return m_pAdministrator == nullptr || m_pAdministrator->IsColumnInFile(this, column) != 0;
}

bool CVxElemData::IsSubListInFile(CVxRecordList* list) {
    if (!CVxRecord::IsSubListInFile(list)) return false;
    return m_pAdministrator == nullptr || m_pAdministrator->IsSubListInFile(this, list) != 0;
}

int CVxElemData::GetNodeStatus(CVxChangeView* node) const {
    if (m_pAdministrator != nullptr)
        return m_pAdministrator->GetNodeStatus(const_cast<CVxElemData*>(this), node);
    return CVxRecord::GetNodeStatus(node);
}

CVxChangeView* CVxElemData::GetChangeView(int number, bool existingOnly) {
    CVxChangeView* node = CVxRecord::GetChangeView(number, existingOnly);
    if (m_pAdministrator != nullptr)
        m_pAdministrator->GetChangeView(this, node, number, existingOnly);
    return node;
}

CObject* CVxElemData::CreateTreeNode(int arg) {
    return m_pAdministrator != nullptr ? m_pAdministrator->CreateTreeNode(this, arg) : nullptr;
}
