// beamcalc's real main window in the statics model, under Norwegian number settings: a load given
// another kind in its load grid and given its kind back, also across a save, close and reopen, a
// calculation of a trapezoidal load of no extent, and the boxes of a calculation that fails.
//
// The beam of every case: one span of 4 m drawn in the editor (free supports at 0 and 4 m), one
// load case "Nyttelast" with one load typed into its grid, and an ultimate combination of the
// case.
//
// A kind that does not use a value sets it to 0 (a uniform load covers its span: no x1, x2, q2;
// a point or moment load has no x2, q2), and a message says which values and what they were. The
// kind chosen back cannot know them: the message is the user's record of them, and one undo gives
// them back. A trapezoidal load left with no extent is refused by the calculation with a message
// naming the load case, the span and the load, before anything is calculated: the undo history
// and the document are as they were, and the load is not left out of the results without a word.
// A calculation that fails says why once: in the input check's words, or where the run has none,
// in the program's "Kunne ikke utføre beregning.".
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/document_reopen.h"
#include "framework/data/tests/saved_document.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkLastVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/LastVxRec.h"

namespace {

using tabletest::ClickOk;
using tabletest::OnModal;

// The calculation's refusal of a trapezoidal load of no extent.
const std::string kNoExtent =
    "Lasttilfelle \"Nyttelast\", felt 1, last nr. 1: trapeslasten har ingen utbredelse (x2 = 0) "
    "og kan ikke beregnes. Gi den en utbredelse x2 større enn 0.";

// The load's kind, x1, x2, q1 and q2 as stored.
struct LoadValues {
    int kind;
    float x1, x2, q1, q2;
    bool operator==(const LoadValues&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LoadValues& l) {
    return out << "{" << l.kind << ", " << l.x1 << ", " << l.x2 << ", " << l.q1 << ", " << l.q2
               << "}";
}

class LoadKindChanges : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void SetUp() override {
        BeamcalcAcceptanceTest::SetUp();
        ASSERT_TRUE(StartNorwegian());
    }
    // The program started, then the Norwegian decimal comma (the start reads the settings).
    bool StartNorwegian() {
        if (!StartProgram()) return false;
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        return true;
    }

    CLastKBRec* LoadCase() const {
        return DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    }
    LoadValues Load() const {
        CVxRecord* l = LoadCase()->GetLoads()->GetAt(0);
        return {l->GetInt(ENKLAST_TYPE), static_cast<float>(l->GetFloat(ENKLAST_X1)),
                static_cast<float>(l->GetFloat(ENKLAST_X2)),
                static_cast<float>(l->GetFloat(ENKLAST_Q1)),
                static_cast<float>(l->GetFloat(ENKLAST_Q2))};
    }
    CSpreadControl* LoadGrid() {
        if (!Frame()->SelectDataGroup(LoadCase(), 0)) return nullptr;
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        return form != nullptr ? form->GetLoadGrid() : nullptr;
    }

    // The beam (see the top of the file) with its one load typed into row 1 of the load grid
    // (null for a cell left alone).
    void MakeBeam(const char* kind, const char* x1, const char* q1, const char* x2,
                  const char* q2) {
        ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
        ASSERT_TRUE(TreeCommand(kCmdNewSection));
        DrawSpans({4000});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
        ASSERT_EQ(Beam()->LoadCases()->GetCount(), 1);
        ASSERT_TRUE(Frame()->SelectDataGroup(LoadCase(), 0));
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        ASSERT_NE(form, nullptr);
        TypeField(form->GetForm(), "nameEdit", "Nyttelast");
        ASSERT_EQ(LoadCase()->GetText(LAST_NAME), "Nyttelast");
        CSpreadControl* grid = form->GetLoadGrid();
        TypeCell(grid, 1, 1, "1");
        TypeCell(grid, 2, 1, kind);
        if (x1 != nullptr) TypeCell(grid, 3, 1, x1);
        TypeCell(grid, 4, 1, q1);
        if (x2 != nullptr) TypeCell(grid, 5, 1, x2);
        if (q2 != nullptr) TypeCell(grid, 6, 1, q2);
        ASSERT_EQ(LoadCase()->GetLoads()->GetCount(), 1);
        // An ultimate combination of the load case with factors 1.0.
        ASSERT_NO_FATAL_FAILURE(AddCombinationOf(LoadCase()->GetText(LAST_NAME), "1,00"));
    }
    // The kind chosen in the load grid's "Ltype" cell of row 1.
    void ChooseKind(const char* kind) {
        CSpreadControl* grid = LoadGrid();
        ASSERT_NE(grid, nullptr);
        TypeCell(grid, 2, 1, kind);
    }
    // The texts of the message boxes shown since `from`.
    std::vector<std::string> BoxesSince(std::size_t from) const {
        std::vector<std::string> texts;
        for (std::size_t i = from; i < m_boxes.Calls().size(); ++i)
            texts.push_back(m_boxes.Calls()[i].text);
        return texts;
    }
    // A key typed where the main window has the focus.
    void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* main = m_app->GetMainFrame();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : main, key, modifiers);
        QApplication::processEvents();
    }
    // F9 with its dialog answered OK, after `answer` has set it; the number of dialogs shown.
    int CalculateByF9(const std::function<void(CStaBjeBerDial*)>& answer = {}) {
        int dialogs = 0;
        OnModal<CStaBjeBerDial>([&](CStaBjeBerDial* d) {
            ++dialogs;
            if (answer) answer(d);
            ClickOk(d);
        });
        TypeKey(Qt::Key_F9);
        return dialogs;
    }
};

