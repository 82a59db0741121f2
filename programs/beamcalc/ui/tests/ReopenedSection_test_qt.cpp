// A timber beam document read from its file, its section picked again in the section form's
// table tree, sized and its picks undone and redone, as a user does in the real main window:
// the computed self weight follows the section on both spans at every step, and a section picked
// from the planed group stays the planed one, after reopening and after a restart, for the mark
// in the tree and for sizing.
//
// The beam: two spans of 4500 mm on free supports sharing one section, C24 (rho_mean 420 kg/m3),
// service class 1, Norwegian annex; the computed self weight and an imposed load of 2.09 kN/m on
// both spans, one ultimate combination of both (duration class B).
// Self weight q = rho_mean A g, g taken as 10 m/s2: q = 420 x A x 1e-8 kN/m (A in mm2):
//   45x145 (A 6525): 0.027405   36x98 (3528): 0.0148176   48x198 (9504): 0.0399168
//   48x223 (10704): 0.0449568 kN/m
// Sizing from 48x198: support moment (2.09 + 0.04) x 4.5^2 / 8 = 5.39 kNm; f_m,d = 0.8 x 24 /
// 1.25 = 15.36 MPa; 48x198 (W 313632 mm3) carries 4.82 kNm, fails; 48x223 (W 397832 mm3)
// carries 6.11 kNm, holds (shear 1.5 x 6.0 kN / (0.67 x 48 x 223) = 1.25 MPa). The planed group
// has 48x223 after 48x198; the sawn group of the test's table has 48x248 there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <string>
#include <vector>

#include "beam/ui/qt/GenGeomListView.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxCommandIds.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/ui/RodOvoviMaterView.h"
#include "programs/beamcalc/ui/TimberInputViews.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"

namespace reopened_section_test {

const char* const kPlaned = "//STD/NOR/TIM/R/KPLANE";
const QString kSawnTable = QString::fromUtf8("Tverrsnitt av skurlast");
const QString kPlanedTable = QString::fromUtf8("Tverrsnitt av høvellast");

// rho_mean g b h with g = 10 m/s2, kN/m (rho_mean of C24 420 kg/m3, C27 450, C30 460).
constexpr double SelfWeight(double b, double h, double rho = 420.0) {
    return rho * b * h * 1e-8;
}

class ReopenedSection : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void SetUp() override {
        BeamcalcAcceptanceTest::SetUp();
        // The program's table: 48x198 in both groups with the same values, followed by another
        // size in each.
        tabletest::WriteTable(Root() + "/bin/tretverrsnitt.tpr", 0,
                              {{tabletest::kSawn, "36x98", 0.098, 0.036},
                               {tabletest::kSawn, "48x198", 0.198, 0.048},
                               {tabletest::kSawn, "48x248", 0.248, 0.048},
                               {kPlaned, "36x98", 0.098, 0.036},
                               {kPlaned, "48x198", 0.198, 0.048},
                               {kPlaned, "48x223", 0.223, 0.048}});
    }

    // The beam of the header, saved as `name`; its path.
    std::string SavedBeam(const std::string& name) {
        const std::string path = Path(name);
        TimberBeamModel b({{0.145, 0.045}});
        b.AddSpan(4500);
        b.AddSpan(4500);
        for (int node = 0; node < 3; ++node) {
            b.SetSupport(node, Support::Free);
            b.SetSupportWidth(node, 0);
        }
        b.SetTimber(0, 5, 0, 1);  // C24
        b.SetSpanProfil(0, 0);    // 45x145, shared by both spans
        b.Span(1)->SetUniformGeometry(b.Span(0)->GetSectionGeometry(0.0f, true), 0);
        const int g = b.AddSelfWeightCase();
        const int q = b.AddTimberLoadCase("Q", 2, 2);
        b.AddUniform(q, 0, 2.09);
        b.AddUniform(q, 1, 2.09);
        const int c = b.AddCombination("Brudd", 0);
        b.AddEntry(c, g, 1.0f, 0);
        b.AddEntry(c, q, 1.0f, 0);
        b.SetLateralLength(0, 0);
        b.SetLateralLength(1, 0);
        b.SetDesign(true, true);
        EXPECT_TRUE(b.Doc().OnSaveDocument(path));
        return path;
    }

    void Open(const std::string& path) {
        m_dialogs.QueueFile(path);
        ASSERT_TRUE(Command(kCmdFileOpen));
        ASSERT_NE(Doc(), nullptr);
        ASSERT_EQ(Beam()->Members()->GetCount(), 2);
    }

