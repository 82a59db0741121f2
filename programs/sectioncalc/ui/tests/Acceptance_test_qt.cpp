// sectioncalc from start to finish on its real main window, as a user works with it: started in a
// temporary home with no table beside the program, message boxes and file dialogs answered by
// script through the platform services, a test table of 45x195 and 45x220 opened with 26201; a
// new document is given its material, section, length and two load sets on the forms, calculated,
// sized, printed to a PDF, saved, closed and opened again, and a changed force is undone. What
// the result forms, grids and printout show after a typed change until the next calculation. The
// help of each field and grid column as the focus reaches it, and what is left on the screen
// after printing and after the last document closed.
//
// The expected numbers, C24 in service class 1 under medium-term load (k_mod 0.8, gamma_M 1.25):
//   f_t,0,d = 14 x 0.8 / 1.25 = 8.96 MPa, f_m,y,d = 24 x 0.8 / 1.25 = 15.36 MPa (k_h 1);
//   45x195: A = 8775 mm2, W_y = 285187.5 mm3; N 20 kN gives sigma_t = 2.2792 MPa,
//     My 2 kNm sigma_m = 7.0129, 4 kNm 14.026 MPa:
//     nmyz' = 2.2792 / 8.96 + 7.0129 / 15.36 = 0.7110 and 0.2544 + 14.026 / 15.36 = 1.1676;
//   45x220: A = 9900 mm2, W_y = 363000 mm3; sigma_t = 2.0202, sigma_m = 5.5096 and 11.019 MPa:
//     nmyz' = 0.2255 + 0.3587 = 0.5842 and 0.2255 + 0.7174 = 0.9429.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/data/tests/saved_document.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/output/qt/tests/PrintoutChecks.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/VxFormView.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/C3WaySplitterFrame.h"
#include "framework/ui/qt/shell/HelpAllView.h"
#include "framework/ui/qt/shell/HelpDockingWnd.h"
#include "framework/ui/qt/shell/ViewExSplitWnd.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxQtIntlSource.h"
#include "framework/ui/qt/tests/AnsweringNo.h"
#include "framework/ui/qt/tests/DialogsWhile.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tests/SavePointSteps.h"
#include "framework/ui/qt/tests/StatusBarReading.h"
#include "framework/ui/qt/tests/TypedCommandSteps.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "platform/clipboard.h"
#include "platform/commondialog.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreGeometriView.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"
#include "programs/sectioncalc/ui/TreTverrBerDial.h"
#include "programs/sectioncalc/ui/TreTverrMatView.h"
#include "programs/sectioncalc/ui/TreTverrUtsDial.h"
#include "programs/sectioncalc/ui/VxTreTverrApp.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreStavVxElem.h"
#include "timber/program/qt/tests/TreProgAppFixture.h"
#include "timber/qt/TreGeomValgPanel.h"
#include "timber/qt/TreGeomValgTreeCtrl.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace sectioncalc {
namespace {

using formdriving::Choose;
using formdriving::ChooseInCell;
using formdriving::ClickCell;
using formdriving::Control;
using formdriving::Grid;
using formdriving::Key;
using formdriving::SetCheck;
using formdriving::Type;
using formdriving::TypeInto;
using formdriving::TypeRow;

constexpr unsigned kCapacityExceeded = 22413;  // "Kapasiteten er overskredet"

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Cell(CSpreadSheetView* grid, int row, int column) {
    QAbstractItemModel* model = grid->GetModel();
    return model->data(model->index(row - 1, column - 1), Qt::DisplayRole).toString().toStdString();
}

QVariant Background(CSpreadSheetView* grid, int row, int column) {
    QAbstractItemModel* model = grid->GetModel();
    return model->data(model->index(row - 1, column - 1), Qt::BackgroundRole);
}

// A load set typed into its row of the grid: N and My, then its load-duration class chosen.
void EnterLoadSet(CSpreadSheetView* grid, int row, const QString& n, const QString& my,
                  const QString& duration) {
    TypeRow(grid, row, 1, {n, my});
    ChooseInCell(grid, 7, row, duration);
}

// A double click on the item as the window system gives it: press and release, then the second
// press as a double click, and its release.
void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// What a save of the document would write, as its modified flag compares it.
std::string ContentOf(const CPxtDocument& document) {
    const std::vector<std::uint8_t> bytes = document.ContentAsWritten();
    return std::string(bytes.begin(), bytes.end());
}

// The tool of the command in the geometry form's choice panel; null without one.
QAction* ChoiceTool(CTreGeometriView* geometry, unsigned id) {
    for (QAction* action : geometry->GetPanel()->GetToolBar()->actions())
        if (action->property("vxId").toUInt() == id) return action;
    return nullptr;
}

// The geometry form's length L typed, and its buckling and lateral-buckling checks cleared.
void SetLengthWithoutBuckling(QWidget* geometry, const QString& length) {
    TypeInto(geometry, "spanLengthEdit", length);
    for (const char* check : {"bucklingYCheck", "bucklingZCheck", "lateralBucklingCheck"})
        SetCheck(geometry, check, false);
}

std::string Number(double value) {
    return CountrySettings().FormatDouble(value, "%.2f", false, 2);
}

std::string Number3(double value) {
    return CountrySettings().FormatDouble(value, "%.3f", false, 3);
}

class SectioncalcAcceptanceTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        // A home of the test's own: nothing of the user's is read or written.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const char* old = std::getenv(name);
            m_env[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        std::filesystem::create_directories(Root() + "/home");
        setenv("HOME", (Root() + "/home").c_str(), 1);
        setenv("XDG_DATA_HOME", (Root() + "/home/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (Root() + "/home/.cache").c_str(), 1);
        setenv("XDG_STATE_HOME", (Root() + "/home/.local/state").c_str(), 1);
        C3WaySplitterFrame::ResetShownCount();
        std::filesystem::create_directories(Root() + "/bin");
        std::filesystem::create_directories(Root() + "/home/tabeller");
        m_table = Root() + "/home/tabeller/test.tpr";
        tabletest::WriteTable(m_table, 0,
                              {{tabletest::kSawn, "45x195", 0.195, 0.045},
                               {tabletest::kSawn, "45x220", 0.220, 0.045}});
    }
    void TearDown() override {
        treprogtest::CloseApplication(m_app);
        for (const auto& [name, value] : m_env) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        SettingsSandbox::TearDown();
    }
    bool Run(unsigned id) {
        const bool done = m_app->GetMainFrame()->GetRouter().Execute(id);
        QApplication::processEvents();
        return done;
    }
    CVxCmdUI Update(unsigned id) { return treprogtest::CommandState(*m_app->GetMainFrame(), id); }
    CTreTverr3WaySplitter* Frame() {
        return dynamic_cast<CTreTverr3WaySplitter*>(m_app->GetMainFrame()->GetActiveChild());
    }
    CVxTreTverrDoc* Document() { return dynamic_cast<CVxTreTverrDoc*>(m_app->GetActiveDocument()); }
    // The form the data command shows.
    QWidget* Form(unsigned command) {
        Run(command);
        CTreTverr3WaySplitter* frame = Frame();
        return frame != nullptr ? frame->GetFormPaneView() : nullptr;
    }
    // The grid of the form shown.
    CSpreadSheetView* ShownGrid() {
        QWidget* form = Frame()->GetFormPaneView();
        return form != nullptr ? Grid(form) : nullptr;
    }
    // The grid of the load-set form.
    CSpreadSheetView* LoadSetGrid() {
        QWidget* form = Form(kCmdTreProgLoadSets);
        return form != nullptr ? Grid(form) : nullptr;
    }
    void Activate() {
        QWidget* main = m_app->GetMainFrame();
        main->activateWindow();
        QApplication::setActiveWindow(main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QApplication::processEvents();
    }
    int Shown(unsigned id) const {
        int n = 0;
        for (const auto& call : m_boxes.Calls()) n += call.text == LoadString(id) ? 1 : 0;
        return n;
    }
    // The action of the grid's menu chosen as the user picks it; the main window active again.
    void ChooseInMenu(CSpreadSheetView* grid, QAction* action) {
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        grid->GetPopupMenu()->close();
        Activate();
    }
    // Load set 1's row copied: its first cell clicked, its last with Shift, then "Kopier" in the
    // grid's menu.
    void CopyFirstLoadSetRow(CSpreadSheetView* grid) {
        Activate();
        ClickCell(grid, 1, 1);
        const QModelIndex last = grid->GetModel()->index(0, 8);
        grid->scrollTo(last);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualRect(last).center());
        ChooseInMenu(grid, formdriving::CellMenuAction(grid, 9, 1, kCmdEditCopy));
    }
    // The governing interaction ratio nmyz' of the load set's result.
    double Nmyz(int loadSet) {
        auto* input = dynamic_cast<CTreKapStavRec*>(
            Document()->GetRun()->GetMemberCheckInputList()->GetAt(loadSet));
        auto* result =
            input != nullptr ? dynamic_cast<CTreKapStavResult*>(input->GetResult()) : nullptr;
        return result != nullptr ? result->GetFloat(STAVRES_AXIAL_KM3) : -1.0;
    }
    CTreKapStavResult* Result(int loadSet) {
        auto* input = dynamic_cast<CTreKapStavRec*>(
            Document()->GetRun()->GetMemberCheckInputList()->GetAt(loadSet));
        return input != nullptr ? dynamic_cast<CTreKapStavResult*>(input->GetResult()) : nullptr;
    }
    // The captions under "Resultater" in the model tree.
    QStringList ResultItems() {
        QStringList items;
        CTreeViewEx* tree = Frame()->GetTreeView();
        QTreeWidgetItem* results = tree->topLevelItem(0)->child(3);
        EXPECT_EQ(results->text(0), "Resultater");
        for (int i = 0; i < results->childCount(); ++i) items << results->child(i)->text(0);
        return items;
    }
    // Calculates through 26080, answering dialog 131 with the sizing option.
    void Calculate(bool increase) {
        bool answered = false;
        tabletest::OnModal<CTreTverrBerDial>([&](CTreTverrBerDial* dialog) {
            auto* box = formdriving::Control<QCheckBox>(dialog, "option");
            ASSERT_NE(box, nullptr);
            if (box->isChecked() != increase) box->click();
            answered = true;
            tabletest::ClickOk(dialog);
        });
        Run(kCmdCalculate);
        EXPECT_TRUE(answered);
    }

    // The table opened with 26201 through the file dialog: its window comes to the front; the
    // user goes back to the document through the Window menu's list.
    void OpenTableAndReturn(const std::string& path) {
        CVxTreTverrDoc* doc = Document();
        OpenTable(path);
        ASSERT_NE(m_app->GetMainFrame()->GetActiveChild(), nullptr);
        ASSERT_NE(m_app->GetMainFrame()->GetActiveChild()->GetDocument(), doc);
        const std::vector<CVxMDIChildWnd*> listed = m_app->GetMainFrame()->GetListedChildren();
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i]->GetDocument() == doc)
                Run(kCmdFirstWindowListEntry + static_cast<unsigned>(i));
        ASSERT_EQ(Document(), doc);
        Activate();
    }

    // ---- The user's steps. Each fails fatally where the user could not go on; a test calls
    // them under ASSERT_NO_FATAL_FAILURE. ----

    // Started with no table beside the program: the offer to open one is declined.
    void StartWithoutATable() {
        m_boxes.QueueAnswer(IDNO);
        m_app = std::make_unique<CVxTreTverrApp>();
        ASSERT_TRUE(m_app->Start(Root() + "/bin/sectioncalc", {}, false));
        m_app->GetMainFrame()->resize(1100, 800);
    }
    // The table opened with 26201 through the file dialog.
    void OpenTable(const std::string& path) {
        m_dialogs.QueueFile(path);
        Run(kCmdOpenTable);
    }
    // A document in the active window, which is brought to the front.
    void DocumentShown() {
        ASSERT_NE(Document(), nullptr);
        ASSERT_NE(Frame(), nullptr);
        Activate();
    }
    // File New: a new document, its window active.
    void NewDocument() {
        Run(kCmdFileNew);
        ASSERT_NO_FATAL_FAILURE(DocumentShown());
    }
    // Started without a table (the offer to open one declined) and given a new document, its
    // window active.
    void StartWithANewDocument() {
        ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
        ASSERT_NO_FATAL_FAILURE(NewDocument());
    }
    // The material form: the strength and service classes picked, after the kind of timber
    // when one is given.
    void ChooseMaterial(const QString& strength, const QString& service, const QString& kind = {}) {
        QWidget* material = Form(kCmdTreProgMaterial);
        ASSERT_NE(material, nullptr);
        if (!kind.isEmpty()) Choose(material, "timberMaterialCombo", kind);
        Choose(material, "strengthClassCombo", strength);
        Choose(material, "serviceClassCombo", service);
    }
    // The geometry form shown, and the section of that name (the last one the choice tree lists)
    // double-clicked in its choice tree.
    void ChooseSection(const QString& name) {
        auto* geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
        ASSERT_NE(geometry, nullptr);
        QTreeWidgetItem* item = ChoiceItem(geometry, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        DoubleClick(geometry->GetPanel()->GetTree(), item);
    }
    // The last item of the name in the geometry form's choice tree, opened whole; null when none.
    static QTreeWidgetItem* ChoiceItem(CTreGeometriView* geometry, const QString& name) {
        QTreeWidget* choice = geometry->GetPanel()->GetTree();
        choice->expandAll();
        QApplication::processEvents();
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(choice); *it != nullptr; ++it)
            if ((*it)->text(0) == name) item = *it;
        return item;
    }
    // On the geometry form shown: the length L typed, the buckling and lateral-buckling checks
    // cleared.
    void EnterLength(const QString& length) {
        auto* geometry = dynamic_cast<CTreGeometriView*>(Frame()->GetFormPaneView());
        ASSERT_NE(geometry, nullptr);
        SetLengthWithoutBuckling(geometry, length);
    }
    // The member on the material and geometry forms: strength and service classes, the section
    // picked from the choice tree, the length without buckling.
    void EnterMember(const QString& strength, const QString& service, const QString& section,
                     const QString& length) {
        ASSERT_NO_FATAL_FAILURE(ChooseMaterial(strength, service));
        ASSERT_NO_FATAL_FAILURE(ChooseSection(section));
        ASSERT_NO_FATAL_FAILURE(EnterLength(length));
    }
    struct LoadSet {
        QString n, my, duration;
    };
    // The load sets typed into the grid of the load-set form from its first row on: N and My,
    // then the load-duration class chosen.
    void EnterLoadSets(std::initializer_list<LoadSet> sets) {
        CSpreadSheetView* grid = LoadSetGrid();
        ASSERT_NE(grid, nullptr);
        int row = 0;
        for (const LoadSet& set : sets) EnterLoadSet(grid, ++row, set.n, set.my, set.duration);
    }
    // The print contents chosen in their dialog with one of its buttons ("full", "small").
    void ChoosePrintContents(const char* button) {
        tabletest::OnModal<CTreTverrUtsDial>([button](CTreTverrUtsDial* dialog) {
            tabletest::Click(dialog, button);
            tabletest::ClickOk(dialog);
        });
        Run(kCmdPrintContents);
    }
    // The document printed to a PDF through the print dialog.
    void PrintToPdf(const std::string& path) {
        treprogtest::QueuePrintToPdf(m_dialogs, path);
        Run(kCmdFilePrint);
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    // The document saved under the path with "Lagre som".
    void SaveAs(const std::string& path) {
        m_dialogs.QueueFile(path);
        Run(kCmdFileSaveAs);
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    // The document closed and the file opened again, its window active.
    void CloseAndReopen(const std::string& path) {
        Run(kCmdFileClose);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Document(), nullptr);
        m_dialogs.QueueFile(path);
        Run(kCmdFileOpen);
        ASSERT_NO_FATAL_FAILURE(DocumentShown());
    }
    // The help pane's row (0 sketch, 1 field, 2 form) as it reads.
    QString HelpRow(int row) {
        auto* pane = dynamic_cast<CHelpDockingWnd*>(m_app->GetMainFrame()->GetHelpPane());
        return pane != nullptr ? pane->GetRow(row)->GetStatic()->text() : "(no help pane)";
    }
    QString Status() { return m_app->GetMainFrame()->statusBar()->currentMessage(); }

    CScriptedMessageBox m_boxes;
    CScriptedCommonDialogs m_dialogs;
    std::unique_ptr<CVxTreTverrApp> m_app;
    std::string m_table;

private:
    std::map<std::string, std::optional<std::string>> m_env;
};

// A load set deleted as a user deletes a row (its row header, then Delete) leaves an empty
// list; calculating it says what is missing, with no message about an empty cell as a number
// that cannot be read.
TEST_F(SectioncalcAcceptanceTest, AnEmptyLoadSetListCalculatesToItsOwnMessageAlone) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    OpenTable(m_table);
    ASSERT_NO_FATAL_FAILURE(NewDocument());
    CVxTreTverrDoc* doc = Document();
    CTreTverrAnalVxRec* run = doc->GetRun();
    QWidget* loadSets = Form(kCmdTreProgLoadSets);
    ASSERT_NE(loadSets, nullptr);
    CSpreadSheetView* grid = Grid(loadSets);
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"20", "2"});
    ASSERT_EQ(run->GetLoadSetList()->GetCount(), 1);
    QHeaderView* header = grid->verticalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->width() / 2,
                             header->sectionViewportPosition(0) + header->sectionSize(0) / 2));
    Key(Qt::Key_Delete);
    EXPECT_EQ(run->GetLoadSetList()->GetCount(), 0);
    // The user clicks into the empty row and types nothing.
    ClickCell(grid, 1, 1);
    const std::size_t before = m_boxes.Calls().size();
    Run(kCmdCalculate);
    // What is missing, each said once (no section chosen, no load sets); nothing about a number.
    std::vector<std::string> said;
    for (std::size_t i = before; i < m_boxes.Calls().size(); ++i)
        said.push_back(m_boxes.Calls()[i].text);
    EXPECT_EQ(said, (std::vector<std::string>{"Du har ikke valgt noen tredimensjoner til "
                                              "tverrsnittet",
                                              "Du har ikke gitt inn noen snittkrefter."}));
    EXPECT_FALSE(doc->AreDesignResultsValid());
}

