// The statics printout of a beam richer than the happy path, printed to a PDF and checked as an
// engineer checks it before handing it in: a cantilever end, a fixed end, a short span between
// long ones, a point load and a moment load close to supports, two load cases and the generated
// combinations, every result diagram chosen; and a span of a thousand kilometres, whose
// twelve-digit values crowd the diagrams and widen its section-force tables beyond the page (they
// are printed in parts). No word of any page stands over another (inside the figures too) or
// outside the paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/StaBjeReport.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/qt/tests/PrintoutChecks.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/KombValgRec.h"
#include "statics/KombinasjonerKBList.h"
#include "statics/LastKBRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"

namespace resultprintout {

void AddLoad(BeamScenario& s, CLastKBRec* loadCase, int kind, int span, float x1, float q1) {
    CEnkLastVxRec* load = loadCase->AddLoad(kind, s.Run()->Members()->GetAt(span));
    ASSERT_NE(load, nullptr);
    load->SetFloat(x1, ENKLAST_X1);
    load->SetFloat(x1, ENKLAST_X2);
    load->SetFloat(q1, ENKLAST_Q1);
    load->SetFloat(q1, ENKLAST_Q2);
}

// Every result diagram of the report chosen, for the envelope and for every combination; the
// drawings of the loads left out (their figures are checked with the load figures).
void ChooseEverything(BeamScenario& s) {
    CStaBjeUtsRec* settings = FindReportSettings(s.Run());
    ASSERT_NE(settings, nullptr);
    for (int column :
         {STABJEUTS_DEFLECTION_DIAGRAM, STABJEUTS_SLS_DIAGRAMS, STABJEUTS_ULS_DIAGRAMS})
        settings->SetBool(1, column);
    for (int column : {STABJEUTS_LOADCASE_DRAWINGS, STABJEUTS_COMBINATION_DRAWINGS})
        settings->SetBool(0, column);
    CVxRecordList* combinations = s.Run()->Combinations();
    for (int i = 0; i < combinations->GetCount(); ++i)
        if (CVxRecord* choice = settings->FindCombinationChoice(combinations->GetAt(i)))
            for (int column : {KOMBVALG_DIAGRAMS, KOMBVALG_DEFLECTION_DIAGRAM})
                choice->SetBool(1, column);
}

// Only the result diagrams: the tables and input drawings left out.
void ChooseOnlyDiagrams(BeamScenario& s) {
    CStaBjeUtsRec* settings = FindReportSettings(s.Run());
    ASSERT_NE(settings, nullptr);
    for (int column : {STABJEUTS_MATERIAL, STABJEUTS_GEOMETRY, STABJEUTS_GEOMETRY_DRAWING,
                       STABJEUTS_LOADCASES, STABJEUTS_COMBINATIONS, STABJEUTS_DEFLECTIONS,
                       STABJEUTS_ULS_SUMMARY, STABJEUTS_SLS_RESULTS, STABJEUTS_COMBINATION,
                       STABJEUTS_ULS_SUPPORTS, STABJEUTS_SLS_SUPPORTS})
        settings->SetBool(0, column);
    CVxRecordList* combinations = s.Run()->Combinations();
    for (int i = 0; i < combinations->GetCount(); ++i)
        if (CVxRecord* choice = settings->FindCombinationChoice(combinations->GetAt(i)))
            for (int column : {KOMBVALG_SUMMARY, KOMBVALG_SUPPORTS, KOMBVALG_DEFLECTIONS})
                choice->SetBool(0, column);
}

// The printout to `name`.pdf in a temporary folder (kept in VX_TEST_OUTPUT_DIR when set): the
// number of pages, with every fault found.
// `words`, when given, receives every printed word.
int ExpectCleanReport(BeamScenario& s, const std::string& name,
                      std::vector<std::string>* words = nullptr) {
    CVxPrintFile* made = nullptr;
    EXPECT_TRUE(CreateStaticsPrintFile(&s.Doc(), made));
    if (made == nullptr) return 0;
    const std::unique_ptr<CVxPrintFile> file(made);
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QString::fromStdString(name + ".pdf")).toStdString();
    const printouttest::FigureTextClashes played = printouttest::FindFigureTextClashes(*file, pdf);
    printouttest::KeepPrintout(pdf, name);
    const printouttest::PrintoutFaults faults = printouttest::FindPrintoutFaults(pdf);
    if (words != nullptr)
        for (const printouttest::PdfPage& page : printouttest::PdfWords(pdf))
            for (const printouttest::PdfWord& w : page.words) words->push_back(w.text);
    EXPECT_GT(played.figures, 4) << name;
    EXPECT_EQ(faults.overlapping, 0) << name << ": " << faults.Describe();
    EXPECT_EQ(faults.outside, 0) << name << ": " << faults.Describe();
    return faults.pages;
}

