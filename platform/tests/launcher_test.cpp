// The launcher service: module names, the recording launcher, and the POSIX launcher on a
// temporary folder of programs (shell scripts that write down the arguments they were given).
#include "platform/launcher.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* ResultName(VxLaunchResult result) {
    switch (result) {
        case VxLaunchResult::Started:
            return "Started";
        case VxLaunchResult::NoProgram:
            return "NoProgram";
        case VxLaunchResult::Failed:
            return "Failed";
    }
    return "?";
}

TEST(ProgramForModule, NamesTheProgramOfEachModuleOfStandardTwoOnly) {
    struct Case {
        int module;
        int standard;
        const char* program;
    };
    const Case cases[] = {
        {26, 2, "sectioncalc"},
        {27, 2, "beamcalc"},
        {28, 2, "jointcalc"},
        {26, 1, ""},
        {27, 1, ""},
        {28, 1, ""},
        {27, 0, ""},
        {27, 3, ""},
        {27, -2, ""},
        {25, 2, ""},
        {29, 2, ""},
        {0, 2, ""},
        {-27, 2, ""},
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("module " + std::to_string(c.module) + ", standard " +
                     std::to_string(c.standard));
        EXPECT_EQ(ProgramForModule(c.module, c.standard), c.program);
    }
}

TEST(RecordingLauncher, RecordsEachCallAndAnswersQueuedThenFixedResults) {
    CRecordingLauncher launcher;
    launcher.QueueResult(VxLaunchResult::Failed);
    EXPECT_EQ(Launcher().Launch(27, 2, "/a/bjelke.vxr"), VxLaunchResult::Failed);
    EXPECT_EQ(Launcher().Launch(28, 2, "/a/knute.vxr"), VxLaunchResult::Started);
    launcher.SetResult(VxLaunchResult::NoProgram);
    EXPECT_EQ(Launcher().Launch(26, 1, "relative"), VxLaunchResult::NoProgram);
    EXPECT_EQ(Launcher().Launch(26, 2, "/a/tverrsnitt.vxr"), VxLaunchResult::NoProgram);

    ASSERT_EQ(launcher.Calls().size(), 4u);
    EXPECT_EQ(launcher.Calls()[0].module, 27);
    EXPECT_EQ(launcher.Calls()[0].standard, 2);
    EXPECT_EQ(launcher.Calls()[0].path, "/a/bjelke.vxr");
    EXPECT_EQ(launcher.Calls()[2].module, 26);
    EXPECT_EQ(launcher.Calls()[2].standard, 1);
    EXPECT_EQ(launcher.Calls()[2].path, "relative");
}

TEST(RecordingLauncher, InstallsItselfAndRestoresThePreviousLauncher) {
    CVxLauncher& before = Launcher();
    EXPECT_NE(dynamic_cast<CPosixLauncher*>(&before), nullptr);
    {
        CRecordingLauncher outer;
        EXPECT_EQ(&Launcher(), &outer);
        {
            CRecordingLauncher inner;
            EXPECT_EQ(&Launcher(), &inner);
            Launcher().Launch(27, 2, "/inner.vxr");
            EXPECT_EQ(inner.Calls().size(), 1u);
        }
        EXPECT_EQ(&Launcher(), &outer);
        Launcher().Launch(28, 2, "/outer.vxr");
        ASSERT_EQ(outer.Calls().size(), 1u);
        EXPECT_EQ(outer.Calls()[0].path, "/outer.vxr");
    }
    EXPECT_EQ(&Launcher(), &before);
}

TEST(SetLauncher, ReturnsThePreviousAndNullBringsBackTheDefault) {
    CVxLauncher& standard = Launcher();
    CPosixLauncher other("/nowhere");
    EXPECT_EQ(SetLauncher(&other), nullptr);
    EXPECT_EQ(&Launcher(), &other);
    EXPECT_EQ(SetLauncher(nullptr), &other);
    EXPECT_EQ(&Launcher(), &standard);
}

class PosixLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vx_launcher_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // The scripts quote the folder in single quotes.
        ASSERT_EQ(m_dir.find('\''), std::string::npos) << m_dir;
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

    void WriteFile(const std::string& path, const std::string& text, mode_t mode) {
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
    }

    // A program that writes its arguments one a line to <path>.args, made whole by a rename,
    // after writing the marker variable of the environment to <path>.env.
    void WriteArgumentWriter(const std::string& path) {
        const std::string q = "'" + path;  // the start of the quoted path
        std::string script = "#!/bin/sh\n";
        script += "printf '%s\\n' \"$VX_LAUNCHER_TEST_MARK\" > " + q + ".env'\n";
        script += "printf '%s\\n' \"$@\" > " + q + ".part'\n";
        script += "mv " + q + ".part' " + q + ".args'\n";
        WriteFile(path, script, 0755);
    }

    // The lines of the file once it appears; none, and a failure, when it has not after a minute
    // (the started program writes it at once; a minute leaves room for a loaded machine).
    static std::vector<std::string> WaitForLines(const std::string& path) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> lines;
        std::ifstream in(path);
        if (!in) {
            ADD_FAILURE() << "the program never wrote " << path;
            return lines;
        }
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string m_dir;
};

