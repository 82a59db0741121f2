// Data sources: bindings, data-group nodes, disconnecting.
#include <gtest/gtest.h>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/tests/test_records.h"

namespace {

// Runs data sources through the life of their ties to the views: column bindings, the spread infos
// those bindings bring along, and the indexed slots of change views. Most tests put records into
// list A of a TestDocument, change the ties on one record and read them back from it, or from the
// record they were moved to. Where the effect is a message rather than a state, it is read from
// TestLog, which has to be cleared first. The last test needs no document and counts OnDetached
// calls on a lone record.
TEST(DataSourceBindings, AddOnceRemoveAndMove) {
    TestDocument t;
    CTestRec* a = t.Add(t.A());
    CTestRec* b = t.Add(t.A());
    CTestSpreadInfo info("info");
    a->AddBinding(kInt, &info, 0);
    // Column, info and last argument all match the binding above, so nothing is added. The next
    // call differs in the last argument alone and does add, which makes the size 2.
    a->AddBindingOnce(kInt, &info, 0);
    a->AddBindingOnce(kInt, &info, 1);
    ASSERT_NE(a->FindColumnBindings(kInt), nullptr);
    EXPECT_EQ(a->FindColumnBindings(kInt)->size(), 2u);
    EXPECT_TRUE(a->HasBindingOf(&info));
    a->AddBinding(kText, &info, 2);
    a->MoveBindings(&info, b);
    EXPECT_FALSE(a->HasColumnBindings());
    EXPECT_FALSE(a->HasBindingOf(&info));
    EXPECT_EQ(b->FindColumnBindings(kInt)->size(), 2u);
    EXPECT_EQ(b->FindColumnBindings(kText)->size(), 1u);
    // No index is given, so both kInt bindings go at once, and the emptied column then answers
    // null instead of an empty list.
    b->RemoveBinding(kInt, &info);
    EXPECT_EQ(b->FindColumnBindings(kInt), nullptr);
    EXPECT_TRUE(b->HasBindingOf(&info));  // still bound through the text column
    b->RemoveBinding(kText, &info);
    EXPECT_FALSE(b->HasBindingOf(&info));
}

// A source that was never shown has no bindings, infos or groups, answers every question about
// them and can hand its (no) bindings on; the first binding gives it room for them.
TEST(DataSourceBindings, ASourceNeverShownAnswersEmpty) {
    TestDocument t;
    CTestRec* a = t.Add(t.A());
    CTestRec* b = t.Add(t.A());
    CTestSpreadInfo info("info");
    EXPECT_FALSE(a->HasColumnBindings());
    EXPECT_TRUE(a->GetSpreadInfos().empty());
    EXPECT_TRUE(a->GetChangeViews().empty());
    EXPECT_EQ(a->FindColumnBindings(kInt), nullptr);
    EXPECT_FALSE(a->HasBindingOf(&info));
    EXPECT_EQ(a->FindChangeView(nullptr), -1);
    EXPECT_EQ(a->GetChangeView(0, true), nullptr);
    a->RemoveBinding(kInt, &info);
    a->RemoveSpreadInfo(&info);
    a->DetachAllChangeViews(true);
    a->RefreshNodeImages(true);
    // With no bindings to hand on, the info itself still passes to b, so b has to drop it by hand
    // below.
    a->MoveBindings(&info, b);
    EXPECT_FALSE(b->HasColumnBindings());
    EXPECT_EQ(b->GetSpreadInfos(), std::vector<CVxSpreadInfo*>{&info});  // as the move always did
    b->RemoveSpreadInfo(&info);
    a->AddBinding(kInt, &info, 0);
    EXPECT_TRUE(a->HasColumnBindings());
    EXPECT_EQ(a->GetSpreadInfos(), std::vector<CVxSpreadInfo*>{&info});
    // Taking away the last binding of an info also takes the info off the source's list.
    a->RemoveBinding(kInt, &info);
    EXPECT_FALSE(a->HasColumnBindings());
    EXPECT_TRUE(a->GetSpreadInfos().empty());
}

TEST(DataSourceBindings, AGoingSourceTellsItsBindings) {
    TestDocument t;
    CTestRec* a = t.Add(t.A());
    CTestSpreadInfo info("info");
    a->AddBinding(kInt, &info, 0);
    TestLog::Clear();
    t.A().RemoveAtIndex(0, 0, nullptr);  // no action open: the record is deleted
    EXPECT_EQ(TestLog::Lines().front(), "can remove 0 flags 0x0");
    EXPECT_NE(std::find(TestLog::Lines().begin(), TestLog::Lines().end(), "info source deleted"),
              TestLog::Lines().end());
}

TEST(DataSourceNodes, GetChangeViewFillsGapsOnlyWhenAskedToCreate) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CVxChangeView* n0 = r->GetChangeView(0, false);
    CVxChangeView* n1 = r->GetChangeView(1, false);
    // True means look without creating: the list stays at 2 slots. The later call with false pads
    // slots 2 to 4 with null and puts the new node at 5, hence size 6.
    EXPECT_EQ(r->GetChangeView(5, true), nullptr);
    EXPECT_EQ(r->GetChangeViews().size(), 2u);
    CVxChangeView* n5 = r->GetChangeView(5, false);
    ASSERT_EQ(r->GetChangeViews().size(), 6u);
    EXPECT_EQ(r->GetChangeViews()[3], nullptr);
    EXPECT_EQ(n5->GetDataSource(), r);
    EXPECT_EQ(r->GetChangeView(1, true), n1);
    EXPECT_EQ(r->FindChangeView(n5), 5);
    CTestRec* other = t.Add(t.A());
    // Nodes keep their index in the move and point to the new source afterwards.
    r->MoveChangeViewsTo(other);
    EXPECT_EQ(other->GetChangeView(5, true), n5);
    EXPECT_EQ(n5->GetDataSource(), other);
    EXPECT_EQ(r->GetChangeView(0, true), nullptr);
    delete n1;  // a node that goes away leaves its slot empty
    EXPECT_EQ(other->GetChangeView(1, true), nullptr);
    other->DetachAllChangeViews(true);
    (void)n0;
}

class CDetachCounter : public CTestRec {
public:
    void OnDetached(bool closingOrUndoing) override {
        ++detached;
        lastFlag = closingOrUndoing;
    }
    int detached = 0;
    bool lastFlag = false;
};

TEST(DataSourceDisconnect, OnceUntilAttachedAgain) {
    CDetachCounter r;
    r.Disconnect();
    r.Disconnect();
    EXPECT_EQ(r.detached, 1);
    EXPECT_FALSE(r.lastFlag);
    r.OnAttached(false);
    {
        // The flag handed to OnDetached follows the current operation: false under normal work
        // above, true inside this closing scope.
        CVxOperationScope closing(VXOP_CLOSING);
        r.Disconnect();
    }
    EXPECT_EQ(r.detached, 2);
    EXPECT_TRUE(r.lastFlag);
}

}  // namespace
