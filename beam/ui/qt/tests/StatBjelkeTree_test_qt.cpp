// The beam's model tree view: built from the document, its result branch kept in step with the
// document-flags notice (one branch whatever the word, none for 0), its commands routed to the
// beam's tree commands, and the pictures its items show.
#include <gtest/gtest.h>

#include <QIcon>
#include <QTreeWidgetItem>
#include <string>
#include <vector>

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/BeamTreeImages.h"
#include "beam/ui/qt/StatBjelkeTreeControlView.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/qt/tree/VxTreeFrame.h"
#include "framework/ui/qt/tree/VxTreeWidget.h"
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

// Each item carries the image pair its group kind names, and shows the picture of the strip at
// that index: the normal one (or the done one, one before it, while its data is complete) and the
// selected one. A kind's done picture is its normal one ticked, not another kind's.
TEST(StatBjelkeTree, TheItemsShowTheBeamsPicturesOfTheirKinds) {
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    doc.GetRun()->Combinations()->AddNew(true, 0, nullptr)->SetInt(0, KOMB_TYPE);
    QuietFrame frame;
    CStatBjelkeTreeControlView view(&doc, &frame);
    view.BuildTree();
    doc.SetStatusFlags(2);
    view.OnMessage(WM_VX_DOCFLAGS, 2, 0);
    // image: the picture the item shows when not selected, with the statics calculated.
    const struct Case {
        const char* text;
        int selected;
        int image;
    } cases[] = {
        {"Materialdata", 11, 9},     {"Geometri", 5, 3},
        {"Hovedgeometri", 14, 12},   {"Tverrsnittsgeometrier", 17, 15},
        {"Søylegeometrier", 23, 21}, {"Laster", 5, 3},
        {"Lasttilfelle", 29, 28},    {"Lastkombinasjon", 35, 33},
        {"Statikkresultater", 5, 4}, {"Ekstremverdier", 5, 4},
        {"Snittkrefter", 41, 40},    {"Enkeltkombinasjoner", 35, 34},
    };
    const std::vector<QPixmap> strip = BeamTreeImages();
    const auto same = [](const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); };
    for (const Case& c : cases) {
        HTREEITEM found = 0;
        for (HTREEITEM h : view.AllItems()) {
            if (view.GetItemText(h) == c.text) found = h;
        }
        ASSERT_NE(found, 0) << c.text;
        int image = -1, selected = -1;
        view.GetItemImages(found, image, selected);
        EXPECT_EQ(selected, c.selected) << c.text;
        EXPECT_EQ(image, c.image) << c.text;
        // The selected picture ends its kind's three, so the done one is of the same kind.
        EXPECT_EQ(selected % 3, 2) << c.text;
        const QIcon icon = CVxTreeWidget::ItemOf(found)->icon(0);
        ASSERT_FALSE(icon.isNull()) << c.text;
        EXPECT_TRUE(same(icon.pixmap(16, QIcon::Normal), strip[static_cast<std::size_t>(image)]))
            << c.text;
        EXPECT_TRUE(
            same(icon.pixmap(16, QIcon::Selected), strip[static_cast<std::size_t>(selected)]))
            << c.text;
    }
    EXPECT_EQ(strip.size(), static_cast<std::size_t>(kBeamTreeImageCount));
    // The materials' done picture is theirs with the tick: the same away from the tick.
    EXPECT_EQ(strip[9].toImage().pixelColor(4, 4), strip[10].toImage().pixelColor(4, 4));
    EXPECT_FALSE(same(strip[9], strip[10]));
    // The model's root shows its own picture.
    int rootImage = -1, rootSelected = -1;
    view.GetItemImages(view.GetRootTreeItem(), rootImage, rootSelected);
    EXPECT_EQ(rootSelected, 2);
    // Pictures of different kinds differ: model, folder, materials, load cases, combinations,
    // section forces.
    const int kinds[] = {2, 5, 11, 29, 35, 41};
    for (int a : kinds) {
        for (int b : kinds) {
            if (a < b) {
                EXPECT_FALSE(same(strip[a], strip[b])) << a << " " << b;
            }
        }
    }
}

}  // namespace
