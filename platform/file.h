// Byte streams under an archive: a file on disk or a buffer in memory.
//
// Failures of the disk file are CFileException with the cause of the system error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFile {
public:
    virtual ~CFile() = default;
    // Reads up to `count` bytes; returns how many were read (fewer only at the end).
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    virtual void Write(const void* buffer, std::size_t count) = 0;
    virtual std::uint64_t GetPosition() const = 0;
    virtual std::uint64_t GetLength() const = 0;
    // Moves to an offset from the start (beyond the end is held at the end), so that a stream
    // written can be read back from any record and written again from there.
    virtual void Seek(std::uint64_t position) = 0;
    virtual void Flush() {}
    virtual std::string GetFilePath() const { return {}; }
};

// A growable buffer in memory; reading starts at the beginning.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<std::uint8_t> data) : m_data(std::move(data)) {}
    CMemFile(const void* data, std::size_t size)
        : m_data(static_cast<const std::uint8_t*>(data),
                 static_cast<const std::uint8_t*>(data) + size) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t GetPosition() const override { return m_pos; }
    std::uint64_t GetLength() const override { return m_data.size(); }
    void Seek(std::uint64_t position) override;
    void SeekToBegin() { m_pos = 0; }
    // Room for `size` bytes in all, so that writing up to that many moves no byte.
    void Reserve(std::size_t size) { m_data.reserve(size); }

    const std::vector<std::uint8_t>& Data() const { return m_data; }
    // Takes the bytes out; the file is empty afterwards.
    std::vector<std::uint8_t> Detach();

private:
    std::vector<std::uint8_t> m_data;
    std::size_t m_pos = 0;
};

// A file on disk, opened whole for reading or created (truncated) for writing.
class CDiskFile : public CFile {
public:
    enum Mode { modeRead, modeCreate };
    CDiskFile(const std::string& path, Mode mode);  // throws CFileException
    // A new, empty temporary file for writing and reading back, made and opened in one step
    // (mode 0600) in `folder` with a name starting with `prefix`; removed again when closed.
    static std::unique_ptr<CDiskFile> CreateTemp(const std::string& folder,
                                                 std::string_view prefix);
    ~CDiskFile() override;
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t GetPosition() const override { return m_pos; }
    std::uint64_t GetLength() const override { return m_length; }
    void Seek(std::uint64_t position) override;
    void Flush() override;
    // Flushes and closes; a failure to write the last bytes throws. The destructor closes silently.
    void Close();
    std::string GetFilePath() const override { return m_path; }
    // Goes back to the start, to read what was written.
    void SeekToBegin();
    // Makes a temporary file the file at `target`: flushed to disk, given the target's mode (or
    // the usual mode of a new file) and renamed over it; the file is closed and kept. Throws
    // CFileException, and the temporary file is then removed when this object goes away.
    void Commit(const std::string& target);

private:
    CDiskFile() = default;
    [[noreturn]] void Fail(int err) const;

    std::FILE* m_file = nullptr;
    std::string m_path;
    std::uint64_t m_pos = 0;
    std::uint64_t m_length = 0;
    bool m_removeOnClose = false;
};
