#include "framework/data/VxCountrySettings.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/strings.h"

namespace {

// A number that shows as zero shows without a sign: a result a little below zero ("-0.0", a
// support moment at a free end) reads as 0.0 in forms, tables and printouts, as it does when it
// is a little above.
std::string WithoutSignOfZero(std::string text) {
    if (text.size() < 2 || text.front() != '-') return text;
    std::size_t i = 1;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '0') {
            digits = true;
        } else if (c != '.') {
            break;
        }
    }
    // Only zeros and the point up to the end, an exponent or a unit: the value shown is zero.
    const bool zero =
        digits && (i == text.size() || text[i] == 'e' || text[i] == 'E' || text[i] == ' ');
    if (zero) text.erase(0, 1);
    return text;
}

constexpr unsigned kParseResultTextId = 27072;  // + result code
constexpr unsigned kSundayTextId = 27402;       // to 27408 Saturday
constexpr unsigned kJanuaryTextId = 27409;      // to 27420 December

// The largest float as the settings have always written it; a double up to this rounds to
// FLT_MAX.
constexpr double kLargestFloat = 3.40282347e38;

// WIN.INI hands out at most this many characters of a value.
constexpr std::size_t kMaxValueCharacters = 255;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The bytes of the UTF-8 character at `pos`: the lead byte and the continuation bytes that
// follow it. A stray or malformed byte counts as one character, so every text has an end.
std::size_t CharacterLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t wanted = lead >= 0xF0 && lead < 0xF8   ? 4
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xC0 && lead < 0xE0 ? 2
                                                             : 1;
    std::size_t length = 1;
    while (length < wanted && pos + length < text.size() &&
           (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// The first `count` characters of the text (all of it when it is shorter).
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) pos += CharacterLength(text, pos);
    return text.substr(0, pos);
}

std::string ReadString(const CVxIntlSource& source, std::string_view key) {
    const std::optional<std::string> value = source.Get(key);
    if (!value) return {};
    return std::string(FirstCharacters(*value, kMaxValueCharacters));
}

// A whole number at the start of the value (blanks before it and anything after it ignored);
// an absent key or a value that is no number gives the default.
int ReadInt(const CVxIntlSource& source, std::string_view key, int fallback) {
    const std::optional<std::string> value = source.Get(key);
    if (!value) return fallback;
    std::string_view text = TrimBlanks(*value);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc{} ? number : fallback;
}

// A digit count of the settings ("iDigits", "iCurrDigits") held to what the desktop's regional
// settings offer, 0 to 9 decimals. More would add no precision (a double holds 15 to 17
// significant digits) and a damaged value such as 444444444 would otherwise make every number
// shown a text of hundreds of megabytes.
int ReadDigitCount(const CVxIntlSource& source, std::string_view key) {
    return std::clamp(ReadInt(source, key, 2), 0, CVxCountrySettings::kMaxDigitCount);
}

std::string DecimalText(long long value) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

// A number of a date or time, with a leading "0" below 10 when asked.
std::string TwoDigits(int value, bool leadingZero) {
    std::string text = DecimalText(value);
    if (leadingZero && value >= 0 && value < 10) text.insert(0, "0");
    return text;
}

std::optional<std::tm> LocalTime(std::int64_t time) {
    const auto stamp = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&stamp, &local) == nullptr) return std::nullopt;
    return local;
}

// 32-bit integer input: optional sign, digits only, blanks around ignored.
int ParseInt32(std::string_view text, std::int32_t& value) {
    value = 0;
    text = TrimBlanks(text);
    if (text.empty()) return VXPARSE_EMPTY;
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty()) return VXPARSE_DIGITS_MISSING;
    }
    if (!std::all_of(text.begin(), text.end(), IsDigit)) return VXPARSE_ILLEGAL_CHARACTER;
    // The magnitude may reach 2^31 only for a negative number.
    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            value = negative ? INT32_MIN : INT32_MAX;
            return VXPARSE_TOO_LARGE;
        }
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return VXPARSE_OK;
}

// The accepted pieces of a real number's text.
struct RealText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool hasExponent = false;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

