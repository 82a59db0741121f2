#include "tests/user_actions/LimitsSteps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecord.h"

namespace user_actions {
namespace {

struct ColumnLimits {
    bool integral = false;
    bool isFloat = false;
    double min = 0, max = 0, declaredMin = 0, declaredMax = 0, userMin = 0;
};

std::optional<ColumnLimits> LimitsOf(const CVxColInfo& c) {
    ColumnLimits l;
    switch (c.m_type) {
        case VXCOL_INT:
            l = {true,
                 false,
                 double(c.GetIntMin()),
                 double(c.GetIntMax()),
                 double(c.GetIntDeclaredMin()),
                 double(c.GetIntDeclaredMax()),
                 double(c.GetIntUserMin())};
            return l;
        case VXCOL_LONG:
            l = {true,
                 false,
                 double(c.GetLongMin()),
                 double(c.GetLongMax()),
                 double(c.GetLongDeclaredMin()),
                 double(c.GetLongDeclaredMax()),
                 double(c.GetLongUserMin())};
            return l;
        case VXCOL_FLOAT:
            l = {false,
                 true,
                 double(c.GetFloatMin()),
                 double(c.GetFloatMax()),
                 double(c.GetFloatDeclaredMin()),
                 double(c.GetFloatDeclaredMax()),
                 double(c.GetFloatUserMin())};
            return l;
        default:
            // A double column has no limits a field checks.
            return std::nullopt;
    }
}

// The decimals the column's format shows ("%.2f": 2); 3 for a real without a precision.
int DecimalsOf(const std::string& format, bool integral) {
    if (integral) return 0;
    const std::size_t at = format.find('.', format.find('%'));
    if (at == std::string::npos || at + 1 >= format.size() ||
        !std::isdigit(static_cast<unsigned char>(format[at + 1])))
        return 3;
    return format[at + 1] - '0';
}

// The number as the user writes it: the decimals given, the user's decimal sign.
std::string Written(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    const std::string& sign = CountrySettings().m_strDecimalSeparator;
    if (sign == ",")
        for (char& c : written)
            if (c == '.') c = ',';
    return written;
}

}  // namespace

std::optional<BeyondLimits> JustBeyondLimits(const CVxDataCell& cell, bool below,
                                             LimitsAnswer answer) {
    CVxRecord* record = cell.GetRecord();
    const CVxColInfo* info = record != nullptr ? record->GetColInfo(cell.GetColumn()) : nullptr;
    if (info == nullptr || info->HasFlag(VXF_NEGATED) || info->HasFlag(VXF_RECORDTYPE) ||
        info->HasFlag(VXF_STRINGID))
        return std::nullopt;
    const std::optional<ColumnLimits> limits = LimitsOf(*info);
    const bool has = below ? info->HasFlag(VXF_MIN) || info->HasFlag(VXF_USERMIN)
                           : info->HasFlag(VXF_MAX) || info->HasFlag(VXF_USERMAX);
    if (!limits || !has) return std::nullopt;
    const int decimals = DecimalsOf(info->GetFormat(), limits->integral);
    const double limit = below ? limits->min : limits->max;
    // One step of the last decimal shown, or more where a float could not tell it from the
    // limit.
    const double unit = std::pow(10.0, -decimals);
    double step = std::max(unit, std::ceil(std::abs(limit) * 1e-4 / unit) * unit);
    double value = below ? limit - step : limit + step;
    if (limits->isFloat)
        while (static_cast<float>(value) == static_cast<float>(limit) && step < 1e30) {
            step *= 10;
            value = below ? limit - step : limit + step;
        }
    BeyondLimits beyond{Written(value, decimals), {}};
    // The user limit of that side is the one the dialog's field changes; a declared limit
    // beyond the number keeps it out whatever the user's.
    const bool user = info->HasFlag(below ? VXF_USERMIN : VXF_USERMAX);
    const bool declared = info->HasFlag(below ? VXF_MIN : VXF_MAX) &&
                          (below ? value < limits->declaredMin : value > limits->declaredMax);
    if (answer == LimitsAnswer::Widen && (!user || declared)) answer = LimitsAnswer::Keep;
    switch (answer) {
        case LimitsAnswer::No:
            beyond.answers = {{{}, "No"}};
            break;
        case LimitsAnswer::Widen: {
            // The dialog's controls in order: the user minimum's box (and field while it
            // applies), the user maximum's box (and field); the boxes left as they are.
            std::vector<std::string> inputs = {"leave"};
            if (!below) {
                if (info->HasFlag(VXF_USERMIN))
                    inputs.push_back(Written(limits->userMin, limits->integral ? 0 : 9));
                inputs.push_back("leave");
            }
            inputs.push_back(beyond.text);
            beyond.answers = {{{}, "Yes"}, {inputs, "OK"}, {{}, "Cancel"}};
            break;
        }
        case LimitsAnswer::Keep:
            beyond.answers = {{{}, "Yes"}, {{}, "OK"}, {{}, "Cancel"}};
            break;
        case LimitsAnswer::Cancel:
            beyond.answers = {{{}, "Yes"}, {{}, "Cancel"}};
            break;
    }
    return beyond;
}

}  // namespace user_actions
