// beamcalc's real main window as a new user of the statics model meets it, driven by clicks and
// keys: the spans of a new beam made from the first form (the span grid's new row, or the
// editor's span tool), the supports' X following a length at once, a load tool used on a load of
// another kind or on the beam line, the section tool under a section's node, the View menu's
// drawing entries without the drawing focused, a span with loads deleted, and a calculation
// refused for its input that leaves the undo history as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/KnuteOpplKBGrafView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaticsRun.h"
#include "statics/StavAvsPrismRec.h"
#include "statics/StavVxElem.h"

namespace {

using beamcalctest::OpenCellEditor;

class StaticsBeamInput : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void SetUp() override {
        BeamcalcAcceptanceTest::SetUp();
        ASSERT_TRUE(StartProgram());
        ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    }

    // The main geometry form in the form pane; null when the pane shows another form.
    CKnuteOpplKBAlfaView* GeometryForm() const {
        return dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    }
    // The button of an editor tool on the editor's own toolbar after the update pass; null when
    // there is none.
    QToolButton* ToolButton(unsigned id) const {
        CKnuteOpplKBGrafFrame* editor = Frame()->GetEditorFrame();
        if (editor == nullptr) return nullptr;
        editor->UpdateToolButtons();
        QAction* action = editor->GetToolAction(id);
        if (action == nullptr) return nullptr;
        for (QObject* object : action->associatedObjects())
            if (auto* button = qobject_cast<QToolButton*>(object); button && button->isVisible())
                return button;
        return nullptr;
    }
    // Clicks on the beam editor's beam bar at these places (mm from the start).
    void ClickOnBeam(std::initializer_list<float> xs) {
        for (float x : xs)
            QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {},
                              At(*Editor()->GetBeamFigure(), x, -75));
        QApplication::processEvents();
    }
    // The X column of the support grid, as it shows now.
    std::vector<std::string> SupportXs() {
        std::vector<std::string> xs;
        CSpreadControl* grid = GeometryForm()->GetNodeGrid();
        for (int row = 1; row <= Beam()->Nodes()->GetCount(); ++row)
            xs.push_back(CellText(grid, 1, row));
        return xs;
    }
    std::vector<float> SpanLengths() const {
        std::vector<float> lengths;
        for (int i = 0; i < Beam()->Members()->GetCount(); ++i)
            lengths.push_back(Beam()->Members()->GetAt(i)->GetFloat(STAV_LENGTH));
        return lengths;
    }
    // Ctrl+Z typed in the main window.
    void TypeUndo() {
        QWidget* main = m_app->GetMainFrame();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : main, Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
    }
    // The three spans 4, 5 and 6 m typed into the span grid's new row of the first form.
    void TypeThreeSpans() {
        CKnuteOpplKBAlfaView* form = GeometryForm();
        ASSERT_NE(form, nullptr);
        const char* lengths[] = {"4000", "5000", "6000"};
        for (int row = 1; row <= 3; ++row)
            TypeCell(form->GetMemberGrid(), 1, row, lengths[row - 1]);
        ASSERT_EQ(SpanLengths(), (std::vector<float>{4000, 5000, 6000}));
    }
};

