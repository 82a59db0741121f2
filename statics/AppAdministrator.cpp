/*
 * Supplies the neutral answers of an element administrator and the creation of records by class
 * name. A derived class overrides the hooks it needs; the others return null, zero or one so that
 * the element behaves as it would alone. Both ways of making a record look up the runtime class,
 * require the given base, and then create the object, so a wrong or unregistered name ends in
 * null.
 */
#include "statics/AppAdministrator.h"

#include <cstddef>

#include "framework/data/VxRecord.h"
#include "platform/recent_classes.h"

VX_IMPLEMENT_DYNAMIC(CAppAdministrator, CObject)

void CAppAdministrator::OnAttach(CVxRecord* element, bool) {
    // The element is kept on opening and undo as well, which is why the flag is ignored;
    // GetRunRecord depends on it.
    m_pElement = element;
}
void CAppAdministrator::OnDetach(CVxRecord*, bool) {}
int CAppAdministrator::ReservedHook(int, int, int) {
    return 0;
}
void CAppAdministrator::DeclareColumns(CVxRecord*, CVxDataExchange&) {}
CVxRecord* CAppAdministrator::CreateListRecord(int) {
    return nullptr;
}
void CAppAdministrator::GetListRecordClasses(int, CVxRecordClasses&) const {}
CVxRecordList* CAppAdministrator::CreateSubList(int) {
    return nullptr;
}
int CAppAdministrator::OnColumnChange(CVxRecord*, void*, std::uint32_t, CVxDataDestination*, int) {
    return 0;
}

int CAppAdministrator::GetLoadFlags(CVxRecord*, int* flags) {
    // Zero adds nothing when OR-ed into the element's flags, while the returned 1 lets the file be
    // read.
    if (flags != nullptr) *flags = 0;
    return 1;
}

int CAppAdministrator::IsColumnInFile(CVxRecord*, int) {
    return 1;
}
int CAppAdministrator::IsSubListInFile(CVxRecord*, CVxRecordList*) {
    return 1;
}
void CAppAdministrator::GetChangeView(CVxRecord*, CVxChangeView*, int, bool) {}
CObject* CAppAdministrator::CreateTreeNode(CVxRecord*, int) {
    return nullptr;
}

namespace {
// The class found by name when it derives from the base; null otherwise.
const CRuntimeClass* ClassDerivedFrom(const char* className, const CRuntimeClass* base) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return cls != nullptr && base != nullptr && cls->IsDerivedFrom(base) ? cls : nullptr;
}

// A new object of the class when it is a record; null (and nothing made) otherwise.
CVxRecord* NewRecordOf(const CRuntimeClass* cls) {
    // The object must exist before its type can be tested, so one that is not a record is deleted
    // here and the caller has nothing to release.
    CObject* object = cls->CreateObject();
    auto* record = DynamicDowncast<CVxRecord>(object);
    if (record == nullptr) delete object;
    return record;
}
}  // namespace

CVxRecord* CAppAdministrator::CreateRecordOfClass(const char* className,
                                                  const CRuntimeClass* base) {
    const CRuntimeClass* cls = ClassDerivedFrom(className, base);
    return cls != nullptr ? NewRecordOf(cls) : nullptr;
}

CVxRecord* CAppAdministrator::CreateListRecordOf(const ListRecordClass& entry) {
    // Asked for every result record a calculation makes: the class an entry named is kept with
    // the entry's address (the tables are constant).
    thread_local RecentClasses<const ListRecordClass*, 16> recent;
    // The entry's address is the key, so an entry must stay in place and unchanged as long as the
    // thread runs. A temporary table could reuse an address and get another entry's class.
    const CRuntimeClass* cls =
        recent.Find(&entry, [&] { return ClassDerivedFrom(entry.name, entry.base); });
    return cls != nullptr ? NewRecordOf(cls) : nullptr;
}

int CAppAdministrator::GetNodeStatus(CVxRecord* element, CVxChangeView*) {
    return element != nullptr ? element->GetStatusFlags() : 0;
}

CVxRecord* CAppAdministrator::GetRunRecord() {
    return m_pElement != nullptr ? m_pElement->GetRunRecord() : nullptr;
}

void CAppAdministrator::OnSubListLoaded(int) {}
void CAppAdministrator::MaterialHookA(int, int) {}
void CAppAdministrator::MaterialHookB(int, int) {}
void CAppAdministrator::MaterialHookC() {}
int CAppAdministrator::CanCopy() {
    return 0;
}
int CAppAdministrator::CanCut() {
    return 0;
}
int CAppAdministrator::CreateClipboardData() {
    return 0;
}
void CAppAdministrator::PasteFrom(int) {}
