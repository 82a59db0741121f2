// Record lists: inserting, removing and replacing with their notices, finding, sorting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "framework/data/VxGlobals.h"
#include "framework/data/VxMessageIds.h"
#include "framework/data/tests/test_records.h"
#include "platform/messagebox.h"

namespace {

using Lines = std::vector<std::string>;

std::vector<int> Values(CVxRecordList& list) {
    std::vector<int> v;
    for (POSITION p = list.GetHeadPosition(); p != nullptr;)
        v.push_back(list.GetNext(p)->GetInt(kLast));
    return v;
}

struct ListFixture {
    TestDocument t;
    CTestSpreadInfo grid{"grid"};
    ListFixture(int count) {
        for (int i = 0; i < count; ++i) t.Add(t.A(), i);
        t.A().AddSpreadInfo(&grid);
        TestLog::Clear();
    }
    ~ListFixture() { t.A().RemoveSpreadInfo(&grid); }
};

TEST(RecordListInsert, PlacesAndKinds) {
    ListFixture f(0);
    CVxRecordList& l = f.t.A();
    struct Case {
        const char* name;
        std::function<POSITION()> insert;
        std::vector<int> after;
        const char* notice;
    };
    auto rec = [](int v) {
        auto* r = new CTestRec;
        r->m_last = v;
        return r;
    };
    // The values are set after insertion (insertion writes the defaults), so give them through
    // the returned position.
    auto put = [&](POSITION pos, int v) {
        l.GetRecordAt(pos)->SetInt(v, kLast);
        return pos;
    };
    const Case cases[] = {
        {"tail of empty",
         [&] { return put(l.AddTail(rec(0)), 1); },
         {1},
         "grid inserted row 0 kind 1"},
        {"head", [&] { return put(l.AddHead(rec(0)), 0); }, {0, 1}, "grid inserted row 0 kind 0"},
        {"tail",
         [&] { return put(l.AddTail(rec(0)), 3); },
         {0, 1, 3},
         "grid inserted row 2 kind 1"},
        {"before index 2",
         [&] { return put(l.InsertAt(2, rec(0)), 2); },
         {0, 1, 2, 3},
         "grid inserted row 2 kind 2"},
        {"after index 0",
         [&] { return put(l.InsertAfterAt(0, rec(0)), 9); },
         {0, 9, 1, 2, 3},
         "grid inserted row 1 kind 3"},
        {"at the end appends",
         [&] { return put(l.InsertAt(5, rec(0)), 7); },
         {0, 9, 1, 2, 3, 7},
         "grid inserted row 5 kind 1"},
        {"after past the end appends",
         [&] { return put(l.InsertAfterAt(99, rec(0)), 8); },
         {0, 9, 1, 2, 3, 7, 8},
         "grid inserted row 6 kind 1"},
    };
    for (const Case& c : cases) {
        TestLog::Clear();
        ASSERT_NE(c.insert(), nullptr) << c.name;
        EXPECT_EQ(Values(l), c.after) << c.name;
        EXPECT_EQ(TestLog::Lines().front(), c.notice) << c.name;
    }
    EXPECT_EQ(f.t.view.m_messages.back(), WM_VX_VALIDITYCHANGED);
}

TEST(RecordListInsert, FactoryMaxCountAndNoOwner) {
    ListFixture f(0);
    CVxRecord* made = f.t.A().AddNew(true, 0, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CTestRec)));
    f.t.A().SetMaxCount(2);
    EXPECT_TRUE(f.t.A().CanInsertAt(0));
    f.t.A().AddNew(true, 0, nullptr);
    EXPECT_FALSE(f.t.A().CanInsertAt(0));
    CVxRecordList loose;
    EXPECT_EQ(loose.AddTail(nullptr), nullptr);  // no owner, no factory: nothing inserted
    EXPECT_EQ(loose.GetCount(), 0);
}

