// The beam run record's span and section administrators (a span that comes or goes brings or
// takes the node on its right, gets a geometry, the material, its statics object and
// presentation record; sections get their extremes and statics object), the beam's input limits
// of geometries, single loads and combination entries, and the file versions of the run record.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/data/VxApp.h"
#include "framework/data/VxRecordInfo.h"
#include "framework/data/VxSpreadInfo.h"
#include "statics/AppAdmKBStav.h"
#include "statics/AppAdmKBTverr.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkKombVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/JevnLastKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LastKBRec.h"
#include "statics/LasterKBList.h"
#include "statics/PunktLastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStavKB.h"
#include "statics/StatikkTverr.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TExtrBDSnittRec.h"
#include "statics/TGeomKBRec.h"
#include "statics/TverrGeomKBList.h"
#include "statics/TverrKBList.h"
#include "statics/tests/beam_test_run.h"
#include "statics/tests/statics_test_model.h"

namespace {

using SpanAdministrationTest = StaticsTest;

// The document owns the run record; run is a borrowed pointer into it, valid as long as that
// record stays in place. Tests that load a file therefore ask the document for its record again
// instead of using run.
struct Beam {
    Beam() {
        doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
        run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
        run->SetProgramType(0);
    }
    // Node and Span cast without a check, so the index must be in range and a count has to be
    // asserted before a loop relies on them.
    CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(run->Nodes()->GetAt(i)); }
    CStavVxElem* Span(int i) { return static_cast<CStavVxElem*>(run->Members()->GetAt(i)); }
    CStavVxElem* AppendSpan(float length) {
        auto* span = static_cast<CStavVxElem*>(run->Members()->AddNew(true, 0, nullptr));
        // The length is passed with the validate, after and from-control flags, the same path a
        // typed-in length takes further down, so the nodes to the right are placed as part of the
        // change.
        span->ChangeFloat(length, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr,
                          STAV_LENGTH);
        return span;
    }
    CVxRecord* Geometry() { return run->Geometries()->AddNew(true, 0, nullptr); }
    CPxtDocument doc;
    CStatBjelkVxRec* run;
};

// Node i starts span i, one node more than spans, node x the sum of the lengths before it.
void ExpectTopology(Beam& b, const std::vector<float>& lengths, const std::string& name) {
    // The counts are asserted first because the loop below indexes both lists. A failed ASSERT
    // leaves just this helper, not the test that called it, so the calling test still runs on with
    // its next statement.
    ASSERT_EQ(b.run->Members()->GetCount(), static_cast<int>(lengths.size())) << name;
    ASSERT_EQ(b.run->Nodes()->GetCount(), static_cast<int>(lengths.size()) + 1) << name;
    // The expected position is summed in float and compared exactly. That works because the tests
    // use whole millimetres, and whole numbers up to 2^24 add without rounding in a float.
    float x = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const int k = static_cast<int>(i);
        EXPECT_EQ(b.Span(k)->GetLength(), lengths[i]) << name << " span " << i;
        EXPECT_EQ(b.Span(k)->GetLink(STAV_START), b.Node(k)) << name << " span " << i;
        EXPECT_EQ(b.Span(k)->GetLink(STAV_END), b.Node(k + 1)) << name << " span " << i;
        EXPECT_EQ(b.Node(k)->GetLink(KNOPP_MEMBER), b.Span(k)) << name << " node " << i;
        EXPECT_EQ(b.Node(k)->GetFloat(KNUTE_X), x) << name << " node " << i;
        x += lengths[i];
    }
    // One node more than spans means the last node starts no span. With lengths 5000, 4000 and
    // 3000 this is node 3, at x = 12000, and its member link must be null.
    const int last = static_cast<int>(lengths.size());
    EXPECT_EQ(b.Node(last)->GetLink(KNOPP_MEMBER), nullptr) << name;
    EXPECT_EQ(b.Node(last)->GetFloat(KNUTE_X), x) << name;
}

