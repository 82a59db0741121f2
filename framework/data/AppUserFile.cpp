/*
 * Converts between the program's stored settings text and typed values: colours, number lists,
 * recent paths and window placements. List-like settings are read through one tolerant number
 * parser, and placements pass a stricter step on top that wants a full set of fields. Each reader
 * and its writer must build the same section and key, so the name helpers at the end serve both
 * sides.
 */
#include "framework/data/AppUserFile.h"

#include <charconv>
#include <limits>
#include <vector>

namespace {

// The numbers of a text separated by ",", ";" and blanks; parsing stops at the first token that
// is not a whole number.
std::vector<long> Numbers(std::string_view text) {
    // Numbers read before a bad token are kept: "12;abc,7" gives just 12. A run of separators
    // counts as one, so "1,,2" gives two numbers and an empty field does not hold its place.
    std::vector<long> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() &&
               (text[i] == ',' || text[i] == ';' || text[i] == ' ' || text[i] == '\t'))
            ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ',' && text[end] != ';' && text[end] != ' ' &&
               text[end] != '\t')
            ++end;
        // Separators were skipped above, so an empty token means the text is used up.
        if (end == i) break;
        std::string_view token = text.substr(i, end - i);
        // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first.
        if (token.front() == '+') token.remove_prefix(1);
        long n = 0;
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), n);
        // A number too large for long ends the parsing as well, as does a token with trailing
        // characters such as "12px".
        if (ec != std::errc{} || p != token.data() + token.size()) break;
        numbers.push_back(n);
        i = end;
    }
    return numbers;
}

}  // namespace

std::string FormatWindowPlacement(const VxWindowPlacement& p) {
    // This order is the stored format and must match the pointer table in ParseWindowPlacement;
    // changing one alone would swap fields in settings already saved.
    const int fields[11] = {p.length, p.flags, p.showCmd, p.minX,  p.minY,  p.maxX,
                            p.maxY,   p.left,  p.top,     p.right, p.bottom};
    std::string text;
    for (int i = 0; i < 11; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(fields[i]);
    }
    return text;
}

std::optional<VxWindowPlacement> ParseWindowPlacement(std::string_view text) {
    const std::vector<long> n = Numbers(text);
    // Numbers after the eleventh are ignored.
    if (n.size() < 11) return std::nullopt;
    VxWindowPlacement p;
    int* fields[11] = {&p.length, &p.flags, &p.showCmd, &p.minX,  &p.minY,  &p.maxX,
                       &p.maxY,   &p.left,  &p.top,     &p.right, &p.bottom};
    for (int i = 0; i < 11; ++i) {
        // Where long is no wider than int the check below cannot fail; there Numbers has already
        // stopped at such a number, leaving fewer than eleven.
        const long v = n[static_cast<std::size_t>(i)];
        // A number no window has would wrap into another edge: the placement is not taken.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        *fields[i] = static_cast<int>(v);
    }
    return p;
}

long CAppUserFile::GetCancelCalculationMode() const {
    return GetInt("Oppsett", "AvbrytBeregning", 1);
}

long CAppUserFile::GetColour(int n, long def) const {
    return GetInt("Oppsett", GetNumberedKey("Farge", n, false), def);
}

bool CAppUserFile::WriteColour(int n, long colour) {
    return WriteInt("Oppsett", GetNumberedKey("Farge", n, false), colour);
}

int CAppUserFile::GetIntermediateFileMode(int& size) const {
    size = 0;
    const std::vector<long> n = Numbers(GetString("Oppsett", "Mellomfil", ""));
    const int mode = n.empty() ? 0 : static_cast<int>(n[0]);
    // The size stays 0 unless the mode is 2 and a second number follows: "2,70000" gives 65535,
    // "2,-5" gives 0 and "1,500" gives mode 1 with size 0.
    if (mode == 2 && n.size() > 1)
        size = n[1] < 0 ? 0 : n[1] > 65535 ? 65535 : static_cast<int>(n[1]);
    return mode;
}

int CAppUserFile::GetRecentFile(int n, std::string& out) const {
    return GetString("SisteFiler", MakeRecentFileKey(n), "", out);
}

bool CAppUserFile::WriteRecentFile(int n, std::string_view path) {
    return WriteString("SisteFiler", MakeRecentFileKey(n), path);
}

std::optional<VxWindowPlacement> CAppUserFile::ReadMainWindowPlacement() const {
    return ParseWindowPlacement(GetString("Oppsett", "Vindu", ""));
}

bool CAppUserFile::WriteWindowPlacement(const VxWindowPlacement& p) {
    return WriteString("Oppsett", "Vindu", FormatWindowPlacement(p));
}

std::optional<VxWindowPlacement> CAppUserFile::ReadWindowPlacement(int n, int k) const {
    return ParseWindowPlacement(GetString(MakeSettingsSectionName(n), MakeWindowKeyName(k), ""));
}

bool CAppUserFile::WriteWindowPlacement(int n, int k, const VxWindowPlacement& p) {
    return WriteString(MakeSettingsSectionName(n), MakeWindowKeyName(k), FormatWindowPlacement(p));
}

std::vector<long> CAppUserFile::ReadHelpPaneSplit() const {
    constexpr std::size_t kMaxText = 256;
    std::string text = GetString(MakeSettingsSectionName(1), "Deling", "");
    // The limit counts characters, not numbers, and is applied before parsing.
    if (text.size() > kMaxText) text.resize(kMaxText);
    return Numbers(text);
}

bool CAppUserFile::WriteHelpPaneSplit(int row0, int row1, int row2) {
    return WriteString(
        MakeSettingsSectionName(1), "Deling",
        std::to_string(row0) + "," + std::to_string(row1) + "," + std::to_string(row2));
}

// Kind 1 names the same entry as the help pane's split, so the two share one stored value.
std::vector<long> CAppUserFile::ReadFrameSplit(int n) const {
    return Numbers(GetString(MakeSettingsSectionName(n), "Deling", ""));
}

bool CAppUserFile::WriteFrameSplit(int n, const std::vector<int>& sizes) {
    std::string text;
    // The comma goes in only once there is text before it: {120, 80} becomes "120,80".
    for (const int size : sizes) text += (text.empty() ? "" : ",") + std::to_string(size);
    return WriteString(MakeSettingsSectionName(n), "Deling", text);
}

std::string CAppUserFile::MakeSettingsSectionName(int n) {
    // The flag true keeps n as it is, while false in the key names counts from one: kind 2, window
    // 0 is "Oppsett2" / "Vindu1".
    return GetNumberedKey("Oppsett", n, true);
}
std::string CAppUserFile::MakeWindowKeyName(int k) {
    return GetNumberedKey("Vindu", k, false);
}
std::string MakeRecentFileKey(int n) {
    return GetNumberedKey("Fil", n, false);
}
