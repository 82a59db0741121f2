// The regional settings: reading them, numbers to text and back, date pictures, dates and times.
#include "framework/data/VxCountrySettings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/exceptions.h"

namespace {

// Norwegian settings: comma decimal, blank groups, 24-hour clock.
CVxMapIntlSource NorwegianSource() {
    // No digit counts and no morning or afternoon suffix are given here, so objects built from
    // this source keep the default of two decimals and show no suffix. The short date yields five
    // picture elements, three date parts and two points, which is the count several tests rely on.
    return CVxMapIntlSource{
        {"iCountry", "47"},
        {"sCountry", "Norge"},
        {"sDecimal", ","},
        {"sThousand", " "},
        {"sList", ";"},
        {"sTime", ":"},
        {"iTime", "1"},
        {"iTLZero", "1"},
        {"sShortDate", "dd.MM.yyyy"},
        {"sLongDate", "d. MMMM yyyy"},
        {"sCurrency", "kr"},
    };
}

// 2025-03-05 00:00:00 UTC, a Wednesday: 55 years of 365 days, 14 leap days (1972..2024), then
// 31 + 28 + 4 days, at 86400 s a day.
constexpr std::int64_t kMarch5th2025 = (55LL * 365 + 14 + 31 + 28 + 4) * 86400;

// Sets TZ for the test's lifetime and puts back what was there.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        // The text is copied into a std::string before setenv runs, because the pointer from
        // getenv refers to the environment itself and may be stale once TZ is changed.
        if (const char* old = std::getenv("TZ")) m_old = old;
        // The last argument 1 makes setenv replace a TZ that is already set. With 0 the machine's
        // own zone would stay, and the expected dates would depend on where the tests run.
        setenv("TZ", zone, 1);
        // The C library caches the zone, and not every conversion to local time reads TZ again, so
        // tzset is called after each change.
        tzset();
    }
    // TZ that was unset is removed again and not set to an empty text, since the C library treats
    // those two states differently.
    ~TimeZoneScope() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Without a value, TZ did not exist when the scope began. An empty text means it existed and
    // was empty.
    std::optional<std::string> m_old;
};

