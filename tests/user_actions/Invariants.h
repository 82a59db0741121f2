// What a user relies on after every step, each checked in one function over what the driver saw
// before and after the step: what was typed is stored as given or refused with a message and the
// document left as it was; the document says modified exactly when it differs from its file;
// save and reopen show the same inputs; no number stands for a result that is not calculated;
// derived inputs follow their sources; a step acts on the window it was given in; a result held
// as valid is what a fresh calculation of the inputs gives. Each answers the broken invariant and
// what shows it, or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/user_actions/BeamLoads.h"
#include "tests/user_actions/UserStep.h"

namespace user_actions {

enum class Invariant {
    StoredAsGiven,
    ModifiedExactlyWhenChanged,
    ReopenShowsSameInputs,
    NoNumberForResultNotCalculated,
    DerivedInputsFollowSources,
    ActsOnItsWindow,
    AnswersInTime,
    ResultsAreFresh,
    GeometryEditsKeepLoads,
    CommandsFollowTypedText,
    RoundTripComesBack,
    ShownReadsAsStored,  // checked in ShownReadsAsStored.h
    OutputAsAsked,
    StepFindsItsTarget,
    CancelChangesNothing,
    ClickGivesFocus,
    WindowsOfOneDocumentAgree,  // checked in WindowsOfOneDocument.h
    ProfilePickedIsHeld,        // checked in ProfileChoice.h
    UndoGivesBackContent,       // checked in UndoContents.h
    PaperReadsAsDocument,       // checked in PaperReadsAsDocument.h
};
const char* NameOf(Invariant invariant);

struct Violation {
    Invariant invariant;
    std::string what;
    // What kind of breach, where an invariant tells kinds apart ("kept unread": the field shows
    // the text and the document does not hold it; "rewritten": it shows other text).
    std::string kind = {};
};

// Where the undo history stands: an action undone, redone or added moves it.
struct UndoMark {
    int undoCount = 0;
    int redoCount = 0;
    const void* lastUndo = nullptr;
    const void* lastRedo = nullptr;
    // The states of the document the newest action of each stack leads to (0 for none): an
    // undo's inverse on the redo stack keeps the state of the action it took back.
    std::uint64_t undoState = 0;
    std::uint64_t redoState = 0;
    bool operator==(const UndoMark&) const = default;
};

struct DocumentState {
    const void* document = nullptr;  // identity only
    std::string title;
    // The comment and the content as a save now would write them (the file without the times and
    // names of its header).
    std::string content;
    // The file's comment and content, or those the document was made with.
    std::string reference;
    bool modified = false;
    UndoMark undo;
    // The file it carries; empty for none.
    std::string path;
    // Whether it is a cross-section table, whose window's tree offers new profiles.
    bool table = false;
};

// A message box the program showed while a step played, and the button the user answered it
// with (IDOK, IDCANCEL, IDYES, IDNO).
struct ShownMessage {
    std::string text;
    unsigned type = 0;
    int answer = 0;
};

// What became of each text the user typed, pasted or chose: the text given and what the
// document holds for it afterwards (as its field or cell shows it when read from the document).
struct Entry {
    struct Value {
        std::string where;
        std::string given;
        std::optional<std::string> stored;  // nothing when the cell is gone
        // The number the document holds, where it holds one for the field.
        std::optional<double> storedNumber;
        // What the field shows, where it shows other than what the document holds.
        std::optional<std::string> shown;
        // Whether what it shows must be the stored text itself (a list's item, a check box's
        // state), where no number is stored.
        bool showsStoredText = false;
    };
    std::vector<Value> values;
};

// A value a window of the active document shows from a record behind it: a field, a list, a check
// box or a grid's cell.
struct ShownValue {
    enum class Kind {
        // An input (typed or picked): what is shown reads back as what is stored.
        Input,
        // A value the record holds as it derived it (a profile's section values, a computed
        // self weight): it shows its column's format, as a result does, so it reads back as
        // stored within the digits shown.
        Derived,
        // A result the document holds as valid: shown as held, within the decimals shown.
        Result,
        // A result not calculated: shown as no number.
        NotCalculated,
    };
    Kind kind = Kind::Input;
    // Where (the window, the control or the grid's cell), what it shows and what the record
    // holds; its number as the control shows it (negated for a column shown negated).
    Entry::Value value;
    // Whether a text may wait there unread: the control or the cell holds the focus; the cell
    // holds a text typed and not yet read (its editor open, or a refused text kept in it), or
    // the field holds the focus with a text typed since the program last set it.
    bool focused = false;
    bool editorOpen = false;
};

struct Observation {
    std::vector<DocumentState> documents;
    const void* activeDocument = nullptr;
    // Message boxes shown so far.
    std::size_t messages = 0;
    // Whether a text typed into the focused field or cell editor of the active document's window
    // waits to be read: a command reads it first, a change of its own, before it asks anything.
    bool typedTextWaiting = false;
    // Each field or grid cell of the active document's windows that shows a number for a result
    // the document does not hold as calculated.
    std::vector<std::string> numbersForResultsNotCalculated;
    // Each derived input that does not follow its sources, as the program says it.
    std::vector<std::string> staleDerivedInputs;
    // Each result the active document holds as valid that a fresh calculation of its inputs does
    // not give, as the program says it, and each result field or grid cell of its windows that
    // shows another number than the result held.
    std::vector<std::string> staleResults;
    // What every window of the active document shows from its records (ShownValues.h).
    std::vector<ShownValue> shownValues;
    // The active document's beam and its loads, for a program of beams.
    std::optional<BeamLoads> beamLoads;

