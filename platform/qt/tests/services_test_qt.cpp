// The platform services on Qt: named clipboard formats between two clipboard objects, the
// message box's buttons, and the posted-message queue driven by the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/message.h"
#include "platform/qt/clipboard_qt.h"
#include "platform/qt/message_qt.h"
#include "platform/qt/messagebox_qt.h"

namespace {

TEST(QtClipboard, NamedFormatReadsBackThroughASecondClipboard) {
    // Zeros inside and at the end, and a byte above 127, would be lost or changed if the data were
    // handled as text anywhere on the way.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xFF, 'x', 0};
    {
        // The writer is destroyed before the reader exists, so the bytes have to come from the
        // application's clipboard and not from the object that set them.
        CQtClipboard writer;
        const unsigned format = writer.RegisterFormat("CF_VX_DATAGROUP");
        ASSERT_TRUE(writer.SetData(format, bytes));
    }
    CQtClipboard reader;
    // Registered in another order: the number differs, the name finds the data.
    reader.RegisterFormat("PXTW DrawView");
    const unsigned format = reader.RegisterFormat("CF_VX_DATAGROUP");
    EXPECT_EQ(reader.GetData(format), bytes);
    // Registering a name gives a number but no data: this format was never set.
    EXPECT_FALSE(reader.HasFormat(reader.RegisterFormat("PXTW DrawView")));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    // The name becomes part of a MIME type, with each underscore written as _5F: "CF_VX" turns
    // into "CF_5FVX".
    EXPECT_TRUE(mime->hasFormat("application/x-kverk-CF_5FVX_5FDATAGROUP"));
}

TEST(QtClipboard, TextReplacesData) {
    CQtClipboard clipboard;
    const unsigned format = clipboard.RegisterFormat("PXTW DrawView");
    clipboard.SetData(format, {1, 2});
    // Setting text replaces the whole clipboard content, so the bytes set just before must be
    // gone.
    clipboard.SetText("12,5\t3");
    EXPECT_EQ(clipboard.GetText(), "12,5\t3");
    EXPECT_FALSE(clipboard.HasFormat(format));
}

TEST(QtMessageBox, NorwegianButtonsAndDefault) {
    struct Case {
        unsigned type;
        std::vector<QString> buttons;
        QString defaultButton;
        QMessageBox::Icon icon;
    } const cases[] = {
        {MB_OK | MB_ICONSTOP, {"OK"}, "OK", QMessageBox::Critical},
        {MB_OKCANCEL, {"OK", "Avbryt"}, "OK", QMessageBox::NoIcon},
        {MB_YESNO | MB_ICONQUESTION, {"&Ja", "&Nei"}, "&Ja", QMessageBox::Question},
        {MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONEXCLAMATION,
         {"&Ja", "&Nei", "Avbryt"},
         "&Nei",
         QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        auto box = CQtMessageBox::Build("Lagre endringer?", c.type, nullptr);
        std::vector<QString> texts;
        for (QAbstractButton* b : box->buttons()) texts.push_back(b->text());
        // Both lists are sorted because buttons() need not follow the order in which they were
        // added. The test thus compares which buttons there are, not their order.
        std::sort(texts.begin(), texts.end());
        std::vector<QString> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected) << c.type;
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.defaultButton) << c.type;
        EXPECT_EQ(box->icon(), c.icon) << c.type;
        EXPECT_EQ(box->text(), "Lagre endringer?");
    }
}

TEST(QtMessageBox, ShownBoxAnswersTheButtonPressed) {
    CQtMessageBox service;
    // Show blocks until the box closes, so the click is queued beforehand; the zero timer fires in
    // the event loop the box itself runs.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == "&Nei") QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    EXPECT_EQ(VxMessageBox("Vil du lagre?", MB_YESNOCANCEL), IDNO);
    // Return presses the default button. MB_DEFBUTTON2 moves that to the second, "&Nei", so IDNO
    // also shows that the default was applied.
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    EXPECT_EQ(VxMessageBox("Vil du lagre?", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

class Recorder : public CVxMessageTarget {
public:
    explicit Recorder(std::vector<int>& log) : m_log(log) {}
    LRESULT OnMessage(unsigned, WPARAM, LPARAM) override { return 0; }
    void OnPostedMessage(unsigned message, WPARAM wParam, std::any&) override {
        // Packs both numbers into one log entry: message 2 with wParam 2 is logged as 22.
        m_log.push_back(static_cast<int>(message * 10 + wParam));
    }

private:
    // A reference, so the log must outlive the recorders; the test declares it before them.
    std::vector<int>& m_log;
};

TEST(QtMessagePump, PostedMessagesArriveInOrderAndNoneToADestroyedTarget) {
    std::vector<int> log;
    int idleRuns = 0;
    QEventLoop loop;
    CQtMessagePump pump([&](int) {
        ++idleRuns;
        loop.quit();
        return false;
    });
    Recorder first(log);
    auto gone = std::make_unique<Recorder>(log);
    first.PostToSelf(1, 1);
    // Posted between messages to a target that survives, so a delivery would show up as 99 between
    // 11 and 22.
    gone->PostToSelf(9, 9);
    first.PostToSelf(2, 2);
    first.PostToSelf(3, 3);
    // Destroyed while its message still waits, before the loop has delivered anything.
    gone.reset();
    loop.exec();  // until the loop waits: messages first, then the idle work, which quits it
    // Zero means that the message to the destroyed target has left the queue too, rather than
    // staying behind undelivered.
    EXPECT_EQ(PostedMessageCount(), 0u);
    EXPECT_EQ(log, (std::vector<int>{11, 22, 33}));
    EXPECT_EQ(idleRuns, 1);
}

}  // namespace
