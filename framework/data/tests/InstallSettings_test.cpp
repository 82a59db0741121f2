// The installation settings, the firm data, and how the installation folder and user id are found.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/data/KverkCfgFile.h"
#include "framework/data/KverkIniFile.h"
#include "platform/registry.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class InstallSettingsTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        // Environment variables belong to the whole process, so values from the shell that started
        // the tests would otherwise decide the results.
        for (const char* v : {"KVERKDIR", "KVERKUSER", "KVERK_NETTBRUKER"}) unsetenv(v);
    }
    void TearDown() override {
        // Clears what a test has set, since a later test in the same process would still see it.
        for (const char* v : {"KVERKDIR", "KVERKUSER", "KVERK_NETTBRUKER"}) unsetenv(v);
        SettingsSandbox::TearDown();
    }
    std::string CfgPath() const { return Folder() + "/KVERK.CFG"; }
};

// The file is used only when the registry names no folder and the file does; in the other cases,
// reads and writes go to the registry. The folder read shows which store answered, and the user id
// written afterwards shows which one takes the writes.
TEST_F(InstallSettingsTest, WhereTheInstallationSettingsLive) {
    struct Case {
        const char* name;
        const char* registryDir;  // null: no value
        const char* fileDir;      // null: no KVERK.CFG
        const char* expectedDir;
        bool writesToRegistry;
    };
    const Case cases[] = {
        {"registry names the folder", "/opt/kverk", "/srv/fil", "/opt/kverk", true},
        {"only the file names it", nullptr, "/srv/fil", "/srv/fil", false},
        {"the file names nothing", nullptr, "", "", true},
        {"neither exists", nullptr, nullptr, "", true},
    };
    for (const Case& c : cases) {
        // Both stores are emptied first, because a null in the table writes nothing and would
        // leave the previous case's value in force. On a file that isn't there, remove just fails,
        // which does no harm.
        std::remove(CfgPath().c_str());
        std::remove(VxRegistry::FilePath().c_str());
        if (c.registryDir) VxRegistry::WriteString("Software\\KMR\\KVERK", "Kverk", c.registryDir);
        // An empty string still writes a file, with an empty "Kverk" entry; only null leaves the
        // file out. The third and fourth cases differ in just this.
        if (c.fileDir)
            WriteFileBytes(CfgPath(), std::string("[KVERK]\r\nKverk=") + c.fileDir + "\r\n");

        CKverkCfgFile cfg;
        std::string dir;
        cfg.GetKverkDir(dir);
        EXPECT_EQ(dir, c.expectedDir) << c.name;
        cfg.WriteString("KVERK", "KverkUser", "OLA");
        const bool inRegistry =
            VxRegistry::ReadString("Software\\KMR\\KVERK", "KverkUser") == "OLA";
        EXPECT_EQ(inRegistry, c.writesToRegistry) << c.name;
        std::string user;
        // A new object must choose the same store again to find the id; 3 is the length of "OLA".
        EXPECT_EQ(CKverkCfgFile().GetKverkUser(user), 3) << c.name;
    }
}

TEST_F(InstallSettingsTest, InstallationFolder) {
    EXPECT_EQ(ResolveInstallDir(), "");
    // The value has no separator at its end, and the resolved folder gets one.
    setenv("KVERKDIR", "/opt/fra-miljø", 1);
    EXPECT_EQ(ResolveInstallDir(), "/opt/fra-miljø/");
    // KVERKDIR is still set at this point, so the result shows which source goes first.
    VxRegistry::WriteString("Software\\KMR\\KVERK", "Kverk", "/opt/kverk/");
    EXPECT_EQ(ResolveInstallDir(),
              "/opt/kverk/");  // the settings win, the separator is not doubled
}

