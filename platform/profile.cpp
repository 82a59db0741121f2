#include "platform/profile.h"

#include "platform/initext.h"
#include "platform/paths.h"

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key) {
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return CIniText::Parse(*bytes).Get(section, key);
}

std::vector<std::string> ReadProfileKeys(const std::string& path, std::string_view section) {
    if (path.empty()) return {};
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return {};
    return CIniText::Parse(*bytes).KeyNames(section);
}

bool WriteProfileString(const std::string& path, std::string_view section,
                        std::optional<std::string_view> key,
                        std::optional<std::string_view> value) {
    if (path.empty() || !CIniText::IsValidSectionName(section)) return false;
    if (key && !CIniText::IsValidKeyName(*key)) return false;
    CSettingsLock lock;
    const std::optional<std::string> bytes = ReadFileToChange(path);
    if (!bytes) return false;
    CIniText ini = CIniText::Parse(*bytes);
    if (!key) {
        if (!ini.RemoveSection(section)) return true;
    } else if (!value) {
        if (!ini.RemoveKey(section, *key)) return true;
    } else {
        std::string v(*value);
        for (char& c : v)
            if (c == '\r' || c == '\n') c = ' ';
        ini.Set(section, *key, v);
    }
    return ReplaceFile(path, ini.Serialize());
}

std::vector<std::pair<std::string, std::string>> ReadProfileSection(const std::string& path,
                                                                    std::string_view section) {
    if (path.empty()) return {};
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return {};
    return CIniText::Parse(*bytes).Entries(section, false);
}

bool WriteProfileStrings(
    const std::string& path, std::string_view section,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& values) {
    if (path.empty() || !CIniText::IsValidSectionName(section)) return false;
    std::vector<std::pair<std::string, std::optional<std::string>>> lines;
    for (const auto& [key, value] : values) {
        if (!CIniText::IsValidKeyName(key)) return false;
        std::optional<std::string> v = value;
        if (v)
            for (char& c : *v)
                if (c == '\r' || c == '\n') c = ' ';
        lines.emplace_back(key, std::move(v));
    }
    CSettingsLock lock;
    const std::optional<std::string> bytes = ReadFileToChange(path);
    if (!bytes) return false;
    CIniText ini = CIniText::Parse(*bytes);
    ini.SetMany(section, lines);
    return ReplaceFile(path, ini.Serialize());
}
