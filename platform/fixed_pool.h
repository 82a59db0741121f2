// Storage for many small objects of one size, such as the nodes of long lists: slots are cut
// from blocks of 64 KiB that are never given back to the system while the process runs. Each
// block belongs to the thread that took it and marks its free slots in a bitmap; a slot is taken
// from the first block with a free one, at the lowest free place there. So objects made one after
// the other lie side by side, in the order they are made, whatever order the ones before them
// went in (a list walked in order reads memory in order). A slot given back on another thread
// than its block's goes to that thread's own list of such slots, which is taken from first.
//
// Built with AddressSanitizer, lists take every node on its own from the allocator (CNodeStorage),
// so that the sanitizer still sees each one.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VX_POOL_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_POOL_OBJECTS 0
#endif
#endif
#ifndef VX_POOL_OBJECTS
#define VX_POOL_OBJECTS 1
#endif

namespace fixed_pool {
inline constexpr std::size_t kBlockBytes = 64 * 1024;  // also the blocks' alignment
// A number for each thread that takes blocks, never used again by another.
inline std::uint32_t NewOwner() {
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
// Tables a thread's pool keeps for good are listed here, so that they are never taken for lost
// when the thread ends; `old` (listed before, or null) goes.
inline void ReplaceTable(void* old, void* table) {
    static std::mutex lock;
    static auto* tables = new std::vector<void*>;
    std::lock_guard<std::mutex> guard(lock);
    if (old != nullptr) std::erase(*tables, old);
    tables->push_back(table);
}
// A block for any pool of any thread: cut in turn from regions of 16 blocks taken from the
// system (and kept, listed so that they are never taken for lost).
inline void* TakeBlock() {
    constexpr std::size_t kRegionBlocks = 16;
    static std::mutex lock;
    static auto* regions = new std::vector<void*>;
    static char* next = nullptr;
    static char* end = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (next == end) {
        regions->reserve(regions->size() + 1);
        void* region = ::operator new((kRegionBlocks + 1) * kBlockBytes);
        regions->push_back(region);
        const auto at = reinterpret_cast<std::uintptr_t>(region);
        next = static_cast<char*>(region) + ((kBlockBytes - at % kBlockBytes) % kBlockBytes);
        end = next + kRegionBlocks * kBlockBytes;
    }
    void* block = next;
    next += kBlockBytes;
    return block;
}
}  // namespace fixed_pool

template <std::size_t Size, std::size_t Align>
class CFixedPool {
    struct Slot {
        Slot* next;
    };
    // A slot of another thread's block holds the link to the next one: at least as long and as
    // aligned as that.
    static constexpr std::size_t kSlotAlign = Align > alignof(Slot) ? Align : alignof(Slot);

public:
    static constexpr std::size_t kSlotBytes =
        ((Size > sizeof(Slot) ? Size : sizeof(Slot)) + kSlotAlign - 1) / kSlotAlign * kSlotAlign;

    static void* Allocate() {
        State& s = Local();
        if (Slot* slot = s.foreign) {
            s.foreign = slot->next;
            return slot;
        }
        for (;;) {
            const auto words = static_cast<std::uint32_t>((s.count + kWordBits - 1) / kWordBits);
            for (std::uint32_t w = s.firstOpen; w < words; ++w) {
                if (s.open[w] == 0) continue;
                s.firstOpen = w;
                const auto bit = static_cast<std::uint32_t>(std::countr_zero(s.open[w]));
                Block* block = s.blocks[w * kWordBits + bit];
                void* p = block->Take();
                if (block->freeCount == 0) s.open[w] &= ~(std::uint64_t{1} << bit);
                return p;
            }
            s.firstOpen = words;
            TakeBlock(s);
        }
    }

    static void Free(void* p) noexcept {
        State& s = Local();
        Block* block = BlockOf(p);
        if (block->owner != s.owner) {
            auto* slot = static_cast<Slot*>(p);
            slot->next = s.foreign;
            s.foreign = slot;
            return;
        }
        block->Give(p);
        if (block->freeCount == 1) Open(s, block->index);
    }

private:
    static constexpr std::size_t kBlockBytes = fixed_pool::kBlockBytes;
    static_assert(Align <= alignof(std::max_align_t), "blocks are aligned for any plain object");
    static_assert(kSlotBytes <= kBlockBytes / 8, "a block holds many slots");

    // The head of a block, followed by its slots.
    struct Block;
    struct Head {
        std::uint32_t owner;
        std::uint32_t index;      // in the owner's blocks, in the order they were taken
        std::uint32_t freeCount;  // slots marked free
        std::uint32_t firstWord;  // no word of the bitmap before it has a free slot
    };
    static constexpr std::size_t kWordBits = 64;
    // Slots and bitmap words that fit beside the head and its bitmap.
    static constexpr std::size_t SlotsFor(std::size_t words) {
        const std::size_t head = sizeof(Head) + words * sizeof(std::uint64_t);
        const std::size_t start = (head + kSlotAlign - 1) / kSlotAlign * kSlotAlign;
        return (kBlockBytes - start) / kSlotBytes;
    }
    static constexpr std::size_t kWords = (SlotsFor(0) + kWordBits - 1) / kWordBits;
    static constexpr std::size_t kSlots = SlotsFor(kWords);
    struct Block : Head {
        std::uint64_t free[kWords];  // bit set: the slot is free

