// The text table file (".sd") as bytes: Windows-1252 text with CR LF line ends, a first comment
// line, then the groups, tables and profile lines of a table document (ProLibTextLine).
#pragma once

#include <string>

class CProLibProfilKjoringRec;

namespace ProLibTextFile {

// The file bytes of the document's tables.
std::string Write(CProLibProfilKjoringRec& run);
// Reads every line of the file bytes into the document (existing tables stay; lines of the same
// table key and name overwrite); answers the number of profile lines taken. The lines are checked
// first, as a paste is: when a profile line's height or width (its first two values) is no section
// size (C_Rekt_Tre_Profil::IsSectionSize), nothing is read and the answer is -1.
int Read(CProLibProfilKjoringRec& run, const std::string& bytes);

}  // namespace ProLibTextFile
