// beamcalc's new-document choice, its calculation dialog's sizing, its model tree's menu and its
// graphic beam editor under the user-action driver: a new document takes the model the step picks
// in the model dialog, a calculation with sizing ticks "Øke tverrsnitt ved behov", the tree's menu
// makes load cases, combinations and sections, and spans drawn with the editor's support tool by
// clicks on the drawing keep every invariant; a drawn span after which the document marks itself
// saved (its file still without it) is caught.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <iostream>

#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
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
    static UserStep TreeMenu(const char* entry) {
        UserStep step;
        step.kind = StepKind::TreeMenu;
        step.target = entry;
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

// "calculate with sizing" ticks the timber design and the section increase in the calculation
// dialog; a plain "calculate" clears the increase again. The beam gets a section, a load case, a
// combination (through the tree's menu) and a span of 4 m, so that the command asks (the
// calculation itself is then refused for the section's missing profile, after the dialog).
TEST_F(EditorUserActionInvariants, ACalculationWithSizingAsksForTheSectionIncrease) {
    CUserActionDriver driver(*this);
    for (const char* entry : {"Nytt tverrsnitt", "Nytt lasttilfelle", "Ny kombinasjon"})
        ASSERT_EQ(Broken(driver, TreeMenu(entry)), std::nullopt) << entry;
    driver.AnswerDialogs(false);
    ASSERT_NO_FATAL_FAILURE(DrawSpans({4000}));
    driver.AnswerDialogs(true);
    CVxRecord* settings = Beam()->GetList(kListCalcSettings)->GetHead();
    ASSERT_NE(settings, nullptr);
    const struct {
        bool sizing;
        int increase;
    } cases[] = {{true, 1}, {false, 0}, {true, 1}};
    for (const auto& c : cases) {
        UserStep calculate;
        calculate.kind = StepKind::Calculate;
        calculate.option = c.sizing;
        EXPECT_EQ(Broken(driver, calculate), std::nullopt) << c.sizing;
        EXPECT_EQ(settings->GetInt(RODBER_DESIGN), 1) << c.sizing;
        EXPECT_EQ(settings->GetInt(RODBER_INCREASE), c.increase) << c.sizing;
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
        const int before = c.list()->GetCount();
        EXPECT_EQ(Broken(driver, TreeMenu(c.entry)), std::nullopt) << c.entry;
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