TEST_F(SpanAdministrationTest, ANewSpanGetsItsNodeGeometryMaterialAndStaticsObject) {
    Beam b;
    // Two geometries exist before the first span is made, so getting g1 shows a choice between
    // candidates and not just the use of the sole one.
    CVxRecord* g1 = b.Geometry();
    CVxRecord* g2 = b.Geometry();
    CStavVxElem* span = b.AppendSpan(5000);
    ExpectTopology(b, {5000}, "first");
    EXPECT_NE(dynamic_cast<CAppAdmKBStav*>(span->GetAdministrator()), nullptr);
    EXPECT_EQ(span->GetLink(STAV_MATERIAL), b.run->Materials()->GetHead());
    EXPECT_EQ(span->GetList(kListSegments)->GetCount(), 1);
    EXPECT_EQ(span->GetSectionGeometry(0, false), g1);  // none marked: the first geometry
    EXPECT_NE(dynamic_cast<CStatikkStavKB*>(span->GetStatikkObject()), nullptr);
    EXPECT_EQ(span->GetList(kListSubdivision)->GetCount(), 1);
    EXPECT_NE(dynamic_cast<CTverrKBList*>(span->GetList(kListSectionPoints)), nullptr);

    // The marked geometry goes to the next span; with none marked the first span's.
    g2->SetInt(1, TGEOM_FLAG);
    EXPECT_EQ(b.AppendSpan(4000)->GetSectionGeometry(0, false), g2);
    g2->SetInt(0, TGEOM_FLAG);
    // The first span is moved to g2 so that its geometry differs from the head of the geometry
    // list, which is still g1. Getting g2 for the next span then proves that the first span's
    // geometry is asked before the first geometry.
    span->SetUniformGeometry(g2, 0);
    EXPECT_EQ(b.AppendSpan(3000)->GetSectionGeometry(0, false), g2);
    ExpectTopology(b, {5000, 4000, 3000}, "three");
}

TEST_F(SpanAdministrationTest, SpansInsertedAndRemovedKeepTheNodesInStep) {
    Beam b;
    b.Geometry();
    b.AppendSpan(5000);
    b.AppendSpan(4000);
    // Behind a fixed end: the old end becomes free, the new end fixed.
    b.Node(2)->SetInt(kSupportFixed, KNOPP_TYPE);
    b.Node(2)->SetFloat(120, KNOPP_OFFSET);
    // Node 2 is the beam's end while there are two spans and becomes an inner node with the third.
    // Support type and offset must move to node 3 together; a leftover 120 on node 2 would offset
    // an inner support.
    b.AppendSpan(3000);
    ExpectTopology(b, {5000, 4000, 3000}, "appended");
    EXPECT_EQ(b.Node(2)->GetInt(KNOPP_TYPE), kSupportFree);
    EXPECT_EQ(b.Node(2)->GetFloat(KNOPP_OFFSET), 0.0f);
    EXPECT_EQ(b.Node(3)->GetInt(KNOPP_TYPE), kSupportFixed);
    EXPECT_EQ(b.Node(3)->GetFloat(KNOPP_OFFSET), 120.0f);

    // A span inserted before the second: its end node is new, the old second span starts there.
    auto* inserted = static_cast<CStavVxElem*>(
        b.run->Members()->GetRecordAt(b.run->Members()->InsertAt(1, nullptr)));
    ASSERT_NE(inserted, nullptr);
    // The inserted span gets its length after it is in the list, so this also checks that later
    // nodes are moved: the positions become 0, 5000, 7000, 11000 and 14000.
    inserted->ChangeFloat(2000, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, STAV_LENGTH);
    ExpectTopology(b, {5000, 2000, 4000, 3000}, "inserted");

    // A span removed takes its end node along; the following span starts at its start node.
    b.run->Members()->RemoveAtIndex(2, 0, nullptr);
    // Without the 4000 span the nodes stand at 0, 5000, 7000 and 10000: the node that was at 11000
    // is gone and the one behind it has moved back by 4000.
    ExpectTopology(b, {5000, 2000, 3000}, "removed");
    b.run->Members()->RemoveAtIndex(0, 0, nullptr);
    // Removing the first span is the edge case: the node at 0 must stay, the one at 5000 goes, and
    // the rest shift left by 5000 to give 0, 2000 and 5000.
    ExpectTopology(b, {2000, 3000}, "first removed");
    // A length typed in moves every later node.
    b.Span(0)->ChangeFloat(2500, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, STAV_LENGTH);
    ExpectTopology(b, {2500, 3000}, "longer");
}

