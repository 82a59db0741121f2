// The result forms after a calculation of three load sets: the summary grid with one row per
// load set and no new or delete, the details grid with its empty "UtnMz" column, the strengths
// grid, the form of one load set's results following the chosen result, and the results' tree
// item labelling each result with its load set's number.
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdlib>

#include "framework/data/VxCountrySettings.h"
#include "framework/ui/VxCmdTarget.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/controls/VxWrapperKinds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TResTreTverrTverrList.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "programs/sectioncalc/ui/TDetTreTverrSnittView.h"
#include "programs/sectioncalc/ui/TFasTreTverrSnittView.h"
#include "programs/sectioncalc/ui/TResTreTverrSnittView.h"
#include "programs/sectioncalc/ui/TTreTverrResSnittView.h"
#include "timber/TreKapStavResult.h"
#include "timber/program/qt/TreProgModelTree.h"

using namespace sectioncalc;

namespace {

class ResultFormsTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        RegisterFormWrapperKinds();
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", ","}});
        s.SetMaterial(0, 5, 0);
        s.SetMember(3000, false, 3000, false, 3000, false, 0);
        s.AddLoadSet({-20, 0, 2, 0, 0, 0}, 2);
        s.AddLoadSet({-20, 0, 4, 0, 0, 0}, 2);
        s.AddLoadSet({0, 1, 0, 0, 0, 0}, 3);
        ASSERT_TRUE(s.Calculate(false));
    }
    SectionModel s;
};

template <class View>
std::unique_ptr<View> Open(SectionModel& s) {
    auto view = std::make_unique<View>(&s.Document());
    view->resize(600, 400);
    view->show();
    view->OnInitialUpdate();
    QApplication::processEvents();
    return view;
}

CSpreadSheetView* Sheet(QWidget* view) {
    for (QTableView* table : view->findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<CSpreadSheetView*>(table)) return grid;
    return nullptr;
}

QAbstractItemModel* SheetModel(QWidget* view) {
    CSpreadSheetView* grid = Sheet(view);
    return grid != nullptr ? grid->GetModel() : nullptr;
}

std::string Cell(QAbstractItemModel* model, int row, int gridColumn) {
    return model->data(model->index(row, gridColumn - 1), Qt::DisplayRole).toString().toStdString();
}

std::string Header(QAbstractItemModel* model, int gridColumn) {
    return model->headerData(gridColumn - 1, Qt::Horizontal, Qt::DisplayRole)
        .toString()
        .toStdString();
}

using formdriving::Control;

std::string Formatted(double v) {
    return CountrySettings().FormatDouble(v, "%.2f", false, 2);
}

TEST_F(ResultFormsTest, SummaryShowsOneRowPerLoadSetWithoutNewOrDelete) {
    auto view = Open<CTResTreTverrSnittView>(s);
    QAbstractItemModel* model = SheetModel(view.get());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(Header(model, 1), "Utn.Ny");
    EXPECT_EQ(Header(model, 4), "nmyz'");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Cell(model, row, 4), Formatted(s.MemberResult(row)->GetFloat(STAVRES_AXIAL_KM3)))
            << row;
    for (unsigned id : {kCmdInsertRecord, kCmdCutRecord}) {
        CVxCmdUI ui;
        ui.id = id;
        ui.enabled = true;
        view->OnUpdateNavigateCommand(ui);
        EXPECT_FALSE(ui.enabled) << id;
    }
}

