// The sub-lists of a record class as one table: a row per sub-list with its list type id, the
// member that holds it and the maker of its default records. The class's InitRecord,
// GetSubListPtr, GetSubListType and CreateListRecord walk the table, so each list is named once.
// The rows' order is the order in which the lists are made and registered, and so the order in
// which they are filed: it must not change.
#pragma once

#include <initializer_list>
#include <vector>

#include "framework/data/VxRecordList.h"

// A maker of a record of class T for a table row (any owner class).
template <class T>
inline constexpr auto VxNewRecord = [](auto&) -> CVxRecord* { return new T; };

template <class R>
class CVxSubListTable {
public:
    struct Slot {
        int type;
        // The member that holds the list; null for a row that only names the records of a list
        // a base class holds.
        CVxRecordList* R::*member;
        // The default record of the list; null: the table makes none.
        CVxRecord* (*create)(R& owner) = nullptr;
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
            if (s.type == type && s.create != nullptr) return s.create(owner);
        return nullptr;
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
