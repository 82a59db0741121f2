// The beam frame's and the beam tree's commands without windows: their states as a table over
// the input, selecting a list's data group, the tree's new-record and delete commands as undo
// actions, and the result branch kept in step with the document-flags notice.
#include "beam/ui/BjelkeCommands.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "beam/ui/BjelkeDocument.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VxChangeView.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/ui/PxtTreeNode.h"
#include "framework/ui/VxCommandIds.h"
#include "framework/ui/VxMemoryTree.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KombVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {

// A tree in memory that records whose label was opened for editing.
class EditingTree : public CVxMemoryTree {
public:
    // Overridden to note the handle and do nothing else, so a test can see which items were opened
    // for naming, in what order and how often.
    void EditItemLabel(HTREEITEM item) override { edited.push_back(item); }
    std::vector<HTREEITEM> edited;
};

// The frame as the commands see it: its tree in memory.
class FakeFrame : public CBjelkeFrameHost {
public:
    // The document and tree are borrowed, not owned, so both must outlive the frame.
    FakeFrame(CPxtDocument* document, CVxTree& tree) : document(document), tree(tree) {}
    CPxtDocument* GetTreeDocument() const override { return document; }
    // Looks up the data group and selects the first of its displaying nodes that is a tree node.
    // The answer is false when the group is missing or no tree shows it; `selected` has by then
    // been overwritten, with null for a missing group.
    bool SelectDataGroup(CVxDataSource* source, int index) override {
        CVxChangeView* group = source->GetChangeView(index, true);
        selected = group;
        // A missing group gives an empty vector here, so the loop is skipped and the null pointer
        // is not followed.
        for (CVxDisplayingNode* shown :
             group != nullptr ? group->GetNodes() : std::vector<CVxDisplayingNode*>{})
            if (auto* node = DynamicDowncast<CPxtTreeNode>(shown)) {
                tree.SelectTreeItem(node->GetItemHandle());
                return true;
            }
        return false;
    }
    // Enabling depends on the group existing, the check mark on the selected tree item showing
    // that same group. A null source therefore leaves the command disabled and unchecked.
    void UpdateDataGroupCommand(CVxCmdUI& ui, CVxDataSource* source, int index) const override {
        CVxChangeView* group = source != nullptr ? source->GetChangeView(index, true) : nullptr;
        ui.Enable(group != nullptr);
        // Handle 0 means that nothing is selected, so the tree is asked for a node only when there
        // is an item.
        CPxtTreeNode* node = tree.GetSelectedTreeItem() != 0
                                 ? tree.GetItemNode(tree.GetSelectedTreeItem())
                                 : nullptr;
        ui.SetCheck(group != nullptr && node != nullptr && node->GetChangeView() == group);
    }
    CPxtDocument* document;
    CVxTree& tree;
    CVxChangeView* selected = nullptr;
};

// The run record belongs to `doc`, and `run` only points into it. `tree` is declared after `doc`
// and so is destroyed first, while the document whose groups it shows still exists.
struct Beam {
    Beam() {
        doc.GetRun()->SetProgramType(0);
        run = doc.GetRun();
        doc.BuildModelTree(tree);
    }
    void AddSpan() { run->InsertSpan(run->Nodes()->GetCount() + 1, 6.0F); }
    CBjelkeDocument doc;
    CStatBjelkVxRec* run;
    EditingTree tree;
};

// Expects the target to recognise the command as well as reporting its state: a disabled command
// must still answer true to the update, or the test fails with the id.
bool Enabled(CVxCmdTarget& target, unsigned id) {
    CVxCmdUI ui;
    ui.id = id;
    EXPECT_TRUE(target.OnUpdateCommand(ui)) << id;
    return ui.enabled;
}