TEST_F(PosixLauncherTest, HandsTheDocumentPathOverAsOneArgumentAfterTheSeparator) {
    WriteArgumentWriter(Path("beamcalc"));
    const std::string pwned = Path("pwned");
    const std::string paths[] = {
        "/tmp/bjelke.vxr",
        m_dir + "/-rf; $(touch " + pwned + ") `touch " + pwned + "` 'a b\" c.vxr",
        "/tmp/x/* ? [a] ~ & | > < \\ \t#!.vxr; touch " + pwned,
        "/tmp/Bjelke på stål – æøå.vxr",
    };
    CPosixLauncher launcher(m_dir);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        fs::remove(Path("beamcalc.args"));
        ASSERT_EQ(launcher.Launch(27, 2, path), VxLaunchResult::Started);
        const std::vector<std::string> expected = {"--", path};
        EXPECT_EQ(WaitForLines(Path("beamcalc.args")), expected);
    }
    EXPECT_FALSE(fs::exists(pwned)) << "a shell read the path";
}

TEST_F(PosixLauncherTest, TheProgramInheritsTheEnvironment) {
    WriteArgumentWriter(Path("jointcalc"));
    ASSERT_EQ(setenv("VX_LAUNCHER_TEST_MARK", "arvet", 1), 0);
    const VxLaunchResult result = CPosixLauncher(m_dir).Launch(28, 2, "/tmp/knute.vxr");
    unsetenv("VX_LAUNCHER_TEST_MARK");
    ASSERT_EQ(result, VxLaunchResult::Started);
    WaitForLines(Path("jointcalc.args"));
    EXPECT_EQ(WaitForLines(Path("jointcalc.env")), std::vector<std::string>{"arvet"});
}

TEST_F(PosixLauncherTest, AnswersNoProgramWhenThereIsNoOtherProgramToStart) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder)> arrange;
        int module;
        int standard;
        const char* self;  // relative to the case folder; empty for the test executable
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, 27, 2, ""},
        {"not executable",
         [this](const std::string& f) { WriteFile(f + "/beamcalc", "#!/bin/sh\n", 0644); }, 27, 2,
         ""},
        {"a folder", [](const std::string& f) { fs::create_directory(f + "/beamcalc"); }, 27, 2,
         ""},
        {"unknown module", [this](const std::string& f) { WriteArgumentWriter(f + "/beamcalc"); },
         29, 2, ""},
        {"other standard", [this](const std::string& f) { WriteArgumentWriter(f + "/beamcalc"); },
         27, 1, ""},
        {"the program is this one",
         [this](const std::string& f) { WriteArgumentWriter(f + "/beamcalc"); }, 27, 2, "beamcalc"},
        {"this one through a link",
         [this](const std::string& f) {
             WriteArgumentWriter(f + "/beamcalc");
             fs::create_symlink(f + "/beamcalc", f + "/self");
         },
         27, 2, "self"},
        {"the program links to this one",
         [this](const std::string& f) {
             WriteArgumentWriter(f + "/real");
             fs::create_symlink("real", f + "/beamcalc");
         },
         27, 2, "real"},
        {"a hard link to this one",
         [this](const std::string& f) {
             WriteArgumentWriter(f + "/real");
             fs::create_hard_link(f + "/real", f + "/beamcalc");
         },
         27, 2, "real"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = Path("case" + std::to_string(index++));
        fs::create_directory(folder);
        c.arrange(folder);
        const std::string self = *c.self ? folder + "/" + c.self : std::string();
        const VxLaunchResult result =
            CPosixLauncher(folder, self).Launch(c.module, c.standard, "/tmp/bjelke.vxr");
        EXPECT_EQ(result, VxLaunchResult::NoProgram) << ResultName(result);
    }
}

// The default "self" is the running executable: a sibling that is this test program is refused.
TEST_F(PosixLauncherTest, NeverStartsTheRunningExecutable) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    ASSERT_FALSE(error) << error.message();
    fs::create_symlink(self, Path("beamcalc"));
    // Should it be started after all, it runs no tests (and so starts nothing in turn).
    ASSERT_EQ(setenv("GTEST_FILTER", "NoTestHasThisName", 1), 0);
    const VxLaunchResult result = CPosixLauncher(m_dir).Launch(27, 2, "/tmp/bjelke.vxr");
    unsetenv("GTEST_FILTER");
    EXPECT_EQ(result, VxLaunchResult::NoProgram) << ResultName(result);
}

TEST_F(PosixLauncherTest, FailsOnAPathThatIsNotAbsolute) {
    WriteArgumentWriter(Path("sectioncalc"));
    const std::string paths[] = {
        "",    "tverrsnitt.vxr", "./tverrsnitt.vxr", "../a/b.vxr",
        "-rf", "~/a.vxr",        " /a.vxr",          std::string("/a.vxr\0/etc/passwd", 17),
    };
    CPosixLauncher launcher(m_dir);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const VxLaunchResult result = launcher.Launch(26, 2, path);
        EXPECT_EQ(result, VxLaunchResult::Failed) << ResultName(result);
    }
    EXPECT_FALSE(fs::exists(Path("sectioncalc.env"))) << "the program was started";
}

TEST_F(PosixLauncherTest, FailsWhenTheProgramCannotBeStarted) {
    // Executable, but neither a binary nor a script: nothing is handed to a shell to try instead.
    WriteFile(Path("beamcalc"), "echo started > '" + Path("started") + "'\n", 0755);
    const VxLaunchResult result = CPosixLauncher(m_dir).Launch(27, 2, "/tmp/bjelke.vxr");
    EXPECT_EQ(result, VxLaunchResult::Failed) << ResultName(result);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(Path("started")));
}

}  // namespace