// A run of appends gives the records AddTail of each would give, handed over in turn; the views
// hear of it once when nobody shows the list row by row and no undo is recorded, and of each
// record otherwise (a grid bound to the list, an action being recorded).
TEST(RecordListInsert, AppendNewTellsTheViewsOnceUnlessRowsOrUndoFollowEachRecord) {
    enum Setting { quiet, grid, recording };
    for (Setting setting : {quiet, grid, recording}) {
        ListFixture f(2);
        CVxRecordList& l = f.t.A();
        if (setting != grid) l.RemoveSpreadInfo(&f.grid);
        if (setting == recording) f.t.Undo().BeginAction(27440);
        f.t.doc.SetModifiedFlag(false);
        f.t.doc.SetStatusFlags(0x7);
        f.t.view.m_messages.clear();
        std::vector<CVxRecord*> handed;
        const int appended = l.AppendNew(3, [&](CVxRecord* r, int i) {
            EXPECT_EQ(r->GetOwnerList(), &l) << setting;
            EXPECT_EQ(l.GetAt(2 + i), r) << setting;
            r->SetInt(10 + i, kLast);
            handed.push_back(r);
        });
        if (setting == recording) f.t.Undo().EndAction();
        EXPECT_EQ(appended, 3) << setting;
        EXPECT_EQ(handed.size(), 3u) << setting;
        EXPECT_EQ(Values(l), (std::vector<int>{0, 1, 10, 11, 12})) << setting;
        EXPECT_TRUE(f.t.doc.IsModified()) << setting;
        // The status bits the new records do not keep are cleared (one notice), however the run
        // went.
        const int kept = 0x7 & l.GetKeptStatus(-1);
        ASSERT_NE(kept, 0x7);
        EXPECT_EQ(f.t.doc.GetStatusFlags(), kept) << setting;
        const auto validity = std::count(f.t.view.m_messages.begin(), f.t.view.m_messages.end(),
                                         WM_VX_VALIDITYCHANGED);
        EXPECT_EQ(validity, (setting == quiet ? 1 : 3) + 1) << setting;
        const auto rows =
            std::count_if(TestLog::Lines().begin(), TestLog::Lines().end(),
                          [](const std::string& line) { return line.find("grid inserted") == 0; });
        EXPECT_EQ(rows, setting == grid ? 3 : 0) << setting;
        if (setting == recording) {
            f.t.Undo().Undo();
            EXPECT_EQ(Values(l), (std::vector<int>{0, 1})) << setting;
        }
        if (setting != grid) l.AddSpreadInfo(&f.grid);
    }
}

TEST(RecordListInsert, AppendNewStopsWhereTheFactoryMakesNothing) {
    CVxRecordList loose;
    int handed = 0;
    EXPECT_EQ(loose.AppendNew(2, [&](CVxRecord*, int) { ++handed; }), 0);
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(loose.GetCount(), 0);
}

TEST(RecordListRemove, RangeFromTheMiddle) {
    ListFixture f(6);
    f.t.A().RemoveRangeAtIndex(1, 3, 0, nullptr);
    EXPECT_EQ(Values(f.t.A()), (std::vector<int>{0, 4, 5}));
    EXPECT_EQ(TestLog::Lines(), (Lines{"can remove 1 flags 0x400000", "can remove 1 flags 0x400000",
                                       "can remove 1 flags 0x0", "grid removed 1+3"}));
}

TEST(RecordListRemove, RangePastTheEndReportsWhatWasRemoved) {
    ListFixture f(4);
    f.t.A().RemoveRangeAtIndex(2, 10, 0, nullptr);
    EXPECT_EQ(Values(f.t.A()), (std::vector<int>{0, 1}));
    EXPECT_EQ(TestLog::Lines(),
              (Lines{"can remove 2 flags 0x400000", "can remove 2 flags 0x0", "grid removed 2+2"}));
}

TEST(RecordListRemove, RemoveAllEndsPastARecordThatRefuses) {
    ListFixture f(4);
    CTestRec::refuseRemoval = {f.t.A().GetAt(0), f.t.A().GetAt(2)};
    f.t.A().RemoveAll();
    EXPECT_EQ(Values(f.t.A()), (std::vector<int>{0, 2}));
    // Not one block: the removed rows one by one, from the last up.
    EXPECT_EQ(std::vector<std::string>(TestLog::Lines().end() - 2, TestLog::Lines().end()),
              (Lines{"grid removed 3+1", "grid removed 1+1"}));
    CTestRec::refuseRemoval.clear();
}

TEST(RecordListRemove, DataSourceRemovalIsBracketedForTheViews) {
    ListFixture f(3);
    f.t.view.m_messages.clear();
    static_cast<CVxDataSource&>(f.t.A()).RemoveAt(1, 0, nullptr);
    ASSERT_GE(f.t.view.m_messages.size(), 2u);
    EXPECT_EQ(f.t.view.m_messages.front(), WM_VX_BEGINUPDATE);
    EXPECT_EQ(f.t.view.m_messages.back(), WM_VX_ENDUPDATE);
}

