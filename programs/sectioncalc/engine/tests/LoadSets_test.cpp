// Load sets and their companions: kept index-aligned under insert, delete, undo and redo, with
// their result records; the clipboard round trip; pasted data checked whole before anything
// changes.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <limits>

#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrResult.h"

using namespace sectioncalc;

namespace {

// Every load set links the companion at its own index, every companion its member result (which
// links back), every load set its section result (which links back); the four lists are equally
// long.
void ExpectAligned(SectionModel& s) {
    CTreTverrAnalVxRec* run = s.Run();
    const int n = run->GetLoadSetList()->GetCount();
    ASSERT_EQ(run->GetMemberCheckInputList()->GetCount(), n);
    ASSERT_EQ(run->GetSectionResultList()->GetCount(), n);
    ASSERT_EQ(run->GetMemberResultList()->GetCount(), n);
    for (int i = 0; i < n; ++i) {
        CTTreTverrKapSnittRec* loadSet = s.LoadSet(i);
        EXPECT_EQ(loadSet->GetCompanion(), s.Companion(i)) << i;
        CVxRecord* memberResult = s.Companion(i)->GetResult();
        ASSERT_NE(memberResult, nullptr) << i;
        EXPECT_EQ(memberResult->GetLink(STAVRES_INPUT), s.Companion(i)) << i;
        CVxRecord* sectionResult = loadSet->GetResult();
        ASSERT_NE(sectionResult, nullptr) << i;
        EXPECT_EQ(sectionResult->GetLink(TVERRRES_INPUT), loadSet) << i;
    }
}

// The axial force of each load set and the duration class of each companion, in list order.
std::vector<std::pair<float, int>> Rows(SectionModel& s) {
    std::vector<std::pair<float, int>> rows;
    for (int i = 0; i < s.LoadSetCount(); ++i)
        rows.emplace_back(s.LoadSet(i)->GetFloat(KAPTVERR_N),
                          s.Companion(i)->GetInt(KAPSTAV_DURATION));
    return rows;
}

using RowList = std::vector<std::pair<float, int>>;

TEST_F(SectionTest, InsertedLoadSetGetsItsCompanionAtItsOwnIndex) {
    SectionModel s;
    // The load-set group is valid once it holds a load set.
    EXPECT_EQ(s.Run()->GetLoadSetList()->GetStatusFlags(), 0);
    s.AddLoadSet({1, 0, 0, 0, 0, 0}, 1);
    EXPECT_EQ(s.Run()->GetLoadSetList()->GetStatusFlags(), 1);
    s.AddLoadSet({3, 0, 0, 0, 0, 0}, 3);
    CVxRecord* firstResult = s.SectionResult(0);
    CVxRecord* secondResult = s.SectionResult(1);
    // A new row between the two: defaults on the companion, the section result at the end.
    s.Run()->GetLoadSetList()->InsertNewAt(1, true, 0, nullptr);
    ExpectAligned(s);
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 1}, {0.0f, 0}, {3.0f, 3}}));
    EXPECT_FLOAT_EQ(s.Companion(1)->GetFloat(KAPSTAV_LEF_FACTOR), 1.0f);
    EXPECT_FLOAT_EQ(s.Companion(1)->GetFloat(KAPSTAV_Z), 0.0f);
    CVxRecordList* sectionResults = s.Run()->GetSectionResultList();
    EXPECT_EQ(sectionResults->GetAt(0), firstResult);
    EXPECT_EQ(sectionResults->GetAt(1), secondResult);
    EXPECT_EQ(sectionResults->GetAt(2), s.SectionResult(1));
}

