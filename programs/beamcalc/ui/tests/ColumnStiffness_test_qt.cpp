// The stiffness a timber column gives the support on it, as the printout states it, follows the
// beam material's service class as the user changes it in the material form, and one undo gives
// back the stiffness of the service class before.
//
// The beam: two spans of 3900 mm of GL28h (E_0,mean 12600 MPa), Norwegian annex (gamma_M 1.15),
// the class picked while service class 3 was set; under the middle support a general column
// Ls = 2400 mm, Is = 98^4 / 12 = 7.68640e6 mm4, pinned at its far end (ks 0), Es = 12600 MPa.
// The beam enters the analysis with E = E_0,mean / ((1 + k_def) gamma_M); the column's Es is
// reduced by the same factor, and its spring is k = 12 / (4 - ks) E Is / Ls = 3 E Is / Ls:
//   service class 1, k_def 0.6: E = 12600 / (1.6 x 1.15) = 6847.8 MPa, k = 65.79e6 Nmm/rad
//   service class 2, k_def 0.8: E = 12600 / (1.8 x 1.15) = 6087.0 MPa, k = 58.48e6 Nmm/rad
//   service class 3, k_def 2.0: E = 12600 / (3.0 x 1.15) = 3652.2 MPa, k = 35.09e6 Nmm/rad
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <string>

#include "framework/data/VxRecordList.h"
#include "framework/ui/VxCommandIds.h"
#include "platform/format.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/ui/RodOvoviMaterView.h"
#include "programs/beamcalc/ui/results/RodOvoviUtsDial.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/GenMatVxRec.h"
#include "timber/TreMaterVxRec.h"

namespace column_stiffness_test {

constexpr double kSpan = 3900.0;
constexpr double kLs = 2400.0;
constexpr double kIs = 98.0 * 98.0 * 98.0 * 98.0 / 12.0;
constexpr double kEs = 12600.0;
constexpr double kGammaM = 1.15;
constexpr int kGlulam = 2;
constexpr int kGL28h = 5;

class ColumnStiffness : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    // The beam of the header, its class picked in service class 3, saved as `name`; its path.
    std::string SavedBeam(const std::string& name) {
        const std::string path = Path(name);
        TimberBeamModel b({{0.225, 0.090}});
        b.AddSpan(kSpan);
        b.AddSpan(kSpan);
        for (int node = 0; node < 3; ++node) {
            b.SetSupport(node, node == 1 ? Support::ColumnBelow : Support::Free);
            b.SetSupportWidth(node, 0);
        }
        b.SetTimber(kGlulam, kGL28h, 2, 1);
        b.SetSpanProfil(0, 0);
        b.SetSpanProfil(1, 0);
        b.SetColumns(1, b.AddColumn(kLs, kIs, kEs, 0), -1);
        const int q = b.AddTimberLoadCase("Q", 2, 2);
        b.AddUniform(q, 0, 2.0);
        b.AddEntry(b.AddCombination("Brudd", 0), q, 1.5f, 0);
        EXPECT_TRUE(b.Doc().OnSaveDocument(path));
        return path;
    }
    // The service class chosen in the material form's drop-down list ("1", "2", "3").
    void ChooseServiceClass(const char* serviceClass) {
        ASSERT_TRUE(Command(kCmdMaterial));
        auto* form = dynamic_cast<CRodOvoviMaterView*>(Frame()->GetFormPaneView());
        ASSERT_NE(form, nullptr);
        ChooseItem(form, "serviceClassCombo", serviceClass);
        auto* combo = form->findChild<QComboBox*>("serviceClassCombo");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText().toStdString(), serviceClass);
    }
    // The two printed lines of the column's stiffness.
    static std::string SpringLine(double kNmm) {
        return "Rotasjonsstivhet søylen gir opplegget: k = 12 / (4 - ks) · E · Is / Ls = " +
               VxFormat("%.1f", kNmm / 1e6) + " kNm/rad";
    }
    static std::string ModulusLine(double e) {
        return "med E = Es · E / E0,mean for bjelkens materiale = " + VxFormat("%.0f", e) +
               " MPa (samme reduksjon som bjelken)";
    }
};

