// The member: its stations (evenly spaced, odd in number from 3 to 21, with stations beside point
// loads that never leave the member or move its end stations), the refusal of a member without
// length, its geometry lookup and what a new member gets in a model that has load cases and
// combinations. Every expected station is worked out by hand from L and the step.
#include <gtest/gtest.h>

#include "statics/GenForskyRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavAvsPrismRec.h"
#include "statics/VxEndKreftRec.h"
#include "statics/tests/statics_test_model.h"

namespace {

using StavTest = StaticsTest;

std::string Text(const std::vector<float>& xs) {
    std::string s;
    for (float x : xs) s += std::to_string(x) + " ";
    return s;
}

void ExpectStations(const std::vector<float>& actual, const std::vector<float>& expected,
                    const std::string& name) {
    ASSERT_EQ(actual.size(), expected.size()) << name << ": " << Text(actual);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3)
            << name << " station " << i << ": " << Text(actual);
}

std::vector<float> Evenly(float length, int intervals) {
    std::vector<float> xs;
    for (int i = 0; i <= intervals; ++i)
        xs.push_back(length * static_cast<float>(i) / static_cast<float>(intervals));
    return xs;
}

// n = int(L / step + 1) clamped to 3..21; intervals n when even, n - 1 when odd.
TEST_F(StavTest, BuildSectionsSpacesAnOddNumberOfStationsFromZeroToL) {
    struct Case {
        float length, step;
        int intervals;
    };
    const Case table[] = {
        {6000, 1000, 6},   // n = 7: stations every 1000
        {5000, 2000, 2},   // n = int(3.5) = 3: 0, 2500, 5000
        {100, 1000, 2},    // n = int(1.1) = 1, at least 3: 0, 50, 100
        {5000, 0, 20},     // no step: 21 stations every 250
        {5000, -3, 20},    // nor a negative one
        {100000, 10, 20},  // n = 10001, at most 21
        {7000, 1000, 8},   // n = 8 is even: eight intervals of 875
        {6000, 750, 8},    // n = 9: eight intervals of 750
        {6000, 3000, 2},   // n = 3
        {4000, 190, 20},   // n = int(22.05) = 22, at most 21 -> 20 intervals
    };
    for (const Case& c : table) {
        StaticsModel m;
        CStavVxElem* member = m.AddMember(c.length);
        ASSERT_EQ(member->BuildSections(c.step), 1);
        const std::string name =
            "L " + std::to_string(c.length) + " step " + std::to_string(c.step);
        // The count the calculation's check takes is the count the build makes.
        EXPECT_EQ(member->SubdivisionStations(c.step), c.intervals + 1) << name;
        ExpectStations(StationsOf(member), Evenly(c.length, c.intervals), name);
        // Every station is one the member made, and building again replaces them.
        EXPECT_EQ(member->GetSection(0)->GetInt(TVERR_MADE), 1) << name;
        ASSERT_EQ(member->BuildSections(c.step), 1);
        EXPECT_EQ(StationsOf(member).size(), static_cast<std::size_t>(c.intervals + 1)) << name;
    }
}

