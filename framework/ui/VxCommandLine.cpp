/*
 * Turns the argument list into one optional document path and an error flag. ParseCommandLine
 * sorts the arguments and passes the first path to PathFromArgument, which strips quotes and
 * decodes file URLs.
 */
#include "framework/ui/VxCommandLine.h"

namespace {

// -1 marks a character that is no hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" becomes 2 * 16 + 0 = 32, a space. A "%" without two hex digits after it is copied as it
// stands.
std::string DecodePercent(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string PathFromArgument(const std::string& argument) {
    std::string path = argument;
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    static const std::string kScheme = "file://";
    if (path.compare(0, kScheme.size(), kScheme) == 0) {
        std::string rest = path.substr(kScheme.size());
        // file:///path or file://localhost/path
        static const std::string kLocalhost = "localhost";
        if (rest.compare(0, kLocalhost.size(), kLocalhost) == 0) rest.erase(0, kLocalhost.size());
        if (!rest.empty() && rest.front() == '/') return DecodePercent(rest);
    }
    return path;
}

VxCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    VxCommandLine result;
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
            continue;
        }
        // A lone "-" is taken as a path, and so is a second "--", because the first has ended the
        // options.
        if (options && arg.size() > 1 && arg.front() == '-') {
            result.usageError = true;
            continue;
        }
        // The first path is kept; a further one only sets the error.
        if (result.path) {
            result.usageError = true;
            continue;
        }
        result.path = PathFromArgument(arg);
    }
    return result;
}

std::string UsageText(const std::string& program) {
    return "Bruk: " + program +
           " [--] [dokument]\n"
           "Åpner dokumentet, eller uten dokument den sist brukte filen.\n"
           "Et dokument som begynner med \"-\" skrives etter \"--\".\n";
}
