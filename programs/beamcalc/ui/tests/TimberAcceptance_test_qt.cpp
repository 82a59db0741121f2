// beamcalc's real main window driven end to end as a user drives it, in the timber model
// ("Didarevez"), in a temporary home: the annex, a C24 beam of one 4 m span sized through a table
// from 45x145, two load cases and two combinations made in the editor and the forms, the design,
// its tables, graph and section dialog, the printout, saving and reopening, and a changed load
// undone and calculated again, with what the tables, graph and printout show while the results
// are out of date.
//
// Hand-checked numbers (annex without national choices: gamma_M 1.3, k_cr 0.67; C24: f_m,k 24,
// f_v,k 2.5, E_0,mean 11000 MPa; service class 1; ultimate 1.35 x 0.4 + 1.5 x 1.0 = 2.04 kN/m,
// class B: k_mod 0.8, f_m,d = 0.8 x 24 / 1.3 = 14.769 MPa, f_v,d = 0.8 x 2.5 / 1.3 = 1.5385 MPa):
//   M = 2.04 x 4^2 / 8 = 4.08 kNm at midspan, V = 2.04 x 4 / 2 = 4.08 kN at the supports
//   45x145: 4.08e6 / 157687.5 = 25.87 MPa (1.75); 45x170: 18.82 MPa (1.27);
//   45x195 (W = 285187.5 mm3): 14.306 MPa, 14.306 / 14.769 = 0.97, the first that holds
//   shear on 45x195: 1.5 x 4080 / (0.67 x 45 x 195) = 1.0406 MPa, / 1.5385 = 0.68
//   characteristic 1.4 kN/m: 5 q L^4 / (384 E I) = 5 x 1.4 x 4000^4 / (384 x 11000 x 27.806e6)
//   = 15.26 mm (I = 45 x 195^3 / 12 = 27.806e6 mm4)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/LoadFigure.h"
#include "beam/ui/MinMaxFigure.h"
#include "beam/ui/qt/BeamInputViews.h"
#include "beam/ui/qt/EnkLastKBProp.h"
#include "beam/ui/qt/FeltKreftKBAlfaView.h"
#include "beam/ui/qt/ForskyFeltKBAlfaView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/OpplKKreftKBAlfaView.h"
#include "framework/data/VxRecordList.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/output/qt/tests/PrintoutChecks.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/tests/StatusBarReading.h"
#include "platform/format.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/ui/RodOvoviBerDial.h"
#include "programs/beamcalc/ui/RodOvoviLoadViews.h"
#include "programs/beamcalc/ui/RodOvoviMaterView.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/results/RodOvoviResultGrafView.h"
#include "programs/beamcalc/ui/results/RodOvoviUtsDial.h"
#include "programs/beamcalc/ui/results/TResTreBjeSnittView.h"
#include "programs/beamcalc/ui/results/TreMinMaxDialog.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "timber/ProLibProfil.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreStavVxElem.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"

namespace {

using formdriving::CurrentText;
using formdriving::EditText;
using formdriving::IsChecked;
using formdriving::SetChecked;
using tabletest::Click;
using tabletest::ClickOk;
using tabletest::Control;
using tabletest::OnModal;

constexpr double kFmd = 0.8 * 24.0 / 1.3;
constexpr double kFvd = 0.8 * 2.5 / 1.3;
constexpr double kBending = 4.08e6 / (45.0 * 195.0 * 195.0 / 6.0) / kFmd;  // 0.9687
constexpr double kShear = 1.5 * 4080.0 / (0.67 * 45.0 * 195.0) / kFvd;     // 0.6764
constexpr double kDeflection =                                             // 15.26 mm
    5.0 * 1.4 * std::pow(4000.0, 4) / (384.0 * 11000.0 * (45.0 * std::pow(195.0, 3) / 12.0));

// The texts of the message boxes shown so far, in order.
std::vector<std::string> Said(const CScriptedMessageBox& boxes) {
    std::vector<std::string> said;
    for (const auto& call : boxes.Calls()) said.push_back(call.text);
    return said;
}

QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

}  // namespace

class TimberAcceptance : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    // A new load case, named in the tree when the window is active (otherwise on its form), its
    // timber load-case form (513) open in the pane with the duration class chosen; null when
    // any step fails.
    CLastTreBjeAlfaView* NewLoadCase(const QString& name, const char* duration, CLastKBRec** made) {
        if (!TreeCommand(kCmdNewLoadCase)) return nullptr;
        const bool namedInTree = NameNewTreeItem(name);
        auto* loadCase = DynamicDowncast<CLastKBRec>(
            Beam()->LoadCases()->GetAt(Beam()->LoadCases()->GetCount() - 1));
        if (loadCase == nullptr || !Frame()->SelectDataGroup(loadCase, 0)) return nullptr;
        QApplication::processEvents();
        auto* form = dynamic_cast<CLastTreBjeAlfaView*>(Frame()->GetFormPaneView());
        if (form == nullptr) return nullptr;
        if (!namedInTree || loadCase->GetText(LAST_NAME) != name.toStdString())
            TypeField(form, "nameEdit", name);
        ChooseItem(form, "loadDurationClassCombo", QString::fromUtf8(duration));
        *made = loadCase;
        return form;
    }

    // Double-clicks the profile of that name in the section form's table tree (the form shown
    // after a new section); false when the form or the profile is not there.
    bool ChooseProfile(const QString& name) {
        auto* geometryForm = dynamic_cast<CTreGeometriKBView*>(Frame()->GetFormPaneView());
        if (geometryForm == nullptr) return false;
        QTreeWidget* profiles = geometryForm->GetPanel()->GetTree();
        QTreeWidgetItem* item = FindItem(profiles, name);
        if (item == nullptr) return false;
        profiles->scrollToItem(item);
        QTest::mouseClick(profiles->viewport(), Qt::LeftButton, {},
                          profiles->visualItemRect(item).center());
        QTest::mouseDClick(profiles->viewport(), Qt::LeftButton, {},
                           profiles->visualItemRect(item).center());
        QApplication::processEvents();
        return true;
    }

    // A new combination, named as a load case is, its timber combination form (505) open in the
    // pane with its type chosen (none: the form's first type); null when any step fails.
    CKombRodOvoviAlfaView* NewCombination(const QString& name, const char* type, CVxRecord** made) {
        if (!TreeCommand(kCmdNewCombination)) return nullptr;
        const bool namedInTree = NameNewTreeItem(name);
        CVxRecord* combination =
            Beam()->Combinations()->GetAt(Beam()->Combinations()->GetCount() - 1);
        if (combination == nullptr || !Frame()->SelectDataGroup(combination, 0)) return nullptr;
        QApplication::processEvents();
        auto* form = dynamic_cast<CKombRodOvoviAlfaView*>(Frame()->GetFormPaneView());
        if (form == nullptr) return nullptr;
        if (type != nullptr) ChooseItem(form, "calculationTypeCombo", type);
        if (!namedInTree || combination->GetText(KOMB_NAME) != name.toStdString())
            TypeField(form, "nameEdit", name);
        *made = combination;
        return form;
    }
};

