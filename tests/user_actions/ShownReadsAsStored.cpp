#include "tests/user_actions/ShownReadsAsStored.h"

#include <cctype>
#include <cmath>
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
    for (const Entry::Value& value : entry.values) {
        if (!value.shown) continue;
        if (value.storedNumber) {
            const double stored = *value.storedNumber;
            const std::optional<double> shown = ReadShownNumber(*value.shown, separators);
            if (shown && ReadsBackAsStored(*shown, stored)) continue;
            differs += "\n  " + value.where + ": shows \"" + *value.shown + "\", " +
                       (shown ? "" : "no number in the user's settings, ") + "the document " +
                       StoredNumberText(stored);
        } else if (value.showsStoredText && value.stored && *value.shown != *value.stored) {
            differs += "\n  " + value.where + ": shows \"" + *value.shown + "\", the document \"" +
                       *value.stored + "\"";
        }
    }
    if (differs.empty()) return std::nullopt;
    return Violation{Invariant::ShownReadsAsStored,
                     "what is shown does not read back as what is stored:" + differs};
}

}  // namespace user_actions
