// A command given while a typed text still waits in a field or a cell's editor (Ctrl+S, Fil >
// Lagre, Fil > Lukk, Beregn, Fil > Skriv ut) works on the document the window shows: the text is
// read first, as leaving the field would read it. Afterwards the document holds the typed text,
// the file holds it after a save, and a close asks to save when the text changed the document;
// or the text was refused with a message, the field or editor still holds it (or shows what the
// document holds again, as leaving a field with a text that is no number does), and the document
// and its undo history are as they were. A tool of a form's bar given so may put another value
// in the place of the text it read (a profile picked): only the text left waiting unread is its
// going on without it.
#pragma once

#include <optional>
#include <string>

#include "tests/user_actions/Invariants.h"

namespace user_actions {

// What a step of a command given with a typed text waiting left for the invariant.
struct TypedCommand {
    // As the step names it (one of TypedTextCommands()).
    std::string command;
    // The text given and, after the command, what the document holds for the field or cell and
    // what the field or the cell's editor shows.
    Entry::Value value;
    // What the document held for it before the text was typed.
    std::string storedBefore;
    // Whether the text got into the field or editor at all (a cell that opens no editor takes
    // no typing, and then there is nothing to check).
    bool typed = false;
    // The messages shown during the step that asked to save, and those that said something
    // else (a refusal).
    int questions = 0;
    int otherMessages = 0;
    // The document as the command found it, once the text was typed: the click into the field
    // may have read a text left waiting in another one, which is no part of the command.
    std::optional<std::string> contentBefore;
    UndoMark undoBefore;
    // The document's other windows when the command was given: a close then closes the window
    // only, and the document stays without a question.
    int otherWindows = 0;
};

// The commands that save the document, and the close that keeps it when the question is
// cancelled, as TypedTextCommands() names them.
bool SavesTheDocument(const std::string& command);
bool ClosesTheDocument(const std::string& command);

std::optional<Violation> CommandsFollowTypedText(const std::optional<TypedCommand>& played,
                                                 const Observation& before,
                                                 const Observation& after);

}  // namespace user_actions
