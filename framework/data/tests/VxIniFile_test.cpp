// The settings store over its three kinds of store.
#include "framework/data/VxIniFile.h"

#include <gtest/gtest.h>

#include "framework/data/PxtIniFile.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "platform/registry.h"

namespace {

using VxIniFileTest = ProgramSettingsSandbox;

// Runs `check` on an ini-file store, a registry store and an application-profile store.
template <class F>
void ForEachKind(const std::string& root, F check) {
    // The same check runs on three stores, and the kind is passed along so that a failure tells
    // which one it was. The ASSERT below returns from this helper alone: if the key does not open,
    // the registry and profile checks are skipped while the calling test goes on, marked as
    // failed.
    CVxIniFile ini;
    ini.SetFileName(root + "/store.ini");
    check(ini, "ini file");
    CVxIniFile reg;
    ASSERT_TRUE(reg.OpenRegistryKey("Software\\KMR\\Store", false));
    check(reg, "registry key");
    CUserIniFile profile;
    check(profile, "application profile");
}

TEST_F(VxIniFileTest, IntegersReadTheLeadingNumberAndClamp) {
    ForEachKind(Root(), [](CVxIniFile& s, const char* kind) {
        // Reading stops at the first character that cannot continue the number, so "12abc" gives
        // 12. Text without a leading number gives 0, not the default of 5. Values out of range end
        // at the 32-bit limits, also where long is wider.
        const std::pair<const char*, long> cases[] = {
            {"12abc", 12},
            {"abc", 0},
            {"-7", -7},
            {"  42", 42},
            {"+3", 3},
            {"99999999999", 2147483647L},
            {"-99999999999", -2147483647L - 1},
        };
        for (auto [text, expected] : cases) {
            s.WriteString("Tall", "v", text);
            EXPECT_EQ(s.GetInt("Tall", "v", 5), expected) << kind << " " << text;
        }
        // The default is for a key that is missing, unlike the unreadable "abc" above.
        EXPECT_EQ(s.GetInt("Tall", "mangler", 5), 5) << kind;
        s.WriteInt("Tall", "w", -123);
        EXPECT_EQ(s.GetString("Tall", "w"), "-123") << kind;
    });
}

TEST_F(VxIniFileTest, DoublesAlwaysUseThePoint) {
    ForEachKind(Root(), [](CVxIniFile& s, const char* kind) {
        // A comma ends the number, so "0,5" reads as 0, whereas an exponent is understood: "-1e3"
        // is -1000.
        const std::pair<const char*, double> cases[] = {
            {"0,5", 0.0}, {"1.25", 1.25}, {"2.5mm", 2.5}, {"-1e3", -1000.0}, {"x", 0.0},
        };
        for (auto [text, expected] : cases) {
            s.WriteString("Tall", "d", text);
            EXPECT_EQ(s.GetDouble("Tall", "d", 9), expected) << kind << " " << text;
        }
        EXPECT_EQ(s.GetDouble("Tall", "mangler", 0.25), 0.25) << kind;
        // The default goes through its six-decimal text.
        EXPECT_EQ(s.GetDouble("Tall", "mangler", 1.0000004), 1.0) << kind;
        // Doubles are stored as text with six decimals, so finer digits are lost on the way to the
        // store.
        s.WriteDouble("Tall", "e", 0.1);
        EXPECT_EQ(s.GetString("Tall", "e"), "0.100000") << kind;
    });
}

TEST_F(VxIniFileTest, LongTextsAreCutByCharacters) {
    std::string text;
    // This letter takes two bytes in UTF-8, so the text is 300 characters but 600 bytes. That
    // tells a limit in characters from one in bytes.
    for (int i = 0; i < 300; ++i) text += "ø";
    ForEachKind(Root(), [&](CVxIniFile& s, const char* kind) {
        s.WriteString("T", "lang", text);
        std::string out;
        EXPECT_EQ(s.GetString("T", "lang", nullptr, out), 255) << kind;
        EXPECT_EQ(out.size(), 510u) << kind;  // 255 two-byte characters, none split
        // The limit and the returned length both count characters: 10 of them fill 20 bytes.
        EXPECT_EQ(s.GetStringToBuffer("T", "lang", nullptr, out, 10), 10) << kind;
        EXPECT_EQ(out, text.substr(0, 20)) << kind;
        // A missing key with a null default reads as length 0.
        EXPECT_EQ(s.GetString("T", "mangler", nullptr, out), 0) << kind;
        EXPECT_EQ(s.GetString("T", "mangler", "std", out), 3) << kind;
        EXPECT_EQ(out, "std") << kind;
    });
}

TEST_F(VxIniFileTest, QuotedStringsKeepTheirBlanks) {
    ForEachKind(Root(), [](CVxIniFile& s, const char* kind) {
        std::string out;
        // The text is 7 characters with its two trailing blanks, and the read must return all 7
        // without the quotes that guarded them.
        s.WriteQuotedString("Q", "prefiks", "Side:  ");
        EXPECT_EQ(s.GetQuotedString("Q", "prefiks", nullptr, out), 7) << kind;
        EXPECT_EQ(out, "Side:  ") << kind;
        // A value stored without quotes is returned as it stands.
        s.WriteString("Q", "x", "x");
        s.GetQuotedString("Q", "x", nullptr, out);
        EXPECT_EQ(out, "x") << kind;
        // Here the quotes are part of the text written by the plain method. The quoted read strips
        // the outer pair and keeps the 4 characters between them, blanks included.
        s.WriteString("Q", "y", "\"  x \"");
        EXPECT_EQ(s.GetQuotedString("Q", "y", nullptr, out), 4) << kind;
        EXPECT_EQ(out, "  x ") << kind;
    });
}

TEST_F(VxIniFileTest, EmptyTextDeletesInTheRegistryAndDeleteValueWorksEverywhere) {
    CVxIniFile reg;
    ASSERT_TRUE(reg.OpenRegistryKey("Software\\KMR\\Store", false));
    reg.WriteString("S", "k", "v");
    reg.WriteString("S", "k", "");
    // The section is a subkey of the opened key, and the value is gone altogether, not stored as
    // an empty text.
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\Store\\S", "k"), std::nullopt);
    ForEachKind(Root(), [](CVxIniFile& s, const char* kind) {
        s.WriteString("S", "d", "v");
        s.DeleteValue("S", "d");
        EXPECT_EQ(s.GetString("S", "d", "std"), "std") << kind;
    });
}

TEST_F(VxIniFileTest, MultiLineTexts) {
    ForEachKind(Root(), [](CVxIniFile& s, const char* kind) {
        std::string out;
        // Four lines go in first so that the shorter text after it has something to clear: Count
        // must drop to 2, and Line3 and Line4 must be deleted, or old lines would stay behind in
        // the store.
        s.WriteText("Tekst", "1\r\n2\r\n3\r\n4");
        s.WriteText("Tekst", "a\r\nb");
        EXPECT_EQ(s.GetInt("Tekst", "Count", 0), 2) << kind;
        EXPECT_EQ(s.GetString("Tekst", "Line3", "slettet"), "slettet") << kind;
        EXPECT_EQ(s.GetString("Tekst", "Line4", "slettet"), "slettet") << kind;
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "a\r\nb") << kind;

        s.WriteText("Tekst", "a\r\n");  // the empty piece after the last break counts
        EXPECT_EQ(s.GetInt("Tekst", "Count", 0), 2) << kind;
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "a\r\n") << kind;

        // LF-only and CR-only breaks split too, and never reach the store as raw breaks.
        s.WriteText("Tekst", "x\ny\rz");
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "x\r\ny\r\nz") << kind;
        EXPECT_EQ(s.GetString("Tekst", "Line1"), "x") << kind;

