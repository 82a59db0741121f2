// The beam run record: a new document's seed, the node and span topology under inserts and
// removals (node list one longer than the span list, node i starting span i, node x the sum of
// the span lengths before it, undo restoring it), and the members-and-supports validation.
#include "statics/StatBjelkVxRec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "framework/data/VxMessageArgs.h"
#include "framework/data/VxMessageIds.h"
#include "framework/output/PxtPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "platform/message.h"
#include "platform/messagebox.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LastKBRec.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaticsRun.h"
#include "statics/StavKBList.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TekNasjonalNorwegian.h"
#include "statics/TverrGeomKBList.h"
#include "statics/tests/statics_test_model.h"

namespace {

using BeamRunTest = StaticsTest;

struct Beam {
    Beam() {
        doc.SetRunRecord(std::make_unique<CStatBjelkVxRec>());
        run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
        run->SetProgramType(0);
    }
    CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(run->Nodes()->GetAt(i)); }
    CStavVxElem* Span(int i) { return static_cast<CStavVxElem*>(run->Members()->GetAt(i)); }
    CPxtDocument doc;
    CStatBjelkVxRec* run;
};

// Every link and position of the topology; the lengths expected from the first span on.
void ExpectTopology(Beam& b, const std::vector<float>& lengths, const std::string& name) {
    ASSERT_EQ(b.run->Members()->GetCount(), static_cast<int>(lengths.size())) << name;
    ASSERT_EQ(b.run->Nodes()->GetCount(), static_cast<int>(lengths.size()) + 1) << name;
    float x = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        CStavVxElem* span = b.Span(static_cast<int>(i));
        EXPECT_EQ(span->GetLength(), lengths[i]) << name << " span " << i;
        EXPECT_EQ(span->GetLink(STAV_START), b.Node(static_cast<int>(i))) << name << " span " << i;
        EXPECT_EQ(span->GetLink(STAV_END), b.Node(static_cast<int>(i) + 1))
            << name << " span " << i;
        EXPECT_EQ(b.Node(static_cast<int>(i))->GetLink(KNOPP_MEMBER), span)
            << name << " node " << i;
        EXPECT_EQ(b.Node(static_cast<int>(i))->GetFloat(KNUTE_X), x) << name << " node " << i;
        x += lengths[i];
    }
    EXPECT_EQ(b.Node(static_cast<int>(lengths.size()))->GetLink(KNOPP_MEMBER), nullptr) << name;
    EXPECT_EQ(b.Node(static_cast<int>(lengths.size()))->GetFloat(KNUTE_X), x) << name;
}

TEST_F(BeamRunTest, ANewDocumentHoldsOneMaterialAndOneNode) {
    Beam b;
    EXPECT_EQ(b.run->GetProgramType(), 0);
    EXPECT_EQ(b.run->GetInt(STATBJ_RELIABILITY), 3);
    EXPECT_EQ(b.run->GetNationalAnnex(), 1);
    EXPECT_EQ(b.run->Materials()->GetCount(), 1);
    EXPECT_NE(DynamicDowncast<CGenMatKBRec>(b.run->Materials()->GetAt(0)), nullptr);
    EXPECT_EQ(b.run->Nodes()->GetCount(), 1);
    for (int type : std::initializer_list<int>{kListGeometries, kListMembers, kListColumnGeometries,
                                               kListLoadCases, kListCombinations, kListPatternCases,
                                               kListPatternCombinations})
        EXPECT_EQ(b.run->GetList(type)->GetCount(), 0) << type;
    // Each settings list holds one record of its settings class, when the program has it.
    for (auto [type, name] : {std::pair{kListCalcSettings, "CStaBjeBerRec"},
                              std::pair{kListPrintSettings, "CStaBjeUtsRec"}}) {
        const bool known = CRuntimeClass::FromName(name) != nullptr;
        ASSERT_EQ(b.run->GetList(type)->GetCount(), known ? 1 : 0) << type;
        if (known) {
            EXPECT_STREQ(b.run->GetList(type)->GetAt(0)->GetRuntimeClass()->m_lpszClassName, name);
        }
    }
    // The eleven beam lists in their filing order, after those of the report base.
    const int order[] = {1211, 1212, 114, 112, 111, 115, 1235, 117, 119, 1261, 1262};
    const auto& lists = b.run->GetSubLists();
    ASSERT_GE(lists.size(), 11u);
    const std::size_t first = lists.size() - 11;
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(b.run->GetSubListType(lists[first + i]), order[i]) << i;
}