// The stations beside a point load at x with the width w = 1000 / 7 of a 6000 mm member built
// with step 1000 (stations 0, 1000, ..., 6000).
TEST_F(StavTest, PointLoadsPlaceStationsThreeTenthsOfAMillimetreAside) {
    struct Case {
        const char* name;
        std::vector<float> loads;
        std::vector<float> expected;
    };
    const Case table[] = {
        {"between stations: a pair",
         {2400},
         {0, 1000, 2000, 2399.7f, 2400.3f, 3000, 4000, 5000, 6000}},
        {"same load twice: nothing more",
         {2400, 2400},
         {0, 1000, 2000, 2399.7f, 2400.3f, 3000, 4000, 5000, 6000}},
        {"100 past a station: it moves",
         {2100},
         {0, 1000, 2099.7f, 2100.3f, 3000, 4000, 5000, 6000}},
        {"100 before a station: it moves",
         {2900},
         {0, 1000, 2000, 2899.7f, 2900.3f, 4000, 5000, 6000}},
        {"on a station: it moves to one side",
         {3000},
         {0, 1000, 2000, 2999.7f, 3000.3f, 4000, 5000, 6000}},
        {"at the start: the start stays", {0}, {0, 0.3f, 1000, 2000, 3000, 4000, 5000, 6000}},
        {"0.2 from the start: the start stays",
         {0.2f},
         {0, 0.5f, 1000, 2000, 3000, 4000, 5000, 6000}},
        {"50 from the start: a pair, the start stays",
         {50},
         {0, 49.7f, 50.3f, 1000, 2000, 3000, 4000, 5000, 6000}},
        {"at the end: straddled already", {6000}, {0, 1000, 2000, 3000, 4000, 5000, 6000}},
        {"0.1 before the end: the end stays",
         {5999.9f},
         {0, 1000, 2000, 3000, 4000, 5000, 5999.6f, 6000}},
        {"outside the member", {-5, 6005}, {0, 1000, 2000, 3000, 4000, 5000, 6000}},
    };
    for (const Case& c : table) {
        StaticsModel m;
        CStavVxElem* member = m.AddMember(6000);
        ASSERT_EQ(member->BuildSections(1000), 1);
        for (float x : c.loads) member->InsertSectionsAroundPoint(x, 1000.0f / 7.0f, nullptr);
        const std::vector<float> xs = StationsOf(member);
        ExpectStations(xs, c.expected, c.name);
        for (float x : xs) {
            EXPECT_GE(x, 0.0f) << c.name;
            EXPECT_LE(x, 6000.0f) << c.name;
        }
    }
}

TEST_F(StavTest, LoadCasesAddTheirStationsWhenTheMemberBuildsThem) {
    StaticsModel m;
    CTestLoadCase* q = m.AddLoadCase("Q");
    q->pointLoads = {0.0f, 2400.0f};
    CStavVxElem* member = m.AddMember(6000);
    ASSERT_EQ(member->BuildSections(1000), 1);
    ASSERT_EQ(q->widths.size(), 1u);
    EXPECT_NEAR(q->widths[0], 1000.0 / 7.0, 1e-3);
    ExpectStations(StationsOf(member),
                   {0, 0.3f, 1000, 2000, 2399.7f, 2400.3f, 3000, 4000, 5000, 6000}, "loads");
    // Each station has the load case's record.
    for (int i = 0; i < member->GetList(kListSectionPoints)->GetCount(); ++i)
        EXPECT_NE(member->GetSection(i)->GetLoadCaseResult(nullptr, q), nullptr) << i;
    float x = 0, next = 0;
    EXPECT_EQ(member->GetSection(4)->GetSpan(&x, &next), 1);
    EXPECT_NEAR(x, 2399.7, 1e-3);
    EXPECT_NEAR(next, 2400.3, 1e-3);
    EXPECT_EQ(member->GetSection(9)->GetSpan(&x, &next), 0);
}