TEST_F(SpanAdministrationTest, SectionsGetTheirExtremesAndStaticsObject) {
    Beam b;
    b.Geometry();
    CStavVxElem* span = b.AppendSpan(6000);
    ASSERT_EQ(span->BuildSections(600), 1);
    // A spacing of 600 on 6000 gives 10 intervals and so 11 section points, both span ends
    // included.
    ASSERT_EQ(span->GetList(kListSectionPoints)->GetCount(), 11);
    // The class is looked up by name at run time because it need not be registered in the program
    // under test. Without it the loop still demands the base class CTExtrBDSnittRec, and the exact
    // class name is left unchecked.
    const bool beamExtremes = CRuntimeClass::FromName("CTExtrKBSnittRec") != nullptr;
    for (int i = 0; i < 11; ++i) {
        CVxTverrElem* s = span->GetSection(i);
        EXPECT_NE(dynamic_cast<CAppAdmKBTverr*>(s->GetAdministrator()), nullptr);
        CVxRecordList* extremes = s->GetList(kListSectionExtremes);
        ASSERT_EQ(extremes->GetCount(), 2) << i;
        EXPECT_EQ(extremes->GetAt(0)->GetInt(TEXTRSNITT_KIND), 0);
        EXPECT_EQ(extremes->GetAt(1)->GetInt(TEXTRSNITT_KIND), 1);
        EXPECT_NE(DynamicDowncast<CTExtrBDSnittRec>(extremes->GetAt(0)), nullptr);
        if (beamExtremes) {
            EXPECT_STREQ(extremes->GetAt(0)->GetRuntimeClass()->m_lpszClassName,
                         "CTExtrKBSnittRec");
        }
        ASSERT_EQ(s->GetList(kListStatikk)->GetCount(), 1);
        EXPECT_NE(s->GetStatikkObject(), nullptr);
    }
    // Printed section tables show only the sections whose shown flag (column 1) is set.
    auto* list = dynamic_cast<CTverrKBList*>(span->GetList(kListSectionPoints));
    ASSERT_NE(list, nullptr);
    CVxSpreadInfo info;
    // The list applies its flag just to a table whose main source is the list itself. Row 3 is
    // therefore left out for info, but included for the second info, which has no main source.
    info.SetMainSource(list);
    span->GetSection(3)->SetBool(0, TVERR_MADE);
    EXPECT_TRUE(list->IncludeRowInTable(2, &info));
    EXPECT_FALSE(list->IncludeRowInTable(3, &info));
    CVxSpreadInfo other;
    EXPECT_TRUE(list->IncludeRowInTable(3, &other));
}

// One declared column kind as a row of the limits table.
struct Limits {
    int column;
    std::uint16_t flags;
    const char* format;
    // The default is held as a float also for integer columns and is cast back before the
    // comparison. For those columns the format and the four limits are not compared, which is why
    // their rows carry nullptr and zeros.
    float def, min, max, userMin, userMax;
};

void ExpectLimits(CVxRecordInfo& info, const Limits& l, const std::string& name) {
    CVxColInfo* c = info.GetColInfo(l.column);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->m_flags, l.flags) << name;
    // The column type decides which template the base pointer may be cast to, as static_cast
    // checks nothing. Integer columns return here, so their nullptr format never reaches the
    // string comparison below.
    if (c->m_type == VXCOL_INT) {
        auto* n = static_cast<CVxNumColInfoT<std::int32_t>*>(c);
        EXPECT_EQ(n->m_default, static_cast<std::int32_t>(l.def)) << name;
        return;
    }
    auto* n = static_cast<CVxNumColInfoT<float>*>(c);
    EXPECT_EQ(n->GetFormat(), l.format) << name;
    EXPECT_FLOAT_EQ(n->m_default, l.def) << name;
    EXPECT_FLOAT_EQ(n->m_min, l.min) << name;
    EXPECT_FLOAT_EQ(n->m_max, l.max) << name;
    EXPECT_FLOAT_EQ(n->m_userMin, l.userMin) << name;
    EXPECT_FLOAT_EQ(n->m_userMax, l.userMax) << name;
}

