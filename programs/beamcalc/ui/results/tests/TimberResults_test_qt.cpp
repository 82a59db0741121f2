// The timber result windows of a designed beam in the beam's three-pane frame, opened from the
// model tree: stepping between ultimate combinations past a characteristic one, the tables'
// numbers, the utilisation graph per state of the design, the section dialog 514 per mode, and
// the print-contents dialog 26001.
//
// The beam (hand values as in the engine's TimberResults_test): one simply supported span of
// 4000 mm, C24, service class 1, no national choices (gamma_M 1.3, k_cr 0.67), section 45x220
// (W = 363000 mm3); combinations U1 (1.35 g + 1.5 q = 2.04 kN/m, k_mod 0.8: M = 4.08 kNm,
// V = 4.08 kN), K (characteristic) and U2 (1.35 g = 0.54 kN/m, k_mod 0.6: M = 1.08 kNm).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/qt/BeamResultViewClasses.h"
#include "beam/ui/qt/StatBjelk3WaySplitter.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/program_settings_sandbox.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/forms/ListOrItemView.h"
#include "framework/ui/qt/forms/VxEmptyView.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tests/NavigateBarTestSupport.h"
#include "framework/ui/qt/tree/TreeCtrlEx.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviUtsRec.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/ui/results/RodOvoviResultGrafFrame.h"
#include "programs/beamcalc/ui/results/RodOvoviResultGrafView.h"
#include "programs/beamcalc/ui/results/RodOvoviUtsDial.h"
#include "programs/beamcalc/ui/results/TDetTreBjeSnittView.h"
#include "programs/beamcalc/ui/results/TFasTreBjeSnittView.h"
#include "programs/beamcalc/ui/results/TResTreBjeSnittView.h"
#include "programs/beamcalc/ui/results/TimberResultViewClasses.h"
#include "programs/beamcalc/ui/results/TreMinMaxDialog.h"
#include "statics/KombKBRec.h"
#include "statics/StavVxElem.h"
#include "statics/VxTverrElem.h"

