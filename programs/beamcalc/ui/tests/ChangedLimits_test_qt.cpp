// The limits of a field or a grid cell changed by the user on beamcalc's real main window, by each
// road to "Endre grenser": a point load P of 12345.678 kN in the statics load grid (P of a point
// load holds -9000 to 9000 kN) and a density of 12000 kg/m3 in the material form (at most 9000).
// The new limits hold for the record's class at once, the value that raised the question is the
// one stored, the user's settings keep the limits and the program started again reads them back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "beam/ui/qt/LastKBAlfaView.h"
#include "framework/data/AppUserFile.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/saved_document.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tests/AnsweringNo.h"
#include "framework/ui/qt/tests/ChangeLimitsRoads.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tests/TypedCommandSteps.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/LastKBRec.h"

namespace {

using limitsroads::Road;

constexpr int kValueColumn = 4;  // the load grid's P (kN)

class ChangedLimits : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void TearDown() override {
        ExitUnasked();
        // The dictionaries outlive the test: the limits go back to those the program declared.
        m_limits.Restore();
        BeamcalcAcceptanceTest::TearDown();
    }

    // A statics beam of one 6 m span with one load case holding a point load of 10 kN at 2 m,
    // typed into the load grid; the load case's form shown.
    CVxRecord* MakePointLoad() {
        NewDocument("statics");
        EXPECT_TRUE(TreeCommand(kCmdNewSection));
        DrawSpans({6000});
        EXPECT_TRUE(TreeCommand(kCmdNewLoadCase));
        auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
        if (loadCase == nullptr) return nullptr;
        EXPECT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
        QApplication::processEvents();
        CSpreadControl* grid = LoadGrid();
        if (grid == nullptr) return nullptr;
        TypeCell(grid, 1, 1, "1");
        TypeCell(grid, 2, 1, "Punktlast");
        TypeCell(grid, 3, 1, "2000");
        TypeCell(grid, kValueColumn, 1, "10");
        return loadCase->GetLoads()->GetCount() == 1 ? loadCase->GetLoads()->GetAt(0) : nullptr;
    }
    CSpreadControl* LoadGrid() const {
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        return form != nullptr ? form->GetLoadGrid() : nullptr;
    }
    CSpreadSheetView* LoadSheet() const {
        CSpreadControl* grid = LoadGrid();
        return grid != nullptr ? dynamic_cast<CSpreadSheetView*>(grid->GetSheet()) : nullptr;
    }
    // The column's kind, put back to its declared limits when the test ends.
    CVxColInfo* Touch(CVxRecord* record, int column) { return m_limits.Touch(record, column); }
    static std::string StoredLimits(CVxRecord* record, int column) {
        return limitsroads::StoredLimits(record, column);
    }
    std::size_t TakeRoad(Road road, limitsroads::DialogAnswer& answer,
                         const std::function<void()>& focus, const std::function<void()>& type) {
        return limitsroads::TakeRoad(road, answer, m_boxes, *m_app->GetMainFrame(), focus, type);
    }

    limitsroads::TouchedLimits m_limits;
};

