#include "timber/ProLibTextFile.h"

#include <algorithm>
#include <vector>

#include "platform/strings.h"
#include "platform/text1252.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfilKjoringRec.h"
#include "timber/ProLibTextLine.h"

namespace ProLibTextFile {

namespace {
constexpr unsigned kFirstLineId = 21504;
}

std::string Write(CProLibProfilKjoringRec& run) {
    std::string text = LoadString(kFirstLineId);
    run.WriteText(text);
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : Utf8To1252(text)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Whether a line that names a profile (a key and a name, as the reader takes them) gives it a
// height and width a section can have; lines of no profile pass.
bool HasSectionSize(const std::string& line) {
    if (line.empty() || line[0] == '!') return true;
    ProLibTextLine fields;
    SplitTextLine(line, fields);
    if (fields.key.empty() || fields.name.empty()) return true;
    const std::string::size_type semi = fields.values.find(';');
    const std::string hField = fields.values.substr(0, semi);
    const std::string bField =
        semi == std::string::npos ? std::string() : fields.values.substr(semi + 1);
    double h = 0.0, b = 0.0;
    ScanValueField(hField, h);
    ScanValueField(bField.substr(0, bField.find(';')), b);
    return C_Rekt_Tre_Profil::IsSectionSize(h, b);
}

}  // namespace

int Read(CProLibProfilKjoringRec& run, const std::string& bytes) {
    const std::vector<std::string> lines = Lines(Utf8From1252(bytes));
    if (!std::all_of(lines.begin(), lines.end(), HasSectionSize)) return -1;
    int taken = 0;
    for (const std::string& line : lines)
        if (run.ReadTextLine(line) > 0) ++taken;
    return taken;
}

}  // namespace ProLibTextFile