// A Norwegian user's numbers (decimal comma) while it lives; then the platform's again, as the
// start read them.
class NorwegianNumbers {
public:
    NorwegianNumbers() {
        CountrySettings().ReadIntlSettings(nullptr,
                                           CVxMapIntlSource{{"sDecimal", ","}, {"sThousand", " "}});
    }
    ~NorwegianNumbers() { CountrySettings().ReadIntlSettings(nullptr, CVxQtIntlSource()); }
    NorwegianNumbers(const NorwegianNumbers&) = delete;
    NorwegianNumbers& operator=(const NorwegianNumbers&) = delete;
};

// Load sets typed and pasted by a Norwegian user: "2,5" and "2.5" are both 2.5 (the grid shows
// the decimal comma), a spreadsheet's rows pasted at the empty row become load sets with their
// classes, and a pasted row of which one cell cannot be read is refused whole with a message
// naming its row, column and text: the load sets, the saved file and the undo history stay as
// they were, also when the refused rows would have written over load sets.
TEST_F(SectioncalcAcceptanceTest,
       LoadSetsReadEitherDecimalSeparatorAndARowThatFailsIsRefusedWhole) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    NorwegianNumbers norwegian;
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    CVxTreTverrDoc* doc = Document();
    CTreTverrAnalVxRec* run = doc->GetRun();
    CVxRecordList* sets = run->GetLoadSetList();
    CVxRecordList* companions = run->GetMemberCheckInputList();
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    const auto paste = [&](int row, const char* text) {
        clipboard.SetText(text);
        formdriving::ClickCell(grid, 1, row);
        QAction* command = formdriving::CellMenuAction(grid, 1, row, kCmdEditPaste);
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        grid->GetPopupMenu()->close();
        QApplication::processEvents();
    };

    // Typed: My as 2,5 and as 2.5.
    TypeRow(grid, 1, 1, {"-50", "2,5"});
    TypeRow(grid, 2, 1, {"-50", "2.5"});
    ASSERT_EQ(sets->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(sets->GetAt(i)->GetFloat(KAPTVERR_M2), 2.5f) << i;
        EXPECT_EQ(Cell(grid, i + 1, 2), "2,5") << i;
    }
    // The class typed by its whole text into its list, the blank too.
    ClickCell(grid, 7, 2);
    Type("C Korttids");
    Key(Qt::Key_Tab);
    EXPECT_EQ(companions->GetAt(1)->GetInt(KAPSTAV_DURATION), 3);
    EXPECT_EQ(Cell(grid, 2, 7), "C Korttids");

    // Pasted at the empty row: N, My, Mz, Vy, Vz, Mx, the class, Leff/L and zg of two rows, one
    // with commas and one with points.
    const std::size_t messages = m_boxes.Calls().size();
    ASSERT_NO_FATAL_FAILURE(paste(3,
                                  "-50\t2,5\t0\t1,00\t0\t0\tC Korttids\t1,0\t0\r\n"
                                  "-40\t1.25\t0\t0.5\t0\t0\tP Permanent\t0.8\t-20\r\n"));
    EXPECT_EQ(m_boxes.Calls().size(), messages);
    ASSERT_EQ(sets->GetCount(), 4);
    ASSERT_EQ(companions->GetCount(), 4);
    const struct {
        float n, my, vy;
        int duration;
        float lef, zg;
    } expected[] = {{-50, 2.5f, 1.0f, 3, 1.0f, 0}, {-40, 1.25f, 0.5f, 0, 0.8f, -20}};
    for (int i = 0; i < 2; ++i) {
        CVxRecord* set = sets->GetAt(2 + i);
        CVxRecord* companion = companions->GetAt(2 + i);
        EXPECT_FLOAT_EQ(set->GetFloat(KAPTVERR_N), expected[i].n) << i;
        EXPECT_FLOAT_EQ(set->GetFloat(KAPTVERR_M2), expected[i].my) << i;
        EXPECT_FLOAT_EQ(set->GetFloat(KAPTVERR_V4), expected[i].vy) << i;
        EXPECT_EQ(companion->GetInt(KAPSTAV_DURATION), expected[i].duration) << i;
        EXPECT_FLOAT_EQ(companion->GetFloat(KAPSTAV_LEF_FACTOR), expected[i].lef) << i;
        EXPECT_FLOAT_EQ(companion->GetFloat(KAPSTAV_Z), expected[i].zg) << i;
    }
    EXPECT_EQ(Cell(grid, 4, 2), "1,25");  // every decimal of 1.25, with the comma

    // Saved as it stands; then rows pasted of which one cell is no number, at the empty row and
    // over the first rows.
    const std::string before = Root() + "/home/before.vxq";
    ASSERT_NO_FATAL_FAILURE(SaveAs(before));
    const int actions = doc->GetUndoList().GetUndoCount();
    const unsigned label = doc->GetUndoList().GetUndoLabel();
    const struct {
        int row;
        const char* text;
        std::string message;
    } refused[] = {
        {5, "-60\t3,5\t0\t0\t0\t0\tC Korttids\t1,0\t0\r\n-70\t4,5\t1,2,3\t0\t0\t0\r\n",
         "Ingenting er limt inn: rad 6, kolonne \"Mz,Ed kNm\" kan ikke ta \"1,2,3\".\n"
         "Kan ikke konvertere \"1,2,3\" til flyttall.\nUlovlig tegn."},
        {1, "-99\t9,5\t0\t0\t0\t0\tX Evig\t1,0\t0\r\n",
         "Ingenting er limt inn: rad 1, kolonne \"LV\" kan ikke ta \"X Evig\".\n"
         "\"X Evig\" finnes ikke i listen."},
        {2, "-99\t9\t0\t0\t0\t0\tP Permanent\t9\t0\r\n",
         "Ingenting er limt inn: rad 2, kolonne \"Leff/L\" kan ikke ta \"9\".\n"
         "Grensene for gyldige verdier er 0,20 og 2,00."},
    };
    for (const auto& r : refused) {
        const std::size_t shown = m_boxes.Calls().size();
        ASSERT_NO_FATAL_FAILURE(paste(r.row, r.text));
        ASSERT_EQ(m_boxes.Calls().size(), shown + 1) << r.text;
        EXPECT_EQ(m_boxes.Calls().back().text, r.message);
        EXPECT_EQ(sets->GetCount(), 4) << r.text;
        EXPECT_EQ(companions->GetCount(), 4) << r.text;
        EXPECT_FLOAT_EQ(sets->GetAt(0)->GetFloat(KAPTVERR_N), -50) << r.text;
        EXPECT_FLOAT_EQ(sets->GetAt(1)->GetFloat(KAPTVERR_M2), 2.5f) << r.text;
        EXPECT_EQ(Cell(grid, 1, 1), "-50,0") << r.text;
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions) << r.text;
        EXPECT_EQ(doc->GetUndoList().GetUndoLabel(), label) << r.text;
    }
    const std::string after = Root() + "/home/after.vxq";
    ASSERT_NO_FATAL_FAILURE(SaveAs(after));
    EXPECT_EQ(treprogtest::SavedBytes(after), treprogtest::SavedBytes(before));
    SetClipboard(previous);
}

// Forces typed with more decimals than their columns' formats show as the numbers stored, in the
// load-set grid, its cell editor, the load set's own form and the printout, under Norwegian
// settings: My 4,56, Mz 23,13 and Mx 0,04 in one-decimal columns and zg 2,5 in a whole-number
// column (they once showed "4,6", "23,1", "0,0" and "3"). The row copied and pasted over another
// gives that row the stored numbers, so that copy and paste change nothing.
TEST_F(SectioncalcAcceptanceTest, TypedForcesShowAsStoredAndACopiedRowPastesTheSameNumbers) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(m_table));
    NorwegianNumbers norwegian;
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    CVxTreTverrDoc* doc = Document();
    CTreTverrAnalVxRec* run = doc->GetRun();
    ASSERT_NO_FATAL_FAILURE(EnterMember("C24", "1", "45x195", "3000"));
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"20", "4,56", "23,13", "0", "0", "0,04"});
    TypeRow(grid, 1, 9, {"2,5"});
    TypeRow(grid, 2, 1, {"10", "1", "1", "1", "1", "1"});
    ASSERT_EQ(run->GetLoadSetList()->GetCount(), 2);

    struct Case {
        int column;         // in the load-set grid
        const char* shown;  // as typed: the text that reads back as the number stored
        float stored;
        const char* field;  // of the load set's own form, or null
    };
    const Case cases[] = {
        {2, "4,56", 4.56f, "momentYEdit"},
        {3, "23,13", 23.13f, "momentZEdit"},
        {6, "0,04", 0.04f, "torsionEdit"},
        {9, "2,5", 2.5f, nullptr},
    };
    const auto stored = [&](int row, int column) {
        const int set[] = {0,           KAPTVERR_N,  KAPTVERR_M2, KAPTVERR_M3,
                           KAPTVERR_V4, KAPTVERR_V5, KAPTVERR_T};
        if (column == 9) return run->GetMemberCheckInputList()->GetAt(row)->GetFloat(KAPSTAV_Z);
        return run->GetLoadSetList()->GetAt(row)->GetFloat(set[column]);
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stored(0, c.column), c.stored) << c.shown;
        EXPECT_EQ(Cell(grid, 1, c.column), c.shown);
        // The cell's editor opens with the same text.
        ClickCell(grid, c.column, 1);
        Key(Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << c.shown;
        EXPECT_EQ(editor->text().toStdString(), c.shown);
        Key(Qt::Key_Escape);
        Key(Qt::Key_Escape);
        EXPECT_EQ(stored(0, c.column), c.stored) << c.shown;
    }

    // Calculated: the load set's form shows its forces as stored.
    Calculate(false);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    QTreeWidgetItem* results = Frame()->GetTreeView()->topLevelItem(0)->child(3);
    ASSERT_NE(results, nullptr);
    ASSERT_GE(results->childCount(), 1);
    Frame()->GetTreeView()->setCurrentItem(results->child(0));
    QApplication::processEvents();
    QWidget* form = Frame()->GetFormPaneView();
    for (const Case& c : cases) {
        if (c.field != nullptr) {
            EXPECT_EQ(formdriving::EditText(form, c.field).toStdString(), c.shown);
        }
    }
    // On paper, in the load effects' block.
    std::string printed;
    for (const std::string& text : printouttest::PrintedTexts(*m_app->GetMainFrame(), doc))
        printed += text + "\n";
    for (const Case& c : cases) {
        if (c.field != nullptr) {
            EXPECT_TRUE(Contains(printed, c.shown)) << c.shown << "\n" << printed;
        }
    }
    // And on the paper, clean: the wider numbers keep to their columns.
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    const int pages = printouttest::WalkDocumentPreview(*main, doc);
    const std::string pdf = Root() + "/home/desimaler.pdf";
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(pdf));
    EXPECT_EQ(printouttest::ExpectCleanPrintout(pdf, "sectioncalc-typed-decimals", *main, doc, 1),
              pages);
    const std::string paper = printouttest::PdfText(pdf);
    for (const Case& c : cases) {
        if (c.field != nullptr) {
            EXPECT_TRUE(Contains(paper, c.shown)) << c.shown << "\n" << paper;
        }
    }

    // Row 1 copied (its cells chosen, "Kopier" in the grid's menu) and pasted over row 2 ("Lim
    // inn"): both rows hold the stored numbers.
    grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    const auto choose = [&](QAction* action) { ChooseInMenu(grid, action); };
    ASSERT_NO_FATAL_FAILURE(CopyFirstLoadSetRow(grid));
    const std::string copied = clipboard.GetText().value_or("");
    EXPECT_TRUE(Contains(copied, "20,0\t4,56\t23,13\t0,0\t0,0\t0,04\t")) << copied;
    EXPECT_TRUE(Contains(copied, "\t2,5\r\n")) << copied;
    const std::size_t messages = m_boxes.Calls().size();
    ClickCell(grid, 1, 2);
    ASSERT_NO_FATAL_FAILURE(choose(formdriving::CellMenuAction(grid, 1, 2, kCmdEditPaste)));
    EXPECT_EQ(m_boxes.Calls().size(), messages) << m_boxes.Calls().back().text;
    for (int column = 1; column <= 9; ++column) {
        if (column == 7 || column == 8) continue;  // the class and Leff/L: no number typed
        EXPECT_EQ(stored(1, column), stored(0, column)) << "column " << column;
    }
    for (const Case& c : cases) {
        EXPECT_EQ(stored(0, c.column), c.stored) << c.shown;
        EXPECT_EQ(Cell(grid, 2, c.column), c.shown);
    }
    SetClipboard(previous);
}

