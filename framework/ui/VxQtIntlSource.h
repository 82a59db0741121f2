// The regional settings of the desktop: the WIN.INI [Intl] keys the country settings read,
// answered from a QLocale (the system locale unless given).
#pragma once

#include <QLocale>

#include "framework/data/VxCountrySettings.h"

class CVxQtIntlSource : public CVxIntlSource {
public:
    explicit CVxQtIntlSource(QLocale locale = QLocale::system()) : m_locale(std::move(locale)) {}
    std::optional<std::string> Get(std::string_view key) const override;

private:
    QLocale m_locale;
};
