// The timber beam's run record: the two models and their factories, the input-limit table, the
// validation of the material against the spans' profiles, the annex hand-over, the standard
// texts, the data groups, the clipboard formats, the design operations over the spans and a
// save and reopen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/clipboard.h"
#include "platform/strings.h"
#include "programs/beamcalc/engine/AppAdmKTreTverr.h"
#include "programs/beamcalc/engine/DidArevezStavElem.h"
#include "programs/beamcalc/engine/KnuteOpplTreBjeList.h"
#include "programs/beamcalc/engine/KombRodOvoviList.h"
#include "programs/beamcalc/engine/LasterTreBjeList.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/RodOvoviMaterList.h"
#include "programs/beamcalc/engine/StatikkTreStavKB.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "programs/beamcalc/engine/tests/beam_test_model.h"
#include "statics/AppAdmKBStav.h"
#include "statics/GenMatKBRec.h"
#include "statics/JevnLastKBRec.h"
#include "statics/SoyleGeomKBList.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TverrGeomKBList.h"
#include "statics/VxTverrElem.h"
#include "timber/ProLibProfil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreGeomVxRec.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMatEUHardRec.h"
#include "timber/TreMatEUKonstrRec.h"
#include "timber/TreMatEULimtreRec.h"
#include "timber/TreMaterVxList.h"

namespace {

// The flag set these tests use for an edit that comes from a control. The annex test depends on
// it: with these flags, a change of the run record's annex reaches the first material, and with
// VXC_AFTER alone it does not.
constexpr std::uint32_t kUserEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;

// Compares the runtime class by identity, so an object of a derived class does not match its base.
// That is what lets the factory tests tell a CVxRecordList from a class derived from it. Null
// gives false, so a factory that makes nothing fails the expectation instead of crashing the test.
bool IsClass(const CObject* object, const CRuntimeClass* cls) {
    return object != nullptr && object->GetRuntimeClass() == cls;
}

// Binary mode keeps line-end translation from altering the bytes. The braces select the vector's
// iterator-range constructor. A file that cannot be opened gives an empty vector and no error, so
// a caller that compares two files has to check the size as well.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// ---- the two models ----

TEST_F(RunRecordTest, StaticsModelKeepsTheContinuousBeamsClassesAndSectionTypeZero) {
    RunBeam b(kProgramStatics);
    CDidArevezVxRec* run = b.run;
    EXPECT_EQ(run->IsDesignProgram(), 0);
    EXPECT_TRUE(IsClass(run->GetList(kListCalcSettings)->GetHead(), RUNTIME_CLASS(CStaBjeBerRec)));
    EXPECT_TRUE(IsClass(run->GetMaterial(), RUNTIME_CLASS(CGenMatKBRec)));
    EXPECT_TRUE(IsClass(b.AddSpan(3000.0f), RUNTIME_CLASS(CStavVxElem)));
    // Every kind of material and every section type is the continuous beam's.
    std::unique_ptr<CVxRecord> material(run->Materials()->CreateRecord(2, TREMAT_KIND));
    // Kind 2 makes a glulam material in the timber model and type 28 is one of its section types.
    // Here both fall back to the general classes. The created records are owned by the
    // unique_ptrs, which delete them when the test ends.
    EXPECT_TRUE(IsClass(material.get(), RUNTIME_CLASS(CGenMatKBRec)));
    std::unique_ptr<CVxRecord> geometry(run->Geometries()->CreateRecord(28, TGEOM_TYPE));
    EXPECT_TRUE(IsClass(geometry.get(), RUNTIME_CLASS(CTGeomKBRec)));
    const std::vector<SectionTypeChoice> types = run->GetSectionTypeChoices();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].type, 0);
    EXPECT_EQ(LoadString(types[0].textId), "Generell");
    // The continuous beam's clipboard formats, no timber data groups.
    EXPECT_EQ(run->GetGeometryListFormat(), Clipboard().RegisterFormat(kFormatAllSections));
    EXPECT_EQ(run->GetColumnGeometryListFormat(), Clipboard().RegisterFormat(kFormatAllColumns));
    EXPECT_EQ(run->GetGeometryFormats(),
              (std::vector<unsigned>{Clipboard().RegisterFormat(kFormatAllSections),
                                     Clipboard().RegisterFormat(kFormatOneSection)}));
    // These three groups do have views in the timber model, so an empty answer here shows that the
    // timber table is not consulted for the statics program.
    for (int group : {0, 5, 6}) EXPECT_FALSE(run->GetDataGroupViews(group).has_value()) << group;
}

