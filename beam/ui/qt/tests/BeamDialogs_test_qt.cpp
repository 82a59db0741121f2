// The calculation dialog "Beregninger" and the combination-generation dialog over a beam: the
// boxes edit the calculation choices only on OK and the check marks follow the valid results;
// the generation stores the grid and generates the chosen kinds as one undo step, with both
// boxes clear it only stores, and Cancel keeps the cells already left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/BjelkeApp.h"
#include "beam/ui/qt/KombGenererDial.h"
#include "beam/ui/tests/BeamScenario.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/LastVxRec.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {

CVxRecord* Settings(BeamScenario& s) {
    return s.Run()->GetList(kListCalcSettings)->GetAt(0);
}

// Shows the dialog as the user sees it, active, so that cells can be clicked and typed into.
void Show(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QApplication::processEvents();
}

TEST(StaBjeBerDial, TheBoxesEditTheChoicesOnOkAndTheMarksShowTheValidResults) {
    BeamScenario s;
    s.AddSpan("6000");
    CLastKBRec* q = s.AddUniformCase("Q", 10);
    s.AddCombination("Brudd", 0, q, 1.0f);
    s.AddCombination("Bruk", 1, q, 1.0f);

    {
        CStaBjeBerDial dialog;
        dialog.SetDocument(&s.Doc());
        ASSERT_TRUE(dialog.OnInitDialog());
        auto* statics = formdriving::Control<QCheckBox>(&dialog, "staticsCheck");
        auto* deflections = formdriving::Control<QCheckBox>(&dialog, "displacementsCheck");
        ASSERT_NE(statics, nullptr);
        ASSERT_NE(deflections, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Beregninger");
        EXPECT_TRUE(statics->isChecked());
        EXPECT_TRUE(deflections->isChecked());
        // Nothing calculated yet: no marks.
        EXPECT_FALSE(dialog.ShowsCheckMark(2158));
        EXPECT_FALSE(dialog.ShowsCheckMark(2159));
        // Cancel writes nothing.
        Show(dialog);
        deflections->click();
        formdriving::ClickCancel(&dialog);
        EXPECT_EQ(Settings(s)->GetInt(STABJEBER_DEFLECTIONS), 1);
    }
    {
        CStaBjeBerDial dialog;
        dialog.SetDocument(&s.Doc());
        ASSERT_TRUE(dialog.OnInitDialog());
        auto* deflections = formdriving::Control<QCheckBox>(&dialog, "displacementsCheck");
        Show(dialog);
        deflections->click();
        EXPECT_EQ(Settings(s)->GetInt(STABJEBER_DEFLECTIONS), 1);  // held back until OK
        formdriving::ClickOk(&dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Settings(s)->GetInt(STABJEBER_DEFLECTIONS), 0);
    }
    // Statics alone: its mark only.
    EXPECT_EQ(s.Calculate(), 2);
    Settings(s)->SetBool(1, STABJEBER_DEFLECTIONS);
    EXPECT_EQ(s.Calculate(), kResultStatics | kResultDeflections);
    CStaBjeBerDial dialog;
    dialog.SetDocument(&s.Doc());
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_TRUE(dialog.ShowsCheckMark(2158));
    EXPECT_TRUE(dialog.ShowsCheckMark(2159));
    // The mark is drawn by the dialog: dark pixels of the tick on a clear ground.
    const QImage mark = DrawCheckMark(16, true, false).toImage();
    EXPECT_EQ(mark.pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(mark.pixelColor(7, 11).alpha(), 0);
}

// The application's beam documents ask for their settings in the dialog.
TEST(StaBjeBerDial, TheBeamApplicationsDocumentsAskThroughTheDialog) {
    class App : public CBjelkeApp {
    public:
        App() : CBjelkeApp(27, 2, 4) {}
    } app;
    std::unique_ptr<CPxtDocument> doc = app.CreateDocument();
    auto* beam = dynamic_cast<CBjelkeDocument*>(doc.get());
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(beam->askSettings);
    EXPECT_EQ(*beam->askSettings.target<bool (*)(CBjelkeDocument&)>(), &CStaBjeBerDial::Ask);
}

// A beam with two load cases and the generation dialog open over it.
struct Generation {
    Generation() {
        // The grid and tree controls of templates, as the application registers them.
        RegisterFormWrapperKinds();
        s.AddSpan("6000");
        g = s.AddUniformCase("G", 5);
        q = s.AddUniformCase("Q", 10);
        g->SetInt(1, LASTKB_CATEGORY);  // "Egenvekt"
        s.Doc().GetUndoList().Clear();
        dialog.SetDocument(&s.Doc());
        EXPECT_TRUE(dialog.OnInitDialog());
        Show(dialog);
        view = dynamic_cast<CSpreadSheetView*>(dialog.GetGrid()->GetSheet());
    }
    // Chooses the item in the cell's drop-down list and leaves the cell.
    void Choose(int column, int row, int item) {
        const QModelIndex index = view->GetModel()->index(row - 1, column - 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(index).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(item);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QString Shown(int column, int row) const {
        return view->GetModel()
            ->data(view->GetModel()->index(row - 1, column - 1), Qt::DisplayRole)
            .toString();
    }
    int Combinations() { return s.Run()->Combinations()->GetCount(); }

    BeamScenario s;
    CLastKBRec* g = nullptr;
    CLastKBRec* q = nullptr;
    CKombGenererDial dialog;
    CSpreadSheetView* view = nullptr;
};

TEST(KombGenererDial, TheGridShowsEveryLoadCaseWithItsCategoryAndDominance) {
    Generation t;
    ASSERT_NE(t.view, nullptr);
    EXPECT_EQ(t.dialog.windowTitle(), "Generering kombinasjoner");
    EXPECT_EQ(t.view->GetModel()->rowCount(), 2);  // no row to append
    EXPECT_EQ(t.Shown(1, 1), "G");
    EXPECT_EQ(t.Shown(2, 1), "Egenvekt");
    EXPECT_EQ(t.Shown(2, 2), "Ikke med i generering");
    EXPECT_EQ(t.Shown(3, 1), "Nei");
    const CSpreadSheetModel* model = t.view->GetModel();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "LTnavn");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Kategori");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Dominerende");
    // The boxes start cleared; the reliability class shows the run record's.
    EXPECT_FALSE(t.dialog.GetUltimateChoice());
    EXPECT_FALSE(t.dialog.GetServiceabilityChoice());
    EXPECT_EQ(formdriving::EditText(&t.dialog, "reliabilityClassEdit"), "3");
}

TEST(KombGenererDial, OkIsOneUndoStepForTheCategoriesAndTheGeneratedCombinations) {
    Generation t;
    t.Choose(3, 2, 1);  // dominant: "Ja", stored when the next cell is clicked
    t.Choose(2, 2, 3);  // Q: "B: Kontorer"
    EXPECT_EQ(t.q->GetInt(LASTKB_CATEGORY), 3);
    EXPECT_EQ(t.q->GetInt(LASTKB_DOMINANT), 1);
    t.s.Doc().GetUndoList().Clear();  // what leaving the cells recorded
    auto* reliabilityClass = formdriving::Control<QLineEdit>(&t.dialog, "reliabilityClassEdit");
    ASSERT_NE(reliabilityClass, nullptr);
    reliabilityClass->setText("2");
    t.dialog.SetChoices(true, true);
    formdriving::ClickOk(&t.dialog);
    EXPECT_EQ(t.dialog.result(), QDialog::Accepted);
    EXPECT_GT(t.Combinations(), 2);
    EXPECT_EQ(t.s.Run()->GetInt(STATBJ_RELIABILITY), 2);
    CVxUndoList& undo = t.s.Doc().GetUndoList();
    ASSERT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoLabel(), 27443U);  // "Egenskaper..."
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(t.Combinations(), 0);
    EXPECT_EQ(t.s.Run()->GetInt(STATBJ_RELIABILITY), 3);
}

TEST(KombGenererDial, WithBothBoxesClearOkOnlyStoresTheGrid) {
    Generation t;
    // The cell is changed but not left: OK stores it.
    const QModelIndex index = t.view->GetModel()->index(1, 1);
    t.view->GetModel()->setData(index, QString("C: Forsamlingslokaler"), Qt::EditRole);
    formdriving::ClickOk(&t.dialog);
    EXPECT_EQ(t.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(t.q->GetInt(LASTKB_CATEGORY), 4);
    EXPECT_EQ(t.g->GetInt(LASTKB_CATEGORY), 1);
    EXPECT_EQ(t.Combinations(), 0);
}

TEST(KombGenererDial, CancelGeneratesNothingAndKeepsTheCellsAlreadyLeft) {
    Generation t;
    t.Choose(2, 2, 10);  // Q: "Snølaster", stored on leaving the cell
    t.dialog.SetChoices(true, true);
    formdriving::ClickCancel(&t.dialog);
    EXPECT_EQ(t.q->GetInt(LASTKB_CATEGORY), 10);
    EXPECT_EQ(t.Combinations(), 0);
}

}  // namespace
