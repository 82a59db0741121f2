// The user-action driver catches a geometry edit that leaves a load behind, planted in beamcalc's
// real window: a statics beam of two 3 m spans with a point load of 10 kN 2000 mm into span 2.
// Span 1 typed longer in the span grid moves span 2 and its load along (the support between
// them and the load stay 3000 and 2000 mm apart), which passes; the same edit with the load's
// record set back behind the step's back, so that it stays where it was along the beam while its
// span moved on, is caught.
#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "beam/ui/qt/LastKBAlfaView.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/EnkLastVxRec.h"
#include "statics/StavVxElem.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

using user_actions::StepKind;
using user_actions::UserStep;

class UserActionInvariantsOfGeometryEdits : public BeamcalcUserActions {};

TEST_F(UserActionInvariantsOfGeometryEdits, ALoadLeftBehindByALengthenedSpanIsCaught) {
    user_actions::CUserActionDriver driver(*this);
    driver.AnswerDialogs(false);
    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    ASSERT_TRUE(TreeCommand(kCmdNewSection));
    ASSERT_NO_FATAL_FAILURE(DrawSpans({3000, 6000}));
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    ASSERT_EQ(Beam()->LoadCases()->GetCount(), 1);
    auto* loadCase = dynamic_cast<CLastKBRec*>(Beam()->LoadCases()->GetAt(0));
    ASSERT_NE(loadCase, nullptr);
    ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
    QApplication::processEvents();
    auto* loadForm = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(loadForm, nullptr);
    TypeCell(loadForm->GetLoadGrid(), 1, 1, "2");
    TypeCell(loadForm->GetLoadGrid(), 2, 1, "Punktlast");
    TypeCell(loadForm->GetLoadGrid(), 3, 1, "2000");
    TypeCell(loadForm->GetLoadGrid(), 4, 1, "10");
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
    CVxRecord* load = loadCase->GetLoads()->GetAt(0);
    ASSERT_TRUE(Command(kCmdMainGeometry));
    driver.AnswerDialogs(true);

    UserStep lengthen;
    lengthen.kind = StepKind::TypeCell;
    lengthen.grid = SpanGridPlace();
    ASSERT_GT(lengthen.grid, 0);
    lengthen.row = 1;
    lengthen.column = 1;
    lengthen.text = "4000";
    EXPECT_EQ(driver.TakePlanted(lengthen, {}), std::nullopt);
    // Span 2 now from 4000 to 7000 mm, its load 2000 mm into it (6000 mm along the beam).
    ASSERT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 4000);
    ASSERT_FLOAT_EQ(load->GetFloat(ENKLAST_X1), 2000);

    // Span 1 to 5000 mm with the load left at 6000 mm along the beam: 1000 mm into span 2.
    lengthen.text = "5000";
    const auto caught = driver.TakePlanted(lengthen, [&] { load->SetFloat(1000, ENKLAST_X1); });
    ASSERT_TRUE(caught.has_value());
    std::cout << caught->what << "\n";
    EXPECT_EQ(caught->invariant, user_actions::Invariant::GeometryEditsKeepLoads);
    EXPECT_EQ(caught->kind, "moved");
}

// The aimed deletion in the drawing finds its way from a new timber beam (one span, no load of
// the user's) to an inner support whose left span carries a load: a load typed into the first
// load case, a support clicked into the span with the support tool on the main geometry's
// drawing, and the support then clicked and deleted. The two spans join, every load stays, and
// no step breaks an invariant.
TEST_F(UserActionInvariantsOfGeometryEdits, AnAimedDeletionJoinsASpanWithALoadToTheNext) {
    user_actions::CUserActionDriver driver(*this);
    user_actions::ActionChoice choice;
    choice.kind = StepKind::DeleteInDrawing;
    std::string taken;
    int spans = 0;
    int loads = 0;
    for (int way = 0; way < 12 && spans == 0; ++way) {
        const UserStep step = driver.Resolve(choice);
        taken += "\n  " + user_actions::ToLine(step);
        if (step.kind == StepKind::DeleteInDrawing) {
            spans = Beam()->Members()->GetCount();
            loads = static_cast<int>(LoadsOf(*Doc())->loads.size());
        }
        const std::optional<user_actions::Violation> broken = driver.Take(step);
        ASSERT_FALSE(broken.has_value()) << broken->what << taken;
    }
    ASSERT_EQ(spans, 2) << "no aimed deletion of a support between two spans:" << taken;
    EXPECT_EQ(Beam()->Members()->GetCount(), 1) << taken;
    EXPECT_EQ(static_cast<int>(LoadsOf(*Doc())->loads.size()), loads) << taken;
}

}  // namespace
}  // namespace beamcalctest
