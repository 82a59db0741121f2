// The rules of the editor's property dialogs without the dialogs: which fields a support or load
// type opens, the fields OK writes as 0, the name choices, and the undo action of one OK with the
// held undo list.
#include <gtest/gtest.h>

#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/tests/BeamFigureTestSupport.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "statics/EnkLastVxRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "statics/TverrGeomKBList.h"

namespace {

// One row holds the arguments of SupportFieldsFor and the states it must return. The expected part
// is filled by position, so the rows depend on the member order of SupportFieldStates.
struct SupportCase {
    int type;
    bool endNode;
    bool several;
    SupportFieldStates expected;
};

// The table separates the three inputs. Types 3, 4 and 5 open below, above and both, and offset
// opens only where endNode is true: type 1 gives width and offset at an end node but width alone
// at an inner one. With several nodes selected, the rows for types 1 and 5 keep applies and close
// the rest.
TEST(BeamPropertyRules, SupportFieldsFollowTypeNodeAndMode) {
    // applies, below, above, width, offset
    const SupportCase cases[] = {
        {0, true, false, {true, false, false, false, false}},
        {0, false, false, {true, false, false, false, false}},
        {1, true, false, {true, false, false, true, true}},
        {1, false, false, {true, false, false, true, false}},
        {6, true, false, {true, false, false, true, true}},
        {3, false, false, {true, true, false, true, false}},
        {4, true, false, {true, false, true, true, true}},
        {5, false, false, {true, true, true, true, false}},
        {5, true, true, {true, false, false, false, false}},
        {1, true, true, {true, false, false, false, false}},
        // A spring (no item in the list) and unknown codes leave the fields as they are.
        {2, true, false, {false, false, false, false, false}},
        {-1, false, false, {false, false, false, false, false}},
    };
    for (const SupportCase& c : cases) {
        const SupportFieldStates s = SupportFieldsFor(c.type, c.endNode, c.several);
        // Every row runs through the same EXPECT lines, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " end " << c.endNode << " several " << c.several);
        EXPECT_EQ(s.applies, c.expected.applies);
        EXPECT_EQ(s.below, c.expected.below);
        EXPECT_EQ(s.above, c.expected.above);
        EXPECT_EQ(s.width, c.expected.width);
        EXPECT_EQ(s.offset, c.expected.offset);
    }
}

// The zeroed fields and the unit depend on the type alone, so rows that differ only in several
// repeat them.
struct LoadCase {
    int type;
    bool several;
    LoadFieldStates fields;
    LoadZeroedFields zeroed;
    const char* unit;
};

// A field can be closed without being zeroed. With several loads of type 3, position is closed,
// yet LoadZeroedFieldsFor leaves it out, so each load can keep its own. Types 1 and 2 keep the
// position and zero only intensity 2, while type 0 zeroes both.
TEST(BeamPropertyRules, LoadFieldsZeroedFieldsAndUnitFollowTheType) {
    // fields: type, span, position, extent, intensity 2; zeroed: position, intensity 2
    const LoadCase cases[] = {
        {0, false, {true, true, false, false, false}, {true, true}, "kN/m"},
        {1, false, {true, true, true, false, false}, {false, true}, "kN"},
        {2, false, {true, true, true, false, false}, {false, true}, "kNm"},
        {3, false, {true, true, true, true, true}, {false, false}, "kN/m"},
        {0, true, {false, false, false, false, false}, {true, true}, "kN/m"},
        {3, true, {false, false, false, true, true}, {false, false}, "kN/m"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " several " << c.several);
        const LoadFieldStates s = LoadFieldsFor(c.type, c.several);
        EXPECT_EQ(s.type, c.fields.type);
        EXPECT_EQ(s.span, c.fields.span);
        EXPECT_EQ(s.position, c.fields.position);
        EXPECT_EQ(s.extent, c.fields.extent);
        EXPECT_EQ(s.intensity2, c.fields.intensity2);
        const LoadZeroedFields z = LoadZeroedFieldsFor(c.type);
        EXPECT_EQ(z.position, c.zeroed.position);
        EXPECT_EQ(z.intensity2, c.zeroed.intensity2);
        // EXPECT_STREQ compares the text; a plain EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(LoadIntensityUnit(c.type), c.unit);
    }
}

TEST(BeamPropertyRules, NameChoicesOfferTheEmptyEntryOnlyWhereNoLinkIsAllowedOrNoneIsThere) {
    BeamFigureFixture f({6000});
    CTverrGeomKBList* sections = f.Run()->Geometries();
    // The fixture already holds a section named S, so the new one lands at index 1 and the
    // expected lists read S, T.
    sections->AddNew(true, 0, nullptr)->SetString("T", TGEOM_NAME);
    using Names = std::vector<std::string>;
    EXPECT_EQ(RecordNames(sections), (Names{"S", "T"}));
    EXPECT_EQ(NameChoices(sections, false, "S"), (Names{"S", "T"}));
    // The flag is false here as in the line before; the empty current name alone brings in the
    // empty entry.
    EXPECT_EQ(NameChoices(sections, false, ""), (Names{"", "S", "T"}));
    EXPECT_EQ(NameChoices(sections, true, "T"), (Names{"", "S", "T"}));
    EXPECT_EQ(FindRecordByName(sections, "T"), sections->GetAt(1));
    // The empty entry maps to no record, and the match is case-sensitive: "t" does not find "T".
    EXPECT_EQ(FindRecordByName(sections, ""), nullptr);
    EXPECT_EQ(FindRecordByName(sections, "t"), nullptr);
    EXPECT_EQ(LinkedName(f.Run()->Nodes()->GetAt(0), KNOPP_BELOW), "");
}

TEST(BeamPropertyRules, TheSpanNumberOfALoadCountsFromOne) {
    BeamFigureFixture f({6000, 4000});
    CLastKBRec* loadCase = f.AddLoadCase();
    // After the load case come type, member index, position, extent and the two intensities.
    // Member index 1 is the second span, hence the number 2 below.
    CEnkLastVxRec* load = f.AddLoad(loadCase, 1, 1, 1000, 0, 5, 0);
    EXPECT_EQ(LoadSpanNumber(load, f.Run()->Members()), 2);
    // Without a member link there is no span to count, and 0 cannot be mistaken for a span because
    // real numbers start at 1.
    load->SetLink(nullptr, ENKLAST_MEMBER);
    EXPECT_EQ(LoadSpanNumber(load, f.Run()->Members()), 0);
}

TEST(BeamPropertyAction, OneOkIsOneHeldActionThatEndsOrRollsBack) {
    BeamFigureFixture f({6000});
    CVxUndoList& undo = f.Doc().GetUndoList();
    CVxRecord* member = f.Run()->Members()->GetAt(0);
    {
        // The inner block ends the life of the action before the last checks, so they see what its
        // destructor did.
        CPropertyEditAction action(&f.Doc());
        ASSERT_TRUE(action.Begin());
        EXPECT_FALSE(action.Begin());  // no second action
        EXPECT_TRUE(undo.HasOpenAction());
        // The list is disabled and has an open action at the same time. That combination is what
        // refuses a nested BeginAction while changes to records are still kept for the rollback.
        EXPECT_TRUE(undo.IsDisabled());
        // A control's own action inside it neither opens nor closes anything.
        EXPECT_FALSE(undo.BeginAction(27446));
        member->ChangeFloat(5000, 0x3800, nullptr, STAV_LENGTH);
        // This EndAction belongs to the refused BeginAction, so the outer action must still be
        // open after it.
        undo.EndAction();
        EXPECT_TRUE(undo.HasOpenAction());
        // Cancel writes 6000 back over the 5000, releases the list and leaves no entry to undo.
        action.Cancel();
        EXPECT_FALSE(undo.IsDisabled());
        EXPECT_FALSE(undo.HasOpenAction());
        EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 6000);
        EXPECT_EQ(undo.GetUndoCount(), 0);
        EXPECT_FALSE(action.Changed());

        // The same object can begin again after Cancel or End; each round starts from a released
        // list.
        ASSERT_TRUE(action.Begin());
        member->ChangeFloat(5000, 0x3800, nullptr, STAV_LENGTH);
        action.End();
        EXPECT_TRUE(action.Changed());
        EXPECT_FALSE(undo.IsDisabled());
        EXPECT_EQ(undo.GetUndoCount(), 1);
        // The label is the property action's own, not the 27446 of the refused inner action.
        EXPECT_EQ(undo.GetUndoLabel(), 27443u);

        // Nothing written: no action is kept.
        ASSERT_TRUE(action.Begin());
        action.End();
        // Changed answers for the latest round: it was true after the previous End and is false
        // now, and the count stays at 1.
        EXPECT_FALSE(action.Changed());
        EXPECT_EQ(undo.GetUndoCount(), 1);

        // Left open: the destructor rolls it back and lets go of the list.
        ASSERT_TRUE(action.Begin());
        member->ChangeFloat(4000, 0x3800, nullptr, STAV_LENGTH);
    }
    EXPECT_FALSE(undo.IsDisabled());
    EXPECT_FALSE(undo.HasOpenAction());
    // The rollback goes back to 5000, the value kept by the second round, not to the original
    // 6000. The single undo after it then restores 6000.
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 5000);
    ASSERT_TRUE(f.Undo());
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 6000);
}