// The first form a new beam opens with is the main geometry: its span grid takes a new span in
// its new row, and each span brings its end support, whose X shows at once.
TEST_F(StaticsBeamInput, TheFirstFormTakesThreeSpansInTheSpanGridsNewRow) {
    CKnuteOpplKBAlfaView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Beam()->Members()->GetCount(), 0);
    ASSERT_NO_FATAL_FAILURE(TypeThreeSpans());
    EXPECT_EQ(Beam()->Nodes()->GetCount(), 4);
    EXPECT_EQ(SupportXs(), (std::vector<std::string>{"0", "4000", "9000", "15000"}));
    // The spans' grid offers "Sett inn" and shows a new row below the spans; the supports' grid,
    // whose rows follow the spans, offers neither.
    CSpreadControl* spans = form->GetMemberGrid();
    EXPECT_EQ(spans->GetSheet()->GetInt(SSP_MAX_ROWS), 4);
    OpenCellEditor(spans, 1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(m_app->GetMainFrame()->GetRouter().Query(kCmdInsertRow).enabled);
    OpenCellEditor(form->GetNodeGrid(), 1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(m_app->GetMainFrame()->GetRouter().Query(kCmdInsertRow).enabled);
    // A length typed over span 2 changes that span, and the supports after it move at once.
    TypeCell(spans, 1, 2, "3000");
    EXPECT_EQ(SpanLengths(), (std::vector<float>{4000, 3000, 6000}));
    EXPECT_EQ(SupportXs(), (std::vector<std::string>{"0", "4000", "7000", "13000"}));
}

// The editor's span tool works on the first form as on "Hovedgeometri": enabled, and three clicks
// make three spans.
TEST_F(StaticsBeamInput, TheEditorsSupportToolAddsSpansOnTheFirstForm) {
    ASSERT_NE(GeometryForm(), nullptr);
    ASSERT_NE(Editor(), nullptr);
    QToolButton* free = ToolButton(kCmdToolFreeSupport);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->isEnabled());
    QTest::mouseClick(free, Qt::LeftButton);
    ClickOnBeam({4000, 9000, 15000});
    EXPECT_EQ(SpanLengths(), (std::vector<float>{4000, 5000, 6000}));
    EXPECT_EQ(SupportXs(), (std::vector<std::string>{"0", "4000", "9000", "15000"}));
    // Where the form shows no geometry, the support tools are disabled and look it.
    ASSERT_TRUE(Command(kCmdMaterial));  // the material
    QToolButton* disabled = ToolButton(kCmdToolFreeSupport);
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());
}

// The point-load tool on a uniform load makes it a point load on the same span with the same
// intensity, drawn where it was.
TEST_F(StaticsBeamInput, ThePointLoadToolOnAUniformLoadKeepsItsSpanAndIntensity) {
    ASSERT_NO_FATAL_FAILURE(TypeThreeSpans());
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    ASSERT_NE(loadCase, nullptr);
    ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
    QApplication::processEvents();
    const CLoadFigure& loads = *Editor()->GetLoadFigure();
    QToolButton* uniform = ToolButton(kCmdToolUniformLoad);
    ASSERT_NE(uniform, nullptr);
    QTest::mouseClick(uniform, Qt::LeftButton);
    QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loads, 6500, 600));
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
    loadCase->GetLoads()->GetAt(0)->SetFloat(7.5f, ENKLAST_Q1);
    QTest::mouseClick(ToolButton(kCmdToolPointLoad), Qt::LeftButton);
    QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loads, 6500, 600));
    QApplication::processEvents();
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
    CVxRecord* load = loadCase->GetLoads()->GetAt(0);
    EXPECT_EQ(load->GetInt(ENKLAST_TYPE), 1);
    EXPECT_EQ(load->GetLink(ENKLAST_MEMBER), Beam()->Members()->GetAt(1));
    EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), 7.5f);
    EXPECT_EQ(loads.GetFigureObjectCount(), 1);
}