// Each kind chosen away and back in the grid: the values the passing kind cannot hold are 0
// afterwards, the message of the first change names each with the value it had (in the user's
// number format and the grid's unit), the change back names nothing (it cleared nothing), and
// one undo after each change gives back the load as it was before it.
TEST_F(LoadKindChanges, AKindChosenAndChosenBackNamesEveryValueItSetToNought) {
    struct Case {
        const char* name;
        const char* kind;
        const char* x1;
        const char* q1;
        const char* x2;
        const char* q2;
        const char* via;
        LoadValues typed;
        LoadValues between;
        LoadValues back;
        std::string said;
    };
    const std::string header = "Lasttypen er endret til \"";
    const std::string unused = "\". Verdier som denne lasttypen ikke bruker, er satt til 0:";
    const Case cases[] = {
        {"point load at 1500 mm, through a uniform load",
         "Punktlast",
         "1500",
         "10",
         nullptr,
         nullptr,
         "Jevn last",
         {1, 1500, 0, 10, 0},
         {0, 0, 0, 10, 0},
         {1, 0, 0, 10, 0},
         header + "Jevn last" + unused + "\nx1 = 0 (var 1500 mm)"},
        {"trapezoid, through a uniform load",
         "Trapeslast",
         "1000",
         "1",
         "2000",
         "3,5",
         "Jevn last",
         {3, 1000, 2000, 1, 3.5f},
         {0, 0, 0, 1, 0},
         {3, 0, 0, 1, 0},
         header + "Jevn last" + unused +
             "\nx1 = 0 (var 1000 mm)\nx2 = 0 (var 2000 mm)\nq2 = 0 (var 3,50 kN/m)"},
        {"trapezoid, through a point load",
         "Trapeslast",
         "1000",
         "1",
         "2000",
         "3,5",
         "Punktlast",
         {3, 1000, 2000, 1, 3.5f},
         {1, 1000, 0, 1, 0},
         {3, 1000, 0, 1, 0},
         header + "Punktlast" + unused + "\nx2 = 0 (var 2000 mm)\nq2 = 0 (var 3,50 kN/m)"},
        {"moment load, through a uniform load",
         "Momentlast",
         "2500",
         "5",
         nullptr,
         nullptr,
         "Jevn last",
         {2, 2500, 0, 5, 0},
         {0, 0, 0, 5, 0},
         {2, 0, 0, 5, 0},
         header + "Jevn last" + unused + "\nx1 = 0 (var 2500 mm)"},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(MakeBeam(c.kind, c.x1, c.q1, c.x2, c.q2)) << c.name;
        ASSERT_EQ(Load(), c.typed) << c.name;
        const std::size_t shown = m_boxes.Calls().size();
        ChooseKind(c.via);
        EXPECT_EQ(Load(), c.between) << c.name;
        EXPECT_EQ(BoxesSince(shown), std::vector<std::string>{c.said}) << c.name;
        ChooseKind(c.kind);
        EXPECT_EQ(Load(), c.back) << c.name;
        EXPECT_EQ(BoxesSince(shown).size(), 1u) << c.name << ": the change back cleared nothing";
        // The grid shows what is stored.
        CSpreadControl* grid = LoadGrid();
        ASSERT_NE(grid, nullptr) << c.name;
        EXPECT_EQ(CellText(grid, 2, 1), c.kind) << c.name;
        // One undo per change: the load as it was before each.
        TypeKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Load(), c.between) << c.name;
        TypeKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Load(), c.typed) << c.name;
        EXPECT_EQ(BoxesSince(shown).size(), 1u) << c.name << ": undo says nothing";
        ExitUnasked();
        ASSERT_TRUE(StartNorwegian()) << c.name;
    }
}

