#include "tests/user_actions/FreshResultFaults.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <array>
#include <cmath>
#include <iostream>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/qt/controls/VxDataControl.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/shell/VxWinApp.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "tests/user_actions/DriverWidgets.h"
#include "tests/user_actions/PlantedEntryFaults.h"
#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/RecordBehind.h"
#include "tests/user_actions/ShownReadsAsStored.h"
#include "tests/user_actions/TimberMaterialRules.h"
#include "tests/user_actions/UserActionDriver.h"

namespace user_actions {
namespace {

UserStep FreshStep(StepKind kind, const std::string& target = {}, const std::string& text = {}) {
    UserStep step;
    step.kind = kind;
    step.target = target;
    step.text = text;
    return step;
}

}  // namespace

std::optional<Invariant> BrokenBy(CUserActionDriver& driver, const UserStep& step,
                                  const std::function<void()>& plant) {
    const auto violation = driver.TakePlanted(step, plant);
    if (violation) std::cout << violation->what << "\n";
    return violation ? std::optional<Invariant>(violation->invariant) : std::nullopt;
}

void OpenThroughTheDialog(CProgramUnderTest& program, CUserActionDriver& driver,
                          const std::string& path) {
    program.Dialogs().QueueFile(path);
    driver.App().GetMainFrame()->GetRouter().Execute(kCmdFileOpen);
    QApplication::processEvents();
    ASSERT_NE(driver.ActiveDocument(), nullptr);
}

void ExpectAResultLeftValidAfterItsInputChangedCaught(CProgramUnderTest& program,
                                                      const std::string& path,
                                                      const ResultInput& input) {
    CUserActionDriver driver(program);
    ASSERT_NO_FATAL_FAILURE(OpenThroughTheDialog(program, driver, path));
    CPxtDocument* doc = driver.ActiveDocument();
    ASSERT_TRUE(doc->AreDesignResultsValid());
    // The results of the file are a fresh calculation's, and so are those of the command.
    EXPECT_TRUE(program.StaleResults(*doc).empty());
    ShowForm(driver, input.form);
    const UserStep first = FreshStep(StepKind::TypeField, input.field, input.first);
    EXPECT_EQ(BrokenBy(driver, first), std::nullopt);
    EXPECT_FALSE(doc->AreDesignResultsValid());
    EXPECT_EQ(BrokenBy(driver, FreshStep(StepKind::Calculate)), std::nullopt);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    // The calculation may show its results in place of the form: the form again.
    ShowForm(driver, input.form);
    // The input goes in, but the results stay marked valid: the invalidation is missing.
    const int calculated = doc->GetStatusFlags();
    EXPECT_EQ(BrokenBy(driver, FreshStep(StepKind::TypeField, input.field, input.second),
                       [&] { doc->SetStatusFlags(calculated); }),
              Invariant::ResultsAreFresh);
}

namespace {

// The calculated file at `path` opened and its forms shown in turn, each step passing every
// invariant (every result shown reads back as its result), up to the first form where `found`
// finds what it looks for: the step that showed that form, or nothing.
std::optional<UserStep> ShowFormsUntil(CProgramUnderTest& program, CUserActionDriver& driver,
                                       const std::string& path,
                                       const std::function<bool(C3WaySplitterFrame&)>& found) {
    OpenThroughTheDialog(program, driver, path);
    if (driver.ActiveDocument() == nullptr) return std::nullopt;
    EXPECT_TRUE(driver.ActiveDocument()->AreDesignResultsValid());
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(driver.App().GetMainFrame()->GetActiveChild());
    if (frame == nullptr) return std::nullopt;
    UserStep item = FreshStep(StepKind::ClickTreeItem);
    const int items = static_cast<int>(frame->GetTreeView()->AllItems().size());
    for (item.row = 1; item.row <= items; ++item.row) {
        EXPECT_EQ(BrokenBy(driver, item), std::nullopt) << item.row;
        if (found(*frame)) return item;
    }
    return std::nullopt;
}

}  // namespace

void ExpectAResultFieldShowingAnotherNumberCaught(CProgramUnderTest& program,
                                                  const std::string& path) {
    CUserActionDriver driver(program);
    QLineEdit* result = nullptr;
    const std::optional<UserStep> item =
        ShowFormsUntil(program, driver, path, [&](C3WaySplitterFrame& frame) {
            for (QLineEdit* edit : frame.GetFormPaneView()->findChildren<QLineEdit*>()) {
                auto* control = dynamic_cast<CVxDataControl*>(CVxWnd::FromWidget(edit));
                int column = -1;
                CVxRecord* record = control != nullptr && control->GetSource() != nullptr
                                        ? control->GetSource()->GetCellRecord(column)
                                        : nullptr;
                if (edit->isVisible() && record != nullptr && record->GetStatusMask(column) != 0 &&
                    record->GetDouble(column) > 0.01 && record->GetDouble(column) < 1e6) {
                    result = edit;
                    return true;
                }
            }
            return false;
        });
    ASSERT_TRUE(item && result != nullptr) << "no result field shown";
    // The same form shown again, its field's format rounding the result to a whole number.
    EXPECT_EQ(
        BrokenBy(
            driver, *item,
            [&] { result->setText(QString::number(std::round(result->text().toDouble()) + 1.0)); }),
        Invariant::ResultsAreFresh);
}

void ExpectAResultCellShowingAnotherNumberCaught(CProgramUnderTest& program,
                                                 const std::string& path) {
    CUserActionDriver driver(program);
    const NumberSeparators separators = UserSeparators();
    struct {
        int grid = 0, row = 0, column = 0;
        double shown = 0;
    } result;
    // A result (a number the document holds as valid) in a cell of a grid of the form.
    const auto resultCell = [&](C3WaySplitterFrame&) {
        for (int place = 1; driver.GridShown(place) != nullptr; ++place) {
            CSpreadSheetView& grid = *driver.GridShown(place);
            const QAbstractItemModel* model = grid.GetModel();
            for (int row = 1; row <= model->rowCount(); ++row)
                for (int column = 1; column <= model->columnCount(); ++column) {
                    const CVxDataCell cell = CellBehind(grid, row, column);
                    CVxRecord* record = cell.GetRecord();
                    const std::optional<double> shown =
                        ReadShownNumber(CellText(&grid, row, column).value_or(""), separators);
                    if (record == nullptr || record->GetStatusMask(cell.GetColumn()) == 0 ||
                        !record->IsColumnAvailable(cell.GetColumn()) || !shown ||
                        std::abs(*shown) <= 0.01 || std::abs(*shown) >= 1e6)
                        continue;
                    result = {place, row, column, *shown};
                    return true;
                }
        }
        return false;
    };
    const std::optional<UserStep> item = ShowFormsUntil(program, driver, path, resultCell);
    ASSERT_TRUE(item) << "no result cell shown";
    // The same form shown again, the cell showing its result rounded to a whole number and one
    // more.
    EXPECT_EQ(BrokenBy(driver, *item,
                       [&] {
                           if (CSpreadSheetView* grid = driver.GridShown(result.grid))
                               ShowInCell(*grid, result.row, result.column,
                                          InUserSettings(NumberText(std::round(result.shown) + 1)));
                       }),
              Invariant::ResultsAreFresh);
}

namespace {

// The material record of the form `at` in the driver's active document; null without one.
CVxRecord* MaterialShown(CUserActionDriver& driver, const MaterialForm& at) {
    CPxtDocument* doc = driver.ActiveDocument();
    return doc != nullptr ? at.material(*doc) : nullptr;
}

}  // namespace

void ExpectValuesLeftAfterAClassOrKindChangeCaught(CProgramUnderTest& program,
                                                   const MaterialForm& at) {
    CUserActionDriver driver(program);
    ShowForm(driver, at.form);
    const auto material = [&] { return MaterialShown(driver, at); };
    ASSERT_NE(material(), nullptr);
    EXPECT_EQ(BrokenBy(driver, FreshStep(StepKind::Choose, at.strengthClass, "C30")), std::nullopt);
    ASSERT_NE(material(), nullptr);
    // EN 338 C30: f_m,k 30, f_c,0,k 23, E_0,mean 12000, rho_k 380.
    const struct {
        int column;
        float value;
    } c30[] = {{kTimberFmk, 30.0f},
               {kTimberFc0k, 23.0f},
               {kTimberE0mean, 12000.0f},
               {kTimberRhok, 380.0f}};
    for (const auto& v : c30) EXPECT_FLOAT_EQ(material()->GetFloat(v.column), v.value) << v.column;
    // C18 taken, but the values of C30 written back: the fill from the class went nowhere.
    std::array<float, kTimberClassValueColumns.size()> kept{};
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i] = material()->GetFloat(kTimberClassValueColumns[i]);
    EXPECT_EQ(BrokenBy(driver, FreshStep(StepKind::Choose, at.strengthClass, "C18"),
                       [&] {
                           CVxRecord* now = material();
                           for (std::size_t i = 0; i < kept.size(); ++i)
                               now->SetFloat(kept[i], kTimberClassValueColumns[i]);
                       }),
              Invariant::DerivedInputsFollowSources);
    // Glulam under the Norwegian annex: gamma_M 1.15 (solid timber 1.25); the kind taken, its
    // gamma_M left as solid timber's.
    EXPECT_EQ(BrokenBy(driver, FreshStep(StepKind::Choose, at.kind, "Limtre")), std::nullopt);
    EXPECT_FLOAT_EQ(material()->GetFloat(kTimberGammaM), 1.15f);
    EXPECT_EQ(BrokenBy(driver, FreshStep(StepKind::Choose, at.kind, "Konstruksjonsvirke"),
                       [&] { material()->SetFloat(1.15f, kTimberGammaM); }),
              Invariant::DerivedInputsFollowSources);
}

