// The grid bindings of the beam against a grid stand-in (a message target for the grid window
// and a destination of one of its cells as the sender): the column maps of the node, span and
// single-load grids, their locked cells, the row-insert rules of the node and span grids with
// the beam's end conditions kept at the end nodes, the assignment of sections and column
// geometries by name, and the small form bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/exceptions.h"
#include "platform/file.h"
#include "statics/BeamFormInfos.h"
#include "statics/EnkLastKBInfo.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBInfo.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/KnuteOpplVKBClipInfo.h"
#include "statics/KnuteOpplVKBInfo.h"
#include "statics/KombKBRec.h"
#include "statics/KombResultRec.h"
#include "statics/LastKBRec.h"
#include "statics/OpplExtKreftKBRec.h"
#include "statics/OpplKKreftKBRec.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavKBClipInfo.h"
#include "statics/StavKBInfo.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TGeomVxRec.h"
#include "statics/TOpplKKreftKBInfo.h"
#include "statics/TverrGeomKBList.h"
#include "statics/tests/statics_test_model.h"

namespace {

using GridTest = StaticsTest;

// The grid window and a destination of one of its cells (the sender of a grid's requests).
struct GridWindow : CVxMessageTarget {
    LRESULT OnMessage(unsigned, WPARAM, LPARAM) override { return 0; }
};
struct CellOf : CVxDataDestination {
    explicit CellOf(const void* grid) : m_grid(grid) {}
    const void* GetTarget() const override { return m_grid; }
    void OnCellChanged(CVxDataCell&) override {}
    void OnRowInserted(const CVxRecordRow&) override {}
    void OnRowsRemoved(const CVxRecordRange&) override {}
    void OnRangeSelected(const CVxSelectRange&) override {}
    void OnListReordered(CVxRecordList*) override {}
    const void* m_grid;
};

// Three spans of 4, 5 and 6 m; nodes fixed, free, column below, cantilever end; two column
// geometries "S1" and "S2", node 2 standing on "S2"; sections "A" (standard) and "B".
struct Beam {
    Beam() {
        doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
        run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
        run->SetProgramType(0);
        auto* geometries = static_cast<CVxRecordList*>(run->Geometries());
        a = geometries->AddNew(true, 0, nullptr);
        a->SetString("A", TGEOM_NAME);
        a->SetFloat(1000, TGEOM_DIM1);
        b = geometries->AddNew(true, 0, nullptr);
        b->SetString("B", TGEOM_NAME);
        b->SetFloat(2000, TGEOM_DIM1);
        b->SetFloat(3e8f, TGEOMKB_INERTIA);
        b->SetInt(1, TGEOM_FLAG);  // standard
        for (float length : {4000.0f, 5000.0f, 6000.0f})
            run->InsertSpan(run->Nodes()->GetCount(), length)->SetUniformGeometry(a, 0);
        auto* columns = static_cast<CVxRecordList*>(run->Columns());
        s1 = columns->AddNew(true, 0, nullptr);
        s1->SetString("S1", SOYL_NAME);
        s2 = columns->AddNew(true, 0, nullptr);
        s2->SetString("S2", SOYL_NAME);
        const int types[] = {kSupportFixed, kSupportFree, kSupportColumnBelow, kSupportCantilever};
        for (int i = 0; i < 4; ++i) Node(i)->SetInt(types[i], KNOPP_TYPE);
        Node(2)->SetLink(s2, KNOPP_BELOW);
        Node(3)->SetFloat(120, KNOPP_OFFSET);
        nodes.SetWindow(&grid);
        nodes.SetRootSource(run);
        spans.SetWindow(&grid);
        spans.SetRootSource(run);
        main.SetWindow(&grid);
        main.SetRootSource(run);
    }
    CVxRecord* Node(int i) { return run->Nodes()->GetAt(i); }
    CStavVxElem* Span(int i) { return static_cast<CStavVxElem*>(run->Members()->GetAt(i)); }
    std::vector<int> Types() {
        std::vector<int> t;
        for (int i = 0; i < run->Nodes()->GetCount(); ++i) t.push_back(Node(i)->GetInt(KNOPP_TYPE));
        return t;
    }
    std::vector<float> Positions() {
        std::vector<float> x;
        for (int i = 0; i < run->Nodes()->GetCount(); ++i) x.push_back(Node(i)->GetFloat(KNUTE_X));
        return x;
    }
    CPxtDocument doc;
    CStatBjelkVxRec* run;
    CVxRecord *a, *b, *s1, *s2;
    GridWindow grid;
    CellOf cell{&grid};
    CKnuteOpplVKBInfo nodes;
    CStavKBInfo spans;
    CKnuteOpplKBInfo main;
};

TEST_F(GridTest, NodeGridMapping) {
    Beam m;
    float x = 0;
    std::int32_t i = 0;
    ASSERT_TRUE(m.nodes.GetFloat(x, 0, 2));
    EXPECT_FLOAT_EQ(x, 9000);  // 4000 + 5000
    ASSERT_TRUE(m.nodes.GetInt(i, 1, 2));
    EXPECT_EQ(i, kSupportColumnBelow);
    ASSERT_TRUE(m.nodes.GetInt(i, 2, 2));
    EXPECT_EQ(i, 2);  // "S2" is the second column geometry
    ASSERT_TRUE(m.nodes.GetInt(i, 3, 2));
    EXPECT_EQ(i, 0);  // none above
    CVxRecord* link = nullptr;
    ASSERT_TRUE(m.nodes.GetLink(link, 6, 1));
    EXPECT_EQ(link, m.Span(1));
    ASSERT_TRUE(m.nodes.GetLink(link, 7, 2));
    EXPECT_EQ(link, m.s2);
    EXPECT_EQ(m.nodes.GetLinkedName(KNOPP_BELOW, 2), "S2");
    EXPECT_EQ(m.nodes.GetLinkedName(KNOPP_ABOVE, 2), "");
    EXPECT_EQ(m.nodes.GetSupportType(9), -1);
}

TEST_F(GridTest, NodeGridLocks) {
    Beam m;
    m.Node(1)->SetInt(kSupportColumnBoth, KNOPP_TYPE);
    // Rows: 0 fixed (end), 1 column below and above (middle), 2 column below (middle),
    // 3 cantilever end. Columns 0 to 8; 'L' locked.
    const char* expected[] = {
        "L.LL.....",  // fixed end: offset open at an end with type 6, no columns
        "L....L...",  // both columns open; offset locked in the middle
        "L..L.L...",  // below open, above locked
        "L.LLLL...",  // cantilever: no width, no offset
    };
    for (int row = 0; row < 4; ++row) {
        std::string got;
        for (int c = 0; c <= 8; ++c) got += m.nodes.IsCellLocked(c, row) ? 'L' : '.';
        EXPECT_EQ(got, expected[row]) << "row " << row;
    }
}

TEST_F(GridTest, NodeGridInsertRules) {
    struct Case {
        const char* name;
        int kind, row;
        bool fromGrid;
        bool answer;
        std::vector<int> types;  // node types afterwards
        std::vector<float> x;
    } const cases[] = {
        // A middle row from the grid: the new support (free) at the active row 2, the column
        // below one row further down, each node keeping its span (the new span of 0 length
        // follows node 2).
        {"middle from grid", -1, 2, true, true, {6, 1, 1, 3, 0}, {0, 4000, 9000, 9000, 15000}},
        // Another sender inserts before the row without exchange.
        {"middle, other sender", -1, 2, false, true, {6, 1, 1, 3, 0}, {0, 4000, 4000, 9000, 15000}},
        // The last row: the new end node keeps the cantilever end; the old end is free inside.
        {"last row", -1, 3, true, true, {6, 1, 3, 1, 0}, {0, 4000, 9000, 15000, 15000}},
        // The first row: the fixed end stays at node 0; the new node comes in behind it.
        {"first row", -1, 0, true, true, {6, 1, 1, 3, 0}, {0, 0, 4000, 9000, 15000}},
        // Nothing before the first node, whatever the column.
        {"type column at row 0", 1, 0, true, false, {6, 1, 3, 0}, {0, 4000, 9000, 15000}},
        // Other columns insert nothing.
        {"x column", 0, 1, true, true, {6, 1, 3, 0}, {0, 4000, 9000, 15000}},
        {"width column", 4, 1, true, true, {6, 1, 1, 3, 0}, {0, 0, 4000, 9000, 15000}},
    };
    for (const Case& c : cases) {
        Beam m;
        EXPECT_EQ(m.nodes.InsertRow(c.kind, c.row, 0, c.fromGrid ? &m.cell : nullptr), c.answer)
            << c.name;
        EXPECT_EQ(m.Types(), c.types) << c.name;
        EXPECT_EQ(m.Positions(), c.x) << c.name;
        EXPECT_EQ(m.run->Members()->GetCount() + 1, m.run->Nodes()->GetCount()) << c.name;
    }
}

TEST_F(GridTest, TheEndsKeepTheirSupportDataWhenARowIsInsertedAtTheLastRow) {
    Beam m;
    m.Node(3)->SetInt(kSupportFixed, KNOPP_TYPE);
    m.Node(3)->SetFloat(250, KNOPP_WIDTH);
    ASSERT_TRUE(m.nodes.InsertRow(-1, 3, 0, &m.cell));
    ASSERT_EQ(m.run->Nodes()->GetCount(), 5);
    EXPECT_EQ(m.Node(4)->GetInt(KNOPP_TYPE), kSupportFixed);
    EXPECT_FLOAT_EQ(m.Node(4)->GetFloat(KNOPP_WIDTH), 250);
    EXPECT_FLOAT_EQ(m.Node(4)->GetFloat(KNOPP_OFFSET), 120);
    EXPECT_EQ(m.Node(3)->GetInt(KNOPP_TYPE), kSupportFree);
    EXPECT_FLOAT_EQ(m.Node(3)->GetFloat(KNOPP_OFFSET), 0);
    // One undo action brings the beam back.
    Beam n;
    n.doc.GetUndoList().BeginAction(27440);
    n.nodes.InsertRow(-1, 3, 0, &n.cell);
    n.doc.GetUndoList().EndAction();
    ASSERT_TRUE(n.doc.GetUndoList().Undo());
    EXPECT_EQ(n.Types(), (std::vector<int>{6, 1, 3, 0}));
    EXPECT_FLOAT_EQ(n.Node(3)->GetFloat(KNOPP_OFFSET), 120);
}

TEST_F(GridTest, NodeRowsRemovableButTheLast) {
    Beam m;
    EXPECT_TRUE(m.nodes.CanRemoveAt(0));
    EXPECT_TRUE(m.nodes.CanRemoveAt(2));
    EXPECT_FALSE(m.nodes.CanRemoveAt(3));
    EXPECT_FALSE(m.nodes.CanInsertAt(0));
    EXPECT_TRUE(m.nodes.CanInsertAt(1));
}

TEST_F(GridTest, ColumnGeometryByName) {
    Beam m;
    struct Case {
        int which;
        const char* text;
        CVxRecord* Beam::*below;
        CVxRecord* Beam::*above;
    } const cases[] = {
        {2, "S1", &Beam::s1, nullptr},
        {3, "S1", &Beam::s2, &Beam::s1},
        {2, "nope", &Beam::s2, nullptr},
        {2, "", &Beam::s2, nullptr},
    };
    for (const Case& c : cases) {
        Beam b;
        EXPECT_EQ(b.nodes.AssignByName(c.which, c.text, 2, &b.cell), -1);
        EXPECT_EQ(b.Node(2)->GetLink(KNOPP_BELOW), b.*c.below) << c.text << " " << c.which;
        EXPECT_EQ(b.Node(2)->GetLink(KNOPP_ABOVE), c.above ? b.*c.above : nullptr)
            << c.text << " " << c.which;
    }
}

TEST_F(GridTest, SpanGridMappingLocksAndNames) {
    Beam m;
    m.Span(1)->SetUniformGeometry(m.b, 0);
    float v = 0;
    ASSERT_TRUE(m.spans.GetFloat(v, 0, 1));
    EXPECT_FLOAT_EQ(v, 5000);
    ASSERT_TRUE(m.spans.GetFloat(v, 5, 1));
    EXPECT_FLOAT_EQ(v, 2000);  // area of "B"
    ASSERT_TRUE(m.spans.GetFloat(v, 4, 1));
    EXPECT_FLOAT_EQ(v, 3e8f);
    std::string name;
    ASSERT_TRUE(m.spans.GetText(name, 2, 0));
    EXPECT_EQ(name, "A");
    EXPECT_EQ(m.spans.GetSectionName(1), "B");
    EXPECT_EQ(m.spans.GetSectionName(7), "");
    std::string locks;
    for (int c = 0; c <= 5; ++c) locks += m.spans.IsCellLocked(c, 0) ? 'L' : '.';
    EXPECT_EQ(locks, ".L..LL");
    // A name no section has changes nothing; a known one gives the span that section.
    EXPECT_EQ(m.spans.AssignGeometryByName("C", 0), -1);
    EXPECT_EQ(m.Span(0)->GetSectionGeometry(0, true), m.a);
    EXPECT_EQ(m.spans.AssignGeometryByName("B", 0), -1);
    EXPECT_EQ(m.Span(0)->GetSectionGeometry(0, true), m.b);
    EXPECT_EQ(m.Span(0)->GetSectionGeometry(3999, false), m.b);
}

TEST_F(GridTest, SpanGridInsertRules) {
    struct Case {
        const char* name;
        int kind, row;
        bool answer;
        int spans;
        int newSpan;  // index of the new span, -1 none
    } const cases[] = {
        {"name column, existing row", 2, 1, true, 3, -1},
        {"name column, past the end", 2, 3, true, 4, 3},
        {"length column", 0, 1, true, 4, 1},
        {"row header", -1, 0, true, 4, 0},
        {"axis column at the end", 3, 3, true, 4, 3},
        {"type column", 1, 1, false, 3, -1},
        {"inertia column", 4, 1, false, 3, -1},
        {"area column", 5, 1, false, 3, -1},
    };
    for (const Case& c : cases) {
        Beam m;
        EXPECT_EQ(m.spans.InsertRow(c.kind, c.row, 0, &m.cell), c.answer) << c.name;
        EXPECT_EQ(m.run->Members()->GetCount(), c.spans) << c.name;
        EXPECT_EQ(m.run->Nodes()->GetCount(), c.spans + 1) << c.name;
        // The new span has the default section ("B" is marked as standard).
        if (c.newSpan >= 0) {
            EXPECT_EQ(m.Span(c.newSpan)->GetSectionGeometry(0, true), m.b) << c.name;
        }
    }
}

TEST_F(GridTest, SingleLoadGridMappingAndLocks) {
    Beam m;
    auto* lc = static_cast<CLastKBRec*>(m.run->LoadCases()->AddNew(true, 0, nullptr));
    CEnkLastVxRec* uniform = lc->AddLoad(0, m.Span(2));
    uniform->SetFloat(3.5f, ENKLAST_Q1);
    lc->AddLoad(1, m.Span(0));
    lc->AddLoad(3, m.Span(1));
    CEnkLastKBInfo info;
    info.BindIndex(m.run, 0);
    EXPECT_EQ(info.GetMainSource(), lc->GetLoads());
    std::int32_t position = 0;
    ASSERT_TRUE(info.GetInt(position, ENKLASTGRID_SPAN, 0));
    EXPECT_EQ(position, 3);  // the third span
    float q = 0;
    ASSERT_TRUE(info.GetFloat(q, ENKLASTGRID_Q1, 0));
    EXPECT_FLOAT_EQ(q, 3.5f);
    // Rows: uniform, point, trapezoidal, the append row.
    const std::string want[] = {
        "..LL.L",  // uniform: x1 locked; extent and q2 only for trapezoidal
        "...L.L",  // point load
        "......",  // trapezoidal: all open
        "L.LLLL",  // append row: only the span
    };
    for (int row = 0; row < 4; ++row) {
        std::string got;
        for (int c = ENKLASTGRID_TYPE; c <= ENKLASTGRID_Q2; ++c)
            got += info.IsCellLocked(c, row) ? 'L' : '.';
        EXPECT_EQ(got, want[row]) << "row " << row;
    }
}

TEST_F(GridTest, FormBindings) {
    Beam m;
    auto* first = static_cast<CKombKBRec*>(m.run->Combinations()->AddNew(true, 0, nullptr));
    auto* second = static_cast<CKombKBRec*>(m.run->Combinations()->AddNew(true, 0, nullptr));
    second->SetString("Egen", KOMB_NAME);
    second->SetInt(3, KOMB_TYPE);
    CKombKBInfo one;
    one.BindIndex(m.run, 1);
    std::int32_t type = 0;
    std::string name;
    ASSERT_TRUE(one.GetInt(type, 0, 0));
    EXPECT_EQ(type, 3);
    ASSERT_TRUE(one.GetText(name, 1, 0));
    EXPECT_EQ(name, "Egen");
    EXPECT_FALSE(one.IsNameDefault());
    one.BindRecord(m.run, first);
    EXPECT_TRUE(one.IsNameDefault());  // "Navn på lastkombinasjon"
    one.BindRecord(m.run, nullptr);    // nothing
    EXPECT_EQ(one.GetMainSource(), first);
    CKombinasjonerKBListInfo all;
    all.SetRootSource(m.run);
    ASSERT_TRUE(all.GetText(name, 0, 1));
    EXPECT_EQ(name, "Egen");
    CSoyleGeomListInfo columns;
    columns.SetRootSource(m.run);
    ASSERT_TRUE(columns.GetText(name, 0, 1));
    EXPECT_EQ(name, "S2");
}

std::vector<std::uint8_t> CopyOf(CVxSpreadInfo& info) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        info.CopyRows(ar);
        ar.Close();
    }
    return memory.Detach();
}