// The full printout of three load sets typed by a Norwegian user with as many decimals as each
// needs (-1250,75 kN, 4,56 and 23,13 kNm, 0,04 kNm of torsion, whole numbers beside them), read
// as its reader reads it: the numbers with the decimal comma and none run together, every column
// of numbers standing on its decimal sign, no word over another, each legend on the page of its
// table, and the preview's contents pages headed as on paper.
TEST_F(SectioncalcAcceptanceTest, AFullPrintoutReadsRightUnderNorwegianSettings) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(m_table));
    printouttest::NorwegianNumbers norwegian;
    CVxTreTverrDoc* doc = Document();
    ASSERT_NO_FATAL_FAILURE(EnterMember("C24", "1", "45x195", "3000"));
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"20", "4,56", "23,13", "0", "0", "0,04"});
    TypeRow(grid, 2, 1, {"-1250,75", "1", "1,125", "0,5", "12", "1"});
    TypeRow(grid, 3, 1, {"10", "0,5", "2", "1", "1", "0"});
    ASSERT_EQ(doc->GetRun()->GetLoadSetList()->GetCount(), 3);
    EXPECT_FLOAT_EQ(doc->GetRun()->GetLoadSetList()->GetAt(1)->GetFloat(KAPTVERR_N), -1250.75f);
    Calculate(false);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    ChoosePrintContents("full");

    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    const int pages = printouttest::WalkDocumentPreview(*main, doc);
    const std::string pdf = Root() + "/home/norsk.pdf";
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(pdf));
    EXPECT_EQ(printouttest::ExpectCleanPrintout(pdf, "sectioncalc-norwegian", *main, doc, 1),
              pages);
    printouttest::ExpectNorwegianPrintout(pdf, "sectioncalc-norwegian", *main, doc);

    // The load-set table's numbers: in each column the decimal signs of its rows stand one over
    // the other (a whole number ends where they stand).
    const std::vector<printouttest::PdfPage> words = printouttest::PdfWords(pdf);
    const int page = printouttest::PageOfWord(words, "-1250,75");
    ASSERT_GT(page, 0);
    const auto row = [&](const std::string& first) {
        std::vector<printouttest::PdfWord> found;
        const auto& all = words[static_cast<std::size_t>(page - 1)].words;
        for (const auto& w : all)
            if (w.text == first) {
                for (const auto& x : all)
                    if (std::abs(x.y0 - w.y0) < 1.0 && x.x0 >= w.x0) found.push_back(x);
                break;
            }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.x0 < b.x0; });
        return found;
    };
    // Where a number's decimal sign stands (its end for a whole number), from the word's box and
    // its characters' share of its width (Arial's widths: a digit 556, the comma 278 and the minus
    // 333 thousandths of the em).
    const auto sign = [](const printouttest::PdfWord& w) {
        const auto width = [](char c) { return c == ',' ? 278.0 : c == '-' ? 333.0 : 556.0; };
        double before = 0, all = 0;
        const std::size_t at = w.text.find(',');
        for (std::size_t i = 0; i < w.text.size(); ++i) {
            all += width(w.text[i]);
            if (i < at) before += width(w.text[i]);
        }
        return at == std::string::npos ? w.x1 : w.x0 + (w.x1 - w.x0) * before / all;
    };
    const std::vector<printouttest::PdfWord> rows[] = {row("20,0"), row("-1250,75"), row("10,0")};
    ASSERT_GE(rows[0].size(), 6u);
    for (std::size_t c = 0; c < 6; ++c) {
        ASSERT_LT(c, rows[1].size());
        ASSERT_LT(c, rows[2].size());
        const double at = sign(rows[1][c]);
        for (const auto& r : {rows[0], rows[2]})
            EXPECT_NEAR(sign(r[c]), at, 1.0)
                << "column " << c + 1 << ": '" << r[c].text << "' and '" << rows[1][c].text << "'";
    }
}

// A force typed with more digits than the grid shows of a float, copied ("Kopier") and pasted
// back onto its own cell ("Lim inn") under Norwegian settings: the copy carries the number
// stored, so the load set and the saved file stay as they were.
TEST_F(SectioncalcAcceptanceTest, AForceCopiedAndPastedBackOntoItsCellChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    NorwegianNumbers norwegian;
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    CVxRecordList* sets = Document()->GetRun()->GetLoadSetList();
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"-10000.101"});
    ASSERT_EQ(sets->GetCount(), 1);
    // Floats from 8192 to 16384 lie 2^-10 apart: -10000.101 is held as -10000.1005859375. The
    // cell shows the digits that read back as it, "-10000,101" ("-10000,1" would read as
    // -10000.099609375).
    constexpr float kHeld = -10000.1005859375f;
    EXPECT_EQ(sets->GetAt(0)->GetFloat(KAPTVERR_N), kHeld);
    EXPECT_EQ(Cell(grid, 1, 1), "-10000,101");
    const std::string before = Root() + "/home/before.vxq";
    ASSERT_NO_FATAL_FAILURE(SaveAs(before));

    const auto choose = [&](QAction* action) {
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        grid->GetPopupMenu()->close();
        Activate();
    };
    const std::size_t messages = m_boxes.Calls().size();
    Activate();
    ClickCell(grid, 1, 1);
    ASSERT_NO_FATAL_FAILURE(choose(formdriving::CellMenuAction(grid, 1, 1, kCmdEditCopy)));
    EXPECT_EQ(clipboard.GetText().value_or(""), "-10000,101\r\n");
    ClickCell(grid, 1, 1);
    ASSERT_NO_FATAL_FAILURE(choose(formdriving::CellMenuAction(grid, 1, 1, kCmdEditPaste)));
    EXPECT_EQ(m_boxes.Calls().size(), messages);
    EXPECT_EQ(sets->GetAt(0)->GetFloat(KAPTVERR_N), kHeld);
    EXPECT_EQ(Cell(grid, 1, 1), "-10000,101");
    const std::string after = Root() + "/home/after.vxq";
    ASSERT_NO_FATAL_FAILURE(SaveAs(after));
    EXPECT_EQ(treprogtest::SavedBytes(after), treprogtest::SavedBytes(before));
    SetClipboard(previous);
}

// Nothing changed, nothing to save. Two load sets calculated and saved: the calculation again
// gives the results the file holds and the document stays its file's. Load set 1's row copied
// ("Kopier") and pasted onto itself ("Lim inn") changes no value: no undo step, the results stay
// valid. Pasted over row 2 it changes that row, and Ctrl+Z gives back the file's bytes.
TEST_F(SectioncalcAcceptanceTest,
       NothingChangedLeavesTheDocumentItsFilesAndAPasteUndoneGivesItBack) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(m_table));
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    CVxTreTverrDoc* doc = Document();
    ASSERT_NO_FATAL_FAILURE(EnterMember("C24", "1", "45x195", "3000"));
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"20", "4.56", "2"});
    TypeRow(grid, 2, 1, {"10", "1", "1"});
    CVxRecordList* sets = doc->GetRun()->GetLoadSetList();
    ASSERT_EQ(sets->GetCount(), 2);
    Calculate(false);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    const std::string file = Root() + "/home/beregnet.vxq";
    ASSERT_NO_FATAL_FAILURE(SaveAs(file));
    ASSERT_FALSE(doc->IsModified());
    const auto content = [&] { return ContentOf(*doc); };
    const std::string held = saved_document::CommentAndContent(ReadFileBytes(file));

    Calculate(false);
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(content() == held);

    grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    const auto choose = [&](QAction* action) { ChooseInMenu(grid, action); };
    const int actions = doc->GetUndoList().GetUndoCount();
    const std::size_t messages = m_boxes.Calls().size();
    ASSERT_NO_FATAL_FAILURE(CopyFirstLoadSetRow(grid));
    ASSERT_FALSE(clipboard.GetText().value_or("").empty());
    ClickCell(grid, 1, 1);
    ASSERT_NO_FATAL_FAILURE(choose(formdriving::CellMenuAction(grid, 1, 1, kCmdEditPaste)));
    EXPECT_EQ(m_boxes.Calls().size(), messages);
    EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_FALSE(doc->IsModified());

    ClickCell(grid, 1, 2);
    ASSERT_NO_FATAL_FAILURE(choose(formdriving::CellMenuAction(grid, 1, 2, kCmdEditPaste)));
    EXPECT_EQ(m_boxes.Calls().size(), messages);
    ASSERT_EQ(doc->GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(sets->GetAt(1)->GetFloat(KAPTVERR_N), 20.0f);
    EXPECT_TRUE(doc->IsModified());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(sets->GetAt(1)->GetFloat(KAPTVERR_N), 10.0f);
    EXPECT_TRUE(content() == held);
    EXPECT_FALSE(doc->IsModified());
    SetClipboard(previous);
}

// The section's own profile chosen again with "Velg dette tverrsnitt" after a calculation and a
// save: the choice makes the results invalid, so the document differs from its file and says
// so, and Ctrl+Z gives back the results and the file's bytes, unmodified.
TEST_F(SectioncalcAcceptanceTest, TheHeldProfileChosenAgainAfterASaveSaysWhatItChanged) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(m_table));
    CVxTreTverrDoc* doc = Document();
    ASSERT_NO_FATAL_FAILURE(EnterMember("C24", "1", "45x195", "3000"));
    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"0", "2", "B Halv\u00e5rs"}}));
    Calculate(false);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    const std::string file = Root() + "/home/valgt-igjen.vxq";
    ASSERT_NO_FATAL_FAILURE(SaveAs(file));
    ASSERT_FALSE(doc->IsModified());
    const auto content = [&] { return ContentOf(*doc); };
    const std::string held = saved_document::CommentAndContent(ReadFileBytes(file));
    ASSERT_TRUE(content() == held);

    auto* geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
    ASSERT_NE(geometry, nullptr);
    QTreeWidget* choice = geometry->GetPanel()->GetTree();
    QTreeWidgetItem* own = ChoiceItem(geometry, "45x195");
    ASSERT_NE(own, nullptr);
    choice->scrollToItem(own);
    QTest::mouseClick(choice->viewport(), Qt::LeftButton, {}, choice->visualItemRect(own).center());
    QApplication::processEvents();
    QAction* use = ChoiceTool(geometry, kCmdUseObject);
    ASSERT_NE(use, nullptr);
    ASSERT_TRUE(use->isEnabled());
    use->trigger();
    QApplication::processEvents();
    EXPECT_EQ(formdriving::EditText(Frame()->GetFormPaneView(), "chosenSectionEdit"), "45x195");
    EXPECT_FALSE(doc->AreDesignResultsValid());
    EXPECT_TRUE(content() != held);
    EXPECT_TRUE(doc->IsModified());

    Activate();
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_TRUE(content() == held);
    EXPECT_FALSE(doc->IsModified());
}

// A length typed with eight digits under Norwegian settings shows them again, and Ctrl+C in the
// field copies the number stored. Floats from 2048 to 4096 lie 2^-12 apart: 3000.0015 is held as
// 3000.00146484375, and seven digits, "3000,001", would read back as 3000.0009765625.
TEST_F(SectioncalcAcceptanceTest, ALengthShowsAndCopiesTheDigitsThatReadBackAsStored) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    NorwegianNumbers norwegian;
    CMemoryClipboard clipboard;
    CVxClipboard* previous = SetClipboard(&clipboard);
    QWidget* geometry = Form(kCmdTreProgGeometry);
    ASSERT_NE(geometry, nullptr);
    TypeInto(geometry, "spanLengthEdit", "3000.0015");
    CStavVxElem* member = Document()->GetRun()->GetFirstMember();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetFloat(STAV_LENGTH), 3000.00146484375f);
    auto* edit = Control<QLineEdit>(geometry, "spanLengthEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toStdString(), "3000,0015");

    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    const std::string copied = clipboard.GetText().value_or("(nothing copied)");
    EXPECT_EQ(copied, "3000,0015");
    float back = 0;
    ASSERT_EQ(CountrySettings().ParseFloat(copied, back), VXPARSE_OK);
    EXPECT_EQ(back, member->GetFloat(STAV_LENGTH));
    SetClipboard(previous);
}

// A number field never drops a typed character: "3;2" typed into My of the load-set grid once
// stored 32 kNm (";" is the key beside "," on a Norwegian keyboard), "2x7" in the length edit 27
// mm with both buckling lengths following. Every key typed stays in the field; when the field is
// left (Tab, Return, a click elsewhere) its text is read whole, and one that is no number is
// refused with the message its paste gets ("Kan ikke konvertere ..."): the value, the buckling
// lengths, the document's modified mark and the undo history stay, and the field shows the stored
// value again. "3,2" and "3.2" are both 3.2.
TEST_F(SectioncalcAcceptanceTest, ATypedTextThatIsNoNumberIsRefusedWholeAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    NorwegianNumbers norwegian;
    CVxTreTverrDoc* doc = Document();
    CTreTverrAnalVxRec* run = doc->GetRun();
    CVxRecordList* sets = run->GetLoadSetList();
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"20", "2"});
    ASSERT_EQ(sets->GetCount(), 1);
    QWidget* geometry = Form(kCmdTreProgGeometry);
    ASSERT_NE(geometry, nullptr);
    TypeInto(geometry, "spanLengthEdit", "3000");
    CStavVxElem* member = run->GetFirstMember();
    ASSERT_NE(member, nullptr);
    ASSERT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 3000.0f);
    const float lengthY = member->GetFloat(TRESTAV_LENGTH2);
    const float lengthZ = member->GetFloat(TRESTAV_LENGTH3);
    ASSERT_NO_FATAL_FAILURE(SaveAs(Root() + "/home/tall.vxq"));
    ASSERT_FALSE(doc->IsModified());
    const int actions = doc->GetUndoList().GetUndoCount();
    const auto unchanged = [&](const std::string& what) {
        EXPECT_EQ(sets->GetCount(), 1) << what;
        EXPECT_FLOAT_EQ(sets->GetAt(0)->GetFloat(KAPTVERR_M2), 2.0f) << what;
        EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 3000.0f) << what;
        EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH2), lengthY) << what;
        EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH3), lengthZ) << what;
        EXPECT_FALSE(doc->IsModified()) << what;
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions) << what;
    };
    const auto refusedWith = [&](std::size_t before, const std::string& typed) {
        ASSERT_EQ(m_boxes.Calls().size(), before + 1) << typed;
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "Kan ikke konvertere \"" + typed + "\" til flyttall.\nUlovlig tegn.");
    };
    const char* const typedTexts[] = {"3;2", "1x8", "5k00", "2x7"};

    // The load-set grid's My cell, left with Tab and with Return.
    grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    for (const char* typed : typedTexts) {
        for (Qt::Key end : {Qt::Key_Tab, Qt::Key_Return}) {
            const std::string what = std::string(typed) + (end == Qt::Key_Tab ? " Tab" : " Return");
            const std::size_t before = m_boxes.Calls().size();
            ClickCell(grid, 2, 1);
            Type(typed);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr) << what;
            EXPECT_EQ(editor->text().toStdString(), typed);  // no key dropped
            Key(end);
            ASSERT_NO_FATAL_FAILURE(refusedWith(before, typed));
            EXPECT_EQ(Cell(grid, 1, 2), "2,0") << what;
            unchanged(what);
        }
    }
    // Typed into the empty row: no load set is made.
    {
        const std::size_t before = m_boxes.Calls().size();
        ClickCell(grid, 2, 2);
        Type("5k00");
        Key(Qt::Key_Tab);
        ASSERT_NO_FATAL_FAILURE(refusedWith(before, "5k00"));
        EXPECT_EQ(Cell(grid, 2, 2), "");
        unchanged("the empty row");
    }

    // The geometry form's length L, left with Tab and by a click into another field.
    geometry = Form(kCmdTreProgGeometry);
    ASSERT_NE(geometry, nullptr);
    auto* length = Control<QLineEdit>(geometry, "spanLengthEdit");
    ASSERT_NE(length, nullptr);
    for (const char* typed : typedTexts) {
        for (bool click : {false, true}) {
            const std::string what = std::string(typed) + (click ? " click" : " Tab");
            const std::size_t before = m_boxes.Calls().size();
            QTest::mouseClick(length, Qt::LeftButton);
            length->setFocus();
            QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(length, typed);
            EXPECT_EQ(length->text().toStdString(), typed);  // no key dropped
            if (click) {
                auto* name = Control<QLineEdit>(geometry, "chosenSectionEdit");
                ASSERT_NE(name, nullptr);
                QTest::mouseClick(name, Qt::LeftButton);
                name->setFocus();
            } else {
                QTest::keyClick(length, Qt::Key_Tab);
            }
            QApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(refusedWith(before, typed));
            EXPECT_EQ(length->text(), "3000") << what;
            unchanged(what);
        }
    }

    // Either decimal separator: 3.2 in the grid and in the edit, without a word.
    const std::size_t before = m_boxes.Calls().size();
    grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 2, {"3,2"});
    TypeRow(grid, 2, 1, {"20", "3.2"});
    ASSERT_EQ(sets->GetCount(), 2);
    EXPECT_FLOAT_EQ(sets->GetAt(0)->GetFloat(KAPTVERR_M2), 3.2f);
    EXPECT_FLOAT_EQ(sets->GetAt(1)->GetFloat(KAPTVERR_M2), 3.2f);
    EXPECT_EQ(Cell(grid, 1, 2), "3,2");
    EXPECT_EQ(Cell(grid, 2, 2), "3,2");
    geometry = Form(kCmdTreProgGeometry);
    ASSERT_NE(geometry, nullptr);
    for (const char* typed : {"3,2", "3000", "3.2"}) {
        TypeInto(geometry, "spanLengthEdit", typed);
        EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), typed[1] == '0' ? 3000.0f : 3.2f) << typed;
    }
    EXPECT_EQ(m_boxes.Calls().size(), before) << m_boxes.Calls().back().text;
    EXPECT_TRUE(doc->IsModified());
}

// How the user gives a command while a typed text is still in a cell's editor.
using typedcommands::kActs;
using TypedAct = typedcommands::Act;