namespace {

using navtest::ButtonEnabled;
using navtest::Press;

constexpr double kW = 45.0 * 220.0 * 220.0 / 6.0;
constexpr double kBending1 = 4.08e6 / kW / (0.8 * 24.0 / 1.3);                        // 0.761
constexpr double kBending2 = 1.08e6 / kW / (0.6 * 24.0 / 1.3);                        // 0.269
// The largest shear stress of a rectangle is 1.5 V / A, here with the width reduced by k_cr: 6120
// N / 6633 mm2 = 0.92 MPa against 0.8 * 2.5 / 1.3 = 1.54 MPa.
constexpr double kShear1 = 1.5 * 4080.0 / (0.67 * 45.0 * 220.0) / (0.8 * 2.5 / 1.3);  // 0.600

class ResultApp : public CPxtWinApp {
public:
    ResultApp() : CPxtWinApp(27, 2, 4) {}
};

// Takes a decimal comma as well as a point. Text that is no number gives 0, so an empty cell fails
// the comparison with an expected utilisation.
double Number(QString text) {
    return text.replace(',', '.').toDouble();
}

// Row 0 holds the column headings and column 0 the row headings, so values start at 1. Without a
// grid the text is empty.
std::string Cell(CSpreadControl* grid, int column, int row) {
    return grid != nullptr ? grid->GetSheet()->GetCellText(SSP_TEXT, column, row) : std::string();
}

QString Field(QWidget& dialog, const char* name) {
    auto* edit = formdriving::Control<QLineEdit>(&dialog, name);
    return edit != nullptr ? edit->text() : QString("<none>");
}

// The text of the form's field of the name; "<none>" (and a failed test) without one.
std::string FieldText(const QWidget* form, const char* name) {
    auto* field = formdriving::Control<QLineEdit>(form, name);
    return field != nullptr ? field->text().toStdString() : std::string("<none>");
}

// SetUp registers the view classes, builds the beam described above and designs it, so each test
// starts with valid results. OpenFrame is a step of its own because some tests work on a view or a
// dialog without the frame. u1, k and u2 are the indices that Combination takes. frame stays null
// until OpenFrame has run, and Select and SelectedGroup need it.
class TimberResultsUiTest : public ProgramSettingsSandbox {
protected:
    void SetUp() override {
        ProgramSettingsSandbox::SetUp();
        // A fixed decimal point, so that shown texts can be compared with those of
        // QString::number.
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        C3WaySplitterFrame::ResetShownCount();
        CVxEmptyView::RegisterViewClass();
        RegisterBeamResultViews();
        RegisterTimberResultViews();
        RegisterFormWrapperKinds();
        // Height before width, in metres: the 45x220 section.
        b = std::make_unique<TimberBeamModel>(
            std::vector<std::pair<double, double>>{{0.220, 0.045}});
        b->AddSpan(4000);
        b->SetSupport(0, Support::Free);
        b->SetSupport(1, Support::Free);
        b->SetTimber(0, 5, 0, 0);  // C24, service class 1
        b->SetSpanProfil(0, 0);
        g = b->AddTimberLoadCase("G", 1, 0);
        const int q = b->AddTimberLoadCase("Q", 2, 2, true);
        // The loads in kN/m before the factors: 1.35 * 0.4 + 1.5 * 1.0 = 2.04 for U1 and 1.35 *
        // 0.4 = 0.54 for U2. Over 4 m, q L^2 / 8 gives 4.08 and 1.08 kNm.
        b->AddUniform(g, 0, 0.4);
        b->AddUniform(q, 0, 1.0);
        u1 = b->AddCombination("U1", 0);
        b->AddEntry(u1, g, 1.35f, 0);
        b->AddEntry(u1, q, 1.5f, 1, 0.0f);
        // Type 1 is not an ultimate combination, so K gets no timber results; it is added between
        // U1 and U2 so that stepping has something to pass.
        k = b->AddCombination("K", 1);
        b->AddEntry(k, g, 1.0f, 0);
        b->AddEntry(k, q, 1.0f, 1, 0.0f);
        u2 = b->AddCombination("U2", 0);
        b->AddEntry(u2, g, 1.35f, 0);
        b->SetDesign(true);
        // A fatal failure here keeps the test body from running on a beam without results.
        ASSERT_EQ(b->Calculate(), kAllResultKinds);
        main.resize(1200, 800);
        main.show();
    }
    void TearDown() override {
        // The windows go before the model, since their views refer to its document. The list is a
        // copy, so deleting its windows does not disturb the loop.
        for (QMdiSubWindow* w : main.GetMdiArea()->subWindowList()) delete w;
        // Objects left to deleteLater are destroyed here, while the document still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame = nullptr;
        b.reset();
        ProgramSettingsSandbox::TearDown();
    }
    void OpenFrame() {
        frame = CStatBjelk3WaySplitter::Open(&main, &b->Doc());
        ASSERT_NE(frame, nullptr);
        QApplication::processEvents();
    }
    bool Select(CVxDataSource* source, int index) {
        const bool selected = frame->SelectDataGroup(source, index);
        QApplication::processEvents();
        return selected;
    }
    CVxChangeView* SelectedGroup() const {
        return frame->GetTreeView()->GetSelectedItem().GetChangeView();
    }
    CVxRecord* Combination(int i) const { return b->Combination(i); }
    CVxTverrElem* Section(double x) const { return b->Span(0)->GetSection(b->StationAt(0, x)); }

