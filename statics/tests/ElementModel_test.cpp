// The element model: sub-lists that follow the load cases and combinations of the model, the
// administrator protocol, the statics objects, the support node's second result family, the
// relays of the superposition through members and nodes, and replacement by another type.
#include <gtest/gtest.h>

#include "statics/KnutExtForskyRec.h"
#include "statics/OpplExtKreftRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStav.h"
#include "statics/StatikkTverr.h"
#include "statics/tests/statics_test_model.h"

namespace {

using ElementModelTest = StaticsTest;

int Count(CVxRecordList* list) {
    return list != nullptr ? list->GetCount() : -1;
}

// Counts of a section point's lists 133, 134, 141, 144, 147 and a node's 139, 140, 143.
struct Counts {
    int s133, s134, s141, s144, s147;
    int n139, n140, n143;
};

Counts CountsOf(CStavVxElem* member, CKnuteVxElem* node) {
    CVxTverrElem* s = member->GetSection(0);
    return {Count(s->GetList(kListSectionLoadCase)),
            Count(s->GetList(kListSectionCombination)),
            Count(s->GetList(kListSectionExtremes)),
            Count(s->GetList(kListSectionDeflections)),
            Count(s->GetList(kListDeflectionExtremes)),
            Count(node->GetList(kListDisplacementLoadCase)),
            Count(node->GetList(kListDisplacementCombination)),
            Count(node->GetList(kListDisplacementExtremes))};
}

TEST_F(ElementModelTest, SubListsFollowLoadCasesAndCombinationsOfEveryType) {
    StaticsModel m;
    CKnuteVxElem* a = m.AddNode(0);
    CKnuteVxElem* b = m.AddNode(6000);
    CStavVxElem* member = m.AddMember(6000, a, b);
    ASSERT_EQ(member->BuildSections(3000), 1);
    // Each step: what is added, then the counts at a section point and a node.
    struct Step {
        const char* name;
        std::function<void()> act;
        Counts expected;
    };
    const Step steps[] = {
        {"empty model", [] {}, {0, 0, 2, 0, 1, 0, 0, 2}},
        {"load case", [&] { m.AddLoadCase("G"); }, {1, 0, 2, 0, 1, 1, 0, 2}},
        {"second load case", [&] { m.AddLoadCase("Q"); }, {2, 0, 2, 0, 1, 2, 0, 2}},
        {"ultimate (0)", [&] { m.AddCombination(0); }, {2, 1, 2, 0, 1, 2, 1, 2}},
        {"characteristic (1)", [&] { m.AddCombination(1); }, {2, 2, 2, 1, 1, 2, 2, 2}},
        {"frequent (2)", [&] { m.AddCombination(2); }, {2, 3, 2, 2, 1, 2, 3, 2}},
        {"quasi-permanent (3)", [&] { m.AddCombination(3); }, {2, 4, 2, 3, 1, 2, 4, 2}},
        {"not calculated (-2)", [&] { m.AddCombination(-2); }, {2, 4, 2, 3, 1, 2, 5, 2}},
        {"remove the characteristic one",
         [&] { m.run->m_combinations->RemoveAtIndex(1, 0, nullptr); },
         {2, 3, 2, 2, 1, 2, 4, 2}},
        {"remove the first load case",
         [&] { m.run->m_loadCases->RemoveAtIndex(0, 0, nullptr); },
         {1, 3, 2, 2, 1, 1, 4, 2}},
    };
    for (const Step& s : steps) {
        s.act();
        const Counts c = CountsOf(member, a);
        const Counts& e = s.expected;
        EXPECT_EQ(c.s133, e.s133) << s.name;
        EXPECT_EQ(c.s134, e.s134) << s.name;
        EXPECT_EQ(c.s141, e.s141) << s.name;
        EXPECT_EQ(c.s144, e.s144) << s.name;
        EXPECT_EQ(c.s147, e.s147) << s.name;
        EXPECT_EQ(c.n139, e.n139) << s.name;
        EXPECT_EQ(c.n140, e.n140) << s.name;
        EXPECT_EQ(c.n143, e.n143) << s.name;
        // Every section point holds the same, and the member one end-force record per load case
        // and two span-force records plus one per combination.
        for (int i = 1; i < member->GetList(kListSectionPoints)->GetCount(); ++i)
            EXPECT_EQ(Count(member->GetSection(i)->GetList(kListSectionCombination)), e.s134)
                << s.name << " " << i;
        EXPECT_EQ(Count(member->GetList(kListEndForces)), e.s133) << s.name;
        EXPECT_EQ(Count(member->GetList(kListSpanForces)), 2 + m.run->m_combinations->GetCount())
            << s.name;
    }
    // The remaining records are linked to what remains, in order.
    CVxTverrElem* s = member->GetSection(1);
    EXPECT_EQ(s->GetList(kListSectionLoadCase)->GetAt(0)->GetLink(RESULT_LINK),
              m.run->m_loadCases->GetAt(0));
    EXPECT_EQ(s->GetList(kListSectionCombination)->GetAt(1)->GetLink(RESULT_LINK),
              m.run->m_combinations->GetAt(1));
}

TEST_F(ElementModelTest, ChangingACombinationTypeAddsAndRemovesDeflectionRecords) {
    StaticsModel m;
    CStavVxElem* member = m.AddMember(4000);
    ASSERT_EQ(member->BuildSections(2000), 1);
    CKombVxRec* c = m.AddCombination(0);
    CVxTverrElem* s = member->GetSection(2);
    const struct {
        int type;
        int deflections;
    } steps[] = {{0, 0}, {2, 1}, {1, 1}, {3, 1}, {0, 0}, {1, 1}, {-2, 0}};
    for (const auto& step : steps) {
        c->ChangeInt(step.type, VXC_AFTER | VXC_FROM_CONTROL, nullptr, KOMB_TYPE);
        EXPECT_EQ(Count(s->GetList(kListSectionDeflections)), step.deflections)
            << "type " << step.type;
        EXPECT_EQ(s->GetDeflectionRecord(c) != nullptr, step.deflections == 1)
            << "type " << step.type;
    }
    // Only changes through a control or a paste are announced.
    RunLog::Lines().clear();
    c->ChangeInt(1, VXC_AFTER, nullptr, KOMB_TYPE);
    EXPECT_TRUE(RunLog::Lines().empty());
    EXPECT_EQ(Count(s->GetList(kListSectionDeflections)), 0);
}

TEST_F(ElementModelTest, NewSectionPointOfAModelWithTwoLoadCasesHasTheirRecordsAndTwoExtremes) {
    StaticsModel m;
    m.AddLoadCase("G");
    m.AddLoadCase("Q");
    m.AddCombination(1);
    CStavVxElem* member = m.AddMember(4000);
    CVxTverrElem* s = member->InsertSection(1000.0f, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Count(s->GetList(kListSectionLoadCase)), 2);
    EXPECT_EQ(Count(s->GetList(kListSectionExtremes)), 2);
    EXPECT_EQ(Count(s->GetList(kListSectionCombination)), 1);
    EXPECT_EQ(Count(s->GetList(kListSectionDeflections)), 1);
    EXPECT_EQ(Count(s->GetList(kListDeflectionExtremes)), 1);
    EXPECT_EQ(Count(s->GetList(kListSectionChecks)), 0);
    EXPECT_EQ(Count(s->GetList(kListSectionStiffness)), 0);
    EXPECT_EQ(Count(s->GetList(kListStatikk)), 0);
    // The extremes are told apart by column 1.
    EXPECT_EQ(s->GetExtreme(0), s->GetList(kListSectionExtremes)->GetAt(0));
    EXPECT_EQ(s->GetExtreme(1), s->GetList(kListSectionExtremes)->GetAt(1));
    EXPECT_EQ(s->GetExtreme(2), nullptr);
    EXPECT_EQ(s->GetMember(), member);
    EXPECT_FLOAT_EQ(s->GetX(), 1000.0f);
    EXPECT_EQ(s->GetInt(TVERR_MADE), 1);
}

// An administrator that logs the protocol calls an element makes.
class CLoggingAdministrator : public CAppAdministrator {
public:
    explicit CLoggingAdministrator(std::vector<std::string>* log) : m_log(log) {}
    void OnAttach(CVxRecord* element, bool opening) override {
        m_log->push_back("attach");
        CAppAdministrator::OnAttach(element, opening);
    }
    void OnDetach(CVxRecord*, bool) override { m_log->push_back("detach"); }
    CVxRecordList* CreateSubList(int type) override {
        m_log->push_back("list " + std::to_string(type));
        return type == kListStatikk ? nullptr : new CVxRecordList;  // no statics object list
    }
    CVxRecord* CreateListRecord(int type) override {
        m_log->push_back("record " + std::to_string(type));
        return nullptr;
    }
    int OnColumnChange(CVxRecord*, void*, std::uint32_t flags, CVxDataDestination*,
                       int column) override {
        if ((flags & VXC_AFTER) != 0) return 0;
        return column == STAV_FACTOR1 ? 2 : 0;  // refuses the first length factor
    }
    int GetNodeStatus(CVxRecord*, CVxChangeView*) override { return 0x40; }

private:
    std::vector<std::string>* m_log;
};

TEST_F(ElementModelTest, AnElementAsksItsAdministratorAtTheFixedPoints) {
    StaticsModel m;
    std::vector<std::string> log;
    std::vector<int> asked;
    CTestStaticsRun::administrators = [&](int type) -> std::unique_ptr<CAppAdministrator> {
        asked.push_back(type);
        if (type != kListMembers) return nullptr;
        return std::make_unique<CLoggingAdministrator>(&log);
    };
    m.AddLoadCase("G");
    CKnuteVxElem* node = m.AddNode(0);
    CStavVxElem* member = m.AddMember(5000);
    ASSERT_NE(member->GetAdministrator(), nullptr);
    EXPECT_EQ(member->GetAdministrator()->GetElement(), member);
    EXPECT_EQ(node->GetAdministrator(), nullptr);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), kListNodes), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), kListMembers), 1);
    // Lists in the member's order through the administrator (146 refused), then attach; records
    // are asked of the administrator first.
    const std::vector<std::string> expectedStart = {
        "list 113",   "list 121",   "list 131",   "list 132",  "list 124",
        "list 145",   "list 123",   "list 146",   "attach",    "record 131",
        "record 124", "record 124", "record 132", "record 145"};
    ASSERT_GE(log.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(),
                                       log.begin() + static_cast<long>(expectedStart.size())),
              expectedStart);
    EXPECT_EQ(member->GetList(kListStatikk), nullptr);
    EXPECT_EQ(member->GetStatikkObject(), nullptr);
    // With the administrator refusing, the change is not stored; its status answer wins.
    member->ChangeFloat(2.0f, VXC_VALIDATE | VXC_AFTER, nullptr, STAV_FACTOR1);
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_FACTOR1), 1.0f);
    member->ChangeFloat(2.0f, VXC_VALIDATE | VXC_AFTER, nullptr, STAV_FACTOR1 + 1);
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_FACTOR1 + 1), 2.0f);
    EXPECT_EQ(member->GetNodeStatus(nullptr), 0x40);
    EXPECT_EQ(node->GetNodeStatus(nullptr), 0);
    m.run->m_members->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(log.back(), "detach");
}