// Deleting a span that carries loads asks first; Yes takes the span and its loads in one undo
// step, which Ctrl+Z gives back; No keeps both.
TEST_F(StaticsBeamInput, DeletingASpanWithLoadsAsksAndUndoGivesBothBack) {
    ASSERT_NO_FATAL_FAILURE(TypeThreeSpans());
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    ASSERT_NE(loadCase, nullptr);
    for (int span = 0; span < 3; ++span)
        loadCase->AddLoad(0, Beam()->Members()->GetAt(span))->SetFloat(2, ENKLAST_Q1);
    ASSERT_TRUE(Command(kCmdMainGeometry));
    CKnuteOpplKBAlfaView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    auto* view = dynamic_cast<CSpreadSheetView*>(form->GetMemberGrid()->GetSheet());
    ASSERT_NE(view, nullptr);
    const auto deleteRow2 = [&](int answer) {
        m_boxes.QueueAnswer(answer);
        view->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
        QHeaderView* rows = view->verticalHeader();
        QTest::mouseClick(
            rows->viewport(), Qt::LeftButton, {},
            QPoint(rows->width() / 2, rows->sectionViewportPosition(1) + rows->sectionSize(1) / 2));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
        QApplication::processEvents();
    };
    const std::size_t asked = m_boxes.Calls().size();
    deleteRow2(IDNO);
    ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
    EXPECT_EQ(SpanLengths(), (std::vector<float>{4000, 5000, 6000}));
    EXPECT_EQ(loadCase->GetLoads()->GetCount(), 3);

    deleteRow2(IDYES);
    EXPECT_EQ(SpanLengths(), (std::vector<float>{4000, 6000}));
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(loadCase->GetLoads()->GetAt(i)->GetLink(ENKLAST_MEMBER), nullptr) << i;
    TypeUndo();
    EXPECT_EQ(SpanLengths(), (std::vector<float>{4000, 5000, 6000}));
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loadCase->GetLoads()->GetAt(i)->GetLink(ENKLAST_MEMBER),
                  Beam()->Members()->GetAt(i))
            << i;
}

// Five spans with loads chosen together in the span grid and deleted with the Delete key: the
// question about their loads comes once. No keeps every span and load and records nothing; Yes
// takes the five spans and their loads as one undo step, which one Ctrl+Z gives back whole.
TEST_F(StaticsBeamInput, DeletingFiveSpansWithLoadsAsksOnceAndIsOneUndoStep) {
    CKnuteOpplKBAlfaView* form = GeometryForm();
    ASSERT_NE(form, nullptr);
    const std::vector<float> six = {1000, 2000, 3000, 4000, 5000, 6000};
    for (int row = 1; row <= 6; ++row)
        TypeCell(form->GetMemberGrid(), 1, row, QString::number(six[row - 1]));
    ASSERT_EQ(SpanLengths(), six);
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    ASSERT_NE(loadCase, nullptr);
    for (int span = 0; span < 6; ++span)
        loadCase->AddLoad(0, Beam()->Members()->GetAt(span))->SetFloat(2, ENKLAST_Q1);
    ASSERT_TRUE(Command(kCmdMainGeometry));
    form = GeometryForm();
    ASSERT_NE(form, nullptr);
    auto* view = dynamic_cast<CSpreadSheetView*>(form->GetMemberGrid()->GetSheet());
    ASSERT_NE(view, nullptr);
    CVxUndoList& undo = Doc()->GetUndoList();
    const auto deleteRows2To6 = [&] {
        view->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
        QHeaderView* rows = view->verticalHeader();
        const auto rowAt = [&](int row) {
            return QPoint(rows->width() / 2,
                          rows->sectionViewportPosition(row) + rows->sectionSize(row) / 2);
        };
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rowAt(1));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowAt(5));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
        QApplication::processEvents();
    };
    const std::string question = "Dette feltet har laster. Skal disse lastene slettes?";
    const struct {
        int answer;
        std::vector<float> spans;
        int loads;
        int undoSteps;
    } cases[] = {
        {IDNO, six, 6, 0},
        {IDCANCEL, six, 6, 0},
        {IDYES, {1000}, 1, 1},
    };
    for (const auto& c : cases) {
        const int steps = undo.GetUndoCount();
        const std::size_t asked = m_boxes.Calls().size();
        m_boxes.QueueAnswer(c.answer);
        deleteRows2To6();
        ASSERT_EQ(m_boxes.Calls().size(), asked + 1) << c.answer;
        EXPECT_EQ(m_boxes.Calls().back().text, question) << c.answer;
        EXPECT_EQ(SpanLengths(), c.spans) << c.answer;
        EXPECT_EQ(loadCase->GetLoads()->GetCount(), c.loads) << c.answer;
        EXPECT_EQ(undo.GetUndoCount(), steps + c.undoSteps) << c.answer;
    }
    TypeUndo();
    EXPECT_EQ(SpanLengths(), six);
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(loadCase->GetLoads()->GetAt(i)->GetLink(ENKLAST_MEMBER),
                  Beam()->Members()->GetAt(i))
            << i;
}