// Pastes the bytes; false when the paste threw.
bool PasteInto(CVxSpreadInfo& info, std::vector<std::uint8_t> bytes) {
    try {
        CMemFile memory(std::move(bytes));
        CArchive ar(&memory, CArchive::load);
        ar.SetDocument(info.GetDocument());
        info.PasteRows(ar);
        ar.Close();
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

// Lengths, sections and the span each node holds to its right.
std::string Describe(Beam& m) {
    std::string out;
    for (int i = 0; i < m.run->Members()->GetCount(); ++i) {
        CVxRecord* g = m.Span(i)->GetSectionGeometry(0, true);
        out += std::to_string(static_cast<int>(m.Span(i)->GetLength())) +
               (g ? g->GetText(TGEOM_NAME) : "-") + " ";
    }
    out += "|";
    for (int i = 0; i < m.run->Nodes()->GetCount(); ++i)
        out += " " + std::to_string(m.run->Members()->IndexOf(m.Node(i)->GetLink(KNOPP_MEMBER)));
    return out;
}

TEST_F(GridTest, SpanClipboardKeepsSectionsAndNodeLinks) {
    Beam m;
    m.Span(1)->SetUniformGeometry(m.b, 0);
    CStavKBClipInfo copy;
    copy.SetRootSource(m.run);
    const std::vector<std::uint8_t> bytes = CopyOf(copy);
    const std::string before = Describe(m);
    EXPECT_EQ(before, "4000A 5000B 6000A | 0 1 2 -1");

    Beam other;
    other.Span(0)->SetFloat(1000, STAV_LENGTH);
    CStavKBClipInfo paste;
    paste.SetRootSource(other.run);
    ASSERT_TRUE(PasteInto(paste, bytes));
    EXPECT_EQ(Describe(other), before);

    // A section index beyond the section list, or a span to the right beyond the rows: the
    // paste is refused and rolled back whole, its undo action with it.
    const std::size_t extras = bytes.size() - 3 * 8;  // per span: section, span to the right
    for (const std::size_t at : {extras, extras + 4, extras + 8 + 4}) {
        std::vector<std::uint8_t> beyond = bytes;
        beyond[at] = 99;
        Beam third;
        const std::string unchanged = Describe(third);
        const int actions = third.doc.GetUndoList().GetUndoCount();
        CStavKBClipInfo into;
        into.SetRootSource(third.run);
        EXPECT_FALSE(PasteInto(into, beyond)) << at;
        EXPECT_EQ(Describe(third), unchanged) << at;
        EXPECT_EQ(third.doc.GetUndoList().GetUndoCount(), actions) << at;
    }

    // Cut short in the span indices: the paste is refused and rolled back whole.
    Beam fourth;
    const std::string untouched = Describe(fourth);
    CStavKBClipInfo cut;
    cut.SetRootSource(fourth.run);
    EXPECT_FALSE(PasteInto(cut, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 4)));
    EXPECT_EQ(Describe(fourth), untouched);
    EXPECT_FALSE(PasteInto(cut, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 7)));
    EXPECT_EQ(Describe(fourth), untouched);
}

