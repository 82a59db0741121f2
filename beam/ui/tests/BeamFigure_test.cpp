// The beam figure on the real run record: its objects, adding and deleting supports and spans,
// drags and their one write, and changes that come from the grids.
#include <gtest/gtest.h>

#include "beam/ui/BeamFigureObjects.h"
#include "beam/ui/LoadFigureObjects.h"
#include "beam/ui/tests/BeamFigureTestSupport.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "statics/KnuteOpplElem.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteOpplVKBInfo.h"
#include "statics/KnuteVxElem.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavKBInfo.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

// The x of every support object, and the start and end of every span object.
std::string ObjectPositions(CBeamFigure& f) {
    // Supports come first, then spans, and each item ends with a space, so the expected strings
    // end with one too. The numbers are read from the figure's objects and not from the records,
    // which lets a test see a drag while Snapshot still shows the old data.
    std::string out;
    for (int i = 0; i < f.GetSupportCount(); ++i)
        out += "S" + FormatNumber(f.GetSupport(i)->GetX()) + " ";
    for (int i = 0; i < f.GetSpanCount(); ++i)
        out += "[" + FormatNumber(f.GetSpan(i)->GetStart()) + "," +
               FormatNumber(f.GetSpan(i)->GetEnd()) + "] ";
    return out;
}

// The lengths put the supports at 0, 4000, 9000 and 12000; the expected strings and snapshots
// below follow from these sums.
const std::vector<float> kThreeSpans{4000, 5000, 3000};

}  // namespace

// Three spans need four supports, so the figure holds 7 objects. They alternate from the left:
// support i is object 2 * i, and the span to its right is the next one.
TEST(BeamFigure, ThreeSpansGiveSupportsAndSpansInOrderWithTheirLinks) {
    BeamFigureFixture f(kThreeSpans);
    // SetInt takes the value first and then the column. The end type is written straight to the
    // node, and the rebuild after it makes the objects from the changed record.
    f.Run()->Nodes()->GetAt(3)->SetInt(kSupportFixed, KNOPP_TYPE);
    f.Beam().RebuildObjects();
    CBeamFigure& b = f.Beam();
    ASSERT_EQ(b.GetFigureObjectCount(), 7);
    EXPECT_EQ(ObjectPositions(b), "S0 S4000 S9000 S12000 [0,4000] [4000,9000] [9000,12000] ");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CSupportFigObj* support = b.GetSupport(i);
        EXPECT_EQ(support->GetY(), -150.0f);
        EXPECT_EQ(support->GetType(), f.Run()->Nodes()->GetAt(i)->GetInt(KNOPP_TYPE));
        // At the ends the index leaves the range, -1 for support 0 and 3 for support 3. The
        // comparison therefore also needs GetSpan to answer such an index with the same value that
        // a support without a neighbour holds.
        EXPECT_EQ(support->GetLeftSpan(), b.GetSpan(i - 1));
        EXPECT_EQ(support->GetRightSpan(), b.GetSpan(i));
        EXPECT_EQ(b.GetFigureObjectAt(2 * i), support);
        // The symbol's record is the node.
        if (support->GetDrawObjectCount() > 0) {
            EXPECT_EQ(support->GetDrawObjectAt(0)->GetRecord(), f.Run()->Nodes()->GetAt(i));
        }
    }
    EXPECT_EQ(b.GetSupport(3)->GetType(), kSupportFixed);
    EXPECT_TRUE(
        b.GetSupport(3)->GetDrawObjectAt(0)->IsKindOf(RUNTIME_CLASS(CFixedSupportDrawObject)));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CBeamFigObj* span = b.GetSpan(i);
        EXPECT_EQ(span->GetLeftSupport(), b.GetSupport(i));
        EXPECT_EQ(span->GetRightSupport(), b.GetSupport(i + 1));
        EXPECT_EQ(span->GetBar()->GetRecord(), f.Run()->Members()->GetAt(i));
        // The way back from record to drawn object must end at the very bar that the span holds,
        // not at an equal one.
        EXPECT_EQ(b.FindDrawObject(f.Run()->Members()->GetAt(i)), span->GetBar());
    }
    EXPECT_EQ(b.GetBeamLength(), 12000.0f);
    EXPECT_TRUE(b.CanEdit());
    // No rebuild follows, so CanEdit has to read the view's flags at the time of the call. Load
    // input alone does not open the beam for editing.
    f.View().displayFlags = BEAMVIEW_LOAD_INPUT;
    EXPECT_FALSE(b.CanEdit());
}

