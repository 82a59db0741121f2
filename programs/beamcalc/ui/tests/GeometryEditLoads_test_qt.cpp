// beamcalc's real main window in the statics model: the geometry edits of the graphic editor and
// the span grid keep every load at its place along the beam, or ask (or refuse) first; their undo,
// and the undo of a paste, give back the file's bytes, and nothing changed leaves nothing to save.
//
// The beam of every case: two spans of 3 m drawn in the editor, supports at 0, 3 and 6 m, and
// one load case typed into its load grid:
//   span 2, point load P = 10 kN at x1 = 1000 mm      -> 10 kN at 4.0 m
//   span 1, uniform load q = 2 kN/m over its 3 m      -> 6 kN at 1.5 m
//   span 1, trapezoidal load from x1 = 2000 mm over 2000 mm, 1 to 3 kN/m (it runs on into
//   span 2): (1 + 3) / 2 * 2 = 4 kN at 2.0 + 2 * (1 + 2 * 3) / (3 * (1 + 3)) = 3.1667 m
//   span 2, moment load M = 5 kNm at x1 = 500 mm
// Total 20 kN; moment about the beam's start 10 * 4 + 6 * 1.5 + 4 * 3.1667 + 5 = 66.667 kNm.
//
// The middle support deleted leaves one simply supported span of L = 6 m. With the point load
// alone (a = 4 m, b = 2 m): span moment P a b / L = 10 * 4 * 2 / 6 = 13.33 kNm, reactions
// P b / L = 3.33 kN and P a / L = 6.67 kN.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/FeltKreftKBAlfaView.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "beam/ui/qt/OpplKKreftKBAlfaView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/saved_document.h"
#include "framework/output/VxDrawObject.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"

namespace {

using tabletest::ClickOk;
using tabletest::OnModal;

// A load as the load grid takes it (texts typed; null for a cell left alone).
struct TypedLoad {
    const char* span;
    const char* type;
    const char* x1;
    const char* value;
    const char* x2;
    const char* q2;
};

// The sum of a load case's loads: the force (kN, downward positive) and its moment about the
// beam's start (kNm), moment loads added as they stand.
struct Resultant {
    double force = 0;
    double moment = 0;
};

// Kind, span index, x1, x2, q1, q2 of a load.
using StoredLoad = std::tuple<int, int, float, float, float, float>;

class GeometryEditLoads : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    static constexpr double kTotal = 10 + 6 + 4;
    static constexpr double kMoment = 10 * 4.0 + 6 * 1.5 + 4 * (2.0 + 2.0 * 7 / 12) + 5;

    void SetUp() override {
        BeamcalcAcceptanceTest::SetUp();
        ASSERT_TRUE(StartProgram());
    }

    CLastKBRec* LoadCase() const {
        return DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    }
    std::vector<float> SpanLengths() const {
        std::vector<float> lengths;
        for (int i = 0; i < Beam()->Members()->GetCount(); ++i)
            lengths.push_back(Beam()->Members()->GetAt(i)->GetFloat(STAV_LENGTH));
        return lengths;
    }
    // Where each span starts on the beam (mm).
    std::vector<double> SpanStarts() const {
        std::vector<double> starts;
        double s = 0;
        for (float length : SpanLengths()) {
            starts.push_back(s);
            s += length;
        }
        return starts;
    }
    std::vector<StoredLoad> StoredLoads() const {
        std::vector<StoredLoad> loads;
        CVxRecordList* list = LoadCase()->GetLoads();
        for (int i = 0; i < list->GetCount(); ++i) {
            CVxRecord* l = list->GetAt(i);
            loads.emplace_back(l->GetInt(ENKLAST_TYPE),
                               Beam()->Members()->IndexOf(l->GetLink(ENKLAST_MEMBER)),
                               l->GetFloat(ENKLAST_X1), l->GetFloat(ENKLAST_X2),
                               l->GetFloat(ENKLAST_Q1), l->GetFloat(ENKLAST_Q2));
        }
        return loads;
    }
    // Closed forms of each kind: a point load at its place, a uniform load q L at the middle of
    // its span, a trapezoid's area at its centroid d (q1 + 2 q2) / (3 (q1 + q2)) from its start.
    Resultant LoadResultant() const {
        Resultant r;
        const std::vector<double> starts = SpanStarts();
        const std::vector<float> lengths = SpanLengths();
        for (const auto& [kind, span, x1, x2, q1, q2] : StoredLoads()) {
            if (span < 0) {
                ADD_FAILURE() << "a load without its span";
                continue;
            }
            const double s = starts[span] / 1000, a = x1 / 1000.0, d = x2 / 1000.0;
            const double L = lengths[span] / 1000.0;
            switch (kind) {
                case 0:
                    r.force += q1 * L;
                    r.moment += q1 * L * (s + L / 2);
                    break;
                case 1:
                    r.force += q1;
                    r.moment += q1 * (s + a);
                    break;
                case 2:
                    r.moment += q1;
                    break;
                case 3: {
                    const double f = (q1 + q2) / 2 * d;
                    r.force += f;
                    r.moment += f * (s + a + d * (q1 + 2 * q2) / (3 * (q1 + q2)));
                    break;
                }
                default:
                    ADD_FAILURE() << "a load of kind " << kind;
            }
        }
        return r;
    }

