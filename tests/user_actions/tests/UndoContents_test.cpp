// Each single undo gives back the content before the action it takes back and each redo the
// content after it, judged from the contents seen at each place of the history; what no action
// holds, or a history moved otherwise than by one undo or redo, is not judged.
#include "tests/user_actions/UndoContents.h"

#include <gtest/gtest.h>

#include <vector>

namespace user_actions {
namespace {

int g_document = 0;

// The document with the content, its history's counts and the states its newest actions lead
// to; modified exactly when it differs from the file's content "a".
DocumentState Seen(const std::string& content, int undo, int redo, std::uint64_t undoState = 0,
                   std::uint64_t redoState = 0) {
    DocumentState state;
    state.document = &g_document;
    state.title = "\"a.vxb\"";
    state.content = content;
    state.reference = "a";
    state.modified = content != "a";
    state.undo.undoCount = undo;
    state.undo.redoCount = redo;
    state.undo.undoState = undoState;
    state.undo.redoState = redoState;
    return state;
}

TEST(UndoContents, EachSingleUndoAndRedoIsJudgedAgainstTheContentKeptForItsPlace) {
    const DocumentState a = Seen("a", 0, 0);
    const DocumentState b = Seen("b", 1, 0, 1);
    const DocumentState bUndone = Seen("a", 0, 1, 0, 1);
    const DocumentState c = Seen("c", 1, 0, 2);
    struct Case {
        const char* what;
        std::vector<DocumentState> seen;
        const char* breach;  // the kind of the breach; empty for none
    };
    const Case cases[] = {
        {"an action, its undo and its redo", {a, b, bUndone, b}, ""},
        {"an undo that gives back other content", {a, b, Seen("x", 0, 1, 0, 1)}, "undo"},
        {"a redo that gives back other content", {a, b, bUndone, Seen("y", 1, 0, 1)}, "redo"},
        // The action's undo then gives back what no state of the history held.
        {"a change no action holds, then the undo", {a, b, Seen("q", 1, 0, 1), bUndone}, ""},
        {"a new action on an undone one, and its undo",
         {a, b, bUndone, c, Seen("a", 0, 1, 0, 2)},
         ""},
        {"a new action's undo that gives back the content before the one it replaced",
         {a, b, bUndone, Seen("b", 1, 0, 2), Seen("b", 0, 1, 0, 2)},
         "undo"},
        // Two actions in one step: what stood between them was not seen.
        {"the newer of two actions one step added",
         {a, Seen("d", 2, 0, 2), Seen("x", 1, 1, 1, 2)},
         ""},
        {"the older of two actions one step added",
         {a, Seen("d", 2, 0, 2), Seen("x", 1, 1, 1, 2), Seen("y", 0, 2, 0, 1)},
         "undo"},
        {"the history cleared",
         {a, b, Seen("b", 0, 0), Seen("b", 1, 0, 3), Seen("b", 0, 1, 0, 3)},
         ""},
        {"two undos at once", {a, b, Seen("e", 2, 0, 2), Seen("x", 0, 2, 0, 1)}, ""},
        {"an undo to the file's content that says modified",
         {a, b,
          [] {
              DocumentState undone = Seen("a", 0, 1, 0, 1);
              undone.modified = true;
              return undone;
          }()},
         "after undo"},
    };
    for (const Case& c : cases) {
        CUndoContents contents;
        for (const DocumentState& state : c.seen) contents.Follow(state);
        const std::optional<Violation> breach = contents.TakeBreach();
        EXPECT_EQ(breach ? breach->kind : "", c.breach)
            << c.what << (breach ? ": " + breach->what : std::string());
        EXPECT_FALSE(contents.TakeBreach().has_value()) << c.what << ": told once";
    }
}

TEST(UndoContents, TheBreachSaysTheStepAndWhereTheContentsDiffer) {
    CUndoContents contents;
    for (const DocumentState& state :
         {Seen("a=1;b=2", 0, 0), Seen("a=1;b=3", 1, 0, 1), Seen("a=9;b=2", 0, 1, 0, 1)})
        contents.Follow(state);
    const std::optional<Violation> breach = contents.TakeBreach();
    ASSERT_TRUE(breach.has_value());
    EXPECT_EQ(breach->invariant, Invariant::UndoGivesBackContent);
    EXPECT_EQ(breach->what,
              "\"a.vxb\": the undo (leaving 0 to undo, 1 to redo) did not give back the "
              "content before the action it took back (first at byte 2 of 7/7: \"a=1;b=2\" then, "
              "\"a=9;b=2\" after)");
}

TEST(UndoContents, ADocumentClosedIsForgotten) {
    CUndoContents contents;
    contents.Follow(Seen("a", 0, 0));
    contents.Follow(Seen("b", 1, 0, 1));
    contents.KeepOnly({});
    // Another document at the same address, seen first after an undo.
    contents.Follow(Seen("x", 0, 1, 0, 1));
    EXPECT_FALSE(contents.TakeBreach().has_value());
}

}  // namespace
}  // namespace user_actions