TEST_F(StavTest, InsertSectionPutsAStationAfterOthersAtTheSameX) {
    StaticsModel m;
    auto* g1 = m.run->m_geometries->AddNew(true, 0, nullptr);
    auto* g2 = m.run->m_geometries->AddNew(true, 0, nullptr);
    CStavVxElem* member = m.AddMember(3000);
    member->SetUniformGeometry(g1, 0);
    ASSERT_EQ(member->BuildSections(1500), 1);
    CVxTverrElem* added = member->InsertSection(1500.0f, g2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(member->GetSection(2), added);
    EXPECT_EQ(member->GetSection(1)->GetLink(TVERR_GEOMETRY), g1);  // from the segment
    EXPECT_EQ(added->GetLink(TVERR_GEOMETRY), g2);
    CVxTverrElem* first = member->InsertSection(-1.0f, nullptr);
    EXPECT_EQ(first, member->GetSection(0));
}

TEST_F(StavTest, TheLaterSegmentsGeometryIsTakenWhenAsked) {
    StaticsModel m;
    auto* g1 = m.run->m_geometries->AddNew(true, 0, nullptr);
    auto* g2 = m.run->m_geometries->AddNew(true, 0, nullptr);
    CStavVxElem* member = m.AddMember(3000);
    EXPECT_EQ(member->GetSectionGeometry(0.0f, true), nullptr);  // no segment
    member->SetUniformGeometry(g1, 0);
    auto* second =
        static_cast<CStavAvsPrismRec*>(member->GetList(kListSegments)->AddNew(true, 0, nullptr));
    second->SetGeometry(g2);
    EXPECT_EQ(member->GetSectionGeometry(1000.0f, false), g1);
    EXPECT_EQ(member->GetSectionGeometry(1000.0f, true), g2);
    // Making the member uniform leaves one segment.
    member->SetUniformGeometry(g2, 0);
    EXPECT_EQ(member->GetList(kListSegments)->GetCount(), 1);
    EXPECT_EQ(member->GetSectionGeometry(0.0f, true), g2);
    // A stored geometry index of -1 at a station names the first geometry of the run record.
    CVxTverrElem* s = member->InsertSection(10.0f, nullptr);
    EXPECT_EQ(s->ResolveLink(TVERR_GEOMETRY, -1), g1);
    EXPECT_EQ(s->ResolveLink(TVERR_GEOMETRY, 5), nullptr);
}

TEST_F(StavTest, AMemberWithoutLengthIsRefusedBeforeAnyDivision) {
    StaticsModel m;
    CStavVxElem* member = m.AddMember(0);
    EXPECT_EQ(member->BuildSections(1000), 0);
    EXPECT_EQ(member->BuildSections(0), 0);
    EXPECT_EQ(member->GetList(kListSectionPoints)->GetCount(), 0);
    EXPECT_EQ(member->Validate(), 1817);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Noen felt har lengde null.");
    // With a length it validates and builds.
    member->SetFloat(2000.0f, STAV_LENGTH);
    EXPECT_EQ(member->Validate(), 0);
    EXPECT_EQ(member->BuildSections(1000), 1);
    EXPECT_EQ(box.Calls().size(), 1u);
    // A zero length from the nodes is refused the same way.
    CKnuteVxElem* a = m.AddNode(500);
    CStavVxElem* collapsed = m.AddMember(0, a, m.AddNode(500));
    EXPECT_EQ(collapsed->UpdateLengthFromStatics(0), 0);
    EXPECT_EQ(collapsed->Validate(), 1817);
}

TEST_F(StavTest, ANewMemberGetsTheRecordsOfTheModelsLoadCasesAndCombinations) {
    StaticsModel m;
    for (const char* name : {"G", "Q", "S"}) m.AddLoadCase(name);
    m.AddCombination(0);
    m.AddCombination(1);
    CStavVxElem* member = m.AddMember(4000);
    EXPECT_EQ(member->GetList(kListEndForces)->GetCount(), 3);
    EXPECT_EQ(member->GetList(kListSpanForces)->GetCount(), 4);
    EXPECT_EQ(member->GetList(kListSpanForces)->GetAt(0)->GetLink(RESULT_LINK), nullptr);
    EXPECT_EQ(member->GetList(kListSpanForces)->GetAt(1)->GetLink(RESULT_LINK), nullptr);
    EXPECT_EQ(member->GetList(kListSpanForces)->GetAt(3)->GetLink(RESULT_LINK),
              m.run->m_combinations->GetAt(1));
    EXPECT_EQ(member->GetList(kListStiffness)->GetCount(), 1);
    EXPECT_EQ(member->GetList(kListSpanDeflections)->GetCount(), 1);
    EXPECT_EQ(member->GetList(kListSubdivision)->GetCount(), 0);
    float length = 0;
    int code = -1;
    EXPECT_EQ(static_cast<CVxRecord*>(member->GetEndForces(
                  &length, &code, static_cast<CLastVxRec*>(m.run->m_loadCases->GetAt(2)))),
              member->GetList(kListEndForces)->GetAt(2));
    EXPECT_FLOAT_EQ(length, 4000.0f);
    EXPECT_EQ(code, 0);
    // Length factors default to 1.0, the record type to the class's.
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_FACTOR1), 1.0f);
    EXPECT_EQ(member->GetInt(STAV_TYPE), 0);
    // The material link: -1 names the first material, other indices their own or none.
    auto* steel = m.run->m_materials->AddNew(true, 0, nullptr);
    EXPECT_EQ(member->ResolveLink(STAV_MATERIAL, -1), steel);
    EXPECT_EQ(member->ResolveLink(STAV_MATERIAL, 1), nullptr);
    EXPECT_EQ(member->ResolveLink(STAV_START, -1), nullptr);
}

