/*
 * Judges what a user step did to the open documents and reports a broken rule as a Violation whose
 * text names the places concerned. The checks keep no state between calls: all they need comes in
 * as arguments, and nullopt means there is nothing to report. Some compare two observations,
 * pairing documents by pointer through Find, while others only put into words a list the
 * observation already carries. A typed value is compared through ReadNumber, so that a comma for a
 * point, or the rounding of a shown number, does not count as a difference.
 */
#include "tests/user_actions/Invariants.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/messagebox.h"

namespace user_actions {
namespace {

// Strips spaces only; a tab stays and later makes ReadNumber refuse the text. For a text of
// nothing but spaces the first loop runs to the end and the result is empty.
std::string Trimmed(const std::string& text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && text[start] == ' ') ++start;
    while (end > start && text[end - 1] == ' ') --end;
    return text.substr(start, end - start);
}

// The decimals the text shows after its comma or point (0 without one).
int DecimalsShown(const std::string& text) {
    const std::size_t separator = text.find_first_of(".,");
    if (separator == std::string::npos) return 0;
    int decimals = 0;
    // Stops at the first character that is no digit, so an exponent is not counted: "1.5e3" shows
    // 1 decimal, "12,50" shows 2.
    for (std::size_t i = separator + 1; i < text.size() && std::isdigit(text[i]); ++i) ++decimals;
    return decimals;
}

// Looks up in both observations the document that was active before the step, so a step that
// brings another window to the front is still judged by the document it was given in. A document
// absent from either observation counts as changed. The undo state is compared too, since an
// action can leave a trace there with the content unchanged.
bool DocumentWasAsItWas(const Observation& before, const Observation& after) {
    const DocumentState* was = before.Find(before.activeDocument);
    const DocumentState* is = after.Find(before.activeDocument);
    return was != nullptr && is != nullptr && was->content == is->content && was->undo == is->undo;
}

}  // namespace

const char* NameOf(Invariant invariant) {
    switch (invariant) {
        case Invariant::StoredAsGiven:
            return "stored as given or refused with a message";
        case Invariant::ModifiedExactlyWhenChanged:
            return "modified exactly when it differs from its file";
        case Invariant::ReopenShowsSameInputs:
            return "save and reopen show the same inputs";
        case Invariant::NoNumberForResultNotCalculated:
            return "no number for a result not calculated";
        case Invariant::DerivedInputsFollowSources:
            return "derived inputs follow their sources";
        case Invariant::ActsOnItsWindow:
            return "a step acts on its own window";
        case Invariant::AnswersInTime:
            return "a step answers within 2 s in the optimised build";
        case Invariant::ResultsAreFresh:
            return "a result held as valid is a fresh calculation's";
        case Invariant::GeometryEditsKeepLoads:
            return "geometry edits keep the loads";
        case Invariant::CommandsFollowTypedText:
            return "a command follows the text typed before it";
        case Invariant::RoundTripComesBack:
            return "a round trip gives back what it set out from";
        case Invariant::ShownReadsAsStored:
            return "what is shown reads back as what is stored";
        case Invariant::OutputAsAsked:
            return "a file or a printout comes out as asked";
        case Invariant::StepFindsItsTarget:
            return "a step finds what it names";
        case Invariant::CancelChangesNothing:
            return "a box answered Cancel changes nothing";
        case Invariant::ClickGivesFocus:
            return "a click gives the focus";
        case Invariant::WindowsOfOneDocumentAgree:
            return "two windows on one document show the same inputs";
        case Invariant::ProfilePickedIsHeld:
            return "the profile picked is the one the section holds";
        case Invariant::UndoGivesBackContent:
            return "an undo gives back the content before its action, a redo the content after it";
        case Invariant::PaperReadsAsDocument:
            return "the printout reads as the document and holds every block asked for";
    }
    // Reached only by a value outside the enumerators above; the switch has no default, so
    // compilers that warn of unhandled enumerators can point out a new one.
    return "";
}

