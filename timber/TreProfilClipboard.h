// The clipboard exchange of timber tables and profiles. The data is an archive: the table key,
// for a table an int32 profile count, then one row per profile: name and description (texts),
// kind (int32) and the nine float columns 3-11 of the rectangular section. A table goes under
// "PXTW TreBib Konstruksjonsvirke tabell" or "PXTW TreBib Limtre tabell", one profile under
// "PXTW TreBib Konstruksjonsvirke" or "PXTW TreBib Limtre", by the table kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class C_Rekt_Tre_Profil;
class CArchive;
class CProLibProfilTabell;
class CTreProfilKjoringRec;

namespace TreProfilClipboard {

// One profile as another clipboard body carries it: its table's key, then its row. The row's
// description text is the profile's stored text (CProLibProfil::GetStoredText); read back it
// gives the description and the origin: the one the text names, else the table's key.
struct ProfilBody {
    std::string key, name, text, origin;
    std::int32_t kind = 0;
    float values[9] = {};  // the rectangular section's columns 3-11
};
void WriteProfilBody(CArchive& ar, C_Rekt_Tre_Profil& profil);
// Reads what WriteProfilBody wrote; the archive's exception when the data end too early.
ProfilBody ReadProfilBody(CArchive& ar);
// Whether a body's numbers are a rectangular section: height and width above 0, the other
// constants those two give (within a margin for rounded copies), its moments held by a float even
// in mm4. Constants of no section would go into a project copy of the profile, and from there
// into the records that take them.
bool IsRectangle(const ProfilBody& body);

// Clipboard format names of a table kind.
std::string TableFormat(int tableKind);
std::string ProfilFormat(int tableKind);

// The bytes of a whole table and of one profile (with its table's key).
std::vector<std::uint8_t> TableBytes(CProLibProfilTabell& table);
std::vector<std::uint8_t> ProfilBytes(C_Rekt_Tre_Profil& profil);

// Puts a table or one profile on the clipboard; false when the clipboard refused it.
bool CopyTable(CProLibProfilTabell& table);
bool CopyProfil(C_Rekt_Tre_Profil& profil);

// Pastes bytes of a table (`wholeTable`: its profiles replace the target's) or of one profile
// (appended). Everything is read and checked before the document changes: on bad data the
// target stays as it was, the user is told, and the answer is false.
bool PasteBytes(CTreProfilKjoringRec& run, const std::vector<std::uint8_t>& bytes, bool wholeTable);

// Pastes the first format the clipboard holds, in the order sawn table, sawn profile, glulam
// table, glulam profile; false when it holds none or the data was refused.
bool Paste(CTreProfilKjoringRec& run);

}  // namespace TreProfilClipboard