TEST_F(ElementModelTest, WithoutAStaticsObjectEveryForwardingAnswersZero) {
    StaticsModel m;
    CStavVxElem* member = m.AddMember(5000);
    ASSERT_EQ(member->GetStatikkObject(), nullptr);
    EXPECT_EQ(member->CalcStiffness(0), 0);
    EXPECT_EQ(member->CalcDeflections(0, 0), 0);
    EXPECT_EQ(member->FillSpanDeflections(0, 0), 0);
    EXPECT_EQ(member->ValidateCase(0), 0);
    EXPECT_EQ(member->GetEndUnknownCount(), 0);
    EXPECT_EQ(member->Validate(), 0);
    // With one, its answers are passed on.
    class CCountingStatikk : public CStatikkStav {
    public:
        int GetEndUnknownCount() override { return 3; }
        int Validate(CStavVxElem*) override { return 7; }
        void OnSectionsBuilt(CStavVxElem* m) override {
            built = m->GetList(kListSectionPoints)->GetCount();
        }
        int built = -1;
    };
    auto* statikk = new CCountingStatikk;
    member->GetList(kListStatikk)->AddTail(statikk);
    EXPECT_EQ(member->GetStatikkObject(), statikk);
    EXPECT_EQ(member->GetEndUnknownCount(), 3);
    EXPECT_EQ(member->Validate(), 7);
    ASSERT_EQ(member->BuildSections(1000), 1);
    EXPECT_EQ(statikk->built, 7);  // told after the stations stand
    // The section point's statics object likewise.
    CVxTverrElem* s = member->GetSection(0);
    EXPECT_EQ(s->GetStatikkObject(), nullptr);
    s->GetList(kListStatikk)->AddTail(nullptr);
    EXPECT_NE(s->GetStatikkObject(), nullptr);
}

