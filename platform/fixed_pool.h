// Storage for many small objects of one size, such as the nodes of long lists: slots are cut
// from large blocks and given back to a free list of the thread, never to the system while the
// process runs. Taking and giving back a slot is a pointer or two, and the slots of objects made
// one after the other lie side by side.
//
// Built with AddressSanitizer, lists take every node on its own from the allocator (CNodeStorage),
// so that the sanitizer still sees each one.
#pragma once

#include <array>
#include <cstddef>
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

template <std::size_t Size, std::size_t Align>
class CFixedPool {
public:
    static void* Allocate() {
        State& s = Local();
        if (Slot* slot = s.free) {
            s.free = slot->next;
            // Freed slots lie in the order their objects went, anywhere in the blocks: one taken
            // soon is fetched now, while this one is filled, instead of when it is asked for. A
            // wide slot names the one after the next, which has more time to arrive.
            if constexpr (kWide)
                __builtin_prefetch(static_cast<WideSlot*>(slot)->after, 1);
            else
                __builtin_prefetch(s.free, 1);
            return slot;
        }
        if (s.next == s.end) TakeBlock(s);
        void* p = s.next;
        s.next += kSlotBytes;
        return p;
    }

    static void Free(void* p) noexcept {
        State& s = Local();
        auto* slot = static_cast<Slot*>(p);
        if constexpr (kWide)
            static_cast<WideSlot*>(slot)->after = s.free != nullptr ? s.free->next : nullptr;
        slot->next = s.free;
        s.free = slot;
    }

private:
    struct Slot {
        Slot* next;
    };
    // A slot with room for two links holds the one after the next as well. It stays right while
    // the slot is free: slots are given back onto the top of the list and taken from its top, so
    // the two below a slot stay there until it has been taken itself.
    struct WideSlot : Slot {
        Slot* after;
    };
    static constexpr bool kWide = Size >= sizeof(WideSlot) && Align >= alignof(WideSlot);
    // A free slot holds the link to the next one: at least as long and as aligned as that.
    static constexpr std::size_t kSlotAlign = Align > alignof(Slot) ? Align : alignof(Slot);

public:
    static constexpr std::size_t kSlotBytes =
        ((Size > sizeof(Slot) ? Size : sizeof(Slot)) + kSlotAlign - 1) / kSlotAlign * kSlotAlign;

private:
    struct State {
        Slot* free = nullptr;
        char* next = nullptr;
        char* end = nullptr;
    };
    static constexpr std::size_t kBlockBytes = 64 * 1024 / kSlotBytes * kSlotBytes;
    static_assert(Align <= alignof(std::max_align_t), "blocks are aligned for any plain object");

    static State& Local() {
        thread_local State state;
        return state;
    }

    // A new block for the thread; every block is kept (listed, so that it is never taken for lost)
    // as objects of any thread may lie in it.
    static void TakeBlock(State& s) {
        static std::mutex lock;
        static auto* blocks = new std::vector<void*>;
        char* block = static_cast<char*>(::operator new(kBlockBytes));
        try {
            std::lock_guard<std::mutex> guard(lock);
            blocks->push_back(block);
        } catch (...) {
            ::operator delete(block);
            throw;
        }
        s.next = block;
        s.end = block + kBlockBytes;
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
