// The record classes a list holds, as its owner declares them: a record of one of these classes,
// or of a class derived from one, belongs in the list; any other record does not. A file that
// puts another record into a list (another list's record, a result where an input belongs) is
// damaged, and the program would take the record for what it is not. A list that takes any record
// says so (AcceptAny); one that declares nothing takes none from a file.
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
    // that makes its records by class name makes; nothing when it does not derive from the base.
    // Throws std::logic_error when no class is registered under the name (a declaration that
    // would check nothing).
    void AddByName(const char* name, const CRuntimeClass* base);
    // Any record belongs in the list (a list whose records are made by hand, of any class): the
    // class all derive from is declared.
    void AcceptAny();

    bool AcceptsAny() const;
    // Nothing declared: no record belongs in the list.
    bool IsEmpty() const { return m_classes.empty(); }
    // Whether a record of the class belongs in the list.
    bool Holds(const CRuntimeClass* cls) const;
    const std::vector<const CRuntimeClass*>& Classes() const { return m_classes; }

private:
    std::vector<const CRuntimeClass*> m_classes;
};
