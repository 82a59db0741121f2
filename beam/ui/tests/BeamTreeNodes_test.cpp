// The result branch's node classes on a tree in memory: the span items' numbers through inserts
// and removals of spans, the children of a combination item by its type, and the span item under
// a combination that opens that span's forces for the combination.
#include "beam/ui/BeamTreeNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/ui/VxMemoryTree.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

using Lines = std::vector<std::string>;

struct Beam {
    explicit Beam(int spans) {
        doc.GetRun()->SetProgramType(0);
        run = doc.GetRun();
        for (int i = 0; i < spans; ++i) run->InsertSpan(run->Nodes()->GetCount() + 1, 5.0F);
    }
    CVxRecord* AddCombination(const std::string& name, int type) {
        CVxRecord* c = run->Combinations()->AddNew(true, 0, nullptr);
        c->SetString(name, KOMB_NAME);
        c->SetInt(type, KOMB_TYPE);
        return c;
    }
    // Builds both branches with statics valid.
    void Build() {
        doc.BuildModelTree(tree);
        doc.SetStatusFlags(2);
        ASSERT_EQ(doc.BuildResultTree(tree, 0), 2);
    }
    // The item of the group in the tree (first found, depth first), 0 when none.
    HTREEITEM Find(const CVxChangeView* group, HTREEITEM parent = 0) const {
        for (HTREEITEM item = parent == 0 ? tree.GetRootTreeItem() : tree.GetChildItem(parent);
             item != 0; item = tree.GetNextSiblingItem(item)) {
            CPxtTreeNode* node = tree.GetItemNode(item);
            if (node != nullptr && node->GetChangeView() == group) return item;
            if (HTREEITEM below = Find(group, item)) return below;
        }
        return 0;
    }
    // The span items of the extremes' "Snittkrefter".
    Lines SpanItems() const {
        return tree.ChildTexts(Find(run->Members()->GetChangeView(1, true)));
    }
    CBjelkeDocument doc;
    CStatBjelkVxRec* run;
    CVxMemoryTree tree;
};

Lines Numbers(int n) {
    Lines out;
    for (int i = 1; i <= n; ++i) out.push_back("Feltnummer: " + std::to_string(i));
    return out;
}

TEST(BeamTreeNodes, SpanItemsAreNumberedOneToNThroughInsertsAndRemovals) {
    struct Case {
        const char* name;
        void (*insert)(CVxRecordList& members);
    };
    const Case cases[] = {
        {"first", [](CVxRecordList& m) { m.AddHead(nullptr); }},
        {"before the second", [](CVxRecordList& m) { m.InsertAt(1, nullptr); }},
        {"after the first", [](CVxRecordList& m) { m.InsertAfterAt(0, nullptr); }},
        {"last", [](CVxRecordList& m) { m.AddTail(nullptr); }},
    };
    for (const Case& c : cases) {
        Beam b(3);
        b.AddCombination("K1", 0);
        b.Build();
        ASSERT_EQ(b.SpanItems(), Numbers(3)) << c.name;
        c.insert(*b.run->Members());
        ASSERT_EQ(b.run->Members()->GetCount(), 4) << c.name;
        EXPECT_EQ(b.SpanItems(), Numbers(4)) << c.name;
        // Each item stands at its record's row.
        const HTREEITEM spans = b.Find(b.run->Members()->GetChangeView(1, true));
        int row = 0;
        for (HTREEITEM item = b.tree.GetChildItem(spans); item != 0;
             item = b.tree.GetNextSiblingItem(item), ++row) {
            EXPECT_EQ(b.tree.GetItemNode(item)->GetRow(), row) << c.name;
            EXPECT_EQ(b.tree.GetItemNode(item)->GetChangeView()->GetDataSource(),
                      b.run->Members()->GetAt(row))
                << c.name;
        }
    }
}

TEST(BeamTreeNodes, RemovingSpansTwoAndThreeOfFiveRenumbersTheRest) {
    Beam b(5);
    b.AddCombination("K1", 0);
    b.Build();
    CVxRecord* fourth = b.run->Members()->GetAt(3);
    CVxRecord* fifth = b.run->Members()->GetAt(4);
    ASSERT_EQ(b.SpanItems(), Numbers(5));
    b.run->Members()->RemoveRangeAtIndex(1, 2, 0, nullptr);
    ASSERT_EQ(b.run->Members()->GetCount(), 3);
    EXPECT_EQ(b.SpanItems(), Numbers(3));
    const HTREEITEM spans = b.Find(b.run->Members()->GetChangeView(1, true));
    const HTREEITEM second = b.tree.GetNextSiblingItem(b.tree.GetChildItem(spans));
    EXPECT_EQ(b.tree.GetItemNode(second)->GetChangeView()->GetDataSource(), fourth);
    EXPECT_EQ(
        b.tree.GetItemNode(b.tree.GetNextSiblingItem(second))->GetChangeView()->GetDataSource(),
        fifth);
}

