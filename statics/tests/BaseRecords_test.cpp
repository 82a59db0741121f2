// The base result records and the base records of geometry, material, section results and
// check inputs: their identity in files, their links (a stored index names a record of a
// run-record list, never another one), their file versions and their default answers.
#include <gtest/gtest.h>

#include "framework/data/VxColInfo.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "statics/FeltKreftVxRec.h"
#include "statics/GenForskyFeltRec.h"
#include "statics/GenForskyRec.h"
#include "statics/KSnittDelRec.h"
#include "statics/KnutExtForskyRec.h"
#include "statics/KnutLForskyRec.h"
#include "statics/LastVxRec.h"
#include "statics/OpplExtKreftRec.h"
#include "statics/OpplLKreftRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavAvsPrismRec.h"
#include "statics/TExtrBDSnittRec.h"
#include "statics/TKapSnittRec.h"
#include "statics/TKapStavRec.h"
#include "statics/TRisSnittRec.h"
#include "statics/VxEndKreftRec.h"
#include "statics/VxStivhetRec.h"
#include "statics/tests/statics_test_model.h"

namespace {

using BaseRecordsTest = StaticsTest;

// Each name must survive a round trip: it is looked up in the runtime class registry, an object is
// created from what was found, and that object must report the same name again. The last step
// catches a class that is registered but whose objects answer with the name of a base class.
TEST_F(BaseRecordsTest, EveryRecordClassIsCreatableUnderItsOwnNameWithSchema510) {
    const char* names[] = {
        "CKSnittDelRec",   "CGenForskyFeltRec", "CFeltKreftVxRec",  "CVxEndKreftRec",
        "CVxStivhetRec",   "CStavAvsnittRec",   "CStavAvsPrismRec", "CTExtrBDSnittRec",
        "CTLastSnittRec",  "CTRisSnittRec",     "CKnutKForskyRec",  "CKnutExtForskyRec",
        "CKnutLForskyRec", "COpplKKreftRec",    "COpplExtKreftRec", "COpplLKreftRec",
        "CTGeomVxRec",     "CGenMatVxRec",      "CTKombSnittRec",   "CGenForskyRec",
        "CTKapStavRec",    "CTKapSnittRec",     "CVxElemData",      "CStatikkObject",
        "CStatikkStav",    "CStatikkTverr",     "CStavVxElem",      "CVxTverrElem",
        "CKnuteVxElem",    "CKnuteOpplElem",    "CKombVxRec",       "CEnkKombVxRec",
        "CTekKjoringRec",  "CLastVxRec"};
    for (const char* name : names) {
        // The ASSERT checks end the whole test at the first missing class, because the lines after
        // them dereference the pointer. A wrong schema is merely noted and the loop goes on to the
        // next name.
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->GetSchema(), 510) << name;
        // CreateObject hands over a new object that the caller owns, so the unique_ptr deletes it
        // at the end of the pass.
        std::unique_ptr<CObject> made(cls->CreateObject());
        ASSERT_NE(made, nullptr) << name;
        EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, name);
    }
}

// The records of a list read once answer as FindLinked, whatever the hint says.
TEST_F(BaseRecordsTest, LinkedRecordsFindWhatFindLinkedFindsWithAnyHint) {
    StaticsModel m;
    CTestLoadCase* cases[] = {m.AddLoadCase("G"), m.AddLoadCase("Q"), m.AddLoadCase("S")};
    // No record of the end-force list links to this combination, which makes it a real record that
    // the search must still fail to find.
    CKombVxRec* combination = m.AddCombination(0);
    CVxRecordList* perCase = m.AddMember(4000)->GetList(kListEndForces);
    ASSERT_EQ(perCase->GetCount(), 3);
    const LinkedRecords records(perCase);
    EXPECT_TRUE(records.HasList());
    for (int i = 0; i < 3; ++i) {
        // FindLinked is first held against the known position, so the comparison below has a right
        // answer to meet and two searches cannot simply agree on a wrong one.
        CVxRecord* expected = FindLinked(perCase, cases[i]);
        ASSERT_EQ(expected, perCase->GetAt(i));
        // For three records the hints -1, 3 and 99 lie outside the list. Of 0, 1 and 2 one is
        // right and two point at another case's record: for case 1, hint 1 is right while 0 and 2
        // mislead. A hint may speed up the search but must not decide its result.
        for (int hint : {-1, 0, 1, 2, 3, 99})
            EXPECT_EQ(records.Find(cases[i], hint), expected) << "case " << i << " hint " << hint;
    }
    // Hint 0 names an existing record here, and it must not be returned just because the target
    // has none of its own.
    EXPECT_EQ(records.Find(combination, 0), nullptr);
    EXPECT_EQ(records.Find(nullptr, 0), nullptr);
    const LinkedRecords none(nullptr);
    EXPECT_FALSE(none.HasList());
    EXPECT_EQ(none.Find(cases[0]), nullptr);
}