TEST_F(GridTest, NodeClipboardBindsOneNode) {
    Beam m;
    CKnuteOpplVKBClipInfo info;
    info.BindRecord(m.run, 2);
    EXPECT_EQ(info.GetMainSource(), m.Node(2));
    std::int32_t v = 0;
    ASSERT_TRUE(info.GetInt(v, 1, 0));
    EXPECT_EQ(v, kSupportColumnBelow);
    ASSERT_TRUE(info.GetInt(v, 7, 0));
    EXPECT_EQ(v, 2);  // "S2"
    EXPECT_EQ(info.FindColumn(0), nullptr);
    // Copied from node 2 and pasted over node 1: node 1 stands on "S2" now.
    const std::vector<std::uint8_t> bytes = CopyOf(info);
    CKnuteOpplVKBClipInfo target;
    target.BindRecord(m.run, 1);
    ASSERT_TRUE(PasteInto(target, bytes));
    EXPECT_EQ(m.Node(1)->GetInt(KNOPP_TYPE), kSupportColumnBelow);
    EXPECT_EQ(m.Node(1)->GetLink(KNOPP_BELOW), m.s2);
    target.BindRecord(m.run, 9);  // outside: nothing
    EXPECT_EQ(target.GetMainSource(), m.Node(1));
}