// The figure takes node i and node i + 1 as the ends of member i, so the lists fit only when there
// is one node more than there are members. Here 5 nodes stand against 3 members, and the rebuild
// must drop the objects it had instead of keeping some of them.
TEST(BeamFigure, NodesNotOneMoreThanMembersGiveAnEmptyFigureThatDrawsNothing) {
    BeamFigureFixture f(kThreeSpans);
    // A node without its span, as a broken list would hold.
    f.Run()->Nodes()->AddTail(new CKnuteOpplElem);
    f.Beam().RebuildObjects();
    EXPECT_EQ(f.Beam().GetFigureObjectCount(), 0);
    CRecordingDrawing drawing;
    f.Beam().Draw(&drawing);
    EXPECT_TRUE(drawing.lines.empty());
}

// GetBeamPosition gives the position along the whole beam and the distance from the start of the
// span it falls in. The return value tells whether the point is on the beam, but the distances are
// filled in either way.
TEST(BeamFigure, PositionsOfDevicePointsAreSnappedAndFoundInTheirSpans) {
    BeamFigureFixture f(kThreeSpans);
    float beamX = 0, spanX = 0;
    // Device x 100 is world 4500 (50 mm a pixel, world x offset 500).
    EXPECT_TRUE(f.Beam().GetBeamPosition(POINT{100, 50}, beamX, spanX));
    // 100 * 50 - 500 = 4500, which is 500 into span 1, as that span starts at 4000.
    EXPECT_FLOAT_EQ(beamX, 4500.0f);
    EXPECT_FLOAT_EQ(spanX, 500.0f);
    // 300 * 50 - 500 = 14500 lies past the end at 12000. The span distance is then counted from
    // the beam's end, which gives 2500.
    EXPECT_FALSE(f.Beam().GetBeamPosition(POINT{300, 50}, beamX, spanX));
    EXPECT_FLOAT_EQ(spanX, 14500.0f - 12000.0f);
    // Device x 0 is world -500. Left of the beam the distance is counted from the first support
    // and comes out negative.
    EXPECT_FALSE(f.Beam().GetBeamPosition(POINT{0, 50}, beamX, spanX));
    EXPECT_FLOAT_EQ(spanX, -500.0f);
    f.View().snapOn = true;
    f.View().gridSpacing = 1000.0f;
    EXPECT_TRUE(f.Beam().GetBeamPosition(POINT{111, 50}, beamX, spanX));  // 5050 snaps to 5000
    EXPECT_FLOAT_EQ(beamX, 5000.0f);
    // The span distance is taken from the snapped position: 5000 - 4000 = 1000, not the 1050 of
    // the raw point.
    EXPECT_FLOAT_EQ(spanX, 1000.0f);
}

// One row of the table for adding a support: the beam beforehand, the support to add, and what
// must be seen afterwards. A refused row has a message and a null `after`, since a refusal must
// leave the lists as they were.
struct AddCase {
    const char* name;
    // With no lengths the fixture still makes the first node, so an empty vector means a beam with
    // one support and no spans.
    std::vector<float> spans;
    bool removeFirstNode;  // an empty figure
    int lastType;          // type of the last node beforehand, -1 as it is
    // Measured in mm from the start of the beam, not from the start of a span.
    float x;
    int type;
    bool added;
    const char* message;  // the message shown, or null
    const char* after;    // the lists afterwards (null: unchanged)
};