TEST_F(RunRecordTest, TimberModelMakesMaterialsByKindAndTimberSpans) {
    RunBeam b(kProgramTimber);
    CDidArevezVxRec* run = b.run;
    EXPECT_EQ(run->IsDesignProgram(), 1);
    // Kinds 0, 1 and 2 each have a class of their own. The kinds 7 and -1 stand for values outside
    // that range, above and below it, and must give structural timber as kind 0 does, not null.
    const struct {
        int kind;
        const CRuntimeClass* cls;
    } materials[] = {
        {0, RUNTIME_CLASS(CTreMatEUKonstrRec)},  {1, RUNTIME_CLASS(CTreMatEUHardRec)},
        {2, RUNTIME_CLASS(CTreMatEULimtreRec)},  {7, RUNTIME_CLASS(CTreMatEUKonstrRec)},
        {-1, RUNTIME_CLASS(CTreMatEUKonstrRec)},
    };
    for (const auto& m : materials) {
        std::unique_ptr<CVxRecord> made(run->Materials()->CreateRecord(m.kind, TREMAT_KIND));
        EXPECT_TRUE(IsClass(made.get(), m.cls)) << m.kind;
    }
    EXPECT_TRUE(IsClass(run->GetMaterial(), RUNTIME_CLASS(CTreMatEUKonstrRec)));
    EXPECT_TRUE(
        IsClass(run->GetList(kListCalcSettings)->GetHead(), RUNTIME_CLASS(CRodOvoviBerRec)));
    CStavVxElem* span = b.AddSpan(3000.0f);
    EXPECT_TRUE(IsClass(span, RUNTIME_CLASS(CDidArevezStavElem)));
    EXPECT_NE(DynamicDowncast<CStatikkTreStavKB>(span->GetStatikkObject()), nullptr);
    // Section type 0 still makes the general geometry record in the timber model, although 0 is
    // not among the types offered to the user below.
    std::unique_ptr<CVxRecord> general(run->Geometries()->CreateRecord(0, TGEOM_TYPE));
    EXPECT_TRUE(IsClass(general.get(), RUNTIME_CLASS(CTGeomKBRec)));
    const std::vector<SectionTypeChoice> types = run->GetSectionTypeChoices();
    const std::vector<std::pair<int, std::string>> expected = {{28, "Tretverrsnitt"},
                                                               {29, "Rektangulært tverrsnitt"},
                                                               {30, "Limtre"},
                                                               {31, "Finerbjelke"}};
    // The loop compares by position, so the order of the choices counts as well as their content.
    // The size is asserted first because a shorter expected list would be read past its end.
    ASSERT_EQ(types.size(), expected.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].type, expected[i].first);
        EXPECT_EQ(LoadString(types[i].textId), expected[i].second);
    }
}

// The statics model (type 0) and the timber model (type 4) make the same list for every list
// type, the timber program's own lists included, and the same administrators.
TEST_F(RunRecordTest, ListAndAdministratorFactoriesDoNotAskTheProgramType) {
    const struct {
        int list;
        const CRuntimeClass* cls;
    } lists[] = {
        {kListMaterials, RUNTIME_CLASS(CRodOvoviMaterList)},
        {kListNodes, RUNTIME_CLASS(CKnuteOpplTreBjeList)},
        {kListLoadCases, RUNTIME_CLASS(CLasterTreBjeList)},
        {kListCombinations, RUNTIME_CLASS(CKombRodOvoviList)},
        {kListGeometries, RUNTIME_CLASS(CTreGeomKBList)},
        {kListSectionChecks, RUNTIME_CLASS(CVxRecordList)},
        {kListMemberSummary, RUNTIME_CLASS(CVxRecordList)},
        {kListSectionSummary, RUNTIME_CLASS(CVxRecordList)},
        {791, RUNTIME_CLASS(CVxRecordList)},
        {792, RUNTIME_CLASS(CVxRecordList)},
        {793, RUNTIME_CLASS(CVxRecordList)},
        {kListUsedProfiles, RUNTIME_CLASS(CVxRecordList)},
    };
    RunBeam statics(kProgramStatics);
    RunBeam timber(kProgramTimber);
    // Guards the comparison below: if both beams had the same program type, equal lists would
    // prove nothing about the factories.
    ASSERT_EQ(statics.run->GetProgramType(), int{kProgramStatics});
    ASSERT_EQ(timber.run->GetProgramType(), int{kProgramTimber});
    for (const auto& l : lists) {
        // A list from CreateSubList is owned by the test here, so it goes into a unique_ptr. Two
        // separate expectations, each with the model in its message, show which of the two
        // programs got the wrong class.
        std::unique_ptr<CVxRecordList> a(statics.run->CreateSubList(l.list));
        std::unique_ptr<CVxRecordList> b(timber.run->CreateSubList(l.list));
        EXPECT_TRUE(IsClass(a.get(), l.cls)) << "statics model, list " << l.list;
        EXPECT_TRUE(IsClass(b.get(), l.cls)) << "timber model, list " << l.list;
    }
    for (RunBeam* b : {&statics, &timber}) {
        // The administrator comes back in a temporary smart pointer. It lives until the whole
        // expression has been evaluated, so the raw pointer is valid inside IsClass but must not
        // be kept for later.
        EXPECT_TRUE(IsClass(b->run->CreateAdministrator(kListSectionPoints).get(),
                            RUNTIME_CLASS(CAppAdmKTreTverr)))
            << b->run->GetProgramType();
        EXPECT_TRUE(
            IsClass(b->run->CreateAdministrator(kListMembers).get(), RUNTIME_CLASS(CAppAdmKBStav)))
            << b->run->GetProgramType();
    }
}

TEST_F(RunRecordTest, AnotherProgramTypeTakesTheTimberFactoriesButNoChoicesOrFormats) {
    // Type 2 is neither the statics nor the timber program. It counts as a design program and gets
    // a timber material, but the choices and formats have no fallback: the lists are empty and the
    // format numbers are 0, which a caller must take as no format.
    RunBeam b(2);
    EXPECT_EQ(b.run->IsDesignProgram(), 1);
    EXPECT_TRUE(IsClass(b.run->GetMaterial(), RUNTIME_CLASS(CTreMatEUKonstrRec)));
    EXPECT_TRUE(b.run->GetSectionTypeChoices().empty());
    EXPECT_EQ(b.run->GetGeometryListFormat(), 0u);
    EXPECT_EQ(b.run->GetColumnGeometryListFormat(), 0u);
    EXPECT_TRUE(b.run->GetGeometryFormats().empty());
}