// Checks the grammar of a real: [sign] digits [separator digits] [e|E [sign] digits], blanks
// around. Returns 0 or the code of the first fault (1, 2 or 3).
int ScanReal(std::string_view text, std::string_view decimalSeparator, RealText& real) {
    text = TrimBlanks(text);
    if (text.empty()) return VXPARSE_EMPTY;
    std::size_t pos = 0;
    auto digits = [&]() {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos])) ++pos;
        return text.substr(start, pos - start);
    };
    if (text[pos] == '-' || text[pos] == '+') {
        real.negative = text[pos] == '-';
        if (++pos == text.size()) return VXPARSE_DIGITS_MISSING;
    }
    real.integerDigits = digits();
    if (!decimalSeparator.empty() && text.substr(pos).starts_with(decimalSeparator)) {
        pos += decimalSeparator.size();
        real.fractionDigits = digits();
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        real.hasExponent = true;
        ++pos;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
            real.exponentNegative = text[pos] == '-';
            if (++pos == text.size()) return VXPARSE_DIGITS_MISSING;
        }
        real.exponentDigits = digits();
    }
    if (pos != text.size()) return VXPARSE_ILLEGAL_CHARACTER;
    // A separator or an "e" alone is no number: not 0, nor 1.
    if (real.integerDigits.empty() && real.fractionDigits.empty() && real.exponentDigits.empty())
        return VXPARSE_DIGITS_MISSING;
    return VXPARSE_OK;
}

// Whether a mantissa times 10^exponent that std::from_chars found out of range is too large (as
// opposed to too small): it is when its first significant digit stands at 10^0 or above.
bool BeyondLargest(const RealText& real, int exponent) {
    std::int64_t firstDigitPower;
    const std::size_t integerStart = real.integerDigits.find_first_not_of('0');
    if (integerStart != std::string_view::npos) {
        firstDigitPower = static_cast<std::int64_t>(real.integerDigits.size() - integerStart) - 1;
    } else {
        const std::size_t fractionStart = real.fractionDigits.find_first_not_of('0');
        if (fractionStart == std::string_view::npos) return false;
        firstDigitPower = -static_cast<std::int64_t>(fractionStart) - 1;
    }
    return firstDigitPower + exponent >= 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CVxMapIntlSource

bool CVxMapIntlSource::LessNoCase::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return LowerAscii(x) < LowerAscii(y);
    });
}

CVxMapIntlSource::CVxMapIntlSource(
    std::initializer_list<std::pair<const std::string, std::string>> values)
    : m_values(values) {}

void CVxMapIntlSource::Set(std::string_view key, std::string value) {
    const auto it = m_values.find(key);
    if (it != m_values.end())
        it->second = std::move(value);
    else
        m_values.emplace(std::string(key), std::move(value));
}

