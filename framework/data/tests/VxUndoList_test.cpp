// Links with their back-references, and undo and redo over records, lists and links.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/VxDeletedRecords.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/tests/test_records.h"

namespace {

std::vector<int> Values(CVxRecordList& list) {
    std::vector<int> v;
    for (POSITION p = list.GetHeadPosition(); p != nullptr;)
        v.push_back(list.GetNext(p)->GetInt(kLast));
    return v;
}

std::string Invariant(TestDocument& t) {
    return CheckLinkInvariant({&t.A(), &t.B()});
}

TEST(Links, SetLinkMovesTheBackReferenceAndUndoPutsItBack) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CTestRec* a = t.Add(t.B());
    CTestRec* b = t.Add(t.B());
    r->SetLink(a, kLink);
    t.Undo().BeginAction(27446);
    r->SetLink(b, kLink);
    t.Undo().EndAction();
    EXPECT_EQ(a->GetBackReferenceCount(), 0);
    EXPECT_EQ(b->GetBackReferenceCount(), 1);
    EXPECT_EQ(b->FindLinkingRecord(&t.A()), r);
    EXPECT_EQ(Invariant(t), "");
    t.Undo().Undo();
    EXPECT_EQ(r->GetLink(kLink), a);
    EXPECT_EQ(a->GetBackReferenceCount(), 1);
    EXPECT_EQ(b->GetBackReferenceCount(), 0);
    EXPECT_EQ(Invariant(t), "");
    // The same target again: the back-reference stays where it stands among the target's (the
    // file keeps that order), nothing is recorded.
    CTestRec* r2 = t.Add(t.A());
    r2->SetLink(a, kLink);
    ASSERT_EQ(a->GetBackReferences().front().m_pRecord, r);
    t.Undo().BeginAction(27446);
    r->SetLink(a, kLink);
    t.Undo().EndAction();
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    ASSERT_EQ(a->GetBackReferenceCount(), 2);
    EXPECT_EQ(a->GetBackReferences().front().m_pRecord, r);
    EXPECT_EQ(a->GetBackReferences().back().m_pRecord, r2);
    EXPECT_EQ(Invariant(t), "");
    r2->SetLink(nullptr, kLink);
    // Removing a back-reference that is not there changes nothing.
    a->RemoveBackReference(b, kLink);
    EXPECT_EQ(a->GetBackReferenceCount(), 1);
}

