// Controls bound to cells: registration, their own writes, notices about their cell, the grid
// column destination.
#include "framework/ui/VxControlSource.h"

#include <gtest/gtest.h>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/tests/test_records.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/VxWndDestination.h"

namespace {

// A control that shows a value and logs the messages it gets.
struct Edit : CVxMessageTarget {
    // Every message is logged first, and the row is taken from the notice even without a source,
    // which the grid test relies on. With a source set, the notice is handed to it and its result
    // is returned.
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM lParam) override {
        messages.push_back(message);
        if (message == WM_VX_DATACHANGED) lastRow = UpdateDataArg::Unpack(lParam)->cell->GetRow();
        if (message == WM_VX_DATACHANGED && source != nullptr) {
            const CVxUpdateData* data = UpdateDataArg::Unpack(lParam);
            // The callback runs only if the source finds that the notice concerns its cell. A
            // missing record or a failed read empties the control.
            return source->HandleDataChanged(*data->cell, [&](bool hasRecord) {
                int v = 0;
                shown = hasRecord && source->GetInt(v) ? std::to_string(v) : "";
            });
        }
        return 0;
    }
    std::vector<unsigned> messages;
    // Set by the tests after construction, because the source itself needs the control's address
    // first. Until then notices are only logged.
    CVxControlSource* source = nullptr;
    // Differs from the empty text, so a control that was never refreshed can be told from one that
    // was emptied.
    std::string shown = "-";
    int lastRow = -99;
};

// Logs each message and still passes it on, so the base host keeps its status masks and committed
// state.
struct Host : CVxHost {
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override {
        messages.push_back(message);
        return CVxHost::OnMessage(message, wParam, lParam);
    }
    std::vector<unsigned> messages;
};

// A record in list A with value 5 links to one in list B with value 8. Column 0 shows the record's
// own value, column 1 the linked record's value through the link, and column 2 a cell whose status
// mask is not zero. The main source is left unset: a test has to set it before creating a control
// source that should register.
struct Form {
    TestDocument t;
    CTestRec* r;
    CTestRec* target;
    CVxSpreadInfo info;
    Host host;
    Form() {
        r = t.Add(t.A(), 5);
        target = t.Add(t.B(), 8);
        r->SetLink(target, kLink);
        info.SetRootSource(t.run);
        info.MapColumn(0, kLast);
        info.MapColumn(1, kLink, kLast, &t.B());
        info.MapColumn(2, kUtil);
    }
};

// Even unregistered, the source has made the host the window of the column info.
TEST(ControlSource, WithoutMainSourceNothingIsRegistered) {
    Form f;
    Edit edit;
    CVxControlSource source(&f.info, 0, 0, &edit, &f.host);
    EXPECT_FALSE(source.IsRegistered());
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.info.GetWindow(), &f.host);
}

TEST(ControlSource, RegistersAndReportsTheStatusMaskEvenWhenZero) {
    Form f;
    f.info.SetMainSource(f.r);
    Edit plain, result;
    CVxControlSource a(&f.info, 0, 0, &plain, &f.host);
    EXPECT_TRUE(a.IsRegistered());
    // The mask of column 0 is 0, yet the host still gets its one message.
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0], WM_VX_CELLSTATE);
    EXPECT_EQ(f.host.GetStatusMasks(), 0);
    CVxControlSource b(&f.info, 2, 0, &result, &f.host);
    EXPECT_EQ(f.host.GetStatusMasks(), 2);
}

TEST(ControlSource, OwnWriteNotEchoedOthersShownAndHostTold) {
    Form f;
    f.info.SetMainSource(f.r);
    Edit edit, linked;
    CVxControlSource source(&f.info, 0, 0, &edit, &f.host);
    CVxControlSource linkSource(&f.info, 1, 0, &linked, &f.host);
    edit.source = &source;
    linked.source = &linkSource;
    // Drops the messages that registration sent to the host.
    f.host.messages.clear();
    // The control's own write: it is refreshed once as the sender (to show the value as stored)
    // and not again through its binding.
    source.SetInt(42, 0x3800 | 0x10000, source.GetInstalledDestination());
    // The value is in the record at once, and the count of one shows that the binding did not
    // deliver the notice a second time.
    EXPECT_EQ(f.r->GetInt(kLast), 42);
    EXPECT_EQ(std::count(edit.messages.begin(), edit.messages.end(), WM_VX_DATACHANGED), 1);
    // A write from elsewhere is shown, and the host hears that a value was committed.
    f.r->ChangeInt(43, 0, nullptr, kLast);
    // This write names no sender, so the control is reached through its binding.
    EXPECT_EQ(edit.shown, "43");
    EXPECT_EQ(f.host.OnMessage(WM_VX_ISCOMMITTED, 0, 0), 1);
    // Re-pointing the link reaches the linked control: it shows its cell again, or empties.
    f.r->ChangeLink(nullptr, 0, nullptr, kLink);
    // Nothing changed in the target record itself; the control reacts to the link alone and goes
    // back to 8 when the target is linked again.
    EXPECT_EQ(linked.shown, "");
    f.r->ChangeLink(f.target, 0, nullptr, kLink);
    EXPECT_EQ(linked.shown, "8");
    // While the host commits all its controls, notices are ignored.
    f.host.SetFlag(VX_HOST_BUSY, true);
    f.r->ChangeInt(44, 0, nullptr, kLast);
    // The record now holds 44, but the control keeps showing the last value it was told about.
    EXPECT_EQ(edit.shown, "43");
    f.host.SetFlag(VX_HOST_BUSY, false);
}

