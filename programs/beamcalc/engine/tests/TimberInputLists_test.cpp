// The timber beam's input lists: the material with its clipboard, the combinations with their
// load-duration class, lateral-buckling rows and clipboards, and the column geometries with a
// timber profile. Every paste is checked whole before anything changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/data/VxUndoList.h"
#include "platform/clipboard.h"
#include "programs/beamcalc/engine/DidArevezVipFaktInfo.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeInfo.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"
#include "programs/beamcalc/engine/KombRodOvoviList.h"
#include "programs/beamcalc/engine/KombRodOvoviRec.h"
#include "programs/beamcalc/engine/LasterTreBjeList.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/RodOvoviMaterInfo.h"
#include "programs/beamcalc/engine/RodOvoviMaterList.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/SoylOpplTrbjInfo.h"
#include "programs/beamcalc/engine/StavTreBjeInfo.h"
#include "programs/beamcalc/engine/tests/beam_test_model.h"
#include "statics/EnkKombVxRec.h"
#include "statics/KnuteOpplKBList.h"
#include "statics/LastKBRec.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StavVxElem.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"
#include "timber/TreStavVxElem.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixture adds no members, so each test builds its own beam and shares only what RunRecordTest
// sets up.
class TimberInputListsTest : public RunRecordTest {};

// The record is added through the run's own load-case list, so a combination in the same beam can
// take it as an entry. The duration goes in as its class number, 0 to 4 in these tests.
CLastKBRec* AddLoadCase(RunBeam& beam, int duration) {
    auto* c = DynamicDowncast<CLastKBRec>(beam.run->LoadCases()->AddNew(true, 0, nullptr));
    c->SetInt(duration, LASTKB_DURATION);
    return c;
}

// Type 0 is used for ultimate-limit combinations and type 1 for serviceability ones, as the
// result-group test at the end shows.
CKombRodOvoviRec* AddCombination(RunBeam& beam, int type, const char* name) {
    auto* c = DynamicDowncast<CKombRodOvoviRec>(beam.run->Combinations()->AddNew(true, 0, nullptr));
    c->SetInt(type, KOMB_TYPE);
    c->SetString(name, KOMB_NAME);
    return c;
}

// Finds the record that holds the lateral-buckling input of one span for one combination. The cast
// result is used at once, so the beam must come from the timber model and the span index must
// exist.
CVxRecord* CheckInput(RunBeam& beam, int span, CVxRecord* combination) {
    return dynamic_cast<CTreStavVxElem*>(beam.Span(span))->FindKapStavRec(combination);
}

// The record list is reached through its base type. The cast gives access to PasteAllTimber and
// the other calls of the derived list.
CKombRodOvoviList* Combinations(RunBeam& beam) {
    return dynamic_cast<CKombRodOvoviList*>(beam.run->Combinations());
}

CRodOvoviMaterList* Materials(RunBeam& beam) {
    return dynamic_cast<CRodOvoviMaterList*>(beam.run->Materials());
}

// Little-endian values written into a clipboard body.
void SetFloatAt(Bytes& b, std::size_t offset, float v) {
    // Copying bytes avoids an unaligned write, since a text column can leave the next value at an
    // odd offset. The caller must make sure that offset + 4 lies within the body.
    std::memcpy(b.data() + offset, &v, 4);
}
void SetIntAt(Bytes& b, std::size_t offset, std::int32_t v) {
    std::memcpy(b.data() + offset, &v, 4);
}

// The offset of a source column's value in a binding row that starts at `start`; every value is
// four bytes but the text column, which takes a length byte and its text.
std::size_t OffsetInRow(CVxSpreadInfo& info, int sourceColumn, std::size_t start,
                        int textColumn = -1, std::size_t textLength = 0) {
    // Walks the columns in the order they are written and adds up their sizes until the wanted one
    // is reached. With the name "45x195" the text column takes 1 + 6 = 7 bytes, where a number
    // takes 4.
    std::size_t at = start;
    for (std::uint16_t sc : info.GetColumnOrder()) {
        // The column order holds spread columns, which have to be translated before they can be
        // compared with a source column.
        const int column = info.GetSourceColumn(sc);
        if (column == sourceColumn) return at;
        at += column == textColumn ? 1 + textLength : 4;
    }
    // The failure is recorded without ending the test, because a function that returns a value
    // cannot use the fatal form. Returning the start keeps the offset inside the body.
    ADD_FAILURE() << "column " << sourceColumn << " is not bound";
    return start;
}

// A beam of three spans in the timber model.
struct ThreeSpans : RunBeam {
    ThreeSpans() : RunBeam(kProgramTimber) {
        // The spans get indices 0, 1 and 2, and a combination's clipboard body therefore carries
        // three lateral rows.
        for (float length : {3000.0f, 4000.0f, 5000.0f}) AddSpan(length);
    }
};