TEST_F(GridTest, SupportForcesOfACombinationOrOfTheExtremes) {
    Beam m;
    auto* c = static_cast<CKombKBRec*>(m.run->Combinations()->AddNew(true, 0, nullptr));
    CVxRecordList** forces = m.Node(1)->GetSubListPtr(kListReactionCombination);
    CVxRecordList** extremes = m.Node(1)->GetSubListPtr(kListReactionExtremes);
    ASSERT_TRUE(forces != nullptr && *forces != nullptr && extremes != nullptr &&
                *extremes != nullptr);
    // The node's records of the beam's own classes: one for the combination, two extremes.
    (*forces)->RemoveAll(0, nullptr);
    (*extremes)->RemoveAll(0, nullptr);
    auto* record = new COpplKKreftKBRec;
    (*forces)->AddTail(record);
    record->SetLink(c, KOMBRESULT_COMBINATION);
    for (int i = 0; i < 2; ++i) (*extremes)->AddTail(new COpplExtKreftKBRec);
    for (int col = OPPLKKREFT_MMAX_M; col <= OPPLKKREFT_NMIN_ABOVE; ++col)
        record->SetFloat(static_cast<float>(col), col);
    CTOpplKKreftKBInfo info;
    info.Bind(m.run, c, -1);
    for (int g = 0; g < 12; ++g) {
        float v = 0;
        ASSERT_TRUE(info.GetFloat(v, g, 1)) << g;
        EXPECT_FLOAT_EQ(v, static_cast<float>(CTOpplKKreftKBInfo::kRecordColumns[g])) << g;
    }
    (*extremes)->GetAt(1)->SetFloat(-7, OPPLKKREFT_NMAX_N);
    info.Bind(m.run, nullptr, 1);
    float v = 0;
    ASSERT_TRUE(info.GetFloat(v, 0, 1));
    EXPECT_FLOAT_EQ(v, -7);
}

}  // namespace

