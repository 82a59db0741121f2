// The command line: one optional path, "--" ending the options, quotes and file:// URLs.
#include "framework/ui/VxCommandLine.h"

#include <gtest/gtest.h>

namespace {

// The path and the error flag are independent: with two paths the first is kept and the error is
// reported as well. Percent escapes in a URL are decoded byte by byte, so %C3%A6 becomes the two
// UTF-8 bytes of one letter. Quotes that are part of the argument itself are stripped.
TEST(CommandLine, PathsAndOptions) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::optional<std::string> path;
        bool usageError;
    } const cases[] = {
        {"nothing", {}, std::nullopt, false},
        {"plain", {"/tmp/a b.vxr"}, "/tmp/a b.vxr", false},
        {"quoted", {"\"/tmp/a b.vxr\""}, "/tmp/a b.vxr", false},
        {"guarded dash", {"--", "-x.vxr"}, "-x.vxr", false},
        {"file url", {"file:///tmp/a%20b.vxr"}, "/tmp/a b.vxr", false},
        {"file url localhost", {"file://localhost/tmp/%C3%A6.vxr"}, "/tmp/\xC3\xA6.vxr", false},
        {"unknown option", {"-x.vxr"}, std::nullopt, true},
        {"long option", {"--version"}, std::nullopt, true},
        {"two paths", {"a.vxr", "b.vxr"}, "a.vxr", true},
        {"lone dash is a path", {"-"}, "-", false},
    };
    for (const Case& c : cases) {
        const VxCommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.path, c.path) << c.name;
        EXPECT_EQ(line.usageError, c.usageError) << c.name;
    }
}

// Searches for the usage line instead of comparing the whole text, so other wording around it can
// change freely. The program name is the one passed in.
TEST(CommandLine, UsageNamesTheProgramAndTheGuard) {
    const std::string text = UsageText("beamcalc");
    EXPECT_NE(text.find("Bruk: beamcalc [--] [dokument]"), std::string::npos);
}

}  // namespace
