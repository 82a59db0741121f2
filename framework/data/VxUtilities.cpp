#include "framework/data/VxUtilities.h"

#include <chrono>
#include <cmath>

#include "platform/paths.h"

std::string AddPathSeparator(std::string_view path) {
    std::string out(path);
    if (!out.empty() && out.back() != '/' && out.back() != '\\') out += '/';
    return out;
}

std::string GetTempFolder() {
    return TempFolder();
}

std::unique_ptr<CDiskFile> MakeTempFile() {
    return CDiskFile::CreateTemp(GetTempFolder(), "~vx");
}

bool FileExists(std::string_view path) {
    return PathExists(path);
}

void InitDefaultLogFont(LOGFONT& font) {
    font = LOGFONT{};
    font.lfWeight = 400;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 0x22;
    font.lfFaceName = "Arial";
}

double RoundHalfUp(double value) {
    const double floor = std::floor(value);
    return value - floor >= 0.5 ? floor + 1.0 : floor;
}

int RoundToInt(double value) {
    return static_cast<int>(RoundHalfUp(value));
}

int PointsToPixels(int points, int pixelsPerInch) {
    const long long product = static_cast<long long>(points) * pixelsPerInch;
    const long long half = product >= 0 ? 36 : -36;
    return static_cast<int>((product + half) / 72);
}

std::int64_t GetCurrentTimeStamp() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ShowMessageText(bool error, std::string_view text, std::string_view second) {
    std::string message(text);
    if (!second.empty()) message.append("\n").append(second);
    VxMessageBox(message, MB_OK | (error ? MB_ICONSTOP : MB_ICONINFORMATION));
}

void ShowMessageWithDetailId(bool error, std::string_view text, unsigned detailId) {
    ShowMessageText(error, text, detailId != 0 ? LoadString(detailId) : std::string());
}

void ShowMessageById(bool error, unsigned textId, unsigned detailId) {
    ShowMessageWithDetailId(error, LoadString(textId), detailId);
}