TEST_F(TimberAcceptance, OneSpanSizedFromInputToPrintout) {
    ASSERT_TRUE(StartProgram());

    // ---- "Eurocode" > "Default": the annex without national choices ----
    ASSERT_TRUE(Command(kCmdAnnexDefault));
    EXPECT_EQ(m_app->GetNationalAnnex(), 0);

    // ---- File New, "Didarevez" ----
    ASSERT_NO_FATAL_FAILURE(NewDocument("timber"));
    ASSERT_EQ(Beam()->GetProgramType(), 4);

    // ---- material: C24 in service class 1, on the timber material form (504) ----
    ASSERT_TRUE(Command(kCmdMaterial));
    auto* materialForm = dynamic_cast<CRodOvoviMaterView*>(Frame()->GetFormPaneView());
    ASSERT_NE(materialForm, nullptr);
    ChooseItem(materialForm, "timberMaterialCombo", "Konstruksjonsvirke");
    ChooseItem(materialForm, "strengthClassCombo", "C24");
    ChooseItem(materialForm, "serviceClassCombo", "1");
    auto* material = dynamic_cast<CTreMaterVxRec*>(Beam()->GetMaterial());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetInt(TREMAT_KIND), 0);
    EXPECT_EQ(CurrentText(materialForm, "strengthClassCombo"), "C24");
    EXPECT_EQ(CurrentText(materialForm, "serviceClassCombo"), "1");

    // ---- the test table (45x145, 45x170, 45x195, 45x220), open since the start as the table
    // beside the program; a timber section from "Nytt tverrsnitt", 45x145 chosen by a double
    // click ----
    ASSERT_EQ(m_app->Tables().GetTableDocuments().size(), 1u);
    const int sectionsBefore = Beam()->Geometries()->GetCount();
    ASSERT_TRUE(NewSection(kRectangularBeam));
    ASSERT_EQ(Beam()->Geometries()->GetCount(), sectionsBefore + 1);
    ASSERT_TRUE(ChooseProfile("45x145"));
    auto* section = DynamicDowncast<CTreGeomKBRec>(
        Beam()->Geometries()->GetAt(Beam()->Geometries()->GetCount() - 1));
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->GetProfil(), nullptr);
    EXPECT_EQ(section->GetProfil()->GetText(PROFIL_NAME), "45x145");

    // ---- one 4 m span by a click in the editor ----
    DrawSpans({4000});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Beam()->Members()->GetCount(), 1);
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(STAV_LENGTH), 4000);
    // A new span is checked for lateral-torsional buckling over its whole length ("Vippelengde"
    // 4000 mm); the hand-checked beam is braced along its compression edge: Llt 0 in the span
    // grid.
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(0)->GetFloat(TRESTAV_LENGTH_LT), 4000);
    auto* spans = dynamic_cast<CKnuteOpplTreBjeAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(spans, nullptr);
    TypeCell(spans->GetMemberGrid(), CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 1, "0");
    EXPECT_EQ(CellText(spans->GetMemberGrid(), CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 1),
              "0");

    // ---- load cases G (P) 0.4 kN/m and Q (B) 1.0 kN/m: name and duration on the form, the
    // uniform load placed in the editor and its value given in dialog 228 ----
    struct LoadCase {
        const char* name;
        const char* duration;
        const char* q;
    };
    std::vector<CLastKBRec*> cases;
    for (const LoadCase& c :
         {LoadCase{"G", "P Permanent", "0.4"}, LoadCase{"Q", "B Halvårs", "1"}}) {
        CLastKBRec* loadCase = nullptr;
        auto* form = NewLoadCase(c.name, c.duration, &loadCase);
        ASSERT_NE(form, nullptr) << c.name;
        cases.push_back(loadCase);
        EXPECT_EQ(loadCase->GetText(LAST_NAME), c.name);
        ASSERT_NE(Editor(), nullptr);
        EditorTool(kCmdToolUniformLoad);
        const CLoadFigure& loads = *Editor()->GetLoadFigure();
        QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loads, 2000, 600));
        ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1) << c.name;
        EditorTool(kCmdToolSelect);
        QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loads, 2000, 600));
        int dialogs228 = 0;
        OnModal<CEnkLastKBProp>([&](CEnkLastKBProp* d) {
            ++dialogs228;
            auto* q1 = Control<QLineEdit>(d, "intensity1Edit");
            ASSERT_NE(q1, nullptr);
            q1->selectAll();
            QTest::keyClicks(q1, c.q);
            ClickOk(d);
        });
        QTest::mouseDClick(Editor()->viewport(), Qt::LeftButton, {}, At(loads, 2000, 600));
        QApplication::processEvents();
        EXPECT_EQ(dialogs228, 1) << c.name;
        EXPECT_FLOAT_EQ(loadCase->GetLoads()->GetAt(0)->GetFloat(ENKLAST_Q1),
                        static_cast<float>(std::atof(c.q)))
            << c.name;
    }
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0]->GetInt(LASTKB_DURATION), 0);
    EXPECT_EQ(cases[1]->GetInt(LASTKB_DURATION), 2);

    // ---- an ultimate combination 1.35 G + 1.5 Q and a characteristic one 1.0 G + 1.0 Q, typed
    // into their entry grids ----
    struct Entry {
        const char* loadCase;
        const char* criterion;
        const char* gammaMax;
        const char* gammaMin;
    };
    struct Combination {
        const char* name;
        const char* type;
        std::vector<Entry> entries;
    };
    const std::vector<Combination> combinations = {
        {"Brudd",
         nullptr,
         {{"G", "Permanent", "1.35", "1.00"}, {"Q", "Variabel total", "1.50", "0.00"}}},
        {"Karakteristisk",
         "Karakteristisk (Bruksgrense)",
         {{"G", "Permanent", "1.00", "1.00"}, {"Q", "Variabel total", "1.00", "0.00"}}},
    };
    for (const Combination& c : combinations) {
        // The entries are typed in the timber combination form of the pane.
        CVxRecord* combination = nullptr;
        auto* form = NewCombination(c.name, c.type, &combination);
        ASSERT_NE(form, nullptr) << c.name;
        CSpreadControl* grid = form->GetEntryGrid();
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const Entry& e = c.entries[i];
            TypeCell(grid, 1, row, e.loadCase);
            TypeCell(grid, 2, row, QString::fromUtf8(e.criterion));
            TypeCell(grid, 3, row, e.gammaMax);

            TypeCell(grid, 4, row, e.gammaMin);
            EXPECT_EQ(CellText(grid, 1, row), e.loadCase) << c.name << row;
            EXPECT_EQ(CellText(grid, 3, row), e.gammaMax) << c.name << row;
            EXPECT_EQ(CellText(grid, 4, row), e.gammaMin) << c.name << row;
        }
        EXPECT_EQ(combination->GetText(KOMB_NAME), c.name);
    }
    ASSERT_EQ(Beam()->Combinations()->GetCount(), 2);
    EXPECT_EQ(Beam()->Combinations()->GetAt(0)->GetInt(KOMB_TYPE), 0);
    EXPECT_EQ(Beam()->Combinations()->GetAt(1)->GetInt(KOMB_TYPE), 1);

    // ---- calculate with dialog 506, design and sizing on ----
    int settingsDialogs = 0;
    OnModal<CRodOvoviBerDial>([&](CRodOvoviBerDial* d) {
        ++settingsDialogs;
        SetChecked(d, "timberDesignCheck", true);
        SetChecked(d, "increaseSectionCheck", true);
        ClickOk(d);
    });
    ASSERT_TRUE(Command(kCmdCalculate));
    EXPECT_EQ(settingsDialogs, 1);
    ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));
    EXPECT_EQ(section->GetProfil()->GetText(PROFIL_NAME), "45x195");
    // The one message says what the sizing changed, and the status bar keeps saying it.
    const std::string sized = "Tverrsnitt endret: 45x145 -> 45x195";
    EXPECT_EQ(Said(m_boxes), std::vector<std::string>{sized});
    EXPECT_EQ(statusbarreading::LastingText(*m_app->GetMainFrame()).toStdString(), sized);
    EXPECT_TRUE(TreeHas("Utnyttelser"));
    EXPECT_TRUE(TreeHas("Enkeltkombinasjoner"));

    // ---- the envelope's utilisations: nmyz' 0.97, v' 0.68 ----
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam(), 5));
    QApplication::processEvents();
    auto* utilisations = dynamic_cast<CTResTreBjeSnittView*>(Frame()->GetFormPaneView());
    ASSERT_NE(utilisations, nullptr);
    CSpreadControl* grid = utilisations->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(CellText(grid, 2, 0), "nmyz'");
    EXPECT_EQ(CellText(grid, 4, 0), "v'");
    EXPECT_EQ(CellText(grid, 2, 1), VxFormat("%.2f", kBending));
    EXPECT_EQ(CellText(grid, 4, 1), VxFormat("%.2f", kShear));
    EXPECT_EQ(CellText(grid, 2, 1), "0.97");
    EXPECT_EQ(CellText(grid, 4, 1), "0.68");
    const auto utilisationRows = [&] {
        auto* view = dynamic_cast<CTResTreBjeSnittView*>(Frame()->GetFormPaneView());
        std::vector<std::string> rows;
        if (view == nullptr || view->GetGrid() == nullptr) return rows;
        for (int c = 0; c <= 6; ++c) rows.push_back(CellText(view->GetGrid(), c, 1));
        return rows;
    };
    const std::vector<std::string> firstNumbers = utilisationRows();

    // ---- the characteristic deflection: 15.26 mm within 0.5 % ----
    ASSERT_TRUE(Command(kCmdDeflections));
    auto* deflections = dynamic_cast<CForskyFeltKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(deflections, nullptr);
    int column = -1;
    CVxRecord* deflection = deflections->GetGrid()->GetSpreadInfo()->GetCellRecord(1, 0, column);
    ASSERT_NE(deflection, nullptr);
    // Stored downwards negative; the table shows the sag as a positive number.
    const double sag = -deflection->GetFloat(column);
    EXPECT_NEAR(sag, kDeflection, kDeflection * 0.005);
    EXPECT_EQ(CellText(deflections->GetGrid(), 2, 1), VxFormat("%.1f", sag));

    // ---- the graph: four curves; a click at midspan opens 514 with 0.97 ----
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam(), 5));
    QApplication::processEvents();
    QPointer<CRodOvoviResultGrafView> graph =
        dynamic_cast<CRodOvoviResultGrafView*>(Frame()->GetGraphicPane());
    ASSERT_FALSE(graph.isNull());
    ASSERT_EQ(graph->Geometry().GetFigures().size(), 4u);
    graph->viewport()->repaint();
    auto* curve = dynamic_cast<CMinMaxFigure*>(graph->Geometry().GetFigures().front().get());
    ASSERT_NE(curve, nullptr);
    QString dialogTitle, midspan, distance;
    int dialogs514 = 0;
    OnModal<CTreMinMaxDialog>([&](CTreMinMaxDialog* d) {
        ++dialogs514;
        EXPECT_EQ(d->GetTemplateId(), 514);
        dialogTitle = d->windowTitle();
        midspan = EditText(d, "momentYAndLateralBucklingUtilisationEdit");
        distance = EditText(d, "sectionDistanceEdit");
        formdriving::Escape(d);
    });
    QTest::mouseClick(graph->viewport(), Qt::LeftButton, {}, At(*curve, 2000, 0));
    QApplication::processEvents();
    EXPECT_EQ(dialogs514, 1);
    EXPECT_EQ(dialogTitle, "Snittkrefter");
    EXPECT_EQ(distance, "2000");
    EXPECT_EQ(midspan, "0.97");
    if (const char* dir = std::getenv("VX_SCREENSHOT_DIR"))
        m_app->GetMainFrame()->grab().save(QString(dir) + "/timber_acceptance_graph.png");

    // ---- "Full utskrift", preview with pages, the printout as PDF ----
    const std::string pdf =
        CheckedPrintout<CRodOvoviUtsDial>("fullPrintButton", "beamcalc-timber-full", /*figures=*/8);
    const QString printed = PdfText(pdf);
    EXPECT_TRUE(printed.contains("Dimensjonering for kombinasjon:")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("45x195"));
    // The material block: the strength class and the service class.
    EXPECT_TRUE(printed.contains("Fasthetsklasse")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("C24"));
    EXPECT_TRUE(printed.contains("Klimaklasse"));
    CheckedPrintout<CRodOvoviUtsDial>("smallPrintButton", "beamcalc-timber-short", /*figures=*/0);

    // ---- save, close, reopen from the recent list: the same tree and texts ----
    const std::vector<std::string> treeBefore = TreeTexts();
    EXPECT_TRUE(TreeHas("G"));
    EXPECT_TRUE(TreeHas("Q"));
    const std::string path = Path("rodovovi.vxr");
    ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(path));
    EXPECT_EQ(TreeTexts(), treeBefore);
    EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam(), 5));
    QApplication::processEvents();
    EXPECT_EQ(utilisationRows(), firstNumbers);

    // ---- a changed load (Q to 2 kN/m in dialog 228): bit 8, the graph and the branch go ----
    graph = dynamic_cast<CRodOvoviResultGrafView*>(Frame()->GetGraphicPane());
    ASSERT_FALSE(graph.isNull());
    ASSERT_EQ(graph->Geometry().GetFigures().size(), 4u);
    CLastKBRec* q = nullptr;
    for (int i = 0; i < Beam()->LoadCases()->GetCount(); ++i)
        if (Beam()->LoadCases()->GetAt(i)->GetText(LAST_NAME) == "Q")
            q = DynamicDowncast<CLastKBRec>(Beam()->LoadCases()->GetAt(i));
    ASSERT_NE(q, nullptr);
    const auto setQ = [&](const char* value) {
        ASSERT_TRUE(Frame()->SelectDataGroup(q, 0));
        QApplication::processEvents();
        ASSERT_NE(Editor(), nullptr);
        EditorTool(kCmdToolSelect);
        OnModal<CEnkLastKBProp>([&](CEnkLastKBProp* d) {
            auto* q1 = Control<QLineEdit>(d, "intensity1Edit");
            ASSERT_NE(q1, nullptr);
            q1->selectAll();
            QTest::keyClicks(q1, value);
            ClickOk(d);
        });
        const CLoadFigure& loads = *Editor()->GetLoadFigure();
        QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {}, At(loads, 2000, 600));
        QTest::mouseDClick(Editor()->viewport(), Qt::LeftButton, {}, At(loads, 2000, 600));
        QApplication::processEvents();
    };
    setQ("2");
    EXPECT_FLOAT_EQ(q->GetLoads()->GetAt(0)->GetFloat(ENKLAST_Q1), 2.0f);
    EXPECT_FALSE(Doc()->AreDesignResultsValid());
    EXPECT_FALSE(TreeHas("Utnyttelser"));
    if (!graph.isNull()) {
        EXPECT_TRUE(graph->Geometry().GetFigures().empty());
    }
    // Out of date, no result shows as a number: the statics tables are empty, and the printout
    // says "Ikke beregnet" where the statics and the utilisations stood.
    const auto expectNoResultsShown = [&](const char* when) {
        for (unsigned command : {kCmdSectionForceSummary, kCmdSupportForces, kCmdDeflections}) {
            ASSERT_TRUE(Command(command)) << when << " " << command;
            QWidget* pane = Frame()->GetFormPaneView();
            CSpreadControl* table = nullptr;
            if (auto* view = dynamic_cast<CFeltKreftKBAlfaView*>(pane)) table = view->GetGrid();
            if (auto* view = dynamic_cast<COpplKKreftKBAlfaView*>(pane)) table = view->GetGrid();
            if (auto* view = dynamic_cast<CForskyFeltKBAlfaView*>(pane)) table = view->GetGrid();
            // Without results the command opens no table, or one without values.
            if (table == nullptr) continue;
            EXPECT_EQ(FilledCells(table), std::vector<std::string>{}) << when << " " << command;
        }
        const std::string text = PrintedText();
        for (const char* heading : {"Statikkresultater", "Maksimale utnyttelser"})
            EXPECT_NE(text.find(std::string(heading) + "\nIkke beregnet\n"), std::string::npos)
                << when << ": " << heading;
        for (const char* absent : {"Fortegnsregler", "nmyz'", "UtnMy"})
            EXPECT_EQ(text.find(absent), std::string::npos) << when << ": " << absent;
    };
    expectNoResultsShown("after the edit");

    // ---- Undo: the load comes back with the status word of the moment the edit began, so the
    // results, made for this very input, stand again ----
    ASSERT_TRUE(Command(kCmdEditUndo));
    EXPECT_FLOAT_EQ(q->GetLoads()->GetAt(0)->GetFloat(ENKLAST_Q1), 1.0f);
    EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));
    EXPECT_TRUE(TreeHas("Utnyttelser"));
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam(), 5));
    QApplication::processEvents();
    EXPECT_EQ(utilisationRows(), firstNumbers);
    {
        // Redone while the utilisations and their curves are in view: the frame puts them away
        // with the results' branch of the tree, and they keep no number or curve.
        QPointer<CTResTreBjeSnittView> table =
            dynamic_cast<CTResTreBjeSnittView*>(Frame()->GetFormPaneView());
        ASSERT_FALSE(table.isNull());
        graph = dynamic_cast<CRodOvoviResultGrafView*>(Frame()->GetGraphicPane());
        ASSERT_FALSE(graph.isNull());
        ASSERT_TRUE(Command(kCmdEditRedo));
        EXPECT_EQ(Doc()->GetValidResults(), 0);
        ASSERT_FALSE(table.isNull());
        EXPECT_EQ(FilledCells(table->GetGrid()), std::vector<std::string>{});
        ASSERT_FALSE(graph.isNull());
        EXPECT_TRUE(graph->Geometry().GetFigures().empty());
        if (const char* dir = std::getenv("VX_SCREENSHOT_DIR"))
            m_app->GetMainFrame()->grab().save(QString(dir) + "/beamcalc-redone.png");
        expectNoResultsShown("after a redo");
        ASSERT_TRUE(Command(kCmdEditUndo));
        EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));
    }

    // ---- changed and changed back: gone; calculating again gives the same numbers ----
    setQ("2");
    EXPECT_FALSE(TreeHas("Utnyttelser"));
    {
        // "Full utskrift" on paper while out of date: each chosen block of results says "Ikke
        // beregnet", the combination's design too, and no curve is drawn.
        const QString paper = PdfText(CheckedPrintout<CRodOvoviUtsDial>(
            "fullPrintButton", "beamcalc-timber-not-calculated", 0));
        EXPECT_TRUE(paper.contains("Dimensjonering for kombinasjon: Brudd")) << paper.toStdString();
        EXPECT_EQ(paper.count("Ikke beregnet"), 3) << paper.toStdString();
        EXPECT_FALSE(paper.contains("Grafisk presentasjon av utnyttelser"));
    }
    if (const char* dir = std::getenv("VX_SCREENSHOT_DIR")) {
        ASSERT_TRUE(Frame()->SelectDataGroup(q, 0));
        QApplication::processEvents();
        m_app->GetMainFrame()->grab().save(QString(dir) + "/beamcalc-not-calculated.png");
    }
    setQ("1");
    EXPECT_FLOAT_EQ(q->GetLoads()->GetAt(0)->GetFloat(ENKLAST_Q1), 1.0f);
    EXPECT_FALSE(TreeHas("Utnyttelser"));
    EXPECT_EQ(statusbarreading::LastingText(*m_app->GetMainFrame()), "");
    OnModal<CRodOvoviBerDial>([](CRodOvoviBerDial* d) { ClickOk(d); });
    ASSERT_TRUE(Command(kCmdCalculate));
    EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));
    // Sizing is still on; 45x195 holds, so nothing more is told.
    EXPECT_EQ(Said(m_boxes), std::vector<std::string>{sized});
    EXPECT_EQ(statusbarreading::LastingText(*m_app->GetMainFrame()), "");
    EXPECT_TRUE(TreeHas("Utnyttelser"));
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam(), 5));
    QApplication::processEvents();
    EXPECT_EQ(utilisationRows(), firstNumbers);
    graph = dynamic_cast<CRodOvoviResultGrafView*>(Frame()->GetGraphicPane());
    ASSERT_FALSE(graph.isNull());
    EXPECT_EQ(graph->Geometry().GetFigures().size(), 4u);
    // The printout has its results again.
    {
        const std::string text = PrintedText();
        for (const char* present : {"Fortegnsregler", "Maksimale utnyttelser", "0.97"})
            EXPECT_NE(text.find(present), std::string::npos) << present;
        EXPECT_EQ(text.find("Ikke beregnet"), std::string::npos);
    }

    Doc()->SetModifiedFlag(false);
    m_app->ExitInstance();
}

