// The user-action driver checks beamcalc's results held as valid against a fresh calculation of
// their inputs, and the timber material against the rules of its kind and class:
// a result left valid after its input changed, a strength or gamma_M left after a class or kind
// change, each planted in the program's own road after the same step passed unplanted.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/SoylOpplVxElem.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/TreMaterVxRec.h"

namespace beamcalctest {
namespace {

using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::StepKind;
using user_actions::UserStep;

constexpr std::array<int, 12> kCharacteristicColumns = {
    TREMAT_FMK,  TREMAT_FT0K,   TREMAT_FT90K,   TREMAT_FC0K,  TREMAT_FC90K, TREMAT_FVK,
    TREMAT_E005, TREMAT_E0MEAN, TREMAT_E90MEAN, TREMAT_GMEAN, TREMAT_RHOK,  TREMAT_RHOMEAN};

class FreshResultsUserActionInvariants : public BeamcalcUserActions {
protected:
    static UserStep Step(StepKind kind, const char* target = "", const char* text = "") {
        UserStep step;
        step.kind = kind;
        step.target = target;
        step.text = text;
        return step;
    }
    static void Show(CUserActionDriver& driver, unsigned command) {
        user_actions::LetTheProgramIdle();
        driver.App().GetMainFrame()->GetRouter().Execute(command);
        user_actions::LetTheProgramIdle();
    }
    static std::optional<Invariant> Broken(CUserActionDriver& driver, const UserStep& step,
                                           const std::function<void()>& plant = {}) {
        const auto violation = driver.TakePlanted(step, plant);
        if (violation) std::cout << violation->what << "\n";
        return violation ? std::optional<Invariant>(violation->invariant) : std::nullopt;
    }
    static CTreMaterVxRec* Material(CUserActionDriver& driver) {
        auto* doc = dynamic_cast<CVxDidArevezDoc*>(driver.ActiveDocument());
        return doc != nullptr ? dynamic_cast<CTreMaterVxRec*>(doc->GetRun()->Materials()->GetAt(0))
                              : nullptr;
    }
    // A beam of one span of 4000 mm, 45x195 C24, under 0.4 kN/m permanent load taken 1.35 times,
    // designed and saved before the program starts: its results valid, gamma_M in every design
    // strength.
    std::string SaveCalculated() {
        const std::string path = DocumentFolder() + "/calculated.vxr";
        // The program's module, as its own start sets it, so that the file is its own.
        const int own = VxApp().module;
        VxApp().module = 27;
        {
            TimberBeamModel b({{0.195, 0.045}});
            b.AddSpan(4000);
            b.SetSpanProfil(0, 0);
            b.SetTimber(0, 5, 0, 1);
            const int g = b.AddTimberLoadCase("G", 1, 0);
            b.AddUniform(g, 0, 0.4);
            b.AddEntry(b.AddCombination("Brudd", 0), g, 1.35f, 0);
            b.SetDesign(true);
            EXPECT_NE(b.Calculate() & kResultDesign, 0);
            std::filesystem::create_directories(DocumentFolder());
            EXPECT_TRUE(b.Doc().OnSaveDocument(path));
        }
        VxApp().module = own;
        return path;
    }
    void Open(CUserActionDriver& driver, const std::string& path) {
        m_dialogs.QueueFile(path);
        driver.App().GetMainFrame()->GetRouter().Execute(kCmdFileOpen);
        QApplication::processEvents();
        ASSERT_NE(driver.ActiveDocument(), nullptr);
    }
};

TEST_F(FreshResultsUserActionInvariants, AResultLeftValidAfterItsInputChangedIsCaught) {
    const std::string path = SaveCalculated();
    CUserActionDriver driver(*this);
    ASSERT_NO_FATAL_FAILURE(Open(driver, path));
    CPxtDocument* doc = driver.ActiveDocument();
    ASSERT_TRUE(doc->AreDesignResultsValid());
    // The results of the file are a fresh calculation's, and so are those of the command.
    EXPECT_TRUE(StaleResults(*doc).empty());
    Show(driver, kCmdMaterial);
    EXPECT_EQ(Broken(driver, Step(StepKind::TypeField, "materialFactorEdit", "1.3")), std::nullopt);
    EXPECT_FALSE(doc->AreDesignResultsValid());
    EXPECT_EQ(Broken(driver, Step(StepKind::Calculate)), std::nullopt);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    // The calculation shows its results: the material form again.
    Show(driver, kCmdMaterial);
    // gamma_M goes in, but the results stay marked valid: the invalidation is missing.
    const int calculated = doc->GetStatusFlags();
    EXPECT_EQ(Broken(driver, Step(StepKind::TypeField, "materialFactorEdit", "1.2"),
                     [&] { doc->SetStatusFlags(calculated); }),
              Invariant::ResultsAreFresh);
}

TEST_F(FreshResultsUserActionInvariants, ValuesLeftAfterAClassOrKindChangeAreCaught) {
    CUserActionDriver driver(*this);
    Show(driver, kCmdMaterial);
    CTreMaterVxRec* material = Material(driver);
    ASSERT_NE(material, nullptr);
    // EN 338 C30: f_m,k 30, f_c,0,k 23, E_0,mean 12000, rho_k 380.
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "strengthClassCombo", "C30")), std::nullopt);
    material = Material(driver);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_FMK), 30.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_FC0K), 23.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_E0MEAN), 12000.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_RHOK), 380.0f);
    // C18 taken, but the values of C30 written back: the fill from the class went nowhere.
    std::array<float, kCharacteristicColumns.size()> kept{};
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = material->GetFloat(kCharacteristicColumns[i]);
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "strengthClassCombo", "C18"),
                     [&] {
                         CTreMaterVxRec* now = Material(driver);
                         for (std::size_t i = 0; i < kept.size(); ++i)
                             now->SetFloat(kept[i], kCharacteristicColumns[i]);
                     }),
              Invariant::DerivedInputsFollowSources);
    // Glulam under the Norwegian annex: gamma_M 1.15 (solid timber 1.25); the kind taken, its
    // gamma_M left as solid timber's.
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "timberMaterialCombo", "Limtre")),
              std::nullopt);
    EXPECT_FLOAT_EQ(Material(driver)->GetFloat(TREMAT_GAMMA_M), 1.15f);
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "timberMaterialCombo", "Konstruksjonsvirke"),
                     [&] { Material(driver)->SetFloat(1.15f, TREMAT_GAMMA_M); }),
              Invariant::DerivedInputsFollowSources);
}

