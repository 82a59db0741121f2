#include "tests/user_actions/CommandsWithTypedText.h"

#include "tests/user_actions/StepLine.h"

namespace user_actions {
namespace {

// Whether the document holds the typed text: the same text, or its number (exactly where the
// document gives the number, else within what the stored text's decimals show).
bool Holds(const Entry::Value& value) {
    if (!value.stored) return false;
    if (*value.stored == value.given) return true;
    if (value.storedNumber && ReadNumber(value.given))
        return HoldsTheNumber(value.given, *value.storedNumber);
    return SaysTheSame(value.given, *value.stored);
}

std::string Said(const TypedCommand& played) {
    const Entry::Value& v = played.value;
    return "\n  " + v.where + ": typed \"" + v.given + "\", then " + played.command +
           "; the document held \"" + played.storedBefore + "\", now " +
           (v.stored ? "holds \"" + *v.stored + "\"" : "shows no such place") +
           (v.shown ? ", the window shows \"" + *v.shown + "\"" : "");
}

}  // namespace

bool SavesTheDocument(const std::string& command) {
    return command == "Ctrl+S" || command == "Fil > Lagre";
}

bool ClosesTheDocument(const std::string& command) {
    return command.rfind("Fil > Lukk", 0) == 0;
}

std::optional<Violation> CommandsFollowTypedText(const std::optional<TypedCommand>& played,
                                                 const Observation& before,
                                                 const Observation& after) {
    if (!played || !played->typed) return std::nullopt;
    const DocumentState* was = before.Find(before.activeDocument);
    const DocumentState* is = after.Find(before.activeDocument);
    if (was == nullptr) return std::nullopt;
    // A text that changes what an unmodified document holds makes it one to save, and a text
    // that leaves a modified one as it is keeps it one. A text that changes a modified document
    // may give it back what its file holds (the value it had there typed again): it may then
    // close unasked.
    const bool change = !SaysTheSame(played->value.given, played->storedBefore);
    if (is == nullptr) {
        if (!ClosesTheDocument(played->command))
            return Violation{Invariant::CommandsFollowTypedText,
                             "the document's window closed:" + Said(*played), "closed"};
        const bool mustAsk = change ? !was->modified : was->modified;
        if (mustAsk && played->questions == 0 && played->otherMessages == 0)
            return Violation{
                Invariant::CommandsFollowTypedText,
                "closed without asking to save, and the typed text is lost:" + Said(*played),
                "closed unasked"};
        return std::nullopt;
    }
    // A grid shows its own text for a cell, which may be the text typed and never written:
    // a text that changes what the document held must change the document too.
    if (Holds(played->value) && (!change || is->content != was->content)) {
        if (SavesTheDocument(played->command) && played->otherMessages == 0 &&
            is->content != is->reference)
            return Violation{Invariant::CommandsFollowTypedText,
                             "saved, but the file does not hold what the document holds "
                             "(the text was read after the save):" +
                                 Said(*played),
                             "saved before read"};
        // Still open, the document tells whether the text read left it one to save.
        if (ClosesTheDocument(played->command) && played->otherWindows == 0 &&
            is->content != is->reference && played->questions == 0 && played->otherMessages == 0)
            return Violation{Invariant::CommandsFollowTypedText,
                             "the close did not ask to save a changed document:" + Said(*played),
                             "not asked"};
        return std::nullopt;
    }
    const bool refused = played->otherMessages > 0;
    // The refused text kept as typed, or given way to what the document holds (as leaving the
    // field with a text that is no number does): either way the window shows what it reads.
    const bool kept = played->value.shown == played->value.given ||
                      (played->value.shown && played->value.shown == played->value.stored);
    // A tool of a form's bar may give the value another itself (the profile chosen in the tree
    // put in the place of the one typed): only a text left waiting unread went without it.
    if (!refused && ToolOfCommand(played->command) && played->value.shown != played->value.given)
        return std::nullopt;
    if (!refused)
        return Violation{
            Invariant::CommandsFollowTypedText,
            "the command went on without the typed text, and no message:" + Said(*played),
            kept ? "kept unread" : "rewritten"};
    if (!kept)
        return Violation{Invariant::CommandsFollowTypedText,
                         "refused with a message, but the window shows neither the text typed "
                         "nor what the document holds:" +
                             Said(*played),
                         "refused and lost"};
    const std::string& contentBefore = played->contentBefore.value_or(was->content);
    const UndoMark& undoBefore = played->contentBefore ? played->undoBefore : was->undo;
    if (is->content != contentBefore || !(is->undo == undoBefore))
        return Violation{Invariant::CommandsFollowTypedText,
                         "refused with a message, but the document or its undo history "
                         "changed:" +
                             Said(*played),
                         "refused but changed"};
    return std::nullopt;
}

}  // namespace user_actions