class TypedLoadSetBeforeCommands : public SectioncalcAcceptanceTest {
protected:
    // A new document of a C24 member in service class 1, 45x195, 3 m without buckling, under
    // My = 2 kNm (N 0, medium-term), saved as `path`; its window active.
    void MakeSavedMember(const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(NewDocument());
        ASSERT_NO_FATAL_FAILURE(EnterMember("C24", "1", "45x195", "3000"));
        ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"0", "2", "B Halv\u00e5rs"}}));
        ASSERT_NO_FATAL_FAILURE(SaveAs(path));
        ASSERT_FALSE(Document()->IsModified());
    }
    // The load-set grid shown, the text typed over My of the first load set and the cell not
    // left: the cell's editor, which has the focus.
    QLineEdit* TypeOverMy(const QString& text) {
        CSpreadSheetView* grid = LoadSetGrid();
        if (grid == nullptr) return nullptr;
        Activate();
        EXPECT_EQ(Cell(grid, 1, 2), "2,0");
        ClickCell(grid, 2, 1);
        Type(text);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor == nullptr || !grid->isAncestorOf(editor)) return nullptr;
        EXPECT_EQ(editor->text(), text);
        return editor;
    }
    float StoredMy() {
        CVxRecordList* sets = Document()->GetRun()->GetLoadSetList();
        return sets->GetCount() > 0 ? sets->GetAt(0)->GetFloat(KAPTVERR_M2) : -1;
    }
    // My of the file: the document closed, unasked, when still open, and the file opened again.
    float MyOfFile(const std::string& path) {
        const std::size_t asked = m_boxes.Calls().size();
        if (Document() != nullptr) Run(kCmdFileClose);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_boxes.Calls().size(), asked);
        EXPECT_EQ(Document(), nullptr);
        m_dialogs.QueueFile(path);
        Run(kCmdFileOpen);
        return Document() != nullptr ? StoredMy() : -1;
    }
    // The command given as `act` does; the save question, where one comes, answered `answer`.
    void Give(TypedAct act, int answer, const std::string& pdf, CScriptedCommonDialogs& dialogs) {
        typedcommands::Give(act, answer, pdf, *m_app->GetMainFrame(), m_boxes, dialogs, [this] {
            m_calculationDialogs = formdriving::AnswerDialogsWhile<CTreTverrBerDial>(
                [this] { Run(kCmdCalculate); },
                [](CTreTverrBerDial* dialog) { tabletest::ClickOk(dialog); });
        });
    }

    int m_calculationDialogs = 0;
};

// 3 typed over My = 2,0, not left: each command works on 3 kNm. The saves write it and the file
// holds it; "Lukk" asks to save and saving keeps it; closing the main window asks (answered
// "Avbryt": the window stays, with 3 in the document); the calculation takes it: C24, service
// class 1, medium-term (k_mod 0.8), f_m,y,d = 24 x 0.8 / 1.25 = 15.36 MPa, so 45x195 under
// 3 kNm is used to 3e6 / (45 x 195^2 / 6) / 15.36 = 0.685; the printout shows 3,0.
TEST_F(TypedLoadSetBeforeCommands, AValueTypedAndNotLeftIsWhatEachCommandWorksOn) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    OpenTable(m_table);
    NorwegianNumbers norwegian;
    int made = 0;
    for (const typedcommands::ActCase& c : kActs) {
        SCOPED_TRACE(c.name);
        const std::string path = Root() + "/home/typed-" + std::to_string(++made) + ".vxq";
        const std::string pdf = Root() + "/home/typed-" + std::to_string(made) + ".pdf";
        ASSERT_NO_FATAL_FAILURE(MakeSavedMember(path));
        const std::size_t asked = m_boxes.Calls().size();
        ASSERT_NE(TypeOverMy("3"), nullptr);
        Give(c.act, c.act == TypedAct::CloseMainWindow ? IDCANCEL : IDYES, pdf, m_dialogs);
        switch (c.act) {
            case TypedAct::CtrlS:
            case TypedAct::SaveMenu:
                EXPECT_EQ(m_boxes.Calls().size(), asked);
                EXPECT_FALSE(Document()->IsModified());
                EXPECT_FLOAT_EQ(StoredMy(), 3.0f);
                EXPECT_FLOAT_EQ(MyOfFile(path), 3.0f);
                break;
            case TypedAct::CloseMenu:
                ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
                EXPECT_EQ(m_boxes.Calls().back().type & MB_TYPEMASK, MB_YESNOCANCEL);
                EXPECT_EQ(Document(), nullptr);
                EXPECT_FLOAT_EQ(MyOfFile(path), 3.0f);
                break;
            case TypedAct::CloseMainWindow:
                ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
                EXPECT_EQ(m_boxes.Calls().back().type & MB_TYPEMASK, MB_YESNOCANCEL);
                EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
                EXPECT_TRUE(Document()->IsModified());
                EXPECT_FLOAT_EQ(StoredMy(), 3.0f);
                break;
            case TypedAct::Calculate:
                EXPECT_EQ(m_calculationDialogs, 1);
                ASSERT_TRUE(Document()->AreDesignResultsValid());
                EXPECT_FLOAT_EQ(StoredMy(), 3.0f);
                EXPECT_NEAR(Nmyz(0), 3e6 / (45.0 * 195 * 195 / 6) / 15.36, 5e-4);
                break;
            case TypedAct::Print: {
                ASSERT_TRUE(std::filesystem::exists(pdf));
                EXPECT_FLOAT_EQ(StoredMy(), 3.0f);
                const std::string text = printouttest::PdfText(pdf);
                // Under "Lastvirkninger": N, My, Mz, Vy, Vz and Mx of the load set, then its class.
                EXPECT_TRUE(Contains(text, "0,0\n3,0\n0,0\n0,0\n0,0\n0,0 B Halv")) << text;
                EXPECT_FALSE(Contains(text, "0,0\n2,0\n0,0\n0,0\n0,0\n0,0 B Halv")) << text;
                break;
            }
        }
        if (Document() != nullptr) {
            Document()->SetModifiedFlag(false);
            Run(kCmdFileClose);
        }
    }
}

// "4x" typed over My, not left: each command stops at the message the cell gives on leaving, and
// the text stays in the cell's editor as typed; the document, its file and its undo history are
// as they were, no question comes, no calculation runs, nothing is printed and every window
// stays open.
TEST_F(TypedLoadSetBeforeCommands, ATextThatIsNoNumberStopsEachCommandAndStaysAsTyped) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    OpenTable(m_table);
    NorwegianNumbers norwegian;
    int made = 0;
    for (const typedcommands::ActCase& c : kActs) {
        SCOPED_TRACE(c.name);
        const std::string path = Root() + "/home/refused-" + std::to_string(++made) + ".vxq";
        const std::string pdf = Root() + "/home/refused-" + std::to_string(made) + ".pdf";
        ASSERT_NO_FATAL_FAILURE(MakeSavedMember(path));
        CVxTreTverrDoc* doc = Document();
        const std::string file = treprogtest::SavedBytes(path);
        const int actions = doc->GetUndoList().GetUndoCount();
        const std::size_t asked = m_boxes.Calls().size();
        QPointer<QLineEdit> editor = TypeOverMy("4x");
        ASSERT_NE(editor, nullptr);
        m_calculationDialogs = 0;
        {
            // A printer dialog that the print would reach answers with the PDF: none may come.
            CScriptedCommonDialogs printers;
            Give(c.act, IDYES, pdf, printers);
        }
        ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
        EXPECT_EQ(m_boxes.Calls().back().text,
                  "Kan ikke konvertere \"4x\" til flyttall.\nUlovlig tegn.");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), "4x");
        EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
        ASSERT_EQ(Document(), doc);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
        EXPECT_FLOAT_EQ(StoredMy(), 2.0f);
        EXPECT_EQ(m_calculationDialogs, 0);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(treprogtest::SavedBytes(path), file);
        // Escape takes the typed text back; the document closes unasked.
        Key(Qt::Key_Escape);
        EXPECT_EQ(Cell(Grid(Frame()->GetFormPaneView()), 1, 2), "2,0");
        Run(kCmdFileClose);
        EXPECT_EQ(m_boxes.Calls().size(), asked + 1);
        EXPECT_EQ(Document(), nullptr);
    }
}

// A field of a form is read the same way: a length typed into the geometry form and not left is
// saved by Ctrl+S; "4x" stops the save with its message and stays in the field as typed, the
// document and its file as they were.
TEST_F(TypedLoadSetBeforeCommands, ATextTypedIntoAFieldAndNotLeftIsReadBeforeASave) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    OpenTable(m_table);
    NorwegianNumbers norwegian;
    const std::string path = Root() + "/home/felt.vxq";
    ASSERT_NO_FATAL_FAILURE(MakeSavedMember(path));
    CVxTreTverrDoc* doc = Document();
    CStavVxElem* member = doc->GetRun()->GetFirstMember();
    ASSERT_NE(member, nullptr);
    const struct {
        const char* typed;
        float length;  // mm, stored after Ctrl+S
    } cases[] = {{"4x", 3000.0f}, {"3500", 3500.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string file = treprogtest::SavedBytes(path);
        QWidget* geometry = Form(kCmdTreProgGeometry);
        ASSERT_NE(geometry, nullptr);
        Activate();
        // (A text refused before is still in the field: the form's command read it first.)
        const std::size_t asked = m_boxes.Calls().size();
        auto* length = Control<QLineEdit>(geometry, "spanLengthEdit");
        ASSERT_NE(length, nullptr);
        QTest::mouseClick(length, Qt::LeftButton);
        length->setFocus();
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length, c.typed);
        QTest::keyClick(length, Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_FALSE(doc->IsModified());
        EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), c.length);
        if (c.length == 3000.0f) {
            ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
            EXPECT_EQ(m_boxes.Calls().back().text,
                      "Kan ikke konvertere \"4x\" til flyttall.\nUlovlig tegn.");
            EXPECT_EQ(QApplication::focusWidget(), length);
            EXPECT_EQ(length->text(), c.typed);
            EXPECT_EQ(treprogtest::SavedBytes(path), file);
        } else {
            EXPECT_EQ(m_boxes.Calls().size(), asked);
            EXPECT_NE(treprogtest::SavedBytes(path), file);
        }
    }
}

// A number beyond its limits typed and not left, into the load-set grid's N (limits -100000 to
// 100000 kN) or the geometry form's length L (at most 100000 mm), then Ctrl+S or Fil > Skriv ut,
// with the program's own message boxes on the screen and with scripted ones. The command asks
// what leaving the place asks, the limits and whether to change them; answered Nei, it stops:
// the document, its file and its undo history as they were, nothing printed, and the text still
// typed in its place, so that the command given again asks again. Leaving the place instead (a
// click on the model tree) asks the same; answered Nei, the place shows the stored value, and the
// command then saves and prints that value. No box lets the grid or the form go meanwhile.
class LimitRefusedBeforeCommands : public TypedLoadSetBeforeCommands {
protected:
    enum class Place { LoadSetN, LengthField };
    enum class Then { CommandAgain, TreeSwitch };
    struct Case {
        Place place;
        TypedAct act;
        bool realBoxes;
        Then then;
    };

    static const char* Typed(Place place) {
        return place == Place::LoadSetN ? "123456789,5" : "123456";
    }
    static const char* Stored(Place place) { return place == Place::LoadSetN ? "0,0" : "3000"; }
    float StoredValue(Place place) {
        CVxTreTverrDoc* doc = Document();
        if (place == Place::LoadSetN)
            return doc->GetRun()->GetLoadSetList()->GetAt(0)->GetFloat(KAPTVERR_N);
        return doc->GetRun()->GetFirstMember()->GetFloat(STAV_LENGTH);
    }
    // The text typed over the place's value, not left.
    void TypeOver(Place place) {
        if (place == Place::LoadSetN) {
            CSpreadSheetView* grid = LoadSetGrid();
            ASSERT_NE(grid, nullptr);
            Activate();
            ASSERT_EQ(Cell(grid, 1, 1), Stored(place));
            ClickCell(grid, 1, 1);
            Type(Typed(place));
            return;
        }
        QWidget* geometry = Form(kCmdTreProgGeometry);
        ASSERT_NE(geometry, nullptr);
        Activate();
        auto* length = Control<QLineEdit>(geometry, "spanLengthEdit");
        ASSERT_NE(length, nullptr);
        ASSERT_EQ(length->text(), Stored(place));
        QTest::mouseClick(length, Qt::LeftButton);
        length->setFocus();
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length, Typed(place));
    }
    // What the place shows: the cell editor's text while it is open, else the cell's or the
    // field's text on the form shown.
    QString Shown(Place place) {
        QWidget* form = Frame()->GetFormPaneView();
        if (place == Place::LengthField) return formdriving::EditText(form, "spanLengthEdit");
        CSpreadSheetView* grid = Grid(form);
        if (grid == nullptr) return {};
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            editor != nullptr && grid->isAncestorOf(editor))
            return editor->text();
        return QString::fromStdString(Cell(grid, 1, 1));
    }
    // Runs the step, each box that comes answered Nei (or its only button): the texts shown.
    std::vector<std::string> AnsweringNo(bool realBoxes, const std::function<void()>& step) {
        return formdriving::AnsweringNo(realBoxes, m_boxes, step, [this] { Activate(); });
    }
    void Give(TypedAct act, const std::string& pdf) {
        CScriptedCommonDialogs printers;
        TypedLoadSetBeforeCommands::Give(act, IDNO, pdf, printers);
    }
    // The model tree's item of the caption clicked, as the user leaves the form for it.
    void ClickTreeItem(const QString& caption) {
        CTreeViewEx* tree = Frame()->GetTreeView();
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
            if ((*it)->text(0) == caption) item = *it;
        ASSERT_NE(item, nullptr) << caption.toStdString();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        QApplication::processEvents();
    }
};

TEST_F(LimitRefusedBeforeCommands, AValueBeyondItsLimitsStopsTheCommandAndIsAskedForAgain) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    OpenTable(m_table);
    NorwegianNumbers norwegian;
    const std::string question = "\n\u00d8nsker du \u00e5 endre grensene?";
    std::vector<Case> cases;
    for (Place place : {Place::LoadSetN, Place::LengthField})
        for (TypedAct act : {TypedAct::CtrlS, TypedAct::Print})
            for (bool real : {true, false})
                for (Then then : {Then::CommandAgain, Then::TreeSwitch})
                    cases.push_back({place, act, real, then});
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place == Place::LoadSetN ? "N" : "L") +
                     (c.act == TypedAct::CtrlS ? ", Ctrl+S" : ", Skriv ut") +
                     (c.realBoxes ? ", real boxes" : ", scripted boxes") +
                     (c.then == Then::CommandAgain ? ", again" : ", tree switch"));
        const std::string path = Root() + "/home/limits-" + std::to_string(++made) + ".vxq";
        const std::string pdf = Root() + "/home/limits-" + std::to_string(made) + ".pdf";
        ASSERT_NO_FATAL_FAILURE(MakeSavedMember(path));
        CVxTreTverrDoc* doc = Document();
        const std::string file = treprogtest::SavedBytes(path);
        const int actions = doc->GetUndoList().GetUndoCount();
        const float stored = StoredValue(c.place);
        ASSERT_NO_FATAL_FAILURE(TypeOver(c.place));

        // The command asks, answered Nei, and stops; the text waits in its place.
        std::vector<std::string> asked = AnsweringNo(c.realBoxes, [&] { Give(c.act, pdf); });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].rfind("Grensene for gyldige verdier er ", 0), 0u) << asked[0];
        EXPECT_TRUE(asked[0].ends_with(question)) << asked[0];
        ASSERT_EQ(Document(), doc);
        EXPECT_EQ(Shown(c.place), Typed(c.place));
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
        EXPECT_FLOAT_EQ(StoredValue(c.place), stored);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(treprogtest::SavedBytes(path), file);

        if (c.then == Then::CommandAgain) {
            // Given again, the command reads the text again: the same question, and it stops.
            asked = AnsweringNo(c.realBoxes, [&] { Give(c.act, pdf); });
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_TRUE(asked[0].ends_with(question)) << asked[0];
            EXPECT_EQ(Shown(c.place), Typed(c.place));
            EXPECT_FALSE(doc->IsModified());
            EXPECT_FALSE(std::filesystem::exists(pdf));
            EXPECT_EQ(treprogtest::SavedBytes(path), file);
            // Given up at last.
            Key(Qt::Key_Escape);
            EXPECT_EQ(Shown(c.place), Stored(c.place));
        } else {
            // Leaving for the tree asks the same; answered Nei, the stored value shows again.
            asked = AnsweringNo(c.realBoxes, [&] { ClickTreeItem("Materialdata"); });
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_TRUE(asked[0].ends_with(question)) << asked[0];
            ASSERT_NE(Form(c.place == Place::LoadSetN ? kCmdTreProgLoadSets : kCmdTreProgGeometry),
                      nullptr);
            EXPECT_EQ(Shown(c.place), Stored(c.place));
            // The command now works on what the window shows, and asks nothing.
            Activate();
            asked = AnsweringNo(c.realBoxes, [&] { Give(c.act, pdf); });
            EXPECT_TRUE(asked.empty());
            if (c.act == TypedAct::Print) {
                ASSERT_TRUE(std::filesystem::exists(pdf));
                const std::string text = printouttest::PdfText(pdf);
                EXPECT_FALSE(Contains(text, "123456")) << text;
                // N, My, Mz, Vy, Vz and Mx of the load set, then its class.
                EXPECT_TRUE(Contains(text, "0,0\n2,0\n0,0\n0,0\n0,0\n0,0 B Halv")) << text;
            }
        }
        EXPECT_FALSE(doc->IsModified());
        EXPECT_FLOAT_EQ(StoredValue(c.place), stored);
        EXPECT_EQ(doc->GetUndoList().GetUndoCount(), actions);
        EXPECT_EQ(treprogtest::SavedBytes(path), file);
        Run(kCmdFileClose);
        ASSERT_EQ(Document(), nullptr);
    }
}