// ---- load-duration class ----

// EN 1995-1-1 2.3.1.2: a combination takes the class of its shortest-acting action. The classes
// are numbered 0 P, 1 A, 2 B, 3 C, 4 I, so the largest number among the entries governs.
TEST_F(TimberInputListsTest, DurationClassIsThatOfTheShortestActingLoadCase) {
    struct Case {
        const char* what;
        std::vector<int> classes;
        int expected;
    };
    // The same pair is given in both orders, and {1, 2, 0} has its largest number in the middle.
    // Code that took the first or the last entry's class would fail here.
    const Case cases[] = {
        {"P and C give C", {0, 3}, 3},       {"C and P give C", {3, 0}, 3},
        {"A, B and P give B", {1, 2, 0}, 2}, {"I alone", {4}, 4},
        {"no entries: permanent", {}, 0},
    };
    // A new beam for each case keeps load cases and combinations from adding up.
    for (const Case& c : cases) {
        RunBeam beam(kProgramTimber);
        CKombRodOvoviRec* k = AddCombination(beam, 0, "K");
        // The factors are the same for all entries, so only the duration class varies between the
        // cases.
        for (int d : c.classes) k->AddEntry(AddLoadCase(beam, d), 1.35f, 0, 1.0f, 1.0f);
        EXPECT_EQ(k->GetDurationClass(), c.expected) << c.what;
    }
}

TEST_F(TimberInputListsTest, PatternCopyTakesTheClassOfItsSource) {
    RunBeam beam(kProgramTimber);
    CLastKBRec* shortTerm = AddLoadCase(beam, 3);
    // The copy itself says permanent; the case it was copied from is short-term.
    CLastKBRec* copy = AddLoadCase(beam, 0);
    // The link is what the class must be read through. Both entries of the combination say 0
    // themselves, so a result of 3 can only come from the linked source.
    copy->SetLink(shortTerm, LAST_SOURCE);
    CKombRodOvoviRec* k = AddCombination(beam, 0, "K");
    k->AddEntry(AddLoadCase(beam, 0), 1.35f, 0, 1.0f, 1.0f);
    k->AddEntry(copy, 1.5f, 1, 0.0f, 1.0f);
    EXPECT_EQ(k->GetDurationClass(), 3);
}

// ---- lateral-buckling rows ----

TEST_F(TimberInputListsTest, LateralBucklingRowsFollowTheSpans) {
    ThreeSpans beam;
    CKombRodOvoviRec* k = AddCombination(beam, 0, "K");
    CDidArevezVipFaktInfo info;
    // The binding is tied to one combination and shows one row per span, with Leff/L in column 0
    // and zg in column 1.
    info.Bind(beam.run, k);
    ASSERT_EQ(info.GetMainSource()->GetCount(), 3);
    // Spans 0, 1 and 2 get 0.5, 0.75 and 1.0, so a value read back tells which span its row
    // belongs to.
    for (int span = 0; span < 3; ++span)
        CheckInput(beam, span, k)
            ->SetFloat(0.5f + 0.25f * static_cast<float>(span), KAPSTAV_LEF_FACTOR);
    float v = 0;
    // The last two arguments are column and row: column 0, row 2 gives the third span's 1.0.
    ASSERT_TRUE(info.GetFloat(v, 0, 2));
    EXPECT_FLOAT_EQ(v, 1.0f);

    // A write through the binding lands in the span's check input of this combination.
    ASSERT_TRUE(info.SetFloat(250.0f, VXC_VALIDATE | VXC_AFTER, nullptr, 1, 1));
    EXPECT_FLOAT_EQ(CheckInput(beam, 1, k)->GetFloat(KAPSTAV_Z), 250.0f);

    // A new span brings a row; removing the first span takes its row away.
    beam.AddSpan(2000.0f);
    // The binding was not bound again after the span was added, so the row count has to follow the
    // span list by itself.
    EXPECT_EQ(info.GetMainSource()->GetCount(), 4);
    // With the first span gone, row 0 must show the former second span and its 0.75. A row that
    // kept its old record would still give 0.5.
    beam.run->Members()->RemoveAt(0, 0, nullptr);
    ASSERT_EQ(info.GetMainSource()->GetCount(), 3);
    ASSERT_TRUE(info.GetFloat(v, 0, 0));
    EXPECT_FLOAT_EQ(v, 0.75f);
}

// ---- combination clipboards ----

