// The user-action driver checks jointcalc's results held as valid against a fresh calculation of
// their inputs, and the members' materials against the rules of their kind and class:
// a result left valid after its input changed, a result field whose format shows another number,
// a strength or gamma_M left after a class or kind change, each planted in the program's own road
// after the same step passed unplanted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/fuzz/connection_fuzz_model.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/UserActionDriver.h"
#include "timber/TreMaterVxRec.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::StepKind;
using user_actions::UserStep;

constexpr std::array<int, 12> kCharacteristicColumns = {
    TREMAT_FMK,  TREMAT_FT0K,   TREMAT_FT90K,   TREMAT_FC0K,  TREMAT_FC90K, TREMAT_FVK,
    TREMAT_E005, TREMAT_E0MEAN, TREMAT_E90MEAN, TREMAT_GMEAN, TREMAT_RHOK,  TREMAT_RHOMEAN};

class FreshResultsUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    FreshResultsUserActionInvariants() : TreProgUserActions("jointcalc") {}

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
        auto* doc = dynamic_cast<CVxTreForbiDoc*>(driver.ActiveDocument());
        return doc != nullptr ? doc->GetRun()->GetMaterial(0) : nullptr;
    }
    // Two C24 members at right angles, nailed (d = 4, 90 long) under 5 kN and -4 kN, designed and
    // saved before the program starts: its results valid, the diameter in every capacity.
    std::string SaveCalculated() {
        const std::string path = DocumentFolder() + "/calculated.vxf";
        // The program's module, as its own start sets it, so that the file is its own.
        VxApp().module = 28;
        VxApp().standard = 2;
        ConnectionModel calculated;
        fuzz::BuildNailedJoint(calculated);
        EXPECT_TRUE(calculated.Calculate());
        std::filesystem::create_directories(DocumentFolder());
        EXPECT_TRUE(calculated.Document().OnSaveDocument(path));
        return path;
    }
    void Open(CUserActionDriver& driver, const std::string& path) {
        m_dialogs.QueueFile(path);
        driver.App().GetMainFrame()->GetRouter().Execute(kCmdFileOpen);
        QApplication::processEvents();
        ASSERT_NE(driver.ActiveDocument(), nullptr);
        ASSERT_TRUE(driver.ActiveDocument()->AreDesignResultsValid());
    }
};

TEST_F(FreshResultsUserActionInvariants, AResultLeftValidAfterItsInputChangedIsCaught) {
    const std::string path = SaveCalculated();
    CUserActionDriver driver(*this);
    ASSERT_NO_FATAL_FAILURE(Open(driver, path));
    CPxtDocument* doc = driver.ActiveDocument();
    // The results of the file are a fresh calculation's, and so are those of the command.
    EXPECT_TRUE(StaleResults(*doc).empty());
    Show(driver, kCmdTreProgGeometry);
    EXPECT_EQ(Broken(driver, Step(StepKind::TypeField, "fastenerDiameterEdit", "5")), std::nullopt);
    EXPECT_FALSE(doc->AreDesignResultsValid());
    EXPECT_EQ(Broken(driver, Step(StepKind::Calculate)), std::nullopt);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    // The diameter goes in, but the results stay marked valid: the invalidation is missing.
    const int calculated = doc->GetStatusFlags();
    EXPECT_EQ(Broken(driver, Step(StepKind::TypeField, "fastenerDiameterEdit", "4"),
                     [&] { doc->SetStatusFlags(calculated); }),
              Invariant::ResultsAreFresh);
}

TEST_F(FreshResultsUserActionInvariants, AResultFieldShowingAnotherNumberIsCaught) {
    const std::string path = SaveCalculated();
    CUserActionDriver driver(*this);
    ASSERT_NO_FATAL_FAILURE(Open(driver, path));
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
    ASSERT_NE(frame, nullptr);
    // Every form of the calculated document shown in turn: each result field reads back as its
    // result.
    UserStep item = Step(StepKind::ClickTreeItem);
    QLineEdit* result = nullptr;
    const int items = static_cast<int>(frame->GetTreeView()->AllItems().size());
    for (item.row = 1; item.row <= items; ++item.row) {
        EXPECT_EQ(Broken(driver, item), std::nullopt) << item.row;
        for (QLineEdit* edit : frame->GetFormPaneView()->findChildren<QLineEdit*>()) {
            auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(edit));
            int column = -1;
            CVxRecord* record = control != nullptr && control->GetSource() != nullptr
                                    ? control->GetSource()->GetCellRecord(column)
                                    : nullptr;
            if (result == nullptr && edit->isVisible() && record != nullptr &&
                record->GetStatusMask(column) != 0 && record->GetDouble(column) > 0.01 &&
                record->GetDouble(column) < 1e6) {
                result = edit;
                break;
            }
        }
        if (result != nullptr) break;
    }
    ASSERT_NE(result, nullptr) << "no result field shown";
    // The same form shown again, its field's format rounding the result to a whole number.
    EXPECT_EQ(
        Broken(
            driver, item,
            [&] { result->setText(QString::number(std::round(result->text().toDouble()) + 1.0)); }),
        Invariant::ResultsAreFresh);
}

TEST_F(FreshResultsUserActionInvariants, ValuesLeftAfterAClassOrKindChangeAreCaught) {
    CUserActionDriver driver(*this);
    Show(driver, kCmdTreProgMaterial);
    CTreMaterVxRec* material = Material(driver);
    ASSERT_NE(material, nullptr);
    // EN 338 C30: f_m,k 30, f_c,0,k 23, E_0,mean 12000, rho_k 380.
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "part1StrengthClassCombo", "C30")),
              std::nullopt);
    material = Material(driver);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_FMK), 30.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_FC0K), 23.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_E0MEAN), 12000.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(TREMAT_RHOK), 380.0f);
    // C18 taken, but the values of C30 written back: the fill from the class went nowhere.
    std::array<float, kCharacteristicColumns.size()> kept{};
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = material->GetFloat(kCharacteristicColumns[i]);
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "part1StrengthClassCombo", "C18"),
                     [&] {
                         CTreMaterVxRec* now = Material(driver);
                         for (std::size_t i = 0; i < kept.size(); ++i)
                             now->SetFloat(kept[i], kCharacteristicColumns[i]);
                     }),
              Invariant::DerivedInputsFollowSources);
    // Glulam under the Norwegian annex: gamma_M 1.15 (solid timber 1.25); the kind taken, its
    // gamma_M left as solid timber's.
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "part1MaterialKindCombo", "Limtre")),
              std::nullopt);
    EXPECT_FLOAT_EQ(Material(driver)->GetFloat(TREMAT_GAMMA_M), 1.15f);
    EXPECT_EQ(Broken(driver, Step(StepKind::Choose, "part1MaterialKindCombo", "Konstruksjonsvirke"),
                     [&] { Material(driver)->SetFloat(1.15f, TREMAT_GAMMA_M); }),
              Invariant::DerivedInputsFollowSources);
}

}  // namespace
}  // namespace jointcalc
