// The full printouts of a statics beam and of a timber beam under a Norwegian user's settings, as
// the engineer reads them before handing them in: every number with the decimal comma, no two
// numbers run together, no word printed over another, every legend on the page of its table, and
// the preview's contents pages headed as on paper.
//
// The beams: four spans of 4000 mm, free at the start, a column below each inner support
// (Ls = 3000 mm, Is = 98^4 / 12 mm4, Es = 12000 MPa, pinned, ks 0), fixed at the end; the
// computed self weight and an imposed load of 3 kN/m on every span.
#include <gtest/gtest.h>

#include <string>

#include "beam/ui/qt/StaBjeUtsDial.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/ui/results/RodOvoviUtsDial.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"

namespace norwegian_printout_test {

constexpr double kSpan = 4000.0;
constexpr double kLs = 3000.0;
constexpr double kIs = 98.0 * 98.0 * 98.0 * 98.0 / 12.0;
constexpr double kEs = 12000.0;

class NorwegianPrintout : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    // The four spans, their supports and columns, the self weight and the imposed load, and an
    // ultimate and a characteristic combination of them.
    static void FourSpansOnColumns(TimberBeamModel& b) {
        for (int span = 0; span < 4; ++span) b.AddSpan(kSpan);
        for (int node = 0; node < 5; ++node) {
            b.SetSupport(node, node == 0   ? Support::Free
                               : node == 4 ? Support::Fixed
                                           : Support::ColumnBelow);
            b.SetSupportWidth(node, 0);
        }
        for (int node = 1; node < 4; ++node) b.SetColumns(node, b.AddColumn(kLs, kIs, kEs, 0), -1);
    }
    static void Loads(TimberBeamModel& b, int imposed) {
        const int g = b.AddSelfWeightCase();
        ASSERT_GE(g, 0);
        for (int span = 0; span < 4; ++span) b.AddUniform(imposed, span, 3.0);
        const int uls = b.AddCombination("Brudd", 0);
        b.AddEntry(uls, g, 1.35f, 0);
        b.AddEntry(uls, imposed, 1.5f, 1, 0.0f);
        const int sls = b.AddCombination("Karakteristisk", 1);
        b.AddEntry(sls, g, 1.0f, 0);
        b.AddEntry(sls, imposed, 1.0f, 1, 0.0f);
    }
    // The statics beam, saved as `name`: a section of A 41 400 mm2 with I 447 120 000 mm4 typed
    // (shown with the mantissa digits that read back: 4,4712e+08) on every span; E 10 000 MPa,
    // density 420 kg/m3.
    std::string SavedStaticsBeam(const std::string& name) {
        TimberBeamModel b({}, false, 0);
        b.SetMaterial(10000, 420);
        const int stiff = b.AddSection(41400, 447120000);
        FourSpansOnColumns(b);
        for (int span = 0; span < 4; ++span) b.SetSpanSection(span, stiff);
        Loads(b, b.AddLoadCase("Nyttelast", 2));
        EXPECT_NE(b.Calculate(), 0);
        const std::string path = Path(name);
        EXPECT_TRUE(b.Doc().OnSaveDocument(path));
        return path;
    }
    // The timber beam, saved as `name`: C24 in service class 1, 45x220 on spans 1 and 3 and
    // 45x195 on spans 2 and 4, designed.
    std::string SavedTimberBeam(const std::string& name) {
        TimberBeamModel b({{0.220, 0.045}, {0.195, 0.045}});
        FourSpansOnColumns(b);
        b.SetTimber(0, 5, 0, 1);
        for (int span = 0; span < 4; ++span) b.SetSpanProfil(span, span % 2);
        Loads(b, b.AddTimberLoadCase("Nyttelast", 2, 2));
        b.SetDesign(true);
        EXPECT_NE(b.Calculate(), 0);
        const std::string path = Path(name);
        EXPECT_TRUE(b.Doc().OnSaveDocument(path));
        return path;
    }
    void Open(const std::string& path) {
        ASSERT_TRUE(StartProgram());
        m_dialogs.QueueFile(path);
        ASSERT_TRUE(Command(kCmdFileOpen));
        ASSERT_NE(Doc(), nullptr);
    }
};

// The statics beam printed in full ("Enorm Utskrift"). By hand: each column's spring
// k = 12 / (4 - ks) Es Is / Ls = 3 x 12000 x 7 686 401.3 / 3000 = 92.24e6 Nmm/rad, printed
// "92,2 kNm/rad"; the self weight of a span of A 41 400 mm2 is 420 x 41 400 x 1e-8 = 0.17388
// kN/m, printed in its column's two decimals as "0,17"; I and A of the spans stand apart.
TEST_F(NorwegianPrintout, TheStaticsBeamReadsRight) {
    const std::string path = SavedStaticsBeam("statikk.vxr");
    ASSERT_NO_FATAL_FAILURE(Open(path));
    printouttest::NorwegianNumbers norwegian;
    const std::string pdf =
        CheckedPrintout<CStaBjeUtsDial>("hugePrintButton", "beamcalc-statics-norwegian", 5);
    printouttest::ExpectNorwegianPrintout(pdf, "beamcalc-statics-norwegian", *m_app->GetMainFrame(),
                                          Doc());
    ASSERT_NEAR(12.0 / 4.0 * kEs * kIs / kLs / 1e6, 92.24, 0.01);
    const QString paper = PdfText(pdf).simplified();
    EXPECT_TRUE(paper.contains("= 92,2 kNm/rad")) << paper.toStdString();
    EXPECT_TRUE(paper.contains("med E = Es = 12000 MPa"));
    const std::vector<printouttest::PdfPage> pages = printouttest::PdfWords(pdf);
    for (const char* word : {"4,4712e+08", "4,14e+04", "0,17"})
        EXPECT_GT(printouttest::PageOfWord(pages, word), 0) << word;
    EXPECT_EQ(printouttest::PageOfWord(pages, "0,17388"), 0);
    ExitUnasked();
}

// The timber beam printed in full ("Full utskrift"): the self weight of 45x220 is 420 x 9900 x
// 1e-8 = 0.04158 kN/m and of 45x195 420 x 8775 x 1e-8 = 0.036855 kN/m, both printed "0,04".
TEST_F(NorwegianPrintout, TheTimberBeamReadsRight) {
    const std::string path = SavedTimberBeam("tre.vxr");
    ASSERT_NO_FATAL_FAILURE(Open(path));
    printouttest::NorwegianNumbers norwegian;
    const std::string pdf =
        CheckedPrintout<CRodOvoviUtsDial>("fullPrintButton", "beamcalc-timber-norwegian", 8);
    printouttest::ExpectNorwegianPrintout(pdf, "beamcalc-timber-norwegian", *m_app->GetMainFrame(),
                                          Doc());
    const std::vector<printouttest::PdfPage> pages = printouttest::PdfWords(pdf);
    EXPECT_GT(printouttest::PageOfWord(pages, "0,04"), 0);
    for (const char* word : {"0,04158", "0,036855"})
        EXPECT_EQ(printouttest::PageOfWord(pages, word), 0) << word;
    EXPECT_TRUE(PdfText(pdf).simplified().contains(" kNm/rad"));
    ExitUnasked();
}

}  // namespace norwegian_printout_test
