// The user-action driver checks sectioncalc's results held as valid against a fresh calculation
// of their inputs, and the material's derived inputs against the rules of its kind and class:
// a result left valid after its input changed, a result field or a result cell of a grid whose
// format shows another number, a strength or gamma_M left after a class or kind change, each
// planted in the program's own road after the same step passed unplanted.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/ui/tests/SectioncalcAppFixture.h"
#include "tests/user_actions/FreshResultFaults.h"
#include "timber/TreMaterVxRec.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace sectioncalc {
namespace {

class FreshResultsUserActionInvariants
    : public treprogtest::TreProgUserActions<SectioncalcAppTest> {
protected:
    FreshResultsUserActionInvariants() : TreProgUserActions("sectioncalc") {}

    static CVxRecord* Material(CPxtDocument& document) {
        auto* doc = dynamic_cast<CVxTreTverrDoc*>(&document);
        return doc != nullptr ? doc->GetRun()->GetFirstMaterial() : nullptr;
    }
    // A 45x195 C24 member of 3000 mm buckling about y under N = -20 kN, My = 1 kNm, checked and
    // saved before the program starts: its results valid, the length in them through k_c,y.
    std::string SaveCalculated() {
        const std::string path = DocumentFolder() + "/calculated.vxq";
        // The program's module, as its own start sets it, so that the file is its own.
        VxApp().module = 26;
        VxApp().standard = 2;
        SectionModel calculated;
        calculated.SetMaterial(0, 5);
        calculated.SetMember(3000, true, 3000, false, 3000);
        calculated.AddLoadSet({.n = -20, .my = 1}, 2);
        EXPECT_TRUE(calculated.Calculate());
        std::filesystem::create_directories(DocumentFolder());
        EXPECT_TRUE(calculated.Document().OnSaveDocument(path));
        return path;
    }
};

TEST_F(FreshResultsUserActionInvariants, AResultLeftValidAfterItsInputChangedIsCaught) {
    user_actions::ExpectAResultLeftValidAfterItsInputChangedCaught(
        *this, SaveCalculated(),
        {.form = kCmdTreProgGeometry, .field = "spanLengthEdit", .first = "4", .second = "5"});
}

TEST_F(FreshResultsUserActionInvariants, AResultFieldShowingAnotherNumberIsCaught) {
    user_actions::ExpectAResultFieldShowingAnotherNumberCaught(*this, SaveCalculated());
}

TEST_F(FreshResultsUserActionInvariants, ValuesLeftAfterAClassOrKindChangeAreCaught) {
    user_actions::ExpectValuesLeftAfterAClassOrKindChangeCaught(
        *this, {.form = kCmdTreProgMaterial,
                .strengthClass = "strengthClassCombo",
                .kind = "timberMaterialCombo",
                .material = Material});
}

TEST_F(FreshResultsUserActionInvariants, AStaticsELeftAtTheEarlierServiceClassIsCaught) {
    user_actions::ExpectAStaticsELeftAtTheEarlierServiceClassCaught(
        *this,
        {.form = kCmdTreProgMaterial, .material = Material, .serviceClass = "serviceClassCombo"});
}

TEST_F(FreshResultsUserActionInvariants, AResultCellShowingAnotherNumberIsCaught) {
    user_actions::ExpectAResultCellShowingAnotherNumberCaught(*this, SaveCalculated());
}

}  // namespace
}  // namespace sectioncalc
