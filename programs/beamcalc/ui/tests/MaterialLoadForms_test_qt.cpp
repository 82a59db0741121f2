// The timber beam's material, load-case and combination forms over a timber document made with
// the engine's model, each in a plain frame on the offscreen platform: the material form follows
// the kind chosen on it, pasted or undone; the load case's duration class; the lateral-buckling
// grid of an ultimate combination with its limits; the combination list's two columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/shell/VxViewClass.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/RodOvoviMaterList.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "programs/beamcalc/ui/RodOvoviLoadViews.h"
#include "programs/beamcalc/ui/RodOvoviMaterView.h"
#include "statics/KombKBRec.h"
#include "statics/KombVxRec.h"
#include "statics/LastKBRec.h"
#include "statics/StaticsRun.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreMaterVxRec.h"
#include "timber/program/qt/tests/TreProgFormChecks.h"
#include "timber/qt/TreMaterFormControls.h"

namespace {

using treprogtest::ComboTexts;
using treprogtest::Control;
using treprogtest::LabelText;

constexpr int kC24 = 5, kGL32h = 6, kD35 = 1;

class FormsTest : public MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        RegisterFormWrapperKinds();
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
    }
    void TearDown() override {
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
        MemberTest::TearDown();
    }
};

std::string ComboText(QWidget* view, const char* name) {
    auto* combo = Control<QComboBox>(view, name);
    return combo != nullptr ? combo->currentText().toStdString() : std::string("(none)");
}

template <class View>
std::unique_ptr<View> Open(TimberBeamModel& b) {
    auto view = std::make_unique<View>(&b.Doc());
    view->resize(560, 640);
    view->show();
    view->OnInitialUpdate();
    QApplication::processEvents();
    return view;
}

// Chooses the item of a combo with the keyboard and moves on, so that it commits.
void Choose(QWidget* view, const char* name, int index) {
    auto* combo = Control<QComboBox>(view, name);
    ASSERT_NE(combo, nullptr) << name;
    combo->setFocus();
    const int steps = index - combo->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QApplication::processEvents();
}

// The names of the kind's classes that the material's annex offers, in table order.
std::vector<std::string> OfferedClasses(CTreMaterVxRec* material, unsigned firstText, int count) {
    std::vector<std::string> names;
    for (int c = 0; c < count; ++c)
        if (material->IsClassAvailable(c) == 1)
            names.push_back(LoadString(firstText + static_cast<unsigned>(c)));
    return names;
}

CTreMaterVxRec* Material(TimberBeamModel& b) {
    return dynamic_cast<CTreMaterVxRec*>(b.TimberRun()->GetMaterial());
}

CRodOvoviMaterList* Materials(TimberBeamModel& b) {
    return dynamic_cast<CRodOvoviMaterList*>(b.TimberRun()->GetList(kListMaterials));
}

void ExpectSolid(QWidget* view, CTreMaterVxRec* material) {
    EXPECT_EQ(LabelText(view, "strengthClassLabel"), "C");
    const auto classes = ComboTexts(view, "strengthClassCombo");
    EXPECT_EQ(classes, OfferedClasses(material, 22512, 12));
    ASSERT_EQ(classes.size(), 12u);
    EXPECT_EQ(classes.front(), "C14");
    EXPECT_EQ(classes.back(), "C50");
    for (const char* name : {"meanDensityEdit", "meanDensityLabel", "meanDensityUnit"}) {
        const QWidget* shown = Control(view, name);
        EXPECT_TRUE(shown != nullptr && shown->isVisible()) << name;
    }
}

void ExpectGlulam(QWidget* view, CTreMaterVxRec* material) {
    EXPECT_EQ(LabelText(view, "strengthClassLabel"), "GL");
    const auto classes = ComboTexts(view, "strengthClassCombo");
    EXPECT_EQ(classes, OfferedClasses(material, 22536, 8));
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes.front(), "GL24c");
    EXPECT_EQ(classes.back(), "GL36h");
    for (const char* name : {"meanDensityEdit", "meanDensityLabel", "meanDensityUnit"}) {
        const QWidget* hidden = Control(view, name);
        EXPECT_TRUE(hidden != nullptr && !hidden->isVisible()) << name;
    }
}

// ---- material ----