        static constexpr std::size_t kFirstSlot =
            (sizeof(Head) + kWords * sizeof(std::uint64_t) + kSlotAlign - 1) / kSlotAlign *
            kSlotAlign;
        char* Slots() { return reinterpret_cast<char*>(this) + kFirstSlot; }

        void* Take() {
            std::uint32_t w = this->firstWord;
            while (free[w] == 0) ++w;
            const auto bit = static_cast<std::size_t>(std::countr_zero(free[w]));
            free[w] &= free[w] - 1;
            this->firstWord = w;
            --this->freeCount;
            return Slots() + (w * kWordBits + bit) * kSlotBytes;
        }
        void Give(void* p) {
            const auto i = static_cast<std::size_t>(static_cast<char*>(p) - Slots()) / kSlotBytes;
            const auto w = static_cast<std::uint32_t>(i / kWordBits);
            free[w] |= std::uint64_t{1} << (i % kWordBits);
            ++this->freeCount;
            if (w < this->firstWord) this->firstWord = w;
        }
    };
    static_assert(Block::kFirstSlot + kSlots * kSlotBytes <= kBlockBytes);

    static Block* BlockOf(void* p) {
        return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) &
                                        ~static_cast<std::uintptr_t>(kBlockBytes - 1));
    }

    // Nothing to construct or destroy: slots may still be given back while the thread ends.
    struct State {
        std::uint32_t owner;      // 0 until the thread takes its first block
        std::uint32_t count;      // blocks taken
        std::uint32_t capacity;   // room in the tables, a multiple of kWordBits
        std::uint32_t firstOpen;  // no word of `open` before it has a bit set
        Slot* foreign;            // slots of other threads' blocks given back on this one
        Block** blocks;           // the blocks in the order they were taken
        std::uint64_t* open;      // bit set: the block of that place has a free slot
    };

    // Marks the block at the place as having a free slot.
    static void Open(State& s, std::uint32_t index) {
        const std::uint32_t w = index / kWordBits;
        s.open[w] |= std::uint64_t{1} << (index % kWordBits);
        if (w < s.firstOpen) s.firstOpen = w;
    }

    static State& Local() {
        thread_local constinit State state{};
        return state;
    }

    // A new block for the thread, every slot free.
    static void TakeBlock(State& s) {
        if (s.count == s.capacity) {
            const std::uint32_t capacity = s.capacity == 0 ? kWordBits : 2 * s.capacity;
            auto* blocks = new Block*[capacity];
            auto* open = new std::uint64_t[capacity / kWordBits]();
            std::copy(s.blocks, s.blocks + s.count, blocks);
            std::copy(s.open, s.open + s.capacity / kWordBits, open);
            fixed_pool::ReplaceTable(s.blocks, blocks);
            fixed_pool::ReplaceTable(s.open, open);
            delete[] s.blocks;
            delete[] s.open;
            s.blocks = blocks;
            s.open = open;
            s.capacity = capacity;
        }
        void* memory = fixed_pool::TakeBlock();
        if (s.owner == 0) s.owner = fixed_pool::NewOwner();
        auto* block = ::new (memory) Block;
        block->owner = s.owner;
        block->index = s.count++;
        block->freeCount = static_cast<std::uint32_t>(kSlots);
        block->firstWord = 0;
        for (std::size_t w = 0; w < kWords; ++w) {
            const std::size_t bits = kSlots - w * kWordBits;
            block->free[w] = bits >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
        }
        s.blocks[block->index] = block;
        Open(s, block->index);
    }
};

// Each object on its own from the allocator, as AddressSanitizer wants to see it.
template <std::size_t Size, std::size_t Align>
struct CPlainStorage {
    static void* Allocate() { return ::operator new(Size); }
    static void Free(void* p) noexcept { ::operator delete(p); }
};

// Where the nodes of lists come from.
template <std::size_t Size, std::size_t Align>
using CNodeStorage =
    std::conditional_t<VX_POOL_OBJECTS != 0, CFixedPool<Size, Align>, CPlainStorage<Size, Align>>;

// Storage for objects of a class family whose sizes differ (the records a calculation makes by
// the hundred thousand): each size, rounded up to kGrain, from a pool of its own; sizes above
// kLargest from the allocator. An object must be given back with the size it was taken with,
// as the sized operator delete of a class with a virtual destructor does.
namespace sized_pools {
inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kLargest = 512;

struct SizeClass {
    void* (*allocate)();
    void (*free)(void*) noexcept;
};
template <std::size_t... I>
constexpr std::array<SizeClass, sizeof...(I)> MakeClasses(std::index_sequence<I...>) {
    return {SizeClass{&CFixedPool<(I + 1) * kGrain, kGrain>::Allocate,
                      &CFixedPool<(I + 1) * kGrain, kGrain>::Free}...};
}
inline constexpr std::array<SizeClass, kLargest / kGrain> kClasses =
    MakeClasses(std::make_index_sequence<kLargest / kGrain>());
constexpr std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}
}  // namespace sized_pools

struct CSizedPools {
    static void* Allocate(std::size_t size) {
        if (VX_POOL_OBJECTS == 0 || size > sized_pools::kLargest) return ::operator new(size);
        return sized_pools::kClasses[sized_pools::ClassOf(size)].allocate();
    }
    static void Free(void* p, std::size_t size) noexcept {
        if (VX_POOL_OBJECTS == 0 || size > sized_pools::kLargest)
            ::operator delete(p);
        else
            sized_pools::kClasses[sized_pools::ClassOf(size)].free(p);
    }
};