        // An empty line in the middle survives, also where an empty value is a deleted one.
        s.WriteText("Tekst", "a\r\n\r\nc");
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "a\r\n\r\nc") << kind;

        // A section that does not exist gives the default text and its length.
        EXPECT_EQ(s.GetText("Ingen", "std", out), 3) << kind;
        EXPECT_EQ(out, "std") << kind;
    });
}

TEST_F(VxIniFileTest, HugeStoredLineCountReadsOnlyStoredLines) {
    ForEachKind(Root(), [](CVxIniFile& s, const char* kind) {
        s.WriteText("Tekst", "a\r\nb");
        // The count now claims two billion lines while the store holds Line1 and Line2. Reading
        // must go by the stored lines, since a loop up to the count would run practically without
        // end.
        s.WriteString("Tekst", "Count", "2000000000");
        std::string out;
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "a\r\nb") << kind;
        s.WriteText("Tekst", "c");  // deleting the old lines must not walk the count either
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "c") << kind;
    });
}

// A damaged count with a stored line far out: the text is what the store holds (a gap no text
// has is closed), read once; writing deletes only the stored lines.
TEST_F(VxIniFileTest, ALineFarBeyondTheOthersIsNotWalkedTo) {
    ForEachKind(Root(), [](CVxIniFile& s, const char* kind) {
        s.WriteText("Tekst", "a\r\nb");
        s.WriteString("Tekst", "Count", "2000000000");
        s.WriteString("Tekst", "Line2000000000", "z");
        std::string out;
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "a\r\nb\r\nz") << kind;
        s.WriteText("Tekst", "c");
        s.GetText("Tekst", nullptr, out);
        EXPECT_EQ(out, "c") << kind;
        // The far line must be deleted with the others, or it would turn up again behind the new
        // text.
        EXPECT_EQ(s.GetString("Tekst", "Line2000000000", "slettet"), "slettet") << kind;
    });
}

// A text of 100 000 lines is written and read in one pass over the store each.
TEST_F(VxIniFileTest, ALongTextIsWrittenAndReadWhole) {
    std::string text;
    // The break goes before every number but the first, so the text has exactly 100000 lines and
    // no empty one at the end.
    for (int i = 1; i <= 100000; ++i) text += (i > 1 ? "\r\n" : "") + std::to_string(i);
    ForEachKind(Root(), [&](CVxIniFile& s, const char* kind) {
        ASSERT_TRUE(s.WriteText("Lang", text)) << kind;
        std::string out;
        s.GetText("Lang", nullptr, out);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of this size.
        EXPECT_TRUE(out == text) << kind;
    });
}