    // The beam of every case (see the top of the file), with the form of the main geometry and
    // the editor's beam input showing.
    void MakeBeam(std::initializer_list<TypedLoad> loads) {
        ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
        ASSERT_TRUE(TreeCommand(kCmdNewSection));
        DrawSpans({3000, 6000});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
        ASSERT_EQ(Beam()->LoadCases()->GetCount(), 1);
        ASSERT_TRUE(Frame()->SelectDataGroup(LoadCase(), 0));
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        ASSERT_NE(form, nullptr);
        int row = 0;
        for (const TypedLoad& l : loads) {
            ++row;
            CSpreadControl* grid = form->GetLoadGrid();
            TypeCell(grid, 1, row, l.span);
            TypeCell(grid, 2, row, l.type);
            if (l.x1 != nullptr) TypeCell(grid, 3, row, l.x1);
            TypeCell(grid, 4, row, l.value);
            if (l.x2 != nullptr) TypeCell(grid, 5, row, l.x2);
            if (l.q2 != nullptr) TypeCell(grid, 6, row, l.q2);
        }
        ASSERT_EQ(LoadCase()->GetLoads()->GetCount(), row);
        ASSERT_TRUE(Command(kCmdMainGeometry));
    }
    void MakeBeamWithFourLoads() {
        MakeBeam({{"2", "Punktlast", "1000", "10", nullptr, nullptr},
                  {"1", "Jevn last", nullptr, "2", nullptr, nullptr},
                  {"1", "Trapeslast", "2000", "1", "2000", "3"},
                  {"2", "Momentlast", "500", "5", nullptr, nullptr}});
    }

