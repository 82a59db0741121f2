// The verdict of a command given with a typed text waiting, and the script lines of such steps.
#include "tests/user_actions/CommandsWithTypedText.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

const int kDocument = 0;

// One document, saved ("c0" in its file); after the step it holds `content` with its file
// holding `file`, or it is closed.
Observation Seen(std::optional<std::pair<const char*, const char*>> contentAndFile,
                 bool modified = false, int undoCount = 0) {
    Observation seen;
    seen.activeDocument = &kDocument;
    if (contentAndFile)
        seen.documents.push_back({&kDocument,
                                  "\"a\"",
                                  contentAndFile->first,
                                  contentAndFile->second,
                                  modified,
                                  UndoMark{undoCount, 0},
                                  {}});
    return seen;
}

TypedCommand Typed(const char* command, const char* before, const char* given,
                   std::optional<std::string> stored, const char* shown, int questions = 0,
                   int otherMessages = 0) {
    TypedCommand t;
    t.command = command;
    t.storedBefore = before;
    // A field gives the number the document holds beside its text.
    const std::optional<double> number = stored ? ReadNumber(*stored) : std::nullopt;
    t.value = {"field spanLengthEdit", given, std::move(stored), number, shown};
    t.typed = true;
    t.questions = questions;
    t.otherMessages = otherMessages;
    return t;
}

TEST(CommandsFollowTypedText, TheTextReadBeforeTheCommandOrRefusedWithNothingChanged) {
    using Both = std::pair<const char*, const char*>;
    const struct {
        const char* name;
        TypedCommand played;
        Observation after;
        const char* broken;  // the kind of breach, or null
    } cases[] = {
        {"Ctrl+S: the text read and saved", Typed("Ctrl+S", "4", "4,5", "4,5", "4,5"),
         Seen(Both{"c1", "c1"}, false, 1), nullptr},
        {"Ctrl+S: the file saved before the text was read",
         Typed("Ctrl+S", "4", "4,5", "4,5", "4,5"), Seen(Both{"c1", "c0"}, true, 1),
         "saved before read"},
        {"Ctrl+S: a cell that shows the text typed, which the document never got",
         Typed("Ctrl+S", "4,0", "4,5", "4,5", "4,5"), Seen(Both{"c0", "c0"}), "kept unread"},
        {"Fil > Lagre: the text left unread in the field",
         Typed("Fil > Lagre", "4", "4,5", "4", "4,5"), Seen(Both{"c0", "c0"}), "kept unread"},
        {"Beregn: a text refused with its message, kept, nothing changed",
         Typed("Beregn", "4", "abc", "4", "abc", 0, 1), Seen(Both{"c0", "c0"}), nullptr},
        {"Fil > Lagre: refused, the field shows the stored value again",
         Typed("Fil > Lagre", "4", "abc", "4", "4", 0, 1), Seen(Both{"c0", "c0"}), nullptr},
        {"Beregn: refused, but the field shows neither the text nor the stored value",
         Typed("Beregn", "4", "abc", "4", "", 0, 1), Seen(Both{"c0", "c0"}), "refused and lost"},
        {"Fil > Skriv ut: refused, but the document changed",
         Typed("Fil > Skriv ut", "4", "-1", "4", "-1", 0, 1), Seen(Both{"c1", "c0"}, true, 1),
         "refused but changed"},
        {"Fil > Lukk answered No: closed after the question",
         Typed("Fil > Lukk answered No", "4", "5", std::nullopt, "", 1), Seen(std::nullopt),
         nullptr},
        {"Fil > Lukk answered No: closed unasked, the text lost",
         Typed("Fil > Lukk answered No", "4", "5", std::nullopt, ""), Seen(std::nullopt),
         "closed unasked"},
        {"Fil > Lukk answered No: the number it held typed again needs no question",
         Typed("Fil > Lukk answered No", "4", "4,0", std::nullopt, ""), Seen(std::nullopt),
         nullptr},
        {"Fil > Lukk answered Cancel: read, asked, kept open",
         Typed("Fil > Lukk answered Cancel", "4", "5", "5", "5", 1),
         Seen(Both{"c1", "c0"}, true, 1), nullptr},
        {"Fil > Lukk answered Cancel: read, but not asked",
         Typed("Fil > Lukk answered Cancel", "4", "5", "5", "5"), Seen(Both{"c1", "c0"}, true, 1),
         "not asked"},
        {"Beregn: the window closed", Typed("Beregn", "4", "5", std::nullopt, ""),
         Seen(std::nullopt), "closed"},
    };
    for (const auto& c : cases) {
        const auto v = CommandsFollowTypedText(c.played, Seen(std::pair{"c0", "c0"}), c.after);
        if (c.broken == nullptr) {
            EXPECT_FALSE(v.has_value()) << c.name << ": " << (v ? v->what : "");
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->invariant, Invariant::CommandsFollowTypedText) << c.name;
        EXPECT_EQ(v->kind, c.broken) << c.name << ": " << v->what;
    }
    // Nothing typed (a cell that opens no editor): nothing to check.
    EXPECT_FALSE(
        CommandsFollowTypedText(std::nullopt, Seen(std::pair{"c0", "c0"}), Seen(std::nullopt))
            .has_value());
}

