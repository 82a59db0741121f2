// The report of a document: the blocks the print options switch on, in their order, written by
// the material, geometry, load-set and result printers, with the status texts of the parts; and a
// printer file that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxApp.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/tests/PrintFileTestSupport.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"

using namespace sectioncalc;

namespace {

// Records the status texts as they come.
class ReportLog : public CVxAppShell {
public:
    ReportLog() : m_previous(VxApp().shell) { VxApp().shell = this; }
    ~ReportLog() override { VxApp().shell = m_previous; }
    void SetStatusText(unsigned textId) override { events.push_back(std::to_string(textId)); }
    std::vector<std::string> events;

private:
    CVxAppShell* m_previous;
};

// The block headings and table titles in the order printed.
std::vector<std::string> Blocks(const std::vector<std::string>& texts) {
    const std::vector<std::string> names = {"Materialdata",
                                            "Geometri",
                                            "Lastvirkninger",
                                            "Resultater",
                                            "Knekking om Y og Z",
                                            "Interaksjon og vipping",
                                            "Dimensjonerende fastheter"};
    return pftest::PrintedBlocks(texts, names);
}

// The rows only one input block prints: the material's kind, the geometry's span, the profile's
// height among its constants.
std::vector<std::string> Rows(const std::vector<std::string>& texts) {
    std::vector<std::string> rows;
    for (const char* row : {"Trematerial", "Spennvidde", "Profilets totale høyde"})
        if (HasText(texts, row)) rows.push_back(row);
    return rows;
}

class ReportTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        s.emplace();
        s->SetMaterial(0, 5, 0);
        s->SetMember(3000, false, 3000, false, 3000, false, 0);
        s->AddLoadSet({20, 0, 2, 0, 0, 0}, 2);
        ASSERT_TRUE(s->Calculate());
    }
    void SetOptions(std::vector<int> on) {
        CVxRecord* options = s->Run()->GetPrintSettings();
        for (int c = 0; c < 7; ++c) options->SetInt(on[static_cast<std::size_t>(c)], c);
    }
    // The report written and closed, while a log hears the status texts; its texts.
    std::vector<std::string> Report(ReportLog& /*listening*/) {
        std::unique_ptr<CPxtPrintFile> pf = WriteReport(*s->Run());
        EXPECT_NE(pf, nullptr);
        if (pf == nullptr) return {};
        pf->Close();
        return PrintedTexts(pf->GetMemoryBytes());
    }
    std::optional<SectionModel> s;
};

TEST_F(ReportTest, ANewDocumentPrintsAllSevenBlocksInOrder) {
    ReportLog log;
    const std::vector<std::string> texts = Report(log);
    EXPECT_EQ(log.events, (std::vector<std::string>{"5024", "5025", "5026", "5027"}));
    EXPECT_EQ(Blocks(texts),
              (std::vector<std::string>{"Materialdata", "Geometri", "Lastvirkninger", "Resultater",
                                        "Knekking om Y og Z", "Interaksjon og vipping",
                                        "Dimensjonerende fastheter"}));
    EXPECT_EQ(Rows(texts),
              (std::vector<std::string>{"Trematerial", "Spennvidde", "Profilets totale høyde"}));
    // The material's class and the geometry's profile and span are the document's own.
    EXPECT_TRUE(HasText(texts, "C24"));
    EXPECT_TRUE(HasText(texts, "45x195"));
    EXPECT_TRUE(HasText(texts, "3000"));
    EXPECT_EQ(LoadString(5024), "Skriver ut materialdata");
    EXPECT_EQ(LoadString(5025), "Skriver ut geometrien");
    EXPECT_EQ(LoadString(5026), "Skriver ut kreftene");
    EXPECT_EQ(LoadString(5027), "Skriver ut resultatene");
}

// "Liten utskrift": material, the geometry without the profile's constants, the load sets and the
// result summary.
TEST_F(ReportTest, TheSmallPrintoutHasNoConstantsDetailsOrStrengths) {
    SetOptions({1, 1, 0, 1, 1, 0, 0});
    ReportLog log;
    const std::vector<std::string> texts = Report(log);
    EXPECT_EQ(log.events, (std::vector<std::string>{"5024", "5025", "5026", "5027"}));
    EXPECT_EQ(Blocks(texts), (std::vector<std::string>{"Materialdata", "Geometri", "Lastvirkninger",
                                                       "Resultater"}));
    EXPECT_EQ(Rows(texts), (std::vector<std::string>{"Trematerial", "Spennvidde"}));
}

