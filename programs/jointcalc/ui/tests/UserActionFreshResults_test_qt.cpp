// The user-action driver checks jointcalc's results held as valid against a fresh calculation of
// their inputs, and the members' materials against the rules of their kind and class:
// a result left valid after its input changed, a result field or a result cell of a grid whose
// format shows another number, a strength or gamma_M left after a class or kind change, each
// planted in the program's own road after the same step passed unplanted.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxApp.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/fuzz/connection_fuzz_model.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"
#include "tests/user_actions/FreshResultFaults.h"
#include "timber/TreMaterVxRec.h"
#include "timber/program/qt/tests/TreProgUserActions.h"

namespace jointcalc {
namespace {

class FreshResultsUserActionInvariants : public treprogtest::TreProgUserActions<JointcalcAppTest> {
protected:
    FreshResultsUserActionInvariants() : TreProgUserActions("jointcalc") {}

    static CVxRecord* Material(CPxtDocument& document) {
        auto* doc = dynamic_cast<CVxTreForbiDoc*>(&document);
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
};

TEST_F(FreshResultsUserActionInvariants, AResultLeftValidAfterItsInputChangedIsCaught) {
    user_actions::ExpectAResultLeftValidAfterItsInputChangedCaught(*this, SaveCalculated(),
                                                                   {.form = kCmdTreProgGeometry,
                                                                    .field = "fastenerDiameterEdit",
                                                                    .first = "5",
                                                                    .second = "4"});
}

TEST_F(FreshResultsUserActionInvariants, AResultFieldShowingAnotherNumberIsCaught) {
    user_actions::ExpectAResultFieldShowingAnotherNumberCaught(*this, SaveCalculated());
}

TEST_F(FreshResultsUserActionInvariants, ValuesLeftAfterAClassOrKindChangeAreCaught) {
    user_actions::ExpectValuesLeftAfterAClassOrKindChangeCaught(
        *this, {.form = kCmdTreProgMaterial,
                .strengthClass = "part1StrengthClassCombo",
                .kind = "part1MaterialKindCombo",
                .material = Material});
}

TEST_F(FreshResultsUserActionInvariants, AStaticsELeftAtTheEarlierServiceClassIsCaught) {
    user_actions::ExpectAStaticsELeftAtTheEarlierServiceClassCaught(
        *this, {.form = kCmdTreProgMaterial,
                .material = Material,
                .serviceClass = "part1ServiceClassCombo"});
}

TEST_F(FreshResultsUserActionInvariants, AResultCellShowingAnotherNumberIsCaught) {
    user_actions::ExpectAResultCellShowingAnotherNumberCaught(*this, SaveCalculated());
}

}  // namespace
}  // namespace jointcalc
