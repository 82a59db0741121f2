// Tree nodes over a tree in memory: list nodes filling, inserting and removing child items in step
// with their list, labels following records and written back, images by the group's status, and
// check-box items bound to cells.
#include <gtest/gtest.h>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxColInfo.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/PxtListItemNode.h"
#include "framework/ui/PxtListNode.h"
#include "framework/ui/VxControlSource.h"
#include "framework/ui/VxMemoryTree.h"
#include "framework/ui/VxTreeDestination.h"
#include "framework/ui/VxWndDestination.h"
#include "framework/ui/tests/tree_test_records.h"

namespace {

constexpr int kTextSpread = 0;  // the spreadsheet column of the labels
constexpr int kDefaultImage = 7;

// A document whose list A holds records labelled by their text column, shown by a list node.
struct ListTree {
    TestDocument t;
    CVxMemoryTree tree;
    CVxChangeView* listGroup = t.A().GetChangeView(0, false);
    CPxtListNode* listNode = new CPxtListNode;
    HTREEITEM listItem = 0;

    explicit ListTree(int records) {
        for (int i = 0; i < records; ++i) Add("r" + std::to_string(i));
        listItem = tree.InsertItem("Liste", 1, 2, listGroup, TVI_ROOT, TVI_LAST, listNode);
        listNode->BindList(t.run, &t.A());
        listNode->SetTextColumn(kText, kTextSpread);
    }
    CTestRec* Add(const std::string& text) {
        auto* r = new ItemRec;
        t.A().AddTail(r);
        r->SetString(text, kText);
        return r;
    }
    // A new record: its label is the text column's default, "abc".
    static CTestRec* New() { return new ItemRec; }
    CTestRec* Record(int i) { return static_cast<CTestRec*>(t.A().GetAt(i)); }
    std::vector<std::string> Labels() const { return tree.ChildTexts(listItem); }
    CTreeItemRef Child(int i) const {
        CTreeItemRef item = CTreeItemRef(listItem, const_cast<CVxMemoryTree*>(&tree)).GetChild();
        while (i-- > 0) item = item.GetNextSibling();
        return item;
    }
    // The rows the child nodes hold, in item order.
    std::vector<int> Rows() const {
        std::vector<int> rows;
        for (CTreeItemRef c = Child(0); !c.IsNull(); c = c.GetNextSibling())
            rows.push_back(c.GetNode()->GetRow());
        return rows;
    }
    // The labels of the records whose groups are linked below the list's group, in chain order.
    std::vector<std::string> GroupChain() const {
        std::vector<std::string> texts;
        for (CVxChangeView* g = listGroup->GetFirstChild(); g != nullptr; g = g->GetNextSibling())
            texts.push_back(static_cast<CTestRec*>(g->GetDataSource())->m_text);
        return texts;
    }
};

using Texts = std::vector<std::string>;

TEST(ListNode, FillingWithGroupsMakesOneItemPerRecordInListOrder) {
    ListTree l(3);
    l.Record(1)->GetChangeView(0, false)->SetImage(4);
    l.listNode->FillChildItems(kDefaultImage, true, 0, 5);
    EXPECT_EQ(l.Labels(), (Texts{"r0", "r1", "r2"}));
    EXPECT_EQ(l.Rows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(l.GroupChain(), (Texts{"r0", "r2"}));  // r1's group existed before: not linked
    EXPECT_EQ(l.Record(0)->GetChangeView(0, true)->GetTreeFlags(), 5u);
    // A group without image shows the default image; one with image n the pair (n - 1, n).
    EXPECT_EQ(l.Child(0).GetSelectedImage(), kDefaultImage);
    EXPECT_EQ(l.Child(0).GetImage(), kDefaultImage - 1);
    EXPECT_EQ(l.Child(1).GetSelectedImage(), 4);
    EXPECT_EQ(l.Child(1).GetImage(), 3);
    EXPECT_EQ(l.Child(2).GetChangeView(), l.Record(2)->GetChangeView(0, true));
    EXPECT_EQ(l.listNode->GetChildOption(), 5);
}

TEST(ListNode, FillingWithoutGroupsSkipsRecordsWithoutOne) {
    ListTree l(4);
    l.Record(1)->GetChangeView(2, false);
    l.Record(3)->GetChangeView(2, false);
    l.listNode->FillChildItems(kDefaultImage, false, 2);
    EXPECT_EQ(l.Labels(), (Texts{"r1", "r3"}));
    EXPECT_EQ(l.Rows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(l.Record(0)->GetChangeView(2, true), nullptr);
    EXPECT_EQ(l.listNode->GetChildOption(), 3);  // -1 keeps the stored option
}

TEST(ListNode, InsertedRecordsGetTheirItemAtTheirPlace) {
    struct Case {
        const char* name;
        std::function<void(ListTree&)> insert;
        Texts labels;
    };
    const Case cases[] = {
        {"first", [](ListTree& l) { l.t.A().AddHead(ListTree::New()); },
         Texts{"abc", "r0", "r1", "r2"}},
        {"last", [](ListTree& l) { l.t.A().AddTail(ListTree::New()); },
         Texts{"r0", "r1", "r2", "abc"}},
        {"before the third", [](ListTree& l) { l.t.A().InsertAt(2, ListTree::New()); },
         Texts{"r0", "r1", "abc", "r2"}},
        {"after the first", [](ListTree& l) { l.t.A().InsertAfterAt(0, ListTree::New()); },
         Texts{"r0", "abc", "r1", "r2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListTree l(3);
        l.listNode->FillChildItems(kDefaultImage, true, 0);
        c.insert(l);
        EXPECT_EQ(l.Labels(), c.labels);
        EXPECT_EQ(l.Rows(), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(l.GroupChain(), c.labels);
    }
}

TEST(ListNode, RemovingRowsRenumbersAndMovesTheSelectionToTheList) {
    ListTree l(5);
    l.listNode->FillChildItems(kDefaultImage, true, 0);
    l.Child(2).Select();
    l.t.A().RemoveRangeAtIndex(2, 2, 0, nullptr);
    EXPECT_EQ(l.Labels(), (Texts{"r0", "r1", "r4"}));
    EXPECT_EQ(l.Rows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(l.tree.GetSelectedTreeItem(), l.listItem);
    EXPECT_EQ(l.GroupChain(), (Texts{"r0", "r1", "r4"}));
}

TEST(ListNode, UndoingARemovalPutsTheItemBackAtItsPlace) {
    ListTree l(4);
    l.listNode->FillChildItems(kDefaultImage, true, 0);
    ASSERT_TRUE(l.t.Undo().BeginAction(27446));
    l.t.A().RemoveAtIndex(1, 0, nullptr);
    l.t.Undo().EndAction();
    EXPECT_EQ(l.Labels(), (Texts{"r0", "r2", "r3"}));
    ASSERT_TRUE(l.t.Undo().Undo());
    EXPECT_EQ(l.Labels(), (Texts{"r0", "r1", "r2", "r3"}));
    EXPECT_EQ(l.Rows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(l.GroupChain(), (Texts{"r0", "r1", "r2", "r3"}));
}

TEST(ListItemNode, TheLabelFollowsTheRecordAndTheTitleFollowsTheSelectedItem) {
    ListTree l(2);
    l.listNode->FillChildItems(kDefaultImage, true, 0);
    l.Record(0)->ChangeString("ny", 0, nullptr, kText);
    EXPECT_EQ(l.Labels(), (Texts{"ny", "r1"}));
    EXPECT_EQ(l.tree.GetTitleRefreshes(), 0);
    l.Child(1).Select();
    l.Record(1)->ChangeString("valgt", 0, nullptr, kText);
    EXPECT_EQ(l.Labels(), (Texts{"ny", "valgt"}));
    EXPECT_EQ(l.tree.GetTitleRefreshes(), 1);
    EXPECT_EQ(l.Child(1).GetNode()->GetText(), "Liste: valgt");
    // Another column changes no label.
    l.Record(1)->ChangeInt(7, 0, nullptr, kInt);
    EXPECT_EQ(l.Labels(), (Texts{"ny", "valgt"}));
}

// An item at the top of its tree has no list to name: its caption is its own label, with no
// ": " before it (a window's title ends "Tabell - Rot", never "Tabell - : Rot").
TEST(ListItemNode, AnItemAtTheTopIsCaptionedByItsOwnLabel) {
    CVxMemoryTree tree;
    auto* top = new CPxtListItemNode;
    const CTreeItemRef item(tree.InsertItem("Rot", 1, 2, nullptr, TVI_ROOT, TVI_LAST, top), &tree);
    EXPECT_EQ(top->GetText(), "Rot");
    // Below an item without a label the same.
    auto* below = new CPxtListItemNode;
    const HTREEITEM blank = tree.InsertItem("", 1, 2, nullptr, TVI_ROOT, TVI_LAST, nullptr);
    tree.InsertItem("Under", 1, 2, nullptr, blank, TVI_LAST, below);
    EXPECT_EQ(below->GetText(), "Under");
    (void)item;
}

TEST(ListItemNode, AnEditedLabelIsWrittenIntoTheRecordAndShownByItsNotice) {
    ListTree l(2);
    l.listNode->FillChildItems(kDefaultImage, true, 0);
    CPxtTreeNode* node = l.Child(1).GetNode();
    EXPECT_TRUE(node->CanSetLabel("x"));
    node->OnLabelEdited("Bjelke");
    EXPECT_EQ(l.Record(1)->m_text, "Bjelke");
    EXPECT_EQ(l.Labels(), (Texts{"r0", "Bjelke"}));
    CPxtTreeNode plain;
    EXPECT_FALSE(plain.CanSetLabel("x"));
}

// The normal image is the done picture (n - 2) while the source reports a status, else n - 1;
// every item that displays the group follows SetImage.
TEST(TreeItemImages, StatusPicksTheDoneOrTheNormalImage) {
    ListTree l(1);
    CVxMemoryTree other;
    const HTREEITEM a = l.tree.InsertItem("a", 0, 0, l.listGroup, l.listItem, TVI_LAST);
    const HTREEITEM b = other.InsertItem("b", 0, 0, l.listGroup, TVI_ROOT, TVI_LAST);
    l.listGroup->SetImage(5);
    EXPECT_EQ(CTreeItemRef(a, &l.tree).GetImage(), 4);
    EXPECT_EQ(CTreeItemRef(b, &other).GetImage(), 4);
    EXPECT_EQ(CTreeItemRef(b, &other).GetSelectedImage(), 5);
    struct Case {
        int status;
        int normal;
    };
    for (const Case& c : {Case{2, 3}, Case{0, 4}}) {
        SCOPED_TRACE(c.status);
        l.t.doc.SetStatusFlags(c.status);
        l.t.A().RefreshNodeImages(false);
        EXPECT_EQ(CTreeItemRef(a, &l.tree).GetImage(), c.normal);
        EXPECT_EQ(CTreeItemRef(b, &other).GetImage(), c.normal);
        EXPECT_EQ(CTreeItemRef(a, &l.tree).GetSelectedImage(), 5);
    }
}

TEST(TreeItemImages, AnItemWhoseGroupWentKeepsNoGroup) {
    ListTree l(1);
    l.listNode->FillChildItems(kDefaultImage, true, 0);
    CTreeItemRef child = l.Child(0);
    delete l.Record(0)->GetChangeView(0, true);
    EXPECT_EQ(child.GetChangeView(), nullptr);
    EXPECT_TRUE(child.IsDisabled());
    child.UpdateImage(true);  // nothing to ask: no crash, image unchanged
    EXPECT_EQ(child.GetImage(), kDefaultImage - 1);
}

// Items of a check-box tree bound to cells: refresh shows bool cells as check marks and string
// cells as labels; commit writes them back.
TEST(CellBoundNode, ShowsAndCommitsItsCell) {
    BoundRecord b;
    CTestRec* r = b.r;
    CVxSpreadInfo& info = b.info;
    CVxMemoryTree tree;
    const char* names[] = {"bool", "text", "int"};
    std::vector<CTreeItemRef> items;
    for (int i = 0; i < 3; ++i) {
        items.emplace_back(tree.InsertItem(names[i], 0, 0, nullptr, TVI_ROOT, TVI_LAST), &tree);
        items.back().GetNode()->BindCell(&info, i, 0);
    }
    r->SetInt(1, kBool);
    r->SetString("fra posten", kText);
    EXPECT_TRUE(items[0].GetNode()->Refresh());
    EXPECT_TRUE(items[1].GetNode()->Refresh());
    EXPECT_FALSE(items[2].GetNode()->Refresh());
    EXPECT_TRUE(items[0].GetCheck());
    EXPECT_EQ(items[1].GetText(), "fra posten");
    EXPECT_EQ(items[2].GetText(), "int");

    items[0].SetCheck(false);
    items[1].SetText("fra treet");
    EXPECT_TRUE(items[0].GetNode()->Commit());
    EXPECT_TRUE(items[1].GetNode()->Commit());
    EXPECT_FALSE(items[2].GetNode()->Commit());
    EXPECT_EQ(r->m_bool, 0);
    EXPECT_EQ(r->m_text, "fra treet");

    // A notice about the bound cell shows it; one about another cell is not the node's.
    r->SetInt(1, kBool);
    CVxDataCell bound(r, kBool);
    CVxDataCell other(r, kLong);
    CVxTreeDestination sender(items[0].GetNode(), 0, 0);
    CVxUpdateData about{&bound, &sender}, aboutOther{&other, &sender};
    EXPECT_TRUE(items[0].GetNode()->OnCellChanged(about));
    EXPECT_TRUE(items[0].GetCheck());
    EXPECT_FALSE(items[0].GetNode()->OnCellChanged(aboutOther));
}

TEST(TreeItemRef, SearchesAndSubstitutes) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CVxMemoryTree tree;
    auto group = [&](int n, const char* form, bool selectable) {
        CVxChangeView* g = r->GetChangeView(n, false);
        g->SetFormView(form, selectable ? 0u : std::uint32_t{VX_GROUP_NOT_SELECTABLE});
        return g;
    };
    CVxChangeView* top = group(0, "CTop", true);
    CVxChangeView* off = group(1, "CForm", false);
    CVxChangeView* form = group(2, "CForm", true);
    CVxChangeView* lonely = group(3, "CLonely", false);
    const HTREEITEM root = tree.InsertItem("root", 0, 0, top, TVI_ROOT, TVI_LAST);
    const HTREEITEM a = tree.InsertItem("a", 0, 0, off, root, TVI_LAST);
    const HTREEITEM b = tree.InsertItem("b", 0, 0, lonely, root, TVI_LAST);
    const HTREEITEM b1 = tree.InsertItem("b1", 0, 0, form, b, TVI_LAST);
    const CTreeItemRef rootRef(root, &tree);
    EXPECT_EQ(rootRef.FindGroup(form).GetHandle(), b1);
    EXPECT_EQ(rootRef.FindNode(tree.GetItemNode(b)).GetHandle(), b);
    EXPECT_TRUE(CTreeItemRef(b1, &tree).IsDescendantOf(rootRef));
    EXPECT_TRUE(CTreeItemRef(a, &tree).IsBefore(CTreeItemRef(b1, &tree)));
    EXPECT_FALSE(CTreeItemRef(b1, &tree).IsBefore(CTreeItemRef(a, &tree)));
    // a is disabled: the first selectable item of the same form below its parent is b1.
    EXPECT_EQ(CTreeItemRef(a, &tree).GetSubstitute().GetHandle(), b1);
    // b has no such item: its parent stands in; the root has no parent and no substitute.
    EXPECT_EQ(CTreeItemRef(b, &tree).GetSubstitute().GetHandle(), root);
    EXPECT_EQ(CTreeItemRef(b1, &tree).GetSubstitute().GetHandle(), b1);
    off->SetFlags(0, false);
    top->SetFlags(VX_GROUP_NOT_SELECTABLE, false);
    EXPECT_TRUE(rootRef.GetSubstitute().IsNull());
}

}  // namespace