// The sources are tried in order: the stored id, KVERKUSER, then the variable whose name is stored
// under "Uservar". The id found is cut to three characters, not bytes: "ØYVIND" gives "ØYV", which
// is four bytes in UTF-8.
TEST_F(InstallSettingsTest, UserId) {
    struct Case {
        const char* name;
        const char* stored;     // "KVERK"/"KverkUser"
        const char* kverkUser;  // KVERKUSER
        const char* userVar;    // "Nett"/"Uservar"
        const char* netValue;   // the variable it names
        const char* expected;
    };
    // Null means not set, while "" means set to nothing. An empty KVERKUSER therefore ends the
    // search with an empty id, although the network variable holds "NET".
    const Case cases[] = {
        {"stored id wins", "ABC", "XYZ", nullptr, nullptr, "ABC"},
        {"environment next", nullptr, "XYZ", "KVERK_NETTBRUKER", "NET", "XYZ"},
        {"set but empty environment counts", nullptr, "", "KVERK_NETTBRUKER", "NET", ""},
        {"network variable last", nullptr, nullptr, "KVERK_NETTBRUKER", "NET", "NET"},
        {"network variable not set", nullptr, nullptr, "KVERK_NETTBRUKER", nullptr, ""},
        {"cut to three characters", nullptr, "ØYVIND", nullptr, nullptr, "ØYV"},
        {"nothing anywhere", nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // One registry file holds both the stored id and "Uservar", so removing it clears both
        // before the case writes its own.
        std::remove(VxRegistry::FilePath().c_str());
        unsetenv("KVERKUSER");
        unsetenv("KVERK_NETTBRUKER");
        if (c.stored) VxRegistry::WriteString("Software\\KMR\\KVERK", "KverkUser", c.stored);
        if (c.kverkUser) setenv("KVERKUSER", c.kverkUser, 1);
        // What is stored is the name of an environment variable, not the id itself; the id is the
        // value that variable has.
        if (c.userVar) VxRegistry::WriteString("Software\\KMR\\KVERK\\Nett", "Uservar", c.userVar);
        if (c.netValue) setenv("KVERK_NETTBRUKER", c.netValue, 1);
        EXPECT_EQ(ResolveUserId(), c.expected) << c.name;
    }
}

TEST_F(InstallSettingsTest, FirmData) {
    CKverkIniFile firm;
    std::string out;
    EXPECT_FALSE(firm.GetUserName(out));
    firm.WriteUserName("Tre og Betong AS");
    firm.WriteAddress1("Storgata 1");
    firm.WritePostalPlace("0155 Oslo");
    firm.WritePhone("22 00 00 00");
    firm.WriteFax("22 00 00 01");
    // These two are written straight to the registry, so reading them through the class checks the
    // sections and keys it uses.
    VxRegistry::WriteString("Software\\KMR\\KVERK\\Bruker", "Adresse2", "Postboks 7");
    VxRegistry::WriteString("Software\\KMR\\KVERK\\Utskrift", "KverkLogo", "1");

    CKverkIniFile again;
    // The expected texts all differ, and `out` is shared by the reads: a getter that left it
    // untouched would show the previous text and fail.
    const std::pair<bool (CKverkIniFile::*)(std::string&) const, const char*> reads[] = {
        {&CKverkIniFile::GetUserName, "Tre og Betong AS"},
        {&CKverkIniFile::GetAddress1, "Storgata 1"},
        {&CKverkIniFile::GetAddress2, "Postboks 7"},
        {&CKverkIniFile::GetPostalPlace, "0155 Oslo"},
        {&CKverkIniFile::GetPhone, "22 00 00 00"},
        {&CKverkIniFile::GetFax, "22 00 00 01"},
    };
    for (auto [read, expected] : reads) {
        EXPECT_TRUE((again.*read)(out)) << expected;
        EXPECT_EQ(out, expected);
    }
    EXPECT_EQ(again.GetLogoFlag(), 1);
    // The opposite direction: a value written through the class is found under its registry key.
    EXPECT_EQ(VxRegistry::ReadString("Software\\KMR\\KVERK\\Bruker", "Navn"), "Tre og Betong AS");
}

}  // namespace
