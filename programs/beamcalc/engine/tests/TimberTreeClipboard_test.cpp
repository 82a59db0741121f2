// The timber beam's input as groups of the project tree: the views, images and formats of the
// groups, copy and paste through the groups between two documents (one record and whole lists),
// whole-list data from outside that must change nothing, the section symbol of a rectangular
// geometry and the print-outs of a geometry, a column and the span table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "beam/ui/BeamPropertyEdit.h"
#include "beam/ui/tests/BeamFigureTestSupport.h"
#include "framework/data/PxtDocument.h"
#include "framework/data/VxChangeView.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/SoylOpplTrbjElem.h"
#include "programs/beamcalc/engine/SoylOpplTrbjList.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "programs/beamcalc/engine/TreGeomKBRec.h"
#include "programs/beamcalc/engine/TreGeom_REKT_KBRec.h"
#include "programs/beamcalc/engine/tests/beam_test_model.h"
#include "statics/KombVxRec.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "timber/ProLibGeomVxRec.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreMaterVxRec.h"
#include "timber/TreProfil.h"
#include "timber/TreStavVxElem.h"

namespace {

// Adds nothing to the base fixture. It only puts these tests in a suite of their own, so a filter
// on TimberTreeTest picks them out.
class TimberTreeTest : public RunRecordTest {};

// Height first, then width, in metres. The position is what the tests pass on as a table index: 0
// gives the 45x195 profile, 1 the 45x220. Expectations such as the printed "45x220" hang on this
// order.
const std::vector<std::pair<double, double>> kSections = {{0.195, 0.045}, {0.220, 0.045}};
// Passed with the Change... calls so that a value goes in as an edit from a control, validated.
// Where the tests use SetInt or SetProfil instead, these flags play no part.
constexpr std::uint32_t kUserEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;

// Registers the name again on each call and counts on getting the same number back for the same
// name. Has depends on that when it looks for the number among the formats a group offers.
unsigned Format(const char* name) {
    return Clipboard().RegisterFormat(name);
}

bool Has(const std::vector<unsigned>& formats, const char* name) {
    return std::find(formats.begin(), formats.end(), Format(name)) != formats.end();
}

// `profile` is an index into the beam's profile table. `type` must be one for which the list makes
// a CTreGeomKBRec, since the result of the cast is used without a check. The name is set last, so
// it stands whatever the type and profile steps put there.
CTreGeomKBRec* AddGeometry(RunBeam& b, int profile, int type, const std::string& name) {
    auto* g = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->CreateRecord(type, TGEOM_TYPE));
    b.run->Geometries()->AddTail(g);
    // Creating a record for a type need not leave that type in its column, so the column is set
    // where it differs. This comes before SetProfil, which then works on a record of the right
    // type.
    if (g->GetInt(TGEOM_TYPE) != type) g->SetInt(type, TGEOM_TYPE);
    g->SetProfil(dynamic_cast<CProLibProfil*>(b.tableList->GetAt(profile)));
    g->ChangeString(name, kUserEdit, nullptr, TGEOM_NAME);
    return g;
}

// The cast is not checked, so the beam's column list must make CSoylOpplTrbjElem records. The
// stiffness test, which also runs the statics program, adds its column itself through the base
// type. `inertia` is in mm4.
CSoylOpplTrbjElem* AddColumn(RunBeam& b, const std::string& name, float inertia) {
    auto* c = dynamic_cast<CSoylOpplTrbjElem*>(b.run->Columns()->AddNew(true, 0, nullptr));
    c->ChangeString(name, kUserEdit, nullptr, SOYL_NAME);
    c->ChangeFloat(inertia, kUserEdit, nullptr, SOYL_INERTIA);
    return c;
}

// Keeps the order of the list, so one comparison with the result checks the number of records,
// their names and their order together.
std::vector<std::string> Names(CVxRecordList* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i)
        names.push_back(list->GetAt(i)->GetText(kNameColumn));
    return names;
}

// Collects the string fields of all records in file order and passes over the fields of other
// kinds. A number can therefore be looked for only where it was printed as text, such as "90" or
// "4000". The callers close the print file first.
std::vector<std::string> Texts(CVxPrintFile& pf) {
    std::vector<std::string> texts;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        for (const VxPrintField& f : r.fields)
            if (const auto* s = std::get_if<std::string>(&f)) texts.push_back(*s);
    return texts;
}

int CountOf(const CVxPrintFile& pf, int code) {
    int n = 0;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        n += r.code == code ? 1 : 0;
    return n;
}

