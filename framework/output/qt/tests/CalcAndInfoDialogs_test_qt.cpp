// The calculation's progress window in the three cancel modes, a slow calculation cancelled by a
// click, and the document information dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/VxIniFile.h"
#include "framework/data/tests/test_documents.h"
#include "framework/output/qt/DocumentInfoDialog.h"
#include "framework/output/qt/OutputDialogs.h"
#include "framework/output/qt/VxCalcDialog.h"
#include "framework/output/qt/tests/DialogTestSupport.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/shell/PxtDocumentCommands.h"
#include "framework/ui/qt/shell/PxtWinApp.h"
#include "framework/ui/qt/shell/VxMDIFrameWnd.h"
#include "framework/ui/qt/tests/FormDriving.h"
#include "platform/exceptions.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"

namespace {

class TestApp : public CPxtWinApp {
public:
    TestApp() : CPxtWinApp(27, 2, 4) {}
};

// Looks through every widget of the application, since the calculation opens the window itself and
// hands the test no pointer. A hidden window doesn't count; null means none is visible. The tests
// call it from inside the calculation to see what the user would see then.
CVxCalcDialog* ShownProgressWindow() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = dynamic_cast<CVxCalcDialog*>(w); d != nullptr && d->isVisible()) return d;
    return nullptr;
}

// A document whose calculation is the test's own callback, with an application and a shown main
// frame around it. The callback runs inside RunCalculation, so it can inspect and drive the
// progress window; what it finds is kept in locals and checked after the run.
class ProgressTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        // A settings key of its own keeps the cancel mode written by these tests apart from other
        // settings.
        SetApplicationProfileKey("Software\\KMR\\KVERK\\Revira\\TEST\\progress");
        app = std::make_unique<TestApp>();
        frame = std::make_unique<CVxMDIFrameWnd>(app.get());
        frame->show();
        VxInstallOutputDialogs();
        doc.SetRunRecord(std::make_unique<CLayoutRun>());
        doc.OnNewDocument();
    }
    void TearDown() override {
        // The maker is set application-wide, so it is cleared here and doesn't carry over to the
        // next test.
        CVxWinApp::SetProgressWindowMaker(nullptr);
        // The frame was built on the application's pointer and must go before it.
        frame.reset();
        app.reset();
        SetApplicationProfileKey({});
        SettingsSandbox::TearDown();
    }
    // Stores the cancel mode in the user file, so it has to be called before RunCalculation: 0
    // shows no window, 1 a window without a button, 2 a window with one.
    static void SetMode(int mode) { CAppUserFile().WriteInt("Oppsett", "AvbrytBeregning", mode); }

    CScriptedMessageBox boxes;
    std::unique_ptr<TestApp> app;
    std::unique_ptr<CVxMDIFrameWnd> frame;
    CTestCalcDocument doc;
};

TEST_F(ProgressTest, ModeZeroShowsNoWindow) {
    SetMode(0);
    // Starts as true so that the test also fails when the callback never runs.
    bool shown = true;
    doc.calculate = [&] {
        shown = ShownProgressWindow() != nullptr;
        return 2;
    };
    doc.RunCalculation();
    EXPECT_FALSE(shown);
    EXPECT_EQ(doc.calculated, std::vector<int>{2});
    EXPECT_TRUE(frame->isEnabled());
}

TEST_F(ProgressTest, ModeOneHidesTheButtonAndEscapeAsksFirst) {
    SetMode(1);
    // The answers are used in this order: the first Escape gets No, the second Yes.
    boxes.QueueAnswer(IDNO);
    boxes.QueueAnswer(IDYES);
    bool buttonHidden = false, stillRunning = false, cancelled = false;
    QString text, title;
    bool mainDisabled = false;
    doc.calculate = [&] {
        CVxCalcDialog* dialog = ShownProgressWindow();
        // Without a window the flags stay false and the checks after the run fail, instead of a
        // null pointer being used here.
        if (dialog == nullptr) return 2;
        mainDisabled = !frame->isEnabled();
        buttonHidden = !Control<QPushButton>(dialog, "cancelButton")->isVisible();
        text = Control<QLabel>(dialog, "progressText")->text();
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);  // No: the calculation runs on
        // Read between the two key presses, as the second one changes both values.
        stillRunning = !CalculationCancelled && dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);  // Yes
        cancelled = CalculationCancelled;
        PumpCalculationProgress();  // the next value write stops the calculation
        return 2;
    };
    doc.RunCalculation();
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(buttonHidden);
    EXPECT_EQ(text, "Beregning pågår...");
    EXPECT_EQ(title.toStdString(), app->GetAppDocTitle());
    EXPECT_TRUE(stillRunning);
    EXPECT_TRUE(cancelled);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    for (const auto& call : boxes.Calls()) {
        EXPECT_EQ(call.text, LoadString(27460));
        // The mask leaves only the button set of the box, so its icon and default button may
        // change without failing the test.
        EXPECT_EQ(call.type & MB_TYPEMASK, unsigned(MB_YESNO));
    }
    // A callback that ran to its end would have recorded 2, as in mode zero; 0 is the result of a
    // cancelled run.
    EXPECT_EQ(doc.calculated, std::vector<int>{0});
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(ShownProgressWindow(), nullptr);
}

TEST_F(ProgressTest, ModeTwoShowsTheButtonWhichCancelsAtOnce) {
    SetMode(2);
    bool buttonShown = false, cancelled = false;
    doc.calculate = [&] {
        CVxCalcDialog* dialog = ShownProgressWindow();
        if (dialog == nullptr) return 2;
        buttonShown = Control<QPushButton>(dialog, "cancelButton")->isVisible();
        // The flag is read straight after the click, before progress is pumped, which shows that
        // the click alone sets it.
        formdriving::ClickCancel(dialog);
        cancelled = CalculationCancelled;
        PumpCalculationProgress();
        return 2;
    };
    doc.RunCalculation();
    EXPECT_TRUE(buttonShown);
    EXPECT_TRUE(cancelled);
    // Unlike Escape in mode one, the button asks no question.
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(doc.calculated, std::vector<int>{0});
}