TEST_F(TimberInputListsTest, PastingAllCombinationsReplacesTheExistingOnes) {
    ThreeSpans beam;
    CLastKBRec* dead = AddLoadCase(beam, 0);
    CKombRodOvoviRec* a = AddCombination(beam, 0, "A");
    a->AddEntry(dead, 1.35f, 0, 1.0f, 1.0f);
    // Values are set on the first and last span only, so rows pasted in the wrong order would show
    // up.
    CheckInput(beam, 0, a)->SetFloat(0.8f, KAPSTAV_LEF_FACTOR);
    CheckInput(beam, 2, a)->SetFloat(-120.0f, KAPSTAV_Z);
    AddCombination(beam, 1, "B");
    // The snapshot holds A and B as they are now, before the changes below.
    const Bytes all = Combinations(beam)->CreateClipboardData();

    // The list changes: A's lateral inputs are reset and a third combination comes.
    CheckInput(beam, 0, a)->SetFloat(1.0f, KAPSTAV_LEF_FACTOR);
    AddCombination(beam, 0, "C");
    ASSERT_EQ(beam.run->Combinations()->GetCount(), 3);

    CVxUndoList& undo = beam.doc.GetUndoList();
    const int actions = undo.GetUndoCount();
    // The paste replaces the whole list: three combinations become the two in the snapshot.
    ASSERT_TRUE(Combinations(beam)->PasteAllTimber(all));
    ASSERT_EQ(beam.run->Combinations()->GetCount(), 2);
    // Pasted A is fetched from the list, since the list's content has been replaced and the old
    // pointer no longer stands for its first row.
    auto* pastedA = DynamicDowncast<CKombRodOvoviRec>(beam.run->Combinations()->GetAt(0));
    EXPECT_EQ(pastedA->GetText(KOMB_NAME), "A");
    EXPECT_EQ(beam.run->Combinations()->GetAt(1)->GetText(KOMB_NAME), "B");
    EXPECT_EQ(beam.run->Combinations()->GetAt(1)->GetInt(KOMB_TYPE), 1);
    ASSERT_EQ(pastedA->GetEntries()->GetCount(), 1);
    // The pointers are compared, so the pasted entry must refer to the load case already in the
    // beam and not to a copy of it.
    EXPECT_EQ(pastedA->GetEntries()->GetAt(0)->GetLink(ENK_LOADCASE), dead);
    // This factor was reset to 1.0 after the snapshot, so 0.8 can only have come from the pasted
    // data.
    EXPECT_FLOAT_EQ(CheckInput(beam, 0, pastedA)->GetFloat(KAPSTAV_LEF_FACTOR), 0.8f);
    EXPECT_FLOAT_EQ(CheckInput(beam, 2, pastedA)->GetFloat(KAPSTAV_Z), -120.0f);
    EXPECT_TRUE(box.Calls().empty());

    // One undo action brings the three combinations back.
    EXPECT_EQ(undo.GetUndoCount(), actions + 1);
    // Undo must bring back C as well as A and B, although the paste both removed and added
    // records.
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(beam.run->Combinations()->GetCount(), 3);

    // Through the clipboard: the timber "all" format is taken when no beam format is there.
    ASSERT_TRUE(Combinations(beam)->CopyToClipboard());
    // The clipboard holds A, B and C. D makes four in the list, so a count of three after the
    // paste shows replacement, where appending would give seven.
    AddCombination(beam, 1, "D");
    ASSERT_TRUE(Combinations(beam)->PasteFromClipboard());
    EXPECT_EQ(beam.run->Combinations()->GetCount(), 3);
}

TEST_F(TimberInputListsTest, OneCombinationIsAppendedWithItsLateralRows) {
    ThreeSpans beam;
    CKombRodOvoviRec* a = AddCombination(beam, 0, "A");
    CheckInput(beam, 1, a)->SetFloat(1.5f, KAPSTAV_LEF_FACTOR);
    // Copying from a single record takes that combination alone, and pasting it appends to the
    // list instead of replacing it.
    ASSERT_TRUE(a->CopyToClipboard());
    ASSERT_TRUE(a->PasteFromClipboard());
    ASSERT_EQ(beam.run->Combinations()->GetCount(), 2);
    CVxRecord* b = beam.run->Combinations()->GetAt(1);
    // The new combination has its own check input in the span, so the factor must have been
    // carried over in the clipboard data.
    EXPECT_FLOAT_EQ(CheckInput(beam, 1, b)->GetFloat(KAPSTAV_LEF_FACTOR), 1.5f);
}

