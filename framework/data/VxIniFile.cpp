/*
 * Reads and writes settings in one of two stores, picked by the object's mode at every call: a
 * private ini file, or a subkey per section below a registry root. The typed getters pass through
 * GetString, which supplies the default and limits the length, and the typed writers pass through
 * WriteString, so numbers and quoted texts follow the rules of plain texts. Multi-line texts
 * handle their section as a whole instead. An object holds just paths and flags, no settings, so a
 * file name or a registry root has to be set before its calls can reach a store.
 */
#include "framework/data/VxIniFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <vector>

#include "platform/format.h"
#include "platform/initext.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/text1252.h"

namespace {

// Looked up at each call by the stores in profile mode that have no key of their own, so a change
// also redirects objects that exist already.
std::string g_profileKey;

// More empty lines than this after the last stored line of a multi-line text are not believed.
constexpr long kMaxTrailingEmptyLines = 256;

// An empty folder leaves the bare name, without a leading separator; a folder that ends in either
// kind of slash gets no second one.
std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (path.back() != '/' && path.back() != '\\') path += '/';
    return path + std::string(name);
}

std::string SubKey(const std::string& key, std::string_view section) {
    return key + "\\" + std::string(section);
}

// The leading decimal number of a text, as the C run-time's atol reads it, clamped to 32 bits.
long LeadingLong(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' ||
                            s[i] == '\f' || s[i] == '\v'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Capping at every digit keeps the product from overflowing however long the text is. The
        // cap is one above INT32_MAX so that the lowest value survives the sign change:
        // "-9999999999" stops at 2147483648 and becomes -2147483648, while the positive text is
        // cut to 2147483647 below.
        if (value > 1LL + INT32_MAX) value = 1LL + INT32_MAX;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    return static_cast<long>(value);
}

// The leading decimal number of a text with '.' as decimal point, as atof reads it.
double LeadingDouble(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    s.remove_prefix(i);
    // from_chars accepts a minus sign but no plus sign, so the plus has to go first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0.0;
    // from_chars takes the longest prefix that is a number.
    auto [end, ec] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) return 0.0;
    return ec == std::errc{} ? value : 0.0;
}

}  // namespace

void SetApplicationProfileKey(std::string keyPath) {
    g_profileKey = std::move(keyPath);
}
const std::string& GetApplicationProfileKey() {
    return g_profileKey;
}

std::string GetNumberedKey(std::string_view stem, int n, bool zeroBased) {
    return std::string(stem) + std::to_string(zeroBased ? n : n + 1);
}

void MakeNumberedKey(std::string& out, std::string_view stem, int n, bool zeroBased) {
    out = GetNumberedKey(stem, n, zeroBased);
}

void CVxIniFile::SetFileName(std::string_view path) {
    m_fileName = std::string(path);
}

bool CVxIniFile::FileExistsIn(std::string_view name, std::string_view folder) {
    return PathExists(JoinPath(folder, name));
}

bool CVxIniFile::FindIniFile(std::string_view name, std::string_view folder1,
                             std::string_view folder2, bool useWindowsFolder) {
    // The first choice stays: a second call neither searches again nor touches m_found.
    if (!m_fileName.empty()) return true;
    const std::string windows = useWindowsFolder ? WindowsFolder() : std::string();
    std::string folder;
    m_found = true;
    if (!folder1.empty() && FileExistsIn(name, folder1)) {
        folder = folder1;
    } else if (!folder2.empty() && FileExistsIn(name, folder2)) {
        folder = folder2;
    } else if (useWindowsFolder && FileExistsIn(name, windows)) {
        folder = windows;
    } else if (PathExists(name)) {
        folder.clear();
    } else {
        m_found = false;
        // The name is set even though no file was found, so that a later write has a path to go
        // to; IsFound tells the two cases apart.
        folder = useWindowsFolder   ? windows
                 : !folder1.empty() ? std::string(folder1)
                                    : std::string(folder2);
    }
    SetFileName(JoinPath(folder, name));
    return true;
}

