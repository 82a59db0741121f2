/*
 * Keeps the classes a list takes as a set of class pointers, and Holds tests a record's class
 * against each by descent. CObject in the set therefore lets every record class through without a
 * special case in Holds.
 */
#include "framework/data/VxRecordClasses.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void CVxRecordClasses::Add(const CRuntimeClass* cls) {
    if (cls != nullptr && std::find(m_classes.begin(), m_classes.end(), cls) == m_classes.end())
        m_classes.push_back(cls);
}

void CVxRecordClasses::AddByName(const char* name, const CRuntimeClass* base) {
    const CRuntimeClass* cls = name != nullptr ? CRuntimeClass::FromName(name) : nullptr;
    if (cls == nullptr)
        throw std::logic_error(std::string("no record class registered under the name ") +
                               (name != nullptr ? name : "(none)"));
    if (base != nullptr && cls->IsDerivedFrom(base)) Add(cls);
}

void CVxRecordClasses::AcceptAny() {
    Add(RUNTIME_CLASS(CObject));
}

bool CVxRecordClasses::AcceptsAny() const {
    return std::find(m_classes.begin(), m_classes.end(), RUNTIME_CLASS(CObject)) != m_classes.end();
}

bool CVxRecordClasses::Holds(const CRuntimeClass* cls) const {
    // With anything declared, cls is dereferenced here, so callers must not pass null.
    return std::any_of(m_classes.begin(), m_classes.end(),
                       [cls](const CRuntimeClass* held) { return cls->IsDerivedFrom(held); });
}
