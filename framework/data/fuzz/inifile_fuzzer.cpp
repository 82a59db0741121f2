// libFuzzer entry point: any bytes, found as a private settings file, must give texts, numbers
// and multi-line texts that read, and a multi-line text written afterwards must read back as
// written; never a hang, a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/data/VxIniFile.h"
#include "platform/fuzz/fuzz_support.h"
#include "platform/initext.h"

namespace {

// Settings files as the store writes them: texts, numbers, a quoted text and multi-line texts.
void WriteSeeds(const std::string& folder) {
    const std::string path = fuzz::Sandbox() + "/settings.ini";
    CVxIniFile ini;
    ini.SetFileName(path);
    ini.WriteString("Oppsett", "Navn", "Bjelke 1");
    ini.WriteInt("Oppsett", "Farge1", 0x00FF8000);
    ini.WriteDouble("Oppsett", "Faktor", 1.35);
    ini.WriteQuotedString("Oppsett", "Prefiks", "  Side ");
    ini.WriteText("Topptekst", "Prosjekt\r\nTrebjelke over garasje\r\n\r\nSide 1");
    ini.WriteText("Tom", "");
    fuzz::CopySeed(folder, "settings.ini", path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::InputFile("input.ini", data, size);
    CVxIniFile ini;
    ini.SetFileName(path);
    const CIniText text =
        CIniText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string out;
    for (const std::string& section : text.SectionNames()) {
        for (const std::string& key : text.KeyNames(section)) {
            ini.GetString(section, key, nullptr, out);
            ini.GetInt(section, key, 0);
            ini.GetDouble(section, key, 0.0);
            ini.GetQuotedString(section, key, nullptr, out);
        }
        ini.GetText(section, nullptr, out);
    }
    // A multi-line text written reads back as written.
    // (Values lose their outer blanks when read, lines as well.)
    const std::string lines = "en\r\n\r\nto og tre\r\nfire";
    if (ini.WriteText("Fuzz", lines) && (ini.GetText("Fuzz", nullptr, out), out != lines))
        __builtin_trap();
    return 0;
}