TEST(BeamPropertyCopy, SupportTypeGoesIntoTheOtherNodesButEndTypesStayAtTheEnds) {
    // Three spans give nodes 0 to 3, so 0 and 3 are the ends and 1 and 2 are inner nodes.
    BeamFigureFixture f({4000, 4000, 4000});
    CKnuteOpplKBList* nodes = f.Run()->Nodes();
    CVxRecord* first = nodes->GetAt(0);
    first->SetInt(kSupportColumnBelow, KNOPP_TYPE);
    EXPECT_EQ(CopySupportType(first, {nodes->GetAt(1), nodes->GetAt(3)}, nullptr), 0);
    EXPECT_EQ(nodes->GetAt(1)->GetInt(KNOPP_TYPE), kSupportColumnBelow);
    EXPECT_EQ(nodes->GetAt(3)->GetInt(KNOPP_TYPE), kSupportColumnBelow);
    // Node 2 was not among the targets and keeps its type.
    EXPECT_EQ(nodes->GetAt(2)->GetInt(KNOPP_TYPE), kSupportFree);

    first->SetInt(kSupportFixed, KNOPP_TYPE);
    // The return value counts the targets that did not take the type: inner nodes 1 and 2 refuse
    // the fixed support, end node 3 accepts it. A refused node keeps what it had, so node 1 still
    // has the column from the first copy.
    EXPECT_EQ(CopySupportType(first, {nodes->GetAt(1), nodes->GetAt(2), nodes->GetAt(3)}, nullptr),
              2);
    EXPECT_EQ(nodes->GetAt(1)->GetInt(KNOPP_TYPE), kSupportColumnBelow);
    EXPECT_EQ(nodes->GetAt(2)->GetInt(KNOPP_TYPE), kSupportFree);
    EXPECT_EQ(nodes->GetAt(3)->GetInt(KNOPP_TYPE), kSupportFixed);
}

