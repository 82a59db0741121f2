// beamcalc's new-document choice, its calculation dialog's sizing, its model tree's menu and its
// graphic beam editor under the user-action driver: a new document takes the model the step picks
// in the model dialog, a calculation with sizing ticks "Øke tverrsnitt ved behov", the tree's menu
// makes load cases, combinations and sections, and spans drawn with the editor's support tool by
// clicks on the drawing keep every invariant; a drawn span after which the document marks itself
// saved (its file still without it) is caught.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QLineEdit>
#include <iostream>

#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/KnuteOpplKBProp.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/ui/tests/BeamcalcUserActions.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/StavVxElem.h"
#include "tests/user_actions/DrawingSteps.h"
#include "tests/user_actions/PlantedEntryFaults.h"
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
    // A click on the drawing at x mm along the beam, 75 mm under it (or `under`), in thousandths
    // of the drawing's size.
    UserStep ClickAlong(float x, float under = 75) {
        UserStep step;
        step.kind = StepKind::ClickDrawing;
        CKnuteOpplKBGrafView* view = Editor();
        if (view == nullptr) return step;
        const QPoint at = At(*view->GetBeamFigure(), x, -under);
        const QSize size = view->viewport()->size();
        // Rounded up, so that the pixel the driver clicks is the one a user aims at.
        step.row = (at.x() * 1000 + size.width() - 1) / size.width();
        step.column = (at.y() * 1000 + size.height() - 1) / size.height();
        return step;
    }
    // A drag on the drawing from x to x2 mm along the beam, `under` mm under it.
    UserStep DragAlong(float x, float x2, float under) {
        const UserStep from = ClickAlong(x, under);
        const UserStep to = ClickAlong(x2, under);
        UserStep step;
        step.kind = StepKind::DragDrawing;
        step.row = from.row;
        step.column = from.column;
        step.lastRow = to.row;
        step.lastColumn = to.column;
        return step;
    }
    std::vector<float> SpanLengths() {
        std::vector<float> lengths;
        for (int i = 0; i < Beam()->Members()->GetCount(); ++i)
            lengths.push_back(Beam()->Members()->GetAt(i)->GetFloat(STAV_LENGTH));
        return lengths;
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

// A support dragged by its body (160 mm under the beam) with the select tool along a beam of
// spans 6 m and 3 m: the support between them moves from 6000 to 7000 mm, so the spans become
// 7000 and 2000 mm and the beam keeps its 9000 mm; one undo gives the spans back.
TEST_F(EditorUserActionInvariants, ASupportDraggedWithTheSelectToolKeepsTheInvariants) {
    CUserActionDriver driver(*this);
    ASSERT_EQ(Broken(driver, NewDocumentChoosing("statics")), std::nullopt);
    driver.AnswerDialogs(false);
    ASSERT_NO_FATAL_FAILURE(DrawSpans({6000, 9000}));
    driver.AnswerDialogs(true);
    ASSERT_EQ(SpanLengths(), (std::vector<float>{6000, 3000}));
    const UserStep select = Tool(kCmdToolSelect);
    ASSERT_FALSE(select.text.empty());
    EXPECT_EQ(Broken(driver, select), std::nullopt);
    // The support picked, then dragged 1000 mm on.
    EXPECT_EQ(Broken(driver, ClickAlong(6000, 160)), std::nullopt);
    const UserStep drag = DragAlong(6000, 7000, 160);
    EXPECT_EQ(user_actions::FromLine(user_actions::ToLine(drag)), drag);
    EXPECT_EQ(Broken(driver, drag), std::nullopt);
    const std::vector<float> moved = SpanLengths();
    ASSERT_EQ(moved.size(), 2u);
    // Within the snap of the drawing's pixels: the beam's length stays 9000 mm.
    EXPECT_NEAR(moved[0], 7000, 50);
    EXPECT_NEAR(moved[0] + moved[1], 9000, 0.5);
    UserStep undo;
    undo.kind = StepKind::Undo;
    EXPECT_EQ(Broken(driver, undo), std::nullopt);
    EXPECT_EQ(SpanLengths(), (std::vector<float>{6000, 3000}));
}

// A support's dialog holds what is typed into it until OK writes it all at once. The width
// typed, then OK: the support holds it and the driver, reading the record once OK closed the
// dialog, sees it stored; typed, then Cancel: nothing was to be stored. An OK that drops the
// width typed (the field put back to the width held as OK is pressed) is caught.
TEST_F(EditorUserActionInvariants, AWidthTypedIntoTheSupportDialogIsJudgedWhenOkWroteIt) {
    CUserActionDriver driver(*this);
    ASSERT_EQ(Broken(driver, NewDocumentChoosing("statics")), std::nullopt);
    driver.AnswerDialogs(false);
    ASSERT_NO_FATAL_FAILURE(DrawSpans({6000, 9000}));
    driver.AnswerDialogs(true);
    const UserStep select = Tool(kCmdToolSelect);
    ASSERT_FALSE(select.text.empty());
    ASSERT_EQ(Broken(driver, select), std::nullopt);
    CVxRecord* support = Beam()->Nodes()->GetAt(1);
    const float held = support->GetFloat(KNOPP_WIDTH);
    // The support between the spans, double-clicked by its body: its type kept, the width given.
    const auto widthStep = [&](const char* width, const char* button) {
        UserStep step = ClickAlong(6000, 160);
        step.option = true;
        step.answers = {{{"Fri", width}, button}};
        return step;
    };
    EXPECT_EQ(Broken(driver, widthStep(user_actions::InUserSettings("0.165").c_str(), "Cancel")),
              std::nullopt);
    EXPECT_EQ(support->GetFloat(KNOPP_WIDTH), held);
    EXPECT_EQ(Broken(driver, widthStep("250", "OK")), std::nullopt);
    EXPECT_EQ(support->GetFloat(KNOPP_WIDTH), 250.0f);

    // The fault: as OK is pressed, the width field shows the width held again.
    class DropsTheWidth : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (event->type() != QEvent::MouseButtonPress || button == nullptr) return false;
            auto* dialog = dynamic_cast<CKnuteOpplKBProp*>(button->window());
            if (dialog == nullptr || button != formdriving::DialogButton(dialog, IDOK))
                return false;
            if (auto* width = dialog->findChild<QLineEdit*>("supportWidthEdit"))
                width->setText("250");
            return false;
        }
    } fault;
    qApp->installEventFilter(&fault);
    EXPECT_EQ(Broken(driver, widthStep("275", "OK")), Invariant::StoredAsGiven);
    qApp->removeEventFilter(&fault);
    EXPECT_EQ(support->GetFloat(KNOPP_WIDTH), 250.0f);
}

}  // namespace
}  // namespace beamcalctest