TEST_F(ResultFormsTest, DetailsAndStrengthsFollowTheLoadSets) {
    auto details = Open<CTDetTreTverrSnittView>(s);
    QAbstractItemModel* model = SheetModel(details.get());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(Header(model, 4), "UtnMz");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Cell(model, row, 4), "") << row;
        // Buckling is not checked: k_c,y does not apply and shows as such.
        EXPECT_EQ(Cell(model, row, 6), "****") << row;
    }
    auto strengths = Open<CTFasTreTverrSnittView>(s);
    model = SheetModel(strengths.get());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    // f_m,y,d of C24 for medium-term loading: 24 x 0.8 / 1.25 = 15.36 (k_h 1 at h = 195 mm).
    EXPECT_EQ(Cell(model, 0, 1), CountrySettings().FormatDouble(15.36, "%.1f", false, 1));
    // Each strength over its unit, both lines whole in the header row.
    EXPECT_EQ(Header(model, 1), "f.m,y,d\nMPa");
    EXPECT_EQ(Header(model, 6), "Ed\nMPa");
    QHeaderView* header = Sheet(strengths.get())->horizontalHeader();
    EXPECT_GE(header->height(), 2 * header->fontMetrics().lineSpacing());
}

TEST_F(ResultFormsTest, LoadSetResultFormFollowsTheChosenResult) {
    auto view = Open<CTTreTverrResSnittView>(s);
    auto field = [&](const char* name) {
        auto* edit = Control<QLineEdit>(view.get(), name);
        return edit != nullptr ? edit->text().toStdString() : std::string("(none)");
    };
    EXPECT_EQ(field("momentYEdit"),
              CountrySettings().FormatDouble(2.0, "%.1f", false, 1));  // My of set 1
    EXPECT_EQ(field("axialMomentYZRatioEdit"),
              Formatted(s.MemberResult(0)->GetFloat(STAVRES_AXIAL_KM3)));
    view->ShowResult(s.Run()->GetSectionResultList()->GetAt(1));
    EXPECT_EQ(field("momentYEdit"), CountrySettings().FormatDouble(4.0, "%.1f", false, 1));
    EXPECT_EQ(field("axialMomentYZRatioEdit"),
              Formatted(s.MemberResult(1)->GetFloat(STAVRES_AXIAL_KM3)));
    auto* theory = view->findChild<QPushButton*>("showTheoryButton");
    ASSERT_NE(theory, nullptr);
    EXPECT_EQ(theory->text(), "Vis Teori");
    EXPECT_FALSE(theory->isEnabled());
    CVxCmdUI cut;
    cut.id = kCmdCutRecord;
    cut.enabled = true;
    view->OnUpdateNavigateCommand(cut);
    EXPECT_FALSE(cut.enabled);
}

// The text of the label beside a field of form 193: the unit in the field's row, one column on.
std::string UnitBeside(QWidget* view, const char* name) {
    QWidget* edit = Control(view, name);
    if (edit == nullptr) return "(no field)";
    auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
    const int index = grid != nullptr ? grid->indexOf(edit) : -1;
    if (index < 0) return "(not in a grid)";
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    QLayoutItem* beside = grid->itemAtPosition(row, column + 1);
    auto* label = beside != nullptr ? qobject_cast<QLabel*>(beside->widget()) : nullptr;
    return label != nullptr ? label->text().toStdString() : std::string();
}

// C24 under one medium-term load set, with buckling about both axes and lateral buckling
// checked, so that every result applies.
bool CalculateWithEveryCheck(SectionModel& m) {
    m.SetMaterial(0, 5, 0);
    m.SetMember(3000, true, 3000, true, 1500, true, 3000);
    m.AddLoadSet({-20, 0, 2, 0, 0, 0}, 2);
    return m.Calculate(false);
}