    // An ultimate combination of the load case with factors 1.0; the main geometry shown again.
    void AddCombinationOfTheLoadCase() {
        ASSERT_NO_FATAL_FAILURE(AddCombinationOf(LoadCase()->GetText(LAST_NAME), "1.00"));
        ASSERT_TRUE(Command(kCmdMainGeometry));
    }
    // F9 typed in the main window, the calculation's dialog answered OK as it comes.
    void TypeF9() {
        OnModal<CStaBjeBerDial>([](CStaBjeBerDial* d) { ClickOk(d); });
        QWidget* main = m_app->GetMainFrame();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : main, Qt::Key_F9);
        QApplication::processEvents();
    }
    // The load grid's sheet of the load case's form, shown in the form pane.
    CSpreadSheetView* LoadSheet() {
        if (!Frame()->SelectDataGroup(LoadCase(), 0)) return nullptr;
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        return form != nullptr ? dynamic_cast<CSpreadSheetView*>(form->GetLoadGrid()->GetSheet())
                               : nullptr;
    }

    // A click with the editor's pointer tool at the place (mm along the beam and up), then
    // Delete typed in the editor.
    void DeleteInEditorAt(float x, float y) {
        EditorTool(kCmdToolSelect);
        QWidget* viewport = Editor()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, At(*Editor()->GetBeamFigure(), x, y));
        viewport->setFocus();
        QTest::keyClick(viewport, Qt::Key_Delete);
        QApplication::processEvents();
    }
    // Below the beam bar, on a support's symbol.
    static constexpr float kOnSupport = -300;
    // On the beam bar.
    static constexpr float kOnBar = -75;
    // Below the supports' symbols, where nothing is drawn.
    static constexpr float kBelowSupports = -600;

    // A key with Ctrl (Ctrl+Z, Ctrl+C ...) typed where the focus is in the main window.
    void TypeCtrl(Qt::Key key) {
        QWidget* main = m_app->GetMainFrame();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : main, key, Qt::ControlModifier);
        QApplication::processEvents();
    }
    void TypeUndo() { TypeCtrl(Qt::Key_Z); }
    // "Gjenopprett" chosen in the Edit menu.
    void ChooseRedo() { ASSERT_TRUE(Command(kCmdEditRedo)); }
    // What a save would write after the header's times and names: the comment and the content.
    std::string Content() const {
        const std::vector<std::uint8_t> bytes = Doc()->ContentAsWritten();
        return std::string(bytes.begin(), bytes.end());
    }
    // The content the file holds (after its header's times and names, as Content()).
    static std::string FileContent(const std::string& path) {
        return saved_document::CommentAndContent(ReadFileBytes(path));
    }
    CSpreadControl* SpanGrid() const {
        auto* form = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
        return form != nullptr ? form->GetMemberGrid() : nullptr;
    }

public:
    // The edits of the table of cases (public: the table takes their addresses).
    void ClickWithFreeSupportTool(float x, float y) {
        EditorTool(kCmdToolFreeSupport);
        QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {},
                          At(*Editor()->GetBeamFigure(), x, y));
        QApplication::processEvents();
    }
    void DeleteMiddleSupport() { DeleteInEditorAt(3000, kOnSupport); }
    void SupportIntoSpan2() { ClickWithFreeSupportTool(4500, kOnBar); }
    void SupportIntoSpan1() { ClickWithFreeSupportTool(2500, kOnBar); }
    void SupportBesideBar() { ClickWithFreeSupportTool(5000, kBelowSupports); }
    void LengthenSpan2() { TypeCell(SpanGrid(), 1, 2, "4000"); }
    void AppendSpan() { TypeCell(SpanGrid(), 1, 3, "2000"); }
    void DeleteSpan2() { DeleteInEditorAt(4500, kOnBar); }
    void DeleteLastSupport() { DeleteInEditorAt(6000, kOnSupport); }
    void ShortenSpan2() { TypeCell(SpanGrid(), 1, 2, "800"); }
    void DragMiddleSupportTo(float x) { DragSupport(3000, x); }
    void DragSupport(float x0, float x) {
        EditorTool(kCmdToolSelect);
        QWidget* viewport = Editor()->viewport();
        const CBeamFigure& beam = *Editor()->GetBeamFigure();
        const QPoint from = At(beam, x0, kOnSupport), to = At(beam, x, kOnSupport);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, from);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, QPoint((from.x() + to.x()) / 2, from.y()));
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        QApplication::processEvents();
    }
    // Span 2 chosen with the pointer tool, and its bar's right edge dragged to 3800 mm.
    void DragSpan2End() {
        EditorTool(kCmdToolSelect);
        QWidget* viewport = Editor()->viewport();
        CBeamFigure& beam = *Editor()->GetBeamFigure();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, At(beam, 4500, kOnBar));
        ASSERT_EQ(beam.GetSelection().size(), 1u);
        CVxDrawObject* bar = beam.GetSelection().front();
        int handle = -1;
        POINT at{};
        for (int h = 0; h <= 7; ++h) {
            POINT p;
            bar->GetHandlePoint(p, h);
            if (bar->IsHandleEnabled(h) && (handle < 0 || p.x > at.x)) {
                handle = h;
                at = p;
            }
        }
        ASSERT_GE(handle, 0);
        const QPoint from(at.x, at.y), to(At(beam, 3800, kOnBar).x(), at.y);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, QPoint((from.x() + to.x()) / 2, from.y()));
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        QApplication::processEvents();
    }
    // Both spans chosen with the pointer tool (the second with Ctrl), then Delete.
    void DeleteBothSpans() {
        EditorTool(kCmdToolSelect);
        QWidget* viewport = Editor()->viewport();
        const CBeamFigure& beam = *Editor()->GetBeamFigure();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, At(beam, 1500, kOnBar));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, At(beam, 4500, kOnBar));
        ASSERT_EQ(beam.GetSelection().size(), 2u);
        viewport->setFocus();
        QTest::keyClick(viewport, Qt::Key_Delete);
        QApplication::processEvents();
    }
    void DragMiddleSupportRight() { DragMiddleSupportTo(3500); }
    void DragSupportOfSpan2Right() { DragSupport(4500, 5200); }
    void DragMiddleSupportLeft() { DragMiddleSupportTo(1500); }
};

