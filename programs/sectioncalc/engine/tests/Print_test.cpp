// The printed tables of the load sets and the results, read back from the printer file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TreTverrPrint.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"

using namespace sectioncalc;

namespace {

int Count(const std::vector<std::string>& texts, const std::string& text) {
    int n = 0;
    for (const std::string& t : texts)
        if (t.find(text) != std::string::npos) ++n;
    return n;
}

int FirstIndex(const std::vector<std::string>& texts, const std::string& text) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

void TwoLoadSets(SectionModel& s) {
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, false, 3000, false, 0);
    s.AddLoadSet({-2, 0, 1, 0, 0, 0}, 3);
    s.AddLoadSet({0, 0, 2, 0, 0, 0}, 4);
}

// The printed texts from the first that equals `first` to the end; empty when none does.
std::vector<std::string> TextsFrom(const std::vector<std::string>& texts,
                                   const std::string& first) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == first) return {texts.begin() + static_cast<long>(i), texts.end()};
    return {};
}

// The table of the load sets: its title, the header row (the grid's order: My before Mz, Vy before
// Vz), the units, then one row per load set with its number, its values in the header's order and
// the duration class as its text in the column "LV".
TEST_F(SectionTest, LoadSetTableShowsTheDurationClassAsText) {
    SectionModel s;
    TwoLoadSets(s);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    PrintLoadSets(pf, s.Run());
    pf.Close();
    const std::vector<std::string> texts = PrintedTexts(pf.GetMemoryBytes());
    EXPECT_EQ(Count(texts, "Lastvirkninger"), 1);
    // clang-format off
    const std::vector<std::string> expected = {
        "Lastvirkninger",
        "Tilf.", "N.Ed", "My,Ed", "Mz,Ed", "Vy,Ed", "Vz,Ed", "Mx,Ed", "LV", "Leff/L", "zg",
        "kN", "kNm", "kNm", "kN", "kN", "kNm", "mm",
        "1", "-2.0", "1.0", "0.0", "0.0", "0.0", "0.0", "C Korttids", "1.00", "0",
        "2", "0.0", "2.0", "0.0", "0.0", "0.0", "0.0", "I Øyeblikk", "1.00", "0"};
    // clang-format on
    EXPECT_EQ(TextsFrom(texts, "Lastvirkninger"), expected);
}

TEST_F(SectionTest, ResultsHeadingIsPrintedOnce) {
    SectionModel s;
    TwoLoadSets(s);
    ASSERT_TRUE(s.Calculate());
    {
        // Details and strengths without the summary: the heading first, once.
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        bool pending = true;
        PrintDetails(pf, s.Run(), pending);
        PrintStrengths(pf, s.Run(), pending);
        pf.Close();
        EXPECT_FALSE(pending);
        const std::vector<std::string> texts = PrintedTexts(pf.GetMemoryBytes());
        EXPECT_EQ(Count(texts, "Resultater"), 1);
        EXPECT_LT(FirstIndex(texts, "Resultater"), FirstIndex(texts, "Knekking om Y og Z"));
        EXPECT_LT(FirstIndex(texts, "Knekking om Y og Z"),
                  FirstIndex(texts, "Interaksjon og vipping"));
        EXPECT_LT(FirstIndex(texts, "Interaksjon og vipping"),
                  FirstIndex(texts, "Dimensjonerende fastheter"));
    }
    // With the summary first, its title is the heading.
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    bool pending = true;
    PrintSummary(pf, s.Run(), pending);
    PrintDetails(pf, s.Run(), pending);
    pf.Close();
    EXPECT_EQ(Count(PrintedTexts(pf.GetMemoryBytes()), "Resultater"), 1);
}

}  // namespace