bool CVxIniFile::OpenRegistryKey(std::string_view keyPath, bool tryOpenFirst) {
    if (keyPath.empty()) return false;
    const bool exists = tryOpenFirst && VxRegistry::KeyExists(keyPath);
    // A key that tryOpenFirst finds missing is created too. On failure the store keeps the key and
    // mode it had.
    if (!exists && !VxRegistry::CreateKey(keyPath)) return false;
    m_keyPath = std::string(keyPath);
    m_profileMode = true;
    m_found = true;
    return true;
}

void CVxIniFile::CloseRegistryKey() {
    m_keyPath.clear();
    m_profileMode = false;
}

// The result may be empty when neither key is set; callers test for that before they build a
// subkey, which would otherwise start with a backslash.
const std::string& CVxIniFile::ProfileKey() const {
    return m_keyPath.empty() ? g_profileKey : m_keyPath;
}

std::optional<std::string> CVxIniFile::Read(std::string_view section, std::string_view key) const {
    if (m_profileMode) {
        const std::string& root = ProfileKey();
        if (root.empty()) return std::nullopt;
        return VxRegistry::ReadString(SubKey(root, section), key);
    }
    return ReadProfileString(m_fileName, section, key);
}

std::vector<std::string> CVxIniFile::KeyNames(std::string_view section) const {
    if (m_profileMode) {
        const std::string& root = ProfileKey();
        if (root.empty()) return {};
        return VxRegistry::ValueNames(SubKey(root, section));
    }
    return ReadProfileKeys(m_fileName, section);
}

// Takes only names that are the stem followed by digits to the very end: for the stem "File", the
// keys File2, File10 and File30x give 10, because parsing the last stops at the x. The numbers
// need not be contiguous.
long CVxIniFile::HighestNumberedKey(std::string_view section, std::string_view stem) const {
    long highest = 0;
    for (const std::string& name : KeyNames(section)) {
        if (name.size() <= stem.size() ||
            !CIniText::NamesEqual(std::string_view(name).substr(0, stem.size()), stem))
            continue;
        long n = 0;
        auto [end, ec] = std::from_chars(name.data() + stem.size(), name.data() + name.size(), n);
        if (ec == std::errc{} && end == name.data() + name.size() && n > highest) highest = n;
    }
    return highest;
}

int CVxIniFile::GetString(std::string_view section, std::string_view key, const char* def,
                          std::string& out) const {
    std::optional<std::string> v = Read(section, key);
    // The limit applies to the default as well as to a stored text. A stored empty text is a value
    // and does not bring in the default.
    out = CutToCharacters(v ? std::move(*v) : std::string(def != nullptr ? def : ""), 255);
    return CharacterCount(out);
}

std::string CVxIniFile::GetString(std::string_view section, std::string_view key,
                                  const char* def) const {
    std::string out;
    GetString(section, key, def, out);
    return out;
}

int CVxIniFile::GetStringToBuffer(std::string_view section, std::string_view key, const char* def,
                                  std::string& out, int size) const {
    GetString(section, key, def, out);
    // GetString has cut the text to 255 characters already, so a larger size gains nothing; a
    // negative size keeps none.
    out = CutToCharacters(std::move(out), size < 0 ? 0 : static_cast<std::size_t>(size));
    return CharacterCount(out);
}

bool CVxIniFile::WriteString(std::string_view section, std::string_view key,
                             std::string_view text) {
    if (m_profileMode) {
        const std::string& root = ProfileKey();
        if (root.empty()) return false;
        // An empty text deletes the value, as the registry store always did.
        if (text.empty()) return VxRegistry::DeleteValue(SubKey(root, section), key);
        return VxRegistry::WriteString(SubKey(root, section), key, text);
    }
    return WriteProfileString(m_fileName, section, key, text);
}

