// The exceptions that end a command: archive and file errors with their causes, the silent user
// exception (the user has been told already, or cancelled), memory, not supported and resource.
// ExceptionMessage gives the text a user sees for each.
#pragma once

#include <exception>
#include <string>

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "CException"; }
};

class CArchiveException : public CException {
public:
    enum Cause {
        none = 0,
        generic = 1,
        readOnly = 2,   // written to an archive opened for loading
        endOfFile = 3,  // reached the end of the stream while reading
        writeOnly = 4,  // read from an archive opened for storing
        badIndex = 5,   // invalid file format: an object or class index that does not fit
        badClass = 6,   // an object of an unknown or unexpected class
        badSchema = 7,  // an object of another version of its class
    };
    explicit CArchiveException(int cause, std::string fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    const char* what() const noexcept override { return "CArchiveException"; }

    int m_cause;
    std::string m_strFileName;
};

class CFileException : public CException {
public:
    enum Cause {
        none = 0,
        generic = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };
    explicit CFileException(int cause, int osError = 0, std::string fileName = {})
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
    const char* what() const noexcept override { return "CFileException"; }

    // The cause of a failed system call's errno.
    static int CauseFromErrno(int err);

    int m_cause;
    int m_lOsError;
    std::string m_strFileName;
};

// Ends a command without a message: the user has been told already, or cancelled.
class CUserException : public CException {
public:
    const char* what() const noexcept override { return "CUserException"; }
};

class CMemoryException : public CException {
public:
    const char* what() const noexcept override { return "CMemoryException"; }
};

class CNotSupportedException : public CException {
public:
    const char* what() const noexcept override { return "CNotSupportedException"; }
};

class CResourceException : public CException {
public:
    const char* what() const noexcept override { return "CResourceException"; }
};

// String-table id of the text for a file exception's cause (27168..27182, else 27169).
unsigned GetFileErrorTextId(const CFileException& e);
// String-table id of the text for an archive exception's cause (27360..27367, else 27361).
unsigned GetArchiveErrorTextId(const CArchiveException& e);

// The message a user is shown for an exception; empty for the user exception (and for any
// exception that has no text of its own). Archive and file errors give their general text, a line
// break and the text of the cause.
std::string ExceptionMessage(const std::exception& e);

// Shows ExceptionMessage in a message box with the stop icon; the user exception shows nothing.
void ReportException(const std::exception& e);
