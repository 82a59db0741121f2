// The beam's model tree view: built from the document, its result branch kept in step with the
// document-flags notice (one branch whatever the word, none for 0), and its commands routed to
// the beam's tree commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/StatBjelkeTreeControlView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxTreeFrame.h"
#include "statics/KombVxRec.h"
#include "statics/StatBjelkVxRec.h"

namespace {

// A frame that shows nothing.
class QuietFrame : public CVxTreeFrame {
public:
    void ShowFormView(const std::string&, bool) override {}
    void ShowGraphicView(const std::string&, std::uint32_t, bool) override {}
    CVxMessageTarget* GetFormPane() override { return nullptr; }
    void SetFormDataGroupIndex(int) override {}
    void SetFormDataGroup(CVxChangeView*) override {}
    void ShowGraphicDataGroup(CVxChangeView*) override {}
    void RefreshTitle() override {}
};

std::vector<std::string> RootChildren(const CStatBjelkeTreeControlView& view) {
    std::vector<std::string> texts;
    const HTREEITEM root = view.GetRootTreeItem();
    for (HTREEITEM item = view.GetChildItem(root); item != 0; item = view.GetNextSiblingItem(item))
        texts.push_back(view.GetItemText(item));
    return texts;
}

TEST(StatBjelkeTree, TheViewKeepsOneResultBranchAndRoutesTheTreeCommands) {
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    CVxRecord* combination = doc.GetRun()->Combinations()->AddNew(true, 0, nullptr);
    combination->SetInt(0, KOMB_TYPE);
    QuietFrame frame;
    CStatBjelkeTreeControlView view(&doc, &frame);
    view.BuildTree();
    const std::vector<std::string> input = {"Materialdata", "Geometri", "Laster"};
    EXPECT_EQ(RootChildren(view), input);

    std::vector<std::string> withResults = input;
    withResults.push_back("Statikkresultater");
    for (int word : {2, 6, 14}) {
        doc.SetStatusFlags(word);
        view.OnMessage(WM_VX_DOCFLAGS, static_cast<WPARAM>(word), 0);
        EXPECT_EQ(RootChildren(view), withResults) << word;
        EXPECT_EQ(view.GetCommands().GetResultFlags(), word);
    }
    doc.SetStatusFlags(0);
    view.OnMessage(WM_VX_DOCFLAGS, 0, 0);
    EXPECT_EQ(RootChildren(view), input);

    // "Nytt lasttilfelle": a load case in one insert action, its item selected.
    doc.GetUndoList().Clear();
    ASSERT_TRUE(view.OnCommand(kCmdNewLoadCase));
    ASSERT_EQ(doc.GetRun()->LoadCases()->GetCount(), 1);
    EXPECT_EQ(doc.GetUndoList().GetUndoLabel(), 27440U);
    EXPECT_EQ(view.GetSelectedItem().GetChangeView(),
              doc.GetRun()->LoadCases()->GetAt(0)->GetChangeView(0, true));
    CVxCmdUI ui;
    ui.id = kCmdNewCombination;
    EXPECT_TRUE(view.OnUpdateCommand(ui));
    EXPECT_TRUE(ui.enabled);
}

}  // namespace
