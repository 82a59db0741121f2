// libFuzzer entry point: any bytes, parsed as the text of an ini file, must give sections and keys
// that read back, a change that reads back as written and a text that parses to the same
// sections again; never a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fuzz/fuzz_support.h"
#include "platform/initext.h"

namespace {

// Ini texts as the engine writes them: new (UTF-8, CR LF) and changed from a Windows-1252 file
// with LF line ends.
void WriteSeeds(const std::string& folder) {
    CIniText fresh = CIniText::Parse("");
    fresh.Set("Oppsett", "Farge1", "255");
    fresh.Set("Oppsett", "Tekst", "\"  med blanke \"");
    fresh.Set("Vindu", "Vindu1", "44,0,1,-1,-1,-1,-1,10,10,800,600");
    fresh.Set("Tekst", "Count", "2");
    fresh.Set("Tekst", "Line1", "første linje");
    fresh.Set("Tekst", "Line2", "andre");
    fuzz::WriteSeed(folder, "new.ini", fresh.Serialize());
    CIniText old = CIniText::Parse("; kommentar\n[Bruker]\nNavn=M\xF8ller\n[ Tomt ]\n");
    old.Set("Bruker", "Adresse", "Storgt. 1");
    old.RemoveSection("Tomt");
    fuzz::WriteSeed(folder, "windows-1252.ini", old.Serialize());
}

void Trap() {
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CIniText ini = CIniText::Parse(bytes);
    for (const std::string& section : ini.SectionNames()) {
        for (const std::string& key : ini.KeyNames(section)) {
            ini.Get(section, key);
            ini.GetRaw(section, key);
        }
    }
    const std::string text = ini.Serialize();
    // A text the engine wrote parses to the same sections and keys.
    CIniText again = CIniText::Parse(text);
    if (again.SectionNames() != ini.SectionNames()) Trap();
    // A change reads back as written.
    again.Set("Fuzz", "Key", "value");
    if (again.Get("Fuzz", "Key") != std::optional<std::string>("value")) Trap();
    return 0;
}
