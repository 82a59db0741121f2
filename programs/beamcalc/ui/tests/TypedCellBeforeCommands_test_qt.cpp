// A value typed into a cell of beamcalc's load grid and not yet left is what the commands of the
// real main window work on: Ctrl+S and "Lagre" save it, "Lukk" and closing the main window ask to
// save it, the calculation and the printout use it. A text that is no number stops each of them
// with its message and stays in the cell's editor as typed, the document, its file and its undo
// history as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "beam/ui/qt/OpplKKreftKBAlfaView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/saved_document.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tests/DialogsWhile.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tests/MenuStates.h"
#include "framework/ui/qt/tests/TypedCommandSteps.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkLastVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"

namespace {

constexpr int kValueColumn = 4;  // the load grid's load value, kN/m
constexpr double kSpan = 6.0;    // m
constexpr double kSaved = 9.0;   // the load of the file, kN/m

using typedcommands::Act;
using typedcommands::ActCase;
using typedcommands::kActs;

class TypedLoadBeforeCommands : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void SetUp() override {
        BeamcalcAcceptanceTest::SetUp();
        ASSERT_TRUE(StartProgram());
    }
    void TearDown() override {
        ExitUnasked();
        BeamcalcAcceptanceTest::TearDown();
    }

    // A new statics beam of one 6 m span under a uniform load of 9 kN/m in one load case, with an
    // ultimate combination of that case (factor 1.00), calculated and saved as `path`: its first
    // support force.
    double MakeSavedBeam(const std::string& path) {
        NewDocument("statics");
        EXPECT_TRUE(TreeCommand(kCmdNewSection));
        EXPECT_TRUE(Command(kCmdMainGeometry));
        auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
        if (geometry == nullptr) return -1;
        TypeCell(geometry->GetMemberGrid(), 1, 1, "6000");
        EXPECT_TRUE(TreeCommand(kCmdNewLoadCase));
        auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
        if (loadCase == nullptr) return -1;
        loadCase->AddLoad(0, Beam()->Members()->GetAt(0))->SetFloat(kSaved, ENKLAST_Q1);
        EXPECT_TRUE(TreeCommand(kCmdNewCombination));
        EXPECT_TRUE(Frame()->SelectDataGroup(Beam()->Combinations()->GetAt(0), 0));
        QApplication::processEvents();
        auto* combination = dynamic_cast<CKombKBAlfaView*>(Frame()->GetFormPaneView());
        if (combination == nullptr) return -1;
        TypeCell(combination->GetEntryGrid(), 1, 1,
                 QString::fromStdString(loadCase->GetText(LAST_NAME)));
        TypeCell(combination->GetEntryGrid(), 3, 1, "1.00");
        if (!Calculate()) return -1;
        const double reaction = FirstSupportForce();
        m_dialogs.QueueFile(path);
        EXPECT_TRUE(Command(kCmdFileSaveAs));
        EXPECT_FALSE(Doc()->IsModified());
        return reaction;
    }
    // The calculation command with its dialog answered OK as it comes; whether the statics
    // results are valid after it, and in `dialogs` how many dialogs came.
    bool Calculate(int* dialogs = nullptr) {
        const int shown = formdriving::AnswerDialogsWhile<CStaBjeBerDial>(
            [this] { Command(kCmdCalculate); }, [](CStaBjeBerDial* d) { tabletest::ClickOk(d); });
        if (dialogs != nullptr) *dialogs = shown;
        return Doc()->AreResultsValid(kResultStatics);
    }
    // The first row of the support forces' table, kN.
    double FirstSupportForce() {
        EXPECT_TRUE(Command(kCmdSupportForces));
        auto* supports = dynamic_cast<COpplKKreftKBAlfaView*>(Frame()->GetFormPaneView());
        return supports != nullptr ? Number(CellText(supports->GetGrid(), 1, 1)) : -1;
    }
    // The load grid of the load case shown, the text typed over the load's value and the cell
    // not left: the cell's editor, which has the focus.
    QLineEdit* TypeOverLoad(const QString& text) {
        EXPECT_TRUE(Frame()->SelectDataGroup(Beam()->LoadCases()->GetAt(0), 0));
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        if (form == nullptr) return nullptr;
        auto* sheet = dynamic_cast<CSpreadSheetView*>(form->GetLoadGrid()->GetSheet());
        if (sheet == nullptr) return nullptr;
        ReturnToMainWindow();
        EXPECT_EQ(CellText(form->GetLoadGrid(), kValueColumn, 1), "9.00");
        formdriving::ClickCell(sheet, kValueColumn, 1);
        formdriving::Type(text);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor == nullptr || !sheet->isAncestorOf(editor)) return nullptr;
        EXPECT_EQ(editor->text(), text);
        return editor;
    }
    float StoredLoad() const {
        auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
        return loadCase != nullptr ? loadCase->GetLoads()->GetAt(0)->GetFloat(ENKLAST_Q1) : -1;
    }
    // The load the file holds: the document closed (unasked: it must be saved) and opened again
    // from the recent files.
    float LoadOfFile(const std::string& path) {
        const std::size_t asked = m_boxes.Calls().size();
        if (!ProjectWindows(*m_app).empty()) {
            EXPECT_TRUE(Command(kCmdFileClose));
        }
        EXPECT_EQ(m_boxes.Calls().size(), asked);
        EXPECT_TRUE(ProjectWindows(*m_app).empty());
        EXPECT_EQ(m_app->GetRecentFiles()[0], path);
        if (!Command(kCmdFirstRecentFile) || Doc() == nullptr) return -1;
        return StoredLoad();
    }
    // The command given as `act` does, the save question (where one comes) answered `answer`.
    void Give(Act act, int answer, const std::string& pdf) {
        typedcommands::Give(act, answer, pdf, *m_app->GetMainFrame(), m_boxes, m_dialogs,
                            [this] { Calculate(&m_calculationDialogs); });
    }

    int m_calculationDialogs = 0;
};