// A picture as "kind 'text' kind ...", so a failure shows both pictures readably.
std::string Describe(const CVxDatePicture& picture) {
    // Elements are joined by one blank, so "dd.MM.yyyy" becomes "2 '.' 6 '.' 10" and an empty
    // picture becomes an empty text. The numbers are the values of the element kinds, so
    // renumbering those kinds breaks the expected texts. Quotes inside a literal are not escaped:
    // the literal d'ag is written as 'd'ag'.
    std::string out;
    for (const CVxDateFmtElement& e : picture) {
        if (!out.empty()) out += ' ';
        if (e.m_nKind == CVxDateFmtElement::literal)
            out += "'" + e.m_strText + "'";
        else
            out += std::to_string(e.m_nKind);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(CountrySettingsRead, DefaultsWithoutAnySetting) {
    // Numbers have usable defaults, whereas separators, names and pictures start empty, which
    // means switched off. Code that formats with an object that has read nothing therefore gets no
    // regional separators.
    const CVxCountrySettings s;
    EXPECT_EQ(s.m_nLastParseResult, 0);
    EXPECT_EQ(s.m_nCountryCode, 47);
    EXPECT_EQ(s.m_nMeasurementSystem, 0);
    EXPECT_EQ(s.m_n24HourClock, 1);
    EXPECT_EQ(s.m_nTimeLeadingZeros, 1);
    EXPECT_EQ(s.m_nCurrencySymbolPosition, 0);
    EXPECT_EQ(s.m_nCurrencyDecimals, 2);
    EXPECT_EQ(s.m_nNegativeCurrencyFormat, 2);
    EXPECT_EQ(s.m_nDecimals, 2);
    EXPECT_EQ(s.m_nLeadingZero, 1);
    EXPECT_EQ(s.m_strListSeparator, "");
    EXPECT_EQ(s.m_strTimeSeparator, "");
    EXPECT_EQ(s.m_strThousandsSeparator, "");
    EXPECT_EQ(s.m_strDecimalSeparator, "");
    EXPECT_EQ(s.m_strCountryName, "");
    EXPECT_EQ(s.m_strMorningSuffix, "");
    EXPECT_TRUE(s.m_ShortDatePicture.empty());
    EXPECT_TRUE(s.m_LongDatePicture.empty());

    // A source without keys must give the same as no source at all: an absent key falls back to
    // the default and is not read as 0.
    const CVxCountrySettings fromEmpty{CVxMapIntlSource{}};
    EXPECT_EQ(fromEmpty.m_nCountryCode, 47);
    EXPECT_EQ(fromEmpty.m_n24HourClock, 1);
    EXPECT_EQ(fromEmpty.m_nNegativeCurrencyFormat, 2);
}

TEST(CountrySettingsRead, ReadsEveryKey) {
    // Each number differs from its default, so a key that is skipped shows up as a failure. The
    // separators are longer than one character on purpose, because only the first character is
    // kept: ";;" gives ";" and ".x" gives ".".
    const CVxMapIntlSource source{
        {"iCountry", "46"},
        {"iMeasure", "1"},
        {"iTime", "0"},
        {"iTLZero", "0"},
        {"iCurrency", "3"},
        {"iCurrDigits", "0"},
        {"iNegCurr", "8"},
        {"iDigits", "3"},
        {"iLzero", "0"},
        {"sList", ";;"},
        {"sTime", ".x"},
        {"sThousand", "\u00A0rest"},
        {"sDecimal", ",,"},
        {"sCountry", "Sverige"},
        {"sLanguage", "sve"},
        {"s1159", "fm"},
        {"s2359", "em"},
        {"sCurrency", "kr"},
        {"sShortDate", "yyyy-MM-dd"},
        {"sLongDate", "d MMMM yyyy"},
    };
    const CVxCountrySettings s(source);
    EXPECT_EQ(s.m_nCountryCode, 46);
    EXPECT_EQ(s.m_nMeasurementSystem, 1);
    EXPECT_EQ(s.m_n24HourClock, 0);
    EXPECT_EQ(s.m_nTimeLeadingZeros, 0);
    EXPECT_EQ(s.m_nCurrencySymbolPosition, 3);
    EXPECT_EQ(s.m_nCurrencyDecimals, 0);
    EXPECT_EQ(s.m_nNegativeCurrencyFormat, 8);
    EXPECT_EQ(s.m_nDecimals, 3);
    EXPECT_EQ(s.m_nLeadingZero, 0);
    EXPECT_EQ(s.m_strListSeparator, ";");
    EXPECT_EQ(s.m_strTimeSeparator, ".");
    EXPECT_EQ(s.m_strThousandsSeparator, "\u00A0");  // one character of two bytes
    EXPECT_EQ(s.m_strDecimalSeparator, ",");
    EXPECT_EQ(s.m_strCountryName, "Sverige");
    EXPECT_EQ(s.m_strLanguage, "sve");
    EXPECT_EQ(s.m_strMorningSuffix, "fm");
    EXPECT_EQ(s.m_strAfternoonSuffix, "em");
    EXPECT_EQ(s.m_strCurrencySymbol, "kr");
    // The date pictures are already split into elements when the settings are read, so formatting
    // a date needs no further parsing.
    EXPECT_EQ(Describe(s.m_ShortDatePicture), "10 '-' 6 '-' 2");
    EXPECT_EQ(Describe(s.m_LongDatePicture), "1 ' ' 8 ' ' 10");
}

TEST(CountrySettingsRead, StringsAreCutAt255Characters) {
    // The name takes 600 bytes, and the limit counts characters: 255 of them fill 510 bytes. A cut
    // after 255 bytes would keep 127 letters and half of the next one, which is no valid UTF-8.
    std::string longName;
    for (int i = 0; i < 300; ++i) longName += "\u00E6";  // æ, two bytes each
    const CVxCountrySettings s{CVxMapIntlSource{{"sCountry", longName}}};
    EXPECT_EQ(s.m_strCountryName.size(), 255u * 2);
}

// The digit counts are held to 0..9: a damaged value must not make every number shown a text of
// hundreds of megabytes. A value that is no number, or too large for an int, keeps the default.
TEST(CountrySettingsRead, DigitCountsAreHeldToZeroToNine) {
    struct Case {
        const char* value;
        int expected;
    };
    // A number that fits an int is moved to the nearest limit, so 10 gives 9 and -2147483648 gives
    // 0. 99999999999 does not fit and counts as no number, which leaves the default 2. Leading
    // blanks are skipped and reading stops at the first character that is no digit, as " 7
    // decimals" shows. The last value is written as two literals because a hex escape takes all
    // hex digits that follow, so "\xFF1" would be one escape.
    const Case cases[] = {
        {"0", 0},
        {"2", 2},
        {"9", 9},
        {"10", 9},
        {"444444444", 9},
        {"2147483647", 9},
        {"-1", 0},
        {"-2147483648", 0},
        {"99999999999", 2},
        {"abc", 2},
        {"", 2},
        {" 7 decimals", 7},
        {"444444444\xC3\xA6\xFF"
         "1",
         9},
    };
    for (const Case& c : cases) {
        const CVxCountrySettings s{
            CVxMapIntlSource{{"iDigits", c.value}, {"iCurrDigits", c.value}, {"sDecimal", "."}}};
        EXPECT_EQ(s.m_nDecimals, c.expected) << "value: " << c.value;
        EXPECT_EQ(s.m_nCurrencyDecimals, c.expected) << "value: " << c.value;
    }
    // The largest count shows nine decimals, as the desktop does.
    const CVxCountrySettings huge{CVxMapIntlSource{{"iDigits", "444444444"}, {"sDecimal", "."}}};
    // A double near 1.2 million is at most about 1.2e-10 away from the number written. That is
    // below half a unit in the ninth decimal, so zeros follow the 891 and no stray digits.
    EXPECT_EQ(huge.FormatDouble(-1234567.891, nullptr, false, huge.m_nDecimals),
              "-1234567.891000000");
    EXPECT_EQ(huge.FormatLong(12, nullptr, false, huge.m_nDecimals), "12.000000000");
}

TEST(CountrySettingsRead, KeysIgnoreCaseAsInWinIni) {
    // One key is all upper case and the other all lower case. The country code is 45 because 47
    // would also appear if the key were not found.
    const CVxCountrySettings s{CVxMapIntlSource{{"SDECIMAL", ","}, {"icountry", "45"}}};
    EXPECT_EQ(s.m_strDecimalSeparator, ",");
    EXPECT_EQ(s.m_nCountryCode, 45);
}

TEST(CountrySettingsRead, SectionRule) {
    struct Case {
        const char* name;
        const char* section;
        bool reads;
    };
    // Null stands for the default section, while an empty name is a name that does not match.
    // "Intl2" catches a comparison that looks only at the first four letters.
    const Case cases[] = {
        {"null section", nullptr, true},     {"Intl", "Intl", true},
        {"lower case", "intl", true},        {"upper case", "INTL", true},
        {"other section", "Windows", false}, {"longer name", "Intl2", false},
        {"empty name", "", false},
    };
    const CVxMapIntlSource norwegian = NorwegianSource();
    for (const Case& c : cases) {
        // A new object for each case means that a refused section must leave the defaults in
        // place, and nothing read by an earlier case can hide a failure.
        CVxCountrySettings s;
        EXPECT_EQ(s.ReadIntlSettings(c.section, norwegian), c.reads) << "case: " << c.name;
        EXPECT_EQ(s.m_strDecimalSeparator, c.reads ? "," : "") << "case: " << c.name;
        EXPECT_EQ(s.m_ShortDatePicture.size(), c.reads ? 5u : 0u) << "case: " << c.name;
    }
}

TEST(CountrySettingsRead, ReadingAgainReplacesEverything) {
    CVxCountrySettings s(NorwegianSource());
    ASSERT_EQ(s.m_ShortDatePicture.size(), 5u);
    // The second source holds only two keys. Reading is a full replacement and no merge: the three
    // new picture elements take the place of the old five, and everything absent goes back to its
    // default.
    CVxMapIntlSource changed;
    changed.Set("sShortDate", "d/M");
    changed.Set("iDigits", "4");
    EXPECT_TRUE(s.ReadIntlSettings("Intl", changed));
    EXPECT_EQ(Describe(s.m_ShortDatePicture), "1 '/' 5");
    EXPECT_TRUE(s.m_LongDatePicture.empty());
    EXPECT_EQ(s.m_strDecimalSeparator, "");  // absent now: off
    EXPECT_EQ(s.m_nDecimals, 4);
}

TEST(CountrySettingsRead, ProgramInstanceStartsWithDefaults) {
    // One object is shared by the whole process, and what is loaded into it stays for the tests
    // that follow. The expectations below hold only as long as nothing earlier in the same run has
    // left settings in it.
    CVxCountrySettings& s = CountrySettings();
    EXPECT_EQ(&s, &CountrySettings());
    EXPECT_EQ(s.m_nCountryCode, 47);
    EXPECT_EQ(s.m_strDecimalSeparator, "");
    EXPECT_TRUE(s.ReadIntlSettings(nullptr, NorwegianSource()));
    EXPECT_EQ(CountrySettings().FormatInt(5, nullptr, false, 2), "5,00");
    // Puts the shared object back to its defaults. Otherwise the comma would remain, and running
    // this test again in the same process would fail at the empty decimal separator.
    s.ReadIntlSettings(nullptr, CVxMapIntlSource{});
}

// ---------------------------------------------------------------------------------------------
// Numbers to text

TEST(CountrySettingsFormat, InsertThousandsSeparators) {
    // Grouping starts at the beginning of the text, after one optional sign, and covers only the
    // digits up to the first character that is no digit. "-1234567" is seen as seven digits after
    // the sign and becomes 1, 234 and 567. A text starting with a blank or a letter has no leading
    // digits and comes back unchanged. Since any other character ends the run, "1234567.00" is
    // grouped correctly even when no decimal separator is set.
    struct Case {
        const char* name;
        const char* thousands;
        const char* decimal;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"millions", " ", ",", "1234567", "1 234 567"},
        {"four digits", " ", ",", "1234", "1 234"},
        {"six digits", " ", ",", "123456", "123 456"},
        {"three digits stay", " ", ",", "123", "123"},
        {"two digits stay", " ", ",", "12", "12"},
        {"empty text", " ", ",", "", ""},
        {"minus", " ", ",", "-123456", "-123 456"},
        {"minus, seven digits", " ", ",", "-1234567", "-1 234 567"},
        {"plus", " ", ",", "+1234", "+1 234"},
        {"minus, three digits", " ", ",", "-123", "-123"},
        {"sign alone", " ", ",", "-", "-"},
        {"fraction not grouped", " ", ",", "1234,5678", "1 234,5678"},
        {"fraction of millions", " ", ",", "1234567,891", "1 234 567,891"},
        {"short with fraction", " ", ",", "-12,34567", "-12,34567"},
        {"no-break space", "\u00A0", ",", "1234567,5", "1\u00A0234\u00A0567,5"},
        {"narrow no-break space", "\u202F", ",", "-1000", "-1\u202F000"},
        {"comma groups", ",", ".", "1234567.25", "1,234,567.25"},
        {"leading blank left alone", " ", ",", " 1234", " 1234"},
        {"leading letter left alone", " ", ",", "kr 1234", "kr 1234"},
        {"no thousands separator", "", ",", "1234567", "1234567"},
        {"no decimal separator", " ", "", "1234567.00", "1 234 567.00"},
        {"exponent left alone", " ", ",", "1,5e+20", "1,5e+20"},
    };
    for (const Case& c : cases) {
        // An empty value switches the separator off, so the same table also covers settings
        // without one of the two.
        const CVxCountrySettings s{
            CVxMapIntlSource{{"sThousand", c.thousands}, {"sDecimal", c.decimal}}};
        EXPECT_EQ(s.InsertThousandsSeparators(c.text), c.expected) << "case: " << c.name;
    }
}

// Padding and conversion are separate steps. Padding always writes a point, and conversion then
// swaps that point for the regional separator: "5" with two zeros becomes "5.00" and then "5,00".
// A count of zero or less adds nothing, not even the point.
TEST(CountrySettingsFormat, DecimalZerosAndPoint) {
    struct Case {
        const char* name;
        const char* decimal;
        const char* text;
        int zeros;
        bool toRegional;
        const char* expected;
    };
    // Conversion changes only the last separator, in either direction: "1.2.3" becomes "1.2,3". A
    // separator of two bytes is replaced as a whole. With no separator set, the text passes
    // through unchanged both ways.
    const Case cases[] = {
        {"two zeros, comma", ",", "5", 2, true, "5,00"},
        {"no zeros", ",", "5", 0, true, "5"},
        {"negative count", ",", "5", -3, true, "5"},
        {"last point converts", ",", "1.2.3", 0, true, "1.2,3"},
        {"back to point", ",", "1,5", 0, false, "1.5"},
        {"last separator back", ",", "1,2,3", 0, false, "1,2.3"},
        {"no separator keeps point", "", "7", 1, true, "7.0"},
        {"no separator back", "", "1,5", 0, false, "1,5"},
        {"two-byte separator", "\u066B", "2", 1, true, "2\u066B0"},
        {"two-byte separator back", "\u066B", "2\u066B5", 0, false, "2.5"},
    };
    for (const Case& c : cases) {
        const CVxCountrySettings s{CVxMapIntlSource{{"sDecimal", c.decimal}}};
        // Padding must come before conversion. In the other order there would be no point to
        // convert yet, and the one added afterwards would stay in the result.
        const std::string padded = CVxCountrySettings::AppendDecimalZeros(c.text, c.zeros);
        EXPECT_EQ(s.ConvertDecimalPoint(padded, c.toRegional), c.expected) << "case: " << c.name;
    }
}

TEST(CountrySettingsFormat, Integers) {
    struct Case {
        const char* name;
        long value;
        bool asLong;
        const char* format;
        bool group;
        int decimals;
        const char* expected;
    };
    // A caller's format replaces the decimals argument, so "%d" with two decimals still gives
    // "1234". Grouping is applied to the printed text, which is why "%6d" stays ungrouped: it
    // begins with blanks. The smallest 32-bit value is written as -2147483647L - 1 because
    // 2147483648 itself does not fit a 32-bit long.
    const Case cases[] = {
        {"5 with two decimals", 5, false, nullptr, false, 2, "5,00"},
        {"no decimals", 42, false, nullptr, false, 0, "42"},
        {"negative decimals", 42, false, nullptr, false, -1, "42"},
        {"grouped", 1234567, false, nullptr, true, 0, "1 234 567"},
        {"grouped with decimals", -1234, false, nullptr, true, 2, "-1 234,00"},
        {"not grouped unless asked", 1234567, false, nullptr, false, 1, "1234567,0"},
        {"format only prints", 1234, false, "%d", false, 2, "1234"},
        {"format, grouped", 1234567, false, "%d", true, 2, "1 234 567"},
        {"padded format not grouped", 1234, false, "%6d", true, 0, "  1234"},
        {"format with text", 12, false, "%d stk", false, 0, "12 stk"},
        {"long, grouped", 2000000000L, true, nullptr, true, 1, "2 000 000 000,0"},
        {"long, smallest 32-bit", -2147483647L - 1, true, nullptr, true, 0, "-2 147 483 648"},
    };
    const CVxCountrySettings s(NorwegianSource());
    for (const Case& c : cases) {
        // Cases marked as int hold values within the int range, so the cast changes nothing. Both
        // functions must follow the same rules for format, grouping and decimals.
        const std::string text =
            c.asLong ? s.FormatLong(c.value, c.format, c.group, c.decimals)
                     : s.FormatInt(static_cast<int>(c.value), c.format, c.group, c.decimals);
        EXPECT_EQ(text, c.expected) << "case: " << c.name;
    }
}

TEST(CountrySettingsFormat, Reals) {
    struct Case {
        const char* name;
        double value;
        bool asFloat;
        const char* format;
        bool group;
        int decimals;
        const char* expected;
    };
    // A minus is dropped when all the digits shown are zero: -0.04 with one decimal would print as
    // "-0.0" and is shown as "0,0", while -0.06 rounds to "-0,1" and keeps it. With an exponent
    // the mantissa decides, so -1e-9 keeps its sign. 0.25 and 1234.5 are exact in binary and lie
    // halfway at the digits asked for. They are expected to round up, to 0.3 and 1.235e+03, where
    // rounding halves to even would give 0.2 and 1.234e+03.
    const Case cases[] = {
        {"above a million, grouped", 1234567.891, false, nullptr, true, 2, "1 234 567,89"},
        {"negative, grouped", -1234.5, false, nullptr, true, 1, "-1 234,5"},
        {"not grouped unless asked", 1234567.891, false, nullptr, false, 2, "1234567,89"},
        {"no decimals", 12.0, false, nullptr, false, 0, "12"},
        {"negative decimals as none", 12.0, false, nullptr, false, -2, "12"},
        {"small", 0.25, false, nullptr, true, 3, "0,250"},
        {"own format", 3.14159, false, "%.2f kN", false, 0, "3,14 kN"},
        {"own exponent format", 1234.5, false, "%.3e", true, 0, "1,235e+03"},
        {"float, grouped", 1234.5, true, nullptr, true, 2, "1 234,50"},
        {"float, small", 0.25, true, nullptr, false, 1, "0,3"},
        {"float, own format", 2.5, true, "%.1f m", false, 0, "2,5 m"},
        {"a little below zero: no sign", -0.04, false, nullptr, false, 1, "0,0"},
        {"negative zero: no sign", -0.0, false, nullptr, false, 2, "0,00"},
        {"float a little below zero: no sign", -0.004, true, nullptr, false, 2, "0,00"},
        {"below zero in an own format: no sign", -0.0001, false, "%.2f kN", false, 0, "0,00 kN"},
        {"below zero in an exponent format: no sign", -0.0, false, "%.2e", false, 0, "0,00e+00"},
        {"no decimals, a little below zero", -0.3, false, nullptr, false, 0, "0"},
        {"rounds to a negative: its sign", -0.06, false, nullptr, false, 1, "-0,1"},
        {"a tiny negative in an exponent format keeps its sign", -1e-9, false, "%.2e", false, 0,
         "-1,00e-09"},
    };
    const CVxCountrySettings s(NorwegianSource());
    for (const Case& c : cases) {
        // The cast gives FormatFloat the value as a float column would hold it, which is not the
        // double written in the table unless that number is exact in a float.
        const std::string text =
            c.asFloat ? s.FormatFloat(static_cast<float>(c.value), c.format, c.group, c.decimals)
                      : s.FormatDouble(c.value, c.format, c.group, c.decimals);
        EXPECT_EQ(text, c.expected) << "case: " << c.name;
    }
}

// A value the user gave shows the format's decimals at least, and more where they would not read
// back as the value held: the fewest that do. A float's text is the shortest that reads back as
// that very float (never more than 9 significant digits), a double's within 15. Each expected
// text is the value written out by hand.
TEST(CountrySettingsFormat, StoredValuesReadBack) {
    // An exact comparison with this marker is enough, because -999 is exact in a double and no
    // case reads back as that number.
    constexpr double kNoNumber = -999.0;  // a text with a unit or a width: not one number
    struct Case {
        const char* name;
        double value;
        bool asFloat;
        const char* format;
        int decimals;
        const char* separator;  // the regional decimal separator
        const char* expected;
        double readsAs;  // the number the text reads back as
    };
    // Take 0.04 with "%.1f": one decimal gives 0.0, which reads back as another number, so a
    // second decimal is added and the text is "0,04". A width still counts after that, so "%6.1f"
    // pads the longer text to six characters. In an exponent format the mantissa grows instead:
    // 1234.5 with "%.2e" would be 1.23e+03, so two more digits follow. A value that already reads
    // back keeps the format's own zeros, as 3 does in "3,00".
    const Case cases[] = {
        {"one decimal is not enough for 0.04", 0.04, true, "%.1f", 0, ",", "0,04", 0.04},
        {"two decimals for 4.56", 4.56, true, "%.1f", 0, ",", "4,56", 4.56},
        {"23.13 in a one-decimal column", 23.13, true, "%.1f", 0, ".", "23.13", 23.13},
        {"2.5 in a whole-number float column", 2.5, true, "%.0f", 0, ",", "2,5", 2.5},
        {"-0.5 in a whole-number float column", -0.5, true, "%.0f", 0, ",", "-0,5", -0.5},
        {"a value that fits keeps the format's decimals", 4.5, true, "%.1f", 0, ",", "4,5", 4.5},
        {"zeros of the format stay", 3.0, true, "%.2f", 0, ",", "3,00", 3.0},
        {"no format: the decimals given", 0.125, false, nullptr, 2, ",", "0,125", 0.125},
        {"no format, enough decimals", 0.25, false, nullptr, 2, ",", "0,25", 0.25},
        {"a unit after the number stays", 1.25, false, "%.1f kN", 0, ",", "1,25 kN", kNoNumber},
        {"a width stays", 0.04, true, "%6.1f", 0, ",", "  0,04", kNoNumber},
        {"an exponent format: the mantissa digits 1234.5 needs", 1234.5, false, "%.2e", 0, ",",
         "1,2345e+03", 1234.5},
        {"10.101 typed into a \"%.3e\" float column", 10.101, true, "%.3e", 0, ",", "1,0101e+01",
         10.101},
        {"an exponent value that fits keeps the format's zeros", 0.0096, true, "%.3e", 0, ",",
         "9,600e-03", 0.0096},
        {"a negative small value", -2.75e-5, false, "%.1e", 0, ".", "-2.75e-05", -2.75e-5},
        {"an upper-case exponent", 6.7512e8, true, "%.2E", 0, ",", "6,7512E+08", 6.7512e8},
        // 1/3 as a float is 0.3333333432674408; 0.3333333 is the float 0.33333331346511841.
        {"a third in a float, exponent: the 8 significant digits that read back", 1.0 / 3.0, true,
         "%.2e", 0, ",", "3,3333334e-01", 0.33333334},
        {"a third in a double, exponent: 15 significant digits", 1.0 / 3.0, false, "%.3e", 0, ",",
         "3,33333333333333e-01", 0.333333333333333},
        {"zero in an exponent format", 0.0, true, "%.3e", 0, ",", "0,000e+00", 0.0},
        {"a third in a float: the 8 significant digits that read back", 1.0 / 3.0, true, "%.1f", 0,
         ",", "0,33333334", 0.33333334},
        {"a third in a double: 15 significant digits", 1.0 / 3.0, false, "%.1f", 0, ",",
         "0,333333333333333", 0.333333333333333},
        {"0.1 + 0.2 in a double is 0.3 at 15 digits", 0.1 + 0.2, false, "%.2f", 0, ",", "0,30",
         0.3},
        {"zero", 0.0, true, "%.1f", 0, ",", "0,0", 0.0},
        {"large whole float", 123456.0, true, "%.0f", 0, ",", "123456", 123456.0},
        {"a general format prints as it is", 0.04, false, "%g", 0, ",", "0,04", 0.04},
        // -10000.101 is held as the float -10000.1005859375 (floats 2^-10 apart there); the
        // float nearest -10000.1 is -10000.099609375, another number.
        {"-10000.101 in a float needs all 8 digits", -10000.101, true, "%.1f", 0, ",", "-10000,101",
         -10000.101},
        {"-10000.101 in a float, exponent", -10000.101, true, "%.2e", 0, ",", "-1,0000101e+04",
         -10000.101},
        {"0.1 in a float shows no noise digits", 0.1, true, "%.1f", 0, ",", "0,1", 0.1},
        {"0.1 in a float, exponent, no noise digits", 0.1, true, "%.0e", 0, ",", "1e-01", 0.1},
        {"1e-7 in a float in a fixed format", 1e-7, true, "%.2f", 0, ",", "0,0000001", 1e-7},
        {"1e-7 in a float, exponent", 1e-7, true, "%.3e", 0, ",", "1,000e-07", 1e-7},
        {"zero in a float", 0.0, true, "%.2f", 0, ",", "0,00", 0.0},
        // 16777217 is no float: it is held as 16777216 = 2^24, shown as held.
        {"16777217 in a float is held as 2^24", 16777217.0, true, "%.0f", 0, ",", "16777216",
         16777216.0},
        {"16777217 in a float, exponent: 8 digits", 16777217.0, true, "%.1e", 0, ",",
         "1,6777216e+07", 16777216.0},
        {"16777217 in a double", 16777217.0, false, "%.0f", 0, ",", "16777217", 16777217.0},
        // 16777219 is held as the float 16777220; "1,677722e+07" is that float too.
        {"16777219 in a float, exponent: the shortest that reads back", 16777219.0, true, "%.1e", 0,
         ",", "1,677722e+07", 16777220.0},
        // 3.4e38 is held as the float 339999995214436424907732413799364296704; printf's fixed
        // form here writes 15 significant digits and zeros, which read back as that float.
        {"3.4e38 in a float, exponent", 3.4e38, true, "%.1e", 0, ",", "3,4e+38", 3.4e38},
        {"3.4e38 in a float, fixed: every whole digit", 3.4e38, true, "%.0f", 0, ",",
         "339999995214436000000000000000000000000", 3.4e38},
        // FLT_MAX is 3.4028234663852886e38; "3,4028235e+38" reads as it but is above the
        // largest float the parser takes (3.40282347e38), so the ninth digit stays.
        {"the largest float, exponent: the text the parser takes", 3.40282347e38, true, "%.2e", 0,
         ",", "3,40282347e+38", 3.40282347e38},
        {"the float just below one", 0.99999994, true, "%.1f", 0, ",", "0,99999994", 0.99999994},
        {"-0 in a float shows as zero", -0.0, true, "%.2f", 0, ",", "0,00", 0.0},
        {"10000.101 in a double", 10000.101, false, "%.1f", 0, ",", "10000,101", 10000.101},
    };
    for (const Case& c : cases) {
        // The object is not const, because parsing records its result code in m_nLastParseResult.
        CVxCountrySettings s{CVxMapIntlSource{{"sDecimal", c.separator}}};
        // Grouping is off since the parser refuses a blank between digits, and a grouped text
        // could never read back.
        const std::string text =
            c.asFloat
                ? s.FormatStoredFloat(static_cast<float>(c.value), c.format, false, c.decimals)
                : s.FormatStoredDouble(c.value, c.format, false, c.decimals);
        EXPECT_EQ(text, c.expected) << "case: " << c.name;
        if (c.readsAs == kNoNumber) continue;
        // What is shown reads back as the number, as the column's type holds it.
        if (c.asFloat) {
            // Starts at a value that no case expects, so a parse that leaves the result unwritten
            // is noticed.
            float back = -1.0f;
            EXPECT_EQ(s.ParseFloat(text, back), VXPARSE_OK) << "case: " << c.name;
            EXPECT_EQ(back, static_cast<float>(c.readsAs)) << "case: " << c.name;
            // A float has to come back as exactly the value held, whatever decimal text was chosen
            // for it.
            EXPECT_EQ(back, static_cast<float>(c.value))
                << "case: " << c.name << " (the float held)";
        } else {
            // Doubles are compared only with the number shown and not with the one held. 0.1 + 0.2
            // is held as 0.30000000000000004 but shown as "0,30", and one third is cut to 15
            // digits, so neither comes back bit for bit.
            double back = -1.0;
            EXPECT_EQ(s.ParseDouble(text, back), VXPARSE_OK) << "case: " << c.name;
            EXPECT_EQ(back, c.readsAs) << "case: " << c.name;
        }
    }
}

// Without a decimal separator the point stays in the text and the parser takes no fraction.
TEST(CountrySettingsFormat, NoDecimalSeparator) {
    // Only the thousands separator is set. Formatting then leaves the point where it was printed,
    // and grouping still stops there.
    CVxCountrySettings s{CVxMapIntlSource{{"sThousand", " "}}};
    ASSERT_EQ(s.m_strDecimalSeparator, "");
    EXPECT_EQ(s.FormatDouble(1234.5, nullptr, false, 2), "1234.50");
    EXPECT_EQ(s.FormatDouble(1234567.5, nullptr, true, 1), "1 234 567.5");
    EXPECT_EQ(s.FormatFloat(0.5f, nullptr, false, 1), "0.5");
    EXPECT_EQ(s.FormatInt(5, nullptr, false, 2), "5.00");

    struct Case {
        const char* name;
        const char* text;
        double value;
        int code;
    };
    // Neither point nor comma is accepted as a separator here, so a fraction shown with these
    // settings cannot be read back. Whole numbers and exponents still parse, as "15e2" shows.
    const Case cases[] = {
        {"point", "1.5", 0.0, 3},
        {"comma", "1,5", 0.0, 3},
        {"whole number", "15", 15.0, 0},
        {"exponent", "15e2", 1500.0, 0},
    };
    for (const Case& c : cases) {
        // The expected 0.0 after an illegal character must be written by the parser, as the
        // variable starts at -1.
        double value = -1.0;
        EXPECT_EQ(s.ParseDouble(c.text, value), c.code) << "case: " << c.name;
        EXPECT_EQ(value, c.value) << "case: " << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Text to numbers

TEST(CountrySettingsParse, Integers) {
    struct Case {
        const char* name;
        const char* text;
        int value;
        int code;
    };
    // Blanks and tabs are allowed around the number but not inside it, nor between sign and
    // digits. Empty text, missing digits and illegal characters give the value 0 with codes 1, 2
    // and 3. A number out of range gives the nearest limit and code 9 at both ends: here too, "too
    // large" covers numbers too far below zero.
    const Case cases[] = {
        {"blanks around minus 12", "  -12  ", -12, 0},
        {"tabs around", "\t5\t", 5, 0},
        {"plus", "+7", 7, 0},
        {"leading zeros", "007", 7, 0},
        {"minus 100", "-100", -100, 0},
        {"largest", "2147483647", 2147483647, 0},
        {"smallest", "-2147483648", -2147483647 - 1, 0},
        {"empty", "", 0, 1},
        {"blanks only", "   ", 0, 1},
        {"lone minus", "-", 0, 2},
        {"lone plus with blanks", " + ", 0, 2},
        {"1 blank 2", "1 2", 0, 3},
        {"decimal separator", "12,5", 0, 3},
        {"point", "12.5", 0, 3},
        {"blank after sign", "- 5", 0, 3},
        {"sign after digits", "5-", 0, 3},
        {"letter", "12a", 0, 3},
        {"one above largest", "2147483648", 2147483647, 9},
        {"one below smallest", "-2147483649", -2147483647 - 1, 9},
        {"far too large", "99999999999", 2147483647, 9},
    };
    for (const Case& c : cases) {
        CVxCountrySettings s(NorwegianSource());
        int intValue = -1;
        EXPECT_EQ(s.ParseInt(c.text, intValue), c.code) << "case: " << c.name;
        EXPECT_EQ(intValue, c.value) << "case: " << c.name;
        EXPECT_EQ(s.m_nLastParseResult, c.code) << "case: " << c.name;

        // The same table is used for long, so ParseLong has to stop at the 32-bit limits even
        // where a long has 64 bits: "99999999999" gives 2147483647 and code 9.
        long longValue = -1;
        // Overwrites the code left by ParseInt. Without this, the last check would pass even if
        // ParseLong recorded nothing.
        s.m_nLastParseResult = -1;
        EXPECT_EQ(s.ParseLong(c.text, longValue), c.code) << "case: " << c.name << " (long)";
        EXPECT_EQ(longValue, c.value) << "case: " << c.name << " (long)";
        EXPECT_EQ(s.m_nLastParseResult, c.code) << "case: " << c.name << " (long)";
    }
}

TEST(CountrySettingsParse, Doubles) {
    struct Case {
        const char* name;
        // A std::string and not a pointer, because two of the texts are put together at run time.
        std::string text;
        double value;
        int code;
    };
    // A hundred zeros after the separator move the 1 to the 101st decimal. With e-300 the value is
    // 1e-401, too small although the written exponent alone is within range.
    const std::string hundredZeros(100, '0');
    // An exponent without mantissa digits counts as 1, so "e5" is 100000. A bare "e" after digits
    // is ignored, but a sign after it demands digits, so "1e" is 1 while "1e-" gives code 2. The
    // whole text is checked before the range, which is why "1e999x" is illegal and not too large.
    // Out of range gives the largest double, or the smallest normal one, with the sign of the
    // input. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one.
    const Case cases[] = {
        {"1,5e3", "1,5e3", 1500.0, 0},
        {"point is no separator", "1.5", 0.0, 3},
        {"blanks and minus", "  -2,5  ", -2.5, 0},
        {"plus", "+3", 3.0, 0},
        {"fraction only", ",5", 0.5, 0},
        {"separator last", "5,", 5.0, 0},
        {"capital E", "1E2", 100.0, 0},
        {"negative exponent", "25e-1", 2.5, 0},
        {"exponent alone", "e5", 100000.0, 0},
        {"signed exponent alone", "-E2", -100.0, 0},
        {"exponent without digits", "1e", 1.0, 0},
        {"empty", "", 0.0, 1},
        {"blanks only", "  ", 0.0, 1},
        {"lone minus", "-", 0.0, 2},
        {"separator alone", ",", 0.0, 2},
        {"minus and separator", "-,", 0.0, 2},
        {"exponent letter alone", "e", 0.0, 2},
        {"separator and exponent letter", ",E", 0.0, 2},
        {"exponent sign alone", "1e-", 0.0, 2},
        {"exponent plus alone", "1,5E+", 0.0, 2},
        {"letter in exponent", "1ex", 0.0, 3},
        {"separator in exponent", "1e5,3", 0.0, 3},
        {"two separators", "1,5,3", 0.0, 3},
        {"grouped input", "1 000", 0.0, 3},
        {"letter", "12kN", 0.0, 3},
        {"illegal before overflow", "1e999x", 0.0, 3},
        // Correctly rounded: summing 0.1 + 0.05 would give 0.15000000000000002.
        {"0,15", "0,15", 0.15, 0},
        {"many fraction digits", "0,12345678901234567890123", 0.12345678901234567890123, 0},
        {"0,1 with 40 digits", "0,1000000000000000000000000000000000000001", 0.1, 0},
        {"halfway rounds to even", "9007199254740993", 9007199254740992.0, 0},
        {"largest double", "1,7976931348623157e308", 1.7976931348623157e308, 0},
        {"largest exponent", "1e308", 1e308, 0},
        {"smallest exponent", "1e-307", 1e-307, 0},
        {"just beyond largest", "1,7976931348623159e308", DBL_MAX, 9},
        {"exponent beyond 308", "1e309", 1.7976931348623157e308, 9},
        {"negative, beyond 308", "-1e309", -1.7976931348623157e308, 9},
        {"digits beyond largest", "1" + std::string(400, '0'), 1.7976931348623157e308, 9},
        {"exponent below -307", "1e-308", 2.2250738585072014e-308, 10},
        {"1e-400", "1e-400", 2.2250738585072014e-308, 10},
        {"negative, far too small", "-1e-400", -2.2250738585072014e-308, 10},
        {"fraction zeros too small", "0," + hundredZeros + "1e-300", 2.2250738585072014e-308, 10},
    };
    for (const Case& c : cases) {
        CVxCountrySettings s(NorwegianSource());
        double value = -1.0;
        EXPECT_EQ(s.ParseDouble(c.text, value), c.code) << "case: " << c.name;
        // The comparison is exact on purpose. A tolerance would accept 0.15000000000000002 for
        // "0,15", the very rounding error the cases are meant to catch.
        EXPECT_EQ(value, c.value) << "case: " << c.name;
        EXPECT_EQ(s.m_nLastParseResult, c.code) << "case: " << c.name;
    }
}

TEST(CountrySettingsParse, Floats) {
    struct Case {
        const char* name;
        const char* text;
        float value;
        int code;
    };
    // The limits are those of float, even when the double is exceeded first: "1e309" gives the
    // largest float and not the largest double. "3,4028235e38" would round to the largest float
    // but is above it as written, so it gets code 9. Values too small give the smallest normal
    // float with the sign kept, and code 10.
    const Case cases[] = {
        {"-1e39", "-1e39", -3.40282347e38f, 9},
        {"1e39", "1e39", 3.40282347e38f, 9},
        {"beyond the double", "1e309", 3.40282347e38f, 9},
        {"1e-400", "1e-400", 1.17549435e-38f, 10},
        {"-1e-400", "-1e-400", -1.17549435e-38f, 10},
        {"largest float as written", "3,40282347e38", 3.40282347e38f, 0},
        {"just above it", "3,4028235e38", 3.40282347e38f, 9},
        {"0,15", "0,15", 0.15f, 0},
        {"1,5e3", "1,5e3", 1500.0f, 0},
        {"empty", "", 0.0f, 1},
        {"lone sign", "+", 0.0f, 2},
        {"point", "0.15", 0.0f, 3},
    };
    for (const Case& c : cases) {
        CVxCountrySettings s(NorwegianSource());
        float value = -1.0f;
        EXPECT_EQ(s.ParseFloat(c.text, value), c.code) << "case: " << c.name;
        EXPECT_EQ(value, c.value) << "case: " << c.name;
        EXPECT_EQ(s.m_nLastParseResult, c.code) << "case: " << c.name;
    }
}

TEST(CountrySettingsParse, ResultTexts) {
    struct Case {
        int code;
        const char* text;
    };
    // The texts are fixed by code, so renumbering a result code changes what is shown for it.
    // Codes outside the table's range, such as 11 and -1, give an empty text and no failure.
    const Case cases[] = {
        {0, "Ok."},
        {1, "Tom tekst."},
        {2, "Siffer mangler."},
        {3, "Ulovlig tegn."},
        {4, "Ulovlig dag-navn."},
        {8, "Ulovlig valuta-symbol."},
        {9, "For stor tallverdi."},
        {10, "For liten tallverdi."},
        {11, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVxCountrySettings::ParseResultText(c.code), c.text) << "code " << c.code;
}

// The text matches the short date picture of these settings, so the exception comes from the
// operation itself and not from a date that cannot be read.
TEST(CountrySettingsParse, DatesAndTimesAreNotSupported) {
    CVxCountrySettings s(NorwegianSource());
    std::int64_t time = 0;
    EXPECT_THROW(s.ParseDateTime("05.03.2025", time), CNotSupportedException);
}

// ---------------------------------------------------------------------------------------------
// Dates and times

TEST(CountrySettingsDate, ParseDateFormat) {
    struct Case {
        const char* picture;
        const char* expected;
    };
    // A run of the same letter selects the element by its length, and D and Y count like d and y,
    // though "dD" is two runs. Quoted date letters are plain text, and the other kind of quote
    // inside a quoted text is an ordinary character. In "dd'x'-- MM" the "-- " after the closing
    // quote is lost. In "d 'de' MMMM" only a blank remains between the elements. A run of
    // unsupported length disappears, but the text around it stays, so two literals can follow each
    // other.
    const Case cases[] = {
        {"dd.MM.yyyy", "2 '.' 6 '.' 10"},
        {"d. MMMM yyyy", "1 '. ' 8 ' ' 10"},
        {"dddd d. MMMM yyyy", "4 ' ' 1 '. ' 8 ' ' 10"},
        {"ddd dd MMM yy", "3 ' ' 2 ' ' 7 ' ' 9"},
        {"D/M/YY", "1 '/' 5 '/' 9"},
        {"yyyy-MM-dd", "10 '-' 6 '-' 2"},
        {"dD", "1 1"},  // a run ends at a different letter
        {"dd.", "2 '.'"},
        {"", ""},
        // Quoted literals.
        {"'Dato: 'dd.MM", "'Dato: ' 2 '.' 6"},
        {"d'. 'MMMM", "1 '. ' 8"},
        {"'dd'd", "'dd' 1"},
        {"yyyy'år'", "10 'år'"},
        {"\"l'an\" yyyy", "'l'an' 10"},
        // Doubled quotes stand for themselves inside quotes.
        {"'d''ag' d", "'d'ag' 1"},
        {"\"a\"\"b\"yy", "'a\"b' 9"},
        // Plain text after a closing quote is dropped up to the next date letter.
        {"dd'x'-- MM", "2 'x' 6"},
        // Plain text wins over quoted text gathered since the same element.
        {"d 'de' MMMM", "1 ' ' 8"},
        {"dd 'abc", "2 ' '"},
        // Runs of unsupported length add nothing.
        {"ddddd", ""},
        {"yyy", ""},
        {"y.MMMMM.yyyyy", "'.' '.'"},
        {"dddddd.yy", "'.' 9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(CVxCountrySettings::ParseDateFormat(c.picture)), c.expected)
            << "picture: " << c.picture;
    }
}

TEST(CountrySettingsDate, FormatDateInUtc) {
    // The scope needs a name: an unnamed temporary would be destroyed at the end of this line, and
    // the dates would be formatted in the machine's own zone.
    const TimeZoneScope utc("UTC");
    constexpr std::int64_t day = 86400;
    struct Case {
        const char* name;
        std::int64_t time;
        const char* picture;
        const char* expected;
    };
    // Names of days and months bring a blank of their own, and the blank in the picture follows
    // it, hence the two blanks in "5. mars  2025" and the one at the end of "lø ". Cutting counts
    // characters, as "lø" takes three bytes. 5 March is day 64 of 2025, so 64 days earlier is 31
    // December 2024, a Tuesday. Time 0 is an ordinary date and does not mean "no date".
    const Case cases[] = {
        {"short date", kMarch5th2025, "dd.MM.yyyy", "05.03.2025"},
        {"long date", kMarch5th2025 + 13 * 3600, "d. MMMM yyyy", "5. mars  2025"},
        {"with weekday", kMarch5th2025, "dddd d. MMMM yyyy", "onsdag  5. mars  2025"},
        {"short names", kMarch5th2025, "ddd d. MMM yy", "on  5. mar  25"},
        {"numbers without zeros", kMarch5th2025, "d.M.yy", "5.3.25"},
        {"last second of the day", kMarch5th2025 + day - 1, "dd.MM.yyyy", "05.03.2025"},
        {"Saturday cut to two characters", kMarch5th2025 + 3 * day, "ddd", "lø "},
        {"December cut to three", kMarch5th2025 - 64 * day, "ddd dd MMM", "ti  31 des "},
        {"quoted literal", kMarch5th2025, "'Dato: 'dd.MM.yy", "Dato: 05.03.25"},
        {"epoch", 0, "dddd dd.MM.yyyy", "torsdag  01.01.1970"},
        {"empty picture", kMarch5th2025, "", ""},
    };
    const CVxCountrySettings s(NorwegianSource());
    for (const Case& c : cases) {
        EXPECT_EQ(s.FormatDate(c.time, CVxCountrySettings::ParseDateFormat(c.picture)), c.expected)
            << "case: " << c.name;
    }
    EXPECT_EQ(s.FormatDate(kMarch5th2025, s.m_ShortDatePicture), "05.03.2025");
    EXPECT_EQ(s.FormatDate(kMarch5th2025, s.m_LongDatePicture), "5. mars  2025");
    // A picture may also be put together without ParseDateFormat. Only literal elements use their
    // text, so the date parts leave it empty.
    const CVxDatePicture byHand = {{CVxDateFmtElement::year4, {}},
                                   {CVxDateFmtElement::literal, "/"},
                                   {CVxDateFmtElement::month2, {}}};
    EXPECT_EQ(s.FormatDate(kMarch5th2025, byHand), "2025/03");
}

TEST(CountrySettingsDate, FormatDateTakesLocalTime) {
    // Built before any zone is set and used under both, so the zone has to be looked up when the
    // date is formatted and not when the settings are read.
    const CVxCountrySettings s(NorwegianSource());
    const std::int64_t lateEvening = kMarch5th2025 - 1800;  // 4 March 23:30 UTC
    {
        const TimeZoneScope utc("UTC");
        EXPECT_EQ(s.FormatDate(lateEvening, s.m_ShortDatePicture), "04.03.2025");
    }
    {
        // In a POSIX zone text the sign is reversed: "CET-1" is one hour ahead of UTC. 23:30 on 4
        // March then becomes 00:30 on 5 March. The braces end the first scope before this one
        // begins, so each restores the zone it found.
        const TimeZoneScope oneHourEast("CET-1");
        EXPECT_EQ(s.FormatDate(lateEvening, s.m_ShortDatePicture), "05.03.2025");
    }
}

TEST(CountrySettingsTime, FormatTime) {
    const TimeZoneScope utc("UTC");
    struct Case {
        const char* name;
        const char* clock24;
        const char* leadingZeros;
        const char* separator;
        const char* morning;
        const char* afternoon;
        int secondOfDay;
        const char* expected;
    };
    // Seconds since midnight. The last is 13 * 3600 + 30 * 60 + 5 = 48605, with a single-digit
    // second so that the leading zero setting shows there too.
    const int t0005 = 5 * 60, t1200 = 12 * 3600, t1330 = 13 * 3600 + 30 * 60 + 5;
    // On the 12-hour clock, hour 0 is shown as 12, hour 12 stays 12 and hour 13 becomes 1. The
    // suffix changes at exactly 12:00:00 and follows the seconds without a blank. It is shown on
    // the 24-hour clock as well if one is set, and an empty afternoon suffix does not fall back to
    // the morning one. The leading zero setting applies to hours, minutes and seconds alike.
    const Case cases[] = {
        {"24 h, 00:05", "1", "1", ":", "", "", t0005, "00:05:00"},
        {"24 h, 12:00", "1", "1", ":", "", "", t1200, "12:00:00"},
        {"24 h, 13:30", "1", "1", ":", "", "", t1330, "13:30:05"},
        {"24 h, no zeros, 00:05", "1", "0", ":", "", "", t0005, "0:5:0"},
        {"24 h, no zeros, 13:30", "1", "0", ":", "", "", t1330, "13:30:5"},
        {"24 h, point separator", "1", "1", ".", "", "", t1330, "13.30.05"},
        {"24 h, suffixes still shown", "1", "1", ":", "am", "pm", t1330, "13:30:05pm"},
        {"12 h, midnight", "0", "1", ":", "AM", "PM", t0005, "12:05:00AM"},
        {"12 h, noon", "0", "1", ":", "AM", "PM", t1200, "12:00:00PM"},
        {"12 h, 13:30", "0", "1", ":", "AM", "PM", t1330, "01:30:05PM"},
        {"12 h, before noon", "0", "1", ":", "AM", "PM", t1200 - 1, "11:59:59AM"},
        {"12 h, last second", "0", "1", ":", "AM", "PM", 86399, "11:59:59PM"},
        {"12 h, no zeros, midnight", "0", "0", ":", "AM", "PM", t0005, "12:5:0AM"},
        {"12 h, no zeros, 13:30", "0", "0", ":", "AM", "PM", t1330, "1:30:5PM"},
        {"12 h, no suffixes", "0", "1", ":", "", "", t1330, "01:30:05"},
        {"12 h, morning suffix only", "0", "1", ":", "fm", "", t1330, "01:30:05"},
        {"no separator", "1", "1", "", "", "", t1330, "133005"},
    };
    for (const Case& c : cases) {
        const CVxCountrySettings s{CVxMapIntlSource{{"iTime", c.clock24},
                                                    {"iTLZero", c.leadingZeros},
                                                    {"sTime", c.separator},
                                                    {"s1159", c.morning},
                                                    {"s2359", c.afternoon}}};
        // The constant is midnight in UTC, so the added seconds are the clock time only while the
        // UTC scope above is alive.
        EXPECT_EQ(s.FormatTime(kMarch5th2025 + c.secondOfDay), c.expected) << "case: " << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// The process locale has no say

// Sets the process locale for its lifetime and puts "C" back.
class ProcessLocaleScope {
public:
    // setlocale returns null when the locale is unknown and then leaves the current one unchanged.
    // That result is kept so the test can tell whether it really runs under the locale it asked
    // for.
    explicit ProcessLocaleScope(const char* name)
        : m_set(std::setlocale(LC_ALL, name) != nullptr) {}
    // A C program starts in the "C" locale, so nothing is saved beforehand. Without the reset,
    // tests that run later in the process would print and parse under the comma locale.
    ~ProcessLocaleScope() { std::setlocale(LC_ALL, "C"); }
    bool IsSet() const { return m_set; }

private:
    bool m_set;
};

TEST(CountrySettingsLocale, CommaLocaleChangesNothing) {
    const ProcessLocaleScope norwegian("nb_NO.UTF-8");
    // Under the unchanged "C" locale the checks below would pass without proving anything, so the
    // test is reported as skipped instead.
    if (!norwegian.IsSet()) GTEST_SKIP() << "locale nb_NO.UTF-8 is not installed";
    // Settings with the point as decimal separator while the process uses the comma.
    CVxCountrySettings s{CVxMapIntlSource{{"sDecimal", "."}, {"sThousand", ","}}};
    // Under this locale printf writes a comma as the decimal character. If that reached the
    // result, the regional conversion would find no point to replace and the fraction would end up
    // with the wrong separator.
    EXPECT_EQ(s.FormatDouble(1234567.5, nullptr, true, 2), "1,234,567.50");
    EXPECT_EQ(s.FormatFloat(0.25f, nullptr, false, 2), "0.25");
    double value = 0.0;
    // strtod under this locale would stop at the point and return 1. The parser has to go by the
    // separator in the settings, so "1.5" is read in full and "1,5" is refused with code 3.
    EXPECT_EQ(s.ParseDouble("1.5", value), 0);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(s.ParseDouble("1,5", value), 3);
}

}  // namespace