// Links moved from one target to another in one action, undone: every back-reference is back at
// its place among its old target's (files keep that order), not last; redo gives each target the
// order it had after the action. Also for a target removed, whose incoming links are cleared.
TEST(Links, UndoAndRedoPutBackReferencesBackAtTheirPlaces) {
    TestDocument t;
    CTestRec* first = t.Add(t.B(), 100);
    CTestRec* second = t.Add(t.B(), 101);
    std::vector<CTestRec*> linking;
    for (int i = 0; i < 5; ++i) {
        linking.push_back(t.Add(t.A(), i));
        linking.back()->SetLink(i < 4 ? first : second, kLink);
    }
    const auto order = [](CVxRecord* record) {
        std::vector<int> values;
        for (const CVxRecordRef& ref : record->GetBackReferences())
            values.push_back(ref.m_pRecord->GetInt(kLast));
        return values;
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        // Records 2 and 1 (in that order) move to the second target, record 4 to the first.
        {"links moved",
         [&] {
             linking[2]->SetLink(second, kLink);
             linking[1]->SetLink(second, kLink);
             linking[4]->SetLink(first, kLink);
         }},
        // Record 1 lets go, then 0 links the second target.
        {"links let go",
         [&] {
             linking[1]->SetLink(nullptr, kLink);
             linking[0]->SetLink(second, kLink);
         }},
        // The first target removed: its four incoming links are cleared.
        {"the target removed", [&] { t.B().RemoveAt(t.B().IndexOf(first), 0, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> before1 = order(first), before2 = order(second);
        t.Undo().BeginAction(27446);
        c.change();
        t.Undo().EndAction();
        const std::vector<int> after1 = order(first), after2 = order(second);
        ASSERT_TRUE(t.Undo().Undo());
        EXPECT_EQ(order(first), before1);
        EXPECT_EQ(order(second), before2);
        EXPECT_EQ(Invariant(t), "");
        ASSERT_TRUE(t.Undo().Redo());
        EXPECT_EQ(order(first), after1);
        EXPECT_EQ(order(second), after2);
        EXPECT_EQ(Invariant(t), "");
        ASSERT_TRUE(t.Undo().Undo());
        EXPECT_EQ(order(first), before1);
        EXPECT_EQ(order(second), before2);
    }
}

// A record replaced by one of another class hands its incoming links to the new one; undo gives
// them back to the record put back, and redo to the new one again, each in the order the
// replaced record held them (files keep that order).
TEST(Links, AReplacedRecordsBackReferencesComeBackInTheirOrder) {
    TestDocument t;
    CTestRec* target = t.Add(t.B());
    std::vector<CTestRec*> linking;
    for (int i = 0; i < 3; ++i) {
        linking.push_back(t.Add(t.A(), i));
        linking.back()->SetLink(target, kLink);
    }
    const auto order = [](CVxRecord* record) {
        std::vector<int> values;
        for (const CVxRecordRef& ref : record->GetBackReferences())
            values.push_back(ref.m_pRecord->GetInt(kLast));
        return values;
    };
    const std::vector<int> held{0, 1, 2};
    auto* replacing = new CTestRecB;
    t.Undo().BeginAction(27446);
    t.B().ReplaceRecord(target, replacing, 1, 0, kType);
    t.Undo().EndAction();
    EXPECT_EQ(order(replacing), held);
    EXPECT_EQ(Invariant(t), "");
    t.Undo().Undo();
    ASSERT_EQ(t.B().GetAt(0), target);
    EXPECT_EQ(order(target), held);
    EXPECT_EQ(Invariant(t), "");
    t.Undo().Redo();
    ASSERT_EQ(t.B().GetAt(0), replacing);
    EXPECT_EQ(order(replacing), held);
    EXPECT_EQ(Invariant(t), "");
}

// Back-references come and go in any order without disturbing the order of the others (files
// keep that order), also after many removals have left the list to be tidied.
TEST(Links, RemovedBackReferencesKeepTheOthersInOrder) {
    TestDocument t;
    CTestRec* target = t.Add(t.B());
    std::vector<CTestRec*> linking;
    for (int i = 0; i < 40; ++i) {
        linking.push_back(t.Add(t.A(), i));
        linking.back()->SetLink(target, kLink);
    }
    // Every record whose value is not a multiple of 4 lets go: 30 removals, most not at the end.
    std::vector<int> expected;
    for (CTestRec* r : linking) {
        if (r->GetInt(kLast) % 4 != 0)
            r->SetLink(nullptr, kLink);
        else
            expected.push_back(r->GetInt(kLast));
    }
    // Record 8 links the same target again: its back-reference stays where it stands.
    linking[8]->SetLink(target, kLink);
    EXPECT_EQ(target->GetBackReferenceCount(), static_cast<int>(expected.size()));
    std::vector<int> order;
    for (const CVxRecordRef& ref : target->GetBackReferences())
        order.push_back(ref.m_pRecord->GetInt(kLast));
    EXPECT_EQ(order, expected);
    EXPECT_EQ(target->FindLinkingRecord(&t.A()), linking[0]);
    EXPECT_EQ(Invariant(t), "");
    // The rest let go from the front; nothing is left.
    for (int v : expected) linking[static_cast<std::size_t>(v)]->SetLink(nullptr, kLink);
    EXPECT_EQ(target->GetBackReferenceCount(), 0);
    EXPECT_TRUE(target->GetBackReferences().empty());
    EXPECT_EQ(Invariant(t), "");
}

// Every linking record links its target again, one after the other, three times over (as the
// section points of a beam renewed for a recalculation do): the back-references end in their
// first order, and the list never takes the room of twice what it holds.
TEST(Links, BackReferencesMovedToTheEndOneByOneKeepTheirOrderAndRoom) {
    TestDocument t;
    CTestRec* target = t.Add(t.B());
    constexpr int kCount = 400;
    std::vector<CTestRec*> linking;
    std::vector<int> expected;
    for (int i = 0; i < kCount; ++i) {
        linking.push_back(t.Add(t.A(), i));
        linking.back()->SetLink(target, kLink);
        expected.push_back(i);
    }
    for (int round = 0; round < 3; ++round)
        for (CTestRec* r : linking) r->SetLink(target, kLink);
    const std::vector<CVxRecordRef>& refs = target->GetBackReferences();
    std::vector<int> order;
    for (const CVxRecordRef& ref : refs) order.push_back(ref.m_pRecord->GetInt(kLast));
    EXPECT_EQ(order, expected);
    EXPECT_LT(refs.capacity(), static_cast<std::size_t>(2 * kCount));
    EXPECT_EQ(Invariant(t), "");
    // The slots the links remember still find their back-references: each goes on its own.
    for (CTestRec* r : linking) r->SetLink(nullptr, kLink);
    EXPECT_EQ(target->GetBackReferenceCount(), 0);
    EXPECT_EQ(Invariant(t), "");
}

// The same changes to the back-references of two targets played in two documents, the one inside
// a CVxRecord::BackReferenceMoves and the other without: there the moves that only repeat a
// list's order are left out, and every list must read, between the changes and at the end, as
// the one whose moves were all made, with every link finding its back-reference. The changes:
// mN moves record N's back-reference to the end, lN links it to its target again, uN lets it go,
// dN deletes record N, n adds a record that links the first target, r reads the lists, D1
// deletes the second target. Records 0 to 5 link the first target, 6 and 7 the second.
std::vector<std::vector<std::vector<int>>> PlayMoves(const std::string& changes, bool batched) {
    TestDocument t;
    CTestRec* targets[2] = {t.Add(t.B(), 100), t.Add(t.B(), 101)};
    std::vector<CTestRec*> linking;
    for (int i = 0; i < 8; ++i) {
        linking.push_back(t.Add(t.A(), i));
        linking.back()->SetLink(targets[i < 6 ? 0 : 1], kLink);
    }
    std::vector<std::vector<std::vector<int>>> read;
    const auto readLists = [&] {
        std::vector<std::vector<int>> lists;
        for (POSITION p = t.B().GetHeadPosition(); p != nullptr;) {
            std::vector<int> order;
            for (const CVxRecordRef& ref : t.B().GetNext(p)->GetBackReferences())
                order.push_back(ref.m_pRecord->GetInt(kLast));
            lists.push_back(order);
        }
        read.push_back(lists);
    };
    {
        std::optional<CVxRecord::BackReferenceMoves> moves;
        if (batched) moves.emplace();
        std::istringstream in(changes);
        for (std::string change; in >> change;) {
            const int n = change.size() > 1 ? change[1] - '0' : 0;
            CTestRec* r = linking[static_cast<std::size_t>(n)];
            switch (change[0]) {
                case 'm':
                    CVxRecord::MoveBackReferenceToEnd(r, kLink);
                    break;
                case 'l':
                    r->SetLink(targets[n < 6 ? 0 : 1], kLink);
                    break;
                case 'u':
                    r->SetLink(nullptr, kLink);
                    break;
                case 'd':
                    t.A().RemoveAt(t.A().IndexOf(r), 0, nullptr);
                    break;
                case 'D':
                    t.B().RemoveAt(t.B().IndexOf(targets[n]), 0, nullptr);
                    break;
                case 'n':
                    t.Add(t.A(), 8)->SetLink(targets[0], kLink);
                    break;
                default:
                    readLists();
                    break;
            }
        }
    }
    readLists();
    EXPECT_EQ(CheckLinkInvariant({&t.A(), &t.B()}), "") << changes;
    return read;
}

TEST(Links, MovesLeftOutInABatchEndAsTheMovesMade) {
    struct Case {
        const char* name;
        const char* changes;
    } const cases[] = {
        {"the last ones again, in order", "m3 m4 m5"},
        {"all again, in order, both targets", "m0 m1 m2 m3 m4 m5 m6 m7"},
        {"a run that does not end the list", "m1 m2"},
        {"out of order", "m4 m3 m5"},
        {"one twice", "m4 m5 m5"},
        {"a link made again in between", "m3 l0 m4 m5"},
        {"a new link in between", "m3 n m4 m5"},
        {"a link let go in between", "m3 u4 m5"},
        {"read in between", "m1 r m2 m3 m4 m5"},
        {"a moved record deleted", "m3 m4 d4 m5"},
        {"the targets in turn", "m6 m2 m7 m3 m4 m5"},
        {"a target deleted with its moves left out", "m6 m7 D1 m4 m5"},
        {"the references after a run let go before the end", "m1 m2 u3 u4 u5"},
        {"the run let go with the list's end", "m4 m5 u5 u4"},
        {"a reference after a run let go, then a new link", "m1 m2 u3 n"},
        {"a run's reference moved again after a removal", "m1 m2 u4 m1"},
        {"a record after a run deleted, then read", "m2 m3 d5 d4 r"},
    };
    for (const Case& c : cases) {
        const auto made = PlayMoves(c.changes, false);
        EXPECT_EQ(PlayMoves(c.changes, true), made) << c.name;
        EXPECT_FALSE(made.back().empty()) << c.name;
    }
    // What the moves give, for the first two: the lists as they were.
    EXPECT_EQ(PlayMoves("m3 m4 m5", true).back(),
              (std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5}, {6, 7}}));
    EXPECT_EQ(PlayMoves("m1 m2", true).back(),
              (std::vector<std::vector<int>>{{0, 3, 4, 5, 1, 2}, {6, 7}}));
    EXPECT_EQ(PlayMoves("m1 m2 u3 u4 u5", true).back(),
              (std::vector<std::vector<int>>{{0, 1, 2}, {6, 7}}));
}

TEST(Links, EmptyLinkResolvedFromItsIndexOnDemand) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    for (int i = 0; i < 4; ++i) t.Add(t.B(), i);
    CTestRec::resolveIn = &t.B();
    auto* ptr = &r->m_link;
    ptr->m_nIndex = 3;  // as read from a file
    EXPECT_EQ(r->FormatValue(kLink), "4");
    EXPECT_EQ(r->GetLink(kLink), t.B().GetAt(3));
    EXPECT_EQ(ptr->m_nIndex, -1);
    EXPECT_EQ(Invariant(t), "");
}

