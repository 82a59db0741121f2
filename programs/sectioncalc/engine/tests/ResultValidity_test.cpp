// The result cells and the printout ask the document one question: in every state of the results
// (never calculated, calculated, input changed after the calculation) the result cells say "Ikke
// beregnet" exactly when the printout does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/ResultKind.h"
#include "framework/data/VxRecord.h"
#include "framework/data/tests/result_cells.h"
#include "framework/output/PxtPrintFile.h"
#include "platform/strings.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "timber/TreKapTverrRec.h"

using namespace sectioncalc;

namespace {

using ResultValidityTest = SectionTest;

TEST_F(ResultValidityTest, ResultCellsSayNotCalculatedExactlyWhenThePrintoutDoes) {
    SectionModel s;
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, false, 3000, false, 0);
    s.AddLoadSet({20, 0, 2, 0, 0, 0}, 2);
    const std::string notCalculated = LoadString(CVxRecord::kTextNotCalculated);
    // The cells of the design and the printout, both against what the state should give.
    const auto check = [&](const char* state, bool valid) {
        EXPECT_EQ(s.Document().AreDesignResultsValid(), valid) << state;
        const result_cells::Cells cells = result_cells::CellsOf(*s.Run(), kResultDesign);
        std::unique_ptr<CPxtPrintFile> pf = WriteReport(*s.Run());
        ASSERT_NE(pf, nullptr) << state;
        pf->Close();
        const std::vector<std::string> texts = PrintedTexts(pf->GetMemoryBytes());
        const bool printoutSaysNotCalculated = HasText(texts, notCalculated);
        result_cells::ExpectSameAnswer(cells, printoutSaysNotCalculated, valid, state);
    };
    check("never calculated", false);
    ASSERT_TRUE(s.Calculate());
    check("calculated", true);
    s.AddLoadSet({10, 0, 1, 0, 0, 0}, 2);
    check("a load set added after the calculation", false);
    ASSERT_TRUE(s.Calculate());
    s.LoadSet(0)->ChangeFloat(4.0f, VXC_AFTER, nullptr, KAPTVERR_M2);
    check("a force changed after the calculation", false);
}

}  // namespace