// The trapezoid of the finding chosen away to a uniform load and back has no extent: the
// calculation (F9, its dialog answered OK) is refused with the message that names the load case,
// the span and the load. Nothing is calculated, and the refusal leaves the document and its undo
// history as they were: the two kind changes are undone by Ctrl+Z after it, which brings the
// document back to its file.
TEST_F(LoadKindChanges, ATrapezoidOfNoExtentIsRefusedByTheCalculationAndUndoStays) {
    ASSERT_NO_FATAL_FAILURE(MakeBeam("Trapeslast", "1000", "1", "2000", "3,5"));
    const std::string before = Path("before.vxr");
    m_dialogs.QueueFile(before);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    ChooseKind("Jevn last");
    ChooseKind("Trapeslast");
    ASSERT_EQ(Load(), (LoadValues{3, 0, 0, 1, 0}));
    const std::vector<std::uint8_t> content = document_reopen::RunRecordBytes(*Doc());
    const int status = Doc()->GetStatusFlags();
    const int undoCount = Doc()->GetUndoList().GetUndoCount();
    const std::string undoText = Doc()->GetUndoMenuText();
    ASSERT_EQ(undoCount, 2);
    ASSERT_TRUE(Doc()->IsModified());

    const std::size_t shown = m_boxes.Calls().size();
    EXPECT_EQ(CalculateByF9(), 1);
    // The refusal says why once: no second box that the calculation could not be made.
    EXPECT_EQ(BoxesSince(shown), std::vector<std::string>{kNoExtent});
    EXPECT_FALSE(Doc()->AreResultsValid(kResultStatics));
    EXPECT_TRUE(document_reopen::RunRecordBytes(*Doc()) == content);
    EXPECT_EQ(Doc()->GetStatusFlags(), status);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), undoCount);
    EXPECT_EQ(Doc()->GetUndoMenuText(), undoText);

    // The history is there: Ctrl+Z takes each kind change back, to the file's content.
    TypeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Load(), (LoadValues{0, 0, 0, 1, 0}));
    TypeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Load(), (LoadValues{3, 1000, 2000, 1, 3.5f}));
    EXPECT_FALSE(Doc()->IsModified());
    const std::string undone = Path("undone.vxr");
    m_dialogs.QueueFile(undone);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    EXPECT_EQ(saved_document::SavedContent(undone), saved_document::SavedContent(before));
}

