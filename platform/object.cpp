#include "platform/object.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/recent_classes.h"

namespace {

// Class name -> scope -> class. Looked up by name for every record a program makes by class
// name (thousands in a calculation): hashed.
using ScopedClasses = std::map<int, const CRuntimeClass*>;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

using ClassRegistry = std::unordered_map<std::string, ScopedClasses, NameHash, std::equal_to<>>;

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

// How many classes have registered: a class found by name stays the one found until the next.
unsigned registrations = 0;

}  // namespace

const CRuntimeClass CObject::classCObject{"CObject", 0xFFFFu,          nullptr,
                                          nullptr,   &typeid(CObject), 0};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::Register(const CRuntimeClass* cls, int scope) {
    const std::size_t len = std::strlen(cls->m_lpszClassName);
    if (len == 0 || len > 63 || scope < kCommonClassScope ||
        !Registry()[cls->m_lpszClassName].emplace(scope, cls).second) {
        std::fprintf(stderr, "run-time class \"%s\" registered twice in scope %d or badly named\n",
                     cls->m_lpszClassName, scope);
        std::abort();
    }
    ++registrations;
    return true;
}

namespace {

const CRuntimeClass* LookUp(std::string_view name, int scope) {
    const auto& registry = Registry();
    auto it = registry.find(name);
    if (it == registry.end()) return nullptr;
    const ScopedClasses& classes = it->second;
    if (scope != kAnyClassScope) {
        if (auto own = classes.find(scope); own != classes.end()) return own->second;
    }
    if (auto common = classes.find(kCommonClassScope); common != classes.end())
        return common->second;
    // No scope chosen: a program class only when no other program has one of that name.
    if (scope == kAnyClassScope && classes.size() == 1) return classes.begin()->second;
    return nullptr;
}

// A class name in a scope as FromName is asked for it, and as RecentClasses keeps it.
struct ScopedName {
    std::string_view name;
    int scope;
};
struct KeptScopedName {
    KeptScopedName() = default;
    explicit KeptScopedName(const ScopedName& n) : name(n.name), scope(n.scope) {}
    bool operator==(const ScopedName& n) const { return scope == n.scope && name == n.name; }
    std::string name;
    int scope = 0;
};

}  // namespace

unsigned CRuntimeClass::RegistrationCount() {
    return registrations;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name, int scope) {
    // Asked for a few names over and over (every record a calculation makes by class name).
    thread_local RecentClasses<KeptScopedName, 8> recent;
    return recent.Find(ScopedName{name, scope}, [&] { return LookUp(name, scope); });
}
