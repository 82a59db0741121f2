#include "tests/user_actions/ShownReadsAsStored.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace user_actions {
namespace {

bool IsShownDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool ShownAt(const std::string& text, std::size_t i, const std::string& what) {
    return !what.empty() && text.compare(i, what.size(), what) == 0;
}

// The digits from i on, in groups of three after the first group where the separator groups
// them; i is left after them. False for a group of another length.
bool ReadShownDigits(const std::string& text, std::size_t& i, const std::string& group,
                     std::string& plain) {
    const std::size_t start = i;
    while (i < text.size() && IsShownDigit(text[i])) plain += text[i++];
    if (i == start) return false;
    while (ShownAt(text, i, group)) {
        std::size_t j = i + group.size();
        int digits = 0;
        while (j < text.size() && IsShownDigit(text[j])) {
            plain += text[j++];
            ++digits;
        }
        if (digits != 3) return false;
        i = j;
    }
    return true;
}

std::string ShownTrimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

std::string StoredNumberText(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(9);
    out << value;
    return out.str();
}

// Half a unit of the last digit the text shows: what the shown decimals round away (of the
// mantissa, where it shows an exponent).
double HalfOfLastDigit(const std::string& text, const NumberSeparators& separators) {
    const std::string t = ShownTrimmed(text);
    int decimals = 0;
    if (const std::size_t at = t.find(separators.decimal);
        !separators.decimal.empty() && at != std::string::npos)
        for (std::size_t i = at + separators.decimal.size(); i < t.size() && IsShownDigit(t[i]);
             ++i)
            ++decimals;
    int exponent = 0;
    if (const std::size_t e = t.find_first_of("eE"); e != std::string::npos)
        exponent = std::atoi(t.c_str() + e + 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// The line that says how the value's shown text differs from what is stored; empty when it reads
// back as stored. A text that holds no number is compared as the text: the no-value marker
// "****" shows as stored.
std::string DiffersFromStored(const Entry::Value& value, const NumberSeparators& separators) {
    if (!value.shown) return {};
    if (value.storedNumber) {
        const double stored = *value.storedNumber;
        const std::optional<double> shown = ReadShownNumber(*value.shown, separators);
        if (shown && ReadsBackAsStored(*shown, stored)) return {};
        if (!shown && value.stored && *value.shown == *value.stored && !ReadNumber(*value.stored) &&
            !ReadShownNumber(*value.stored, separators))
            return {};
        return "\n  " + value.where + ": shows \"" + *value.shown + "\", " +
               (shown ? "" : "no number in the user's settings, ") + "the document " +
               StoredNumberText(stored);
    }
    if (value.showsStoredText && value.stored && *value.shown != *value.stored)
        return "\n  " + value.where + ": shows \"" + *value.shown + "\", the document \"" +
               *value.stored + "\"";
    return {};
}

// The line that says how a number shown in a column's format (a result's, a derived value's)
// differs from the number held beyond the digits it shows, or is shown in other separators than
// the user's; empty when it reads as held, or shows no number.
std::string FormatShowsOtherwise(const Entry::Value& v, const NumberSeparators& separators,
                                 const std::string& held) {
    if (!v.shown || !v.storedNumber) return {};
    const std::optional<double> number = ReadShownNumber(*v.shown, separators);
    const std::string said =
        v.where + " shows \"" + *v.shown + "\", " + held + " " + StoredNumberText(*v.storedNumber);
    if (!number) return ReadNumber(*v.shown) ? said + " (not in the user's settings)" : "";
    const double rounded = HalfOfLastDigit(*v.shown, separators);
    return std::abs(*number - *v.storedNumber) > rounded * 1.0001 + std::abs(*number) * 1e-6 ? said
                                                                                             : "";
}

Violation ShownOtherwise(const std::string& differs) {
    return Violation{Invariant::ShownReadsAsStored,
                     "what is shown does not read back as what is stored:" + differs};
}

}  // namespace

bool ReadsBackAsStored(double shown, double stored) {
    const auto asFloat = static_cast<float>(stored);
    // A float column's number widened to a double: the text must give that very float, as the
    // program reads a float (through the double nearest the text).
    if (static_cast<double>(asFloat) == stored) return static_cast<float>(shown) == asFloat;
    return std::abs(shown - stored) <= std::abs(stored) * 1e-6 + 1e-30;
}

std::optional<double> ReadShownNumber(const std::string& text, const NumberSeparators& separators) {
    const std::string t = ShownTrimmed(text);
    std::size_t i = 0;
    std::string plain;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) plain += t[i++];
    bool whole = false;
    if (i < t.size() && IsShownDigit(t[i])) {
        if (!ReadShownDigits(t, i, separators.thousands, plain)) return std::nullopt;
        whole = true;
    }
    bool decimals = false;
    if (ShownAt(t, i, separators.decimal)) {
        i += separators.decimal.size();
        plain += '.';
        while (i < t.size() && IsShownDigit(t[i])) {
            plain += t[i++];
            decimals = true;
        }
    }
    if (!whole && !decimals) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) plain += t[i++];
        const std::size_t exponent = i;
        while (i < t.size() && IsShownDigit(t[i])) plain += t[i++];
        if (i == exponent) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // The same number written as ReadNumber reads it.
    return ReadNumber(plain);
}

std::optional<Violation> ShownReadsAsStored(const Entry& entry, const NumberSeparators& separators,
                                            const Observation& before, const Observation& after) {
    if (after.messages > before.messages) return std::nullopt;
    std::string differs;
    for (const Entry::Value& value : entry.values) differs += DiffersFromStored(value, separators);
    if (differs.empty()) return std::nullopt;
    return ShownOtherwise(differs);
}

std::optional<Violation> EverythingShownReadsAsStored(const std::vector<ShownValue>& shown,
                                                      const NumberSeparators& separators,
                                                      bool refused) {
    std::string differs;
    for (const ShownValue& value : shown) {
        if (value.editorOpen || (refused && value.focused)) continue;
        if (value.kind == ShownValue::Kind::Input)
            differs += DiffersFromStored(value.value, separators);
        if (value.kind == ShownValue::Kind::Derived)
            if (std::string line = FormatShowsOtherwise(value.value, separators, "the document");
                !line.empty())
                differs += "\n  " + line;
    }
    if (differs.empty()) return std::nullopt;
    return ShownOtherwise(differs);
}

std::vector<std::string> ResultsShownOtherwise(const std::vector<ShownValue>& shown,
                                               const NumberSeparators& separators) {
    std::vector<std::string> otherwise;
    for (const ShownValue& result : shown)
        if (result.kind == ShownValue::Kind::Result)
            if (std::string line =
                    FormatShowsOtherwise(result.value, separators, "the result held is");
                !line.empty())
                otherwise.push_back(std::move(line));
    return otherwise;
}

std::vector<std::string> NumbersShownForResultsNotCalculated(const std::vector<ShownValue>& shown,
                                                             const NumberSeparators& separators) {
    std::vector<std::string> numbers;
    for (const ShownValue& result : shown) {
        const Entry::Value& v = result.value;
        if (result.kind != ShownValue::Kind::NotCalculated || !v.shown) continue;
        if (ReadNumber(*v.shown) || ReadShownNumber(*v.shown, separators))
            numbers.push_back(v.where + " shows \"" + *v.shown + "\"");
    }
    return numbers;
}

}  // namespace user_actions