TEST_F(BeamRunTest, NodesAndSpansStayInStepUnderInsertAndRemove) {
    Beam b;
    struct Step {
        const char* name;
        std::function<void(Beam&)> act;
        std::vector<float> lengths;
    };
    const Step steps[] = {
        {"append 6000", [](Beam& b) { b.run->InsertSpan(99, 6000); }, {6000}},
        {"append 4000", [](Beam& b) { b.run->InsertSpan(99, 4000); }, {6000, 4000}},
        {"append 2000", [](Beam& b) { b.run->InsertSpan(99, 2000); }, {6000, 4000, 2000}},
        // A node inserted at index 1 splits off a new span before the old span 0's end.
        {"insert at node 1", [](Beam& b) { b.run->InsertSpan(1, 1000); }, {1000, 6000, 4000, 2000}},
        {"insert at node 0",
         [](Beam& b) { b.run->InsertSpan(0, 500); },
         {500, 1000, 6000, 4000, 2000}},
        // Removing an inner node removes the span that ends at it.
        {"remove node 2", [](Beam& b) { b.run->RemoveNode(2); }, {500, 6000, 4000, 2000}},
        {"remove the first node", [](Beam& b) { b.run->RemoveNode(0); }, {6000, 4000, 2000}},
        {"remove the last node", [](Beam& b) { b.run->RemoveNode(3); }, {6000, 4000}},
    };
    for (const auto& s : steps) {
        s.act(b);
        ExpectTopology(b, s.lengths, s.name);
    }
}

TEST_F(BeamRunTest, AnEndThatBecomesInnerIsFreedAndHandsItsOffsetOn) {
    Beam b;
    b.run->InsertSpan(1, 6000);
    b.Node(1)->SetInt(kSupportFixed, KNOPP_TYPE);
    b.Node(1)->SetFloat(40, KNOPP_OFFSET);
    b.run->InsertSpan(2, 3000);
    EXPECT_EQ(b.Node(1)->GetSupportType(), kSupportFree);
    EXPECT_EQ(b.Node(1)->GetFloat(KNOPP_OFFSET), 0.0f);
    EXPECT_EQ(b.Node(2)->GetFloat(KNOPP_OFFSET), 40.0f);
}

TEST_F(BeamRunTest, UndoTakesTheNodeAndItsSpanBack) {
    Beam b;
    b.run->InsertSpan(1, 6000);
    ASSERT_TRUE(b.doc.GetUndoList().BeginAction(27440));
    b.run->InsertSpan(1, 2000);
    b.doc.GetUndoList().EndAction();
    ExpectTopology(b, {2000, 6000}, "inserted");
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    ExpectTopology(b, {6000}, "undone");
    ASSERT_TRUE(b.doc.GetUndoList().Redo());
    ExpectTopology(b, {2000, 6000}, "redone");
}

TEST_F(BeamRunTest, ANewLoadCaseReachesEverySpanAndNode) {
    Beam b;
    b.run->InsertSpan(99, 6000);
    b.run->InsertSpan(99, 4000);
    b.run->LoadCases()->AddNew(true, 0, nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(b.Span(i)->GetList(kListEndForces)->GetCount(), 1) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b.Node(i)->GetList(kListDisplacementLoadCase)->GetCount(), 1) << i;
    b.run->LoadCases()->RemoveAtIndex(0, 0, nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(b.Span(i)->GetList(kListEndForces)->GetCount(), 0) << i;
}

// A beam with a material, a geometry on every span and the given nodes (x from the lengths).
struct ValidationCase {
    const char* name;
    std::vector<float> lengths;
    std::vector<int> types;
    std::vector<float> widths;
    std::vector<unsigned> messages;
};

TEST_F(BeamRunTest, MembersAndSupportsValidation) {
    const ValidationCase cases[] = {
        {"two spans", {6000, 4000}, {1, 1, 1}, {300, 300, 300}, {}},
        {"overlap by widths", {200, 4000}, {1, 1, 1}, {300, 300, 300}, {1815}},
        {"touching supports", {300, 4000}, {1, 1, 1}, {300, 300, 300}, {}},
        {"fixed with a cantilever end", {3000}, {6, 0}, {300, 0}, {}},
        {"free with a cantilever end", {3000}, {1, 0}, {300, 0}, {1814}},
        {"a zero span", {6000, 0}, {1, 1, 1}, {300, 0, 0}, {1817}},
        {"a single free support", {}, {1}, {300}, {1802, 1814}},
        // The walk ends at the first node, so the units counted fall short as well.
        {"column without its column", {6000}, {3, 1}, {300, 300}, {1809, 1814}},
    };
    for (const auto& c : cases) {
        Beam b;
        CVxRecord* g = b.run->Geometries()->AddNew(true, 0, nullptr);
        for (float L : c.lengths) b.run->InsertSpan(99, L);
        for (int i = 0; i < b.run->Members()->GetCount(); ++i) b.Span(i)->SetUniformGeometry(g, 0);
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            b.Node(static_cast<int>(i))->SetInt(c.types[i], KNOPP_TYPE);
            b.Node(static_cast<int>(i))->SetFloat(c.widths[i], KNOPP_WIDTH);
        }
        EXPECT_EQ(b.run->Validate(kCheckMainGeometry, 0), c.messages.empty() ? 1 : 0) << c.name;
        EXPECT_EQ(b.run->GetValidationMessages(), c.messages) << c.name;
    }
}

