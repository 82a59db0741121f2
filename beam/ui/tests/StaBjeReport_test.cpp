// The printout of a calculated beam: the statics report with its figures drawn in print mode,
// read back from the printer file; a printer file that cannot be made is reported and nothing is
// printed; names the user typed are printed as typed, never read as formats.
#include "beam/ui/StaBjeReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beam/ui/tests/BeamScenario.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "platform/strings.h"
#include "statics/KombKBRec.h"
#include "statics/KombValgRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {

// Two 6 m spans under 10 kN/m, an ultimate and a characteristic combination of that case with
// factor 1, calculated.
struct CalculatedBeam {
    explicit CalculatedBeam(const std::string& caseName = "Nyttelast",
                            const std::string& ulsName = "Brudd") {
        CVxPrintFile::SetIntermediateFileSetting(3, 0);
        s.AddSpan("6000");
        s.AddSpan("6000");
        loadCase = s.AddUniformCase(caseName, 10);
        uls = s.AddCombination(ulsName, 0, loadCase, 1.0f);
        sls = s.AddCombination("Bruk", 1, loadCase, 1.0f);
        status = s.Calculate();
    }
    CStaBjeUtsRec* Settings() { return FindReportSettings(s.Run()); }
    std::optional<CVxPrintFileContents> Print() {
        CVxPrintFile* file = nullptr;
        if (!CreateStaticsPrintFile(&s.Doc(), file) || file == nullptr) return std::nullopt;
        std::unique_ptr<CVxPrintFile> owned(file);
        EXPECT_TRUE(owned->IsClosed());
        return CVxPrintFileDecoder::Decode(owned->GetMemoryBytes());
    }
    BeamScenario s;
    CLastKBRec* loadCase = nullptr;
    CKombKBRec* uls = nullptr;
    CKombKBRec* sls = nullptr;
    int status = 0;
};

std::vector<std::string> Headings(const CVxPrintFileContents& c) {
    std::vector<std::string> titles;
    for (const CVxPrintFileRecord& r : c.records)
        if (r.code == VXPR_HEADING) titles.push_back(r.Str(1));
    return titles;
}

// The texts written inside each figure (text-out records), one list per figure.
std::vector<std::vector<std::string>> FigureTexts(const CVxPrintFileContents& c) {
    std::vector<std::vector<std::string>> figures;
    bool in = false;
    for (const CVxPrintFileRecord& r : c.records) {
        if (r.code == VXPR_BEGIN_FIGURE) {
            figures.emplace_back();
            in = true;
        } else if (r.code == VXPR_END_FIGURE) {
            in = false;
        } else if (in) {
            for (const VxPrintField& f : r.fields)
                if (const auto* text = std::get_if<std::string>(&f))
                    figures.back().push_back(*text);
        }
    }
    return figures;
}

int Count(const CVxPrintFileContents& c, int code) {
    int n = 0;
    for (const CVxPrintFileRecord& r : c.records) n += r.code == code ? 1 : 0;
    return n;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(StaBjeReport, TheFiguresOfTheChoicesAreDrawnIntoThePrinterFile) {
    CalculatedBeam b;
    ASSERT_EQ(b.status, kResultStatics | kResultDeflections);
    const std::optional<CVxPrintFileContents> c = b.Print();
    ASSERT_TRUE(c.has_value());
    ASSERT_TRUE(c->IsPlayable());
    // With the default choices: the load case with its loads and the beam, then the envelope's
    // displacements, the ultimate moment and shear and the serviceability moment and shear.
    EXPECT_EQ(Count(*c, VXPR_BEGIN_FIGURE), 7);
    EXPECT_EQ(Count(*c, VXPR_END_FIGURE), 7);
    const auto texts = FigureTexts(*c);
    ASSERT_EQ(texts.size(), 7u);
    // The beam figures name the section under each span.
    EXPECT_TRUE(Contains(texts[1], "S"));
    const unsigned titles[] = {1842, 1840, 1841, 1843, 1844};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Contains(texts[2 + i], LoadString(titles[i]))) << titles[i];
    // The ultimate moment envelope labels its extremes: -qL²/8 = -45 kNm over the middle
    // support, and the span maximum 9qL²/128 = 25.3 kNm at the section point nearest to it.
    EXPECT_TRUE(Contains(texts[3], "-45.0"));
    EXPECT_TRUE(Contains(texts[3], "25.2"));
    // Every figure takes the page width and draws something between its begin and end.
    int drawn = 0;
    for (std::size_t i = 0; i < c->records.size(); ++i) {
        if (c->records[i].code != VXPR_BEGIN_FIGURE) continue;
        EXPECT_EQ(c->records[i].Int(0), CStaBjeFigureWriter::kFigureWidth);
        EXPECT_NE(c->records[i + 1].code, VXPR_END_FIGURE);
        ++drawn;
    }
    EXPECT_EQ(drawn, 7);
}