// Compares whole strings, not parts of them. Looking for "Treprofil" is thus not met by a longer
// heading that merely contains the word, and a spring or modulus line must match to its last
// character.
bool HasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whole-list bytes: int32 count, then per entry int32 length and the entry's bytes.
std::vector<std::uint8_t> WholeList(std::int32_t count,
                                    const std::vector<std::vector<std::uint8_t>>& entries,
                                    std::int32_t lengthDelta = 0) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        // The count is written as given and not checked against the entries. That is how a test
        // makes a list that lies: WholeList(2, {}) is four bytes that promise two entries and hold
        // none.
        ar.WriteInt32(count);
        for (const auto& e : entries) {
            // The delta changes only the length that is announced; the entry's real bytes follow
            // unchanged. With 100 the length reaches beyond the data, and with -1000 it is
            // negative for an entry shorter than 1000 bytes.
            ar.WriteInt32(static_cast<std::int32_t>(e.size()) + lengthDelta);
            ar.Write(e.data(), e.size());
        }
        ar.Close();
    }
    // Taken after the inner block has closed and destroyed the archive, so that all it wrote is in
    // the memory file and nothing still refers to the file when its bytes are handed over.
    return memory.Detach();
}

// ---- the groups ----

TEST_F(TimberTreeTest, GeometryGroupsShowTheFormTheImageOfTheTypeAndTakeTheFormats) {
    RunBeam b(kProgramTimber, kSections);
    CTreGeomKBRec* g = AddGeometry(b, 0, 29, "A");
    // This pointer is kept through the change of type below. The test later asks the new record
    // for its group and expects this very object, not just an equal one.
    CVxChangeView* group = g->GetChangeView(0, false);
    EXPECT_EQ(group->GetFormView(), "CTreGeometriKBView");
    EXPECT_EQ(group->GetDetailView(), "CTverrGeomKBGrafView");
    EXPECT_FALSE(group->IsLabelEditable());
    EXPECT_EQ(group->GetImage(), 50);
    EXPECT_TRUE(Has(group->GetClipboardFormats(), kFormatOneProfileSection));
    EXPECT_TRUE(group->CanCopy());
    EXPECT_TRUE(group->CanPaste());
    // The image follows a new section type (the record is replaced, its group moves along) once
    // the new record takes its profile, as the profile choice does it.
    auto* replacing = DynamicDowncast<CTreGeomKBRec>(g->ChangeRecordType(30, TGEOM_TYPE));
    ASSERT_NE(replacing, nullptr);
    EXPECT_EQ(replacing->GetInt(TGEOM_TYPE), 30);
    // From here on the test works with `replacing`; `g` is the record that was replaced and must
    // not be used again.
    replacing->SetProfil(dynamic_cast<CProLibProfil*>(b.tableList->GetAt(1)));
    EXPECT_EQ(group->GetImage(), 53);
    EXPECT_EQ(replacing->GetChangeView(0, true), group);
    // The two types not tried on a record are asked for directly. Types 29, 30 and 31 have the
    // images 50, 53 and 56, three apart, but 28 has 20, so the image cannot be worked out from the
    // type by one step for all four.
    EXPECT_EQ(CTreGeomKBRec::GetTreeImage(28), 20);
    EXPECT_EQ(CTreGeomKBRec::GetTreeImage(31), 56);

    CVxChangeView* list = b.run->Geometries()->GetChangeView(0, false);
    EXPECT_TRUE(Has(list->GetClipboardFormats(), kFormatAllProfileSections));
    EXPECT_TRUE(Has(list->GetClipboardFormats(), kFormatOneProfileSection));
    CVxChangeView* columns = b.run->Columns()->GetChangeView(0, false);
    EXPECT_TRUE(Has(columns->GetClipboardFormats(), kFormatAllTimberColumns));
    EXPECT_TRUE(Has(columns->GetClipboardFormats(), kFormatOneTimberColumn));

    CSoylOpplTrbjElem* column = AddColumn(b, "S1", 1e8f);
    CVxChangeView* columnGroup = column->GetChangeView(0, false);
    EXPECT_EQ(columnGroup->GetFormView(), "CSoylOpplTrbjView");
    EXPECT_TRUE(columnGroup->IsLabelEditable());
    // Once the column takes its section from a profile, its label may no longer be edited in the
    // tree. The group is fetched again after the change.
    column->ChangeInt(kSoylProfile, kUserEdit, nullptr, SOYL_TYPE);
    EXPECT_FALSE(column->GetChangeView(0, true)->IsLabelEditable());

    CVxChangeView* spans = b.run->GetList(kListNodes)->GetChangeView(0, false);
    EXPECT_EQ(spans->GetFormView(), "CKnuteOpplTreBjeAlfaView");
    EXPECT_EQ(spans->GetDetailFlags(), 0x8003Fu);
    CVxChangeView* materials = b.run->Materials()->GetChangeView(0, false);
    EXPECT_EQ(materials->GetFormView(), "CRodOvoviMaterView");
    EXPECT_TRUE(Has(materials->GetClipboardFormats(), kFormatTimberMaterials));
}

