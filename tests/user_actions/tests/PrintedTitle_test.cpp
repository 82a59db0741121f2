// What must name the document on its printout, by the report flags of the page set-up (bit 9 the
// heading on the front page, 14 the path on the front page, 20 the heading in the page header,
// 28 the path in the footer; a front page only with one of bits 6-8 or 10-14), and the verdict
// over a printout's text.
#include "tests/user_actions/PrintedTitle.h"

#include <gtest/gtest.h>

#include "tests/user_actions/OutputChecks.h"

namespace user_actions {
namespace {

TEST(PrintedTitle, TheFlagsSayWhatNamesTheDocument) {
    const std::int32_t standard = 125796318;  // the page-layout store's default flags
    const std::string header = "Bjelke over stue";
    const std::string front = "Forside";
    const std::string path = "/home/bruker/bjelke.bmp";
    const struct {
        const char* what;
        std::int32_t flags;
        std::string path;
        std::vector<std::string> expected;
    } cases[] = {
        {"the standard settings", standard, path, {header, front, path}},
        {"no file yet", standard, "", {header, front}},
        {"no flags", 0, path, {}},
        {"the header heading alone", 1 << 20, path, {header}},
        {"the front heading alone makes no front page", 1 << 9, path, {}},
        {"the front heading with the date", (1 << 9) | (1 << 10), path, {front}},
        {"the path on the front page", 1 << 14, path, {path}},
        {"the path in the footer", 1 << 28, path, {path}},
        {"the path on both", (1 << 14) | (1 << 28), path, {path}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleTexts({c.flags, header, front, c.path, "Side:  ", 1}), c.expected) << c.what;
    EXPECT_EQ(TitleTexts({standard, "", "", "", "", 1}), std::vector<std::string>{})
        << "empty texts";
}

// The first page's line as the page set-up writes it: the prefix the user gave (the standard
// "Side:  " with its two spaces), then the first page's number; nothing without the page-number
// flag (bit 16). A printout holds it whatever its spacing.
TEST(PrintedTitle, TheFirstPageLineIsThePrefixAndTheFirstNumber) {
    const std::int32_t number = 1 << 16;
    EXPECT_EQ(FirstPageLine({number, "", "", "", "Side:  ", 1}), "Side:  1");
    EXPECT_EQ(FirstPageLine({number, "", "", "", "0,25", 1}), "0,251");
    EXPECT_EQ(FirstPageLine({number, "", "", "", "Side ", 7}), "Side 7");
    EXPECT_EQ(FirstPageLine({0, "", "", "", "Side:  ", 1}), "");

    Output printed;
    printed.kind = Output::Kind::PrintToPdf;
    printed.path = "printed.pdf";
    printed.exists = true;
    printed.pages = 1;
    printed.mustHold = {"Side:  1"};
    printed.text = "Bjelke\nSide: 1\f";
    EXPECT_FALSE(OutputAsAsked(printed).has_value());
    printed.text = "Bjelke\nSide: 2\f";
    const std::optional<Violation> v = OutputAsAsked(printed);
    ASSERT_TRUE(v.has_value());
    EXPECT_NE(v->what.find("does not hold \"Side:  1\""), std::string::npos) << v->what;
}

TEST(PrintedTitle, APrintoutMustCarryEachTitleWhateverItsLineBreaks) {
    Output printed;
    printed.kind = Output::Kind::PrintToPdf;
    printed.path = "printed.pdf";
    printed.exists = true;
    printed.pages = 1;
    printed.titles = {"Bjelke over stue", "/home/bruker/en lang mappe/bjelke.bmp"};
    const struct {
        const char* text;
        bool kept;
    } cases[] = {
        {"Bjelke over stue\nDokument: /home/bruker/en lang mappe/bjelke.bmp\f", true},
        {"Bjelke over\nstue\nDokument: /home/bruker/en lang\nmappe/bjelke.bmp\f", true},
        {"Dokument: /home/bruker/en lang mappe/bjelke.bmp\f", false},
        {"Bjelke over stue\nDokument:\f", false},
    };
    for (const auto& c : cases) {
        printed.text = c.text;
        const std::optional<Violation> v = OutputAsAsked(printed);
        EXPECT_EQ(!v.has_value(), c.kept) << c.text;
        if (v) {
            EXPECT_EQ(v->kind, "printout lacks the document's name") << c.text;
        }
    }
}

}  // namespace
}  // namespace user_actions