// The profile choice panel's tool "use this section", given while a length typed into the
// geometry form waits in its field: the length is read first. 3500 is stored, then 45x220 (picked
// in the choice tree before the typing) is used; 123456 (beyond 100000) asks the limits question,
// answered Nei, and the section is not changed: the length stays typed in its field.
TEST_F(LimitRefusedBeforeCommands, TheChoicePanelsToolReadsTheTypedLengthFirst) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    OpenTable(m_table);
    NorwegianNumbers norwegian;
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"3500", true}, {"123456", false}};
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_NO_FATAL_FAILURE(
            MakeSavedMember(Root() + "/home/tool-" + std::to_string(++made) + ".vxq"));
        auto* geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
        ASSERT_NE(geometry, nullptr);
        QTreeWidget* choice = geometry->GetPanel()->GetTree();
        QTreeWidgetItem* wider = ChoiceItem(geometry, "45x220");
        ASSERT_NE(wider, nullptr);
        choice->scrollToItem(wider);
        QTest::mouseClick(choice->viewport(), Qt::LeftButton, {},
                          choice->visualItemRect(wider).center());
        QApplication::processEvents();
        Activate();
        auto* length = Control<QLineEdit>(geometry, "spanLengthEdit");
        ASSERT_NE(length, nullptr);
        QTest::mouseClick(length, Qt::LeftButton);
        length->setFocus();
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(length, c.typed);
        QAction* use = ChoiceTool(geometry, kCmdUseObject);
        ASSERT_NE(use, nullptr);
        ASSERT_TRUE(use->isEnabled());
        const std::size_t asked = m_boxes.Calls().size();
        m_boxes.QueueAnswer(IDNO);
        use->trigger();
        QApplication::processEvents();
        m_boxes.ForgetAnswers();
        CStavVxElem* member = Document()->GetRun()->GetFirstMember();
        QWidget* form = Frame()->GetFormPaneView();
        if (c.taken) {
            EXPECT_EQ(m_boxes.Calls().size(), asked);
            EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 3500.0f);
            EXPECT_EQ(formdriving::EditText(form, "chosenSectionEdit"), "45x220");
        } else {
            ASSERT_EQ(m_boxes.Calls().size(), asked + 1);
            EXPECT_TRUE(
                m_boxes.Calls().back().text.ends_with("\n\u00d8nsker du \u00e5 endre grensene?"));
            EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 3000.0f);
            EXPECT_EQ(formdriving::EditText(form, "chosenSectionEdit"), "45x195");
            EXPECT_EQ(formdriving::EditText(form, "spanLengthEdit"), c.typed);
            EXPECT_FALSE(Document()->IsModified());
        }
        Document()->SetModifiedFlag(false);
        Key(Qt::Key_Escape);
        Run(kCmdFileClose);
        ASSERT_EQ(Document(), nullptr);
    }
}

// 48x198 stands with the same values in the sawn and in the planed table. Chosen in "Tverrsnitt
// av høvellast", it stays chosen there in the choice tree, and sizing steps through the planed
// table. C24, service class 1, medium-term load (k_mod 0.8): f_m,y,d = 24 x 0.8 / 1.25 =
// 15.36 MPa; My = 5 kNm gives 5e6 / (48 x 198^2 / 6) = 15.94 MPa on 48x198 (fails) and
// 5e6 / (48 x 223^2 / 6) = 12.57 MPa on the planed 48x223 (holds; the sawn table would step
// to 48x248).
TEST_F(SectioncalcAcceptanceTest, APlanedSectionIsKeptAndSizedInItsOwnTable) {
    const std::string table = Root() + "/home/tabeller/hoevlet.tpr";
    const std::string planed = "//STD/NOR/TIM/R/KPLANE";
    tabletest::WriteTable(table, 0,
                          {{tabletest::kSawn, "48x198", 0.198, 0.048},
                           {tabletest::kSawn, "48x248", 0.248, 0.048},
                           {planed, "48x198", 0.198, 0.048},
                           {planed, "48x223", 0.223, 0.048}});
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(table));
    CTreTverrAnalVxRec* run = Document()->GetRun();
    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "1"));

    auto* geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
    ASSERT_NE(geometry, nullptr);
    QTreeWidget* choice = geometry->GetPanel()->GetTree();
    choice->expandAll();
    QApplication::processEvents();
    auto itemIn = [&](const QString& tableName, const QString& name) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(choice); *it != nullptr; ++it)
            if ((*it)->text(0) == name && (*it)->parent() != nullptr &&
                (*it)->parent()->text(0) == tableName)
                return *it;
        return nullptr;
    };
    const QString planedName = "Tverrsnitt av h\u00f8vellast";
    QTreeWidgetItem* item = itemIn(planedName, "48x198");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(itemIn("Tverrsnitt av skurlast", "48x198"), nullptr);
    DoubleClick(choice, item);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "48x198");
    // The choice stays where the user made it.
    EXPECT_EQ(choice->currentItem(), item);
    SetLengthWithoutBuckling(geometry, "3000");
    // The geometry form shown again selects the geometry's profile in the planed table.
    auto chosenAgain = [&]() -> QString {
        auto* form = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
        QTreeWidgetItem* current =
            form != nullptr ? form->GetPanel()->GetTree()->currentItem() : nullptr;
        if (current == nullptr || current->parent() == nullptr) return "(none)";
        return current->parent()->text(0) + " / " + current->text(0);
    };
    Form(kCmdTreProgMaterial);
    EXPECT_EQ(chosenAgain(), planedName + " / 48x198");

    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"0", "5", "B Halv\u00e5rs"}}));
    ASSERT_EQ(run->GetLoadSetList()->GetCount(), 1);
    Calculate(true);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "48x223");
    EXPECT_NEAR(Nmyz(0), 5e6 / (48.0 * 223 * 223 / 6) / 15.36, 5e-4);
    EXPECT_EQ(chosenAgain(), planedName + " / 48x223");
}

// The choice tree marks the geometry's profile with its green picture, and the mark is on the
// section a sizing chose when the geometry form is shown after the calculation (which shows the
// document's forms anew in every window). C24, service class 1, medium-term load (k_mod 0.8):
// f_m,y,d = 24 x 0.8 / 1.25 = 15.36 MPa; My = 5 kNm gives 5e6 / (48 x 198^2 / 6) = 15.94 MPa
// on 48x198 (fails) and 5e6 / (73 x 198^2 / 6) = 10.48 MPa on 73x198, the next of the table
// (holds).
TEST_F(SectioncalcAcceptanceTest, TheChoiceTreesMarkFollowsTheSizedSection) {
    const std::string table = Root() + "/home/tabeller/skurlast.tpr";
    tabletest::WriteTable(
        table, 0,
        {{tabletest::kSawn, "48x198", 0.198, 0.048}, {tabletest::kSawn, "73x198", 0.198, 0.073}});
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(table));
    CTreTverrAnalVxRec* run = Document()->GetRun();
    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "1"));
    ASSERT_NO_FATAL_FAILURE(ChooseSection("48x198"));
    ASSERT_NO_FATAL_FAILURE(EnterLength("3000"));
    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"0", "5", "B Halv\u00e5rs"}}));
    QTreeWidget* choice = nullptr;
    // The profiles the green picture marks in the geometry form's choice tree, as the user sees
    // them.
    const auto marked = [&] {
        auto* geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
        if (geometry == nullptr) return QStringList{"(no form)"};
        choice = geometry->GetPanel()->GetTree();
        choice->expandAll();
        QApplication::processEvents();
        QStringList names;
        for (QTreeWidgetItemIterator it(choice); *it != nullptr; ++it) {
            const QImage picture = (*it)->icon(0).pixmap(16, 16).toImage();
            if (!picture.isNull() && picture.pixelColor(8, 7) == QColor(0x30, 0xA0, 0x30))
                names << (*it)->text(0);
        }
        return names;
    };
    EXPECT_EQ(marked(), QStringList{"48x198"});
    Calculate(true);
    ASSERT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "73x198");
    EXPECT_NEAR(Nmyz(0), 5e6 / (73.0 * 198 * 198 / 6) / 15.36, 5e-4);
    EXPECT_EQ(marked(), QStringList{"73x198"});
}

// A table of one's own, made and saved, and the program started again with the same home and
// settings: the standard table beside the program opens at the start beside the user's table, the
// last document opens without a question about tables, and its geometry form offers the standard
// table's groups, from which sizing takes the next size. C24, service class 1, class B, N 20 kN and
// My 4 kNm: nmyz' 1.1676 on 45x195 (fails) and 0.9429 on 45x220 (holds), see above.
TEST_F(SectioncalcAcceptanceTest, AnOwnTableSavedAndAStartAgainKeepTheStandardTable) {
    const std::string standard = Root() + "/bin/tretverrsnitt.tpr";
    tabletest::WriteTable(standard, 0,
                          {{tabletest::kSawn, "45x195", 0.195, 0.045},
                           {tabletest::kSawn, "45x220", 0.220, 0.045},
                           {tabletest::kGlue, "90x225", 0.225, 0.090},
                           {tabletest::kGlue, "90x270", 0.270, 0.090}});
    const std::string own = Root() + "/home/tabeller/egne.tpr";
    const std::string project = Root() + "/home/bjelke.vxq";
    const QString sawn = "Tverrsnitt av skurlast";
    const QString glulam = "Standard tverrsnitt av limtre";

    // The choice tree's item of the profile under the table of that name; null when none.
    auto itemIn = [](QTreeWidget* choice, const QString& tableName,
                     const QString& name) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(choice); *it != nullptr; ++it)
            if ((*it)->text(0) == name && (*it)->parent() != nullptr &&
                (*it)->parent()->text(0) == tableName)
                return *it;
        return nullptr;
    };

    // ---- the first session: a document on 45x195, and a table of the user's own ----
    m_app = std::make_unique<CVxTreTverrApp>();
    ASSERT_TRUE(m_app->Start(Root() + "/bin/sectioncalc", {}, false));
    m_app->GetMainFrame()->resize(1100, 800);
    EXPECT_TRUE(m_boxes.Calls().empty());
    ASSERT_NO_FATAL_FAILURE(NewDocument());
    CVxTreTverrDoc* doc = Document();
    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "1"));
    auto* geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
    ASSERT_NE(geometry, nullptr);
    // The table windows shown (the switch in File > Tverrsnittstabeller), then "Nytt
    // egendefinert tverrsnitt" on the geometry form: a sawn table of the user's own, its new
    // profile shown in the table's window, where the user types 60x240 and saves the table.
    Run(kCmdShowTables);
    ASSERT_FALSE(m_app->Tables().AreTableWindowsHidden());
    bool asked = false;
    tabletest::OnModal<CTreTabellDlg>([&](CTreTabellDlg* kind) {
        asked = true;
        tabletest::ClickOk(kind);
    });
    ASSERT_TRUE(geometry->OnCommand(kCmdNewUserProfil));
    QApplication::processEvents();
    ASSERT_TRUE(asked);
    Activate();  // the main window again after the dialog
    ASSERT_EQ(m_app->Tables().GetTableDocuments().size(), 2u);
    CVxTreProfilDoc* mine = m_app->Tables().GetTableDocuments().back();
    ASSERT_TRUE(mine->GetTableRun()->IsUserTable());
    auto* tableFrame = dynamic_cast<C3WaySplitterFrame*>(m_app->GetMainFrame()->GetActiveChild());
    ASSERT_NE(tableFrame, nullptr);
    ASSERT_EQ(tableFrame->GetDocument(), mine);
    QWidget* profilForm = tableFrame->GetFormPaneView();
    ASSERT_NE(profilForm, nullptr);
    TypeInto(profilForm, "profileNameEdit", "60x240");
    TypeInto(profilForm, "heightEdit", QString::fromStdString(Number3(0.240)));
    TypeInto(profilForm, "widthEdit", QString::fromStdString(Number3(0.060)));
    CProLibProfilTabell* list = mine->GetTreRun()->FindTableByKind(5);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetAt(0)->GetText(TGEOM_NAME), "60x240");
    m_dialogs.QueueFile(own);
    Run(kCmdFileSave);
    ASSERT_TRUE(std::filesystem::exists(own));
    EXPECT_FALSE(mine->IsModified());
    // Back to the document through the Window menu's list.
    const std::vector<CVxMDIChildWnd*> listed = m_app->GetMainFrame()->GetListedChildren();
    std::size_t entry = listed.size();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i]->GetDocument() == doc) entry = i;
    ASSERT_LT(entry, listed.size());
    Run(kCmdFirstWindowListEntry + static_cast<unsigned>(entry));
    ASSERT_EQ(Document(), doc);
    CTreTverrAnalVxRec* run = doc->GetRun();
    // The user goes back to the standard 45x195 for this member.
    geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
    ASSERT_NE(geometry, nullptr);
    QTreeWidget* choice = geometry->GetPanel()->GetTree();
    choice->expandAll();
    QApplication::processEvents();
    QTreeWidgetItem* item = itemIn(choice, sawn, "45x195");
    ASSERT_NE(item, nullptr);
    DoubleClick(choice, item);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");
    SetLengthWithoutBuckling(geometry, "3000");
    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"20", "4", "B Halv\u00e5rs"}}));
    m_dialogs.QueueFile(project);
    Run(kCmdFileSave);
    ASSERT_TRUE(std::filesystem::exists(project));

    // Leaving: everything is saved, nothing is asked.
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_TRUE(m_app->GetMainFrame()->close());
    m_app->ExitInstance();
    treprogtest::CloseApplication(m_app);
    EXPECT_TRUE(m_boxes.Calls().empty());
    {
        const CAppUserFile settings;
        EXPECT_EQ(settings.GetString("SisteProfiler", "Profil", ""), standard);
        EXPECT_EQ(settings.GetString("SisteSveisProfiler", "SveisProfil1", ""), own);
    }

    // ---- the second session, with the same home and settings ----
    C3WaySplitterFrame::ResetShownCount();
    m_app = std::make_unique<CVxTreTverrApp>();
    ASSERT_TRUE(m_app->Start(Root() + "/bin/sectioncalc", {}, false));
    m_app->GetMainFrame()->resize(1100, 800);
    // Not a question about tables: both are open, the standard one first.
    for (const auto& call : m_boxes.Calls()) ADD_FAILURE() << call.text;
    std::vector<std::string> open;
    for (CVxTreProfilDoc* table : m_app->Tables().GetTableDocuments())
        open.push_back(table->GetPathName());
    EXPECT_EQ(open, (std::vector<std::string>{standard, own}));
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetPathName(), project);
    Activate();
    run = Document()->GetRun();
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");

    // The geometry form offers both tables: the standard one with its sawn and glulam tables.
    geometry = dynamic_cast<CTreGeometriView*>(Form(kCmdTreProgGeometry));
    ASSERT_NE(geometry, nullptr);
    choice = geometry->GetPanel()->GetTree();
    choice->expandAll();
    QApplication::processEvents();
    EXPECT_EQ(geometry->GetPanel()->GetRoot()->childCount(), 2);
    for (CVxTreProfilDoc* table : m_app->Tables().GetTableDocuments())
        EXPECT_NE(geometry->GetPanel()->FindBranch(table), nullptr) << table->GetPathName();
    EXPECT_NE(itemIn(choice, "Egendefinert konstruksjonsvirke", "60x240"), nullptr);
    // A glulam size of the standard table can be picked (and the sawn one picked back).
    item = itemIn(choice, glulam, "90x270");
    ASSERT_NE(item, nullptr);
    DoubleClick(choice, item);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "90x270");
    item = itemIn(choice, sawn, "45x195");
    ASSERT_NE(item, nullptr);
    DoubleClick(choice, item);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");

    // Sizing steps through the standard sawn table: 45x195 fails, 45x220 holds.
    Calculate(true);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x220");
    EXPECT_NEAR(Nmyz(0), 0.2255 + 11.019 / 15.36, 5e-4);
}