TEST_F(SectionTest, DeleteAndUndoKeepLoadSetsAndCompanionsAligned) {
    SectionModel s;
    for (int i = 1; i <= 3; ++i) s.AddLoadSet({float(i), 0, 0, 0, 0, 0}, i);
    CVxRecord* companion = s.Companion(1);
    s.RemoveLoadSet(1);
    ExpectAligned(s);
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 1}, {3.0f, 3}}));
    EXPECT_EQ(s.Run()->GetMemberCheckInputList()->IndexOf(companion), -1);
    // Undo brings the load set, its companion and both results back in their places.
    s.Document().OnEditUndo();
    ExpectAligned(s);
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 1}, {2.0f, 2}, {3.0f, 3}}));
    EXPECT_EQ(s.Companion(1), companion);
    s.Document().OnEditRedo();
    ExpectAligned(s);
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 1}, {3.0f, 3}}));
    // Undoing the insert of a middle row takes its companion and results with it.
    s.Document().OnEditUndo();
    s.AddLoadSet({9, 0, 0, 0, 0, 0}, 4, 1.0f, 0, 1);
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 1}, {9.0f, 4}, {2.0f, 2}, {3.0f, 3}}));
    s.Document().OnEditUndo();
    ExpectAligned(s);
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 1}, {2.0f, 2}, {3.0f, 3}}));
    s.Document().OnEditRedo();
    ExpectAligned(s);
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 1}, {9.0f, 4}, {2.0f, 2}, {3.0f, 3}}));
}

TEST_F(SectionTest, ClipboardCarriesAllNineValuesBetweenDocuments) {
    SectionModel from;
    from.AddLoadSet({-12.5f, 1.5f, 7.25f, 3.0f, -2.0f, 0.4f}, 3, 0.8f, 120.0f);
    from.AddLoadSet({4.0f, 0, -3.0f, 1.0f, 0, 0}, 4, 1.9f, -50.0f);
    auto* source = dynamic_cast<CTTreTverrKapSnittList*>(from.Run()->GetLoadSetList());
    ASSERT_TRUE(source->CopyToClipboard());
    SectionModel to;
    to.AddLoadSet({1, 1, 1, 1, 1, 1}, 0);
    auto* target = dynamic_cast<CTTreTverrKapSnittList*>(to.Run()->GetLoadSetList());
    const int actions = to.Document().GetUndoList().GetUndoCount();
    ASSERT_TRUE(target->PasteFromClipboard());
    EXPECT_TRUE(box.Calls().empty());
    ASSERT_EQ(to.LoadSetCount(), 2);
    ExpectAligned(to);
    for (int i = 0; i < 2; ++i) {
        for (int c = KAPTVERR_N; c <= KAPTVERR_T; ++c)
            EXPECT_EQ(to.LoadSet(i)->GetFloat(c), from.LoadSet(i)->GetFloat(c)) << i << " " << c;
        for (int c : {int{KAPSTAV_LEF_FACTOR}, int{KAPSTAV_Z}})
            EXPECT_EQ(to.Companion(i)->GetFloat(c), from.Companion(i)->GetFloat(c))
                << i << " " << c;
        EXPECT_EQ(to.Companion(i)->GetInt(KAPSTAV_DURATION),
                  from.Companion(i)->GetInt(KAPSTAV_DURATION));
    }
    // One undo action puts the old load set back.
    EXPECT_EQ(to.Document().GetUndoList().GetUndoCount(), actions + 1);
    to.Document().OnEditUndo();
    ExpectAligned(to);
    ASSERT_EQ(to.LoadSetCount(), 1);
    EXPECT_EQ(to.LoadSet(0)->GetFloat(KAPTVERR_T), 1.0f);
}

// The bytes of a clipboard body: the count, then the rows, each in the binding's column order
// (the order of its column map: spread column 8 zg, 7 Leff/L, 6 the duration class, then the
// forces from 5 Mx down to 0 N).
struct Body {
    std::vector<std::uint8_t> bytes;
    Body& Int(std::int32_t v) { return Raw(&v); }
    Body& Float(float v) { return Raw(&v); }
    Body& Row(std::initializer_list<float> forces, std::int32_t duration, float lef, float zg) {
        Float(zg).Float(lef).Int(duration);
        for (auto f = std::rbegin(forces); f != std::rend(forces); ++f) Float(*f);
        return *this;
    }
    template <class T>
    Body& Raw(const T* v) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(v);
        bytes.insert(bytes.end(), b, b + 4);
        return *this;
    }
};