// ---- the input-limit table ----

struct Limits {
    // One expected row of a column dictionary. Flags and mask are compared exactly, so a flag
    // added to a column makes its row fail even if the limits are unchanged.
    int column;
    std::uint16_t flags;
    std::uint16_t mask;
    // Null leaves the column's format unchecked.
    const char* format;
    // The default is held as a float for integer columns too and is cast back for the comparison.
    // The ranges are two separate pairs: the first material's column 6, for example, is declared
    // from 0.1 to 100 but accepts 1.1 to 1.5 from the user.
    float def, min, max, userMin, userMax;
};

// Declares the record's columns detached (so no run record adds anything), then has the run
// record declare the record types in order, as the record classes' levels do in a document.
void ExpectLimits(CDidArevezVxRec* run, CVxRecord& record, std::initializer_list<int> types,
                  std::initializer_list<Limits> rows, const std::string& name) {
    // The dictionary starts from the record's class, and the exchange object writes the declared
    // columns into it. The record's own columns must come before the run record's, which set
    // limits and formats on top of them.
    CVxRecordInfo info(record.GetRuntimeClass());
    CVxDataExchange dx(&info, &record);
    record.DeclareColumns(dx);
    for (int type : types) run->DeclareTypeColumns(dx, &record, type);
    for (const Limits& l : rows) {
        const std::string what = name + " column " + std::to_string(l.column);
        const CVxColInfo* c = info.GetColInfo(l.column);
        // In a helper, a failed ASSERT returns from the helper alone. The remaining rows of this
        // record are skipped, but the calling test goes on to its next record.
        ASSERT_NE(c, nullptr) << what;
        EXPECT_EQ(c->m_flags, l.flags) << what;
        EXPECT_EQ(c->m_statusMask, l.mask) << what;
        if (l.format != nullptr) {
            EXPECT_EQ(c->GetFormat(), l.format) << what;
        }
        // Integer columns are checked for their default and nothing more. The four range values in
        // such a row are not compared, so changing them there has no effect on the test.
        if (c->m_type == VXCOL_INT) {
            EXPECT_EQ(c->GetIntStoredDefault(), static_cast<std::int32_t>(l.def)) << what;
            continue;
        }
        EXPECT_FLOAT_EQ(c->GetFloatStoredDefault(), l.def) << what;
        EXPECT_FLOAT_EQ(c->GetFloatDeclaredMin(), l.min) << what;
        EXPECT_FLOAT_EQ(c->GetFloatDeclaredMax(), l.max) << what;
        EXPECT_FLOAT_EQ(c->GetFloatUserMin(), l.userMin) << what;
        EXPECT_FLOAT_EQ(c->GetFloatUserMax(), l.userMax) << what;
    }
}

TEST_F(RunRecordTest, InputLimitsOfMaterialsLoadsAndCheckInputs) {
    RunBeam b(kProgramTimber);
    CTreMatEUKonstrRec material;
    ExpectLimits(b.run, material, {742, 746, 747},
                 {{3, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, nullptr, 0, 0, 0, 0, 0},
                  {4, 1, 0, nullptr, 0, 0, 0, 0, 0},
                  {5, 1, 0, nullptr, 2, 0, 0, 0, 0},
                  {6, 31, 0, "%.2f", 1.25f, 0.1f, 100, 1.1f, 1.5f},
                  {7, 31, 0, "%.2f", 1.1f, 0.1f, 100, 1.0f, 1.1f},
                  {8, 0, 0, "%.2f", 0, 0, 0, 0, 0},
                  {13, 0, 0, "%.2f", 0, 0, 0, 0, 0},
                  {14, 0, 0, "%.0f", 0, 0, 0, 0, 0},
                  {18, 0, 0, "%.0f", 0, 0, 0, 0, 0},
                  {20, 31, 0, "%.2f", 1.0f, 0.1f, 100, 1.0f, 1.1f},
                  {21, 0, 0, "%.0f", 0, 0, 0, 0, 0}},
                 "material");
    CJevnLastKBRec load;
    // Loads have no declared range, just the user range: the minimum and maximum stay 0 while the
    // user pair is -9000 to 9000. The section check forces below follow the same pattern with
    // -100000 to 100000.
    ExpectLimits(
        b.run, load, {kListSingleLoads},
        {{6, 24, 0, "%.2f", 0, 0, 0, -9000, 9000}, {7, 24, 0, "%.2f", 0, 0, 0, -9000, 9000}},
        "single load");
    CTreKapTverrRec section;
    ExpectLimits(b.run, section, {790},
                 {{3, 24, 0, "%.1f", 0, 0, 0, -100000, 100000},
                  {7, 24, 0, "%.1f", 0, 0, 0, -100000, 100000}},
                 "section check input");
    CTreKapStavRec member;
    ExpectLimits(b.run, member, {791},
                 {{3, 1, 0, nullptr, 0, 0, 0, 0, 0},
                  {4, 31, 0, "%.2f", 1.0f, 0.05f, 5.0f, 0.2f, 2.0f},
                  {5, 25, 0, "%.0f", 0, 0, 0, -1000, 1000}},
                 "member check input");
}

