#include "framework/ui/qt/shell/VxQtIntlSource.h"

#include "framework/data/VxDocument.h"
#include "platform/qt/commondialog_qt.h"

namespace {

bool IsCLocale(const QString& name) {
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

// The thousands separator of a locale's numbers; none under the C locale, which has none. A
// space of any width becomes the no-break space, which every report font holds and which keeps
// a number on one line; a mark (the English comma, the German point, a quote) is left out, as a
// reader of these Norwegian texts would take a comma or a point for the decimal sign.
std::optional<std::string> ThousandsSeparator(const QLocale& locale) {
    if (locale.language() == QLocale::C) return std::nullopt;
    const QString group = locale.groupSeparator();
    if (group.size() != 1 || group.at(0).category() != QChar::Separator_Space) return std::nullopt;
    return QString(QChar(0x00A0)).toStdString();
}

bool UsesTwelveHourClock(const QLocale& locale) {
    return locale.timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive);
}

}  // namespace

std::optional<QLocale> CVxQtIntlSource::LocaleOfCategory(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty()) continue;
        if (IsCLocale(value)) return std::nullopt;
        const QLocale locale(value);
        if (locale.language() == QLocale::C) return std::nullopt;
        return locale;
    }
    return std::nullopt;
}

CVxQtIntlSource::CVxQtIntlSource()
    : m_numbers(LocaleOfCategory("LC_NUMERIC").value_or(QLocale::c())),
      m_times(LocaleOfCategory("LC_TIME").value_or(
          QLocale(QLocale::NorwegianBokmal, QLocale::Norway))) {}

std::optional<std::string> CVxQtIntlSource::Get(std::string_view key) const {
    if (key == "sDecimal") return m_numbers.decimalPoint().toStdString();
    if (key == "sThousand") return ThousandsSeparator(m_numbers);
    if (key == "sList") return m_numbers.decimalPoint() == "," ? ";" : ",";
    if (key == "iMeasure")
        return std::string(m_numbers.measurementSystem() == QLocale::MetricSystem ? "0" : "1");
    if (key == "sCurrency") return m_numbers.currencySymbol().toStdString();
    if (key == "sCountry") return QLocale::territoryToString(m_numbers.territory()).toStdString();
    if (key == "sLanguage") return m_numbers.bcp47Name().toStdString();
    if (key == "sShortDate") return m_times.dateFormat(QLocale::ShortFormat).toStdString();
    if (key == "sLongDate") return m_times.dateFormat(QLocale::LongFormat).toStdString();
    if (key == "sTime") {
        // The separator is the first character of the time picture that is not a letter.
        for (const QChar c : m_times.timeFormat(QLocale::ShortFormat)) {
            if (!c.isLetter()) return QString(c).toStdString();
        }
        return std::nullopt;
    }
    const bool twelve = UsesTwelveHourClock(m_times);
    if (key == "iTime") return std::string(twelve ? "0" : "1");
    // A 24-hour clock has no morning or afternoon suffix.
    if (key == "s1159") return twelve ? m_times.amText().toStdString() : std::string();
    if (key == "s2359") return twelve ? m_times.pmText().toStdString() : std::string();
    return std::nullopt;
}

VxFileListFormat RegionalFileListFormat() {
    VxFileListFormat format;
    format.decimalSeparator = CountrySettings().m_strDecimalSeparator;
    format.time = [](std::int64_t time) { return CVxDocument::FormatTimeStamp(time, {}); };
    return format;
}