TEST_F(BeamRunTest, AColumnWithoutStiffnessIsRefusedBeforeACalculation) {
    struct Case {
        const char* name;
        int type;
        float is, dy, di;
        std::vector<unsigned> messages;
    } const cases[] = {
        {"general", kSoylGeneral, 6.75e8f, 300, 0, {}},
        {"general with Is 0 from a file", kSoylGeneral, 0, 300, 0, {1818}},
        {"negative Is", kSoylRectangle, -5, 300, 0, {1818}},
        {"hollow circle without wall", kSoylCircle, 3e8f, 300, 300, {1818}},
        {"hollow circle", kSoylCircle, 3e8f, 300, 200, {}},
    };
    for (const auto& c : cases) {
        Beam b;
        auto* col = static_cast<CSoylOpplVxElem*>(b.run->Columns()->AddNew(true, 0, nullptr));
        col->SetInt(c.type, SOYL_TYPE);
        col->SetFloat(c.is, SOYL_INERTIA);
        col->SetFloat(c.dy, SOYL_DY);
        col->SetFloat(c.di, SOYL_DI);
        EXPECT_EQ(b.run->Validate(kCheckColumns, 0), c.messages.empty() ? 1 : 0) << c.name;
        EXPECT_EQ(b.run->GetValidationMessages(), c.messages) << c.name;
    }
}

TEST_F(BeamRunTest, TheMainGeometryClipboardRoundTripsAndRefusesUnsoundData) {
    Beam from;
    CVxRecord* g = from.run->Geometries()->AddNew(true, 0, nullptr);
    from.run->Columns()->AddNew(true, 0, nullptr);
    from.run->InsertSpan(99, 6000);
    from.run->InsertSpan(99, 4000);
    from.Span(1)->SetUniformGeometry(g, 0);
    from.Node(0)->SetInt(kSupportFixed, KNOPP_TYPE);
    from.Node(1)->SetInt(kSupportColumnBelow, KNOPP_TYPE);
    from.Node(1)->SetLink(from.run->Columns()->GetAt(0), KNOPP_BELOW);
    from.Node(2)->SetFloat(25, KNOPP_OFFSET);
    const auto bytes = from.run->WriteMainGeometry();

    Beam to;
    to.run->Geometries()->AddNew(true, 0, nullptr);
    to.run->Columns()->AddNew(true, 0, nullptr);
    to.run->InsertSpan(99, 3000);
    auto withInt = [&](std::size_t at, std::int32_t v) {
        auto b = bytes;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    // Span count at 0, spans of 8 bytes from 4, node count at 20, first node type at 24, its
    // column below at 40.
    const std::vector<std::uint8_t> bad[] = {
        {},
        withInt(0, 3),  // spans and nodes out of step
        withInt(0, -1),
        withInt(8, 1),  // a section that is not there
        withInt(20, 4),
        withInt(24, 7),  // no such support type
        withInt(40, 5),  // no such column
        std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 4),
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_FALSE(to.run->PasteMainGeometry(bad[i])) << i;
        ExpectTopology(to, {3000}, "unchanged " + std::to_string(i));
    }
    ASSERT_TRUE(to.run->PasteMainGeometry(bytes));
    ExpectTopology(to, {6000, 4000}, "pasted");
    EXPECT_EQ(to.Node(0)->GetSupportType(), kSupportFixed);
    EXPECT_EQ(to.Node(1)->GetLink(KNOPP_BELOW), to.run->Columns()->GetAt(0));
    EXPECT_EQ(to.Node(2)->GetFloat(KNOPP_OFFSET), 25.0f);
    EXPECT_EQ(to.Span(1)->GetSectionGeometry(0.0f, false), to.run->Geometries()->GetAt(0));
    EXPECT_EQ(to.run->WriteMainGeometry(), bytes);
}