TEST_F(RunRecordTest, ResultColumnsWaitForTheTimberDesign) {
    RunBeam b(kProgramTimber);
    CTreEuroTverrResult section;
    // The result columns carry status mask 8 and no limits at all, since they are calculated and
    // not typed in. The end of this test shows what the mask does when the document's status flags
    // change.
    ExpectLimits(b.run, section, {792, 794},
                 {{7, 0x400, 8, "%.2f", 0, 0, 0, 0, 0},
                  {14, 0x400, 8, "%.2f", 0, 0, 0, 0, 0},
                  {15, 0x400, 8, "%.2f", 0, 0, 0, 0, 0},
                  {25, 0x400, 8, "%.2f", 0, 0, 0, 0, 0},
                  {26, 0x400, 8, "%.2f", 0, 0, 0, 0, 0}},
                 "section result");
    CTreEuroStavResult member;
    ExpectLimits(b.run, member, {793, 795},
                 {{1, 0, 8, "%.1f", 0, 0, 0, 0, 0},
                  {6, 0, 8, "%.0f", 0, 0, 0, 0, 0},
                  {12, 0, 8, "%.2f", 0, 0, 0, 0, 0},
                  {16, 0x400, 8, "%.2f", 0, 0, 0, 0, 0},
                  {23, 0x400, 8, "%.2f", 0, 0, 0, 0, 0},
                  {24, 0x400, 8, "%.2f", 0, 0, 0, 0, 0},
                  {28, 0, 8, "%.2f", 0, 0, 0, 0, 0},
                  {29, 0, 8, "%.1f", 0, 0, 0, 0, 0},
                  {32, 0, 8, "%.1f", 0, 0, 0, 0, 0},
                  {34, 0x400, 8, "%.2f", 0, 0, 0, 0, 0}},
                 "member result");
    // Without the design bit a result reads as not available.
    b.doc.SetStatusFlags(2 | 4);
    auto* summary = static_cast<CStatikkTreStavKB*>(b.AddSpan(3000.0f)->GetStatikkObject());
    ASSERT_NE(summary->GetSummary(), nullptr);
    // The value is stored while the design bit is off, so the column is unavailable because of the
    // status and not because it is empty. The flags 2 | 4 make 6, which shares no bit with mask 8;
    // adding 8 makes 14, and the same record becomes readable without being written again.
    summary->GetSummary()->SetFloat(0.5f, STAVRES_LATERAL);
    EXPECT_FALSE(summary->GetSummary()->IsColumnAvailable(STAVRES_LATERAL));
    b.doc.SetStatusFlags(2 | 4 | 8);
    EXPECT_TRUE(summary->GetSummary()->IsColumnAvailable(STAVRES_LATERAL));
}

TEST_F(RunRecordTest, NewStructuralTimberMaterialAndItsLimits) {
    RunBeam b(kProgramTimber);
    auto* material = DynamicDowncast<CTreMatEUKonstrRec>(b.run->GetMaterial());
    ASSERT_NE(material, nullptr);
    // The dictionary as the material declares it inside the document.
    CVxRecordInfo info(material->GetRuntimeClass());
    // Unlike ExpectLimits, this does not call DeclareTypeColumns. The material sits in the
    // document, so its own declaration has to bring in the run record's limits.
    CVxDataExchange dx(&info, material);
    material->DeclareColumns(dx);
    // A record outside the document, filled from the dictionary's defaults, so the values below
    // come from the declaration and not from what the document's material happens to hold.
    CTreMatEUKonstrRec fresh;
    info.WriteDefaults(&fresh);
    EXPECT_EQ(fresh.GetInt(TREMAT_KIND), 0);
    EXPECT_EQ(fresh.GetInt(TREMAT_SERVICE), 2);
    EXPECT_FLOAT_EQ(fresh.GetFloat(TREMAT_GAMMA_M), 1.25f);
    EXPECT_FLOAT_EQ(fresh.GetFloat(TREMAT_GAMMA_FACTOR), 1.1f);
    EXPECT_FLOAT_EQ(fresh.GetFloat(TREMAT_STRENGTH_FACTOR), 1.0f);
    const CVxColInfo* gamma = info.GetColInfo(TREMAT_GAMMA_M);
    ASSERT_NE(gamma, nullptr);
    EXPECT_FLOAT_EQ(gamma->GetFloatDeclaredMax(), 100.0f);
    // The user maximum 1.5 is in force instead of the hard maximum.
    const struct {
        // Both ends of the user range are valid: 1.1 and 1.5 pass. The values 1.09 and 1.6 fail
        // although they lie well inside the declared range of 0.1 to 100.
        float value;
        bool valid;
    } cases[] = {{1.6f, false}, {1.5f, true}, {1.25f, true}, {1.1f, true}, {1.09f, false}};
    for (const auto& c : cases) EXPECT_EQ(gamma->IsFloatValid(c.value), c.valid) << c.value;
}

TEST_F(RunRecordTest, MemberCheckInputTakesZgBetweenMinusAndPlus1000) {
    RunBeam b(kProgramTimber);
    CTreKapStavRec input;
    CVxRecordInfo info(input.GetRuntimeClass());
    CVxDataExchange dx(&info, &input);
    input.DeclareColumns(dx);
    // This input record is not in a document, so the run record has to be asked for its limits
    // explicitly. Without this call the dictionary would lack the range tested below, whose two
    // ends are valid.
    b.run->DeclareTypeColumns(dx, &input, 791);
    const CVxColInfo* zg = info.GetColInfo(KAPSTAV_Z);
    ASSERT_NE(zg, nullptr);
    const struct {
        float value;
        bool valid;
    } cases[] = {{-1000.0f, true}, {1000.0f, true}, {1001.0f, false}, {-1001.0f, false}};
    for (const auto& c : cases) EXPECT_EQ(zg->IsFloatValid(c.value), c.valid) << c.value;
}

