// The parts of the timber programs' shell that need no program: the colour table of 18 entries,
// the text search in a tree, the print-content dialog's tree with its own state pictures, and the
// frame's data-group commands and print-content command made from a program's tables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/TreeItemRef.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxMemoryTree.h"
#include "platform/strings.h"
#include "timber/program/qt/TreProg3WaySplitter.h"
#include "timber/program/qt/TreProgColours.h"
#include "timber/program/qt/TreProgTreeCView.h"
#include "timber/program/qt/TreProgUtsDial.h"

namespace {

constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b) {
    return r | (g << 8) | (b << 16);
}

TEST(TreProgColours, EighteenEntriesNamedFromGridLines) {
    struct Case {
        int index;
        unsigned colour;
        const char* name;
    };
    const Case cases[] = {
        {0, Rgb(192, 192, 192), "Grid-linjer"},
        {1, Rgb(255, 255, 128), "Tre"},
        {3, Rgb(0, 0, 128), "Lastflater"},
        {4, Rgb(128, 0, 128), "Krefter"},
        {5, Rgb(128, 64, 0), "Forbindere"},
        {7, Rgb(0, 0, 0), "Omriss"},
        {9, Rgb(255, 128, 128), "Overskridelser"},
        {14, Rgb(255, 0, 0), "Uthevet tegneobjekt"},
        {16, Rgb(255, 255, 128), "Vindu med hjelpe-informasjon"},
        {17, Rgb(255, 255, 128), "Felter med resultater"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreProgDefaultColourAt(c.index), c.colour) << c.index;
        EXPECT_EQ(LoadString(kTreProgFirstColourName + static_cast<unsigned>(c.index)), c.name);
    }
    EXPECT_EQ(TreProgDefaultColours().size(), 18u);
    EXPECT_EQ(TreProgDefaultColourAt(18), 0u);
    EXPECT_EQ(TreProgDefaultColourAt(-1), 0u);
}

// Root "A" with children "B" (child "D") and "C"; a second top item "E" with a child "B".
struct SearchTree {
    CVxMemoryTree tree;
    HTREEITEM a, b, c, d, e, b2;
    SearchTree() {
        a = tree.InsertTreeItem("A", 0, 0, nullptr, TVI_ROOT, TVI_LAST);
        b = tree.InsertTreeItem("B", 0, 0, nullptr, a, TVI_LAST);
        d = tree.InsertTreeItem("D", 0, 0, nullptr, b, TVI_LAST);
        c = tree.InsertTreeItem("C", 0, 0, nullptr, a, TVI_LAST);
        e = tree.InsertTreeItem("E", 0, 0, nullptr, TVI_ROOT, TVI_LAST);
        b2 = tree.InsertTreeItem("B", 0, 0, nullptr, e, TVI_LAST);
    }
};

TEST(TreeTextSearch, FindsDepthFirstAmongDescendantsAndFollowingSiblings) {
    SearchTree t;
    struct Case {
        HTREEITEM from;
        const char* text;
        HTREEITEM found;
    };
    const Case cases[] = {
        {t.a, "A", t.a},  // the item itself
        {t.a, "D", t.d},  // a grandchild, not a root child
        {t.a, "C", t.c},  // after the first child's subtree
        {t.a, "B", t.b},  // two with that caption: the first depth-first
        {t.a, "E", t.e},  // a following sibling
        {t.c, "B", 0},    // from C: C and its following siblings only, none of them B
        {t.b, "E", 0},    // E is not a sibling of B
        {t.a, "b", 0},    // byte-wise: no case folding
        {t.a, "A ", 0},   // exact: no trimming
    };
    for (const Case& c : cases) {
        const CTreeItemRef found = CTreeItemRef(c.from, &t.tree).FindByText(c.text);
        EXPECT_EQ(found.GetHandle(), c.found) << c.text;
    }
}

TEST(TreeTextSearch, FromTheRootByTextAndByStringId) {
    SearchTree t;
    t.tree.SetItemText(t.d, "Grid-linjer");
    CTreeItemRef item;
    EXPECT_TRUE(FindItemByTextId(t.tree, item, kTreProgFirstColourName));
    EXPECT_EQ(item.GetHandle(), t.d);
    EXPECT_TRUE(FindItemByText(t.tree, item, "B"));
    EXPECT_EQ(item.GetHandle(), t.b);
    EXPECT_FALSE(FindItemByText(t.tree, item, "X"));
    EXPECT_TRUE(item.IsNull());
    // An id without a text searches for the empty caption.
    EXPECT_FALSE(FindItemByTextId(t.tree, item, 64999));
    t.tree.SetItemText(t.c, "");
    EXPECT_TRUE(FindItemByTextId(t.tree, item, 64999));
    EXPECT_EQ(item.GetHandle(), t.c);
}