TEST(BeamFigure, AddingSupportsAsATable) {
    // An inner support splits its span: 6000 lies 2000 into span 1, so 5000 becomes 2000 and 3000
    // and the later nodes stay put. One beyond the end appends a span, 13500 - 12000 = 1500. On an
    // empty figure a single call makes two nodes, the first at 0 and the new one at 3000, because
    // a span needs both ends.
    const AddCase cases[] = {
        {"empty figure",
         {},
         true,
         -1,
         3000,
         1,
         true,
         nullptr,
         "node 0 type 1\nnode 3000 type 1\nspan 3000 S\n"},
        {"only the first support",
         {},
         false,
         -1,
         4000,
         3,
         true,
         nullptr,
         "node 0 type 1\nnode 4000 type 3\nspan 4000 S\n"},
        {"inside span 1", kThreeSpans, false, -1, 6000, 3, true, nullptr,
         "node 0 type 1\nnode 4000 type 1\nnode 6000 type 3\nnode 9000 type 1\n"
         "node 12000 type 1\nspan 4000 S\nspan 2000 S\nspan 3000 S\nspan 3000 S\n"},
        {"beyond the end", kThreeSpans, false, -1, 13500, 4, true, nullptr,
         "node 0 type 1\nnode 4000 type 1\nnode 9000 type 1\nnode 12000 type 1\n"
         "node 13500 type 4\nspan 4000 S\nspan 5000 S\nspan 3000 S\nspan 1500 S\n"},
        {"beyond the end by less than 0.01 mm", kThreeSpans, false, -1, 12000.005f, 1, false,
         "Ugyldig feltlengde.", nullptr},
        {"a first span under 0.01 mm",
         {},
         false,
         -1,
         0.005f,
         1,
         false,
         "Ugyldig feltlengde.",
         nullptr},
        {"on an existing support", kThreeSpans, false, -1, 4000, 1, false, "Ugyldig feltlengde.",
         nullptr},
        {"behind a fixed end", kThreeSpans, false, kSupportFixed, 13000, 1, false,
         "Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg.", nullptr},
        {"a cantilever end inside", kThreeSpans, false, -1, 6000, kSupportCantilever, false,
         "Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg.", nullptr},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeamFigureFixture f(c.spans);
        // Used with the row that has no spans, where this is the sole node, so both lists are then
        // empty.
        if (c.removeFirstNode) f.Run()->Nodes()->RemoveAt(0, 0, nullptr);
        if (c.lastType >= 0)
            f.Run()
                ->Nodes()
                ->GetAt(f.Run()->Nodes()->GetCount() - 1)
                ->SetInt(c.lastType, KNOPP_TYPE);
        // The setup above also edits the lists. Clearing here makes the undo count below tell of
        // the added support alone.
        f.Doc().GetUndoList().Clear();
        f.Beam().RebuildObjects();
        const std::string before = f.Snapshot();
        bool added = false;
        f.MouseAction([&] {
            // If CanAddSupport says no, AddSupport is not called. A refusal must therefore give
            // its message once, and the check below compares with a list of exactly one text.
            added = f.Beam().CanAddSupport(c.x, c.type) && f.Beam().AddSupport(c.x, c.type);
        });
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(f.View().lock, 0) << "the redraw lock is lowered on every path";
        if (c.message != nullptr) {
            EXPECT_EQ(f.MessageTexts(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(f.MessageTexts().empty());
        }
        EXPECT_EQ(f.Snapshot(), c.after != nullptr ? c.after : before);
        // The figure shows what the lists hold.
        EXPECT_EQ(f.Beam().GetSupportCount(), f.Run()->Nodes()->GetCount());
        for (int i = 0; i < f.Beam().GetSupportCount(); ++i)
            EXPECT_EQ(f.Beam().GetSupport(i)->GetX(),
                      f.Run()->Nodes()->GetAt(i)->GetFloat(KNUTE_X));
        // One undo action takes it all back.
        EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), c.added ? 1 : 0);
        if (c.added) {
            EXPECT_TRUE(f.Undo());
            EXPECT_EQ(f.Snapshot(), before);
        }
    }
}

// Fixed and cantilever types belong to the outer supports. An inner support must be refused with a
// message, and neither the record nor the figure's object may change.
TEST(BeamFigure, AnEndTypeGoesOnlyOnTheEnds) {
    BeamFigureFixture f(kThreeSpans);
    const std::string before = f.Snapshot();
    EXPECT_FALSE(f.Beam().SetSupportType(f.Beam().GetSupport(1), kSupportFixed, true));
    EXPECT_EQ(f.MessageTexts(),
              std::vector<std::string>{"Kan ikke ha utkrager eller fast innspent her."});
    EXPECT_EQ(f.Snapshot(), before);
    EXPECT_EQ(f.Beam().GetSupport(1)->GetType(), kSupportFree);
    // The last support takes the type. Its symbol must follow without the test asking for a
    // rebuild.
    EXPECT_TRUE(f.Beam().SetSupportType(f.Beam().GetSupport(3), kSupportCantilever, true));
    EXPECT_EQ(f.Run()->Nodes()->GetAt(3)->GetInt(KNOPP_TYPE), kSupportCantilever);
    EXPECT_TRUE(
        f.Beam().GetSupport(3)->GetDrawObjectAt(0)->IsKindOf(RUNTIME_CLASS(CNoSupportDrawObject)));
}