// A program layer over the beam run record with its own span and node classes.
class CLayerSpan : public CStavVxElem {
    VX_DECLARE_SERIAL(CLayerSpan)
};
class CLayerNode : public CKnuteOpplKBElem {
    VX_DECLARE_SERIAL(CLayerNode)
};
// A layer's own section kind 28, which is no beam geometry.
class CLayerGeometry : public CTGeomVxRec {
    VX_DECLARE_SERIAL(CLayerGeometry)
};
class CLayerRun : public CStatBjelkVxRec {
    VX_DECLARE_SERIAL(CLayerRun)
public:
    CVxRecord* CreateListRecord(CVxRecordList* list, int typeValue, int column) override {
        if (list == Members()) return new CLayerSpan;
        if (list == Nodes()) return new CLayerNode;
        if (list == GetList(kListGeometries) && typeValue == 28) return new CLayerGeometry;
        return CStatBjelkVxRec::CreateListRecord(list, typeValue, column);
    }
};

TEST_F(BeamRunTest, SpansAndNodesTheBeamMakesItselfComeFromTheRecordFactory) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CLayerRun>());
    auto* run = static_cast<CLayerRun*>(doc.GetRunRecord());
    run->SetProgramType(0);
    run->InsertSpan(99, 6000);  // the node's insert makes the span
    run->InsertSpan(0, 2000);
    run->InsertSpan(1, 3000);
    auto expectLayerClasses = [&](const char* name) {
        ASSERT_EQ(run->Members()->GetCount(), 3) << name;
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(DynamicDowncast<CLayerSpan>(run->Members()->GetAt(i)), nullptr) << name << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(DynamicDowncast<CLayerNode>(run->Nodes()->GetAt(i)), nullptr) << name << i;
    };
    expectLayerClasses("inserted");
    ASSERT_TRUE(run->PasteMainGeometry(run->WriteMainGeometry()));
    expectLayerClasses("pasted");
    EXPECT_EQ(run->Members()->GetAt(2)->GetFloat(STAV_LENGTH), 6000.0f);
}

TEST_F(BeamRunTest, TheBeamsGeometryClipboardHoldsOnlyBeamGeometries) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CLayerRun>());
    auto* run = static_cast<CLayerRun*>(doc.GetRunRecord());
    run->SetProgramType(0);
    auto* list = static_cast<CTverrGeomKBList*>(run->GetList(kListGeometries));
    auto* general = static_cast<CTGeomKBRec*>(list->AddNew(true, 0, nullptr));
    general->SetFloat(180000.0f, TGEOMKB_AREA);
    list->AddTail(list->CreateRecord(28, 1));  // the layer's geometry
    ASSERT_NE(DynamicDowncast<CLayerGeometry>(list->GetAt(1)), nullptr);
    // Copying all leaves the layer's geometry out; pasting all brings back the one row.
    const std::vector<std::uint8_t> all = list->WriteAll();
    ASSERT_TRUE(list->PasteAll(all));
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetAt(0)->GetFloat(TGEOMKB_AREA), 180000.0f);
    // A row of the layer's kind cannot be held by the layer's record: refused, nothing changed.
    CScriptedMessageBox box;
    std::vector<std::uint8_t> one = list->WriteOne(static_cast<CTGeomKBRec*>(list->GetAt(0)));
    const std::int32_t kind = 28;
    std::memcpy(one.data(), &kind, sizeof kind);
    EXPECT_FALSE(list->PasteOne(one));
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(box.Calls().size(), 1u);
}

TEST_F(BeamRunTest, UndoOfAMainGeometryPasteGivesTheOldBeamBack) {
    Beam from;
    from.run->InsertSpan(99, 6000);
    from.run->InsertSpan(99, 4000);
    Beam to;
    to.run->InsertSpan(99, 3000);
    ASSERT_TRUE(to.run->PasteMainGeometry(from.run->WriteMainGeometry()));
    ExpectTopology(to, {6000, 4000}, "pasted");
    ASSERT_TRUE(to.doc.GetUndoList().Undo());
    ExpectTopology(to, {3000}, "undone");
}