// The pointer goes into this observation's own documents and holds only while that list is left
// alone. Callers must expect null, for a document that was opened or closed between two
// observations.
const DocumentState* Observation::Find(const void* document) const {
    for (const DocumentState& state : documents)
        if (state.document == document) return &state;
    return nullptr;
}

// Without a precision, to_chars gives the shortest text that reads back as the same double, with a
// point whatever the locale, so a reported number hides no lost digits.
std::string NumberText(double number) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, number);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

// Reads the whole text as one number or gives nullopt. The parts are copied into a plain form with
// a point as separator, which is then converted: " +12,5 " is trimmed, becomes "+12.5" and gives
// 12.5.
std::optional<double> ReadNumber(const std::string& text) {
    const std::string t = Trimmed(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::string plain = t.substr(0, i);
    int digits = 0;
    bool separator = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            plain += c;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            plain += '.';
        } else {
            break;
        }
    }
    // A digit is needed before or after the separator: ",5" passes, while "-", "," and an empty
    // text do not.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
        const std::size_t exponent = j;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
        // An "e" must be followed by at least one digit, so "2e" and "2e+" are no numbers.
        if (j == exponent) return std::nullopt;
        plain += t.substr(i, j - i);
        i = j;
    }
    // Anything left over refuses the text: a unit as in "12 kN", a second separator as in "1.2.3",
    // or a space between thousands as in "1 000".
    if (i != t.size()) return std::nullopt;
    // Read whatever the program's locale says of decimal points: under Norwegian settings strtod
    // would stop at the point.
    double number = 0;
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    const char* begin = plain.c_str() + (plain[0] == '+' ? 1 : 0);
    const std::from_chars_result read =
        std::from_chars(begin, plain.c_str() + plain.size(), number);
    // Out of range as strtod gives it: an infinity, or zero for a tiny number.
    if (read.ec == std::errc::result_out_of_range)
        return plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos
                   ? 0.0
                   : (plain[0] == '-' ? -HUGE_VAL : HUGE_VAL);
    return number;
}

// The tolerance comes from the stored text's decimals, so the order of the arguments matters.
// Given "12.345" and stored "12.35", two decimals allow 0.005 and the texts agree; stored "12.36"
// is 0.015 away and does not. Texts that are not both numbers must be identical.
bool SaysTheSame(const std::string& given, const std::string& stored) {
    if (given == stored) return true;
    const std::optional<double> g = ReadNumber(given);
    const std::optional<double> s = ReadNumber(stored);
    if (!g || !s) return false;
    // What the shown decimals round away, and what a float keeps of the number.
    const double shown = 0.5 * std::pow(10.0, -DecimalsShown(Trimmed(stored)));
    // The factor 1.0001 lets a number rounded from exactly half a unit pass despite floating-point
    // error; the relative term covers large numbers, where a float is coarser than the decimals
    // shown.
    return std::abs(*g - *s) <= shown * 1.0001 + std::abs(*g) * 1e-6;
}

// The tolerance is relative only: a given 1000 may be off by 0.001, while a given 0 must be held
// as exactly 0.
bool HoldsTheNumber(const std::string& given, double stored) {
    const std::optional<double> g = ReadNumber(given);
    return g && std::abs(*g - stored) <= std::abs(*g) * 1e-6;
}