TEST_F(TimberTreeTest, SectionTypeListsOfferTheModelsTypes) {
    // Each choice pairs a section type with the number of its text, here 1900 plus the type: 28
    // goes with 1928 and 0 with 1900. The vectors are compared whole, so an extra choice, a
    // missing one or another order fails too.
    const struct {
        int programType;
        std::vector<std::pair<int, unsigned>> choices;
    } cases[] = {
        {kProgramTimber, {{28, 1928}, {29, 1929}, {30, 1930}, {31, 1931}}},
        {kProgramStatics, {{0, 1900}}},
    };
    for (const auto& c : cases) {
        RunBeam b(c.programType, kSections);
        std::vector<std::pair<int, unsigned>> offered;
        b.run->FillSectionTypeCombo(
            [&offered](int type, unsigned text) { offered.emplace_back(type, text); });
        EXPECT_EQ(offered, c.choices) << c.programType;
    }
}

// The counterpart of the group test above: the same lists under the statics program must not offer
// the timber whole-list formats, the geometry list cannot be copied, and the node list's group
// names no form view.
TEST_F(TimberTreeTest, StaticsModelGroupsKeepTheContinuousBeamsWays) {
    RunBeam b(kProgramStatics, kSections);
    CVxChangeView* list = b.run->Geometries()->GetChangeView(0, false);
    EXPECT_FALSE(Has(list->GetClipboardFormats(), kFormatAllProfileSections));
    EXPECT_FALSE(list->CanCopy());
    CVxChangeView* columns = b.run->Columns()->GetChangeView(0, false);
    EXPECT_FALSE(Has(columns->GetClipboardFormats(), kFormatAllTimberColumns));
    EXPECT_TRUE(b.run->GetList(kListNodes)->GetChangeView(0, false)->GetFormView().empty());
}

// ---- copy and paste between two documents ----

TEST_F(TimberTreeTest, OneAndAllGeometriesTravelBetweenDocumentsThroughTheGroups) {
    RunBeam from(kProgramTimber, kSections);
    AddGeometry(from, 0, 29, "Bjelke 1");
    CTreGeomKBRec* second = AddGeometry(from, 1, 30, "Bjelke 2");
    second->ChangeInt(1, kUserEdit, nullptr, PROLIBGEOM_ROTATION);

    RunBeam to(kProgramTimber, kSections);
    // Uses table profile 1, the same as "Bjelke 2" in the source. The target thus already holds a
    // copy of that profile, and both pastes below must find `ownCopy` instead of adding a second
    // one.
    CTreGeomKBRec* own = AddGeometry(to, 1, 29, "Egen");
    CProLibProfil* ownCopy = own->GetProfil();

    // One geometry: appended, its profile the target's own copy of the same profile.
    auto one = second->GetChangeView(0, false)->CreateClipboardData();
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(own->GetChangeView(0, false)->PasteFrom(*one));
    ASSERT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"Egen", "Bjelke 2"}));
    auto* pasted = DynamicDowncast<CTreGeomKBRec>(to.run->Geometries()->GetAt(1));
    EXPECT_EQ(pasted->GetProfil(), ownCopy);
    EXPECT_EQ(pasted->GetInt(TGEOM_TYPE), 30);
    EXPECT_EQ(pasted->GetInt(PROLIBGEOM_ROTATION), 1);

    // All geometries: the target's list is replaced in one undo action, which Undo reverses.
    auto all = from.run->Geometries()->GetChangeView(0, false)->CreateClipboardData();
    ASSERT_NE(all, nullptr);
    // Counted after the single paste, so the difference of one belongs to the whole-list paste
    // alone. Undo then has to bring back both "Egen" and the "Bjelke 2" pasted before it.
    const int actions = to.doc.GetUndoList().GetUndoCount();
    ASSERT_TRUE(to.run->Geometries()->GetChangeView(0, false)->PasteFrom(*all));
    EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"Bjelke 1", "Bjelke 2"}));
    EXPECT_EQ(to.doc.GetUndoList().GetUndoCount(), actions + 1);
    auto* b2 = DynamicDowncast<CTreGeomKBRec>(to.run->Geometries()->GetAt(1));
    EXPECT_EQ(b2->GetProfil(), ownCopy);  // the project's profile copy reused
    EXPECT_NEAR(b2->GetFloat(TREGEOMKB_IN_PLANE_MOMENT),
                second->GetFloat(TREGEOMKB_IN_PLANE_MOMENT), 1.0);
    // One profile for each pasted geometry: the 45x220 that was there and the 45x195 that came
    // with "Bjelke 1". A duplicate of the 45x220 would make it three.
    EXPECT_EQ(to.run->GetProfilList()->GetCount(), 2);
    to.doc.GetUndoList().Undo();
    EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"Egen", "Bjelke 2"}));
    // Pastes that succeed show no message. The streamed text is evaluated only when the check
    // fails, so back() is not called on an empty list.
    EXPECT_TRUE(box.Calls().empty()) << box.Calls().back().text;
}

