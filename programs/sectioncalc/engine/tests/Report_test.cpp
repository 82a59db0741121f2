// The report of a document: the blocks the print options switch on, in their order, with the
// status texts of the parts; and a printer file that cannot be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxApp.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"

using namespace sectioncalc;

namespace {

// Records the status texts and the blocks as they come.
class ReportLog : public CVxAppShell {
public:
    ReportLog() : m_previous(VxApp().shell) { VxApp().shell = this; }
    ~ReportLog() override { VxApp().shell = m_previous; }
    void SetStatusText(unsigned textId) override { events.push_back(std::to_string(textId)); }

    // Printers of the material and geometry blocks that write their group heading and log it.
    TreTverrBlockPrinters Printers() {
        return {[this](CVxPrintFile& pf, CTreTverrAnalVxRec&) {
                    events.push_back("material");
                    pf.WriteHeadingId(1000, 0);
                },
                [this](CVxPrintFile& pf, CTreTverrAnalVxRec&, bool constants) {
                    events.push_back(constants ? "geometry+constants" : "geometry");
                    pf.WriteHeadingId(1192, 0);
                }};
    }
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
    std::vector<std::string> blocks;
    for (const std::string& t : texts)
        for (const std::string& name : names)
            if (t == name || t.ends_with(" " + name)) blocks.push_back(name);
    return blocks;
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
    // The report written and closed; its texts.
    std::vector<std::string> Report(ReportLog& log) {
        std::unique_ptr<CPxtPrintFile> pf = WriteReport(*s->Run(), log.Printers());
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
    EXPECT_EQ(log.events, (std::vector<std::string>{"5024", "material", "5025",
                                                    "geometry+constants", "5026", "5027"}));
    EXPECT_EQ(Blocks(texts),
              (std::vector<std::string>{"Materialdata", "Geometri", "Lastvirkninger", "Resultater",
                                        "Knekking om Y og Z", "Interaksjon og vipping",
                                        "Dimensjonerende fastheter"}));
    EXPECT_EQ(LoadString(5024), "Skriver ut materialdata");
    EXPECT_EQ(LoadString(5027), "Skriver ut resultatene");
}

TEST_F(ReportTest, TheSmallPrintoutHasNoConstantsDetailsOrStrengths) {
    SetOptions({1, 1, 0, 1, 1, 0, 0});
    ReportLog log;
    const std::vector<std::string> texts = Report(log);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"5024", "material", "5025", "geometry", "5026", "5027"}));
    EXPECT_EQ(Blocks(texts), (std::vector<std::string>{"Materialdata", "Geometri", "Lastvirkninger",
                                                       "Resultater"}));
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
    const int mode = CVxPrintFile::GetIntermediateFileMode();
    const unsigned block = CVxPrintFile::GetBlockSize();
    const char* tmp = std::getenv("TMPDIR");
    const std::optional<std::string> oldTmp =
        tmp != nullptr ? std::optional<std::string>(tmp) : std::nullopt;
    // Disk files in a folder that does not exist.
    CVxPrintFile::SetIntermediateFileSetting(1, 0);
    setenv("TMPDIR", (Root() + "/missing").c_str(), 1);
    ReportLog log;
    std::unique_ptr<CPxtPrintFile> pf = WriteReport(*s->Run(), log.Printers());
    CVxPrintFile::SetIntermediateFileSetting(mode, static_cast<int>(block));
    if (oldTmp)
        setenv("TMPDIR", oldTmp->c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(pf, nullptr);
    EXPECT_TRUE(log.events.empty());
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(kTextPrintFileFailed));
    EXPECT_EQ(box.Calls()[0].type & 0xF0u, 0x10u);  // the stop icon
}

}  // namespace