    CVxRecord* Section() const {
        return DynamicDowncast<CStavVxElem>(Beam()->Members()->GetAt(0))
            ->GetSectionGeometry(0.0f, true);
    }
    // The section form of the beam's section, shown in the pane as the tree shows it.
    CTreGeometriKBView* SectionForm() {
        if (Section() == nullptr || !Frame()->SelectDataGroup(Section(), 0)) return nullptr;
        QApplication::processEvents();
        return dynamic_cast<CTreGeometriKBView*>(Frame()->GetFormPaneView());
    }
    // Double-clicks the profile of that name in the table of that name in the section form's
    // table tree; false when it is not there.
    bool Pick(const QString& table, const QString& name) {
        CTreGeometriKBView* form = SectionForm();
        QTreeWidget* tree = form != nullptr ? form->GetPanel()->GetTree() : nullptr;
        if (tree == nullptr) return false;
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
            QTreeWidgetItem* item = *it;
            if (item->text(0) != name || item->parent() == nullptr ||
                item->parent()->text(0) != table)
                continue;
            tree->scrollToItem(item);
            const QPoint at = tree->visualItemRect(item).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            QApplication::processEvents();
            return true;
        }
        return false;
    }
    // "table / profile" of the item the section form's tree marks.
    std::string Marked() {
        CTreGeometriKBView* form = SectionForm();
        QTreeWidgetItem* item =
            form != nullptr ? form->GetPanel()->GetTree()->currentItem() : nullptr;
        if (item == nullptr) return "(none)";
        const QString table = item->parent() != nullptr ? item->parent()->text(0) : QString();
        return (table + " / " + item->text(0)).toStdString();
    }
    // The computed self weight of each span (kN/m), in span order; -1 for a span without one.
    std::vector<double> SelfWeights() const {
        std::vector<double> q(Beam()->Members()->GetCount(), -1.0);
        CEgenLastKBRec* sw = nullptr;
        ForEachRecord(Beam()->LoadCases(), [&](CVxRecord* r) {
            if (sw == nullptr) sw = DynamicDowncast<CEgenLastKBRec>(r);
        });
        if (sw == nullptr) return {};
        ForEachRecord(sw->GetLoads(), [&](CVxRecord* load) {
            const int span = Beam()->Members()->IndexOf(load->GetLink(ENKLAST_MEMBER));
            if (span >= 0) q[span] = load->GetFloat(ENKLAST_Q1);
        });
        return q;
    }
    // The calculation with the design and sizing switched on, as the dialog comes.
    void CalculateAndSize() {
        ASSERT_NO_FATAL_FAILURE(CalculateWithSizing());
        EXPECT_TRUE(Doc()->AreResultsValid(kResultStatics | kResultDesign));
    }
};

TEST_F(ReopenedSection, SelfWeightFollowsPicksSizingUndoAndRedo) {
    const std::string path = SavedBeam("egenvekt.vxr");
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(Open(path));
    ASSERT_FLOAT_EQ(Beam()->GetMaterial()->GetFloat(GENMAT_DENSITY), 420.0f);

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* section;
        double q;  // kN/m on each span
    };
    const std::vector<Step> steps = {
        {"opened", [] {}, "45x145", SelfWeight(45, 145)},
        {"36x98 picked", [&] { ASSERT_TRUE(Pick(kPlanedTable, "36x98")); }, "36x98",
         SelfWeight(36, 98)},
        {"48x198 picked", [&] { ASSERT_TRUE(Pick(kPlanedTable, "48x198")); }, "48x198",
         SelfWeight(48, 198)},
        {"undone", [&] { ASSERT_TRUE(Command(kCmdEditUndo)); }, "36x98", SelfWeight(36, 98)},
        {"redone", [&] { ASSERT_TRUE(Command(kCmdEditRedo)); }, "48x198", SelfWeight(48, 198)},
        {"sized", [&] { ASSERT_NO_FATAL_FAILURE(CalculateAndSize()); }, "48x223",
         SelfWeight(48, 223)},
        {"C30 chosen",
         [&] {
             ASSERT_TRUE(Command(kCmdMaterial));
             auto* form = dynamic_cast<CRodOvoviMaterView*>(Frame()->GetFormPaneView());
             ASSERT_NE(form, nullptr);
             ChooseItem(form, "strengthClassCombo", "C30");
         },
         "48x223", SelfWeight(48, 223, 460.0)},
        // The class was stepped with the arrow keys, C24 -> C27 -> C30, one change each.
        {"C30 undone", [&] { ASSERT_TRUE(Command(kCmdEditUndo)); }, "48x223",
         SelfWeight(48, 223, 450.0)},
        {"C27 undone", [&] { ASSERT_TRUE(Command(kCmdEditUndo)); }, "48x223", SelfWeight(48, 223)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(step.act());
        EXPECT_EQ(Section()->GetText(TGEOM_NAME), step.section);
        const std::vector<double> q = SelfWeights();
        ASSERT_EQ(q.size(), 2u);
        for (double v : q) EXPECT_NEAR(v, step.q, 1e-6);
    }

    // Saved and opened again, the sized beam keeps its self weight.
    ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(Path("egenvekt-2.vxr")));
    for (double v : SelfWeights()) EXPECT_NEAR(v, SelfWeight(48, 223), 1e-6);
    ExitUnasked();
}