TEST_F(TimberTreeTest, HostileWholeListGeometryBytesChangeNothing) {
    RunBeam from(kProgramTimber, kSections);
    CTreGeomKBRec* source = AddGeometry(from, 0, 29, "Fra");
    const std::vector<std::uint8_t> good = source->CreateClipboardData();
    std::vector<std::uint8_t> badType = good;
    badType[0] = 0;  // section type 0: not a timber geometry
    // Three bytes short, which leaves the last float with one of its four bytes.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 3);
    // The profile's nine values close the data, its height first: a section without height.
    std::vector<std::uint8_t> flat = good;
    const float zero = 0.0f;
    // Nine floats of four bytes make 36, so this offset from the end is the first of the nine, the
    // height. The length of the data stays right and only the value is wrong.
    std::memcpy(flat.data() + flat.size() - 36, &zero, 4);

    RunBeam to(kProgramTimber, kSections);
    to.AddSpan(3000);
    AddGeometry(to, 1, 29, "Behold");
    // The span refers to the one geometry of the target. A refused paste must leave that reference
    // alone too, which the loop checks by comparing pointers: a list emptied and filled again with
    // an equal record would not pass.
    to.Span(0)->SetUniformGeometry(to.run->Geometries()->GetAt(0), 0);
    // In the cases with a damaged second entry the first one is sound. A paste that put entries
    // into the list while still reading would leave "Fra" behind and fail on the names, so the
    // whole list has to be checked before anything is changed.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"count only, entries missing", WholeList(2, {})},
        {"negative count", WholeList(-1, {})},
        {"huge count", WholeList(0x7FFFFFFF, {good})},
        {"count above the entries", WholeList(2, {good})},
        {"length beyond the bytes", WholeList(1, {good}, 100)},
        {"negative length", WholeList(1, {good}, -1000)},
        {"second entry of a general section", WholeList(2, {good, badType})},
        {"entry cut short", WholeList(2, {good, cut})},
        {"profile without height", WholeList(2, {good, flat})},
        {"bytes after the entries",
         [&] {
             auto b = WholeList(1, {good});
             // One byte too many after an otherwise sound list. The data must be used up exactly;
             // having enough bytes is not sufficient.
             b.push_back(7);
             return b;
         }()},
    };
    CVxChangeView* group = to.run->Geometries()->GetChangeView(0, false);
    const int actions = to.doc.GetUndoList().GetUndoCount();
    for (const auto& c : cases) {
        CVxDataObject data;
        data.SetData(Format(kFormatAllProfileSections), c.bytes);
        // Counted anew for each case, so that each refusal must show exactly one message, neither
        // silence nor one per entry.
        const std::size_t shown = box.Calls().size();
        EXPECT_FALSE(group->PasteFrom(data)) << c.what;
        EXPECT_EQ(box.Calls().size(), shown + 1) << c.what;
        EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"Behold"})) << c.what;
        EXPECT_EQ(to.Span(0)->GetSectionGeometry(0.0f, true), to.run->Geometries()->GetAt(0))
            << c.what;
        ASSERT_FALSE(box.Calls().empty()) << c.what;
        EXPECT_EQ(box.Calls().back().text, kTextPasteFailed) << c.what;
    }
    // Checked once after all cases: a refused paste may not leave an undo action either, not even
    // an empty one.
    EXPECT_EQ(to.doc.GetUndoList().GetUndoCount(), actions);
    // The sound list is taken.
    CVxDataObject data;
    // The same `good` bytes that stood in the damaged lists are accepted here. This shows that the
    // refusals came from the damage and not from the entry itself.
    data.SetData(Format(kFormatAllProfileSections), WholeList(1, {good}));
    EXPECT_TRUE(group->PasteFrom(data));
    EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"Fra"}));
}