TEST_F(BeamRunTest, FindFeltOverTheSpansOfTheBeam) {
    Beam b;
    b.run->InsertSpan(99, 6000);
    b.run->InsertSpan(99, 4000);
    auto* spans = DynamicDowncast<CStavKBList>(b.run->Members());
    ASSERT_NE(spans, nullptr);
    struct Case {
        double x;
        int span;
        double local;
    } const cases[] = {{0, 0, 0},        {6000, 0, 6000}, {7000, 1, 1000},
                       {10000, 1, 4000}, {10001, -1, 1},  {-5, -1, -5}};
    for (const auto& c : cases) {
        double local = 0;
        EXPECT_EQ(spans->FindFelt(c.x, local), c.span) << c.x;
        EXPECT_DOUBLE_EQ(local, c.local) << c.x;
    }
}

TEST_F(BeamRunTest, ABeamReadsBackFromItsFile) {
    Beam b;
    b.doc.OnNewDocument();
    auto* col = static_cast<CSoylOpplVxElem*>(b.run->Columns()->AddNew(true, 0, nullptr));
    col->SetFloat(0.5f, SOYL_KS);
    b.run->InsertSpan(99, 6000);
    b.run->InsertSpan(99, 4000);
    b.Node(1)->SetInt(kSupportColumnBoth, KNOPP_TYPE);
    b.Node(1)->SetLink(col, KNOPP_BELOW);
    b.Node(1)->SetLink(col, KNOPP_ABOVE);
    b.run->SetInt(2, STATBJ_RELIABILITY);
    const Bytes bytes = SaveToBytes(b.doc, "beam.bjk");
    ASSERT_FALSE(bytes.empty());

    Beam other;
    CPxtDocument& doc = other.doc;
    ASSERT_TRUE(OpenFromBytes(doc, bytes, "beam.bjk"))
        << (box.Calls().empty() ? std::string() : box.Calls().back().text);
    auto* run = DynamicDowncast<CStatBjelkVxRec>(doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetInt(STATBJ_RELIABILITY), 2);
    ASSERT_EQ(run->Members()->GetCount(), 2);
    ASSERT_EQ(run->Nodes()->GetCount(), 3);
    auto* node = static_cast<CKnuteOpplKBElem*>(run->Nodes()->GetAt(1));
    EXPECT_EQ(node->GetSupportType(), kSupportColumnBoth);
    EXPECT_EQ(node->GetLink(KNOPP_BELOW), run->Columns()->GetAt(0));
    EXPECT_EQ(node->GetLink(KNOPP_MEMBER), run->Members()->GetAt(1));
    EXPECT_EQ(node->GetFloat(KNUTE_X), 6000.0f);
    EXPECT_EQ(run->Columns()->GetAt(0)->GetFloat(SOYL_KS), 0.5f);
    // Saved again, the file differs only in the header's save time (the clock may have moved on).
    Bytes expected = bytes;
    const Bytes again = SaveToBytes(doc, "again.bjk");
    SetSavedTime(expected, doc, doc.m_saved);
    EXPECT_EQ(again, expected);
}

TEST_F(BeamRunTest, TheAnnexFollowsColumn16) {
    struct Case {
        int annex;
        bool norwegian;
    } const cases[] = {{0, false}, {1, true}, {2, false}};  // SS-EN computes with the EN factors
    for (const auto& c : cases) {
        Beam b;
        b.run->ChangeNationalAnnex(c.annex, 0);
        EXPECT_EQ(b.run->GetNationalAnnex(), c.annex);
        ASSERT_NE(b.run->GetNationalAnnexObject(), nullptr);
        EXPECT_EQ(
            DynamicDowncast<CTekNasjonalNorwegian>(b.run->GetNationalAnnexObject()) != nullptr,
            c.norwegian)
            << c.annex;
    }
}

