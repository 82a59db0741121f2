// A printout's values and blocks against the document it was printed from.
#include "tests/user_actions/PaperReadsAsDocument.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

const NumberSeparators kNorwegian{",", "\u00a0"};
const NumberSeparators kCSeparators{".", ","};

// The fourth member marks a number that has to read back as the stored one, with no allowance for
// rounding: "0,1" passes for 0.1f but not for 0.125.
PrintedValue Given(const char* text, double stored) {
    return {"given", text, stored, true, false};
}
// Without that mark the text may differ from the stored number by what its last decimal leaves
// unsaid. "0,12" covers 0.115 to 0.125, so 0.123 passes and 0.13 does not.
PrintedValue Result(const char* text, double stored) {
    return {"result", text, stored, false, false};
}

// One printed value, on a page that holds `page`, read under `separators`.
TEST(PaperReadsAsDocument, EachPrintedValueReadsAsItsRecord) {
    // The separators are held by reference, so each row has to name a constant that outlives the
    // table, not a temporary. The fifth member of a value marks a result that was not calculated:
    // it has to print as nothing, and "0,00" breaks the check.
    const struct {
        const char* name;
        PrintedValue value;
        const char* page;
        const NumberSeparators& separators;
        bool breaks;
    } cases[] = {
        {"a given float as the very float", Given("0,1", 0.1f), "L 0,1 mm", kNorwegian, false},
        {"a given number rounded", Given("0,1", 0.125f), "L 0,1 mm", kNorwegian, true},
        // "%.2f" leaves half a hundredth unsaid: 0.123 may print 0,12, 0.13 may not.
        {"a result within its decimals", Result("0,12", 0.123), "0,12", kNorwegian, false},
        {"a result beyond its decimals", Result("0,12", 0.13), "0,12", kNorwegian, true},
        // "%.2e": 1,23e+06 says 1 230 000 within 5 000.
        {"an exponent's decimals", Result("1,23e+06", 1234000.0), "1,23e+06", kNorwegian, false},
        {"an exponent's decimals passed", Result("1,23e+06", 1236000.0), "1,23e+06", kNorwegian,
         true},
        {"digit groups of the settings", Given("1\u00a0250", 1250.0), "1 250", kNorwegian, false},
        {"a decimal point under Norwegian settings", Given("2.5", 2.5), "2.5", kNorwegian, true},
        {"a decimal comma under C settings", Given("2,5", 2.5), "2,5", kCSeparators, true},
        {"the same under C settings", Given("2.5", 2.5), "x 2.5 mm", kCSeparators, false},
        {"a number not on the paper", Given("2,5", 2.5), "Lengde 25 mm", kNorwegian, true},
        {"a number broken over lines", Given("12\u00a0500", 12500.0), "12\n500", kNorwegian, false},
        {"the marker of no value", Result("****", 3.4e38), "****", kNorwegian, false},
        {"a utilisation beyond numbers", Result("> 100", 250.0), "> 100", kNorwegian, false},
        {"a result not calculated as a number",
         {"result", "0,00", std::nullopt, false, true},
         "0,00",
         kNorwegian,
         true},
        {"a result not calculated as nothing",
         {"result", "", std::nullopt, false, true},
         "",
         kNorwegian,
         false},
        {"a name with a point",
         {"name", "Bjelke 1.5", std::nullopt, false, false},
         "Bjelke 1.5",
         kNorwegian,
         false},
    };
    for (const auto& c : cases) {
        // Only the value is given, with no blocks and no texts that may hold a point. "Bjelke 1.5"
        // passes all the same under Norwegian settings, as it is a name printed as its record has
        // it, while the number "2.5" breaks.
        const std::optional<Violation> v =
            PaperReadsAsDocument(c.page, Paper{{c.value}, {}, {}}, c.separators);
        EXPECT_EQ(v.has_value(), c.breaks) << c.name << (v ? ": " + v->what : std::string());
        if (v) {
            EXPECT_EQ(v->invariant, Invariant::PaperReadsAsDocument) << c.name;
        }
    }
}

TEST(PaperReadsAsDocument, EveryTickedBlockIsOnThePaper) {
    // Blocks are looked for by their text, whatever section number stands before it:
    // "Materialdata" is found in "1 Materialdata". "Ikke beregnet" has no number and is found as
    // well.
    const std::string page = "1 Materialdata\n...\n2 Resultater\nIkke beregnet\n\f";
    EXPECT_FALSE(
        PaperReadsAsDocument(page, Paper{{}, {"Materialdata", "Ikke beregnet"}, {}}, kNorwegian));
    const std::optional<Violation> v =
        PaperReadsAsDocument(page, Paper{{}, {"Materialdata", "Geometri"}, {}}, kNorwegian);
    // Ends the test when there is no violation, as the next line reads it. The message has to name
    // the block that is missing, not the one found.
    ASSERT_TRUE(v);
    EXPECT_NE(v->what.find("\"Geometri\""), std::string::npos) << v->what;
}

// Under Norwegian settings a number with a decimal point anywhere on the paper breaks it, but
// where a point belongs: a date, a dotted row (a version, a clause), a file's name, the texts
// that may hold one where they stand.
TEST(PaperReadsAsDocument, NoDecimalPointOnANorwegianPaper) {
    // One point between digits is what breaks: "18.12.2026" and "6.1.2" have more and pass, but
    // "07.30" has just one and has to be listed. A section number passes with its heading on the
    // same line or the next, as "2.1" before "Geometri grafisk", while "2.5" between "Lengde" and
    // "mm" is a value and breaks.
    const struct {
        const char* page;
        std::vector<std::string> textsWithPoints;
        bool breaks;
    } cases[] = {
        {"Spenning 12.5 N/mm2", {}, true},
        {"(6.24)", {}, true},
        {"M = -1.25e+03", {}, true},
        {"Dato 18.12.2026 kl. 07.30", {"07.30"}, false},
        {"EN 1995-1-1:2004 versjon 6.1.2", {}, false},
        {"/tmp/x/saved-as-1.5.vxt", {}, false},
        {"Prosjekt Hall 2.5", {"Hall 2.5"}, false},
        {"Spenning 12,5 N/mm2", {}, false},
        {"1. Materialdata\n2.1\nGeometri grafisk\f2.1 Geometri grafisk", {}, false},
        {"Lengde\n2.5\nmm", {}, true},
    };
    for (const auto& c : cases) {
        const std::optional<Violation> v =
            PaperReadsAsDocument(c.page, Paper{{}, {}, c.textsWithPoints}, kNorwegian);
        EXPECT_EQ(v.has_value(), c.breaks) << c.page << (v ? ": " + v->what : std::string());
        // The same page has to pass under C settings, where the point is the decimal separator.
        // This shows that the settings decide, not the page.
        EXPECT_FALSE(PaperReadsAsDocument(c.page, Paper{{}, {}, c.textsWithPoints}, kCSeparators))
            << c.page;
    }
}

}  // namespace
}  // namespace user_actions