// Each target keeps its type, member and position; only intensities and, between trapezoids, the
// extent are copied.
TEST(BeamPropertyCopy, LoadIntensitiesGoIntoTheOtherLoadsByTheirTypes) {
    BeamFigureFixture f({6000, 6000});
    CLastKBRec* loadCase = f.AddLoadCase();
    CEnkLastVxRec* uniform = f.AddLoad(loadCase, 0, 0, 0, 0, 2, 0);
    CEnkLastVxRec* point = f.AddLoad(loadCase, 1, 0, 1000, 0, 3, 0);
    CEnkLastVxRec* trapezoid = f.AddLoad(loadCase, 3, 1, 500, 2000, 1, 4);
    CEnkLastVxRec* edited = f.AddLoad(loadCase, 3, 1, 100, 3000, 7, 9);

    // From a trapezoid: q1 everywhere, q2 and the extent into the trapezoids.
    CopyLoadValues(edited, {uniform, point, trapezoid}, nullptr);
    // A row reads type, member, position, extent, q1, q2. The trapezoid goes from 2000, 1, 4 to
    // 3000, 7, 9, while the uniform and point loads keep 0 as q2.
    EXPECT_EQ(f.LoadSnapshot(),
              "0 0 0 0 7 0\n"
              "1 0 1000 0 7 0\n"
              "3 1 500 3000 7 9\n"
              "3 1 100 3000 7 9\n");

    // From a uniform load: a trapezoid takes its q1 at both ends and keeps its extent.
    uniform->SetFloat(5, ENKLAST_Q1);
    CopyLoadValues(uniform, {point, trapezoid, edited}, nullptr);
    // Both trapezoids now have q1 and q2 equal to 5, and the extent stays at the 3000 from the
    // first copy although the source has 0.
    EXPECT_EQ(f.LoadSnapshot(),
              "0 0 0 0 5 0\n"
              "1 0 1000 0 5 0\n"
              "3 1 500 3000 5 5\n"
              "3 1 100 3000 5 5\n");
}

}  // namespace
