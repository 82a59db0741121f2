// The user-action driver checks beamcalc's results held as valid against a fresh calculation of
// their inputs, and the timber material against the rules of its kind and class:
// a result left valid after its input changed, a result cell of a grid whose format shows another
// number, a strength or gamma_M left after a class or kind change, each planted in the program's
// own road after the same step passed unplanted.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/SoylOpplVxElem.h"
#include "tests/user_actions/FreshResultFaults.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

using user_actions::BrokenBy;
using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::StepKind;
using user_actions::UserStep;

class FreshResultsUserActionInvariants : public BeamcalcUserActions {
protected:
    static CVxRecord* Material(CPxtDocument& document) {
        auto* doc = dynamic_cast<CVxDidArevezDoc*>(&document);
        return doc != nullptr ? doc->GetRun()->Materials()->GetAt(0) : nullptr;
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
};

TEST_F(FreshResultsUserActionInvariants, AResultLeftValidAfterItsInputChangedIsCaught) {
    user_actions::ExpectAResultLeftValidAfterItsInputChangedCaught(
        *this, SaveCalculated(),
        {.form = kCmdMaterial, .field = "materialFactorEdit", .first = "1.3", .second = "1.2"});
}

TEST_F(FreshResultsUserActionInvariants, ValuesLeftAfterAClassOrKindChangeAreCaught) {
    user_actions::ExpectValuesLeftAfterAClassOrKindChangeCaught(
        *this, {.form = kCmdMaterial,
                .strengthClass = "strengthClassCombo",
                .kind = "timberMaterialCombo",
                .material = Material});
}

TEST_F(FreshResultsUserActionInvariants, AStaticsELeftAtTheEarlierServiceClassIsCaught) {
    user_actions::ExpectAStaticsELeftAtTheEarlierServiceClassCaught(
        *this, {.form = kCmdMaterial, .material = Material, .serviceClass = "serviceClassCombo"});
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
    ASSERT_NO_FATAL_FAILURE(user_actions::OpenThroughTheDialog(*this, driver, path));
    auto* doc = dynamic_cast<CVxDidArevezDoc*>(driver.ActiveDocument());
    ASSERT_NE(doc, nullptr);
    CVxRecord* column = doc->GetRun()->GetList(kListColumnGeometries)->GetAt(0);
    ASSERT_NE(column, nullptr);
    EXPECT_NEAR(column->GetFloat(SOYL_INERTIA), 98.0 * 98.0 * 98.0 * 98.0 / 12.0, 1.0);
    UserStep tab;
    tab.kind = StepKind::Press;
    tab.target = "Tab";
    EXPECT_EQ(BrokenBy(driver, tab), std::nullopt);
    // h becomes 120 behind the step's back, and Is is not worked out again.
    EXPECT_EQ(BrokenBy(driver, tab, [&] { column->SetFloat(120, SOYL_H); }),
              Invariant::DerivedInputsFollowSources);
}

TEST_F(FreshResultsUserActionInvariants, AResultCellShowingAnotherNumberIsCaught) {
    user_actions::ExpectAResultCellShowingAnotherNumberCaught(*this, SaveCalculated());
}

}  // namespace
}  // namespace beamcalctest
