// What a user types and pastes into beamcalc's grids, on the real main window by keys, clicks and
// the clipboard: a load case typed by its whole name (blanks included) into a combination's
// load-case cell, keys typed into an open list reaching no other cell, an unknown name refused
// with its text, Return making the span of the span grid's new row, numbers with either decimal
// separator typed and pasted, a pasted row with a cell that cannot be read changing nothing, and
// a typed text that is no number refused whole in the span grid and in the reliability class's
// spin box, never read with a character dropped.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KombGenererDial.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/saved_document.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/SpinButton.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tests/SavePointSteps.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkKombVxRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "timber/TreStavVxElem.h"

namespace {

constexpr int kLoadCaseColumn = 1;  // the entry grid's columns
constexpr int kKindColumn = 2;
constexpr int kGammaMaxColumn = 3;
constexpr int kGammaMinColumn = 4;

// Norwegian number settings (a decimal comma) while it lives.
struct NorwegianNumbers {
    NorwegianNumbers() {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    }
    ~NorwegianNumbers() {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    }
    NorwegianNumbers(const NorwegianNumbers&) = delete;
    NorwegianNumbers& operator=(const NorwegianNumbers&) = delete;
};

class BeamGridEntry : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void SetUp() override {
        BeamcalcAcceptanceTest::SetUp();
        ASSERT_TRUE(StartProgram());
        ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
        m_previous = SetClipboard(&m_clipboard);
    }
    void TearDown() override {
        SetClipboard(m_previous);
        BeamcalcAcceptanceTest::TearDown();
    }

    // A new load case named as the user names it: in the tree, or on its form.
    CVxRecord* NewLoadCase(const QString& name) {
        EXPECT_TRUE(TreeCommand(kCmdNewLoadCase));
        CVxRecordList* cases = Beam()->LoadCases();
        CVxRecord* loadCase = cases->GetAt(cases->GetCount() - 1);
        const bool named = NameNewTreeItem(name);
        if (!named || loadCase->GetText(LAST_NAME) != name.toStdString()) {
            EXPECT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
            QApplication::processEvents();
            TypeField(Frame()->GetFormPaneView(), "nameEdit", name);
        }
        EXPECT_EQ(loadCase->GetText(LAST_NAME), name.toStdString());
        return loadCase;
    }
    // The span grid's sheet of the main geometry's form, its window active; null without one.
    CSpreadSheetView* SpanSheet() {
        auto* form = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
        if (form == nullptr) return nullptr;
        auto* spans = dynamic_cast<CSpreadSheetView*>(form->GetMemberGrid()->GetSheet());
        if (spans == nullptr) return nullptr;
        spans->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(spans->window())) {
            ADD_FAILURE() << "the span grid's window did not become active";
            return nullptr;
        }
        return spans;
    }
    // A new combination shown in the form pane; its entry grid's sheet.
    CSpreadSheetView* NewCombination() {
        EXPECT_TRUE(TreeCommand(kCmdNewCombination));
        CVxRecordList* combinations = Beam()->Combinations();
        m_combination =
            dynamic_cast<CKombVxRec*>(combinations->GetAt(combinations->GetCount() - 1));
        EXPECT_TRUE(Frame()->SelectDataGroup(m_combination, 0));
        QApplication::processEvents();
        auto* form = dynamic_cast<CKombKBAlfaView*>(Frame()->GetFormPaneView());
        if (form == nullptr) return nullptr;
        m_entries = form->GetEntryGrid();
        Frame()->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(Frame()->window())) {
            ADD_FAILURE() << "the main window did not become active";
            return nullptr;
        }
        return dynamic_cast<CSpreadSheetView*>(m_entries->GetSheet());
    }
    CVxRecordList* Entries() const { return m_combination->GetEntries(); }
    std::string EntryCase(int index) const {
        CVxRecord* loadCase = Entries()->GetAt(index)->GetLink(ENK_LOADCASE);
        return loadCase != nullptr ? loadCase->GetText(LAST_NAME) : std::string("(none)");
    }
    // Types the text key by key into a cell (clicked first) and ends it with the key.
    static void TypeInCell(CSpreadSheetView* sheet, int column, int row, const QString& text,
                           Qt::Key end) {
        formdriving::ClickCell(sheet, column, row);
        formdriving::Type(text);
        formdriving::Key(end);
    }
    // Pastes the clipboard's text at the cell through the grid's menu ("Lim inn").
    void PasteAt(CSpreadSheetView* sheet, int column, int row, const char* text) {
        m_clipboard.SetText(text);
        formdriving::ClickCell(sheet, column, row);
        QAction* paste = formdriving::CellMenuAction(sheet, column, row, kCmdEditPaste);
        ASSERT_NE(paste, nullptr);
        ASSERT_TRUE(paste->isEnabled());
        paste->trigger();
        sheet->GetPopupMenu()->close();
        QApplication::processEvents();
    }

    // A key with Ctrl typed where the focus is in the main window, as the user types Ctrl+V.
    static void CtrlKey(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, Qt::ControlModifier);
        QApplication::processEvents();
    }

    CMemoryClipboard m_clipboard;
    CVxClipboard* m_previous = nullptr;
    CKombVxRec* m_combination = nullptr;
    CSpreadControl* m_entries = nullptr;
};