// A span of length 0 is refused when calculating, and Ctrl+Z afterwards takes back the edit that
// made it: the refusal cleared no history.
TEST_F(StaticsBeamInput, ACalculationRefusedForAZeroSpanKeepsTheUndoHistory) {
    // A section first ("Nytt tverrsnitt"), so that the spans take it.
    ASSERT_TRUE(TreeCommand(kCmdNewSection));
    ASSERT_TRUE(Command(kCmdMainGeometry));
    ASSERT_NO_FATAL_FAILURE(TypeThreeSpans());
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    loadCase->AddLoad(0, Beam()->Members()->GetAt(0))->SetFloat(2, ENKLAST_Q1);
    ASSERT_TRUE(TreeCommand(kCmdNewCombination));
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam()->Combinations()->GetAt(0), 0));
    QApplication::processEvents();
    auto* combination = dynamic_cast<CKombKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(combination, nullptr);
    TypeCell(combination->GetEntryGrid(), 1, 1,
             QString::fromStdString(loadCase->GetText(LAST_NAME)));
    TypeCell(combination->GetEntryGrid(), 3, 1, "1.00");
    ASSERT_EQ(DynamicDowncast<CKombVxRec>(Beam()->Combinations()->GetAt(0))->GetEntryRefs().size(),
              1u);
    ASSERT_TRUE(Command(kCmdMainGeometry));
    // The user's lower limit of a span length raised by none: 0 is typed as it stands.
    TypeCell(GeometryForm()->GetMemberGrid(), 1, 2, "0");
    ASSERT_EQ(SpanLengths(), (std::vector<float>{4000, 0, 6000}));
    const std::size_t asked = m_boxes.Calls().size();
    m_boxes.QueueAnswer(IDOK);
    tabletest::OnModal<CStaBjeBerDial>([](CStaBjeBerDial* d) { tabletest::Click(d, "okButton"); });
    Command(kCmdCalculate);
    ASSERT_GT(m_boxes.Calls().size(), asked);
    EXPECT_EQ(m_boxes.Calls()[asked].text, LoadString(1817));
    EXPECT_EQ(Doc()->GetValidResults() & (kResultStatics | kResultDeflections), 0);
    TypeUndo();
    EXPECT_EQ(SpanLengths(), (std::vector<float>{4000, 5000, 6000}));
}

// A new section or column opens its name in the tree's editor, shown whole; the name typed there
// is the record's name and the tree's label at once, however the editor is left (Return, Tab, a
// click on the form), and the item stays the current one.
TEST_F(StaticsBeamInput, ANewSectionOrColumnNamedInTheTreeShowsItsNameAtOnce) {
    struct Case {
        unsigned command;
        const char* name;
        int leave;  // 0 Return, 1 Tab, 2 a click on the form
    };
    const Case cases[] = {{kCmdNewSection, "S1", 0},
                          {kCmdNewSection, "S2", 1},
                          {kCmdNewSection, "S3", 2},
                          {kCmdNewColumn, "C1", 2},
                          {kCmdNewColumn, "C2", 0}};
    CTreeViewEx* tree = Frame()->GetTreeView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVxRecordList* list = c.command == kCmdNewSection
                                  ? static_cast<CVxRecordList*>(Beam()->Geometries())
                                  : Beam()->Columns();
        ASSERT_TRUE(TreeCommand(c.command));
        CVxRecord* made = list->GetAt(list->GetCount() - 1);
        ASSERT_NE(made, nullptr);
        QTreeWidgetItem* item = tree->currentItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(0).toStdString(), made->GetText(kNameColumn));
        EXPECT_GE(tree->visualItemRect(item).width(),
                  tree->fontMetrics().horizontalAdvance(item->text(0)));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(tree->isAncestorOf(editor));
        EXPECT_EQ(editor->selectedText().toStdString(), made->GetText(kNameColumn));
        QTest::keyClicks(editor, c.name);
        if (c.leave == 0) QTest::keyClick(editor, Qt::Key_Return);
        if (c.leave == 1) QTest::keyClick(editor, Qt::Key_Tab);
        if (c.leave == 2) {
            // The form's own name field, a section's or a column's.
            QWidget* field = tabletest::Control(Frame()->GetFormPaneView(), "nameEdit");
            ASSERT_NE(field, nullptr);
            QTest::mouseClick(field, Qt::LeftButton);
        }
        QApplication::processEvents();
        EXPECT_EQ(made->GetText(kNameColumn), c.name);
        EXPECT_TRUE(TreeHas(c.name));
        // The named item stays the current one, its form in the pane.
        EXPECT_EQ(tree->currentItem(), item);
    }
}

}  // namespace