TEST(ResultDiagramPrintout, ACrowdedBeamPrintsEveryDiagramReadable) {
    CVxPrintFile::SetIntermediateFileSetting(3, 0);
    BeamScenario s;
    for (const char* span : {"1200", "6000", "400", "5000", "1500"}) s.AddSpan(span);
    CVxRecordList* nodes = s.Run()->Nodes();
    nodes->GetAt(0)->SetInt(kSupportCantilever, KNOPP_TYPE);
    nodes->GetAt(5)->SetInt(kSupportFixed, KNOPP_TYPE);
    CLastKBRec* g = s.AddUniformCase("Egenlast", 2);
    g->SetInt(1, LASTKB_CATEGORY);
    CLastKBRec* q = s.AddUniformCase("Nyttelast", 8);
    q->SetInt(2, LASTKB_CATEGORY);
    // A point load 100 mm from the second support, a moment load 50 mm from the fourth.
    AddLoad(s, q, 1, 1, 100, 35);
    AddLoad(s, q, 2, 3, 50, 12);
    auto* combinations = DynamicDowncast<CKombinasjonerKBList>(s.Run()->Combinations());
    ASSERT_NE(combinations, nullptr);
    EXPECT_GT(combinations->GenerateUls(), 0);
    EXPECT_GT(combinations->GenerateSls(), 0);
    const int status = s.Calculate();
    for (const auto& call : s.Messages().Calls()) ADD_FAILURE() << call.text;
    EXPECT_NE(status & kResultStatics, 0);
    ChooseEverything(s);
    EXPECT_GT(ExpectCleanReport(s, "statics_result_diagrams_crowded"), 1);
}

TEST(ResultDiagramPrintout, AThousandKilometreSpanPrintsItsValuesClearOfEachOther) {
    CVxPrintFile::SetIntermediateFileSetting(3, 0);
    BeamScenario s;
    s.AddSpan("6000");
    s.AddSpan("6000");
    // Beyond what the grid takes: the length set as a file could hold it.
    s.Run()->Members()->GetAt(0)->SetFloat(1e9f, STAV_LENGTH);
    CLastKBRec* g = s.AddUniformCase("G", 10);
    s.AddCombination("K1", 0, g, 1.0f);
    s.AddCombination("B1", 1, g, 1.0f);
    EXPECT_NE(s.Calculate() & kResultStatics, 0);
    ChooseEverything(s);
    // The input tables left out; the section forces of the spans stay, and so does the beam's own
    // figure: flat on paper, its span numbers, section texts and lengths still stand apart.
    ChooseOnlyDiagrams(s);
    CStaBjeUtsRec* settings = FindReportSettings(s.Run());
    ASSERT_NE(settings, nullptr);
    settings->SetBool(1, STABJEUTS_GEOMETRY_DRAWING);
    std::vector<std::string> words;
    EXPECT_GT(ExpectCleanReport(s, "statics_result_diagrams_long_span", &words), 0);
    // The beam figure's words are among those counted: both lengths and both span numbers.
    for (const char* word : {"1000000000", "6000", "(1)", "(2)"})
        EXPECT_GE(std::count(words.begin(), words.end(), word), 1) << word;
}

}  // namespace resultprintout
