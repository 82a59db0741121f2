// Memory for the records and lists of a document, which are made and dropped in bulk (every
// station and node of a calculation gets one result record per load case and combination). Each
// size (rounded up to 16 bytes) has its own free list carved out of large blocks, so making a
// record costs no general-purpose allocation and no allocation header. Freed memory goes back to
// its size's free list for the next object of that size.
//
// A class takes the program's pool with VX_POOLED_RECORD in its body; its subclasses inherit it
// and get the free list of their own size (an object deleted through a base pointer with a
// virtual destructor hands back its own size). Sizes above CVxBlockPool::kLargest come from the
// general allocator. Under the address sanitizer every object is allocated on its own, so the
// sanitizer keeps seeing each one.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

class CVxBlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 2048;

    CVxBlockPool() = default;
    CVxBlockPool(const CVxBlockPool&) = delete;
    CVxBlockPool& operator=(const CVxBlockPool&) = delete;
    // Gives every block back; nothing of the pool may be in use any more.
    ~CVxBlockPool();

    // Memory for one object of the size (1 to kLargest bytes), 16-byte aligned.
    void* Allocate(std::size_t size);
    // Gives back memory from Allocate of the same size.
    void Free(void* p, std::size_t size) noexcept;

    // The objects of the size's class now in use, and the bytes of all blocks.
    std::size_t LiveCount(std::size_t size) const;
    std::size_t BlockBytes() const;

    // The pool of VX_POOLED_RECORD, or null when objects are allocated one by one (sanitizer
    // builds). Never destroyed: objects may still be deleted while the program ends.
    static CVxBlockPool* Program();

private:
    struct FreeNode {
        FreeNode* next;
    };
    // A class hands out freed objects first, then the untouched rest of its newest block.
    struct SizeClass {
        FreeNode* free = nullptr;
        char* fresh = nullptr;
        char* freshEnd = nullptr;
        std::size_t live = 0;
    };
    static constexpr std::size_t kClasses = kLargest / kGranule;
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
    void Refill(std::size_t index);

    mutable std::mutex m_mutex;
    std::array<SizeClass, kClasses> m_classes{};
    std::vector<void*> m_blocks;
    std::size_t m_blockBytes = 0;
};

namespace vxpool {

inline void* Allocate(std::size_t size) {
    CVxBlockPool* pool = CVxBlockPool::Program();
    return pool != nullptr && size <= CVxBlockPool::kLargest ? pool->Allocate(size)
                                                             : ::operator new(size);
}

inline void Free(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    CVxBlockPool* pool = CVxBlockPool::Program();
    if (pool != nullptr && size <= CVxBlockPool::kLargest)
        pool->Free(p, size);
    else
        ::operator delete(p);
}

}  // namespace vxpool

// The class's own allocation functions, from the program's pool.
#define VX_POOLED_RECORD                                              \
    static void* operator new(std::size_t size) {                     \
        return vxpool::Allocate(size);                                \
    }                                                                 \
    static void operator delete(void* p, std::size_t size) noexcept { \
        vxpool::Free(p, size);                                        \
    }
