// The input forms of the cross-section program over a document made with the engine's model, on
// the offscreen platform: the geometry form's length fields enabled by their checks, its
// profile-choice tree following the open tables and setting a profile as one action, the
// material form following its material's kind (by the form, a paste and an undo) with every kind
// shown whole in its combo, the load-set grid's column order, and the force sketch highlighted by
// the real help descriptor.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxComboBox.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "platform/messagebox.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TreTveGeomList.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTveMaterList.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "programs/sectioncalc/ui/TTreTverrKapSnittView.h"
#include "programs/sectioncalc/ui/TreGeometriView.h"
#include "programs/sectioncalc/ui/TreTveGeomGrafView.h"
#include "programs/sectioncalc/ui/TreTverrMatView.h"
#include "programs/sectioncalc/ui/TreTverrTegneinfoKraft.h"
#include "statics/StavVxElem.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfil.h"
#include "timber/TimberSectionTable.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/TreStavVxElem.h"
#include "timber/program/qt/tests/TreProgFormChecks.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"

using namespace sectioncalc;

namespace {

using treprogtest::ComboTexts;
using treprogtest::Control;
using treprogtest::LabelText;

class FormsTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        RegisterFormWrapperKinds();
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    }
};

// A view of the document that logs the messages it is sent.
struct MessageLog : CVxMessageTarget {
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM) override {
        messages.push_back(message);
        return 0;
    }
    int Count(unsigned message) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }
    std::vector<unsigned> messages;
};

template <class View>
std::unique_ptr<View> Open(SectionModel& s) {
    auto view = std::make_unique<View>(&s.Document());
    view->resize(520, 560);
    view->show();
    view->OnInitialUpdate();
    QApplication::processEvents();
    return view;
}

bool Enabled(QWidget* view, const char* name) {
    QWidget* w = Control(view, name);
    return w != nullptr && w->isEnabled();
}

// Clicks a check box and moves the focus on, so that it commits.
void Toggle(QWidget* view, const char* name) {
    auto* box = Control<QCheckBox>(view, name);
    ASSERT_NE(box, nullptr) << name;
    box->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QApplication::processEvents();
}

TEST_F(FormsTest, GeometryLengthsAreEnabledByTheirChecks) {
    SectionModel s;
    s.SetMember(3000, true, 2500, false, 1000, false, 0);
    auto view = Open<CTreGeometriView>(s);
    EXPECT_TRUE(Enabled(view.get(), "bucklingLengthYEdit"));
    EXPECT_FALSE(Enabled(view.get(), "bucklingLengthZEdit"));
    EXPECT_FALSE(Enabled(view.get(), "lateralBucklingLengthEdit"));
    EXPECT_EQ(Control<QLineEdit>(view.get(), "spanLengthEdit")->text(), "3000");
    EXPECT_EQ(Control<QLineEdit>(view.get(), "chosenSectionEdit")->text(), "45x195");

    // Checking buckling about the vertical axis enables Lkz; the member takes the check.
    Toggle(view.get(), "bucklingZCheck");
    EXPECT_EQ(s.Run()->GetFirstMember()->GetInt(TRESTAV_BUCKLING3), 1);
    EXPECT_TRUE(Enabled(view.get(), "bucklingLengthZEdit"));
    // Unchecking buckling about the horizontal axis disables Lky and keeps its length.
    Toggle(view.get(), "bucklingYCheck");
    EXPECT_EQ(s.Run()->GetFirstMember()->GetInt(TRESTAV_BUCKLING2), 0);
    EXPECT_FALSE(Enabled(view.get(), "bucklingLengthYEdit"));
    EXPECT_FLOAT_EQ(s.Run()->GetFirstMember()->GetFloat(TRESTAV_LENGTH2), 2500.0f);
    Toggle(view.get(), "lateralBucklingCheck");
    EXPECT_TRUE(Enabled(view.get(), "lateralBucklingLengthEdit"));

    // Undo of the last check: the document's undo message sets the states again.
    s.Document().OnEditUndo();
    QApplication::processEvents();
    EXPECT_EQ(s.Run()->GetFirstMember()->GetInt(TRESTAV_LATERAL), 0);
    EXPECT_FALSE(Enabled(view.get(), "lateralBucklingLengthEdit"));
    EXPECT_TRUE(Enabled(view.get(), "bucklingLengthZEdit"));
    EXPECT_FALSE(Enabled(view.get(), "bucklingLengthYEdit"));
}

QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if ((*it)->text(0) == text) return *it;
    return nullptr;
}

TEST_F(FormsTest, ChoiceTreeBranchesFollowOpenedAndClosedTables) {
    SectionModel s;
    auto view = Open<CTreGeometriView>(s);
    CTreGeomValgPanel* panel = view->GetPanel();
    ASSERT_NE(panel, nullptr);
    QTreeWidgetItem* root = panel->GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "Tilgjenglige tverrsnittsdimensjoner");
    ASSERT_EQ(root->childCount(), 1);
    // The geometry's profile is the chosen item.
    ASSERT_NE(panel->GetTree()->currentItem(), nullptr);
    EXPECT_EQ(panel->GetTree()->currentItem()->text(0), "45x195");

    // A table opens: the application tells the projects, a branch is made for it.
    auto other = std::make_unique<TimberSectionTable>(
        std::vector<std::pair<double, double>>{{0.220, 0.045}, {0.245, 0.045}});
    CPxtDocument* otherDoc = other->Run()->GetDocument();
    s.Document().UpdateAllViews(nullptr, WM_VX_TABLECHANGED, otherDoc);
    ASSERT_EQ(root->childCount(), 2);
    ASSERT_NE(panel->FindBranch(otherDoc), nullptr);
    QTreeWidgetItem* chosen = FindItem(panel->GetTree(), "45x245");
    ASSERT_NE(chosen, nullptr);
    panel->GetTree()->setCurrentItem(chosen);
    EXPECT_NE(panel->GetChosenProfil(), nullptr);
    EXPECT_EQ(panel->GetChosenTable(), static_cast<CProLibProfilKjoringRec*>(other->Run()));

    // It closes: its branch goes, and what was chosen in it is forgotten.
    s.Document().UpdateAllViews(nullptr, WM_VX_TABLECLOSING, otherDoc);
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(panel->FindBranch(otherDoc), nullptr);
    EXPECT_EQ(panel->GetChosenProfil(), nullptr);
    EXPECT_EQ(panel->GetChosenTable(), nullptr);
    other.reset();
    EXPECT_EQ(FindItem(panel->GetTree(), "45x245"), nullptr);
}