// ---- validation ----

TEST_F(RunRecordTest, GlulamSectionsWithStructuralTimberFailInSpanOrder) {
    RunBeam b(kProgramTimber, {{0.315, 0.115}}, true);
    CTreGeomVxRec* geometry = b.AddTimberGeometry();
    // Both spans share one geometry. The two messages expected later therefore show that the check
    // reports per span and not per geometry.
    for (int i = 0; i < 2; ++i) b.AddSpan(4000.0f)->SetUniformGeometry(geometry, 0);
    ASSERT_EQ(geometry->GetProfilTableKind() >= 0, true);

    // Mode 0: the continuous beam's messages first, then one 22411 per span.
    const int beamAnswer = b.run->CStatBjelkVxRec::Validate(kCheckAll, 0);
    // The qualified call above ran the base class's checks alone, so this is the number of
    // messages that do not concern timber.
    const std::size_t beamShown = box.Calls().size();
    EXPECT_EQ(b.run->Validate(kCheckAll, 0), 0);
    const std::vector<std::string> texts = ShownTexts();
    // The base checks have now run twice, once directly and once inside the timber validation, and
    // two material messages follow. If the base showed 1 message, there would be 4 texts, with the
    // material messages at positions 2 and 3. It is an ASSERT because the next line indexes from
    // the end.
    ASSERT_EQ(texts.size(), 2 * beamShown + 2);
    EXPECT_EQ(texts[texts.size() - 2], LoadString(22411));
    EXPECT_EQ(texts.back(), LoadString(22411));
    EXPECT_EQ(box.Calls().back().type & MB_ICONMASK, unsigned{MB_ICONSTOP});

    // Mode 2 does not test the material; mode 11 does, quietly.
    const std::size_t shown = box.Calls().size();
    EXPECT_EQ(b.run->Validate(kCheckInput, 0), b.run->CStatBjelkVxRec::Validate(kCheckInput, 0));
    EXPECT_EQ(b.run->Validate(kCheckMaterials, 0), 0);
    // The count has not moved across both calls, so the material check reports its failure through
    // the return value 0 alone. A caller that wants the user told must use the full check.
    EXPECT_EQ(box.Calls().size(), shown);

    // A glulam material suits the sections.
    b.run->GetMaterial()->ChangeRecordType(2, TREMAT_KIND);
    // The material is fetched again because an object cannot change its C++ class: the type change
    // puts another record in its place, and a pointer taken before it must not be used afterwards.
    EXPECT_TRUE(IsClass(b.run->GetMaterial(), RUNTIME_CLASS(CTreMatEULimtreRec)));
    EXPECT_EQ(b.run->Validate(kCheckMaterials, 0), 1);
    EXPECT_EQ(b.run->Validate(kCheckAll, 0), beamAnswer);
}

TEST_F(RunRecordTest, SawnSectionsWithGlulamMaterialAndSpansWithoutProfile) {
    RunBeam b(kProgramTimber);
    CTreGeomVxRec* sawn = b.AddTimberGeometry();
    // A geometry without a profile, added to the run record's list by hand. It has no profile
    // table to compare with the material, so its span passes the material check.
    auto* bare = new CTreGeomVxRec;
    b.run->Geometries()->AddTail(bare);
    b.AddSpan(3000.0f)->SetUniformGeometry(bare, 0);
    EXPECT_EQ(b.run->Validate(kCheckMaterials, 0), 1);
    b.AddSpan(3000.0f)->SetUniformGeometry(sawn, 0);
    EXPECT_EQ(b.run->Validate(kCheckMaterials, 0), 1);
    b.run->GetMaterial()->ChangeRecordType(2, TREMAT_KIND);
    // One unsuitable span is enough to fail the check. The first span has no profile and passes,
    // and the loop over the spans must still reach the second, whose sawn section does not go with
    // glulam.
    EXPECT_EQ(b.run->Validate(kCheckMaterials, 0), 0);
    // The return value is left out on purpose: the point here is the text, 22412, which is the
    // counterpart of the 22411 shown for glulam sections with structural timber.
    b.run->Validate(kCheckAll, 0);
    EXPECT_EQ(ShownTexts().back(), LoadString(22412));
    // Without a material the check is skipped.
    b.run->Materials()->RemoveAll();
    EXPECT_EQ(b.run->GetMaterial(), nullptr);
    // With no material to compare, the answer is the base class's own, so the timber part neither
    // fails nor dereferences the null material.
    EXPECT_EQ(b.run->Validate(kCheckMaterials, 0),
              b.run->CStatBjelkVxRec::Validate(kCheckMaterials, 0));
}

TEST_F(RunRecordTest, SectionTypeOfASpanIsItsGeometrysAtTheStart) {
    RunBeam b(kProgramTimber);
    CTreGeomVxRec* geometry = b.AddTimberGeometry();
    geometry->SetInt(30, TGEOM_TYPE);
    b.AddSpan(3000.0f)->SetUniformGeometry(geometry, 0);
    EXPECT_EQ(b.run->GetSectionType(0), 30);
    // An index past the last span or below zero gives 0 and no error. Type 0 is also the general
    // section type, so a caller cannot tell the two cases apart from this value.
    EXPECT_EQ(b.run->GetSectionType(1), 0);
    EXPECT_EQ(b.run->GetSectionType(-1), 0);
}

