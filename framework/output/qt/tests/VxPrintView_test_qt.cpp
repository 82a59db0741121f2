// The print view, the print preview and the print commands, printing an engineering report to
// PDF through the scripted print dialog; the PDF is read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxCountrySettings.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/tests/test_records.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrinter.h"
#include "framework/output/qt/VxPrintPreview.h"
#include "framework/output/qt/VxPrintView.h"
#include "framework/output/qt/tests/PrintoutChecks.h"
#include "framework/output/tests/PrintFileTestSupport.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/EmptyView.h"
#include "framework/ui/qt/shell/PxtDocumentCommands.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxCommandRouter.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "platform/commondialog.h"
#include "platform/launcher.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class TestApp : public CPxtWinApp {
public:
    TestApp() : CPxtWinApp(27, 2, 4) {}
};

// A report of the engineering writer: two chapters with a group, a table of 150 rows that runs
// over three pages with its header repeated, and a chapter with a figure. Page numbers stand
// in the page header after the document text.
struct TestReport {
    static constexpr int kRows = 150;
    pftest::TestRun run{VXRF_CHAPTER_PAGE_BREAK | VXRF_REPEAT_TABLE_HEADER | VXRF_PAGE_NUMBER |
                        VXRF_HEADER_DOCUMENT};
    CTestRec single;
    CVxSpreadInfo groupInfo;
    CVxRecordList rows;
    CVxSpreadInfo tableInfo;

    TestReport() {
        run.run.m_header = "Prøverapport";
        run.run.m_firstPage = 1;
        single.m_float = 2.5f;
        single.m_text = "enkel";
        groupInfo.SetMainSource(&single);
        groupInfo.MapColumn(0, kFloat);
        groupInfo.MapColumn(1, kText);
        for (int i = 1; i <= kRows; ++i) {
            auto* rec = new CTestRec;
            rows.AddTail(rec);
            rec->m_float = static_cast<float>(i);
            rec->m_text = "rad" + std::to_string(i);
        }
        tableInfo.SetMainSource(&rows);
        tableInfo.MapColumn(0, kFloat);
        tableInfo.MapColumn(1, kText);
    }

    void Write(CPxtPrintFile& pf) {
        pf.WriteHeading("Innledning", 0);
        pf.WriteLineFeeds(1);
        pf.WriteText("Dette er en prøverapport.");
        pf.WriteLineFeeds(1);
        const int group = pf.AddGroup(&groupInfo, 0, 1, 0, 0, 0, 0, 0);
        pf.AddGroupColumn(group, 0, 90001, 90002, 90003, 0, nullptr);
        pf.AddGroupColumn(group, 1, 90004, 0, 0, 0, nullptr);
        pf.PrintGroups();
        pf.WriteHeading("Tabellen", 0);
        pf.WriteLineFeeds(1);
        pf.SetKeepTogether(false);
        const int table = pf.AddTable(&tableInfo, 0, 1, 0, 0, 0, 2);
        pf.AddTableColumn(table, 0, 90001, 90001, 90003, 0, false, 0, 0);
        pf.AddTableColumn(table, 1, 90004, 90004, 0, 0, false, 0, 0);
        pf.PrintTables();
        pf.SetKeepTogether(true);
        pf.WriteHeading("Figuren", 0);
        pf.WriteLineFeeds(1);
        pf.BeginFigure(1000, 600, 0, 0, 0.0f, 0.0f, 100.0f, 60.0f,
                       VXFIG_CENTRED | VXFIG_TEXT_BELOW);
        pf.Rectangle(10.0f, 10.0f, 90.0f, 50.0f);
        pf.TextOut(20.0f, 30.0f, "Figurtekst");
        pf.EndFigure();
        pf.WriteText("Slutt.");
        pf.WriteLineFeeds(1);
    }
};