TEST(Links, RemovingATargetWithTwoIncomingLinks) {
    TestDocument t;
    CTestRec* target = t.Add(t.B(), 7);
    CTestRec* x = t.Add(t.A());
    CTestRec* y = t.Add(t.A());
    x->SetLink(target, kLink);
    y->SetLink(target, kLink);
    t.Undo().BeginAction(27441);
    t.B().RemoveAtIndex(0, 0, nullptr);
    t.Undo().EndAction();
    ASSERT_NE(t.Undo().PeekUndo(), nullptr);
    EXPECT_EQ(t.Undo().PeekUndo()->GetItemCount(), 3);  // the removal and the two emptied links
    EXPECT_EQ(x->GetLink(kLink), nullptr);
    EXPECT_EQ(y->GetLink(kLink), nullptr);
    EXPECT_EQ(t.B().GetCount(), 0);
    EXPECT_EQ(Invariant(t), "");
    t.Undo().Undo();
    ASSERT_EQ(t.B().GetCount(), 1);
    EXPECT_EQ(t.B().GetAt(0), target);  // the very same record object
    EXPECT_EQ(target->GetInt(kLast), 7);
    EXPECT_EQ(x->GetLink(kLink), target);
    EXPECT_EQ(y->GetLink(kLink), target);
    EXPECT_EQ(Invariant(t), "");
    t.Undo().Redo();
    EXPECT_EQ(t.B().GetCount(), 0);
    EXPECT_EQ(x->GetLink(kLink), nullptr);
    EXPECT_EQ(Invariant(t), "");
}

// A closing document unmakes the links between its records and those of another document that
// stays, both ways, and leaves the other document's back-references as they were, in order; its
// own records' links to each other go with them.
TEST(Links, ClosingADocumentUnmakesTheLinksOfRecordsThatStay) {
    TestDocument stays;
    CTestRec* kept = stays.Add(stays.B(), 500);
    auto closing = std::make_unique<TestDocument>();
    CTestRec* inner = closing->Add(closing->B(), 600);
    CTestRec* outsider = stays.Add(stays.A(), 700);
    outsider->SetLink(inner, kLink);
    // Records of the staying document link `kept` before, between and after forty of the
    // closing one's, which go in the order they were linked (enough to have the list tidied).
    std::vector<int> expected;
    for (int i = 0; i < 60; ++i) {
        if (i % 12 == 0) {
            stays.Add(stays.A(), i)->SetLink(kept, kLink);
            expected.push_back(i);
        } else if (i % 3 == 0) {
            closing->Add(closing->A(), i)->SetLink(inner, kLink);
        } else {
            closing->Add(closing->A(), i)->SetLink(kept, kLink);
        }
    }
    ASSERT_EQ(kept->GetBackReferenceCount(), 5 + 40);
    closing.reset();
    EXPECT_EQ(outsider->GetLink(kLink), nullptr);
    std::vector<int> order;
    for (const CVxRecordRef& ref : kept->GetBackReferences())
        order.push_back(ref.m_pRecord->GetInt(kLast));
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Invariant(stays), "");
    // The back-references left still go one by one.
    for (POSITION p = stays.A().GetHeadPosition(); p != nullptr;)
        stays.A().GetNext(p)->SetLink(nullptr, kLink);
    EXPECT_EQ(kept->GetBackReferenceCount(), 0);
    EXPECT_EQ(Invariant(stays), "");
}

