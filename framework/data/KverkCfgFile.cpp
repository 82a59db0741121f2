#include "framework/data/KverkCfgFile.h"

#include <cstdlib>

#include "framework/data/KverkIniFile.h"
#include "framework/data/VxUtilities.h"

namespace {
constexpr const char* kKmrKey = "Software\\KMR";
}

CKverkCfgFile::CKverkCfgFile() {
    OpenRegistryKey(kKmrKey, false);
    std::string dir;
    if (GetKverkDir(dir) > 0) return;
    // No installation folder in the registry: the family's file in the Windows folder may name it.
    CloseRegistryKey();
    FindIniFile("KVERK.CFG", {}, {}, true);
    if (GetKverkDir(dir) > 0) return;
    SetFileName({});
    OpenRegistryKey(kKmrKey, false);
}

int CKverkCfgFile::GetKverkDir(std::string& out) const {
    return GetString("KVERK", "Kverk", "", out);
}

int CKverkCfgFile::GetKverkUser(std::string& out) const {
    return GetString("KVERK", "KverkUser", "", out);
}

std::string ResolveInstallDir() {
    std::string dir;
    CKverkCfgFile().GetKverkDir(dir);
    if (dir.empty()) {
        const char* env = std::getenv("KVERKDIR");
        if (env != nullptr) dir = env;
    }
    return AddPathSeparator(dir);
}

std::string ResolveUserId() {
    std::string id;
    CKverkCfgFile().GetKverkUser(id);
    if (id.empty()) {
        if (const char* env = std::getenv("KVERKUSER")) {
            id = env;
        } else {
            std::string variable;
            CKverkIniFile().GetUserVariable(variable);
            const char* value = variable.empty() ? nullptr : std::getenv(variable.c_str());
            if (value != nullptr) id = value;
        }
    }
    return CutToCharacters(id, static_cast<std::size_t>(ReturnThree()));
}