TEST_F(SpanAdministrationTest, TheBeamsInputLimitsOfGeometriesLoadsAndEntries) {
    Beam b;
    // Each record declares its own columns detached, then the run record adjusts them.
    auto limitsOf = [&](CVxRecordInfo& info, CVxRecord& record, int type,
                        std::initializer_list<Limits> rows, const std::string& name) {
        CVxDataExchange dx(&info, &record);
        record.DeclareColumns(dx);
        // A detached record sits in no list that could tell its kind, so the list constant is
        // passed in. Both calls share one exchange object, so the run record works on the columns
        // the record has just declared.
        b.run->DeclareTypeColumns(dx, &record, type);
        for (const Limits& l : rows) ExpectLimits(info, l, name + " " + std::to_string(l.column));
    };
    CTGeomKBRec geometry;
    CVxRecordInfo g(geometry.GetRuntimeClass());
    limitsOf(
        g, geometry, kListGeometries,
        {{2, 0x1B, "%.2e", 180000, 0, 0, 100, 1e8f}, {4, 0x1B, "%.2e", 5.4e9f, 100, 0, 100, 1e15f}},
        "geometry");
    // Column 0 holds text, which the numeric limits table cannot describe, so its flags and stored
    // default are checked by hand.
    ASSERT_NE(g.GetColInfo(0), nullptr);
    EXPECT_EQ(g.GetColInfo(0)->m_flags, 1);
    EXPECT_EQ(g.GetColInfo(0)->GetStringStoredDefault(), "Navn på tverrsnittsgeometri");
    CJevnLastKBRec load;
    CVxRecordInfo l(load.GetRuntimeClass());
    limitsOf(l, load, kListSingleLoads,
             {{2, 1, nullptr, 1, 0, 0, 0, 0},
              {3, 1, nullptr, 1, 0, 0, 0, 0},
              {4, 0x1A, "%.0f", 0, 0, 0, 0, 99000},
              {5, 0x1A, "%.0f", 0, 0, 0, 0, 99000},
              {6, 0x18, "%.1f", 0, 0, 0, -9000, 9000},
              {7, 0x18, "%.1f", 0, 0, 0, -9000, 9000}},
             "load");
    // A span's own columns as the span administrator declares them: the length without
    // decimals from 0 to 100000 mm, the first length factor without decimals, default 1.
    b.Geometry();
    // Unlike the detached records above, this span must come from the run's own list: that is
    // where it gets the administrator that takes part in declaring its columns.
    CStavVxElem* span = static_cast<CStavVxElem*>(b.run->Members()->AddNew(true, 0, nullptr));
    CVxRecordInfo m(span->GetRuntimeClass());
    CVxDataExchange spanColumns(&m, span);
    span->DeclareColumns(spanColumns);
    ExpectLimits(m, {STAV_LENGTH, 0x1A, "%.0f", 0, 0, 0, 0, 100000}, "span length");
    ExpectLimits(m, {STAV_FACTOR1, 0x01, "%.0f", 1, 0, 0, 0, 0}, "span factor");
    CEnkKombVxRec entry;
    CVxRecordInfo e(entry.GetRuntimeClass());
    limitsOf(e, entry, kListEntries,
             {{1, 0x19, "%.2f", 1, 0, 0, -3, 3},
              {3, 0x19, "%.2f", 1, 0, 0, -3, 3},
              {4, 0x19, "%.2f", 1, 0, 0, -1, 1}},
             "entry");
}

