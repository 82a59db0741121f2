// The statics report of a continuous beam, read back from the printer file: which headings,
// tables, texts and figures each set of choices gives and in which order, the numbers of the
// support-force table against hand values, the upkeep of the span and combination choices, and
// a file of version 610, which holds no combination choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxCountrySettings.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "platform/strings.h"
#include "statics/BeamModel.h"
#include "statics/FeltValgRec.h"
#include "statics/KombKBRec.h"
#include "statics/KombValgRec.h"
#include "statics/StaBjeReportContext.h"
#include "statics/StaBjeUtsInfo.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/tests/ReportFile610.h"
#include "statics/tests/statics_test_model.h"

namespace {

// Records the status texts and the figures the report asks for.
struct RecordingContext : CStaBjeReportContext {
    void ShowStatus(unsigned id) override { status.push_back(id); }
    void DrawFigure(CVxPrintFile&, CStatBjelkVxRec*, const CStaBjeFigure& figure) override {
        figures.push_back(figure);
    }
    std::vector<unsigned> status;
    std::vector<CStaBjeFigure> figures;
};

constexpr double kLength = 5000;  // mm, each span
constexpr double kQ = 8;          // kN/m

// Two equal spans on three free supports, a permanent case G and an imposed case Q (office
// floor, dominant), both uniform kN/m on both spans, the generated combinations and last a
// hand-made combination "G alene" of G alone with factor 1.
struct ReportBeam {
    ReportBeam() {
        b.AddSpan(kLength);
        b.AddSpan(kLength);
        g = b.AddLoadCase("G", 1, false);
        q = b.AddLoadCase("Q", 3, true);
        for (int span : {0, 1}) {
            b.AddUniform(g, span, kQ);
            b.AddUniform(q, span, 2 * kQ);
        }
        b.GenerateCombinations();
        alone = b.AddCombination("G alene", 0);
        b.AddEntry(alone, g, 1.0f, 0, 1.0f, 1.0f);
    }
    CStaBjeUtsRec* Settings() { return FindReportSettings(b.Run()); }
    CKombValgRec* Choice(int combination) {
        return Settings()->FindCombinationChoice(b.Combination(combination));
    }
    CVxPrintFileContents Report(RecordingContext& context) {
        std::unique_ptr<CPxtPrintFile> pf = Settings()->WriteReport(&context);
        return CVxPrintFileDecoder::Decode(pf->GetMemoryBytes());
    }
    BeamModel b;
    int g = 0, q = 0, alone = 0;
};

std::vector<std::string> Headings(const CVxPrintFileContents& c) {
    std::vector<std::string> titles;
    for (const CVxPrintFileRecord& r : c.records)
        if (r.code == VXPR_HEADING) titles.push_back(r.Str(1));
    return titles;
}

std::vector<std::string> TextRuns(const CVxPrintFileContents& c) {
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : c.records)
        if (r.code == VXPR_TEXT) texts.push_back(r.Str(0));
    return texts;
}

// The texts at tabs from the heading with the title (its n-th occurrence) to the next heading.
std::vector<std::string> TableTexts(const CVxPrintFileContents& c, const std::string& title,
                                    int occurrence = 0) {
    std::vector<std::string> texts;
    bool in = false;
    for (const CVxPrintFileRecord& r : c.records) {
        if (r.code == VXPR_HEADING) {
            if (in) break;
            in = r.Str(1) == title && occurrence-- == 0;
        } else if (in && r.code == VXPR_TEXT_AT_TAB) {
            texts.push_back(r.Str(0));
        }
    }
    return texts;
}

double Number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
}

class StaticsReportTest : public StaticsTest {
protected:
    void SetUp() override {
        StaticsTest::SetUp();
        saved = CountrySettings().m_strDecimalSeparator;
        CountrySettings().m_strDecimalSeparator = ",";
    }
    void TearDown() override {
        CountrySettings().m_strDecimalSeparator = saved;
        StaticsTest::TearDown();
    }
    std::string saved;
};

