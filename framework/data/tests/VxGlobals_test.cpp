// The program-wide state of the data model.
#include "framework/data/VxGlobals.h"

#include <gtest/gtest.h>

#include "framework/data/tests/test_records.h"
#include "platform/exceptions.h"

namespace {

// Checks the shared state that the data model reads everywhere: the current operation code, the
// calculation progress hook with its cancel flag, and the notification switch. A scope object sets
// the operation code and puts the former one back when it ends, also when scopes nest or an
// exception passes. Because this state outlives a test, the hook is unregistered again at the end
// of its test.
TEST(OperationScope, SetsAndRestoresNested) {
    ASSERT_EQ(CurrentOperationCode, VXOP_NORMAL);
    {
        CVxOperationScope opening(VXOP_OPENING);
        EXPECT_EQ(CurrentOperationCode, VXOP_OPENING);
        {
            CVxOperationScope undo(VXOP_UNDO);
            EXPECT_EQ(CurrentOperationCode, VXOP_UNDO);
        }
        EXPECT_EQ(CurrentOperationCode, VXOP_OPENING);
    }
    EXPECT_EQ(CurrentOperationCode, VXOP_NORMAL);
}

TEST(OperationScope, RestoresWhenAnExceptionPasses) {
    try {
        CVxOperationScope saving(VXOP_SAVING);
        throw CUserException();
    } catch (const CUserException&) {
    }
    EXPECT_EQ(CurrentOperationCode, VXOP_NORMAL);
}

class CountingProgress : public CVxCalculationProgress {
public:
    void PumpOneMessage() override {
        ++pumped;
        if (pumped == cancelAt) CalculationCancelled = true;
    }
    int pumped = 0;
    // The count is raised before it is compared, so it starts at 1 and -1 means no cancelling.
    int cancelAt = -1;
};

TEST(CalculationProgressHook, PumpsOncePerWriteAndThrowsAfterCancel) {
    PumpCalculationProgress();  // no calculation: nothing happens
    CountingProgress progress;
    progress.cancelAt = 3;
    CalculationCancelled = true;  // a stale flag is cleared on registration
    SetCalculationProgress(&progress);
    EXPECT_FALSE(CalculationCancelled);
    PumpCalculationProgress();
    PumpCalculationProgress();
    // The third pump sets the cancel flag and the same call throws, so the count still reaches 3.
    EXPECT_THROW(PumpCalculationProgress(), CUserException);
    EXPECT_EQ(progress.pumped, 3);
    SetCalculationProgress(nullptr);
    EXPECT_FALSE(CalculationCancelled);
    PumpCalculationProgress();
    EXPECT_EQ(progress.pumped, 3);
}

TEST(Notifications, OnByDefaultSoAWriteMarksTheDocumentAndAnInsertIsTold) {
    ASSERT_TRUE(NotificationsEnabled);
    TestDocument t;
    CTestSpreadInfo grid{"grid"};
    t.A().AddSpreadInfo(&grid);
    t.doc.SetModifiedFlag(false);
    TestLog::Clear();
    CTestRec* r = t.Add(t.A());
    EXPECT_TRUE(t.doc.IsModified());
    ASSERT_FALSE(TestLog::Lines().empty());
    EXPECT_EQ(TestLog::Lines().front(), "grid inserted row 0 kind 1");
    t.doc.SetModifiedFlag(false);
    r->SetInt(5, kInt);
    EXPECT_TRUE(t.doc.IsModified());
    // The grid is declared after the document and is destroyed before it, so it must leave the
    // list while it still exists.
    t.A().RemoveSpreadInfo(&grid);
}

}  // namespace