// A load case's whole name typed with its blank stores that case, not another that begins as it
// does; an unknown name is refused with the text typed; keys typed into the cell's open list
// change no other row or column.
TEST_F(BeamGridEntry, AWholeLoadCaseNameTypedWithBlanksStoresThatCase) {
    NewLoadCase("Egenlast");
    CVxRecord* g = NewLoadCase("Egenlast G");
    CVxRecord* q = NewLoadCase("Nyttelast Q");
    CSpreadSheetView* sheet = NewCombination();
    ASSERT_NE(sheet, nullptr);

    formdriving::ClickCell(sheet, kLoadCaseColumn, 1);
    formdriving::Type("Egenlast G");
    // With VX_SCREENSHOT_DIR set, the main window with the name being typed is saved there.
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        EXPECT_TRUE(m_app->GetMainFrame()->grab().save(
            QString::fromStdString(std::string(folder) + "/beamcalc-typed-load-case.png")));
    }
    formdriving::Key(Qt::Key_Tab);
    ASSERT_EQ(Entries()->GetCount(), 1);
    EXPECT_EQ(Entries()->GetAt(0)->GetLink(ENK_LOADCASE), g);
    EXPECT_EQ(formdriving::Cell(sheet, 1, kLoadCaseColumn), "Egenlast G");
    // Return in the new row enters the name as Tab does.
    TypeInCell(sheet, kLoadCaseColumn, 2, "Nyttelast Q", Qt::Key_Return);
    ASSERT_EQ(Entries()->GetCount(), 2);
    EXPECT_EQ(Entries()->GetAt(1)->GetLink(ENK_LOADCASE), q);
    EXPECT_TRUE(m_boxes.Calls().empty());

    // A name that no load case has: refused with what was typed, no entry made.
    const int actions = Doc()->GetUndoList().GetUndoCount();
    TypeInCell(sheet, kLoadCaseColumn, 3, "Vindlast W", Qt::Key_Tab);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, "\"Vindlast W\" finnes ikke i listen.");
    EXPECT_EQ(Entries()->GetCount(), 2);
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
    formdriving::Key(Qt::Key_Escape);

    // The list of row 1 opened and typed into, then closed again: no other cell changes.
    const float gamma = Entries()->GetAt(1)->GetFloat(ENK_GAMMA_MAX);
    const int kind = Entries()->GetAt(1)->GetInt(ENK_KIND);
    formdriving::ClickCell(sheet, kLoadCaseColumn, 1);
    formdriving::Key(Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);  // the list opens
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Where the keys go while the list is open.
    const auto keyTarget = [] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) return QApplication::focusWidget();
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    };
    for (const char c : std::string("Nyttelast Q 1.5")) {
        QWidget* target = keyTarget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, c);
    }
    QTest::keyClick(keyTarget(), Qt::Key_Escape);  // the list closes
    QApplication::processEvents();
    formdriving::Key(Qt::Key_Escape);  // the cell's editing ends
    ASSERT_EQ(Entries()->GetCount(), 2);
    EXPECT_EQ(EntryCase(0), "Egenlast G");
    EXPECT_EQ(EntryCase(1), "Nyttelast Q");
    EXPECT_FLOAT_EQ(Entries()->GetAt(1)->GetFloat(ENK_GAMMA_MAX), gamma);
    EXPECT_EQ(Entries()->GetAt(1)->GetInt(ENK_KIND), kind);
    EXPECT_EQ(formdriving::Cell(sheet, 2, kLoadCaseColumn), "Nyttelast Q");
}