TEST_F(BeamRunTest, CheckZeroShowsEveryGroupsMessageInOrder) {
    Beam b;
    EXPECT_EQ(b.run->Validate(kCheckAll, 0), 0);
    // No geometry, no span (members, then nodes walked: one free support), no load case, no
    // combination.
    const std::vector<unsigned> expected{1801, 1802, 1814, 1803, 1804};
    EXPECT_EQ(b.run->GetValidationMessages(), expected);
    ASSERT_EQ(box.Calls().size(), expected.size());
    EXPECT_EQ(box.Calls()[0].text, "Det er ikke gitt inn noen tverrsnittsgeometrier.");
    EXPECT_EQ(box.Calls()[2].text, "Konstruksjonen er ikke stabil");
    // Other checks are silent.
    EXPECT_EQ(b.run->Validate(kCheckMainGeometry, 0), 0);
    EXPECT_EQ(box.Calls().size(), expected.size());
}

// The geometries of a beam: the list's factory makes them; `flags` marks some as default with
// the plain write (which does not clear the others), so that several can carry the mark.
std::vector<CVxRecord*> AddGeometries(Beam& b, std::vector<int> flags) {
    std::vector<CVxRecord*> added;
    auto* list = static_cast<CVxRecordList*>(b.run->Geometries());
    for (int flag : flags) {
        CVxRecord* g = list->AddNew(true, 0, nullptr);
        g->SetInt(flag, TGEOM_FLAG);
        added.push_back(g);
    }
    return added;
}

TEST_F(BeamRunTest, TheDefaultGeometryIsTheFirstMarkedElseTheFirst) {
    struct Case {
        const char* name;
        std::vector<int> flags;
        int expected;  // index, -1 none
    } const cases[] = {
        {"no geometry", {}, -1},
        {"none marked", {0, 0, 0}, 0},
        {"the second marked", {0, 1, 0}, 1},
        {"two marked", {0, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        Beam b;
        const std::vector<CVxRecord*> g = AddGeometries(b, c.flags);
        CVxRecord* expected = c.expected >= 0 ? g[static_cast<std::size_t>(c.expected)] : nullptr;
        EXPECT_EQ(b.run->GetDefaultGeometry(), expected) << c.name;
    }
    // A first record that is no geometry is not taken when nothing is marked.
    Beam b;
    b.run->Geometries()->AddTail(new CGenMatKBRec);
    EXPECT_EQ(b.run->GetDefaultGeometry(), nullptr);
    CVxRecord* marked = AddGeometries(b, {1})[0];
    EXPECT_EQ(b.run->GetDefaultGeometry(), marked);
}

TEST_F(BeamRunTest, ClearingTheOtherDefaultsIsOneUndoableStep) {
    Beam b;
    const std::vector<CVxRecord*> g = AddGeometries(b, {1, 1, 0, 1});
    auto flags = [&] {
        std::vector<int> f;
        for (CVxRecord* r : g) f.push_back(r->GetInt(TGEOM_FLAG));
        return f;
    };
    ASSERT_TRUE(b.doc.GetUndoList().BeginAction(27440));
    b.run->ClearOtherDefaultGeometries(g[1]);
    b.doc.GetUndoList().EndAction();
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(b.run->GetDefaultGeometry(), g[1]);
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    EXPECT_EQ(flags(), (std::vector<int>{1, 1, 0, 1}));
    ASSERT_TRUE(b.doc.GetUndoList().Redo());
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 0, 0}));
}

// A view that counts the profile hints it hears.
class HintCounter : public CVxMessageTarget {
public:
    LRESULT OnMessage(unsigned message, WPARAM, LPARAM lParam) override {
        if (message == WM_VX_PROFILECHANGED) {
            ++profileChanged;
            object = HintObjectArg::Unpack(lParam);
        }
        return 0;
    }
    int profileChanged = 0;
    const void* object = nullptr;
};