// A changed document closed with a text waiting: a text that leaves it as it is keeps it one to
// save, so a close that does not ask loses it; a text that changes it again may give it back what
// its file holds (the value it had there typed again), and the document then closes unasked.
TEST(CommandsFollowTypedText, AChangedDocumentClosesUnaskedOnlyWhenTheTextMayGiveItsFileBack) {
    const Observation changed = Seen(std::pair{"c1", "c0"}, true, 1);
    const struct {
        const char* name;
        TypedCommand played;
        bool broken;
    } cases[] = {
        {"the number it holds typed again, closed unasked",
         Typed("Fil > Lukk answered No", "4", "4,0", std::nullopt, ""), true},
        {"the number it holds typed again, asked",
         Typed("Fil > Lukk answered No", "4", "4,0", std::nullopt, "", 1), false},
        {"another number typed, closed unasked",
         Typed("Fil > Lukk answered No", "4", "3", std::nullopt, ""), false},
    };
    for (const auto& c : cases) {
        const auto v = CommandsFollowTypedText(c.played, changed, Seen(std::nullopt));
        EXPECT_EQ(v.has_value(), c.broken) << c.name << ": " << (v ? v->what : "");
        if (v) {
            EXPECT_EQ(v->kind, "closed unasked") << c.name;
        }
    }
}

// A close given with a text typed into one of the document's two windows: the text is read and the
// window closes, the document stays open in the other without a question. With no other window a
// document the text changed that stays open unasked is a close that went without it.
TEST(CommandsFollowTypedText, AWindowClosedBesideAnotherOnItsDocumentAsksNothing) {
    const Observation unchanged = Seen(std::pair{"c0", "c0"});
    const Observation changed = Seen(std::pair{"c1", "c0"}, true, 1);
    TypedCommand closed = Typed("Fil > Lukk answered Cancel", "4", "3", "3", "");
    closed.otherWindows = 1;
    EXPECT_FALSE(CommandsFollowTypedText(closed, unchanged, changed).has_value());
    closed.otherWindows = 0;
    const auto v = CommandsFollowTypedText(closed, unchanged, changed);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->kind, "not asked");
}

TEST(CommandsFollowTypedText, EachCommandReadsBackAsWritten) {
    for (const std::string& command : TypedTextCommands()) {
        UserStep field;
        field.kind = StepKind::TypeFieldThen;
        field.target = "spanLengthEdit";
        field.text = "0,25";
        field.command = command;
        UserStep cell;
        cell.kind = StepKind::TypeCellThen;
        cell.text = "300";
        cell.grid = 2, cell.row = 1, cell.column = 3;
        cell.command = command;
        EXPECT_EQ(ToLine(field), "type \"0,25\" into field spanLengthEdit then " + command);
        EXPECT_EQ(ToLine(cell), "type \"300\" into cell 1,3 of grid 2 then " + command);
        for (const UserStep& step : {field, cell}) {
            const std::optional<UserStep> read = FromLine(ToLine(step));
            ASSERT_TRUE(read.has_value()) << ToLine(step);
            EXPECT_EQ(*read, step) << ToLine(step);
        }
    }
    EXPECT_FALSE(FromLine("type \"1\" into field x then Fil > Lukk answered Yes"));
    EXPECT_FALSE(FromLine("type \"1\" into cell 1,1 of grid 1 then"));
}

}  // namespace
}  // namespace user_actions