TEST_F(TimberInputListsTest, HostileCombinationDataChangeNothing) {
    ThreeSpans beam;
    CKombRodOvoviRec* a = AddCombination(beam, 0, "A");
    // One combination with a one-letter name and one entry keeps the layout fixed, which the
    // offsets below depend on.
    a->AddEntry(AddLoadCase(beam, 0), 1.35f, 0, 1.0f, 1.0f);
    // The body serves twice: as the base that each case spoils, and as the picture of the list
    // that must remain afterwards.
    const Bytes good = Combinations(beam)->CreateClipboardData();
    // Layout: count, name (length + 1 byte), type, generated, entry count, one entry of 20
    // bytes, then the span count and three rows of Leff/L and zg.
    const std::size_t spanCount = 4 + 5 + 4 + 4 + 4 + 20;
    // The sum above is 41, so the first Leff/L lies at byte 45 and the first zg at 49. Three rows
    // of 8 bytes end the body at 69.
    const std::size_t firstLeff = spanCount + 4;
    const std::size_t firstZ = firstLeff + 4;
    // If the layout changes, the test stops here. Otherwise the cases would overwrite other fields
    // than the ones they name.
    ASSERT_EQ(good.size(), firstLeff + 3 * 8);

    struct Case {
        const char* what;
        // A std::function is needed because some of the lambdas capture offsets or the NaN value,
        // and such lambdas do not convert to function pointers.
        std::function<void(Bytes&)> spoil;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case spoils one thing and leaves the rest valid. The last one writes load case 7 at
    // byte 21, the start of the only entry, in a beam with a single load case.
    const Case cases[] = {
        {"a byte left over", [](Bytes& b) { b.push_back(0); }},
        {"cut short", [](Bytes& b) { b.erase(b.end() - 2, b.end()); }},
        {"more combinations than data", [](Bytes& b) { SetIntAt(b, 0, 2); }},
        {"negative count", [](Bytes& b) { SetIntAt(b, 0, -1); }},
        {"rows for two spans", [&](Bytes& b) { SetIntAt(b, spanCount, 2); }},
        {"Leff/L not a number", [&](Bytes& b) { SetFloatAt(b, firstLeff, nan); }},
        // Leff/L: user limits 0.2 to 2.0 are in force; zg: user limits -1000 to 1000.
        {"Leff/L below its limits", [&](Bytes& b) { SetFloatAt(b, firstLeff, 0.1f); }},
        {"Leff/L above its limits", [&](Bytes& b) { SetFloatAt(b, firstLeff, 2.5f); }},
        {"zg above its limits", [&](Bytes& b) { SetFloatAt(b, firstZ, 1001.0f); }},
        {"unknown load case", [&](Bytes& b) { SetIntAt(b, 4 + 5 + 12, 7); }},
    };
    CVxUndoList& undo = beam.doc.GetUndoList();
    for (const Case& c : cases) {
        // Every case starts from a new copy, so the damage does not add up.
        Bytes bad = good;
        c.spoil(bad);
        // The recorded messages accumulate over the loop, so the check below compares with the
        // count before this paste.
        const std::size_t shown = box.Calls().size();
        const int actions = undo.GetUndoCount();
        EXPECT_FALSE(Combinations(beam)->PasteAllTimber(bad)) << c.what;
        EXPECT_EQ(beam.run->Combinations()->GetCount(), 1) << c.what;
        // The same record must still be there. Removing A and adding an equal one would pass the
        // count but fail here.
        EXPECT_EQ(beam.run->Combinations()->GetAt(0), a) << c.what;
        // Writing the list out again and comparing all bytes also covers the entries and the
        // lateral values, which count and pointer do not show.
        EXPECT_EQ(Combinations(beam)->CreateClipboardData(), good) << c.what;
        EXPECT_EQ(undo.GetUndoCount(), actions) << c.what;
        // A refused paste gives exactly one message. The check is fatal because the next line
        // reads the last message.
        ASSERT_EQ(box.Calls().size(), shown + 1) << c.what;
        EXPECT_EQ(box.Calls().back().text, kTextPasteFailed) << c.what;
    }
    // The sound data still paste.
    EXPECT_TRUE(Combinations(beam)->PasteAllTimber(good));
}

// ---- material ----

TEST_F(TimberInputListsTest, MaterialBindingShowsMeanDensityOnlyForSolidTimber) {
    RunBeam beam(kProgramTimber);
    Materials(beam)->AddNew(true, 0, nullptr);
    CRodOvoviMaterInfo info;
    info.BindIndex(beam.run, 0);
    EXPECT_NE(info.FindColumn(CRodOvoviMaterInfo::kMeanDensityColumn), nullptr);
    // Changing the kind replaces the record by one of another class, so the returned pointer has
    // to be used from here on.
    CVxRecord* glulam =
        beam.run->GetMaterial()->ChangeInt(2, VXC_VALIDATE | VXC_AFTER, nullptr, TREMAT_KIND);
    ASSERT_NE(dynamic_cast<CTreMatEULimtreRec*>(glulam), nullptr);
    // The binding still refers to the earlier record and must be bound to the new one before its
    // columns are looked up.
    info.BindRecord(beam.run, glulam);
    EXPECT_EQ(info.FindColumn(CRodOvoviMaterInfo::kMeanDensityColumn), nullptr);
}

TEST_F(TimberInputListsTest, MaterialPasteOfAnotherKindReplacesTheRecordFirst) {
    RunBeam beam(kProgramTimber);
    Materials(beam)->AddNew(true, 0, nullptr);
    // A glulam material with a changed bending strength and service class is copied.
    CVxRecord* glulam =
        beam.run->GetMaterial()->ChangeInt(2, VXC_VALIDATE | VXC_AFTER, nullptr, TREMAT_KIND);
    // Both values are edited after the change of kind, so that the paste further down can be told
    // from a plain switch to glulam defaults.
    glulam->SetFloat(31.5f, TREMAT_FMK);
    glulam->SetInt(0, TREMAT_SERVICE);
    // The kind heads the body and decides how many columns follow. For glulam the size is 4 * (2 +
    // 17) = 76 bytes.
    const Bytes body = Materials(beam)->CreateClipboardData();
    // Kind, row count, 17 columns (no mean density for glulam).
    EXPECT_EQ(body.size(), 4u * (2 + 17));

    // Back to structural timber, then the glulam body is pasted over it.
    CVxRecord* solid =
        beam.run->GetMaterial()->ChangeInt(0, VXC_VALIDATE | VXC_AFTER, nullptr, TREMAT_KIND);
    // The target must really be of the other kind, or the paste would not have to replace the
    // record.
    ASSERT_NE(dynamic_cast<CTreMatEUKonstrRec*>(solid), nullptr);
    CVxUndoList& undo = beam.doc.GetUndoList();
    // Counted after the changes of kind above, so that only the paste is measured.
    const int actions = undo.GetUndoCount();
    ASSERT_TRUE(Materials(beam)->PasteData(body));
    // The material is fetched again, since an object cannot change its class and the paste must
    // have put in another one.
    CVxRecord* pasted = beam.run->GetMaterial();
    ASSERT_NE(dynamic_cast<CTreMatEULimtreRec*>(pasted), nullptr);
    EXPECT_FLOAT_EQ(pasted->GetFloat(TREMAT_FMK), 31.5f);
    EXPECT_EQ(pasted->GetInt(TREMAT_SERVICE), 0);
    EXPECT_TRUE(box.Calls().empty());
    // Kind and values are one undo action.
    EXPECT_EQ(undo.GetUndoCount(), actions + 1);
    // Undoing the single action must also bring back the structural-timber record, not just its
    // values.
    ASSERT_TRUE(undo.Undo());
    EXPECT_NE(dynamic_cast<CTreMatEUKonstrRec*>(beam.run->GetMaterial()), nullptr);
}

TEST_F(TimberInputListsTest, HostileMaterialDataChangeNothing) {
    RunBeam beam(kProgramTimber);
    Materials(beam)->AddNew(true, 0, nullptr);
    // A new material starts as solid timber, so its row has the mean density as an 18th column and
    // the body is 80 bytes.
    const Bytes good = Materials(beam)->CreateClipboardData();
    // Kind, row count, then binding columns 0-17: kind, class, service, gamma 1, gamma 2, ...
    ASSERT_EQ(good.size(), 4u * (2 + 18));
    CRodOvoviMaterInfo info;
    info.BindIndex(beam.run, 0);
    // The row starts at byte 8, after the kind and the row count of four bytes each. The first
    // bound column is thus at 8 and the second at 12.
    auto at = [&](int column) { return OffsetInRow(info, column, 8); };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // The kind stands both at the head and in the row, and the two must agree. Reading the solid
    // row as glulam would use 17 of its 18 values and leave 4 bytes over.
    const Case cases[] = {
        {"unknown kind", [](Bytes& b) { SetIntAt(b, 0, 3); }},
        {"glulam kind with a solid-timber row", [](Bytes& b) { SetIntAt(b, 0, 2); }},
        {"kind column differs", [&](Bytes& b) { SetIntAt(b, at(TREMAT_KIND), 1); }},
        {"two rows", [](Bytes& b) { SetIntAt(b, 4, 2); }},
        {"strength class past the table", [&](Bytes& b) { SetIntAt(b, at(TREMAT_CLASS), 12); }},
        {"service class 3", [&](Bytes& b) { SetIntAt(b, at(TREMAT_SERVICE), 3); }},
        // gamma 1: user limits 1.1 to 1.5 are in force.
        {"gamma 1 above its user maximum",
         [&](Bytes& b) { SetFloatAt(b, at(TREMAT_GAMMA_M), 1.6f); }},
        {"a strength not a number",
         [&](Bytes& b) { SetFloatAt(b, at(TREMAT_FMK), std::numeric_limits<float>::infinity()); }},
        {"a byte left over", [](Bytes& b) { b.push_back(1); }},
        {"cut short", [](Bytes& b) { b.erase(b.end() - 1, b.end()); }},
    };
    CVxUndoList& undo = beam.doc.GetUndoList();
    CVxRecord* before = beam.run->GetMaterial();
    for (const Case& c : cases) {
        Bytes bad = good;
        c.spoil(bad);
        const std::size_t shown = box.Calls().size();
        const int actions = undo.GetUndoCount();
        EXPECT_FALSE(Materials(beam)->PasteData(bad)) << c.what;
        // The same pointer shows that the record was not replaced, not even for a moment in the
        // cases that claim another kind.
        EXPECT_EQ(beam.run->GetMaterial(), before) << c.what;
        EXPECT_EQ(Materials(beam)->CreateClipboardData(), good) << c.what;
        EXPECT_EQ(undo.GetUndoCount(), actions) << c.what;
        ASSERT_EQ(box.Calls().size(), shown + 1) << c.what;
        EXPECT_EQ(box.Calls().back().text, kTextPasteFailed) << c.what;
    }
    // The unspoiled body is accepted, so the refusals above come from the spoiled bytes and not
    // from the base data.
    EXPECT_TRUE(Materials(beam)->PasteData(good));
}

// ---- column geometries ----

TEST_F(TimberInputListsTest, NewColumnGeometryHasTimberStiffness) {
    RunBeam beam(kProgramTimber);
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(beam.run->Columns()->AddNew(true, 0, nullptr));
    ASSERT_NE(column, nullptr);
    EXPECT_FLOAT_EQ(column->GetFloat(SOYL_E), 10000.0f);
    // Typed values are checked against the column's limits: minimum 100, user limits 100 to
    // 100000.
    const CVxColInfo* e = column->GetColInfo(SOYL_E);
    ASSERT_NE(e, nullptr);
    // The values lie on and just outside both limits, which shows that 100 and 100000 themselves
    // are allowed.
    const struct {
        float value;
        bool valid;
    } cases[] = {{99.0f, false}, {100.0f, true}, {100000.0f, true}, {100001.0f, false}};
    for (const auto& c : cases) EXPECT_EQ(e->IsFloatValid(c.value), c.valid) << c.value;
}

TEST_F(TimberInputListsTest, ProfileColumnIsTimberOnly) {
    for (int program : {kProgramTimber, kProgramStatics}) {
        RunBeam beam(program);
        auto* column =
            dynamic_cast<CSoylOpplTrbjElem*>(beam.run->Columns()->AddNew(true, 0, nullptr));
        if (program == kProgramStatics) {
            // The statics model makes the continuous beam's column.
            EXPECT_EQ(column, nullptr);
            // There is no timber column to work on here, and the calls below would use a null
            // pointer.
            continue;
        }
        column->ChangeInt(kSoylProfile, VXC_VALIDATE | VXC_AFTER, nullptr, SOYL_TYPE);
        EXPECT_EQ(column->GetInt(SOYL_TYPE), kSoylProfile);
        // Once the column is a profile, a change to a rectangle must leave the type as it was.
        column->ChangeInt(kSoylRectangle, VXC_VALIDATE | VXC_AFTER, nullptr, SOYL_TYPE);
        EXPECT_EQ(column->GetInt(SOYL_TYPE), kSoylProfile);
    }
}

// The profile 45x195 (b = 0.045 m, h = 0.195 m): I about the strong axis
// b h^3 / 12 = 45 * 195^3 / 12 mm4 = 45 * 7 414 875 / 12 = 27 805 781.25 mm4.
TEST_F(TimberInputListsTest, ProfileColumnTakesIsAndNameInOneUndoStep) {
    RunBeam beam(kProgramTimber);
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(beam.run->Columns()->AddNew(true, 0, nullptr));
    ASSERT_NE(column, nullptr);
    // The type is changed before the undo actions are counted, so this step is not part of the
    // measurement.
    column->ChangeInt(kSoylProfile, VXC_VALIDATE | VXC_AFTER, nullptr, SOYL_TYPE);
    // The name and the inertia are kept from before the profile is set, for comparison after the
    // undo.
    const std::string name = column->GetText(SOYL_NAME);
    const float inertia = column->GetFloat(SOYL_INERTIA);

    CVxUndoList& undo = beam.doc.GetUndoList();
    const int actions = undo.GetUndoCount();
    // The first entry of the test's table list is the 45x195 profile. The static cast is unchecked
    // and relies on that list holding profiles.
    auto* profil = static_cast<CProLibProfil*>(beam.tableList->GetAt(0));
    ASSERT_EQ(column->SetProfil(profil), 1);
    // Floats of this size are 2 apart, so 27 805 781.25 cannot be stored exactly. The tolerance is
    // one such step.
    EXPECT_NEAR(column->GetFloat(SOYL_INERTIA), 27805781.25f, 2.0f);
    EXPECT_EQ(column->GetText(SOYL_NAME), "45x195");
    EXPECT_EQ(column->HasProfil(), 1);

    // Setting the profile changes the inertia, the name and the profile link, yet must count as
    // one action. A single undo then has to reset all three.
    EXPECT_EQ(undo.GetUndoCount(), actions + 1);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(column->GetText(SOYL_NAME), name);
    EXPECT_FLOAT_EQ(column->GetFloat(SOYL_INERTIA), inertia);
    EXPECT_EQ(column->HasProfil(), 0);
}

TEST_F(TimberInputListsTest, ColumnClipboardCarriesTheProfile) {
    RunBeam beam(kProgramTimber);
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(beam.run->Columns()->AddNew(true, 0, nullptr));
    column->ChangeInt(kSoylProfile, VXC_VALIDATE | VXC_AFTER, nullptr, SOYL_TYPE);
    column->SetProfil(static_cast<CProLibProfil*>(beam.tableList->GetAt(0)));
    // The length does not come from the profile, so it shows that the column's own values are
    // copied too.
    column->SetFloat(3200.0f, SOYL_LENGTH);
    ASSERT_TRUE(column->CopyToClipboard());
    ASSERT_TRUE(column->PasteFromClipboard());
    // The paste appends a second column and leaves the copied one in place.
    ASSERT_EQ(beam.run->Columns()->GetCount(), 2);
    auto* pasted = dynamic_cast<CSoylOpplTrbjElem*>(beam.run->Columns()->GetAt(1));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetText(SOYL_NAME), "45x195");
    EXPECT_FLOAT_EQ(pasted->GetFloat(SOYL_LENGTH), 3200.0f);
    EXPECT_FLOAT_EQ(pasted->GetFloat(SOYL_INERTIA), column->GetFloat(SOYL_INERTIA));
    // The same project copy of the profile.
    EXPECT_EQ(pasted->GetProfil(), column->GetProfil());
}

