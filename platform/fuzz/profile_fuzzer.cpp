// libFuzzer entry point: any bytes, found as a private-profile ini file, must give values that
// read, and a value written afterwards must read back as written while the file's other sections
// stay; never a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "platform/initext.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace {

// Profile files as the profile functions write them.
void WriteSeeds(const std::string& folder) {
    const std::string path = fuzz::Sandbox() + "/PXT_32.INI";
    WriteProfileString(path, "Oppsett", "Farge1", "255");
    WriteProfileString(path, "Oppsett", "Linjer", "to\r\nlinjer");
    WriteProfileString(path, "Skrift", "Skrift1", "0,100,-13,0,0,0,400,0,0,0,0,0,0,0,0,Arial");
    WriteProfileString(path, "Tom", std::nullopt, std::nullopt);
    fuzz::CopySeed(folder, "profile.ini", path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::InputFile("input.ini", data, size);
    const CIniText ini =
        CIniText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto sections = ini.SectionNames();
    for (const std::string& section : sections)
        for (const std::string& key : ReadProfileKeys(path, section))
            ReadProfileString(path, section, key);
    // A value written reads back as written, and every section of the file is still there.
    if (WriteProfileString(path, "Fuzz", "Verdi", "  en verdi ")) {
        if (ReadProfileString(path, "Fuzz", "Verdi") != std::optional<std::string>("en verdi"))
            __builtin_trap();
        const auto bytes = ReadWholeFile(path);
        if (!bytes) __builtin_trap();
        for (const std::string& section : sections)
            if (!CIniText::Parse(*bytes).HasSection(section)) __builtin_trap();
    }
    return 0;
}