// The input part with the default choices: drawings of the load cases and the main geometry,
// material, geometry, load cases and combinations.
const std::vector<std::string> kInputHeadings = {
    "Grafisk presentasjon av inndata",
    "Lasttilfeller",
    "Materialdata",
    "Geometri",
    "Hovedgeometri",
    "Tverrsnittsgeometrier",
    "Laster",
    "Lasttilfeller",
    "Lastkombinasjoner",
    "Ingen dominerende (Brudd)",
    "Q er dominerende (Brudd)",
    "Tilnærmet permanent (Tilnærmet permanent (Bruksgrense))",
    "Q er dominerende. Karakteristisk (Bruks)",
    "Q er dominerende. Ofte forekommende. (Ofte forekommende (Bruksgrense))",
    "G alene (Brudd)",
};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(StaticsReportTest, HeadingsAndTablesFollowTheChoices) {
    struct Case {
        const char* name;
        // Sets the choices of the report (the defaults before).
        void (*choose)(ReportBeam&);
        std::vector<std::string> headings;
        std::vector<unsigned> status;
        std::vector<unsigned> figureTitles;
    };
    const std::vector<std::string> envelope = {
        "Grafisk presentasjon av snittkrefter og nedbøyninger",
        "Forskyvninger fra alle bruksgrensekombinasjoner",
        "Sammendrag av snittkrefter fra alle bruddkombinasjoner",
        "Sammendrag av snittkrefter fra alle brukskombinasjoner",
        "Snittkrefter fra alle bruddkombinasjoner",
        "Snittkrefter fra alle brukskombinasjoner",
        "Oppleggskrefter",
        "Ekstremverdier fra alle bruddkombinasjoner",
        "Ekstremverdier fra alle brukskombinasjoner",
    };
    const Case cases[] = {
        {"defaults, one combination chosen",
         [](ReportBeam& r) {
             CKombValgRec* c = r.Choice(r.alone);
             c->SetBool(1, KOMBVALG_SUMMARY);
             c->SetBool(1, KOMBVALG_SUPPORTS);
             c->GetSpanChoices()->GetAt(0)->SetBool(1, FELTVALG_PRINT);
         },
         Joined(Joined(kInputHeadings, envelope),
                {"Resultater for kombinasjon: G alene (Brudd)", "Sammendrag snittkrefter",
                 "Snittkrefter", "Oppleggskrefter", "Fortegnsregler"}),
         {5024, 5025, 5026, 5027, 5028, 5030, 5030, 5031, 5030, 5031},
         // Load cases G and Q, the main geometry, then the envelope figures.
         {0, 0, 0, 1842, 1840, 1841, 1843, 1844}},
        {"only the combination table and one combination's diagrams",
         [](ReportBeam& r) {
             CStaBjeUtsRec* s = r.Settings();
             for (int c = 0; c < 18; ++c)
                 if (c != STABJEUTS_COMBINATION && c != STABJEUTS_COMBINATIONS) s->SetBool(0, c);
             for (int span : {0, 1}) s->GetSpanChoices()->GetAt(span)->SetBool(0, FELTVALG_PRINT);
             // The characteristic combination, the fourth.
             r.Choice(3)->SetBool(1, KOMBVALG_DIAGRAMS);
             r.Choice(3)->SetBool(1, KOMBVALG_DEFLECTION_DIAGRAM);
         },
         {"Laster", "Lastkombinasjoner", "Ingen dominerende (Brudd)", "Q er dominerende (Brudd)",
          "Tilnærmet permanent (Tilnærmet permanent (Bruksgrense))",
          "Q er dominerende. Karakteristisk (Bruks)",
          "Q er dominerende. Ofte forekommende. (Ofte forekommende (Bruksgrense))",
          "G alene (Brudd)", "Grafisk presentasjon av snittkrefter og nedbøyninger",
          "Resultater for kombinasjon: Q er dominerende. Karakteristisk (Bruks)",
          "Grafisk presentasjon av snittkrefter og nedbøyninger", "Fortegnsregler"},
         {5027},
         {1847, 1845, 1846}},
    };
    for (const Case& c : cases) {
        ReportBeam r;
        ASSERT_EQ(r.b.Calculate(), kResultStatics | kResultDeflections) << c.name;
        c.choose(r);
        RecordingContext context;
        const CVxPrintFileContents report = r.Report(context);
        ASSERT_EQ(report.status, VxDecodeStatus::Complete) << c.name;
        EXPECT_EQ(Headings(report), c.headings) << c.name;
        EXPECT_EQ(context.status, c.status) << c.name;
        std::vector<unsigned> titles;
        for (const CStaBjeFigure& f : context.figures) titles.push_back(f.title);
        EXPECT_EQ(titles, c.figureTitles) << c.name;
    }
}