// Factors typed with a decimal comma or point are the same number; a spreadsheet's rows pasted at
// the new row become entries; a pasted row with a factor that cannot be read changes nothing: the
// entries, the undo history and the saved file stay as they were, and the message names the row,
// the column and the text.
TEST_F(BeamGridEntry, FactorsReadEitherDecimalSeparatorAndABadPastedRowChangesNothing) {
    CVxRecord* g = NewLoadCase("Egenlast G");
    CVxRecord* q = NewLoadCase("Nyttelast Q");
    CSpreadSheetView* sheet = NewCombination();
    ASSERT_NE(sheet, nullptr);
    TypeInCell(sheet, kLoadCaseColumn, 1, "Egenlast G", Qt::Key_Tab);
    ASSERT_EQ(Entries()->GetCount(), 1);
    const struct {
        const char* typed;
        float value;
        const char* shown;
    } factors[] = {{"1,5", 1.5f, "1.50"}, {"1.2", 1.2f, "1.20"}, {"1,35", 1.35f, "1.35"}};
    for (const auto& f : factors) {
        TypeInCell(sheet, kGammaMaxColumn, 1, f.typed, Qt::Key_Tab);
        EXPECT_FLOAT_EQ(Entries()->GetAt(0)->GetFloat(ENK_GAMMA_MAX), f.value) << f.typed;
        EXPECT_EQ(formdriving::Cell(sheet, 1, kGammaMaxColumn), f.shown) << f.typed;
    }
    EXPECT_TRUE(m_boxes.Calls().empty());

    // Two rows pasted at the new row: the name, the criterion by its text, the factors with a
    // comma and with a point.
    PasteAt(sheet, kLoadCaseColumn, 2,
            "Nyttelast Q\tVariabel total\t1,5\t0.0\t0,7\r\n"
            "Egenlast G\tPermanent\t1.0\t1,0\r\n");
    EXPECT_TRUE(m_boxes.Calls().empty()) << m_boxes.Calls().back().text;
    ASSERT_EQ(Entries()->GetCount(), 3);
    EXPECT_EQ(Entries()->GetAt(1)->GetLink(ENK_LOADCASE), q);
    EXPECT_EQ(Entries()->GetAt(1)->GetInt(ENK_KIND), ENK_VARIABLE_TOTAL);
    EXPECT_FLOAT_EQ(Entries()->GetAt(1)->GetFloat(ENK_GAMMA_MAX), 1.5f);
    EXPECT_FLOAT_EQ(Entries()->GetAt(1)->GetFloat(ENK_GAMMA_MIN), 0.0f);
    EXPECT_FLOAT_EQ(Entries()->GetAt(1)->GetFloat(ENK_PSI), 0.7f);
    EXPECT_EQ(Entries()->GetAt(2)->GetLink(ENK_LOADCASE), g);
    EXPECT_FLOAT_EQ(Entries()->GetAt(2)->GetFloat(ENK_GAMMA_MAX), 1.0f);
    EXPECT_FLOAT_EQ(Entries()->GetAt(2)->GetFloat(ENK_GAMMA_MIN), 1.0f);

    const std::string before = Path("before.vxr");
    m_dialogs.QueueFile(before);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    const int actions = Doc()->GetUndoList().GetUndoCount();
    const unsigned label = Doc()->GetUndoList().GetUndoLabel();
    const struct {
        int row;
        const char* text;
        const char* message;
    } refused[] = {
        {4, "Nyttelast Q\tVariabel total\t1,5\t0\r\nEgenlast G\tPermanent\t1,3x\t1\r\n",
         "Ingenting er limt inn: rad 5, kolonne \"Max gamma\" kan ikke ta \"1,3x\".\n"
         "Kan ikke konvertere \"1,3x\" til flyttall.\nUlovlig tegn."},
        {1, "Egenlast\tPermanent\t1\t1\r\n",
         "Ingenting er limt inn: rad 1, kolonne \"LTnavn\" kan ikke ta \"Egenlast\".\n"
         "\"Egenlast\" finnes ikke i listen."},
        {2, "Nyttelast Q\tFeltvis\t1,5\t0\r\n",
         "Ingenting er limt inn: rad 2, kolonne \"Ltype\" kan ikke ta \"Feltvis\".\n"
         "\"Feltvis\" finnes ikke i listen."},
    };
    for (const auto& r : refused) {
        const std::size_t shown = m_boxes.Calls().size();
        ASSERT_NO_FATAL_FAILURE(PasteAt(sheet, kLoadCaseColumn, r.row, r.text));
        ASSERT_EQ(m_boxes.Calls().size(), shown + 1) << r.text;
        EXPECT_EQ(m_boxes.Calls().back().text, r.message);
        EXPECT_EQ(Entries()->GetCount(), 3) << r.text;
        EXPECT_EQ(Entries()->GetAt(1)->GetLink(ENK_LOADCASE), q) << r.text;
        EXPECT_FLOAT_EQ(Entries()->GetAt(0)->GetFloat(ENK_GAMMA_MAX), 1.35f) << r.text;
        EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions) << r.text;
        EXPECT_EQ(Doc()->GetUndoList().GetUndoLabel(), label) << r.text;
    }
    const std::string after = Path("after.vxr");
    m_dialogs.QueueFile(after);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    EXPECT_EQ(saved_document::SavedContent(after), saved_document::SavedContent(before));
}

// Factors typed under Norwegian settings with more decimals than the column's two show as the
// numbers stored, in the cell and in its editor; the row copied and pasted over another gives it
// the same numbers.
TEST_F(BeamGridEntry, FactorsShowEveryDecimalTypedAndACopiedRowPastesTheSameNumbers) {
    const NorwegianNumbers norwegian;
    NewLoadCase("Egenlast G");
    NewLoadCase("Nyttelast Q");
    CSpreadSheetView* sheet = NewCombination();
    ASSERT_NE(sheet, nullptr);
    TypeInCell(sheet, kLoadCaseColumn, 1, "Egenlast G", Qt::Key_Tab);
    TypeInCell(sheet, kLoadCaseColumn, 2, "Nyttelast Q", Qt::Key_Tab);
    ASSERT_EQ(Entries()->GetCount(), 2);
    const struct {
        const char* typed;
        float value;
        const char* shown;
    } factors[] = {
        {"1,355", 1.355f, "1,355"},
        {"0,04", 0.04f, "0,04"},
        {"1.2", 1.2f, "1,20"},
        {"0,125", 0.125f, "0,125"},
    };
    for (const auto& f : factors) {
        TypeInCell(sheet, kGammaMinColumn, 1, f.typed, Qt::Key_Tab);
        EXPECT_EQ(Entries()->GetAt(0)->GetFloat(ENK_GAMMA_MIN), f.value) << f.typed;
        EXPECT_EQ(formdriving::Cell(sheet, 1, kGammaMinColumn), f.shown) << f.typed;
        formdriving::ClickCell(sheet, kGammaMinColumn, 1);
        formdriving::Key(Qt::Key_F2);
        // The cell's editor: a line, or the line of a list the factor may be typed into.
        QWidget* focus = QApplication::focusWidget();
        auto* editor = qobject_cast<QLineEdit*>(focus);
        if (auto* combo = qobject_cast<QComboBox*>(focus)) editor = combo->lineEdit();
        ASSERT_NE(editor, nullptr)
            << f.typed << " " << (focus != nullptr ? focus->metaObject()->className() : "");
        EXPECT_EQ(editor->text().toStdString(), f.shown) << f.typed;
        formdriving::Key(Qt::Key_Escape);
        formdriving::Key(Qt::Key_Escape);
        EXPECT_EQ(Entries()->GetAt(0)->GetFloat(ENK_GAMMA_MIN), f.value) << f.typed;
    }
    EXPECT_TRUE(m_boxes.Calls().empty());

    // Row 1 copied and pasted over row 2.
    TypeInCell(sheet, kGammaMaxColumn, 1, "1,355", Qt::Key_Tab);
    formdriving::ClickRowHeader(sheet, 1);
    ASSERT_TRUE(Command(kCmdEditCopy));
    EXPECT_NE(m_clipboard.GetText().value_or("").find("1,355\t0,125"), std::string::npos)
        << m_clipboard.GetText().value_or("");
    formdriving::ClickCell(sheet, kLoadCaseColumn, 2);
    ASSERT_TRUE(Command(kCmdEditPaste));
    EXPECT_TRUE(m_boxes.Calls().empty());
    for (int column : {ENK_GAMMA_MAX, ENK_GAMMA_MIN, ENK_PSI})
        EXPECT_EQ(Entries()->GetAt(1)->GetFloat(column), Entries()->GetAt(0)->GetFloat(column))
            << column;
    EXPECT_EQ(Entries()->GetAt(1)->GetFloat(ENK_GAMMA_MAX), 1.355f);
    EXPECT_EQ(Entries()->GetAt(1)->GetFloat(ENK_GAMMA_MIN), 0.125f);
}