TEST(BjelkeCommands, FrameCommandStatesFollowTheInput) {
    struct Case {
        const char* name;
        int spans;
        int loadCases;
        bool beamDocument;
        // Holds just the commands a case is about; a command left out of the map is not checked
        // for that case.
        std::map<unsigned, bool> enabled;
    };
    // Two conditions are kept apart here. Spans enable the load cases and the section division,
    // while a load case enables the combinations. The fourth row separates them: 0 spans and 1
    // load case give load cases off but combinations on.
    const Case cases[] = {
        {"new document",
         0,
         0,
         true,
         {{kCmdMaterial, true},
          {kCmdMainGeometry, true},
          {kCmdSections, true},
          {kCmdLoadCases, false},
          {kCmdCombinations, false},
          {kCmdSectionDivision, false},
          {kCmdSectionForceSummary, false},
          {kCmdMomentShear, false}}},
        {"spans, no load case",
         2,
         0,
         true,
         {{kCmdLoadCases, true}, {kCmdCombinations, false}, {kCmdSectionDivision, true}}},
        {"spans and a load case",
         2,
         1,
         true,
         {{kCmdLoadCases, true}, {kCmdCombinations, true}, {kCmdSectionDivision, true}}},
        {"a load case without spans",
         0,
         1,
         true,
         {{kCmdLoadCases, false}, {kCmdCombinations, true}, {kCmdSectionDivision, false}}},
        {"not a beam document",
         2,
         1,
         false,
         {{kCmdMaterial, false},
          {kCmdMainGeometry, false},
          {kCmdLoadCases, false},
          {kCmdCombinations, false},
          {kCmdSectionDivision, false},
          {kCmdSupportForces, false}}},
    };
    for (const Case& c : cases) {
        Beam b;
        for (int i = 0; i < c.spans; ++i) b.AddSpan();
        for (int i = 0; i < c.loadCases; ++i) b.run->LoadCases()->AddNew(true, 0, nullptr);
        CPxtDocument other;
        other.SetRunRecord(std::make_unique<CKjoringRecord>());
        // In the last case `b` still has its two spans and one load case, so the disabled commands
        // come from the kind of document the frame returns and not from lacking input.
        FakeFrame frame(c.beamDocument ? static_cast<CPxtDocument*>(&b.doc) : &other, b.tree);
        CStatBjelkFrameCommands commands(frame);
        EXPECT_EQ(commands.GetRunRecord() != nullptr, c.beamDocument) << c.name;
        for (const auto& [id, enabled] : c.enabled)
            EXPECT_EQ(Enabled(commands, id), enabled) << c.name << ", command " << id;
    }
}

TEST(BjelkeCommands, AFrameCommandSelectsItsDataGroupAndIsCheckedThen) {
    Beam b;
    b.AddSpan();
    FakeFrame frame(&b.doc, b.tree);
    CStatBjelkFrameCommands commands(frame);
    ASSERT_TRUE(commands.OnCommand(kCmdLoadCases));
    // The frame must have been asked for the list's own group; the item text below then shows that
    // the tree selection followed it.
    EXPECT_EQ(frame.selected, b.run->LoadCases()->GetChangeView(0, true));
    EXPECT_EQ(b.tree.GetItemText(b.tree.GetSelectedTreeItem()), "Lasttilfelle");
    CVxCmdUI ui;
    ui.id = kCmdLoadCases;
    commands.OnUpdateCommand(ui);
    EXPECT_TRUE(*ui.checked);
    // Resetting the whole struct keeps the check mark of the load cases from being read as the
    // answer for the sections.
    ui = {};
    ui.id = kCmdSections;
    commands.OnUpdateCommand(ui);
    EXPECT_FALSE(*ui.checked);
    // The section division runs on the tree document once there are spans.
    int divisions = 0;
    commands.sectionDivision = [&](CPxtDocument& doc) {
        EXPECT_EQ(&doc, &b.doc);
        ++divisions;
    };
    ASSERT_TRUE(commands.OnCommand(kCmdSectionDivision));
    EXPECT_EQ(divisions, 1);
    // Commands of others are not taken.
    EXPECT_FALSE(commands.OnCommand(kCmdFileNew));
}