// 7 typed over 9.00, not left: each command works on 7. The saves write it and the file holds it;
// "Lukk" asks to save and saving keeps it; closing the main window asks (answered "Avbryt": the
// window stays, with 7 in the document); the calculation takes it: one 6 m span, a support force
// of q L / 2 at each end, so 2 kN/m less gives 2 x 6 / 2 = 6 kN less; the printout shows 7.00.
TEST_F(TypedLoadBeforeCommands, AValueTypedAndNotLeftIsWhatEachCommandWorksOn) {
    int made = 0;
    for (const ActCase& c : kActs) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("typed-" + std::to_string(++made) + ".vxb");
        const std::string pdf = Path("typed-" + std::to_string(made) + ".pdf");
        const double savedReaction = MakeSavedBeam(path);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GT(savedReaction, 0);
        const std::size_t asked = m_boxes.Calls().size();
        ASSERT_NE(TypeOverLoad("7"), nullptr);
        Give(c.act, c.act == Act::CloseMainWindow ? IDCANCEL : IDYES, pdf);
        switch (c.act) {
            case Act::CtrlS:
            case Act::SaveMenu:
                EXPECT_EQ(m_boxes.Calls().size(), asked);
                EXPECT_FALSE(Doc()->IsModified());
                EXPECT_FLOAT_EQ(StoredLoad(), 7.0f);
                EXPECT_FLOAT_EQ(LoadOfFile(path), 7.0f);
                break;
            case Act::CloseMenu:
                ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
                EXPECT_EQ(m_boxes.Calls().back().type & MB_TYPEMASK, MB_YESNOCANCEL);
                EXPECT_TRUE(ProjectWindows(*m_app).empty());
                EXPECT_FLOAT_EQ(LoadOfFile(path), 7.0f);
                break;
            case Act::CloseMainWindow:
                ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
                EXPECT_EQ(m_boxes.Calls().back().type & MB_TYPEMASK, MB_YESNOCANCEL);
                EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
                EXPECT_TRUE(Doc()->IsModified());
                EXPECT_FLOAT_EQ(StoredLoad(), 7.0f);
                break;
            case Act::Calculate:
                EXPECT_EQ(m_calculationDialogs, 1);
                ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics));
                EXPECT_FLOAT_EQ(StoredLoad(), 7.0f);
                EXPECT_NEAR(savedReaction - FirstSupportForce(), (kSaved - 7.0) * kSpan / 2, 0.05);
                break;
            case Act::Print:
                ASSERT_TRUE(std::filesystem::exists(pdf));
                EXPECT_FLOAT_EQ(StoredLoad(), 7.0f);
                // Under "Lasttilfeller": span 1, "Jevn last", x1 0, then q1 in kN/m.
                EXPECT_TRUE(PdfText(pdf).contains("Jevn last\n0\n7.00\n"))
                    << PdfText(pdf).toStdString();
                EXPECT_FALSE(PdfText(pdf).contains("Jevn last\n0\n9.00\n"))
                    << PdfText(pdf).toStdString();
                break;
        }
        for (CPxtDocument* doc : Documents(*m_app)) doc->SetModifiedFlag(false);
        if (!ProjectWindows(*m_app).empty()) Command(kCmdFileClose);
    }
}

// "4x" typed over 9.00, not left: each command stops at the message the cell gives on leaving,
// and the text stays in the cell's editor as typed; the document, its file and its undo history
// are as they were, no question comes, no calculation runs, nothing is printed and every window
// stays open.
TEST_F(TypedLoadBeforeCommands, ATextThatIsNoNumberStopsEachCommandAndStaysAsTyped) {
    int made = 0;
    for (const ActCase& c : kActs) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("refused-" + std::to_string(++made) + ".vxb");
        const std::string pdf = Path("refused-" + std::to_string(made) + ".pdf");
        ASSERT_GT(MakeSavedBeam(path), 0);
        ASSERT_FALSE(HasFatalFailure());
        const std::string file = saved_document::SavedContent(path);
        const int actions = Doc()->GetUndoList().GetUndoCount();
        const std::size_t asked = m_boxes.Calls().size();
        QPointer<QLineEdit> editor = TypeOverLoad("4x");
        ASSERT_NE(editor, nullptr);
        m_calculationDialogs = 0;
        {
            // A printer dialog that the print would reach answers with the PDF: none may come.
            CScriptedCommonDialogs printers;
            if (c.act == Act::Print)
                printers.QueuePrinter(VxPrintRequest{.fromPage = 1,
                                                     .toPage = 9999,
                                                     .allPages = true,
                                                     .printerName = {},
                                                     .outputFile = pdf});
            Give(c.act, IDYES, pdf);
        }
        ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "Kan ikke konvertere \"4x\" til flyttall.\nUlovlig tegn.");
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), "4x");
        EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
        ASSERT_FALSE(ProjectWindows(*m_app).empty());
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
        EXPECT_FLOAT_EQ(StoredLoad(), static_cast<float>(kSaved));
        EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics));
        EXPECT_EQ(m_calculationDialogs, 0);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(saved_document::SavedContent(path), file);
        // Escape takes the typed text back; the document closes unasked.
        formdriving::Key(Qt::Key_Escape);
        EXPECT_EQ(
            CellText(dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView())->GetLoadGrid(),
                     kValueColumn, 1),
            "9.00");
        EXPECT_TRUE(Command(kCmdFileClose));
        EXPECT_EQ(m_boxes.Calls().size(), asked + 1);
        EXPECT_TRUE(ProjectWindows(*m_app).empty());
    }
}

}  // namespace