// A length typed into the span grid's new row and entered with Return makes the span, as Tab
// does; a length with a decimal comma is the same number as with a point.
TEST_F(BeamGridEntry, ReturnInTheSpanGridsNewRowMakesTheSpan) {
    CSpreadSheetView* spans = SpanSheet();
    ASSERT_NE(spans, nullptr);
    TypeInCell(spans, 1, 1, "4000", Qt::Key_Return);
    ASSERT_EQ(Beam()->Members()->GetCount(), 1);
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 4000.0f);
    EXPECT_EQ(Beam()->Nodes()->GetCount(), 2);
    TypeInCell(spans, 1, 2, "5000,5", Qt::Key_Return);
    ASSERT_EQ(Beam()->Members()->GetCount(), 2);
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 5000.5f);
    TypeInCell(spans, 1, 3, "6000.5", Qt::Key_Return);
    ASSERT_EQ(Beam()->Members()->GetCount(), 3);
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(2)->GetFloat(STAV_LENGTH), 6000.5f);
    EXPECT_EQ(Beam()->Nodes()->GetCount(), 4);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// A span's length copied and pasted back onto itself changes nothing, under Norwegian settings:
// "Llt" typed into the new row made a span of no length, and the length 0 pasted back onto it
// once set Llt to 0 x its factor; a span of 7000 mm with Llt 3000 keeps both too. The file saved
// after the paste is the file saved before it, and the paste leaves nothing to undo.
TEST_F(BeamGridEntry, ASpanLengthPastedBackOntoItselfKeepsTheLateralLength) {
    const NorwegianNumbers norwegian;
    const struct {
        const char* length;   // typed into the span's length first; empty: none typed
        const char* lateral;  // then typed into its Llt
        float stored;         // the Llt it holds, mm
    } cases[] = {{"", "1", 1.0f}, {"7000", "3000", 3000.0f}};
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ASSERT_NO_FATAL_FAILURE(NewDocument("timber"));
        CSpreadSheetView* spans = SpanSheet();
        ASSERT_NE(spans, nullptr);
        if (*c.length != '\0') TypeInCell(spans, 1, 1, c.length, Qt::Key_Tab);
        TypeInCell(spans, CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 1, c.lateral, Qt::Key_Tab);
        ASSERT_EQ(Beam()->Members()->GetCount(), 1);
        ASSERT_EQ(Beam()->Members()->GetAt(0)->GetFloat(TRESTAV_LENGTH_LT), c.stored);
        const std::string before = Path("lateral-before-" + std::to_string(++made) + ".vxr");
        m_dialogs.QueueFile(before);
        ASSERT_TRUE(Command(kCmdFileSaveAs));
        const int actions = Doc()->GetUndoList().GetUndoCount();

        formdriving::ClickCell(spans, 1, 1);
        CtrlKey(Qt::Key_C);
        EXPECT_EQ(m_clipboard.GetText().value_or(""),
                  (*c.length != '\0' ? std::string(c.length) : "0") + "\r\n");
        formdriving::ClickCell(spans, 1, 1);
        CtrlKey(Qt::Key_V);
        EXPECT_TRUE(m_boxes.Calls().empty()) << m_boxes.Calls().back().text;
        EXPECT_EQ(Beam()->Members()->GetAt(0)->GetFloat(TRESTAV_LENGTH_LT), c.stored);
        EXPECT_EQ(formdriving::Cell(spans, 1, CKnuteOpplTreBjeAlfaView::kLateralGridColumn),
                  c.lateral);
        EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
        EXPECT_FALSE(Doc()->IsModified());
        const std::string after = Path("lateral-after-" + std::to_string(made) + ".vxr");
        m_dialogs.QueueFile(after);
        ASSERT_TRUE(Command(kCmdFileSaveAs));
        EXPECT_EQ(saved_document::SavedContent(after), saved_document::SavedContent(before));
    }
}

