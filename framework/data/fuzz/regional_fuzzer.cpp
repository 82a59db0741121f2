// libFuzzer entry point: regional settings from any [Intl] values, then numbers and dates shown
// with them and number texts read with them. The input is the text of an ini file whose [Intl]
// section gives the settings; the values of its other sections are read as numbers. Never a
// crash, undefined behaviour, a leak or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/data/VxCountrySettings.h"
#include "platform/fuzz/fuzz_support.h"
#include "platform/initext.h"

namespace {

// The settings of a few regions, written by the ini engine, with number texts to read.
void WriteSeeds(const std::string& folder) {
    struct Region {
        const char* name;
        const char* decimal;
        const char* thousand;
        const char* shortDate;
        const char* longDate;
        const char* time;
        const char* clock;
    };
    const Region regions[] = {
        {"norsk", ",", "\xC2\xA0", "dd.MM.yyyy", "d. MMMM yyyy", ":", "1"},
        {"english", ".", ",", "M/d/yy", "dddd, MMMM dd, yyyy", ":", "0"},
        {"none", "", "", "", "", "", "1"},
    };
    for (const Region& r : regions) {
        CIniText ini = CIniText::Parse("");
        ini.Set("Intl", "sDecimal", r.decimal);
        ini.Set("Intl", "sThousand", r.thousand);
        ini.Set("Intl", "sShortDate", r.shortDate);
        ini.Set("Intl", "sLongDate", r.longDate);
        ini.Set("Intl", "sTime", r.time);
        ini.Set("Intl", "iTime", r.clock);
        ini.Set("Intl", "iCountry", "47");
        ini.Set("Intl", "iDigits", "2");
        ini.Set("Intl", "s1159", "AM");
        ini.Set("Intl", "s2359", "PM");
        ini.Set("Tall", "a", "1 234,5");
        ini.Set("Tall", "b", "-1.5e-3");
        ini.Set("Tall", "c", "99999999999");
        fuzz::WriteSeed(folder, r.name, ini.Serialize());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CIniText ini =
        CIniText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    CVxMapIntlSource source;
    for (const std::string& key : ini.KeyNames("Intl"))
        if (auto value = ini.Get("Intl", key)) source.Set(key, *value);
    CVxCountrySettings s(source);
    // The settings hold the digit counts to 0..9 themselves: the counts are used as read.
    const auto held = [](int count) {
        return count >= 0 && count <= CVxCountrySettings::kMaxDigitCount;
    };
    if (!held(s.m_nDecimals) || !held(s.m_nCurrencyDecimals)) __builtin_trap();
    const int decimals = s.m_nDecimals;
    s.FormatDouble(-0.005, nullptr, true, s.m_nCurrencyDecimals);
    s.FormatInt(-1234567, nullptr, true, decimals);
    s.FormatLong(2147483647L, nullptr, true, 0);
    s.FormatDouble(-1234567.891, nullptr, true, decimals);
    s.FormatFloat(3.0e38f, nullptr, true, 3);
    s.FormatDouble(1.0e300, "%.2f", true, 2);
    s.FormatDate(1700000000, s.m_ShortDatePicture);
    s.FormatDate(-1, s.m_LongDatePicture);
    s.FormatTime(43200);
    for (const std::string& section : ini.SectionNames()) {
        for (const std::string& key : ini.KeyNames(section)) {
            const std::string text = ini.Get(section, key).value_or("");
            int i = 0;
            long l = 0;
            double d = 0;
            float f = 0;
            s.ParseInt(text, i);
            s.ParseLong(text, l);
            if (s.ParseDouble(text, d) == VXPARSE_OK) s.FormatDouble(d, nullptr, true, decimals);
            s.ParseFloat(text, f);
            CVxCountrySettings::ParseDateFormat(text);
        }
    }
    return 0;
}