TEST(BjelkeCommands, ANewLoadCaseIsOneInsertActionAndItsGroupIsSelectedForNaming) {
    Beam b;
    CStatBjelkeTreeCommands commands(&b.doc, b.tree);
    for (unsigned id : {kCmdNewSection, kCmdNewColumn, kCmdNewLoadCase, kCmdNewCombination})
        EXPECT_TRUE(Enabled(commands, id)) << id;
    // Emptied so that the count of one below can only come from the new load case.
    b.doc.GetUndoList().Clear();
    ASSERT_TRUE(commands.OnCommand(kCmdNewLoadCase));
    ASSERT_EQ(b.run->LoadCases()->GetCount(), 1);
    EXPECT_EQ(b.doc.GetUndoList().GetUndoCount(), 1);
    EXPECT_EQ(b.doc.GetUndoList().GetUndoLabel(), 27440U);
    // This is the group of the new record, not of the list, and the selected item must show it.
    CVxChangeView* group = b.run->LoadCases()->GetAt(0)->GetChangeView(0, true);
    ASSERT_NE(group, nullptr);
    const HTREEITEM selected = b.tree.GetSelectedTreeItem();
    ASSERT_NE(selected, 0U);
    EXPECT_EQ(b.tree.GetItemNode(selected)->GetChangeView(), group);
    // Comparing whole vectors also rules out a second item having been opened.
    EXPECT_EQ(b.tree.edited, std::vector<HTREEITEM>{selected});
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    EXPECT_EQ(b.run->LoadCases()->GetCount(), 0);

    // The same for the combinations and the columns; a new section in the statics model is a
    // general one without asking.
    ASSERT_TRUE(commands.OnCommand(kCmdNewCombination));
    EXPECT_EQ(b.run->Combinations()->GetCount(), 1);
    EXPECT_EQ(b.doc.GetUndoList().GetUndoLabel(), 27440U);
    ASSERT_TRUE(commands.OnCommand(kCmdNewColumn));
    EXPECT_EQ(b.run->GetList(1235)->GetCount(), 1);
    int asked = 0;
    commands.chooseSectionKind = [&](CTverrGeomKBList&, int) -> std::optional<int> {
        ++asked;
        return std::nullopt;
    };
    // Taken beforehand because it is also the index of the appended section: with n sections
    // before, the new one is at n.
    const int sections = b.run->Geometries()->GetCount();
    ASSERT_TRUE(commands.OnCommand(kCmdNewSection));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(b.run->Geometries()->GetCount(), sections + 1);
    // Goes from the selected item through its node and group to the record, proving that the new
    // section is what got selected.
    EXPECT_EQ(b.tree.GetItemNode(b.tree.GetSelectedTreeItem())->GetChangeView()->GetDataSource(),
              b.run->Geometries()->GetAt(sections));
}

TEST(BjelkeCommands, DeletingADataGroupRemovesItsRecordInACutAction) {
    Beam b;
    CStatBjelkeTreeCommands commands(&b.doc, b.tree);
    EXPECT_FALSE(Enabled(commands, kCmdDeleteDataGroup));  // nothing selected
    ASSERT_TRUE(commands.OnCommand(kCmdNewLoadCase));
    ASSERT_TRUE(commands.OnCommand(kCmdNewLoadCase));
    CVxRecord* second = b.run->LoadCases()->GetAt(1);
    // Drops the two insert actions, so the single undo below can only reverse the deletion.
    b.doc.GetUndoList().Clear();
    // The second load case's item is selected (the command selected it).
    ASSERT_EQ(b.tree.GetItemNode(b.tree.GetSelectedTreeItem())->GetChangeView()->GetDataSource(),
              second);
    ASSERT_TRUE(commands.OnCommand(kCmdDeleteDataGroup));
    ASSERT_EQ(b.run->LoadCases()->GetCount(), 1);
    // `second` serves only as an address to compare after the deletion; it is not dereferenced.
    EXPECT_NE(b.run->LoadCases()->GetAt(0), second);
    EXPECT_EQ(b.doc.GetUndoList().GetUndoCount(), 1);
    EXPECT_EQ(b.doc.GetUndoList().GetUndoLabel(), 27458U);
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    EXPECT_EQ(b.run->LoadCases()->GetCount(), 2);
}

TEST(BjelkeCommands, TheTreeKeepsOneResultBranchThroughTheFlagsNotices) {
    Beam b;
    CVxRecord* c = b.run->Combinations()->AddNew(true, 0, nullptr);
    // The value comes first and the field second. An active combination is needed, since the
    // result branch is not built without one.
    c->SetInt(0, KOMB_TYPE);
    CStatBjelkeTreeCommands commands(&b.doc, b.tree);
    // The number of items under the root before any results, against which each later count is
    // measured.
    const std::size_t input = b.tree.ChildTexts(b.tree.GetRootTreeItem()).size();
    // Each word keeps the earlier bits and adds one: 2, then 2 + 4 = 6, then 6 + 8 = 14. A branch
    // added anew each time would give input + 2 at the second word instead of input + 1.
    for (int word : {2, 6, 14}) {
        // The document gets the word before the notice is passed on, so that its own state and the
        // notice agree when the branch is built.
        b.doc.SetStatusFlags(word);
        EXPECT_EQ(commands.OnDocumentFlags(word), word);
        EXPECT_EQ(b.tree.ChildTexts(b.tree.GetRootTreeItem()).size(), input + 1) << word;
    }
    // Clearing the word must take away both the branch and the document's result group, and return
    // the remembered flags to 0.
    b.doc.SetStatusFlags(0);
    EXPECT_EQ(commands.OnDocumentFlags(0), 0);
    EXPECT_EQ(commands.GetResultFlags(), 0);
    EXPECT_EQ(b.tree.ChildTexts(b.tree.GetRootTreeItem()).size(), input);
    EXPECT_EQ(b.doc.GetResultGroup(), nullptr);
}

}  // namespace