    ResultApp app;
    // Declared after app, whose address it takes, and so destroyed before it.
    CVxMDIFrameWnd main{&app};
    CScriptedMessageBox box;
    std::unique_ptr<TimberBeamModel> b;
    int g = 0, u1 = 0, k = 0, u2 = 0;
    CStatBjelk3WaySplitter* frame = nullptr;
};

TEST_F(TimberResultsUiTest, NextStepsOverTheCharacteristicCombination) {
    OpenFrame();
    struct Case {
        int group;
        const char* view;
    } const cases[] = {{6, "CTResTreBjeSnittView"}, {7, "CTDetTreBjeSnittView"}};
    // Both tables take their stepping from the same base class, so the walk from U1 to U2 and back
    // is the same; only the group number and the view class differ.
    for (const Case& c : cases) {
        ASSERT_TRUE(Select(Combination(u1), c.group)) << c.view;
        auto* view = dynamic_cast<CTreStavResultView*>(frame->GetFormPaneView());
        ASSERT_NE(view, nullptr) << c.view;
        EXPECT_EQ(CVxViewClass::GetClassName(view), c.view);
        EXPECT_EQ(view->GetCombination(), Combination(u1));
        EXPECT_FALSE(ButtonEnabled(view, kCmdGoToPrevious)) << c.view << ": U1 is the first";
        EXPECT_TRUE(ButtonEnabled(view, kCmdGoToNext)) << c.view;
        Press(view, kCmdGoToNext);
        // K has no timber results: Next reaches U2, in a table of the same kind.
        EXPECT_EQ(SelectedGroup(), Combination(u2)->GetChangeView(c.group, true)) << c.view;
        // Fetched again, as the selection may have put another view in the pane and the old
        // pointer must not be used for it.
        view = dynamic_cast<CTreStavResultView*>(frame->GetFormPaneView());
        ASSERT_NE(view, nullptr) << c.view;
        EXPECT_EQ(view->GetCombination(), Combination(u2)) << c.view;
        EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), "U2") << c.view;
        EXPECT_TRUE(ButtonEnabled(view, kCmdGoToPrevious)) << c.view;
        EXPECT_FALSE(ButtonEnabled(view, kCmdGoToNext)) << c.view << ": U2 is the last";
        Press(view, kCmdGoToPrevious);
        EXPECT_EQ(SelectedGroup(), Combination(u1)->GetChangeView(c.group, true)) << c.view;
    }
}

TEST_F(TimberResultsUiTest, TablesShowTheCombinationAndTheEnvelope) {
    OpenFrame();
    struct Case {
        const char* name;
        CVxDataSource* source;
        int group;
        std::string caption;
        double bending;  // "UtnMy", grid column 1
        double shear;    // "v'", grid column 4
    } const cases[] = {
        {"U1", Combination(u1), 6, "U1", kBending1, kShear1},
        {"U2", Combination(u2), 6, "U2", kBending2, -1},
        {"envelope", b->TimberRun(), 5, "Ekstremverdier fra alle bruddkombinasjoner", kBending1,
         kShear1},
    };
    // The envelope is expected to equal U1, which has the larger utilisation: 0.761 against 0.269
    // in bending.
    for (const Case& c : cases) {
        ASSERT_TRUE(Select(c.source, c.group)) << c.name;
        auto* view = dynamic_cast<CTResTreBjeSnittView*>(frame->GetFormPaneView());
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), c.caption) << c.name;
        CSpreadControl* grid = view->GetGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Cell(grid, 0, 0), "Felt");
        EXPECT_EQ(Cell(grid, 1, 0).substr(0, 5), "UtnMy");
        // The tolerance is half a unit of the second decimal, so a cell rounded to two decimals
        // passes: 0.76 for 0.761.
        EXPECT_NEAR(Number(QString::fromStdString(Cell(grid, 1, 1))), c.bending, 0.005) << c.name;
        // The -1 of U2 marks a value that is not checked here.
        if (c.shear > 0) {
            EXPECT_NEAR(Number(QString::fromStdString(Cell(grid, 4, 1))), c.shear, 0.005) << c.name;
        }
    }
    // The envelope table has no combination to edit.
    auto* view = dynamic_cast<CTResTreBjeSnittView*>(frame->GetFormPaneView());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ButtonEnabled(view, kCmdEditRecord));
    // An input change: no rows and no caption are left of the design.
    b->AddUniform(g, 0, 0.1);
    // The input change has cleared the document's flags. The message is then handed to the view
    // directly, and its Bind drops both the main source and the caption.
    ASSERT_EQ(b->Doc().GetStatusFlags(), 0);
    view->OnMessage(WM_VX_DOCFLAGS, 0, 0);
    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_EQ(FieldText(view->GetForm(), "combinationEdit"), "");
}

TEST_F(TimberResultsUiTest, StrengthTableOfACombination) {
    OpenFrame();
    ASSERT_TRUE(Select(Combination(u1), 8));
    auto* view = dynamic_cast<CTFasTreBjeSnittView*>(frame->GetFormPaneView());
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = view->GetGrid();
    ASSERT_NE(grid, nullptr);
    struct Case {
        int column;
        const char* symbol;
        double value;  // MPa, k_mod 0.8, gamma_M 1.3
    } const cases[] = {{1, "f.m,y,d", 0.8 * 24 / 1.3},
                       {4, "f.c,0,d", 0.8 * 21 / 1.3},
                       {5, "f.v,d", 0.8 * 2.5 / 1.3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(grid, c.column, 0).substr(0, std::string(c.symbol).size()), c.symbol);
        // The strengths are shown with one decimal ("%.1f").
        EXPECT_EQ(QString::fromStdString(Cell(grid, c.column, 1)), QString::number(c.value, 'f', 1))
            << c.symbol;
    }
}