// A main frame that writes the test report into a temporary disk file, and can be told to
// refuse or to hand over nothing or a spoilt file.
class ReportFrame : public CVxMDIFrameWnd {
public:
    explicit ReportFrame(CVxWinApp* app) : CVxMDIFrameWnd(app) { CVxPrintView::Install(*this); }
    bool PreparePrint(int& count) override {
        ++prepared;
        count = 0;
        return prepareAnswer;
    }
    bool CreatePrintFile(CPxtDocument*, CVxPrintFile*& file) override {
        ++made;
        file = nullptr;
        if (!makeFile) return true;
        auto pf = std::make_unique<CPxtPrintFile>(&report.run.run);
        if (!pf->Open(nullptr, 0)) return false;
        report.Write(*pf);
        pf->Close();
        if (spoilHeader) {
            const std::uint8_t zero[4] = {0, 0, 0, 0};
            pf->GetFile()->Write(zero, 4);
            pf->GetFile()->Seek(0);
        }
        files.push_back(pf->GetFileName());
        file = pf.release();
        return true;
    }
    TestReport report;
    int prepared = 0;
    int made = 0;
    bool prepareAnswer = true;
    bool makeFile = true;
    bool spoilHeader = false;
    std::vector<std::string> files;
};

bool HaveTool(const char* name) {
    return !QStandardPaths::findExecutable(name).isEmpty();
}

std::string RunTool(const char* name, const QStringList& args) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(name), args);
    process.waitForFinished(60000);
    return process.readAllStandardOutput().toStdString();
}

int PdfPages(const std::string& path) {
    const std::string info = RunTool("pdfinfo", {QString::fromStdString(path)});
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of each page (pdftotext ends every page with a form feed).
std::vector<std::string> PdfPageTexts(const std::string& path) {
    const std::string all = RunTool("pdftotext", {QString::fromStdString(path), "-"});
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t ff = all.find('\f'); ff != std::string::npos; ff = all.find('\f', start)) {
        pages.push_back(all.substr(start, ff - start));
        start = ff + 1;
    }
    return pages;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class PrintViewTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        AddStringTable("90001\tLengde\n90002\tL\n90003\tmm\n90004\tNavn\n");
        savedSeparator = CountrySettings().m_strDecimalSeparator;
        CountrySettings().m_strDecimalSeparator = ",";
        pdf = Root() + "/rapport.pdf";
    }
    void TearDown() override {
        CountrySettings().m_strDecimalSeparator = savedSeparator;
        SettingsSandbox::TearDown();
    }
    // The print dialog's answer: print to the PDF, all pages or the range.
    VxPrintRequest ToPdf(const std::string& path, int from = 0, int to = 0) {
        VxPrintRequest request;
        request.outputFile = path;
        request.allPages = from == 0;
        request.fromPage = from == 0 ? 1 : from;
        request.toPage = from == 0 ? 9999 : to;
        return request;
    }

    pftest::ModeGuard diskFiles{1, 0};
    CScriptedCommonDialogs dialogs;
    CScriptedMessageBox box;
    std::string savedSeparator;
    std::string pdf;
};

TEST_F(PrintViewTest, AReportPrintedToPdfKeepsItsPagesHeadingsAndTableHeaders) {
    ASSERT_TRUE(HaveTool("pdfinfo") && HaveTool("pdftotext")) << "poppler-utils missing";
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    dialogs.QueuePrinter(ToPdf(pdf));
    ASSERT_TRUE(frame.PrintDocument(&doc));
    EXPECT_EQ(frame.made, 1);
    EXPECT_TRUE(box.Calls().empty());

    const std::vector<std::string> pages = PdfPageTexts(pdf);
    const int count = PdfPages(pdf);
    ASSERT_GE(count, 5);  // the first chapter, three of the table, the figure
    ASSERT_EQ(static_cast<int>(pages.size()), count);
    // (pdftotext gives the two blanks after a heading's number as one.)
    EXPECT_TRUE(Contains(pages[0], "1. Innledning\n")) << pages[0];
    EXPECT_TRUE(Contains(pages[0], "enkel")) << pages[0];
    int tablePages = 0;
    for (int i = 0; i < count; ++i) {
        const std::string& page = pages[static_cast<std::size_t>(i)];
        // The page number in the header of every page.
        EXPECT_TRUE(Contains(page, "Side " + std::to_string(i + 1))) << "page " << i + 1;
        if (Contains(page, "rad")) {
            ++tablePages;
            EXPECT_TRUE(Contains(page, "Lengde")) << "table header on page " << i + 1;
        }
    }
    EXPECT_GE(tablePages, 3);
    EXPECT_TRUE(Contains(pages[1], "2. Tabellen\n")) << pages[1];
    EXPECT_TRUE(Contains(pages[1], "rad1\n")) << pages[1];
    EXPECT_TRUE(Contains(pages.back(), "3. Figuren\n")) << pages.back();
    EXPECT_TRUE(Contains(pages[static_cast<std::size_t>(count - 2)],
                         "rad" + std::to_string(TestReport::kRows)));

    // Page 3 alone: one page whose text is page 3 of the whole.
    const std::string third = Root() + "/side3.pdf";
    dialogs.QueuePrinter(ToPdf(third, 3, 3));
    ASSERT_TRUE(frame.PrintDocument(&doc));
    EXPECT_EQ(PdfPages(third), 1);
    const std::vector<std::string> alone = PdfPageTexts(third);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0], pages[2]);
}