bool CVxIniFile::DeleteValue(std::string_view section, std::string_view key) {
    if (m_profileMode) {
        const std::string& root = ProfileKey();
        return !root.empty() && VxRegistry::DeleteValue(SubKey(root, section), key);
    }
    // nullopt is what deletes the key here; WriteString hands an empty text to the ini file as a
    // value instead.
    return WriteProfileString(m_fileName, section, key, std::nullopt);
}

// The default travels as text through the same path, so it is clamped to 32 bits as well. It
// replaces a missing value only: a stored "abc" gives 0, not the default.
long CVxIniFile::GetInt(std::string_view section, std::string_view key, long def) const {
    std::string text;
    GetString(section, key, std::to_string(def).c_str(), text);
    return LeadingLong(CutToCharacters(text, 33));
}

bool CVxIniFile::WriteInt(std::string_view section, std::string_view key, long value) {
    return WriteString(section, key, std::to_string(value));
}

double CVxIniFile::GetDouble(std::string_view section, std::string_view key, double def) const {
    std::string text;
    // The text form has six decimals, so a default of 0.1234567 comes back as 0.123457.
    GetString(section, key, VxFormat("%lf", def).c_str(), text);
    return LeadingDouble(CutToCharacters(text, 50));
}

bool CVxIniFile::WriteDouble(std::string_view section, std::string_view key, double value) {
    // Six decimals are kept: 1.23456789 is stored as 1.234568, and 0.0000001 as 0.000000.
    return WriteString(section, key, VxFormat("%lf", value));
}

int CVxIniFile::GetQuotedString(std::string_view section, std::string_view key, const char* def,
                                std::string& out) const {
    GetString(section, key, def, out);
    // Each quote is removed on its own, so a text stored without quotes reads too, and quotes
    // inside the outer pair stay. The 255 character limit of GetString counts the quotes, which
    // leaves at most 254 characters of a quoted text.
    if (!out.empty() && out.front() == '"') out.erase(0, 1);
    if (!out.empty() && out.back() == '"') out.pop_back();
    return CharacterCount(out);
}

bool CVxIniFile::WriteQuotedString(std::string_view section, std::string_view key,
                                   std::string_view text) {
    // With its quotes an empty text is not empty for WriteString, so the registry stores it
    // instead of deleting the value.
    return WriteString(section, key, "\"" + std::string(text) + "\"");
}

std::vector<std::pair<std::string, std::string>> CVxIniFile::ReadSection(
    std::string_view section) const {
    if (m_profileMode) {
        const std::string& root = ProfileKey();
        if (root.empty()) return {};
        return VxRegistry::ReadValues(SubKey(root, section));
    }
    return ReadProfileSection(m_fileName, section);
}

bool CVxIniFile::WriteValues(
    std::string_view section,
    std::vector<std::pair<std::string, std::optional<std::string>>> values) {
    if (m_profileMode) {
        const std::string& root = ProfileKey();
        if (root.empty()) return false;
        // Done here because the whole set goes to the registry in one call and does not pass
        // through WriteString. The list is taken by value, so the caller's copy is not altered.
        for (auto& value : values)
            if (value.second && value.second->empty()) value.second.reset();
        return VxRegistry::WriteValues(SubKey(root, section), values);
    }
    return WriteProfileStrings(m_fileName, section, values);
}

namespace {
// n of a key "Line<n>", or 0 when the name is not such a key.
long LineNumber(std::string_view name) {
    constexpr std::string_view kStem = "Line";
    if (name.size() <= kStem.size() || !CIniText::NamesEqual(name.substr(0, kStem.size()), kStem))
        return 0;
    long n = 0;
    auto [end, ec] = std::from_chars(name.data() + kStem.size(), name.data() + name.size(), n);
    // Line numbers start at 1, which leaves 0 free to mean no line: "Line12" gives 12, while
    // "Line0", "Line-3" and "Line1x" give 0.
    return ec == std::errc{} && end == name.data() + name.size() && n > 0 ? n : 0;
}
}  // namespace

