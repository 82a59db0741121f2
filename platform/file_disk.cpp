/*
 * Puts a stdio stream behind the CFile interface and tracks position and length beside it, so that
 * asking for either needs no system call. Failures passed to the caller become a CFileException
 * built from errno. To replace a file whole, a caller uses CreateTemp, writes, then calls Commit;
 * until the rename there succeeds, the temporary file is still due for removal.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/exceptions.h"
#include "platform/file.h"

CDiskFile::CDiskFile(const std::string& path, Mode mode) : m_path(path) {
    m_file = std::fopen(path.c_str(), mode == modeRead ? "rb" : "wb");
    if (m_file == nullptr) Fail(errno);
    struct stat st {};
    if (fstat(fileno(m_file), &st) != 0) {
        // Saved first because fclose may change errno. The stream is closed by hand, as a
        // constructor that throws gets no destructor call.
        const int err = errno;
        std::fclose(m_file);
        m_file = nullptr;
        Fail(err);
    }
    // fopen can succeed in reading mode on a directory, so that case is refused here, with
    // accessDenied as its cause.
    if (S_ISDIR(st.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        Fail(EISDIR);
    }
    m_length = mode == modeRead ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::unique_ptr<CDiskFile> CDiskFile::CreateTemp(const std::string& folder,
                                                 std::string_view prefix) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += std::string(prefix) + "XXXXXX";
    // mkstemp writes the chosen name over the X's in place, so path holds the real file name from
    // here on.
    const int fd = mkstemp(path.data());
    if (fd < 0) throw CFileException(CFileException::CauseFromErrno(errno), errno, path);
    std::FILE* f = fdopen(fd, "w+b");
    if (f == nullptr) {
        const int err = errno;
        close(fd);
        unlink(path.c_str());
        throw CFileException(CFileException::CauseFromErrno(err), err, path);
    }
    std::unique_ptr<CDiskFile> file(new CDiskFile);
    file->m_file = f;
    file->m_path = path;
    file->m_removeOnClose = true;
    return file;
}

CDiskFile::~CDiskFile() {
    if (m_file != nullptr) std::fclose(m_file);
    if (m_removeOnClose) unlink(m_path.c_str());
}

void CDiskFile::SeekToBegin() {
    if (m_file == nullptr) throw CFileException(CFileException::invalidFile, 0, m_path);
    if (std::fflush(m_file) != 0 || std::fseek(m_file, 0, SEEK_SET) != 0) Fail(errno);
    m_pos = 0;
}

void CDiskFile::Seek(std::uint64_t position) {
    if (m_file == nullptr) throw CFileException(CFileException::invalidFile, 0, m_path);
    if (position > m_length) position = m_length;
    // The flush also lets a stream that was written be read from here, and the other way round.
    if (std::fflush(m_file) != 0 || std::fseek(m_file, static_cast<long>(position), SEEK_SET) != 0)
        Fail(errno);
    m_pos = position;
}

void CDiskFile::Fail(int err) const {
    throw CFileException(CFileException::CauseFromErrno(err), err, m_path);
}

std::size_t CDiskFile::Read(void* buffer, std::size_t count) {
    if (m_file == nullptr) throw CFileException(CFileException::invalidFile, 0, m_path);
    const std::size_t n = std::fread(buffer, 1, count, m_file);
    // A short count also marks the end of the file; only the stream's error flag makes it a
    // failure.
    if (n < count && std::ferror(m_file)) Fail(errno);
    m_pos += n;
    return n;
}

void CDiskFile::Write(const void* buffer, std::size_t count) {
    if (m_file == nullptr) throw CFileException(CFileException::invalidFile, 0, m_path);
    if (std::fwrite(buffer, 1, count, m_file) != count) Fail(errno);
    m_pos += count;
    // Overwriting inside the file keeps the length: at position 40 of 100, writing 10 moves only
    // the position, to 50.
    if (m_pos > m_length) m_length = m_pos;
}

void CDiskFile::Flush() {
    if (m_file != nullptr && std::fflush(m_file) != 0) Fail(errno);
}

void CDiskFile::Close() {
    if (m_file == nullptr) return;
    std::FILE* f = m_file;
    // Cleared before fclose, so that the destructor does not close the stream a second time when
    // Fail throws.
    m_file = nullptr;
    const int result = std::fclose(f);
    const int err = errno;
    if (m_removeOnClose) {
        unlink(m_path.c_str());
        m_removeOnClose = false;
    }
    if (result != 0) Fail(err);
}

void CDiskFile::Commit(const std::string& target) {
    if (m_file == nullptr) throw CFileException(CFileException::invalidFile, 0, m_path);
    // The data goes to disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (std::fflush(m_file) != 0 || fsync(fileno(m_file)) != 0) Fail(errno);
    struct stat st {};
    mode_t mode;
    if (stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // umask can be read only by setting it, so the old value is put back at once; a mask of
        // 022 gives mode 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fileno(m_file), mode) != 0) Fail(errno);
    std::FILE* f = m_file;
    m_file = nullptr;
    if (std::fclose(f) != 0) Fail(errno);
    if (rename(m_path.c_str(), target.c_str()) != 0) {
        const int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), err, target);
    }
    // m_path is about to name the target, so a flag left set would make the destructor delete the
    // finished file.
    m_removeOnClose = false;
    m_path = target;
}