// A list that keeps one record of its own: the rule holds whether a view names the record or
// its row (a grid deleting rows asks by row).
TEST(RecordListRemove, TheListsOwnRuleForARecordHoldsForItsRowToo) {
    struct Keeping : CVxRecordList {
        CVxRecord* kept = nullptr;
        bool CanRemoveRecord(CVxRecord* record) const override {
            return record != kept && CVxRecordList::CanRemoveRecord(record);
        }
    } list;
    for (int i = 0; i < 3; ++i) list.AddTail(new CTestRec(), 0, nullptr);
    list.kept = list.GetAt(1);
    const CVxDataSource& source = list;
    EXPECT_TRUE(source.CanRemoveRecordAt(0));
    EXPECT_FALSE(source.CanRemoveRecordAt(1));
    EXPECT_FALSE(source.CanRemoveRecord(list.kept));
    EXPECT_FALSE(source.CanRemoveRecordAt(3));  // no record there
}

// Switched off, the changes send no notice; the history keeps them, and the document, no longer
// what its file holds, is modified once the action ends.
TEST(RecordListNotices, SwitchedOffNoNoticeButUndoAndModified) {
    ListFixture f(2);
    f.t.doc.SetModifiedFlag(false);
    f.t.Undo().BeginAction(27440);
    NotificationsEnabled = false;
    f.t.A().AddTail(new CTestRec);
    f.t.A().RemoveAtIndex(0, 0, nullptr);
    NotificationsEnabled = true;
    EXPECT_FALSE(f.t.doc.IsModified());
    f.t.Undo().EndAction();
    EXPECT_TRUE(f.t.doc.IsModified());
    for (const std::string& line : TestLog::Lines())
        EXPECT_EQ(line.find("grid"), std::string::npos) << line;
    EXPECT_EQ(f.t.Undo().GetUndoCount(), 1);
}

TEST(RecordListFind, CacheStaysRightAfterRemovals) {
    ListFixture f(10);
    CVxRecordList& l = f.t.A();
    EXPECT_EQ(l.GetAt(7)->GetInt(kLast), 7);  // cache at 7
    l.RemoveAtIndex(2, 0, nullptr);           // before the cached position
    EXPECT_EQ(l.GetAt(6)->GetInt(kLast), 7);
    EXPECT_EQ(l.GetAt(0)->GetInt(kLast), 0);
    EXPECT_EQ(l.GetAt(8)->GetInt(kLast), 9);
    EXPECT_EQ(l.GetAt(9), nullptr);
    EXPECT_EQ(l.GetAt(-1), nullptr);
    EXPECT_EQ(l.IndexOf(l.GetAt(4)), 4);
    EXPECT_EQ(l.IndexOf(l.GetAt(1)), 1);
    EXPECT_EQ(l.IndexOf(f.t.Add(f.t.B())), -1);  // a record of another list
    EXPECT_EQ(l.IndexOf(nullptr), -1);
    POSITION pos = nullptr;
    EXPECT_EQ(l.FindRecordByInt(kLast, 5, pos)->GetInt(kLast), 5);
    EXPECT_EQ(l.FindRecordByInt(kLast, 5, pos), nullptr);  // searching on after the match
    l.GetAt(3)->SetString("navn", kText);
    pos = nullptr;
    EXPECT_EQ(l.FindRecordByText(kText, "navn", pos), l.GetAt(3));
}

TEST(RecordListFind, FromCacheFindsEveryRecordWhereverTheSearchStarts) {
    ListFixture f(6);
    CVxRecordList& l = f.t.A();
    int visited = 0;
    auto find = [&](int value) {
        visited = 0;
        CVxRecord* r = l.FindFromCache([&](CVxRecord* c) {
            ++visited;
            return c->GetInt(kLast) == value;
        });
        return r != nullptr ? r->GetInt(kLast) : -1;
    };
    // In the list's order each search starts on the record found before.
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(find(v), v);
        if (v > 0) {
            EXPECT_EQ(visited, 2) << v;
        }
    }
    EXPECT_EQ(find(1), 1);  // past the tail and on from the head
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(find(1), 1);
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(find(42), -1);  // no match: every record once
    EXPECT_EQ(visited, 6);
    // The cache the search leaves keeps index lookups right.
    EXPECT_EQ(find(4), 4);
    EXPECT_EQ(l.IndexOf(l.GetAt(4)), 4);
    EXPECT_EQ(l.GetAt(2)->GetInt(kLast), 2);
}