// A record that tells, when it is detached, whether its link still holds its target.
class CLinkWatchRec : public CTestRec {
public:
    void OnDetached(bool closingOrUndoing) override {
        TestLog::Add(PeekLink(kLink) != nullptr ? "detached linked" : "detached unlinked");
        CTestRec::OnDetached(closingOrUndoing);
    }
};

// A document that goes without a view lets the links between its records go unread: a record
// whose target went first is not told (also with a record only the history still holds linking
// the same target). With a view left, every link is undone one by one as its target goes.
TEST(Links, ADocumentTornDownLetsTheLinksBetweenItsRecordsGoUnread) {
    for (const bool viewLeft : {false, true}) {
        auto t = std::make_unique<TestDocument>();
        CTestRec* a = t->Add(t->A(), 1);
        CTestRec* b = t->Add(t->A(), 2);
        auto* c = new CLinkWatchRec;
        t->B().AddTail(c);
        CTestRec* removed = t->Add(t->B(), 4);
        a->SetLink(b, kLink);        // its target goes after it
        c->SetLink(a, kLink);        // its target goes before it
        removed->SetLink(b, kLink);  // held by the history when the document goes
        EXPECT_EQ(Invariant(*t), "");
        t->Undo().BeginAction(27441);
        t->B().RemoveAtIndex(1, 0, nullptr);
        t->Undo().EndAction();
        ASSERT_EQ(removed->GetLink(kLink), b);
        CTestView lingering;
        if (viewLeft) t->doc.AddView(&lingering);
        TestLog::Clear();
        t.reset();
        EXPECT_EQ(TestLog::Lines(),
                  std::vector<std::string>{viewLeft ? "detached unlinked" : "detached linked"});
    }
}

TEST(Undo, EditRestoresValueStatusAndModifiedAndRefreshesBindings) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CTestSpreadInfo form("form");
    CTestDestination edit("edit");
    form.m_destinations = {&edit};
    r->AddBinding(kInt, &form, 0);
    t.doc.SetStatusFlags(6);
    t.doc.SetModifiedFlag(false);
    t.Undo().BeginAction(27446);
    r->ChangeInt(8, 0x3800, &edit, kInt);
    t.Undo().EndAction();
    EXPECT_EQ(t.doc.GetStatusFlags(), 0);
    EXPECT_TRUE(t.doc.IsModified());
    EXPECT_EQ(t.Undo().GetUndoLabel(), 27446u);
    TestLog::Clear();
    ASSERT_TRUE(t.Undo().Undo());
    EXPECT_EQ(r->GetInt(kInt), 5);
    EXPECT_EQ(t.doc.GetStatusFlags(), 6);
    EXPECT_FALSE(t.doc.IsModified());
    EXPECT_NE(std::find(TestLog::Lines().begin(), TestLog::Lines().end(), "edit cell col 2"),
              TestLog::Lines().end());
    EXPECT_EQ(t.Undo().GetRedoLabel(), 27446u);
    ASSERT_TRUE(t.Undo().Redo());
    EXPECT_EQ(r->GetInt(kInt), 8);
    r->RemoveBinding(kInt, &form);
}

TEST(Undo, InsertAndRemoveOfRecords) {
    TestDocument t;
    for (int i = 0; i < 3; ++i) t.Add(t.A(), i);
    t.Undo().BeginAction(27440);
    t.A().InsertAt(1, new CTestRec);
    t.A().GetAt(1)->SetInt(9, kLast);
    t.Undo().EndAction();
    t.Undo().BeginAction(27441);
    CVxRecord* removed = t.A().GetAt(2);
    t.A().RemoveRangeAtIndex(2, 2, 0, nullptr);
    t.Undo().EndAction();
    EXPECT_EQ(Values(t.A()), (std::vector<int>{0, 9}));
    t.Undo().Undo();
    EXPECT_EQ(Values(t.A()), (std::vector<int>{0, 9, 1, 2}));
    EXPECT_EQ(t.A().GetAt(2), removed);
    t.Undo().Undo();
    EXPECT_EQ(Values(t.A()), (std::vector<int>{0, 1, 2}));
    t.Undo().Redo();
    t.Undo().Redo();
    EXPECT_EQ(Values(t.A()), (std::vector<int>{0, 9}));
}

TEST(Undo, CancelActionRollsBackAndBeginActionRollsBackAnOpenOne) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.Undo().BeginAction(27446);
    r->SetInt(9, kInt);
    t.A().AddTail(new CTestRec);
    t.Undo().CancelAction();
    EXPECT_EQ(r->GetInt(kInt), 5);
    EXPECT_EQ(t.A().GetCount(), 1);
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    EXPECT_EQ(t.Undo().GetRedoCount(), 0);
    t.Undo().BeginAction(27446);
    r->SetInt(7, kInt);
    t.Undo().BeginAction(27443);  // the open action is rolled back first
    EXPECT_EQ(r->GetInt(kInt), 5);
    r->SetInt(6, kInt);
    t.Undo().EndAction();
    EXPECT_EQ(t.Undo().GetUndoCount(), 1);
    EXPECT_EQ(t.Undo().GetUndoLabel(), 27443u);
}

TEST(Undo, EmptyActionLeavesNoTraceNewActionClearsRedo) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.Undo().BeginAction(27446);
    r->SetInt(7, kInt);
    t.Undo().EndAction();
    t.Undo().Undo();
    ASSERT_EQ(t.Undo().GetRedoCount(), 1);
    t.Undo().BeginAction(27446);
    r->SetInt(5, kInt);  // its current value: nothing recorded
    t.Undo().EndAction();
    EXPECT_EQ(t.Undo().GetRedoCount(), 1);
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    t.Undo().BeginAction(27446);
    r->SetInt(6, kInt);
    t.Undo().EndAction();
    EXPECT_EQ(t.Undo().GetRedoCount(), 0);
    EXPECT_EQ(t.Undo().GetUndoCount(), 1);
}