TEST_F(FormsTest, ChoosingAProfilIsOneActionBetweenTheBulkMessages) {
    SectionModel s;
    TimberSectionTable other({{0.220, 0.045}});
    auto view = Open<CTreGeometriView>(s);
    CTreGeomValgPanel* panel = view->GetPanel();
    s.Document().UpdateAllViews(nullptr, WM_VX_TABLECHANGED, other.Run()->GetDocument());
    MessageLog log;
    s.Document().AddView(&log);

    // Nothing chosen yet but a table: "Velg dette tverrsnitt" is disabled.
    QTreeWidgetItem* branch = panel->FindBranch(other.Run()->GetDocument());
    ASSERT_NE(branch, nullptr);
    panel->GetTree()->setCurrentItem(branch);
    CVxCmdUI use;
    use.id = kCmdUseObject;
    ASSERT_TRUE(view->OnUpdateCommand(use));
    EXPECT_FALSE(use.enabled);
    CVxCmdUI edit;
    edit.id = kCmdEditRecord;
    ASSERT_TRUE(view->OnUpdateCommand(edit));
    EXPECT_TRUE(edit.enabled);  // the geometry has a profile
    CVxCmdUI fresh;
    fresh.id = kCmdNewUserProfil;
    ASSERT_TRUE(view->OnUpdateCommand(fresh));
    EXPECT_FALSE(fresh.enabled);  // no application keeps table windows here

    QTreeWidgetItem* item = FindItem(panel->GetTree(), "45x220");
    ASSERT_NE(item, nullptr);
    panel->GetTree()->setCurrentItem(item);
    ASSERT_TRUE(view->OnUpdateCommand(use));
    EXPECT_TRUE(use.enabled);
    CVxCmdUI change;
    change.id = kCmdEditTableProfil;
    ASSERT_TRUE(view->OnUpdateCommand(change));
    EXPECT_EQ(change.text.value_or(""), "Editer tverrsnitt 45x220");
    EXPECT_FALSE(change.enabled);  // a standard table may not be edited
    CVxCmdUI remove;
    remove.id = kCmdRemoveTableProfil;
    ASSERT_TRUE(view->OnUpdateCommand(remove));
    EXPECT_EQ(remove.text.value_or(""), "Fjern tverrsnitt 45x220");
    EXPECT_FALSE(remove.enabled);
    CVxCmdUI add;
    add.id = kCmdNewTableProfil;
    ASSERT_TRUE(view->OnUpdateCommand(add));
    EXPECT_EQ(add.text.value_or(""), "Nytt tverrsnit i " + item->parent()->text(0).toStdString());
    EXPECT_FALSE(add.enabled);
    // A user table may be changed, but in the table windows of an application, and there is
    // none here: the three table commands stay off.
    other.Run()->SetInt(1, PROLIB_STATUS);
    for (CVxCmdUI* ui : {&change, &remove, &add}) {
        ASSERT_TRUE(view->OnUpdateCommand(*ui));
        EXPECT_FALSE(ui->enabled) << ui->id;
    }
    other.Run()->SetInt(0, PROLIB_STATUS);

    // "Velg å editere/se på dette objekt": the section-data dialog the profile's factory makes,
    // over the geometry's profile, run modally.
    struct Dialog : IProLibProfilDialog {
        int* runs;
        explicit Dialog(int* r) : runs(r) {}
        int DoModal() override { return ++*runs, 1; }
    };
    int runs = 0;
    CProLibProfil* shown = nullptr;
    const ProLibDialogMaker saved = C_Rekt_Tre_Profil::geometryDialogMaker;
    C_Rekt_Tre_Profil::geometryDialogMaker = [&](CProLibProfil* profil, CPxtDocument*) {
        shown = profil;
        return std::make_unique<Dialog>(&runs);
    };
    ASSERT_TRUE(view->OnCommand(kCmdEditRecord));
    C_Rekt_Tre_Profil::geometryDialogMaker = saved;
    EXPECT_EQ(runs, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, s.Run()->GetFirstGeometry()->GetProfil());

    // During a calculation nothing is set, and no bulk change is begun.
    s.Document().UpdateAllViews(nullptr, WM_VX_CALCSTART, nullptr);
    EXPECT_FALSE(panel->SetProfil(panel->GetChosenProfil()));
    EXPECT_EQ(log.Count(WM_VX_BEGINUPDATE), 0);
    s.Document().UpdateAllViews(nullptr, WM_VX_CALCEND, nullptr);

    const int actions = s.Document().GetUndoList().GetUndoCount();
    ASSERT_TRUE(view->OnCommand(kCmdUseObject));
    EXPECT_EQ(s.ProfilName(), "45x220");
    EXPECT_EQ(Control<QLineEdit>(view.get(), "chosenSectionEdit")->text(), "45x220");
    EXPECT_EQ(s.Document().GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(s.Document().GetUndoList().GetUndoLabel(), 27446u);
    // 0x802C first, 0x802B last, once each.
    std::vector<unsigned> bulk;
    for (unsigned m : log.messages)
        if (m == WM_VX_BEGINUPDATE || m == WM_VX_ENDUPDATE) bulk.push_back(m);
    EXPECT_EQ(bulk, (std::vector<unsigned>{WM_VX_BEGINUPDATE, WM_VX_ENDUPDATE}));
    EXPECT_EQ(panel->GetTree()->currentItem()->text(0), "45x220");

    // A double click on another profile sets it the same way; one undo puts the first back.
    QTreeWidgetItem* first = FindItem(panel->GetTree(), "45x195");
    ASSERT_NE(first, nullptr);
    emit panel->GetTree()->itemDoubleClicked(first, 0);
    EXPECT_EQ(s.ProfilName(), "45x195");
    EXPECT_EQ(log.Count(WM_VX_BEGINUPDATE), 2);
    EXPECT_EQ(log.Count(WM_VX_ENDUPDATE), 2);
    s.Document().OnEditUndo();
    EXPECT_EQ(s.ProfilName(), "45x220");
    s.Document().RemoveView(&log);
}

// The form as a material of solid timber shows it: "C", C14 to C50, the mean density.
void ExpectSolid(QWidget* view) {
    EXPECT_EQ(LabelText(view, "strengthClassLabel"), "C");
    const auto classes = ComboTexts(view, "strengthClassCombo");
    ASSERT_EQ(classes.size(), 12u);
    EXPECT_EQ(classes.front(), "C14");
    EXPECT_EQ(classes.back(), "C50");
    EXPECT_TRUE(Control<QWidget>(view, "meanDensityEdit")->isVisible());
    EXPECT_TRUE(Control<QWidget>(view, "meanDensityLabel")->isVisible());
}

void ExpectGlulam(QWidget* view) {
    EXPECT_EQ(LabelText(view, "strengthClassLabel"), "GL");
    const auto classes = ComboTexts(view, "strengthClassCombo");
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes.front(), "GL24c");
    EXPECT_EQ(classes.back(), "GL36h");
    EXPECT_FALSE(Control<QWidget>(view, "meanDensityEdit")->isVisible());
    EXPECT_FALSE(Control<QWidget>(view, "meanDensityLabel")->isVisible());
    EXPECT_FALSE(Control<QWidget>(view, "meanDensityUnit")->isVisible());
}