// The graph view stands alone here, without frame or tree, so objects and messages are handed to
// it directly. One view goes through the states in turn, which also shows that the curves come
// back for U2 after K has emptied it.
TEST_F(TimberResultsUiTest, GraphFollowsTheCombinationAndTheDesign) {
    CRodOvoviResultGrafView view(&b->Doc());
    view.resize(800, 600);
    auto figures = [&view] { return view.Geometry().GetFigures().size(); };
    struct Case {
        const char* name;
        CVxDataSource* object;
        std::size_t figures;
    } const cases[] = {
        {"U1", Combination(u1), 4u},
        {"K, characteristic", Combination(k), 0u},
        {"U2", Combination(u2), 4u},
        {"envelope", b->TimberRun(), 4u},
    };
    for (const Case& c : cases) {
        view.OnSelectObject(c.object);
        EXPECT_EQ(figures(), c.figures) << c.name;
        // The curve view's fitting: the 4 m beam with 11 % of it each side across the width
        // (x from -440 to 4440), the four figures over the height, at zoom 1.
        float stacked = 0;
        for (const auto& each : view.Geometry().GetFigures()) {
            EXPECT_FLOAT_EQ(each->GetWorldOffset().x, 440) << c.name;
            EXPECT_FLOAT_EQ(each->GetWorldSize().cx, 4880) << c.name;
            stacked += each->GetViewSize().cy;
        }
        // K leaves no figures, so there is no zoom or height to compare.
        if (c.figures != 0) {
            EXPECT_FLOAT_EQ(view.Geometry().GetZoom(), 1.0f) << c.name;
            const float unit = view.Geometry().GetUnitsPerPixelAtZoomOne().cy;
            // World height divided by units per pixel gives pixels: the four figures together must
            // fill the viewport's height less one pixel, to within half a pixel.
            EXPECT_NEAR(stacked / unit, view.maximumViewportSize().height() - 1, 0.5) << c.name;
        }
    }
    // An input change loses bit 8: the curves go; the next design brings them back in the same
    // view.
    b->AddUniform(g, 0, 0.1);
    ASSERT_FALSE(b->Doc().AreDesignResultsValid());
    view.OnMessage(WM_VX_DOCFLAGS, 0, 0);
    EXPECT_EQ(figures(), 0u);
    ASSERT_EQ(b->Calculate(), kAllResultKinds);
    // The run record was the last object selected, so the curves that return are those of the
    // envelope.
    view.OnMessage(WM_VX_DOCFLAGS, 0, 0);
    EXPECT_EQ(figures(), 4u);
}

// Midspan has the largest moment of the uniformly loaded beam, so the fields must show the hand
// values: 0.76 for the envelope and 0.27 for U2. With the characteristic combination the
// utilisation stays empty, while the section's distance is shown all the same.
TEST_F(TimberResultsUiTest, SectionDialogBindsByMode) {
    CVxTverrElem* middle = Section(2000);
    ASSERT_NE(middle, nullptr);
    struct Case {
        const char* name;
        int mode;
        CVxRecord* combination;
        QString bending;  // field 3352, "%.2f"
    } const cases[] = {
        {"envelope (mode 0)", 0, nullptr, QString::number(kBending1, 'f', 2)},
        {"U2 (mode -1)", -1, Combination(u2), QString::number(kBending2, 'f', 2)},
        {"characteristic binds nothing", -1, Combination(k), ""},
    };
    for (const Case& c : cases) {
        CTreMinMaxDialog dialog(middle, 0, c.mode, c.combination);
        dialog.SetDocument(&b->Doc());
        ASSERT_TRUE(dialog.OnInitDialog()) << c.name;
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Snittkrefter");
        EXPECT_EQ(Field(dialog, "sectionDistanceEdit"), "2000") << c.name;
        EXPECT_EQ(Field(dialog, "momentYAndLateralBucklingUtilisationEdit"), c.bending) << c.name;
        // An empty expected text and a missing source must go together, so a bound source that
        // shows nothing fails as well.
        EXPECT_EQ(dialog.GetUtilisationInfo().GetMainSource() == nullptr, c.bending.isEmpty())
            << c.name;
    }
}