// ---- the annex ----

TEST_F(RunRecordTest, AnnexChangeIsHandedToTheFirstMaterialOnly) {
    RunBeam b(kProgramTimber);
    auto* first = DynamicDowncast<CTreMatEuroRec>(b.run->GetMaterial());
    ASSERT_NE(first, nullptr);
    // A second material of the same timber family, which the cast relies on. It is there to show
    // who is not told: it keeps annex 1 when the first one changes to 0.
    auto* second = static_cast<CTreMatEuroRec*>(b.run->Materials()->AddNew(true, 0, nullptr));
    // The starting annex must be 1, or the change to 0 below would be no change and the test would
    // pass without any hand-over.
    ASSERT_EQ(b.run->GetNationalAnnex(), 1);
    EXPECT_EQ(first->GetInt(TREMAT_ANNEX), 1);
    EXPECT_FLOAT_EQ(first->GetFloat(TREMAT_GAMMA_M), 1.25f);  // Norwegian annex, solid timber

    CVxUndoList& undo = b.doc.GetUndoList();
    // The edit with user flags is made inside an undo action, as an edit in the program would be.
    // The calls with other flags further down run without one.
    undo.BeginAction(27446);
    b.run->ChangeNationalAnnex(0, kUserEdit);
    undo.EndAction();
    EXPECT_EQ(b.run->GetNationalAnnex(), 0);
    EXPECT_EQ(first->GetInt(TREMAT_ANNEX), 0);
    // The new annex passes from the run record to the first material, which then sets its own
    // partial factor: 1.25 becomes 1.3. Nobody writes the factor directly.
    EXPECT_FLOAT_EQ(first->GetFloat(TREMAT_GAMMA_M), 1.3f);  // EN 1995-1-1 Table 2.3
    EXPECT_EQ(second->GetInt(TREMAT_ANNEX), 1);
    // Flags 0: the material is told directly.
    b.run->ChangeNationalAnnex(1, 0);
    EXPECT_EQ(first->GetInt(TREMAT_ANNEX), 1);
    // A write without the user flags leaves the material alone.
    b.run->ChangeNationalAnnex(0, VXC_AFTER);
    // The material keeps the 1 it got from the call before, so a write with VXC_AFTER alone leaves
    // it out of step with the annex just asked for.
    EXPECT_EQ(first->GetInt(TREMAT_ANNEX), 1);
    // Without materials nothing is handed over.
    b.run->Materials()->RemoveAll();
    // Both routes to the material, by user flags and by flags 0, are tried with an empty list.
    // Neither may depend on a material, and the annex itself must still end at the last value
    // given.
    b.run->ChangeNationalAnnex(1, kUserEdit);
    b.run->ChangeNationalAnnex(0, 0);
    EXPECT_EQ(b.run->GetNationalAnnex(), 0);
}

TEST_F(RunRecordTest, StandardDescriptionFollowsTheAnnex) {
    RunBeam b(kProgramTimber);
    const struct {
        int annex;
        const char* text;
    } cases[] = {
        {0, "EN 1990 og EN 1995 uten nasjonale valg."},
        {1, "Norsk Standard NS-EN 1990 og NS-EN 1995 med norske nasjonale tillegg."},
        {2, "Svensk Standard SS-EN 1990 og SS-EN 1995 med svenske nasjonale tillegg."},
    };
    for (const auto& c : cases) {
        b.run->ChangeNationalAnnex(c.annex, 0);
        EXPECT_EQ(b.run->GetStandardDescription(), c.text) << c.annex;
    }
    // The statics model has the continuous beam's description.
    RunBeam s(kProgramStatics);
    // Annex 0 has a timber text of its own in the table above. The statics model must not pick it
    // up but pass on the base class's text.
    s.run->ChangeNationalAnnex(0, 0);
    EXPECT_EQ(s.run->GetStandardDescription(), s.run->CStatBjelkVxRec::GetStandardDescription());
}

// ---- data groups ----