TEST_F(ElementModelTest, MovingANodeChangesTheLengthOfBothMembersThatMeetThere) {
    StaticsModel m;
    CKnuteVxElem* a = m.AddNode(0);
    CKnuteVxElem* b = m.AddNode(4000);
    CKnuteVxElem* c = m.AddNode(10000);
    CStavVxElem* left = m.AddMember(4000, a, b);
    CStavVxElem* right = m.AddMember(6000, b, c);
    b->ChangeFloat(4500.0f, VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL, nullptr, KNUTE_X);
    EXPECT_FLOAT_EQ(left->GetLength(), 4500.0f);
    EXPECT_FLOAT_EQ(right->GetLength(), 5500.0f);
    // Out of the plane: the distance in space (3-4-5).
    c->ChangeFloat(3000.0f, VXC_AFTER | VXC_FROM_CONTROL, nullptr, KNUTE_Y);
    c->ChangeFloat(8500.0f, VXC_AFTER | VXC_FROM_CONTROL, nullptr, KNUTE_X);
    EXPECT_FLOAT_EQ(right->GetLength(), 5000.0f);
    EXPECT_FLOAT_EQ(left->GetLength(), 4500.0f);
    // Program writes (no control, no paste) leave the lengths alone.
    b->ChangeFloat(1000.0f, VXC_AFTER, nullptr, KNUTE_X);
    EXPECT_FLOAT_EQ(left->GetLength(), 4500.0f);
    // Relinking the end node through a control recomputes the length; the same node at both
    // ends or a missing one leaves it.
    right->ChangeLink(a, VXC_AFTER | VXC_FROM_CONTROL, nullptr, STAV_END);
    EXPECT_FLOAT_EQ(right->GetLength(), 1000.0f);
    EXPECT_EQ(left->UpdateLengthFromNodes(), 1);
    left->SetLink(a, STAV_END);
    EXPECT_EQ(left->UpdateLengthFromNodes(), 0);
    left->SetLink(nullptr, STAV_END);
    EXPECT_EQ(left->UpdateLengthFromNodes(), 0);
    EXPECT_EQ(left->UpdateLengthFromStatics(0), 0);
}