// ---- the main-geometry grid: one node and the span to its right per row ----

TEST_F(GridTest, MainGeometryGridReadsTheSpanItsSectionAndItsColumns) {
    Beam m;
    m.Span(1)->SetUniformGeometry(m.b, 0);
    float f = 0;
    std::int32_t i = 0;
    std::string text;
    ASSERT_TRUE(m.main.GetFloat(f, 0, 1));
    EXPECT_FLOAT_EQ(f, 5000);  // the span to the right of node 1
    ASSERT_TRUE(m.main.GetInt(i, 1, 2));
    EXPECT_EQ(i, kSupportColumnBelow);
    ASSERT_TRUE(m.main.GetText(text, 2, 2));
    EXPECT_EQ(text, "S2");
    EXPECT_FALSE(m.main.GetText(text, 3, 2));  // nothing above
    ASSERT_TRUE(m.main.GetText(text, 7, 1));
    EXPECT_EQ(text, "B");
    ASSERT_TRUE(m.main.GetFloat(f, 9, 1));
    EXPECT_FLOAT_EQ(f, 3e8f);
    ASSERT_TRUE(m.main.GetFloat(f, 10, 1));
    EXPECT_FLOAT_EQ(f, 2000);
    ASSERT_TRUE(m.main.GetText(text, 7, 0));
    EXPECT_EQ(text, "A");
    EXPECT_TRUE(m.main.GetFloat(f, 8, 0));  // the span's statics object
    CVxRecord* link = nullptr;
    ASSERT_TRUE(m.main.GetLink(link, 11, 2));
    EXPECT_EQ(link, m.Span(2));
    ASSERT_TRUE(m.main.GetLink(link, 12, 2));
    EXPECT_EQ(link, m.s2);
    // The last node owns no span: no length, no section.
    EXPECT_FALSE(m.main.GetFloat(f, 0, 3));
    EXPECT_FALSE(m.main.GetText(text, 7, 3));
    // Typing a length writes the span, and the nodes behind it move.
    ASSERT_TRUE(m.main.SetFloat(4500, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, &m.cell, 0, 0));
    EXPECT_EQ(m.Positions(), (std::vector<float>{0, 4500, 9500, 15500}));
}

