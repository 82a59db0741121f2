// Every text of beamcalc's first window shows whole at the program's first window size: each
// form the model tree opens (a beam of two spans and a load case entered as the user does), with
// its grid cells, headers and fields measured against their texts and no control covering
// another, and the print-content dialog opened as big as its items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "beam/ui/qt/KnuteOpplKBAlfaView.h"
#include "framework/program/qt/VxProgramStart.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/qt/forms/VxFormView.h"
#include "framework/ui/qt/tests/TextsWhole.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/ui/results/RodOvoviUtsDial.h"
#include "programs/beamcalc/ui/tests/BeamcalcAppFixture.h"

namespace {

constexpr int kFirstWidth = CVxProgramStart::kFirstWidth,
              kFirstHeight = CVxProgramStart::kFirstHeight;

using textswhole::Lines;

class BeamTextsWhole : public beamcalctest::BeamcalcAcceptanceTest {
protected:
    void SetUp() override {
        BeamcalcAcceptanceTest::SetUp();
        ASSERT_TRUE(StartProgram());
        m_app->GetMainFrame()->resize(kFirstWidth, kFirstHeight);
        ASSERT_NO_FATAL_FAILURE(NewDocument("timber"));
    }
    // The texts the form pane shows cut.
    std::vector<std::string> FormCut() const {
        auto* form = dynamic_cast<CVxFormView*>(Frame()->GetFormPaneView());
        return form != nullptr ? textswhole::CutTexts(form->GetForm()) : std::vector<std::string>{};
    }
};

TEST_F(BeamTextsWhole, EveryFormOfTheFirstWindowShowsItsTextsWhole) {
    auto* main = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(main, nullptr);
    CSpreadControl* spans = main->GetMemberGrid();
    TypeCell(spans, 1, 1, "12000");
    TypeCell(spans, 1, 2, "5000");
    ASSERT_EQ(Beam()->Members()->GetCount(), 2);
    // The supports' X column shows the supports' places whole (12000 and 17000 mm).
    auto* supports = dynamic_cast<CSpreadSheetView*>(main->GetNodeGrid()->GetSheet());
    ASSERT_NE(supports, nullptr);
    EXPECT_EQ(CellText(main->GetNodeGrid(), 1, 3), "17000");
    EXPECT_GE(supports->columnWidth(0), supports->fontMetrics().horizontalAdvance("17000") +
                                            textswhole::ItemTextMargins(supports));
    EXPECT_EQ(Lines(FormCut()), "") << "Hovedgeometri";
    ASSERT_TRUE(TreeCommand(kCmdNewLoadCase));
    ASSERT_TRUE(TreeCommand(kCmdNewCombination));

    int forms = 0;
    EXPECT_EQ(Lines(textswhole::CutTextsOfEveryForm(
                  Frame()->GetTreeView(), [this] { return Frame()->GetFormPaneView(); }, forms)),
              "");
    EXPECT_GE(forms, 8);
}

// The support and span grids use the room of the form: one under the other while the pane is
// narrow, side by side and each as high as the pane once it is wide enough for both (at the
// first window size already).
TEST_F(BeamTextsWhole, TheMainGeometryGridsUseTheRoomOfTheirForm) {
    auto* main = dynamic_cast<CKnuteOpplKBAlfaView*>(Frame()->GetFormPaneView());
    ASSERT_NE(main, nullptr);
    QWidget* supports = dynamic_cast<CSpreadSheetView*>(main->GetNodeGrid()->GetSheet());
    QWidget* spans = dynamic_cast<CSpreadSheetView*>(main->GetMemberGrid()->GetSheet());
    ASSERT_TRUE(supports != nullptr && spans != nullptr);
    const auto under = [&] { return supports->geometry().bottom() < spans->geometry().top(); };
    const auto beside = [&] {
        return supports->geometry().right() < spans->geometry().left() &&
               supports->y() == spans->y();
    };
    // A main window narrower than the first leaves the form too narrow for both side by side.
    const struct {
        QSize main;
        bool beside;
    } cases[] = {{{860, kFirstHeight}, false},
                 {{kFirstWidth, kFirstHeight}, true},
                 {{1600, 1000}, true},
                 {{860, kFirstHeight}, false}};
    int stackedHeight = 0;
    for (const auto& c : cases) {
        m_app->GetMainFrame()->resize(c.main);
        QApplication::processEvents();
        const int form = main->GetForm()->height();
        if (c.beside) {
            EXPECT_TRUE(beside()) << c.main.width();
            // Each grid runs down the form, higher than it was under the other.
            EXPECT_GT(supports->height(), form * 3 / 4) << c.main.width();
            EXPECT_GT(supports->height(), stackedHeight) << c.main.width();
            EXPECT_EQ(spans->height(), supports->height()) << c.main.width();
        } else {
            EXPECT_TRUE(under()) << c.main.width();
            // The two share the form's height.
            EXPECT_GT(supports->height() + spans->height(), form / 2) << c.main.width();
            stackedHeight = supports->height();
        }
        EXPECT_EQ(Lines(textswhole::CutTexts(main->GetForm())), "") << c.main.width();
    }
    EXPECT_GT(stackedHeight, 0);
}

TEST_F(BeamTextsWhole, ThePrintContentDialogOpensBigEnoughForItsItems) {
    ASSERT_TRUE(TreeCommand(kCmdNewCombination));
    std::vector<std::string> cut;
    std::vector<std::string> hidden{"not opened"};
    tabletest::OnModal<CRodOvoviUtsDial>([&](CRodOvoviUtsDial* dialog) {
        cut = textswhole::CutTexts(dialog);
        // Every item shows without scrolling: the dialog is as high as its list.
        auto* list = dialog->findChild<QTreeWidget*>();
        hidden = textswhole::ItemsOutOfView(list);
        dialog->reject();
    });
    ASSERT_TRUE(Command(kCmdPrintContents));
    EXPECT_EQ(Lines(cut), "");
    EXPECT_EQ(Lines(hidden), "");
}

}  // namespace
