#include "platform/strings.h"

#include <charconv>
#include <stdexcept>
#include <unordered_map>

extern const std::string_view kSharedStringTable;

namespace {

std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

void Parse(std::string_view table, std::unordered_map<unsigned, std::string>& into) {
    int lineNo = 0;
    while (!table.empty()) {
        const std::size_t eol = table.find('\n');
        std::string_view line = table.substr(0, eol);
        table = eol == std::string_view::npos ? std::string_view{} : table.substr(eol + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab = line.find('\t');
        unsigned id = 0;
        auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
        if (tab == std::string_view::npos || ec != std::errc{} || end != line.data() + tab)
            throw std::invalid_argument("string table line " + std::to_string(lineNo) +
                                        " is not \"<id><TAB><text>\"");
        into[id] = Unescape(line.substr(tab + 1));
    }
}

std::unordered_map<unsigned, std::string>& Table() {
    static std::unordered_map<unsigned, std::string> table = [] {
        std::unordered_map<unsigned, std::string> t;
        Parse(kSharedStringTable, t);
        return t;
    }();
    return table;
}

}  // namespace

const std::string& LoadString(unsigned id) {
    static const std::string empty;
    const auto& table = Table();
    auto it = table.find(id);
    return it != table.end() ? it->second : empty;
}

bool HasString(unsigned id) {
    return Table().count(id) != 0;
}

void AddStringTable(std::string_view table) {
    std::unordered_map<unsigned, std::string> parsed;
    Parse(table, parsed);
    for (auto& [id, text] : parsed) Table()[id] = std::move(text);
}
