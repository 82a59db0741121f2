// The running program's own settings.
#include "framework/data/AppUserFile.h"

#include <gtest/gtest.h>

#include "framework/data/tests/program_settings_sandbox.h"

namespace {

using AppUserFileTest = ProgramSettingsSandbox;

// The stored text is a mode, a separator and a size, and only mode 2 hands on a size. "2,70000"
// gives 2 and 65535, the upper limit; "2;-5" and "2" give size 0; "1,4096" keeps mode 1 but drops
// its size to 0.
TEST_F(AppUserFileTest, IntermediateFileMode) {
    struct Case {
        const char* stored;
        int mode;
        int size;
    };
    const Case cases[] = {
        {"2,70000", 2, 65535}, {"2", 2, 0}, {"1,4096", 1, 0}, {"2;-5", 2, 0},
        {"2 1024", 2, 1024},   {"", 0, 0},  {"x", 0, 0},      {"2,65535", 2, 65535},
    };
    CAppUserFile user;
    for (const Case& c : cases) {
        user.WriteString("Oppsett", "Mellomfil", c.stored);
        // Starts at -1, which no case expects, so a call that leaves the size unset fails the
        // check.
        int size = -1;
        EXPECT_EQ(user.GetIntermediateFileMode(size), c.mode) << c.stored;
        EXPECT_EQ(size, c.size) << c.stored;
    }
}

TEST_F(AppUserFileTest, WindowPlacementText) {
    const VxWindowPlacement p{44, 0, 1, -1, -1, -8, -8, 10, 20, 810, 620};
    EXPECT_EQ(FormatWindowPlacement(p), "44,0,1,-1,-1,-8,-8,10,20,810,620");
    struct Case {
        const char* text;
        bool accepted;
    };
    // The accepted texts all spell the same eleven numbers as `p`, so one value serves for every
    // comparison. The last refused number, -2147483649, is one below the smallest 32-bit integer.
    const Case cases[] = {
        {"44,0,1,-1,-1,-8,-8,10,20,810,620", true},
        {"44;0;1;-1;-1;-8;-8;10;20;810;620", true},
        {"44 0 1 -1 -1 -8 -8 10 20 810 620", true},
        {"44, 0, 1,-1 ;-1,-8,-8,10,20,810,620", true},
        {"44,0,1,-1,-1,-8,-8,10,20,810", false},  // ten numbers
        {"44,0,1,-1,-1,-8,x,10,20,810,620", false},
        {"", false},
        // A number no window has (it would wrap into another edge) refuses the placement.
        {"44,0,1,-1,-1,-8,-8,99999999999,20,810,620", false},
        {"44,0,1,-1,-1,-8,-8,10,20,810,-2147483649", false},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseWindowPlacement(c.text);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.text;
        // EXPECT_EQ does not stop the test, so an empty result must be kept from being
        // dereferenced here.
        if (c.accepted && parsed) {
            EXPECT_EQ(*parsed, p) << c.text;
        }
    }
}

TEST_F(AppUserFileTest, SettingsRoundTrip) {
    CAppUserFile user;
    EXPECT_EQ(user.GetCancelCalculationMode(), 1);
    user.WriteInt("Oppsett", "AvbrytBeregning", 2);
    // A new object reads the value, so it must have reached the store and not just the object that
    // wrote it.
    EXPECT_EQ(CAppUserFile().GetCancelCalculationMode(), 2);

    EXPECT_EQ(user.GetColour(0, 0x00FF00), 0x00FF00);
    user.WriteColour(0, 0x123456);
    // The colour is stored as decimal text: 0x123456 becomes "1193046".
    EXPECT_EQ(user.GetString("Oppsett", "Farge1"), std::to_string(0x123456));
    EXPECT_EQ(CAppUserFile().GetColour(0, 0), 0x123456);

    user.WriteRecentFile(3, "/home/ola/bjelke æ.vxr");
    std::string path;
    // The result counts characters, not bytes: the path has 22 characters but takes 23 bytes in
    // UTF-8, because "æ" takes two.
    EXPECT_EQ(CAppUserFile().GetRecentFile(3, path), 22);
    EXPECT_EQ(path, "/home/ola/bjelke æ.vxr");
    EXPECT_EQ(user.GetString("SisteFiler", "Fil4"), path);

    EXPECT_FALSE(user.ReadMainWindowPlacement());
    const VxWindowPlacement p{44, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8};
    user.WriteWindowPlacement(p);
    EXPECT_EQ(CAppUserFile().ReadMainWindowPlacement(), p);
    // The first index goes into the section name as it is and the second is raised by one: 0 and 1
    // give "Oppsett0" and "Vindu2".
    user.WriteWindowPlacement(0, 1, p);
    EXPECT_EQ(user.GetString("Oppsett0", "Vindu2"), FormatWindowPlacement(p));
    EXPECT_EQ(CAppUserFile().ReadWindowPlacement(0, 1), p);
}

TEST(AppUserFileNames, SectionAndKeyNames) {
    EXPECT_EQ(CAppUserFile::MakeSettingsSectionName(0), "Oppsett0");
    EXPECT_EQ(CAppUserFile::MakeWindowKeyName(0), "Vindu1");
    EXPECT_EQ(MakeRecentFileKey(3), "Fil4");
}

}  // namespace
