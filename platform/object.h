// Run-time classes and the root object.
//
// A serialisable class is registered under the name that files carry (its run-time class name),
// with its schema and its base, and can then be created by that name. Only registered names can
// ever be instantiated from a file: the archive refuses every other name.
//
// Class scopes. Files carry bare class names, and two programs may keep different classes under
// one name. So every class is registered in a scope: the classes the programs share in the common
// scope 0, a program's own classes in the program's scope, which is its module number (the number
// its documents carry in their header: 26 sectioncalc, 28 jointcalc). A program engine is compiled
// with VX_CLASS_SCOPE set to its module number, so VX_IMPLEMENT_SERIAL puts each of its classes in
// its scope; everything else is compiled without it and registers in the common scope. Within one
// scope a name may be registered once (twice ends the program at start-up); across scopes it may
// repeat, so the engines of several programs can share one process.
//
// A name is looked up in a scope: the class of that name in the scope, else the common class of
// that name. A document reads its file in the scope of the module its header names, so it never
// takes another program's classes. Without a scope (kAnyClassScope: a stream of no document) the
// common class is taken, else the one program class of that name; a name that two programs
// register is then found in none.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

class CArchive;
class CObject;

// Schema flag: objects of other schemas are read too; the archive keeps the schema it read.
inline constexpr std::uint32_t VERSIONABLE_SCHEMA = 0x80000000u;

// The scope of the classes shared by all programs, and "no scope chosen" for a lookup.
inline constexpr int kCommonClassScope = 0;
inline constexpr int kAnyClassScope = -1;

// The scope VX_IMPLEMENT_SERIAL registers in; a program engine's build sets its module number.
#ifndef VX_CLASS_SCOPE
#define VX_CLASS_SCOPE 0
#endif

struct CRuntimeClass {
    const char* m_lpszClassName;        // the name in files; at most 63 characters
    std::uint32_t m_wSchema;            // schema in the low 16 bits, optionally VERSIONABLE_SCHEMA
    CObject* (*m_pfnCreateObject)();    // null for classes that cannot be created by name
    const CRuntimeClass* m_pBaseClass;  // null only for CObject
    // The C++ type the class was declared for, and what its layer learnt of that type at compile
    // time (ClassTraitsOf, below). Both describe objects of exactly that type: a type derived
    // from it without a run-time class of its own shares the class but not the traits.
    const std::type_info* m_pType = nullptr;
    std::uint32_t m_traits = 0;

    std::uint16_t GetSchema() const { return static_cast<std::uint16_t>(m_wSchema); }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }
    bool IsDerivedFrom(const CRuntimeClass* base) const {  // asked by every downcast: inline
        for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
            if (c == base) return true;
        return false;
    }
    // A new object of this class, or null when the class cannot be created by name.
    CObject* CreateObject() const;

    // Registers a creatable class under its name in the scope. Two classes under one name in one
    // scope are a programming error and end the program at start-up.
    static bool Register(const CRuntimeClass* cls, int scope = kCommonClassScope);
    // The registered class of that exact name (case matters) as seen from the scope (see the
    // top of this file), or null.
    static const CRuntimeClass* FromName(std::string_view name, int scope = kAnyClassScope);
    // How many classes have registered so far: a class found by name stays the one found until
    // this changes.
    static unsigned RegistrationCount();
};

// The compile-time traits of a class: the answer of a static member template ClassTraits<T>()
// when the class or a base has one (a layer above describes its own classes so), else 0.
template <class T>
constexpr std::uint32_t ClassTraitsOf() {
    if constexpr (requires { T::template ClassTraits<T>(); })
        return T::template ClassTraits<T>();
    else
        return 0;
}

class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    // Called on every object an archive created when reading fails, before any of them is
    // deleted: the object must drop pointers to other objects of the same file without
    // touching them, because their owners may delete them in any order.
    virtual void OnLoadAborted() {}

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
    // Whether the object is exactly of the type `cls` was declared for: not of a type derived from
    // it (which may add to what the class does), whether or not that type has a run-time class.
    bool IsExactly(const CRuntimeClass* cls) const { return cls->m_pType == &typeid(*this); }
    // The object's run-time class when the object is exactly of the type the class was declared
    // for; null otherwise (then nothing is known of the type).
    const CRuntimeClass* GetExactRuntimeClass() const {
        const CRuntimeClass* c = GetRuntimeClass();
        return IsExactly(c) ? c : nullptr;
    }
    // The traits of the object's run-time class when the object is exactly of the type the class
    // was declared for; 0 otherwise.
    std::uint32_t GetExactClassTraits() const {
        const CRuntimeClass* c = GetExactRuntimeClass();
        return c != nullptr ? c->m_traits : 0;
    }

    static const CRuntimeClass classCObject;
    static const CRuntimeClass* ThisClass() { return &classCObject; }
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

// In a class body: the class knows its run-time class.
#define VX_DECLARE_DYNAMIC(cls)               \
public:                                       \
    static const CRuntimeClass class##cls;    \
    static const CRuntimeClass* ThisClass() { \
        return &class##cls;                   \
    }                                         \
    const CRuntimeClass* GetRuntimeClass() const override;

// In a class body: the class can also be created by name and read from files.
#define VX_DECLARE_SERIAL(cls) \
    VX_DECLARE_DYNAMIC(cls)    \
    static CObject* CreateObject();

// A class name as text (apart, so that the definition below keeps its layout).
#define VX_CLASS_NAME_TEXT(cls) #cls

#define VX_IMPLEMENT_DYNAMIC(cls, base)                                 \
    const CRuntimeClass cls::class##cls {                               \
        VX_CLASS_NAME_TEXT(cls), 0xFFFFu, nullptr, RUNTIME_CLASS(base), \
            &typeid(cls), ClassTraitsOf<cls>()                          \
    };                                                                  \
    const CRuntimeClass* cls::GetRuntimeClass() const {                 \
        return RUNTIME_CLASS(cls);                                      \
    }

// Registers cls under the file name `name` with `schema` (OR VERSIONABLE_SCHEMA when older
// and newer schemas are read by the class itself) in the class scope `scope`.
#define VX_IMPLEMENT_SERIAL_SCOPED(cls, base, name, schema, scope) \
    CObject* cls::CreateObject() {                                 \
        return new cls;                                            \
    }                                                              \
    const CRuntimeClass cls::class##cls {                          \
        name, (schema), &cls::CreateObject, RUNTIME_CLASS(base),   \
            &typeid(cls), ClassTraitsOf<cls>()                     \
    };                                                             \
    const CRuntimeClass* cls::GetRuntimeClass() const {            \
        return RUNTIME_CLASS(cls);                                 \
    }                                                              \
    [[maybe_unused]] static const bool vx_registered_##cls =       \
        CRuntimeClass::Register(RUNTIME_CLASS(cls), (scope));

#define VX_IMPLEMENT_SERIAL_NAMED(cls, base, name, schema) \
    VX_IMPLEMENT_SERIAL_SCOPED(cls, base, name, schema, VX_CLASS_SCOPE)

#define VX_IMPLEMENT_SERIAL(cls, base, schema) VX_IMPLEMENT_SERIAL_NAMED(cls, base, #cls, schema)

// The object as T when it is of T's class or derived from it, else null.
template <class T>
T* DynamicDowncast(CObject* ob) {
    return ob != nullptr && ob->IsKindOf(T::ThisClass()) ? static_cast<T*>(ob) : nullptr;
}
template <class T>
const T* DynamicDowncast(const CObject* ob) {
    return ob != nullptr && ob->IsKindOf(T::ThisClass()) ? static_cast<const T*>(ob) : nullptr;
}