TEST_F(ElementModelTest, SupportNodesKeepReactionsBesideTheirDisplacements) {
    StaticsModel m;
    CTestStaticsRun::supportNodes = true;
    m.AddLoadCase("G");
    CKombVxRec* c0 = m.AddCombination(0);
    m.AddCombination(-2);
    auto* node = DynamicDowncast<CKnuteOpplElem>(m.AddNode(0));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Count(node->GetList(kListDisplacementLoadCase)), 1);
    EXPECT_EQ(Count(node->GetList(kListReactionLoadCase)), 1);
    EXPECT_EQ(Count(node->GetList(kListDisplacementCombination)), 2);
    EXPECT_EQ(Count(node->GetList(kListReactionCombination)), 2);
    EXPECT_EQ(Count(node->GetList(kListDisplacementExtremes)), 2);
    EXPECT_EQ(Count(node->GetList(kListReactionExtremes)), 2);
    EXPECT_NE(DynamicDowncast<COpplExtKreftRec>(node->GetList(kListReactionExtremes)->GetAt(0)),
              nullptr);
    EXPECT_NE(
        DynamicDowncast<CKnutExtForskyRec>(node->GetList(kListDisplacementExtremes)->GetAt(1)),
        nullptr);
    // Both families answer, so the node does.
    auto* g = static_cast<CLastVxRec*>(m.run->m_loadCases->GetAt(0));
    EXPECT_EQ(node->AddLoadCaseScaled(c0, g, 0, 1.35f, 0), 1);
    EXPECT_EQ(node->MergeIntoExtreme(1, c0), 1);
    EXPECT_EQ(node->MergeIntoExtreme(2, c0), 0);  // only positions 0 and 1 exist
    EXPECT_EQ(node->GetCombinationResult(c0, -1), 1);
    EXPECT_EQ(node->GetCombinationResult(nullptr, 1), 1);
    EXPECT_EQ(node->GetCombinationResult(nullptr, 2), 0);
    EXPECT_EQ(node->GetLoadCaseDisplacement(g), 1);
    EXPECT_EQ(node->CalcLoadCaseReaction(g), 1);
    // Without its reaction records for the combination the support node refuses.
    node->GetList(kListReactionCombination)->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(node->AddLoadCaseScaled(c0, g, 0, 1.35f, 0), 0);
    EXPECT_EQ(node->AddCombinationByEntry(c0, c0, nullptr, 0), 0);
    EXPECT_EQ(node->GetCombinationResult(c0, -1), 0);
    m.run->m_loadCases->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(node->CalcLoadCaseReaction(g), 0);
    EXPECT_EQ(Count(node->GetList(kListReactionLoadCase)), 0);
    EXPECT_EQ(Count(node->GetList(kListDisplacementLoadCase)), 0);
}

