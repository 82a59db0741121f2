// The page-layout store: defaults, round trips in the registry and in template files, fonts.
#include "framework/data/ProjectIniFile.h"

#include <gtest/gtest.h>

#include <clocale>

#include "platform/registry.h"
#include "platform/tests/settings_sandbox.h"

namespace {

// Checks that page-layout values survive storage and that damaged or missing ones fall back to
// defaults. A store made without a path keeps its values in the registry, one made with a path
// keeps them in that template file, and the same round trip runs against both. Several tests plant
// raw file bytes before reading through the store, or inspect the raw bytes or registry text after
// writing, so the stored format is pinned as well as the values. The fixture adds nothing to the
// sandbox, whose Root() holds the template files.
class ProjectIniFileTest : public SettingsSandbox {};

TEST_F(ProjectIniFileTest, FreshUserGetsTheDefaults) {
    CProjectIniFile layout;
    EXPECT_EQ(layout.GetFlag(), 0x077F7FDE);
    EXPECT_EQ(layout.GetTopMargin(), 10.0f);
    EXPECT_EQ(layout.GetBottomMargin(), 10.0f);
    EXPECT_EQ(layout.GetLeftMargin(), 20.0f);
    EXPECT_EQ(layout.GetRightMargin(), 10.0f);
    EXPECT_EQ(layout.GetPenWidth1(), 0.1f);
    EXPECT_EQ(layout.GetPagenoStart(), 1);
    std::string text;
    layout.GetPagenoPrefix(text);
    // The two trailing blanks belong to the default, so a getter that trimmed its text would fail
    // here.
    EXPECT_EQ(text, "Side:  ");
    layout.GetFirstPageText(text);
    EXPECT_EQ(text, "");
    layout.GetHeaderText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(layout.GetBlankLineCount(), 7);
    const int blanks[] = {1, 1, 1, 1, 1, 1, 0};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(layout.GetBlankLines(n), blanks[n]) << n;
    EXPECT_EQ(layout.GetFontCount(), 12);
    layout.GetFontText(0, text);
    // The text starts with colour, size and height, has the weight seventh and ends with the face
    // name. Size and height agree at 96 dots per inch with sizes in tenths of a point: 200 * 96 /
    // 720 = 26.7, held as -27.
    EXPECT_EQ(text, "0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial");
    layout.GetFontText(5, text);
    EXPECT_EQ(text, "0,110,-15,0,0,0,700,0,1,0,0,0,0,2,34,Arial");
    LOGFONT font;
    int size = 0;
    // Starts at a value other than the expected 0, so the check below proves that GetFont really
    // set it.
    long colour = -1;
    ASSERT_TRUE(layout.GetFont(11, font, size, colour));
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfQuality, 2);
    EXPECT_EQ(font.lfPitchAndFamily, 0x22);
    EXPECT_EQ(font.lfFaceName, "Arial");
    EXPECT_EQ(size, 80);
    EXPECT_EQ(colour, 0);
}

// Every kind of value written and read back, in the registry and in a template file.
void RoundTrip(CProjectIniFile& w, const char* where) {
    // Everything is written before anything is read back, so a write that disturbs another value
    // shows up too.
    w.WriteFlag(0x12345);
    w.WriteTopMargin(12.5f);
    w.WriteBottomMargin(7.25f);
    w.WriteLeftMargin(25.0f);
    w.WriteRightMargin(0.3f);
    w.WritePenWidth1(0.35f);
    w.WritePagenoStart(3);
    w.WritePagenoPrefix("  Side ");
    w.WriteFirstPageText("Prosjekt\r\nBjelke B1");
    w.WriteLastPageText("Slutt");
    w.WriteHeaderText("Topptekst");
    w.WriteFooterText("Bunntekst");
    w.WriteInitials("OLA");
    w.WriteBlankLineCount(5);
    // Index 6 lies beyond the count of 5 just written, yet it must read back: the count does not
    // limit access to single entries.
    w.WriteBlankLines(6, 4);
    w.WriteFontCount(10);
    LOGFONT f;
    f.lfHeight = -14;
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfCharSet = 0;
    f.lfQuality = 2;
    f.lfPitchAndFamily = 0x12;
    f.lfFaceName = "Times New Roman";
    w.WriteFont(3, f, 105, 0x0000FF);

    std::string text;
    EXPECT_EQ(w.GetFlag(), 0x12345) << where;
    EXPECT_EQ(w.GetTopMargin(), 12.5f) << where;
    EXPECT_EQ(w.GetBottomMargin(), 7.25f) << where;
    EXPECT_EQ(w.GetLeftMargin(), 25.0f) << where;
    // 0.3 has no exact binary form, so equality needs the stored text to convert back to the very
    // same float.
    EXPECT_EQ(w.GetRightMargin(), 0.3f) << where;
    EXPECT_EQ(w.GetPenWidth1(), 0.35f) << where;
    EXPECT_EQ(w.GetPagenoStart(), 3) << where;
    w.GetPagenoPrefix(text);
    EXPECT_EQ(text, "  Side ") << where;
    w.GetFirstPageText(text);
    EXPECT_EQ(text, "Prosjekt\r\nBjelke B1") << where;
    w.GetLastPageText(text);
    EXPECT_EQ(text, "Slutt") << where;
    w.GetHeaderText(text);
    EXPECT_EQ(text, "Topptekst") << where;
    w.GetFooterText(text);
    EXPECT_EQ(text, "Bunntekst") << where;
    w.GetInitials(text);
    EXPECT_EQ(text, "OLA") << where;
    EXPECT_EQ(w.GetBlankLineCount(), 5) << where;
    EXPECT_EQ(w.GetBlankLines(6), 4) << where;
    EXPECT_EQ(w.GetFontCount(), 10) << where;
    LOGFONT r;
    int size = 0;
    long colour = 0;
    // A fatal failure here leaves only this helper; the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(w.GetFont(3, r, size, colour)) << where;
    EXPECT_EQ(r, f) << where;  // the whole face name, blanks included
    EXPECT_EQ(size, 105) << where;
    EXPECT_EQ(colour, 0x0000FF) << where;
}

