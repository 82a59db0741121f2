// The program's command line: at most one document path. "--" ends the options (so a path may
// begin with "-"); a path may come in double quotes or as a file:// URL. Any option is unknown:
// the program shows its usage text instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct VxCommandLine {
    std::optional<std::string> path;  // the document to open, none for the most recent file
    bool usageError = false;          // an unknown option or more than one path
};

// `args` without the program name.
VxCommandLine ParseCommandLine(const std::vector<std::string>& args);
// A path as given (quotes removed, a file:// URL decoded); the text unchanged when it is neither.
std::string PathFromArgument(const std::string& argument);
// "Bruk: <program> [--] [dokument]" and what it means.
std::string UsageText(const std::string& program);