TEST_F(TimberInputListsTest, HostileColumnDataChangeNothing) {
    RunBeam beam(kProgramTimber);
    auto* column = dynamic_cast<CSoylOpplTrbjElem*>(beam.run->Columns()->AddNew(true, 0, nullptr));
    column->ChangeInt(kSoylProfile, VXC_VALIDATE | VXC_AFTER, nullptr, SOYL_TYPE);
    column->SetProfil(static_cast<CProLibProfil*>(beam.tableList->GetAt(0)));
    const Bytes good = column->CreateClipboardData();
    // Row count, the binding's row (name as a length byte and its text), the profile kind, the
    // profile body.
    CSoylOpplTrbjInfo info;
    // The binding is needed only for its column order, from which the offsets are worked out.
    info.BindRecord(beam.run, column);
    const std::size_t nameLength = column->GetText(SOYL_NAME).size();
    // The row starts at byte 4, after the row count. Columns behind the name are shifted by its
    // length, so the name column and its length are passed along.
    auto at = [&](int c) { return OffsetInRow(info, c, 4, SOYL_NAME, nameLength); };
    // Row count, name and five numbers come first. With "45x195" that is 4 + 1 + 6 + 20 = 31, and
    // the profile body starts at 35.
    const std::size_t kind = 4 + 1 + nameLength + 5 * 4;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Kind -1 stands for no profile, so a body that still follows counts as left-over data. The
    // profile height is addressed from the end of the body, which makes its offset independent of
    // the name's length.
    const Case cases[] = {
        {"two rows", [](Bytes& b) { SetIntAt(b, 0, 2); }},
        {"a wall", [&](Bytes& b) { SetIntAt(b, at(SOYL_TYPE), kSoylWall); }},
        {"E below 100", [&](Bytes& b) { SetFloatAt(b, at(SOYL_E), 99.0f); }},
        {"Is not a number",
         [&](Bytes& b) {
             SetFloatAt(b, at(SOYL_INERTIA), std::numeric_limits<float>::quiet_NaN());
         }},
        {"profile kind -2", [&](Bytes& b) { SetIntAt(b, kind, -2); }},
        {"no profile but its body follows", [&](Bytes& b) { SetIntAt(b, kind, -1); }},
        {"negative profile height", [&](Bytes& b) { SetFloatAt(b, b.size() - 36, -0.2f); }},
        {"cut short", [](Bytes& b) { b.erase(b.end() - 3, b.end()); }},
        {"a byte left over", [](Bytes& b) { b.push_back(0); }},
    };
    CVxUndoList& undo = beam.doc.GetUndoList();
    for (const Case& c : cases) {
        Bytes bad = good;
        c.spoil(bad);
        const std::size_t shown = box.Calls().size();
        const int actions = undo.GetUndoCount();
        // A column paste can also involve the project's profile list, so that count is kept to
        // show that a refused paste leaves no profile behind.
        const int profiles = beam.run->GetProfilList()->GetCount();
        EXPECT_FALSE(CSoylOpplTrbjElem::PasteBody(beam.run->Columns(), bad)) << c.what;
        EXPECT_EQ(beam.run->Columns()->GetCount(), 1) << c.what;
        EXPECT_EQ(beam.run->GetProfilList()->GetCount(), profiles) << c.what;
        EXPECT_EQ(undo.GetUndoCount(), actions) << c.what;
        ASSERT_EQ(box.Calls().size(), shown + 1) << c.what;
        EXPECT_EQ(box.Calls().back().text, kTextPasteFailed) << c.what;
    }
    EXPECT_TRUE(CSoylOpplTrbjElem::PasteBody(beam.run->Columns(), good));
}