TEST_F(ProjectIniFileTest, RoundTripInTheRegistry) {
    CProjectIniFile layout;
    RoundTrip(layout, "registry");
    // Numbers are kept as text with six decimals, not as binary registry values.
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\KVERK\\Revira\\PageLayout", "TopMargin"),
              "12.500000");
}

TEST_F(ProjectIniFileTest, RoundTripInATemplateFile) {
    const std::string path = Root() + "/mal.pxp";
    CProjectIniFile layout(path);
    RoundTrip(layout, "template");
    const std::string bytes = ReadFileBytes(path);
    EXPECT_NE(bytes.find("[PageLayout]\r\n"), std::string::npos);
    // The quotes mark where the value begins and ends, so its outer blanks stay visible in the
    // file.
    EXPECT_NE(bytes.find("PagenoPrefix=\"  Side \"\r\n"), std::string::npos);
    // A text of several lines gets a section of its own: the CR LF pairs split it into numbered
    // entries, counted from 1, and the count follows them.
    EXPECT_NE(bytes.find("[FirstPageText]\r\nLine1=Prosjekt\r\nLine2=Bjelke B1\r\nCount=2\r\n"),
              std::string::npos);
}

TEST_F(ProjectIniFileTest, ValuesUnderADecimalCommaLocale) {
    // A failed setlocale leaves the locale unchanged, and the test would then prove nothing about
    // decimal commas.
    if (std::setlocale(LC_ALL, "nb_NO.UTF-8") == nullptr)
        GTEST_SKIP() << "nb_NO.UTF-8 not installed";
    const std::string path = Root() + "/komma.pxp";
    CProjectIniFile layout(path);
    layout.WriteTopMargin(12.5f);
    layout.WritePenWidth1(0.35f);
    const float top = layout.GetTopMargin();
    const float pen = layout.GetPenWidth1();
    // The locale belongs to the whole process, so it is put back before the checks, or later tests
    // would inherit it.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(top, 12.5f);
    EXPECT_EQ(pen, 0.35f);
    // The file keeps the decimal point whatever the locale. A conversion that expected a comma
    // would stop at the point and read 12.500000 as 12.
    EXPECT_NE(ReadFileBytes(path).find("TopMargin=12.500000"), std::string::npos);
}

TEST_F(ProjectIniFileTest, FaceNameIsCutTo31Characters) {
    const std::string path = Root() + "/font.pxp";
    WriteFileBytes(path,
                   "[Fonts]\r\nFont1=255,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,"
                   "En svært lang skriftnavn som fortsetter\r\n");
    CProjectIniFile layout(path);
    LOGFONT f;
    int size = 0;
    long colour = 0;
    ASSERT_TRUE(layout.GetFont(0, f, size, colour));
    // The limit counts characters, not bytes: æ takes two bytes in UTF-8, so a cut after 31 bytes
    // would lose the final o.
    EXPECT_EQ(f.lfFaceName, "En svært lang skriftnavn som fo");
    EXPECT_EQ(colour, 255);
    EXPECT_EQ(size, 90);
}

