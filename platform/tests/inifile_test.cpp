// The ini engine under the settings stores, the registry emulation over it, and two processes
// writing at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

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

// The settings files are UTF-8. A line of other bytes (a file edited by hand in 1252) is read as
// 1252 and written back byte for byte; it changes neither how the other lines read nor what a new
// value may hold.
TEST_F(IniFileTest, AForeignLineNeitherSpoilsNorNarrowsTheOthers) {
    const std::string wide = "\u2264 \u03a3 \u2713 \u00e6\u00f8\u00e5";
    ASSERT_TRUE(VxRegistry::WriteString("Software\\KMR\\Test", "Gammel", "\u00e6\u00f8\u00e5"));
    const std::string registry = VxRegistry::FilePath();
    const std::string foreign = "[Software\\KMR\\Hand]\r\nNavn=\"Bj\xF8rn\"\r\n";
    WriteFileBytes(registry, ReadFileBytes(registry) + foreign);
    ASSERT_TRUE(VxRegistry::WriteString("Software\\KMR\\Test", "Ny", wide));
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\Test", "Ny"), wide);
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\Test", "Gammel"), "\u00e6\u00f8\u00e5");
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\Hand", "Navn"), "Bj\u00f8rn");
    EXPECT_NE(ReadFileBytes(registry).find(foreign), std::string::npos);

    WriteFileBytes(Path(), "[Bruker]\nNavn=Bj\xF8rn\n");
    ASSERT_TRUE(WriteProfileString(Path(), "Bruker", "Tegn", wide));
    EXPECT_EQ(ReadProfileString(Path(), "Bruker", "Tegn"), wide);
    EXPECT_EQ(ReadProfileString(Path(), "Bruker", "Navn"), "Bj\u00f8rn");
    EXPECT_EQ(ReadFileBytes(Path()).rfind("[Bruker]\nNavn=Bj\xF8rn\n", 0), 0u);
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

// A store that is there but cannot be read (here a link that points at itself) is not taken for
// an empty one: a write answers false and leaves it as it was, so no other setting is lost.
TEST_F(IniFileTest, AStoreThatCannotBeReadIsNotReplaced) {
    ASSERT_EQ(symlink(Path().c_str(), Path().c_str()), 0);
    EXPECT_FALSE(WriteProfileString(Path(), "A", "k", "v"));
    EXPECT_FALSE(WriteProfileString(Path(), "A", std::nullopt, std::nullopt));
    ASSERT_TRUE(VxRegistry::CreateKey("Software\\KMR"));
    const std::string registry = VxRegistry::FilePath();
    ASSERT_EQ(std::remove(registry.c_str()), 0);
    ASSERT_EQ(symlink(registry.c_str(), registry.c_str()), 0);
    EXPECT_FALSE(VxRegistry::WriteString("Software\\KMR\\Test", "Verdi", "1"));
    EXPECT_FALSE(VxRegistry::DeleteValue("Software\\KMR\\Test", "Verdi"));
    EXPECT_FALSE(VxRegistry::CreateKey("Software\\KMR\\Ny"));
    for (const std::string& path : {Path(), registry}) {
        struct stat st {};
        ASSERT_EQ(lstat(path.c_str(), &st), 0) << path;
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << path << " was replaced";
    }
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
