// libFuzzer entry point: any bytes, found as a page-layout template file (".pxp"), must give a
// page layout whose every setting reads: flags, margins, texts, blank lines and the twelve fonts;
// never a hang, a crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/data/ProjectIniFile.h"
#include "platform/fuzz/fuzz_support.h"

namespace {

void ReadAll(const CProjectIniFile& layout) {
    layout.GetFlag();
    layout.GetTopMargin();
    layout.GetBottomMargin();
    layout.GetLeftMargin();
    layout.GetRightMargin();
    layout.GetPenWidth1();
    layout.GetPagenoStart();
    std::string text;
    layout.GetPagenoPrefix(text);
    layout.GetFirstPageText(text);
    layout.GetLastPageText(text);
    layout.GetHeaderText(text);
    layout.GetFooterText(text);
    layout.GetInitials(text);
    layout.GetBlankLineCount();
    for (int n = 0; n < CProjectIniFile::kBlankLineCount; ++n) layout.GetBlankLines(n);
    const int fonts = layout.GetFontCount();
    for (int n = 0; n < CProjectIniFile::kFontCount || (n < fonts && n < 64); ++n) {
        LOGFONT font{};
        int points = 0;
        long colour = 0;
        layout.GetFontText(n, text);
        layout.GetFont(n, font, points, colour);
    }
}

// Template files as the page-layout store writes them: the standard layout, and one with texts,
// margins and a font of the user's.
void WriteSeeds(const std::string& folder) {
    const std::string standard = fuzz::Sandbox() + "/standard.pxp";
    if (!CProjectIniFile(standard).WriteDefaults()) std::abort();
    const std::string own = fuzz::Sandbox() + "/own.pxp";
    CProjectIniFile layout(own);
    if (!layout.WriteDefaults()) std::abort();
    layout.WriteTitle("Eget oppsett");
    layout.WriteTopMargin(25.5f);
    layout.WriteLeftMargin(30.0f);
    layout.WritePagenoStart(3);
    layout.WritePagenoPrefix("Side ");
    layout.WriteHeaderText("Prosjekt 12\r\nTrebjelker");
    layout.WriteFooterText("K-VERK");
    layout.WriteInitials("ABC");
    layout.WriteBlankLines(2, 3);
    LOGFONT font{};
    int points = 0;
    CProjectIniFile::DefaultFont(4, font, points);
    font.lfItalic = 1;
    layout.WriteFont(4, font, 120, 0x0000FF);
    fuzz::CopySeed(folder, "standard.pxp", standard);
    fuzz::CopySeed(folder, "own.pxp", own);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::InputFile("input.pxp", data, size);
    ReadAll(CProjectIniFile(path));
    return 0;
}
