// The regional settings: separators, clock and date pictures, and the text of every number and
// date the programs show or accept. Number text never goes through the C locale: printing uses
// VxFormat, reading builds a '.' text and converts it with std::from_chars.
//
// The settings come from a CVxIntlSource under the WIN.INI [Intl] key names ("iCountry",
// "sDecimal", "sShortDate" ...); the user interface feeds the program-wide instance from the
// toolkit's locale. Texts are UTF-8; a separator holds the first character of its value (one to
// four bytes, so U+00A0 or U+202F work as group separators) and is empty when it is switched off.
// Time stamps are seconds since 1970-01-01 UTC, shown in local time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object.h"

// The result codes of the parsers; the text of code c is the string-table text 27072 + c.
// Codes 4 to 8 have texts but no parser that gives them.
enum VxParseResult {
    VXPARSE_OK = 0,
    VXPARSE_EMPTY = 1,              // empty or only blanks
    VXPARSE_DIGITS_MISSING = 2,     // a sign (of the number or the exponent) without digits
    VXPARSE_ILLEGAL_CHARACTER = 3,  // any other character that does not belong
    VXPARSE_BAD_DAY_NAME = 4,
    VXPARSE_BAD_DAY_NUMBER = 5,
    VXPARSE_BAD_MONTH_NAME = 6,
    VXPARSE_BAD_MONTH_NUMBER = 7,
    VXPARSE_BAD_CURRENCY_SYMBOL = 8,
    VXPARSE_TOO_LARGE = 9,   // the value is the largest of its type, with the sign
    VXPARSE_TOO_SMALL = 10,  // the value is the smallest positive normal of its type, with the sign
};

// One element of a date picture: a literal text or one way to show a part of the date.
struct CVxDateFmtElement {
    enum Kind {
        literal = 0,         // m_strText as it is
        day = 1,             // day of month
        day2 = 2,            // day of month with two digits
        weekdayShort = 3,    // weekday name cut to two characters, then a blank
        weekday = 4,         // weekday name, then a blank
        month = 5,           // month number
        month2 = 6,          // month number with two digits
        monthNameShort = 7,  // month name cut to three characters, then a blank
        monthName = 8,       // month name, then a blank
        year2 = 9,           // year with two digits
        year4 = 10,          // full year
    };

    int m_nKind = literal;
    std::string m_strText;  // only for literal elements

    bool operator==(const CVxDateFmtElement&) const = default;
};

using CVxDatePicture = std::vector<CVxDateFmtElement>;

// Where the regional settings come from: the value of a WIN.INI [Intl] key, or nothing when the
// key is absent.
class CVxIntlSource {
public:
    virtual ~CVxIntlSource() = default;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
};

// Settings held in a map, for tests and programs without a toolkit. Keys compare without regard
// to ASCII case, as WIN.INI keys do.
class CVxMapIntlSource : public CVxIntlSource {
public:
    CVxMapIntlSource() = default;
    CVxMapIntlSource(std::initializer_list<std::pair<const std::string, std::string>> values);

    void Set(std::string_view key, std::string value);
    void Remove(std::string_view key);
    std::optional<std::string> Get(std::string_view key) const override;

private:
    struct LessNoCase {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::map<std::string, std::string, LessNoCase> m_values;
};

class CVxCountrySettings : public CObject {
public:
    // All settings at their defaults (country 47, 24-hour clock, no separators, no pictures).
    CVxCountrySettings() = default;
    // Reads every setting from the source at once.
    explicit CVxCountrySettings(const CVxIntlSource& source);

    // With a null section or "Intl" (any case): reads every setting again, absent keys taking
    // their defaults, and returns true. Any other section: nothing happens, false.
    bool ReadIntlSettings(const char* section, const CVxIntlSource& source);

    // Formatting. With a format the value is printed with it (VxFormat); for integers nothing
    // else but the grouping is then done. Without a format an integer gets a point and
    // `decimals` zeros (none when decimals < 1), a real is printed with `decimals` decimals; the
    // last point becomes the regional decimal separator. When `groupThousands` is set, thousands
    // separators are inserted last.
    std::string FormatInt(int value, const char* format, bool groupThousands, int decimals) const;
    std::string FormatLong(long value, const char* format, bool groupThousands, int decimals) const;
    std::string FormatFloat(float value, const char* format, bool groupThousands,
                            int decimals) const;
    std::string FormatDouble(double value, const char* format, bool groupThousands,
                             int decimals) const;
    // A value the user gave (typed or pasted, not a result) as FormatFloat and FormatDouble
    // print it, with more decimals where the format's do not read back as the value held: the
    // fewest that do. A float always reads back within 9 significant digits, so its text is the
    // shortest that reads back as that very float (10000.101f shows "10000,101", 0.1f "0,1"); a
    // double gets up to 15 (a number typed with as many reads back), and one that needs more
    // shows at that precision without trailing zeros.
    // So 0.04 in a "%.1f" column shows "0,04", never "0,0", and 2.5 in a "%.0f" column "2,5". An
    // exponent conversion gets the mantissa digits it needs in the same way: 10.101 in a "%.3e"
    // column shows "1,0101e+01". A format that is no fixed or exponent conversion ("%g", "%i")
    // prints as it is.
    std::string FormatStoredFloat(float value, const char* format, bool groupThousands,
                                  int decimals) const;
    std::string FormatStoredDouble(double value, const char* format, bool groupThousands,
                                   int decimals) const;

