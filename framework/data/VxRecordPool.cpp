#include "framework/data/VxRecordPool.h"

#include <algorithm>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

// Bytes of one block; a block holds at least 32 objects of its size.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

CVxBlockPool::~CVxBlockPool() {
    for (void* block : m_blocks) ::operator delete(block);
}

CVxBlockPool* CVxBlockPool::Program() {
    static CVxBlockPool* pool = kPooling ? new CVxBlockPool : nullptr;
    return pool;
}

void CVxBlockPool::Refill(std::size_t index) {
    const std::size_t object = (index + 1) * kGranule;
    const std::size_t count = std::max<std::size_t>(32, kBlockBytes / object);
    // The general allocator's alignment (16 bytes) holds for every object: sizes are granules.
    char* block = static_cast<char*>(::operator new(object* count));
    m_blocks.push_back(block);
    m_blockBytes += object * count;
    m_classes[index].fresh = block;
    m_classes[index].freshEnd = block + object * count;
}

void* CVxBlockPool::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    std::lock_guard<std::mutex> lock(m_mutex);
    SizeClass& c = m_classes[index];
    ++c.live;
    if (FreeNode* node = c.free) {
        c.free = node->next;
        return node;
    }
    // Untouched memory is handed out in address order, so objects made one after another (a
    // station's result records) lie side by side.
    if (c.fresh == c.freshEnd) Refill(index);
    void* p = c.fresh;
    c.fresh += (index + 1) * kGranule;
    return p;
}

void CVxBlockPool::Free(void* p, std::size_t size) noexcept {
    const std::size_t index = ClassOf(size);
    std::lock_guard<std::mutex> lock(m_mutex);
    SizeClass& c = m_classes[index];
    auto* node = static_cast<FreeNode*>(p);
    node->next = c.free;
    c.free = node;
    --c.live;
}

std::size_t CVxBlockPool::LiveCount(std::size_t size) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_classes[ClassOf(size)].live;
}

std::size_t CVxBlockPool::BlockBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blockBytes;
}