// A span number typed into the load grid's new row that names no span is refused with its
// message, and no load is made: the load case, the undo history and the saved file stay as they
// were (once a load was made and its action recorded behind the message). A span that is there
// takes the load.
TEST_F(BeamGridEntry, ASpanNumberThatNamesNoSpanMakesNoLoad) {
    CVxRecord* loadCase = NewLoadCase("Egenlast G");
    auto* loads = dynamic_cast<CLastKBRec*>(loadCase);
    ASSERT_NE(loads, nullptr);
    const auto loadSheet = [&]() -> CSpreadSheetView* {
        EXPECT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        if (form == nullptr) return nullptr;
        auto* sheet = dynamic_cast<CSpreadSheetView*>(form->GetLoadGrid()->GetSheet());
        if (sheet != nullptr) {
            sheet->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(sheet->window());
        }
        return sheet;
    };
    const struct {
        int spans;  // the beam's spans then
        const char* typed;
        const char* message;  // null: taken
    } cases[] = {
        {0, "1", "Grensene for gyldige verdier er 1 og 0."},
        {2, "3", "Grensene for gyldige verdier er 1 og 2."},
        {2, "2", nullptr},
    };
    int saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " of " + std::to_string(c.spans) + " spans");
        for (int row = Beam()->Members()->GetCount() + 1; row <= c.spans; ++row) {
            ASSERT_TRUE(Command(kCmdMainGeometry));
            CSpreadSheetView* spans = SpanSheet();
            ASSERT_NE(spans, nullptr);
            TypeInCell(spans, 1, row, "4000", Qt::Key_Tab);
        }
        ASSERT_EQ(Beam()->Members()->GetCount(), c.spans);
        const std::string before = Path("loads-before-" + std::to_string(++saved) + ".vxr");
        m_dialogs.QueueFile(before);
        ASSERT_TRUE(Command(kCmdFileSaveAs));
        const int actions = Doc()->GetUndoList().GetUndoCount();
        const std::size_t told = m_boxes.Calls().size();
        CSpreadSheetView* sheet = loadSheet();
        ASSERT_NE(sheet, nullptr);
        TypeInCell(sheet, 1, 1, c.typed, Qt::Key_Tab);
        if (c.message == nullptr) {
            EXPECT_EQ(m_boxes.Calls().size(), told);
            ASSERT_EQ(loads->GetLoads()->GetCount(), 1);
            EXPECT_EQ(loads->GetLoads()->GetAt(0)->GetLink(ENKLAST_MEMBER),
                      Beam()->Members()->GetAt(1));
            EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions + 1);
            continue;
        }
        ASSERT_EQ(m_boxes.Calls().size(), told + 1);
        EXPECT_EQ(m_boxes.Calls().back().text, c.message);
        EXPECT_EQ(loads->GetLoads()->GetCount(), 0);
        EXPECT_EQ(formdriving::Cell(sheet, 1, 1), "");
        EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
        EXPECT_FALSE(Doc()->IsModified());
        const std::string after = Path("loads-after-" + std::to_string(saved) + ".vxr");
        m_dialogs.QueueFile(after);
        ASSERT_TRUE(Command(kCmdFileSaveAs));
        EXPECT_EQ(saved_document::SavedContent(after), saved_document::SavedContent(before));
    }
}

// The beam is modified exactly when it differs from its file, as "Lagre" and closing show it: a
// load case's name typed after a save and undone from the Edit menu is not modified, redone it is
// and closing asks. The beam's save clears the history: after it there is nothing to undo.
TEST_F(BeamGridEntry, ABeamIsModifiedExactlyWhenItDiffersFromItsFile) {
    const savepoint::Case cases[] = {
        {"s3u", "-m-."},        // typed after the save and undone
        {"s3ur", "-m-m?"},      // ... and redone
        {"s3su", "-m--."},      // nothing to undo after a save
        {"s34uur", "-mmm-m?"},  // two steps back to the save and one forward
        {"s3s3", "-m--."},      // the same name typed again changes nothing
    };
    int made = 0;
    for (const savepoint::Case& c : cases) {
        if (Doc() == nullptr) {
            ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
        }
        CVxRecord* loadCase = NewLoadCase("G");
        const std::string path = Path("lagret-" + std::to_string(++made) + ".vxr");
        const auto typeName = [&](int value) {
            ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
            QApplication::processEvents();
            TypeField(Frame()->GetFormPaneView(), "nameEdit", QString("Last %1").arg(value));
        };
        savepoint::Player player(*m_app->GetMainFrame(), m_boxes, m_dialogs);
        EXPECT_EQ(player.Play(c.steps, path, typeName), c.seen) << c.steps;
    }
}

// A number field never drops a typed character: "5k00" typed into the span grid's length once
// made a span of 500 mm. Every key typed stays in the cell; when it is left (Tab or Return) a text
// that is no number is refused with the message its paste gets: no span is made or changed, the
// nodes, the document's modified mark and the undo history stay, and the cell shows the stored
// length again. "3,2" and "3.2" are both 3.2.
TEST_F(BeamGridEntry, ALengthThatIsNoNumberIsRefusedWholeInTheSpanGrid) {
    CSpreadSheetView* spans = SpanSheet();
    ASSERT_NE(spans, nullptr);
    TypeInCell(spans, 1, 1, "4000", Qt::Key_Return);
    ASSERT_EQ(Beam()->Members()->GetCount(), 1);
    const std::string path = Path("spans.vxr");
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    ASSERT_FALSE(Doc()->IsModified());
    const int actions = Doc()->GetUndoList().GetUndoCount();
    const int nodes = Beam()->Nodes()->GetCount();
    for (const char* typed : {"5k00", "3;2", "1x8", "2x7"}) {
        for (int row : {1, 2}) {  // the span's row, and the new row
            for (Qt::Key end : {Qt::Key_Tab, Qt::Key_Return}) {
                const std::string what = std::string(typed) + " row " + std::to_string(row) +
                                         (end == Qt::Key_Tab ? " Tab" : " Return");
                const std::size_t before = m_boxes.Calls().size();
                formdriving::ClickCell(spans, 1, row);
                formdriving::Type(typed);
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(editor, nullptr) << what;
                EXPECT_EQ(editor->text().toStdString(), typed);  // no key dropped
                formdriving::Key(end);
                ASSERT_EQ(m_boxes.Calls().size(), before + 1) << what;
                EXPECT_EQ(m_boxes.Calls().back().text, "Kan ikke konvertere \"" +
                                                           std::string(typed) +
                                                           "\" til flyttall.\nUlovlig tegn.");
                ASSERT_EQ(Beam()->Members()->GetCount(), 1) << what;
                EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 4000.0f)
                    << what;
                EXPECT_EQ(Beam()->Nodes()->GetCount(), nodes) << what;
                EXPECT_EQ(formdriving::Cell(spans, 1, 1), "4000") << what;
                EXPECT_EQ(formdriving::Cell(spans, 2, 1), "") << what;
                EXPECT_FALSE(Doc()->IsModified()) << what;
                EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions) << what;
            }
        }
    }
    const std::size_t before = m_boxes.Calls().size();
    TypeInCell(spans, 1, 1, "3,2", Qt::Key_Tab);
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 3.2f);
    TypeInCell(spans, 1, 2, "3.2", Qt::Key_Return);
    ASSERT_EQ(Beam()->Members()->GetCount(), 2);
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 3.2f);
    EXPECT_EQ(m_boxes.Calls().size(), before) << m_boxes.Calls().back().text;
}