    const DocumentState* Find(const void* document) const;
};

// The inputs a form shows, by where they are shown. Only what both show is compared: a reopened
// document may come up on another form.
using ShownInputs = std::map<std::string, std::string>;

std::optional<Violation> StoredAsGiven(const Entry& entry, const Observation& before,
                                       const Observation& after);
std::optional<Violation> ModifiedExactlyWhenChanged(const Observation& after);
std::optional<Violation> ReopenShowsSameInputs(const ShownInputs& before, const ShownInputs& after);
std::optional<Violation> NoNumberForResultNotCalculated(const Observation& after);
std::optional<Violation> DerivedInputsFollowSources(const Observation& after);
// A step that makes a section in a cross-section table (`makesTableProfil`, see MakesUserProfil)
// may change the tables, and leave active the window of the table it made or changed.
std::optional<Violation> ActsOnItsWindow(StepKind kind, const Observation& before,
                                         const Observation& after, bool makesTableProfil = false);
// A result held as valid is what a fresh calculation of the same inputs gives.
std::optional<Violation> ResultsAreFresh(const Observation& after);

// A box with a Cancel button answered Cancel withdraws what the step asked: when the last box
// the step showed (of `shown`, the step's boxes in order) was answered so, every document is
// still open, with the content and undo history it had before the step. Where a typed text
// waited before the step, the active document may hold one new action: the text read first.
std::optional<Violation> CancelChangesNothing(const std::vector<ShownMessage>& shown,
                                              const Observation& before, const Observation& after);

// A click on a field or a cell gives it the focus, so that what the user types next goes there:
// each one (`unfocused`, by where it is) that a click left without the focus breaks it.
std::optional<Violation> ClickGivesFocus(const std::vector<std::string>& unfocused);

// The number a text says, read as a user writes it: an optional sign, digits with one decimal
// comma or point, an optional exponent, spaces around; nothing for any other text.
std::optional<double> ReadNumber(const std::string& text);
// The number as the C settings write it, in the fewest digits that read back as it, whatever
// the process's own settings.
std::string NumberText(double number);
// Whether the stored text says the given one: the same text, or the same number within what the
// stored text's decimals show.
bool SaysTheSame(const std::string& given, const std::string& stored);
// Whether the number the document holds is the given text's number, as a float keeps it.
bool HoldsTheNumber(const std::string& given, double stored);

}  // namespace user_actions