TEST(BeamFigure, InsertingASupportDrawsTheSectionsTheDataHolds) {
    BeamFigureFixture f(kThreeSpans);
    // A second section that span 1 holds; the part left of a new support gets the default.
    CVxRecord* other = f.Run()->Geometries()->AddNew(true, 0, nullptr);
    other->SetString("T", TGEOM_NAME);
    // Span 1 gets the second section while the other spans keep "S", so the two halves can be told
    // apart after the split.
    static_cast<CStavVxElem*>(f.Run()->Members()->GetAt(1))->SetUniformGeometry(other, 0);
    f.Doc().GetUndoList().Clear();
    f.Beam().RebuildObjects();
    ASSERT_TRUE(f.Beam().AddSupport(6000, 1));
    std::string left, right;
    // After the insertion index 1 is the new part from 4000 to 6000, and index 2 is the rest of
    // the old span, which keeps its section "T".
    EXPECT_TRUE(f.Beam().GetSectionName(1, left));
    EXPECT_TRUE(f.Beam().GetSectionName(2, right));
    EXPECT_EQ(left, "S");
    EXPECT_EQ(right, "T");
    CRecordingDrawing drawing;
    // The drawn text is checked as well as the names, since a label left from before the split
    // would stand at 6500, the middle of the old span from 4000 to 9000.
    f.Beam().Draw(&drawing);
    const std::string text = drawing.Text();
    // Span 1 (4000 to 6000, middle 5000) writes "S", span 2 (6000 to 9000, middle 7500) "T".
    EXPECT_NE(text.find("TextOut 5000 -350 \"S\""), std::string::npos) << text;
    EXPECT_NE(text.find("TextOut 7500 -350 \"T\""), std::string::npos) << text;
}

// One row for deleting a support, given by its index from the left. A null `after` means that the
// lists must stay unchanged.
struct DeleteCase {
    const char* name;
    int support;
    bool allowed;
    const char* after;
};

// Deleting an inner support joins the spans on both sides, 4000 + 5000 = 9000, and the beam keeps
// its length. Deleting the last one shortens the beam by its span, here from 12000 to 9000.
TEST(BeamFigure, DeletingSupportsAsATable) {
    const DeleteCase cases[] = {
        {"an interior support merges its spans", 1, true,
         "node 0 type 1\nnode 9000 type 1\nnode 12000 type 1\nspan 9000 S\nspan 3000 S\n"},
        {"the last support takes the last span", 3, true,
         "node 0 type 1\nnode 4000 type 1\nnode 9000 type 1\nspan 4000 S\nspan 5000 S\n"},
        {"the first support stays", 0, false, nullptr},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeamFigureFixture f(kThreeSpans);
        const std::string before = f.Snapshot();
        CSupportFigObj* support = f.Beam().GetSupport(c.support);
        EXPECT_EQ(f.Beam().CanDeleteSupport(support), c.allowed);
        f.Beam().Select(support->GetDrawObjectAt(0), false, false);
        // With -1 the answer goes by the selection, so it must agree with the direct question
        // about the support above.
        EXPECT_EQ(f.Beam().CanDeleteAt(-1), c.allowed);
        // Called for the refused row too: DeleteSelection has to hold to the same rule itself and
        // not rely on the caller having asked first.
        f.Beam().DeleteSelection();
        EXPECT_EQ(f.Snapshot(), c.after != nullptr ? c.after : before);
        EXPECT_EQ(f.Beam().GetSupportCount(), f.Run()->Nodes()->GetCount());
        if (c.allowed) {
            // No mouse action is open here, yet the removal of a node and the change to a span
            // must come back with a single undo.
            EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 1);
            EXPECT_TRUE(f.Undo());
            EXPECT_EQ(f.Snapshot(), before);
        }
    }
}