// The first half carries a general and a profile column to another document; the second half sends
// damaged lists to the same target, whose names, undo count and profile list must all stay as the
// sound pastes left them.
TEST_F(TimberTreeTest, ColumnsTravelWholeAndHostileColumnListsChangeNothing) {
    RunBeam from(kProgramTimber, kSections);
    AddColumn(from, "S1", 1.5e8f);
    CSoylOpplTrbjElem* profiled = AddColumn(from, "S2", 2e8f);
    profiled->ChangeInt(kSoylProfile, kUserEdit, nullptr, SOYL_TYPE);
    ASSERT_EQ(profiled->SetProfil(dynamic_cast<CProLibProfil*>(from.tableList->GetAt(1))), 1);

    RunBeam to(kProgramTimber, kSections);
    AddColumn(to, "Gammel", 1e8f);
    auto all = from.run->Columns()->GetChangeView(0, false)->CreateClipboardData();
    ASSERT_NE(all, nullptr);
    CVxChangeView* group = to.run->Columns()->GetChangeView(0, false);
    ASSERT_TRUE(group->PasteFrom(*all));
    // The second name is read from the source instead of written as "S2", so the check holds
    // whether or not taking a profile gives the column another name. "Gammel" is gone, because a
    // whole list replaces the target's.
    ASSERT_EQ(Names(to.run->Columns()),
              (std::vector<std::string>{"S1", profiled->GetText(SOYL_NAME)}));
    auto* pasted = dynamic_cast<CSoylOpplTrbjElem*>(to.run->Columns()->GetAt(1));
    ASSERT_NE(pasted->GetProfil(), nullptr);
    // The pasted column must point at a profile in the target's own list, not at the source
    // document's. Both sides are compared as CVxRecord pointers, since the list hands out the base
    // type.
    EXPECT_EQ(static_cast<CVxRecord*>(pasted->GetProfil()), to.run->GetProfilList()->GetAt(0));
    EXPECT_FLOAT_EQ(pasted->GetFloat(SOYL_INERTIA), profiled->GetFloat(SOYL_INERTIA));

    // One column appended through a column's group.
    auto one = from.run->Columns()->GetAt(0)->GetChangeView(0, false)->CreateClipboardData();
    ASSERT_TRUE(pasted->GetChangeView(0, false)->PasteFrom(*one));
    EXPECT_EQ(to.run->Columns()->GetCount(), 3);

    const std::vector<std::uint8_t> good =
        dynamic_cast<CSoylOpplTrbjElem*>(from.run->Columns()->GetAt(0))->CreateClipboardData();
    std::vector<std::uint8_t> lowE = good;
    // E (the last float of the row, before the profile kind) below its minimum 100.
    const float e = 99.0f;
    // Eight bytes from the end: four for E and four for the profile kind that closes a general
    // column. This offset would be wrong for a profile column, whose data goes on with the nine
    // profile values. 99 lies just under the limit.
    std::memcpy(lowE.data() + lowE.size() - 8, &e, 4);
    // The profiled column with a second moment Iy of 7.7e31 m4 in its 45x220 profile (the sixth of
    // the nine values closing the data): constants of no section.
    std::vector<std::uint8_t> lyingProfile = profiled->CreateClipboardData();
    const float iy = 7.713e31f;
    std::memcpy(lyingProfile.data() + lyingProfile.size() - 36 + 5 * 4, &iy, 4);
    const std::vector<std::string> before = Names(to.run->Columns());
    const int actions = to.doc.GetUndoList().GetUndoCount();
    const int profiles = to.run->GetProfilList()->GetCount();
    // As with the geometries, the lists with a bad second entry begin with a sound one, so a
    // column put in before the rest was read would show up in the names.
    for (const auto& bytes :
         {WholeList(2, {good}), WholeList(-3, {}), WholeList(1, {good}, 9),
          WholeList(2, {good, lowE}), WholeList(1, {std::vector<std::uint8_t>{1, 2, 3}}),
          WholeList(2, {good, lyingProfile})}) {
        CVxDataObject data;
        data.SetData(Format(kFormatAllTimberColumns), bytes);
        const std::size_t shown = box.Calls().size();
        EXPECT_FALSE(group->PasteFrom(data));
        EXPECT_EQ(box.Calls().size(), shown + 1);
        EXPECT_EQ(Names(to.run->Columns()), before);
        ASSERT_FALSE(box.Calls().empty());
        EXPECT_EQ(box.Calls().back().text, kTextPasteFailed);
    }
    EXPECT_EQ(to.doc.GetUndoList().GetUndoCount(), actions);
    // The lying profile belongs to a column that is refused, so its profile must not stay behind
    // in the project's list. The names of the columns alone would not reveal that.
    EXPECT_EQ(to.run->GetProfilList()->GetCount(), profiles);
    // Alone, through the one-column paste, too.
    EXPECT_FALSE(CSoylOpplTrbjElem::PasteBody(to.run->Columns(), lyingProfile));
    EXPECT_EQ(Names(to.run->Columns()), before);
    EXPECT_EQ(to.run->GetProfilList()->GetCount(), profiles);
}