// "Materialdata" opens with every field in view: the form pane is as high as the form asks, no
// scroll bar, for each kind of timber and in a smaller main window too.
TEST_F(SectioncalcAcceptanceTest, TheMaterialFormOpensWhole) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    for (const QSize main : {QSize(1100, 800), QSize(1024, 700)}) {
        m_app->GetMainFrame()->resize(main);
        QApplication::processEvents();
        for (const char* kind : {"Konstruksjonsvirke", "Limtre", "Hardt konstruksjonsvirke"}) {
            SCOPED_TRACE(std::to_string(main.width()) + "x" + std::to_string(main.height()) + " " +
                         kind);
            // Opened afresh from another form, as the user comes to it.
            ASSERT_NE(Form(kCmdTreProgLoadSets), nullptr);
            auto* form = dynamic_cast<CVxFormView*>(Form(kCmdTreProgMaterial));
            ASSERT_NE(form, nullptr);
            Choose(form, "timberMaterialCombo", QString::fromUtf8(kind));
            ASSERT_NE(Form(kCmdTreProgLoadSets), nullptr);
            form = dynamic_cast<CVxFormView*>(Form(kCmdTreProgMaterial));
            ASSERT_NE(form, nullptr);
            QApplication::processEvents();
            const int wanted = form->GetForm()->sizeHint().height();
            EXPECT_GE(Frame()->GetInnerSplitter()->sizes().value(0), wanted);
            EXPECT_GE(form->viewport()->height(), wanted);
            EXPECT_FALSE(form->verticalScrollBar()->isVisible());
            EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
            // Its last field is inside the pane.
            auto* last = form->findChild<QWidget*>("characteristicDensityEdit");
            ASSERT_NE(last, nullptr);
            const QRect inPane(last->mapTo(form->viewport(), QPoint(0, 0)), last->size());
            EXPECT_TRUE(form->viewport()->rect().contains(inPane));
            if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
                EXPECT_TRUE(m_app->GetMainFrame()->grab().save(
                    QString(folder) + "/sectioncalc-material-" + QString::number(main.width()) +
                    "-" + QString::number(form->GetForm()->sizeHint().height()) + ".png"));
            }
        }
    }
}

// A table read from a text file ("Åpne ASCII...") and saved with Tverrsnittstabeller > "Lagre
// som..." as a table file, a document made on one of its sections, "Avslutt", and the program
// started again with the same home and settings: the saved table opens by itself beside the
// standard one, the document opens without a question about tables, and its section is the
// text table's. A third start does the same.
TEST_F(SectioncalcAcceptanceTest, ATextTableSavedAsATableFileOpensAtTheNextStart) {
    const std::string standard = Root() + "/bin/tretverrsnitt.tpr";
    tabletest::WriteTable(
        standard, 0,
        {{tabletest::kSawn, "45x195", 0.195, 0.045}, {tabletest::kSawn, "45x220", 0.220, 0.045}});
    const std::string text = Root() + "/home/tabeller/egne.sd";
    const std::string saved = Root() + "/home/tabeller/egne-lagret.tpr";
    const std::string project = Root() + "/home/soyle.vxq";
    WriteFileBytes(text, "! egne\r\n//OPS/NOR/TIM/R/EGENK0;0;'60x240';'';'';'';0;0.24;0.06\r\n");

    // ---- the first session ----
    m_app = std::make_unique<CVxTreTverrApp>();
    ASSERT_TRUE(m_app->Start(Root() + "/bin/sectioncalc", {}, false));
    m_app->GetMainFrame()->resize(1100, 800);
    ASSERT_NO_FATAL_FAILURE(NewDocument());
    CVxTreTverrDoc* doc = Document();
    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "1"));
    // "Åpne ASCII...": the table's window comes to the front, where "Lagre som..." saves it.
    m_dialogs.QueueFile(text);
    Run(kCmdOpenTableText);
    ASSERT_EQ(m_app->Tables().GetTableDocuments().size(), 2u);
    CVxTreProfilDoc* mine = m_app->Tables().GetTableDocuments().back();
    ASSERT_NE(m_app->GetMainFrame()->GetActiveChild(), nullptr);
    ASSERT_EQ(m_app->GetMainFrame()->GetActiveChild()->GetDocument(), mine);
    m_dialogs.QueueFile(saved);
    Run(kCmdSaveTableAs);
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(mine->GetPathName(), saved);
    EXPECT_FALSE(mine->IsModified());
    // Back to the document through the Window menu's list; its section from the text table.
    const std::vector<CVxMDIChildWnd*> listed = m_app->GetMainFrame()->GetListedChildren();
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i]->GetDocument() == doc)
            Run(kCmdFirstWindowListEntry + static_cast<unsigned>(i));
    ASSERT_EQ(Document(), doc);
    Activate();
    ASSERT_NO_FATAL_FAILURE(ChooseSection("60x240"));
    ASSERT_EQ(doc->GetRun()->GetFirstGeometry()->GetText(TGEOM_NAME), "60x240");
    ASSERT_NO_FATAL_FAILURE(SaveAs(project));
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_TRUE(m_app->GetMainFrame()->close());
    m_app->ExitInstance();
    treprogtest::CloseApplication(m_app);

    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        C3WaySplitterFrame::ResetShownCount();
        m_app = std::make_unique<CVxTreTverrApp>();
        ASSERT_TRUE(m_app->Start(Root() + "/bin/sectioncalc", {}, false));
        m_app->GetMainFrame()->resize(1100, 800);
        // No question about tables: both are open, the standard one first.
        for (const auto& call : m_boxes.Calls()) ADD_FAILURE() << call.text;
        std::vector<std::string> open;
        for (CVxTreProfilDoc* table : m_app->Tables().GetTableDocuments())
            open.push_back(table->GetPathName());
        EXPECT_EQ(open, (std::vector<std::string>{standard, saved}));
        ASSERT_NE(Document(), nullptr);
        EXPECT_EQ(Document()->GetPathName(), project);
        EXPECT_EQ(Document()->GetRun()->GetFirstGeometry()->GetText(TGEOM_NAME), "60x240");
        EXPECT_TRUE(m_app->GetMainFrame()->close());
        m_app->ExitInstance();
        treprogtest::CloseApplication(m_app);
        EXPECT_TRUE(m_boxes.Calls().empty());
    }
}

// Sizing tells which section became which: a message box once the calculation has ended, and
// the lasting text of the status bar, which the end of the calculation, the prompts of a menu and
// the forms the user opens leave standing, and the user's next edit takes away. A plain check and
// a sizing that changes nothing tell nothing; a sizing that runs to the end of the table without
// a section that holds says so, and which section it left. C24, service class 1, class B
// (f_t,0,d 8.96, f_m,y,d 15.36 MPa), N 20 kN: My 4 kNm gives nmyz' 1.1676 on 45x195 and 0.9429
// on 45x220 (see above); My 3 kNm on 45x220 20000 / 9900 / 8.96 + 3e6 / 363000 / 15.36 = 0.7635;
// My 6 kNm on 45x220 0.2255 + 1.0761 = 1.3016.
TEST_F(SectioncalcAcceptanceTest, SizingTellsTheSectionItChangedUntilTheNextEdit) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(m_table));
    CTreTverrAnalVxRec* run = Document()->GetRun();
    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "1"));
    ASSERT_NO_FATAL_FAILURE(ChooseSection("45x195"));
    ASSERT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");
    SetLengthWithoutBuckling(Form(kCmdTreProgGeometry), "3000");
    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"20", "4", "B Halvårs"}}));
    ASSERT_EQ(run->GetLoadSetList()->GetCount(), 1);

    const std::string told = "Tverrsnitt endret: 45x195 -> 45x220";
    CVxMDIFrameWnd& main = *m_app->GetMainFrame();
    const auto lasting = [&] { return statusbarreading::LastingText(main).toStdString(); };
    const auto saidSince = [&](std::size_t first) {
        std::vector<std::string> said;
        for (std::size_t i = first; i < m_boxes.Calls().size(); ++i)
            said.push_back(m_boxes.Calls()[i].text);
        return said;
    };

    // A plain check changes no section and tells of none.
    std::size_t first = m_boxes.Calls().size();
    Calculate(false);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");
    EXPECT_EQ(saidSince(first), std::vector<std::string>{LoadString(kCapacityExceeded)});
    EXPECT_EQ(lasting(), "");

    // Sizing steps to 45x220: one message box once the calculation has ended, and the lasting
    // text beside "Beregning ferdig!".
    first = m_boxes.Calls().size();
    Calculate(true);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x220");
    EXPECT_NEAR(Nmyz(0), 20000.0 / 9900 / 8.96 + 4e6 / 363000 / 15.36, 5e-4);
    EXPECT_EQ(saidSince(first), std::vector<std::string>{told});
    EXPECT_EQ(m_boxes.Calls().back().type, unsigned{MB_OK | MB_ICONINFORMATION});
    EXPECT_EQ(Status().toStdString(), LoadString(27457));
    EXPECT_EQ(lasting(), told);
    // It stays while the user reads: events processed, a menu's prompts passing over the status
    // bar, the results form opened.
    QApplication::processEvents();
    EXPECT_FALSE(statusbarreading::PassOverFirstMenu(main).isEmpty());
    Activate();
    ASSERT_NE(Form(kCmdTreProgUtilisations), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(lasting(), told);
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        EXPECT_TRUE(main.grab().save(QString(folder) + "/sectioncalc-sized.png"));
    }

    // The user's next edit, My 3 kNm, takes it away.
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 2, {"3"});
    ASSERT_EQ(Cell(grid, 1, 2), CountrySettings().FormatDouble(3.0, "%.1f", false, 1));
    EXPECT_FALSE(Document()->AreDesignResultsValid());
    EXPECT_EQ(lasting(), "");

    // Sizing again: 45x220 holds, no section changes, nothing is told.
    first = m_boxes.Calls().size();
    Calculate(true);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x220");
    EXPECT_NEAR(Nmyz(0), 20000.0 / 9900 / 8.96 + 3e6 / 363000 / 15.36, 5e-4);
    EXPECT_TRUE(saidSince(first).empty());
    EXPECT_EQ(lasting(), "");

    // Back on 45x195 with My 6 kNm no section of the table holds: sizing stops on the last one,
    // says that none holds, and which section it left.
    Activate();
    ASSERT_NO_FATAL_FAILURE(ChooseSection("45x195"));
    ASSERT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");
    grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 2, {"6"});
    ASSERT_EQ(Cell(grid, 1, 2), CountrySettings().FormatDouble(6.0, "%.1f", false, 1));
    first = m_boxes.Calls().size();
    Calculate(true);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x220");
    EXPECT_NEAR(Nmyz(0), 20000.0 / 9900 / 8.96 + 6e6 / 363000 / 15.36, 5e-4);
    EXPECT_EQ(saidSince(first), (std::vector<std::string>{LoadString(22414), told}));
    EXPECT_EQ(lasting(), told);
}

// A calculation refused for its input leaves the document as it was: the values, the results it
// had, the saved bytes (a save before and after) and the undo history, but for the calculation
// option the user ticked in its dialog, which stays. C24 45 x 195 in service
// class 1, L 3000 without buckling, My 5 kNm medium-term: 5e6 / (45 x 195^2 / 6) = 17.53 MPa
// against f_m,y,d = 24 x 0.8 / 1.25 = 15.36 MPa does not hold. Two refusals:
// - fm,k typed 0 on the material form: refused before the calculation dialog, naming fm,k;
// - sizing from 45 x 195 to the next profile of the table, one without size (0 x 0), which no
//   check can use: refused once the sizing has stepped, naming both sections; the results of
//   45 x 195 stay valid, and so does the undo action before it (print contents, which keep
//   the results).
TEST_F(SectioncalcAcceptanceTest, ARefusedCalculationLeavesTheDocumentAsItWas) {
    const std::string table = Root() + "/home/tabeller/uten-mål.tpr";
    tabletest::WriteTable(
        table, 0,
        {{tabletest::kSawn, "45x195", 0.195, 0.045}, {tabletest::kSawn, "0x0", 0.0, 0.0}});
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(table));
    CVxTreTverrDoc* doc = Document();
    CTreTverrAnalVxRec* run = doc->GetRun();
    ASSERT_NO_FATAL_FAILURE(EnterMember("C24", "1", "45x195", "3000"));
    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"0", "5", "B Halv\u00e5rs"}}));
    Calculate(false);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    const double nmyz = Nmyz(0);
    EXPECT_NEAR(nmyz, 5e6 / (45.0 * 195 * 195 / 6) / 15.36, 5e-4);

    const std::string before = Root() + "/home/før.vxq";
    const std::string after = Root() + "/home/etter.vxq";
    const auto save = [&](const std::string& path) {
        m_dialogs.QueueFile(path);
        return Run(kCmdFileSaveAs);
    };
    // The sizing refused after it stepped.
    {
        ChoosePrintContents("small");
        ASSERT_TRUE(doc->AreDesignResultsValid());
        const CVxCmdUI undo = Update(kCmdEditUndo);
        ASSERT_TRUE(undo.enabled);
        ASSERT_TRUE(save(before));
        const std::size_t shown = m_boxes.Calls().size();
        Calculate(true);
        ASSERT_GT(m_boxes.Calls().size(), shown);
        const std::string told = m_boxes.Calls().back().text;
        EXPECT_TRUE(Contains(told, "45x195") && Contains(told, "0x0")) << told;
        EXPECT_EQ(told, VxFormat(LoadString(22674), "45x195", "0x0", Number3(0.0), Number3(0.0)));
        EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");
        EXPECT_TRUE(doc->AreDesignResultsValid());
        EXPECT_EQ(Nmyz(0), nmyz);
        // The option the user ticked for it stays, the document differing from its file by it.
        EXPECT_EQ(run->GetCalculationOptions()->GetInt(TVERRBER_INCREASE), 1);
        EXPECT_TRUE(doc->IsModified());
        ASSERT_TRUE(save(after));
        EXPECT_NE(treprogtest::SavedBytes(after), treprogtest::SavedBytes(before));
        const CVxCmdUI undoAfter = Update(kCmdEditUndo);
        EXPECT_EQ(undoAfter.enabled, undo.enabled);
        EXPECT_EQ(undoAfter.text, undo.text);
    }
    // fm,k typed 0: refused before the dialog.
    {
        Activate();
        QWidget* material = Form(kCmdTreProgMaterial);
        ASSERT_NE(material, nullptr);
        TypeInto(material, "bendingStrengthEdit", "0");
        ASSERT_EQ(run->GetFirstMaterial()->GetFloat(TREMAT_FMK), 0.0f);
        const CVxCmdUI undo = Update(kCmdEditUndo);
        ASSERT_TRUE(undo.enabled);
        EXPECT_EQ(undo.text.value_or(""), "Angre Skrive data\tCtrl+Z");
        ASSERT_TRUE(save(before));
        // No dialog is answered: it does not open.
        const std::size_t shown = m_boxes.Calls().size();
        Run(kCmdCalculate);
        ASSERT_EQ(m_boxes.Calls().size(), shown + 1);
        EXPECT_EQ(m_boxes.Calls().back().text, LoadString(22676));
        ASSERT_TRUE(save(after));
        EXPECT_EQ(treprogtest::SavedBytes(after), treprogtest::SavedBytes(before));
        EXPECT_EQ(Update(kCmdEditUndo).text, undo.text);
        // Undo from the menu, with the focus out of the edit (whose own undo Ctrl+Z would be).
        Frame()->GetTreeView()->setFocus();
        Run(kCmdEditUndo);
        EXPECT_FLOAT_EQ(run->GetFirstMaterial()->GetFloat(TREMAT_FMK), 24.0f);
        Calculate(false);
        EXPECT_TRUE(doc->AreDesignResultsValid());
    }
}

