#include "framework/data/ProjectIniFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/data/VxUtilities.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "platform/text1252.h"

namespace {

constexpr const char* kLayout = "PageLayout";

struct DefaultFontRow {
    int height, weight, underline, size;
};
constexpr DefaultFontRow kDefaultFonts[CProjectIniFile::kFontCount] = {
    {-27, 700, 0, 200}, {-21, 400, 0, 160}, {-12, 400, 0, 90},  {-12, 400, 0, 90},
    {-11, 400, 0, 80},  {-15, 700, 1, 110}, {-13, 700, 1, 100}, {-12, 700, 0, 90},
    {-12, 700, 1, 90},  {-12, 400, 0, 90},  {-12, 400, 0, 90},  {-11, 400, 0, 80},
};
constexpr int kDefaultBlankLines[CProjectIniFile::kBlankLineCount] = {1, 1, 1, 1, 1, 1, 0};

// The leading whole number of a field, or nullopt when it has none.
std::optional<long> FieldNumber(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    long n = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (ec != std::errc{}) return std::nullopt;
    return n;
}

// The margins a page can have, mm: a stored value outside them (no number, negative, beyond a
// metre) is damage, and the standard margin is taken.
constexpr double kMaxMargin = 1000.0;

}  // namespace

float CProjectIniFile::GetMargin(const char* key, float standard) const {
    const double mm = GetDouble(kLayout, key, standard);
    return std::isfinite(mm) && mm >= 0.0 && mm <= kMaxMargin ? static_cast<float>(mm) : standard;
}

CProjectIniFile::CProjectIniFile(std::string_view path) {
    if (path.empty())
        OpenRegistryKey("Software\\KMR\\KVERK\\Revira", false);
    else
        SetFileName(path);
}

void CProjectIniFile::WriteTitle(std::string_view title) {
    WriteString("Project", "Title", title);
}

int CProjectIniFile::GetFlag() const {
    return static_cast<int>(GetInt(kLayout, "Flag", kDefaultFlags));
}
bool CProjectIniFile::WriteFlag(int flags) {
    return WriteInt(kLayout, "Flag", flags);
}

float CProjectIniFile::GetTopMargin() const {
    return GetMargin("TopMargin", 10);
}
bool CProjectIniFile::WriteTopMargin(float mm) {
    return WriteDouble(kLayout, "TopMargin", mm);
}
float CProjectIniFile::GetBottomMargin() const {
    return GetMargin("BottomMargin", 10);
}
bool CProjectIniFile::WriteBottomMargin(float mm) {
    return WriteDouble(kLayout, "BottomMargin", mm);
}
float CProjectIniFile::GetLeftMargin() const {
    return GetMargin("LeftMargin", 20);
}
bool CProjectIniFile::WriteLeftMargin(float mm) {
    return WriteDouble(kLayout, "LeftMargin", mm);
}
float CProjectIniFile::GetRightMargin() const {
    return GetMargin("RightMargin", 10);
}
bool CProjectIniFile::WriteRightMargin(float mm) {
    return WriteDouble(kLayout, "RightMargin", mm);
}
float CProjectIniFile::GetPenWidth1() const {
    return static_cast<float>(GetDouble(kLayout, "PenWidth1", static_cast<double>(0.1f)));
}
bool CProjectIniFile::WritePenWidth1(float mm) {
    return WriteDouble(kLayout, "PenWidth1", mm);
}
int CProjectIniFile::GetPagenoStart() const {
    return static_cast<int>(GetInt(kLayout, "PagenoStart", 1));
}
bool CProjectIniFile::WritePagenoStart(int first) {
    return WriteInt(kLayout, "PagenoStart", first);
}

void CProjectIniFile::GetPagenoPrefix(std::string& out) const {
    GetQuotedString(kLayout, "PagenoPrefix", LoadString(27019).c_str(), out);
}
bool CProjectIniFile::WritePagenoPrefix(std::string_view text) {
    return WriteQuotedString(kLayout, "PagenoPrefix", text);
}

void CProjectIniFile::GetFirstPageText(std::string& out) const {
    GetText("FirstPageText", "", out);
}
bool CProjectIniFile::WriteFirstPageText(std::string_view text) {
    return WriteText("FirstPageText", text);
}
void CProjectIniFile::GetLastPageText(std::string& out) const {
    GetText("LastPageText", "", out);
}
bool CProjectIniFile::WriteLastPageText(std::string_view text) {
    return WriteText("LastPageText", text);
}
void CProjectIniFile::GetHeaderText(std::string& out) const {
    GetString(kLayout, "HeaderText", "", out);
}
bool CProjectIniFile::WriteHeaderText(std::string_view text) {
    return WriteString(kLayout, "HeaderText", text);
}
void CProjectIniFile::GetFooterText(std::string& out) const {
    GetString(kLayout, "FooterText", "", out);
}
bool CProjectIniFile::WriteFooterText(std::string_view text) {
    return WriteString(kLayout, "FooterText", text);
}
void CProjectIniFile::GetInitials(std::string& out) const {
    GetString(kLayout, "Initials", "", out);
}
bool CProjectIniFile::WriteInitials(std::string_view text) {
    return WriteString(kLayout, "Initials", text);
}

