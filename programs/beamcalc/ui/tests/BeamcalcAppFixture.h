// The fixture of the tests of beamcalc's application: a temporary home with the program's
// settings key and the standard timber table beside the program, scripted message boxes and file
// dialogs, and helpers that make documents, run commands and read window titles; and the fixture
// of the end-to-end tests that drive the real main window as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beam/ui/BeamFigure.h"
#include "beam/ui/qt/KnuteOpplKBGrafFrame.h"
#include "beam/ui/qt/KnuteOpplKBGrafView.h"
#include "beam/ui/qt/KombKBAlfaView.h"
#include "beam/ui/qt/VelgGeomDial.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxIniFile.h"
#include "framework/output/VxFigure.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/output/qt/tests/DialogTestSupport.h"
#include "framework/output/qt/tests/PrintoutChecks.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/grid/SpreadSheetModel.h"
#include "framework/ui/qt/grid/SpreadSheetView.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIChildWnd.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "framework/ui/qt/tree/TreeViewEx.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
#include "platform/commondialog.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/ui/DidArevez3WaySplitter.h"
#include "programs/beamcalc/ui/RodOvoviBerDial.h"
#include "programs/beamcalc/ui/TreModelDlg.h"
#include "programs/beamcalc/ui/VxDidArevezApp.h"
#include "programs/beamcalc/ui/tests/GridCellEditing.h"
#include "timber/qt/VxProLibProfilDoc.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace beamcalctest {

class BeamcalcAppTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        // The program's own profile, as the application sets it, so settings can be put there
        // before it starts.
        SetApplicationProfileKey("Software\\" + LoadString(1866) + "\\beamcalc");
        // The standard timber table beside the program, so that the start finds one.
        std::filesystem::create_directories(Root() + "/bin");
        tabletest::WriteTable(Root() + "/bin/tretverrsnitt.tpr", 0,
                              {{tabletest::kSawn, "45x145", 0.145, 0.045},
                               {tabletest::kSawn, "45x170", 0.170, 0.045},
                               {tabletest::kSawn, "45x195", 0.195, 0.045},
                               {tabletest::kSawn, "45x220", 0.220, 0.045}});
    }
    std::string Exe() const { return Root() + "/bin/beamcalc"; }
    std::string Path(const std::string& name) const { return Root() + "/" + name; }

    // A document file of the module (27 beamcalc).
    std::string MakeDocument(const std::string& name, int module = 27) {
        const int own = VxApp().module;
        VxApp().module = module;
        CVxDidArevezDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        const std::string path = Path(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        VxApp().module = own;
        return path;
    }

    static std::vector<CPxtDocument*> Documents(const CVxDidArevezApp& app) {
        std::vector<CPxtDocument*> docs;
        for (const auto& d : app.GetFirstDocTemplate()->GetDocuments()) docs.push_back(d.get());
        return docs;
    }
    // The title of a document window: the document's title and the caption of the model tree's
    // root item (the timber model's title), selected when the window opens.
    static QString Titled(const char* document) {
        return QString(document) + " - Dimensjonering av rodovovie";
    }
    // The windows of the beam documents in the main window (the hidden windows of the table
    // documents left out), in order.
    static std::vector<CVxMDIChildWnd*> ProjectWindows(const CVxDidArevezApp& app) {
        std::vector<CVxMDIChildWnd*> windows;
        for (CVxMDIChildWnd* child : app.GetMainFrame()->GetChildren())
            if (dynamic_cast<CVxDidArevezDoc*>(child->GetDocument()) != nullptr)
                windows.push_back(child);
        return windows;
    }
    static QString ActiveTitle(const CVxDidArevezApp& app) {
        CVxMDIChildWnd* child = app.GetMainFrame()->GetActiveChild();
        return child != nullptr ? child->windowTitle() : QString();
    }
    static bool Run(CVxDidArevezApp& app, unsigned id) {
        return app.GetMainFrame()->GetRouter().Execute(id);
    }
    // File New as the user gives it: the model dialog answered with OK as it comes preset.
    static bool FileNew(CVxDidArevezApp& app) {
        tabletest::OnModal<CTreModelDlg>([](CTreModelDlg* dialog) { tabletest::ClickOk(dialog); });
        return Run(app, kCmdFileNew);
    }
    // Closes the main window as the user would; false when it stayed open.
    static bool CloseMainWindow(CVxDidArevezApp& app) {
        app.GetMainFrame()->close();
        return !app.GetMainFrame()->isVisible();
    }

    CScriptedMessageBox m_boxes;
    CScriptedCommonDialogs m_dialogs;
};