TEST_F(TimberTreeTest, MaterialAndCombinationsTravelThroughTheirGroups) {
    RunBeam from(kProgramTimber, kSections);
    RunBeam to(kProgramTimber, kSections);
    CVxRecord* material = from.run->GetMaterial();
    ASSERT_NE(material, nullptr);
    material->ChangeInt(4, kUserEdit, nullptr, TREMAT_CLASS);
    auto data = from.run->Materials()->GetChangeView(0, false)->CreateClipboardData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(to.run->Materials()->GetChangeView(0, false)->PasteFrom(*data));
    EXPECT_EQ(to.run->GetMaterial()->GetInt(TREMAT_CLASS), 4);

    CVxRecordList* combinations = from.run->Combinations();
    CVxRecord* c = combinations->AddNew(true, 0, nullptr);
    c->ChangeString("Brudd 1", kUserEdit, nullptr, KOMB_NAME);
    auto one = c->GetChangeView(0, false)->CreateClipboardData();
    ASSERT_NE(one, nullptr);
    // A single combination is pasted here through the group of the list, not of a record, and is
    // added to the empty target.
    ASSERT_TRUE(to.run->Combinations()->GetChangeView(0, false)->PasteFrom(*one));
    ASSERT_EQ(to.run->Combinations()->GetCount(), 1);
    EXPECT_EQ(to.run->Combinations()->GetAt(0)->GetText(KOMB_NAME), "Brudd 1");
    auto all = combinations->GetChangeView(0, false)->CreateClipboardData();
    ASSERT_TRUE(to.run->Combinations()->GetChangeView(0, false)->PasteFrom(*all));
    // Still one, not two: the whole list takes the place of the combination pasted before instead
    // of being appended to it.
    EXPECT_EQ(to.run->Combinations()->GetCount(), 1);
}

// ---- drawing and print ----

TEST_F(TimberTreeTest, RectangularGeometryDrawsOneRectangleAsItsSymbol) {
    RunBeam b(kProgramTimber, kSections);
    CTreGeomKBRec* g = AddGeometry(b, 0, 29, "R");
    CRecordingDrawing drawing;
    // The arguments are a corner, a width and a height, and the symbol extends towards smaller y:
    // from x 100 to 100 + 20 = 120 and from y 50 to 50 - 40 = 10.
    g->DrawSectionSymbol(&drawing, 100, 50, 20, 40);
    ASSERT_EQ(drawing.lines.size(), 1u);
    EXPECT_EQ(drawing.lines[0], "Rectangle 100 50 120 10");
}

