// Records for the tree tests: a record shown by a list item node, and a record bound cell by cell.
#pragma once

#include "framework/data/tests/test_records.h"
#include "framework/ui/PxtListItemNode.h"

// A record shown by a list item node, as the program's list records are.
struct ItemRec : CTestRec {
    CVxDisplayingNode* CreateTreeNode(CVxChangeView*) override { return new CPxtListItemNode; }
};

// A record of list A and a binding whose spreadsheet columns 0, 1 and 2 show its bool, text and
// int columns.
struct BoundRecord {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CVxSpreadInfo info;
    BoundRecord() {
        info.SetRootSource(t.run);
        info.SetMainSource(r);
        info.MapColumn(0, kBool);
        info.MapColumn(1, kText);
        info.MapColumn(2, kInt);
    }
};