// A node whose support code the test chooses.
class CCodedNode : public CKnuteVxElem {
public:
    explicit CCodedNode(int code) : m_code(code) {}
    int GetSupportCode() override { return m_code; }

private:
    int m_code;
};

TEST_F(StavTest, TheEndCodePacksTheSupportCodesOfBothNodes) {
    struct Case {
        int start, end, code;
    };
    const Case table[] = {
        {0, 0, 0}, {6, 1, 6 + 256}, {1, 6, 1 + 6 * 256}, {2, 0, 2}, {5, 3, 5 + 3 * 256}};
    for (const Case& c : table) {
        StaticsModel m;
        auto* a = new CCodedNode(c.start);
        auto* b = new CCodedNode(c.end);
        m.run->m_nodes->AddTail(a);
        m.run->m_nodes->AddTail(b);
        CStavVxElem* member = m.AddMember(3000, a, b);
        EXPECT_EQ(member->GetEndCode(), c.code) << c.start << " " << c.end;
        ASSERT_EQ(member->BuildSections(1500), 1);
        float length = 0;
        int code = -1;
        EXPECT_EQ(member->GetSectionCount(&length, &code), 3);
        EXPECT_EQ(code, c.code);
        EXPECT_FLOAT_EQ(length, 3000.0f);
    }
}

// A load case's end forces reach every station with the station's x.
class CEndForceLog : public CTestCaseForce {
public:
    void AddEndForces(CVxRecord* endForces, float x) override { seen.push_back({endForces, x}); }
    void Reset() override { ++resets; }
    static std::vector<std::pair<CVxRecord*, float>> seen;
    static int resets;
};
std::vector<std::pair<CVxRecord*, float>> CEndForceLog::seen;
int CEndForceLog::resets = 0;

class CEndForceAdministrator : public CTestSectionAdministrator {
public:
    CVxRecord* CreateListRecord(int type) override {
        if (type == kListSectionLoadCase) return new CEndForceLog;
        return CTestSectionAdministrator::CreateListRecord(type);
    }
};

TEST_F(StavTest, EndForcesAndResetsReachEveryStationOfTheLoadCase) {
    StaticsModel m;
    CTestStaticsRun::administrators = [](int type) -> std::unique_ptr<CAppAdministrator> {
        if (type == kListSectionPoints) return std::make_unique<CEndForceAdministrator>();
        return nullptr;
    };
    CEndForceLog::seen.clear();
    CEndForceLog::resets = 0;
    m.AddLoadCase("G");
    CTestLoadCase* q = m.AddLoadCase("Q");
    CStavVxElem* member = m.AddMember(4000);
    ASSERT_EQ(member->BuildSections(2000), 1);
    member->ApplyEndForcesToSections(q);
    CVxRecord* endForces = member->GetList(kListEndForces)->GetAt(1);
    ASSERT_EQ(CEndForceLog::seen.size(), 3u);
    const float xs[] = {0, 2000, 4000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CEndForceLog::seen[static_cast<std::size_t>(i)].first, endForces) << i;
        EXPECT_FLOAT_EQ(CEndForceLog::seen[static_cast<std::size_t>(i)].second, xs[i]);
    }
    member->ResetSectionLoadCaseResults(q);
    EXPECT_EQ(CEndForceLog::resets, 3);
    float x = -1;
    EXPECT_EQ(static_cast<CVxRecord*>(member->GetSectionLoadCaseResult(&x, q, 1)),
              member->GetSection(1)->GetList(kListSectionLoadCase)->GetAt(1));
    EXPECT_FLOAT_EQ(x, 2000.0f);
}