TEST_F(ResultFormsTest, LoadSetResultFormShowsUnitsAndTheColumnsDecimals) {
    auto view = Open<CTTreTverrResSnittView>(s);
    const struct {
        const char* field;
        const char* unit;
    } units[] = {
        {"axialForceEdit", "kN"},
        {"momentYEdit", "kNm"},
        {"momentZEdit", "kNm"},
        {"shearYEdit", "kN"},
        {"shearZEdit", "kN"},
        {"torsionEdit", "kNm"},
        {"bendingStrengthYEdit", "MPa"},
        {"bendingStrengthZEdit", "MPa"},
        {"tensionStrengthEdit", "MPa"},
        {"compressionStrengthEdit", "MPa"},
        {"shearStrengthEdit", "MPa"},
        {"elasticModulusEdit", "MPa"},
        {"bucklingCapacityYEdit", "kN"},
        {"bucklingCapacityZEdit", "kN"},
        {"criticalBendingStressEdit", "MPa"},
        {"lateralBucklingCapacityEdit", "kNm"},
        // Ratios, factors and slendernesses have none.
        {"axialRatioEdit", ""},
        {"instabilityFactorZEdit", ""},
        {"slendernessZEdit", ""},
        {"axialMomentYZRatioEdit", ""},
    };
    for (const auto& u : units) EXPECT_EQ(UnitBeside(view.get(), u.field), u.unit) << u.field;

    // Each field in its column's format: strengths and capacities one decimal, E_d none,
    // factors two; with buckling about both axes and lateral buckling checked, so that every one
    // of them applies.
    SectionModel checked;
    ASSERT_TRUE(CalculateWithEveryCheck(checked));
    auto all = Open<CTTreTverrResSnittView>(checked);
    auto field = [&](const char* name) {
        auto* edit = Control<QLineEdit>(all.get(), name);
        return edit != nullptr ? edit->text().toStdString() : std::string("(none)");
    };
    CTreKapStavResult* r = checked.MemberResult(0);
    auto shown = [](double v, const char* format, int decimals) {
        return CountrySettings().FormatDouble(v, format, false, decimals);
    };
    EXPECT_EQ(field("bendingStrengthYEdit"), shown(r->GetFloat(STAVRES_FMD2), "%.1f", 1));
    EXPECT_EQ(field("bucklingCapacityYEdit"), shown(r->GetFloat(STAVRES_NRD2), "%.1f", 1));
    EXPECT_EQ(field("criticalBendingStressEdit"),
              shown(r->GetFloat(STAVRES_SIGMA_CRIT), "%.1f", 1));
    EXPECT_EQ(field("elasticModulusEdit"), shown(r->GetFloat(STAVRES_ED), "%.0f", 0));
    EXPECT_EQ(field("instabilityFactorZEdit"), shown(r->GetFloat(STAVRES_KC3), "%.2f", 2));
    EXPECT_EQ(field("lateralBucklingCapacityEdit"), shown(r->GetFloat(STAVRES_MRD), "%.1f", 1));
}

// With VX_SCREENSHOT_DIR set, the result forms of one load set with every check are saved there
// as pictures to look at: the load set's form, the details and the strengths.
TEST_F(ResultFormsTest, ResultFormPictures) {
    const char* folder = std::getenv("VX_SCREENSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VX_SCREENSHOT_DIR not set";
    SectionModel checked;
    ASSERT_TRUE(CalculateWithEveryCheck(checked));
    auto save = [&](QWidget* view, const char* name) {
        view->resize(900, 640);
        QApplication::processEvents();
        const std::string path = std::string(folder) + "/" + name;
        EXPECT_TRUE(view->grab().save(QString::fromStdString(path))) << path;
    };
    save(Open<CTTreTverrResSnittView>(checked).get(), "form193.png");
    save(Open<CTDetTreTverrSnittView>(checked).get(), "form502.png");
    save(Open<CTFasTreTverrSnittView>(checked).get(), "form501.png");
}

TEST_F(ResultFormsTest, ResultItemsAreNumberedByTheirLoadSets) {
    auto* results = dynamic_cast<CTResTreTverrTverrList*>(s.Run()->GetSectionResultList());
    ASSERT_NE(results, nullptr);
    CPxtSnittNode node([results](int row) { return results->GetRowLabel(row); });
    node.BindList(s.Run(), s.Run()->GetSectionResultList());
    for (int row = 0; row < 3; ++row) {
        std::string text;
        ASSERT_TRUE(node.GetChildText(text, 0, row));
        EXPECT_EQ(text, "Snitkrefter: " + std::to_string(row + 1));
    }
}

}  // namespace
