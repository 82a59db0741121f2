/*
 * Reads typed text as numbers for an edit or grid column, tests them against limits and formats
 * values back to text. An object works either from a record column's information, set by
 * SetFromCell, or from limits of its own; the column's information wins wherever both exist. When
 * a field is left, ReadText passes the text through ParseCode, then IsInRange, and only for a
 * refused value through CheckRange, which may open the change-limits dialog and test again. The
 * edit type steers parsing, formatting and key filtering, so it has to be set before any of them.
 * The dialog and its open flag are shared by all objects.
 */
#include "framework/ui/VxEditData.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecord.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/text1252.h"

namespace {

bool g_limitsOpen = false;
// Holding the function in a local static means it is built on first use, so a dialog can be
// installed even during the start-up of another source file. It stays empty until then, which
// ChangeLimits tests for.
std::function<bool(CVxRecord*, int)>& LimitsDialog() {
    static std::function<bool(CVxRecord*, int)> dialog;
    return dialog;
}

bool IsReal(int type) {
    return type == VXEDIT_FLOAT || type == VXEDIT_DOUBLE;
}

const char* PlainFormat(int type) {
    switch (type) {
        case VXEDIT_LONG:
            return "%li";
        case VXEDIT_FLOAT:
            return "%f";
        case VXEDIT_DOUBLE:
            return "%lf";
        default:
            return "%i";
    }
}

// The two code points cut out of the range, 0xD7 and 0xF7, are the multiplication and division
// signs, so IsCharAllowed counts them as other characters. So are letters above 0x24F, Greek or
// Cyrillic for instance.
bool IsLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // Latin-1 and Latin Extended-A letters: æ, ø, å and their kin.
    if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return true;
    return false;
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::u32string ToCodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow: none below 0x80, one for
        // 110xxxxx, two for 1110xxxx, else three.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte, and each further byte adds six. For C3
        // A6, extra is 1: C3 & 1F = 3, then 3 << 6 | 26 hex gives E6, the letter æ. The loop's
        // bound keeps a sequence cut off at the end of the text from reading past it.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// ---- formats ----

int CVxEditData::FormatType(std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            i += 2;  // a literal percent sign
            continue;
        }
        bool shortFlag = false, longFlag = false, longDouble = false;
        // Flags, width and precision match no branch and are skipped, while length modifiers are
        // remembered until the conversion letter decides. "%5.2lf" passes 5, . and 2, sets
        // longFlag at l and returns VXEDIT_DOUBLE at f; "%hd" and "%Lf" return 0, as no edit type
        // fits them.
        for (std::size_t j = i + 1; j < format.size(); ++j) {
            const char c = format[j];
            if (c == 'h')
                shortFlag = true;
            else if (c == 'l')
                longFlag = true;
            else if (c == 'L')
                longDouble = true;
            else if (c == 'd' || c == 'i')
                return shortFlag ? 0 : longFlag ? VXEDIT_LONG : VXEDIT_INT;
            else if (c == 'e' || c == 'f' || c == 'g' || c == 'E' || c == 'G')
                return longDouble ? 0 : longFlag ? VXEDIT_DOUBLE : VXEDIT_FLOAT;
            else if (std::string_view("cnopsuxX").find(c) != std::string_view::npos)
                return 0;
        }
        return 0;
    }
    return 0;
}

std::string CVxEditData::CheckedFormat(std::string_view format, int type) {
    // FormatType looks at the first conversion only, so all are counted here: "%.1f %s" has two
    // and is replaced, while "%d %%" has one and stays. An empty format has none and also gives
    // the plain one.
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        ++conversions;
    }
    const int found = FormatType(format);
    // Integer and floating conversions must not be mixed, since the format is later applied to a
    // value of the edit type. "%.2f" is kept for a double, but for an int it becomes "%i".
    const bool fits = found != 0 && IsReal(found) == IsReal(type);
    return conversions == 1 && fits ? std::string(format) : std::string(PlainFormat(type));
}

std::string CVxEditData::CurrentFormat() const {
    std::string format = m_pColInfo != nullptr ? m_pColInfo->GetFormat()
                                               : (m_limits ? m_limits->m_format : std::string());
    return CheckedFormat(format, m_type);
}

// ---- set-up ----