// Each input block alone: only its own rows, and its status text before the results'.
TEST_F(ReportTest, EachInputBlockAlonePrintsOnlyItself) {
    struct Case {
        std::vector<int> on;
        std::vector<std::string> events, blocks, rows;
    };
    for (const Case& c : {
             Case{{1, 0, 1, 0, 0, 0, 0}, {"5024", "5027"}, {"Materialdata"}, {"Trematerial"}},
             Case{{0, 1, 0, 0, 0, 0, 0}, {"5025", "5027"}, {"Geometri"}, {"Spennvidde"}},
             Case{{0, 1, 1, 0, 0, 0, 0},
                  {"5025", "5027"},
                  {"Geometri"},
                  {"Spennvidde", "Profilets totale høyde"}},
             // The constants belong to the geometry: without it they are not printed.
             Case{{0, 0, 1, 0, 0, 0, 0}, {"5027"}, {}, {}},
             Case{{0, 0, 0, 1, 0, 0, 0}, {"5026", "5027"}, {"Lastvirkninger"}, {}},
         }) {
        SetOptions(c.on);
        ReportLog log;
        const std::vector<std::string> texts = Report(log);
        EXPECT_EQ(log.events, c.events) << c.events.front();
        EXPECT_EQ(Blocks(texts), c.blocks) << c.events.front();
        EXPECT_EQ(Rows(texts), c.rows) << c.events.front();
    }
}

