// beamcalc's real main window driven end to end as a user drives it, in the statics model
// ("Statikkbjelke"), in a temporary home: two 6 m spans under 10 kN/m made in the editor and the
// forms, a calculation, the result tables and curves, the printout, saving and reopening, and a
// change undone and calculated again.
//
// Hand-checked numbers (two equal spans L = 6 m, q = 10 kN/m, load factors 1.0):
//   moment over the middle support  q L^2 / 8 = 10 * 36 / 8 = 45 kNm
//   reactions  3 q L / 8 = 22.5 kN at the ends, 10 q L / 8 = 75 kN in the middle
//   span maximum  9 q L^2 / 128 = 25.3 kNm (at x = 3 L / 8 = 2.25 m)
//   largest deflection  q L^4 / (185 EI) = 0.00542 q L^4 / EI (at x = 0.4215 L)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/qt/BjeBerDial.h"
#include "beam/ui/qt/EnkLastKBProp.h"
#include "beam/ui/qt/FeltKreftKBAlfaView.h"
#include "beam/ui/qt/ForskyFeltKBAlfaView.h"
#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/KnuteOpplKBGrafView.h"
#include "beam/ui/qt/KombGenererDial.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/LastKBAlfaView.h"
#include "beam/ui/qt/MinMaxDialog.h"
#include "beam/ui/qt/OpplKKreftKBAlfaView.h"
#include "beam/ui/qt/ResultFormSupport.h"
#include "beam/ui/qt/StaBjeUtsDial.h"
#include "beam/ui/qt/TKombKBSnittAlfaView.h"
#include "beam/ui/qt/TKombKBSnittGrafView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/qt/EndreGrenserDialog.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/ListOrItemView.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombKBRec.h"
#include "statics/KombVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TGeomVxRec.h"

namespace {

using formdriving::IsChecked;
using formdriving::SetChecked;
using tabletest::Click;
using tabletest::ClickOk;
using tabletest::Control;
using tabletest::OnModal;

class StaticsAcceptance : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    struct Cell {
        int column, row;
        const char* text;
    };
    // Opens the combination list and presses its generate button: in the dialog that opens,
    // ultimate and serviceability combinations are chosen as asked and the cells typed into the
    // load-case grid before OK. Answers how many times the dialog was shown (-1: no list).
    int GenerateCombinations(bool ultimate, bool serviceability,
                             std::initializer_list<Cell> cells) {
        if (!Command(kCmdCombinations)) return -1;
        QWidget* list = Frame()->GetFormPaneView();
        if (Control<QAbstractButton>(list, "generateCombinationsButton") == nullptr) return -1;
        int generated = 0;
        OnModal<CKombGenererDial>([&](CKombGenererDial* d) {
            ++generated;
            SetChecked(d, "ultimateCombinationsCheck", ultimate);
            SetChecked(d, "serviceabilityCombinationsCheck", serviceability);
            for (const Cell& c : cells) TypeCell(d->GetGrid(), c.column, c.row, c.text);
            Click(d, "okButton");
        });
        Click(list, "generateCombinationsButton");
        QApplication::processEvents();
        return generated;
    }
};