TEST_F(StavTest, SpanForcesTakeEverySectionOfTheCombinationButNotOfAnInactiveOne) {
    StaticsModel m;
    CKombVxRec* active = m.AddCombination(0);
    CKombVxRec* inactive = m.AddCombination(-2);
    CStavVxElem* member = m.AddMember(4000);
    ASSERT_EQ(member->BuildSections(2000), 1);
    EXPECT_EQ(member->FillSpanForces(active, -1), 1);
    EXPECT_EQ(member->FillSpanForces(inactive, -1), 1);  // reset only
    EXPECT_EQ(member->FillSpanForces(active, 9), 0);     // no span-force record there
    m.run->m_combinations->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(member->GetList(kListSpanForces)->GetCount(), 3);
}

// A whole model is written in place, sub-list by sub-list, and reads back with every result
// record linked to the load case or combination of the new tree.
TEST_F(StavTest, AModelReadsBackWithItsStationsAndResultRecords) {
    StaticsModel m;
    m.doc.OnNewDocument();
    m.AddLoadCase("G");
    CTestLoadCase* q = m.AddLoadCase("Q");
    q->pointLoads = {1500.0f};
    m.AddCombination(0);
    m.AddCombination(2);
    CKnuteVxElem* start = m.AddNode(0);
    CKnuteVxElem* end = m.AddNode(3000);
    CStavVxElem* member = m.AddMember(3000, start, end);
    ASSERT_EQ(member->BuildSections(1000), 1);
    const std::vector<float> stations = StationsOf(member);

    StaticsModel back;
    ASSERT_TRUE(back.Open(SaveToBytes(m.doc, "model.vxr"), "model.vxr"));
    auto* read = static_cast<CStavVxElem*>(back.run->m_members->GetAt(0));
    ASSERT_NE(read, nullptr);
    ExpectStations(StationsOf(read), stations, "read back");
    EXPECT_EQ(read->GetLink(STAV_START), back.run->m_nodes->GetAt(0));
    EXPECT_EQ(read->GetLink(STAV_END), back.run->m_nodes->GetAt(1));
    CVxTverrElem* s = read->GetSection(2);
    ASSERT_EQ(s->GetList(kListSectionLoadCase)->GetCount(), 2);
    EXPECT_EQ(s->GetList(kListSectionLoadCase)->GetAt(1)->GetLink(RESULT_LINK),
              back.run->m_loadCases->GetAt(1));
    ASSERT_EQ(s->GetList(kListSectionCombination)->GetCount(), 2);
    EXPECT_EQ(static_cast<CVxRecord*>(s->GetDeflectionRecord(back.run->m_combinations->GetAt(1))),
              s->GetList(kListSectionDeflections)->GetAt(0));
    EXPECT_EQ(s->GetList(kListSectionExtremes)->GetCount(), 2);
    EXPECT_EQ(read->GetList(kListSpanForces)->GetCount(), 4);
    // Reading announced nothing: the records came from the file.
    EXPECT_EQ(static_cast<CKnuteVxElem*>(back.run->m_nodes->GetAt(0))
                  ->GetList(kListDisplacementCombination)
                  ->GetCount(),
              2);
}

}  // namespace