// Sizing on a beam of two spans names the span whose section it changed, once the calculation has
// ended: in a message box and in the status bar, where the text stays while the user reads and
// goes with the user's next edit; a calculation that changes nothing tells nothing. The beam is
// made in a file and opened: two spans of 4 m on supports without width, C24 in service class 1,
// the annex without national choices (gamma_M 1.3), one load case of class B, 2.04 kN/m on both
// spans in the ultimate combination (k_mod 0.8, f_m,d = 14.769, f_v,d = 1.5385 MPa). Equal spans
// give the support moment q L^2 / 8 = 4.08 kNm whatever the two sections: span 1 on 45x145
// (25.87 MPa, 1.75) and 45x170 (18.82 MPa, 1.27) does not hold, 45x195 does (14.306 MPa, 0.97;
// shear 5 q L / 8 = 5.1 kN, 1.5 x 5100 / (0.67 x 45 x 195) = 1.301 MPa, 0.85); span 2 on 45x220
// holds as it is (11.24 MPa, 0.76; shear 1.153 MPa, 0.75). A lateral-buckling length of 1000 mm
// on span 2 keeps k_crit 1 (sigma_m,crit = 0.78 x 45^2 x 7400 / (220 x 1000) = 53.1 MPa,
// lambda_rel,m = sqrt(24 / 53.1) = 0.67 <= 0.75).
TEST_F(TimberAcceptance, SizingNamesTheSpanWhoseSectionItChangedUntilTheNextEdit) {
    const std::string path = Path("to-felt.vxr");
    {
        TimberBeamModel b({{0.145, 0.045}, {0.170, 0.045}, {0.195, 0.045}, {0.220, 0.045}});
        b.AddSpan(4000);
        b.AddSpan(4000);
        for (int node = 0; node < 3; ++node) {
            b.SetSupport(node, Support::Free);
            b.SetSupportWidth(node, 0);
        }
        b.SetTimber(0, 5, 0, 0);  // C24
        b.SetSpanProfil(0, 0);    // 45x145
        b.SetSpanProfil(1, 3);    // 45x220
        const int q = b.AddTimberLoadCase("Q", 2, 2);
        b.AddUniform(q, 0, 2.04);
        b.AddUniform(q, 1, 2.04);
        b.AddEntry(b.AddCombination("Brudd", 0), q, 1.0f, 0);
        b.AddEntry(b.AddCombination("Karakteristisk", 1), q, 1.0f, 0);
        b.SetLateralLength(0, 0);
        b.SetLateralLength(1, 0);
        b.SetDesign(true, true);
        ASSERT_TRUE(b.Doc().OnSaveDocument(path));
    }
    ASSERT_TRUE(StartProgram());
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Command(kCmdFileOpen));
    ASSERT_NE(Doc(), nullptr);
    ASSERT_EQ(Beam()->Members()->GetCount(), 2);
    EXPECT_TRUE(Said(m_boxes).empty());
    CVxMDIFrameWnd& main = *m_app->GetMainFrame();
    const auto section = [&](int span) {
        CVxRecord* geometry = DynamicDowncast<CStavVxElem>(Beam()->Members()->GetAt(span))
                                  ->GetSectionGeometry(0.0f, true);
        return geometry != nullptr ? geometry->GetText(TGEOM_NAME) : std::string();
    };
    const auto calculate = [&] {
        ASSERT_NO_FATAL_FAILURE(CalculateWithSizing());
        EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));
    };

    ASSERT_NO_FATAL_FAILURE(calculate());
    EXPECT_EQ(section(0), "45x195");
    EXPECT_EQ(section(1), "45x220");
    const std::string told = "Tverrsnitt endret: Felt 1: 45x145 -> 45x195";
    EXPECT_EQ(Said(m_boxes), std::vector<std::string>{told});
    ASSERT_FALSE(m_boxes.Calls().empty());
    EXPECT_EQ(m_boxes.Calls().back().type, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), LoadString(27457));
    EXPECT_EQ(statusbarreading::LastingText(main).toStdString(), told);
    // It stays while the user reads: events processed, a menu's prompts passing over the status
    // bar, the utilisations opened.
    QApplication::processEvents();
    EXPECT_FALSE(statusbarreading::PassOverFirstMenu(main).isEmpty());
    ASSERT_TRUE(Frame()->SelectDataGroup(Beam(), 5));
    QApplication::processEvents();
    EXPECT_EQ(statusbarreading::LastingText(main).toStdString(), told);
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        EXPECT_TRUE(main.grab().save(QString(folder) + "/beamcalc-sized.png"));
    }
    {
        // The printout says what the sizing changed, and its main geometry has the spans'
        // lateral-buckling lengths (column "Llt" after the span length).
        const QString paper = PdfText(
            CheckedPrintout<CRodOvoviUtsDial>("fullPrintButton", "beamcalc-timber-sized", 0));
        EXPECT_TRUE(paper.contains("Automatisk dimensjonering\n" + QString::fromStdString(told)))
            << paper.toStdString();
        const std::string text = PrintedText();
        const std::size_t geometry = text.find("Hovedgeometri\n");
        ASSERT_NE(geometry, std::string::npos) << text;
        const std::size_t span = text.find("\nL\nLlt\n", geometry);
        EXPECT_NE(span, std::string::npos) << text.substr(geometry, 400);
    }

    // The user's next edit, a lateral-buckling length on span 2, takes it away.
    ASSERT_TRUE(Command(kCmdMainGeometry));
    auto* spans = dynamic_cast<CKnuteOpplTreBjeAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(spans, nullptr);
    TypeCell(spans->GetMemberGrid(), CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 2, "1000");
    EXPECT_FLOAT_EQ(Beam()->Members()->GetAt(1)->GetFloat(TRESTAV_LENGTH_LT), 1000.0f);
    EXPECT_EQ(statusbarreading::LastingText(main), "");

    // Calculated again, both spans hold: no section changes and nothing is told.
    ASSERT_NO_FATAL_FAILURE(calculate());
    EXPECT_EQ(section(0), "45x195");
    EXPECT_EQ(section(1), "45x220");
    EXPECT_EQ(Said(m_boxes), std::vector<std::string>{told});
    EXPECT_EQ(statusbarreading::LastingText(main), "");
    EXPECT_EQ(PrintedText().find("Automatisk dimensjonering"), std::string::npos);

    Doc()->SetModifiedFlag(false);
    m_app->ExitInstance();
}

