// The text of an ini file as the Windows private-profile functions see it, kept line by line so
// that a change rewrites only what it touches.
//
// Section and key names compare without regard to case (ASCII and Latin-1 letters) and with the
// blanks around them trimmed; a value is trimmed and loses one pair of surrounding quotes when
// read. Lines end in CR LF or LF. A file that is not valid UTF-8 is taken as Windows-1252 and
// written back in 1252; new files are UTF-8 with CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CIniText {
public:
    static CIniText Parse(std::string_view bytes);
    std::string Serialize() const;

    // The value of the key, trimmed and without one pair of quotes; nullopt when absent.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // The raw text after '=' (trimmed only), for stores that keep their own quoting.
    std::optional<std::string> GetRaw(std::string_view section, std::string_view key) const;
    // Sets the key's value, adding the section and key when missing. The value is written as
    // given (the caller has removed line breaks).
    void Set(std::string_view section, std::string_view key, std::string_view value);
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);
    bool HasSection(std::string_view section) const;
    void AddSection(std::string_view section);
    std::vector<std::string> SectionNames() const;
    // The key names of a section in file order (empty when the section is absent).
    std::vector<std::string> KeyNames(std::string_view section) const;

    // Names that would break the line format: a section with ']' or a line break, a key with
    // '=', a line break, a leading '[' or ';', or nothing but blanks.
    static bool IsValidSectionName(std::string_view name);
    static bool IsValidKeyName(std::string_view name);
    // Case-insensitive equality of names (ASCII and Latin-1 letters in UTF-8).
    static bool NamesEqual(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view s);

private:
    struct Line {
        std::string text;  // the line without its end
    };
    // Index of the section's header line, or -1.
    int FindSection(std::string_view section) const;
    // Index of the key's line inside the section starting at header, or -1.
    int FindKey(int header, std::string_view key) const;
    // Index one past the section's last line that is not blank.
    int SectionEnd(int header) const;

    std::vector<Line> m_lines;
    bool m_crlf = true;
    bool m_1252 = false;
    // The file began with a UTF-8 byte order mark: written back, so that a rewrite neither drops
    // it nor turns a second mark behind it into the start of the first line.
    bool m_bom = false;
};