// Command 57608 of the document: no print dialog; the whole printout, once, where the last
// print dialog sent its printout.
TEST_F(PrintViewTest, PrintingWithoutAskingGoesWholeToTheCurrentPrinter) {
    ASSERT_TRUE(HaveTool("pdfinfo")) << "poppler-utils missing";
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    CPxtDocumentCommands commands(&doc, &frame);
    CVxCmdUI ui;
    ui.id = kCmdFilePrintDirect;
    ASSERT_TRUE(commands.OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
    // The dialog chooses the file and page 3 alone.
    const std::string chosen = Root() + "/valgt.pdf";
    dialogs.QueuePrinter(ToPdf(chosen, 3, 3));
    ASSERT_TRUE(frame.PrintDocument(&doc));
    ASSERT_EQ(PdfPages(chosen), 1);
    ASSERT_EQ(std::remove(chosen.c_str()), 0);
    // No answer is queued: a dialog asked now would be cancelled and print nothing.
    ASSERT_TRUE(commands.OnCommand(kCmdFilePrintDirect));
    EXPECT_EQ(frame.made, 2);
    EXPECT_GE(PdfPages(chosen), 5);
    EXPECT_TRUE(box.Calls().empty());
    // The print dialog still asks, and its Cancel prints nothing.
    ASSERT_EQ(std::remove(chosen.c_str()), 0);
    ASSERT_TRUE(commands.OnCommand(kCmdFilePrint));
    EXPECT_EQ(frame.made, 2);
    EXPECT_FALSE(std::filesystem::exists(chosen));
}

// Command 57612 of the document: the document file goes to the mail program as an attachment,
// a copy of it as it stands when it is new or changed; without a mail program the command is off.
TEST_F(PrintViewTest, SendHandsTheDocumentFileToTheMailProgram) {
    CRecordingLauncher launcher;
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CTestRunRec>());
    doc.OnNewDocument();
    doc.SetTitle("Bjelke 1");
    CPxtDocumentCommands commands(&doc, nullptr);
    const auto enabled = [&] {
        CVxCmdUI ui;
        ui.id = kCmdFileSendMail;
        ui.enabled = true;
        return commands.OnUpdateCommand(ui) && ui.enabled;
    };
    EXPECT_FALSE(enabled());
    launcher.SetCanMail(true);
    EXPECT_TRUE(enabled());

    // New: a copy named after the title; the document stays new.
    ASSERT_TRUE(commands.OnCommand(kCmdFileSendMail));
    ASSERT_EQ(launcher.MailedFiles().size(), 1u);
    const std::filesystem::path copy = launcher.MailedFiles()[0];
    EXPECT_EQ(copy.filename(), "Bjelke 1");
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_TRUE(doc.GetPathName().empty());
    // Saved and unchanged: its own file.
    const std::string own = Root() + "/bjelke.vxr";
    ASSERT_TRUE(doc.DoSave(own));
    ASSERT_TRUE(commands.OnCommand(kCmdFileSendMail));
    ASSERT_EQ(launcher.MailedFiles().size(), 2u);
    EXPECT_EQ(launcher.MailedFiles()[1], own);
    // Changed since: a copy again, holding the file's contents; the document stays changed.
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(commands.OnCommand(kCmdFileSendMail));
    ASSERT_EQ(launcher.MailedFiles().size(), 3u);
    EXPECT_NE(launcher.MailedFiles()[2], own);
    EXPECT_EQ(std::filesystem::file_size(launcher.MailedFiles()[2]),
              std::filesystem::file_size(own));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), own);
    EXPECT_TRUE(box.Calls().empty());
    // A mail program that cannot take it: the user is told.
    launcher.SetCanMail(false);
    ASSERT_TRUE(commands.OnCommand(kCmdFileSendMail));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Kunne ikke sende dokumentet med e-post.");
}

