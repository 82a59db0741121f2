// Settings stores: one interface (sections, keys, texts, integers, doubles, multi-line texts)
// over a private ini file, a registry key of the current user, or the application profile, the
// running program's own registry key. A store is made where a setting is needed, used and
// dropped; every call reads the store afresh, so programs running side by side see each other's
// writes.
//
// Reads never fail: a missing file, key, section or value gives the default. Writes return whether
// the store took them. Numbers are stored as C-locale text whatever the user's regional settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object.h"

// The registry path of the application profile (below the user's root, for example
// "Software\KMR\KVERK\Revira\VXTREBJE_32_EU\beamcalc"); empty (the default) leaves the program
// without a profile: its reads give the defaults and its writes are dropped.
void SetApplicationProfileKey(std::string keyPath);
const std::string& GetApplicationProfileKey();

class CVxIniFile : public CObject {
public:
    CVxIniFile() = default;
    ~CVxIniFile() override = default;

    // The private ini file the store uses (ini-file mode).
    virtual void SetFileName(std::string_view path);
    virtual const std::string& GetFirstMember() const { return m_fileName; }
    const std::string& GetKeyPath() const { return m_keyPath; }
    bool IsFound() const { return m_found; }
    bool IsProfileMode() const { return m_profileMode; }

    // Chooses the private ini file: the first of folder1, folder2 and (when asked) the Windows
    // folder that holds it; when none does, the Windows folder when asked, else the first given
    // folder, else the bare name. Does nothing when a file name is set already. Returns TRUE.
    bool FindIniFile(std::string_view name, std::string_view folder1, std::string_view folder2,
                     bool useWindowsFolder);
    static bool FileExistsIn(std::string_view name, std::string_view folder);
    // Opens (tryOpenFirst, existing keys only) or creates the registry key; on success the store
    // works on it. An empty path fails.
    bool OpenRegistryKey(std::string_view keyPath, bool tryOpenFirst);
    // Leaves registry mode: the store goes back to its ini file (or the application profile).
    void CloseRegistryKey();

    // The text (at most 255 characters; a default of null reads as ""). Returns its length in
    // characters.
    int GetString(std::string_view section, std::string_view key, const char* def,
                  std::string& out) const;
    std::string GetString(std::string_view section, std::string_view key,
                          const char* def = nullptr) const;
    // The text cut to `size` characters; returns the number kept.
    int GetStringToBuffer(std::string_view section, std::string_view key, const char* def,
                          std::string& out, int size) const;
    bool WriteString(std::string_view section, std::string_view key, std::string_view text);
    bool DeleteValue(std::string_view section, std::string_view key);
    // Writes go straight to the stores, so there is nothing to flush; kept for the callers.
    bool Flush() { return true; }

    // A leading decimal number of the stored text ("12abc" gives 12, "abc" 0), clamped to 32 bits.
    long GetInt(std::string_view section, std::string_view key, long def) const;
    long GetIntValue(std::string_view section, std::string_view key, long def) const {
        return GetInt(section, key, def);
    }
    bool WriteInt(std::string_view section, std::string_view key, long value);
    // A leading decimal number with '.' as decimal point ("0,5" gives 0); the default goes through
    // its "%lf" text, as it would when stored.
    double GetDouble(std::string_view section, std::string_view key, double def) const;
    bool WriteDouble(std::string_view section, std::string_view key, double value);
    // A text whose leading or trailing blanks matter, stored between double quotes.
    int GetQuotedString(std::string_view section, std::string_view key, const char* def,
                        std::string& out) const;
    bool WriteQuotedString(std::string_view section, std::string_view key, std::string_view text);
    // A multi-line text in a section of its own: "Count" and "Line1".."LineN". Lines are joined
    // with CR LF; a text splits at CR LF, CR or LF.
    int GetText(std::string_view section, const char* def, std::string& out) const;
    bool WriteText(std::string_view section, std::string_view text);

protected:
    // Works on the application profile (profile mode without a key of its own).
    void UseApplicationProfile() {
        m_keyPath.clear();
        m_profileMode = true;
    }
    // The stored text, or nullopt when the store has none.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The names of the keys stored in a section.
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The highest n of the keys "<stem><n>" in a section (0 when there is none).
    long HighestNumberedKey(std::string_view section, std::string_view stem) const;
    // Every key of a section with its value, from one reading of the store.
    std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;
    // Writes (a value) and deletes (nullopt) many keys of a section in one change of the store;
    // an empty value deletes in the registry, as WriteString does.
    bool WriteValues(std::string_view section,
                     std::vector<std::pair<std::string, std::optional<std::string>>> values);

private:
    // The registry key that profile mode works on: the open key, else the application profile.
    const std::string& ProfileKey() const;

    std::string m_fileName;
    std::string m_keyPath;
    bool m_found = false;
    bool m_profileMode = false;
};

// "<stem><n>" (zeroBased) or "<stem><n + 1>".
std::string GetNumberedKey(std::string_view stem, int n, bool zeroBased);
void MakeNumberedKey(std::string& out, std::string_view stem, int n, bool zeroBased);

// The application profile.
class CUserIniFile : public CVxIniFile {
public:
    CUserIniFile();
};
