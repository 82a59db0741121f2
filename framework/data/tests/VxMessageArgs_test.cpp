// The pointers in message parameters: a control given to the views as a hint object reaches them
// as its message target, wherever that part lies in the control's object, const or not; no object
// reaches them as 0.
#include "framework/data/VxMessageArgs.h"

#include <gtest/gtest.h>

#include "framework/data/VxDocument.h"
#include "framework/data/VxMessageIds.h"

namespace {

// A view that keeps the lParam of the last hint it heard.
struct HintView : CVxMessageTarget {
    LRESULT OnMessage(unsigned, WPARAM, LPARAM lParam) override {
        last = lParam;
        return 0;
    }
    LPARAM last = -1;
};

// A control whose message-target part does not begin the object, as when a toolkit's widget
// class comes first among its bases.
struct Painted {
    virtual ~Painted() = default;
    int colour = 0;
};
struct Control : Painted, CVxMessageTarget {
    LRESULT OnMessage(unsigned, WPARAM, LPARAM) override { return 0; }
};

TEST(VxMessageArgs, AControlAsHintObjectReachesTheViewsAsItsMessageTarget) {
    Control control;
    CVxMessageTarget* target = &control;
    ASSERT_NE(static_cast<const void*>(target), static_cast<const void*>(&control));
    CVxDocument doc;
    HintView view;
    doc.AddView(&view);

    doc.UpdateAllViews(nullptr, WM_VX_COMMITTED, &control);
    EXPECT_EQ(SenderArg::Unpack(view.last), target);
    const Control& shown = control;
    doc.UpdateAllViews(nullptr, WM_VX_REFRESH, &shown);
    EXPECT_EQ(SenderArg::Unpack(view.last), target);
    // Any other object arrives as itself.
    doc.UpdateAllViews(nullptr, WM_VX_DATAREDRAW, &control.colour);
    EXPECT_EQ(HintObjectArg::Unpack(view.last), &control.colour);
    doc.UpdateAllViews(nullptr, WM_VX_DATAREDRAW, nullptr);
    EXPECT_EQ(view.last, 0);
    EXPECT_EQ(SenderArg::Unpack(view.last), nullptr);
    doc.RemoveView(&view);
}

}  // namespace
