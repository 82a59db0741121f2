// Every text of sectioncalc's first window shows whole at the program's first window size: each
// form the model tree opens (with a load set entered), measured against its texts, and the
// print-content dialog's list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "framework/data/VxRecordList.h"
#include "framework/program/qt/VxProgramStart.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/tests/TextsWhole.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"
#include "programs/sectioncalc/ui/TreTverr3WaySplitter.h"
#include "programs/sectioncalc/ui/TreTverrUtsDial.h"
#include "programs/sectioncalc/ui/VxTreTverrApp.h"
#include "timber/program/qt/tests/TreProgAppFixture.h"
#include "timber/qt/tests/TableAppFixture.h"

namespace sectioncalc {
namespace {

// Both sizes are read from the program's start class, so a changed first window size is what these
// tests then measure at.
constexpr int kFirstWidth = CVxProgramStart::kFirstWidth,
              kFirstHeight = CVxProgramStart::kFirstHeight;

using textswhole::Lines;

class SectionTextsWhole
    : public treprogtest::TreProgAppTest<CVxTreTverrApp, CVxTreTverrDoc, CTreTverr3WaySplitter> {
protected:
    // Each section's name gives millimetres and the numbers give metres, with the name's second
    // figure first: "45x195" goes with 0.195, 0.045.
    SectionTextsWhole()
        : TreProgAppTest("sectioncalc", {{tabletest::kSawn, "45x195", 0.195, 0.045},
                                         {tabletest::kSawn, "45x220", 0.220, 0.045}}) {}
    // The main frame is resized before the document's frame is maximized within it, and the events
    // are processed last so that pending layout is done before a test measures. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        TreProgAppTest::SetUp();
        Start();
        m_app->GetMainFrame()->resize(kFirstWidth, kFirstHeight);
        ASSERT_NE(NewDocument(), nullptr);
        ASSERT_NE(Frame(), nullptr);
        Frame()->showMaximized();
        QApplication::processEvents();
    }
};

TEST_F(SectionTextsWhole, EveryFormOfTheFirstWindowShowsItsTextsWhole) {
    auto* doc = dynamic_cast<CVxTreTverrDoc*>(m_app->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    doc->GetRun()->GetLoadSetList()->AddTail(nullptr, 0, nullptr);
    QApplication::processEvents();
    int forms = 0;
    // The lambda fetches the pane's view anew at each call, so a view replaced when another form
    // opens is not held on to.
    EXPECT_EQ(Lines(textswhole::CutTextsOfEveryForm(
                  Tree(), [this] { return Frame()->GetFormPaneView(); }, forms)),
              "");
    // Without this count, a walk that opened no form would find no cut text and pass.
    EXPECT_GE(forms, 4);
}

TEST_F(SectionTextsWhole, ThePrintContentDialogShowsEveryItemWhole) {
    std::vector<std::string> cut;
    // The placeholder fails the last check if the handler never runs; an empty cut list alone
    // could not show that.
    std::vector<std::string> hidden{"not opened"};
    // The handler is set up before the command runs, because a modal dialog holds up its caller
    // until closed; reject() closes it.
    tabletest::OnModal<CTreTverrUtsDial>([&](CTreTverrUtsDial* dialog) {
        cut = textswhole::CutTexts(dialog);
        auto* list = dialog->findChild<QTreeWidget*>();
        hidden = textswhole::ItemsOutOfView(list);
        dialog->reject();
    });
    ASSERT_TRUE(Run(kCmdPrintContents));
    QApplication::processEvents();
    EXPECT_EQ(Lines(cut), "");
    EXPECT_EQ(Lines(hidden), "");
}

}  // namespace
}  // namespace sectioncalc
