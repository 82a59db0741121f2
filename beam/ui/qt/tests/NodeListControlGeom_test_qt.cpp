// The list grid of the cross-section geometries: two static columns of the set widths showing
// each geometry's name and section kind.
#include <gtest/gtest.h>

#include "beam/ui/BeamFormBindings.h"
#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/qt/NodeListControlGeom.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxHost.h"
#include "framework/ui/tests/FakeSpreadSheet.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

// Runs the grid against a fake sheet, so the column setup and cell texts can be read back without
// a window. The binding gets its root before the grid gets the binding, and the refresh comes
// last.
TEST(NodeListControlGeom, TwoStaticColumnsOfTheNameAndTheKind) {
    BjelkeModelChoice choice;
    CBjelkeDocument doc(&choice);
    ASSERT_TRUE(doc.OnNewDocument());
    for (const char* name : {"A", "B"})
        doc.GetRun()->Geometries()->AddNew(true, 0, nullptr)->SetString(name, TGEOM_NAME);
    CGenGeomListInfo info;
    info.SetRootSource(doc.GetRun());
    CFakeSpreadSheet sheet(4, 10);
    CVxHost host;
    CNodeListControlGeom grid(&sheet, &host, 0);
    grid.Initialize(false);
    // Grid columns count from 1, the source's columns from 0.
    grid.SetColumnSource(1, -1, 0);
    grid.SetColumnSource(2, -1, 1);
    grid.SetSpreadInfo(&info);
    grid.OnMessage(WM_VX_REFRESH, 0, 0);
    // The sheet was constructed with 4, so the count of 2 comes from the grid.
    EXPECT_EQ(sheet.GetInt(SSP_MAX_COLS), 2);
    EXPECT_DOUBLE_EQ(sheet.GetColWidth(1), 30);
    EXPECT_DOUBLE_EQ(sheet.GetColWidth(2), 12);
    for (int column : {1, 2}) {
        // The cell type is read for the current cell, so each column is made current first; row -1
        // addresses the column as a whole.
        sheet.SetCurrentCell(column, -1);
        EXPECT_EQ(sheet.GetInt(SSP_CELL_TYPE), SS_CELL_STATIC) << column;
    }
    EXPECT_FALSE(sheet.GetBool(SSP_TYPEABLE));
    EXPECT_EQ(sheet.Text(1, 1), "A");
    EXPECT_EQ(sheet.Text(1, 2), "B");
    // Only the name was set on the new geometries, so the kind shows its initial 0.
    EXPECT_EQ(sheet.Text(2, 1), "0");
}

}  // namespace
