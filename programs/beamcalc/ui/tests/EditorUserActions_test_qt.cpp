// beamcalc's new-document choice and its graphic beam editor under the user-action driver: a new
// document takes the model the step picks in the model dialog, and spans drawn with the editor's
// support tool by clicks on the drawing keep every invariant; a drawn span after which the
// document marks itself saved (its file still without it) is caught.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <iostream>

#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "tests/user_actions/DrawingSteps.h"
#include "tests/user_actions/UserActionDriver.h"

namespace beamcalctest {
namespace {

using user_actions::CUserActionDriver;
using user_actions::Invariant;
using user_actions::StepKind;
using user_actions::UserStep;

class EditorUserActionInvariants : public BeamcalcUserActions {
protected:
    static std::optional<Invariant> Broken(CUserActionDriver& driver, const UserStep& step,
                                           const std::function<void()>& plant = {}) {
        const auto violation = driver.TakePlanted(step, plant);
        if (violation) std::cout << user_actions::ToLine(step) << ": " << violation->what << "\n";
        return violation ? std::optional<Invariant>(violation->invariant) : std::nullopt;
    }
    static UserStep NewDocumentChoosing(const char* model) {
        UserStep step;
        step.kind = StepKind::NewDocument;
        step.target = model;
        return step;
    }
    // The editor's tool of the command, as its button shows it.
    UserStep Tool(unsigned id) {
        UserStep step;
        step.kind = StepKind::ClickTool;
        step.target = "beamEditorToolBar";
        CKnuteOpplKBGrafFrame* editor = Frame()->GetEditorFrame();
        if (editor != nullptr && editor->GetToolAction(id) != nullptr)
            step.text = user_actions::ToolText(editor->GetToolAction(id));
        return step;
    }
    // A click on the drawing at x mm along the beam, 75 mm under it, in thousandths of the
    // drawing's size.
    UserStep ClickAlong(float x) {
        UserStep step;
        step.kind = StepKind::ClickDrawing;
        CKnuteOpplKBGrafView* view = Editor();
        if (view == nullptr) return step;
        const QPoint at = At(*view->GetBeamFigure(), x, -75);
        const QSize size = view->viewport()->size();
        // Rounded up, so that the pixel the driver clicks is the one a user aims at.
        step.row = (at.x() * 1000 + size.width() - 1) / size.width();
        step.column = (at.y() * 1000 + size.height() - 1) / size.height();
        return step;
    }
};

TEST_F(EditorUserActionInvariants, ANewDocumentTakesTheModelTheStepChooses) {
    CUserActionDriver driver(*this);
    const struct {
        const char* button;
        const char* model;
    } cases[] = {{"statics", "Statikk for kontinuerlig bjelke"},
                 {"timber", "Dimensjonering av rodovovie"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Broken(driver, NewDocumentChoosing(c.button)), std::nullopt) << c.button;
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Doc()->GetModelName(), c.model) << c.button;
    }
}

// The model tree's menu, opened with a right click on its current item, makes a load case, a
// combination and a section (its kind dialog answered with OK), each keeping every invariant.
TEST_F(EditorUserActionInvariants, TheTreeMenuMakesLoadCasesCombinationsAndSections) {
    CUserActionDriver driver(*this);
    const struct {
        const char* entry;
        std::function<CVxRecordList*()> list;
    } cases[] = {{"Nytt lasttilfelle", [&] { return Beam()->LoadCases(); }},
                 {"Ny kombinasjon", [&] { return Beam()->Combinations(); }},
                 {"Nytt tverrsnitt", [&] { return Beam()->Geometries(); }}};
    for (const auto& c : cases) {
        UserStep step;
        step.kind = StepKind::TreeMenu;
        step.target = c.entry;
        const int before = c.list()->GetCount();
        EXPECT_EQ(Broken(driver, step), std::nullopt) << c.entry;
        EXPECT_EQ(c.list()->GetCount(), before + 1) << c.entry;
    }
}

TEST_F(EditorUserActionInvariants, ASpanDrawnWithAWrongModifiedFlagIsCaught) {
    CUserActionDriver driver(*this);
    ASSERT_EQ(Broken(driver, NewDocumentChoosing("statics")), std::nullopt);
    ASSERT_TRUE(Command(kCmdMainGeometry));
    ASSERT_NE(Editor(), nullptr);
    ASSERT_NE(user_actions::DrawingOf(Frame()), nullptr);
    const UserStep tool = Tool(kCmdToolFreeSupport);
    ASSERT_FALSE(tool.text.empty());
    EXPECT_EQ(Broken(driver, tool), std::nullopt);
    // Two clicks: the first span, from 0 to 6000 mm.
    EXPECT_EQ(Broken(driver, ClickAlong(0)), std::nullopt);
    EXPECT_EQ(Broken(driver, ClickAlong(6000)), std::nullopt);
    ASSERT_GE(Beam()->Members()->GetCount(), 1);
    EXPECT_TRUE(Doc()->IsModified());
    const int members = Beam()->Members()->GetCount();
    EXPECT_EQ(Broken(driver, ClickAlong(9000), [&] { Doc()->SetModifiedFlag(false); }),
              Invariant::ModifiedExactlyWhenChanged);
    EXPECT_EQ(Beam()->Members()->GetCount(), members + 1);
}

}  // namespace
}  // namespace beamcalctest