// Collects every value that is not held as given, then lets the message count decide: without a
// new message any difference is a violation, with one the difference is accepted as a refusal,
// provided the document and its undo history stayed as they were. An entry with no values passes.
std::optional<Violation> StoredAsGiven(const Entry& entry, const Observation& before,
                                       const Observation& after) {
    std::string differs;
    // Stays true only if each differing value still shows the very text that was given; it tells
    // "kept unread" from "rewritten" in the violation.
    bool keptUnread = true;
    for (const Entry::Value& value : entry.values) {
        // The exact number where the document gives it: its shown decimals may round away
        // what was lost.
        const bool same = value.stored && (*value.stored == value.given ||
                                           (value.storedNumber && ReadNumber(value.given)
                                                ? HoldsTheNumber(value.given, *value.storedNumber)
                                                : SaysTheSame(value.given, *value.stored)));
        if (same) continue;
        keptUnread = keptUnread && value.shown == value.given;
        differs += "\n  " + value.where + ": given \"" + value.given + "\", " +
                   (value.stored ? "holds \"" + *value.stored + "\"" : "no longer shown");
        // Adds the document's own number when the displayed text does not give it closely enough:
        // "0.33" shown for 0.3333 is reported with both.
        if (value.storedNumber && value.stored && ReadNumber(*value.stored) &&
            !HoldsTheNumber(*value.stored, *value.storedNumber))
            differs += " (the document: " + NumberText(*value.storedNumber) + ")";
        if (value.shown && value.shown != value.stored)
            differs += ", shows \"" + *value.shown + "\"";
    }
    if (differs.empty()) return std::nullopt;
    const bool refused = after.messages > before.messages;
    if (!refused)
        return Violation{Invariant::StoredAsGiven, "not stored as given, and no message:" + differs,
                         keptUnread ? "kept unread" : "rewritten"};
    if (!DocumentWasAsItWas(before, after))
        return Violation{Invariant::StoredAsGiven,
                         "refused with a message, but the document or its undo history "
                         "changed:" +
                             differs,
                         "refused but changed"};
    return std::nullopt;
}

// Compares the modified mark with whether the content differs from the reference, and objects in
// both directions. Only the first document that disagrees is reported.
std::optional<Violation> ModifiedExactlyWhenChanged(const Observation& after) {
    for (const DocumentState& state : after.documents) {
        const bool differs = state.content != state.reference;
        if (state.modified == differs) continue;
        return Violation{Invariant::ModifiedExactlyWhenChanged,
                         state.title + (state.modified ? " says modified, but a save now gives "
                                                         "what its file holds"
                                                       : " says unmodified, but a save now gives "
                                                         "other content than its file")};
    }
    return std::nullopt;
}

// Only places found in both maps are compared; one that is missing after reopening, or is new
// there, is passed over.
std::optional<Violation> ReopenShowsSameInputs(const ShownInputs& before,
                                               const ShownInputs& after) {
    std::string differs;
    for (const auto& [where, text] : before) {
        const auto found = after.find(where);
        if (found == after.end() || found->second == text) continue;
        differs += "\n  " + where + ": \"" + text + "\" before, \"" + found->second + "\" after";
    }
    if (differs.empty()) return std::nullopt;
    return Violation{Invariant::ReopenShowsSameInputs,
                     "the reopened document shows other inputs:" + differs};
}

std::optional<Violation> NoNumberForResultNotCalculated(const Observation& after) {
    if (after.numbersForResultsNotCalculated.empty()) return std::nullopt;
    std::string shown;
    for (const std::string& field : after.numbersForResultsNotCalculated) shown += "\n  " + field;
    return Violation{Invariant::NoNumberForResultNotCalculated,
                     "a number shown for a result not calculated:" + shown};
}

std::optional<Violation> DerivedInputsFollowSources(const Observation& after) {
    if (after.staleDerivedInputs.empty()) return std::nullopt;
    std::string stale;
    for (const std::string& input : after.staleDerivedInputs) stale += "\n  " + input;
    return Violation{Invariant::DerivedInputsFollowSources,
                     "a derived input does not follow its sources:" + stale};
}