// The integer spin box "Pålitelighetsklasse" of the combination generation never drops a typed
// character either: "2,5" once became 25. A text that is no whole number, left with Tab, entered
// with Return or stepped with the spin's arrow, is refused with its message; the field shows the
// stored class again, the dialog stays open on Return, and the class, the combinations, the
// document's modified mark and the undo history stay as they were.
TEST_F(BeamGridEntry, TheReliabilityClassSpinRefusesATextThatIsNoWholeNumber) {
    NewLoadCase("Egenlast G");
    const std::string path = Path("reliability.vxr");
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    ASSERT_FALSE(Doc()->IsModified());
    ASSERT_TRUE(Command(kCmdCombinations));
    QWidget* list = Frame()->GetFormPaneView();
    auto* generate = formdriving::Control<QAbstractButton>(list, "generateCombinationsButton");
    ASSERT_NE(generate, nullptr);
    CStatBjelkVxRec* run = Beam();
    const int reliability = run->GetInt(STATBJ_RELIABILITY);
    const int actions = Doc()->GetUndoList().GetUndoCount();
    const int combinations = Beam()->Combinations()->GetCount();
    enum class End { tab, ret, spin };
    bool shown = false;
    tabletest::OnModal<CKombGenererDial>([&](CKombGenererDial* dialog) {
        shown = true;
        auto* edit = formdriving::Control<QLineEdit>(dialog, "reliabilityClassEdit");
        auto* spin = dynamic_cast<CSpinButton*>(
            CVxWnd::FromWidget(formdriving::Control<QWidget>(dialog, "reliabilityClassSpin")));
        if (edit == nullptr || spin == nullptr) {
            ADD_FAILURE() << "no reliability class spin box";
            formdriving::ClickCancel(dialog);
            return;
        }
        // The dialog's window active, so that Tab moves the focus out of the field.
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        const QString stored = edit->text();
        EXPECT_EQ(stored.toStdString(), std::to_string(reliability));
        // Each text left one way: the program's watch closes a dialog left open for seconds.
        const std::pair<const char*, End> cases[] = {
            {"2,5", End::tab}, {"2.5", End::ret},  {"3;2", End::spin},
            {"1x8", End::ret}, {"5k00", End::tab}, {"2,5", End::spin},
        };
        for (const auto& [typed, end] : cases) {
            const std::string what = std::string(typed) + (end == End::tab   ? " Tab"
                                                           : end == End::ret ? " Return"
                                                                             : " spin");
            const std::size_t before = m_boxes.Calls().size();
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, typed);
            EXPECT_EQ(edit->text().toStdString(), typed) << what;  // no key dropped
            if (end == End::tab) QTest::keyClick(edit, Qt::Key_Tab);
            if (end == End::ret) QTest::keyClick(edit, Qt::Key_Return);
            if (end == End::spin) QTest::mouseClick(spin->GetUpButton(), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(m_boxes.Calls().size(), before + 1) << what;
            if (m_boxes.Calls().size() == before + 1) {
                EXPECT_EQ(m_boxes.Calls().back().text, "Kan ikke konvertere \"" +
                                                           std::string(typed) +
                                                           "\" til heltall.\nUlovlig tegn.");
            }
            EXPECT_EQ(edit->text(), stored) << what;
            EXPECT_TRUE(dialog->isVisible()) << what;
            EXPECT_EQ(run->GetInt(STATBJ_RELIABILITY), reliability) << what;
        }
        formdriving::ClickCancel(dialog);
    });
    tabletest::Click(list, "generateCombinationsButton");
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_EQ(run->GetInt(STATBJ_RELIABILITY), reliability);
    EXPECT_EQ(Beam()->Combinations()->GetCount(), combinations);
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
    EXPECT_FALSE(Doc()->IsModified());
}