TEST_F(VxIniFileTest, FindIniFileLooksInTheFoldersInOrder) {
    const std::string a = Root() + "/a", b = Root() + "/b";
    // X.INI lies in the second folder alone and Y.INI in the sandbox's own folder alone, so each
    // is found only after the places before it have been passed.
    WriteFileBytes(b + "/X.INI", "[S]\nk=b\n");
    WriteFileBytes(Folder() + "/Y.INI", "[S]\nk=w\n");
    struct Case {
        const char* name;
        std::string folder1, folder2;
        bool windows;
        std::string expectedPath;
        bool found;
    };
    // A file found nowhere still gets a path: the Windows folder when that is allowed, otherwise
    // the first folder that is not empty, otherwise the bare name. For Z.INI with folders a and b
    // and no Windows folder that is a/Z.INI.
    const Case cases[] = {
        {"X.INI", a, b, true, b + "/X.INI", true},
        {"Y.INI", a, b, true, Folder() + "/Y.INI", true},
        {"Z.INI", a, b, true, Folder() + "/Z.INI", false},
        {"Z.INI", a, b, false, a + "/Z.INI", false},
        {"Z.INI", "", b, false, b + "/Z.INI", false},
        {"Z.INI", "", "", false, "Z.INI", false},
    };
    for (const Case& c : cases) {
        CVxIniFile s;
        // The call succeeds even when no file exists; IsFound is what tells the difference.
        ASSERT_TRUE(s.FindIniFile(c.name, c.folder1, c.folder2, c.windows));
        EXPECT_EQ(s.GetFirstMember(), c.expectedPath) << c.name;
        EXPECT_EQ(s.IsFound(), c.found) << c.name;
    }
    CVxIniFile set;
    set.SetFileName("/given.ini");
    // X.INI does exist in b, yet a file name already set wins over the search.
    set.FindIniFile("X.INI", a, b, true);
    EXPECT_EQ(set.GetFirstMember(), "/given.ini");
}

TEST_F(VxIniFileTest, EachStoreKeepsItsOwnFileName) {
    const std::string start = Root() + "/start", install = Root() + "/install";
    WriteFileBytes(start + "/PXT_32.INI", "[S]\nk=start\n");
    WriteFileBytes(install + "/PXT_32.INI", "[S]\nk=install\n");
    // Held by pointer and created first, this store is still alive when the second one, in the
    // inner block, is destroyed.
    auto first = std::make_unique<CPxtIniFile>(start, install);
    {
        // The start folder here has no file, so the store falls back to the install folder.
        CPxtIniFile second(Root() + "/none", install);
        EXPECT_EQ(second.GetString("S", "k"), "install");
    }
    EXPECT_EQ(first->GetString("S", "k"), "start");  // not taken away by the other's end
}

TEST_F(VxIniFileTest, StoresWithoutAPlaceReadDefaultsAndDropWrites) {
    CVxIniFile none;  // ini-file mode without a file
    EXPECT_FALSE(none.WriteString("S", "k", "v"));
    EXPECT_EQ(none.GetString("S", "k", "std"), "std");
    // Without a profile key the application profile has nowhere to read or write: the write
    // reports false and the read gives its default.
    SetApplicationProfileKey({});
    CUserIniFile profile;
    EXPECT_FALSE(profile.WriteString("S", "k", "v"));
    EXPECT_EQ(profile.GetInt("S", "k", 3), 3);
    CVxIniFile reg;
    // An empty key name is refused even with creation allowed, and the store does not switch to
    // profile mode.
    EXPECT_FALSE(reg.OpenRegistryKey("", true));
    EXPECT_FALSE(reg.IsProfileMode());
}

TEST_F(VxIniFileTest, RegistryKeyOpenedOrCreated) {
    CVxIniFile s;
    ASSERT_TRUE(s.OpenRegistryKey("Software\\KMR\\Ny", true));  // missing: created
    EXPECT_TRUE(VxRegistry::KeyExists("Software\\KMR\\Ny"));
    EXPECT_TRUE(s.IsFound());
    EXPECT_TRUE(s.IsProfileMode());
    s.WriteString("Seksjon", "k", "v");
    // Reading past the store shows where the value landed: in a subkey named after the section.
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\Ny\\Seksjon", "k"), "v");
}

TEST(NumberedKeys, ZeroBasedOrFromOne) {
    // With true the number is used as it is; with false it counts from zero and one is added, so 0
    // gives Fil1 and 2 gives Vindu3.
    EXPECT_EQ(GetNumberedKey("Line", 1, true), "Line1");
    EXPECT_EQ(GetNumberedKey("Fil", 0, false), "Fil1");
    EXPECT_EQ(GetNumberedKey("Oppsett", 0, true), "Oppsett0");
    std::string out;
    MakeNumberedKey(out, "Vindu", 2, false);
    EXPECT_EQ(out, "Vindu3");
}

}  // namespace