// Each road on the load grid's P and on the material form's density: the dialog shows the limit
// in force, takes the new one, the value typed is stored as typed, and the user's settings keep
// the limits ("Grenser:" + the class, "Felt" + the column: the column's flags (P: 24, the user
// minimum and maximum; the density: 27, its default and its fixed and user minimum and the user
// maximum), default, user minimum, user maximum).
TEST_F(ChangedLimits, EachRoadTakesTheNewLimitsAndTheValue) {
    ASSERT_TRUE(StartProgram());
    const Road roads[] = {Road::question, Road::ctrlF1, Road::command};
    for (const Road road : roads) {
        SCOPED_TRACE(limitsroads::RoadName(road));
        // ---- the load grid's P ----
        CVxRecord* load = MakePointLoad();
        ASSERT_NE(load, nullptr);
        CVxColInfo* p = Touch(load, ENKLAST_Q1);
        ASSERT_NE(p, nullptr);
        ASSERT_FLOAT_EQ(p->GetFloatMax(), 9000.0f);
        limitsroads::DialogAnswer answer("userMaximum", "20000");
        CSpreadSheetView* sheet = LoadSheet();
        ASSERT_NE(sheet, nullptr);
        const std::size_t boxes = TakeRoad(
            road, answer, [&] { formdriving::ClickCell(sheet, kValueColumn, 1); },
            [&] { TypeCell(LoadGrid(), kValueColumn, 1, "12345.678"); });
        EXPECT_EQ(answer.shown, 1);
        EXPECT_EQ(answer.shownBefore, "9000.00");
        EXPECT_EQ(boxes, road == Road::question ? 1u : 0u);
        if (road == Road::question && !m_boxes.Calls().empty()) {
            EXPECT_EQ(m_boxes.Calls().back().text,
                      "Grensene for gyldige verdier er -9000.00 og 9000.00.\n"
                      "Ønsker du å endre grensene?");
        }
        EXPECT_FLOAT_EQ(p->GetFloatMax(), 20000.0f);
        EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), 12345.678f);
        EXPECT_EQ(CellText(LoadGrid(), kValueColumn, 1), "12345.678");
        EXPECT_EQ(StoredLimits(load, ENKLAST_Q1), "24,0.000000,-9000.000000,20000.000000");
        // Typed again, a value under the new limit is taken without a word.
        const std::size_t again = m_boxes.Calls().size();
        TypeCell(LoadGrid(), kValueColumn, 1, "19999");
        EXPECT_EQ(m_boxes.Calls().size(), again);
        EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), 19999.0f);

        // ---- the material form's density ----
        ASSERT_TRUE(Command(kCmdMaterial));
        QWidget* form = Frame()->GetFormPaneView();
        auto* density = formdriving::Control<QLineEdit>(form, "densityEdit");
        ASSERT_NE(density, nullptr);
        CVxRecord* material = Beam()->Materials()->GetAt(0);
        CVxColInfo* rho = Touch(material, GENMAT_DENSITY);
        ASSERT_NE(rho, nullptr);
        limitsroads::DialogAnswer densityAnswer("userMaximum", "20000");
        const std::size_t densityBoxes = TakeRoad(
            road, densityAnswer,
            [&] {
                density->window()->activateWindow();
                (void)QTest::qWaitForWindowActive(density->window());
                density->setFocus();
            },
            [&] { TypeField(form, "densityEdit", "12000"); });
        EXPECT_EQ(densityAnswer.shown, 1);
        EXPECT_EQ(densityAnswer.shownBefore, "9000");
        EXPECT_EQ(densityBoxes, road == Road::question ? 1u : 0u);
        EXPECT_FLOAT_EQ(material->GetFloat(GENMAT_DENSITY), 12000.0f);
        EXPECT_EQ(density->text(), "12000");
        EXPECT_EQ(StoredLimits(material, GENMAT_DENSITY), "27,2500.000000,100.000000,20000.000000");
        ExitUnasked();
        m_limits.Restore();
        ASSERT_TRUE(StartProgram());
    }
}

// The limits given in one run of the program hold in the next: beamcalc ended and started again
// with the same settings, a new beam's point load takes 15000 kN without a question, and the
// dialog (Ctrl+F1) shows the user's limit; a program whose settings lack them has the declared
// limit again.
TEST_F(ChangedLimits, TheNextStartKeepsTheLimits) {
    ASSERT_TRUE(StartProgram());
    CVxRecord* load = MakePointLoad();
    ASSERT_NE(load, nullptr);
    CVxColInfo* p = Touch(load, ENKLAST_Q1);
    const std::string section = load->GetRecordInfo()->GetLimitsSection();
    limitsroads::DialogAnswer answer("userMaximum", "20000");
    limitsroads::AnswerNextDialog(answer);
    m_boxes.QueueAnswer(IDYES);
    TypeCell(LoadGrid(), kValueColumn, 1, "12345.678");
    ASSERT_EQ(answer.shown, 1);
    ASSERT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), 12345.678f);

    ExitUnasked();
    ASSERT_TRUE(StartProgram());
    EXPECT_FLOAT_EQ(p->GetFloatMax(), 20000.0f);
    load = MakePointLoad();
    ASSERT_NE(load, nullptr);
    const std::size_t before = m_boxes.Calls().size();
    TypeCell(LoadGrid(), kValueColumn, 1, "15000");
    EXPECT_EQ(m_boxes.Calls().size(), before);
    EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), 15000.0f);
    limitsroads::DialogAnswer shown("userMaximum", "20000");
    limitsroads::AnswerNextDialog(shown);
    formdriving::ClickCell(LoadSheet(), kValueColumn, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(shown.shown, 1);
    EXPECT_EQ(shown.shownBefore, "20000.00");

    // The settings without the limits: the next start has the program's own again.
    ExitUnasked();
    CAppUserFile().WriteString(section, "Felt" + std::to_string(ENKLAST_Q1), "");
    ASSERT_TRUE(StartProgram());
    EXPECT_FLOAT_EQ(p->GetFloatMax(), 9000.0f);
}