// E_0,mean typed on the material form: the statics E the material holds follows it in the same
// step, E = E_0,mean / ((1 + k_def) gamma_M) with gamma_M 1.25 and the medium-term k_def of
// EN 1995-1-1 Table 3.2 (2.0 in service class 3, 0.6 in service class 1); service class 1
// chosen and 3 chosen back then leaves the document as it was before the pick.
TEST_F(SectioncalcAcceptanceTest, TheStaticsEFollowsATypedMeanModulus) {
    struct Case {
        const char* typed;
        float e0mean;
    };
    const Case cases[] = {{"9000", 9000.0f}, {"0", 0.0f}, {"12600", 12600.0f}};
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    CTreTverrAnalVxRec* run = Document()->GetRun();
    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "3", "Konstruksjonsvirke"));
    int saved = 0;
    const auto save = [&] {
        const std::string path = Root() + "/home/e-" + std::to_string(++saved) + ".vxq";
        m_dialogs.QueueFile(path);
        EXPECT_TRUE(Run(kCmdFileSaveAs));
        return treprogtest::SavedBytes(path);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget* material = Form(kCmdTreProgMaterial);
        ASSERT_NE(material, nullptr);
        ASSERT_NO_FATAL_FAILURE(TypeInto(material, "elasticModulusParallelEdit", c.typed));
        CTreMaterVxRec* m = run->GetFirstMaterial();
        ASSERT_EQ(m->GetInt(TREMAT_SERVICE), 2);
        EXPECT_FLOAT_EQ(m->GetFloat(TREMAT_E0MEAN), c.e0mean);
        EXPECT_NEAR(m->GetFloat(GENMAT_E), c.e0mean / (3.0 * 1.25), 0.01);
        const std::string before = save();
        ASSERT_NO_FATAL_FAILURE(Choose(material, "serviceClassCombo", "1"));
        EXPECT_NEAR(m->GetFloat(GENMAT_E), c.e0mean / (1.6 * 1.25), 0.01);
        ASSERT_NO_FATAL_FAILURE(Choose(material, "serviceClassCombo", "3"));
        EXPECT_NEAR(m->GetFloat(GENMAT_E), c.e0mean / (3.0 * 1.25), 0.01);
        EXPECT_TRUE(save() == before) << "the pick and pick back changed the saved document";
    }
}

// The document is modified exactly when it differs from its file, as "Lagre" and closing show
// it: f_m,k typed, saved and undone from the Edit menu is modified and closing asks; undone or
// redone back to what was saved, it is not.
TEST_F(SectioncalcAcceptanceTest, ADocumentIsModifiedExactlyWhenItDiffersFromItsFile) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    int made = 0;
    for (const savepoint::Case& c : savepoint::kFromANewDocument) {
        if (Document() == nullptr) Run(kCmdFileNew);
        ASSERT_NE(Document(), nullptr) << c.steps;
        Activate();
        const std::string path = Root() + "/home/lagret-" + std::to_string(++made) + ".vxq";
        const auto typeFmk = [&](int value) {
            QWidget* material = Form(kCmdTreProgMaterial);
            ASSERT_NE(material, nullptr);
            TypeInto(material, "bendingStrengthEdit", QString::number(20 + value));
        };
        savepoint::Player player(*m_app->GetMainFrame(), m_boxes, m_dialogs);
        EXPECT_EQ(player.Play(c.steps, path, typeFmk), c.seen) << c.steps;
    }
    // The first file holds what was saved, not what the screen showed when it closed.
    CVxTreTverrDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(Root() + "/home/lagret-1.vxq"));
    EXPECT_FLOAT_EQ(reopened.GetRun()->GetFirstMaterial()->GetFloat(TREMAT_FMK), 23.0f);
}

TEST_F(SectioncalcAcceptanceTest, CheckSizePrintSaveReopenAndUndoAChangedForce) {
    // No table beside the program: the start offers to open one; the user declines and is told.
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    ASSERT_EQ(m_boxes.Calls().size(), 2u);
    EXPECT_EQ(m_boxes.Calls()[0].text, FormatInsertId(22420, {Root() + "/bin/tretverrsnitt.tpr"}));
    EXPECT_NE(m_boxes.Calls()[0].text.find(Root() + "/bin/tretverrsnitt.tpr"), std::string::npos);
    EXPECT_EQ(m_boxes.Calls()[1].text, LoadString(22401));
    EXPECT_TRUE(m_app->Tables().GetTableDocuments().empty());

    // The test table opened with 26201 through the file dialog.
    OpenTable(m_table);
    ASSERT_EQ(m_app->Tables().GetTableDocuments().size(), 1u);

    ASSERT_NO_FATAL_FAILURE(NewDocument());
    CVxTreTverrDoc* doc = Document();
    CTreTverrAnalVxRec* run = doc->GetRun();

    // Material: C24, service class 1.
    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "1", "Konstruksjonsvirke"));
    EXPECT_EQ(run->GetFirstMaterial()->GetInt(TREMAT_KIND), 0);
    EXPECT_EQ(run->GetFirstMaterial()->GetInt(TREMAT_CLASS), 5);  // C24
    EXPECT_EQ(run->GetFirstMaterial()->GetInt(TREMAT_SERVICE), 0);

    // Geometry: 45x195 by a double click in the choice tree, L 3000, no buckling.
    ASSERT_NO_FATAL_FAILURE(ChooseSection("45x195"));
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x195");
    ASSERT_NO_FATAL_FAILURE(EnterLength("3000"));
    CTreStavVxElem* member = run->GetFirstMember();
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 3000.0f);
    EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING2), 0);
    EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING3), 0);
    EXPECT_EQ(member->GetInt(TRESTAV_LATERAL), 0);

    // Load sets (N 20, My 2, "B Halvårs") and (20, 4, B), typed into the grid.
    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"20", "2", "B Halvårs"}, {"20", "4", "B Halvårs"}}));
    ASSERT_EQ(run->GetLoadSetList()->GetCount(), 2);
    CSpreadSheetView* grid = ShownGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Cell(grid, 1, 7), "B Halvårs");
    EXPECT_EQ(Cell(grid, 2, 7), "B Halvårs");
    for (int row = 0; row < 2; ++row) {
        auto* input = dynamic_cast<CTreKapStavRec*>(run->GetMemberCheckInputList()->GetAt(row));
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->GetInt(KAPSTAV_DURATION), 2) << row;
    }

    // Calculate: one result item per load set, the second over-utilised and told once.
    Calculate(false);
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_EQ(ResultItems(), (QStringList{"Snitkrefter: 1", "Snitkrefter: 2"}));
    EXPECT_NEAR(Nmyz(0), 2.2792 / 8.96 + 7.0129 / 15.36, 5e-4);
    EXPECT_NEAR(Nmyz(1), 0.2544 + 14.026 / 15.36, 5e-4);
    EXPECT_EQ(Shown(kCapacityExceeded), 1);
    ASSERT_NE(Result(0), nullptr);
    EXPECT_NEAR(Result(0)->GetFloat(STAVRES_FT0D), 8.96, 1e-4);
    EXPECT_NEAR(Result(0)->GetFloat(STAVRES_FMD2), 15.36, 1e-4);
    // The summary shows 0.71 and 1.17 and marks the second.
    QWidget* summary = Form(kCmdTreProgUtilisations);
    ASSERT_NE(summary, nullptr);
    CSpreadSheetView* sums = Grid(summary);
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(Cell(sums, 1, 4), Number(0.71));
    EXPECT_EQ(Cell(sums, 2, 4), Number(1.17));
    EXPECT_NE(Background(sums, 2, 4), Background(sums, 1, 4));
    EXPECT_EQ(Background(sums, 2, 4).value<QColor>(), QColor(0xFF, 0x7F, 0xFF));
    // The strengths form: f_m,y,d of both load sets.
    QWidget* strengths = Form(kCmdStrengths);
    ASSERT_NE(strengths, nullptr);
    ASSERT_NE(Grid(strengths), nullptr);
    EXPECT_EQ(Cell(Grid(strengths), 1, 1), CountrySettings().FormatDouble(15.36, "%.1f", false, 1));

    // Sizing: the section steps to 45x220, where both sets hold.
    Calculate(true);
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x220");
    EXPECT_NEAR(Nmyz(0), 20000.0 / 9900 / 8.96 + 2e6 / 363000 / 15.36, 5e-4);
    EXPECT_NEAR(Nmyz(1), 20000.0 / 9900 / 8.96 + 4e6 / 363000 / 15.36, 5e-4);
    EXPECT_EQ(Number(Nmyz(0)), Number(0.58));
    EXPECT_EQ(Number(Nmyz(1)), Number(0.94));
    EXPECT_EQ(Shown(kCapacityExceeded), 1);

    // "Full utskrift": every block; the preview walked to its last page and back, the printout
    // as a PDF clean enough to hand in.
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    ChoosePrintContents("full");
    const int fullPreviewPages = printouttest::WalkDocumentPreview(*main, doc);
    EXPECT_GE(fullPreviewPages, 2);
    const std::string full = Root() + "/home/full.pdf";
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(full));
    // The section's sketch with the geometry.
    EXPECT_EQ(printouttest::ExpectCleanPrintout(full, "sectioncalc-full", *main, doc, 1),
              fullPreviewPages);
    {
        // Every block ticked is on paper under its heading, and the contents page lists each.
        const std::string text = printouttest::PdfText(full);
        const std::vector<std::string> contents = printouttest::ContentsTitles(full);
        for (const char* heading :
             {"Materialdata", "Geometri", "Lastvirkninger", "Resultater", "Knekking om Y og Z",
              "Interaksjon og vipping", "Dimensjonerende fastheter"}) {
            EXPECT_TRUE(Contains(text, std::string(heading) + "\n")) << heading << "\n" << text;
            EXPECT_EQ(std::count(contents.begin(), contents.end(), heading), 1) << heading;
        }
        EXPECT_TRUE(Contains(text, "Wy")) << text;  // the profile's cross-section constants
    }

    // "Liten utskrift" in the print-content dialog.
    ChoosePrintContents("small");
    CVxRecord* options = run->GetPrintSettings();
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(options->GetInt(c), (c == 2 || c == 5 || c == 6) ? 0 : 1) << c;

    // The preview command, its preview walked to the last page and back, then the printout as a
    // PDF clean enough to hand in.
    EXPECT_TRUE(Update(kCmdFilePrintPreview).enabled);
    Run(kCmdFilePrintPreview);
    auto* printView = dynamic_cast<CVxPrintView*>(main->GetPrintView());
    ASSERT_NE(printView, nullptr);
    ASSERT_NE(printView->GetPreview(), nullptr);
    const int previewPages = printouttest::WalkPreview(*printView->GetPreview());
    EXPECT_GE(previewPages, 1);
    printView->GetPreview()->ClosePreview();
    QApplication::processEvents();
    const std::string pdf = Root() + "/home/rapport.pdf";
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(pdf));
    EXPECT_EQ(printouttest::ExpectCleanPrintout(pdf, "sectioncalc-short", *main, doc, 1),
              previewPages);
    {
        const std::string text = printouttest::PdfText(pdf);
        EXPECT_TRUE(Contains(text, "Lastvirkninger")) << text;
        EXPECT_TRUE(Contains(text, "Resultater")) << text;
        EXPECT_TRUE(Contains(text, "Materialdata")) << text;
        EXPECT_TRUE(Contains(text, "45x220")) << text;
        EXPECT_FALSE(Contains(text, "Dimensjonerende fastheter")) << text;
        EXPECT_FALSE(Contains(text, "Wy")) << text;  // the geometry without its constants
    }

    // Save, close, open again: the same results, still valid.
    const std::string path = Root() + "/home/bjelke.vxq";
    m_dialogs.QueueFile(path);
    Run(kCmdFileSave);
    ASSERT_TRUE(std::filesystem::exists(path));
    // Closed while the result summary is shown: its window goes after the document, and must
    // not reach into the document's records then.
    ASSERT_NE(Form(kCmdTreProgUtilisations), nullptr);
    ASSERT_NO_FATAL_FAILURE(CloseAndReopen(path));
    doc = Document();
    run = doc->GetRun();
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_EQ(run->GetFirstGeometry()->GetText(TGEOM_NAME), "45x220");
    EXPECT_EQ(Number(Nmyz(0)), Number(0.58));
    EXPECT_EQ(Number(Nmyz(1)), Number(0.94));
    EXPECT_EQ(ResultItems(), (QStringList{"Snitkrefter: 1", "Snitkrefter: 2"}));
    EXPECT_EQ(run->GetPrintSettings()->GetInt(kReportConstants), 0);

    // A changed force makes the results invalid; Undo brings the force and the results back.
    grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 2, {"3"});
    EXPECT_FALSE(doc->AreDesignResultsValid());
    EXPECT_EQ(run->Validate(kValidateResults), 0);
    summary = Form(kCmdTreProgUtilisations);
    ASSERT_NE(Grid(summary), nullptr);
    EXPECT_EQ(Cell(Grid(summary), 1, 4), "");  // out of date: no number
    EXPECT_TRUE(Update(kCmdEditUndo).enabled);
    Run(kCmdEditUndo);
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_EQ(Number(Nmyz(0)), Number(0.58));
    EXPECT_EQ(Cell(Grid(Form(kCmdTreProgUtilisations)), 1, 4), Number(0.58));
    EXPECT_EQ(Cell(LoadSetGrid(), 1, 2), CountrySettings().FormatDouble(2.0, "%.1f", false, 1));

    // With VX_SCREENSHOT_DIR set, the calculated document's window is saved there.
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        Form(kCmdTreProgUtilisations);
        const std::string picture = std::string(folder) + "/sectioncalc-calculated.png";
        EXPECT_TRUE(m_app->GetMainFrame()->grab().save(QString::fromStdString(picture)));
        const std::string copy = std::string(folder) + "/bjelke.vxq";
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(m_table, std::string(folder) + "/test.tpr",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// The texts of every cell of a grid, row by row.
std::vector<std::string> CellTexts(CSpreadSheetView* grid) {
    std::vector<std::string> texts;
    if (grid == nullptr) return {"(no grid)"};
    QAbstractItemModel* model = grid->GetModel();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            texts.push_back(model->data(model->index(row, column)).toString().toStdString());
    return texts;
}

bool AllEmpty(const std::vector<std::string>& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
}

// The fields of the result form of one load set that show results (the others echo its forces).
constexpr const char* kResultFields[] = {"shearRatioEdit",
                                         "shearUtilisationEdit",
                                         "axialRatioEdit",
                                         "momentYRatioEdit",
                                         "momentZRatioEdit",
                                         "shearYRatioEdit",
                                         "shearZRatioEdit",
                                         "torsionRatioEdit",
                                         "shapeFactorEdit",
                                         "momentYZRatioEdit",
                                         "momentZYRatioEdit",
                                         "bendingStrengthYEdit",
                                         "bendingStrengthZEdit",
                                         "tensionStrengthEdit",
                                         "compressionStrengthEdit",
                                         "shearStrengthEdit",
                                         "elasticModulusEdit",
                                         "instabilityFactorYEdit",
                                         "instabilityFactorZEdit",
                                         "lateralBucklingFactorEdit",
                                         "bucklingCapacityYEdit",
                                         "bucklingCapacityZEdit",
                                         "lateralBucklingCapacityEdit",
                                         "slendernessYEdit",
                                         "slendernessZEdit",
                                         "relativeSlendernessBendingEdit",
                                         "bucklingUtilisationYEdit",
                                         "bucklingUtilisationZEdit",
                                         "lateralBucklingUtilisationEdit",
                                         "relativeSlendernessYEdit",
                                         "relativeSlendernessZEdit",
                                         "factorKYEdit",
                                         "factorKZEdit",
                                         "criticalBendingStressEdit",
                                         "axialMomentYZRatioEdit",
                                         "axialMomentZYRatioEdit"};

// After an edit the results are out of date: no result grid, result form or printout shows a
// number for them (the grids and the form show empty cells and fields, the printout says "Ikke
// beregnet" under "Resultater"), while the load set's own forces still show in its form. Calculated
// again, the numbers are back.
// nmyz' of load set 1 on 45x195 (N 20 kN, My 2 kNm): 2.2792 / 8.96 + 7.0129 / 15.36 = 0.71; with
// My typed as 3 kNm: 0.2544 + 3e6 / 285187.5 / 15.36 = 0.2544 + 0.6848 = 0.94.
// Three load sets, tension and compression, on paper: the full and the short printout list all
// three and are clean (no word over another, inside the figures too).
TEST_F(SectioncalcAcceptanceTest, ThreeLoadSetsPrintCleanInFullAndShort) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutATable());
    OpenTable(m_table);
    ASSERT_NO_FATAL_FAILURE(NewDocument());
    CVxTreTverrDoc* doc = Document();
    CTreTverrAnalVxRec* run = doc->GetRun();

    ASSERT_NO_FATAL_FAILURE(ChooseMaterial("C24", "1", "Konstruksjonsvirke"));
    ASSERT_NO_FATAL_FAILURE(ChooseSection("45x195"));
    ASSERT_NO_FATAL_FAILURE(EnterLength("3000"));

    ASSERT_NO_FATAL_FAILURE(EnterLoadSets(
        {{"20", "2", "B Halvårs"}, {"-15", "3.5", "B Halvårs"}, {"5", "0.5", "B Halvårs"}}));
    ASSERT_EQ(run->GetLoadSetList()->GetCount(), 3);
    Calculate(false);
    EXPECT_TRUE(doc->AreDesignResultsValid());
    EXPECT_EQ(ResultItems(), (QStringList{"Snitkrefter: 1", "Snitkrefter: 2", "Snitkrefter: 3"}));

    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    for (const auto& [button, name] :
         {std::pair<const char*, std::string>{"full", "sectioncalc-three-full"},
          {"small", "sectioncalc-three-short"}}) {
        ChoosePrintContents(button);
        const int previewPages = printouttest::WalkDocumentPreview(*main, doc);
        EXPECT_GE(previewPages, 1) << name;
        const std::string pdf = Root() + "/home/" + name + ".pdf";
        ASSERT_NO_FATAL_FAILURE(PrintToPdf(pdf));
        EXPECT_EQ(printouttest::ExpectCleanPrintout(pdf, name, *main, doc, 1), previewPages)
            << name;
        // The results table has a row for each load set.
        const std::string text = printouttest::PdfText(pdf, true);
        EXPECT_TRUE(Contains(text, "Resultater")) << name;
        EXPECT_TRUE(Contains(text, "-15")) << name;
    }
}

