/*
 * Turns failures into the text a user reads: an errno value becomes a file exception's cause, and
 * a cause becomes a string-table id by adding it to a base. ExceptionMessage picks the text by the
 * exception's dynamic type, and ReportException puts it in a box. The enum values and the string
 * ids therefore have to stay in step.
 */
#include "platform/exceptions.h"

#include <cerrno>
#include <new>

#include "platform/messagebox.h"
#include "platform/strings.h"

// Several errno values share one cause, and a value without a case here becomes generic.
int CFileException::CauseFromErrno(int err) {
    switch (err) {
        case 0:
            return none;
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EINVAL:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return accessDenied;
        case EBADF:
            return invalidFile;
        case ESPIPE:
            return badSeek;
        case EIO:
            return hardIO;
        case ETXTBSY:
            return sharingViolation;
        case ENOLCK:
            return lockViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        default:
            return generic;
    }
}

unsigned GetFileErrorTextId(const CFileException& e) {
    if (e.m_cause == CFileException::none) return 27168;
    // The cause is the offset from the base, so diskFull (13) gives 27168 + 13 = 27181; generic
    // falls through to 27169.
    if (e.m_cause >= CFileException::fileNotFound && e.m_cause <= CFileException::endOfFile)
        return 27168 + static_cast<unsigned>(e.m_cause);
    return 27169;
}

unsigned GetArchiveErrorTextId(const CArchiveException& e) {
    if (e.m_cause == CArchiveException::none) return 27360;
    if (e.m_cause >= CArchiveException::readOnly && e.m_cause <= CArchiveException::badSchema)
        return 27360 + static_cast<unsigned>(e.m_cause);
    return 27361;
}

std::string ExceptionMessage(const std::exception& e) {
    if (dynamic_cast<const CUserException*>(&e) != nullptr) return {};
    if (auto* a = dynamic_cast<const CArchiveException*>(&e))
        return LoadString(27346) + "\n" + LoadString(GetArchiveErrorTextId(*a));
    if (auto* f = dynamic_cast<const CFileException*>(&e))
        return LoadString(27347) + "\n" + LoadString(GetFileErrorTextId(*f));
    // std::bad_alloc, thrown by a plain new, does not derive from CException, so it is tested
    // separately to get the same text.
    if (dynamic_cast<const CMemoryException*>(&e) != nullptr ||
        dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return LoadString(27344);
    if (dynamic_cast<const CNotSupportedException*>(&e) != nullptr) return LoadString(27345);
    if (dynamic_cast<const CResourceException*>(&e) != nullptr) return LoadString(27349);
    return {};
}

void ReportException(const std::exception& e) {
    // Tested here too, since the empty text from ExceptionMessage would still open a box.
    if (dynamic_cast<const CUserException*>(&e) != nullptr) return;
    VxMessageBox(ExceptionMessage(e), MB_OK | MB_ICONSTOP);
}