// Unlike deleting a support, this takes the length out of the beam. Without span 1 the node at
// 9000 goes, and the last support moves from 12000 to 4000 + 3000 = 7000.
TEST(BeamFigure, DeletingASpanTakesItsEndNode) {
    BeamFigureFixture f(kThreeSpans);
    f.Beam().Select(f.Beam().GetSpan(1)->GetBar(), false, false);
    EXPECT_TRUE(f.Beam().CanDeleteAt(-1));
    f.Beam().DeleteSelection();
    EXPECT_EQ(f.Snapshot(),
              "node 0 type 1\nnode 4000 type 1\nnode 7000 type 1\nspan 4000 S\nspan 3000 S\n");
    EXPECT_EQ(ObjectPositions(f.Beam()), "S0 S4000 S7000 [0,4000] [4000,7000] ");
}

TEST(BeamFigure, ASpanEndDragMovesWithoutWritingAndTheReleaseWritesOnce) {
    BeamFigureFixture f(kThreeSpans);
    const std::string before = f.Snapshot();
    // Kept to compare addresses after the commit, which shows whether the objects were made anew.
    CVxFigureObject* lastSpan = f.Beam().GetSpan(2);
    f.MouseAction([&] {
        // Both moves are given as the wanted end position, not as steps, so the result is 4500 and
        // the later supports are shifted by 500 in all.
        f.Beam().SetSpanEnd(f.Beam().GetSpan(0), 4200, false);
        f.Beam().SetSpanEnd(f.Beam().GetSpan(0), 4500, false);
        // Nothing written while dragging; every later support moved along.
        EXPECT_EQ(f.Snapshot(), before);
        EXPECT_EQ(ObjectPositions(f.Beam()),
                  "S0 S4500 S9500 S12500 [0,4500] [4500,9500] [9500,12500] ");
        EXPECT_TRUE(f.Beam().HasPendingDrag());
        // The write happens inside the mouse action, so it joins that action and the undo count
        // below stays at 1.
        f.Beam().CommitPendingLengths();
    });
    EXPECT_FALSE(f.Beam().HasPendingDrag());
    EXPECT_EQ(f.Snapshot(),
              "node 0 type 1\nnode 4500 type 1\nnode 9500 type 1\nnode 12500 type 1\n"
              "span 4500 S\nspan 5000 S\nspan 3000 S\n");
    // The written length came back through the binding and changed nothing more: the same
    // objects stand where the drag left them.
    EXPECT_EQ(ObjectPositions(f.Beam()),
              "S0 S4500 S9500 S12500 [0,4500] [4500,9500] [9500,12500] ");
    EXPECT_EQ(f.Beam().GetSpan(2), lastSpan);
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 1);
    EXPECT_TRUE(f.Undo());
    EXPECT_EQ(f.Snapshot(), before);
}

// Moving a support shares the length between its two neighbours: span 0 grows from 4000 to 5000,
// span 1 shrinks from 5000 to 4000, and the supports after it stay. SetSpanEnd instead keeps the
// later lengths and shifts their supports.
TEST(BeamFigure, ASupportDragWritesBothSpansInOneUndoAction) {
    BeamFigureFixture f(kThreeSpans);
    const std::string before = f.Snapshot();
    f.Beam().MoveSupport(f.Beam().GetSupport(1), 5000);
    EXPECT_EQ(f.Snapshot(), before);
    EXPECT_EQ(ObjectPositions(f.Beam()),
              "S0 S5000 S9000 S12000 [0,5000] [5000,9000] [9000,12000] ");
    // Without the view's action the figure opens its own.
    f.Beam().CommitPendingLengths();
    EXPECT_EQ(f.Snapshot(),
              "node 0 type 1\nnode 5000 type 1\nnode 9000 type 1\nnode 12000 type 1\n"
              "span 5000 S\nspan 4000 S\nspan 3000 S\n");
    // Two lengths are written, but they must be undone together; undoing just one would leave the
    // beam 1000 longer or shorter.
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 1);
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoLabel(), 27426u);
    EXPECT_TRUE(f.Undo());
    EXPECT_EQ(f.Snapshot(), before);
}

