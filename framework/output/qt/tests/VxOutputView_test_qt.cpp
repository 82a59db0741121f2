// The output view: its binding to the run record and a list, the data-group answer, and the
// messages after which it paints again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "framework/data/VxMessageIds.h"
#include "framework/data/VxSpreadInfo.h"
#include "framework/data/tests/test_records.h"
#include "framework/output/qt/VxOutputView.h"

namespace {

// Checks that an output view passes its run record and list on to its spread info, and that data
// and repaint messages make it paint. Painting is replaced by a counter, so the second test sees a
// repaint without looking at pixels.
class CCountingOutputView : public CVxOutputView {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(VxOutputView, BindsToTheRunRecordAndAList) {
    TestDocument t;
    CVxOutputView view;
    EXPECT_EQ(view.GetSpreadInfo(), nullptr);
    view.CreateSpreadInfo(t.run, &t.A());
    ASSERT_NE(view.GetSpreadInfo(), nullptr);
    EXPECT_EQ(view.GetSpreadInfo()->GetRootSource(), t.run);
    EXPECT_EQ(view.GetSpreadInfo()->GetMainSource(), &t.A());
    view.BindColumn(kFloat, 0);
    CTestRec* record = t.Add(t.A());
    record->SetFloat(2.5f, kFloat);
    // Starts at a value that is no column, so the kFloat found afterwards must come from the call:
    // column 0 was bound to that field.
    int column = -1;
    EXPECT_EQ(view.GetSpreadInfo()->GetCellRecord(0, 0, column), record);
    EXPECT_EQ(column, kFloat);
    EXPECT_EQ(view.ShowDataGroup(nullptr), 1);
}

TEST(VxOutputView, DataNoticesAndRepaintMessagesPaintAgain) {
    const unsigned repainting[] = {WM_VX_DATACHANGED, WM_VX_ROWSINSERTED, WM_VX_ROWSREMOVED,
                                   WM_VX_DATAREDRAW,  WM_VX_COMMITTED,    WM_VX_REPAINT};
    CCountingOutputView view;
    view.resize(100, 100);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    for (unsigned message : repainting) {
        // Paints still pending from showing the window or from the previous message are handled
        // first, or they would be counted for this one.
        QApplication::processEvents();
        const int before = view.paints;
        EXPECT_EQ(view.OnMessage(message, 1, 0), 0) << message;
        QApplication::processEvents();
        EXPECT_GT(view.paints, before) << std::hex << message;
    }
}

}  // namespace