// The text with every run of white space made one blank.
QString Squeezed(const QString& text) {
    return QString(text).replace(QRegularExpression("\\s+"), " ");
}

// "Full utskrift" of a designed two-span beam: every block the print-content dialog ticks is on
// paper under its heading and listed on the contents page; out of date, every ticked block of
// results keeps its heading and says "Ikke beregnet" under it.
TEST_F(TimberAcceptance, EveryTickedBlockIsOnPaperAndInTheContents) {
    const std::string path = Path("blokker.vxr");
    {
        TimberBeamModel b({{0.195, 0.045}, {0.220, 0.045}});
        b.AddSpan(4000);
        b.AddSpan(4000);
        b.SetTimber(0, 5, 0, 0);  // C24
        b.SetSpanProfil(0, 1);
        b.SetSpanProfil(1, 1);
        const int q = b.AddTimberLoadCase("Q", 2, 2);
        b.AddUniform(q, 0, 2.0);
        b.AddUniform(q, 1, 2.0);
        b.AddEntry(b.AddCombination("Brudd", 0), q, 1.5f, 0);
        b.AddEntry(b.AddCombination("Karakteristisk", 1), q, 1.0f, 0);
        // A 98x98 column of 2400 mm under the middle support (ks 0, Es 11000 MPa).
        b.SetSupport(1, Support::ColumnBelow);
        b.SetColumns(1, b.AddColumn(2400, 98.0 * 98.0 * 98.0 * 98.0 / 12.0, 11000, 0), -1);
        b.SetDesign(true, false);
        ASSERT_TRUE(b.Doc().OnSaveDocument(path));
    }
    ASSERT_TRUE(StartProgram());
    m_dialogs.QueueFile(path);
    ASSERT_TRUE(Command(kCmdFileOpen));
    ASSERT_NE(Doc(), nullptr);
    OnModal<CRodOvoviBerDial>([](CRodOvoviBerDial* d) { ClickOk(d); });
    ASSERT_TRUE(Command(kCmdCalculate));
    ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));

    // The blocks "Full utskrift" ticks, as the dialog shows them.
    std::vector<std::string> ticked;
    OnModal<CRodOvoviUtsDial>([&](CRodOvoviUtsDial* d) {
        Click(d, "fullPrintButton");
        auto* tree = d->findChild<QTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
            if ((*it)->checkState(0) == Qt::Checked) ticked.push_back((*it)->text(0).toStdString());
        Click(d, "okButton");
    });
    ASSERT_TRUE(Command(kCmdPrintContents));
    // Each ticked block and the headings it prints under; the blocks of results last.
    struct Block {
        const char* caption;
        std::vector<const char*> headings;
        bool result;
    };
    const std::vector<Block> blocks = {
        {"Materialdata", {"Materialdata"}, false},
        {"Utskrift Geometri", {"Geometri", "Hovedgeometri", "Tverrsnittsgeometrier"}, false},
        {"Figur Geometri", {"Grafisk presentasjon av inndata"}, false},
        {"Utskrift Laster", {"Laster", "Lasttilfeller"}, false},
        {"Figur Laster", {"Grafisk presentasjon av inndata"}, false},
        {"Utskrift Kombinasjoner", {"Lastkombinasjoner"}, false},
        {"Figur Kombinasjoner", {"Grafisk presentasjon av inndata"}, false},
        {"Sammendrag snittkrefter",
         {"Sammendrag av snittkrefter fra alle bruddkombinasjoner",
          "Sammendrag av snittkrefter fra alle brukskombinasjoner"},
         true},
        {"Snittkrefter felt 1", {"Snittkrefter fra alle bruddkombinasjoner"}, true},
        {"Snittkrefter felt 2", {"Snittkrefter fra alle bruddkombinasjoner"}, true},
        {"Oppleggsreaksjoner", {"Oppleggskrefter"}, true},
        {"Kurver for snittkrefter", {"Grafisk presentasjon av snittkrefter og nedbøyninger"}, true},
        {"Nedbøyninger", {"Forskyvninger fra alle bruksgrensekombinasjoner"}, true},
        {"Kurver for nedbøyninger", {"Grafisk presentasjon av snittkrefter og nedbøyninger"}, true},
        {"Utnyttelser", {"Maksimale utnyttelser"}, true},
        {"Kombinasjon: Brudd", {"Dimensjonering for kombinasjon: Brudd"}, true},
    };
    const auto blockOf = [&](const std::string& caption) -> const Block* {
        for (const Block& b : blocks)
            if (caption == b.caption) return &b;
        return nullptr;
    };
    // Group items that print nothing of their own.
    const std::vector<std::string> groups = {
        "Kontinuerlig bjelke", "Statikkresultater", "Ekstremverdier Alle bruddgrense-kombinasjoner",
        "Ekstremverdier alle bruksgrense-kombinasjoner", "Resultater fra enkelte kombinasjoner"};
    std::vector<std::string> unknown;
    for (const std::string& caption : ticked)
        if (blockOf(caption) == nullptr &&
            std::find(groups.begin(), groups.end(), caption) == groups.end())
            unknown.push_back(caption);
    EXPECT_EQ(unknown, std::vector<std::string>{}) << "a ticked block this test does not know";
    EXPECT_NE(std::find(ticked.begin(), ticked.end(), "Utnyttelser"), ticked.end());

    const auto expectOnPaper = [&](const std::string& pdf, bool calculated) {
        const QString paper = PdfText(pdf);
        const std::vector<std::string> contents = printouttest::ContentsTitles(pdf);
        for (const std::string& caption : ticked) {
            const Block* block = blockOf(caption);
            if (block == nullptr) continue;
            // Out of date, the statics results stand under one heading saying so.
            if (!calculated && block->result) continue;
            for (const char* heading : block->headings) {
                EXPECT_TRUE(paper.contains(QString::fromUtf8(heading) + "\n"))
                    << caption << ": " << heading;
                EXPECT_NE(std::find(contents.begin(), contents.end(), heading), contents.end())
                    << caption << ": " << heading << " not in the contents";
            }
        }
        if (!calculated)
            for (const char* heading : {"Statikkresultater", "Maksimale utnyttelser",
                                        "Dimensjonering for kombinasjon: Brudd"}) {
                EXPECT_TRUE(paper.contains(QString::fromUtf8(heading) + "\nIkke beregnet\n"))
                    << heading << "\n"
                    << paper.toStdString();
                EXPECT_NE(std::find(contents.begin(), contents.end(), heading), contents.end())
                    << heading;
            }
    };
    const std::string pdf = PrintToPdf("blokker.pdf");
    printouttest::KeepPrintout(pdf, "beamcalc-timber-blocks");
    expectOnPaper(pdf, true);
    // The column's block gives the stiffness the analysis took for the support on it: C24 in
    // service class 1 (k_def 0.6), gamma_M 1.3, so E = 11000 / (1.6 x 1.3) = 5288 MPa and
    // k = 12 / 4 x 5288.5 x 7.6864e6 / 2400 = 50.81e6 Nmm.
    EXPECT_TRUE(Squeezed(PdfText(pdf))
                    .contains("Rotasjonsstivhet søylen gir opplegget: k = 12 / (4 - ks) · E · Is / "
                              "Ls = 50.8 kNm/rad "
                              "med E = Es · E / E0,mean for bjelkens materiale = 5288 MPa"))
        << PdfText(pdf).toStdString();

    // Out of date after an edit: a lateral-buckling length typed into the span grid.
    ASSERT_TRUE(Command(kCmdMainGeometry));
    auto* spans = dynamic_cast<CKnuteOpplTreBjeAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(spans, nullptr);
    TypeCell(spans->GetMemberGrid(), CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 1, "1000");
    ASSERT_FALSE(Doc()->AreDesignResultsValid());
    expectOnPaper(PrintToPdf("blokker-ikke-beregnet.pdf"), false);

    Doc()->SetModifiedFlag(false);
    m_app->ExitInstance();
}