// Ctrl+V pastes the clipboard's rows whenever a cell is active: right after the message of a
// refused paste, and right after Ctrl+Z took a paste back, in the span, load and combination
// grids; and a click into the new row after the undo makes no record.
TEST_F(BeamGridEntry, CtrlVPastesRightAfterARefusedPasteAndRightAfterUndo) {
    const auto spanGrid = [&]() -> CSpreadControl* {
        EXPECT_TRUE(Command(kCmdMainGeometry));
        auto* form = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
        return form != nullptr ? form->GetMemberGrid() : nullptr;
    };
    // Two spans to put loads on.
    for (int row : {1, 2}) TypeCell(spanGrid(), 1, row, "4000");
    ASSERT_EQ(Beam()->Members()->GetCount(), 2);
    CVxRecord* loadCase = NewLoadCase("Egenlast G");
    auto* loads = dynamic_cast<CLastKBRec*>(loadCase);
    ASSERT_NE(loads, nullptr);
    const struct {
        const char* grid;
        std::function<CSpreadControl*()> open;
        std::function<int()> count;
        const char* good;
        int rows;
        const char* bad;
    } cases[] = {
        {"spans", spanGrid, [&] { return Beam()->Members()->GetCount(); }, "4000\r\n5000\r\n", 2,
         "4000\r\nx\r\n"},
        {"loads",
         [&] {
             EXPECT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
             QApplication::processEvents();
             auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
             return form != nullptr ? form->GetLoadGrid() : nullptr;
         },
         [&] { return loads->GetLoads()->GetCount(); },
         "1\tJevn last\t\t2,5\r\n2\tPunktlast\t1000\t5\r\n", 2,
         "1\tJevn last\t\t2,5\r\n7\tPunktlast\t1000\t5\r\n"},
        {"combination entries",
         [&]() -> CSpreadControl* {
             CSpreadSheetView* sheet = NewCombination();
             return sheet != nullptr ? m_entries : nullptr;
         },
         [&] { return Entries()->GetCount(); }, "Egenlast G\tPermanent\t1,35\t1,0\r\n", 1,
         "Egenlast G\tFeltvis\t1\t1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        CSpreadControl* grid = c.open();
        ASSERT_NE(grid, nullptr);
        auto* sheet = dynamic_cast<CSpreadSheetView*>(grid->GetSheet());
        ASSERT_NE(sheet, nullptr);
        sheet->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->window()));
        const int before = c.count();
        formdriving::ClickCell(sheet, 1, before + 1);  // the new row
        const std::size_t told = m_boxes.Calls().size();
        m_clipboard.SetText(c.bad);
        CtrlKey(Qt::Key_V);
        ASSERT_EQ(m_boxes.Calls().size(), told + 1);
        EXPECT_EQ(c.count(), before);
        // The message box took the main window's activation while it showed, and gave it back
        // as it closed (the window system's part, which the scripted box does not play).
        {
            QWidget box;
            box.show();
            box.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        }
        ReturnToMainWindow();
        EXPECT_EQ(QApplication::focusWidget(), sheet)
            << (QApplication::focusWidget() != nullptr
                    ? QApplication::focusWidget()->metaObject()->className()
                    : "no focus");
        // The message answered, Ctrl+V again with good rows on the clipboard.
        m_clipboard.SetText(c.good);
        CtrlKey(Qt::Key_V);
        EXPECT_EQ(c.count(), before + c.rows);
        CtrlKey(Qt::Key_Z);
        EXPECT_EQ(c.count(), before);
        CtrlKey(Qt::Key_V);
        EXPECT_EQ(c.count(), before + c.rows);
        CtrlKey(Qt::Key_Z);
        ASSERT_EQ(c.count(), before);
        // One click into each cell of the new row makes nothing.
        for (int column = 1; column <= sheet->GetColumnCount(); ++column) {
            formdriving::ClickCell(sheet, column, before + 1);
            EXPECT_EQ(c.count(), before) << "column " << column;
        }
        formdriving::ClickCell(sheet, 1, std::max(before, 1));
        EXPECT_EQ(c.count(), before);
        EXPECT_EQ(m_boxes.Calls().size(), told + 1) << m_boxes.Calls().back().text;
    }
}

// The support grid pastes as the other grids do, also with its X active: a support's type copied
// from one row pastes onto another, and a whole row copied by its header pastes back over its
// locked X. A row whose X differs is refused with the column and why; with no text on the
// clipboard "Lim inn" is greyed and the status bar says why.
TEST_F(BeamGridEntry, TheSupportGridPastesOrSaysWhyNot) {
    auto* form = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    for (int row : {1, 2, 3}) TypeCell(form->GetMemberGrid(), 1, row, "4000");
    ASSERT_EQ(Beam()->Nodes()->GetCount(), 4);
    auto* sheet = dynamic_cast<CSpreadSheetView*>(form->GetNodeGrid()->GetSheet());
    ASSERT_NE(sheet, nullptr);
    const auto type = [&](int row) { return Beam()->Nodes()->GetAt(row - 1)->GetInt(KNOPP_TYPE); };
    formdriving::ChooseInCell(sheet, 2, 2, "Søyle under");
    ASSERT_EQ(type(2), kSupportColumnBelow);

    // The type of support 2 copied as a block of its cells, pasted onto support 3.
    formdriving::ClickCell(sheet, 2, 2);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      sheet->visualRect(sheet->GetModel()->index(1, 3)).center());
    CtrlKey(Qt::Key_C);
    EXPECT_EQ(m_clipboard.GetText().value_or("?"), "Søyle under\t\t\r\n");
    formdriving::ClickCell(sheet, 2, 3);
    CtrlKey(Qt::Key_V);
    EXPECT_EQ(type(3), kSupportColumnBelow);

    // The whole row of support 2 copied, its type changed, and the row pasted back.
    formdriving::ClickRowHeader(sheet, 2);
    CtrlKey(Qt::Key_C);
    EXPECT_EQ(m_clipboard.GetText().value_or("?"), "4000\tSøyle under\t\t\r\n");
    formdriving::ChooseInCell(sheet, 2, 2, "Fri");
    ASSERT_EQ(type(2), kSupportFree);
    formdriving::ClickRowHeader(sheet, 2);
    EXPECT_EQ(sheet->GetActiveCol(), 1);  // the locked X
    CtrlKey(Qt::Key_V);
    EXPECT_EQ(type(2), kSupportColumnBelow);
    EXPECT_TRUE(m_boxes.Calls().empty()) << m_boxes.Calls().back().text;

    // The same row onto support 4, whose X is not 4000: refused, saying why.
    formdriving::ChooseInCell(sheet, 2, 4, "Fri");
    formdriving::ClickRowHeader(sheet, 4);
    CtrlKey(Qt::Key_V);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text,
              "Ingenting er limt inn: rad 4, kolonne \"X mm\" kan ikke ta \"4000\".\n"
              "Feltet kan ikke endres.");
    EXPECT_EQ(type(4), kSupportFree);

    // Nothing on the clipboard: "Lim inn" greyed, and the status bar says why on it.
    CMemoryClipboard empty;
    SetClipboard(&empty);
    QAction* paste = formdriving::CellMenuAction(sheet, 2, 2, kCmdEditPaste);
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled());
    const std::string why = "Utklippstavlen inneholder ingen tekst å lime inn.";
    EXPECT_EQ(paste->statusTip().toStdString(), why);
    const CVxCmdUI editMenu = m_app->GetMainFrame()->GetRouter().Query(kCmdEditPaste);
    EXPECT_FALSE(editMenu.enabled);
    EXPECT_EQ(editMenu.reason.value_or("(none)"), why);
    QMenu* menu = sheet->GetPopupMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseMove(menu, menu->actionGeometry(paste).center());
    QApplication::processEvents();
    EXPECT_EQ(m_app->GetMainFrame()->statusBar()->currentMessage().toStdString(), why);
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    SetClipboard(&m_clipboard);
    EXPECT_EQ(m_boxes.Calls().size(), 1u);
}