// A value written again as it was records no item, yet it makes the results it feeds invalid
// (the status word the file holds changes): the action is kept, the document differs from its
// file, and an undo gives the results back and the file's state with them. Taken back while open,
// it leaves the status word and history as they were.
TEST(UndoSavePoint, AnActionThatOnlyMadeResultsInvalidIsKeptAndUndone) {
    for (const bool cancelled : {false, true}) {
        TestDocument t;
        CTestRec* r = t.Add(t.A());
        t.Undo().Clear();
        t.doc.SetStatusFlags(6);
        t.doc.SetModifiedFlag(false);
        t.Undo().BeginAction(27446);
        r->SetInt(r->GetInt(kInt), kInt);
        EXPECT_EQ(t.doc.GetStatusFlags(), 0) << cancelled;
        if (cancelled) {
            t.Undo().CancelAction();
            EXPECT_EQ(t.doc.GetStatusFlags(), 6);
            EXPECT_FALSE(t.doc.IsModified());
            EXPECT_EQ(t.Undo().GetUndoCount(), 0);
            continue;
        }
        t.Undo().EndAction();
        EXPECT_TRUE(t.doc.IsModified());
        ASSERT_EQ(t.Undo().GetUndoCount(), 1);
        EXPECT_EQ(t.Undo().GetUndoLabel(), 27446u);
        ASSERT_TRUE(t.Undo().Undo());
        EXPECT_EQ(t.doc.GetStatusFlags(), 6);
        EXPECT_FALSE(t.doc.IsModified());
        ASSERT_EQ(t.Undo().GetRedoCount(), 1);
        ASSERT_TRUE(t.Undo().Redo());
        EXPECT_EQ(t.doc.GetStatusFlags(), 0);
        EXPECT_TRUE(t.doc.IsModified());
        EXPECT_EQ(t.Undo().GetUndoCount(), 1);
    }
}
TEST(Undo, DepthDropsTheOldest) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    for (int i = 1; i <= 101; ++i) {
        t.Undo().BeginAction(27446);
        r->SetInt(i, kLong);
        t.Undo().EndAction();
    }
    EXPECT_EQ(t.Undo().GetUndoCount(), 100);
    while (t.Undo().Undo()) {
    }
    EXPECT_EQ(r->GetInt(kLong), 1);  // the first edit could not be undone
}

TEST(Undo, DisabledAndSuspended) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.Undo().BeginAction(27446);
    r->SetInt(7, kInt);
    t.Undo().EndAction();
    {
        CVxUndoDisable disabled(&t.Undo());
        EXPECT_TRUE(t.Undo().IsDisabled());
        EXPECT_FALSE(t.Undo().BeginAction(27446));
        r->SetInt(8, kInt);
        t.Undo().EndAction();
    }
    EXPECT_FALSE(t.Undo().IsDisabled());
    EXPECT_EQ(t.Undo().GetUndoCount(), 1);
    t.Undo().BeginAction(27446);
    {
        CVxUndoSuspension suspended(&t.Undo());
        r->SetInt(9, kInt);
    }
    t.Undo().EndAction();
    EXPECT_EQ(t.Undo().GetUndoCount(), 1);
    t.Undo().Undo();
    EXPECT_EQ(r->GetInt(kInt), 5);  // back to before the recorded edit
}