// ---- span bindings ----

TEST_F(TimberInputListsTest, SpanBindingsShowTheLateralBucklingLength) {
    ThreeSpans beam;
    // Only the second span gets this value, so both bindings must find it in row 1.
    beam.Span(1)->SetFloat(1234.0f, TRESTAV_LENGTH_LT);
    CStavTreBjeInfo spans;
    spans.SetRootSource(beam.run);
    float v = 0;
    ASSERT_TRUE(spans.GetFloat(v, CStavTreBjeInfo::kLateralLengthColumn, 1));
    EXPECT_FLOAT_EQ(v, 1234.0f);
    // The node binding has its own column number for the same length and reaches the span through
    // the node row.
    CKnuteOpplTreBjeInfo nodes;
    nodes.SetRootSource(beam.run);
    // Node row 1 links the second span.
    ASSERT_TRUE(nodes.GetFloat(v, CKnuteOpplTreBjeInfo::kLateralLengthColumn, 1));
    EXPECT_FLOAT_EQ(v, 1234.0f);
}

// ---- factories and data groups ----

TEST_F(TimberInputListsTest, RunRecordMakesTheTimberInputClasses) {
    for (int program : {int{kProgramStatics}, int{kProgramTimber}}) {
        RunBeam beam(program);
        EXPECT_NE(dynamic_cast<CRodOvoviMaterList*>(beam.run->Materials()), nullptr) << program;
        EXPECT_NE(dynamic_cast<CKnuteOpplTreBjeList*>(beam.run->Nodes()), nullptr) << program;
        EXPECT_NE(dynamic_cast<CLasterTreBjeList*>(beam.run->LoadCases()), nullptr) << program;
        EXPECT_NE(dynamic_cast<CKombRodOvoviList*>(beam.run->Combinations()), nullptr) << program;
        // The list classes are the same in both models. What differs is the records they create
        // and, for load cases, whether a form view is offered.
        const bool timber = program == kProgramTimber;
        CVxRecord* combination = beam.run->Combinations()->AddNew(true, 0, nullptr);
        EXPECT_EQ(dynamic_cast<CKombRodOvoviRec*>(combination) != nullptr, timber) << program;
        CVxRecord* column = beam.run->Columns()->AddNew(true, 0, nullptr);
        EXPECT_EQ(dynamic_cast<CSoylOpplTrbjElem*>(column) != nullptr, timber) << program;
        EXPECT_EQ(
            dynamic_cast<CLasterTreBjeList*>(beam.run->LoadCases())->GetFormViewClass() != nullptr,
            timber)
            << program;
    }
}