TEST_F(StaticsReportTest, FiguresNameTheirLoadCaseOrCombination) {
    ReportBeam r;
    ASSERT_NE(r.b.Calculate(), 0);
    r.Choice(3)->SetBool(1, KOMBVALG_DIAGRAMS);
    RecordingContext context;
    r.Report(context);
    ASSERT_GE(context.figures.size(), 3u);
    EXPECT_EQ(context.figures[0].kind, CStaBjeFigure::kLoadCase);
    EXPECT_EQ(context.figures[0].loadCase, r.b.LoadCase(r.g));
    EXPECT_EQ(context.figures[1].loadCase, r.b.LoadCase(r.q));
    EXPECT_EQ(context.figures[2].kind, CStaBjeFigure::kMainGeometry);
    for (const CStaBjeFigure& f : context.figures)
        EXPECT_EQ(f.validResults & (kResultStatics | kResultDeflections),
                  kResultStatics | kResultDeflections);
    const CStaBjeFigure& last = context.figures.back();
    EXPECT_EQ(last.kind, CStaBjeFigure::kShears);
    EXPECT_EQ(last.combination, r.b.Combination(3));
    EXPECT_EQ(last.limitState, -1);
}

TEST_F(StaticsReportTest, SupportForcesOfTwoEqualSpansUnderUniformLoad) {
    ReportBeam r;
    ASSERT_NE(r.b.Calculate(), 0);
    r.Choice(r.alone)->SetBool(1, KOMBVALG_SUPPORTS);
    RecordingContext context;
    const CVxPrintFileContents report = r.Report(context);
    // The table of the chosen combination: the header texts, then per support its row number
    // and twelve values, the largest support force N1 first.
    const std::vector<std::string> texts = TableTexts(report, "Oppleggskrefter", 1);
    const double qL = kQ * kLength / 1000;  // kN per span
    const double expected[] = {3 * qL / 8, 10 * qL / 8, 3 * qL / 8};
    double sum = 0;
    for (int support = 0; support < 3; ++support) {
        const auto row = std::find(texts.begin(), texts.end(), std::to_string(support + 1));
        ASSERT_GE(std::distance(row, texts.end()), 13) << "no full row " << support + 1;
        const double n1 = Number(*(row + 1));
        EXPECT_NEAR(n1, expected[support], 0.05) << "support " << support + 1;
        sum += n1;
    }
    EXPECT_NEAR(sum, 2 * qL, 0.1);  // the reactions carry the whole load

    // The table heads name the long texts of the columns once, explained below the first table.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "N1"), texts.end());
}

// The span-force summary's marker column is headed "**", and its line in the legend begins with
// that key before its explanation, as every other column's line begins with its symbol.
TEST_F(StaticsReportTest, TheMarkerLineOfTheLegendNamesItsKey) {
    ReportBeam r;
    ASSERT_NE(r.b.Calculate(), 0);
    RecordingContext context;
    const CVxPrintFileContents report = r.Report(context);
    const std::vector<std::string> texts =
        TableTexts(report, "Sammendrag av snittkrefter fra alle bruddkombinasjoner");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "**"), texts.end());  // the column's head
    const auto line = std::find(texts.begin(), texts.end(), ": " + LoadString(1448));
    ASSERT_NE(line, texts.end());
    ASSERT_GE(std::distance(texts.begin(), line), 3);
    EXPECT_EQ(*(line - 1), "**");
    EXPECT_EQ(*(line - 2), ": " + LoadString(1444));  // the line before: "Mh" and its text
    EXPECT_EQ(*(line - 3), "Mh");
}

// Without results the input is printed, and where the results would stand "Statikkresultater"
// says "Ikke beregnet": no table, curve or sign convention of results.
TEST_F(StaticsReportTest, WithoutResultsTheInputIsPrintedAndTheResultsSayNotCalculated) {
    ReportBeam r;
    RecordingContext context;
    const CVxPrintFileContents report = r.Report(context);
    EXPECT_EQ(Headings(report), Joined(kInputHeadings, {"Statikkresultater"}));
    EXPECT_EQ(context.status, (std::vector<unsigned>{5024, 5025, 5026, 5027}));
    const std::vector<std::string> texts = TextRuns(report);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), LoadString(1825)), texts.end());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Ikke beregnet");
}

// The records of a code from the heading with the title to the next heading.
// The records of the code after the heading of that title, up to the next heading; with a
// second int, only those whose second int is that value.
int CountBetweenHeadings(const CVxPrintFileContents& c, const std::string& title, int code,
                         std::optional<int> second = std::nullopt) {
    int n = 0;
    bool in = false;
    for (const CVxPrintFileRecord& r : c.records) {
        if (r.code == VXPR_HEADING) {
            if (in) break;
            in = r.Str(1) == title;
        } else if (in && r.code == code && (!second || r.Int(1) == *second)) {
            ++n;
        }
    }
    return n;
}