TEST(RecordListFind, AtOrAfterCacheLooksAtTwoRecordsAndMovesTheCacheOnlyToTheNext) {
    ListFixture f(4);
    CVxRecordList& l = f.t.A();
    int visited = 0;
    auto near = [&](int value) {
        visited = 0;
        CVxRecord* r = l.FindAtOrAfterCache([&](CVxRecord* c) {
            ++visited;
            return c->GetInt(kLast) == value;
        });
        return r != nullptr ? r->GetInt(kLast) : -1;
    };
    ASSERT_EQ(l.GetAt(1)->GetInt(kLast), 1);  // cache at 1
    EXPECT_EQ(near(1), 1);                    // the cached record itself
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(near(2), 2);  // the next: the cache moves on to it
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(near(3), 3);
    EXPECT_EQ(l.IndexOf(l.GetAt(3)), 3);
    EXPECT_EQ(near(0), -1);  // behind the cache, and at the tail there is no next
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(l.GetAt(0)->GetInt(kLast), 0);  // cache at the head
    EXPECT_EQ(near(3), -1);                   // further on: not looked for
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(near(1), 1);
    EXPECT_EQ(l.GetAt(2)->GetInt(kLast), 2);  // index lookups follow the moved cache
    EXPECT_EQ(l.IndexOf(l.GetAt(1)), 1);

    visited = 0;  // an empty list
    const auto any = [&](CVxRecord*) {
        ++visited;
        return true;
    };
    EXPECT_EQ(f.t.B().FindAtOrAfterCache(any), nullptr);
    EXPECT_EQ(visited, 0);
}

TEST(RecordListFind, RemovingTheCachedRecordHandsTheCacheToTheOneBefore) {
    ListFixture f(5);
    CVxRecordList& l = f.t.A();
    ASSERT_EQ(l.GetAt(3)->GetInt(kLast), 3);  // cache at 3
    l.RemoveAtIndex(3, 0, nullptr);
    EXPECT_EQ(Values(l), (std::vector<int>{0, 1, 2, 4}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.IndexOf(l.GetAt(i)), i);
    EXPECT_EQ(l.GetAt(3)->GetInt(kLast), 4);
    ASSERT_EQ(l.GetAt(0)->GetInt(kLast), 0);  // cache at the head
    l.RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(l.GetAt(0)->GetInt(kLast), 1);
    EXPECT_EQ(l.GetAt(2)->GetInt(kLast), 4);
    EXPECT_EQ(l.IndexOf(l.GetAt(2)), 2);
}

TEST(RecordListFind, TextUniqueness) {
    ListFixture f(2);
    CScriptedMessageBox box;
    f.t.A().GetAt(0)->SetString("B1", kText);
    EXPECT_TRUE(f.t.A().IsTextUnique(f.t.A().GetAt(0), kText, "B1"));
    EXPECT_FALSE(f.t.A().IsTextUnique(f.t.A().GetAt(1), kText, "B1"));
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Dette navnet er allerede i bruk");
}

TEST(RecordListSort, TwoKeysSecondDescendingStable) {
    ListFixture f(0);
    const int keys[][2] = {{2, 1}, {1, 5}, {2, 3}, {1, 5}, {2, 1}, {1, 7}};
    int order = 0;
    for (auto& k : keys) {
        CTestRec* r = f.t.Add(f.t.A());
        r->SetLong(k[0], kLong);
        r->SetInt(k[1], kNegated);
        r->SetInt(order++, kLast);
    }
    TestLog::Clear();
    f.t.A().Sort({kLong, kNegated}, {true, false});
    EXPECT_EQ(Values(f.t.A()), (std::vector<int>{5, 1, 3, 2, 0, 4}));
    EXPECT_EQ(TestLog::Lines(), (Lines{"grid sorted"}));
}

TEST(RecordListReplace, NoticeCoversEveryDeclaredColumn) {
    ListFixture f(1);
    CTestRec* r = static_cast<CTestRec*>(f.t.A().GetAt(0));
    CTestDestination all("all");
    f.grid.m_destinations = {&all};
    f.t.A().AddBinding(kLast, &f.grid, 0);
    auto* b = new CTestRecB;
    TestLog::Clear();
    f.t.A().ReplaceRecord(r, b, 1, 0, kType);
    // Every declared column is told: 0 to 11, 20 after the gap, and CTestRecB's own 30; the
    // destination bound to column 20 hears of its cell.
    Lines told;
    for (const std::string& line : TestLog::Lines())
        if (line.rfind("data changed", 0) == 0) told.push_back(line);
    Lines expected;
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 30})
        expected.push_back("data changed col " + std::to_string(column) + " flags 0x0");
    EXPECT_EQ(told, expected);
    const Lines& log = TestLog::Lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "all cell col 20"), log.end());
    CVxRecord::Delete(r);  // no action was open: the replaced record is the caller's
    f.t.A().RemoveBinding(kLast, &f.grid);
}

}  // namespace

