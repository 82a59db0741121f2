// Round trips a user takes and expects to come back from: copy cells and paste them back onto
// themselves, choose another item in a list and then the one it had, undo every action back to
// the save point and redo them all, print before a save, close and reopen and after it. What the
// driver saw at each end of a trip, and the verdict over it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/user_actions/Invariants.h"

namespace user_actions {

// One trip: the document's content (a save now, without its saved time) it set out from and the
// one it came back to, and what the user was told on the way.
struct RoundTrip {
    enum class Kind {
        CopyPasteBack,    // the content unchanged, at most one new action in the undo history
        ChooseBack,       // the content unchanged, or a message told the user what changed
        UndoToSavePoint,  // the content at the save point is the file's
        RedoAll,          // redo of all gives the content before the undos
        Printout,         // the printout's text after the reopen is the one before
    };
    Kind kind = Kind::CopyPasteBack;
    // Where the trip went, as the user would say it ("cells 1,1 to 2,3 of grid 1").
    std::string where;
    std::string from;
    std::string back;
    // New actions in the undo history (CopyPasteBack).
    int newActions = 0;
    // Messages shown on the way (ChooseBack).
    std::vector<std::string> told;
};

// The first trip that did not come back: what differs, the kind named by the trip's kind. A trip
// that was not taken (nothing on the screen for it) is not in the list.
std::optional<Violation> RoundTripsComeBack(const std::vector<RoundTrip>& trips);

// Where two contents first differ, for a message: the byte's place and a few bytes of each.
std::string FirstDifference(const std::string& from, const std::string& back);

// `back` with the document's status word as `from` holds it, where the two first differ in that
// word (`was` in `from`, `is` in `back`, written as a save writes it: four bytes, the lowest
// first); else `back` as it is. A pick that leaves the results not calculated shows it on every
// result ("Ikke beregnet"): no silent change of the document.
std::string WithStatusWordOf(const std::string& from, const std::string& back, std::int32_t was,
                             std::int32_t is);

// Where a document's undo history stood when its content was last its file's: the number of
// actions to undo and the newest of them. Undoing back there must give the file's content.
using FileState = std::pair<int, const void*>;

// The file's state followed from the document's previous observation (null: none) to `now`: the
// history as it stands now when the content is the file's; none once the content changed while
// the history stood still or was cleared, since a change no action holds (the comment edited in
// the document's information, a calculation) puts the file's content out of any undo's reach;
// else as known.
std::optional<FileState> FollowFileState(std::optional<FileState> known,
                                         const DocumentState* previous, const DocumentState& now);

}  // namespace user_actions