TEST_F(StaticsReportTest, InputTablesShowTheEnteredValues) {
    ReportBeam r;
    RecordingContext context;
    const CVxPrintFileContents report = r.Report(context);
    auto count = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::count(texts.begin(), texts.end(), t);
    };
    // Three supports, all free; two spans of 5000 mm.
    const std::vector<std::string> geometry = TableTexts(report, "Hovedgeometri");
    EXPECT_EQ(count(geometry, "5000"), 2);
    EXPECT_EQ(count(geometry, "Fri"), 3);
    // The loads of both cases, 8 and 16 kN/m uniform on each span, and their names.
    const std::vector<std::string> loads = TableTexts(report, "Lasttilfeller", 1);
    EXPECT_EQ(count(loads, "Jevn last"), 4);
    EXPECT_EQ(count(loads, "8,0"), 2);
    EXPECT_EQ(count(loads, "16,0"), 2);
    const std::vector<std::string> lines = TextRuns(report);
    EXPECT_GE(count(lines, "G"), 2);  // the drawings' and the table's name lines
    // The hand-made combination: G as permanent load with all factors 1.
    const std::vector<std::string> entries = TableTexts(report, "G alene (Brudd)");
    const auto g = std::find(entries.begin(), entries.end(), "G");
    ASSERT_GE(std::distance(g, entries.end()), 5);
    EXPECT_EQ(std::vector<std::string>(g, g + 5),
              (std::vector<std::string>{"G", "Permanent", "1,00", "1,00", "1,00"}));
    // The load tables explain their columns once, under the last load case.
    std::vector<std::string> all;
    for (const CVxPrintFileRecord& rec : report.records)
        if (rec.code == VXPR_TEXT_AT_TAB) all.push_back(rec.Str(0));
    EXPECT_EQ(count(all, ": " + LoadString(1124)), 1);  // "Type last"
    EXPECT_EQ(count(all, "x1"), 3);                     // two load-table heads and one explanation
    // Only the first combination's table is kept on one page with its head (a block kept whole,
    // line count 0; the heading that follows is kept with its next lines by a counted block).
    // Every table's column explanations are kept whole too, a block of their own.
    EXPECT_EQ(CountBetweenHeadings(report, "Ingen dominerende (Brudd)", VXPR_BEGIN_KEPT_BLOCK, 0),
              2);
    EXPECT_EQ(CountBetweenHeadings(report, "G alene (Brudd)", VXPR_BEGIN_KEPT_BLOCK, 0), 1);
}

TEST_F(StaticsReportTest, SectionForcesFollowTheSpanChoices) {
    ReportBeam r;
    ASSERT_NE(r.b.Calculate(), 0);
    // The envelope shows both spans (chosen by default); the combination only its second span.
    r.Choice(r.alone)->GetSpanChoices()->GetAt(1)->SetBool(1, FELTVALG_PRINT);
    RecordingContext context;
    const CVxPrintFileContents report = r.Report(context);
    std::vector<std::string> spans;
    for (const std::string& t : TextRuns(report))
        if (t.rfind("Feltnummer", 0) == 0) spans.push_back(t);
    EXPECT_EQ(spans, (std::vector<std::string>{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 1",
                                               "Feltnummer: 2", "Feltnummer: 2"}));
    // The combination's table of the second span, which starts at the middle support: with
    // q = 8 kN/m over two 5 m spans the shear is V(x) = 5qL/8 - qx and the moment (sagging
    // positive) M(x) = -qL²/8 + 5qLx/8 - qx²/2, x in m from the middle support.
    const std::vector<std::string> texts = TableTexts(report, "Snittkrefter");
    const double L = kLength / 1000;
    for (double x : {0.0, 1.0, 2.5, 5.0}) {
        const std::string at = std::to_string(static_cast<int>(x * 1000));
        const auto row = std::find(texts.begin(), texts.end(), at);
        ASSERT_GE(std::distance(row, texts.end()), 9) << "no row at x = " << at;
        const double v = 5 * kQ * L / 8 - kQ * x;
        const double m = -kQ * L * L / 8 + 5 * kQ * L * x / 8 - kQ * x * x / 2;
        // V1 and M1 (at the largest moment), V2 and M2 (at the smallest): one permanent case
        // with both factors 1 gives the same values in every group.
        for (int group = 0; group < 4; ++group) {
            EXPECT_NEAR(Number(*(row + 1 + 2 * group)), v, 0.05)
                << "x " << at << " group " << group;
            EXPECT_NEAR(Number(*(row + 2 + 2 * group)), m, 0.05)
                << "x " << at << " group " << group;
        }
    }
}