TEST_F(ElementModelTest, TheRunRecordsRelaysCombineTheAnswersOfEveryMemberAndNode) {
    StaticsModel m;
    CTestLoadCase* g = m.AddLoadCase("G");
    CKombVxRec* c = m.AddCombination(0);
    CEnkKombVxRec* e = m.AddEntry(c, g, 1.35f, ENK_PERMANENT, 1.0f, 1.0f);
    CKnuteVxElem* a = m.AddNode(0);
    CKnuteVxElem* b = m.AddNode(3000);
    CStavVxElem* member = m.AddMember(3000, a, b);
    ASSERT_EQ(member->BuildSections(1000), 1);
    EXPECT_EQ(c->SuperposeByEntry(0), 1);
    EXPECT_EQ(c->Superpose(0), 1);
    EXPECT_EQ(member->MergeIntoExtreme(0, c), 1);
    EXPECT_EQ(member->ResetCombinationResult(c, 1), 1);
    EXPECT_EQ(member->FinishCombination(c), 1);
    EXPECT_EQ(member->AddLoadCaseHook(c, g, 0, 0), 1);
    EXPECT_EQ(member->FillSpanForces(c, -1), 1);
    // One section point without its record for the combination makes the member refuse, and
    // with it the run record, though every other element accepted.
    member->GetSection(2)->GetList(kListSectionCombination)->RemoveAll();
    EXPECT_EQ(member->AddLoadCaseByEntry(c, g, e, 0), 0);
    EXPECT_EQ(member->GetSection(1)->AddLoadCaseByEntry(c, g, e, 0), 1);
    EXPECT_EQ(c->SuperposeByEntry(0), 0);
    EXPECT_EQ(member->MergeIntoExtreme(0, c), 1);  // the extremes are still there
    member->GetSection(0)->GetList(kListSectionExtremes)->RemoveAtIndex(0, 0, nullptr);
    EXPECT_EQ(member->MergeIntoExtreme(0, c), 0);
    // A node missing its record refuses too.
    member->BuildSections(1000);
    EXPECT_EQ(c->SuperposeByEntry(0), 1);
    a->GetList(kListDisplacementCombination)->RemoveAll();
    EXPECT_EQ(c->SuperposeByEntry(0), 0);
    // An empty member accepts.
    CStavVxElem* empty = m.AddMember(1000);
    EXPECT_EQ(empty->AddCombinationScaled(c, c, 1.0f, 0), 1);
}

TEST_F(ElementModelTest, AReplacingMemberTakesOverTheResultListsAndDropsItsStations) {
    StaticsModel m;
    m.AddLoadCase("G");
    m.AddCombination(0);
    CStavVxElem* member = m.AddMember(4000);
    ASSERT_EQ(member->BuildSections(2000), 1);
    CVxRecordList* endForces = member->GetList(kListEndForces);
    // A change of the record-type column replaces the member by one of the new type.
    CVxRecord* replacing = member->ChangeInt(1, VXC_AFTER, nullptr, STAV_TYPE);
    ASSERT_NE(replacing, member);
    EXPECT_EQ(replacing->GetInt(STAV_TYPE), 1);
    EXPECT_EQ(m.run->m_members->GetAt(0), replacing);
    EXPECT_FLOAT_EQ(static_cast<CStavVxElem*>(replacing)->GetLength(), 4000.0f);
    EXPECT_EQ(static_cast<CStavVxElem*>(replacing)->GetList(kListEndForces), endForces);
    EXPECT_EQ(Count(static_cast<CStavVxElem*>(replacing)->GetList(kListEndForces)), 1);
    EXPECT_EQ(Count(static_cast<CStavVxElem*>(replacing)->GetList(kListSpanForces)), 3);
    EXPECT_EQ(Count(static_cast<CStavVxElem*>(replacing)->GetList(kListSectionPoints)), 0);
}