TEST_F(StaticsAcceptance, TwoSpansUnderAUniformLoadFromInputToPrintout) {
    ASSERT_TRUE(StartProgram());

    // ---- File New, "Statikkbjelke" ----
    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    ASSERT_EQ(Beam()->GetProgramType(), 0);

    // ---- material: density 0 ----
    ASSERT_TRUE(Command(kCmdMaterial));
    auto* density = Control<QLineEdit>(Frame()->GetFormPaneView(), "densityEdit");
    ASSERT_NE(density, nullptr);
    // Below the user's lower limit (100): the limits dialog comes, the limit goes down to 0.
    int limitDialogs = 0;
    OnModal<CEndreGrenserDialog>([&](CEndreGrenserDialog* d) {
        ++limitDialogs;
        SetChecked(d, "userMinimumCheck", true);
        auto* userMinimum = Control<QLineEdit>(d, "userMinimumEdit");
        ASSERT_NE(userMinimum, nullptr);
        userMinimum->setText("0");
        Click(d, "okButton");
    });
    density->setFocus();
    density->selectAll();
    QTest::keyClicks(density, "0");
    QTest::keyClick(density, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(limitDialogs, 1);
    EXPECT_EQ(Beam()->Materials()->GetAt(0)->GetFloat(GENMAT_DENSITY), 0.0f);

    // ---- a section from "Nytt tverrsnitt" ----
    const int sectionsBefore = Beam()->Geometries()->GetCount();
    ASSERT_TRUE(TreeCommand(kCmdNewSection));
    ASSERT_EQ(Beam()->Geometries()->GetCount(), sectionsBefore + 1);

    // ---- two 6 m spans by clicks in the editor ----
    DrawSpans({6000, 12000});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Beam()->Members()->GetCount(), 2);
    for (int span = 0; span < 2; ++span)
        EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(span)->GetFloat(STAV_LENGTH), 6000) << span;

    // ---- a load case with a uniform load on each span, both 10 kN/m in one dialog 228 ----
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    ASSERT_EQ(Beam()->LoadCases()->GetCount(), 1);
    auto* loadCase = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(0));
    ASSERT_NE(loadCase, nullptr);
    ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
    QApplication::processEvents();
    ASSERT_NE(Editor(), nullptr);
    EditorTool(kCmdToolUniformLoad);
    const CLoadFigure& loadFigure = *Editor()->GetLoadFigure();
    QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loadFigure, 3000, 600));
    QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loadFigure, 9000, 600));
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 2);
    EditorTool(kCmdToolSelect);
    QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loadFigure, 3000, 600));
    QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      At(loadFigure, 9000, 600));
    int dialogs228 = 0;
    OnModal<CEnkLastKBProp>([&](CEnkLastKBProp* d) {
        ++dialogs228;
        auto* q1 = Control<QLineEdit>(d, "intensity1Edit");
        ASSERT_NE(q1, nullptr);
        q1->selectAll();
        QTest::keyClicks(q1, "10");
        ClickOk(d);
    });
    QTest::mouseDClick(Editor()->viewport(), Qt::LeftButton, {}, At(loadFigure, 9000, 600));
    QApplication::processEvents();
    EXPECT_EQ(dialogs228, 1);
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(loadCase->GetLoads()->GetAt(i)->GetFloat(ENKLAST_Q1), 10) << i;

    // ---- an ultimate combination typed into its entry grid, factors 1.0 ----
    ASSERT_TRUE(TreeCommand(kCmdNewCombination));
    ASSERT_EQ(Beam()->Combinations()->GetCount(), 1);
    CVxRecord* uls = Beam()->Combinations()->GetAt(0);
    EXPECT_EQ(uls->GetInt(KOMB_TYPE), 0);
    ASSERT_TRUE(Frame()->SelectDataGroup(uls, 0));
    QApplication::processEvents();
    auto* combinationForm = dynamic_cast<CKombKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(combinationForm, nullptr);
    CSpreadControl* entries = combinationForm->GetEntryGrid();
    const QString caseName = QString::fromStdString(loadCase->GetText(LAST_NAME));
    TypeCell(entries, 1, 1, caseName);
    TypeCell(entries, 3, 1, "1.00");
    TypeCell(entries, 4, 1, "1.00");
    EXPECT_EQ(CellText(entries, 1, 1), caseName.toStdString());
    EXPECT_EQ(CellText(entries, 3, 1), "1.00");
    EXPECT_EQ(CellText(entries, 4, 1), "1.00");

    // ---- serviceability combinations generated (dialog 180), the load case as "Egenvekt" ----
    EXPECT_EQ(GenerateCombinations(false, true, {{2, 1, "Egenvekt"}}), 1);
    // One permanent case: the generated serviceability combination is the quasi-permanent one.
    ASSERT_EQ(Beam()->Combinations()->GetCount(), 2);
    EXPECT_EQ(Beam()->Combinations()->GetAt(1)->GetText(KOMB_NAME), "Tilnærmet permanent");
    EXPECT_EQ(Beam()->Combinations()->GetAt(1)->GetInt(KOMB_TYPE), 3);
    EXPECT_EQ(loadCase->GetInt(LASTKB_CATEGORY), 1);

    // ---- calculate (dialog 220): the result branch and the summary (1310) ----
    int settingsDialogs = 0;
    OnModal<CStaBjeBerDial>([&](CStaBjeBerDial* d) {
        ++settingsDialogs;
        EXPECT_TRUE(IsChecked(d, "staticsCheck"));
        SetChecked(d, "displacementsCheck", true);
        ClickOk(d);
    });
    ASSERT_TRUE(Command(kCmdCalculate));
    EXPECT_EQ(settingsDialogs, 1);
    ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections));
    CTreeViewEx* tree = Frame()->GetTreeView();
    const CTreeItemRef results = tree->GetRootItem().Find(
        [](const CTreeItemRef& i) { return i.GetText() == "Statikkresultater"; });
    EXPECT_FALSE(results.IsNull());
    auto* summary = dynamic_cast<CFeltKreftKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(GetFormFieldText(summary->GetForm(), 1141), LoadString(1310));
    // Over the middle support 45 kNm at both span ends; the span maximum 25.3 kNm at 2.25 m,
    // found within the section spacing (the table's stations): q dx^2 / 2 of the distance.
    const auto summaryRows = [&] {
        std::vector<std::string> rows;
        for (int row = 1; row <= 2; ++row) {
            std::string line;
            for (int c = 1; c <= 6; ++c) line += CellText(summary->GetGrid(), c, row) + "|";
            rows.push_back(line);
        }
        return rows;
    };
    const std::vector<std::string> firstNumbers = summaryRows();
    for (int row = 1; row <= 2; ++row) {
        const double x = Number(CellText(summary->GetGrid(), 1, row)) / 1000;
        const double spanMax = Number(CellText(summary->GetGrid(), 2, row));
        const double distance = std::abs(x - (row == 1 ? 2.25 : 3.75));
        EXPECT_LE(distance, 0.3) << row;
        EXPECT_NEAR(spanMax, 25.3125, 10 * distance * distance / 2 + 0.05) << row;
    }
    EXPECT_NEAR(Number(CellText(summary->GetGrid(), 6, 1)), -45.0, 0.05);
    EXPECT_NEAR(Number(CellText(summary->GetGrid(), 4, 2)), -45.0, 0.05);
    EXPECT_NEAR(Number(CellText(summary->GetGrid(), 3, 1)), 22.5, 0.05);
    EXPECT_NEAR(Number(CellText(summary->GetGrid(), 5, 1)), -37.5, 0.05);

    // ---- support forces: 22.5, 75, 22.5 kN ----
    ASSERT_TRUE(Command(kCmdSupportForces));
    auto* supports = dynamic_cast<COpplKKreftKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(supports, nullptr);
    const double reactions[] = {22.5, 75.0, 22.5};
    for (int row = 1; row <= 3; ++row)
        EXPECT_NEAR(Number(CellText(supports->GetGrid(), 1, row)), reactions[row - 1], 0.05) << row;

    // ---- deflections: 0.00542 q L^4 / EI ----
    ASSERT_TRUE(Command(kCmdDeflections));
    auto* deflections = dynamic_cast<CForskyFeltKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(deflections, nullptr);
    // The section of "Nytt tverrsnitt" and the material: E in MPa, I in mm4; q = 10 N/mm.
    const double e = Beam()->Materials()->GetAt(0)->GetFloat(GENMAT_E);
    const double i = Beam()
                         ->Geometries()
                         ->GetAt(Beam()->Geometries()->GetCount() - 1)
                         ->GetFloat(TGEOMKB_INERTIA);
    ASSERT_GT(e * i, 0);
    const double qL4 = 10.0 * std::pow(6000.0, 4);
    for (int span = 0; span < 2; ++span) {
        int column = -1;
        CVxRecord* record = deflections->GetGrid()->GetSpreadInfo()->GetCellRecord(1, span, column);
        ASSERT_NE(record, nullptr) << span;
        // Stored downwards negative; the table shows the sag as a positive number.
        const double fmax = -record->GetFloat(column);
        // The largest of the section points; near the peak the line is flat, so within 1 %.
        EXPECT_NEAR(fmax * e * i / qL4, 0.00542, 0.00542 * 0.01) << span;
        EXPECT_EQ(CellText(deflections->GetGrid(), 2, span + 1), VxFormat("%.1f", fmax)) << span;
    }

    // ---- the section-force table of span 1, Next to span 2 ----
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam()->Members()->GetAt(0), 0));
    QApplication::processEvents();
    auto* sectionTable = dynamic_cast<CTKombKBSnittAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(sectionTable, nullptr);
    EXPECT_EQ(GetFormFieldText(sectionTable->GetForm(), 1032), "1");
    for (QAction* action : sectionTable->GetNavigateBar()->actions())
        if (action->property("vxId").toUInt() == kCmdGoToNext) action->trigger();
    QApplication::processEvents();
    EXPECT_EQ(GetFormFieldText(sectionTable->GetForm(), 1032), "2");

    // ---- a click on a curve opens dialog 219 ----
    auto* curves = dynamic_cast<CTKombKBSnittGrafView*>(Frame()->GetGraphicPane());
    ASSERT_NE(curves, nullptr);
    CMinMaxFigure* curve = nullptr;
    for (const auto& figure : curves->Geometry().GetFigures())
        if (auto* f = dynamic_cast<CMinMaxFigure*>(figure.get()); f != nullptr && curve == nullptr)
            curve = f;
    ASSERT_NE(curve, nullptr);
    curves->viewport()->repaint();
    int dialogs219 = 0;
    OnModal<CStaMinMaxDialog>([&](CStaMinMaxDialog* d) {
        ++dialogs219;
        EXPECT_EQ(d->GetTemplateId(), 219);
        ClickOk(d);
    });
    const POINT onCurve = curve->WorldToDevice(CVxPoint(9000, 0));
    QTest::mouseClick(curves->viewport(), Qt::LeftButton, {}, QPoint(onCurve.x, onCurve.y));
    QApplication::processEvents();
    EXPECT_EQ(dialogs219, 1);

    // ---- "Enorm Utskrift" and "Liten Utskrift": the preview walked, each printout as PDF,
    // clean enough to hand in ----
    const std::string pdf =
        CheckedPrintout<CStaBjeUtsDial>("hugePrintButton", "beamcalc-statics-full", /*figures=*/5);
    const QString printed = PdfText(pdf);
    EXPECT_TRUE(printed.contains("Statikk for kontinuerlig bjelke"));
    EXPECT_TRUE(printed.contains("Fortegnsregler"));
    // The page header's date and time under the C locale of the tests: the Norwegian date and a
    // 24-hour clock without a suffix.
    static const QRegularExpression stamp(R"(\b\d{2}\.\d{2}\.\d{4}\s+\d{2}:\d{2}:\d{2}\b)");
    EXPECT_TRUE(stamp.match(printed).hasMatch()) << printed.left(300).toStdString();
    EXPECT_FALSE(printed.contains("AM"));
    EXPECT_FALSE(printed.contains("PM"));
    CheckedPrintout<CStaBjeUtsDial>("smallPrintButton", "beamcalc-statics-short", /*figures=*/0);

    // ---- save, close, reopen from the recent list: the same tree and texts ----
    const std::vector<std::string> treeBefore = TreeTexts();
    const std::string path = Path("bjelke.vxr");
    ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(path));
    EXPECT_EQ(TreeTexts(), treeBefore);
    ASSERT_TRUE(Command(kCmdSectionForceSummary));
    summary = dynamic_cast<CFeltKreftKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summaryRows(), firstNumbers);

    // ---- a span length changed in the grid: the results go; Undo brings the length back,
    // not the results; calculating again gives the same numbers ----
    ASSERT_TRUE(Command(kCmdMainGeometry));
    auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(CellText(geometry->GetMemberGrid(), 1, 1), "6000");
    TypeCell(geometry->GetMemberGrid(), 1, 1, "5000");
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 5000);
    EXPECT_EQ(Doc()->GetValidResults() & (kResultStatics | kResultDeflections), 0);
    const auto hasResults = [&] { return TreeHas("Statikkresultater"); };
    EXPECT_FALSE(hasResults());
    // Out of date, the old results show nowhere as numbers: no result table that a command opens
    // shows a value and no curve stands beside it, and the printout says "Ikke beregnet" under
    // "Statikkresultater" where the results stood.
    const auto expectNoResultsShown = [&](const char* when) {
        for (unsigned command : {kCmdSectionForceSummary, kCmdSupportForces, kCmdDeflections}) {
            ASSERT_TRUE(Command(command)) << when << " " << command;
            QWidget* pane = Frame()->GetFormPaneView();
            CSpreadControl* grid = nullptr;
            if (auto* view = dynamic_cast<CFeltKreftKBAlfaView*>(pane)) grid = view->GetGrid();
            if (auto* view = dynamic_cast<COpplKKreftKBAlfaView*>(pane)) grid = view->GetGrid();
            if (auto* view = dynamic_cast<CForskyFeltKBAlfaView*>(pane)) grid = view->GetGrid();
            // Without results the command opens no table, or one without values.
            if (grid == nullptr) continue;
            EXPECT_EQ(FilledCells(grid), std::vector<std::string>{}) << when << " " << command;
            if (auto* curves = dynamic_cast<CTKombKBSnittGrafView*>(Frame()->GetGraphicPane())) {
                EXPECT_TRUE(curves->Geometry().GetFigures().empty()) << when << " " << command;
            }
        }
        const std::string text = PrintedText();
        EXPECT_NE(text.find("Statikkresultater\nIkke beregnet\n"), std::string::npos) << when;
        EXPECT_EQ(text.find("Fortegnsregler"), std::string::npos) << when;
    };
    expectNoResultsShown("after the edit");
    // Undo takes the length back with the status word of the moment the edit began: the
    // results stood for this very input, so they stand again, unchanged.
    ASSERT_TRUE(Command(kCmdEditUndo));
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 6000);
    EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections));
    EXPECT_TRUE(hasResults());
    ASSERT_TRUE(Command(kCmdSectionForceSummary));
    summary = dynamic_cast<CFeltKreftKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summaryRows(), firstNumbers);
    {
        // Redone while the table and its curves are in view: their numbers go where they stand.
        QPointer<QWidget> shown = summary;
        QPointer<CTKombKBSnittGrafView> curves =
            dynamic_cast<CTKombKBSnittGrafView*>(Frame()->GetGraphicPane());
        ASSERT_FALSE(curves.isNull());
        EXPECT_FALSE(curves->Geometry().GetFigures().empty());
        ASSERT_TRUE(Command(kCmdEditRedo));
        EXPECT_EQ(Doc()->GetValidResults() & (kResultStatics | kResultDeflections), 0);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(Frame()->GetFormPaneView(), shown.data());
        EXPECT_EQ(FilledCells(summary->GetGrid()), std::vector<std::string>{});
        ASSERT_FALSE(curves.isNull());
        EXPECT_TRUE(curves->Geometry().GetFigures().empty());
        expectNoResultsShown("after a redo");
        ASSERT_TRUE(Command(kCmdEditUndo));
        EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections));
    }
    // Changed again: gone again; calculating gives the same numbers as the first time.
    ASSERT_TRUE(Command(kCmdMainGeometry));
    geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(geometry, nullptr);
    TypeCell(geometry->GetMemberGrid(), 1, 1, "5000");
    EXPECT_FALSE(hasResults());
    TypeCell(geometry->GetMemberGrid(), 1, 1, "6000");
    EXPECT_FALSE(hasResults());
    OnModal<CStaBjeBerDial>([](CStaBjeBerDial* d) { ClickOk(d); });
    ASSERT_TRUE(Command(kCmdCalculate));
    EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections));
    EXPECT_TRUE(hasResults());
    summary = dynamic_cast<CFeltKreftKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summaryRows(), firstNumbers);
    // The printout has its results again.
    {
        const std::string text = PrintedText();
        EXPECT_NE(text.find("Fortegnsregler"), std::string::npos);
        EXPECT_EQ(text.find("Ikke beregnet"), std::string::npos);
    }

    Doc()->SetModifiedFlag(false);
    m_app->ExitInstance();
}