TEST_F(StaticsReportTest, ChoicesFollowSpansAndCombinations) {
    BeamModel b;
    CStaBjeUtsRec* s = FindReportSettings(b.Run());
    ASSERT_NE(s, nullptr);
    auto spanChoices = [](CVxRecordList* list) {
        std::vector<int> v;
        for (int i = 0; i < list->GetCount(); ++i)
            v.push_back(list->GetAt(i)->GetInt(FELTVALG_PRINT));
        return v;
    };
    b.AddSpan(4000);
    b.AddSpan(3000);
    EXPECT_EQ(spanChoices(s->GetSpanChoices()), (std::vector<int>{1, 1}));
    const int c = b.AddCombination("K", 0);
    ASSERT_EQ(s->GetCombinationChoices()->GetCount(), 1);
    CKombValgRec* choice = s->FindCombinationChoice(b.Combination(c));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(spanChoices(choice->GetSpanChoices()), (std::vector<int>{0, 0}));
    // A span at the end: chosen in the settings, not in the combination's choice.
    b.AddSpan(2000);
    EXPECT_EQ(spanChoices(s->GetSpanChoices()), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(spanChoices(choice->GetSpanChoices()), (std::vector<int>{0, 0, 1 - 1}));
    // A span inserted at the start: chosen everywhere.
    b.Run()->InsertSpan(0, 1000);
    EXPECT_EQ(spanChoices(s->GetSpanChoices()), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(spanChoices(choice->GetSpanChoices()), (std::vector<int>{1, 0, 0, 0}));
    // A span removed (with its node).
    choice->GetSpanChoices()->GetAt(2)->SetBool(1, FELTVALG_PRINT);
    b.Run()->RemoveNode(2);  // the span that ends at node 2: span 1
    EXPECT_EQ(b.SpanCount(), 3);
    EXPECT_EQ(spanChoices(choice->GetSpanChoices()), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(spanChoices(s->GetSpanChoices()), (std::vector<int>{1, 1, 1}));
    // Generated combinations each get their choice, in the list's order; removing goes too.
    b.AddLoadCase("G", 1, false);
    b.GenerateCombinations();
    CVxRecordList* combinations = b.Run()->Combinations();
    ASSERT_EQ(s->GetCombinationChoices()->GetCount(), combinations->GetCount());
    for (int i = 0; i < combinations->GetCount(); ++i)
        EXPECT_EQ(s->GetCombinationChoices()->GetAt(i)->GetLink(KOMBVALG_COMBINATION),
                  combinations->GetAt(i))
            << i;
    combinations->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(s->FindCombinationChoice(b.Combination(0)), s->GetCombinationChoices()->GetAt(0));
    EXPECT_EQ(s->GetCombinationChoices()->GetCount(), combinations->GetCount());
    // The temporary pattern combinations of a calculation get no choice.
    EXPECT_EQ(b.Run()->PatternCombinations()->GetCount(), 0);
}

TEST_F(StaticsReportTest, ChoicesAreKeptInTheFile) {
    ReportBeam r;
    r.Choice(1)->SetBool(1, KOMBVALG_SUPPORTS);
    r.Choice(1)->GetSpanChoices()->GetAt(1)->SetBool(1, FELTVALG_PRINT);
    r.Settings()->SetBool(0, STABJEUTS_MATERIAL);
    r.Settings()->GetSpanChoices()->GetAt(0)->SetBool(0, FELTVALG_PRINT);
    const Bytes file = SaveToBytes(r.b.Document(), "report.vxr");
    BeamModel opened;
    ASSERT_TRUE(OpenFromBytes(opened.Document(), file, "report.vxr"));
    CStaBjeUtsRec* s = FindReportSettings(opened.Run());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt(STABJEUTS_MATERIAL), 0);
    EXPECT_EQ(s->GetInt(STABJEUTS_GEOMETRY), 1);
    EXPECT_EQ(s->GetSpanChoices()->GetAt(0)->GetInt(FELTVALG_PRINT), 0);
    EXPECT_EQ(s->GetSpanChoices()->GetAt(1)->GetInt(FELTVALG_PRINT), 1);
    ASSERT_EQ(s->GetCombinationChoices()->GetCount(), opened.CombinationCount());
    CKombValgRec* choice = s->FindCombinationChoice(opened.Combination(1));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetInt(KOMBVALG_SUPPORTS), 1);
    EXPECT_EQ(choice->GetInt(KOMBVALG_SUMMARY), 0);
    EXPECT_EQ(choice->GetSpanChoices()->GetAt(1)->GetInt(FELTVALG_PRINT), 1);
    EXPECT_EQ(s->GetCombinationChoices()->GetAt(0)->GetLink(KOMBVALG_COMBINATION),
              opened.Combination(0));
}

TEST_F(StaticsReportTest, AFileOfVersion610GetsOneChoicePerCombination) {
    BeamModel b;
    b.AddSpan(4000);
    b.AddSpan(3000);
    b.AddCombination("KombA", 0);
    b.AddCombination("KombB", 8);
    b.Run()->SetInt(4, STATBJ_RELIABILITY);  // a marker at the start of the run record
    // Nor do its span displacement rows hold their link (from 611); this file has none.
    for (int span : {0, 1}) b.Span(span)->GetList(kListSpanDeflections)->RemoveAll();
    const Bytes file = MakeReportFile610(b);
    ASSERT_FALSE(file.empty());

    BeamModel opened;
    ASSERT_TRUE(OpenFromBytes(opened.Document(), file, "v610.vxr"));
    ASSERT_EQ(opened.CombinationCount(), 2);
    EXPECT_EQ(opened.Combination(1)->GetInt(KOMB_TYPE), 8);  // what followed did not shift
    CStaBjeUtsRec* s = FindReportSettings(opened.Run());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetCombinationChoices()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* choice = DynamicDowncast<CKombValgRec>(s->GetCombinationChoices()->GetAt(i));
        ASSERT_NE(choice, nullptr) << i;
        EXPECT_EQ(choice->GetLink(KOMBVALG_COMBINATION), opened.Combination(i)) << i;
        EXPECT_FALSE(choice->HasAnyChoice()) << i;
        EXPECT_EQ(choice->GetSpanChoices()->GetCount(), 2) << i;  // one per span
    }
    EXPECT_EQ(s->GetSpanChoices()->GetCount(), 2);
}