TEST_F(SectioncalcAcceptanceTest, AfterAnEditNoResultShowsAsANumberUntilCalculatedAgain) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    ASSERT_NO_FATAL_FAILURE(OpenTableAndReturn(m_table));
    CVxTreTverrDoc* doc = Document();
    ASSERT_NE(doc, nullptr);
    ASSERT_NO_FATAL_FAILURE(EnterMember("C24", "1", "45x195", "3000"));
    ASSERT_NO_FATAL_FAILURE(EnterLoadSets({{"20", "2", "B Halvårs"}, {"20", "4", "B Halvårs"}}));
    ASSERT_EQ(doc->GetRun()->GetLoadSetList()->GetCount(), 2);
    ChoosePrintContents("full");  // "&Full utskrift": every block

    const auto grids = [&] {
        std::vector<std::string> texts;
        for (unsigned command : {kCmdTreProgUtilisations, kCmdDetails, kCmdStrengths}) {
            QWidget* form = Form(command);
            const std::vector<std::string> cells =
                CellTexts(form != nullptr ? Grid(form) : nullptr);
            texts.insert(texts.end(), cells.begin(), cells.end());
        }
        return texts;
    };
    // The form of load set 1's results, chosen in the model tree.
    const auto loadSetForm = [&]() -> QWidget* {
        QTreeWidgetItem* results = Frame()->GetTreeView()->topLevelItem(0)->child(3);
        if (results == nullptr || results->childCount() == 0) return nullptr;
        Frame()->GetTreeView()->setCurrentItem(results->child(0));
        QApplication::processEvents();
        return Frame()->GetFormPaneView();
    };
    const auto field = [](QWidget* form, const char* name) {
        auto* edit = Control<QLineEdit>(form, name);
        return edit != nullptr ? edit->text().toStdString() : std::string("(no field)");
    };
    const auto printout = [&] {
        std::string all;
        for (const std::string& text : printouttest::PrintedTexts(*m_app->GetMainFrame(), doc))
            all += text + "\n";
        return all;
    };
    const auto expectResults = [&](double nmyz) {
        const std::vector<std::string> cells = grids();
        EXPECT_TRUE(std::count(cells.begin(), cells.end(), Number(nmyz)) >= 1) << nmyz;
        QWidget* form = loadSetForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(field(form, "axialMomentYZRatioEdit"), Number(nmyz));
        EXPECT_EQ(
            formdriving::Control<QLineEdit>(form, "axialMomentYZRatioEdit")->placeholderText(), "");
        EXPECT_EQ(field(form, "bendingStrengthYEdit"),
                  CountrySettings().FormatDouble(15.36, "%.1f", false, 1));
        const std::string text = printout();
        EXPECT_TRUE(Contains(text, "Dimensjonerende fastheter")) << text;
        EXPECT_TRUE(Contains(text, Number(nmyz))) << text;
        EXPECT_FALSE(Contains(text, LoadString(27470))) << text;
    };

    Calculate(false);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    expectResults(2.2792 / 8.96 + 7.0129 / 15.36);

    // My of load set 1 typed anew in the load-set grid: the results are out of date.
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    Activate();
    TypeRow(grid, 1, 2, {"3"});
    ASSERT_FALSE(doc->AreDesignResultsValid());
    // Every cell of the three grids is empty (two load sets: 2 x 6, 2 x 10 and 2 x 6 cells).
    const std::vector<std::string> stale = grids();
    EXPECT_GE(stale.size(), 2u * (6 + 10 + 6));
    EXPECT_TRUE(AllEmpty(stale));
    QWidget* form = loadSetForm();
    ASSERT_NE(form, nullptr);
    const auto placeholder = [](QWidget* form, const char* name) {
        auto* edit = Control<QLineEdit>(form, name);
        return edit != nullptr ? edit->placeholderText().toStdString() : std::string("(no field)");
    };
    // Empty, and the empty field says why.
    for (const char* name : kResultFields) {
        EXPECT_EQ(field(form, name), "") << name;
        EXPECT_EQ(placeholder(form, name), "Ikke beregnet") << name;
    }
    EXPECT_EQ(placeholder(form, "axialForceEdit"), "");
    // The load set's own forces are input, not results: they still show.
    EXPECT_EQ(field(form, "axialForceEdit"),
              CountrySettings().FormatDouble(20.0, "%.1f", false, 1));
    EXPECT_EQ(field(form, "momentYEdit"), CountrySettings().FormatDouble(3.0, "%.1f", false, 1));
    // The printout, as the preview and the printer play it, and on paper: each title of the
    // chosen result blocks (all of a new document's) says "Ikke beregnet", and none of the
    // result tables is there.
    const std::string text = printout();
    const std::vector<const char*> resultTitles = {
        "Resultater", "Knekking om Y og Z", "Interaksjon og vipping", "Dimensjonerende fastheter"};
    for (const char* title : resultTitles)
        EXPECT_TRUE(Contains(text, std::string(title) + "\n" + LoadString(27470) + "\n"))
            << title << "\n"
            << text;
    for (const char* table : {"Utn.Ny", "nmyz'"})
        EXPECT_FALSE(Contains(text, table)) << table << "\n" << text;
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    const int pages = printouttest::WalkDocumentPreview(*main, doc);
    EXPECT_GE(pages, 1);
    const std::string pdf = Root() + "/home/ikke-beregnet.pdf";
    ASSERT_NO_FATAL_FAILURE(PrintToPdf(pdf));
    EXPECT_EQ(printouttest::ExpectCleanPrintout(pdf, "sectioncalc-not-calculated", *main, doc, 1),
              pages);
    const std::string paper = printouttest::PdfText(pdf);
    const std::vector<std::string> contents = printouttest::ContentsTitles(pdf);
    for (const char* title : resultTitles) {
        EXPECT_TRUE(Contains(paper, std::string(title) + "\nIkke beregnet\n")) << title << "\n"
                                                                               << paper;
        EXPECT_EQ(std::count(contents.begin(), contents.end(), title), 1) << title;
    }
    for (const char* input : {"Materialdata", "Geometri", "Lastvirkninger"})
        EXPECT_EQ(std::count(contents.begin(), contents.end(), input), 1) << input;
    if (const char* folder = std::getenv("VX_SCREENSHOT_DIR")) {
        loadSetForm();
        m_app->GetMainFrame()->grab().save(QString(folder) + "/sectioncalc-not-calculated.png");
    }

    // Calculated again: the numbers are back, everywhere.
    Calculate(false);
    ASSERT_TRUE(doc->AreDesignResultsValid());
    expectResults(0.2544 + 3e6 / 285187.5 / 15.36);
}

TEST_F(SectioncalcAcceptanceTest, EachFieldAndGridColumnShowsItsOwnHelpAsTheFocusReachesIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    QWidget* geometry = Form(kCmdTreProgGeometry);
    ASSERT_NE(geometry, nullptr);
    struct Field {
        const char* name;
        const char* help;
    };
    // In tab order from the length; the lengths are enabled by their checks, which start on.
    const Field fields[] = {{"spanLengthEdit", "Spennvidde"},
                            {"bucklingYCheck", "Kontroller knekking om horisontal akse"},
                            {"bucklingLengthYEdit", "Knekklengde om horisontal akse"},
                            {"bucklingZCheck", "Kontroller knekking om vertikal akse"},
                            {"bucklingLengthZEdit", "Knekklengde om vertikal akse"},
                            {"lateralBucklingCheck", "Kontroller vipping"},
                            {"lateralBucklingLengthEdit", "Vippelengde"}};
    QWidget* length = geometry->findChild<QWidget*>("spanLengthEdit");
    ASSERT_NE(length, nullptr);
    QTest::mouseClick(length, Qt::LeftButton);
    QApplication::processEvents();
    for (const Field& f : fields) {
        if (f.name != fields[0].name) Key(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr) << f.name;
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), f.name);
        EXPECT_EQ(HelpRow(1).toStdString(), f.help) << f.name;
        EXPECT_EQ(Status().toStdString(), f.help) << f.name;
    }

    // The load sets' grid, a load set typed into its first row: the cells clicked, then the
    // cells reached with the arrows.
    QWidget* loadSets = Form(kCmdTreProgLoadSets);
    ASSERT_NE(loadSets, nullptr);
    CSpreadSheetView* grid = Grid(loadSets);
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"20", "2"});
    struct Step {
        int key;  // 0: a click on the column's cell
        int column;
        const char* help;
    };
    const Step steps[] = {{0, 3, "Moment om vertikal akse"},
                          {0, 1, "Normalkraft (pos. = strekk)"},
                          {Qt::Key_Right, 2, "Moment om horisontal akse "},
                          {Qt::Key_Right, 3, "Moment om vertikal akse"},
                          {Qt::Key_Left, 2, "Moment om horisontal akse "}};
    for (const Step& step : steps) {
        if (step.key == 0)
            ClickCell(grid, step.column, 1);
        else
            Key(step.key);
        EXPECT_EQ(grid->GetActiveCol(), step.column);
        EXPECT_EQ(HelpRow(1).toStdString(), step.help) << step.column;
        EXPECT_EQ(Status().toStdString(), step.help) << step.column;
    }
}

TEST_F(SectioncalcAcceptanceTest, PrintingAndClosingTheLastDocumentLeaveNothingStale) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    CVxMDIFrameWnd* main = m_app->GetMainFrame();
    QWidget* geometry = Form(kCmdTreProgGeometry);
    ASSERT_NE(geometry, nullptr);
    QTest::mouseClick(geometry->findChild<QWidget*>("spanLengthEdit"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(HelpRow(1), "Spennvidde");
    EXPECT_FALSE(HelpRow(2).isEmpty());
    const auto pressed = [main] {
        QList<unsigned> ids;
        for (QAction* action : main->GetToolBar()->actions())
            if (action->isChecked()) ids << action->property("vxId").toUInt();
        return ids;
    };
    main->UpdateCommands();
    EXPECT_EQ(pressed(), QList<unsigned>{kCmdTreProgGeometry});

    // Printed to a PDF, then previewed and the preview closed: the status bar is idle again.
    const std::string pdf = Root() + "/home/utskrift.pdf";
    treprogtest::QueuePrintToPdf(m_dialogs, pdf);
    Run(kCmdFilePrint);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(Status().toStdString(), "Klar");
    Run(kCmdFilePrintPreview);
    auto* printView = dynamic_cast<CVxPrintView*>(main->GetPrintView());
    ASSERT_NE(printView, nullptr);
    ASSERT_NE(printView->GetPreview(), nullptr);
    EXPECT_EQ(Status().toStdString(), "Sender utskrift til skriver...");
    QTest::mouseClick(printView->GetPreview()->findChild<QPushButton*>("close"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Status().toStdString(), "Klar");

    // The last document closed: no button stays pressed, the help pane is blank.
    Run(kCmdFileClose);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_EQ(Document(), nullptr);
    EXPECT_EQ(pressed(), QList<unsigned>{});
    for (int row = 0; row < 3; ++row) EXPECT_EQ(HelpRow(row).toStdString(), "") << row;
}

// Tab on a cell the user has not typed in moves on to the next cell, as Tab after a typed value
// does, and the value typed next is written into that cell: in a load set's row and in the new
// row, where it makes the load set. Shift+Tab moves back over an untouched cell the same way.
TEST_F(SectioncalcAcceptanceTest, TabOverAnUntouchedCellMovesOnAndTheNextValueIsKept) {
    ASSERT_NO_FATAL_FAILURE(StartWithANewDocument());
    NorwegianNumbers norwegian;
    CVxRecordList* sets = Document()->GetRun()->GetLoadSetList();
    CSpreadSheetView* grid = LoadSetGrid();
    ASSERT_NE(grid, nullptr);
    TypeRow(grid, 1, 1, {"20"});
    ASSERT_EQ(sets->GetCount(), 1);
    const std::size_t told = m_boxes.Calls().size();
    const struct {
        int row;  // where the user clicks into column 1 (N): a load set's row, the new row
        int sets;
    } rows[] = {{1, 1}, {2, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        ClickCell(grid, 1, r.row);
        Key(Qt::Key_Tab);  // over N, untouched
        EXPECT_EQ(grid->GetActiveCol(), 2);
        EXPECT_TRUE(grid->HasFocus());
        Type("3");  // My
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);  // over Mz, untouched
        Type("5");         // Vy
        Key(Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(grid->GetActiveCol(), 3);  // back over Vy to Mz
        Type("4");                           // Mz
        Key(Qt::Key_Tab);
        ASSERT_EQ(sets->GetCount(), r.sets);
        CVxRecord* set = sets->GetAt(r.row - 1);
        EXPECT_FLOAT_EQ(set->GetFloat(KAPTVERR_N), r.row == 1 ? 20.0f : 0.0f);
        EXPECT_FLOAT_EQ(set->GetFloat(KAPTVERR_M2), 3.0f);  // My
        EXPECT_FLOAT_EQ(set->GetFloat(KAPTVERR_M3), 4.0f);  // Mz
        EXPECT_FLOAT_EQ(set->GetFloat(KAPTVERR_V4), 5.0f);  // Vy
        EXPECT_EQ(Cell(grid, r.row, 2), "3,0");
        EXPECT_EQ(Cell(grid, r.row, 3), "4,0");
        EXPECT_EQ(Cell(grid, r.row, 4), "5,0");
    }
    EXPECT_EQ(m_boxes.Calls().size(), told);
}

}  // namespace
}  // namespace sectioncalc