TEST(BeamTreeNodes, ACombinationItemsChildrenFollowItsType) {
    struct Case {
        int type;
        Lines children;
    };
    const Lines uls = {"Snittkrefter", "Oppleggskrefter"};
    const Lines sls = {"Snittkrefter", "Forskyvning", "Oppleggskrefter"};
    const Case cases[] = {{0, uls}, {1, sls}, {2, sls}, {3, sls}, {8, uls}, {-2, {}}, {4, {}}};
    for (const Case& c : cases) {
        Beam b(2);
        b.AddCombination("K0", 0);  // keeps a result branch for every case
        CVxRecord* combination = b.AddCombination("K1", c.type);
        b.Build();
        const HTREEITEM item = b.Find(combination->GetChangeView(1, true));
        ASSERT_NE(item, 0U) << c.type;
        EXPECT_EQ(b.tree.ChildTexts(item), c.children) << c.type;
        EXPECT_TRUE(b.tree.GetItemNode(item)->IsKindOf(RUNTIME_CLASS(CStatKombItemNode)));
        if (c.children.empty()) continue;
        // The groups hang below the combination item's group; the section forces' node lists
        // the spans.
        CVxChangeView* own = combination->GetChangeView(1, true);
        EXPECT_EQ(combination->GetChangeView(3, true)->GetParent(), own) << c.type;
        EXPECT_EQ(combination->GetChangeView(5, true)->GetParent(), own) << c.type;
        const HTREEITEM forces = b.tree.GetChildItem(item);
        EXPECT_TRUE(b.tree.GetItemNode(forces)->IsKindOf(RUNTIME_CLASS(CPxtFeltNode)));
        int image = 0, selected = 0;
        b.tree.GetItemImages(forces, image, selected);
        EXPECT_EQ(image, 40);
        EXPECT_EQ(selected, 41);
    }
}

// Under a combination the span items open the span forces of that span for that combination:
// they appear once the analysis made those records.
TEST(BeamTreeNodes, ASpanUnderACombinationOpensItsSpanForceRecord) {
    Beam b(2);
    CVxRecord* combination = b.AddCombination("K1", 0);
    b.AddCombination("K2", 0);
    // What the analysis keeps per span: one span-force record per combination, linked to it.
    for (int i = 0; i < b.run->Members()->GetCount(); ++i) {
        CVxRecord* member = b.run->Members()->GetAt(i);
        CVxRecordList* forces = *member->GetSubListPtr(kListSpanForces);
        ASSERT_NE(forces, nullptr);
        for (int k = 0; k < b.run->Combinations()->GetCount(); ++k) {
            CVxRecord* f = forces->GetAt(k);
            if (f == nullptr) {
                forces->AddTail(nullptr);
                f = forces->GetAt(k);
            }
            f->SetLink(b.run->Combinations()->GetAt(k), RESULT_LINK);
        }
    }
    b.Build();
    const HTREEITEM sections = b.Find(combination->GetChangeView(3, true));
    ASSERT_NE(sections, 0U);
    EXPECT_EQ(b.tree.ChildTexts(sections), Numbers(2));
    int row = 0;
    for (HTREEITEM item = b.tree.GetChildItem(sections); item != 0;
         item = b.tree.GetNextSiblingItem(item), ++row) {
        CVxRecord* member = b.run->Members()->GetAt(row);
        CVxRecordList* forces = *member->GetSubListPtr(kListSpanForces);
        POSITION pos = nullptr;
        CVxRecord* expected = forces->FindRecordByLink(RESULT_LINK, combination, pos);
        ASSERT_NE(expected, nullptr);
        CVxChangeView* group = b.tree.GetItemNode(item)->GetChangeView();
        EXPECT_EQ(group->GetDataSource(), expected);
        EXPECT_EQ(group, expected->GetChangeView(0, true));
        EXPECT_EQ(group->GetParent(), combination->GetChangeView(3, true));
    }
}

}  // namespace
