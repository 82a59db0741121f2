// Two windows on one statics document, both showing the main geometry form, on beamcalc's real
// main window: a distance to the axis S typed into a span's cell in one window (the span's own
// statics object holds it, not the span) shows in the other window's span grid at once, as the
// document holds it, also for the span the typing made in the grid's new row; Undo takes it
// back in both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <string>

#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "programs/beamcalc/ui/tests/GridCellEditing.h"
#include "statics/StatikkStav.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"

namespace {

constexpr int kAxisColumn = 2;   // the span grid's "S mm", counted from 1 as the screen shows it
constexpr int kStatikkAxis = 0;  // the statics object's distance to the axis, mm

class GridsOfTwoWindows : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void TearDown() override {
        ExitUnasked();
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        BeamcalcAcceptanceTest::TearDown();
    }
    // A new statics document shown in two windows; fails fatally without both forms.
    void TwoWindows() {
        ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
        m_forms[0] = GeometryForm();
        ASSERT_TRUE(Command(kCmdWindowNew));
        m_forms[1] = GeometryForm();
        ASSERT_NE(m_forms[0], nullptr);
        ASSERT_NE(m_forms[1], nullptr);
        ASSERT_NE(m_forms[0], m_forms[1]);
    }
    CKnuteOpplKBAlfaView* GeometryForm() const {
        return dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    }
    // The text a span grid's cell shows (1-based column and row).
    static std::string Shown(CKnuteOpplKBAlfaView* form, int column, int row) {
        auto* view = dynamic_cast<CSpreadSheetView*>(form->GetMemberGrid()->GetSheet());
        if (view == nullptr) return "(no grid)";
        const QModelIndex index = view->GetModel()->index(row - 1, column - 1);
        return view->GetModel()->data(index, Qt::DisplayRole).toString().toStdString();
    }
    // The distance to the axis the document holds for the span; -1 without that span.
    float HeldAxis(int span) const {
        auto* member = DynamicDowncast<CStavVxElem>(Beam()->Members()->GetAt(span - 1));
        if (member == nullptr || member->GetStatikkObject() == nullptr) return -1;
        return member->GetStatikkObject()->GetFloat(kStatikkAxis);
    }

    CKnuteOpplKBAlfaView* m_forms[2] = {};
};

// Each case: the decimal separator of the user's settings, the window typed in first (0 the
// first, 1 the second), the text typed into the grid's new row (which makes span 1), the number
// the document holds then and the text both windows show for it. A point typed under a decimal
// comma is the decimal key of the cell's editor: "0.1" is 0,1.
struct AxisCase {
    const char* decimal;
    int typedIn;
    const char* text;
    float held;
    const char* shown;
};

TEST_F(GridsOfTwoWindows, AnAxisDistanceTypedInOneWindowShowsInBothAsHeld) {
    const AxisCase cases[] = {
        {".", 1, "0.1", 0.1f, "0.1"},       {".", 0, "250", 250.0f, "250"},
        {",", 1, "0.1", 0.1f, "0,1"},       {",", 1, "0,25", 0.25f, "0,25"},
        {",", 0, "-12,5", -12.5f, "-12,5"},
    };
    ASSERT_TRUE(StartProgram());
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.text + "\" in window " +
                     std::to_string(c.typedIn + 1) + " under \"" + c.decimal + "\"");
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", c.decimal}});
        ASSERT_NO_FATAL_FAILURE(TwoWindows());
        // The new row makes span 1; then the same typed over the span that now stands there.
        for (int pass = 0; pass < 2; ++pass) {
            CKnuteOpplKBAlfaView* typed = m_forms[pass == 0 ? c.typedIn : 1 - c.typedIn];
            const int undoBefore = Doc()->GetUndoList().GetUndoCount();
            beamcalctest::TypeCell(typed->GetMemberGrid(), kAxisColumn, 1,
                                   pass == 0 ? QString(c.text) : QString("7"));
            ASSERT_EQ(Beam()->Members()->GetCount(), 1);
            const float held = pass == 0 ? c.held : 7.0f;
            const std::string shown = pass == 0 ? c.shown : "7";
            EXPECT_FLOAT_EQ(HeldAxis(1), held);
            EXPECT_EQ(Shown(m_forms[0], kAxisColumn, 1), shown) << "pass " << pass;
            EXPECT_EQ(Shown(m_forms[1], kAxisColumn, 1), shown) << "pass " << pass;
            EXPECT_EQ(Doc()->GetUndoList().GetUndoCount(), undoBefore + 1);
        }
        // One Undo takes the 7 back: both windows show the first number again.
        ASSERT_TRUE(Command(kCmdEditUndo));
        EXPECT_FLOAT_EQ(HeldAxis(1), c.held);
        EXPECT_EQ(Shown(m_forms[0], kAxisColumn, 1), c.shown);
        EXPECT_EQ(Shown(m_forms[1], kAxisColumn, 1), c.shown);
    }
}

}  // namespace
