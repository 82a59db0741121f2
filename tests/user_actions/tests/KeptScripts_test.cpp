// The kept-scripts test plays the scripts of the program's own folder, and a program whose folder
// holds no script fails it: a folder moved or misnamed must not pass with nothing played.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/user_actions/UserActionRun.h"
#include "tests/user_actions/UserActionTests.h"

namespace user_actions {
namespace {

// A program known by its name only: none of its scripts may be played.
class CNamedOnly : public CProgramUnderTest {
public:
    explicit CNamedOnly(std::string name) : m_name(std::move(name)) {}
    std::string Name() const override { return m_name; }
    CVxWinApp& Start() override { throw std::logic_error("no program to start"); }
    void Stop() override {}
    CScriptedMessageBox& Boxes() override { throw std::logic_error("no program"); }
    CScriptedCommonDialogs& Dialogs() override { throw std::logic_error("no program"); }
    std::string DocumentFolder() const override { return {}; }

private:
    std::string m_name;
};

TEST(KeptScripts, EachProgramsFolderHoldsScripts) {
    for (const char* program : {"beamcalc", "jointcalc", "sectioncalc"}) {
        const CNamedOnly named(program);
        EXPECT_EQ(std::filesystem::path(ScriptsFolder(named)).filename(), program);
        EXPECT_FALSE(ScriptsIn(ScriptsFolder(named)).empty()) << ScriptsFolder(named);
    }
}

TEST(KeptScripts, AProgramWithoutScriptsFailsTheTest) {
    ASSERT_EQ(std::getenv("USER_ACTIONS_SCRIPT"), nullptr);
    static CNamedOnly unknown("no-such-program");
    EXPECT_FATAL_FAILURE(ExpectKeptScriptsPass(unknown), "no kept script");
}

}  // namespace
}  // namespace user_actions