TEST_F(GridTest, MainGeometryGridLocks) {
    Beam m;
    m.Node(1)->SetInt(kSupportColumnBoth, KNOPP_TYPE);
    // Rows: 0 fixed (end), 1 column below and above, 2 column below, 3 cantilever end (last),
    // 4 the row past the last node. Columns 0 to 13; 'L' locked.
    const char* expected[] = {
        "..LL..L..LL...",  // fixed end: offset open at an end with type 6, no columns
        ".....LL..LL...",  // both columns open; offset locked in the middle
        "...L.LL..LL...",  // below open, above locked
        "..LLLLLLLLL...",  // cantilever end, last row: no width, offset, name or S
        "L.LL.LL..LL...",  // past the last node: no span length to type
    };
    for (int row = 0; row < 5; ++row) {
        std::string got;
        for (int c = 0; c <= 13; ++c) got += m.main.IsCellLocked(c, row) ? 'L' : '.';
        EXPECT_EQ(got, expected[row]) << "row " << row;
    }
}

TEST_F(GridTest, MainGeometryGridInsertRules) {
    struct Case {
        const char* name;
        int kind, row;
        std::vector<int> types;  // node types afterwards
        std::vector<float> x;
        float endOffset;  // offset of the last node afterwards
    } const cases[] = {
        // Before a middle row: a free support with a span of no length.
        {"middle", -1, 2, {6, 1, 1, 3, 0}, {0, 4000, 4000, 9000, 15000}, 120},
        {"type column", 1, 1, {6, 1, 1, 3, 0}, {0, 0, 4000, 9000, 15000}, 120},
        // At the last row the node is appended behind it and takes over the cantilever end
        // with its offset; the old end is a free support inside the beam.
        {"last row", -1, 3, {6, 1, 3, 1, 0}, {0, 4000, 9000, 15000, 15000}, 120},
        {"offset column, last row", 5, 3, {6, 1, 3, 1, 0}, {0, 4000, 9000, 15000, 15000}, 120},
        // Other columns insert nothing and answer done.
        {"length column", 0, 1, {6, 1, 3, 0}, {0, 4000, 9000, 15000}, 120},
        {"section column", 7, 3, {6, 1, 3, 0}, {0, 4000, 9000, 15000}, 120},
    };
    for (const Case& c : cases) {
        Beam m;
        EXPECT_TRUE(m.main.InsertRow(c.kind, c.row, 0, &m.cell)) << c.name;
        EXPECT_EQ(m.Types(), c.types) << c.name;
        EXPECT_EQ(m.Positions(), c.x) << c.name;
        const int last = m.run->Nodes()->GetCount() - 1;
        EXPECT_FLOAT_EQ(m.Node(last)->GetFloat(KNOPP_OFFSET), c.endOffset) << c.name;
        if (last == 4) {
            EXPECT_FLOAT_EQ(m.Node(3)->GetFloat(KNOPP_OFFSET), 0) << c.name;
        }
        EXPECT_EQ(m.run->Members()->GetCount() + 1, m.run->Nodes()->GetCount()) << c.name;
    }
}

