// The regional settings of the desktop: the WIN.INI [Intl] keys the country settings read,
// answered from the user's locale. Numbers follow LC_NUMERIC, dates and times LC_TIME (each
// overridden by LC_ALL and falling back to LANG, as the C library reads them); where that is the
// C locale, dates and times are shown the Norwegian way (day.month.year, a 24-hour clock without
// AM or PM), the way the programs' users read them.
#pragma once

#include <QLocale>
#include <QString>

#include "framework/data/VxCountrySettings.h"

struct VxFileListFormat;

class CVxQtIntlSource : public CVxIntlSource {
public:
    // The user's locale, by category.
    CVxQtIntlSource();
    // Numbers, dates and times of one locale.
    explicit CVxQtIntlSource(const QLocale& locale) : m_numbers(locale), m_times(locale) {}
    // Numbers of the first locale, dates and times of the second.
    CVxQtIntlSource(const QLocale& numbers, const QLocale& times)
        : m_numbers(numbers), m_times(times) {}

    std::optional<std::string> Get(std::string_view key) const override;

    // The locale the environment names for a category ("LC_NUMERIC", "LC_TIME"); null when that
    // is the C or POSIX locale or names none.
    static std::optional<QLocale> LocaleOfCategory(const char* category);

private:
    QLocale m_numbers;
    QLocale m_times;
};

// The file dialog's sizes and times as the program's regional settings show numbers, dates and
// times (read when a list is shown, so a change of the settings reaches the next dialog).
VxFileListFormat RegionalFileListFormat();