// Adding a support refuses a span under 0.01 mm with a message, while a drag is held at that limit
// silently, so the commits here must pass without any message.
TEST(BeamFigure, DragsKeepEverySpanAtLeastAHundredthOfAMillimetre) {
    BeamFigureFixture f(kThreeSpans);
    // A span end dragged onto its start stops 0.01 mm after it; left of the start is ignored.
    f.Beam().SetSpanEnd(f.Beam().GetSpan(1), 4000, false);
    // Near 4000 neighbouring floats are about 0.00024 apart, so a difference of 0.01 between two
    // ends cannot be expected to come out exactly.
    EXPECT_NEAR(f.Beam().GetSpan(1)->GetLength(), 0.01f, 1e-4f);
    f.Beam().SetSpanEnd(f.Beam().GetSpan(1), 3000, false);
    EXPECT_NEAR(f.Beam().GetSpan(1)->GetLength(), 0.01f, 1e-4f);
    f.Beam().CommitPendingLengths();
    EXPECT_NEAR(f.Run()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 0.01f, 1e-4f);
    EXPECT_TRUE(f.MessageTexts().empty());

    // A second fixture, so that the tiny span left by the first drag does not affect the limits
    // tested here.
    BeamFigureFixture g(kThreeSpans);
    // A support dragged past either neighbour stops 0.01 mm before it.
    g.Beam().MoveSupport(g.Beam().GetSupport(2), 20000);
    g.Beam().CommitPendingLengths();
    // The support stops at 12000 - 0.01, which leaves 7999.99 on its left and 0.01 on its right.
    // The tolerance is wider than above because floats near 12000 are about 0.001 apart.
    EXPECT_NEAR(g.Run()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 8000 - 0.01f, 1e-3f);
    EXPECT_NEAR(g.Run()->Members()->GetAt(2)->GetFloat(STAV_LENGTH), 0.01f, 1e-3f);
    // This drag starts from the lengths just committed. The left neighbour at 4000 is the limit,
    // so the support ends at 4000.01 and the two lengths change places.
    g.Beam().MoveSupport(g.Beam().GetSupport(2), -100);
    g.Beam().CommitPendingLengths();
    EXPECT_NEAR(g.Run()->Members()->GetAt(1)->GetFloat(STAV_LENGTH), 0.01f, 1e-3f);
    EXPECT_NEAR(g.Run()->Members()->GetAt(2)->GetFloat(STAV_LENGTH), 8000 - 0.01f, 1e-3f);
    // The first support never moves.
    g.Beam().MoveSupport(g.Beam().GetSupport(0), 500);
    EXPECT_EQ(g.Beam().GetSupport(0)->GetX(), 0.0f);
    // The ignored move must not be counted as a drag either, or a later commit would have
    // something to write.
    EXPECT_FALSE(g.Beam().HasPendingDrag());
    EXPECT_TRUE(g.MessageTexts().empty());
}

TEST(BeamFigure, ACancelledDragShowsTheDataAgain) {
    BeamFigureFixture f(kThreeSpans);
    f.Beam().SetSpanEnd(f.Beam().GetSpan(0), 6000, false);
    // The records were never touched during the drag, so the old positions can be made from them
    // again.
    f.Beam().CancelPendingDrag();
    EXPECT_FALSE(f.Beam().HasPendingDrag());
    EXPECT_EQ(ObjectPositions(f.Beam()),
              "S0 S4000 S9000 S12000 [0,4000] [4000,9000] [9000,12000] ");
    // A commit after the cancel must find nothing to write and open no undo action.
    f.Beam().CommitPendingLengths();
    EXPECT_EQ(f.Doc().GetUndoList().GetUndoCount(), 0);
}