// The headings of the report (the records its contents page is made from): each block's, the
// profile's constants a heading of their own under the geometry's, and only when chosen.
TEST_F(ReportTest, TheConstantsHaveTheirOwnHeadingInTheContents) {
    struct Heading {
        std::string title;
        int level;
        bool operator==(const Heading&) const = default;
    };
    const auto headings = [&]() {
        std::unique_ptr<CPxtPrintFile> pf = WriteReport(*s->Run());
        EXPECT_NE(pf, nullptr);
        std::vector<Heading> found;
        if (pf == nullptr) return found;
        pf->Close();
        for (const CVxPrintFileRecord& r :
             CVxPrintFileDecoder::Decode(pf->GetMemoryBytes()).records)
            if (r.code == VXPR_HEADING) found.push_back({r.Str(1), r.Int(2)});
        return found;
    };
    const struct {
        std::vector<int> on;
        std::vector<Heading> expected;
    } cases[] = {
        {{1, 1, 1, 1, 1, 0, 0},
         {{"Materialdata", 0},
          {"Geometri", 0},
          {"Tverrsnittskonstanter", 1},
          {"Lastvirkninger", 0},
          {"Resultater", 0}}},
        {{0, 1, 1, 0, 0, 0, 0}, {{"Geometri", 0}, {"Tverrsnittskonstanter", 1}}},
        {{0, 1, 0, 0, 0, 0, 0}, {{"Geometri", 0}}},
        {{0, 0, 1, 0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SetOptions(c.on);
        ReportLog log;
        const std::vector<Heading> found = headings();
        std::string shown;
        for (const Heading& h : found) shown += h.title + " (" + std::to_string(h.level) + ") ";
        EXPECT_EQ(found, c.expected) << shown;
    }
    // The constants' rows stand under their heading, before the load sets.
    SetOptions({1, 1, 1, 1, 1, 1, 1});
    ReportLog log;
    const std::vector<std::string> texts = Report(log);
    // The first of the text at or after `from` (the texts' end when there is none).
    const auto at = [&](const std::string& text, std::ptrdiff_t from = 0) {
        return std::find(texts.begin() + from, texts.end(), text) - texts.begin();
    };
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(texts.size());
    const std::ptrdiff_t heading = at("Tverrsnittskonstanter");
    ASSERT_LT(heading, end);
    EXPECT_LT(at("Geometri"), heading);
    const std::ptrdiff_t height = at("Profilets totale høyde", heading);
    EXPECT_LT(height, end);
    EXPECT_LT(height, at("Lastvirkninger", heading));
}

TEST_F(ReportTest, DetailsAndStrengthsAloneHaveOneResultsHeadingFirst) {
    SetOptions({0, 0, 0, 0, 0, 1, 1});
    ReportLog log;
    const std::vector<std::string> texts = Report(log);
    EXPECT_EQ(log.events, (std::vector<std::string>{"5027"}));
    EXPECT_EQ(Blocks(texts),
              (std::vector<std::string>{"Resultater", "Knekking om Y og Z",
                                        "Interaksjon og vipping", "Dimensjonerende fastheter"}));
}

// Results out of date (a load set added after the calculation): every chosen block of results is
// there with its titles, each title of a table saying "Ikke beregnet" under it, and no number of
// theirs; the input blocks print as before.
TEST_F(ReportTest, OutOfDateResultsSayNotCalculatedUnderEveryChosenTitle) {
    s->AddLoadSet({10, 0, 1, 0, 0, 0}, 2);
    ASSERT_FALSE(s->Document().AreDesignResultsValid());
    const std::string notCalculated = LoadString(27470);
    struct Case {
        std::vector<int> on;
        std::vector<std::string> blocks;
        std::vector<std::string> saying;  // the titles with "Ikke beregnet" right under them
    };
    const std::vector<std::string> details = {"Knekking om Y og Z", "Interaksjon og vipping"};
    for (const Case& c : {
             Case{{1, 1, 1, 1, 1, 1, 1},
                  {"Materialdata", "Geometri", "Lastvirkninger", "Resultater", "Knekking om Y og Z",
                   "Interaksjon og vipping", "Dimensjonerende fastheter"},
                  {"Resultater", "Knekking om Y og Z", "Interaksjon og vipping",
                   "Dimensjonerende fastheter"}},
             Case{{1, 1, 0, 1, 1, 0, 0},
                  {"Materialdata", "Geometri", "Lastvirkninger", "Resultater"},
                  {"Resultater"}},
             Case{{0, 0, 0, 0, 0, 1, 1},
                  {"Resultater", "Knekking om Y og Z", "Interaksjon og vipping",
                   "Dimensjonerende fastheter"},
                  {"Knekking om Y og Z", "Interaksjon og vipping", "Dimensjonerende fastheter"}},
             Case{{0, 0, 0, 0, 0, 0, 1},
                  {"Resultater", "Dimensjonerende fastheter"},
                  {"Dimensjonerende fastheter"}},
         }) {
        SetOptions(c.on);
        ReportLog log;
        const std::vector<std::string> texts = Report(log);
        EXPECT_EQ(Blocks(texts), c.blocks) << c.blocks.size();
        std::vector<std::string> saying;
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i + 1] == notCalculated && !Blocks({texts[i]}).empty())
                saying.push_back(Blocks({texts[i]}).front());
        EXPECT_EQ(saying, c.saying) << c.blocks.size();
        // No table of results: neither their column texts nor their numbers.
        for (const char* column : {"Utn.Ny", "nmyz'"})
            EXPECT_FALSE(HasText(texts, column)) << column;
    }
}

TEST_F(ReportTest, EveryBlockOffPrintsNoBlock) {
    SetOptions({0, 0, 0, 0, 0, 0, 0});
    ReportLog log;
    const std::vector<std::string> texts = Report(log);
    EXPECT_EQ(log.events, (std::vector<std::string>{"5027"}));
    EXPECT_TRUE(Blocks(texts).empty());
}

// A printer file that cannot be made is reported, and nothing is handed on to be printed (an
// empty report would pass for the document's printout).
TEST_F(ReportTest, APrinterFileThatCannotBeOpenedIsReportedAndNothingPrinted) {
    ReportLog log;
    std::unique_ptr<CPxtPrintFile> pf;
    {
        pftest::UnopenablePrintFiles unopenable(Root() + "/missing");
        pf = WriteReport(*s->Run());
    }
    EXPECT_EQ(pf, nullptr);
    EXPECT_TRUE(log.events.empty());
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(kTextPrintFileFailed));
    EXPECT_EQ(box.Calls()[0].type & 0xF0u, 0x10u);  // the stop icon
}

}  // namespace