// A whole tree going away (its run record replaced, the document destroyed) tells nobody of
// the removal of its load cases and combinations: their lists are half gone by then.
TEST_F(ElementModelTest, ATreeBeingTornDownBroadcastsNoRemovals) {
    StaticsModel m;
    m.AddLoadCase("G");
    m.AddCombination(0);
    CStavVxElem* member = m.AddMember(3000, m.AddNode(0), m.AddNode(3000));
    ASSERT_EQ(member->BuildSections(1000), 1);
    // A removal from the live model is told.
    m.run->m_combinations->RemoveAtIndex(0, 0, nullptr);
    ASSERT_EQ(RunLog::Lines().back(), "remove combination -1");
    m.AddCombination(1);
    RunLog::Lines().clear();
    m.doc.SetRunRecord(std::make_unique<CTestStaticsRun>());
    m.run = static_cast<CTestStaticsRun*>(m.doc.GetRunRecord());
    EXPECT_TRUE(RunLog::Lines().empty());
    m.AddLoadCase("Q");
    m.AddCombination(0);
    RunLog::Lines().clear();
    m.doc.OnCloseDocument();
    EXPECT_TRUE(RunLog::Lines().empty());
}

// Adding a combination is one undo action with the records it made in every element; undoing it
// takes them all away again, redoing puts them back.
TEST_F(ElementModelTest, UndoAndRedoOfACombinationTakeItsRecordsAlong) {
    StaticsModel m;
    m.AddLoadCase("G");
    CKnuteVxElem* a = m.AddNode(0);
    CStavVxElem* member = m.AddMember(4000, a, m.AddNode(4000));
    ASSERT_EQ(member->BuildSections(2000), 1);
    CVxUndoList& undo = m.doc.GetUndoList();
    undo.Clear();
    struct State {
        int combinations, sectionRecords, deflections, spanForces, nodeRecords;
    };
    auto state = [&] {
        CVxTverrElem* s = member->GetSection(1);
        return State{Count(m.run->m_combinations), Count(s->GetList(kListSectionCombination)),
                     Count(s->GetList(kListSectionDeflections)),
                     Count(member->GetList(kListSpanForces)),
                     Count(a->GetList(kListDisplacementCombination))};
    };
    auto expect = [&](const State& e, const char* name) {
        const State c = state();
        EXPECT_EQ(c.combinations, e.combinations) << name;
        EXPECT_EQ(c.sectionRecords, e.sectionRecords) << name;
        EXPECT_EQ(c.deflections, e.deflections) << name;
        EXPECT_EQ(c.spanForces, e.spanForces) << name;
        EXPECT_EQ(c.nodeRecords, e.nodeRecords) << name;
    };
    ASSERT_TRUE(undo.BeginAction(27440));
    m.AddCombination(1);
    undo.EndAction();
    expect({1, 1, 1, 3, 1}, "added");
    ASSERT_TRUE(undo.Undo());
    expect({0, 0, 0, 2, 0}, "undone");
    ASSERT_TRUE(undo.Redo());
    expect({1, 1, 1, 3, 1}, "redone");
    ASSERT_TRUE(undo.BeginAction(27441));
    m.run->m_combinations->RemoveAtIndex(0, 0, nullptr);
    undo.EndAction();
    expect({0, 0, 0, 2, 0}, "removed");
    ASSERT_TRUE(undo.Undo());
    expect({1, 1, 1, 3, 1}, "removal undone");
    EXPECT_EQ(
        member->GetSection(1)->GetList(kListSectionCombination)->GetAt(0)->GetLink(RESULT_LINK),
        m.run->m_combinations->GetAt(0));
}

}  // namespace