TEST_F(FormsTest, MaterialFormFollowsTheKindChosenOnIt) {
    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    b.SetTimber(0, kC24, 0, 1);
    auto view = Open<CRodOvoviMaterView>(b);
    ExpectSolid(view.get(), Material(b));
    EXPECT_EQ(
        ComboTexts(view.get(), "timberMaterialCombo"),
        (std::vector<std::string>{"Konstruksjonsvirke", "Hardt konstruksjonsvirke", "Limtre"}));
    EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "C24");
    // k_sys in the regional number format.
    EXPECT_EQ(ComboTexts(view.get(), "systemStrengthFactorCombo"),
              (std::vector<std::string>{"1,00", "1,10"}));
    EXPECT_EQ(ComboTexts(view.get(), "serviceClassCombo"),
              (std::vector<std::string>{"1", "2", "3"}));

    Choose(view.get(), "timberMaterialCombo", 2);
    ASSERT_EQ(Material(b)->GetInt(TREMAT_KIND), 2);
    ExpectGlulam(view.get(), Material(b));

    Choose(view.get(), "timberMaterialCombo", 0);
    ASSERT_EQ(Material(b)->GetInt(TREMAT_KIND), 0);
    ExpectSolid(view.get(), Material(b));
    // The mean density field is bound again and shows the new material's value.
    const float rhoMean = Material(b)->GetFloat(TREMAT_RHOMEAN);
    EXPECT_GT(rhoMean, 0.0f);
    EXPECT_EQ(Control<QLineEdit>(view.get(), "meanDensityEdit")->text().toStdString(),
              std::to_string(static_cast<int>(rhoMean + 0.5f)));
}

// A strength typed over C24's own, then hardwood picked and structural timber picked back: the
// first pick names the typed value and what replaced it (D70, EN 338 Table 1: f_m,k 70, f_t,90,k
// 0.6), also where D70 has the typed value too: from then on it is the class's and follows the
// class, so that the pick back, which gives C24's own (f_m,k 24, f_t,90,k 0.5), takes nothing of
// the user's without a word. Under Norwegian settings, as the values are shown.
TEST_F(FormsTest, AKindPickThatReplacesATypedStrengthSaysSo) {
    struct Case {
        const char* edit;
        int column;
        const char* typed;
        float typedValue, hardwood, back;
        const char* said;
    } const cases[] = {
        {"bendingStrengthEdit", TREMAT_FMK, "2", 2.0f, 70.0f, 24.0f, "fm,k: 2 er erstattet med 70"},
        {"tensionStrengthPerpendicularEdit", TREMAT_FT90K, "0,6", 0.6f, 0.6f, 0.5f,
         "ft,90,k: 0,6 er erstattet med fasthetsklassens egen verdi, som også er 0,6"},
    };
    for (const Case& c : cases) {
        TimberBeamModel b({{0.195, 0.045}});
        b.AddSpan(4000);
        b.SetTimber(0, kC24, 0, 1);
        auto view = Open<CRodOvoviMaterView>(b);
        auto* edit = Control<QLineEdit>(view.get(), c.edit);
        ASSERT_NE(edit, nullptr) << c.edit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_FLOAT_EQ(Material(b)->GetFloat(c.column), c.typedValue) << c.edit;
        CScriptedMessageBox boxes;
        Choose(view.get(), "timberMaterialCombo", 1);
        ASSERT_EQ(Material(b)->GetInt(TREMAT_KIND), 1) << c.edit;
        EXPECT_FLOAT_EQ(Material(b)->GetFloat(c.column), c.hardwood) << c.edit;
        ASSERT_EQ(boxes.Calls().size(), 1u) << c.edit;
        EXPECT_NE(boxes.Calls()[0].text.find(c.said), std::string::npos) << boxes.Calls()[0].text;
        Choose(view.get(), "timberMaterialCombo", 0);
        EXPECT_EQ(Material(b)->GetInt(TREMAT_KIND), 0) << c.edit;
        EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "C24") << c.edit;
        EXPECT_FLOAT_EQ(Material(b)->GetFloat(c.column), c.back) << c.edit;
        EXPECT_EQ(boxes.Calls().size(), 1u) << c.edit;
    }
}

