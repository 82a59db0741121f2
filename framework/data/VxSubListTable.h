// The sub-lists of a record class as one table: a row per sub-list with its list type id, the
// member that holds it and the maker of its default records. The class's InitRecord,
// GetSubListPtr, GetSubListType, CreateListRecord and GetListRecordClasses walk the table, so
// each list is named once.
// The rows' order is the order in which the lists are made and registered, and so the order in
// which they are filed: it must not change.
#pragma once

#include <initializer_list>
#include <vector>

#include "framework/data/VxRecordList.h"

// A table row's maker of records of class T (the row knows the class it makes).
template <class T>
struct VxNewRecordOf {};
template <class T>
inline constexpr VxNewRecordOf<T> VxNewRecord{};

// The maker of a row's default records, with the class of the records it makes (or their
// base): VxNewRecord<T>, or a function of the owner with the class named beside it.
template <class R>
struct CVxListRecordMaker {
    CVxRecord* (*make)(R& owner) = nullptr;
    const CRuntimeClass* recordClass = nullptr;

    // Not "= default": GCC 12 fails on that in a row's default member initializer.
    CVxListRecordMaker() {}
    template <class T>
    CVxListRecordMaker(VxNewRecordOf<T>)  // NOLINT(google-explicit-constructor)
        : make([](R&) -> CVxRecord* { return new T; }), recordClass(T::ThisClass()) {}
    template <class F>
    CVxListRecordMaker(F function, const CRuntimeClass* made) : make(function), recordClass(made) {}
};

template <class R>
class CVxSubListTable {
public:
    struct Slot {
        int type;
        // The member that holds the list; null for a row that only names the records of a list
        // a base class holds.
        CVxRecordList* R::*member;
        // The default record of the list and its class; none: the table makes none.
        CVxListRecordMaker<R> create = {};
        // Free for the owner class: how it wants the list made.
        int options = 0;
    };

    CVxSubListTable(std::initializer_list<Slot> slots) : m_slots(slots) {}

    // Makes the lists in row order: `make` (the row) answers a new list or null (no list of
    // that type); a list is owned by the record and registered with it. A row whose member
    // already holds a list is skipped.
    template <class Make>
    void Create(R& owner, Make make) const {
        for (const Slot& s : m_slots) {
            if (s.member == nullptr || owner.*s.member != nullptr) continue;
            CVxRecordList* list = make(s);
            owner.*s.member = list;
            if (list == nullptr) continue;
            list->SetOwnsFlag(1);
            owner.AddSubList(list);
        }
    }

    // The member that holds the list of the type; null when the table has no such row.
    CVxRecordList** Find(R& owner, int type) const {
        for (const Slot& s : m_slots)
            if (s.member != nullptr && s.type == type) return &(owner.*s.member);
        return nullptr;
    }

    // The type of the list when one of the table's members holds it; 0 otherwise.
    int TypeOf(const R& owner, const CVxRecordList* list) const {
        if (list == nullptr) return 0;
        for (const Slot& s : m_slots)
            if (s.member != nullptr && owner.*s.member == list) return s.type;
        return 0;
    }

    // A new default record of a list of the type; null when the table makes none.
    CVxRecord* NewRecord(R& owner, int type) const {
        for (const Slot& s : m_slots)
            if (s.type == type && s.create.make != nullptr) return s.create.make(owner);
        return nullptr;
    }

    // The class of the records the table makes for a list of the type (none when it makes none).
    void AddRecordClasses(int type, CVxRecordClasses& classes) const {
        for (const Slot& s : m_slots)
            if (s.type == type) classes.Add(s.create.recordClass);
    }

    // Calls f with the address of every member, in row order.
    template <class F>
    void ForEachMember(R& owner, F f) const {
        for (const Slot& s : m_slots)
            if (s.member != nullptr) f(&(owner.*s.member));
    }

private:
    std::vector<Slot> m_slots;
};