namespace {

// The load tools act on the beam line too: a click on the beam bar puts the load where the user
// points along the beam, as a click a little above it does. Snapping puts the x on 50 mm.
TEST_F(StaticsBeamInput, ALoadToolClickedOnTheBeamLineAddsItsLoadThere) {
    ASSERT_NO_FATAL_FAILURE(TypeThreeSpans());  // 4000, 5000, 6000: starts 0, 4000, 9000
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    ASSERT_NE(loadCase, nullptr);
    ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
    QApplication::processEvents();
    struct Case {
        unsigned tool;
        float x;         // mm along the beam, on the bar (y -75)
        int type;        // 0 uniform, 1 point, 2 moment
        int span;        // 0-based
        float position;  // from the span's start; 0 for a uniform load
    };
    const Case cases[] = {{kCmdToolUniformLoad, 2000, 0, 0, 0},
                          {kCmdToolPointLoad, 6510, 1, 1, 2500},
                          {kCmdToolMomentLoad, 12000, 2, 2, 3000},
                          {kCmdToolUniformLoad, 14000, 0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        QToolButton* button = ToolButton(c.tool);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        const int before = loadCase->GetLoads()->GetCount();
        ClickOnBeam({c.x});
        ASSERT_EQ(loadCase->GetLoads()->GetCount(), before + 1);
        CVxRecord* load = loadCase->GetLoads()->GetAt(before);
        EXPECT_EQ(load->GetInt(ENKLAST_TYPE), c.type);
        EXPECT_EQ(load->GetLink(ENKLAST_MEMBER), Beam()->Members()->GetAt(c.span));
        EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_X1), c.position);
    }
    // Left of the beam's start there is no span: nothing is added.
    const int count = loadCase->GetLoads()->GetCount();
    ClickOnBeam({-300});
    EXPECT_EQ(loadCase->GetLoads()->GetCount(), count);
}

// With a section's node chosen in the model tree, the section tool is there and gives the span
// clicked the default section; without any section it says so.
TEST_F(StaticsBeamInput, TheSectionToolActsWhileASectionIsChosenInTheTree) {
    ASSERT_NO_FATAL_FAILURE(TypeThreeSpans());
    // No section yet: the tool, chosen under the main geometry, tells why it gives none.
    ASSERT_EQ(Beam()->Geometries()->GetCount(), 0);
    QToolButton* section = ToolButton(kCmdToolSection);
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->isEnabled());
    QTest::mouseClick(section, Qt::LeftButton);
    const std::size_t asked = m_boxes.Calls().size();
    ClickOnBeam({6000});
    ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
    EXPECT_EQ(m_boxes.Calls()[asked].text, LoadString(1801));

    ASSERT_TRUE(TreeCommand(kCmdNewSection));  // its node is now the tree's current item
    ASSERT_EQ(Beam()->Geometries()->GetCount(), 1);
    CVxRecord* made = Beam()->Geometries()->GetAt(0);
    ASSERT_TRUE(NameNewTreeItem("T1"));
    ASSERT_TRUE(ClickTreeItem("T1"));
    EXPECT_EQ(GeometryForm(), nullptr);  // the section's own form
    section = ToolButton(kCmdToolSection);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->isEnabled());
    QTest::mouseClick(section, Qt::LeftButton);
    ClickOnBeam({6000});  // span 2
    CVxRecordList** segments = Beam()->Members()->GetAt(1)->GetSubListPtr(kListSegments);
    ASSERT_NE(segments, nullptr);
    ASSERT_NE(*segments, nullptr);
    ASSERT_NE((*segments)->GetHead(), nullptr);
    EXPECT_EQ((*segments)->GetHead()->GetLink(STAVAVSPRISM_GEOMETRY), made);
    EXPECT_EQ(m_boxes.Calls().size(), asked + 1);
}