// A value beyond its limits typed and not left, into the load grid's P (12345 kN; -9000 to 9000)
// or the material form's density (12000 kg/m3; at most 9000), then Ctrl+S or Fil > Skriv ut, with
// the program's own message boxes on the screen and with scripted ones. The command asks what
// leaving the place asks, the limits and whether to change them; answered Nei, it stops: the
// document, its file and its undo history as they were, nothing printed, and the text still typed
// in its place, so that the command given again asks again. Leaving the place instead (a click on
// another item of the model tree) asks the same; answered Nei, the place shows the stored value,
// and the command then saves and prints that value.
class LimitRefusedBeforeCommands : public ChangedLimits {
protected:
    enum class Place { LoadP, DensityField };
    enum class Then { CommandAgain, TreeSwitch };
    struct Case {
        Place place;
        typedcommands::Act act;
        bool realBoxes;
        Then then;
    };

    static const char* Typed(Place place) { return place == Place::LoadP ? "12345" : "12000"; }
    // The statics beam of MakePointLoad saved as `path`: its point load, or null.
    CVxRecord* MakeSavedBeam(const std::string& path) {
        CVxRecord* load = MakePointLoad();
        if (load == nullptr) return nullptr;
        m_dialogs.QueueFile(path);
        EXPECT_TRUE(Command(kCmdFileSaveAs));
        EXPECT_FALSE(Doc()->IsModified());
        return load;
    }
    CVxRecord* Material() const { return Beam()->Materials()->GetAt(0); }
    // The place's form shown: the load case's, or the material form.
    QWidget* ShowForm(Place place) {
        if (place == Place::LoadP) {
            EXPECT_TRUE(Frame()->SelectDataGroup(Beam()->LoadCases()->GetAt(0), 0));
            QApplication::processEvents();
        } else {
            EXPECT_TRUE(Command(kCmdMaterial));
        }
        return Frame()->GetFormPaneView();
    }
    // The text typed over the place's value, not left.
    void TypeOver(Place place) {
        ASSERT_NE(ShowForm(place), nullptr);
        ReturnToMainWindow();
        if (place == Place::LoadP) {
            CSpreadSheetView* sheet = LoadSheet();
            ASSERT_NE(sheet, nullptr);
            formdriving::ClickCell(sheet, kValueColumn, 1);
            formdriving::Type(Typed(place));
            return;
        }
        auto* density = formdriving::Control<QLineEdit>(Frame()->GetFormPaneView(), "densityEdit");
        ASSERT_NE(density, nullptr);
        QTest::mouseClick(density, Qt::LeftButton);
        density->setFocus();
        QTest::keyClick(density, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(density, Typed(place));
    }
    // What the place shows on the form shown: the cell editor's text while it is open, else the
    // cell's; the density field's text.
    QString Shown(Place place) const {
        QWidget* form = Frame()->GetFormPaneView();
        if (place == Place::DensityField) return formdriving::EditText(form, "densityEdit");
        CSpreadSheetView* sheet = LoadSheet();
        if (sheet == nullptr) return "(no load grid)";
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            editor != nullptr && sheet->isAncestorOf(editor))
            return editor->text();
        return QString::fromStdString(CellText(LoadGrid(), kValueColumn, 1));
    }
    std::vector<std::string> AnsweringNo(bool realBoxes, const std::function<void()>& step) {
        return formdriving::AnsweringNo(realBoxes, m_boxes, step, [this] { ReturnToMainWindow(); });
    }
    void Give(typedcommands::Act act, const std::string& pdf) {
        CScriptedCommonDialogs printers;
        typedcommands::Give(act, IDNO, pdf, *m_app->GetMainFrame(), m_boxes, printers,
                            [] { ADD_FAILURE() << "no calculation in these cases"; });
    }
};