TEST_F(PrintViewTest, NothingIsPrintedWithoutADialogAFileOrAGoodHeader) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    struct Case {
        const char* name;
        bool answerDialog, prepare, makeFile, spoil;
    };
    const Case cases[] = {
        {"cancelled dialog", false, true, true, false},
        {"PreparePrint false", true, false, true, false},
        {"no file", true, true, false, false},
        {"bad header", true, true, true, true},
    };
    for (const Case& c : cases) {
        frame.prepareAnswer = c.prepare;
        frame.makeFile = c.makeFile;
        frame.spoilHeader = c.spoil;
        const std::string path = Root() + "/" + c.name + ".pdf";
        if (c.answerDialog) dialogs.QueuePrinter(ToPdf(path));
        EXPECT_FALSE(frame.PrintDocument(&doc)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
        auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetPrintFile(), nullptr) << c.name;
        EXPECT_EQ(view->GetPlayer(), nullptr) << c.name;
    }
    EXPECT_TRUE(box.Calls().empty());
    // The spoilt file was released with the view's printout: no temporary file is left.
    ASSERT_FALSE(frame.files.empty());
    EXPECT_FALSE(std::filesystem::exists(frame.files.back()));
}

TEST_F(PrintViewTest, PrintingWithoutAPrintFileHasNothingToPrint) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    frame.makeFile = false;  // the printout answers "done" without a file
    int viewsMade = 0;
    frame.printViewMaker = [&](CVxMDIFrameWnd& owner, CPxtDocument* document) -> CVxPrintViewBase* {
        ++viewsMade;
        return new CVxPrintView(&owner, document);
    };
    dialogs.QueuePrinter(VxPrintRequest{});
    EXPECT_FALSE(frame.PrintDocument(&doc));
    EXPECT_FALSE(frame.PrintPreviewDocument(&doc));
    // The print view is made on first use and serves both.
    EXPECT_EQ(viewsMade, 1);
    // The print view itself is made hidden, with its child id.
    QWidget* view = frame.CreatePrintView(&doc);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("vxId").toInt(), kPrintViewId);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(PrintViewTest, AnUnwritablePdfIsAFileErrorNotASuccess) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    dialogs.QueuePrinter(ToPdf("/nonexistent/folder/rapport.pdf"));
    EXPECT_FALSE(frame.PrintDocument(&doc));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].type & MB_ICONMASK, MB_ICONSTOP);
}

TEST_F(PrintViewTest, TheStatusBarShowsTheMakingAndTheSendingOfThePrintout) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    std::vector<std::string> shown;
    QObject::connect(frame.statusBar(), &QStatusBar::messageChanged,
                     [&](const QString& text) { shown.push_back(text.toStdString()); });
    dialogs.QueuePrinter(ToPdf(pdf));
    ASSERT_TRUE(frame.PrintDocument(&doc));
    const auto making = std::find(shown.begin(), shown.end(), "Lager utskrift...");
    const auto sending = std::find(shown.begin(), shown.end(), "Sender utskrift til skriver...");
    EXPECT_NE(making, shown.end());
    EXPECT_NE(sending, shown.end());
    EXPECT_LT(making, sending);
}