void ExpectAStaticsELeftAtTheEarlierServiceClassCaught(CProgramUnderTest& program,
                                                       const MaterialForm& at) {
    CUserActionDriver driver(program);
    ShowForm(driver, at.form);
    const auto material = [&] { return MaterialShown(driver, at); };
    ASSERT_NE(material(), nullptr);
    ASSERT_GE(material()->GetInt(kTimberKind), 0);
    ASSERT_LE(material()->GetInt(kTimberKind), 2);
    // Two service classes other than the one held, in the order 1, 2, 3 ("1" is index 0).
    std::vector<std::string> others;
    for (int index = 0; index < 3; ++index)
        if (index != material()->GetInt(kTimberService))
            others.push_back(std::to_string(index + 1));
    const auto ruleE = [&] {
        CVxRecord* m = material();
        return TimberStaticsE(m->GetInt(kTimberKind), m->GetInt(kTimberService),
                              m->GetDouble(kTimberE0mean), m->GetDouble(kTimberGammaM));
    };
    // Unplanted, the program writes E_0,mean / ((1 + k_def) gamma_M) of the new service class.
    EXPECT_EQ(BrokenBy(driver, FreshStep(StepKind::Choose, at.serviceClass, others[0])),
              std::nullopt);
    ASSERT_TRUE(ruleE().has_value());
    EXPECT_NEAR(material()->GetDouble(kTimberStaticsE), *ruleE(), 1e-3 * *ruleE());
    // The other service class taken, with the E of the one before written back.
    const float before = material()->GetFloat(kTimberStaticsE);
    const auto violation =
        driver.TakePlanted(FreshStep(StepKind::Choose, at.serviceClass, others[1]),
                           [&] { material()->SetFloat(before, kTimberStaticsE); });
    ASSERT_TRUE(violation.has_value());
    EXPECT_EQ(violation->invariant, Invariant::DerivedInputsFollowSources);
    EXPECT_NE(violation->what.find("E of the statics"), std::string::npos) << violation->what;
}

}  // namespace user_actions
