// The record classes a list holds, as its owner declares them: a record of one of these classes,
// or of a class derived from one, belongs in the list; any other record does not. A file that
// puts another record into a list (another list's record, a result where an input belongs) is
// damaged, and the program would take the record for what it is not.
#pragma once

#include <vector>

#include "platform/object.h"

class CVxRecordClasses {
public:
    // The class (null adds nothing; a class declared twice is kept once).
    void Add(const CRuntimeClass* cls);
    template <class T>
    void Add() {
        Add(T::ThisClass());
    }
    // The class registered under the name, when it derives from the base: the class a factory
    // that makes its records by class name makes. Nothing when no such class is registered.
    void AddByName(const char* name, const CRuntimeClass* base);

    // No class declared: the list takes any record (its records are made by hand).
    bool IsEmpty() const { return m_classes.empty(); }
    // Whether a record of the class belongs in the list.
    bool Holds(const CRuntimeClass* cls) const;
    const std::vector<const CRuntimeClass*>& Classes() const { return m_classes; }

private:
    std::vector<const CRuntimeClass*> m_classes;
};
