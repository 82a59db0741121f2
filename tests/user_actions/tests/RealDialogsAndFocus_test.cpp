// A box answered Cancel withdraws what the step asked (the verdict over the step's boxes and the
// documents before and after it), and a click gives the focus.
#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "tests/user_actions/Invariants.h"

namespace user_actions {
namespace {

// Only the addresses count: they stand for the two documents, and being the same in each
// observation they let the verdict pair a document before with the same one after.
const int kFirst = 0;
const int kSecond = 1;

// What the driver would see with one or two documents open. A null `second` leaves the second
// document out, as after it was closed. The first has one action to undo by default, so 2 means
// that the step recorded one more.
Observation Documents(const char* first, const char* second, int firstUndos = 1) {
    Observation seen;
    seen.activeDocument = &kFirst;
    DocumentState state;
    state.document = &kFirst;
    state.title = "\"Doc1\"";
    state.content = first;
    state.undo.undoCount = firstUndos;
    seen.documents.push_back(state);
    // The state is used again for the second document. The first was copied into the list, so only
    // the members that differ have to be set anew.
    if (second != nullptr) {
        state.document = &kSecond;
        state.title = "\"Doc2\"";
        state.content = second;
        state.undo.undoCount = 0;
        seen.documents.push_back(state);
    }
    return seen;
}

// Only the last box decides: a Cancel followed by an OK lets the content change, while an OK box
// followed by a Cancel does not.
TEST(CancelChangesNothing, ALastBoxAnsweredCancelLeavesEveryDocumentAsItWas) {
    // The text, the buttons offered and the answer given. The buttons matter as well as the
    // answer: IDCANCEL from a box with only OK withdraws nothing.
    const ShownMessage save{"Lagre endringer?", MB_YESNOCANCEL, IDCANCEL};
    const ShownMessage refused{"Ugyldig verdi", MB_OK, IDOK};
    const ShownMessage go{"Fortsette?", MB_OKCANCEL, IDOK};
    const ShownMessage stop{"Fortsette?", MB_OKCANCEL, IDCANCEL};
    // The first document has one action to undo here. The last row therefore breaks with the
    // content still "a", as the count went from 1 to 2.
    const Observation before = Documents("a", "b");
    const struct {
        const char* name;
        std::vector<ShownMessage> shown;
        Observation after;
        std::optional<std::string> what;
    } cases[] = {
        {"no box", {}, Documents("changed", "b", 2), std::nullopt},
        {"a box answered OK", {go}, Documents("changed", "b", 2), std::nullopt},
        {"an OK box (its Escape answers Cancel)",
         {{"Ugyldig", MB_OK, IDCANCEL}},
         Documents("changed", "b", 2),
         std::nullopt},
        {"Cancel and nothing changed", {save}, before, std::nullopt},
        {"Cancel before a later answer", {stop, go}, Documents("changed", "b", 2), std::nullopt},
        {"Cancel, then the document closed",
         {save},
         Documents("a", nullptr),
         "\"Lagre endringer?\" was answered Cancel, but \"Doc2\" was closed"},
        {"Cancel after a refusal, the content changed",
         {refused, stop},
         Documents("x", "b"),
         "\"Fortsette?\" was answered Cancel, but \"Doc1\" changed (its content or undo history)"},
        {"Cancel, an action recorded",
         {save},
         Documents("a", "b", 2),
         "\"Lagre endringer?\" was answered Cancel, but \"Doc1\" changed (its content or undo "
         "history)"},
    };
    for (const auto& c : cases) {
        const std::optional<Violation> v = CancelChangesNothing(c.shown, before, c.after);
        // Once this has passed, `v` and the expected text are both there or both missing. The
        // check of `v` alone below is then enough before reading either.
        ASSERT_EQ(v.has_value(), c.what.has_value()) << c.name;
        if (!v) continue;
        EXPECT_EQ(v->invariant, Invariant::CancelChangesNothing) << c.name;
        EXPECT_EQ(v->what, *c.what) << c.name;
    }
}

// A text typed into a field of the active document's window and not yet read is read by the
// command first (one action of its own), and then the command asks: its Cancel withdraws the
// command, not the text read.
TEST(CancelChangesNothing, ATypedTextReadBeforeTheQuestionIsNoChangeOfTheCancel) {
    const ShownMessage save{"Vil du lagre endringene i vxdok1?", MB_YESNOCANCEL, IDCANCEL};
    Observation before = Documents("a", "b");
    // Set only on the observation before the step: what counts is that a text was waiting when the
    // command began.
    before.typedTextWaiting = true;
    Observation redoLeft = Documents("read", "b", 2);
    // Content and undo count are the same as in the case that passes, so only the action left to
    // redo can break it. Reading a text leaves nothing to redo.
    redoLeft.documents[0].undo.redoCount = 1;
    const struct {
        const char* name;
        Observation after;
        bool broken;
    } cases[] = {
        {"the text read as one action", Documents("read", "b", 2), false},
        {"two actions", Documents("read", "b", 3), true},
        {"an action to redo left", redoLeft, true},
        {"the other document changed", Documents("read", "changed", 2), true},
        {"the document closed", Documents("a", nullptr), true},
    };
    // One action more on the first document, 1 to 2, is the text being read. A second one, 1 to 3,
    // is the command's own, and the allowance covers neither the other document nor a closing.
    for (const auto& c : cases)
        EXPECT_EQ(CancelChangesNothing({save}, before, c.after).has_value(), c.broken) << c.name;
    // Without a text waiting the same action is the Cancel's.
    before.typedTextWaiting = false;
    // This is the observation that passed above, so the flag alone makes the difference.
    EXPECT_TRUE(CancelChangesNothing({save}, before, Documents("read", "b", 2)).has_value());
}

TEST(ClickGivesFocus, NamesEachPlaceAClickLeftWithoutTheFocus) {
    // The list holds the places clicked that did not get the focus; an empty one is kept.
    EXPECT_FALSE(ClickGivesFocus({}));
    const std::optional<Violation> v =
        ClickGivesFocus({"field spanLengthEdit", "cell 2,3 of grid 1"});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->invariant, Invariant::ClickGivesFocus);
    // Each place stands on a line of its own, indented by two spaces, in the order given.
    EXPECT_EQ(
        v->what,
        "clicked, but the focus stayed elsewhere:\n  field spanLengthEdit\n  cell 2,3 of grid 1");
}

}  // namespace
}  // namespace user_actions