// Stored values outside what a page or a font can have: a margin that is no number or negative
// gives the standard margin; a font field beyond its type keeps the nearest value it can hold,
// never a wrapped one.
TEST_F(ProjectIniFileTest, ImpossibleStoredValuesAreNotTaken) {
    const std::string path = Root() + "/skadet.pxp";
    WriteFileBytes(path,
                   "[PageLayout]\r\nTopMargin=nan\r\nBottomMargin=inf\r\nLeftMargin=-5\r\n"
                   "RightMargin=1e300\r\n"
                   "[Fonts]\r\nFont1=255,90,-12,0,0,0,400,300,-1,0,0,0,0,2,34,Arial\r\n");
    CProjectIniFile layout(path);
    EXPECT_EQ(layout.GetTopMargin(), 10.0f);
    EXPECT_EQ(layout.GetBottomMargin(), 10.0f);
    EXPECT_EQ(layout.GetLeftMargin(), 20.0f);
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so it is refused like
    // the infinite margin.
    EXPECT_EQ(layout.GetRightMargin(), 10.0f);
    LOGFONT f;
    int size = 0;
    long colour = 0;
    ASSERT_TRUE(layout.GetFont(0, f, size, colour));
    EXPECT_EQ(f.lfItalic, 255);   // 300 held as the largest byte, still italic
    // Wrapped into a byte, -1 would become 255 and switch underlining on, while the 300 above
    // would become 44.
    EXPECT_EQ(f.lfUnderline, 0);  // -1 held as the smallest
}

TEST_F(ProjectIniFileTest, ShortOrEmptyFontTexts) {
    const std::string path = Root() + "/kort.pxp";
    WriteFileBytes(path, "[Fonts]\r\nFont1=255,90,-12\r\nFont2=\r\n");
    CProjectIniFile layout(path);
    LOGFONT f;
    int size = 0;
    long colour = 0;
    ASSERT_TRUE(layout.GetFont(0, f, size, colour));
    EXPECT_EQ(f.lfHeight, -12);
    EXPECT_EQ(f.lfWeight, 700);  // the fields the text lacks keep font 1's defaults
    EXPECT_EQ(f.lfFaceName, "Arial");
    LOGFONT untouched;
    untouched.lfFaceName = "Mine";
    // An empty font text is refused and leaves the caller's font alone, unlike a missing one,
    // which gives the default font.
    EXPECT_FALSE(layout.GetFont(1, untouched, size, colour));
    EXPECT_EQ(untouched.lfFaceName, "Mine");
}

TEST_F(ProjectIniFileTest, ShorterFirstPageTextDeletesTheOldLine) {
    CProjectIniFile layout;
    layout.WriteFirstPageText("a\r\nb\r\nc");
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\KVERK\\Revira\\FirstPageText", "Count"), "3");
    layout.WriteFirstPageText("a\r\nb");
    // nullopt means the entry is gone, not merely empty; lowering the count alone would leave the
    // old third line behind.
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\KVERK\\Revira\\FirstPageText", "Line3"),
              std::nullopt);
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\KVERK\\Revira\\FirstPageText", "Count"), "2");
}

TEST_F(ProjectIniFileTest, TemplateWithHugeCountReadsWhatIsThere) {
    const std::string path = Root() + "/skadet.pxp";
    WriteFileBytes(path, "[FirstPageText]\r\nCount=2147483647\r\nLine1=Tittel\r\n");
    CProjectIniFile layout(path);
    std::string text;
    layout.GetFirstPageText(text);
    // The stored count is no promise: the text ends with the last line present, without line
    // breaks for the absent ones.
    EXPECT_EQ(text, "Tittel");
}

TEST_F(ProjectIniFileTest, DefaultsWrittenAndAFailedSaveReported) {
    const std::string path = Root() + "/std.pxp";
    CProjectIniFile layout(path);
    EXPECT_TRUE(layout.ResetToDefaults());
    std::string text;
    layout.GetFontText(6, text);
    EXPECT_EQ(text, "0,100,-13,0,0,0,700,0,1,0,0,0,0,2,34,Arial");
    // Getters return defaults even when nothing is stored, so only the file's bytes prove that the
    // reset wrote them.
    EXPECT_NE(ReadFileBytes(path).find("PagenoPrefix=\"Side:  \""), std::string::npos);
    // The folders in this path do not exist, so the file cannot be created, and the failure must
    // come back as false.
    CProjectIniFile nowhere(Root() + "/mangler/mappe/std.pxp");
    EXPECT_FALSE(nowhere.WriteDefaults());
}

}  // namespace