// The end-to-end tests: the whole home of the program in the test's folder (settings, data,
// cache and temporary files), the application of the test, and the steps a user takes in its
// main window: commands, the model tree's commands, the graphic editor's tools and clicks, and
// cells typed into grids.
class BeamcalcAcceptanceTest : public BeamcalcAppTest {
protected:
    void SetUp() override {
        BeamcalcAppTest::SetUp();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
            const char* old = std::getenv(name);
            m_saved.push_back({name, old != nullptr ? std::optional<std::string>(old)
                                                    : std::optional<std::string>()});
        }
        std::filesystem::create_directories(Root() + "/home/.local/share");
        std::filesystem::create_directories(Root() + "/home/.cache");
        std::filesystem::create_directories(Root() + "/tmp");
        setenv("HOME", (Root() + "/home").c_str(), 1);
        setenv("XDG_DATA_HOME", (Root() + "/home/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (Root() + "/home/.cache").c_str(), 1);
        setenv("TMPDIR", (Root() + "/tmp").c_str(), 1);
        CountrySettings().ReadIntlSettings(nullptr, CVxMapIntlSource{{"sDecimal", "."}});
    }
    void TearDown() override {
        m_watch.stop();
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        BeamcalcAppTest::TearDown();
    }

    // Ends the program without asking of its documents and tables (a test's own are thrown away).
    void ExitUnasked() {
        if (m_app == nullptr) return;
        for (CPxtDocument* doc : Documents(*m_app)) doc->SetModifiedFlag(false);
        for (CVxTreProfilDoc* table : m_app->Tables().GetTableDocuments())
            table->SetModifiedFlag(false);
        m_app->ExitInstance();
        m_app.reset();
    }

    // Starts the program with its main window shown at 1400x950. A dialog nobody expected would
    // wait for ever: after a minute it fails the test and is closed. (The dialogs a test answers
    // close at once; a minute leaves room for the slowest machine under load.)
    bool StartProgram() {
        m_app = std::make_unique<CVxDidArevezApp>();
        // A test that starts the program again watches with one watcher, from nought.
        QObject::disconnect(&m_watch, &QTimer::timeout, nullptr, nullptr);
        m_waited = 0;
        m_watch.setInterval(500);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            m_waited = dialog != nullptr ? m_waited + 1 : 0;
            if (dialog == nullptr || m_waited < 120) return;
            ADD_FAILURE() << "an unexpected dialog: " << dialog->windowTitle().toStdString();
            formdriving::Escape(dialog);
        });
        m_watch.start();
        if (!m_app->Start(Exe(), {}, false)) return false;
        m_app->GetMainFrame()->resize(1400, 950);
        return QTest::qWaitForWindowExposed(m_app->GetMainFrame());
    }

    // File New with the model of the dialog's button ("statics", "timber") chosen; the new
    // document's window maximized. Fails fatally without a document or window.
    void NewDocument(const char* modelButton) {
        tabletest::OnModal<CTreModelDlg>([modelButton](CTreModelDlg* d) {
            tabletest::Click(d, modelButton);
            tabletest::ClickOk(d);
        });
        ASSERT_TRUE(Command(kCmdFileNew));
        ASSERT_NE(Doc(), nullptr);
        ASSERT_NE(Frame(), nullptr);
        Frame()->showMaximized();
        QApplication::processEvents();
    }
    // The document saved as `path`, closed, and opened again from the first entry of the recent
    // files list. Fails fatally when a step does not happen.
    void SaveCloseAndReopen(const std::string& path) {
        m_dialogs.QueueFile(path);
        ASSERT_TRUE(Command(kCmdFileSaveAs));
        ASSERT_TRUE(std::filesystem::exists(path));
        ASSERT_TRUE(Command(kCmdFileClose));
        EXPECT_TRUE(ProjectWindows(*m_app).empty());
        EXPECT_EQ(m_app->GetRecentFiles()[0], path);
        ASSERT_TRUE(Command(kCmdFirstRecentFile));
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Doc()->GetPathName(), path);
    }

    CDidArevez3WaySplitter* Frame() const {
        return dynamic_cast<CDidArevez3WaySplitter*>(m_app->GetMainFrame()->GetActiveChild());
    }
    CVxDidArevezDoc* Doc() const {
        return dynamic_cast<CVxDidArevezDoc*>(m_app->GetActiveDocument());
    }
    CDidArevezVxRec* Beam() const { return Doc()->GetRun(); }
    bool Command(unsigned id) {
        const bool done = Run(*m_app, id);
        QApplication::processEvents();
        return done;
    }
    // A command of the model tree, given with the tree focused as the user's right click does.
    bool TreeCommand(unsigned id) {
        CTreeViewEx* tree = Frame()->GetTreeView();
        tree->setFocus();
        const bool done = tree->OnCommand(id);
        QApplication::processEvents();
        return done;
    }
    // Buttons of the section-kind dialog.
    static constexpr const char* kRectangularBeam =
        "rectangularBeamRadio";                                            // "&Rektangulær bjelke"
    static constexpr const char* kGeneralSection = "generalSectionRadio";  // "&Generelt tverrsnitt"
    // Runs `make`, which opens the section-kind dialog for a new section, and answers the dialog
    // as the user does: the kind's button clicked, then OK; "Avbryt" clicked for no button.
    static void AnswerSectionKind(const std::function<void()>& make, const char* kindButton) {
        WhileModal<CVelgGeomDial>(make, [kindButton](CVelgGeomDial& dialog) {
            if (kindButton != nullptr) tabletest::Click(&dialog, kindButton);
            tabletest::Click(&dialog, kindButton != nullptr ? "okButton" : "cancelButton");
        });
    }
    // "Nytt tverrsnitt" of the model tree with the kind chosen as above.
    bool NewSection(const char* kindButton) {
        bool done = false;
        AnswerSectionKind([&] { done = TreeCommand(kCmdNewSection); }, kindButton);
        return done;
    }
    // The calculate command with its dialog answered OK as it comes, which must be with the
    // timber design and the sizing switched on; once.
    void CalculateWithSizing() {
        int dialogs = 0;
        tabletest::OnModal<CRodOvoviBerDial>([&](CRodOvoviBerDial* d) {
            ++dialogs;
            EXPECT_TRUE(formdriving::IsChecked(d, "timberDesignCheck"));
            EXPECT_TRUE(formdriving::IsChecked(d, "increaseSectionCheck"));
            tabletest::ClickOk(d);
        });
        ASSERT_TRUE(Command(kCmdCalculate));
        EXPECT_EQ(dialogs, 1);
    }
    // The texts of the model tree's items, in order.
    std::vector<std::string> TreeTexts() const {
        std::vector<std::string> texts;
        CTreeViewEx* tree = Frame()->GetTreeView();
        for (HTREEITEM h : tree->AllItems()) texts.push_back(tree->GetItemText(h));
        return texts;
    }
    bool TreeHas(const std::string& text) const {
        const std::vector<std::string> texts = TreeTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The name of a new item typed where the tree opened it for editing, ended with Return;
    // false when no editor was open.
    bool NameNewTreeItem(const QString& name) {
        CTreeViewEx* tree = Frame()->GetTreeView();
        ReturnToMainWindow();
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr || !tree->isAncestorOf(edit)) return false;
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        return true;
    }
    // The main window active again, as the window system makes it when a dialog over it closes
    // or the user comes back from another program.
    void ReturnToMainWindow() {
        m_app->GetMainFrame()->activateWindow();
        (void)QTest::qWaitForWindowActive(m_app->GetMainFrame());
        QApplication::processEvents();
    }
    // A click on the first item of the model tree with that text; false when there is none.
    bool ClickTreeItem(const std::string& text) {
        CTreeViewEx* tree = Frame()->GetTreeView();
        for (HTREEITEM h : tree->AllItems()) {
            if (tree->GetItemText(h) != text) continue;
            ClickTreeItem(tree, CVxTreeWidget::ItemOf(h));
            return true;
        }
        return false;
    }
    // A click on the item of a tree (a model tree's, or a form's choice tree).
    static void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item) {
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        QApplication::processEvents();
    }
    // The form of the group: the form pane's when it is of that class, otherwise the form opened
    // over the document beside the main window (kept in `beside`), showing the group.
    template <class View>
    View* FormOf(CVxChangeView* group, std::unique_ptr<View>& beside) {
        if (auto* pane = dynamic_cast<View*>(Frame()->GetFormPaneView())) return pane;
        beside = std::make_unique<View>(Doc());
        beside->resize(560, 640);
        beside->show();
        beside->OnInitialUpdate();
        if (group != nullptr) beside->SetDataGroup(group);
        QApplication::processEvents();
        return beside.get();
    }
    CKnuteOpplKBGrafView* Editor() const {
        CKnuteOpplKBGrafFrame* editor = Frame()->GetEditorFrame();
        return editor != nullptr ? editor->GetEditorView() : nullptr;
    }
    void EditorTool(unsigned id) {
        Frame()->GetEditorFrame()->UpdateToolButtons();
        Frame()->GetEditorFrame()->GetToolAction(id)->trigger();
    }
    static QPoint At(const CVxFigure& figure, float x, float y) {
        const POINT p = figure.WorldToDevice(CVxPoint(x, y));
        return QPoint(p.x, p.y);
    }
    // Spans drawn in the beam editor (32801) with its span tool, one click at each end (mm from
    // the start): as many spans as ends.
    void DrawSpans(std::initializer_list<float> ends) {
        ASSERT_TRUE(Command(kCmdMainGeometry));
        ASSERT_NE(Editor(), nullptr);
        EditorTool(kCmdToolFreeSupport);
        const int before = Beam()->Members()->GetCount();
        for (float x : ends)
            QTest::mouseClick(Editor()->viewport(), Qt::LeftButton, {},
                              At(*Editor()->GetBeamFigure(), x, -75));
        ASSERT_EQ(Beam()->Members()->GetCount(), before + static_cast<int>(ends.size()));
    }
    // Types the text into a cell of the grid (1-based column and row) and leaves it with Tab;
    // a drop-down cell takes the item of that text.
    static void TypeCell(CSpreadControl* grid, int column, int row, const QString& text) {
        beamcalctest::TypeCell(grid, column, row, text);
    }
    // Types the text into a field of a form and leaves it with Tab.
    static void TypeField(QWidget* form, const char* name, const QString& text) {
        auto* field = formdriving::Control<QLineEdit>(form, name);
        ASSERT_NE(field, nullptr) << name;
        field->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(field->window());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Chooses the item of that text in a drop-down list of a form with the keyboard, so that it
    // commits as the user's choice does.
    static void ChooseItem(QWidget* form, const char* name, const QString& text) {
        auto* combo = formdriving::Control<QComboBox>(form, name);
        ASSERT_NE(combo, nullptr) << name;
        const int item = combo->findText(text);
        ASSERT_GE(item, 0) << text.toStdString();
        combo->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(combo->window());
        combo->setFocus();
        const int steps = item - combo->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
    }
    // "Ny kombinasjon" of the model tree, and in the new combination's entries grid the load case
    // of that name with the largest and the smallest factor typed as `factor`.
    void AddCombinationOf(const std::string& loadCase, const QString& factor) {
        ASSERT_TRUE(TreeCommand(kCmdNewCombination));
        CVxRecordList* combinations = Beam()->Combinations();
        ASSERT_TRUE(Frame()->SelectDataGroup(combinations->GetAt(combinations->GetCount() - 1), 0));
        QApplication::processEvents();
        auto* combination = dynamic_cast<CKombKBAlfaView*>(Frame()->GetFormPaneView());
        ASSERT_NE(combination, nullptr);
        TypeCell(combination->GetEntryGrid(), 1, 1, QString::fromStdString(loadCase));
        TypeCell(combination->GetEntryGrid(), 3, 1, factor);
        TypeCell(combination->GetEntryGrid(), 4, 1, factor);
    }
    static std::string CellText(CSpreadControl* grid, int column, int row) {
        return grid->GetSheet()->GetCellText(SSP_TEXT, column, row);
    }
    static double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
    // The texts the grid shows in its value cells (rows and columns from 1) that are not empty.
    static std::vector<std::string> FilledCells(CSpreadControl* grid) {
        std::vector<std::string> filled;
        if (grid == nullptr) return {"(no grid)"};
        CSpreadSheet* sheet = grid->GetSheet();
        for (int row = 1; row <= sheet->GetRowCount(); ++row)
            for (int column = 1; column <= sheet->GetColumnCount(); ++column) {
                std::string text = sheet->GetCellText(SSP_TEXT, column, row);
                if (!text.empty()) filled.push_back(std::move(text));
            }
        return filled;
    }
    // The whole text of the document's printout as the preview and the printer play it, a line
    // per text.
    std::string PrintedText() {
        std::string all;
        for (const std::string& text : printouttest::PrintedTexts(*m_app->GetMainFrame(), Doc()))
            all += text + "\n";
        return all;
    }

    // The print content (26001): its contents dialog (of the model's class) answered once with
    // the button `button` ("fullPrintButton" for "Full utskrift", "smallPrintButton" for "Liten
    // utskrift" ...), then OK. Fails fatally when the command does not run.
    template <class ContentsDialog>
    void ChoosePrintout(const char* button) {
        int contents = 0;
        tabletest::OnModal<ContentsDialog>([&](ContentsDialog* d) {
            ++contents;
            tabletest::Click(d, button);
            tabletest::Click(d, "okButton");
        });
        ASSERT_TRUE(Command(kCmdPrintContents));
        EXPECT_EQ(contents, 1);
    }
    // The document's print preview walked with its buttons to the last page and back: the last
    // page (0 when there is none); closed again.
    int WalkedPreviewPages() {
        return printouttest::WalkDocumentPreview(*m_app->GetMainFrame(), Doc());
    }
    // The printout chosen with the contents dialog's button: the preview walked, then printed to
    // the PDF `name`.pdf of the test folder and checked as one hands it in (kept as `name`):
    // its path. The PDF has as many pages as the preview.
    template <class ContentsDialog>
    std::string CheckedPrintout(const char* button, const std::string& name, int figures) {
        ChoosePrintout<ContentsDialog>(button);
        const int previewPages = WalkedPreviewPages();
        EXPECT_GE(previewPages, 1) << name;
        const std::string pdf = PrintToPdf(name + ".pdf");
        EXPECT_EQ(
            printouttest::ExpectCleanPrintout(pdf, name, *m_app->GetMainFrame(), Doc(), figures),
            previewPages)
            << name;
        return pdf;
    }
    // The document printed, every page, to the PDF file `name` of the test folder through the
    // print command: its path.
    std::string PrintToPdf(const std::string& name) {
        const std::string pdf = Path(name);
        VxPrintRequest request;
        request.outputFile = pdf;
        request.allPages = true;
        request.fromPage = 1;
        request.toPage = 9999;
        m_dialogs.QueuePrinter(request);
        EXPECT_TRUE(Command(kCmdFilePrint));
        EXPECT_TRUE(std::filesystem::exists(pdf));
        EXPECT_EQ(ReadFileBytes(pdf).substr(0, 4), "%PDF");
        return pdf;
    }
    // The text of a PDF file (pdftotext).
    static QString PdfText(const std::string& pdf) {
        return QString::fromStdString(printouttest::PdfText(pdf));
    }

    std::unique_ptr<CVxDidArevezApp> m_app;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
    QTimer m_watch;
    int m_waited = 0;
};

}  // namespace beamcalctest
