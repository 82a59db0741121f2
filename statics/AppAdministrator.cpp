#include "statics/AppAdministrator.h"

#include <array>
#include <cstddef>

#include "framework/data/VxRecord.h"

VX_IMPLEMENT_DYNAMIC(CAppAdministrator, CObject)

void CAppAdministrator::OnAttach(CVxRecord* element, bool) {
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
CVxRecordList* CAppAdministrator::CreateSubList(int) {
    return nullptr;
}
int CAppAdministrator::OnColumnChange(CVxRecord*, void*, std::uint32_t, CVxDataDestination*, int) {
    return 0;
}

int CAppAdministrator::GetLoadFlags(CVxRecord*, int* flags) {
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
    // the entry's address (the tables are constant) until another class registers.
    struct Found {
        const ListRecordClass* entry = nullptr;
        const CRuntimeClass* cls = nullptr;
        unsigned registrations = 0;
    };
    thread_local std::array<Found, 16> found;
    thread_local std::size_t next = 0;
    thread_local std::size_t last = 0;  // records come in runs of one class: asked for again
    const unsigned registrations = CRuntimeClass::RegistrationCount();
    const auto hit = [&](const Found& f) {
        return f.entry == &entry && f.registrations == registrations;
    };
    const CRuntimeClass* cls = nullptr;
    if (hit(found[last])) {
        cls = found[last].cls;
    } else {
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (hit(found[i])) {
                cls = found[i].cls;
                last = i;
                break;
            }
        }
    }
    if (cls == nullptr) {
        cls = ClassDerivedFrom(entry.name, entry.base);
        if (cls == nullptr) return nullptr;
        found[next] = {&entry, cls, registrations};
        last = next;
        next = (next + 1) % found.size();
    }
    return NewRecordOf(cls);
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