// The beam editor's figure (over the program's run record) draws a rectangular timber section's
// symbol through the geometry, on screen and into a printer file alike.
TEST_F(TimberTreeTest, BeamFigureDrawsTheTimberSymbolOnScreenAndInPrint) {
    BeamFigureFixture f({4000}, [] { return std::make_unique<CDidArevezVxRec>(); });
    f.Run()->SetProgramType(kProgramTimber);
    CVxRecord* geometry = f.Run()->Geometries()->CreateRecord(30, TGEOM_TYPE);
    ASSERT_NE(DynamicDowncast<CTreGeom_REKT_KBRec>(geometry), nullptr);
    f.Run()->Geometries()->AddTail(geometry);
    // The type column is set after the record is in the list, as in AddGeometry. No profile is
    // given, and the figure must draw the symbol all the same.
    geometry->SetInt(30, TGEOM_TYPE);
    static_cast<CStavVxElem*>(f.Run()->Members()->GetAt(0))->SetUniformGeometry(geometry, 0);
    ASSERT_EQ(f.Run()->GetSectionType(0), 30);
    // The figure's objects have to be rebuilt after the member got its geometry and before
    // drawing. The check above makes sure that the run reports type 30 for the span, so a missing
    // symbol points at the drawing.
    f.Beam().RebuildObjects();

    CRecordingDrawing screen;
    f.Beam().Draw(&screen);
    // Span 0 (0 to 4000, m 2000, f 1750): the symbol's box is 250 wide and 250 high at y -350.
    const std::string text = screen.Text();
    // The box starts at x 1500, 250 before 1750, and its height goes from y -350 to -350 - 250 =
    // -600. The line break in the searched text ends the last number, so that -6000 would not
    // match.
    EXPECT_NE(text.find("Rectangle 1500 -350 1750 -600\n"), std::string::npos) << text;

    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    f.Beam().Draw(&pf);
    pf.Close();
    int rectangles = 0;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        if (r.code == VXPR_RECTANGLE && r.Float(0) == 1500.0f && r.Float(1) == -350.0f &&
            r.Float(2) == 1750.0f && r.Float(3) == -600.0f)
            ++rectangles;
    // Stricter than the check on screen, which only asks that the rectangle occurs: in the print
    // it must occur exactly once. The coordinates can be compared for equality, as these whole
    // numbers are exact in a float.
    EXPECT_EQ(rectangles, 1);
}

// Print tells by its result whether it wrote anything, 1 for the geometry with a profile and 0 for
// the bare one. Rotation is stored as the choice 1 but is expected in print as the angle 90.
TEST_F(TimberTreeTest, GeometryPrintHasHeadingRotationConstantsAndDrawing) {
    RunBeam b(kProgramTimber, kSections);
    CTreGeomKBRec* g = AddGeometry(b, 1, 29, "Takbjelke");
    g->ChangeInt(1, kUserEdit, nullptr, PROLIBGEOM_ROTATION);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    EXPECT_EQ(g->Print(pf), 1);
    pf.Close();
    const std::vector<std::string> texts = Texts(pf);
    EXPECT_TRUE(HasText(texts, "Treprofil"));
    EXPECT_TRUE(HasText(texts, "Rotert om X-aksen"));
    EXPECT_TRUE(HasText(texts, "90"));
    EXPECT_TRUE(HasText(texts, "Profilets totale høyde"));
    EXPECT_TRUE(HasText(texts, "45x220"));  // the profile named, the geometry named otherwise
    EXPECT_EQ(CountOf(pf, VXPR_BEGIN_FIGURE), 1);

    // A geometry without a profile prints nothing.
    auto* bare = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->CreateRecord(28, 1));
    b.run->Geometries()->AddTail(bare);
    CVxPrintFile none;
    ASSERT_TRUE(none.Open(nullptr, VXPF_MEMORY));
    EXPECT_EQ(bare->Print(none), 0);
}

// The heading of a profile column names the profile, not the column, while a general column is
// named by its own "S2". The second column gets a print file of its own, so texts of the first
// cannot satisfy its checks.
TEST_F(TimberTreeTest, ColumnPrintNamesTheProfileAndTheType) {
    RunBeam b(kProgramTimber, kSections);
    CSoylOpplTrbjElem* column = AddColumn(b, "S1", 1e8f);
    column->ChangeInt(kSoylProfile, kUserEdit, nullptr, SOYL_TYPE);
    ASSERT_EQ(column->SetProfil(dynamic_cast<CProLibProfil*>(b.tableList->GetAt(0))), 1);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    static_cast<CSoylOpplVxElem*>(column)->PrintColumn(pf);
    pf.Close();
    const std::vector<std::string> texts = Texts(pf);
    const std::string profile = column->GetProfil()->GetText(PROFIL_NAME);
    EXPECT_TRUE(HasText(texts, "Søyletverrsnitt av treprofil: " + profile));
    EXPECT_TRUE(HasText(texts, "Treprofil"));  // the type's value text
    EXPECT_TRUE(HasText(texts, "Søylelengde"));
    EXPECT_TRUE(HasText(texts, "E-modul"));

    CSoylOpplTrbjElem* general = AddColumn(b, "S2", 1e8f);
    CVxPrintFile pf2;
    ASSERT_TRUE(pf2.Open(nullptr, VXPF_MEMORY));
    static_cast<CSoylOpplVxElem*>(general)->PrintColumn(pf2);
    pf2.Close();
    EXPECT_TRUE(HasText(Texts(pf2), "Generelt søyletverrsnitt: S2"));
    EXPECT_TRUE(HasText(Texts(pf2), "Generell"));
}

