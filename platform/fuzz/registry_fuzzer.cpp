// libFuzzer entry point: any bytes, found as the registry file of the user, must give keys and
// values that read, and a value written afterwards must read back as written; never a crash,
// undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "platform/initext.h"
#include "platform/registry.h"

namespace {

// Registry files as the registry writes them: the keys the programs keep, with values that need
// their escapes.
void WriteSeeds(const std::string& folder) {
    const char* user = "Software\\KMR\\KVERK\\Bruker";
    VxRegistry::WriteString(user, "Navn", "Møller & Sønn AS");
    VxRegistry::WriteString(user, "Adresse1", "Storgata 1\r\n0155 Oslo");
    VxRegistry::WriteString(user, "Sitat", "\"sitert\"\t\\sti\\");
    VxRegistry::CreateKey("Software\\KMR\\KVERK\\Revira\\VXTREBJE_32_EU\\beamcalc");
    VxRegistry::WriteString("Software\\KMR", "Kverk", "/opt/kverk/");
    fuzz::CopySeed(folder, "registry.ini", VxRegistry::FilePath());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = VxRegistry::FilePath();
    fuzz::WriteFile(path, data, size);
    const CIniText ini =
        CIniText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& key : ini.SectionNames()) {
        VxRegistry::KeyExists(key);
        for (const std::string& name : VxRegistry::ValueNames(key))
            VxRegistry::ReadString(key, name);
    }
    // A value written into what the file held reads back as written.
    const std::string value = "a \"b\"\\c\r\n\td";
    if (VxRegistry::WriteString("Software\\KMR\\Fuzz", "Verdi", value) &&
        VxRegistry::ReadString("Software\\KMR\\Fuzz", "Verdi") != value)
        __builtin_trap();
    return 0;
}
