#include "framework/data/KverkIniFile.h"

CKverkIniFile::CKverkIniFile() {
    OpenRegistryKey("Software\\KMR\\KVERK", false);
}

bool CKverkIniFile::GetUserName(std::string& out) const {
    return GetString("Bruker", "Navn", "", out) > 0;
}
bool CKverkIniFile::GetAddress1(std::string& out) const {
    return GetString("Bruker", "Adresse1", "", out) > 0;
}
bool CKverkIniFile::GetAddress2(std::string& out) const {
    return GetString("Bruker", "Adresse2", "", out) > 0;
}
bool CKverkIniFile::GetPostalPlace(std::string& out) const {
    return GetString("Bruker", "Poststed", "", out) > 0;
}
bool CKverkIniFile::GetPhone(std::string& out) const {
    return GetString("Bruker", "Telefon", "", out) > 0;
}
bool CKverkIniFile::GetFax(std::string& out) const {
    return GetString("Bruker", "Telefaks", "", out) > 0;
}

bool CKverkIniFile::WriteUserName(std::string_view text) {
    return WriteString("Bruker", "Navn", text);
}
bool CKverkIniFile::WriteAddress1(std::string_view text) {
    return WriteString("Bruker", "Adresse1", text);
}
bool CKverkIniFile::WritePostalPlace(std::string_view text) {
    return WriteString("Bruker", "Poststed", text);
}
bool CKverkIniFile::WritePhone(std::string_view text) {
    return WriteString("Bruker", "Telefon", text);
}
bool CKverkIniFile::WriteFax(std::string_view text) {
    return WriteString("Bruker", "Telefaks", text);
}

bool CKverkIniFile::GetUserVariable(std::string& out) const {
    return GetString("Nett", "Uservar", "", out) > 0;
}

long CKverkIniFile::GetLogoFlag() const {
    return GetInt("Utskrift", "KverkLogo", 0);
}