TEST_F(SpanAdministrationTest, FilesOf616AndOlderHaveNoReliabilityClass) {
    Beam b;
    b.doc.OnNewDocument();
    // Both values are chosen to be telling. Reliability 4 differs from the default 3, so the
    // result shows whether the column was read or defaulted, and annex 2 comes later in the body,
    // so it exposes any shift of the bytes.
    b.run->SetInt(4, STATBJ_RELIABILITY);
    b.run->SetInt(2, STATBJ_ANNEX);
    const Bytes file = SaveToBytes(b.doc, "beam.vxr");
    // The run record's body starts with column 15 (4) and 14 (0); column 16 (2) comes later.
    const Bytes start = {4, 0, 0, 0, 0, 0, 0, 0};
    std::size_t at = std::string::npos;
    for (auto it = std::search(file.begin(), file.end(), start.begin(), start.end());
         it != file.end(); it = std::search(it + 1, file.end(), start.begin(), start.end())) {
        const auto body = static_cast<std::size_t>(it - file.begin());
        // The eight start bytes can also occur elsewhere in the file, so a hit counts only if the
        // annex column reckoned from it holds 2. Otherwise the search goes on one byte further,
        // which also finds overlapping hits.
        const std::size_t annex = ColumnOffset(file, body, b.run, STATBJ_ANNEX);
        if (annex + 4 <= file.size() && file[annex] == 2 && file[annex + 1] == 0) {
            at = ColumnOffset(file, body, b.run, STATBJ_RELIABILITY);
            break;
        }
    }
    ASSERT_NE(at, std::string::npos);

    Bytes v617 = file;
    // Only the version number changes here, not the bytes: 617 is the first version that holds the
    // column, so the body must be read as it was saved.
    SetFileVersion(v617, 617);
    Beam newer;
    ASSERT_TRUE(OpenFromBytes(newer.doc, v617, "v617.vxr"));
    auto* run = DynamicDowncast<CStatBjelkVxRec>(newer.doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetInt(STATBJ_RELIABILITY), 4);

    Bytes v616 = file;
    // The four bytes of the 32-bit column are cut from a fresh copy, so the offset found in the
    // untouched file still fits. Changing the version without the cut would make the reader take
    // the 4 for the next column.
    v616.erase(v616.begin() + static_cast<long>(at), v616.begin() + static_cast<long>(at) + 4);
    SetFileVersion(v616, 616);
    Beam older;
    ASSERT_TRUE(OpenFromBytes(older.doc, v616, "v616.vxr"));
    run = DynamicDowncast<CStatBjelkVxRec>(older.doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetInt(STATBJ_RELIABILITY), 3);  // the default
    EXPECT_EQ(run->GetNationalAnnex(), 2);          // what follows did not shift

    Bytes future = file;
    // One above the program's own version is the smallest number that counts as too new, so this
    // tests the exact boundary of the refusal.
    SetFileVersion(future, VxApp().documentVersion + 1);
    Beam refused;
    EXPECT_FALSE(OpenFromBytes(refused.doc, future, "future.vxr"));
}

TEST_F(SpanAdministrationTest, AGeometryThatSpansUseGoesOnlyAfterOneQuestion) {
    Beam b;
    CVxRecord* g1 = b.Geometry();
    CVxRecord* g2 = b.Geometry();
    b.AppendSpan(5000);
    b.AppendSpan(4000)->SetUniformGeometry(g2, 0);
    // Spans 0 and 2 now use g1 and span 1 uses g2. The users of g1 are not neighbours, so deleting
    // them later has to work around a span that stays.
    b.AppendSpan(3000);
    auto* spans = dynamic_cast<CStavKBList*>(b.run->Members());
    ASSERT_NE(spans, nullptr);
    // Cancel: nothing goes, the geometry stays.
    box.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(b.run->Geometries()->CanRemoveRecord(g1));
    ExpectTopology(b, {5000, 4000, 3000}, "cancel");
    // No: the spans stay, the geometry may go.
    box.QueueAnswer(IDNO);
    EXPECT_TRUE(b.run->Geometries()->CanRemoveRecord(g1));
    ExpectTopology(b, {5000, 4000, 3000}, "no");
    // The call count runs from the start of the test: one question for cancel, one for no. The yes
    // below adds one more, giving 3, although it deletes two spans.
    EXPECT_EQ(box.Calls().size(), 2u);
    // Yes: one question deletes both spans of g1, the nodes follow.
    box.QueueAnswer(IDYES);
    EXPECT_EQ(spans->ReleaseSectionGeometry(g1), 1);
    EXPECT_EQ(box.Calls().size(), 3u);
    ExpectTopology(b, {4000}, "yes");
    EXPECT_EQ(b.Span(0)->GetSectionGeometry(0, false), g2);
    // A geometry no span uses goes without a question.
    EXPECT_TRUE(b.run->Geometries()->CanRemoveRecord(g1));
    EXPECT_EQ(box.Calls().size(), 3u);
}

