#include "platform/registry.h"

#include <functional>

#include "platform/initext.h"
#include "platform/paths.h"

namespace {

std::string Escape(std::string_view v) {
    std::string out = "\"";
    for (char c : v) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

std::string Unescape(std::string_view raw) {
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
        raw = raw.substr(1, raw.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\' && i + 1 < raw.size()) {
            c = raw[++i];
            c = c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
        out += c;
    }
    return out;
}

std::string_view TrimPath(std::string_view path) {
    while (!path.empty() && (path.front() == '\\' || path.front() == ' ')) path.remove_prefix(1);
    while (!path.empty() && (path.back() == '\\' || path.back() == ' ')) path.remove_suffix(1);
    return path;
}

CIniText ReadRegistry() {
    const std::optional<std::string> bytes = ReadWholeFile(VxRegistry::FilePath());
    return CIniText::Parse(bytes ? *bytes : std::string());
}

bool Change(const std::function<bool(CIniText&)>& change) {
    CSettingsLock lock;
    const std::optional<std::string> bytes = ReadFileToChange(VxRegistry::FilePath());
    if (!bytes) return false;
    CIniText ini = CIniText::Parse(*bytes);
    ini.WriteNewLinesAsUtf8();
    if (!change(ini)) return true;
    return MakeFolders(ConfigFolder()) &&
           ReplaceFile(VxRegistry::FilePath(), ini.Serialize(), 0600);
}

}  // namespace

namespace VxRegistry {

std::string FilePath() {
    return ConfigFolder() + "/registry.ini";
}

bool KeyExists(std::string_view keyPath) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty()) return true;
    for (const std::string& name : ReadRegistry().SectionNames()) {
        std::string_view n = TrimPath(name);
        if (CIniText::NamesEqual(n, keyPath)) return true;
        if (n.size() > keyPath.size() && n[keyPath.size()] == '\\' &&
            CIniText::NamesEqual(n.substr(0, keyPath.size()), keyPath))
            return true;
    }
    return false;
}

bool CreateKey(std::string_view keyPath) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty() || !CIniText::IsValidSectionName(keyPath)) return false;
    if (KeyExists(keyPath)) return true;
    return Change([&](CIniText& ini) {
        ini.AddSection(keyPath);
        return true;
    });
}

std::vector<std::string> ValueNames(std::string_view keyPath) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty()) return {};
    return ReadRegistry().KeyNames(keyPath);
}

std::optional<std::string> ReadString(std::string_view keyPath, std::string_view name) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty() || !CIniText::IsValidKeyName(name)) return std::nullopt;
    const std::optional<std::string> raw = ReadRegistry().GetRaw(keyPath, name);
    if (!raw) return std::nullopt;
    return Unescape(*raw);
}

bool WriteString(std::string_view keyPath, std::string_view name, std::string_view value) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty() || !CIniText::IsValidSectionName(keyPath) ||
        !CIniText::IsValidKeyName(name))
        return false;
    return Change([&](CIniText& ini) {
        ini.Set(keyPath, name, Escape(value));
        return true;
    });
}

bool DeleteValue(std::string_view keyPath, std::string_view name) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty() || !CIniText::IsValidKeyName(name)) return false;
    return Change([&](CIniText& ini) { return ini.RemoveKey(keyPath, name); });
}

std::vector<std::pair<std::string, std::string>> ReadValues(std::string_view keyPath) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty()) return {};
    std::vector<std::pair<std::string, std::string>> values = ReadRegistry().Entries(keyPath, true);
    for (auto& value : values) value.second = Unescape(value.second);
    return values;
}

bool WriteValues(std::string_view keyPath,
                 const std::vector<std::pair<std::string, std::optional<std::string>>>& values) {
    keyPath = TrimPath(keyPath);
    if (keyPath.empty() || !CIniText::IsValidSectionName(keyPath)) return false;
    std::vector<std::pair<std::string, std::optional<std::string>>> escaped;
    for (const auto& [name, value] : values) {
        if (!CIniText::IsValidKeyName(name)) return false;
        escaped.emplace_back(name,
                             value ? std::optional<std::string>(Escape(*value)) : std::nullopt);
    }
    return Change([&](CIniText& ini) {
        ini.SetMany(keyPath, escaped);
        return true;
    });
}

}  // namespace VxRegistry