TEST_F(BeamRunTest, ASpanTakesTheDefaultGeometryUndoably) {
    Beam b;
    const std::vector<CVxRecord*> g = AddGeometries(b, {0, 0});
    b.run->InsertSpan(1, 6000);
    b.run->InsertSpan(2, 4000);
    ASSERT_EQ(b.Span(1)->GetSectionGeometry(0.0f, false), g[0]);
    HintCounter view;
    b.doc.AddView(&view);

    g[1]->ChangeInt(1, VXC_AFTER, nullptr, TGEOM_FLAG);
    ASSERT_TRUE(b.doc.GetUndoList().BeginAction(27440));
    EXPECT_NE(b.run->ApplyDefaultGeometry(1), 0);
    b.doc.GetUndoList().EndAction();
    EXPECT_EQ(b.Span(1)->GetSectionGeometry(0.0f, false), g[1]);
    EXPECT_EQ(b.Span(1)->GetSectionGeometry(4000.0f, false), g[1]);  // the whole span
    EXPECT_EQ(b.Span(0)->GetSectionGeometry(0.0f, false), g[0]);
    EXPECT_EQ(view.profileChanged, 1);
    EXPECT_EQ(view.object, g[1]);
    ASSERT_TRUE(b.doc.GetUndoList().Undo());
    EXPECT_EQ(b.Span(1)->GetSectionGeometry(0.0f, false), g[0]);

    // The editor's section tool does the same; a span that is not there gets nothing.
    EXPECT_NE(b.run->AssignDefaultSection(0), 0);
    EXPECT_EQ(b.Span(0)->GetSectionGeometry(0.0f, false), g[1]);
    EXPECT_EQ(b.run->AssignDefaultSection(5), 0);
    b.doc.RemoveView(&view);

    // Without any geometry nothing happens and no view is told.
    Beam empty;
    HintCounter quiet;
    empty.doc.AddView(&quiet);
    EXPECT_EQ(empty.run->ApplyDefaultGeometry(0), 0);
    EXPECT_EQ(quiet.profileChanged, 0);
    empty.doc.RemoveView(&quiet);
}

// A geometry that keeps what a span hands it.
class CRecordingGeometry : public CTGeomKBRec {
public:
    void TakeMemberArguments(double a1, double a2, double a3, double a4, double a5) override {
        taken.push_back({a1, a2, a3, a4, a5});
    }
    std::vector<std::vector<double>> taken;
};

TEST_F(BeamRunTest, ASpansGeometryReceivesTheForwardedValues) {
    Beam b;
    AddGeometries(b, {0});
    b.run->InsertSpan(1, 6000);
    b.run->InsertSpan(2, 4000);
    auto* own = new CRecordingGeometry;
    b.run->Geometries()->AddTail(own);
    b.Span(1)->SetUniformGeometry(own, 0);
    b.run->ForwardToMemberGeometry(1, 1.5, 2.5, 3.5, 4.5, 5.5);
    ASSERT_EQ(own->taken.size(), 1u);
    EXPECT_EQ(own->taken[0], (std::vector<double>{1.5, 2.5, 3.5, 4.5, 5.5}));
    // Another span's geometry, a span that is not there: nothing reaches this one.
    b.run->ForwardToMemberGeometry(0, 9, 9, 9, 9, 9);
    b.run->ForwardToMemberGeometry(2, 9, 9, 9, 9, 9);
    b.run->ForwardToMemberGeometry(-1, 9, 9, 9, 9, 9);
    EXPECT_EQ(own->taken.size(), 1u);
}

TEST_F(BeamRunTest, TheContinuousBeamKeepsNoSupportDetails) {
    Beam b;
    EXPECT_EQ(b.run->HasSupportDetails(), 0);
}

// A program that keeps details of its supports.
class CSupportDetailsRun : public CStatBjelkVxRec {
    VX_DECLARE_SERIAL(CSupportDetailsRun)
public:
    int HasSupportDetails() const override { return 1; }
};

// The texts at tabs of the main-geometry table of the run record's nodes.
std::vector<std::string> MainGeometryTexts(CStatBjelkVxRec* run) {
    CPxtPrintFile pf;
    EXPECT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    static_cast<CKnuteOpplKBList*>(run->Nodes())->PrintMainGeometry(pf);
    pf.Close();
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        if (r.code == VXPR_TEXT_AT_TAB) texts.push_back(r.Str(0));
    return texts;
}

