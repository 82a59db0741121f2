// The standard page layout of printed reports: page flags, margins (mm), frame pen width (mm),
// page numbering, first-page, last-page, header and footer texts, signature initials, the blank
// lines between report elements and the twelve report fonts. Kept in the registry key
// Software\KMR\KVERK\Revira of the user, or in a page-layout template file (.pxp).
#pragma once

#include <string>
#include <string_view>

#include "framework/data/VxIniFile.h"
#include "platform/logfont.h"

class CProjectIniFile : public CVxIniFile {
public:
    static constexpr int kDefaultFlags = 125796318;  // 0x077F7FDE
    static constexpr int kFontCount = 12;
    static constexpr int kBlankLineCount = 7;

    // On the template file at `path` (used as given), or with an empty path on the registry key.
    explicit CProjectIniFile(std::string_view path = {});

    void WriteTitle(std::string_view title);

    int GetFlag() const;
    bool WriteFlag(int flags);
    float GetTopMargin() const;
    bool WriteTopMargin(float mm);
    float GetBottomMargin() const;
    bool WriteBottomMargin(float mm);
    float GetLeftMargin() const;
    bool WriteLeftMargin(float mm);
    float GetRightMargin() const;
    bool WriteRightMargin(float mm);
    float GetPenWidth1() const;
    bool WritePenWidth1(float mm);
    int GetPagenoStart() const;
    bool WritePagenoStart(int first);
    void GetPagenoPrefix(std::string& out) const;
    bool WritePagenoPrefix(std::string_view text);
    void GetFirstPageText(std::string& out) const;
    bool WriteFirstPageText(std::string_view text);
    void GetLastPageText(std::string& out) const;
    bool WriteLastPageText(std::string_view text);
    void GetHeaderText(std::string& out) const;
    bool WriteHeaderText(std::string_view text);
    void GetFooterText(std::string& out) const;
    bool WriteFooterText(std::string_view text);
    void GetInitials(std::string& out) const;
    bool WriteInitials(std::string_view text);

    int GetBlankLineCount() const;
    bool WriteBlankLineCount(int count);
    // Blank lines at position n (from 0), with that position's default.
    int GetBlankLines(int n) const;
    bool WriteBlankLines(int n, int lines);

    int GetFontCount() const;
    bool WriteFontCount(int count);
    // The stored text of font n (from 0), with the default font text of n.
    void GetFontText(int n, std::string& out) const;
    // Reads font n; false (and nothing changed) when its text is empty. Fields the text does not
    // hold keep the default font's values; the face name is cut to 31 characters.
    bool GetFont(int n, LOGFONT& font, int& size, long& colour) const;
    bool WriteFont(int n, const LOGFONT& font, int size, long colour);

    // Writes the standard layout; false when any write failed.
    bool WriteDefaults();
    bool ResetToDefaults() { return WriteDefaults(); }

    // The default font n (from 0): its LOGFONT and size in tenths of a point (colour 0).
    static void DefaultFont(int n, LOGFONT& font, int& size);
    static int DefaultBlankLines(int n);
    // The text form of a font: colour, size, the LOGFONT numbers, then the face name.
    static std::string FormatFontText(const LOGFONT& font, int size, long colour);

private:
    // A stored margin, mm, or the standard one when the stored value is none a page can have.
    float GetMargin(const char* key, float standard) const;
};