// C40 has no hardwood class of its index (D30-D70 are six): hardwood takes D70 and says so, with
// the class it was; picked back while the beam is open, structural timber takes C40 again and
// there is nothing to say. The file keeps no memory of C40: that is why the first pick says it.
TEST_F(FormsTest, AKindThatLowersTheClassSaysWhichItWas) {
    constexpr int kC40 = 9;
    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    b.SetTimber(0, kC40, 0, 1);
    auto view = Open<CRodOvoviMaterView>(b);
    CScriptedMessageBox boxes;
    Choose(view.get(), "timberMaterialCombo", 1);
    EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "D70");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("Fasthetsklassen er satt til D70 (var C40)"),
              std::string::npos)
        << boxes.Calls()[0].text;
    Choose(view.get(), "timberMaterialCombo", 0);
    EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "C40");
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(FormsTest, MaterialFormNamesTheStoredClassAfterPasteAndUndo) {
    TimberBeamModel glulam({{0.225, 0.09}}, true);
    glulam.AddSpan(4000);
    glulam.SetTimber(2, kGL32h, 0, 1);
    const std::vector<std::uint8_t> data = Materials(glulam)->CreateClipboardData();
    ASSERT_FALSE(data.empty());

    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    b.SetTimber(0, kC24, 0, 1);
    auto view = Open<CRodOvoviMaterView>(b);
    ExpectSolid(view.get(), Material(b));

    // The kind changes by the paste, not on the form: the classes follow the replacement.
    ASSERT_TRUE(Materials(b)->PasteData(data));
    QApplication::processEvents();
    ASSERT_EQ(Material(b)->GetInt(TREMAT_KIND), 2);
    ExpectGlulam(view.get(), Material(b));
    EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "GL32h");

    b.Doc().OnEditUndo();
    QApplication::processEvents();
    ASSERT_EQ(Material(b)->GetInt(TREMAT_KIND), 0);
    ExpectSolid(view.get(), Material(b));
    EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "C24");

    b.Doc().OnEditRedo();
    QApplication::processEvents();
    ExpectGlulam(view.get(), Material(b));
    EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "GL32h");
}

TEST_F(FormsTest, HardwoodPasteOverGlulamShowsTheHardwoodClassAndTheMeanDensity) {
    TimberBeamModel hardwood({{0.195, 0.045}});
    hardwood.AddSpan(4000);
    hardwood.SetTimber(1, kD35, 0, 1);
    const std::vector<std::uint8_t> data = Materials(hardwood)->CreateClipboardData();

    TimberBeamModel b({{0.225, 0.09}}, true);
    b.AddSpan(4000);
    b.SetTimber(2, kGL32h, 0, 1);
    auto view = Open<CRodOvoviMaterView>(b);
    ExpectGlulam(view.get(), Material(b));
    ASSERT_TRUE(Materials(b)->PasteData(data));
    QApplication::processEvents();
    EXPECT_EQ(LabelText(view.get(), "strengthClassLabel"), "C");
    EXPECT_EQ(ComboTexts(view.get(), "strengthClassCombo"), OfferedClasses(Material(b), 22524, 6));
    EXPECT_EQ(ComboText(view.get(), "strengthClassCombo"), "D35");
    EXPECT_TRUE(Control<QWidget>(view.get(), "meanDensityEdit")->isVisible());
}

// The classes offered are those the annex allows: a filter that refuses every odd class leaves
// them out, each entry keeping its class index as its code.
TEST_F(FormsTest, StrengthClassesAreOnlyThoseTheFilterAllows) {
    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    b.SetTimber(0, kC24, 0, 1);
    auto view = Open<CRodOvoviMaterView>(b);
    const CTreMaterFormControls controls(
        {22480, 22508, 3036, 3044, 3052, 3056, 3100, 2168, 2165, 2166, 3040});
    controls.FillStrengthClasses(view->GetFormData(), *view->GetSpreadInfo(),
                                 [](int c) { return c % 2 == 0 ? 1 : 0; });
    EXPECT_EQ(ComboTexts(view.get(), "strengthClassCombo"),
              (std::vector<std::string>{"C14", "C18", "C22", "C27", "C35", "C45"}));
    auto* combo = view->findChild<QComboBox*>("strengthClassCombo");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText().toStdString(), "");  // C24 (index 5) is not offered
}

// ---- load case ----

TEST_F(FormsTest, LoadCaseFormOffersTheFiveDurationClasses) {
    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    const int g = b.AddTimberLoadCase("Snø", 5, 2);
    auto view = Open<CLastTreBjeAlfaView>(b);
    EXPECT_EQ(ComboTexts(view.get(), "loadDurationClassCombo"),
              (std::vector<std::string>{"P Permanent", "A Langtids", "B Halvårs", "C Korttids",
                                        "I Øyeblikk"}));
    EXPECT_EQ(ComboText(view.get(), "loadDurationClassCombo"), "B Halvårs");
    Choose(view.get(), "loadDurationClassCombo", 3);
    EXPECT_EQ(b.LoadCase(g)->GetInt(LASTKB_DURATION), 3);
    b.Doc().OnEditUndo();
    QApplication::processEvents();
    EXPECT_EQ(b.LoadCase(g)->GetInt(LASTKB_DURATION), 2);
    EXPECT_EQ(ComboText(view.get(), "loadDurationClassCombo"), "B Halvårs");
}

