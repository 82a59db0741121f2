// Small helpers of the framework: paths, temporary files, rounding, the time, the default report
// font, and message boxes by string-table id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/format.h"
#include "platform/logfont.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/text1252.h"

// The path with a trailing '/' unless it ends in '/' or '\' already; an empty path stays empty.
std::string AddPathSeparator(std::string_view path);
// The folder of temporary files ($TMPDIR or /tmp).
std::string GetTempFolder();
// A new temporary file "~vx......" in that folder, open for writing and reading back; it goes
// away when closed. Throws CFileException when none can be made.
std::unique_ptr<CDiskFile> MakeTempFile();
// Whether the file system reports a status for the path; false for an empty one.
bool FileExists(std::string_view path);

// Every field 0, weight 400, quality 2 (proof), pitch and family 0x22, face "Arial".
void InitDefaultLogFont(LOGFONT& font);

// The floor of the value, or its ceiling when the value is at least half way to it:
// 2.5 gives 3, -2.5 gives -2, -2.6 gives -3.
double RoundHalfUp(double value);
int RoundToInt(double value);
// points x pixelsPerInch / 72, rounded to the nearest (halves away from zero).
int PointsToPixels(int points, int pixelsPerInch);
// The length to which the user id is cut.
constexpr int ReturnThree() {
    return 3;
}

// Seconds since 1970-01-01 UTC now.
std::int64_t GetCurrentTimeStamp();

// A message box with the text and, when the second text is not empty, a line break and it; the
// stop icon for an error, else the information icon.
void ShowMessageText(bool error, std::string_view text, std::string_view second = {});
void ShowMessageWithDetailId(bool error, std::string_view text, unsigned detailId);
void ShowMessageById(bool error, unsigned textId, unsigned detailId);
// The string-table text of formatId formatted with the arguments (at most 255 characters), shown
// as an error with the text of detailId.
template <class... Args>
void ShowFormattedError(unsigned formatId, unsigned detailId, const Args&... args) {
    std::string text = VxFormat(LoadString(formatId), args...);
    ShowMessageWithDetailId(true, CutToCharacters(std::move(text), 255), detailId);
}