// The View menu's drawing entries act on the editor's drawing wherever the focus is in the
// window, "Vis grid" shows grid lines in it, and a greyed entry tells in the status bar why.
TEST_F(StaticsBeamInput, TheDrawingEntriesOfTheViewMenuActWithoutTheDrawingFocused) {
    ASSERT_NO_FATAL_FAILURE(TypeThreeSpans());
    QMenu* graphics = nullptr;
    for (QAction* top : m_app->GetMainFrame()->menuBar()->actions())
        if (top->text() == "&Vis")
            for (QAction* item : top->menu()->actions())
                if (item->text() == "&Grafikk") graphics = item->menu();
    ASSERT_NE(graphics, nullptr);
    const auto entry = [&](unsigned id) -> QAction* {
        for (QAction* a : graphics->actions())
            if (a->property("vxId").toUInt() == id) return a;
        return nullptr;
    };
    // The focus in the model tree, as after a click on it.
    ASSERT_TRUE(ClickTreeItem(TreeTexts().front()));
    ASSERT_FALSE(Editor()->hasFocus());
    emit graphics->aboutToShow();
    for (unsigned id :
         {kCmdDrawRulers, kCmdDrawCrosshair, kCmdDrawGrid, kCmdDrawSnapToGrid, kCmdDrawStatusBar})
        EXPECT_TRUE(entry(id)->isEnabled()) << id;
    // The editor has no tool line: its entry is greyed and says so.
    EXPECT_FALSE(entry(kCmdDrawToolLine)->isEnabled());
    EXPECT_EQ(entry(kCmdDrawToolLine)->statusTip().toStdString(), LoadString(27473));
    EXPECT_EQ(entry(kCmdDrawGrid)->statusTip().toStdString(), CommandPrompt(kCmdDrawGrid));

    // The grid's colour in the top rows of the drawing, above the beam, before and after "Vis
    // grid".
    const auto gridPixels = [&] {
        Editor()->viewport()->repaint();
        const QImage image = Editor()->viewport()->grab().toImage();
        const QRgb grid = qRgb(0xC0, 0xC0, 0xC0);
        int count = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == grid ? 1 : 0;
        return count;
    };
    EXPECT_EQ(gridPixels(), 0);
    entry(kCmdDrawGrid)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Editor()->IsGridVisible());
    EXPECT_GT(gridPixels(), 10);
    emit graphics->aboutToShow();
    EXPECT_TRUE(entry(kCmdDrawGrid)->isChecked());

    // Without a document window there is no drawing: every entry is greyed and says why, in the
    // status bar when the pointer is on it.
    Doc()->SetModifiedFlag(false);
    ASSERT_TRUE(Command(kCmdFileClose));
    emit graphics->aboutToShow();
    QAction* grid = entry(kCmdDrawGrid);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->statusTip().toStdString(), LoadString(27471));
    graphics->popup(m_app->GetMainFrame()->mapToGlobal(QPoint(100, 100)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graphics));
    QTest::mouseMove(graphics, graphics->actionGeometry(grid).center());
    QApplication::processEvents();
    EXPECT_EQ(m_app->GetMainFrame()->statusBar()->currentMessage().toStdString(),
              LoadString(27471));
    // Left with Escape, as the user leaves a menu.
    QTest::keyClick(graphics, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(graphics->isVisible());
}

}  // namespace
