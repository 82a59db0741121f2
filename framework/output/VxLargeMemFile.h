// CVxLargeMemFile: the block memory file of the printer file. A memory stream that grows in steps
// of a fixed block size, so that a long report does not reallocate at every record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file.h"

class CVxLargeMemFile : public CFile {
public:
    // The block size in bytes; 0 takes the standard 0x8000.
    explicit CVxLargeMemFile(unsigned blockSize);

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t GetPosition() const override { return m_pos; }
    std::uint64_t GetLength() const override { return m_data.size(); }
    void Seek(std::uint64_t position) override;
    void SeekToBegin() { m_pos = 0; }

    unsigned GetBlockSize() const { return m_nBlockSize; }
    // The memory held: always a whole number of blocks.
    std::size_t GetAllocated() const { return m_data.capacity(); }
    const std::vector<std::uint8_t>& Data() const { return m_data; }

private:
    unsigned m_nBlockSize;
    std::vector<std::uint8_t> m_data;
    std::size_t m_pos = 0;
};
