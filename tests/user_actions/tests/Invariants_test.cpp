// The invariants' verdicts over what the driver saw: each passes what a user relies on and names
// what breaks it; and the rules they are checked by (results compared, the timber tables).
#include "tests/user_actions/Invariants.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <string>

#include "tests/user_actions/FreshResults.h"
#include "tests/user_actions/TimberMaterialRules.h"

namespace user_actions {
namespace {

TEST(ReadNumber, ReadsWhatUsersWriteAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {{"3", 3.0},    {"3,5", 3.5},        {"3.5", 3.5},          {"-2", -2.0},
                 {" 7 ", 7.0},  {"1e3", 1000.0},     {"2E-2", 0.02},        {",5", 0.5},
                 {"", {}},      {"-", {}},           {"3;2", {}},           {"1,2,3", {}},
                 {"1.5.5", {}}, {"12a", {}},         {"abc", {}},           {"1e", {}},
                 {"--1", {}},   {"C24", {}},         {"+4", 4.0},           {"0.1", 0.1},
                 {"+2,5", 2.5}, {"1e999", HUGE_VAL}, {"-1e999", -HUGE_VAL}, {"1e-999", 0.0}};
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

// The program under test runs in the driver's process with the user's Norwegian settings, whose
// decimal comma the C library then reads and writes: the driver's numbers do not follow it.
TEST(ReadNumber, ReadsAndWritesTheSameUnderNorwegianSettings) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "nb_NO.UTF-8"), nullptr)
        << "setup.sh makes the nb_NO.UTF-8 locale";
    EXPECT_EQ(ReadNumber("0.1"), 0.1);
    EXPECT_EQ(ReadNumber("0,25"), 0.25);
    EXPECT_EQ(ReadNumber("+4"), 4.0);
    EXPECT_EQ(NumberText(0.1), "0.1");
    EXPECT_EQ(NumberText(-1250.5), "-1250.5");
    EXPECT_TRUE(HoldsTheNumber("0.1", 0.1));
    EXPECT_EQ(ReadNumber("-0,230"), -0.23);
    EXPECT_EQ(ReadNumber("+4,5e1"), 45.0);
    // Out of range as the C library reads it: an infinity.
    EXPECT_EQ(ReadNumber("1e400"), HUGE_VAL);
    std::setlocale(LC_ALL, before.c_str());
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

// A new user-defined section is made in the user's table, whose window comes forward with it (or
// is made for it) to be filled in there: that table may change and become active; another
// project may not, nor may a step that makes no section bring the table forward.
TEST(ActsOnItsWindow, TheTableANewUserSectionIsMadeInMayComeForward) {
    static const int project = 0, other = 0, table = 0, made = 0;
    const auto state = [](const void* document, const char* title, bool isTable) {
        DocumentState s;
        s.document = document;
        s.title = title;
        s.content = "file";
        s.table = isTable;
        return s;
    };
    Observation before;
    before.activeDocument = &project;
    before.documents = {state(&project, "\"vxdok2\"", false), state(&other, "\"vxdok1\"", false),
                        state(&table, "\"Egendef1\"", true)};
    const struct {
        const char* name;
        bool makesSection;
        const void* active;   // after the step
        const void* changed;  // the document whose content the step changed, or null
        bool newTable;        // a table made by the step, shown active
        const char* broken;   // what the verdict says, or null
    } cases[] = {
        {"the open table comes forward with the section", true, &table, &table, false, nullptr},
        {"the section set on the geometry, the table hidden", true, &project, &table, false,
         nullptr},
        {"a table made for the section comes forward", true, &made, nullptr, true, nullptr},
        {"the step's own document changed", true, &project, &project, false, nullptr},
        {"another project comes forward", true, &other, nullptr, false,
         "another document's window became active: \"vxdok1\" instead of \"vxdok2\""},
        {"a table the section was not made in comes forward", true, &table, nullptr, false,
         "another document's window became active: \"Egendef1\" instead of \"vxdok2\""},
        {"another project changed", true, &project, &other, false,
         "\"vxdok1\" changed, though the step was given in another window"},
        {"a table brought forward by a step that makes no section", false, &table, nullptr, false,
         "another document's window became active: \"Egendef1\" instead of \"vxdok2\""},
        {"a table changed by a step that makes no section", false, &project, &table, false,
         "\"Egendef1\" changed, though the step was given in another window"},
    };
    for (const auto& c : cases) {
        Observation after = before;
        after.activeDocument = c.active;
        for (DocumentState& s : after.documents)
            if (s.document == c.changed) s.content = "a new section";
        if (c.newTable) after.documents.push_back(state(&made, "\"Egendef2\"", true));
        const std::optional<Violation> v =
            ActsOnItsWindow(StepKind::ClickTool, before, after, c.makesSection);
        if (c.broken == nullptr) {
            EXPECT_EQ(v, std::nullopt) << c.name << ": " << (v ? v->what : "");
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->invariant, Invariant::ActsOnItsWindow) << c.name;
        EXPECT_EQ(v->what, c.broken) << c.name;
    }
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

TEST(ResultsAreFresh, NamesEachResultAFreshCalculationGivesOtherwise) {
    Observation after = Seen("file", 0);
    EXPECT_FALSE(ResultsAreFresh(after));
    after.staleResults = {"member 1 column 10: holds 0.071, a fresh calculation gives 0.089"};
    const std::optional<Violation> v = ResultsAreFresh(after);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->invariant, Invariant::ResultsAreFresh);
    EXPECT_EQ(v->what,
              "a result held as valid is not what its inputs give:\n  member 1 column 10: holds "
              "0.071, a fresh calculation gives 0.089");
}

TEST(SameResult, EqualWithinWhatAFloatKeepsOfTheSum) {
    const double nan = std::nan("");
    const double huge = 3.4028234663852886e38;  // the largest float: a check not made
    const struct {
        double held;
        double fresh;
        bool same;
    } cases[] = {{0.0710584968, 0.0710584968, true},
                 {0.0710584968, 0.0888231248, false},
                 {1000.0, 1000.0009, true},
                 {1000.0, 1000.002, false},
                 {-5.0, 5.0, false},
                 {1e-12, -3e-11, true},
                 {0.0, 1e-6, false},
                 {huge, huge, true},
                 {huge, 1.0, false},
                 {nan, nan, true},
                 {nan, 0.0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(SameResult(c.held, c.fresh), c.same) << c.held << " / " << c.fresh;
}

TEST(TimberMaterialRules, TheRowsAndFactorsOfTheStandards) {
    // Rows of EN 338 and EN 1194 (f_m,k, f_c,90,k,
    // E_0,mean, rho_k, rho_mean), and 0 outside a table.
    const struct {
        int kind;
        int classIndex;
        std::array<double, 5> values;
    } rows[] = {{0, 0, {14, 2.0, 7000, 290, 350}},
                {0, 5, {24, 2.5, 11000, 350, 420}},
                {0, 11, {50, 3.2, 16000, 460, 550}},
                {1, 0, {30, 8.0, 10000, 530, 640}},
                {1, 5, {70, 13.5, 20000, 900, 1080}},
                {2, 0, {24, 2.4, 11600, 350, 0}},
                {2, 4, {24, 2.7, 11600, 380, 0}},
                {2, 7, {36, 3.6, 14700, 450, 0}},
                {2, 8, {0, 0, 0, 0, 0}},
                {1, 6, {0, 0, 0, 0, 0}}};
    const int columns[] = {8, 12, 15, 18, 21};
    for (const auto& row : rows)
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(TimberClassValue(row.kind, row.classIndex, columns[i]), row.values[i])
                << "kind " << row.kind << " class " << row.classIndex << " column " << columns[i];
    EXPECT_EQ(TimberClassValue(3, 0, 8), std::nullopt);
    EXPECT_EQ(TimberClassValue(0, 5, 6), std::nullopt);
    // EN 1995-1-1 Table 2.3 and the Norwegian annex.
    EXPECT_EQ(TimberGammaM(0, 0), 1.3);
    EXPECT_EQ(TimberGammaM(0, 1), 1.25);
    EXPECT_EQ(TimberGammaM(1, 1), 1.25);
    EXPECT_EQ(TimberGammaM(2, 0), 1.25);
    EXPECT_EQ(TimberGammaM(2, 1), 1.15);
    EXPECT_EQ(TimberGammaM(4, 1), std::nullopt);
}

// The statics E = E_0,mean / ((1 + k_def) gamma_M), k_def 0.6, 0.8, 2.0 in service classes 1-3
// (EN 1995-1-1 Table 3.2); no rule for the panels and steel, an unknown service class or no
// gamma_M.
TEST(TimberMaterialRules, StaticsEFromTheMeanModulusServiceClassAndGammaM) {
    const struct {
        int kind, service;
        double e0mean, gammaM;
        std::optional<double> e;
    } cases[] = {
        {0, 0, 11000, 1.25, 11000 / (1.6 * 1.25)},  // C24, service class 1: 5500
        {0, 1, 11000, 1.3, 11000 / (1.8 * 1.3)},    // 4700.85
        {2, 2, 12600, 1.15, 12600 / (3.0 * 1.15)},  // GL28h, service class 3: 3652.17
        {1, 2, 9000, 1.25, 9000 / (3.0 * 1.25)},    // a typed E_0,mean: 2400
        {0, 2, -0.0, 1.25, -0.0},
        {4, 0, 11000, 1.2, std::nullopt},
        {0, 3, 11000, 1.25, std::nullopt},
        {0, 0, 11000, 0.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> e = TimberStaticsE(c.kind, c.service, c.e0mean, c.gammaM);
        ASSERT_EQ(e.has_value(), c.e.has_value()) << "kind " << c.kind << " sc " << c.service;
        if (e) {
            EXPECT_NEAR(*e, *c.e, 1e-9) << "kind " << c.kind << " sc " << c.service;
        }
    }
}

// gamma_M after a kind change: the new kind's own (EN 1995-1-1 Table 2.3, Norwegian annex: 1.25
// solid timber, 1.15 glulam), or the user's value kept as typed; a kind's own left behind by a
// kind change is stale, and so is a typed value the new kind's own took the place of.
TEST(TimberMaterialRules, GammaMFollowsTheKindOrStaysTheUsers) {
    const struct {
        const char* what;
        int wasKind;
        double was;
        int kind;
        double held;
        bool follows;
    } cases[] = {
        {"the new kind's own", 0, 1.25, 2, 1.15, true},
        {"the old kind's own left behind", 2, 1.15, 0, 1.15, false},
        {"a typed value kept", 0, 1.3, 2, 1.3, true},
        {"a typed 0.1 kept into hardwood", 0, 0.1, 1, 0.1, true},
        {"a typed value changed to another", 0, 1.3, 2, 1.2, false},
        {"a typed value dropped for the new kind's own", 0, 1.3, 2, 1.15, false},
        {"a typed value that is the new kind's own kept", 0, 1.15, 2, 1.15, true},
        {"a panel's value left for timber", 4, 1.15, 0, 1.15, false},
        {"a kind without rules", 0, 1.25, 4, 1.0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GammaMFollows(c.wasKind, 1, c.was, c.kind, 1, c.held), c.follows) << c.what;
    // A panel kind whose own gamma_M the program tells (particleboard, 1.3 under the annex).
    const struct {
        const char* what;
        double was;
        double held;
        bool follows;
    } panelToGlulam[] = {
        {"a value typed for the panel kept", 1.26, 1.26, true},
        {"a value typed for the panel dropped for glulam's own", 1.26, 1.15, false},
        {"the panel's own left behind", 1.3, 1.3, false},
        {"the panel's own followed by glulam's", 1.3, 1.15, true},
    };
    for (const auto& c : panelToGlulam)
        EXPECT_EQ(GammaMFollows(6, 1, c.was, 2, 1, c.held, 1.3), c.follows) << c.what;
}

}  // namespace
}  // namespace user_actions