// The tester's finding: two 3 m spans, 10 kN at 4000 mm; the middle support deleted in the
// editor leaves the load at 4000 mm on one 6 m span; Ctrl+Z gives back the saved file's content;
// the calculation gives the numbers of the 6 m span.
TEST_F(GeometryEditLoads, TheMiddleSupportDeletedInTheEditorKeepsTheLoadInPlace) {
    ASSERT_NO_FATAL_FAILURE(MakeBeam({{"2", "Punktlast", "1000", "10", nullptr, nullptr}}));
    ASSERT_NO_FATAL_FAILURE(AddCombinationOfTheLoadCase());

    const std::string before = Path("before.vxr");
    m_dialogs.QueueFile(before);
    ASSERT_TRUE(Command(kCmdFileSaveAs));

    const std::size_t asked = m_boxes.Calls().size();
    DeleteInEditorAt(3000, kOnSupport);
    EXPECT_EQ(m_boxes.Calls().size(), asked);  // nothing to ask: no load goes
    ASSERT_EQ(SpanLengths(), (std::vector<float>{6000}));
    ASSERT_EQ(StoredLoads(), (std::vector<StoredLoad>{{1, 0, 4000.0f, 0.0f, 10.0f, 0.0f}}));
    EXPECT_EQ(Beam()->Nodes()->GetCount(), 2);

    // One undo gives back the two spans and the load as the file holds them.
    TypeUndo();
    ASSERT_EQ(SpanLengths(), (std::vector<float>{3000, 3000}));
    const std::string undone = Path("undone.vxr");
    m_dialogs.QueueFile(undone);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    EXPECT_EQ(saved_document::SavedContent(undone), saved_document::SavedContent(before));

    // Deleted again and calculated: one simply supported span of 6 m.
    ASSERT_TRUE(Command(kCmdMainGeometry));
    DeleteInEditorAt(3000, kOnSupport);
    ASSERT_EQ(SpanLengths(), (std::vector<float>{6000}));
    OnModal<CStaBjeBerDial>([](CStaBjeBerDial* d) { ClickOk(d); });
    ASSERT_TRUE(Command(kCmdCalculate));
    ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics));
    const double P = 10, a = 4, b = 2, L = 6;
    auto* summary = dynamic_cast<CFeltKreftKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(summary, nullptr);
    EXPECT_NEAR(Number(CellText(summary->GetGrid(), 1, 1)), 1000 * a, 1);  // under the load
    EXPECT_NEAR(Number(CellText(summary->GetGrid(), 2, 1)), P * a * b / L, 0.05);
    ASSERT_TRUE(Command(kCmdSupportForces));
    auto* supports = dynamic_cast<COpplKKreftKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(supports, nullptr);
    const double ra = Number(CellText(supports->GetGrid(), 1, 1));
    const double rb = Number(CellText(supports->GetGrid(), 1, 2));
    EXPECT_NEAR(ra, P * b / L, 0.05);
    EXPECT_NEAR(rb, P * a / L, 0.05);
    EXPECT_NEAR(ra + rb, P, 0.05);  // equilibrium
}