// Chooses the item of the kind combo and moves on.
void ChooseKind(QWidget* view, int index) {
    auto* combo = view->findChild<QComboBox*>("timberMaterialCombo");
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    const int steps = index - combo->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QApplication::processEvents();
}

// The kind combo's text field holds its longest kind whole: none is shown cut off.
TEST_F(FormsTest, MaterialKindComboShowsEveryKindWhole) {
    SectionModel s;
    s.SetMaterial(0, 5, 0);
    auto view = Open<CTreTverrMatView>(s);
    auto* combo = view->findChild<QComboBox*>("timberMaterialCombo");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_TRUE(treprogtest::ShowsEveryItemWhole(combo));
}

// A bending strength typed over C24's own, then hardwood picked and the solid timber picked
// back: the first pick names the typed value and what replaced it (D70, the class index C24 had:
// f_m,k 70, EN 338 Table 1), the pick back replaces only the class's own values and says nothing.
TEST_F(FormsTest, AKindPickThatReplacesATypedStrengthSaysSo) {
    SectionModel s;
    s.SetMaterial(0, 5, 0);
    auto view = Open<CTreTverrMatView>(s);
    auto* edit = Control<QLineEdit>(view.get(), "bendingStrengthEdit");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "2");
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_FLOAT_EQ(s.Run()->GetFirstMaterial()->GetFloat(TREMAT_FMK), 2.0f);
    CScriptedMessageBox boxes;
    ChooseKind(view.get(), 1);
    ASSERT_EQ(s.Run()->GetFirstMaterial()->GetInt(TREMAT_KIND), 1);
    EXPECT_FLOAT_EQ(s.Run()->GetFirstMaterial()->GetFloat(TREMAT_FMK), 70.0f);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("fm,k: 2 er erstattet med 70"), std::string::npos)
        << boxes.Calls()[0].text;
    ChooseKind(view.get(), 0);
    EXPECT_EQ(s.Run()->GetFirstMaterial()->GetInt(TREMAT_KIND), 0);
    EXPECT_EQ(Control<QComboBox>(view.get(), "strengthClassCombo")->currentText(), "C24");
    EXPECT_FLOAT_EQ(s.Run()->GetFirstMaterial()->GetFloat(TREMAT_FMK), 24.0f);
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(FormsTest, MaterialFormFollowsTheKindChosenOnIt) {
    SectionModel s;
    s.SetMaterial(0, 5, 0);
    auto view = Open<CTreTverrMatView>(s);
    ExpectSolid(view.get());
    EXPECT_EQ(
        ComboTexts(view.get(), "timberMaterialCombo"),
        (std::vector<std::string>{"Konstruksjonsvirke", "Hardt konstruksjonsvirke", "Limtre"}));
    EXPECT_EQ(Control<QComboBox>(view.get(), "strengthClassCombo")->currentText(), "C24");

    ChooseKind(view.get(), 2);
    EXPECT_EQ(s.Run()->GetFirstMaterial()->GetInt(TREMAT_KIND), 2);
    ExpectGlulam(view.get());

    ChooseKind(view.get(), 0);
    EXPECT_EQ(s.Run()->GetFirstMaterial()->GetInt(TREMAT_KIND), 0);
    ExpectSolid(view.get());
    // The mean density field shows the new material's value.
    const float rhoMean = s.Run()->GetFirstMaterial()->GetFloat(TREMAT_RHOMEAN);
    EXPECT_GT(rhoMean, 0.0f);
    EXPECT_EQ(Control<QLineEdit>(view.get(), "meanDensityEdit")->text().toStdString(),
              std::to_string(static_cast<int>(rhoMean + 0.5f)));
}