TEST_F(SpanAdministrationTest, ASpanTakesAGeometryOfAnotherSectionType) {
    Beam b;
    b.Geometry();
    CVxRecord* other = b.Geometry();
    other->SetInt(5, TGEOM_TYPE);
    b.AppendSpan(5000);
    b.AppendSpan(4000);
    auto* spans = dynamic_cast<CStavKBList*>(b.run->Members());
    ASSERT_NE(spans, nullptr);
    EXPECT_EQ(b.Span(1)->GetInt(STAV_TYPE), 0);
    EXPECT_EQ(spans->AssignGeometryAt(1, other), 1);
    EXPECT_EQ(b.Span(1)->GetInt(STAV_TYPE), 5);
    EXPECT_EQ(b.Span(1)->GetSectionGeometry(0, false), other);
    // The run record's mark for a section type change must be cleared again once the assignment is
    // done, or later changes would be handled as part of it.
    EXPECT_FALSE(b.run->IsChangingSectionType());
    ExpectTopology(b, {5000, 4000}, "assigned");
    // With two spans, index 7 lies past the end; the call must report 0 and change nothing instead
    // of reaching outside the list.
    EXPECT_EQ(spans->AssignGeometryAt(7, other), 0);
}

TEST_F(SpanAdministrationTest, ASpanWithLoadsGoesOnlyWhenTheLoadsMay) {
    Beam b;
    b.Geometry();
    CStavVxElem* span = b.AppendSpan(5000);
    b.AppendSpan(4000);
    auto* lc = static_cast<CLastKBRec*>(b.run->LoadCases()->AddNew(true, 0, nullptr));
    lc->AddLoad(1, span);
    box.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(b.run->Members()->CanRemoveRecord(span));
    EXPECT_EQ(lc->GetLoads()->GetCount(), 1);
    // Keeping the loads keeps the span: no load is left without its span.
    box.QueueAnswer(IDNO);
    EXPECT_FALSE(b.run->Members()->CanRemoveRecord(span));
    EXPECT_EQ(lc->GetLoads()->GetCount(), 1);
    EXPECT_EQ(lc->GetLoads()->GetAt(0)->GetLink(ENKLAST_MEMBER), span);
    box.QueueAnswer(IDYES);
    EXPECT_TRUE(b.run->Members()->CanRemoveRecord(span));
    // The loads are already gone once permission is given, although no call has removed the span
    // itself yet.
    EXPECT_EQ(lc->GetLoads()->GetCount(), 0);
}