TEST_F(ProgressTest, ASlowCalculationCancelledByAClickLeavesTheDocumentAsItWas) {
    SetMode(2);
    doc.SetStatusFlags(0);
    auto* run = static_cast<CKjoringRecord*>(doc.GetRunRecord());
    // Taken before the run, so that the values written until the click can be shown to be undone.
    const auto before = RunRecordBytes(doc);
    int destroyed = 0;
    int writes = 0;
    doc.calculate = [&] {
        CVxCalcDialog* dialog = ShownProgressWindow();
        if (dialog == nullptr) return 2;
        // Counts the window's destruction, which tells a deleted window from one merely hidden.
        QObject::connect(dialog, &QObject::destroyed, [&] { ++destroyed; });
        QPushButton* cancel = Control<QPushButton>(dialog, "cancelButton");
        // The click waits in the event queue and arrives only if the calculation handles events
        // while it writes. With the button as context, the timer is dropped should the button go
        // first.
        QTimer::singleShot(20, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
        // Writes values until the click stops it (bounded, should the click never come).
        for (int i = 0; i < 2'000'000; ++i) {
            run->SetInt(i % 900, KJ_FIRSTPAGE);
            ++writes;
            // A pause every 1000 writes makes the full loop last at least 2000 pauses of 1 ms,
            // about two seconds, so the click due after 20 ms falls well inside it.
            if (i % 1000 == 0) QTest::qSleep(1);
        }
        return 2;
    };
    doc.RunCalculation();
    EXPECT_LT(writes, 2'000'000) << "the click stopped the calculation";
    EXPECT_EQ(RunRecordBytes(doc), before);
    EXPECT_EQ(doc.GetValidResults(), 0);
    EXPECT_EQ(doc.calculated, std::vector<int>{0});
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(destroyed, 1);
    // The flag must be down again after the run, or the next calculation would start out
    // cancelled.
    EXPECT_FALSE(CalculationCancelled);
}

class DocumentInfoTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        doc.m_module = 27;
        doc.m_language = 1043;
        doc.m_standard = 2;
        doc.m_created = 1'700'000'000;
        doc.m_createdBy = "OLA";
        // Later than m_created by 86,400 seconds, one day, so the dialog can't pass by showing the
        // same time in both labels.
        doc.m_saved = 1'700'086'400;
        doc.m_savedBy = "";
        doc.SetComment("Gammel kommentar");
    }
    CScriptedMessageBox boxes;
    CPxtDocument doc;
};

TEST_F(DocumentInfoTest, ShowsTheHeaderAndOkStoresTheComment) {
    VxInstallOutputDialogs();
    CPxtDocumentCommands commands(&doc, nullptr);
    // The command blocks while the dialog is open; the second function runs from the dialog's own
    // event loop.
    WhileModal<CDocumentInfoDialog>(
        [&] { EXPECT_TRUE(commands.OnCommand(kCmdDocumentInfo)); },
        [&](CDocumentInfoDialog& d) {
            EXPECT_EQ(d.GetTemplateId(), 913);
            const std::string created = Control<QLabel>(&d, "createdValue")->text().toStdString();
            EXPECT_EQ(created, CVxDocument::FormatTimeStamp(doc.m_created, "OLA"));
            // The last four characters are a space and the three letters of the name, which checks
            // the order independently of FormatTimeStamp.
            EXPECT_EQ(created.substr(created.size() - 4), " OLA");
            EXPECT_EQ(Control<QLabel>(&d, "lastChangedValue")->text().toStdString(),
                      CVxDocument::FormatTimeStamp(doc.m_saved, ""));
            EXPECT_EQ(Control<QLabel>(&d, "moduleValue")->text(), "Trebjelke");
            EXPECT_EQ(Control<QLabel>(&d, "languageValue")->text(), "1043");
            EXPECT_EQ(Control<QLabel>(&d, "standardValue")->text(), "EU");
            QLineEdit* comment = Control<QLineEdit>(&d, "contentsEdit");
            EXPECT_EQ(comment->text(), "Gammel kommentar");
            comment->setText("Ny kommentar");
            // Has to be the last step: WhileModal sends Escape to a dialog still open, and the new
            // text would be lost.
            formdriving::ClickOk(&d);
        });
    EXPECT_EQ(doc.GetComment(), "Ny kommentar");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentInfoTest, OkOnTheCommentAsItWasLeavesTheDocumentUnmodified) {
    CDocumentInfoDialog dialog(&doc);
    // Zero is neither IDOK nor IDCANCEL, so a dialog that never ran is noticed.
    int result = 0;
    WhileModal<CDocumentInfoDialog>([&] { result = dialog.DoModal(); },
                                    [](CDocumentInfoDialog& d) { formdriving::ClickOk(&d); });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(doc.GetComment(), "Gammel kommentar");
    // OK alone doesn't mark the document as modified; only a changed comment does.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentInfoTest, CancelChangesNeitherCommentNorModified) {
    CDocumentInfoDialog dialog(&doc);
    int result = 0;
    WhileModal<CDocumentInfoDialog>([&] { result = dialog.DoModal(); },
                                    [](CDocumentInfoDialog& d) {
                                        // The text is changed first, so that Cancel has something
                                        // to discard.
                                        Control<QLineEdit>(&d, "contentsEdit")->setText("Ny");
                                        formdriving::ClickCancel(&d);
                                    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(doc.GetComment(), "Gammel kommentar");
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