TEST_F(PrintViewTest, PreviewThenPrintMakesTwoPrintoutsAndDropsThePreviewsFile) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    ASSERT_TRUE(frame.PrintPreviewDocument(&doc));
    EXPECT_EQ(frame.made, 1);
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    ASSERT_NE(view, nullptr);
    CVxPrintPreview* preview = view->GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(frame.files.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(frame.files[0]));
    EXPECT_EQ(frame.files[0].rfind(
                  std::filesystem::path(frame.files[0]).parent_path().string() + "/~vx", 0),
              0u);

    // Two pages side by side; Next moves on by two, Previous back; one page at a time.
    EXPECT_EQ(preview->GetPagesShown(), 2);
    EXPECT_FALSE(preview->PageImage(1).isNull());
    EXPECT_FALSE(preview->PageImage(2).isNull());
    QTest::mouseClick(preview->findChild<QPushButton*>("next"), Qt::LeftButton);
    EXPECT_EQ(preview->GetPage(), 3);
    QTest::mouseClick(preview->findChild<QPushButton*>("previous"), Qt::LeftButton);
    EXPECT_EQ(preview->GetPage(), 1);
    QTest::mouseClick(preview->findChild<QPushButton*>("twoPages"), Qt::LeftButton);
    EXPECT_EQ(preview->GetPagesShown(), 1);
    const int width = preview->PageImage(1).width();
    QTest::mouseClick(preview->findChild<QPushButton*>("zoomIn"), Qt::LeftButton);
    EXPECT_EQ(preview->GetZoom(), 1);
    EXPECT_GT(preview->PageImage(1).width(), width);
    // Going back to an earlier page after a later one replays the report.
    EXPECT_FALSE(preview->PageImage(4).isNull());
    EXPECT_FALSE(preview->PageImage(1).isNull());

    // Print closes the preview, releases its file and runs the print road with a new printout.
    dialogs.QueuePrinter(ToPdf(pdf));
    QTest::mouseClick(preview->findChild<QPushButton*>("print"), Qt::LeftButton);
    EXPECT_EQ(frame.made, 2);
    EXPECT_EQ(frame.prepared, 2);
    EXPECT_EQ(view->GetPreview(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(frame.files[0]));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(view->GetPrintFile(), nullptr);
}

// "Neste side" walks to the report's last page and is disabled there, in steps of two pages and
// of one, and "Forrige side" walks back; no page past the last one is made (asking for it once
// painted on an image that was dropped under the painter).
TEST_F(PrintViewTest, ThePreviewWalksToTheLastPageAndBackInStepsOfTwoAndOne) {
    ASSERT_TRUE(HaveTool("pdfinfo")) << "poppler-utils missing";
    TestApp app;
    CPxtDocument doc;
    ReportFrame frame(&app);
    dialogs.QueuePrinter(ToPdf(pdf));
    ASSERT_TRUE(frame.PrintDocument(&doc));
    const int pages = PdfPages(pdf);
    ASSERT_GE(pages, 4);
    for (const bool two : {true, false}) {
        ASSERT_TRUE(frame.PrintPreviewDocument(&doc));
        auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
        ASSERT_NE(view, nullptr);
        CVxPrintPreview* preview = view->GetPreview();
        ASSERT_NE(preview, nullptr);
        if (!two) QTest::mouseClick(preview->findChild<QPushButton*>("twoPages"), Qt::LeftButton);
        EXPECT_EQ(printouttest::WalkPreview(*preview), pages) << (two ? "two" : "one");
        preview->ClosePreview();
        QApplication::processEvents();
    }
}

// The check of the acceptance tests finds a line of text printed into a figure's area: a
// centred figure that the text flows on beside, where the lines are too long to pass it, against
// the same figure with the text below it.
TEST_F(PrintViewTest, LinesPrintedIntoAFiguresAreaAreFound) {
    for (const bool below : {false, true}) {
        pftest::TestRun run{0};
        CPxtPrintFile pf(&run.run);
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        pf.WriteText("Over figuren\n");
        pf.BeginFigure(1000, 300, 0, 0, 0.0f, 0.0f, 100.0f, 30.0f,
                       VXFIG_CENTRED | (below ? VXFIG_TEXT_BELOW : 0));
        pf.Rectangle(10.0f, 5.0f, 90.0f, 25.0f);
        pf.EndFigure();
        for (int i = 0; i < 5; ++i)
            pf.WriteText("En linje som er lang nok til å gå gjennom midten av siden\n");
        pf.Close();
        const printouttest::FigureTextClashes found =
            printouttest::FindFigureTextClashes(pf, Root() + "/figur.pdf");
        EXPECT_EQ(found.pages, 1);
        EXPECT_EQ(found.figures, 1);
        EXPECT_EQ(found.lines, 6);
        if (below)
            EXPECT_TRUE(found.clashes.empty()) << found.clashes.front();
        else
            EXPECT_FALSE(found.clashes.empty());
    }
}