// The trapezoid of the finding chosen away to a uniform load and back, then saved, closed and
// opened again. The file holds what the window showed: the load grid's row reads as before the
// save, and the reopened beam writes the bytes of its file again. The load holds what the note
// said (x1, x2 and q2 at 0, q1 as typed); Ctrl+Z after the reopen has nothing to take. F9 (its
// dialog answered OK) is refused with the message that names the load case, the span and the
// load, and leaves the document, its undo and what a save writes as they were.
TEST_F(LoadKindChanges, AKindChangedAndChangedBackIsWhatTheReopenedFileHolds) {
    ASSERT_NO_FATAL_FAILURE(MakeBeam("Trapeslast", "1000", "1", "2000", "3,5"));
    const std::size_t noted = m_boxes.Calls().size();
    ChooseKind("Jevn last");
    ChooseKind("Trapeslast");
    EXPECT_EQ(BoxesSince(noted),
              std::vector<std::string>{
                  "Lasttypen er endret til \"Jevn last\". Verdier som denne lasttypen ikke bruker, "
                  "er satt til 0:\nx1 = 0 (var 1000 mm)\nx2 = 0 (var 2000 mm)\nq2 = 0 (var 3,50 "
                  "kN/m)"});
    const LoadValues asNoted{3, 0, 0, 1, 0};
    ASSERT_EQ(Load(), asNoted);
    // The grid's row 1 as the window shows it: span, kind, x1, q1, x2, q2.
    const auto shownRow = [this] {
        std::vector<std::string> cells;
        CSpreadControl* grid = LoadGrid();
        for (int column = 1; grid != nullptr && column <= 6; ++column)
            cells.push_back(CellText(grid, column, 1));
        return cells;
    };
    const std::vector<std::string> shown = shownRow();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[1], "Trapeslast");
    const std::vector<std::uint8_t> content = document_reopen::RunRecordBytes(*Doc());

    const std::string changed = Path("changed.vxr");
    ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(changed));
    EXPECT_EQ(Load(), asNoted);
    EXPECT_EQ(shownRow(), shown);
    EXPECT_TRUE(document_reopen::RunRecordBytes(*Doc()) == content);
    EXPECT_FALSE(Doc()->IsModified());

    // Nothing to undo: Ctrl+Z is greyed and takes nothing.
    CVxCommandRouter& router = m_app->GetMainFrame()->GetRouter();
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), 0);
    EXPECT_FALSE(router.Query(kCmdEditUndo).enabled);
    TypeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Load(), asNoted);
    EXPECT_TRUE(document_reopen::RunRecordBytes(*Doc()) == content);
    EXPECT_FALSE(Doc()->IsModified());

    // The calculation of the reopened beam is refused, and changes nothing.
    const int status = Doc()->GetStatusFlags();
    const std::size_t shownBefore = m_boxes.Calls().size();
    EXPECT_EQ(CalculateByF9(), 1);
    EXPECT_EQ(BoxesSince(shownBefore), std::vector<std::string>{kNoExtent});
    EXPECT_FALSE(Doc()->AreResultsValid(kResultStatics));
    EXPECT_EQ(Doc()->GetStatusFlags(), status);
    EXPECT_TRUE(document_reopen::RunRecordBytes(*Doc()) == content);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), 0);
    EXPECT_FALSE(router.Query(kCmdEditUndo).enabled);
    const std::string again = Path("again.vxr");
    m_dialogs.QueueFile(again);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    EXPECT_EQ(saved_document::SavedContent(again), saved_document::SavedContent(changed));
}

// A calculation that fails says why once, on the real window (F9, its dialog answered OK): the
// trapezoid of no extent is refused with the input check's own message only, and a calculation
// asked for neither statics nor deflections (both unticked in the dialog), which makes nothing
// valid and has no message of its own, with "Kunne ikke utføre beregning." only.
TEST_F(LoadKindChanges, ACalculationThatFailsSaysWhyOnce) {
    struct Case {
        const char* name;
        const char* kind;
        const char* via;  // the kind chosen and chosen back before, or null
        bool statics, deflections;
        std::vector<std::string> said;
    } const cases[] = {
        {"a trapezoid of no extent", "Trapeslast", "Jevn last", true, false, {kNoExtent}},
        {"nothing asked for",
         "Trapeslast",
         nullptr,
         false,
         false,
         {"Kunne ikke utf\u00f8re beregning."}},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(MakeBeam(c.kind, "1000", "1", "2000", "3,5")) << c.name;
        if (c.via != nullptr) {
            ChooseKind(c.via);
            ChooseKind(c.kind);
        }
        const std::size_t shown = m_boxes.Calls().size();
        const int dialogs = CalculateByF9([&](CStaBjeBerDial* d) {
            const std::pair<const char*, bool> ticks[] = {{"staticsCheck", c.statics},
                                                          {"displacementsCheck", c.deflections}};
            for (const auto& [name, ticked] : ticks) {
                auto* box = d->findChild<QCheckBox*>(name);
                ASSERT_NE(box, nullptr) << name;
                if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton);
                EXPECT_EQ(box->isChecked(), ticked) << name;
            }
        });
        EXPECT_EQ(dialogs, 1) << c.name;
        EXPECT_EQ(BoxesSince(shown), c.said) << c.name;
        EXPECT_FALSE(Doc()->AreResultsValid(kResultStatics)) << c.name;
        ExitUnasked();
        ASSERT_TRUE(StartNorwegian()) << c.name;
    }
}

}  // namespace