// The guard lowers the counter on every way out, an exception too: undo is not left disabled.
TEST(Undo, ADisableGuardLeftByAnExceptionLeavesUndoWorking) {
    TestDocument t;
    try {
        CVxUndoDisable disabled(&t.Undo());
        throw std::runtime_error("a failed write");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(t.Undo().IsDisabled());
    EXPECT_TRUE(t.Undo().BeginAction(27446));
    t.Undo().EndAction();
}

// A journal records the changes made while the history is paused (as a calculation runs) and
// takes them back in place: the same records in the same order, their values and links, the
// status word and the modified flag; the user's history, which refers to those records, stays and
// still undoes.
TEST(UndoJournal, TakesBackInPlaceAndKeepsTheHistory) {
    TestDocument t;
    CTestRec* r = t.Add(t.A(), 1);
    CTestRec* second = t.Add(t.A(), 2);
    CTestRec* target = t.Add(t.B(), 3);
    CTestRec* other = t.Add(t.B(), 4);
    r->SetLink(target, kLink);
    t.Undo().BeginAction(27446);
    r->SetInt(7, kInt);
    t.Undo().EndAction();
    t.doc.SetStatusFlags(6);
    t.doc.SetModifiedFlag(false);
    {
        CVxUndoPause pause(t.Undo());
        CVxUndoJournal journal(t.Undo());
        EXPECT_TRUE(t.Undo().TakesChanges());
        r->SetInt(9, kInt);
        r->SetLink(other, kLink);
        t.A().RemoveAtIndex(1, 0, nullptr);
        t.A().AddTail(new CTestRec);
        t.A().GetAt(1)->SetInt(8, kLast);
        t.doc.SetStatusFlags(0);
        EXPECT_EQ(Values(t.A()), (std::vector<int>{1, 8}));
        ASSERT_TRUE(journal.TakeBack());
    }
    EXPECT_EQ(Values(t.A()), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.A().GetAt(0), r);
    EXPECT_EQ(t.A().GetAt(1), second);
    EXPECT_EQ(r->GetInt(kInt), 7);
    EXPECT_EQ(r->GetLink(kLink), target);
    EXPECT_EQ(other->GetBackReferenceCount(), 0);
    EXPECT_EQ(Invariant(t), "");
    EXPECT_EQ(t.doc.GetStatusFlags(), 6);
    EXPECT_FALSE(t.doc.IsModified());
    EXPECT_FALSE(t.Undo().HasJournal());
    EXPECT_FALSE(t.Undo().IsSuspended());
    ASSERT_EQ(t.Undo().GetUndoCount(), 1);
    EXPECT_EQ(t.Undo().GetUndoLabel(), 27446u);
    EXPECT_EQ(t.Undo().GetRedoCount(), 0);
    ASSERT_TRUE(t.Undo().Undo());
    EXPECT_EQ(r->GetInt(kInt), 5);
}

// A take-back records nothing, not even into a journal of its own: each change is put back once,
// with the history paused or not. The record a type change put in the list goes (it waits in the
// queue of deleted records, as after any unrecorded type change), the record it replaced and the
// one the calculation removed are back in their places, the one it added is gone.
TEST(UndoJournal, ATakeBackRecordsNothing) {
    for (const bool paused : {true, false}) {
        TestDocument t;
        CTestRec* r = t.Add(t.A(), 1);
        CTestRec* second = t.Add(t.A(), 2);
        const int queued = CVxDeletedRecords::Instance().GetCount();
        {
            std::optional<CVxUndoPause> pause;
            if (paused) pause.emplace(t.Undo());
            CVxUndoJournal journal(t.Undo());
            r->SetInt(9, kInt);
            r->ChangeInt(1, 0, nullptr, kType);
            ASSERT_NE(t.A().GetAt(0), r);
            t.A().RemoveAtIndex(1, 0, nullptr);
            t.A().AddTail(new CTestRec);
            ASSERT_TRUE(journal.TakeBack());
            EXPECT_FALSE(t.Undo().IsTakingBack());
        }
        EXPECT_EQ(t.A().GetCount(), 2) << paused;
        EXPECT_EQ(t.A().GetAt(0), r) << paused;
        EXPECT_EQ(t.A().GetAt(1), second) << paused;
        EXPECT_EQ(r->GetInt(kInt), 5) << paused;
        EXPECT_EQ(t.Undo().GetUndoCount(), 0) << paused;
        EXPECT_EQ(t.Undo().GetRedoCount(), 0) << paused;
        EXPECT_EQ(CVxDeletedRecords::Instance().GetCount(), queued + 1) << paused;
        CVxDeletedRecords::Instance().DeleteAll();
        EXPECT_EQ(Invariant(t), "") << paused;
    }
}

// Taken back to its mark, a journal keeps what was recorded before the mark and puts back what
// was recorded after it.
TEST(UndoJournal, TakenBackToItsMarkItKeepsWhatCameBefore) {
    TestDocument t;
    CTestRec* r = t.Add(t.A(), 1);
    CTestRec* target = t.Add(t.B(), 3);
    CVxUndoPause pause(t.Undo());
    CVxUndoJournal journal(t.Undo());
    r->SetInt(6, kInt);
    journal.Mark();
    r->SetInt(9, kInt);
    r->SetLink(target, kLink);
    t.A().AddTail(new CTestRec);
    ASSERT_TRUE(journal.TakeBackToMark());
    EXPECT_EQ(r->GetInt(kInt), 6);
    EXPECT_EQ(r->GetLink(kLink), nullptr);
    EXPECT_EQ(target->GetBackReferenceCount(), 0);
    EXPECT_EQ(t.A().GetCount(), 1);
    EXPECT_FALSE(t.Undo().HasJournal());
    EXPECT_EQ(Invariant(t), "");
}

// Ended without a take-back, the journal leaves the changes and frees the records it held (the
// sanitizers watch); it recorded nothing into the history.
TEST(UndoJournal, EndedWithoutATakeBackLeavesTheChanges) {
    TestDocument t;
    CTestRec* r = t.Add(t.A(), 1);
    t.Add(t.A(), 2);
    t.Undo().BeginAction(27446);
    r->SetInt(7, kInt);
    t.Undo().EndAction();
    {
        CVxUndoPause pause(t.Undo());
        CVxUndoJournal journal(t.Undo());
        r->SetInt(9, kInt);
        t.A().RemoveAtIndex(1, 0, nullptr);
    }
    EXPECT_EQ(r->GetInt(kInt), 9);
    EXPECT_EQ(t.A().GetCount(), 1);
    EXPECT_EQ(t.Undo().GetUndoCount(), 1);
    EXPECT_FALSE(t.Undo().IsSuspended());
    // The history still undoes its own change.
    ASSERT_TRUE(t.Undo().Undo());
    EXPECT_EQ(r->GetInt(kInt), 5);
}

// A journal that lost what its changes refer to (a record gone outside it) takes nothing back
// and says so; so does a second one opened while one is open, which is refused.
TEST(UndoJournal, AJournalThatLostItsRecordsTakesNothingBack) {
    TestDocument t;
    CTestRec* r = t.Add(t.A(), 1);
    CVxUndoPause pause(t.Undo());
    CVxUndoJournal journal(t.Undo());
    EXPECT_THROW(CVxUndoJournal second(t.Undo()), std::logic_error);
    r->SetInt(9, kInt);
    t.Undo().OnSourceDestroyed(r);  // as when the record were deleted outside the journal
    r->SetInt(8, kInt);
    EXPECT_FALSE(journal.TakeBack());
    EXPECT_EQ(r->GetInt(kInt), 8);
    EXPECT_FALSE(t.Undo().HasJournal());
}

// Records and lists that go away outside the history: it must never touch them again (run
// under the sanitizers, a use after free fails the test).
TEST(UndoSafety, RecordDeletedWithoutUndoClearsTheHistory) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.Undo().BeginAction(27446);
    r->SetInt(7, kInt);
    t.Undo().EndAction();
    ASSERT_EQ(t.Undo().GetUndoCount(), 1);
    t.A().RemoveAtIndex(0, 0, nullptr);  // no action open: the record is deleted
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    EXPECT_FALSE(t.Undo().Undo());
}