TEST_F(PrintViewTest, AZoomedPreviewPageCanBeScrolledToItsFarCorner) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    ASSERT_TRUE(frame.PrintPreviewDocument(&doc));
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    ASSERT_NE(view, nullptr);
    CVxPrintPreview* preview = view->GetPreview();
    ASSERT_NE(preview, nullptr);
    preview->resize(700, 600);
    QApplication::processEvents();
    QScrollArea* scroll = preview->findChild<QScrollArea*>("pageScroll");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll, preview->GetPageScroll());
    QWidget* port = scroll->viewport();
    const auto shows = [&](const QPoint& inArea) {
        return port->rect().contains(scroll->widget()->mapTo(port, inArea));
    };

    // The whole page fits: nothing to scroll, both of its corners show.
    QTest::mouseClick(preview->findChild<QPushButton*>("twoPages"), Qt::LeftButton);
    ASSERT_EQ(preview->GetPagesShown(), 1);
    QApplication::processEvents();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(shows(preview->PageRect(0).topLeft()));
    EXPECT_TRUE(shows(preview->PageRect(0).bottomRight()));

    // Zoomed twice the page is three times as large: its far corner is out of sight until the
    // page is scrolled there.
    QTest::mouseClick(preview->findChild<QPushButton*>("zoomIn"), Qt::LeftButton);
    QTest::mouseClick(preview->findChild<QPushButton*>("zoomIn"), Qt::LeftButton);
    ASSERT_EQ(preview->GetZoom(), 2);
    QApplication::processEvents();
    const QRect page = preview->PageRect(0);
    EXPECT_EQ(page.size(), preview->PageImage(1).size());
    EXPECT_GT(page.width(), port->width());
    EXPECT_GT(page.height(), port->height());
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(shows(page.topLeft()));
    EXPECT_FALSE(shows(page.bottomRight()));

    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QPoint corner = scroll->widget()->mapTo(port, page.bottomRight());
    ASSERT_TRUE(port->rect().contains(corner));
    EXPECT_FALSE(shows(page.topLeft()));
    // What shows there is the page: the paper's white corner inside its black frame, with the
    // grey of the page area beyond.
    const QImage shot = port->grab().toImage();
    EXPECT_EQ(shot.pixelColor(corner - QPoint(2, 2)), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(corner + QPoint(1, -2)), QColor(Qt::black));  // the right edge
    EXPECT_EQ(shot.pixelColor(corner + QPoint(-2, 1)), QColor(Qt::black));  // the bottom edge
    EXPECT_EQ(shot.pixelColor(corner + QPoint(4, 4)), QColor(128, 128, 128));
    preview->ClosePreview();
}

TEST_F(PrintViewTest, ClosingThePreviewReleasesFileAndPlayer) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    ASSERT_TRUE(frame.PrintPreviewDocument(&doc));
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetPreview(), nullptr);
    QTest::mouseClick(view->GetPreview()->findChild<QPushButton*>("close"), Qt::LeftButton);
    EXPECT_EQ(view->GetPreview(), nullptr);
    EXPECT_EQ(view->GetPrintFile(), nullptr);
    EXPECT_EQ(view->GetPlayer(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(frame.files[0]));
}

TEST_F(PrintViewTest, PrintFromADocumentWindowReachesAPdfThroughTheMainFrame) {
    TestApp app;
    CPxtDocument doc;  // outlives its windows
    ReportFrame frame(&app);
    frame.AddChild(&doc, new CEmptyView(&doc));
    frame.UpdateCommands();
    dialogs.QueuePrinter(ToPdf(pdf));
    EXPECT_TRUE(frame.GetRouter().Execute(kCmdFilePrint));
    EXPECT_EQ(frame.made, 1);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    // Print preview from the window opens the preview.
    EXPECT_TRUE(frame.GetRouter().Execute(kCmdFilePrintPreview));
    auto* view = dynamic_cast<CVxPrintView*>(frame.GetPrintView());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetPreview(), nullptr);
    view->GetPreview()->ClosePreview();
}

}  // namespace
