// The texts a user sees for each exception, and how a file error's cause is found.
#include "platform/exceptions.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

TEST(Exceptions, FileCauseTextIds) {
    const std::pair<int, unsigned> cases[] = {
        {0, 27168},  {1, 27169},  {2, 27170},  {5, 27173},
        {13, 27181}, {14, 27182}, {15, 27169}, {-1, 27169},
    };
    for (auto [cause, id] : cases)
        EXPECT_EQ(GetFileErrorTextId(CFileException(cause)), id) << cause;
}

TEST(Exceptions, ArchiveCauseTextIds) {
    const std::pair<int, unsigned> cases[] = {
        {0, 27360}, {1, 27361}, {2, 27362}, {3, 27363}, {5, 27365}, {7, 27367}, {8, 27361},
    };
    for (auto [cause, id] : cases)
        EXPECT_EQ(GetArchiveErrorTextId(CArchiveException(cause)), id) << cause;
}

TEST(Exceptions, MessagesJoinTheGeneralTextAndTheCause) {
    EXPECT_EQ(
        ExceptionMessage(CArchiveException(CArchiveException::endOfFile)),
        "Feil har oppstått ved serialisering.\nKom slutten av filen ved lesing av et objekt.");
    EXPECT_EQ(ExceptionMessage(CFileException(CFileException::generic)),
              "Feil har oppstått ved fil I/O.\nUspesifisert feil.");
    EXPECT_EQ(ExceptionMessage(CMemoryException()), "Ikke nok minne.");
    EXPECT_EQ(ExceptionMessage(CNotSupportedException()), "Funksjon ikke supportert.");
    EXPECT_EQ(ExceptionMessage(CResourceException()), "Ressurs ikke funnet eller ikke allokert.");
    EXPECT_EQ(ExceptionMessage(CUserException()), "");
}

TEST(Exceptions, ReportShowsAStopBoxExceptForTheUserException) {
    CScriptedMessageBox box;
    ReportException(CUserException());
    EXPECT_TRUE(box.Calls().empty());
    ReportException(CFileException(CFileException::diskFull));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(27347) + "\n" + "Disken er full.");
    EXPECT_EQ(box.Calls()[0].type, unsigned{MB_OK | MB_ICONSTOP});
}

TEST(Exceptions, SystemErrorsMapToFileCauses) {
    const std::pair<int, int> cases[] = {
        {ENOENT, CFileException::fileNotFound},     {ENOTDIR, CFileException::badPath},
        {EMFILE, CFileException::tooManyOpenFiles}, {EACCES, CFileException::accessDenied},
        {ENOSPC, CFileException::diskFull},         {EIO, CFileException::hardIO},
        {EEXIST, CFileException::generic},
    };
    for (auto [err, cause] : cases) EXPECT_EQ(CFileException::CauseFromErrno(err), cause) << err;
}

}  // namespace
