// A table from addresses to numbers that only grows (or is emptied whole): the archive's map of
// the classes and objects it has written, asked once for every object reference of a document.
// Open addressing with linear probing in one block, so that neither a lookup nor an insertion
// allocates (the block doubles when it is half full).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class CAddressMap {
public:
    // The number entered for the address, or null when none is.
    const std::uint32_t* Find(const void* key) const {
        if (m_slots.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            const Slot& s = m_slots[i];
            if (s.key == key) return &s.value;
            if (s.key == nullptr) return nullptr;
        }
    }
    // Enters the address (not null) with its number; an address entered before keeps its first.
    void Insert(const void* key, std::uint32_t value) {
        if (2 * (m_size + 1) > m_slots.size()) Grow();
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            Slot& s = m_slots[i];
            if (s.key == key) return;
            if (s.key == nullptr) {
                s = {key, value};
                ++m_size;
                return;
            }
        }
    }
    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_slots.size(); }
    // Forgets every address, keeping the room.
    void Clear() {
        std::fill(m_slots.begin(), m_slots.end(), Slot{});
        m_size = 0;
    }
    // Room for `count` addresses in all: entering that many moves nothing.
    void Reserve(std::size_t count) {
        std::size_t capacity = m_slots.empty() ? 64 : m_slots.size();
        while (2 * (count + 1) > capacity) capacity *= 2;
        if (capacity > m_slots.size()) Rehash(capacity);
    }

private:
    struct Slot {
        const void* key = nullptr;
        std::uint32_t value = 0;
    };
    std::size_t Mask() const { return m_slots.size() - 1; }
    // Where an address's search starts. The addresses of one 4 KiB page start in neighbouring
    // slots, in their order, a slot for every 16 bytes: the objects an archive writes one after
    // the other mostly lie side by side, so that a long document's table is read and written
    // along its length instead of all over it (which, larger than the processor's caches, would
    // wait for memory at every object). The pages' places are spread over the table by
    // Fibonacci hashing of their numbers.
    std::size_t Home(const void* key) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        const auto page = static_cast<std::size_t>(((bits >> 12) * 0x9E3779B97F4A7C15u) >> m_shift);
        return (page + static_cast<std::size_t>((bits >> 4) & 255)) & Mask();
    }
    void Grow() { Rehash(m_slots.empty() ? 64 : 2 * m_slots.size()); }
    void Rehash(std::size_t capacity) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(capacity, Slot{});
        m_shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --m_shift;
        m_size = 0;
        for (const Slot& s : old)
            if (s.key != nullptr) Insert(s.key, s.value);
    }

    std::vector<Slot> m_slots;  // a power of two in size, or empty
    std::size_t m_size = 0;
    int m_shift = 64;
};