TEST(BeamFigure, ASpanLengthTypedIntoTheGridMovesTheLaterSupportsAndTheLoads) {
    BeamFigureFixture f(kThreeSpans);
    CLastKBRec* loadCase = f.AddLoadCase();
    // The load's x is counted from the start of span 2, so it must follow when that span moves,
    // without its own record changing.
    f.AddLoad(loadCase, 1, 2, 1000, 0, 20, 0);
    ASSERT_NE(f.Loads().GetLoad(0), nullptr);
    // The span grid's binding, as the grid writes a typed cell.
    CStavKBInfo grid;
    grid.SetRootSource(f.Run());
    // The last argument is the row, here span 1. The flags make the call go the way of a value
    // typed in the grid, and the figures have to hear of it through their own bindings.
    grid.SetFloat(6000, VXC_FROM_CONTROL | VXC_VALIDATE | VXC_AFTER, nullptr, 0, 1);
    EXPECT_EQ(ObjectPositions(f.Beam()),
              "S0 S4000 S10000 S13000 [0,4000] [4000,10000] [10000,13000] ");
    // The load figure was made again from the data: the point load stands at 10000 + 1000.
    ASSERT_NE(f.Loads().GetLoad(0), nullptr);
    // Span 2 now starts at 4000 + 6000 = 10000; before the edit it started at 9000.
    EXPECT_EQ(f.Loads().GetSpanStart(f.Loads().GetLoadSpan(0)), 10000.0f);
    CRecordingDrawing drawing;
    f.Loads().Draw(&drawing);
    EXPECT_EQ(drawing.Count("DrawArrow"), 1);
    EXPECT_NE(drawing.Text().find("DrawArrow 11000"), std::string::npos) << drawing.Text();
    // The views heard that values were written.
    EXPECT_GT(f.View().Count(0x8027), 0);
}

// A span typed a thousand kilometres long and back: the spans after it stand where the data's
// lengths put them and their dimension lines show the lengths the grid holds, though near 1e9
// the floats of their ends are 64 mm apart.
TEST(BeamFigure, ALongSpanTypedAndTypedBackLeavesTheLengthsOfTheGrid) {
    BeamFigureFixture f(kThreeSpans);  // 4000, 5000, 3000
    CStavKBInfo grid;
    grid.SetRootSource(f.Run());
    grid.SetFloat(1e9f, VXC_FROM_CONTROL | VXC_VALIDATE | VXC_AFTER, nullptr, 0, 0);
    // The comparison is exact on purpose. From 1e9 the end of span 1 rounds to 1e9 + 4992 and that
    // of span 2 to 1e9 + 8000, so lengths taken from the ends would be 4992 and 3008 instead of
    // 5000 and 3000.
    for (int span = 1; span < 3; ++span)
        EXPECT_EQ(f.Beam().GetSpan(span)->GetLength(),
                  f.Run()->Members()->GetAt(span)->GetFloat(STAV_LENGTH))
            << span;
    CRecordingDrawing drawing;
    f.Beam().Draw(&drawing);
    // The values 5000 and 3000 before the format, as typed: their ends' difference is not.
    for (const char* value : {" 5000 \"%.0f\"", " 3000 \"%.0f\""})
        EXPECT_NE(drawing.Text().find(value), std::string::npos) << value << drawing.Text();
    // Typing the old length back must give exact positions again. That holds only if they are
    // built from the lengths in the data and not by shifting the rounded ones.
    grid.SetFloat(4000, VXC_FROM_CONTROL | VXC_VALIDATE | VXC_AFTER, nullptr, 0, 0);
    EXPECT_EQ(ObjectPositions(f.Beam()),
              "S0 S4000 S9000 S12000 [0,4000] [4000,9000] [9000,12000] ");
}

// ShowProperties asks the handler to show them, and must itself do nothing when no object is
// selected.
TEST(BeamFigure, PropertiesNeedASelection) {
    BeamFigureFixture f(kThreeSpans);
    int shown = 0;
    f.Beam().onShowProperties = [&](CBeamFigure&) { ++shown; };
    EXPECT_FALSE(f.Beam().CanShowProperties());
    f.Beam().ShowProperties();
    EXPECT_EQ(shown, 0);
    f.Beam().Select(f.Beam().GetSupport(1)->GetDrawObjectAt(0), false, false);
    // The second argument true adds to the selection. With two supports selected the handler must
    // still be called once, not once for each object.
    f.Beam().Select(f.Beam().GetSupport(2)->GetDrawObjectAt(0), true, false);
    EXPECT_TRUE(f.Beam().CanShowProperties());
    f.Beam().ShowProperties();
    EXPECT_EQ(shown, 1);
    f.Beam().Select(f.Beam().GetSpan(0)->GetBar(), false, false);
    EXPECT_TRUE(f.Beam().CanShowProperties());
}