// Checks two things in turn: that the active document is still the same one, then that no other
// document was closed, altered or given a different undo state. Step kinds that do not act on the
// active document are exempt.
std::optional<Violation> ActsOnItsWindow(StepKind kind, const Observation& before,
                                         const Observation& after, bool makesTableProfil) {
    if (!ActsOnActiveDocument(kind)) return std::nullopt;
    // A step may open a window of its own document (a result window); another document's window
    // coming to the front is what the user did not ask for, but for the window of the table a
    // step made a section in (a table it made, or one it changed), brought up for the user to
    // fill the section in there.
    const auto isTable = [&](const Observation& seen, const void* document) {
        const DocumentState* state = seen.Find(document);
        // Without makesTableProfil this is false for every document, which switches off both
        // exceptions for tables below.
        return makesTableProfil && state != nullptr && state->table;
    };
    const auto madeIn = [&](const void* document) {
        const DocumentState* was = before.Find(document);
        const DocumentState* is = after.Find(document);
        // A table counts as made in if it is new since the step, or its content or undo state
        // differs. An untouched table that comes to the front is still a violation.
        return isTable(after, document) &&
               (was == nullptr || was->content != is->content || !(was->undo == is->undo));
    };
    if (after.activeDocument != before.activeDocument && !madeIn(after.activeDocument)) {
        const auto titleIn = [](const Observation& seen, const void* document) {
            const DocumentState* state = seen.Find(document);
            return state != nullptr ? state->title : std::string("none");
        };
        return Violation{
            Invariant::ActsOnItsWindow,
            "another document's window became active: " + titleIn(after, after.activeDocument) +
                " instead of " + titleIn(before, before.activeDocument)};
    }
    for (const DocumentState& was : before.documents) {
        // The active document may change freely, and so may a table when the step makes a section
        // in one.
        if (was.document == before.activeDocument || isTable(before, was.document)) continue;
        const DocumentState* is = after.Find(was.document);
        if (is == nullptr) return Violation{Invariant::ActsOnItsWindow, was.title + " was closed"};
        if (is->content != was.content || !(is->undo == was.undo))
            return Violation{Invariant::ActsOnItsWindow,
                             was.title + " changed, though the step was given in another window"};
    }
    return std::nullopt;
}

std::optional<Violation> ResultsAreFresh(const Observation& after) {
    if (after.staleResults.empty()) return std::nullopt;
    std::string stale;
    for (const std::string& result : after.staleResults) stale += "\n  " + result;
    return Violation{Invariant::ResultsAreFresh,
                     "a result held as valid is not what its inputs give:" + stale};
}

// Only the last message counts, as an earlier one may have been answered otherwise before the step
// went on. All documents seen before the step are then checked, not just the active one.
std::optional<Violation> CancelChangesNothing(const std::vector<ShownMessage>& shown,
                                              const Observation& before, const Observation& after) {
    if (shown.empty()) return std::nullopt;
    const ShownMessage& last = shown.back();
    // The mask removes the icon and default-button bits, leaving the button set to compare.
    const unsigned buttons = last.type & MB_TYPEMASK;
    if (last.answer != IDCANCEL || (buttons != MB_OKCANCEL && buttons != MB_YESNOCANCEL))
        return std::nullopt;
    const std::string asked = "\"" + last.text + "\" was answered Cancel, but ";
    for (const DocumentState& was : before.documents) {
        const DocumentState* is = after.Find(was.document);
        if (is == nullptr)
            return Violation{Invariant::CancelChangesNothing, asked + was.title + " was closed"};
        if (is->content == was.content && is->undo == was.undo) continue;
        // The typed text a command read before it asked: one action, nothing to redo.
        const bool readTyped = before.typedTextWaiting && was.document == before.activeDocument &&
                               is->undo.undoCount == was.undo.undoCount + 1 &&
                               is->undo.redoCount == 0;
        if (!readTyped)
            return Violation{Invariant::CancelChangesNothing,
                             asked + was.title + " changed (its content or undo history)"};
    }
    return std::nullopt;
}

// Takes the places noted while the step was played, such as "cell 2,3 of grid 1" from
// ClickCellToEnter, and reports them together in one violation.
std::optional<Violation> ClickGivesFocus(const std::vector<std::string>& unfocused) {
    if (unfocused.empty()) return std::nullopt;
    std::string where;
    for (const std::string& place : unfocused) where += "\n  " + place;
    return Violation{Invariant::ClickGivesFocus,
                     "clicked, but the focus stayed elsewhere:" + where};
}

}  // namespace user_actions