// Every geometry edit keeps the loads' total and their moment about the beam's start, or asks
// (or refuses with a message) and changes nothing. An edit that went through is one undo step.
TEST_F(GeometryEditLoads, EveryGeometryEditKeepsTheLoadsWhereTheyAre) {
    enum class Outcome { Done, Asked, Refused };
    struct Case {
        const char* name;
        void (GeometryEditLoads::*edit)();
        Outcome outcome;
        std::vector<float> spans;  // after the edit
        // After the edit: a uniform load covers its span as the span becomes.
        double force = kTotal, moment = kMoment;
    };
    // The uniform load of span 1 (2 kN/m over 3 m at 1.5 m) over 3.5 m at 1.75 m, over 1.5 m at
    // 0.75 m.
    const double longer = 2 * 3.5, shorter = 2 * 1.5;
    const Case cases[] = {
        {"the middle support deleted in the editor",
         &GeometryEditLoads::DeleteMiddleSupport,
         Outcome::Done,
         {6000}},
        {"a free support clicked onto span 2",
         &GeometryEditLoads::SupportIntoSpan2,
         Outcome::Done,
         {3000, 1500, 1500}},
        {"a free support clicked into span 1 under the trapezoid",
         &GeometryEditLoads::SupportIntoSpan1,
         Outcome::Done,
         {2500, 500, 3000}},
        {"a free support clicked beside the bar in span 2",
         &GeometryEditLoads::SupportBesideBar,
         Outcome::Done,
         {3000, 2000, 1000}},
        {"the middle support dragged 500 mm to the right",
         &GeometryEditLoads::DragMiddleSupportRight,
         Outcome::Done,
         {3500, 2500},
         kTotal - 6 + longer,
         kMoment - 6 * 1.5 + longer * 1.75},
        {"the middle support dragged 1500 mm to the left, past the trapezoid's start",
         &GeometryEditLoads::DragMiddleSupportLeft,
         Outcome::Done,
         {1500, 4500},
         kTotal - 6 + shorter,
         kMoment - 6 * 1.5 + shorter * 0.75},
        {"span 2 lengthened in the grid",
         &GeometryEditLoads::LengthenSpan2,
         Outcome::Done,
         {3000, 4000}},
        {"a span appended in the grid",
         &GeometryEditLoads::AppendSpan,
         Outcome::Done,
         {3000, 3000, 2000}},
        {"span 2 deleted in the editor, No",
         &GeometryEditLoads::DeleteSpan2,
         Outcome::Asked,
         {3000, 3000}},
        {"the last support deleted in the editor, No",
         &GeometryEditLoads::DeleteLastSupport,
         Outcome::Asked,
         {3000, 3000}},
        {"span 2 shortened in the grid past the point load",
         &GeometryEditLoads::ShortenSpan2,
         Outcome::Refused,
         {3000, 3000}},
        {"span 2's end dragged in the editor past the point load",
         &GeometryEditLoads::DragSpan2End,
         Outcome::Refused,
         {3000, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeBeamWithFourLoads());
        const Resultant r0 = LoadResultant();
        ASSERT_NEAR(r0.force, kTotal, 1e-3);
        ASSERT_NEAR(r0.moment, kMoment, 1e-3);
        const std::vector<StoredLoad> loads0 = StoredLoads();
        const int actions = Doc()->GetUndoList().GetUndoCount();
        const std::size_t shown = m_boxes.Calls().size();
        if (c.outcome == Outcome::Asked) m_boxes.QueueAnswer(IDNO);

        (this->*c.edit)();

        EXPECT_EQ(SpanLengths(), c.spans);
        const Resultant r = LoadResultant();
        EXPECT_NEAR(r.force, c.force, 1e-3);
        EXPECT_NEAR(r.moment, c.moment, 1e-3);
        switch (c.outcome) {
            case Outcome::Done:
                EXPECT_EQ(m_boxes.Calls().size(), shown);
                EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions + 1);
                TypeUndo();
                EXPECT_EQ(SpanLengths(), (std::vector<float>{3000, 3000}));
                EXPECT_EQ(StoredLoads(), loads0);
                break;
            case Outcome::Asked:
                ASSERT_EQ(m_boxes.Calls().size(), shown + 1);
                EXPECT_EQ(m_boxes.Calls().back().text, LoadString(2577));
                EXPECT_EQ(StoredLoads(), loads0);
                EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
                break;
            case Outcome::Refused:
                ASSERT_EQ(m_boxes.Calls().size(), shown + 1);
                EXPECT_EQ(m_boxes.Calls().back().text, LoadString(5174));
                EXPECT_EQ(StoredLoads(), loads0);
                EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
                // The editor draws the spans as they are stored.
                for (int i = 0; i < 2; ++i)
                    EXPECT_FLOAT_EQ(Editor()->GetBeamFigure()->GetSpan(i)->GetLength(), 3000) << i;
                break;
        }
    }
}

