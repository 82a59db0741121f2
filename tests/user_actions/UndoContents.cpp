#include "tests/user_actions/UndoContents.h"

#include "tests/user_actions/RoundTrips.h"

namespace user_actions {
namespace {

enum class Move { None, Undo, Redo, Other };

// How the history moved: an undo takes the newest action to the redo stack under the state it
// had led to, a redo brings it back under the same state.
Move MoveOf(const UndoMark& was, const UndoMark& is) {
    if (was == is) return Move::None;
    if (is.undoCount == was.undoCount - 1 && is.redoCount == was.redoCount + 1 &&
        is.redoState == was.undoState)
        return Move::Undo;
    if (is.undoCount == was.undoCount + 1 && is.redoCount == was.redoCount - 1 &&
        is.undoState == was.redoState)
        return Move::Redo;
    return Move::Other;
}

std::size_t Places(const UndoMark& mark) {
    return static_cast<std::size_t>(mark.undoCount + mark.redoCount + 1);
}

}  // namespace

std::optional<Violation> CUndoContents::Judge(const History& was, const DocumentState& now) const {
    const bool undo = MoveOf(was.mark, now.undo) == Move::Undo;
    const std::string kind = undo ? "undo" : "redo";
    const std::string step = "the " + kind + " (leaving " + std::to_string(now.undo.undoCount) +
                             " to undo, " + std::to_string(now.undo.redoCount) + " to redo)";
    const std::optional<std::string>& kept =
        was.contents[static_cast<std::size_t>(now.undo.undoCount)];
    if (kept && *kept != now.content)
        return Violation{
            Invariant::UndoGivesBackContent,
            now.title + ": " + step + " did not give back the content " +
                (undo ? "before the action it took back" : "after the action it took again") +
                " (" + FirstDifference(*kept, now.content) + ")",
            kind};
    Observation seen;
    seen.documents = {now};
    if (std::optional<Violation> modified = ModifiedExactlyWhenChanged(seen))
        return Violation{modified->invariant, "after " + step + ", " + modified->what,
                         "after " + kind};
    return std::nullopt;
}

void CUndoContents::Follow(const DocumentState& now) {
    const auto at = static_cast<std::size_t>(now.undo.undoCount);
    const auto found = m_histories.find(now.document);
    if (found == m_histories.end()) {
        History& history = m_histories[now.document];
        history.mark = now.undo;
        history.contents.resize(Places(now.undo));
        history.contents[at] = now.content;
        return;
    }
    History& history = found->second;
    const Move move = MoveOf(history.mark, now.undo);
    if (move == Move::Undo || move == Move::Redo) {
        if (!m_breach) m_breach = Judge(history, now);
    } else if (move == Move::Other) {
        // New actions on top of where the history stood drop what could be redone; the
        // content below them is the one seen before them. Any other move leaves nothing known.
        const auto was = static_cast<std::size_t>(history.mark.undoCount);
        if (now.undo.redoCount == 0 && now.undo.undoCount > history.mark.undoCount)
            history.contents.resize(was + 1);
        else
            history.contents.clear();
    } else if (history.contents[at] != now.content) {
        // Changed while the history stood still: no undo gives back what was before.
        history.contents.clear();
    }
    history.mark = now.undo;
    history.contents.resize(Places(now.undo));
    history.contents[at] = now.content;
}

void CUndoContents::KeepOnly(const std::set<const void*>& present) {
    for (auto at = m_histories.begin(); at != m_histories.end();)
        at = present.count(at->first) != 0 ? std::next(at) : m_histories.erase(at);
}

std::optional<Violation> CUndoContents::TakeBreach() {
    std::optional<Violation> breach = std::move(m_breach);
    m_breach.reset();
    return breach;
}

}  // namespace user_actions
