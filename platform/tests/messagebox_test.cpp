// The scripted message box that tests use in place of the real one.
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include "platform/strings.h"

namespace {

TEST(ScriptedMessageBox, AnswersFromTheQueueThenWithTheFirstButton) {
    CScriptedMessageBox box;
    box.QueueAnswer(IDNO);
    box.QueueAnswer(IDCANCEL);
    EXPECT_EQ(VxMessageBox("a", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(VxMessageBox("b", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(VxMessageBox("c", MB_YESNO), IDYES);
    EXPECT_EQ(VxMessageBoxId(27368, MB_OK | MB_ICONSTOP), IDOK);
    ASSERT_EQ(box.Calls().size(), 4u);
    EXPECT_EQ(box.Calls()[0].text, "a");
    EXPECT_EQ(box.Calls()[0].type, unsigned{MB_YESNO | MB_ICONQUESTION});
    EXPECT_EQ(box.Calls()[2].answer, IDYES);
    EXPECT_EQ(box.Calls()[3].text, "Dette er ikke en K-VERK fil.");
}

TEST(ScriptedMessageBox, NestedBoxesRestoreTheOuterOne) {
    CScriptedMessageBox outer;
    {
        CScriptedMessageBox inner;
        VxMessageBox("inner");
        EXPECT_EQ(inner.Calls().size(), 1u);
    }
    VxMessageBox("outer");
    ASSERT_EQ(outer.Calls().size(), 1u);
    EXPECT_EQ(outer.Calls()[0].text, "outer");
}

}  // namespace