void CVxEditData::EnsureLimits(int type) {
    // The first call decides the type. After SetFormat("%.2f") has made float limits, SetIntMin(3)
    // leaves them and the edit type float and only sets the minimum. A type of 0, from a format
    // without a usable conversion, creates nothing.
    if (m_limits || type < VXEDIT_INT || type > VXEDIT_DOUBLE) return;
    m_limits = std::make_unique<CVxMinMaxData>(type);
    m_type = static_cast<std::uint8_t>(type);
}

void CVxEditData::SetFormat(std::string_view format) {
    EnsureLimits(FormatType(format));
    // With limits in place the format is stored even if it does not suit their type; CurrentFormat
    // checks it at each use and falls back to the plain format.
    if (m_limits) m_limits->m_format = std::string(format);
}

void CVxEditData::SetIntMin(std::int32_t v) {
    EnsureLimits(VXEDIT_INT);
    m_limits->SetMin(v);
}
void CVxEditData::SetIntMax(std::int32_t v) {
    EnsureLimits(VXEDIT_INT);
    m_limits->SetMax(v);
}
void CVxEditData::SetFloatMin(float v) {
    EnsureLimits(VXEDIT_FLOAT);
    m_limits->SetMin(v);
}
void CVxEditData::SetFloatMax(float v) {
    EnsureLimits(VXEDIT_FLOAT);
    m_limits->SetMax(v);
}

// A null record or a byte column leaves the type and any earlier column information as they were.
// The column information is kept as a plain pointer that this object does not own, so it must
// outlive its use here.
void CVxEditData::SetFromCell(CVxRecord* record, int column) {
    if (record == nullptr) return;
    switch (record->GetColumnType(column)) {
        case VXCOL_BYTE:
            return;
        case VXCOL_LONG:
            m_type = VXEDIT_LONG;
            break;
        case VXCOL_FLOAT:
            m_type = VXEDIT_FLOAT;
            break;
        case VXCOL_DOUBLE:
            m_type = VXEDIT_DOUBLE;
            break;
        case VXCOL_STRING:
            m_type = VXEDIT_TEXT;
            break;
        case VXCOL_TIME:
            m_type = VXEDIT_TIME;
            break;
        case VXCOL_LINK:
            // The link is entered as the 1-based position of its target.
            m_limits.reset();
            // EnsureLimits does nothing while limits exist, so the old ones had to be dropped
            // first for this call to create int limits and set the edit type. That also makes
            // m_limits non-null for the lines below.
            SetFormat("%i");
            m_limits->SetMin(1);
            m_limits->SetMax(INT_MAX);
            m_limits->m_flags |= CVxMinMaxData::hasMin | CVxMinMaxData::hasMax;
            // Without this, a column bound earlier would take precedence over the limits from 1 up
            // just set.
            m_pColInfo = nullptr;
            return;
        default:
            m_type = VXEDIT_INT;
            break;
    }
    m_pColInfo = record->GetColInfo(column);
}

// ---- limits ----

bool CVxEditData::HasMin() const {
    // Either flag is enough: a limit counts whether it is marked by VXF_MIN or by VXF_USERMIN.
    if (m_pColInfo != nullptr) return (m_pColInfo->m_flags & (VXF_MIN | VXF_USERMIN)) != 0;
    return m_limits && (m_limits->m_flags & CVxMinMaxData::hasMin) != 0;
}

bool CVxEditData::HasMax() const {
    if (m_pColInfo != nullptr) return (m_pColInfo->m_flags & (VXF_MAX | VXF_USERMAX)) != 0;
    return m_limits && (m_limits->m_flags & CVxMinMaxData::hasMax) != 0;
}

// Without column information or own limits the answer is 0, which looks like a real limit of 0;
// HasMin tells the two apart.
double CVxEditData::GetMin() const {
    if (m_pColInfo != nullptr) {
        switch (m_pColInfo->m_type) {
            case VXCOL_INT:
                return m_pColInfo->GetIntMin();
            case VXCOL_LONG:
                return m_pColInfo->GetLongMin();
            case VXCOL_FLOAT:
                return m_pColInfo->GetFloatMin();
            default:
                return m_pColInfo->GetDoubleMin();
        }
    }
    return m_limits ? m_limits->GetMin() : 0;
}