    // The steps of formatting, also used on their own. InsertThousandsSeparators groups the
    // digits before the decimal separator (the text unchanged when there is no thousands
    // separator, when it does not start with a digit or sign, or when there are three digits or
    // fewer). AppendDecimalZeros appends a point and `count` zeros (nothing when count < 1).
    // ConvertDecimalPoint turns the last '.' into the regional separator, or the last regional
    // separator into '.' (the text unchanged when there is no regional separator).
    std::string InsertThousandsSeparators(std::string_view text) const;
    static std::string AppendDecimalZeros(std::string_view text, int count);
    std::string ConvertDecimalPoint(std::string_view text, bool toRegional) const;

    // Parsing. Each returns a VxParseResult code and also keeps it as m_nLastParseResult. The
    // value is 0 for codes 1 to 3 and the clamped value for 9 and 10. Integers are 32-bit (as in
    // the files) also for ParseLong. Reals take the regional decimal separator only (none is
    // accepted when it is off), an exponent after 'e' or 'E', and are correctly rounded.
    int ParseInt(std::string_view text, int& value);
    int ParseLong(std::string_view text, long& value);
    int ParseDouble(std::string_view text, double& value);
    int ParseFloat(std::string_view text, float& value);
    // Reading dates and times is not supported: always throws CNotSupportedException.
    [[noreturn]] void ParseDateTime(std::string_view text, std::int64_t& time);
    // The user's text for a parse result code (empty for an unknown code).
    static const std::string& ParseResultText(int code);

    // The time stamp's local date shown with the picture; empty when the time stamp has no local
    // date.
    std::string FormatDate(std::int64_t time, const CVxDatePicture& picture) const;
    // The time stamp's local time as hours, minutes and seconds with the time separator, then the
    // morning or afternoon suffix. On a 12-hour clock noon and midnight show as 12.
    std::string FormatTime(std::int64_t time) const;
    // The elements of a Windows date picture such as "dd.MM.yyyy" or "d. MMMM yyyy".
    static CVxDatePicture ParseDateFormat(std::string_view picture);

    // The most decimals "iDigits" and "iCurrDigits" give; a larger value read is taken as this,
    // a negative one as 0.
    static constexpr int kMaxDigitCount = 9;

    // The settings, in the order and with the defaults of WIN.INI [Intl].
    int m_nLastParseResult = VXPARSE_OK;
    int m_nCountryCode = 47;              // "iCountry"
    int m_nMeasurementSystem = 0;         // "iMeasure": 0 metric, 1 imperial
    int m_n24HourClock = 1;               // "iTime": 0 a 12-hour clock
    int m_nTimeLeadingZeros = 1;          // "iTLZero"
    int m_nCurrencySymbolPosition = 0;    // "iCurrency"
    int m_nCurrencyDecimals = 2;          // "iCurrDigits"
    int m_nNegativeCurrencyFormat = 2;    // "iNegCurr"
    int m_nDecimals = 2;                  // "iDigits"
    int m_nLeadingZero = 1;               // "iLzero"
    std::string m_strListSeparator;       // "sList"; empty when off
    std::string m_strTimeSeparator;       // "sTime"
    std::string m_strThousandsSeparator;  // "sThousand"
    std::string m_strDecimalSeparator;    // "sDecimal"
    std::string m_strCountryName;         // "sCountry"
    std::string m_strLanguage;            // "sLanguage"
    std::string m_strMorningSuffix;       // "s1159"
    std::string m_strAfternoonSuffix;     // "s2359"
    std::string m_strCurrencySymbol;      // "sCurrency"
    CVxDatePicture m_ShortDatePicture;    // "sShortDate"
    CVxDatePicture m_LongDatePicture;     // "sLongDate"
};

// The program's regional settings; all defaults until the user interface feeds them.
CVxCountrySettings& CountrySettings();