TEST_F(ColumnStiffness, PrintedStiffnessFollowsTheServiceClass) {
    const std::string path = SavedBeam("soyle.vxr");
    ASSERT_TRUE(StartProgram());
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Command(kCmdFileOpen));
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoosePrintout<CRodOvoviUtsDial>("fullPrintButton"));

    struct Case {
        const char* serviceClass;
        double kdef;
        double e;  // MPa, E_0,mean / ((1 + k_def) gamma_M) x Es / E_0,mean
        double k;  // Nmm/rad, 3 E Is / Ls
    };
    const Case cases[] = {
        {"3", 2.0, 3652.174, 35.0901e6},  // as opened
        {"2", 0.8, 6086.957, 58.4835e6},
        {"1", 0.6, 6847.826, 65.7939e6},
        {"2", 0.8, 6086.957, 58.4835e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("service class ") + c.serviceClass);
        // The table's numbers are the closed form's.
        ASSERT_NEAR(c.e, kEs / ((1.0 + c.kdef) * kGammaM), 1e-3);
        ASSERT_NEAR(c.k, 12.0 / (4.0 - 0.0) * c.e * kIs / kLs, 1e2);
        ASSERT_NO_FATAL_FAILURE(ChooseServiceClass(c.serviceClass));
        // The beam's own modulus in the analysis follows too.
        EXPECT_NEAR(Beam()->GetMaterial()->GetFloat(GENMAT_E), c.e, 0.05);
        const std::string paper = PrintedText();
        EXPECT_NE(paper.find(SpringLine(c.k) + "\n"), std::string::npos) << paper;
        EXPECT_NE(paper.find(ModulusLine(c.e) + "\n"), std::string::npos) << paper;
    }

    // One undo gives back service class 1 and its stiffness.
    ASSERT_TRUE(Command(kCmdEditUndo));
    EXPECT_EQ(Beam()->GetMaterial()->GetInt(TREMAT_SERVICE), 0);
    const std::string paper = PrintedText();
    EXPECT_NE(paper.find(SpringLine(65.7939e6) + "\n"), std::string::npos) << paper;
    EXPECT_NE(paper.find(ModulusLine(6847.826) + "\n"), std::string::npos) << paper;
    ExitUnasked();
}

// E_0,mean typed on the material form (service class 3): the beam's E in the analysis follows it,
// E = 9000 / (3.0 x 1.15) = 2608.70 MPa, and the column's Es, reduced by the same factor E /
// E_0,mean, stays 12600 / (3.0 x 1.15) = 3652.2 MPa on paper, k = 35.09e6 Nmm/rad as opened.
TEST_F(ColumnStiffness, PrintedStiffnessKeepsItsReductionWhenEMeanIsTyped) {
    const std::string path = SavedBeam("soyle-e.vxr");
    ASSERT_TRUE(StartProgram());
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Command(kCmdFileOpen));
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoosePrintout<CRodOvoviUtsDial>("fullPrintButton"));
    ASSERT_TRUE(Command(kCmdMaterial));
    auto* form = dynamic_cast<CRodOvoviMaterView*>(Frame()->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeField(form, "elasticModulusParallelEdit", "9000"));
    ASSERT_FLOAT_EQ(Beam()->GetMaterial()->GetFloat(TREMAT_E0MEAN), 9000.0f);
    constexpr double kE = 9000.0 / (3.0 * kGammaM);
    constexpr double kColumnE = kEs / (3.0 * kGammaM);
    EXPECT_NEAR(Beam()->GetMaterial()->GetFloat(GENMAT_E), kE, 0.05);
    const std::string paper = PrintedText();
    EXPECT_NE(paper.find(SpringLine(3.0 * kColumnE * kIs / kLs) + "\n"), std::string::npos)
        << paper;
    EXPECT_NE(paper.find(ModulusLine(kColumnE) + "\n"), std::string::npos) << paper;
    ExitUnasked();
}

}  // namespace column_stiffness_test
