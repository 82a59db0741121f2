// The text of an ini file as the Windows private-profile functions see it, kept line by line so
// that a change rewrites only what it touches.
//
// Section and key names compare without regard to case (ASCII and Latin-1 letters) and with the
// blanks around them trimmed; a value is trimmed and loses one pair of surrounding quotes when
// read. Lines end in CR LF or LF. New files are UTF-8 with CR LF. In a file that is not valid
// UTF-8 (one edited in Windows-1252) each line that is not valid UTF-8 reads as 1252, and every
// line that is not changed is written back byte for byte; a new or changed line of such a file is
// written in 1252 when 1252 holds all its characters, else in UTF-8, so nothing becomes "?".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CIniText {
public:
    static CIniText Parse(std::string_view bytes);
    std::string Serialize() const;
    // New and changed lines are UTF-8 whatever the file holds (a store that is always ours).
    void WriteNewLinesAsUtf8() { m_1252 = false; }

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
    // Every key of the section with its value, in file order, in one pass: as Get answers it, or
    // (raw) as GetRaw does. A key that comes twice is given once, with its first value.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section,
                                                             bool raw) const;
    // Sets (a value) and removes (nullopt) many keys of one section in one pass, as Set and
    // RemoveKey would one by one.
    void SetMany(std::string_view section,
                 const std::vector<std::pair<std::string, std::optional<std::string>>>& values);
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
        std::string text;  // the line without its end, UTF-8
        std::string raw;   // the bytes read from the file, written back while the line is unchanged
        bool fromFile = false;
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
