// The span-force summary grid: an opened row selects the data group of the span's force record
// of the combination, or of the span when that fails; the header row opens nothing.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/NodeListControlFeltKreft.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/qt/forms/VxDataGroupFrame.h"
#include "framework/ui/tests/FakeSpreadSheet.h"
#include "statics/BeamResultInfos.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

// Selects what it is allowed to; records every request.
class FakeFrame : public CVxDataGroupFrame {
public:
    bool SelectDataGroup(CVxDataSource* source, int index) override {
        asked.emplace_back(source, index);
        return allowed.count(source) != 0;
    }
    std::set<CVxDataSource*> allowed;
    std::vector<std::pair<CVxDataSource*, int>> asked;
};

TEST(NodeListControlFeltKreft, AnOpenedRowSelectsTheSpanForcesOfTheCombinationElseTheSpan) {
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    CStatBjelkVxRec* run = doc.GetRun();
    for (int i = 0; i < 3; ++i) run->InsertSpan(run->Nodes()->GetCount() + 1, 4000);
    CVxRecord* combination = run->Combinations()->AddNew(true, 0, nullptr);
    combination->SetInt(0, KOMB_TYPE);
    // The analysis's span-force records, one per span, linked to the combination.
    std::vector<CVxRecord*> forces;
    for (int i = 0; i < run->Members()->GetCount(); ++i) {
        CVxRecordList* list = *run->Members()->GetAt(i)->GetSubListPtr(kListSpanForces);
        if (list->GetCount() == 0) list->AddTail(nullptr);
        list->GetAt(0)->SetLink(combination, RESULT_LINK);
        forces.push_back(list->GetAt(0));
    }
    CFeltKreftKBInfo info;
    info.BindMembers(run, combination, -1);
    CFakeSpreadSheet sheet(8, 10);
    CVxHost host;
    CNodeListControlFeltKreft grid(&sheet, &host, 0);
    grid.Initialize(false);
    for (int c = 1; c <= 8; ++c) grid.SetColumnSource(c, -1, c - 1);
    grid.SetSpreadInfo(&info);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    FakeFrame frame;
    grid.findFrame = [&] { return static_cast<CVxDataGroupFrame*>(&frame); };
    frame.allowed = {forces[0], forces[1], run->Members()->GetAt(2)};

    grid.OnRowOpened(1, 0);  // the header row
    EXPECT_TRUE(frame.asked.empty());
    grid.OnRowOpened(3, 2);
    ASSERT_EQ(frame.asked.size(), 1U);
    EXPECT_EQ(frame.asked[0].first, forces[1]);
    EXPECT_EQ(frame.asked[0].second, 0);
    // No item shows the third span's forces: the span itself is selected.
    frame.asked.clear();
    grid.OnRowOpened(1, 3);
    ASSERT_EQ(frame.asked.size(), 2U);
    EXPECT_EQ(frame.asked[0].first, forces[2]);
    EXPECT_EQ(frame.asked[1].first, run->Members()->GetAt(2));
}

}  // namespace