TEST_F(SectionTest, HostilePasteChangesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        Body body;
    } cases[] = {
        {"empty data", Body{}},
        {"negative count", Body{}.Int(-1)},
        {"more rows than bytes", Body{}.Int(3).Row({1, 0, 0, 0, 0, 0}, 0, 1, 0)},
        {"a huge count", Body{}.Int(0x7FFFFFFF).Row({1, 0, 0, 0, 0, 0}, 0, 1, 0)},
        {"bytes left over", Body{}.Int(1).Row({1, 0, 0, 0, 0, 0}, 0, 1, 0).Int(0)},
        {"a row cut short", Body{}.Int(1).Float(1).Float(2)},
        {"NaN force", Body{}.Int(1).Row({nan, 0, 0, 0, 0, 0}, 0, 1, 0)},
        {"infinite moment", Body{}.Int(1).Row({0, 0, inf, 0, 0, 0}, 0, 1, 0)},
        {"force beyond the limits", Body{}.Int(1).Row({0, 0, 0, 0, 200000, 0}, 0, 1, 0)},
        {"duration class 7", Body{}.Int(1).Row({1, 0, 0, 0, 0, 0}, 7, 1, 0)},
        {"duration class -1", Body{}.Int(1).Row({1, 0, 0, 0, 0, 0}, -1, 1, 0)},
        {"Leff/L 3.0", Body{}.Int(1).Row({1, 0, 0, 0, 0, 0}, 0, 3, 0)},
        {"Leff/L NaN", Body{}.Int(1).Row({1, 0, 0, 0, 0, 0}, 0, nan, 0)},
        {"zg 5000", Body{}.Int(1).Row({1, 0, 0, 0, 0, 0}, 0, 1, 5000)},
        {"a good row, then a bad one",
         Body{}.Int(2).Row({1, 0, 0, 0, 0, 0}, 0, 1, 0).Row({1, 0, 0, 0, 0, 0}, 9, 1, 0)},
    };
    for (const auto& c : cases) {
        CScriptedMessageBox shown;
        SectionModel s;
        s.AddLoadSet({5, 0, 0, 0, 0, 0}, 2, 1.5f, 10);
        s.AddLoadSet({-7, 0, 0, 0, 0, 0}, 4);
        const int actions = s.Document().GetUndoList().GetUndoCount();
        auto* list = dynamic_cast<CTTreTverrKapSnittList*>(s.Run()->GetLoadSetList());
        EXPECT_FALSE(list->PasteRows(c.body.bytes)) << c.what;
        ASSERT_EQ(shown.Calls().size(), 1u) << c.what;
        EXPECT_EQ(shown.Calls()[0].text, kTextPasteFailed) << c.what;
        EXPECT_EQ(Rows(s), (RowList{{5.0f, 2}, {-7.0f, 4}})) << c.what;
        EXPECT_FLOAT_EQ(s.Companion(0)->GetFloat(KAPSTAV_LEF_FACTOR), 1.5f) << c.what;
        ExpectAligned(s);
        EXPECT_EQ(s.Document().GetUndoList().GetUndoCount(), actions) << c.what;
    }
    // The same layout with sound values is taken.
    SectionModel s;
    auto* list = dynamic_cast<CTTreTverrKapSnittList*>(s.Run()->GetLoadSetList());
    EXPECT_TRUE(list->PasteRows(Body{}.Int(1).Row({1, 2, 3, 4, 5, 6}, 4, 2, -1000).bytes));
    EXPECT_EQ(Rows(s), (RowList{{1.0f, 4}}));
    ExpectAligned(s);
}

TEST_F(SectionTest, WrittenRowsFollowTheGridColumns) {
    SectionModel s;
    s.AddLoadSet({1, 2, 3, 4, 5, 6}, 3, 0.5f, 7);
    auto* list = dynamic_cast<CTTreTverrKapSnittList*>(s.Run()->GetLoadSetList());
    const std::vector<std::uint8_t> expected =
        Body{}.Int(1).Row({1, 2, 3, 4, 5, 6}, 3, 0.5f, 7).bytes;
    EXPECT_EQ(list->WriteRows(), expected);
}

}  // namespace