// Every geometry edit, undone, gives back the content the file holds, byte for byte (the order of
// the loads in their list and of the references to a span among them), and the document says it
// is unmodified; each undo (Ctrl+Z) gives back the content before its step, and each redo (Ctrl+Y
// or the Edit menu's) the content after it.
TEST_F(GeometryEditLoads, UndoOfEveryGeometryEditGivesBackTheFilesBytes) {
    using Edit = void (GeometryEditLoads::*)();
    const struct {
        const char* name;
        std::vector<Edit> edits;
    } cases[] = {
        {"the middle support deleted", {&GeometryEditLoads::DeleteMiddleSupport}},
        {"a support added into span 2", {&GeometryEditLoads::SupportIntoSpan2}},
        {"a support added into span 1", {&GeometryEditLoads::SupportIntoSpan1}},
        {"a support added and dragged",
         {&GeometryEditLoads::SupportIntoSpan2, &GeometryEditLoads::DragSupportOfSpan2Right}},
        {"the middle support dragged right", {&GeometryEditLoads::DragMiddleSupportRight}},
        {"the middle support dragged left", {&GeometryEditLoads::DragMiddleSupportLeft}},
        {"the middle support deleted, a support added",
         {&GeometryEditLoads::DeleteMiddleSupport, &GeometryEditLoads::SupportIntoSpan2}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeBeamWithFourLoads());
        const std::string file = Path("undo" + std::to_string(++n) + ".vxr");
        m_dialogs.QueueFile(file);
        ASSERT_TRUE(Command(kCmdFileSaveAs));
        std::vector<std::string> contents{FileContent(file)};
        ASSERT_TRUE(Content() == contents[0]);
        ASSERT_FALSE(Doc()->IsModified());
        for (Edit edit : c.edits) {
            (this->*edit)();
            contents.push_back(Content());
            ASSERT_NE(contents.back(), contents[contents.size() - 2]);
            EXPECT_TRUE(Doc()->IsModified());
        }
        ASSERT_EQ(Doc()->GetUndoList().GetUndoCount(), static_cast<int>(c.edits.size()));
        const auto undoAll = [&] {
            for (std::size_t k = c.edits.size(); k > 0; --k) {
                TypeUndo();
                // Compared as a whole (a failure would print the document's bytes).
                EXPECT_TRUE(Content() == contents[k - 1]) << "undo " << k;
                EXPECT_EQ(Doc()->IsModified(), k > 1) << "undo " << k;
            }
        };
        undoAll();
        // Each edit redone, by Ctrl+Y and by "Gjenopprett" in turn, gives back what it made;
        // undone again, the file's content comes back once more.
        for (std::size_t k = 1; k <= c.edits.size(); ++k) {
            if (k % 2 == 1)
                TypeCtrl(Qt::Key_Y);
            else
                ChooseRedo();
            EXPECT_TRUE(Content() == contents[k]) << "redo " << k;
            EXPECT_TRUE(Doc()->IsModified()) << "redo " << k;
        }
        undoAll();
        const std::string undone = Path("undone" + std::to_string(n) + ".vxr");
        m_dialogs.QueueFile(undone);
        ASSERT_TRUE(Command(kCmdFileSaveAs));
        EXPECT_TRUE(saved_document::SavedContent(undone) == saved_document::SavedContent(file));
    }
}