TEST_F(TimberResultsUiTest, ClickOnTheGraphOpensTheSectionDialog) {
    OpenFrame();
    ASSERT_TRUE(Select(b->TimberRun(), 5));
    auto* view = dynamic_cast<CRodOvoviResultGrafView*>(frame->GetGraphicPane());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Geometry().GetFigures().size(), 4u);
    view->viewport()->repaint();
    // The figures share the same x range, so the first one will do for finding midspan.
    auto* figure = dynamic_cast<CMinMaxFigure*>(view->Geometry().GetFigures().front().get());
    ASSERT_NE(figure, nullptr);
    const POINT point = figure->WorldToDevice(CVxPoint(2000, 0));
    QString caption, bending;
    // The click opens a modal dialog and returns only when that has closed, so the reader is
    // queued beforehand and runs in the dialog's event loop. It has to close the dialog itself, or
    // the test would hang. If no dialog opens, both strings stay empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            caption = dialog->windowTitle();
            bending = Field(*dialog, "momentYAndLateralBucklingUtilisationEdit");
            formdriving::Escape(dialog);
        }
    });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(point.x, point.y));
    EXPECT_EQ(caption, "Snittkrefter");
    EXPECT_EQ(bending, QString::number(kBending1, 'f', 2));  // 0.76 at midspan

    // A picture of the graph, for a look.
    const char* dir = std::getenv("VX_SCREENSHOT_DIR");
    // Saved only when the environment variable is set; no check depends on the picture.
    if (dir != nullptr) frame->grab().save(QString(dir) + "/timber_utilisation_graph.png");
}

TEST_F(TimberResultsUiTest, PrintContentsOkIsOneUndoAction) {
    CRodOvoviUtsDial dialog;
    dialog.SetDocument(&b->Doc());
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.show();
    CTreeCtrlEx* tree = dialog.GetTree();
    ASSERT_NE(tree, nullptr);
    const HTREEITEM envelope = dialog.FindItem("Utnyttelser");
    ASSERT_NE(envelope, 0u);
    EXPECT_TRUE(tree->GetItemCheck(envelope));  // chosen by default
    // The ultimate combinations only, each with its three parts.
    EXPECT_NE(dialog.FindItem("Kombinasjon: U1"), 0u);
    EXPECT_NE(dialog.FindItem("Kombinasjon: U2"), 0u);
    EXPECT_EQ(dialog.FindItem("Kombinasjon: K"), 0u);
    const HTREEITEM u2Item = dialog.FindItem("Kombinasjon: U2");
    // Searched below U2's own item, since U1 has parts with the same names.
    const HTREEITEM curves = dialog.FindItem("Kurver for utnyttelse", u2Item);
    ASSERT_NE(curves, 0u);
    EXPECT_NE(dialog.FindItem("Detaljer", u2Item), 0u);
    EXPECT_NE(dialog.FindItem("Dimensjonerende fastheter", u2Item), 0u);
    EXPECT_FALSE(tree->GetItemCheck(curves));

    // Two settings are changed before OK, so that the undo count tells one action for the whole
    // dialog from one action per setting.
    tree->SetItemCheck(envelope, false);
    tree->SetItemCheck(curves, true);
    CVxUndoList& undo = b->Doc().GetUndoList();
    const int before = undo.GetUndoCount();
    formdriving::ClickOk(&dialog);
    auto* settings = DynamicDowncast<CRodOvoviUtsRec>(FindReportSettings(b->TimberRun()));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_utilisations, 0);
    EXPECT_EQ(settings->PrintsCurves(u2), 1);
    EXPECT_EQ(undo.GetUndoCount(), before + 1);
    ASSERT_TRUE(undo.Undo());
    // The record found before the undo is read again: both values must be back at their defaults,
    // utilisations on and U2's curves off.
    EXPECT_EQ(settings->m_utilisations, 1);
    EXPECT_EQ(settings->PrintsCurves(u2), 0);
}

}  // namespace