TEST(UndoSafety, UnrecordedInsertIntoAListAddressedByIndexClearsTheHistory) {
    TestDocument t;
    t.Add(t.A(), 0);
    t.Undo().BeginAction(27440);
    t.A().AddTail(new CTestRec);
    t.Undo().EndAction();
    t.A().AddHead(new CTestRec);  // not recorded: the recorded index no longer names the record
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    EXPECT_EQ(t.A().GetCount(), 3);
}

TEST(UndoSafety, ReplacedRecordDeletedAtIdleTime) {
    TestDocument t;
    CTestRec* linker = t.Add(t.B());
    CTestRec* r = t.Add(t.A());
    t.Undo().BeginAction(27446);
    linker->SetLink(r, kLink);
    r->SetInt(7, kInt);
    t.Undo().EndAction();
    r->ChangeInt(1, 0, nullptr, kType);  // no action: the old record waits in the queue
    CVxDeletedRecords::Instance().DeleteAll();
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    EXPECT_FALSE(t.Undo().Undo());
    EXPECT_EQ(Invariant(t), "");
}

TEST(UndoSafety, ClearingRedoFreesHeldRecordsAndKeepsTheUndoStack) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    t.Undo().BeginAction(27446);
    r->SetInt(7, kInt);
    t.Undo().EndAction();
    t.Undo().BeginAction(27440);
    t.A().AddTail(new CTestRec);
    t.Undo().EndAction();
    t.Undo().BeginAction(27446);
    t.A().GetAt(1)->SetInt(8, kInt);  // names the new record
    t.Undo().EndAction();
    t.Undo().Undo();
    t.Undo().Undo();  // the new record is held on the redo stack, named by the other redo action
    ASSERT_EQ(t.Undo().GetRedoCount(), 2);
    t.Undo().BeginAction(27446);
    r->SetInt(9, kInt);
    t.Undo().EndAction();  // redo cleared: the held record goes
    EXPECT_EQ(t.Undo().GetRedoCount(), 0);
    EXPECT_EQ(t.Undo().GetUndoCount(), 2);
    while (t.Undo().Undo()) {
    }
    EXPECT_EQ(r->GetInt(kInt), 5);
    EXPECT_EQ(t.A().GetCount(), 1);
}

TEST(UndoSafety, SubListReplacedAndRestored) {
    TestDocument t;
    CTestRec* a = t.Add(t.A(), 1);
    auto* fresh = new CVxRecordList;
    fresh->SetOwnsFlag(1);
    CVxRecordList* old = t.run->m_a;
    t.Undo().BeginAction(27446);
    t.run->ReplaceSubList(old, fresh, &t.run->m_a, nullptr, nullptr);
    t.Undo().EndAction();
    EXPECT_EQ(t.run->m_a, fresh);
    EXPECT_EQ(fresh->GetOwnerRecord(), t.run);
    EXPECT_EQ(t.run->GetSubLists()[0], fresh);
    t.Undo().Undo();
    EXPECT_EQ(t.run->m_a, old);
    EXPECT_EQ(old->GetAt(0), a);
    EXPECT_EQ(t.run->GetSubLists()[0], old);
    t.Undo().Clear();  // the replacing list, held by the redo action, goes with it
}

// Two records exchange their sub-lists (a record replaced by one of another class takes over the
// lists of the one it replaces): each list has one owner at every step, undo and redo exchange
// them back and forth, and clearing the history frees each list once.
TEST(UndoSafety, SubListsExchangedBetweenTwoOwners) {
    TestDocument t;
    auto* one = new CNestRec;
    auto* two = new CNestRec;
    t.A().AddTail(one);
    t.A().AddTail(two);
    CVxRecordList* first = one->m_children;
    CVxRecordList* second = two->m_children;
    auto* child = new CNestRec;
    first->AddTail(child);
    t.Undo().BeginAction(27446);
    two->ReplaceSubList(second, first, &two->m_children, one, &one->m_children);
    t.Undo().EndAction();
    auto expectOwners = [&](CVxRecordList* ofOne, CVxRecordList* ofTwo, const char* when) {
        EXPECT_EQ(one->m_children, ofOne) << when;
        EXPECT_EQ(two->m_children, ofTwo) << when;
        EXPECT_EQ(ofOne->GetOwnerRecord(), one) << when;
        EXPECT_EQ(ofTwo->GetOwnerRecord(), two) << when;
        EXPECT_EQ(one->GetSubLists(), std::vector<CVxRecordList*>{ofOne}) << when;
        EXPECT_EQ(two->GetSubLists(), std::vector<CVxRecordList*>{ofTwo}) << when;
    };
    expectOwners(second, first, "exchanged");
    EXPECT_EQ(two->m_children->GetAt(0), child);
    ASSERT_TRUE(t.Undo().Undo());
    expectOwners(first, second, "undone");
    ASSERT_TRUE(t.Undo().Redo());
    expectOwners(second, first, "redone");
    t.Undo().Clear();  // the lists stay with their owners and go with them
    expectOwners(second, first, "history cleared");
}

}  // namespace

// ---- the save point ----