// A type change from the grid concerns one support: its symbol is exchanged for one of the new
// type at the same x.
TEST(BeamFigure, ASupportTypeChangedInTheGridReplacesTheSymbolInPlace) {
    BeamFigureFixture f(kThreeSpans);
    CKnuteOpplVKBInfo grid;
    grid.SetRootSource(f.Run());
    // Row 2 is the node at 9000.
    grid.SetInt(kSupportColumnBelow, VXC_FROM_CONTROL | VXC_VALIDATE | VXC_AFTER, nullptr, 1, 2);
    CSupportFigObj* support = f.Beam().GetSupport(2);
    EXPECT_EQ(support->GetType(), kSupportColumnBelow);
    auto* symbol = DynamicDowncast<CSupportDrawObject>(support->GetDrawObjectAt(0));
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->IsKindOf(RUNTIME_CLASS(CColumnUSupportDrawObject)));
    EXPECT_EQ(symbol->GetX(), 9000.0f);
    // A spring has no symbol.
    grid.SetInt(kSupportSpring, VXC_FROM_CONTROL | VXC_VALIDATE | VXC_AFTER, nullptr, 1, 2);
    // Code that reads draw object 0 of a support must check the count first, as some types have
    // none.
    EXPECT_EQ(f.Beam().GetSupport(2)->GetDrawObjectCount(), 0);
}

namespace {

// The rows a view of a list is told are selected.
class SelectedRows : public CVxDataDestination {
public:
    // The receiver names itself as its target, so the two watchers of this test are told apart.
    const void* GetTarget() const override { return this; }
    void OnCellChanged(CVxDataCell&) override {}
    void OnRowInserted(const CVxRecordRow&) override {}
    void OnRowsRemoved(const CVxRecordRange&) override {}
    void OnRangeSelected(const CVxSelectRange& range) override {
        // An empty range adds nothing, and a longer one is noted by its first row alone.
        if (range.count > 0) rows.push_back(range.first);
    }
    void OnListReordered(CVxRecordList*) override {}
    // Rows are added in the order they are told and never cleared, so the expected lists below
    // grow from step to step.
    std::vector<int> rows;
};

// The figure counts supports and spans in one row of objects, but the lists count them separately.
// A figure index passed on as it is would give row 4 or 5 here instead of 2.
TEST(BeamFigure, ASelectionIsToldAtTheRowOfItsNodeOrMember) {
    BeamFigureFixture f({4000, 5000, 6000});
    // Builds a binding on one list with a SelectedRows as its receiver. The binding owns the
    // receiver, so the returned pointer must be kept for as long as the rows are read.
    const auto watch = [](CVxRecordList* list) {
        auto info = std::make_unique<CVxSpreadInfo>();
        info->SetMainSource(list);
        info->SetRowReceiver(std::make_unique<SelectedRows>());
        return info;
    };
    auto nodes = watch(f.Run()->Nodes());
    auto members = watch(f.Run()->Members());
    const auto rows = [](const std::unique_ptr<CVxSpreadInfo>& info) {
        // The cast holds because `watch` puts in no other kind of receiver. The rows are returned
        // as a copy.
        return static_cast<SelectedRows*>(info->GetRowReceiver())->rows;
    };
    CBeamFigure& beam = f.Beam();
    // Support 2 is figure object 4, span 2 figure object 5.
    beam.Select(beam.GetSupport(2)->GetDrawObjectAt(0), false, true);
    EXPECT_EQ(rows(nodes), std::vector<int>{2});
    EXPECT_TRUE(rows(members).empty());
    beam.Select(beam.GetSpan(2)->GetBar(), false, true);
    EXPECT_EQ(rows(members), std::vector<int>{2});
    // Choosing a span instead of the support adds no row on the node list, which still has the 2
    // from before.
    EXPECT_EQ(rows(nodes), std::vector<int>{2});
    beam.Select(beam.GetSpan(1)->GetBar(), true, true);
    // Adding span 1 tells the whole selection again, span 2 and then span 1, after the 2 already
    // noted.
    EXPECT_EQ(rows(members), (std::vector<int>{2, 2, 1}));
}

}  // namespace
