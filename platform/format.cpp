#include "platform/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/strings.h"

long long CFormatArg::AsInt() const {
    if (m_kind == Kind::Int) return m_int;
    if (m_kind == Kind::Double && std::isfinite(m_double)) return static_cast<long long>(m_double);
    return 0;
}

double CFormatArg::AsDouble() const {
    if (m_kind == Kind::Double) return m_double;
    if (m_kind == Kind::Int) return static_cast<double>(m_int);
    return 0.0;
}

namespace {

struct Conversion {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    int precision = -1;
    char conv = 0;
};

// Pads `body` (sign and prefix already split off) to the width of the conversion.
void Pad(std::string& out, const Conversion& s, std::string_view sign, std::string_view body,
         bool numeric) {
    const std::size_t len = sign.size() + body.size();
    const std::size_t fill =
        s.width > 0 && static_cast<std::size_t>(s.width) > len ? s.width - len : 0;
    if (s.left) {
        out.append(sign).append(body).append(fill, ' ');
    } else if (s.zero && numeric) {
        out.append(sign).append(fill, '0').append(body);
    } else {
        out.append(fill, ' ').append(sign).append(body);
    }
}

void FormatInteger(std::string& out, Conversion s, long long value) {
    std::string sign;
    unsigned long long magnitude;
    const bool isSigned = s.conv == 'd' || s.conv == 'i';
    if (isSigned) {
        if (value < 0) {
            sign = "-";
            magnitude = 0ull - static_cast<unsigned long long>(value);
        } else {
            magnitude = static_cast<unsigned long long>(value);
            if (s.plus)
                sign = "+";
            else if (s.space)
                sign = " ";
        }
    } else {
        // The files' integers are 32 bits: a negative int shows as its unsigned 32-bit value.
        magnitude = value < 0 && value >= INT32_MIN
                        ? static_cast<std::uint32_t>(static_cast<std::int32_t>(value))
                        : static_cast<unsigned long long>(value);
    }
    const int base = s.conv == 'x' || s.conv == 'X' ? 16 : s.conv == 'o' ? 8 : 10;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    std::string digits(buf, end);
    if (s.conv == 'X')
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (s.precision >= 0) {
        if (s.precision == 0 && magnitude == 0) digits.clear();
        if (digits.size() < static_cast<std::size_t>(s.precision))
            digits.insert(0, s.precision - digits.size(), '0');
        s.zero = false;
    }
    if (s.alt && magnitude != 0) {
        if (base == 16) sign += s.conv == 'X' ? "0X" : "0x";
        if (base == 8 && (digits.empty() || digits[0] != '0')) digits.insert(0, "0");
    }
    Pad(out, s, sign, digits, true);
}

// A positive finite value as decimal digits: value = 0.d1d2d3... x 10^exp10. The digits are the
// value's 15 significant digits, the most that every decimal number survives a trip through a
// double with, so rounding below works on the number as it was written (0.15 is "15", not
// 0.1499999...). Halves then round away from zero, as people round by hand: 0.15 with one
// decimal shows 0.2, 2.675 with two shows 2.68.
struct Decimal {
    std::string digits;  // no leading zero; empty for zero
    int exp10 = 0;
};

Decimal ToDecimal(double v) {
    Decimal d;
    if (v == 0.0) return d;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9') d.digits += c;
    int exponent = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    d.exp10 = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps `keep` significant digits, rounding half up; keep <= 0 leaves zero or a carry digit.
void RoundDigits(Decimal& d, int keep) {
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
            d.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp10;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp10 = 0;
}

char DigitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                           : '0';
}

std::string Fixed(Decimal d, int precision, bool alt) {
    RoundDigits(d, d.exp10 + precision);
    std::string out;
    if (d.digits.empty() || d.exp10 <= 0) {
        out = "0";
    } else {
        for (int i = 0; i < d.exp10; ++i) out += DigitAt(d, i);
    }
    if (precision > 0 || alt) out += '.';
    const int first = d.digits.empty() ? 0 : d.exp10;
    for (int i = 0; i < precision; ++i) out += d.digits.empty() ? '0' : DigitAt(d, first + i);
    return out;
}

std::string Scientific(Decimal d, int precision, bool alt, char e) {
    RoundDigits(d, precision + 1);
    const int exponent = d.digits.empty() ? 0 : d.exp10 - 1;
    std::string out(1, DigitAt(d, 0));
    if (precision > 0 || alt) out += '.';
    for (int i = 1; i <= precision; ++i) out += DigitAt(d, i);
    char buf[8];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, exponent < 0 ? -exponent : exponent);
    std::string digits(buf, end);
    if (digits.size() < 2) digits.insert(0, "0");
    out += e;
    out += exponent < 0 ? '-' : '+';
    return out + digits;
}

void StripZeros(std::string& body) {
    const std::size_t e = body.find_first_of("eE");
    std::string tail = e == std::string::npos ? std::string() : body.substr(e);
    std::string head = body.substr(0, e);
    if (head.find('.') != std::string::npos) {
        while (!head.empty() && head.back() == '0') head.pop_back();
        if (!head.empty() && head.back() == '.') head.pop_back();
    }
    body = head + tail;
}