// Nothing changed, nothing to save. The calculated beam of four loads, saved: F9 again gives the
// results the file holds and the document stays its file's (no question to save). Load row 1
// copied (its row header, Ctrl+C) and pasted onto itself (Ctrl+V) changes no value: no undo step,
// the results stay valid. Pasted over row 2 it changes that row, and Ctrl+Z gives back the file's
// bytes; "Gjenopprett" the pasted row again.
TEST_F(GeometryEditLoads, NothingChangedLeavesTheDocumentItsFilesAndAPasteUndoneGivesItBack) {
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    ASSERT_NO_FATAL_FAILURE(MakeBeamWithFourLoads());
    ASSERT_NO_FATAL_FAILURE(AddCombinationOfTheLoadCase());
    ASSERT_NO_FATAL_FAILURE(TypeF9());
    ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics));
    const std::string file = Path("calculated.vxr");
    m_dialogs.QueueFile(file);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    ASSERT_FALSE(Doc()->IsModified());

    ASSERT_NO_FATAL_FAILURE(TypeF9());
    EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(Content() == FileContent(file));

    CSpreadSheetView* loads = LoadSheet();
    ASSERT_NE(loads, nullptr);
    const int actions = Doc()->GetUndoList().GetUndoCount();
    const std::size_t shown = m_boxes.Calls().size();
    formdriving::ClickRowHeader(loads, 1);
    ASSERT_NO_FATAL_FAILURE(TypeCtrl(Qt::Key_C));
    ASSERT_FALSE(clipboard.GetText().value_or("").empty());
    formdriving::ClickCell(loads, 1, 1);
    ASSERT_NO_FATAL_FAILURE(TypeCtrl(Qt::Key_V));
    EXPECT_EQ(m_boxes.Calls().size(), shown);
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
    EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics));
    EXPECT_FALSE(Doc()->IsModified());

    const std::vector<StoredLoad> loads0 = StoredLoads();
    formdriving::ClickCell(loads, 1, 2);
    ASSERT_NO_FATAL_FAILURE(TypeCtrl(Qt::Key_V));
    EXPECT_EQ(m_boxes.Calls().size(), shown);
    ASSERT_EQ(Doc()->GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(std::get<0>(StoredLoads()[1]), std::get<0>(loads0[0]));
    EXPECT_TRUE(Doc()->IsModified());
    const std::string pasted = Content();
    TypeUndo();
    EXPECT_EQ(StoredLoads(), loads0);
    EXPECT_TRUE(Content() == FileContent(file));
    EXPECT_FALSE(Doc()->IsModified());
    ChooseRedo();
    EXPECT_TRUE(Content() == pasted);
    EXPECT_TRUE(Doc()->IsModified());
    SetClipboard(previous);
}

// Spans with loads deleted together in the editor ask once about all their loads, as the span
// grid does; No keeps every span and load, and no undo step is made.
TEST_F(GeometryEditLoads, SpansDeletedTogetherAskOnce) {
    ASSERT_NO_FATAL_FAILURE(MakeBeamWithFourLoads());
    const std::vector<StoredLoad> loads0 = StoredLoads();
    const int actions = Doc()->GetUndoList().GetUndoCount();
    const std::size_t shown = m_boxes.Calls().size();
    m_boxes.QueueAnswer(IDNO);

    ASSERT_NO_FATAL_FAILURE(DeleteBothSpans());

    ASSERT_EQ(m_boxes.Calls().size(), shown + 1);
    EXPECT_EQ(m_boxes.Calls().back().text, LoadString(2577));
    EXPECT_EQ(SpanLengths(), (std::vector<float>{3000, 3000}));
    EXPECT_EQ(StoredLoads(), loads0);
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
}

}  // namespace