TEST_F(BeamRunTest, TheMainGeometryShowsSupportWidthAndOffsetOnlyWithSupportDetails) {
    struct Case {
        const char* name;
        std::unique_ptr<CStatBjelkVxRec> run;
        bool details;
    };
    Case cases[] = {{"continuous beam", std::make_unique<CStatBjelkVxRec>(), false},
                    {"support details", std::make_unique<CSupportDetailsRun>(), true}};
    for (Case& c : cases) {
        CPxtDocument doc;
        doc.SetRunRecord(std::move(c.run));
        auto* run = static_cast<CStatBjelkVxRec*>(doc.GetRunRecord());
        run->SetProgramType(0);
        run->InsertSpan(99, 6000);
        const std::vector<std::string> texts = MainGeometryTexts(run);
        auto has = [&](const std::string& t) {
            return std::find(texts.begin(), texts.end(), t) != texts.end();
        };
        // The columns every program prints: span length and support type.
        EXPECT_TRUE(has("L")) << c.name;
        EXPECT_TRUE(has("Oppl.type")) << c.name;
        // Support width Xb and offset, with their unit, after the column ids.
        EXPECT_EQ(has("Xb"), c.details) << c.name;
        EXPECT_EQ(has("Avvik"), c.details) << c.name;
        // Both supports are 300 mm wide by default.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "300"), c.details ? 2 : 0) << c.name;
        if (!c.details) continue;
        const auto width = std::find(texts.begin(), texts.end(), "Xb");
        const auto above = std::find(texts.begin(), texts.end(), "idO");
        const auto type = std::find(texts.begin(), texts.end(), "Ttype");
        EXPECT_LT(above - texts.begin(), width - texts.begin()) << c.name;
        EXPECT_LT(width - texts.begin(), type - texts.begin()) << c.name;
    }
}
// A trapezoidal load of no extent is refused before a calculation with a message that names
// where it is: the load case by its name, the span and the load by their numbers from 1 (the
// numbers the span and load grids show). Other load messages keep their string-table texts.
TEST_F(BeamRunTest, ATrapezoidOfNoExtentIsRefusedByItsCaseSpanAndLoad) {
    Beam b;
    CVxRecord* g = b.run->Geometries()->AddNew(true, 0, nullptr);
    b.run->InsertSpan(99, 4000);
    b.run->InsertSpan(99, 3000);
    for (int i = 0; i < 2; ++i) b.Span(i)->SetUniformGeometry(g, 0);
    b.run->LoadCases()->AddNew(true, 0, nullptr);
    auto* snow = DynamicDowncast<CLastKBRec>(b.run->LoadCases()->AddNew(true, 0, nullptr));
    ASSERT_NE(snow, nullptr);
    snow->SetString("Snø", LAST_NAME);
    CEnkLastVxRec* uniform = snow->AddLoad(0, b.Span(0));
    uniform->SetFloat(2, ENKLAST_Q1);
    CEnkLastVxRec* trapezoid = snow->AddLoad(3, b.Span(1));
    trapezoid->SetFloat(1500, ENKLAST_X1);
    trapezoid->SetFloat(0, ENKLAST_X2);
    trapezoid->SetFloat(1, ENKLAST_Q1);
    trapezoid->SetFloat(3, ENKLAST_Q2);

    CScriptedMessageBox boxes;
    EXPECT_EQ(b.run->Validate(kCheckAll, 0), 0);
    const std::string said =
        "Lasttilfelle \"Snø\", felt 2, last nr. 2: trapeslasten har ingen utbredelse (x2 = 0) og "
        "kan ikke beregnes. Gi den en utbredelse x2 større enn 0.";
    const std::vector<unsigned>& ids = b.run->GetValidationMessages();
    const auto at = std::find(ids.begin(), ids.end(), 1819u);
    ASSERT_NE(at, ids.end());
    EXPECT_EQ(b.run->GetValidationText(static_cast<std::size_t>(at - ids.begin())), said);
    bool shown = false;
    for (const auto& call : boxes.Calls()) shown = shown || call.text == said;
    EXPECT_TRUE(shown);
    // The tree's quiet check of the load cases finds it too, and says nothing.
    const std::size_t calls = boxes.Calls().size();
    EXPECT_EQ(b.run->Validate(kCheckLoadCases, 0), 0);
    EXPECT_EQ(b.run->GetValidationMessages(), (std::vector<unsigned>{1819}));
    EXPECT_EQ(boxes.Calls().size(), calls);
    // Given an extent, the load passes.
    trapezoid->SetFloat(1000, ENKLAST_X2);
    EXPECT_EQ(b.run->Validate(kCheckLoadCases, 0), 1);
    // A load outside its span keeps the shared text.
    trapezoid->SetFloat(3500, ENKLAST_X1);
    EXPECT_EQ(b.run->Validate(kCheckLoadCases, 0), 0);
    EXPECT_EQ(b.run->GetValidationText(0), "Noen laster ligger utenfor det felt de tilhører.");
}

}  // namespace

VX_IMPLEMENT_SERIAL(CLayerSpan, CStavVxElem, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CLayerNode, CKnuteOpplKBElem, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CLayerRun, CStatBjelkVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CLayerGeometry, CTGeomVxRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CSupportDetailsRun, CStatBjelkVxRec, 510 | VERSIONABLE_SCHEMA)
