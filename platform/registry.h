// The registry of the current user, kept in one small ini file in the settings folder
// (ConfigFolder()/registry.ini): each key is a section named by its path below the user's root
// ("Software\KMR\KVERK\Bruker"), each string value a line in it. Paths and names compare without
// regard to case. Every call reads the file; every change is a locked read-modify-write.
//
// Values are written quoted with \\, \" , \r, \n and \t escaped, so a value keeps its blanks and
// any character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VxRegistry {

std::string FilePath();

// Whether the key, or a key below it, exists.
bool KeyExists(std::string_view keyPath);
// Creates the key (and so its parents); false for an empty path or when the file cannot be written.
bool CreateKey(std::string_view keyPath);
// The names of the key's values.
std::vector<std::string> ValueNames(std::string_view keyPath);
std::optional<std::string> ReadString(std::string_view keyPath, std::string_view name);
// Stores a string value, creating the key when missing.
bool WriteString(std::string_view keyPath, std::string_view name, std::string_view value);
bool DeleteValue(std::string_view keyPath, std::string_view name);
// Every value of the key with its name, from one reading of the file.
std::vector<std::pair<std::string, std::string>> ReadValues(std::string_view keyPath);
// Stores (a value) and deletes (nullopt) many values of one key in one locked change; false,
// with nothing written, when a name is refused or the file cannot be read or written.
bool WriteValues(std::string_view keyPath,
                 const std::vector<std::pair<std::string, std::optional<std::string>>>& values);

}  // namespace VxRegistry
