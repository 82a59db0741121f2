#include "framework/ui/VxQtIntlSource.h"

std::optional<std::string> CVxQtIntlSource::Get(std::string_view key) const {
    if (key == "sDecimal") return m_locale.decimalPoint().toStdString();
    if (key == "sThousand") return m_locale.groupSeparator().toStdString();
    if (key == "sList") return m_locale.decimalPoint() == "," ? ";" : ",";
    if (key == "sShortDate") return m_locale.dateFormat(QLocale::ShortFormat).toStdString();
    if (key == "sLongDate") return m_locale.dateFormat(QLocale::LongFormat).toStdString();
    if (key == "sTime") {
        // The separator is the first character of the time picture that is not a letter.
        for (const QChar c : m_locale.timeFormat(QLocale::ShortFormat)) {
            if (!c.isLetter()) return QString(c).toStdString();
        }
        return std::nullopt;
    }
    if (key == "iTime") {
        return std::string(
            m_locale.timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive) ? "0"
                                                                                          : "1");
    }
    if (key == "iMeasure")
        return std::string(m_locale.measurementSystem() == QLocale::MetricSystem ? "0" : "1");
    if (key == "s1159") return m_locale.amText().toStdString();
    if (key == "s2359") return m_locale.pmText().toStdString();
    if (key == "sCurrency") return m_locale.currencySymbol().toStdString();
    if (key == "sCountry") return QLocale::territoryToString(m_locale.territory()).toStdString();
    if (key == "sLanguage") return m_locale.bcp47Name().toStdString();
    return std::nullopt;
}
