/*
 * Keeps a byte stream in one contiguous vector, with one position shared by reads and writes;
 * memory grows by blocks while the length stays exact.
 */
#include "framework/output/VxLargeMemFile.h"

#include <algorithm>
#include <cstring>

CVxLargeMemFile::CVxLargeMemFile(unsigned blockSize)
    : m_nBlockSize(blockSize == 0 ? 0x8000 : blockSize) {}

std::size_t CVxLargeMemFile::Read(void* buffer, std::size_t count) {
    // The inner min keeps the subtraction from wrapping; at the end this gives 0.
    const std::size_t n = std::min(count, m_data.size() - std::min(m_pos, m_data.size()));
    if (n > 0) std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return n;
}

void CVxLargeMemFile::Write(const void* buffer, std::size_t count) {
    if (count == 0) return;
    const std::size_t end = m_pos + count;
    if (end > m_data.capacity()) {
        // Round up to whole blocks, so that growth happens in the configured steps.
        const std::size_t blocks = (end + m_nBlockSize - 1) / m_nBlockSize;
        // An end at 40000 with 0x8000-byte blocks gives 2 blocks, so 65536 bytes are reserved.
        m_data.reserve(blocks * m_nBlockSize);
    }
    if (end > m_data.size()) m_data.resize(end);
    std::memcpy(m_data.data() + m_pos, buffer, count);
    m_pos = end;
}

void CVxLargeMemFile::Seek(std::uint64_t position) {
    m_pos = static_cast<std::size_t>(std::min<std::uint64_t>(position, m_data.size()));
}