double CVxEditData::GetMax() const {
    if (m_pColInfo != nullptr) {
        switch (m_pColInfo->m_type) {
            case VXCOL_INT:
                return m_pColInfo->GetIntMax();
            case VXCOL_LONG:
                return m_pColInfo->GetLongMax();
            case VXCOL_FLOAT:
                return m_pColInfo->GetFloatMax();
            default:
                return m_pColInfo->GetDoubleMax();
        }
    }
    return m_limits ? m_limits->GetMax() : 0;
}

bool CVxEditData::IsInRange(double value) const {
    if (m_pColInfo != nullptr) {
        switch (m_pColInfo->m_type) {
            case VXCOL_INT:
                return m_pColInfo->IsIntValid(static_cast<std::int32_t>(value));
            case VXCOL_LONG:
                return m_pColInfo->IsLongValid(static_cast<std::int32_t>(value));
            case VXCOL_FLOAT:
                return m_pColInfo->IsFloatValid(static_cast<float>(value));
            default:
                return true;  // doubles have no column limits
        }
    }
    return !m_limits || m_limits->IsInRange(value);
}

// Text, date and time types give an empty string. The casts rely on the value being one of the
// edit type, as ParseCode delivers it.
std::string CVxEditData::Format(double value) const {
    const std::string format = CurrentFormat();
    const CVxCountrySettings& cs = CountrySettings();
    switch (m_type) {
        case VXEDIT_INT:
            return cs.FormatInt(static_cast<int>(value), format.c_str(), false, 0);
        case VXEDIT_LONG:
            return cs.FormatLong(static_cast<long>(value), format.c_str(), false, 0);
        // What a field holds reads back as itself: a value the user gave shows the decimals
        // it needs beyond the format's; a bound result keeps its column's format.
        case VXEDIT_FLOAT:
            if (!ShowsResult())
                return cs.FormatStoredFloat(static_cast<float>(value), format.c_str(), false, 0);
            return cs.FormatFloat(static_cast<float>(value), format.c_str(), false, 0);
        case VXEDIT_DOUBLE:
            if (!ShowsResult()) return cs.FormatStoredDouble(value, format.c_str(), false, 0);
            return cs.FormatDouble(value, format.c_str(), false, 0);
        default:
            return {};
    }
}

// For the int, long and float types the value is overwritten even when parsing fails, so callers
// must look at the code before using it. For types that are not numbers it is left untouched.
int CVxEditData::ParseCode(const std::string& text, double& value) const {
    CVxCountrySettings& cs = CountrySettings();
    switch (m_type) {
        case VXEDIT_INT:
        case VXEDIT_LONG: {
            int v = 0;
            // Integers get the raw text, without ReadableNumber, because a decimal separator has
            // no place in them.
            const int code = cs.ParseInt(text, v);
            value = v;
            return code;
        }
        case VXEDIT_FLOAT: {
            float v = 0;
            const int code = cs.ParseFloat(ReadableNumber(text), v);
            value = v;
            return code;
        }
        case VXEDIT_DOUBLE:
            return cs.ParseDouble(ReadableNumber(text), value);
        default:
            return -1;  // texts are not numbers; dates and times are shown only
    }
}

std::string CVxEditData::ConversionMessage(const std::string& text, int code) const {
    const unsigned typeWord = IsReal(m_type) ? 27139 : 27138;
    // Only the first sentence is cut, to 255, so a very long text cannot push out the reason on
    // the second line. The code is an offset into the string table, code 2 giving string 27074, so
    // it must not be negative; Parse and ReadText return before that.
    return CutToCharacters(VxFormat(LoadString(27137), text, LoadString(typeWord)), 255) + "\n" +
           LoadString(27072 + static_cast<unsigned>(code));
}

bool CVxEditData::Parse(const std::string& text, double& value) const {
    const int code = ParseCode(text, value);
    if (code == VXPARSE_OK) return true;
    if (code < 0) return false;
    VxMessageBox(ConversionMessage(text, code), MB_OK | MB_ICONSTOP);
    return false;
}

std::string CVxEditData::ReadableNumber(std::string_view text) {
    const std::string& decimal = CountrySettings().m_strDecimalSeparator;
    if (decimal.empty()) return std::string(text);
    std::string out;
    for (const char c : text) {
        // With "," as the regional separator "2.5" becomes "2,5" and "2,5" stays. Other
        // characters, signs and exponents included, pass through for the parser to judge.
        if ((c == ',' || c == '.') && decimal != std::string_view(&c, 1))
            out += decimal;
        else
            out += c;
    }
    return out;
}