// A document is modified exactly when it differs from what its file holds, however the user got
// there (through the history, or typing a value back by hand). Steps: a digit types that value into
// the record (one action; the same value again records nothing), s saves, u undoes, r redoes, x
// changes the value without an action (nothing can take it back), c clears the history, k types 9
// and takes the open action back, d sets the history's depth to two, n edits the document's
// comment as its information dialog stores it (no action holds it either).
TEST(UndoSavePoint, ModifiedExactlyWhenTheDocumentDiffersFromItsFile) {
    struct Case {
        const char* steps;
        const char* modified;  // after each step: m modified, - not
    };
    const Case cases[] = {
        {"1su", "m-m"},          // a change saved, then undone: the file holds the change
        {"1sur", "m-m-"},        // ... and redone: back at the file's state
        {"s1u", "-m-"},          // a change after the save, undone
        {"s1ur", "-m-m"},        // ... and redone
        {"12suur", "mm-mmm"},    // two steps away from the save and one back
        {"12suurr", "mm-mmm-"},  // ... and both back
        {"1su2u", "m-mmm"},      // undone past the save, then a new change: the file's state
                                 // is gone from the history
        {"s15", "-m-"},          // the first value (5) typed back by hand: the file's content again
        {"1s21", "m-m-"},        // ... and once more
        {"s11", "-mm"},          // the same value again changes nothing
        {"1s1", "m--"},          // ... also right after a save
        {"s1xu", "-mm-"},    // a change no action holds, then the undo: the file's content again
        {"1sxs", "m-m-"},    // until the next save
        {"s1c2u", "-mmmm"},  // the history cleared away from the file's state
        {"1sc2u", "m--m-"},  // ... or at it: still the file's state
        {"sk", "--"},        // an action taken back while it was open
        {"1sk", "m--"},      //
        {"d1s23uu", "-m-mmm-"},    // depth 2: the save's state is the oldest the history keeps
        {"d1s23uur", "-m-mmm-m"},  //
        {"d1s234uu", "-m-mmmmm"},  // ... and is gone from it
        {"sn1u", "-mmm"},          // the comment edited, then a change undone: the comment still
                                   // differs from the file's
        {"1snur", "m-mmm"},        //
        {"sns1u", "-m-m-"},        // the edited comment saved: the change undone is the file's
    };
    for (const Case& c : cases) {
        TestDocument t;
        CTestRec* r = t.Add(t.A());
        t.Undo().Clear();
        t.doc.SetModifiedFlag(false);
        std::string got;
        for (const char* step = c.steps; *step != '\0'; ++step) {
            const char s = *step;
            if (s >= '0' && s <= '9') {
                t.Undo().BeginAction(27446);
                r->SetInt(s - '0', kInt);
                t.Undo().EndAction();
            } else if (s == 's') {
                t.doc.SetModifiedFlag(false);  // what a save does once the file is written
            } else if (s == 'u') {
                EXPECT_TRUE(t.Undo().Undo()) << c.steps;
            } else if (s == 'r') {
                EXPECT_TRUE(t.Undo().Redo()) << c.steps;
            } else if (s == 'x') {
                r->SetInt(r->GetInt(kInt) + 100, kInt);
            } else if (s == 'c') {
                t.Undo().Clear();
            } else if (s == 'k') {
                t.Undo().BeginAction(27446);
                r->SetInt(9, kInt);
                t.Undo().CancelAction();
            } else if (s == 'd') {
                t.Undo().SetDepth(2);
            } else if (s == 'n') {
                t.doc.SetComment((t.doc.GetComment() + "n").c_str());
                t.doc.SetModifiedFlag(true);
            }
            got += t.doc.IsModified() ? 'm' : '-';
        }
        EXPECT_EQ(got, c.modified) << c.steps;
    }
}

// A calculation's changes taken back by its journal leave the document as modified as it was,
// and the way back to the file's state through the history as it was.
TEST(UndoSavePoint, ATakenBackJournalKeepsTheWayToTheFilesState) {
    for (const bool undoneBefore : {false, true}) {
        TestDocument t;
        CTestRec* r = t.Add(t.A());
        t.Undo().Clear();
        t.Undo().BeginAction(27446);
        r->SetInt(1, kInt);
        t.Undo().EndAction();
        t.doc.SetModifiedFlag(false);
        if (undoneBefore) {
            ASSERT_TRUE(t.Undo().Undo());
        }
        EXPECT_EQ(t.doc.IsModified(), undoneBefore);
        {
            CVxUndoPause pause(t.Undo());
            CVxUndoJournal journal(t.Undo());
            r->SetInt(50, kInt);
            EXPECT_TRUE(t.doc.IsModified());
            ASSERT_TRUE(journal.TakeBack());
        }
        EXPECT_EQ(t.doc.IsModified(), undoneBefore) << undoneBefore;
        if (undoneBefore) {
            ASSERT_TRUE(t.Undo().Redo());
            EXPECT_FALSE(t.doc.IsModified());
        } else {
            ASSERT_TRUE(t.Undo().Undo());
            EXPECT_TRUE(t.doc.IsModified());
        }
    }
}

// A view that writes as it hears of a change (a grid entering the text it held) while an undo is
// applied: its write joins the undo's inverse instead of beginning an action of its own, which
// rolled the half-made inverse back and left the undo without one.
TEST(Undo, AWriteOfAViewWhileAnUndoIsAppliedJoinsItsInverse) {
    TestDocument t;
    CTestRec* r = t.Add(t.A());
    CTestRec* other = t.Add(t.A(), 1);
    struct Committing : CTestDestination {
        using CTestDestination::CTestDestination;
        void OnCellChanged(CVxDataCell& cell) override {
            CTestDestination::OnCellChanged(cell);
            if (undo == nullptr) return;
            const bool began = undo->BeginAction(27446);
            written->SetInt(written->GetInt(kLast) + 10, kLast);
            if (began) undo->EndAction();
        }
        CVxUndoList* undo = nullptr;
        CTestRec* written = nullptr;
    } grid("grid");
    CTestSpreadInfo form("form");
    form.m_destinations = {&grid};
    r->AddBinding(kInt, &form, 0);
    t.Undo().BeginAction(27446);
    r->SetInt(8, kInt);
    t.Undo().EndAction();
    grid.undo = &t.Undo();
    grid.written = other;
    ASSERT_TRUE(t.Undo().Undo());
    grid.undo = nullptr;
    EXPECT_EQ(r->GetInt(kInt), 5);
    EXPECT_EQ(other->GetInt(kLast), 11);
    EXPECT_EQ(t.Undo().GetState(), CVxUndoList::idle);
    EXPECT_EQ(t.Undo().GetUndoCount(), 0);
    ASSERT_EQ(t.Undo().GetRedoCount(), 1);
    ASSERT_TRUE(t.Undo().Redo());
    EXPECT_EQ(r->GetInt(kInt), 8);
    EXPECT_EQ(other->GetInt(kLast), 1);
    r->RemoveBinding(kInt, &form);
}
