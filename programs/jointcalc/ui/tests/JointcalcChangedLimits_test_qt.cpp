// The limits of a cell changed by the user on jointcalc's real main window, by each road to
// "Endre grenser": a force holds -1000 to 1000 kN, which no user limit can widen; the user's own
// upper limit of 500 kN refuses 800 kN typed into the force-set grid, and raised to 900 kN on the
// road lets it in. The new limits hold at once, the value that raised the question is the one
// stored, and the program started again with the same settings keeps them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tests/ChangeLimitsRoads.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/messagebox.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/ui/TTreTverrKapSnittView.h"
#include "programs/jointcalc/ui/TreForbGeometriView.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"

namespace jointcalc {
namespace {

using namespace Forb;
using limitsroads::Road;

class JointcalcChangedLimits : public JointcalcAppTest {
protected:
    void TearDown() override {
        m_limits.Restore();
        JointcalcAppTest::TearDown();
    }
    // The program ended with its joints closed unasked, and its dictionaries' limits as a new
    // process has them before it reads the user's settings.
    void Exit() {
        treprogtest::CloseApplication(m_app);
        m_limits.Restore();
    }
    template <class Form>
    Form* OpenForm(unsigned command) {
        Run(command);
        QApplication::processEvents();
        return dynamic_cast<Form*>(Frame()->GetFormPaneView());
    }
    CSpreadSheetView* ForceSheet() {
        auto* form = OpenForm<CTTreTverrKapSnittView>(kCmdTreProgLoadSets);
        return form != nullptr ? formdriving::Grid(form) : nullptr;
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
    // The force set's first force typed, 5 kN, left with Tab: the set the roads act on.
    CVxRecord* AForceSet(CVxTreForbiDoc& doc) {
        CSpreadSheetView* sheet = ForceSheet();
        if (sheet == nullptr) return nullptr;
        formdriving::TypeRow(sheet, 1, 1, {"5", "0"});
        CVxRecordList* sets = doc.GetRun()->GetForceSets();
        return sets->GetCount() > 0 ? sets->GetAt(0) : nullptr;
    }

    // The user's own upper limit of the force set to `limit` through Ctrl+F1 in the force cell.
    void SetUserMaximumOfTheForce(const QString& limit) {
        CSpreadSheetView* sheet = ForceSheet();
        ASSERT_NE(sheet, nullptr);
        limitsroads::DialogAnswer answer("userMaximum", limit);
        limitsroads::AnswerNextDialog(answer);
        formdriving::ClickCell(sheet, 1, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(answer.shown, 1);
        ActivateMain();
    }
    // The main window active again, as a window manager makes it when a dialog closes.
    void ActivateMain() {
        m_app->GetMainFrame()->activateWindow();
        QApplication::setActiveWindow(m_app->GetMainFrame());
        QApplication::processEvents();
    }
    // Types the text into the force cell and leaves it with Tab.
    void TypeForce(const QString& text) {
        ActivateMain();
        CSpreadSheetView* sheet = ForceSheet();
        ASSERT_NE(sheet, nullptr);
        formdriving::ClickCell(sheet, 1, 1);
        formdriving::Type(text);
        formdriving::Key(Qt::Key_Tab);
    }

    limitsroads::TouchedLimits m_limits;
};

// A force beyond the fixed limits: the question offers the dialog, which refuses a user limit
// beyond them with its message, and the force stays as stored.
TEST_F(JointcalcChangedLimits, NoUserLimitWidensTheFixedOnes) {
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    CVxRecord* set = AForceSet(*doc);
    ASSERT_NE(set, nullptr);
    CVxColInfo* force = Touch(set, FKRAFT_FORCE);
    ASSERT_FLOAT_EQ(force->GetFloatDeclaredMax(), 1000.0f);
    ::testing::TestPartResultArray failures;
    {
        // The answer meets the dialog's refusal, which the helper reports as a failure: caught
        // here, where it is what the user is meant to meet.
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        limitsroads::DialogAnswer answer("userMaximum", "2000");
        limitsroads::AnswerNextDialog(answer);
        m_boxes.QueueAnswer(IDYES);
        TypeForce("1234.5");
        m_boxes.ForgetAnswers();
        EXPECT_EQ(answer.shown, 1);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("refused 2000"),
              std::string::npos);
    ASSERT_GE(m_boxes.Calls().size(), 2u);
    EXPECT_EQ(m_boxes.Calls()[m_boxes.Calls().size() - 2].text,
              "Grensene for gyldige verdier er -1000.00 og 1000.00.\n"
              "\u00d8nsker du \u00e5 endre grensene?");
    EXPECT_EQ(m_boxes.Calls().back().text,
              "Brukerstyrt \u00f8vre grense kan ikke v\u00e6re st\u00f8rre enn fast \u00f8vre "
              "grense.");
    EXPECT_FLOAT_EQ(force->GetFloatMax(), 1000.0f);
    EXPECT_FLOAT_EQ(set->GetFloat(FKRAFT_FORCE), 5.0f);
    EXPECT_EQ(formdriving::Cell(ForceSheet(), 1, 1), "5.00");
    doc->SetModifiedFlag(false);
}

// Each road on the force: the dialog shows the limit in force, takes the new one, and the value
// typed is stored as typed and shown so; the user's settings keep the limits.
TEST_F(JointcalcChangedLimits, EachRoadTakesTheNewLimitsAndTheValue) {
    const Road roads[] = {Road::question, Road::ctrlF1, Road::command};
    for (const Road road : roads) {
        SCOPED_TRACE(limitsroads::RoadName(road));
        CVxTreForbiDoc* doc = StartWithANewDocument();
        ASSERT_NE(doc, nullptr);
        CVxRecord* set = AForceSet(*doc);
        ASSERT_NE(set, nullptr);
        CVxColInfo* force = Touch(set, FKRAFT_FORCE);
        ASSERT_NE(force, nullptr);
        ASSERT_NO_FATAL_FAILURE(SetUserMaximumOfTheForce("500"));
        ASSERT_FLOAT_EQ(force->GetFloatMax(), 500.0f);
        CSpreadSheetView* sheet = ForceSheet();
        ASSERT_NE(sheet, nullptr);
        limitsroads::DialogAnswer answer("userMaximum", "900");
        const std::size_t boxes = TakeRoad(
            road, answer,
            [&] {
                ActivateMain();
                formdriving::ClickCell(sheet, 1, 1);
            },
            [&] { TypeForce("800"); });
        EXPECT_EQ(answer.shown, 1);
        EXPECT_EQ(answer.shownBefore, "500.00");
        EXPECT_EQ(boxes, road == Road::question ? 1u : 0u);
        if (road == Road::question && !m_boxes.Calls().empty()) {
            EXPECT_EQ(m_boxes.Calls().back().text,
                      "Grensene for gyldige verdier er -1000.00 og 500.00.\n"
                      "\u00d8nsker du \u00e5 endre grensene?");
        }
        EXPECT_FLOAT_EQ(force->GetFloatMax(), 900.0f);
        EXPECT_FLOAT_EQ(set->GetFloat(FKRAFT_FORCE), 800.0f);
        EXPECT_EQ(formdriving::Cell(ForceSheet(), 1, 1).replace(',', '.'), "800.00");
        EXPECT_NE(StoredLimits(set, FKRAFT_FORCE).find(",900.000000"), std::string::npos)
            << StoredLimits(set, FKRAFT_FORCE);
        doc->SetModifiedFlag(false);
        Exit();
    }
}

// The limits given in one run hold in the next: jointcalc ended and started again with the same
// settings, a new joint's force of 800 kN is taken without a question, and 950 kN is refused with
// the user's limit named.
TEST_F(JointcalcChangedLimits, TheNextStartKeepsTheLimits) {
    CVxTreForbiDoc* doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    CVxRecord* set = AForceSet(*doc);
    ASSERT_NE(set, nullptr);
    CVxColInfo* force = Touch(set, FKRAFT_FORCE);
    ASSERT_NO_FATAL_FAILURE(SetUserMaximumOfTheForce("900"));
    doc->SetModifiedFlag(false);

    Exit();
    EXPECT_FLOAT_EQ(force->GetFloatMax(), 1000.0f);
    doc = StartWithANewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_FLOAT_EQ(force->GetFloatMax(), 900.0f);
    set = AForceSet(*doc);
    ASSERT_NE(set, nullptr);
    const std::size_t before = m_boxes.Calls().size();
    TypeForce("800");
    EXPECT_EQ(m_boxes.Calls().size(), before);
    EXPECT_FLOAT_EQ(set->GetFloat(FKRAFT_FORCE), 800.0f);
    m_boxes.QueueAnswer(IDNO);
    TypeForce("950");
    m_boxes.ForgetAnswers();
    ASSERT_EQ(m_boxes.Calls().size(), before + 1);
    EXPECT_EQ(m_boxes.Calls().back().text,
              "Grensene for gyldige verdier er -1000.00 og 900.00.\n"
              "\u00d8nsker du \u00e5 endre grensene?");
    formdriving::Key(Qt::Key_Escape);
    EXPECT_FLOAT_EQ(set->GetFloat(FKRAFT_FORCE), 800.0f);
    doc->SetModifiedFlag(false);
}

}  // namespace
}  // namespace jointcalc