TEST(ControlSource, NoticeAboutAnotherRecordStillTellsTheHost) {
    Form f;
    f.info.SetMainSource(f.r);
    Edit edit;
    CVxControlSource source(&f.info, 0, 0, &edit, &f.host);
    edit.source = &source;
    CVxDataCell other(f.target, kLast);
    // The cell has the same column but belongs to the target record. The callback is therefore
    // skipped and "-" stays, while the result is still 1 and the host still notes a commit.
    EXPECT_EQ(source.HandleDataChanged(other, [&](bool) { edit.shown = "changed"; }), 1);
    EXPECT_EQ(edit.shown, "-");
    EXPECT_EQ(f.host.OnMessage(WM_VX_ISCOMMITTED, 0, 0), 1);
}

// Destroying a source must clear the receiver from the column and the binding from the record, but
// keep the column mapped. It may do so only while the column still holds the receiver that this
// source installed.
TEST(ControlSource, DestroyedSourceTakesOnlyItsOwnReceiver) {
    Form f;
    f.info.SetMainSource(f.r);
    Edit a;
    {
        // The inner scope ends the source before the checks below.
        CVxControlSource source(&f.info, 0, 0, &a, &f.host);
        ASSERT_NE(f.info.FindColumn(0)->m_pDestination, nullptr);
    }
    ASSERT_NE(f.info.FindColumn(0), nullptr);  // the column stays mapped
    EXPECT_EQ(f.info.FindColumn(0)->m_pDestination, nullptr);
    EXPECT_EQ(f.r->FindColumnBindings(kLast), nullptr);
    // A second control that bound the column after the first keeps its receiver.
    Edit b, c;
    auto first = std::make_unique<CVxControlSource>(&f.info, 0, 0, &b, &f.host);
    // Replaces the receiver that first installed, so first must leave the column alone when it
    // goes.
    f.info.SetColumnDestination(0, std::make_unique<CVxWndDestination>(&c, 0));
    first.reset();
    ASSERT_NE(f.info.FindColumn(0)->m_pDestination, nullptr);
    EXPECT_EQ(f.info.FindColumn(0)->m_pDestination->GetTarget(), &c);
}

// Being registered does not imply having a receiver: the column destination stays null for a tree
// item's source.
TEST(ControlSource, TreeItemsInstallNoReceiver) {
    Form f;
    f.info.SetMainSource(f.r);
    Edit tree;
    CVxTreeNodeSource source(&f.info, 0, 0, &tree, &f.host);
    EXPECT_TRUE(source.IsRegistered());
    EXPECT_EQ(f.info.FindColumn(0)->m_pDestination, nullptr);
}

TEST(ControlSource, GridColumnDestinationRewritesTheRow) {
    Form f;
    f.t.Add(f.t.A(), 6);
    CVxSpreadInfo grid;
    grid.SetRootSource(f.t.run);
    grid.SetMainSource(&f.t.A());
    grid.MapColumn(0, kLast);
    Edit gridWindow;
    grid.SetColumnDestination(0, std::make_unique<CVxSpreadDestination>(&gridWindow, 0, -1));
    // The record is at index 1 of the list but the cell claims row 7. The destination looks the
    // row up again before the window gets the notice, so the window sees 1.
    CVxDataCell cell(f.t.A().GetAt(1), kLast, 7);  // a stale row
    grid.NotifyCellChanged(0, cell, nullptr);
    EXPECT_EQ(gridWindow.lastRow, 1);  // found again from the record's place
    ASSERT_FALSE(gridWindow.messages.empty());
    EXPECT_EQ(gridWindow.messages.back(), WM_VX_DATACHANGED);
}

// The refresh flag works once: the first call sends the refresh ahead of the value notice and
// clears the flag, so the second sends the value notice alone.
TEST(ControlSource, AfterCommitHints) {
    Form f;
    f.info.SetMainSource(f.r);
    Edit edit;
    CVxControlSource source(&f.info, 0, 0, &edit, &f.host);
    // Clears what setting up the form and the source may have sent, so that only the hints are
    // compared.
    f.t.view.m_messages.clear();
    f.info.SetRefreshFlag(true);
    source.NotifyAfterCommit();
    EXPECT_EQ(f.t.view.m_messages, (std::vector<unsigned>{WM_VX_REFRESH, WM_VX_VALUEWRITTEN}));
    EXPECT_FALSE(f.info.GetRefreshFlag());
    f.t.view.m_messages.clear();
    source.NotifyAfterCommit();
    EXPECT_EQ(f.t.view.m_messages, (std::vector<unsigned>{WM_VX_VALUEWRITTEN}));
}

}  // namespace