TEST_F(LimitRefusedBeforeCommands, AValueBeyondItsLimitsStopsTheCommandAndIsAskedForAgain) {
    using typedcommands::Act;
    ASSERT_TRUE(StartProgram());
    const std::string question = "\n\u00d8nsker du \u00e5 endre grensene?";
    std::vector<Case> cases;
    for (Place place : {Place::LoadP, Place::DensityField})
        for (Act act : {Act::CtrlS, Act::Print})
            for (bool real : {true, false})
                for (Then then : {Then::CommandAgain, Then::TreeSwitch})
                    cases.push_back({place, act, real, then});
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place == Place::LoadP ? "P" : "density") +
                     (c.act == Act::CtrlS ? ", Ctrl+S" : ", Skriv ut") +
                     (c.realBoxes ? ", real boxes" : ", scripted boxes") +
                     (c.then == Then::CommandAgain ? ", again" : ", tree switch"));
        const std::string path = Path("limits-" + std::to_string(++made) + ".vxb");
        const std::string pdf = Path("limits-" + std::to_string(made) + ".pdf");
        CVxRecord* load = MakeSavedBeam(path);
        ASSERT_NE(load, nullptr);
        CVxRecord* record = c.place == Place::LoadP ? load : Material();
        const int column = c.place == Place::LoadP ? static_cast<int>(ENKLAST_Q1)
                                                   : static_cast<int>(GENMAT_DENSITY);
        const float stored = record->GetFloat(column);
        ASSERT_NE(ShowForm(c.place), nullptr);
        const QString storedText = Shown(c.place);
        const std::string file = saved_document::SavedContent(path);
        const int actions = Doc()->GetUndoList().GetUndoCount();
        ASSERT_NO_FATAL_FAILURE(TypeOver(c.place));
        ASSERT_EQ(Shown(c.place), Typed(c.place));

        // The command asks, answered Nei, and stops; the text waits in its place.
        std::vector<std::string> asked = AnsweringNo(c.realBoxes, [&] { Give(c.act, pdf); });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].rfind("Grensene for gyldige verdier er ", 0), 0u) << asked[0];
        EXPECT_TRUE(asked[0].ends_with(question)) << asked[0];
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Shown(c.place), Typed(c.place));
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
        EXPECT_FLOAT_EQ(record->GetFloat(column), stored);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(saved_document::SavedContent(path), file);

        if (c.then == Then::CommandAgain) {
            // Given again, the command reads the text again: the same question, and it stops.
            asked = AnsweringNo(c.realBoxes, [&] { Give(c.act, pdf); });
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_TRUE(asked[0].ends_with(question)) << asked[0];
            EXPECT_EQ(Shown(c.place), Typed(c.place));
            EXPECT_FALSE(Doc()->IsModified());
            EXPECT_FALSE(std::filesystem::exists(pdf));
            EXPECT_EQ(saved_document::SavedContent(path), file);
            // Given up at last.
            formdriving::Key(Qt::Key_Escape);
            EXPECT_EQ(Shown(c.place), storedText);
        } else {
            // Leaving for another item of the tree asks the same; answered Nei, the stored value
            // shows again.
            const char* other = c.place == Place::LoadP ? "Materialdata" : "Hovedgeometri";
            ASSERT_TRUE(TreeHas(other)) << testing::PrintToString(TreeTexts());
            asked = AnsweringNo(c.realBoxes, [&] { EXPECT_TRUE(ClickTreeItem(other)); });
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_TRUE(asked[0].ends_with(question)) << asked[0];
            ASSERT_NE(ShowForm(c.place), nullptr);
            EXPECT_EQ(Shown(c.place), storedText);
            // The command now works on what the window shows, and asks nothing.
            ReturnToMainWindow();
            asked = AnsweringNo(c.realBoxes, [&] { Give(c.act, pdf); });
            EXPECT_TRUE(asked.empty());
            if (c.act == Act::Print) {
                ASSERT_TRUE(std::filesystem::exists(pdf));
                const QString text = PdfText(pdf);
                EXPECT_FALSE(text.contains(Typed(c.place))) << text.toStdString();
            }
        }
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_FLOAT_EQ(record->GetFloat(column), stored);
        EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), actions);
        EXPECT_EQ(saved_document::SavedContent(path), file);
        EXPECT_TRUE(Command(kCmdFileClose));
        ASSERT_TRUE(ProjectWindows(*m_app).empty());
    }
}

}  // namespace
