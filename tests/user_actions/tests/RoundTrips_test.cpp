// The verdict over round trips: each kind of trip passes when it comes back and is caught, named
// by its kind, when it does not.
#include "tests/user_actions/RoundTrips.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

// One trip with a fixed place. `from` is what stood there at the start and `back` what stood there
// at the end; the two last arguments matter only to some kinds and default to no new action and
// nothing told.
RoundTrip Trip(RoundTrip::Kind kind, std::string from, std::string back, int newActions = 0,
               std::vector<std::string> told = {}) {
    RoundTrip trip;
    trip.kind = kind;
    trip.where = "somewhere";
    trip.from = std::move(from);
    trip.back = std::move(back);
    trip.newActions = newActions;
    trip.told = std::move(told);
    return trip;
}

TEST(RoundTrips, EachKindIsCaughtOnlyWhenItDoesNotComeBack) {
    using Kind = RoundTrip::Kind;
    // Most rows compare `from` with `back`, but two kinds look further. Pasting back may record no
    // action or one, and two break it under a kind of their own even when the content is the same.
    // Choosing back may end at another value, "k1" to "k2", if the program told of the change.
    const struct {
        const char* name;
        RoundTrip trip;
        const char* caught;  // the violation's kind, or null for none
    } cases[] = {
        {"pasted back unchanged", Trip(Kind::CopyPasteBack, "a2.345", "a2.345", 1), nullptr},
        {"pasted back, nothing to undo", Trip(Kind::CopyPasteBack, "a", "a", 0), nullptr},
        {"pasted back rounded", Trip(Kind::CopyPasteBack, "a2.345", "a2.35", 1),
         "copy and paste back"},
        {"pasted back in two actions", Trip(Kind::CopyPasteBack, "a", "a", 2),
         "copy and paste back (actions)"},
        {"chosen back unchanged", Trip(Kind::ChooseBack, "C24", "C24"), nullptr},
        {"chosen back, another value told", Trip(Kind::ChooseBack, "k1", "k2", 0, {"changed k"}),
         nullptr},
        {"chosen back, another value untold", Trip(Kind::ChooseBack, "k1", "k2"),
         "choose and choose back"},
        {"undone to the file", Trip(Kind::UndoToSavePoint, "file", "file"), nullptr},
        {"undone to other content", Trip(Kind::UndoToSavePoint, "file", "fil3"),
         "undo to the save point"},
        {"redone to what it was", Trip(Kind::RedoAll, "x", "x"), nullptr},
        {"redone to less", Trip(Kind::RedoAll, "xy", "x"), "redo all"},
        {"printed the same", Trip(Kind::Printout, "Spenn 4,5 m", "Spenn 4,5 m"), nullptr},
        {"printed another span", Trip(Kind::Printout, "Spenn 4,5 m", "Spenn 7 m"),
         "printout after reopen"},
    };
    for (const auto& c : cases) {
        // Each trip is judged alone, in a list of one, so no other trip can decide the verdict.
        const std::optional<Violation> v = RoundTripsComeBack({c.trip});
        if (c.caught == nullptr) {
            EXPECT_FALSE(v.has_value()) << c.name << ": " << (v ? v->what : "");
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->invariant, Invariant::RoundTripComesBack) << c.name;
        EXPECT_EQ(v->kind, c.caught) << c.name;
    }
}

TEST(RoundTrips, TheFirstTripThatFailsIsTheOneNamed) {
    // The first trip comes back, so the verdict has to go on past it and name the second.
    const std::optional<Violation> v =
        RoundTripsComeBack({Trip(RoundTrip::Kind::UndoToSavePoint, "same", "same"),
                            Trip(RoundTrip::Kind::RedoAll, "before", "after")});
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->kind, "redo all");
    // No trips made is no violation.
    EXPECT_TRUE(RoundTripsComeBack({}) == std::nullopt);
}

TEST(RoundTrips, TheDifferenceNamesItsPlaceAndBothSides) {
    EXPECT_EQ(FirstDifference("abc", "abc"), "no difference");
    // The literals are split because a hex escape takes every hex digit that follows: "\x01c"
    // would be read as one character. The place counts from 0, so byte 2 is the third, and the
    // lengths of both sides come after it. An unprintable byte is shown as its escape.
    EXPECT_EQ(FirstDifference("ab\x01"
                              "c",
                              "ab\x02"
                              "c"),
              "first at byte 2 of 4/4: \"ab\\x01c\" then, \"ab\\x02c\" after");
    // When one side is the start of the other, the difference is where the shorter one ends: byte
    // 2 of lengths 3 and 2.
    EXPECT_EQ(FirstDifference("abc", "ab"), "first at byte 2 of 3/2: \"abc\" then, \"ab\" after");
}