TEST_F(RunRecordTest, TimberDataGroupsAndTheAlwaysFinishedGroup) {
    RunBeam b(kProgramTimber);
    const struct {
        int group;
        const char* form;
        std::uint32_t groupFlags, treeFlags;
        const char* detail;
        std::uint32_t detailFlags;
        bool onlyWhenCreated;
    } cases[] = {
        {0, "CKnuteOpplTreBjeAlfaView", 2, 0, "CKnuteOpplKBGrafFrame", 0x3F, true},
        {5, "CTResTreBjeSnittView", 0, 2, "CRodOvoviResultGrafFrame", 0x3F, false},
        {6, "CEmptyView", 2, 0, "CEmptyView", 0, false},
        {9, "CEmptyView", 2, 0, "CEmptyView", 0, false},
    };
    for (const auto& c : cases) {
        const std::optional<DataGroupViews> views = b.run->GetDataGroupViews(c.group);
        // The views are read through the optional just below, which is not allowed when it is
        // empty, so a missing group has to end the test here.
        ASSERT_TRUE(views.has_value()) << c.group;
        // The views hold C strings. EXPECT_STREQ compares their characters, where EXPECT_EQ would
        // compare addresses.
        EXPECT_STREQ(views->formView, c.form) << c.group;
        EXPECT_EQ(views->groupFlags, c.groupFlags) << c.group;
        EXPECT_EQ(views->treeFlags, c.treeFlags) << c.group;
        EXPECT_STREQ(views->detailView, c.detail) << c.group;
        EXPECT_EQ(views->detailFlags, c.detailFlags) << c.group;
        EXPECT_EQ(views->onlyWhenCreated, c.onlyWhenCreated) << c.group;
    }
    for (int group : {1, 2, 3, 4, -1})
        EXPECT_FALSE(b.run->GetDataGroupViews(group).has_value()) << group;
    // Asking for a change view makes a node that the test is responsible for; both beams detach
    // theirs at the end. Group 6 must report status 1, while group 2 gets whatever the base class
    // answers.
    CVxChangeView* six = b.run->GetChangeView(6, false);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(b.run->GetNodeStatus(six), 1);
    CVxChangeView* two = b.run->GetChangeView(2, false);
    EXPECT_EQ(b.run->GetNodeStatus(two), b.run->CStatBjelkVxRec::GetNodeStatus(two));

    RunBeam s(kProgramStatics);
    CVxChangeView* statics = s.run->GetChangeView(6, false);
    EXPECT_EQ(s.run->GetNodeStatus(statics), s.run->CStatBjelkVxRec::GetNodeStatus(statics));
    // The nodes belong to the tree, which the test plays.
    b.run->DetachAllChangeViews(true);
    s.run->DetachAllChangeViews(true);
}

// ---- clipboard ----

