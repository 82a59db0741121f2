// The running program's own settings in its application profile: calculation cancel mode,
// drawing colours, the printer's intermediate-file mode, recent files and window placements.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/VxIniFile.h"

// The eleven numbers of a window placement, in the order they are stored.
struct VxWindowPlacement {
    int length = 0;
    int flags = 0;
    int showCmd = 0;
    int minX = 0, minY = 0;
    int maxX = 0, maxY = 0;
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const VxWindowPlacement&) const = default;
};

// The eleven numbers separated by ",".
std::string FormatWindowPlacement(const VxWindowPlacement& p);
// Reads eleven numbers separated by ",", ";" or blanks; nullopt unless all eleven are there.
std::optional<VxWindowPlacement> ParseWindowPlacement(std::string_view text);

class CAppUserFile : public CUserIniFile {
public:
    // "Oppsett"/"AvbrytBeregning": 0 no progress dialog, 1 Cancel asks first, 2+ Cancel at once.
    long GetCancelCalculationMode() const;
    // Drawing colour n (0x00BBGGRR) under "Oppsett"/"Farge" + (n + 1).
    long GetColour(int n, long def) const;
    bool WriteColour(int n, long colour);
    // The intermediate-file mode of printing; `size` gets the block size of mode 2 (0..65535).
    int GetIntermediateFileMode(int& size) const;
    int GetRecentFile(int n, std::string& out) const;
    bool WriteRecentFile(int n, std::string_view path);
    std::optional<VxWindowPlacement> ReadMainWindowPlacement() const;
    bool WriteWindowPlacement(const VxWindowPlacement& p);
    // Window k of window kind n ("Oppsett" + n / "Vindu" + (k + 1)).
    std::optional<VxWindowPlacement> ReadWindowPlacement(int n, int k) const;
    bool WriteWindowPlacement(int n, int k, const VxWindowPlacement& p);

    // The help pane's row heights ("Oppsett1"/"Deling", at most 256 characters read): the numbers
    // separated by "," or ";", empty when none are stored.
    std::vector<long> ReadHelpPaneSplit() const;
    bool WriteHelpPaneSplit(int row0, int row1, int row2);

    // The splitter positions of the document windows of kind n ("Oppsett" + n / "Deling"): the
    // numbers separated by "," or ";", empty when none are stored.
    std::vector<long> ReadFrameSplit(int n) const;
    bool WriteFrameSplit(int n, const std::vector<int>& sizes);

    static std::string MakeSettingsSectionName(int n);
    static std::string MakeWindowKeyName(int k);
};

std::string MakeRecentFileKey(int n);