void CVxMapIntlSource::Remove(std::string_view key) {
    const auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

std::optional<std::string> CVxMapIntlSource::Get(std::string_view key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// Reading the settings

CVxCountrySettings::CVxCountrySettings(const CVxIntlSource& source) {
    ReadIntlSettings(nullptr, source);
}

bool CVxCountrySettings::ReadIntlSettings(const char* section, const CVxIntlSource& source) {
    if (section != nullptr && !EqualNoCase(section, "Intl")) return false;
    m_nCountryCode = ReadInt(source, "iCountry", 47);
    m_nMeasurementSystem = ReadInt(source, "iMeasure", 0);
    m_n24HourClock = ReadInt(source, "iTime", 1);
    m_nTimeLeadingZeros = ReadInt(source, "iTLZero", 1);
    m_nCurrencySymbolPosition = ReadInt(source, "iCurrency", 0);
    m_nCurrencyDecimals = ReadDigitCount(source, "iCurrDigits");
    m_nNegativeCurrencyFormat = ReadInt(source, "iNegCurr", 2);
    m_nDecimals = ReadDigitCount(source, "iDigits");
    m_nLeadingZero = ReadInt(source, "iLzero", 1);
    m_strListSeparator = FirstCharacters(ReadString(source, "sList"), 1);
    m_strTimeSeparator = FirstCharacters(ReadString(source, "sTime"), 1);
    m_strThousandsSeparator = FirstCharacters(ReadString(source, "sThousand"), 1);
    m_strDecimalSeparator = FirstCharacters(ReadString(source, "sDecimal"), 1);
    m_strCountryName = ReadString(source, "sCountry");
    m_strLanguage = ReadString(source, "sLanguage");
    m_strMorningSuffix = ReadString(source, "s1159");
    m_strAfternoonSuffix = ReadString(source, "s2359");
    m_strCurrencySymbol = ReadString(source, "sCurrency");
    m_ShortDatePicture = ParseDateFormat(ReadString(source, "sShortDate"));
    m_LongDatePicture = ParseDateFormat(ReadString(source, "sLongDate"));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Numbers to text

std::string CVxCountrySettings::FormatInt(int value, const char* format, bool groupThousands,
                                          int decimals) const {
    return FormatLong(value, format, groupThousands, decimals);
}

std::string CVxCountrySettings::FormatLong(long value, const char* format, bool groupThousands,
                                           int decimals) const {
    std::string text;
    if (format != nullptr) {
        text = VxFormat(format, value);
    } else {
        text = ConvertDecimalPoint(AppendDecimalZeros(DecimalText(value), decimals), true);
    }
    return groupThousands ? InsertThousandsSeparators(text) : text;
}

std::string CVxCountrySettings::FormatFloat(float value, const char* format, bool groupThousands,
                                            int decimals) const {
    const std::string built = format == nullptr ? VxFormat("%%.%if", std::max(decimals, 0)) : "";
    const std::string text = ConvertDecimalPoint(
        WithoutSignOfZero(VxFormat(format != nullptr ? format : built, value)), true);
    return groupThousands ? InsertThousandsSeparators(text) : text;
}

std::string CVxCountrySettings::FormatDouble(double value, const char* format, bool groupThousands,
                                             int decimals) const {
    const std::string built = format == nullptr ? VxFormat("%%.%ilf", std::max(decimals, 0)) : "";
    const std::string text = ConvertDecimalPoint(
        WithoutSignOfZero(VxFormat(format != nullptr ? format : built, value)), true);
    return groupThousands ? InsertThousandsSeparators(text) : text;
}

namespace {

// The real conversion of a printf format taken apart, so that its precision can be changed:
// the text before the '%', the flags and width, the length modifiers, the conversion character
// and the text after it.
struct RealConversion {
    std::string before, flagsAndWidth, length, after;
    char conversion = 'f';
    int precision = 6;  // printf's when the format gives none
};

// The format's first conversion when it is a fixed ('f', 'F') or an exponent one ('e', 'E'); a
// general one ('g') chooses its own form and is kept as it is.
std::optional<RealConversion> FindRealConversion(std::string_view format) {
    std::size_t at = 0;
    while ((at = format.find('%', at)) != std::string_view::npos && at + 1 < format.size() &&
           format[at + 1] == '%')
        at += 2;
    if (at == std::string_view::npos || at + 1 >= format.size()) return std::nullopt;
    RealConversion c;
    c.before = std::string(format.substr(0, at));
    std::size_t i = at + 1;
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
        ++i;
    while (i < format.size() && IsDigit(format[i])) ++i;
    c.flagsAndWidth = std::string(format.substr(at + 1, i - at - 1));
    if (i < format.size() && format[i] == '.') {
        c.precision = 0;
        for (++i; i < format.size() && IsDigit(format[i]); ++i)
            c.precision = std::min(c.precision * 10 + (format[i] - '0'), 99);
    }
    const std::size_t lengthStart = i;
    while (i < format.size() && std::string_view("hlL").find(format[i]) != std::string_view::npos)
        ++i;
    c.length = std::string(format.substr(lengthStart, i - lengthStart));
    if (i >= format.size() || std::string_view("fFeE").find(format[i]) == std::string_view::npos)
        return std::nullopt;
    c.conversion = format[i];
    c.after = std::string(format.substr(i + 1));
    return c;
}

bool IsExponent(const RealConversion& c) {
    return c.conversion == 'e' || c.conversion == 'E';
}

// The value with the decimals (of the mantissa, for an exponent conversion), with a '.' point.
std::string PlainReal(double value, int decimals, bool exponent) {
    return VxFormat(VxFormat(exponent ? "%%.%ie" : "%%.%if", decimals), value);
}

// Whether a '.' text reads back as the value, read as the parsers read it (a float through the
// double nearest to the text, refused above the largest float: FLT_MAX's shortest text
// "3.4028235e+38" is refused, so it needs its ninth digit).
template <class T>
bool ReadsBackAs(const std::string& text, T value) {
    double back = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    if (std::is_same_v<T, float> && std::fabs(back) > kLargestFloat) return false;
    return ec == std::errc{} && end == text.data() + text.size() && static_cast<T>(back) == value;
}

// The power of ten of the value's first significant digit once it is rounded to `significant`
// digits, read from its exponent text: a logarithm would be off by one next to a power of ten
// (9.9999999 rounds up to 10), and the last digit needed to read back would be left out.
template <class T>
int Magnitude(T value, int significant) {
    const std::string text = PlainReal(value, significant - 1, true);
    const std::size_t e = text.find_first_of("eE");
    int magnitude = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    magnitude);
    return magnitude;
}

// The fewest decimals, at least the conversion's, whose text reads back as the value, within
// `significant` digits; beyond them the text at that precision without its trailing zeros. An
// exponent conversion's decimals are those of its mantissa, the digits after the first.
template <class T>
int DecimalsToReadBack(T value, const RealConversion& c, int significant) {
    if (!std::isfinite(value) || value == T(0)) return c.precision;
    const bool exponent = IsExponent(c);
    const int most = significant - 1 - (exponent ? 0 : Magnitude(value, significant));
    if (most <= c.precision) return c.precision;
    for (int d = c.precision; d < most; ++d)
        if (ReadsBackAs(PlainReal(value, d, exponent), value)) return d;
    std::string text = PlainReal(value, most, exponent);
    if (exponent) text.erase(text.find_first_of("eE"));
    int zeros = 0;
    while (zeros < most - c.precision &&
           text[text.size() - 1 - static_cast<std::size_t>(zeros)] == '0')
        ++zeros;
    return most - zeros;
}

// The format with the precision that makes the value read back, or the format as it is.
template <class T>
std::string ReadBackFormat(T value, const char* format, int decimals, const char* length,
                           int significant) {
    const std::string plain = VxFormat("%%.%i" + std::string(length) + "f", std::max(decimals, 0));
    std::optional<RealConversion> c = FindRealConversion(format != nullptr ? format : plain);
    if (!c) return format != nullptr ? format : plain;
    const int d = DecimalsToReadBack(value, *c, significant);
    return c->before + "%" + c->flagsAndWidth + "." + DecimalText(d) + c->length + c->conversion +
           c->after;
}

}  // namespace

std::string CVxCountrySettings::FormatStoredFloat(float value, const char* format,
                                                  bool groupThousands, int decimals) const {
    const std::string f =
        ReadBackFormat(value, format, decimals, "", std::numeric_limits<float>::max_digits10);
    return FormatFloat(value, f.c_str(), groupThousands, decimals);
}

std::string CVxCountrySettings::FormatStoredDouble(double value, const char* format,
                                                   bool groupThousands, int decimals) const {
    const std::string f = ReadBackFormat(value, format, decimals, "l", 15);
    return FormatDouble(value, f.c_str(), groupThousands, decimals);
}

std::string CVxCountrySettings::InsertThousandsSeparators(std::string_view text) const {
    if (m_strThousandsSeparator.empty() || text.empty()) return std::string(text);
    const bool hasSign = text.front() == '-' || text.front() == '+';
    if (!hasSign && !IsDigit(text.front())) return std::string(text);
    // The integer part is the sign and the digits after it; it ends at the decimal separator
    // (or at anything else that is no digit, such as a point left when there is no separator).
    const std::size_t sign = hasSign ? 1 : 0;
    std::size_t length = sign;
    while (length < text.size() && IsDigit(text[length])) ++length;

    std::size_t leading = sign + (length - sign) % 3;
    std::size_t groups = (length - leading) / 3;
    if (leading == sign && groups > 0) {
        // No digit would stand before the first separator: the leading group takes three.
        leading += 3;
        --groups;
    }
    if (groups == 0) return std::string(text);

    std::string out(text.substr(0, leading));
    for (std::size_t g = 0; g < groups; ++g) {
        out += m_strThousandsSeparator;
        out += text.substr(leading + 3 * g, 3);
    }
    out += text.substr(length);
    return out;
}

std::string CVxCountrySettings::AppendDecimalZeros(std::string_view text, int count) {
    std::string out(text);
    if (count < 1) return out;
    out += '.';
    out.append(static_cast<std::size_t>(count), '0');
    return out;
}

std::string CVxCountrySettings::ConvertDecimalPoint(std::string_view text, bool toRegional) const {
    std::string out(text);
    if (m_strDecimalSeparator.empty()) return out;
    if (toRegional) {
        const std::size_t pos = out.rfind('.');
        if (pos != std::string::npos) out.replace(pos, 1, m_strDecimalSeparator);
    } else {
        const std::size_t pos = out.rfind(m_strDecimalSeparator);
        if (pos != std::string::npos) out.replace(pos, m_strDecimalSeparator.size(), ".");
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Text to numbers

int CVxCountrySettings::ParseInt(std::string_view text, int& value) {
    std::int32_t parsed = 0;
    m_nLastParseResult = ParseInt32(text, parsed);
    value = parsed;
    return m_nLastParseResult;
}

int CVxCountrySettings::ParseLong(std::string_view text, long& value) {
    std::int32_t parsed = 0;
    m_nLastParseResult = ParseInt32(text, parsed);
    value = parsed;
    return m_nLastParseResult;
}

int CVxCountrySettings::ParseDouble(std::string_view text, double& value) {
    value = 0.0;
    RealText real;
    int code = ScanReal(text, m_strDecimalSeparator, real);
    if (code != VXPARSE_OK) return m_nLastParseResult = code;

    const double sign = real.negative ? -1.0 : 1.0;
    // The exponent is bounded before the value is built, as the largest and smallest doubles
    // lie near 10^308 and 10^-308.
    int exponent = 0;
    for (const char c : real.exponentDigits) {
        exponent = exponent * 10 + (c - '0');
        if (!real.exponentNegative && exponent > 308) {
            value = sign * DBL_MAX;
            return m_nLastParseResult = VXPARSE_TOO_LARGE;
        }
        if (real.exponentNegative && exponent > 307) {
            value = sign * DBL_MIN;
            return m_nLastParseResult = VXPARSE_TOO_SMALL;
        }
    }
    if (real.exponentNegative) exponent = -exponent;

    // The accepted digits as a '.' text, so that the value is the double nearest to the number
    // written. Without mantissa digits an exponent stands on its own: "e5" is 1e5.
    std::string normal;
    if (real.negative) normal += '-';
    if (!real.integerDigits.empty())
        normal += real.integerDigits;
    else if (real.fractionDigits.empty() && real.hasExponent)
        normal += '1';
    else
        normal += '0';
    normal += '.';
    normal += real.fractionDigits;
    normal += 'e';
    normal += DecimalText(exponent);

    double parsed = 0.0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    if (ec == std::errc::result_out_of_range) {
        if (BeyondLargest(real, exponent)) {
            value = sign * DBL_MAX;
            code = VXPARSE_TOO_LARGE;
        } else {
            value = sign * DBL_MIN;
            code = VXPARSE_TOO_SMALL;
        }
    } else if (ec != std::errc{} || end != normal.data() + normal.size()) {
        code = VXPARSE_ILLEGAL_CHARACTER;  // cannot happen: the text was built from digits
    } else {
        value = parsed;
    }
    return m_nLastParseResult = code;
}

int CVxCountrySettings::ParseFloat(std::string_view text, float& value) {
    double parsed = 0.0;
    int code = ParseDouble(text, parsed);
    if (code == VXPARSE_TOO_SMALL) {
        value = std::signbit(parsed) ? -FLT_MIN : FLT_MIN;
    } else if (parsed > kLargestFloat) {
        value = FLT_MAX;
        code = VXPARSE_TOO_LARGE;
    } else if (parsed < -kLargestFloat) {
        value = -FLT_MAX;
        code = VXPARSE_TOO_LARGE;
    } else {
        value = static_cast<float>(parsed);
    }
    return m_nLastParseResult = code;
}

void CVxCountrySettings::ParseDateTime(std::string_view, std::int64_t&) {
    throw CNotSupportedException();
}

const std::string& CVxCountrySettings::ParseResultText(int code) {
    static const std::string none;
    if (code < VXPARSE_OK || code > VXPARSE_TOO_SMALL) return none;
    return LoadString(kParseResultTextId + static_cast<unsigned>(code));
}

// ---------------------------------------------------------------------------------------------
// Dates and times

std::string CVxCountrySettings::FormatDate(std::int64_t time, const CVxDatePicture& picture) const {
    const std::optional<std::tm> date = LocalTime(time);
    if (!date) return {};
    const int year = date->tm_year + 1900;
    std::string out;
    for (const CVxDateFmtElement& element : picture) {
        switch (element.m_nKind) {
            case CVxDateFmtElement::literal:
                out += element.m_strText;
                break;
            case CVxDateFmtElement::day:
            case CVxDateFmtElement::day2:
                out += TwoDigits(date->tm_mday, element.m_nKind == CVxDateFmtElement::day2);
                break;
            case CVxDateFmtElement::weekdayShort:
            case CVxDateFmtElement::weekday: {
                const std::string& name = LoadString(kSundayTextId + date->tm_wday);
                out += element.m_nKind == CVxDateFmtElement::weekdayShort ? FirstCharacters(name, 2)
                                                                          : std::string_view(name);
                out += ' ';
                break;
            }
            case CVxDateFmtElement::month:
            case CVxDateFmtElement::month2:
                out += TwoDigits(date->tm_mon + 1, element.m_nKind == CVxDateFmtElement::month2);
                break;
            case CVxDateFmtElement::monthNameShort:
            case CVxDateFmtElement::monthName: {
                const std::string& name = LoadString(kJanuaryTextId + date->tm_mon);
                out += element.m_nKind == CVxDateFmtElement::monthNameShort
                           ? FirstCharacters(name, 3)
                           : std::string_view(name);
                out += ' ';
                break;
            }
            case CVxDateFmtElement::year2:
                out += TwoDigits((year % 100 + 100) % 100, true);
                break;
            case CVxDateFmtElement::year4:
                out += DecimalText(year);
                break;
            default:
                break;
        }
    }
    return out;
}

std::string CVxCountrySettings::FormatTime(std::int64_t time) const {
    const std::optional<std::tm> clock = LocalTime(time);
    if (!clock) return {};
    int hour = clock->tm_hour;
    if (m_n24HourClock == 0) {
        hour %= 12;
        if (hour == 0) hour = 12;  // noon and midnight
    }
    const bool leadingZero = m_nTimeLeadingZeros != 0;
    std::string out = TwoDigits(hour, leadingZero);
    out += m_strTimeSeparator;
    out += TwoDigits(clock->tm_min, leadingZero);
    out += m_strTimeSeparator;
    out += TwoDigits(clock->tm_sec, leadingZero);
    out += clock->tm_hour >= 12 ? m_strAfternoonSuffix : m_strMorningSuffix;
    return out;
}

CVxDatePicture CVxCountrySettings::ParseDateFormat(std::string_view picture) {
    CVxDatePicture elements;
    std::string plain;   // literal text outside quotes
    std::string quoted;  // literal text inside quotes
    char quote = 0;      // the open quote character, 0 outside quotes
    bool afterQuote = false;

    // The literal text since the last element becomes one element; plain text wins over quoted.
    auto takeLiteral = [&]() {
        const std::string& text = plain.empty() ? quoted : plain;
        if (!text.empty()) elements.push_back({CVxDateFmtElement::literal, text});
        plain.clear();
        quoted.clear();
    };

    std::size_t i = 0;
    while (i < picture.size()) {
        const char c = picture[i];
        if (quote != 0) {
            if (c != quote) {
                quoted += c;
            } else if (i + 1 < picture.size() && picture[i + 1] == quote) {
                quoted += c;  // a doubled quote stands for itself
                ++i;
            } else {
                quote = 0;
                afterQuote = true;
            }
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            ++i;
            continue;
        }
        const char letter = LowerAscii(c);
        if (letter == 'd' || letter == 'm' || letter == 'y') {
            takeLiteral();
            afterQuote = false;
            std::size_t run = 1;
            while (i + run < picture.size() && picture[i + run] == c) ++run;
            int kind = 0;
            if (letter == 'd' && run <= 4)
                kind = CVxDateFmtElement::day + static_cast<int>(run) - 1;
            if (letter == 'm' && run <= 4) {
                kind = CVxDateFmtElement::month + static_cast<int>(run) - 1;
            }
            if (letter == 'y' && run == 2) kind = CVxDateFmtElement::year2;
            if (letter == 'y' && run == 4) kind = CVxDateFmtElement::year4;
            if (kind != 0) elements.push_back({kind, {}});
            i += run;
            continue;
        }
        // After a closing quote, plain text up to the next date letter is dropped.
        if (!afterQuote) plain += c;
        ++i;
    }
    takeLiteral();
    return elements;
}

CVxCountrySettings& CountrySettings() {
    static CVxCountrySettings settings;
    return settings;
}