TEST_F(StaticsReportTest, TheFormBindingsShowTheChoices) {
    ReportBeam r;
    r.Settings()->GetSpanChoices()->GetAt(1)->SetBool(0, FELTVALG_PRINT);
    r.Choice(1)->SetBool(1, KOMBVALG_SUPPORTS);
    r.Choice(1)->GetSpanChoices()->GetAt(0)->SetBool(1, FELTVALG_PRINT);

    CStaBjeUtsInfo settings;
    settings.SetRootSource(r.b.Run());
    std::int32_t value = -1;
    ASSERT_TRUE(settings.GetBool(value, STABJEUTS_MATERIAL, 0));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(settings.GetBool(value, STABJEUTS_COMBINATION_DRAWINGS, 0));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(settings.GetBool(value, CStaBjeUtsInfo::kFirstSpanColumn, 0));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(settings.GetBool(value, CStaBjeUtsInfo::kFirstSpanColumn + 1, 0));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(settings.GetBool(value, CStaBjeUtsInfo::kFirstSpanColumn + 2, 0));

    CStaBjeKombUtsInfo choices;
    choices.SetRootSource(r.b.Run());
    EXPECT_EQ(choices.FormatCell(0, 1), "Q er dominerende");
    EXPECT_EQ(choices.FormatCell(0, 5), "G alene");
    // Column 1 is the calculation type of the linked combination (the print tree leaves out the
    // inactive ones by it).
    for (int row = 0; row < r.b.CombinationCount(); ++row) {
        ASSERT_TRUE(choices.GetInt(value, 1, row)) << row;
        EXPECT_EQ(value, r.b.Combination(row)->GetInt(KOMB_TYPE)) << row;
    }
    r.b.Combination(5)->SetInt(-2, KOMB_TYPE);
    ASSERT_TRUE(choices.GetInt(value, 1, 5));
    EXPECT_EQ(value, -2);
    ASSERT_TRUE(choices.GetBool(value, 1 + KOMBVALG_SUPPORTS, 1));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(choices.GetBool(value, 1 + KOMBVALG_SUMMARY, 1));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(choices.GetBool(value, CStaBjeKombUtsInfo::kFirstSpanColumn, 1));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(choices.GetBool(value, CStaBjeKombUtsInfo::kFirstSpanColumn + 1, 1));
    EXPECT_EQ(value, 0);
}

}  // namespace
