// Every text of jointcalc's first window shows whole at the program's first window size: each
// form the model tree opens (with a force set entered), measured against its texts, and the
// print-content dialog's list with its last item whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "framework/data/VxRecordList.h"
#include "framework/program/qt/VxProgramStart.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/tests/TextsWhole.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/ui/TreForbUtsDial.h"
#include "programs/jointcalc/ui/tests/JointcalcAppFixture.h"

namespace jointcalc {
namespace {

// Both tests share a fixture that starts the application, gives the main window its first size and
// opens a new document in a maximized frame. The checks collect the texts or list rows that do not
// show whole and compare the joined lines with the expected result, so a failure names them. One
// test walks the model tree's forms, the other inspects a dialog while it is open.
constexpr int kFirstWidth = CVxProgramStart::kFirstWidth,
              kFirstHeight = CVxProgramStart::kFirstHeight;

using textswhole::Lines;

class JointTextsWhole : public JointcalcAppTest {
protected:
    void SetUp() override {
        JointcalcAppTest::SetUp();
        Start();
        // Sized before the document's frame is maximized, so that the frame fills a window of this
        // size.
        m_app->GetMainFrame()->resize(kFirstWidth, kFirstHeight);
        ASSERT_NE(NewDocument(), nullptr);
        ASSERT_NE(Frame(), nullptr);
        Frame()->showMaximized();
        QApplication::processEvents();
    }
};

TEST_F(JointTextsWhole, EveryFormOfTheFirstWindowShowsItsTextsWhole) {
    auto* doc = dynamic_cast<CVxTreForbiDoc*>(m_app->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    doc->GetRun()->GetForceSets()->AddTail(nullptr, 0, nullptr);
    QApplication::processEvents();
    int forms = 0;
    // The lambda fetches the pane's view anew on each call, since opening another form can change
    // it.
    EXPECT_EQ(Lines(textswhole::CutTextsOfEveryForm(
                  Tree(), [this] { return Frame()->GetFormPaneView(); }, forms)),
              "");
    // Guards against a walk that opens too few forms and so finds nothing cut.
    EXPECT_GE(forms, 5);
}

TEST_F(JointTextsWhole, ThePrintContentListShowsItsLastItemWhole) {
    std::vector<std::string> cut;
    // Filled beforehand so that a dialog that never opens fails the check; the empty cut list
    // could not show that.
    std::vector<std::string> hidden{"not opened"};
    std::string last;
    // Set up before the command runs, because the dialog is modal; reject() then closes it so the
    // command can return.
    OnModal<CTreForbUtsDial>([&](CTreForbUtsDial* dialog) {
        cut = textswhole::CutTexts(dialog);
        auto* list = dialog->findChild<QTreeWidget*>();
        hidden = textswhole::ItemsOutOfView(list);
        // itemBelow follows the rows as displayed, including children of expanded items, so the
        // loop ends on the lowest row.
        QTreeWidgetItem* it = list->topLevelItem(0);
        while (list->itemBelow(it) != nullptr) it = list->itemBelow(it);
        last = it->text(0).toStdString();
        dialog->reject();
    });
    ASSERT_TRUE(Run(kCmdPrintContents));
    QApplication::processEvents();
    EXPECT_EQ(Lines(cut), "");
    EXPECT_EQ(Lines(hidden), "");
    EXPECT_EQ(last, "Kapasitetsutnyttelser");
}

}  // namespace
}  // namespace jointcalc
