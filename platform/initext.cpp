#include "platform/initext.h"

#include <map>
#include <set>

#include "platform/text1252.h"

namespace {

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        if (b < 0x80)
            extra = 0;
        else if (b >= 0xC2 && b <= 0xDF)
            extra = 1;
        else if ((b & 0xF0) == 0xE0)
            extra = 2;
        else if (b >= 0xF0 && b <= 0xF4)
            extra = 3;
        else
            return false;
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Folds one UTF-8 character at s[i] to lower case for comparison; advances i.
char32_t FoldNext(std::string_view s, std::size_t& i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    char32_t c = b;
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
    if (extra > 0) {
        c = b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// A name as comparisons see it: trimmed and folded, one code point after another.
std::u32string Folded(std::string_view name) {
    name = CIniText::Trim(name);
    std::u32string out;
    for (std::size_t i = 0; i < name.size();) out.push_back(FoldNext(name, i));
    return out;
}

}  // namespace

std::string_view CIniText::Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool CIniText::NamesEqual(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (FoldNext(a, i) != FoldNext(b, j)) return false;
    return i >= a.size() && j >= b.size();
}

bool CIniText::IsValidSectionName(std::string_view name) {
    return !Trim(name).empty() && name.find_first_of("]\r\n") == std::string_view::npos;
}

bool CIniText::IsValidKeyName(std::string_view name) {
    const std::string_view t = Trim(name);
    return !t.empty() && t.front() != '[' && t.front() != ';' &&
           name.find_first_of("=\r\n") == std::string_view::npos;
}

CIniText CIniText::Parse(std::string_view bytes) {
    CIniText ini;
    ini.m_1252 = !IsValidUtf8(bytes);
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        ini.m_bom = true;
        bytes.remove_prefix(3);
    }
    ini.m_crlf =
        bytes.find('\n') == std::string_view::npos || bytes.find("\r\n") != std::string_view::npos;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t eol = bytes.find('\n', pos);
        if (eol == std::string_view::npos) eol = bytes.size();
        std::string line(bytes.substr(pos, eol - pos));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Line l;
        l.text = IsValidUtf8(line) ? line : Utf8From1252(line);
        if (ini.m_1252) {
            // A file with foreign bytes keeps every line it has as it is.
            l.raw = std::move(line);
            l.fromFile = true;
        }
        ini.m_lines.push_back(std::move(l));
        pos = eol + 1;
    }
    return ini;
}

std::string CIniText::Serialize() const {
    std::string out = m_bom ? "\xEF\xBB\xBF" : "";
    const char* eol = m_crlf ? "\r\n" : "\n";
    for (const Line& l : m_lines) {
        if (l.fromFile)
            out.append(l.raw);
        else if (m_1252 && FirstCharacterOutside1252(l.text).empty())
            out.append(Utf8To1252(l.text));
        else
            out.append(l.text);
        out.append(eol);
    }
    return out;
}

int CIniText::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        std::string_view t = Trim(m_lines[i].text);
        if (t.size() < 2 || t.front() != '[') continue;
        const std::size_t close = t.find(']');
        if (close == std::string_view::npos) continue;
        if (NamesEqual(t.substr(1, close - 1), section)) return static_cast<int>(i);
    }
    return -1;
}

int CIniText::FindKey(int header, std::string_view key) const {
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < m_lines.size(); ++i) {
        std::string_view t = Trim(m_lines[i].text);
        if (!t.empty() && t.front() == '[') break;
        if (t.empty() || t.front() == ';') continue;
        const std::size_t eq = t.find('=');
        if (eq != std::string_view::npos && NamesEqual(t.substr(0, eq), key))
            return static_cast<int>(i);
    }
    return -1;
}

int CIniText::SectionEnd(int header) const {
    int last = header;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < m_lines.size(); ++i) {
        std::string_view t = Trim(m_lines[i].text);
        if (!t.empty() && t.front() == '[') break;
        if (!t.empty()) last = static_cast<int>(i);
    }
    return last + 1;
}

std::optional<std::string> CIniText::GetRaw(std::string_view section, std::string_view key) const {
    const int header = FindSection(section);
    if (header < 0) return std::nullopt;
    const int line = FindKey(header, key);
    if (line < 0) return std::nullopt;
    std::string_view t = Trim(m_lines[static_cast<std::size_t>(line)].text);
    return std::string(Trim(t.substr(t.find('=') + 1)));
}

std::optional<std::string> CIniText::Get(std::string_view section, std::string_view key) const {
    std::optional<std::string> v = GetRaw(section, key);
    if (v && v->size() >= 2 && (v->front() == '"' || v->front() == '\'') && v->back() == v->front())
        *v = v->substr(1, v->size() - 2);
    return v;
}

void CIniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    int header = FindSection(section);
    if (header < 0) {
        AddSection(section);
        header = FindSection(section);
    }
    const int at = FindKey(header, key);
    if (at >= 0) {
        // The key keeps the name it has in the file.
        Line& line = m_lines[static_cast<std::size_t>(at)];
        line.fromFile = false;
        std::string& text = line.text;
        text = std::string(Trim(std::string_view(text).substr(0, text.find('=')))) + "=" +
               std::string(value);
    } else {
        Line line;
        line.text = std::string(Trim(key)) + "=" + std::string(value);
        m_lines.insert(m_lines.begin() + SectionEnd(header), std::move(line));
    }
}

bool CIniText::RemoveKey(std::string_view section, std::string_view key) {
    const int header = FindSection(section);
    if (header < 0) return false;
    const int at = FindKey(header, key);
    if (at < 0) return false;
    m_lines.erase(m_lines.begin() + at);
    return true;
}

bool CIniText::RemoveSection(std::string_view section) {
    const int header = FindSection(section);
    if (header < 0) return false;
    std::size_t end = static_cast<std::size_t>(header) + 1;
    while (end < m_lines.size()) {
        std::string_view t = Trim(m_lines[end].text);
        if (!t.empty() && t.front() == '[') break;
        ++end;
    }
    m_lines.erase(m_lines.begin() + header, m_lines.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

bool CIniText::HasSection(std::string_view section) const {
    return FindSection(section) >= 0;
}

void CIniText::AddSection(std::string_view section) {
    if (HasSection(section)) return;
    if (!m_lines.empty() && !Trim(m_lines.back().text).empty()) m_lines.push_back(Line{});
    Line header;
    header.text = "[" + std::string(Trim(section)) + "]";
    m_lines.push_back(std::move(header));
}

std::vector<std::string> CIniText::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& l : m_lines) {
        std::string_view t = Trim(l.text);
        const std::size_t close = t.find(']');
        if (t.size() >= 2 && t.front() == '[' && close != std::string_view::npos)
            names.emplace_back(t.substr(1, close - 1));
    }
    return names;
}

std::vector<std::string> CIniText::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    const int header = FindSection(section);
    if (header < 0) return names;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < m_lines.size(); ++i) {
        std::string_view t = Trim(m_lines[i].text);
        if (!t.empty() && t.front() == '[') break;
        const std::size_t eq = t.find('=');
        if (t.empty() || t.front() == ';' || eq == std::string_view::npos) continue;
        names.emplace_back(Trim(t.substr(0, eq)));
    }
    return names;
}

std::vector<std::pair<std::string, std::string>> CIniText::Entries(std::string_view section,
                                                                   bool raw) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const int header = FindSection(section);
    if (header < 0) return entries;
    std::set<std::u32string> seen;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < m_lines.size(); ++i) {
        std::string_view t = Trim(m_lines[i].text);
        if (!t.empty() && t.front() == '[') break;
        const std::size_t eq = t.find('=');
        if (t.empty() || t.front() == ';' || eq == std::string_view::npos) continue;
        if (!seen.insert(Folded(t.substr(0, eq))).second) continue;
        std::string value(Trim(t.substr(eq + 1)));
        if (!raw && value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        entries.emplace_back(std::string(Trim(t.substr(0, eq))), std::move(value));
    }
    return entries;
}

void CIniText::SetMany(
    std::string_view section,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& values) {
    int header = FindSection(section);
    if (header < 0) {
        bool sets = false;
        for (const auto& v : values) sets = sets || v.second.has_value();
        if (!sets) return;
        AddSection(section);
        header = FindSection(section);
    }
    // The line of each key of the section (its first one, as FindKey finds it).
    std::map<std::u32string, std::size_t> lineOf;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < m_lines.size(); ++i) {
        std::string_view t = Trim(m_lines[i].text);
        if (!t.empty() && t.front() == '[') break;
        const std::size_t eq = t.find('=');
        if (t.empty() || t.front() == ';' || eq == std::string_view::npos) continue;
        lineOf.emplace(Folded(t.substr(0, eq)), i);
    }
    std::vector<bool> removed(m_lines.size(), false);
    std::vector<Line> added;
    for (const auto& [key, value] : values) {
        const auto it = lineOf.find(Folded(key));
        if (it == lineOf.end()) {
            if (!value) continue;
            Line line;
            line.text = std::string(Trim(key)) + "=" + *value;
            added.push_back(std::move(line));
        } else if (!value) {
            removed[it->second] = true;
        } else {
            // The key keeps the name it has in the file.
            Line& line = m_lines[it->second];
            line.fromFile = false;
            line.text =
                std::string(Trim(std::string_view(line.text).substr(0, line.text.find('=')))) +
                "=" + *value;
            removed[it->second] = false;
        }
    }
    const std::size_t end = static_cast<std::size_t>(SectionEnd(header));
    std::vector<Line> lines;
    lines.reserve(m_lines.size() + added.size());
    for (std::size_t i = 0; i <= m_lines.size(); ++i) {
        if (i == end)
            for (Line& line : added) lines.push_back(std::move(line));
        if (i < m_lines.size() && !removed[i]) lines.push_back(std::move(m_lines[i]));
    }
    m_lines = std::move(lines);
}
