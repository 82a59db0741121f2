// An ordered list with stable positions.
//
// A POSITION names one element until that element is removed, whatever else is inserted or
// removed. Inserting before the null position puts the element at the head, after it at the tail.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/fixed_pool.h"

struct VxPositionTag;
using POSITION = VxPositionTag*;

template <class T>
class CList {
    struct Node {
        Node* prev;
        Node* next;
        T data;
        // Long lists make and drop their nodes by the million: from a pool of their size.
        static void* operator new(std::size_t) {
            return CNodeStorage<sizeof(Node), alignof(Node)>::Allocate();
        }
        static void operator delete(void* p) noexcept {
            CNodeStorage<sizeof(Node), alignof(Node)>::Free(p);
        }
    };
    static Node* N(POSITION p) { return reinterpret_cast<Node*>(p); }
    static POSITION P(Node* n) { return reinterpret_cast<POSITION>(n); }

public:
    CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { RemoveAll(); }

    std::size_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    POSITION GetHeadPosition() const { return P(m_head); }
    POSITION GetTailPosition() const { return P(m_tail); }
    T& GetHead() { return m_head->data; }
    T& GetTail() { return m_tail->data; }
    const T& GetHead() const { return m_head->data; }
    const T& GetTail() const { return m_tail->data; }

    // The element at pos; pos moves to the next (null after the tail).
    T& GetNext(POSITION& pos) const {
        Node* n = N(pos);
        pos = P(n->next);
        return n->data;
    }
    // The element at pos; pos moves to the previous (null before the head).
    T& GetPrev(POSITION& pos) const {
        Node* n = N(pos);
        pos = P(n->prev);
        return n->data;
    }
    T& GetAt(POSITION pos) const { return N(pos)->data; }
    void SetAt(POSITION pos, T value) { N(pos)->data = std::move(value); }

    POSITION AddHead(T value) { return InsertBefore(nullptr, std::move(value)); }
    POSITION AddTail(T value) { return InsertAfter(nullptr, std::move(value)); }

    // Inserts before pos; a null pos means at the head.
    POSITION InsertBefore(POSITION pos, T value) {
        Node* at = pos ? N(pos) : m_head;
        Node* n = new Node{at ? at->prev : m_tail, at, std::move(value)};
        Link(n);
        return P(n);
    }
    // Inserts after pos; a null pos means at the tail.
    POSITION InsertAfter(POSITION pos, T value) {
        Node* at = pos ? N(pos) : m_tail;
        Node* n = new Node{at, at ? at->next : m_head, std::move(value)};
        Link(n);
        return P(n);
    }

    T RemoveHead() { return Take(m_head); }
    T RemoveTail() { return Take(m_tail); }
    void RemoveAt(POSITION pos) { Take(N(pos)); }
    void RemoveAll() {
        while (m_head != nullptr) Take(m_head);
    }

    // The position of the first element equal to value after startAfter (null: from the head).
    POSITION Find(const T& value, POSITION startAfter = nullptr) const {
        for (Node* n = startAfter ? N(startAfter)->next : m_head; n; n = n->next)
            if (n->data == value) return P(n);
        return nullptr;
    }
    // The position of the element at a 0-based index; null when out of range.
    POSITION FindIndex(std::size_t index) const {
        if (index >= m_count) return nullptr;
        Node* n = m_head;
        while (index-- > 0) n = n->next;
        return P(n);
    }

    class iterator {
    public:
        explicit iterator(Node* n) : m_n(n) {}
        T& operator*() const { return m_n->data; }
        iterator& operator++() {
            m_n = m_n->next;
            return *this;
        }
        bool operator==(const iterator& o) const { return m_n == o.m_n; }

    private:
        Node* m_n;
    };
    iterator begin() const { return iterator(m_head); }
    iterator end() const { return iterator(nullptr); }

private:
    void Link(Node* n) {
        (n->prev ? n->prev->next : m_head) = n;
        (n->next ? n->next->prev : m_tail) = n;
        ++m_count;
    }
    T Take(Node* n) {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        --m_count;
        T value = std::move(n->data);
        delete n;
        return value;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    std::size_t m_count = 0;
};