TEST_F(TimberInputListsTest, ResultGroupsOfACombinationFollowItsTypeAndTheDesignBit) {
    RunBeam beam(kProgramTimber);
    CKombRodOvoviRec* uls = AddCombination(beam, 0, "ULS");
    CKombRodOvoviRec* sls = AddCombination(beam, 1, "SLS");
    // Groups 6 to 8 exist only for the type 0 combination. For the other type they give no data
    // and status 0.
    for (int group : {6, 7, 8}) {
        EXPECT_TRUE(uls->GetDataGroup(group).has_value()) << group;
        EXPECT_FALSE(sls->GetDataGroup(group).has_value()) << group;
        EXPECT_EQ(sls->GetGroupStatus(group), 0) << group;
    }
    EXPECT_TRUE(sls->GetDataGroup(0).has_value());
    // Group 1 gives -1 here, which is distinct from both 0 and 1 as seen for group 6 below.
    EXPECT_EQ(uls->GetGroupStatus(1), -1);
    // With flag 2 alone group 6 stays at 0. Adding flag 8 turns it to 1, so the two steps together
    // show that it is the second bit that matters.
    beam.doc.SetStatusFlags(2);
    EXPECT_EQ(uls->GetGroupStatus(6), 0);
    beam.doc.SetStatusFlags(2 | 8);
    EXPECT_EQ(uls->GetGroupStatus(6), 1);
}

}  // namespace
