// Data groups: the group tree, images reaching the displaying nodes, selectability, clipboard
// permissions, and who deletes a group (each exactly once, whichever owner goes first).
#include "framework/data/VxChangeView.h"

#include <gtest/gtest.h>

#include "framework/data/VxDataSource.h"
#include "framework/data/tests/test_records.h"
#include "platform/clipboard.h"

namespace {

// A source whose answers the test sets.
struct Source : CVxDataSource {
    // Copying and cutting start refused and selecting allowed, so a test sets only the answers
    // that matter to it.
    bool copy = false, cut = false, selectable = true;
    bool CanCopy() const override { return copy; }
    bool CanCut() const override { return cut; }
    bool IsNodeSelectable(CVxChangeView*) override { return selectable; }
};

// A displaying node that logs what its group asks of it.
struct Node : CVxDisplayingNode {
    void OnGroupDestroyed() override { forgotten = true; }
    // Set to true, this marks a node on its way out; UpdateNodeImages must then pass it over.
    bool IsDeleting() const override { return deleting; }
    void SetItemImages(int n, int s) override { images.push_back({n, s}); }
    void UpdateItemImage(bool withAncestors) override { updates.push_back(withAncestors); }
    bool forgotten = false, deleting = false;
    std::vector<std::pair<int, int>> images;
    std::vector<bool> updates;
};

// The children of a group, first to last, checked against the links back.
std::vector<CVxChangeView*> Children(const CVxChangeView* g) {
    std::vector<CVxChangeView*> out;
    CVxChangeView* prev = nullptr;
    // Walks the forward links and checks each child's back link against the child visited just
    // before it, so a list mended in one direction only is caught.
    for (CVxChangeView* c = g->GetFirstChild(); c != nullptr; c = c->GetNextSibling()) {
        EXPECT_EQ(c->GetParent(), g);
        EXPECT_EQ(c->GetPrevSibling(), prev);
        out.push_back(c);
        prev = c;
    }
    // The last child must be the one the walk ended on, or null for a group without children.
    EXPECT_EQ(g->GetLastChild(), prev);
    return out;
}

// A root with children a, b and a grandchild a1 under a; groups of one source, so the source's
// destructor deletes every one that is left.
struct GroupTree {
    Source source;
    // With false as second argument GetChangeView makes the group if need be; with true it only
    // looks it up, which the tests use to see whether a group still exists.
    CVxChangeView* root = source.GetChangeView(0, false);
    CVxChangeView* a = source.GetChangeView(1, false);
    CVxChangeView* b = source.GetChangeView(2, false);
    CVxChangeView* a1 = source.GetChangeView(3, false);
    CVxChangeView* x = source.GetChangeView(4, false);  // the one inserted
    // x is left out of the tree on purpose; until a test inserts it, it has no parent.
    GroupTree() {
        root->InsertChild(a, nullptr);
        root->InsertChild(b, nullptr);
        a->InsertChild(a1, nullptr);
    }
};

TEST(ChangeView, InsertChildPlacesTheChild) {
    struct Case {
        const char* name;
        int after;  // 0 the root itself (first), -1 null (last), 3 after a1 (below a), 9 foreign
        bool linked;
        int parent;  // 0 root, 1 a
        int position;
    };
    // The new child becomes the next sibling of the group named in after, under that group's own
    // parent. Inserting x through root after a1 therefore puts it under a at position 1, while
    // null appends it to root at position 2, behind a and b.
    const Case cases[] = {
        {"first", 0, true, 0, 0},
        {"last", -1, true, 0, 2},
        {"after a descendant", 3, true, 1, 1},
        {"after a group not below", 9, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupTree t;
        Source other;
        // foreign belongs to another source and has no link to this tree, so it cannot name a
        // place below root.
        CVxChangeView* foreign = other.GetChangeView(0, false);
        CVxChangeView* after = c.after == 0    ? t.root
                               : c.after == -1 ? nullptr
                               : c.after == 3  ? t.a1
                                               : foreign;
        EXPECT_EQ(t.root->InsertChild(t.x, after), c.linked);
        // A refused insert has to leave everything as it was: x without a parent and both child
        // lists unchanged.
        if (!c.linked) {
            EXPECT_EQ(t.x->GetParent(), nullptr);
            EXPECT_EQ(Children(t.root), (std::vector<CVxChangeView*>{t.a, t.b}));
            EXPECT_EQ(Children(t.a), (std::vector<CVxChangeView*>{t.a1}));
            continue;
        }
        CVxChangeView* parent = c.parent == 0 ? t.root : t.a;
        EXPECT_EQ(t.x->GetParent(), parent);
        const auto children = Children(parent);
        // Stops the test before the subscript below if the list is too short.
        ASSERT_LT(c.position, static_cast<int>(children.size()));
        EXPECT_EQ(children[static_cast<std::size_t>(c.position)], t.x);
        EXPECT_EQ(t.x->GetRoot(), t.root);
    }
}

TEST(ChangeView, RemoveDescendantOwningKeepingAndNotBelow) {
    {
        SCOPED_TRACE("owning root: the group and its children are deleted");
        GroupTree t;
        t.root->SetOwnsDescendants(true);
        EXPECT_TRUE(t.root->RemoveDescendant(t.a));
        EXPECT_EQ(Children(t.root), (std::vector<CVxChangeView*>{t.b}));
        // A null lookup shows that the source has dropped its pointers to the deleted a and a1.
        // Without that its destructor would delete them a second time.
        EXPECT_EQ(t.source.GetChangeView(1, true), nullptr);
        EXPECT_EQ(t.source.GetChangeView(3, true), nullptr);
    }
    {
        SCOPED_TRACE("keep flag: only unlinked");
        GroupTree t;
        t.root->SetOwnsDescendants(true);
        t.root->SetKeep(true);
        EXPECT_TRUE(t.root->RemoveDescendant(t.a));
        EXPECT_EQ(Children(t.root), (std::vector<CVxChangeView*>{t.b}));
        // The keep flag wins over ownership: a is still known to the source and leaves with its
        // subtree whole, so a1 stays its child.
        EXPECT_EQ(t.source.GetChangeView(1, true), t.a);
        EXPECT_EQ(t.a->GetParent(), nullptr);
        EXPECT_EQ(Children(t.a), (std::vector<CVxChangeView*>{t.a1}));
    }
    {
        SCOPED_TRACE("not owning: unlinked, and its children from it");
        GroupTree t;
        EXPECT_TRUE(t.root->RemoveDescendant(t.a));
        EXPECT_EQ(Children(t.root), (std::vector<CVxChangeView*>{t.b}));
        EXPECT_EQ(t.a->GetParent(), nullptr);
        // Unlike the keep case, a is stripped of its own children here too. Both groups live on,
        // unlinked, until the source deletes them.
        EXPECT_EQ(t.a->GetFirstChild(), nullptr);
        EXPECT_EQ(t.a1->GetParent(), nullptr);
        EXPECT_EQ(t.source.GetChangeView(3, true), t.a1);
    }
    {
        SCOPED_TRACE("a group not below changes nothing");
        GroupTree t;
        t.root->SetOwnsDescendants(true);
        // Only groups below the one asked count: b is a sibling of a, and a is the parent of a1.
        // Both calls must fail without deleting anything, even though root owns its descendants.
        EXPECT_FALSE(t.a->RemoveDescendant(t.b));
        EXPECT_FALSE(t.a1->RemoveDescendant(t.a));
        EXPECT_EQ(Children(t.root), (std::vector<CVxChangeView*>{t.a, t.b}));
        EXPECT_EQ(Children(t.a), (std::vector<CVxChangeView*>{t.a1}));
    }
}

TEST(ChangeView, DestroyingAGroupRepairsTheLinksAndTellsItsNodes) {
    GroupTree t;
    t.root->InsertChild(t.x, nullptr);  // root: a, b, x
    Node node;
    t.b->AddNode(&node);
    // b sits between a and x, so its destructor must join those two to each other as well as leave
    // the source and tell its nodes.
    delete t.b;
    EXPECT_TRUE(node.forgotten);
    EXPECT_EQ(t.source.GetChangeView(2, true), nullptr);
    EXPECT_EQ(Children(t.root), (std::vector<CVxChangeView*>{t.a, t.x}));
    delete t.a;  // not owning: a1 stays, alone
    EXPECT_EQ(t.a1->GetParent(), nullptr);
    EXPECT_EQ(Children(t.root), (std::vector<CVxChangeView*>{t.x}));
}

// Each group is deleted exactly once whichever goes first: the sources that own them or the root
// of an owning group tree (the sanitizer build reports a double free or a leak).
TEST(ChangeView, EveryGroupIsDeletedOnceWhicheverOwnerGoesFirst) {
    for (const bool rootFirst : {true, false}) {
        SCOPED_TRACE(rootFirst ? "root first" : "sources first");
        // Two sources are used so that child and grandchild have two owners at once, childSource
        // that made them and the owning root in the other tree. Whichever goes first must make the
        // other forget them.
        auto rootSource = std::make_unique<Source>();
        auto childSource = std::make_unique<Source>();
        CVxChangeView* root = rootSource->GetChangeView(0, false);
        root->SetOwnsDescendants(true);
        CVxChangeView* child = childSource->GetChangeView(2, false);
        CVxChangeView* grandchild = childSource->GetChangeView(3, false);
        root->InsertChild(child, nullptr);
        child->InsertChild(grandchild, nullptr);
        auto loose = std::make_unique<CVxChangeView>();  // a group of no source
        root->InsertChild(loose.get(), nullptr);
        if (rootFirst) {
            loose.release();  // the owning root deletes it
            rootSource.reset();
            // Deleting rootSource deletes root, which takes its descendants along. The entries in
            // childSource must be empty by now, or the reset below would delete the groups again.
            EXPECT_EQ(childSource->GetChangeView(2, true), nullptr);
            EXPECT_EQ(childSource->GetChangeView(3, true), nullptr);
            childSource.reset();
        } else {
            childSource.reset();
            // The groups of childSource took themselves out of root's list as they died, so loose
            // has moved up to first child.
            EXPECT_EQ(root->GetFirstChild(), loose.get());
            // Here the test still owns loose. Deleting it unlinks it from root, which then has
            // nothing left to delete when its source goes.
            loose.reset();
            EXPECT_EQ(root->GetFirstChild(), nullptr);
            rootSource.reset();
        }
    }
}

TEST(ChangeView, SetImageReachesEveryDisplayingNodeOnceWhenChanged) {
    CVxChangeView g;
    Node n1, n2;
    g.AddNode(&n1);
    g.AddNode(&n2);
    g.AddNode(&n1);  // counted once
    EXPECT_EQ(g.GetNodeCount(), 2);
    EXPECT_EQ(g.GetImage(), -1);
    g.SetImage(5);
    // Setting the same image again must send nothing, which is why each node is expected to have
    // logged one pair only.
    g.SetImage(5);
    // SetImage(5) reaches a node as two numbers, first one less than the image and then the image
    // itself: 4 and 5.
    const std::vector<std::pair<int, int>> pair{{4, 5}};
    EXPECT_EQ(n1.images, pair);
    EXPECT_EQ(n2.images, pair);
    n2.deleting = true;
    g.UpdateNodeImages(true);
    EXPECT_EQ(n1.updates, std::vector<bool>{true});
    EXPECT_TRUE(n2.updates.empty());
    // The nodes are declared after g and so die before it. They must be removed first, because the
    // destructor of g calls OnGroupDestroyed on the nodes it still holds.
    g.RemoveNode(&n1);
    g.RemoveNode(&n2);
}

TEST(ChangeView, Selectability) {
    struct Case {
        const char* name;
        bool hasSource;
        std::uint32_t formFlags;
        bool sourceSays;
        bool selectable;
    };
    // A group is selectable only if it has a source, that source agrees and the form flag is not
    // set. Each failing row breaks just one of these conditions.
    const Case cases[] = {
        {"plain", true, 0, true, true},
        {"form flag 2", true, VX_GROUP_NOT_SELECTABLE, true, false},
        {"other form flags", true, 1 | 4, true, true},
        {"no source", false, 0, true, false},
        {"the source refuses", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Source s;
        s.selectable = c.sourceSays;
        CVxChangeView g;
        if (c.hasSource) g.SetDataSource(&s);
        g.SetFormView("CEmptyView", c.formFlags);
        EXPECT_EQ(g.IsSelectable(), c.selectable);
        g.SetDataSource(nullptr);
    }
}

TEST(ChangeView, WithoutClipboardFormatNothingCanBeCopiedCutOrPasted) {
    struct Case {
        const char* name;
        bool hasSource, hasFormat, copy, cut;
        bool canCopy, canCut, canPaste;
    };
    // Copying and cutting need both a format and the source's consent. Pasting goes with copying,
    // not cutting: the row that only copies can still paste. In the last row the source would
    // allow everything but is never attached, so all three answers are false.
    const Case cases[] = {
        {"no format, source allows", true, false, true, true, false, false, false},
        {"format, source allows", true, true, true, true, true, true, true},
        {"format, source copies only", true, true, true, false, true, false, true},
        {"format, no source", false, true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Source s;
        s.copy = c.copy;
        s.cut = c.cut;
        CVxChangeView g;
        if (c.hasSource) g.SetDataSource(&s);
        if (c.hasFormat) g.AddClipboardFormat(Clipboard().RegisterFormat("CF_VX_DATAGROUP"));
        EXPECT_EQ(g.CanCopy(), c.canCopy);
        EXPECT_EQ(g.CanCut(), c.canCut);
        EXPECT_EQ(g.CanPaste(), c.canPaste);
        g.SetDataSource(nullptr);
    }
}

TEST(ChangeView, FlagsAndGroupIndex) {
    Source s;
    CVxChangeView* g = s.GetChangeView(3, false);
    EXPECT_EQ(g->GetGroupIndex(), 3);
    CVxChangeView loose;
    // A group made without a source has no index in one and answers -1.
    EXPECT_EQ(loose.GetGroupIndex(), -1);
    g->SetTreeFlags(2, false);
    g->SetLabelEditable(true);
    // Label editing is bit 1 of the tree flags: 2 becomes 3 when it is switched on and 2 again
    // when it is off, with the other bit untouched.
    EXPECT_EQ(g->GetTreeFlags(), 3u);
    g->SetLabelEditable(false);
    EXPECT_EQ(g->GetTreeFlags(), 2u);
    g->SetFlags(2, false);
    // Passing true adds to the flags already set, so 2 and 8 give 10; the detail flags below
    // combine 0x20 and 1 to 0x21 in the same way.
    g->SetFlags(8, true);
    EXPECT_EQ(g->GetFlags(), 10u);
    g->SetDetailView("CKnuteOpplKBGrafFrame", 0x20);
    g->SetDetailFlags(1, true);
    EXPECT_EQ(g->GetDetailFlags(), 0x21u);
    EXPECT_EQ(g->GetDetailView(), "CKnuteOpplKBGrafFrame");
}

TEST(ChangeView, DataSourceDefaultsForTheTree) {
    Source s;
    CVxChangeView* g = s.GetChangeView(0, false);
    EXPECT_FALSE(s.CanCopyNode(g));
    EXPECT_FALSE(s.CanPasteNode(g));
    s.copy = true;
    EXPECT_TRUE(s.CanCopyNode(g));
    EXPECT_TRUE(s.CanPasteNode(g));  // as copying
    EXPECT_FALSE(s.CanCutNode(g));
    EXPECT_TRUE(s.IsNodeSelectable(g));
    // Source overrides neither clipboard data nor pasting, so these are the base class answers: no
    // data object made and nothing pasted, even while copying is allowed.
    EXPECT_EQ(s.CreateClipboardData(g), nullptr);
    CVxDataObject data;
    EXPECT_FALSE(s.PasteFrom(data));
}

TEST(ChangeView, RemovingAChildAsksTheParentsSource) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CVxChangeView* list = t.A().GetChangeView(0, false);
    // item is the group of the record r itself, so the source behind list can tell which record
    // its removal would concern.
    CVxChangeView* item = r->GetChangeView(0, false);
    list->InsertChild(item, nullptr);
    EXPECT_TRUE(list->CanRemoveChild(item));
    EXPECT_FALSE(list->CanRemoveChild(list));  // a list is no record
    CVxChangeView loose;
    // The same item is removable under list but not here: the answer comes from the source of the
    // group asked, not from the child's own.
    EXPECT_FALSE(loose.CanRemoveChild(item));  // no source to ask
}

}  // namespace
