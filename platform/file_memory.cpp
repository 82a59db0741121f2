/*
 * Keeps a byte stream in a vector, with one position shared by reading and writing that Seek, Read
 * and Write hold within the data.
 */
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/file.h"

std::size_t CMemFile::Read(void* buffer, std::size_t count) {
    const std::size_t n = std::min(count, m_data.size() - m_pos);
    if (n > 0) std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return n;
}

void CMemFile::Write(const void* buffer, std::size_t count) {
    if (count == 0) return;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    if (m_pos == m_data.size()) {
        // Written at the end (an archive writes value after value): appended, not first
        // zero-filled and then copied over.
        m_data.insert(m_data.end(), bytes, bytes + count);
    } else {
        // With 10 bytes held and the position at 8, writing 4 grows the buffer to 12 and
        // overwrites the last two old bytes.
        if (m_pos + count > m_data.size()) m_data.resize(m_pos + count);
        std::memcpy(m_data.data() + m_pos, bytes, count);
    }
    m_pos += count;
}

void CMemFile::Seek(std::uint64_t position) {
    m_pos = static_cast<std::size_t>(std::min<std::uint64_t>(position, m_data.size()));
}

std::vector<std::uint8_t> CMemFile::Detach() {
    // Reset along with the data, since a position beyond the emptied buffer would make the
    // subtraction in Read wrap around.
    m_pos = 0;
    return std::exchange(m_data, {});
}