TEST_F(FormsTest, MaterialFormRefillsAfterPasteAndUndo) {
    SectionModel glulam;
    glulam.SetMaterial(2, 6, 1);
    const auto data =
        dynamic_cast<CTreTveMaterList*>(glulam.Run()->GetMaterialList())->WriteClipboardData();
    SectionModel s;
    s.SetMaterial(0, 5, 0);
    auto view = Open<CTreTverrMatView>(s);
    ExpectSolid(view.get());

    ASSERT_TRUE(dynamic_cast<CTreTveMaterList*>(s.Run()->GetMaterialList())->PasteData(data));
    QApplication::processEvents();
    ExpectGlulam(view.get());
    EXPECT_EQ(Control<QComboBox>(view.get(), "strengthClassCombo")->currentText(), "GL32h");

    s.Document().OnEditUndo();
    QApplication::processEvents();
    ExpectSolid(view.get());
    EXPECT_EQ(Control<QComboBox>(view.get(), "strengthClassCombo")->currentText(), "C24");
}

TEST_F(FormsTest, LoadSetGridShowsMyBeforeMzAndVyBeforeVz) {
    SectionModel s;
    s.AddLoadSet({1, 2, 3, 4, 5, 6}, 2, 0.9f, 30);
    auto view = Open<CTTreTverrKapSnittView>(s);
    CSpreadSheetView* sheet = nullptr;
    for (QTableView* table : view->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table)) sheet = grid;
    ASSERT_NE(sheet, nullptr);
    QAbstractItemModel* model = sheet->GetModel();
    // The sheet's columns are the grid's from column 1 (the row numbers are its header).
    auto cell = [&](int column) {
        return model->data(model->index(0, column - 1), Qt::DisplayRole).toString().toStdString();
    };
    auto header = [&](int column) {
        return model->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole)
            .toString()
            .toStdString();
    };
    EXPECT_EQ(cell(1), "1,0");
    EXPECT_NE(header(2).find("My,Ed"), std::string::npos) << header(2);
    EXPECT_NE(header(3).find("Mz,Ed"), std::string::npos) << header(3);
    EXPECT_NE(header(4).find("Vy,Ed"), std::string::npos) << header(4);
    EXPECT_NE(header(5).find("Vz,Ed"), std::string::npos) << header(5);
    EXPECT_EQ(header(7), "LV");
    // N, My, Mz, Vy, Vz, Mx, the class as its text, Leff/L, zg.
    EXPECT_EQ(cell(2), "3,0");
    EXPECT_EQ(cell(3), "2,0");
    EXPECT_EQ(cell(4), "5,0");
    EXPECT_EQ(cell(5), "4,0");
    EXPECT_EQ(cell(6), "6,0");
    EXPECT_EQ(cell(7), "B Halvårs");
    EXPECT_EQ(cell(8), "0,90");
    EXPECT_EQ(cell(9), "30");
}

