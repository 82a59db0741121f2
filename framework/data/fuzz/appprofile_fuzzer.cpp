// libFuzzer entry point: any bytes, found as the registry file of the user, must give the running
// program's settings (cancel mode, colours, print mode, recent files, window placements), the
// firm data and the installation settings that read; never a hang, a crash, undefined behaviour,
// a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/data/AppUserFile.h"
#include "framework/data/KverkCfgFile.h"
#include "framework/data/KverkIniFile.h"
#include "platform/fuzz/fuzz_support.h"
#include "platform/registry.h"

namespace {

constexpr const char* kProfileKey = "Software\\KMR\\KVERK\\Revira\\VXTREBJE_32_EU\\beamcalc";

// The user's registry as the programs write it: the program's settings and the firm data.
void WriteSeeds(const std::string& folder) {
    CAppUserFile user;
    user.WriteColour(0, 0x123456);
    user.WriteColour(7, 0xFFFFFF);
    user.WriteRecentFile(0, "/home/bruker/bjelke.vxr");
    user.WriteRecentFile(3, "/home/bruker/Prosjekt æøå/knute.vxq");
    user.WriteWindowPlacement({44, 0, 1, -1, -1, -1, -1, 10, 20, 810, 620});
    user.WriteWindowPlacement(2, 1, {44, 2, 3, -32000, -32000, -1, -1, 0, 0, 1920, 1080});
    CKverkIniFile firm;
    firm.WriteUserName("Tre & Bygg AS");
    firm.WriteAddress1("Storgata 1");
    firm.WritePostalPlace("0155 Oslo");
    firm.WritePhone("+47 22 00 00 00");
    fuzz::CopySeed(folder, "registry.ini", VxRegistry::FilePath());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Sandbox();
    SetApplicationProfileKey(kProfileKey);
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = VxRegistry::FilePath();
    fuzz::WriteFile(path, data, size);
    const CAppUserFile user;
    user.GetCancelCalculationMode();
    for (int n = 0; n < 16; ++n) user.GetColour(n, 0);
    int blockSize = 0;
    user.GetIntermediateFileMode(blockSize);
    std::string text;
    for (int n = 0; n < 10; ++n) user.GetRecentFile(n, text);
    user.ReadMainWindowPlacement();
    for (int n = 0; n < 4; ++n)
        for (int k = 0; k < 4; ++k) user.ReadWindowPlacement(n, k);
    const CKverkIniFile firm;
    firm.GetUserName(text);
    firm.GetAddress1(text);
    firm.GetAddress2(text);
    firm.GetPostalPlace(text);
    firm.GetPhone(text);
    firm.GetFax(text);
    firm.GetUserVariable(text);
    firm.GetLogoFlag();
    ResolveInstallDir();
    ResolveUserId();
    // Any text may be offered as a window placement.
    ParseWindowPlacement(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