// ---- combination ----

class CombinationFormTest : public FormsTest {
protected:
    void Build(TimberBeamModel& b) {
        b.AddSpan(4000);
        b.AddSpan(3000);
        b.SetTimber(0, kC24, 0, 1);
        const int g = b.AddTimberLoadCase("G", 1, 0);
        uls = b.AddCombination("Brudd", 0);
        b.AddEntry(uls, g, 1.35f, 0);
        characteristic = b.AddCombination("Karakteristisk", 1);
        b.AddEntry(characteristic, g, 1.0f, 0);
    }
    static bool GridShown(CKombRodOvoviAlfaView& view) {
        CVxWnd* wnd = view.GetFormData().FindSpreadControl(CKombRodOvoviAlfaView::kLateralGrid);
        return wnd != nullptr && wnd->GetWidget()->isVisible();
    }
    static void Show(CKombRodOvoviAlfaView& view, CVxRecord* combination) {
        ASSERT_EQ(view.SetDataGroup(combination->GetChangeView(0, false)), 1);
        QApplication::processEvents();
    }
    int uls = 0, characteristic = 0;
};

TEST_F(CombinationFormTest, LateralGridIsShownForTheUltimateCombinationOnly) {
    TimberBeamModel b({{0.195, 0.045}});
    Build(b);
    auto view = Open<CKombRodOvoviAlfaView>(b);
    ASSERT_NE(view->GetLateralGrid(), nullptr);
    // The first combination, "Brudd": one row per span with its header and columns.
    EXPECT_TRUE(GridShown(*view));
    CSpreadControl& grid = *view->GetLateralGrid();
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_FALSE(grid.HasAppendRow());
    EXPECT_EQ(view->GetLateralInfo().GetCombination(), b.Combination(uls));
    EXPECT_EQ(grid.GetSheet()->GetCellText(SSP_TEXT, 0, 0), "Felt");
    EXPECT_EQ(grid.GetSheet()->GetCellText(SSP_TEXT, 1, 0), "Leff/L");
    EXPECT_EQ(grid.GetSheet()->GetCellText(SSP_TEXT, 2, 0), "zg\nmm");
    std::string text;
    grid.GetCellText(text, 0, 1, grid.GetInfoCell(0, 1));
    EXPECT_EQ(text, "1,00");

    Show(*view, b.Combination(characteristic));
    EXPECT_FALSE(GridShown(*view));
    Show(*view, b.Combination(uls));
    EXPECT_TRUE(GridShown(*view));

    // Another ultimate combination: the grid shows its own inputs.
    const int other = b.AddCombination("Brudd 2", 0);
    ASSERT_TRUE(b.SetLateralFactors(0, other, 0.75, 0));
    Show(*view, b.Combination(other));
    EXPECT_TRUE(GridShown(*view));
    EXPECT_EQ(view->GetLateralInfo().GetCombination(), b.Combination(other));
    grid.GetCellText(text, 0, 0, grid.GetInfoCell(0, 0));
    EXPECT_EQ(text, "0,75");
    Show(*view, b.Combination(uls));
    grid.GetCellText(text, 0, 0, grid.GetInfoCell(0, 0));
    EXPECT_EQ(text, "1,00");

    // The type chosen on the form: characteristic hides the grid, ultimate shows it again.
    Choose(view.get(), "calculationTypeCombo", 1);
    ASSERT_EQ(b.Combination(uls)->GetInt(KOMB_TYPE), 1);
    EXPECT_FALSE(GridShown(*view));
    Choose(view.get(), "calculationTypeCombo", 0);
    ASSERT_EQ(b.Combination(uls)->GetInt(KOMB_TYPE), 0);
    EXPECT_TRUE(GridShown(*view));
}