// The timber beam with a load case of every duration class the program offers ("P Permanent" to
// "I Øyeblikk"), their loads typed row by row into the load grid (uniform, point and moment loads,
// the point and moment close to a support), an ultimate and a characteristic combination typed
// into their entry grids; designed and printed in full and short, each printout clean enough to
// hand in (no word over another, inside figures included, and none off the page).
TEST_F(TimberAcceptance, ALoadCaseOfEveryDurationClassPrintsClean) {
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(Command(kCmdAnnexDefault));
    ASSERT_NO_FATAL_FAILURE(NewDocument("timber"));

    // ---- C24 in service class 1; a 45x220 section from the table; one 4 m span, braced ----
    ASSERT_TRUE(Command(kCmdMaterial));
    auto* materialForm = dynamic_cast<CRodOvoviMaterView*>(Frame()->GetFormPaneView());
    ASSERT_NE(materialForm, nullptr);
    ChooseItem(materialForm, "timberMaterialCombo", "Konstruksjonsvirke");
    ChooseItem(materialForm, "strengthClassCombo", "C24");
    ChooseItem(materialForm, "serviceClassCombo", "1");
    ASSERT_TRUE(NewSection(kRectangularBeam));
    ASSERT_TRUE(ChooseProfile("45x220"));
    DrawSpans({4000});
    ASSERT_FALSE(HasFatalFailure());
    auto* spans = dynamic_cast<CKnuteOpplTreBjeAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(spans, nullptr);
    TypeCell(spans->GetMemberGrid(), CKnuteOpplTreBjeAlfaView::kLateralGridColumn, 1, "0");

    // ---- one load case per duration class, named on the form, loads typed into the grid ----
    struct Load {
        const char* type;
        const char* x1;  // nullptr: a uniform load has none
        const char* value;
    };
    struct Case {
        const char* name;
        const char* duration;
        std::vector<Load> loads;
    };
    const std::vector<Case> cases = {
        {"G", "P Permanent", {{"Jevn last", nullptr, "0.4"}}},
        {"Lager", "A Langtids", {{"Jevn last", nullptr, "0.3"}}},
        {"Nytte", "B Halvårs", {{"Punktlast", "300", "0.8"}, {"Jevn last", nullptr, "0.5"}}},
        {"Snø", "C Korttids", {{"Jevn last", nullptr, "0.6"}}},
        {"Vind", "I Øyeblikk", {{"Momentlast", "200", "0.5"}}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        CLastKBRec* loadCase = nullptr;
        auto* form = NewLoadCase(name, c.duration, &loadCase);
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_EQ(loadCase->GetText(LAST_NAME), c.name);
        CSpreadControl* grid = form->GetLoadGrid();
        for (std::size_t i = 0; i < c.loads.size(); ++i) {
            const Load& l = c.loads[i];
            const int row = static_cast<int>(i) + 1;
            TypeCell(grid, 1, row, "1");
            TypeCell(grid, 2, row, l.type);
            if (l.x1 != nullptr) TypeCell(grid, 3, row, l.x1);
            TypeCell(grid, 4, row, l.value);
            ASSERT_EQ(loadCase->GetLoads()->GetCount(), row) << c.name;
            CVxRecord* load = loadCase->GetLoads()->GetAt(row - 1);
            EXPECT_EQ(CellText(grid, 2, row), l.type) << c.name << row;
            if (l.x1 != nullptr) {
                EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_X1), std::atof(l.x1)) << c.name << row;
            }
            EXPECT_FLOAT_EQ(load->GetFloat(ENKLAST_Q1), std::atof(l.value)) << c.name << row;
        }
    }
    ASSERT_EQ(Beam()->LoadCases()->GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Beam()->LoadCases()->GetAt(i)->GetInt(LASTKB_DURATION), i) << i;

    // ---- the ultimate and the characteristic combination of all five, typed ----
    struct Combination {
        const char* name;
        const char* type;
        const char* permanent;
        const char* variable;
    };
    for (const Combination& c :
         {Combination{"Brudd", nullptr, "1.35", "1.50"},
          Combination{"Karakteristisk", "Karakteristisk (Bruksgrense)", "1.00", "1.00"}}) {
        CVxRecord* combination = nullptr;
        auto* form = NewCombination(c.name, c.type, &combination);
        ASSERT_NE(form, nullptr) << c.name;
        CSpreadControl* grid = form->GetEntryGrid();
        for (int row = 1; row <= 5; ++row) {
            const bool permanent = row == 1;
            TypeCell(grid, 1, row, QString::fromUtf8(cases[row - 1].name));
            TypeCell(grid, 2, row, permanent ? "Permanent" : "Variabel total");
            TypeCell(grid, 3, row, permanent ? c.permanent : c.variable);
            TypeCell(grid, 4, row, permanent ? "1.00" : "0.00");
            EXPECT_EQ(CellText(grid, 1, row), cases[row - 1].name) << c.name << row;
        }
    }
    ASSERT_EQ(Beam()->Combinations()->GetCount(), 2);

    // ---- design and sizing ----
    OnModal<CRodOvoviBerDial>([](CRodOvoviBerDial* d) {
        SetChecked(d, "timberDesignCheck", true);
        SetChecked(d, "increaseSectionCheck", true);
        ClickOk(d);
    });
    ASSERT_TRUE(Command(kCmdCalculate));
    ASSERT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDeflections | kResultDesign));

    // ---- "Full utskrift" and "Liten utskrift", each to PDF and checked ----
    const std::string pdf = CheckedPrintout<CRodOvoviUtsDial>(
        "fullPrintButton", "beamcalc-timber-rich-full", /*figures=*/8);
    const QString printed = PdfText(pdf);
    for (const char* name : {"Lager", "Nytte", "Snø", "Vind", "I Øyeblikk"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(name))) << name;
    CheckedPrintout<CRodOvoviUtsDial>("smallPrintButton", "beamcalc-timber-rich-short",
                                      /*figures=*/0);

    Doc()->SetModifiedFlag(false);
    m_app->ExitInstance();
}
