// The invariants' verdicts over what the driver saw: each passes what a user relies on and names
// what breaks it.
#include "tests/user_actions/Invariants.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace user_actions {
namespace {

TEST(ReadNumber, ReadsWhatUsersWriteAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {{"3", 3.0},      {"3,5", 3.5},   {"3.5", 3.5},  {"-2", -2.0}, {" 7 ", 7.0},
                 {"1e3", 1000.0}, {"2E-2", 0.02}, {",5", 0.5},   {"", {}},     {"-", {}},
                 {"3;2", {}},     {"1,2,3", {}},  {"1.5.5", {}}, {"12a", {}},  {"abc", {}},
                 {"1e", {}},      {"--1", {}},    {"C24", {}},   {"+4", 4.0},  {"0.1", 0.1}};
    // The same under the users' settings, where the C library writes a decimal comma: the
    // programs set the process's locale so.
    const std::string was = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"C", "nb_NO.UTF-8"}) {
        const bool set = std::setlocale(LC_NUMERIC, locale) != nullptr;
        for (const auto& c : cases)
            EXPECT_EQ(ReadNumber(c.text), c.number)
                << c.text << " under " << locale << (set ? "" : " (not installed)");
    }
    std::setlocale(LC_NUMERIC, was.c_str());
}

TEST(SaysTheSame, TheSameTextOrTheSameNumberWithinTheShownDecimals) {
    const struct {
        const char* given;
        const char* stored;
        bool same;
    } cases[] = {{"3,5", "3.50", true},
                 {"3.5", "3.5", true},
                 {"0.001", "0.00", true},
                 {"3,57", "3.6", true},
                 {"3,5", "35", false},
                 {"3;2", "32", false},
                 {"3.7", "4.0", false},
                 {"", "0", false},
                 {"", "", true},
                 {"abc", "abc", true},
                 {"1e3", "1000", true},
                 {"-2", "2", false},
                 {"99999999999999999999", "100000002004087734272.00", true}};
    for (const auto& c : cases)
        EXPECT_EQ(SaysTheSame(c.given, c.stored), c.same) << c.given << " / " << c.stored;
}

Observation Seen(std::string content, std::size_t messages, int undoCount = 1) {
    static const int document = 0;
    Observation seen;
    seen.activeDocument = &document;
    seen.messages = messages;
    DocumentState state;
    state.document = &document;
    state.title = "\"Doc1\"";
    state.content = std::move(content);
    state.reference = "file";
    state.modified = state.content != "file";
    state.undo.undoCount = undoCount;
    seen.documents.push_back(state);
    return seen;
}

Entry Typed(const char* given, const char* stored) {
    return Entry{{{"field lengthEdit", given, std::string(stored), std::nullopt, std::nullopt}}};
}

TEST(HoldsTheNumber, TheGivenNumberAsAFloatKeepsIt) {
    EXPECT_TRUE(HoldsTheNumber("3,7", 3.7f));
    EXPECT_TRUE(HoldsTheNumber("1e20", 1e20f));
    EXPECT_FALSE(HoldsTheNumber("3.7", 4.0));
    EXPECT_FALSE(HoldsTheNumber("abc", 0.0));
}

TEST(StoredAsGiven, StoredAsTypedOrRefusedWithAMessageAndNothingChanged) {
    const Observation before = Seen("file", 0);
    EXPECT_FALSE(StoredAsGiven(Typed("3,5", "3.50"), before, Seen("typed", 0, 2)));
    EXPECT_FALSE(StoredAsGiven(Typed("3;2", "2.00"), before, Seen("file", 1)));
    const std::optional<Violation> dropped =
        StoredAsGiven(Typed("3;2", "32.00"), before, Seen("typed", 0, 2));
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->invariant, Invariant::StoredAsGiven);
    EXPECT_EQ(dropped->what,
              "not stored as given, and no message:\n  field lengthEdit: given \"3;2\", holds "
              "\"32.00\"");
    EXPECT_TRUE(StoredAsGiven(Typed("3;2", "2.00"), before, Seen("typed", 1, 2)));
    EXPECT_TRUE(StoredAsGiven(Typed("3;2", "2.00"), before, Seen("file", 1, 2)));
}

TEST(ModifiedExactlyWhenChanged, NamesTheDocumentThatSaysOtherwise) {
    Observation seen = Seen("typed", 0);
    EXPECT_FALSE(ModifiedExactlyWhenChanged(seen));
    seen.documents[0].modified = false;
    const std::optional<Violation> v = ModifiedExactlyWhenChanged(seen);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->what,
              "\"Doc1\" says unmodified, but a save now gives other content than its file");
}

TEST(ActsOnItsWindow, AnotherDocumentChangedOrBroughtForward) {
    static const int other = 0;
    Observation before = Seen("file", 0);
    DocumentState second = before.documents[0];
    second.document = &other;
    second.title = "\"Doc2\"";
    before.documents.push_back(second);
    Observation after = before;
    EXPECT_FALSE(ActsOnItsWindow(StepKind::TypeField, before, after));
    after.documents[1].content = "typed";
    ASSERT_TRUE(ActsOnItsWindow(StepKind::TypeField, before, after));
    EXPECT_EQ(ActsOnItsWindow(StepKind::TypeField, before, after)->what,
              "\"Doc2\" changed, though the step was given in another window");
    after = before;
    after.activeDocument = &other;
    EXPECT_TRUE(ActsOnItsWindow(StepKind::Undo, before, after));
    EXPECT_FALSE(ActsOnItsWindow(StepKind::SwitchWindow, before, after));
}

TEST(ReopenShowsSameInputs, NamesEachInputShownOtherwise) {
    const ShownInputs before = {{"field a", "1.00"}, {"field b", "C24"}};
    EXPECT_FALSE(ReopenShowsSameInputs(before, before));
    // A field the reopened form does not show is not compared.
    EXPECT_FALSE(ReopenShowsSameInputs(before, {{"field b", "C24"}, {"field c", "2"}}));
    const std::optional<Violation> v =
        ReopenShowsSameInputs(before, {{"field a", "1.00"}, {"field b", "C30"}});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->what,
              "the reopened document shows other inputs:\n  field b: \"C24\" before, \"C30\" "
              "after");
}

}  // namespace
}  // namespace user_actions