// A status word that only lost its results bits is put aside where it is the first difference.
TEST(RoundTrips, AStatusWordThatLostResultsIsPutAsideOnlyWhereItIsTheFirstDifference) {
    // An empty comment (its length, 0), the status word, then the records.
    const std::string from = std::string("\x00\x05\x01\x00\x00", 5) + "records";
    // The word is stored with its lowest byte first, after the one byte of the comment's length:
    // 04 01 00 00 is 0x104, where `from` has 05 01 00 00, 0x105. The length 5 has to be given, as
    // the zero bytes would otherwise end the text at once.
    const std::string results = std::string("\x00\x04\x01\x00\x00", 5) + "records";
    // The word is put aside here too, but "recordz" stays as it is, so the changed input is still
    // found as a difference.
    const std::string input = std::string("\x00\x04\x01\x00\x00", 5) + "recordz";
    // The word is 0x005. Its lowest byte equals that of 0x105, so the first difference falls
    // inside the word, at byte 2, and the word's start at byte 1 has to be worked out from there.
    const std::string higher = std::string("\x00\x05\x00\x00\x00", 5) + "records";
    const struct {
        const char* what;
        std::string back;
        std::int32_t is;
        std::string expected;
    } cases[] = {
        {"the word alone lost a bit", results, 0x104, from},
        {"an input changed beside it", input, 0x104, std::string(from, 0, 5) + "recordz"},
        {"the word is not what the document says", results, 0x4, results},
        // 0x105 and 0x005 differ first in their second byte.
        {"the word differs first in its second byte", higher, 0x5, from},
    };
    // 0x105 is the status word at the start of the trip and `c.is` the one the document has now.
    // If `back` does not hold `c.is` at that place, as with 0x4 against the stored 0x104, it is
    // returned unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(WithStatusWordOf(from, c.back, 0x105, c.is), c.expected) << c.what;
}

// The save point the driver keeps from its observations: where the history stood when the
// content was its file's, out of reach once the content changed while the history stood still or
// was cleared.
TEST(RoundTrips, TheSavePointFollowsOnlyChangesTheHistoryHolds) {
    // Only the addresses are used, as the identity of the newest action in the history; null
    // stands for an empty history.
    const int actionA = 0, actionB = 0;
    // A document with its content, the content of its file, and a history of `count` actions
    // ending in `newest`. The save point is known afresh whenever the first two are equal.
    const auto state = [](const char* content, const char* file, int count, const void* newest) {
        DocumentState s;
        s.content = content;
        s.reference = file;
        s.undo = UndoMark{count, 0, newest, nullptr};
        return s;
    };
    // The save point of a file whose content was seen with an empty history: no actions, and so no
    // newest one.
    const std::optional<FileState> saved = FileState{0, nullptr};
    // Two rows go from one action to none. With the content back at "c0", the file's, the save
    // point stands; with "r1" the history was cleared under a changed content, and the point is
    // lost. Once lost it stays so while the content differs from the file's, even if an action is
    // recorded.
    const struct {
        const char* name;
        std::optional<FileState> known;
        std::optional<DocumentState> previous;
        DocumentState now;
        std::optional<FileState> expected;
    } cases[] = {
        {"first seen as its file", std::nullopt, std::nullopt, state("c0", "c0", 0, nullptr),
         saved},
        {"an action away from the file", saved, state("c0", "c0", 0, nullptr),
         state("c1", "c0", 1, &actionA), saved},
        {"saved after an action", saved, state("c1", "c0", 1, &actionA),
         state("c1", "c1", 1, &actionA), FileState{1, &actionA}},
        {"the comment edited, no action", saved, state("c0", "c0", 0, nullptr),
         state("n0", "c0", 0, nullptr), std::nullopt},
        {"a change beside the history after an action", saved, state("c1", "c0", 1, &actionA),
         state("n1", "c0", 1, &actionA), std::nullopt},
        {"out of reach stays out of reach", std::nullopt, state("n0", "c0", 0, nullptr),
         state("n1", "c0", 1, &actionB), std::nullopt},
        {"nothing changed", saved, state("c1", "c0", 1, &actionA), state("c1", "c0", 1, &actionA),
         saved},
        {"undone back to the file", saved, state("c1", "c0", 1, &actionA),
         state("c0", "c0", 0, nullptr), saved},
        {"a calculation that cleared the history", saved, state("c1", "c0", 1, &actionA),
         state("r1", "c0", 0, nullptr), std::nullopt},
        {"a calculation of the file's inputs", saved, state("c0", "c0", 0, nullptr),
         state("r0", "c0", 0, nullptr), std::nullopt},
    };
    for (const auto& c : cases) {
        // A first observation has none before it, which the function takes as a null pointer.
        const std::optional<FileState> got =
            FollowFileState(c.known, c.previous ? &*c.previous : nullptr, c.now);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace user_actions