TEST_F(SpanAdministrationTest, SpansThatComeAndGoKeepOneSelfWeightLoadEach) {
    Beam b;
    // 420 kg/m³ and 180000 mm²: 420 · 180000 · 1e-8 = 0.756 kN/m.
    b.run->Materials()->GetAt(0)->SetFloat(420, GENMAT_DENSITY);
    b.Geometry()->SetFloat(180000, TGEOM_DIM1);
    auto* cases = dynamic_cast<CLasterKBList*>(b.run->LoadCases());
    ASSERT_NE(cases, nullptr);
    // The self-weight case is made while the beam has no spans, so each load found later must come
    // from the upkeep that runs when a span arrives.
    ASSERT_EQ(cases->InsertSelfWeightCase(), 1);
    CEgenLastKBRec* sw = cases->FindSelfWeightCase();
    ASSERT_NE(sw, nullptr);
    b.AppendSpan(5000);
    b.AppendSpan(4000);
    // The index counts nodes: the new node 1 lands at x = 3000 and its span becomes the first. The
    // older spans follow, with nodes at 3000, 8000 and 12000.
    b.run->InsertSpan(1, 3000);  // a node inserted brings its span
    ExpectTopology(b, {3000, 5000, 4000}, "three");
    auto loadOn = [&](CVxRecord* span) {
        int count = 0;
        float q = 0;
        ForEachRecord(sw->GetLoads(), [&](CVxRecord* r) {
            if (static_cast<CEnkLastVxRec*>(r)->GetMember() == span) {
                ++count;
                q = r->GetFloat(ENKLAST_Q1);
            }
        });
        EXPECT_EQ(count, 1);
        return q;
    };
    // The total is checked besides the count per span. Three loads with one on each span leave no
    // room for a load without a span, and after the removal the same holds for two.
    ASSERT_EQ(sw->GetLoads()->GetCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(loadOn(b.Span(i)), 0.756f, 1e-6) << i;
    b.run->Members()->RemoveAtIndex(1, 0, nullptr);
    ASSERT_EQ(sw->GetLoads()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(loadOn(b.Span(i)), 0.756f, 1e-6) << i;
}

TEST_F(SpanAdministrationTest, TheSpanFilterChoosesThePrintedSpans) {
    Beam b;
    b.Geometry();
    b.AppendSpan(5000);
    b.AppendSpan(4000);
    auto* spans = dynamic_cast<CStavKBList*>(b.run->Members());
    ASSERT_NE(spans, nullptr);
    CVxSpreadInfo info;
    info.SetMainSource(spans);
    EXPECT_TRUE(spans->IncludeRowInTable(1, &info));  // no filter: every span
    // The filter's records at the same rows: column 0 set for the first, clear for the second.
    CVxRecordList filter;
    filter.AddTail(new CPunktLastKBRec);  // column 0 holds 1
    filter.AddTail(new CJevnLastKBRec);   // column 0 holds 0
    spans->SetSpanFilter(&filter);
    EXPECT_TRUE(spans->IncludeRowInTable(0, &info));
    EXPECT_FALSE(spans->IncludeRowInTable(1, &info));
    CVxSpreadInfo other;
    EXPECT_TRUE(spans->IncludeRowInTable(1, &other));
    // The filter is a local declared after the beam and so destroyed before it. Taking it out here
    // keeps the span list from holding a pointer to a dead object.
    spans->SetSpanFilter(nullptr);
}

TEST_F(SpanAdministrationTest, LoadCasesOfOlderFilesLackTheirLaterColumns) {
    struct Case {
        // The rows sit on both sides of each change. Saved are 2, 10 and 1; version 612 loses
        // three columns (12 bytes), 613 and 616 lose two (8 bytes), and 617 loses none. A lost
        // column must read back as 0.
        int version;
        std::int32_t duration, category, dominant;
    } const cases[] = {{612, 0, 0, 0}, {613, 2, 0, 0}, {616, 2, 0, 0}, {617, 2, 10, 1}};
    for (const Case& c : cases) {
        BeamTestModel m;
        m.doc.OnNewDocument();
        CLastKBRec* lc = m.AddCase("Q");
        lc->SetInt(2, LASTKB_DURATION);
        lc->SetInt(10, LASTKB_CATEGORY);
        lc->SetBool(1, LASTKB_DOMINANT);
        Bytes file = SaveToBytes(m.doc, "cases.vxr");
        const std::size_t body = FindFirstBody(file, "CLastKBRec");
        ASSERT_NE(body, std::string::npos);
        // The columns an older file does not hold, last first.
        std::vector<std::size_t> absent;
        if (c.version < 613) absent.push_back(ColumnOffset(file, body, lc, LASTKB_DURATION));
        if (c.version < 617)
            for (int column : {LASTKB_CATEGORY, LASTKB_DOMINANT})
                absent.push_back(ColumnOffset(file, body, lc, column));
        // Sorting through reverse iterators puts the largest offset first. Each cut then moves
        // only bytes behind the offsets still to come; cutting at 100 before 104 would leave the
        // second cut four bytes too far on.
        std::sort(absent.rbegin(), absent.rend());
        for (std::size_t at : absent) {
            ASSERT_NE(at, std::string::npos);
            file.erase(file.begin() + static_cast<long>(at),
                       file.begin() + static_cast<long>(at) + 4);
        }
        SetFileVersion(file, c.version);
        BeamTestModel back;
        ASSERT_TRUE(OpenFromBytes(back.doc, file, "old.vxr")) << c.version;
        auto* run = DynamicDowncast<CBeamTestRun>(back.doc.GetRunRecord());  // a new one
        ASSERT_NE(run, nullptr);
        auto* read = DynamicDowncast<CLastKBRec>(run->m_loadCases->GetAt(0));
        ASSERT_NE(read, nullptr) << c.version;
        EXPECT_EQ(read->GetText(LAST_NAME), "Q") << c.version;
        EXPECT_EQ(read->GetInt(LASTKB_DURATION), c.duration) << c.version;
        EXPECT_EQ(read->GetInt(LASTKB_CATEGORY), c.category) << c.version;
        EXPECT_EQ(read->GetInt(LASTKB_DOMINANT), c.dominant) << c.version;
    }
}

}  // namespace
