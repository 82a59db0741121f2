// What each single undo and redo must give back: the document's content (a save now, record order
// included) as it was before the action the undo takes back, and after the action the redo takes
// again. The driver follows each document through what it sees of it, keeping the content seen at
// each place of its undo history; a step that moved the history by one undo or one redo is judged
// against the content kept for the place it came to, and the document then says modified exactly
// when that content differs from its file's.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/user_actions/Invariants.h"

namespace user_actions {

class CUndoContents {
public:
    // Follows the document from where it was last seen to `now`. One undo or one redo in between
    // is judged (the first breach is kept for TakeBreach); new actions keep the contents below
    // them and drop those that could be redone; a content changed while the history stood still
    // (a change no action holds) or a history moved otherwise (cleared, several undos at once)
    // leaves only the content seen now known.
    void Follow(const DocumentState& now);
    // Forgets the documents not among `present` (a closed one's address may come again).
    void KeepOnly(const std::set<const void*>& present);
    // The first breach seen since the last call, or nothing; it is then forgotten.
    std::optional<Violation> TakeBreach();

private:
    struct History {
        UndoMark mark;
        // The content at each place of the history, by the number of actions left to undo
        // there (the undo and redo counts' sum and one more places); nothing where unknown.
        std::vector<std::optional<std::string>> contents;
    };
    std::optional<Violation> Judge(const History& was, const DocumentState& now) const;
    std::map<const void*, History> m_histories;
    std::optional<Violation> m_breach;
};

}  // namespace user_actions