int CVxIniFile::GetText(std::string_view section, const char* def, std::string& out) const {
    // The section is read once; the count is only believed as far as the stored lines go.
    const std::vector<std::pair<std::string, std::string>> entries = ReadSection(section);
    long count = 0;
    for (const auto& [name, value] : entries)
        if (CIniText::NamesEqual(name, "Count")) count = LeadingLong(CutToCharacters(value, 33));
    // Without a positive count the default is used, even if lines are stored.
    if (count <= 0) {
        out = def != nullptr ? def : "";
        return CharacterCount(out);
    }
    // The map puts the lines in numeric order whatever order the store lists them in, so Line10
    // comes after Line2. Of two keys with the same number, such as Line1 and Line01, the first one
    // read is kept.
    std::map<long, std::string> lines;
    for (const auto& [name, value] : entries) {
        const long n = LineNumber(name);
        if (n > 0 && n <= count) lines.emplace(n, CutToCharacters(value, 255));
    }
    // A line missing before a stored one, or up to the count after the last, is an empty line
    // (an empty value is a deleted one in the registry store); a gap wider than any text has is
    // damage and is closed.
    out.clear();
    // A flag is needed because an empty result does not mean that no line was added: an empty
    // first line followed by "a" must give CR LF and then "a".
    bool first = true;
    auto append = [&](const std::string& line) {
        if (!first) out += "\r\n";
        out += line;
        first = false;
    };
    // With Count 4, Line1 "a" and Line3 "b", the gap before 3 adds one empty line and the
    // remainder up to 4 another, giving "a", an empty line, "b" and an empty line. With only Line1
    // and Line1000 stored, the gap of 998 is too wide, so the second follows the first directly.
    long previous = 0;
    for (const auto& [n, line] : lines) {
        if (n - previous - 1 <= kMaxTrailingEmptyLines)
            for (long k = previous + 1; k < n; ++k) append({});
        append(line);
        previous = n;
    }
    if (count - previous <= kMaxTrailingEmptyLines)
        for (long k = previous + 1; k <= count; ++k) append({});
    return CharacterCount(out);
}

// Gathers all additions and deletions first and hands them over together. "a", CR LF, "b", LF
// becomes Line1 "a", Line2 "b", an empty Line3 and Count 3, and reads back with CR LF at both
// breaks.
bool CVxIniFile::WriteText(std::string_view section, std::string_view text) {
    std::vector<std::pair<std::string, std::optional<std::string>>> values;
    long written = 0;
    std::size_t start = 0;
    auto line = [&](std::string_view piece) {
        values.emplace_back(GetNumberedKey("Line", static_cast<int>(written), false),
                            std::string(piece));
        ++written;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            line(text.substr(start, i - start));
            // Skipping the LF of a pair makes CR LF one break; LF followed by CR counts as two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // The last piece is stored even when empty, which preserves a break at the end. An empty text
    // therefore has Count 1 and reads back as empty rather than as the default.
    line(text.substr(start));
    // The stored lines of the old text beyond the new one go (only those the store holds, so a
    // damaged count costs nothing); the count last. All in one change of the store.
    for (const auto& [name, value] : ReadSection(section))
        if (LineNumber(name) > written) values.emplace_back(name, std::nullopt);
    // At least one line has been written by now, so keys for which LineNumber gives 0, Count among
    // them, never pass the deletion test above.
    values.emplace_back("Count", std::to_string(written));
    return WriteValues(section, std::move(values));
}

// No key is copied here: the object follows whatever SetApplicationProfileKey has set at the time
// of each call, until OpenRegistryKey gives it a key of its own.
CUserIniFile::CUserIniFile() {
    UseApplicationProfile();
}