// The records of the targets taken from a list walked once answer as FindLinked of each: all of
// the list's in its order, some of them in its order (records between), out of order, twice,
// null and a target without a record.
TEST_F(BaseRecordsTest, LinkedInOrderFindsWhatFindLinkedFindsForAnyTargets) {
    StaticsModel m;
    CTestLoadCase* g = m.AddLoadCase("G");
    CTestLoadCase* q = m.AddLoadCase("Q");
    CTestLoadCase* s = m.AddLoadCase("S");
    CTestLoadCase* w = m.AddLoadCase("W");
    CKombVxRec* combination = m.AddCombination(0);
    CVxRecordList* perCase = m.AddMember(4000)->GetList(kListEndForces);
    ASSERT_EQ(perCase->GetCount(), 4);
    // The row {q, w, q} needs positions 1, 3 and then 1 again, and {w, s, g} runs 3, 2, 0. A walk
    // that moved forward through the list and never turned back would lose the later targets of
    // both rows.
    const std::vector<std::vector<CVxRecord*>> targetLists = {
        {g, q, s, w}, {q, w},          {g, s, w},          {w, s, g},
        {q, w, q},    {g, nullptr, s}, {q, combination, s}};
    // The same vector serves every pass, and the number of targets goes from 4 to 2 to 3, so the
    // size check also shows that results of the previous pass do not linger.
    std::vector<CVxRecord*> found;
    for (const std::vector<CVxRecord*>& targets : targetLists) {
        FindLinkedInOrder<CVxRecord>(perCase, targets, found);
        ASSERT_EQ(found.size(), targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(found[i], FindLinked(perCase, targets[i]))
                << "target " << i << " of " << targets.size();
    }
    // The vector still holds three results from the last pass. Without a list it must come back
    // with one null for each of the four targets, neither empty nor unchanged.
    FindLinkedInOrder<CVxRecord>(nullptr, targetLists[0], found);
    EXPECT_EQ(found, std::vector<CVxRecord*>(4, nullptr));
}

// A stored link index resolves into its run-record list by position; an index outside the list
// (a damaged file) gives no link rather than some other record.
TEST_F(BaseRecordsTest, StoredLinkIndicesResolveByPositionAndNeverOutsideTheList) {
    StaticsModel m;
    CTestLoadCase* cases[] = {m.AddLoadCase("G"), m.AddLoadCase("Q"), m.AddLoadCase("S")};
    CKombVxRec* combinations[] = {m.AddCombination(0), m.AddCombination(1)};
    CStavVxElem* member = m.AddMember(4000);
    CVxRecord* perCase = member->GetList(kListEndForces)->GetAt(0);          // CVxEndKreftRec
    CVxRecord* perCombination = member->GetList(kListSpanForces)->GetAt(2);  // CFeltKreftVxRec
    ASSERT_NE(perCase, nullptr);
    ASSERT_NE(perCombination, nullptr);
    struct Case {
        CVxRecord* record;
        int index;
        CVxRecord* expected;
    };
    // The two records resolve against lists of different length, three load cases and two
    // combinations. Index 2 is therefore the last valid one for perCase and the first invalid one
    // for perCombination. Here -1 means no link, unlike a member's stored material index, where -1
    // reads as the first material.
    const Case table[] = {
        {perCase, 0, cases[0]},
        {perCase, 2, cases[2]},
        {perCase, 3, nullptr},
        {perCase, 70000, nullptr},
        {perCase, -1, nullptr},
        {perCase, -7, nullptr},
        {perCombination, 1, combinations[1]},
        {perCombination, 2, nullptr},
        {perCombination, -2, nullptr},
    };
    for (const Case& c : table) {
        EXPECT_EQ(c.record->ResolveLink(0, c.index), c.expected)
            << c.record->GetRuntimeClass()->m_lpszClassName << " index " << c.index;
    }
}

// Links are pointers in memory but have to come back as links to the records of the newly loaded
// document. The comparison is therefore made with the load cases of back.run, not with those of
// the model that was saved.
TEST_F(BaseRecordsTest, PerLoadCaseRecordSavedWithIndexTwoReadsBackLinkedToTheThirdLoadCase) {
    StaticsModel m;
    m.doc.OnNewDocument();
    m.AddLoadCase("G");
    m.AddLoadCase("Q");
    m.AddLoadCase("S");
    m.AddMember(3000);
    const Bytes file = SaveToBytes(m.doc, "link.vxr");
    ASSERT_FALSE(file.empty());

    StaticsModel back;
    ASSERT_TRUE(back.Open(file, "link.vxr"));
    auto* member = static_cast<CStavVxElem*>(back.run->m_members->GetAt(0));
    CVxRecordList* endForces = member->GetList(kListEndForces);
    ASSERT_EQ(endForces->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(endForces->GetAt(i)->GetLink(RESULT_LINK), back.run->m_loadCases->GetAt(i)) << i;
    // Matching positions alone would not show which load case ended up third; the name ties the
    // link to the case that was added last.
    EXPECT_EQ(endForces->GetAt(2)->GetLink(RESULT_LINK)->GetText(LAST_NAME), "S");
}

// The document's file as an earlier save wrote it: straight through the archive, the links it
// leaves empty (a member's material, for one) not filled first.
Bytes WrittenWithEmptyLinks(CPxtDocument& doc) {
    CMemFile memory;
    {
        // The archive has a block of its own so that it is closed, and its buffer written out,
        // before Detach takes the bytes from the memory file.
        CArchive ar(&memory, CArchive::store);
        ar.SetDocument(&doc);
        doc.Serialize(ar);
        ar.Close();
    }
    return memory.Detach();
}

// A file whose member names its material by index only: an index inside the material list
// names that material, -1 the first one, and an index outside the list none at all.
TEST_F(BaseRecordsTest, AStoredMaterialIndexOutsideTheListReadsAsNoMaterial) {
    StaticsModel m;
    m.doc.OnNewDocument();
    // The names are what identifies the materials later, since each reopened file creates new
    // material records whose addresses cannot be compared with these.
    m.run->m_materials->AddNew(true, 0, nullptr)->SetString("C24", GENMAT_NAME);
    m.run->m_materials->AddNew(true, 0, nullptr)->SetString("GL30c", GENMAT_NAME);
    CStavVxElem* member = m.AddMember(4000);
    const Bytes file = WrittenWithEmptyLinks(m.doc);
    const std::size_t body = FindFirstBody(file, "CStavVxElem");
    ASSERT_NE(body, std::string::npos);
    // A link column takes six bytes in the file: two for the object, zero when there is none, then
    // the index in four bytes. The index therefore starts at link + 2, which is where the loop
    // below patches.
    const std::size_t link = ColumnOffset(file, body, member, STAV_MATERIAL);
    ASSERT_NE(link, std::string::npos);
    ASSERT_EQ(file[link], 0);  // no object: the index alone names the material
    struct Case {
        std::int32_t index;
        const char* material;  // null: none
    };
    // -1 and -3 are both negative but differ: -1 stands for the first material, while -3 is
    // outside the list like 2 and 5000 and gives none.
    const Case table[] = {{0, "C24"},   {1, "GL30c"},    {-1, "C24"},
                          {2, nullptr}, {5000, nullptr}, {-3, nullptr}};
    for (const Case& c : table) {
        // Each case patches a fresh copy, and the length stays the same, so the offset found once
        // holds for every case.
        Bytes patched = file;
        // The index is written lowest byte first: 5000 is 0x1388 and becomes 88 13 00 00, while -1
        // becomes FF FF FF FF.
        for (int i = 0; i < 4; ++i)
            patched[link + 2 + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(c.index >> (8 * i));
        StaticsModel back;
        // A bad index costs the member its material but must not make the document unreadable, so
        // opening has to succeed in every case.
        ASSERT_TRUE(back.Open(patched, "material-index.vxr")) << c.index;
        CVxRecord* material = back.run->m_members->GetAt(0)->GetLink(STAV_MATERIAL);
        if (c.material == nullptr) {
            EXPECT_EQ(material, nullptr) << c.index;
        } else {
            ASSERT_NE(material, nullptr) << c.index;
            EXPECT_EQ(material->GetText(GENMAT_NAME), c.material) << c.index;
        }
    }
}

// The older file is made from a current one by cutting out the column that version 610 lacks and
// then lowering the version number. Both steps are needed: the number tells the reader which
// layout to expect, and the bytes must agree with it.
TEST_F(BaseRecordsTest, SpanDeflectionRecordsOfVersion610LoadWithoutTheirLinkColumn) {
    StaticsModel m;
    m.doc.OnNewDocument();
    CStavVxElem* member = m.AddMember(5000);
    // This value serves as a marker. A reader that still consumed the six missing bytes would be
    // out of step and would not get 1.25 back.
    member->SetFloat(1.25f, STAV_FACTOR1 + 2);
    // With a single record there is a single link column to cut, so one erase is enough to reach
    // the older layout.
    ASSERT_EQ(member->GetList(kListSpanDeflections)->GetCount(), 1);
    Bytes file = SaveToBytes(m.doc, "v611.vxr");
    const std::size_t body = FindFirstBody(file, "CGenForskyFeltRec");
    ASSERT_NE(body, std::string::npos);
    // The record's only column, an empty link: null object and index -1. A version-610 file has
    // no such column.
    const Bytes emptyLink = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    // The bytes are compared before they are cut, so a change of the record's layout fails here
    // and does not quietly remove something else.
    ASSERT_EQ(
        Bytes(file.begin() + static_cast<long>(body), file.begin() + static_cast<long>(body) + 6),
        emptyLink);
    // The cut is made in a copy because the untouched bytes are needed again for the newer-version
    // check at the end.
    Bytes old = file;
    old.erase(old.begin() + static_cast<long>(body), old.begin() + static_cast<long>(body) + 6);
    SetFileVersion(old, 610);

    StaticsModel back;
    ASSERT_TRUE(back.Open(old, "v610.vxr"));
    auto* read = static_cast<CStavVxElem*>(back.run->m_members->GetAt(0));
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->GetLength(), 5000.0f);
    EXPECT_FLOAT_EQ(read->GetFloat(STAV_FACTOR1 + 2), 1.25f);  // what follows did not shift
    ASSERT_EQ(read->GetList(kListSpanDeflections)->GetCount(), 1);
    EXPECT_EQ(read->GetList(kListSpanDeflections)->GetAt(0)->GetLink(RESULT_LINK), nullptr);
    // The model has no load cases, so the end-force list has no records to hold.
    EXPECT_EQ(read->GetList(kListEndForces)->GetCount(), 0);

    // The same records from a newer program than this one are refused.
    Bytes newer = file;
    // Counting from the program's own version keeps this the nearest version that is too new, also
    // after the program's version is raised.
    SetFileVersion(newer, VxApp().documentVersion + 1);
    StaticsModel refused;
    EXPECT_FALSE(refused.Open(newer, "newer.vxr"));
}

TEST_F(BaseRecordsTest, PrismaticSegmentAnswersItsGeometryForEveryX) {
    StaticsModel m;
    auto* g1 = static_cast<CTGeomVxRec*>(m.run->m_geometries->AddNew(true, 0, nullptr));
    auto* g2 = static_cast<CTGeomVxRec*>(m.run->m_geometries->AddNew(true, 0, nullptr));
    CStavVxElem* member = m.AddMember(6000);
    ASSERT_EQ(member->SetUniformGeometry(g1, 0), 1);
    auto* segment = static_cast<CStavAvsPrismRec*>(member->GetList(kListSegments)->GetHead());
    // The positions include one before the start and two at or far beyond the end of the 6000 long
    // member. A prismatic segment gives the same geometry for each, without limiting x to the
    // member.
    for (float x : {-10.0f, 0.0f, 2999.5f, 6000.0f, 1e9f})
        EXPECT_EQ(segment->GetGeometryAt(x), g1) << x;
    EXPECT_EQ(segment->GetLink(STAVAVSPRISM_GEOMETRY), g1);
    // The count goes up through the link of the one segment, so it tells how many records still
    // use the geometry.
    EXPECT_EQ(g1->GetBackReferenceCount(), 1);
    // Making it uniform again keeps the single segment and relinks it.
    ASSERT_EQ(member->SetUniformGeometry(g2, 0), 1);
    EXPECT_EQ(member->GetList(kListSegments)->GetCount(), 1);
    // The segment must be the same object as before, so a pointer to it that was taken earlier
    // stays usable after the geometry is changed.
    EXPECT_EQ(member->GetList(kListSegments)->GetHead(), segment);
    EXPECT_EQ(member->GetSectionGeometry(1234.0f, false), g2);
    // Relinking must also release the old geometry: its count drops from 1 to 0, otherwise it
    // would still appear to be in use.
    EXPECT_EQ(g1->GetBackReferenceCount(), 0);
    // A stored geometry index resolves into list 112.
    EXPECT_EQ(segment->ResolveLink(0, 1), g2);
    // The list holds g1 and g2 at positions 0 and 1, so 2 is the first index outside it.
    EXPECT_EQ(segment->ResolveLink(0, 2), nullptr);
    // The base segment has no geometry.
    CStavAvsnittRec plain;
    EXPECT_EQ(plain.GetGeometryAt(0.0f), nullptr);
    EXPECT_EQ(plain.SetGeometry(g1), 0);
}

TEST_F(BaseRecordsTest, NewMaterialHasItsDefaultsAndRefusesValuesOutsideTheUserLimits) {
    StaticsModel m;
    auto* material = static_cast<CGenMatVxRec*>(m.run->m_materials->AddNew(true, 0, nullptr));
    EXPECT_FLOAT_EQ(material->GetE(), 20000.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(GENMAT_DENSITY), 2500.0f);
    EXPECT_EQ(material->GetFormat(GENMAT_E), "%.0f");
    struct Case {
        int column;
        float value;
        bool valid;
    };
    // Both limits are inclusive: 1 and 1000000 for E, 100 and 9000 for the density. The values
    // next to them fail. 1000001 is still exact as a float, so it does not round back onto the
    // limit.
    const Case table[] = {
        {GENMAT_E, 0.5f, false},         {GENMAT_E, 1.0f, true},
        {GENMAT_E, 1000000.0f, true},    {GENMAT_E, 1000001.0f, false},
        {GENMAT_DENSITY, 99.0f, false},  {GENMAT_DENSITY, 100.0f, true},
        {GENMAT_DENSITY, 9000.0f, true}, {GENMAT_DENSITY, 9001.0f, false},
        {GENMAT_DENSITY, 2500.0f, true},
    };
    for (const Case& c : table) {
        // The limits belong to the column description, not to the record. The cast gives null for
        // a column that does not hold a float, and IsValid merely judges a value without storing
        // it in the material.
        auto* info = dynamic_cast<const CVxNumColInfoT<float>*>(material->GetColInfo(c.column));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->IsValid(c.value), c.valid) << "column " << c.column << " value " << c.value;
    }
    // Without an administrator the material offers no clipboard and forwards nothing.
    EXPECT_FALSE(material->CanCopy());
    EXPECT_FALSE(material->CanCut());
    EXPECT_EQ(material->CreateClipboardData(), 0);
    EXPECT_EQ(material->ValidateMaterial(), 0);
}

// An administrator that answers the material's copy questions and counts its hooks.
class CCopyingAdministrator : public CAppAdministrator {
public:
    int CanCopy() override { return 1; }
    int CanCut() override { return 1; }
    int CreateClipboardData() override { return 42; }
    void MaterialHookA(int a, int b) override { hooks += a + b; }
    void MaterialHookC() override { hooks += 100; }
    // Hook A adds its two arguments and hook C adds 100, so the sum shows which hooks ran: 2 + 3 +
    // 100 = 105.
    int hooks = 0;
};

TEST_F(BaseRecordsTest, MaterialConsultsItsAdministrator) {
    StaticsModel m;
    CCopyingAdministrator* made = nullptr;
    // The factory has to be in place before AddNew, because the material gets its administrator
    // while it is being added. Ownership leaves through the returned unique_ptr, and made merely
    // observes the object. For other list types the factory answers null.
    CTestStaticsRun::administrators = [&](int type) -> std::unique_ptr<CAppAdministrator> {
        if (type != kListMaterials) return nullptr;
        auto a = std::make_unique<CCopyingAdministrator>();
        made = a.get();
        return a;
    };
    auto* material = static_cast<CGenMatVxRec*>(m.run->m_materials->AddNew(true, 0, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(material->GetAdministrator(), made);
    EXPECT_EQ(made->GetElement(), material);
    EXPECT_TRUE(material->CanCopy());
    EXPECT_TRUE(material->CanCut());
    EXPECT_EQ(material->CreateClipboardData(), 42);
    material->MaterialHookA(2, 3);
    material->MaterialHookC();
    EXPECT_EQ(made->hooks, 105);
}

TEST_F(BaseRecordsTest, GeometryOfVersion601TakesTheFlagDefaultAndAttachingForcesItsType) {
    StaticsModel m;
    m.doc.OnNewDocument();
    EmptyReportTexts(m.run);
    auto* geometry = static_cast<CTGeomVxRec*>(m.run->m_geometries->AddNew(true, 0, nullptr));
    EXPECT_EQ(geometry->GetInt(TGEOM_TYPE), 0);
    geometry->SetString("G1", TGEOM_NAME);
    geometry->SetFloat(200.0f, TGEOM_DIM1);
    geometry->SetFloat(48.0f, TGEOM_DIM1 + 5);
    // The flag is set to 1 because the default expected after loading is 0; with 0 saved, a flag
    // that was read and one that was defaulted would look the same.
    geometry->SetFlag(1);
    EXPECT_EQ(geometry->GetFlag(), 1);
    Bytes file = SaveToBytes(m.doc, "geometry.vxr");
    const std::size_t body = FindFirstBody(file, "CTGeomVxRec");
    ASSERT_NE(body, std::string::npos);
    const std::size_t flag = ColumnOffset(file, body, geometry, TGEOM_FLAG);
    ASSERT_NE(flag, std::string::npos);
    ASSERT_EQ(file[flag], 1);
    // The offset was measured in the file as saved, so these four bytes are cut first, before
    // removing the headings can move anything. The name and dimensions checked after loading show
    // that the rest of the record is still read in step.
    file.erase(file.begin() + static_cast<long>(flag), file.begin() + static_cast<long>(flag) + 4);
    RemoveProjectHeadings(file, m.doc);
    SetFileVersion(file, 601);

    StaticsModel back;
    ASSERT_TRUE(back.Open(file, "v601.vxr"));
    auto* read = static_cast<CTGeomVxRec*>(back.run->m_geometries->GetAt(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFlag(), 0);
    EXPECT_EQ(read->GetText(TGEOM_NAME), "G1");
    EXPECT_FLOAT_EQ(read->GetFloat(TGEOM_DIM1), 200.0f);
    EXPECT_FLOAT_EQ(read->GetFloat(TGEOM_DIM1 + 5), 48.0f);

    // A written type other than the class's own is put back when the geometry is attached.
    geometry->SetInt(5, TGEOM_TYPE);
    // The geometry has been in its list since AddNew, so the hook is called by hand here. It
    // overwrites the 5 with 0, the type the geometry had when it was new.
    geometry->OnAttached(true);
    EXPECT_EQ(geometry->GetInt(TGEOM_TYPE), 0);
    EXPECT_DOUBLE_EQ(geometry->GetSpacingBase(), 0.0);
    EXPECT_EQ(geometry->Validate(), 0);
}

TEST_F(BaseRecordsTest, CapacityInputsTellUltimateFromServiceabilityWork) {
    StaticsModel m;
    CKombVxRec* uls = m.AddCombination(0);
    CKombVxRec* characteristic = m.AddCombination(1);
    CKombVxRec* quasi = m.AddCombination(3);
    struct Case {
        CKombVxRec* combination;
        int expected;
    };
    // The answer has three values: 1 for the ultimate combination, 0 for the two serviceability
    // ones and 2 when no combination is linked. Used as a plain condition, 2 counts as true, so a
    // caller that must tell a missing combination apart has to compare with the number.
    const Case table[] = {{nullptr, 2}, {uls, 1}, {characteristic, 0}, {quasi, 0}};
    for (const Case& c : table) {
        CTKapStavRec member;
        CTKapSnittRec section;
        member.SetLink(c.combination, TKAPSTAV_COMBINATION);
        section.SetLink(c.combination, TKAPSNITT_COMBINATION);
        EXPECT_EQ(member.IsUlsCase(), c.expected);
        EXPECT_EQ(section.IsUlsCase(), c.expected);
        // Both records are locals that end with this pass while the combination lives on in the
        // model, so their links are taken off before they are destroyed.
        member.SetLink(nullptr, TKAPSTAV_COMBINATION);
        section.SetLink(nullptr, TKAPSNITT_COMBINATION);
    }
}

TEST_F(BaseRecordsTest, BaseAccumulationRecordsAcceptEverythingAndKeepNothing) {
    CTKombSnittRec record;
    // For these base classes 1 means done, even when the source is null. A derived class that does
    // not override one of the steps therefore does not stop an accumulation that checks the
    // answers.
    EXPECT_EQ(record.AddCombinationScaled(nullptr, 1.5f, 0), 1);
    EXPECT_EQ(record.AddLoadCaseScaled(nullptr, 1, 1.5f, 0), 1);
    EXPECT_EQ(record.AddCombinationByEntry(nullptr, nullptr, 0), 1);
    EXPECT_EQ(record.AddLoadCaseByEntry(nullptr, nullptr, 0), 1);
    EXPECT_EQ(record.ResetIf(1), 1);
    EXPECT_EQ(record.AddLoadCaseHook(nullptr, 0, 0), 1);
    EXPECT_EQ(record.FinishCombination(), 1);
    CTExtrBDSnittRec extreme;
    EXPECT_EQ(extreme.Merge(&record, 0), 1);
    CGenForskyRec deflection;
    // Starting at -1 makes the later 0 meaningful: it proves that GetDeflection writes the state
    // even when it has no deflection to give.
    int state = -1;
    EXPECT_DOUBLE_EQ(deflection.GetDeflection(0, &state), 0.0);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(deflection.GetMemberEndCode(), 0);
    CVxEndKreftRec endForces;
    // The base records have no matrix, and null is their regular answer, so code working through
    // the base class must test the pointer before using it.
    EXPECT_EQ(endForces.GetMatrix(0), nullptr);
    CVxStivhetRec stiffness;
    EXPECT_EQ(stiffness.GetStiffnessMatrix(), nullptr);
    COpplExtKreftRec reactions;
    EXPECT_EQ(reactions.Merge(nullptr, 0), 1);
    COpplLKreftRec caseReactions;
    EXPECT_EQ(caseReactions.Collect(), 1);
}

}  // namespace