std::string CVxEditData::LimitsText() const {
    const std::string low = Format(GetMin()), high = Format(GetMax());
    // Only the limits the field has are named, each in the field's own format.
    return HasMin() && HasMax() ? VxFormat(LoadString(27152), low, high)
           : HasMax()           ? VxFormat(LoadString(27161), high)
                                : VxFormat(LoadString(27160), low);
}

int CVxEditData::CheckRange(double value, CVxRecord* record, int column) const {
    std::string text = LimitsText();
    if (m_pColInfo != nullptr) text += "\n" + LoadString(27153);
    const std::string message = CutToCharacters(text, 256);
    // Own limits have no record column behind them, so there is nothing to offer: the message has
    // just an OK button and the value stays refused.
    if (m_pColInfo == nullptr) {
        VxMessageBox(message, MB_OK | MB_ICONSTOP);
        return 1;
    }
    // No is the default button, so pressing Enter by habit does not open the dialog.
    if (VxMessageBox(message, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) != IDYES) return 1;
    // OK in the dialog is not enough; the value is tested again. If 12 was refused by a maximum of
    // 10, raising it to 11 still answers 1, raising it to 15 answers 0.
    if (ChangeLimits(record, column) == 1 && IsInRange(value)) return 0;
    return 1;
}

int CVxEditData::ChangeLimits(CVxRecord* record, int column) {
    const int type = record != nullptr ? record->GetColumnType(column) : -1;
    const bool numeric =
        type == VXCOL_INT || type == VXCOL_LONG || type == VXCOL_FLOAT || type == VXCOL_DOUBLE;
    // The open flag keeps a second dialog from starting while one runs, for instance from a field
    // that is validated meanwhile. A null record is given type -1 above, so its column is never
    // asked for.
    if (record == nullptr || g_limitsOpen || !numeric) {
        VxMessageBoxId(27154, MB_OK | MB_ICONSTOP);
        return 0;
    }
    // Open while the dialog runs, closed again however it ends.
    struct Open {
        Open() { g_limitsOpen = true; }
        ~Open() { g_limitsOpen = false; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open;
    // Without an installed dialog the answer is the same as for a cancelled one.
    const bool ok = LimitsDialog() ? LimitsDialog()(record, column) : false;
    return ok ? 1 : 0;
}

void CVxEditData::SetChangeLimitsDialog(std::function<bool(CVxRecord*, int)> dialog) {
    LimitsDialog() = std::move(dialog);
}

bool CVxEditData::IsChangeLimitsOpen() {
    return g_limitsOpen;
}

// ---- typing and reading ----

bool CVxEditData::IsKeyAllowed(char32_t ch) const {
    switch (m_type) {
        case VXEDIT_INT:
        case VXEDIT_LONG:
        case VXEDIT_FLOAT:
        case VXEDIT_DOUBLE:
            return true;  // read whole on leaving
        case VXEDIT_DATE:
        case VXEDIT_TIME:
            return false;
        default:
            return IsCharAllowed(ch);
    }
}

bool CVxEditData::IsCharAllowed(char32_t ch) const {
    // Control characters are tested first, so that Backspace works in a field that takes only
    // digits. With mask 1, "7" passes while "a" and "-" are refused.
    if (ch < 32) return m_mask != 0;
    if (IsDigit(ch)) return (m_mask & 1) != 0;
    if (IsLetter(ch)) return (m_mask & 2) != 0;
    return (m_mask & 4) != 0;
}

CVxEditData::TextVerdict CVxEditData::ReadText(const std::string& text, double& value,
                                               CVxRecord* record, int column) const {
    value = 0;
    const int code = ParseCode(text, value);
    // The value is still the 0 set above, so for such fields the verdict says nothing about it.
    if (code < 0) return TextVerdict::valid;  // not a number: nothing to read
    if (code != VXPARSE_OK) {
        VxMessageBox(ConversionMessage(text, code), MB_OK | MB_ICONSTOP);
        return TextVerdict::notANumber;
    }
    // The order matters: CheckRange shows its message at once, so it may run only after IsInRange
    // has refused the value. On outOfRange the parsed number is still left in value.
    if (IsInRange(value) || CheckRange(value, record, column) == 0) return TextVerdict::valid;
    return TextVerdict::outOfRange;
}