// Each drawing of the input stands under its own title line: a load case's under the case's name
// (or, among a combination's drawings, under the entry's line), the beam without loads under
// "Hovedgeometri", so that no drawing reads as one more load case without loads.
TEST(StaBjeReport, EveryInputDrawingStandsUnderItsTitle) {
    CalculatedBeam b;
    b.Settings()->SetBool(1, STABJEUTS_COMBINATION_DRAWINGS);
    const std::optional<CVxPrintFileContents> c = b.Print();
    ASSERT_TRUE(c.has_value());
    // The last text line before each figure, and whether the figure draws loads (the uniform
    // load's value "10.0").
    std::vector<std::pair<std::string, bool>> figures;
    std::string lastText;
    bool in = false;
    for (const CVxPrintFileRecord& r : c->records) {
        if (r.code == VXPR_TEXT && !in) lastText = r.Str(0);
        if (r.code == VXPR_BEGIN_FIGURE) {
            figures.emplace_back(lastText, false);
            lastText.clear();
            in = true;
        }
        if (r.code == VXPR_END_FIGURE) in = false;
        if (in && r.code == VXPR_TEXT_OUT && r.Str(2) == "10.0") figures.back().second = true;
    }
    // The load case, the beam; per combination (two) its entry's loads and the beam; then the
    // curves, which carry their titles inside.
    ASSERT_GE(figures.size(), 6u);
    const std::string geometry = LoadString(1025);
    const std::pair<std::string, bool> expected[] = {
        {"Nyttelast", true},
        {geometry, false},
        {"Nyttelast eksklusive lastfaktor 1.00", true},
        {geometry, false},
        {"Nyttelast eksklusive lastfaktor 1.00", true},
        {geometry, false},
    };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(figures[i], expected[i]) << i;
    EXPECT_EQ(geometry, "Hovedgeometri");
}

TEST(StaBjeReport, APrinterFileThatCannotBeMadeIsReportedAndNothingIsPrinted) {
    CalculatedBeam b;
    const std::size_t before = b.s.Messages().Calls().size();
    // Disk printer files in a temporary folder that does not exist.
    const char* old = std::getenv("TMPDIR");
    const std::string kept = old != nullptr ? old : "";
    setenv("TMPDIR", "/nonexistent-folder-of-the-report-test", 1);
    CVxPrintFile::SetIntermediateFileSetting(1, 0);
    CVxPrintFile* file = reinterpret_cast<CVxPrintFile*>(1);
    const bool made = CreateStaticsPrintFile(&b.s.Doc(), file);
    CVxPrintFile::SetIntermediateFileSetting(3, 0);
    if (old != nullptr)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_FALSE(made);
    EXPECT_EQ(file, nullptr);
    ASSERT_EQ(b.s.Messages().Calls().size(), before + 1);
    // The same document prints again once the file can be made.
    EXPECT_TRUE(b.Print().has_value());
}

TEST(StaBjeReport, NamesTheUserTypedArePrintedAsTyped) {
    const std::string caseName = "Last %2 %s 100%";
    const std::string ulsName = "Brudd %s %d %1 %%";
    CalculatedBeam b(caseName, ulsName);
    // The combination drawings (each entry's line) and the combination's own results.
    b.Settings()->SetBool(1, STABJEUTS_COMBINATION_DRAWINGS);
    b.Settings()->FindCombinationChoice(b.uls)->SetBool(1, KOMBVALG_SUMMARY);
    const std::optional<CVxPrintFileContents> c = b.Print();
    ASSERT_TRUE(c.has_value());
    const std::string heading =
        "Resultater for kombinasjon: " + ulsName + " (" + b.uls->GetOwnTypeText() + ")";
    EXPECT_TRUE(Contains(Headings(*c), heading));
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : c->records)
        if (r.code == VXPR_TEXT) texts.push_back(r.Str(0));
    EXPECT_TRUE(Contains(texts, caseName + " eksklusive lastfaktor 1.00"));
}

TEST(StaBjeReport, ADocumentWithoutReportSettingsGivesNoPrintout) {
    CVxPrintFile* file = reinterpret_cast<CVxPrintFile*>(1);
    EXPECT_TRUE(CreateStaticsPrintFile(nullptr, file));
    EXPECT_EQ(file, nullptr);
}

}  // namespace