int CProjectIniFile::GetBlankLineCount() const {
    return static_cast<int>(GetInt("BlankLines", "Count", kBlankLineCount));
}
bool CProjectIniFile::WriteBlankLineCount(int count) {
    return WriteInt("BlankLines", "Count", count);
}
int CProjectIniFile::DefaultBlankLines(int n) {
    return n >= 0 && n < kBlankLineCount ? kDefaultBlankLines[n] : 0;
}
int CProjectIniFile::GetBlankLines(int n) const {
    return static_cast<int>(
        GetInt("BlankLines", GetNumberedKey("Blanks", n, false), DefaultBlankLines(n)));
}
bool CProjectIniFile::WriteBlankLines(int n, int lines) {
    return WriteInt("BlankLines", GetNumberedKey("Blanks", n, false), lines);
}

int CProjectIniFile::GetFontCount() const {
    return static_cast<int>(GetInt("Fonts", "Count", kFontCount));
}
bool CProjectIniFile::WriteFontCount(int count) {
    return WriteInt("Fonts", "Count", count);
}

void CProjectIniFile::DefaultFont(int n, LOGFONT& font, int& size) {
    InitDefaultLogFont(font);
    size = 0;
    if (n < 0 || n >= kFontCount) return;
    font.lfHeight = kDefaultFonts[n].height;
    font.lfWeight = kDefaultFonts[n].weight;
    font.lfUnderline = static_cast<std::uint8_t>(kDefaultFonts[n].underline);
    size = kDefaultFonts[n].size;
}

std::string CProjectIniFile::FormatFontText(const LOGFONT& f, int size, long colour) {
    return VxFormat("%li,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%s", colour, size, f.lfHeight,
                    f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic,
                    f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision,
                    f.lfQuality, f.lfPitchAndFamily, CutToCharacters(f.lfFaceName, 31));
}

void CProjectIniFile::GetFontText(int n, std::string& out) const {
    std::string def;
    if (n >= 0 && n < kFontCount) {
        LOGFONT font;
        int size;
        DefaultFont(n, font, size);
        def = FormatFontText(font, size, 0);
    }
    GetString("Fonts", GetNumberedKey("Font", n, false), def.c_str(), out);
}

bool CProjectIniFile::GetFont(int n, LOGFONT& font, int& size, long& colour) const {
    std::string text;
    GetFontText(n, text);
    if (text.empty()) return false;
    LOGFONT f;
    int s;
    DefaultFont(n, f, s);
    long c = 0;
    // Fifteen numbers separated by commas, then the face name as the rest of the text.
    std::vector<std::string_view> fields;
    std::string_view rest = text;
    for (int i = 0; i < 15; ++i) {
        const std::size_t comma = rest.find(',');
        fields.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    auto number = [&](std::size_t i, auto& into) {
        if (i >= fields.size()) return;
        // A number beyond the field's type keeps the nearest value the field holds.
        using Field = std::remove_reference_t<decltype(into)>;
        if (std::optional<long> v = FieldNumber(fields[i]))
            into = static_cast<Field>(std::clamp<long>(*v, std::numeric_limits<Field>::min(),
                                                       std::numeric_limits<Field>::max()));
    };
    number(0, c);
    number(1, s);
    number(2, f.lfHeight);
    number(3, f.lfWidth);
    number(4, f.lfEscapement);
    number(5, f.lfOrientation);
    number(6, f.lfWeight);
    number(7, f.lfItalic);
    number(8, f.lfUnderline);
    number(9, f.lfStrikeOut);
    number(10, f.lfCharSet);
    number(11, f.lfOutPrecision);
    number(12, f.lfClipPrecision);
    number(13, f.lfQuality);
    number(14, f.lfPitchAndFamily);
    if (fields.size() == 15 && !rest.empty()) f.lfFaceName = CutToCharacters(std::string(rest), 31);
    font = f;
    size = s;
    colour = c;
    return true;
}

bool CProjectIniFile::WriteFont(int n, const LOGFONT& font, int size, long colour) {
    return WriteString("Fonts", GetNumberedKey("Font", n, false),
                       FormatFontText(font, size, colour));
}

bool CProjectIniFile::WriteDefaults() {
    bool ok = WriteFlag(kDefaultFlags);
    ok = WriteTopMargin(10) && ok;
    ok = WriteBottomMargin(10) && ok;
    ok = WriteRightMargin(10) && ok;
    ok = WriteLeftMargin(20) && ok;
    ok = WritePenWidth1(0.1f) && ok;
    ok = WritePagenoStart(1) && ok;
    ok = WritePagenoPrefix(LoadString(27019)) && ok;
    // Empty texts: in the registry an empty value is a deleted one, which reads as the default.
    WriteHeaderText("");
    WriteFooterText("");
    WriteInitials("");
    ok = WriteFirstPageText("") && ok;
    ok = WriteLastPageText("") && ok;
    ok = WriteBlankLineCount(kBlankLineCount) && ok;
    for (int n = 0; n < kBlankLineCount; ++n) ok = WriteBlankLines(n, kDefaultBlankLines[n]) && ok;
    ok = WriteFontCount(kFontCount) && ok;
    for (int n = 0; n < kFontCount; ++n) {
        LOGFONT font;
        int size;
        DefaultFont(n, font, size);
        ok = WriteFont(n, font, size, 0) && ok;
    }
    return ok;
}