// Under its data a column prints the rotational stiffness the analysis gives the supports on it,
// with the modulus it takes. A general column of 98x98 (Is = 98^4 / 12 = 7.6864e6 mm4), 2400
// mm, ks 0, Es 11000 MPa: the continuous beam takes Es as typed, k = 12 / 4 x 11000 x 7.6864e6
// / 2400 = 105.69e6 Nmm = 105.7 kNm/rad; the timber beam of C24 in service class 3 (kdef 2,
// gamma_M 1.25) reduces it as its own E0,mean: E = 11000 / (3 x 1.25) = 2933 MPa, k = 28.2
// kNm/rad.
TEST_F(TimberTreeTest, ColumnPrintsTheStiffnessItGivesTheSupports) {
    // Both texts follow from one column: 11000 / 3.75 gives 2933 MPa, and the same division takes
    // 105.7 to 28.2 kNm/rad. They are compared as printed, so the rounding, one decimal for the
    // stiffness and none for the modulus, is part of the check.
    struct Case {
        int program;
        const char* spring;
        const char* modulus;
    };
    for (const Case& c :
         {Case{kProgramStatics,
               "Rotasjonsstivhet søylen gir opplegget: k = 12 / (4 - ks) · E · Is / Ls = 105.7 "
               "kNm/rad",
               "med E = Es = 11000 MPa"},
          Case{kProgramTimber,
               "Rotasjonsstivhet søylen gir opplegget: k = 12 / (4 - ks) · E · Is / Ls = 28.2 "
               "kNm/rad",
               "med E = Es · E / E0,mean for bjelkens materiale = 2933 MPa (samme reduksjon som "
               "bjelken)"}}) {
        RunBeam b(c.program, kSections);
        // The base type is enough for both programs, which is why AddColumn with its cast to the
        // timber column is not used here.
        auto* column = DynamicDowncast<CSoylOpplVxElem>(b.run->Columns()->AddNew(true, 0, nullptr));
        ASSERT_NE(column, nullptr);
        column->ChangeFloat(98.0f * 98.0f * 98.0f * 98.0f / 12.0f, kUserEdit, nullptr,
                            SOYL_INERTIA);
        column->ChangeFloat(2400, kUserEdit, nullptr, SOYL_LENGTH);
        column->ChangeFloat(0, kUserEdit, nullptr, SOYL_KS);
        column->ChangeFloat(11000, kUserEdit, nullptr, SOYL_E);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        column->PrintColumn(pf);
        pf.Close();
        const std::vector<std::string> texts = Texts(pf);
        EXPECT_TRUE(HasText(texts, c.spring)) << c.program;
        EXPECT_TRUE(HasText(texts, c.modulus)) << c.program;
    }
}

TEST_F(TimberTreeTest, SpanTableHasTheLateralLengthOnlyInTheTimberModel) {
    for (int type : {kProgramTimber, kProgramStatics}) {
        RunBeam b(type, kSections);
        b.AddSpan(4000);
        // Set in both models, and different from the span's 4000. In the statics model the value
        // is thus present in the record while its column must still be left out of the table.
        b.Span(0)->ChangeFloat(3500, kUserEdit, nullptr, TRESTAV_LENGTH_LT);
        // Printed as the report prints it, through the continuous beam's node list.
        auto* nodes = dynamic_cast<CKnuteOpplKBList*>(b.run->GetList(kListNodes));
        ASSERT_NE(nodes, nullptr);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        nodes->PrintMainGeometry(pf);
        pf.Close();
        const std::vector<std::string> texts = Texts(pf);
        EXPECT_TRUE(HasText(texts, "Hovedgeometri")) << type;
        // The column's header "Llt" (its explanation "Vippelengde" goes to the reports that
        // print explanations).
        EXPECT_EQ(HasText(texts, "Llt"), type == kProgramTimber) << type;
        EXPECT_TRUE(HasText(texts, "4000")) << type;
    }
}

}  // namespace