void ClickAt(QWidget* viewport, QPoint at) {
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

TEST(TreProgUtsTree, TheStatePictureTogglesTheBoxOnlyWithStatePictures) {
    CTreProgUtsTree tree;
    tree.resize(300, 200);
    const HTREEITEM item =
        tree.InsertItem("Materialdata", 9, 11, nullptr, TVI_ROOT, TVI_LAST, new CPxtTreeNode);
    tree.SetItemCheck(item, true);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    // No state pictures: the style's box is not there to click and the label does nothing.
    EXPECT_TRUE(tree.StateImageRect(item).isEmpty());
    const QRect line = tree.visualItemRect(CVxTreeWidget::ItemOf(item));
    ClickAt(tree.viewport(), line.topLeft() + QPoint(8, line.height() / 2));
    EXPECT_TRUE(tree.GetItemCheck(item));

    tree.SetImageList(CTreProgTreeCView::CheckImages(), 2);
    const QRect box = tree.StateImageRect(item);
    ASSERT_FALSE(box.isEmpty());
    ClickAt(tree.viewport(), box.center());
    EXPECT_FALSE(tree.GetItemCheck(item));
    ClickAt(tree.viewport(), box.center());
    EXPECT_TRUE(tree.GetItemCheck(item));
    // A click on the label selects without toggling.
    ClickAt(tree.viewport(), QPoint(box.right() + 40, box.center().y()));
    EXPECT_TRUE(tree.GetItemCheck(item));

    // The picture drawn is ours: the checked picture's tick is green at its centre.
    const QImage shot = tree.viewport()->grab().toImage();
    const QColor centre = shot.pixelColor(box.topLeft() + QPoint(9, 8));
    EXPECT_GT(centre.green(), centre.red()) << centre.name().toStdString();
}

// A program's run record with two lists.
class TwoListRun : public CVxRecord {
public:
    CVxRecordList* First() const { return &m_first; }
    CVxRecordList* Second() const { return &m_second; }

private:
    mutable CVxRecordList m_first, m_second;
};

TwoListRun* AsTwoListRun(CObject* object) {
    return dynamic_cast<TwoListRun*>(object);
}

TEST(TreProg3WaySplitter, ListCommandsAskTheProgramsRunRecordForTheirLists) {
    const std::vector<CTreProg3WaySplitter::DataGroupCommand> commands =
        CTreProg3WaySplitter::ListCommands<TwoListRun>(
            &AsTwoListRun, {{kCmdTreProgMaterial, &TwoListRun::First, 0},
                            {kCmdDetails, &TwoListRun::Second, 1},
                            {kCmdStrengths, &TwoListRun::Second, 2}});
    TwoListRun run;
    struct Case {
        unsigned id;
        CVxDataSource* source;
        int group;
    };
    const Case cases[] = {{kCmdTreProgMaterial, run.First(), 0},
                          {kCmdDetails, run.Second(), 1},
                          {kCmdStrengths, run.Second(), 2}};
    ASSERT_EQ(commands.size(), std::size(cases));
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].id, cases[i].id) << i;
        EXPECT_EQ(commands[i].source(run), cases[i].source) << i;
        EXPECT_EQ(commands[i].group, cases[i].group) << i;
    }
    // Another program's run record has none of the lists.
    CVxRecord other;
    for (const auto& command : commands) EXPECT_EQ(command.source(other), nullptr) << command.id;
}

class OwnDocument : public CPxtDocument {};

// The dialog of the print-content command: counts the documents it was run on.
struct CountingDialog {
    static inline std::vector<OwnDocument*> runs;
    static bool Run(OwnDocument& document) {
        runs.push_back(&document);
        return true;
    }
};

TEST(TreProg3WaySplitter, ThePrintContentCommandServesOnlyTheProgramsDocument) {
    const CTreProg3WaySplitter::PrintContent command =
        CTreProg3WaySplitter::PrintContentOf<OwnDocument, CountingDialog>();
    OwnDocument own;
    CPxtDocument other;
    EXPECT_TRUE(command.accepts(&own));
    EXPECT_FALSE(command.accepts(&other));
    EXPECT_FALSE(command.accepts(nullptr));
    CountingDialog::runs.clear();
    command.run(other);
    EXPECT_TRUE(CountingDialog::runs.empty());
    command.run(own);
    EXPECT_EQ(CountingDialog::runs, std::vector<OwnDocument*>{&own});
}

}  // namespace