namespace {

// A long list changed at random places, with far index lookups between the changes, answers
// every index as a plain array of the same records would: the table of positions by index that
// far lookups build follows appends and removals near the tail and is dropped by other changes.
TEST(RecordListIndex, FarLookupsFollowEveryChangeOfALongList) {
    CVxRecordList l;
    std::vector<CVxRecord*> model;
    int next = 0;
    auto make = [] { return new CTestRec; };
    // Inserting writes the defaults: each record gets its number once it is in the list.
    auto tag = [&](CVxRecord* r) { static_cast<CTestRec*>(r)->m_last = next++; };
    auto check = [&](const char* step) {
        ASSERT_EQ(l.GetCount(), static_cast<int>(model.size())) << step;
        const int n = static_cast<int>(model.size());
        // Far apart, both directions, and every index near both ends.
        for (int i : {0, n / 2, n - 1, n / 3, 2 * n / 3, 1, n - 2, n / 2 + 17, 5})
            if (i >= 0 && i < n) {
                ASSERT_EQ(l.GetAt(i), model[static_cast<std::size_t>(i)]) << step << " " << i;
                ASSERT_EQ(l.IndexOf(model[static_cast<std::size_t>(i)]), i) << step << " " << i;
            }
        // Indices asked for on their own, near and far from the last one, both ways.
        for (int i : {n - 1, n - 2, 0, n / 2, n / 2 - 1, n / 2 + 3, 2, n - 3}) {
            if (i >= 0 && i < n) {
                ASSERT_EQ(l.IndexOf(model[static_cast<std::size_t>(i)]), i) << step << " " << i;
            }
        }
        EXPECT_EQ(l.GetAt(n), nullptr) << step;
    };
    for (int i = 0; i < 600; ++i) {
        CVxRecord* r = make();
        l.AddTail(r);
        tag(r);
        model.push_back(r);
    }
    check("appended");
    std::mt19937 random(46);
    for (int round = 0; round < 300; ++round) {
        const int n = static_cast<int>(model.size());
        const int at = static_cast<int>(random() % static_cast<unsigned>(n));
        switch (random() % 7) {
            case 0: {
                CVxRecord* r = make();
                l.AddHead(r);
                tag(r);
                model.insert(model.begin(), r);
                break;
            }
            case 1: {
                CVxRecord* r = make();
                l.InsertAt(at, r);
                tag(r);
                model.insert(model.begin() + at, r);
                break;
            }
            case 2: {
                CVxRecord* r = make();
                l.InsertAfterAt(at, r);
                tag(r);
                model.insert(model.begin() + at + 1, r);
                break;
            }
            case 3: {
                CVxRecord* r = make();
                l.AddTail(r);
                tag(r);
                model.push_back(r);
                break;
            }
            case 4:
                l.RemoveAtIndex(at, 0, nullptr);
                model.erase(model.begin() + at);
                break;
            case 5: {
                const int count = std::min(3, n - at);
                l.RemoveRangeAtIndex(at, count, 0, nullptr);
                model.erase(model.begin() + at, model.begin() + at + count);
                break;
            }
            default: {
                // Near the tail, where the table is kept rather than dropped.
                const int last = std::max(0, n - 1 - static_cast<int>(random() % 8));
                l.RemoveAtIndex(last, 0, nullptr);
                model.erase(model.begin() + last);
                break;
            }
        }
        check(("round " + std::to_string(round)).c_str());
    }
    // Sorting moves records between positions, not positions: lookups stay right.
    l.Sort({kLast}, {false});
    std::stable_sort(model.begin(), model.end(), [](CVxRecord* a, CVxRecord* b) {
        return a->GetInt(kLast) > b->GetInt(kLast);
    });
    check("sorted");
}

}  // namespace