TEST_F(RunRecordTest, GeometryClipboardDataPrefersTheAllFormat) {
    CMemoryClipboard clip;
    // The memory clipboard replaces the current one before the beam is made, so that formats
    // registered by the test and by the run record come from the same object. It is a local
    // variable: the previous clipboard must be put back before the test returns. An ASSERT between
    // here and that line could leave the program pointing at a destroyed object.
    CVxClipboard* previous = SetClipboard(&clip);
    RunBeam b(kProgramTimber);
    const unsigned allSections = clip.RegisterFormat(kFormatAllProfileSections);
    const unsigned oneSection = clip.RegisterFormat(kFormatOneProfileSection);
    EXPECT_EQ(b.run->GetGeometryListFormat(), allSections);
    EXPECT_EQ(b.run->GetGeometryFormats(), (std::vector<unsigned>{allSections, oneSection}));
    EXPECT_EQ(b.run->GetColumnGeometryListFormat(), clip.RegisterFormat(kFormatAllTimberColumns));
    EXPECT_EQ(b.run->GetColumnGeometryFormats(),
              (std::vector<unsigned>{clip.RegisterFormat(kFormatAllTimberColumns),
                                     clip.RegisterFormat(kFormatOneTimberColumn)}));

    // The -1 shows that the flag is left untouched when there is no data. It becomes 0 when a
    // single section is found, then 1 when the whole list is there, even though the single
    // section's data is still on the clipboard.
    int all = -1;
    EXPECT_FALSE(b.run->GetGeometryClipboardData(&all).has_value());
    EXPECT_EQ(all, -1);
    clip.SetData(oneSection, {1, 2});
    EXPECT_EQ(b.run->GetGeometryClipboardData(&all), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(all, 0);
    clip.SetData(allSections, {3});
    EXPECT_EQ(b.run->GetGeometryClipboardData(&all), (std::vector<std::uint8_t>{3}));
    EXPECT_EQ(all, 1);
    // The column geometries have formats of their own.
    EXPECT_FALSE(b.run->GetColumnGeometryClipboardData(&all).has_value());
    // The flag still holds 1 from the section data, so the 0 below proves that this call wrote it.
    clip.SetData(clip.RegisterFormat(kFormatOneTimberColumn), {4});
    EXPECT_EQ(b.run->GetColumnGeometryClipboardData(&all), (std::vector<std::uint8_t>{4}));
    EXPECT_EQ(all, 0);
    SetClipboard(previous);
}

// ---- the design operations over the spans ----

TEST_F(RunRecordTest, DesignOperationsWithoutSpansAnswerOne) {
    RunBeam b(kProgramTimber);
    // The 7 is a value the check must overwrite. The caller reads this as its request to run
    // again, so it has to be cleared even when there is no span to check.
    int repeat = 7;
    EXPECT_EQ(b.run->PrepareUlsSectionForces(nullptr, 0), 1);
    EXPECT_EQ(b.run->CheckMembers(nullptr, nullptr, false, &repeat), 1);
    EXPECT_EQ(repeat, 0);
    EXPECT_EQ(b.run->SummariseMemberResults(), 1);
}

TEST_F(RunRecordTest, PreparingTheSectionForcesStartsFromEmptyCheckInputs) {
    RunBeam b(kProgramTimber);
    CTreGeomVxRec* geometry = b.AddTimberGeometry();
    CStavVxElem* span = b.AddSpan(3000.0f);
    span->SetUniformGeometry(geometry, 0);
    CVxTverrElem* point = span->InsertSection(0.0f, geometry);
    ASSERT_NE(point, nullptr);
    // The sub-list is reached through a pointer to its slot in the section. The list pointer is
    // kept across the call below, which must therefore empty this list and not replace it.
    CVxRecordList* inputs = *point->GetSubListPtr(kListSectionChecks);
    ASSERT_NE(inputs, nullptr);
    inputs->AddNew(true, 0, nullptr);
    // Confirms that a leftover input is really there, so that the count of 0 afterwards means it
    // was removed.
    ASSERT_EQ(inputs->GetCount(), 1);
    // No ultimate combination: nothing is made again.
    EXPECT_EQ(b.run->PrepareUlsSectionForces(nullptr, 0), 1);
    EXPECT_EQ(inputs->GetCount(), 0);
    int repeat = 7;
    EXPECT_EQ(b.run->CheckMembers(nullptr, nullptr, false, &repeat), 1);
    EXPECT_EQ(repeat, 0);
    EXPECT_EQ(b.run->SummariseMemberResults(), 1);
}

TEST_F(RunRecordTest, DesignOperationsRefuseTheStaticsModelsSpans) {
    RunBeam b(kProgramStatics);
    // A plain statics span instead of a timber one. Each operation answers 0 for it, in contrast
    // to the 1 given for a beam without spans, and the repeat flag is cleared despite the refusal.
    b.AddSpan(3000.0f);
    int repeat = 7;
    EXPECT_EQ(b.run->PrepareUlsSectionForces(nullptr, 0), 0);
    EXPECT_EQ(b.run->CheckMembers(nullptr, nullptr, false, &repeat), 0);
    EXPECT_EQ(repeat, 0);
    EXPECT_EQ(b.run->SummariseMemberResults(), 0);
}

// ---- file ----

TEST_F(RunRecordTest, TimberBeamSavesAndOpensWithTheSameContent) {
    const std::string first = TempPath("beamrun-first.vxr");
    const std::string second = TempPath("beamrun-second.vxr");
    {
        RunBeam b(kProgramTimber, {{0.195, 0.045}, {0.220, 0.045}});
        CTreGeomVxRec* geometry = b.AddTimberGeometry(0);
        // The copy of the first profile is no longer linked: the file does not hold it.
        geometry->SetProfil(static_cast<CProLibProfil*>(b.tableList->GetAt(1)));
        // Both profile copies are still in the list, though the geometry now links to the second
        // alone. After reopening, the count is 1.
        ASSERT_EQ(b.run->GetProfilList()->GetCount(), 2);
        b.AddSpan(4000.0f)->SetUniformGeometry(geometry, 0);
        b.AddSpan(2500.0f)->SetUniformGeometry(geometry, 0);
        // The type change returns the record now in place. The class must be set on that one, not
        // on the record the change was called on.
        CVxRecord* material = b.run->GetMaterial()->ChangeRecordType(2, TREMAT_KIND);
        material->ChangeInt(4, kUserEdit, nullptr, TREMAT_CLASS);
        b.run->ChangeNationalAnnex(0, 0);
        ASSERT_TRUE(b.doc.OnSaveDocument(first));
        EXPECT_EQ(b.run->GetProfilList()->GetCount(), 2);  // the save changes nothing
    }
    // The file is opened into a document made for the statics program, so the timber type found
    // below can only have come from the file.
    RunBeam r(kProgramStatics);
    ASSERT_TRUE(r.doc.OnOpenDocument(first));
    CDidArevezVxRec* run = AsDidArevezVxRec(r.doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    r.run = run;  // the opened file brought a run record of its own
    EXPECT_EQ(run->GetProgramType(), kProgramTimber);
    EXPECT_EQ(run->GetNationalAnnex(), 0);
    ASSERT_EQ(run->Members()->GetCount(), 2);
    EXPECT_TRUE(IsClass(run->Members()->GetAt(0), RUNTIME_CLASS(CDidArevezStavElem)));
    // The spans come back in their order: the second one is the 2500 span.
    EXPECT_FLOAT_EQ(r.Span(1)->GetLength(), 2500.0f);
    EXPECT_TRUE(IsClass(run->GetMaterial(), RUNTIME_CLASS(CTreMatEULimtreRec)));
    EXPECT_EQ(run->GetMaterial()->GetInt(TREMAT_CLASS), 4);
    ASSERT_EQ(run->GetProfilList()->GetCount(), 1);
    auto* geometry = DynamicDowncast<CTreGeomVxRec>(r.Span(0)->GetSectionGeometry(0.0f, true));
    ASSERT_NE(geometry, nullptr);
    // Compares pointers, not content: the reopened geometry must link to the profile in the run
    // record's list and not to a copy. The name 45x220 is that of the second profile, 0.220 by
    // 0.045, given in millimetres with the width first.
    EXPECT_EQ(geometry->GetProfil(), run->GetProfilList()->GetAt(0));
    EXPECT_EQ(geometry->GetText(TGEOM_NAME), "45x220");
    // Saved again, the file holds the same bytes behind the header's time stamps.
    ASSERT_TRUE(r.doc.OnSaveDocument(second));
    // Both files are read into memory and deleted before the comparison, so a difference does not
    // leave them behind.
    const std::vector<std::uint8_t> a = ReadBytes(first), c = ReadBytes(second);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    // The sizes must agree first, because std::equal takes its length from the first range and
    // would read past the end of a shorter second one.
    ASSERT_EQ(a.size(), c.size());
    constexpr std::size_t kHeaderEnd = 64;
    // Without this, a file shorter than the skipped header would put the start iterators past the
    // end.
    ASSERT_GT(a.size(), kHeaderEnd);
    EXPECT_TRUE(std::equal(a.begin() + kHeaderEnd, a.end(), c.begin() + kHeaderEnd));
}

}  // namespace
