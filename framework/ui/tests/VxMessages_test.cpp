// The message protocol: posted messages, host queries, refresh locks.
#include <gtest/gtest.h>

#include <memory>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/ui/VxHost.h"

namespace {

// Records what the queue delivers. A posted message arrives through OnPostedMessage with its
// payload, not through OnMessage, which answers 0 and records nothing.
struct Target : CVxMessageTarget {
    LRESULT OnMessage(unsigned, WPARAM, LPARAM) override { return 0; }
    void OnPostedMessage(unsigned message, WPARAM wParam, std::any& payload) override {
        delivered.push_back(message);
        lastWParam = wParam;
        // The pointer form of any_cast gives null for an empty payload or one of another type, so
        // a message posted without one leaves lastPayload as it was instead of throwing.
        if (auto* p = std::any_cast<std::shared_ptr<int>>(&payload)) lastPayload = **p;
    }
    std::vector<unsigned> delivered;
    WPARAM lastWParam = 0;
    int lastPayload = 0;
};

TEST(PostedMessages, DeliveredInOrderAndDroppedWithTheirTarget) {
    // The queue is shared by the whole program, so messages left in it are delivered first;
    // otherwise the count of 3 below could be off.
    while (DispatchPostedMessage()) {
    }
    auto payload = std::make_shared<int>(7);
    std::weak_ptr<int> watch = payload;
    Target kept;
    {
        Target gone;
        // Moved, so that the queued message holds the only strong reference: a copy kept here
        // would hold the payload alive and watch could not expire.
        gone.PostToSelf(WM_VX_DEFERREDDRAW, 0, std::move(payload));
        kept.PostToSelf(WM_VX_DEFERREDSELECT, 42);
        kept.PostToSelf(WM_VX_DEFERREDDRAW, 0, std::make_shared<int>(9));
        EXPECT_EQ(PostedMessageCount(), 3u);
    }
    EXPECT_TRUE(watch.expired());  // the payload of a message to a gone target is freed at once
    ASSERT_TRUE(DispatchPostedMessage());
    EXPECT_EQ(kept.delivered, (std::vector<unsigned>{WM_VX_DEFERREDSELECT}));
    EXPECT_EQ(kept.lastWParam, 42u);  // an identifier, not a pointer, travels
    ASSERT_TRUE(DispatchPostedMessage());
    EXPECT_EQ(kept.lastPayload, 9);
    EXPECT_FALSE(DispatchPostedMessage());
}

// A control with scripted answers: commitAnswer for a commit, where 0 agrees and 1 makes
// CommitAllControls fail, and 1 for a refresh.
struct Control : CVxMessageTarget {
    explicit Control(LRESULT commit = 0) : commitAnswer(commit) {}
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM) override {
        received.push_back(message);
        if (message == WM_VX_COMMIT) return commitAnswer;
        // With a host set, the control's answer is the host's answer to the nested question;
        // without one it is 0, valid.
        if (message == WM_VX_VALIDATE)
            return host != nullptr ? host->OnMessage(WM_VX_VALIDATE, 0, SenderArg::Pack(this)) : 0;
        return message == WM_VX_REFRESH ? 1 : 0;
    }
    LRESULT commitAnswer;
    CVxHost* host = nullptr;  // asks again while validating
    std::vector<unsigned> received;
};

TEST(HostFlags, QueriesAnswerTheFlags) {
    CVxHost host;
    struct Case {
        unsigned flag;
        unsigned query;
    };
    const Case cases[] = {{VX_HOST_COMMITTED, WM_VX_ISCOMMITTED},
                          {VX_HOST_VALIDATING, WM_VX_ISVALIDATING},
                          {VX_HOST_WRITEBLOCKED, WM_VX_ISWRITEBLOCKED},
                          {VX_HOST_BUSY, WM_VX_ISBUSY}};
    for (const Case& c : cases) {
        EXPECT_EQ(host.OnMessage(c.query, 0, 0), 0) << c.query;
        host.SetFlag(c.flag, true);
        EXPECT_EQ(host.OnMessage(c.query, 0, 0), 1) << c.query;
        host.SetFlag(c.flag, false);
    }
    // The flag follows wParam, 1 setting it and 0 clearing it.
    host.OnMessage(WM_VX_COMMITTED, 1, 0);
    EXPECT_EQ(host.OnMessage(WM_VX_ISCOMMITTED, 0, 0), 1);
    host.OnMessage(WM_VX_COMMITTED, 0, 0);
    EXPECT_EQ(host.OnMessage(WM_VX_ISCOMMITTED, 0, 0), 0);
    // Cell states accumulate: 2 and then 4 give 6, the later one not replacing the earlier.
    host.OnMessage(WM_VX_CELLSTATE, 2, 0);
    host.OnMessage(WM_VX_CELLSTATE, 4, 0);
    EXPECT_EQ(host.GetStatusMasks(), 6);
    EXPECT_EQ(host.OnMessage(WM_VX_BADKEY, 0, 0), 1);
    EXPECT_EQ(host.GetBeeps(), 1);
}

TEST(HostFlags, CommitAllSumsTheAnswersAndValidationIsGuarded) {
    CVxHost host;
    Control ok, bad(1);
    host.AddControl(&ok);
    host.AddControl(&bad);
    // The answers 0 and 1 sum to 1, so the commit fails; once the refusing control is removed the
    // sum is 0 and it succeeds.
    EXPECT_FALSE(host.CommitAllControls());
    host.RemoveControl(&bad);
    EXPECT_TRUE(host.CommitAllControls());
    EXPECT_EQ(host.OnMessage(WM_VX_ISBUSY, 0, 0), 0);
    // One control is left in the host, so the sum is its single 1.
    EXPECT_EQ(host.SendToAllControls(WM_VX_REFRESH, 0, 0), 1);
    // A control that asks again while it is being validated is answered invalid at once.
    Control nested;
    nested.host = &host;
    // The inner question meets the validating flag already set, and its answer 1 comes back
    // through the control as the outer result. The flag must be down again afterwards.
    EXPECT_EQ(host.ValidateControl(&nested), 1);
    EXPECT_EQ(host.OnMessage(WM_VX_ISVALIDATING, 0, 0), 0);
}

TEST(RefreshLocks, KindMasksAndCalculationBrackets) {
    CVxRefreshLock grid(VX_UPDATE_GRIDS), tree(VX_UPDATE_DATA);
    grid.Handle(WM_VX_BEGINUPDATE, VX_UPDATE_DATA);
    tree.Handle(WM_VX_BEGINUPDATE, VX_UPDATE_DATA);
    EXPECT_FALSE(grid.IsLocked());  // mask 8 does not pause a grid
    EXPECT_TRUE(tree.IsLocked());
    grid.Handle(WM_VX_BEGINUPDATE, 0);  // mask 0 pauses every kind
    EXPECT_TRUE(grid.IsLocked());
    grid.Handle(WM_VX_CALCSTART, 0);
    EXPECT_EQ(grid.GetCount(), 2);
    EXPECT_FALSE(grid.Handle(WM_VX_ENDUPDATE, 0));
    EXPECT_TRUE(grid.Handle(WM_VX_CALCEND, 0));     // back to 0: refresh once
    EXPECT_FALSE(grid.Handle(WM_VX_ENDUPDATE, 0));  // never below 0
    EXPECT_EQ(grid.GetCount(), 0);
    // Masks match by a shared bit, not by equality: 12 contains the tree's 8, so its count goes
    // from 1 to 0 and a refresh is due.
    EXPECT_TRUE(tree.Handle(WM_VX_ENDUPDATE, 12));
}

}  // namespace