// A richer beam typed into the forms and grids as a user types it: a 1.5 m cantilever at the
// start, spans of 5 m and 4 m, a fixed end; two load cases with uniform loads, point loads and a
// moment close to the supports; the ultimate and serviceability combinations generated;
// calculated and printed in full and short, each printout clean enough to hand in (no word over
// another, inside figures included, and none off the page).
TEST_F(StaticsAcceptance, CantileverFixedEndAndLoadsNearSupportsPrintClean) {
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(NewDocument("statics"));
    ASSERT_TRUE(TreeCommand(kCmdNewSection));

    // ---- the spans typed into the span grid, the end supports chosen in the support grid ----
    ASSERT_TRUE(Command(kCmdMainGeometry));
    auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(geometry, nullptr);
    const char* lengths[] = {"1500", "5000", "4000"};
    for (int row = 1; row <= 3; ++row)
        TypeCell(geometry->GetMemberGrid(), 1, row, lengths[row - 1]);
    ASSERT_EQ(Beam()->Members()->GetCount(), 3);
    ASSERT_EQ(Beam()->Nodes()->GetCount(), 4);
    TypeCell(geometry->GetNodeGrid(), 2, 1, "Utkrager");
    TypeCell(geometry->GetNodeGrid(), 2, 4, "Innspent");
    EXPECT_EQ(CellText(geometry->GetNodeGrid(), 2, 1), "Utkrager");
    EXPECT_EQ(CellText(geometry->GetNodeGrid(), 2, 2), "Fri");
    EXPECT_EQ(CellText(geometry->GetNodeGrid(), 2, 4), "Innspent");
    EXPECT_EQ(CellText(geometry->GetNodeGrid(), 1, 4), "10500");

    // ---- two load cases, their loads typed row by row into the load grid: span, type, x1,
    // value ----
    struct Load {
        const char* span;
        const char* type;
        const char* x1;  // nullptr: a uniform load has none
        const char* value;
    };
    struct Case {
        const char* name;
        std::vector<Load> loads;
    };
    const std::vector<Case> cases = {
        {"Egenlast",
         {{"1", "Jevn last", nullptr, "2"},
          {"2", "Jevn last", nullptr, "2"},
          {"3", "Jevn last", nullptr, "2"},
          {"2", "Punktlast", "250", "12"},
          {"3", "Momentlast", "200", "6"}}},
        {"Nyttelast",
         {{"1", "Punktlast", "200", "8"},
          {"2", "Jevn last", nullptr, "4"},
          {"3", "Punktlast", "3800", "10"}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(TreeCommand(kCmdNewLoadCase)) << c.name;
        const bool namedInTree = NameNewTreeItem(c.name);
        auto* loadCase = DynamicDowncast<CLastKBRec>(
            Beam()->LoadCases()->GetAt(Beam()->LoadCases()->GetCount() - 1));
        ASSERT_NE(loadCase, nullptr) << c.name;
        ASSERT_TRUE(Frame()->SelectDataGroup(loadCase, 0));
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastKBAlfaView*>(Frame()->GetFormPaneView());
        ASSERT_NE(form, nullptr) << c.name;
        if (!namedInTree || loadCase->GetText(LAST_NAME) != c.name)
            TypeField(form, "nameEdit", c.name);
        EXPECT_EQ(loadCase->GetText(LAST_NAME), c.name);
        CSpreadControl* grid = form->GetLoadGrid();
        for (std::size_t i = 0; i < c.loads.size(); ++i) {
            const Load& l = c.loads[i];
            const int row = static_cast<int>(i) + 1;
            TypeCell(grid, 1, row, l.span);
            TypeCell(grid, 2, row, l.type);
            if (l.x1 != nullptr) TypeCell(grid, 3, row, l.x1);
            TypeCell(grid, 4, row, l.value);
            ASSERT_EQ(loadCase->GetLoads()->GetCount(), row) << c.name << " " << row;
            CVxRecord* load = loadCase->GetLoads()->GetAt(row - 1);
            EXPECT_EQ(load->GetLink(ENKLAST_MEMBER),
                      Beam()->Members()->GetAt(std::atoi(l.span) - 1))
                << c.name << " " << row;
            EXPECT_EQ(CellText(grid, 2, row), l.type) << c.name << " " << row;
            if (l.x1 != nullptr) {
                EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_X1), std::atof(l.x1)) << c.name << row;
            }
            EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), std::atof(l.value)) << c.name << row;
        }
    }
    ASSERT_EQ(Beam()->LoadCases()->GetCount(), 2);

    // ---- the combinations generated (dialog 180), ultimate and serviceability: the first case
    // as "Egenvekt", the second as "B: Kontorer", dominant ----
    EXPECT_EQ(
        GenerateCombinations(true, true, {{2, 1, "Egenvekt"}, {2, 2, "B: Kontorer"}, {3, 2, "Ja"}}),
        1);
    const int combinations = Beam()->Combinations()->GetCount();
    EXPECT_GE(combinations, 3);
    bool ultimate = false, serviceability = false;
    for (int i = 0; i < combinations; ++i) {
        const int type = Beam()->Combinations()->GetAt(i)->GetInt(KOMB_TYPE);
        ultimate = ultimate || type == 0;
        serviceability = serviceability || (type >= 1 && type <= 3);
    }
    EXPECT_TRUE(ultimate);
    EXPECT_TRUE(serviceability);

    // ---- calculate ----
    OnModal<CStaBjeBerDial>([](CStaBjeBerDial* d) {
        SetChecked(d, "displacementsCheck", true);
        ClickOk(d);
    });
    ASSERT_TRUE(Command(kCmdCalculate));
    ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections));

    // ---- "Enorm Utskrift" and "Liten Utskrift", each to PDF and checked ----
    const std::string pdf = CheckedPrintout<CStaBjeUtsDial>(
        "hugePrintButton", "beamcalc-statics-rich-full", /*figures=*/5);
    const QString printed = PdfText(pdf);
    for (const char* name : {"Egenlast", "Nyttelast", "Fortegnsregler"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(name))) << name;
    CheckedPrintout<CStaBjeUtsDial>("smallPrintButton", "beamcalc-statics-rich-short",
                                    /*figures=*/0);

    Doc()->SetModifiedFlag(false);
    m_app->ExitInstance();
}

}  // namespace