TEST_F(GridTest, AFixedEndStaysAtTheEndWhenTheMainGridAppends) {
    Beam m;
    m.Node(3)->SetInt(kSupportFixed, KNOPP_TYPE);
    m.Node(3)->SetFloat(250, KNOPP_WIDTH);
    m.Node(3)->SetFloat(7e9f, KNOPP_SPRING);
    m.doc.GetUndoList().BeginAction(27440);
    ASSERT_TRUE(m.main.InsertRow(-1, 3, 0, &m.cell));
    m.doc.GetUndoList().EndAction();
    ASSERT_EQ(m.run->Nodes()->GetCount(), 5);
    EXPECT_EQ(m.Node(4)->GetInt(KNOPP_TYPE), kSupportFixed);
    EXPECT_FLOAT_EQ(m.Node(4)->GetFloat(KNOPP_WIDTH), 250);
    EXPECT_FLOAT_EQ(m.Node(4)->GetFloat(KNOPP_SPRING), 7e9f);
    EXPECT_EQ(m.Node(3)->GetInt(KNOPP_TYPE), kSupportFree);
    // One undo action brings the beam back.
    ASSERT_TRUE(m.doc.GetUndoList().Undo());
    EXPECT_EQ(m.Types(), (std::vector<int>{6, 1, 3, 6}));
    EXPECT_FLOAT_EQ(m.Node(3)->GetFloat(KNOPP_OFFSET), 120);
    EXPECT_EQ(m.run->Members()->GetCount(), 3);
}

TEST_F(GridTest, MainGeometryGridKeepsTheLastNodeAndAlwaysOneNode) {
    Beam m;
    EXPECT_TRUE(m.main.CanRemoveAt(0));
    EXPECT_TRUE(m.main.CanRemoveAt(2));
    EXPECT_FALSE(m.main.CanRemoveAt(3));
    // Emptied from elsewhere, the node list gets its first node back at once.
    auto* nodes = static_cast<CVxRecordList*>(m.run->Nodes());
    nodes->RemoveAll();
    EXPECT_EQ(nodes->GetCount(), 1);
    EXPECT_EQ(m.run->Members()->GetCount(), 0);
}

TEST_F(GridTest, MainGeometryPasteWithTheGridBoundGivesThePastedBeam) {
    Beam m;
    const std::vector<std::uint8_t> bytes = m.run->WriteMainGeometry();
    Beam n;
    n.run->InsertSpan(n.run->Nodes()->GetCount(), 2000);
    ASSERT_TRUE(n.run->PasteMainGeometry(bytes));
    EXPECT_EQ(n.Types(), m.Types());
    EXPECT_EQ(n.Positions(), m.Positions());
    EXPECT_EQ(n.run->Members()->GetCount() + 1, n.run->Nodes()->GetCount());
}