// A text typed into the support-type list that names no type is kept as typed, with nothing said
// while typing; leaving the cell refuses it quoting every character typed, and the support keeps
// its type, the undo history and the document as they were. A type's whole name chooses it. A
// pasted row wider than the support grid says how many columns the grid has.
TEST_F(BeamGridEntry, TheSupportTypeCellQuotesTheWholeTextTypedAndAWideRowTheColumnCount) {
    auto* form = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(form, nullptr);
    for (int row : {1, 2}) TypeCell(form->GetMemberGrid(), 1, row, "4000");
    ASSERT_EQ(Beam()->Nodes()->GetCount(), 3);
    auto* sheet = dynamic_cast<CSpreadSheetView*>(form->GetNodeGrid()->GetSheet());
    ASSERT_NE(sheet, nullptr);
    const auto type = [&](int row) { return Beam()->Nodes()->GetAt(row - 1)->GetInt(KNOPP_TYPE); };
    formdriving::ChooseInCell(sheet, 2, 2, "Søyle under");
    ASSERT_EQ(type(2), kSupportColumnBelow);
    ASSERT_TRUE(m_boxes.Calls().empty()) << m_boxes.Calls().back().text;
    const std::string before = Path("before.vxr");
    m_dialogs.QueueFile(before);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    const int actions = Doc()->GetUndoList().GetUndoCount();

    struct Case {
        const char* typed;
        Qt::Key leaving;
    } const refused[] = {{"Fjxr", Qt::Key_Tab},
                         {"Søyle 9", Qt::Key_Return},
                         {"9", Qt::Key_Tab},
                         {"Fjær", Qt::Key_Tab}};  // a spring is not entered in this grid
    for (const Case& c : refused) {
        const std::size_t said = m_boxes.Calls().size();
        formdriving::ClickCell(sheet, 2, 2);
        formdriving::Type(QString::fromUtf8(c.typed));
        QApplication::processEvents();
        EXPECT_EQ(m_boxes.Calls().size(), said) << c.typed << ": said while typing";
        EXPECT_EQ(formdriving::Cell(sheet, 2, 2), c.typed);
        formdriving::Key(c.leaving);
        QApplication::processEvents();
        ASSERT_EQ(m_boxes.Calls().size(), said + 1) << c.typed;
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "\"" + std::string(c.typed) + "\" finnes ikke i listen.");
        EXPECT_EQ(type(2), kSupportColumnBelow) << c.typed;
        EXPECT_EQ(formdriving::Cell(sheet, 2, 2), "Søyle under") << c.typed;
        EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions) << c.typed;
        EXPECT_FALSE(Doc()->IsModified()) << c.typed;
    }

    // A row of five cells pasted onto the support grid of four columns.
    const std::size_t said = m_boxes.Calls().size();
    PasteAt(sheet, 1, 3, "8000\tFri\t\t\t7\r\n");
    ASSERT_EQ(m_boxes.Calls().size(), said + 1);
    EXPECT_EQ(m_boxes.Calls().back().text,
              "Ingenting er limt inn: rad 3 går forbi tabellens siste kolonne. Tabellen har 4 "
              "kolonner.");
    EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
    const std::string after = Path("after.vxr");
    m_dialogs.QueueFile(after);
    ASSERT_TRUE(Command(kCmdFileSaveAs));
    EXPECT_EQ(saved_document::SavedContent(after), saved_document::SavedContent(before));

    // The whole name, typed, chooses its type (the window active again after the grid's menu).
    sheet->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->window()));
    formdriving::ClickCell(sheet, 2, 2);
    formdriving::Type(QString::fromUtf8("søyle over"));
    formdriving::Key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(m_boxes.Calls().size(), said + 1) << m_boxes.Calls().back().text;
    EXPECT_EQ(type(2), kSupportColumnAbove);
}

}  // namespace
