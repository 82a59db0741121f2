// Paths, temporary files, rounding and message boxes of the framework.
#include "framework/data/VxUtilities.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>

#include "platform/archive.h"

namespace {

// Checks the framework's small helpers against fixed expected values, one independent test per
// group of helpers. The rounding and path tests run tables of input and result, and print the
// input when a case fails. The file tests work on real files in the temporary folder, and the
// message test reads back what a scripted box recorded instead of showing it.
TEST(VxUtilities, AddPathSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/kverk", "/opt/kverk/"},
        {"/opt/kverk/", "/opt/kverk/"},
        {"C:\\KVERK\\", "C:\\KVERK\\"},
        {"", ""},
        {"a", "a/"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(AddPathSeparator(in), out) << in;
}

// Ties go towards positive infinity: 2.5 gives 3 but -2.5 gives -2, while -2.6 is past the tie and
// gives -3.
TEST(VxUtilities, RoundHalfUp) {
    const std::pair<double, double> cases[] = {
        {2.5, 3.0}, {-2.5, -2.0}, {-2.6, -3.0}, {2.49, 2.0}, {0.0, 0.0}, {-0.5, 0.0}, {7.0, 7.0},
    };
    for (auto [in, out] : cases) EXPECT_EQ(RoundHalfUp(in), out) << in;
    EXPECT_EQ(RoundToInt(-2.6), -3);
    EXPECT_EQ(RoundToInt(1.5), 2);
}

TEST(VxUtilities, PointsToPixels) {
    // A point is 1/72 inch, so 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(PointsToPixels(12, 96), 16);
    EXPECT_EQ(PointsToPixels(9, 96), 12);
    EXPECT_EQ(PointsToPixels(10, 96), 13);  // 13.33
    EXPECT_EQ(PointsToPixels(3, 60), 3);    // 2.5 rounds away from zero
    // -3 * 60 / 72 is -2.5, which must become -3 here; RoundHalfUp would give -2, so the two
    // roundings are not interchangeable.
    EXPECT_EQ(PointsToPixels(-3, 60), -3);
}

TEST(VxUtilities, TempFileIsPrivateOpenAndGoesAwayWhenClosed) {
    std::unique_ptr<CDiskFile> file = MakeTempFile();
    const std::string path = file->GetFilePath();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(path.rfind(GetTempFolder() + "/~vx", 0), 0u) << path;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        CArchive ar(file.get(), CArchive::store);
        ar.WriteString("utskrift");
        ar.Close();
    }
    // Writing left the position behind the string; loading has to start from the first byte again.
    file->SeekToBegin();
    {
        CArchive ar(file.get(), CArchive::load);
        EXPECT_EQ(ar.ReadString(), "utskrift");
    }
    // The object still exists here, so it is Close itself that must remove the file.
    file->Close();
    EXPECT_FALSE(FileExists(path));
}

TEST(VxUtilities, DefaultLogFont) {
    LOGFONT f;
    // A value other than the default, so that the zero below proves the function wrote the field.
    f.lfHeight = 99;
    InitDefaultLogFont(f);
    EXPECT_EQ(f.lfHeight, 0);
    EXPECT_EQ(f.lfWeight, 400);
    EXPECT_EQ(f.lfQuality, 2);
    EXPECT_EQ(f.lfPitchAndFamily, 0x22);
    EXPECT_EQ(f.lfFaceName, "Arial");
}

TEST(VxUtilities, MessagesById) {
    CScriptedMessageBox box;
    ShowMessageById(true, 27368, 27169);
    ShowMessageText(false, "Ferdig", "");
    ShowFormattedError(27369, 0, "Forbindelse");
    ASSERT_EQ(box.Calls().size(), 3u);
    // The texts of the two ids are joined by a line break, the first id on top.
    EXPECT_EQ(box.Calls()[0].text, "Dette er ikke en K-VERK fil.\nUspesifisert feil.");
    EXPECT_EQ(box.Calls()[0].type, unsigned{MB_OK | MB_ICONSTOP});
    EXPECT_EQ(box.Calls()[1].text, "Ferdig");
    EXPECT_EQ(box.Calls()[1].type, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(box.Calls()[2].text,
              "Denne filen er generert av Forbindelse. Vil du starte denne modulen?");
}

TEST(VxUtilities, FileExistsAndTime) {
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(FileExists(GetTempFolder()));  // a folder has a status too
    std::string path;
    {
        std::unique_ptr<CDiskFile> file = MakeTempFile();
        path = file->GetFilePath();
        EXPECT_TRUE(FileExists(path));
        EXPECT_FALSE(FileExists(path + ".mangler"));
    }
    EXPECT_FALSE(FileExists(path));  // the temporary file went with its object

    // Read against the system clock itself: std::time may read a coarser clock, which can still
    // show the last second for a few milliseconds after the system clock has turned.
    const auto seconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // The stamp must lie between two readings of the same clock, which holds even when the second
    // turns during the test.
    const std::int64_t before = seconds();
    const std::int64_t stamp = GetCurrentTimeStamp();
    const std::int64_t after = seconds();
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
    EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(std::time(nullptr)), 1.0);
}

}  // namespace
