// Private-profile ini files: one value by section and key, read fresh from the file each time.
//
// Reading: a missing file, section or key is nullopt; the value is trimmed and loses one pair of
// surrounding quotes. Writing: no value deletes the key, no key deletes the section; the file is
// created when missing. A value never carries a line break into the file (each CR or LF is written
// as a blank), and a section or key name that would break the line format is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key);
// The key names of a section in file order.
std::vector<std::string> ReadProfileKeys(const std::string& path, std::string_view section);
bool WriteProfileString(const std::string& path, std::string_view section,
                        std::optional<std::string_view> key, std::optional<std::string_view> value);
// Every key of a section with its value (as ReadProfileString reads it), in file order, from one
// reading of the file.
std::vector<std::pair<std::string, std::string>> ReadProfileSection(const std::string& path,
                                                                    std::string_view section);
// Sets (a value) and deletes (nullopt) many keys of a section in one locked read-modify-write;
// false, with nothing written, when a name is refused or the file cannot be read or written.
bool WriteProfileStrings(
    const std::string& path, std::string_view section,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& values);