// Leff/L is typed into the grid: 1.5 is written to the span's check input of the combination,
// 2.1 is refused (user maximum 2.0) and nothing is written.
TEST_F(CombinationFormTest, LeffOverLAboveTheUserMaximumIsRefused) {
    TimberBeamModel b({{0.195, 0.045}});
    Build(b);
    auto view = Open<CKombRodOvoviAlfaView>(b);
    ASSERT_TRUE(GridShown(*view));
    CSpreadControl& grid = *view->GetLateralGrid();
    CVxRecord* input = b.TimberSpan(1)->FindKapStavRec(b.Combination(uls));
    ASSERT_NE(input, nullptr);
    ASSERT_FLOAT_EQ(input->GetFloat(KAPSTAV_LEF_FACTOR), 1.0f);

    struct Case {
        const char* text;
        float stored;
    };
    // The refused value comes last: its text stays in the cell, waiting for a correction.
    for (const Case& c : {Case{"1,5", 1.5f}, Case{"0,2", 0.2f}, Case{"2,1", 0.2f}}) {
        CSpreadSheet* sheet = grid.GetSheet();
        sheet->SetActiveCell(1, 2);
        sheet->FireEditMode(1, 2, 1, false);
        sheet->SetCellValue(SSP_TEXT, 1, 2, std::string(c.text));
        const std::size_t messages = box.Calls().size();
        if (std::string(c.text) == "2,1") box.QueueAnswer(IDNO);
        grid.OnMessage(WM_VX_COMMIT, 0, 0);
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(input->GetFloat(KAPSTAV_LEF_FACTOR), c.stored) << c.text;
        // Only the refusal tells the user.
        EXPECT_EQ(box.Calls().size() > messages, std::string(c.text) == "2,1") << c.text;
    }
    ASSERT_FALSE(box.Calls().empty());
    EXPECT_NE(box.Calls().back().text.find("Grensene for gyldige verdier er 0,20 og 2,00."),
              std::string::npos)
        << box.Calls().back().text;
    // The other span is untouched.
    EXPECT_FLOAT_EQ(
        b.TimberSpan(0)->FindKapStavRec(b.Combination(uls))->GetFloat(KAPSTAV_LEF_FACTOR), 1.0f);
}

TEST_F(CombinationFormTest, CombinationListShowsTheNameColumn) {
    TimberBeamModel b({{0.195, 0.045}});
    Build(b);
    auto view = Open<CKombRodOvoviListView>(b);
    CSpreadControl* grid = view->GetListGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRowCount(), 2);
    // The row-number column and the name column, headed "Navn på lastkombinasjon", 30 wide.
    EXPECT_EQ(grid->GetSheet()->GetCellText(SSP_TEXT, 1, 0), LoadString(1160));
    EXPECT_DOUBLE_EQ(grid->GetSheet()->GetColWidth(1), 30.0);
    std::string text;
    grid->GetCellText(text, 0, 0, grid->GetInfoCell(0, 0));
    EXPECT_EQ(text, "Brudd");
}

TEST_F(FormsTest, TheFormsAreRegisteredUnderTheirClassNames) {
    RegisterRodOvoviMaterialAndLoadViews();
    TimberBeamModel b({{0.195, 0.045}});
    b.AddSpan(4000);
    for (const char* name : {"CRodOvoviMaterView", "CLastTreBjeAlfaView", "CKombRodOvoviAlfaView",
                             "CKombRodOvoviListView"}) {
        std::unique_ptr<QWidget> made(CVxViewClass::Create(name, &b.Doc()));
        ASSERT_NE(made, nullptr) << name;
    }
    std::unique_ptr<QWidget> material(CVxViewClass::Create("CRodOvoviMaterView", &b.Doc()));
    EXPECT_NE(dynamic_cast<CRodOvoviMaterView*>(material.get()), nullptr);
}

// Pictures of the forms for a look, when a folder is given.
TEST_F(CombinationFormTest, FormPictures) {
    const char* folder = std::getenv("VX_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VX_SCREENSHOT_DIR not set";
    TimberBeamModel b({{0.195, 0.045}});
    Build(b);
    auto save = [folder](QWidget& view, const char* name) {
        const std::string path = std::string(folder) + "/" + name;
        EXPECT_TRUE(view.grab().save(QString::fromStdString(path)));
    };
    auto material = Open<CRodOvoviMaterView>(b);
    save(*material, "form504.png");
    Choose(material.get(), "timberMaterialCombo", 2);
    save(*material, "form504_glulam.png");
    auto combination = Open<CKombRodOvoviAlfaView>(b);
    save(*combination, "form505.png");
    auto loadCase = Open<CLastTreBjeAlfaView>(b);
    save(*loadCase, "form513.png");
}

}  // namespace