// The labels of the arrows drawn with the highlight pen, by the form's help descriptor.
std::vector<std::string> Highlighted(CTreTverrTegneinfoKraft& sketch) {
    CVxPrintFile pf;
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    sketch.DrawInView(pf, 300, 200);
    pf.Close();
    std::vector<int> pens;
    std::vector<std::string> labels;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records) {
        if (r.code == VXPR_SELECT_PEN) pens.push_back(r.Int(1));
        if (r.code == VXPR_RESTORE_PEN && !pens.empty()) pens.pop_back();
        if (r.code == VXPR_DRAW_LABELLED_ARROW && !pens.empty() && pens.back() == 2)
            for (const VxPrintField& f : r.fields)
                if (const auto* text = std::get_if<std::string>(&f)) labels.push_back(*text);
    }
    return labels;
}

TEST_F(FormsTest, GridColumnAndResultFieldHighlightTheSameArrow) {
    CTreTverrTegneinfoKraft sketch;
    sketch.m_fieldId = 2002;  // the load-set grid, its column "My,Ed"
    sketch.m_subId = 1240;
    const std::vector<std::string> my = Highlighted(sketch);
    EXPECT_EQ(my, (std::vector<std::string>{"My,Ed", "My,Ed"}));
    sketch.m_fieldId = 1392;  // the result field "my'"
    sketch.m_subId = -1;
    EXPECT_EQ(Highlighted(sketch), my);
    sketch.m_fieldId = 1200;  // a field the sketch does not explain
    EXPECT_TRUE(Highlighted(sketch).empty());
}

// The section pane draws the first geometry's profile and follows it through a paste of another
// section type and its undo (the replaced geometry announces its profile link).
TEST_F(FormsTest, SectionPaneFollowsTheGeometryThroughPasteAndUndo) {
    SectionModel from;
    TimberSectionTable other({{0.220, 0.045}});
    ASSERT_NE(from.Run()->GetFirstGeometry()->ChangeRecordType(30, 1), nullptr);
    ASSERT_EQ(from.Run()->GetFirstGeometry()->SetProfil(other.Profil(0)), 1);
    const auto data =
        dynamic_cast<CTreTveGeomList*>(from.Run()->GetGeometryList())->WriteClipboardData();

    SectionModel s;
    CTreTveGeomGrafView pane(&s.Document(), &FindDrawnGeometry);
    pane.resize(200, 200);
    pane.show();
    QApplication::processEvents();
    ASSERT_NE(pane.GetProfil(), nullptr);
    EXPECT_EQ(pane.GetProfil()->GetText(PROFIL_NAME), "45x195");

    ASSERT_TRUE(dynamic_cast<CTreTveGeomList*>(s.Run()->GetGeometryList())->PasteData(data));
    QApplication::processEvents();
    ASSERT_NE(pane.GetProfil(), nullptr);
    EXPECT_EQ(pane.GetProfil()->GetText(PROFIL_NAME), "45x220");
    const int paints = pane.GetPaintCount();
    s.Document().OnEditUndo();
    QApplication::processEvents();
    ASSERT_NE(pane.GetProfil(), nullptr);
    EXPECT_EQ(pane.GetProfil()->GetText(PROFIL_NAME), "45x195");
    EXPECT_GT(pane.GetPaintCount(), paints);
}

// With VX_SCREENSHOT_DIR set, the geometry form is saved there as a picture to look at.
TEST_F(FormsTest, GeometryFormPicture) {
    const char* folder = std::getenv("VX_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VX_SCREENSHOT_DIR not set";
    SectionModel s;
    TimberSectionTable other({{0.220, 0.045}, {0.245, 0.045}});
    s.SetMember(3000, true, 3000, false, 1500, true, 2800);
    auto view = Open<CTreGeometriView>(s);
    s.Document().UpdateAllViews(nullptr, WM_VX_TABLECHANGED, other.Run()->GetDocument());
    view->GetPanel()->GetTree()->expandAll();
    QApplication::processEvents();
    const std::string path = std::string(folder) + "/form121.png";
    EXPECT_TRUE(view->grab().save(QString::fromStdString(path)));
}

}  // namespace