TEST_F(ReopenedSection, PlanedSectionStaysPlanedAfterReopeningAndRestart) {
    const std::string path = SavedBeam("hoevellast.vxr");
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(Open(path));
    ASSERT_TRUE(Pick(kPlanedTable, "48x198"));
    const std::string planed = (kPlanedTable + " / 48x198").toStdString();
    EXPECT_EQ(Marked(), planed);

    // Reopened in the same run.
    const std::string saved = Path("hoevellast-2.vxr");
    ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(saved));
    EXPECT_EQ(Section()->GetText(TGEOM_NAME), "48x198");
    EXPECT_EQ(Marked(), planed);

    // A new run of the program reads the same file and settings.
    ExitUnasked();
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(Open(saved));
    EXPECT_EQ(Marked(), planed);

    // Sizing steps through the planed list: 48x223 follows 48x198 there (48x248 in the sawn).
    ASSERT_NO_FATAL_FAILURE(CalculateAndSize());
    EXPECT_EQ(Section()->GetText(TGEOM_NAME), "48x223");
    EXPECT_EQ(Marked(), (kPlanedTable + " / 48x223").toStdString());
    for (double v : SelfWeights()) EXPECT_NEAR(v, SelfWeight(48, 223), 1e-6);

    // A section picked from the sawn group stays sawn the same way.
    ASSERT_TRUE(Pick(kSawnTable, "48x198"));
    ASSERT_NO_FATAL_FAILURE(SaveCloseAndReopen(Path("skurlast.vxr")));
    EXPECT_EQ(Marked(), (kSawnTable + " / 48x198").toStdString());
    ASSERT_NO_FATAL_FAILURE(CalculateAndSize());
    EXPECT_EQ(Section()->GetText(TGEOM_NAME), "48x248");
    ExitUnasked();
}

// A section given a glulam profile (picked from the glulam table in the section form) is of the
// type "Limtre", and the section list shows it so after being saved, closed and opened again,
// three times over, and in a new run of the program; picked back to a sawn profile and undone,
// it is "Limtre" again, and redone "Rektangulært tverrsnitt".
TEST_F(ReopenedSection, GlulamSectionTypeStaysAfterReopening) {
    // The program's table with a glulam group beside the sawn one.
    tabletest::WriteTable(Root() + "/bin/tretverrsnitt.tpr", 0,
                          {{tabletest::kSawn, "45x145", 0.145, 0.045},
                           {tabletest::kGlue, "90x225", 0.225, 0.090},
                           {tabletest::kGlue, "90x270", 0.270, 0.090}});
    const QString glulamTable = QString::fromUtf8("Standard tverrsnitt av limtre");
    const std::string path = SavedBeam("limtre.vxr");
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(Open(path));
    // The type the section list shows in its type column for the beam's section.
    constexpr int kTypeColumn = 2;
    auto shown = [&]() -> std::string {
        if (!Command(kCmdSections)) return "(no list)";
        auto* list = dynamic_cast<CGenGeomListView*>(Frame()->GetFormPaneView());
        if (list == nullptr || list->GetListGrid() == nullptr) return "(no list)";
        return CellText(list->GetListGrid(), kTypeColumn, 1);
    };
    const std::string sawn = "Rektangulært tverrsnitt";
    ASSERT_EQ(shown(), sawn);
    ASSERT_TRUE(Pick(glulamTable, "90x225"));
    ASSERT_EQ(Section()->GetText(TGEOM_NAME), "90x225");
    ASSERT_EQ(shown(), "Limtre");

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(
            SaveCloseAndReopen(Path("limtre-" + std::to_string(round) + ".vxr")));
        EXPECT_EQ(shown(), "Limtre");
        EXPECT_EQ(Section()->GetText(TGEOM_NAME), "90x225");
        EXPECT_FALSE(Doc()->IsModified());
    }

    // A new run: the same; a sawn profile picked, undone and redone.
    ExitUnasked();
    ASSERT_TRUE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(Open(Path("limtre-3.vxr")));
    EXPECT_EQ(shown(), "Limtre");
    ASSERT_TRUE(Pick(kSawnTable, "45x145"));
    EXPECT_EQ(shown(), sawn);
    ASSERT_TRUE(Command(kCmdEditUndo));
    EXPECT_EQ(shown(), "Limtre");
    EXPECT_EQ(Section()->GetText(TGEOM_NAME), "90x225");
    EXPECT_FALSE(Doc()->IsModified());
    ASSERT_TRUE(Command(kCmdEditRedo));
    EXPECT_EQ(shown(), sawn);
    EXPECT_EQ(Section()->GetText(TGEOM_NAME), "45x145");
    ExitUnasked();
}

}  // namespace reopened_section_test
