// The drawings of the beam's input on paper: a beam with a fixed end and a cantilever, point and
// moment loads close to the supports, loads of very different size in two load cases and a
// combination, printed (input tables and drawings) to a PDF at the printer's resolution: no word
// of the printout over another, the load figures' values included.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "beam/ui/StaBjeReport.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/qt/tests/PrintoutChecks.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/LastKBRec.h"
#include "statics/StaBjeUtsRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {

void AddLoad(CStatBjelkVxRec* run, CLastKBRec* loadCase, int type, int span, float x1, float x2,
             float q1, float q2) {
    CEnkLastVxRec* load = loadCase->AddLoad(type, run->Members()->GetAt(span));
    load->SetFloat(x1, ENKLAST_X1);
    load->SetFloat(x2, ENKLAST_X2);
    load->SetFloat(q1, ENKLAST_Q1);
    load->SetFloat(q2, ENKLAST_Q2);
}

TEST(LoadFigurePrintout, CrowdedLoadCasesPrintWithNoWordOverAnother) {
    CVxPrintFile::SetIntermediateFileSetting(3, 0);
    BeamScenario s;
    for (const char* length : {"1200", "6000", "4500", "1500"}) s.AddSpan(length);
    CStatBjelkVxRec* run = s.Run();
    CVxRecordList* nodes = run->Nodes();
    nodes->GetAt(0)->SetInt(kSupportFixed, KNOPP_TYPE);
    nodes->GetAt(nodes->GetCount() - 1)->SetInt(kSupportCantilever, KNOPP_TYPE);
    // The self-weight-like case on every span; the imposed one crowded at the supports.
    CLastKBRec* g = s.AddUniformCase("Egenlast", 3.5);
    CLastKBRec* q = s.AddUniformCase("Nyttelast", 0.2);
    AddLoad(run, q, 1, 0, 100, 0, 1.2f, 0);
    AddLoad(run, q, 2, 0, 1100, 0, 0.2f, 0);
    AddLoad(run, q, 1, 1, 0, 0, 12.5f, 0);
    AddLoad(run, q, 2, 1, 50, 0, -4, 0);
    AddLoad(run, q, 1, 1, 5950, 0, 1234.5f, 0);
    AddLoad(run, q, 3, 2, 0, 4500, 1.2f, -3.5f);
    AddLoad(run, q, 1, 3, 1500, 0, 8, 0);
    AddLoad(run, q, 2, 3, 1400, 0, 2.5f, 0);
    s.AddCombination("Brudd", 0, g, 1.2f);
    // The input and its drawings; no results (the figures of results are not this test's).
    CStaBjeUtsRec* settings = FindReportSettings(run);
    ASSERT_NE(settings, nullptr);
    for (int c = 0; c < 18; ++c) settings->SetBool(0, c);
    for (int c :
         {STABJEUTS_GEOMETRY, STABJEUTS_GEOMETRY_DRAWING, STABJEUTS_LOADCASES,
          STABJEUTS_LOADCASE_DRAWINGS, STABJEUTS_COMBINATIONS, STABJEUTS_COMBINATION_DRAWINGS})
        settings->SetBool(1, c);

    CVxPrintFile* made = nullptr;
    ASSERT_TRUE(CreateStaticsPrintFile(&s.Doc(), made));
    ASSERT_NE(made, nullptr);
    const std::unique_ptr<CVxPrintFile> file(made);
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("beam-load-figures.pdf").toStdString();
    const printouttest::FigureTextClashes played = printouttest::FindFigureTextClashes(*file, pdf);
    printouttest::KeepPrintout(pdf, "beam-load-figures");
    // The two cases, the combination's case, and the beam after the cases and after the
    // combination.
    EXPECT_GE(played.figures, 5);
    EXPECT_TRUE(played.clashes.empty()) << played.clashes.front();
    const printouttest::PrintoutFaults faults = printouttest::FindPrintoutFaults(pdf);
    EXPECT_GT(faults.pages, 0);
    EXPECT_EQ(faults.overlapping, 0) << faults.Describe();
    EXPECT_EQ(faults.outside, 0) << faults.Describe();
    const std::string text = printouttest::PdfText(pdf);
    for (const char* value : {"1234.5", "12.5", "-3.5", "(1)", "(4)", "Hovedgeometri"})
        EXPECT_NE(text.find(value), std::string::npos) << value;
}

}  // namespace