void FormatFloating(std::string& out, Conversion s, double value) {
    std::string sign;
    if (std::signbit(value) && !std::isnan(value)) {
        sign = "-";
        value = -value;
    } else if (s.plus) {
        sign = "+";
    } else if (s.space) {
        sign = " ";
    }
    const bool upper = s.conv == 'F' || s.conv == 'E' || s.conv == 'G';
    if (!std::isfinite(value)) {
        std::string body = std::isnan(value) ? "nan" : "inf";
        if (upper) body = std::isnan(value) ? "NAN" : "INF";
        Pad(out, s, sign, body, false);
        return;
    }
    const int precision = s.precision < 0 ? 6 : s.precision;
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(s.conv)));
    const Decimal d = ToDecimal(value);
    std::string body;
    if (lower == 'f') {
        body = Fixed(d, precision, s.alt);
    } else if (lower == 'e') {
        body = Scientific(d, precision, s.alt, upper ? 'E' : 'e');
    } else {
        const int p = precision == 0 ? 1 : precision;
        Decimal r = d;
        RoundDigits(r, p);
        const int x = r.digits.empty() ? 0 : r.exp10 - 1;
        body = p > x && x >= -4 ? Fixed(d, p - 1 - x, s.alt)
                                : Scientific(d, p - 1, s.alt, upper ? 'E' : 'e');
        if (!s.alt) StripZeros(body);
    }
    Pad(out, s, sign, body, true);
}

}  // namespace

std::string FormatPrintf(std::string_view format, std::initializer_list<CFormatArg> args) {
    std::string out;
    auto next = args.begin();
    auto take = [&]() -> const CFormatArg* { return next != args.end() ? &*next++ : nullptr; };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        Conversion s;
        const std::size_t start = i;
        std::size_t j = i + 1;
        for (; j < format.size(); ++j) {
            const char f = format[j];
            if (f == '-')
                s.left = true;
            else if (f == '+')
                s.plus = true;
            else if (f == ' ')
                s.space = true;
            else if (f == '#')
                s.alt = true;
            else if (f == '0')
                s.zero = true;
            else
                break;
        }
        if (j < format.size() && format[j] == '*') {
            const CFormatArg* a = take();
            s.width = a ? static_cast<int>(a->AsInt()) : 0;
            if (s.width < 0) s.left = true, s.width = -s.width;
            ++j;
        } else {
            for (; j < format.size() && format[j] >= '0' && format[j] <= '9'; ++j)
                s.width = std::min(s.width * 10 + (format[j] - '0'), 4096);
        }
        if (j < format.size() && format[j] == '.') {
            ++j;
            s.precision = 0;
            if (j < format.size() && format[j] == '*') {
                const CFormatArg* a = take();
                s.precision = a ? static_cast<int>(a->AsInt()) : 0;
                if (s.precision < 0) s.precision = -1;
                ++j;
            } else {
                for (; j < format.size() && format[j] >= '0' && format[j] <= '9'; ++j)
                    s.precision = std::min(s.precision * 10 + (format[j] - '0'), 300);
            }
        }
        while (j < format.size() &&
               std::string_view("hlLqjzt").find(format[j]) != std::string_view::npos)
            ++j;
        if (j >= format.size()) {
            out.append(format.substr(i));
            break;
        }
        s.conv = format[j];
        i = j;
        switch (s.conv) {
            case '%':
                out += '%';
                break;
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
            case 'X': {
                const CFormatArg* a = take();
                FormatInteger(out, s, a ? a->AsInt() : 0);
                break;
            }
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G': {
                const CFormatArg* a = take();
                FormatFloating(out, s, a ? a->AsDouble() : 0.0);
                break;
            }
            case 'c': {
                const CFormatArg* a = take();
                const char ch = static_cast<char>(a ? a->AsInt() : 0);
                Pad(out, s, {}, std::string_view(&ch, 1), false);
                break;
            }
            case 's': {
                const CFormatArg* a = take();
                std::string_view text = a ? a->AsText() : std::string_view{};
                if (s.precision >= 0 && text.size() > static_cast<std::size_t>(s.precision))
                    text = text.substr(0, s.precision);
                Pad(out, s, {}, text, false);
                break;
            }
            default:
                // Not a conversion: keep the text as written.
                out.append(format.substr(start, j - start + 1));
                break;
        }
    }
    return out;
}

std::string FormatInsert(std::string_view format, std::initializer_list<std::string_view> texts) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' &&
            format[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(format[i + 1] - '1');
            if (n < texts.size()) out.append(*(texts.begin() + n));
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string FormatInsertId(unsigned formatId, std::initializer_list<std::string_view> texts) {
    return FormatInsert(LoadString(formatId), texts);
}

bool ParseLong(std::string_view text, long long& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return ec == std::errc{} && end == text.data() + text.size();
}
