// The ini engine under the settings stores, the registry emulation over it, and two processes
// writing at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/initext.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class IniFileTest : public SettingsSandbox {
protected:
    std::string Path() const { return Root() + "/test.ini"; }
};

TEST_F(IniFileTest, ReadsWithWindowsRules) {
    WriteFileBytes(
        Path(),
        "; comment\r\n[Oppsett]\r\n  Farge1 =  255  \r\nQuoted=\"  x \"\r\nSingle='y'\r\n"
        "Half=\"z\n[ Tomt ]\nLF=ja\n");
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Oppsett", "Farge1", "255"},   // blanks around names and values trimmed
        {"OPPSETT", "farge1", "255"},   // names compare without regard to case
        {"Oppsett", "Quoted", "  x "},  // one pair of quotes removed, inner blanks kept
        {"Oppsett", "Single", "y"},     // single quotes too
        {"Oppsett", "Half", "\"z"},     // an unpaired quote stays
        {"tomt", "LF", "ja"},           // LF-only lines, blanks inside the brackets
        {"Oppsett", "Mangler", std::nullopt},
        {"Mangler", "Farge1", std::nullopt},
        {"Oppsett", "; comment", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadProfileString(Path(), c.section, c.key), c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(ReadProfileString(Root() + "/none.ini", "Oppsett", "Farge1"), std::nullopt);
}

TEST_F(IniFileTest, LatinLettersCompareWithoutCase) {
    WriteFileBytes(Path(), "[Størrelse]\nÆRE=1\n");
    EXPECT_EQ(ReadProfileString(Path(), "STØRRELSE", "ære"), "1");
}

TEST_F(IniFileTest, WritesCreateReplaceAndDelete) {
    ASSERT_TRUE(WriteProfileString(Path(), "A", "x", "1"));
    ASSERT_TRUE(WriteProfileString(Path(), "B", "y", "2"));
    ASSERT_TRUE(WriteProfileString(Path(), "a", "z", "3"));  // into the existing section
    ASSERT_TRUE(WriteProfileString(Path(), "A", "X", "4"));  // replaces x in place, name kept
    EXPECT_EQ(ReadFileBytes(Path()), "[A]\r\nx=4\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(WriteProfileString(Path(), "A", "x", std::nullopt));  // no value: key goes
    ASSERT_TRUE(
        WriteProfileString(Path(), "B", std::nullopt, std::nullopt));  // no key: section goes
    EXPECT_EQ(ReadFileBytes(Path()), "[A]\r\nz=3\r\n\r\n");
    ASSERT_TRUE(WriteProfileString(Path(), "A", "gone", std::nullopt));  // nothing to delete
}

TEST_F(IniFileTest, KeepsLineEndsAndUnknownLinesOfAnExistingFile) {
    WriteFileBytes(Path(), "; mine\n[A]\nx=1\n\n[B]\ny=2\n");
    ASSERT_TRUE(WriteProfileString(Path(), "A", "w", "0"));
    EXPECT_EQ(ReadFileBytes(Path()), "; mine\n[A]\nx=1\nw=0\n\n[B]\ny=2\n");
}

TEST_F(IniFileTest, Windows1252FileStays1252) {
    WriteFileBytes(Path(), "[Bruker]\nNavn=Bj\xF8rn\n");
    EXPECT_EQ(ReadProfileString(Path(), "Bruker", "Navn"), "Bjørn");
    ASSERT_TRUE(WriteProfileString(Path(), "Bruker", "Sted", "Tønsberg"));
    EXPECT_EQ(ReadFileBytes(Path()), "[Bruker]\nNavn=Bj\xF8rn\nSted=T\xF8nsberg\n");
}

TEST_F(IniFileTest, ByteOrderMarkStaysAndHidesNothingThatAWriteWouldReveal) {
    const std::string bom = "\xEF\xBB\xBF";
    // A file that starts with the mark keeps it when a value is written.
    WriteFileBytes(Path(), bom + "[A]\r\nx=1\r\n");
    ASSERT_TRUE(WriteProfileString(Path(), "A", "y", "2"));
    EXPECT_EQ(ReadFileBytes(Path()), bom + "[A]\r\nx=1\r\ny=2\r\n");
    // Behind a doubled mark the line is no section header, before and after a write.
    WriteFileBytes(Path(), bom + bom + "[Skjult]\r\nx=1\r\n");
    EXPECT_EQ(ReadProfileString(Path(), "Skjult", "x"), std::nullopt);
    ASSERT_TRUE(WriteProfileString(Path(), "B", "y", "2"));
    EXPECT_EQ(ReadProfileString(Path(), "Skjult", "x"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(Path()), bom + bom + "[Skjult]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
}

TEST_F(IniFileTest, NoValueOrNameCanBreakTheLineFormat) {
    ASSERT_TRUE(WriteProfileString(Path(), "A", "k", "first\r\n[Evil]\nx=1"));
    EXPECT_EQ(ReadProfileString(Path(), "A", "k"), "first  [Evil] x=1");
    EXPECT_EQ(ReadProfileString(Path(), "Evil", "x"), std::nullopt);
    const std::pair<const char*, const char*> refused[] = {
        {"A]B", "k"},  {"A\nB", "k"}, {"", "k"},  {"A", "k=v"},
        {"A", "k\nv"}, {"A", "[k"},   {"A", " "},
    };
    for (auto [section, key] : refused)
        EXPECT_FALSE(WriteProfileString(Path(), section, key, "v")) << section << "/" << key;
    EXPECT_FALSE(WriteProfileString("", "A", "k", "v"));
}

TEST_F(IniFileTest, RegistryKeepsEveryCharacterAndComparesWithoutCase) {
    const std::string values[] = {"  blanks  ", "\"quoted\"", "line1\r\nline2", "back\\slash",
                                  "",           "æøå €",      "a=b;c"};
    for (const std::string& v : values) {
        ASSERT_TRUE(VxRegistry::WriteString("Software\\KMR\\Test", "Verdi", v));
        EXPECT_EQ(VxRegistry::ReadString("SOFTWARE\\kmr\\test", "VERDI"), v);
    }
    EXPECT_TRUE(VxRegistry::KeyExists("software\\KMR"));
    EXPECT_TRUE(VxRegistry::KeyExists("Software"));
    EXPECT_FALSE(VxRegistry::KeyExists("Software\\KM"));
    EXPECT_TRUE(VxRegistry::DeleteValue("Software\\KMR\\Test", "verdi"));
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\Test", "Verdi"), std::nullopt);
    EXPECT_TRUE(VxRegistry::KeyExists("Software\\KMR\\Test"));  // the key stays
    EXPECT_FALSE(VxRegistry::CreateKey(""));
    EXPECT_TRUE(VxRegistry::CreateKey("Software\\KMR\\Tom"));
    EXPECT_TRUE(VxRegistry::KeyExists("Software\\KMR\\Tom"));
    EXPECT_EQ(VxRegistry::FilePath(), Folder() + "/registry.ini");
}

// Two processes write 150 values each into the same registry file and the same ini file at once;
// every value must be there afterwards.
TEST_F(IniFileTest, ConcurrentWritersLoseNothing) {
    constexpr int kValues = 150;
    const std::string ini = Path();
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            bool ok = true;
            for (int i = 0; i < kValues; ++i) {
                const std::string name = "P" + std::to_string(c) + "_" + std::to_string(i);
                ok = VxRegistry::WriteString("Software\\KMR\\Race", name, std::to_string(i)) && ok;
                ok = WriteProfileString(ini, "Race", name, std::to_string(i)) && ok;
            }
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    int missing = 0;
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kValues; ++i) {
            const std::string name = "P" + std::to_string(c) + "_" + std::to_string(i);
            if (VxRegistry::ReadString("Software\\KMR\\Race", name) != std::to_string(i)) ++missing;
            if (ReadProfileString(ini, "Race", name) != std::to_string(i)) ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
}

}  // namespace