// A column of 98 x 98 under the middle support of a two-span beam: Is = 98^4 / 12 = 7.68640e6 mm4
// (rectangular, h^3 b / 12), which follows b and h; a new h whose Is stays behind is caught.
TEST_F(FreshResultsUserActionInvariants, AColumnInertiaLeftAfterADimensionChangeIsCaught) {
    const std::string path = DocumentFolder() + "/column.vxr";
    {
        const int own = VxApp().module;
        VxApp().module = 27;
        TimberBeamModel b({{0.195, 0.045}});
        b.AddSpan(3900);
        b.AddSpan(3900);
        b.SetSupport(1, Support::ColumnBelow);
        b.SetSpanProfil(0, 0);
        b.SetSpanProfil(1, 0);
        const int column = b.AddColumn(2400, 1e7, 12600, 0);
        b.SetColumns(1, column, -1);
        CVxRecord* c = b.TimberRun()->GetList(kListColumnGeometries)->GetAt(column);
        // As the column form leaves it: Is worked out from b and h.
        c->SetInt(kSoylRectangle, SOYL_TYPE);
        c->SetFloat(98, SOYL_B);
        c->SetFloat(98, SOYL_H);
        c->SetFloat(98.0f * 98.0f * 98.0f * 98.0f / 12.0f, SOYL_INERTIA);
        std::filesystem::create_directories(DocumentFolder());
        EXPECT_TRUE(b.Doc().OnSaveDocument(path));
        VxApp().module = own;
    }
    CUserActionDriver driver(*this);
    ASSERT_NO_FATAL_FAILURE(Open(driver, path));
    auto* doc = dynamic_cast<CVxDidArevezDoc*>(driver.ActiveDocument());
    ASSERT_NE(doc, nullptr);
    CVxRecord* column = doc->GetRun()->GetList(kListColumnGeometries)->GetAt(0);
    ASSERT_NE(column, nullptr);
    EXPECT_NEAR(column->GetFloat(SOYL_INERTIA), 98.0 * 98.0 * 98.0 * 98.0 / 12.0, 1.0);
    const UserStep tab = Step(StepKind::Press, "Tab");
    EXPECT_EQ(Broken(driver, tab), std::nullopt);
    // h becomes 120 behind the step's back, and Is is not worked out again.
    EXPECT_EQ(Broken(driver, tab, [&] { column->SetFloat(120, SOYL_H); }),
              Invariant::DerivedInputsFollowSources);
}

}  // namespace
}  // namespace beamcalctest
