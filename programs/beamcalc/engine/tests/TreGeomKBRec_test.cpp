// The timber beam's section geometries: the classes the run record makes by section type, the
// values taken from a table profile and turned by the rotation, the standard mark, unique names,
// the self-weight upkeep, the validation, the type change and the clipboard body.
#include "programs/beamcalc/engine/TreGeomKBRec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include "framework/data/VxChangeView.h"
#include "framework/data/VxSpreadInfo.h"
#include "platform/archive.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/strings.h"
#include "platform/tests/settings_sandbox.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/PasteGuard.h"
#include "programs/beamcalc/engine/RodOvoviBerRec.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/TreGeomKBList.h"
#include "programs/beamcalc/engine/TreGeom_REKT_KBRec.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"
#include "programs/beamcalc/engine/fuzz/beam_fuzz_model.h"
#include "programs/beamcalc/engine/tests/beam_design_test_model.h"
#include "programs/beamcalc/engine/tests/beam_test_model.h"
#include "statics/EgenLastKBRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/LasterKBList.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomKBRec.h"
#include "statics/TverrGeomKBList.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreProfil.h"

namespace {

class TreGeomTest : public RunRecordTest {};

constexpr std::uint32_t kUserEdit = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;
constexpr unsigned kNameNotUnique = 27459;

// The sawn-timber table of the tests: 45x195 and 45x220 (h, b in m).
const std::vector<std::pair<double, double>> kSections = {{0.195, 0.045}, {0.220, 0.045}};
constexpr int k45x195 = 0, k45x220 = 1;

// A geometry of the section type made by the run record's factory and appended to list 112.
CTreGeomKBRec* AddGeometry(RunBeam& b, int type = CTreGeom_REKT_KBRec::kSectionType) {
    auto* g = DynamicDowncast<CTreGeomKBRec>(b.run->Geometries()->CreateRecord(type, TGEOM_TYPE));
    if (g != nullptr) b.run->Geometries()->AddTail(g);
    return g;
}

CTreGeomKBRec* AddGeometryWith(RunBeam& b, int profile) {
    CTreGeomKBRec* g = AddGeometry(b);
    g->SetProfil(static_cast<CProLibProfil*>(b.tableList->GetAt(profile)));
    return g;
}

bool IsClass(const CObject* object, const CRuntimeClass* cls) {
    return object != nullptr && object->GetRuntimeClass() == cls;
}

// ---- the classes of the geometry list ----

TEST_F(TreGeomTest, FactoryMakesTheGeometryClassOfTheSectionType) {
    RunBeam b(kProgramTimber);
    const struct {
        int type;
        const CRuntimeClass* cls;
    } cases[] = {
        {0, RUNTIME_CLASS(CTGeomKBRec)},          {28, RUNTIME_CLASS(CTreGeomKBRec)},
        {29, RUNTIME_CLASS(CTreGeom_REKT_KBRec)}, {30, RUNTIME_CLASS(CTreGeom_REKT_KBRec)},
        {31, RUNTIME_CLASS(CTreGeom_REKT_KBRec)},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CVxRecord> made(b.run->Geometries()->CreateRecord(c.type, TGEOM_TYPE));
        EXPECT_TRUE(IsClass(made.get(), c.cls)) << c.type;
    }
    // Appended, a geometry of type 30 keeps its type; the class's own default is 29.
    CTreGeomKBRec* glulam = AddGeometry(b, 30);
    ASSERT_NE(glulam, nullptr);
    EXPECT_EQ(glulam->GetDefaultSectionType(), 29);
    glulam->SetInt(30, TGEOM_TYPE);
    EXPECT_EQ(glulam->GetInt(TGEOM_TYPE), 30);
}

TEST_F(TreGeomTest, NewRowOfTheListIsTheModelsDefaultTypeInOneInsertAction) {
    const struct {
        int programType;
        const CRuntimeClass* cls;
        int type;
    } cases[] = {
        {kProgramTimber, RUNTIME_CLASS(CTreGeomKBRec), 28},
        {kProgramStatics, RUNTIME_CLASS(CTGeomKBRec), 0},
    };
    for (const auto& c : cases) {
        RunBeam b(c.programType);
        EXPECT_TRUE(IsClass(b.run->Geometries(), RUNTIME_CLASS(CTreGeomKBList))) << c.programType;
        CVxUndoList& undo = b.doc.GetUndoList();
        const int actions = undo.GetUndoCount();
        CVxRecord* made = b.run->Geometries()->AddNew(true, VXC_FROM_CONTROL, nullptr);
        EXPECT_TRUE(IsClass(made, c.cls)) << c.programType;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetInt(TGEOM_TYPE), c.type) << c.programType;
        ASSERT_EQ(undo.GetUndoCount(), actions + 1) << c.programType;
        EXPECT_EQ(undo.GetUndoLabel(), 27440u) << c.programType;
        EXPECT_TRUE(undo.Undo());
        EXPECT_EQ(b.run->Geometries()->IndexOf(made), -1) << c.programType;
    }
    // A kind set for the next geometry still decides.
    RunBeam b(kProgramTimber);
    b.run->Geometries()->SetNewSectionKind(31);
    CVxRecord* set = b.run->Geometries()->AddNew(true, 0, nullptr);
    b.run->Geometries()->SetNewSectionKind(-1);
    EXPECT_TRUE(IsClass(set, RUNTIME_CLASS(CTreGeom_REKT_KBRec)));
}

// ---- values from the profile ----

// 45x220 (b = 45, h = 220 mm): A = 9900 mm2; strong axis (profile axis 2) I = b h^3 / 12 =
// 45 x 10 648 000 / 12 = 39 930 000 mm4, W = b h^2 / 6 = 45 x 48 400 / 6 = 363 000 mm3; weak axis
// (axis 3) I = h b^3 / 12 = 220 x 91 125 / 12 = 1 670 625 mm4, W = h b^2 / 6 = 220 x 2025 / 6 =
// 74 250 mm3. Column 4 is about the axis of in-plane bending: the strong axis unturned, the weak
// one at 90 and 270 degrees.
TEST_F(TreGeomTest, ProfilValuesTurnWithTheRotation) {
    constexpr double kA = 9900, kIStrong = 3.993e7, kIWeak = 1670625, kWStrong = 363000,
                     kWWeak = 74250;
    const struct {
        int rotation;
        double i3, i4, w5, w6;
    } cases[] = {
        {0, kIWeak, kIStrong, kWWeak, kWStrong}, {1, kIStrong, kIWeak, kWStrong, kWWeak},
        {2, kIWeak, kIStrong, kWWeak, kWStrong}, {3, kIStrong, kIWeak, kWStrong, kWWeak},
        {0, kIWeak, kIStrong, kWWeak, kWStrong},  // and back
    };
    RunBeam b(kProgramTimber, kSections);
    CTreGeomKBRec* g = AddGeometryWith(b, k45x220);
    EXPECT_EQ(g->GetText(TGEOM_NAME), "45x220");
    auto near = [](double expected) { return 1e-6 * expected; };
    for (const auto& c : cases) {
        g->ChangeInt(c.rotation, kUserEdit, nullptr, PROLIBGEOM_ROTATION);
        ASSERT_EQ(g->GetInt(PROLIBGEOM_ROTATION), c.rotation);
        EXPECT_NEAR(g->GetFloat(TREGEOMKB_AREA), kA, near(kA)) << c.rotation;
        EXPECT_NEAR(g->GetFloat(TREGEOMKB_OTHER_MOMENT), c.i3, near(c.i3)) << c.rotation;
        EXPECT_NEAR(g->GetFloat(TREGEOMKB_IN_PLANE_MOMENT), c.i4, near(c.i4)) << c.rotation;
        EXPECT_NEAR(g->GetFloat(TREGEOMKB_OTHER_MODULUS), c.w5, near(c.w5)) << c.rotation;
        EXPECT_NEAR(g->GetFloat(TREGEOMKB_IN_PLANE_MODULUS), c.w6, near(c.w6)) << c.rotation;
    }
    // Another profile at 90 degrees: 45x195, weak axis I = 195 x 91 125 / 12 = 1 480 781.25 mm4,
    // A = 8775 mm2.
    g->ChangeInt(1, kUserEdit, nullptr, PROLIBGEOM_ROTATION);
    g->SetProfil(static_cast<CProLibProfil*>(b.tableList->GetAt(k45x195)));
    EXPECT_EQ(g->GetText(TGEOM_NAME), "45x195");
    EXPECT_NEAR(g->GetFloat(TREGEOMKB_IN_PLANE_MOMENT), 1480781.25, 1.5);
    EXPECT_NEAR(g->GetFloat(TREGEOMKB_AREA), 8775, 0.01);
    // Without a profile nothing is taken.
    CTreGeomKBRec* bare = AddGeometry(b);
    EXPECT_EQ(bare->CopyFromProfil(), 0);
    EXPECT_EQ(bare->GetFloat(TREGEOMKB_IN_PLANE_MOMENT),
              bare->GetFloatDefault(TREGEOMKB_IN_PLANE_MOMENT));
}

// The values a geometry takes from its profile are derived, as results are: they show in their
// columns' formats ("%.2e" for A and the in-plane moment), never with the digits of a typed
// number. 45x195: A = 8775 mm2, I = 45 x 195^3 / 12 = 27 805 781.25 mm4.
TEST_F(TreGeomTest, ValuesFromTheProfilShowInTheirFormats) {
    RunBeam b(kProgramTimber, kSections);
    CTreGeomKBRec* g = AddGeometryWith(b, k45x195);
    ASSERT_EQ(g->GetFormat(TREGEOMKB_AREA), "%.2e");
    ASSERT_EQ(g->GetFormat(TREGEOMKB_IN_PLANE_MOMENT), "%.2e");
    EXPECT_NEAR(g->GetFloat(TREGEOMKB_IN_PLANE_MOMENT), 27805781.25, 2.0);
    EXPECT_TRUE(g->HoldsDerivedValue(TREGEOMKB_AREA));
    EXPECT_FALSE(g->HoldsDerivedValue(TGEOM_NAME));
    EXPECT_EQ(g->FormatValue(TREGEOMKB_AREA), "8.78e+03");
    EXPECT_EQ(g->FormatValue(TREGEOMKB_IN_PLANE_MOMENT), "2.78e+07");
}

// Self-weight q = rho A 1e-8 kN/m (rho kg/m3, A mm2): 420 x 8775 x 1e-8 = 0.036855 kN/m for 45x195,
// 420 x 9900 x 1e-8 = 0.04158 kN/m for 45x220.
TEST_F(TreGeomTest, NewAreaReachesTheSelfWeightOfTheSpansUnlessBlocked) {
    RunBeam b(kProgramTimber, kSections);
    b.run->GetMaterial()->SetFloat(420.0f, GENMAT_DENSITY);
    ASSERT_FLOAT_EQ(b.run->GetMaterial()->GetFloat(GENMAT_DENSITY), 420.0f);
    CTreGeomKBRec* g = AddGeometryWith(b, k45x195);
    CStavVxElem* span = b.AddSpan(3000.0f);
    span->SetUniformGeometry(g, 0);
    auto* cases = DynamicDowncast<CLasterKBList>(b.run->LoadCases());
    ASSERT_NE(cases, nullptr);
    ASSERT_EQ(cases->InsertSelfWeightCase(), 1);
    CEgenLastKBRec* sw = cases->FindSelfWeightCase();
    auto load = [&] {
        float q = -1.0f;
        ForEachRecord(sw->GetLoads(), [&](CVxRecord* l) {
            if (l->GetLink(ENKLAST_MEMBER) == span) q = l->GetFloat(ENKLAST_Q1);
        });
        return q;
    };
    EXPECT_NEAR(load(), 0.036855f, 1e-6);
    g->SetProfil(static_cast<CProLibProfil*>(b.tableList->GetAt(k45x220)));
    EXPECT_NEAR(load(), 0.04158f, 1e-6);
    // Blocked, the load stays as it was.
    b.run->SetSelfWeightBlocked(true);
    g->SetProfil(static_cast<CProLibProfil*>(b.tableList->GetAt(k45x195)));
    EXPECT_NEAR(g->GetFloat(TREGEOMKB_AREA), 8775.0f, 0.01f);
    EXPECT_NEAR(load(), 0.04158f, 1e-6);
}

// ---- list rules ----

TEST_F(TreGeomTest, OneGeometryAtMostIsTheStandard) {
    RunBeam b(kProgramTimber);
    CVxRecord* general = b.run->Geometries()->CreateRecord(0, TGEOM_TYPE);
    b.run->Geometries()->AddTail(general);
    CTreGeomKBRec* first = AddGeometry(b);
    CTreGeomKBRec* second = AddGeometry(b, 28);
    auto marks = [&] {
        return std::vector<int>{general->GetInt(TGEOM_FLAG), first->GetInt(TGEOM_FLAG),
                                second->GetInt(TGEOM_FLAG)};
    };
    general->ChangeInt(1, kUserEdit, nullptr, TGEOM_FLAG);
    EXPECT_EQ(marks(), (std::vector<int>{1, 0, 0}));
    first->ChangeInt(1, kUserEdit, nullptr, TGEOM_FLAG);
    EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0}));
    second->ChangeInt(1, kUserEdit, nullptr, TGEOM_FLAG);
    EXPECT_EQ(marks(), (std::vector<int>{0, 0, 1}));
    second->ChangeInt(0, kUserEdit, nullptr, TGEOM_FLAG);
    EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0}));
}

TEST_F(TreGeomTest, TypedNameMustBeUniqueInTheList) {
    RunBeam b(kProgramTimber, kSections);
    CTreGeomKBRec* a = AddGeometryWith(b, k45x195);
    CTreGeomKBRec* c = AddGeometryWith(b, k45x220);
    c->ChangeString("45x195", kUserEdit, nullptr, TGEOM_NAME);
    EXPECT_EQ(c->GetText(TGEOM_NAME), "45x220");
    ASSERT_FALSE(ShownTexts().empty());
    EXPECT_EQ(ShownTexts().back(), LoadString(kNameNotUnique));
    c->ChangeString("Bjelke", kUserEdit, nullptr, TGEOM_NAME);
    EXPECT_EQ(c->GetText(TGEOM_NAME), "Bjelke");
    EXPECT_EQ(a->GetText(TGEOM_NAME), "45x195");
}

// ---- validation ----

TEST_F(TreGeomTest, ValidationWantsATimberProfilOfTheGeometrysKind) {
    RunBeam b(kProgramTimber);
    CVxRecordList* used = b.run->GetProfilList();
    auto* plain = new CProLibProfil;
    used->AddTail(plain);
    auto* timber = new CTreProfil;
    used->AddTail(timber);
    auto* rectangular = new C_Rekt_Tre_Profil;
    used->AddTail(rectangular);
    const struct {
        int type;
        CVxRecord* profil;
        int expected;
    } cases[] = {
        {28, nullptr, 3000}, {28, plain, 3000}, {28, timber, 0},    {28, rectangular, 0},
        {29, nullptr, 3000}, {29, plain, 3000}, {29, timber, 3000}, {29, rectangular, 0},
    };
    for (const auto& c : cases) {
        CTreGeomKBRec* g = AddGeometry(b, c.type);
        g->SetLink(c.profil, PROLIBGEOM_PROFIL);
        EXPECT_EQ(g->Validate(), c.expected) << c.type;
    }
    EXPECT_EQ(LoadString(3000), "Du har ikke valgt noe treprofil til tverrsnittet");
}

// The beam's validation asks every geometry: a span over a geometry without profile stops the
// calculation before the statics with the geometry's message.
TEST_F(TreGeomTest, GeometryWithoutProfilStopsTheCalculation) {
    DesignBeam m;
    CLastKBRec* g = m.AddLoadCase(1, 0, false, 0.4f);
    m.AddCombination(0)->AddEntry(g, 1.35f, 0, 1.0f, 1.0f);
    StandInAnalysis analysis;
    m.Settings()->SetAnalysis(&analysis);
    m.Settings()->SetBool(1, RODBER_DESIGN);
    m.geometry->ChangeLink(nullptr, kUserEdit, nullptr, PROLIBGEOM_PROFIL);
    const std::size_t shown = box.Calls().size();
    m.doc.RunCalculation();
    ASSERT_EQ(box.Calls().size(), shown + 1);
    EXPECT_EQ(box.Calls().back().text, LoadString(3000));
    EXPECT_EQ(analysis.staticsRuns, 0);
    EXPECT_EQ(m.doc.GetStatusFlags(), 0);
}

// ---- type change ----

TEST_F(TreGeomTest, TypeChangeKeepsTheStandardMarkAndTheRotation) {
    RunBeam b(kProgramTimber);
    CTreGeomKBRec* g = AddGeometry(b);
    g->SetInt(1, TGEOM_FLAG);
    g->SetInt(3, PROLIBGEOM_ROTATION);
    CVxRecord* now = g->ChangeInt(28, kUserEdit, nullptr, TGEOM_TYPE);
    ASSERT_NE(now, g);
    EXPECT_TRUE(IsClass(now, RUNTIME_CLASS(CTreGeomKBRec)));
    EXPECT_EQ(now->GetInt(TGEOM_TYPE), 28);
    EXPECT_EQ(now->GetInt(TGEOM_FLAG), 1);
    EXPECT_EQ(now->GetInt(PROLIBGEOM_ROTATION), 3);
}

// ---- clipboard ----

// The section type in front of the body, as the record's clipboard data holds it.
std::int32_t TypeOf(const std::vector<std::uint8_t>& data) {
    CMemFile memory{std::vector<std::uint8_t>(data)};
    CArchive ar(&memory, CArchive::load);
    return ar.ReadInt32();
}

// Reads a geometry's clipboard data into a new geometry of the target made by its type.
CTreGeomKBRec* Paste(RunBeam& target, const std::vector<std::uint8_t>& data) {
    CMemFile memory{std::vector<std::uint8_t>(data)};
    CArchive ar(&memory, CArchive::load);
    CTreGeomKBRec* g = AddGeometry(target, ar.ReadInt32());
    return g != nullptr && g->ReadClipboardBody(ar) ? g : nullptr;
}

TEST_F(TreGeomTest, ClipboardCarriesTheProfilAndReusesTheProjectsCopy) {
    RunBeam from(kProgramTimber, kSections);
    CTreGeomKBRec* source = AddGeometryWith(from, k45x220);
    source->SetInt(30, TGEOM_TYPE);
    source->ChangeInt(1, kUserEdit, nullptr, PROLIBGEOM_ROTATION);
    source->ChangeString("Takbjelke", kUserEdit, nullptr, TGEOM_NAME);
    const std::vector<std::uint8_t> data = source->CreateClipboardData();
    EXPECT_EQ(TypeOf(data), 30);

    RunBeam to(kProgramTimber, kSections);
    CTreGeomKBRec* pasted = Paste(to, data);
    ASSERT_NE(pasted, nullptr);
    EXPECT_TRUE(IsClass(pasted, RUNTIME_CLASS(CTreGeom_REKT_KBRec)));
    EXPECT_EQ(pasted->GetInt(TGEOM_TYPE), 30);
    EXPECT_EQ(pasted->GetText(TGEOM_NAME), "Takbjelke");
    EXPECT_EQ(pasted->GetInt(PROLIBGEOM_ROTATION), 1);
    for (int c = TREGEOMKB_AREA; c <= TREGEOMKB_IN_PLANE_MODULUS; ++c)
        EXPECT_EQ(pasted->GetFloat(c), source->GetFloat(c)) << c;
    // The profile is the target project's own copy, equal to the source's; the tables are as
    // they were.
    ASSERT_EQ(to.run->GetProfilList()->GetCount(), 1);
    CProLibProfil* copy = pasted->GetProfil();
    EXPECT_EQ(copy, to.run->GetProfilList()->GetAt(0));
    EXPECT_EQ(copy->IsSameAs(source->GetProfil()), 1);
    EXPECT_EQ(to.tableList->GetCount(), 2);
    EXPECT_EQ(from.tableList->GetCount(), 2);
    EXPECT_EQ(pasted->GetProfilTableKind(), source->GetProfilTableKind());

    // A second paste reuses that copy (its name is already taken: the user is told).
    CTreGeomKBRec* again = Paste(to, data);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetProfil(), copy);
    EXPECT_EQ(to.run->GetProfilList()->GetCount(), 1);
    EXPECT_EQ(ShownTexts().back(), LoadString(kNameNotUnique));

    // Into a project that uses the profile already: its copy is taken.
    RunBeam third(kProgramTimber, kSections);
    CTreGeomKBRec* own = AddGeometryWith(third, k45x220);
    CTreGeomKBRec* third1 = Paste(third, data);
    ASSERT_NE(third1, nullptr);
    EXPECT_EQ(third1->GetProfil(), own->GetProfil());
    EXPECT_EQ(third.run->GetProfilList()->GetCount(), 1);

    // A geometry without profile pastes as one without profile.
    CTreGeomKBRec* bare = AddGeometry(from, 28);
    bare->ChangeString("Uten profil", kUserEdit, nullptr, TGEOM_NAME);
    CTreGeomKBRec* pastedBare = Paste(third, bare->CreateClipboardData());
    ASSERT_NE(pastedBare, nullptr);
    EXPECT_TRUE(IsClass(pastedBare, RUNTIME_CLASS(CTreGeomKBRec)));
    EXPECT_EQ(pastedBare->GetProfil(), nullptr);
    EXPECT_EQ(pastedBare->GetText(TGEOM_NAME), "Uten profil");

    // Through the clipboard: the record's format goes to its list's paste, which appends the
    // geometry in one undo action.
    ASSERT_TRUE(source->CopyToClipboard());
    const int count = third.run->Geometries()->GetCount();
    const int actions = third.doc.GetUndoList().GetUndoCount();
    ASSERT_TRUE(own->PasteFrom());
    ASSERT_EQ(third.run->Geometries()->GetCount(), count + 1);
    auto* appended = DynamicDowncast<CTreGeomKBRec>(third.run->Geometries()->GetAt(count));
    ASSERT_NE(appended, nullptr);
    EXPECT_TRUE(IsClass(appended, RUNTIME_CLASS(CTreGeom_REKT_KBRec)));
    EXPECT_EQ(appended->GetInt(TGEOM_TYPE), 30);
    EXPECT_EQ(appended->GetProfil(), own->GetProfil());
    EXPECT_EQ(appended->GetText(TGEOM_NAME), "Takbjelke");
    EXPECT_EQ(third.doc.GetUndoList().GetUndoCount(), actions + 1);
    EXPECT_EQ(third.doc.GetUndoList().GetUndoLabel(), 27446u);
}

// A body written by hand: the binding row (count, rotation, columns 6 down to 2, name), the
// section type, then an optional profile body (key, name, text, kind, nine values) and tail.
struct BodyBytes {
    std::int32_t rows = 1;
    std::int32_t rotation = 0;
    float values[5] = {9900, 1670625, 3.993e7f, 74250, 363000};  // columns 2-6
    std::string name = "Limt";
    std::int32_t type = 29;
    bool profil = true;
    float profilValues[9] = {0.22f,     0.045f,       0.53f,    0.0099f,  4.95f,
                             3.993e-5f, 1.670625e-6f, 3.63e-4f, 7.425e-5f};
    int cutProfil = 0;  // bytes cut off the end
    std::vector<std::uint8_t> tail;

    std::vector<std::uint8_t> Bytes() const {
        CMemFile memory;
        {
            CArchive ar(&memory, CArchive::store);
            ar.WriteInt32(rows);
            ar.WriteInt32(rotation);
            for (int c = 6; c >= 2; --c) ar.WriteFloat(values[c - 2]);
            ar.WriteString(name);
            ar.WriteInt32(type);
            if (profil) {
                ar.WriteString("//STD/NOR/TIM/R/KSAW");
                ar.WriteString("45x220");
                ar.WriteString("");
                ar.WriteInt32(0);
                for (float v : profilValues) ar.WriteFloat(v);
            }
            ar.Close();
        }
        std::vector<std::uint8_t> bytes = memory.Detach();
        bytes.resize(bytes.size() - static_cast<std::size_t>(cutProfil));
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }
};

// A record's clipboard data: the section type in front of the body.
std::vector<std::uint8_t> WithType(std::int32_t type, const std::vector<std::uint8_t>& body) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.WriteInt32(type);
        ar.Close();
    }
    std::vector<std::uint8_t> bytes = memory.Detach();
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

// Every column of the geometry as text, with the linked profile.
std::vector<std::string> Snapshot(CVxRecord* g) {
    std::vector<std::string> s;
    for (int c = 0; c <= 10; ++c) s.push_back(g->FormatValue(c));
    s.push_back(std::to_string(reinterpret_cast<std::uintptr_t>(g->GetLink(PROLIBGEOM_PROFIL))));
    return s;
}

TEST_F(TreGeomTest, UnsoundClipboardBodiesChangeNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::function<void(BodyBytes&)> spoil;
    } cases[] = {
        {"no rows", [](BodyBytes& b) { b.rows = 0; }},
        {"two rows", [](BodyBytes& b) { b.rows = 2; }},
        {"negative row count", [](BodyBytes& b) { b.rows = -1; }},
        {"area not a number", [](BodyBytes& b) { b.values[0] = kNaN; }},
        {"infinite moment", [](BodyBytes& b) { b.values[2] = kInf; }},
        {"negative modulus", [](BodyBytes& b) { b.values[4] = -1.0f; }},
        {"area above the limit", [](BodyBytes& b) { b.values[0] = 2.0e8f; }},
        {"rotation 4", [](BodyBytes& b) { b.rotation = 4; }},
        {"rotation -1", [](BodyBytes& b) { b.rotation = -1; }},
        {"general section type", [](BodyBytes& b) { b.type = 0; }},
        {"section type 27", [](BodyBytes& b) { b.type = 27; }},
        {"section type 32", [](BodyBytes& b) { b.type = 32; }},
        {"profile cut short", [](BodyBytes& b) { b.cutProfil = 3; }},
        {"profile value not a number", [](BodyBytes& b) { b.profilValues[0] = kNaN; }},
        {"negative profile width", [](BodyBytes& b) { b.profilValues[1] = -0.045f; }},
        // 45x220 with a second moment of 7.7e31 m4 (infinite in mm4, as the geometry takes it).
        {"profile moment not of its size", [](BodyBytes& b) { b.profilValues[5] = 7.713e31f; }},
        {"profile half area not of its size", [](BodyBytes& b) { b.profilValues[4] = 183.19f; }},
        {"profile modulus 1% off", [](BodyBytes& b) { b.profilValues[8] *= 1.01f; }},
        // Square 1000 m sections, constants as h and b give them: the area, 1e12 mm2, is above
        // the geometry's limit.
        {"profile too large for the geometry",
         [](BodyBytes& b) {
             b.profilValues[0] = b.profilValues[1] = 1000.0f;
             b.profilValues[2] = 4000.0f, b.profilValues[3] = 1.0e6f, b.profilValues[4] = 5.0e8f;
             b.profilValues[5] = b.profilValues[6] = 1.0e12f / 12;
             b.profilValues[7] = b.profilValues[8] = 1.0e9f / 6;
         }},
        // 1e9 m: its moments, 8.3e34 m4, are floats, but not in mm4.
        {"profile moments beyond a float in mm4",
         [](BodyBytes& b) {
             b.profilValues[0] = b.profilValues[1] = 1.0e9f;
             b.profilValues[2] = 4.0e9f, b.profilValues[3] = 1.0e18f, b.profilValues[4] = 5.0e20f;
             b.profilValues[5] = b.profilValues[6] = 1.0e36f / 12;
             b.profilValues[7] = b.profilValues[8] = 1.0e27f / 6;
         }},
        {"bytes after the profile", [](BodyBytes& b) { b.tail = {0}; }},
        {"stray bytes instead of a profile",
         [](BodyBytes& b) {
             b.profil = false;
             b.tail = {1, 2, 3};
         }},
        {"cut inside the row",
         [](BodyBytes& b) {
             b.profil = false;
             b.cutProfil = 10;
         }},
    };
    RunBeam b(kProgramTimber, kSections);
    CTreGeomKBRec* target = AddGeometryWith(b, k45x195);
    target->ChangeInt(1, kUserEdit, nullptr, PROLIBGEOM_ROTATION);
    {
        // The unspoilt body reads (into another geometry).
        BodyBytes sound;
        CTreGeomKBRec* other = AddGeometry(b);
        const std::vector<std::uint8_t> bytes = sound.Bytes();
        CMemFile memory{std::vector<std::uint8_t>(bytes)};
        CArchive ar(&memory, CArchive::load);
        ASSERT_TRUE(other->ReadClipboardBody(ar));
        EXPECT_EQ(other->GetText(TGEOM_NAME), "Limt");
        EXPECT_NEAR(other->GetFloat(TREGEOMKB_IN_PLANE_MOMENT), 3.993e7f, 40.0f);
    }
    auto* list = DynamicDowncast<CTreGeomKBList>(b.run->Geometries());
    ASSERT_NE(list, nullptr);
    const int geometries = list->GetCount();
    const std::vector<std::string> before = Snapshot(target);
    const int profiles = b.run->GetProfilList()->GetCount();
    const int undoActions = b.doc.GetUndoList().GetUndoCount();
    const std::size_t shown = box.Calls().size();
    for (const auto& c : cases) {
        BodyBytes body;
        c.spoil(body);
        const std::vector<std::uint8_t> bytes = body.Bytes();
        CMemFile memory{std::vector<std::uint8_t>(bytes)};
        CArchive ar(&memory, CArchive::load);
        EXPECT_FALSE(target->ReadClipboardBody(ar)) << c.name;
        // The list's paste of the same body behind its section type appends nothing.
        EXPECT_FALSE(list->PasteGeometry(WithType(29, bytes))) << c.name;
        EXPECT_EQ(list->GetCount(), geometries) << c.name;
        EXPECT_EQ(Snapshot(target), before) << c.name;
        EXPECT_EQ(b.run->GetProfilList()->GetCount(), profiles) << c.name;
        EXPECT_EQ(b.doc.GetUndoList().GetUndoCount(), undoActions) << c.name;
        EXPECT_EQ(box.Calls().size(), shown) << c.name;
    }
    // A sound body behind a type without a timber geometry class, or with bytes missing.
    BodyBytes sound;
    EXPECT_FALSE(list->PasteGeometry(WithType(0, sound.Bytes())));
    EXPECT_FALSE(list->PasteGeometry({1, 0}));
    EXPECT_EQ(list->GetCount(), geometries);
    EXPECT_EQ(b.run->GetProfilList()->GetCount(), profiles);
    EXPECT_TRUE(list->PasteGeometry(WithType(31, sound.Bytes())));
    EXPECT_EQ(list->GetCount(), geometries + 1);
}

// A body the clipboard fuzzer found: a sound geometry row whose profile carries the height and
// width of 45x220 and four constants that do not follow from them (bytes of a class name where
// the half area and the section constants belong). The paste refused it with its message and
// changes nothing; the beam still saves and opens again.
TEST_F(TreGeomTest, FuzzedProfilConstantsAreRefusedByThePaste) {
    const std::string seed = ReadFileBytes(std::string(VX_BEAM_CLIPBOARD_SEEDS_DIR) +
                                           "/3-timber-section-profile-constants-not-of-its-size");
    ASSERT_GT(seed.size(), 1u);
    ASSERT_EQ(seed[0], 3);  // the route of one timber section
    const std::vector<std::uint8_t> body(seed.begin() + 1, seed.end());

    TimberBeamModel b({{0.195, 0.045}, {0.220, 0.045}, {0.245, 0.070}});
    fuzz::BuildBeam(b);
    CDidArevezVxRec* run = b.TimberRun();
    auto* list = DynamicDowncast<CTreGeomKBList>(run->Geometries());
    ASSERT_NE(list, nullptr);
    const int geometries = list->GetCount();
    const int profiles = run->GetProfilList()->GetCount();
    const int actions = b.Doc().GetUndoList().GetUndoCount();
    CVxDataObject data;
    data.SetData(Clipboard().RegisterFormat(kFormatOneProfileSection), body);
    const std::size_t shown = box.Calls().size();
    EXPECT_FALSE(list->PasteFrom(data));
    ASSERT_EQ(box.Calls().size(), shown + 1);
    EXPECT_EQ(box.Calls().back().text, kTextPasteFailed);
    EXPECT_EQ(list->GetCount(), geometries);
    EXPECT_EQ(run->GetProfilList()->GetCount(), profiles);
    EXPECT_EQ(b.Doc().GetUndoList().GetUndoCount(), actions);

    const std::string path = Root() + "/limt-fra-utklipp.vxr";
    ASSERT_TRUE(b.Doc().OnSaveDocument(path));
    CVxDidArevezDoc reopened;
    EXPECT_TRUE(reopened.OnOpenDocument(path));
}

// A body the clipboard fuzzer found: the beam's load cases whose trapezoidal load has an extent
// beyond the limits its column declares. Taken, it was saved and then refused as damage when
// the file was opened again; the paste now refuses it with its message and changes nothing.
TEST_F(TreGeomTest, FuzzedLoadBeyondItsLimitsIsRefusedByThePaste) {
    const std::string seed = ReadFileBytes(std::string(VX_BEAM_CLIPBOARD_SEEDS_DIR) +
                                           "/7-load-case-trapezoid-x2-beyond-its-limits");
    ASSERT_GT(seed.size(), 1u);
    ASSERT_EQ(seed[0], 7);  // the route of the load-case list
    const std::vector<std::uint8_t> body(seed.begin() + 1, seed.end());

    TimberBeamModel b({{0.195, 0.045}, {0.220, 0.045}, {0.245, 0.070}});
    fuzz::BuildBeam(b);
    auto* cases = DynamicDowncast<CLasterKBList>(b.TimberRun()->LoadCases());
    ASSERT_NE(cases, nullptr);
    const int count = cases->GetCount();
    const std::vector<std::uint8_t> before = cases->WriteAll();
    const int actions = b.Doc().GetUndoList().GetUndoCount();
    const std::size_t shown = box.Calls().size();
    EXPECT_FALSE(cases->PasteAll(body));
    ASSERT_EQ(box.Calls().size(), shown + 1);
    EXPECT_EQ(box.Calls().back().text, "Dette gikk til");
    EXPECT_EQ(cases->GetCount(), count);
    EXPECT_EQ(cases->WriteAll(), before);
    EXPECT_EQ(b.Doc().GetUndoList().GetUndoCount(), actions);

    const std::string path = Root() + "/laster-fra-utklipp.vxr";
    ASSERT_TRUE(b.Doc().OnSaveDocument(path));
    CVxDidArevezDoc reopened;
    EXPECT_TRUE(reopened.OnOpenDocument(path));
}

// A project's copy of a table profile remembers the table it came from (the sawn and the planed
// table may hold the same section). The file keeps that key after a line break in the copy's
// description text; no other road shows it: the description column, every cell of the profile's
// grid and its clipboard rows, the table line, the copy a pasted geometry makes, and the copy read
// back from the file all give the description alone, and the copy still knows its table.
TEST_F(TreGeomTest, TheTableKeyOfAProjectsCopyReachesOnlyTheFile) {
    const std::string path = Root() + "/kopi-med-tabellnokkel.vxr";
    std::string key, description;
    {
        RunBeam b(kProgramTimber, kSections);
        auto* library = static_cast<CProLibProfil*>(b.tableList->GetAt(k45x220));
        library->SetString("Konstruksjonsvirke", PROFIL_TEXT);
        key = library->GetTableKey();
        description = library->GetText(PROFIL_TEXT);
        ASSERT_FALSE(key.empty());
        CTreGeomKBRec* geometry = AddGeometryWith(b, k45x220);
        b.AddSpan(4000.0f)->SetUniformGeometry(geometry, 0);
        CProLibProfil* copy = geometry->GetProfil();
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, library);
        EXPECT_EQ(copy->GetOrigin(), key);
        EXPECT_EQ(copy->IsSameProfil(library), 1);

        // Every column as a grid, a form or a printout reads it, and as text.
        auto carriesKey = [&](const std::string& text) {
            return text.find(key) != std::string::npos || text.find('\n') != std::string::npos;
        };
        for (int c = 0; c < copy->GetColumnCount(); ++c) {
            EXPECT_FALSE(carriesKey(copy->FormatValue(c))) << c;
            EXPECT_FALSE(carriesKey(copy->GetText(c))) << c;
        }
        EXPECT_EQ(copy->GetText(PROFIL_TEXT), description);
        EXPECT_EQ(copy->FormatValue(PROFIL_TEXT), description);
        // The profile's own grid: every cell, and its rows as the clipboard takes them.
        std::unique_ptr<CVxSpreadInfo> grid = copy->CreateProfilInfo();
        ASSERT_NE(grid, nullptr);
        for (int column = 0; column < grid->GetMappedColumnCount(); ++column) {
            std::string text;
            grid->GetText(text, column, 0);
            EXPECT_FALSE(carriesKey(text)) << column;
            EXPECT_FALSE(carriesKey(grid->FormatCell(column, 0))) << column;
        }
        CMemFile rows;
        {
            CArchive ar(&rows, CArchive::store);
            grid->CopyRows(ar);
            ar.Close();
        }
        const std::vector<std::uint8_t> rowBytes = rows.Detach();
        EXPECT_FALSE(carriesKey(std::string(rowBytes.begin(), rowBytes.end())));
        // The table line the text export writes.
        EXPECT_FALSE(carriesKey(copy->WriteLine()));

        // A geometry pasted into another project makes its copy: it shows the description and
        // remembers the table.
        RunBeam to(kProgramTimber, kSections);
        CTreGeomKBRec* pasted = Paste(to, geometry->CreateClipboardData());
        ASSERT_NE(pasted, nullptr);
        ASSERT_NE(pasted->GetProfil(), nullptr);
        EXPECT_EQ(pasted->GetProfil()->GetText(PROFIL_TEXT), description);
        EXPECT_EQ(pasted->GetProfil()->GetOrigin(), key);
        EXPECT_EQ(pasted->GetProfil()->IsSameAs(copy), 1);

        ASSERT_TRUE(b.doc.OnSaveDocument(path));
        // Saving changed nothing of the copy.
        EXPECT_EQ(copy->GetText(PROFIL_TEXT), description);
        EXPECT_EQ(copy->GetOrigin(), key);
    }
    // The file holds the description, a line break and the key, as it always has.
    const std::string file = ReadFileBytes(path);
    EXPECT_NE(file.find(description + "\n" + key), std::string::npos);
    RunBeam r(kProgramTimber, kSections);
    ASSERT_TRUE(r.doc.OnOpenDocument(path));
    auto* run = AsDidArevezVxRec(r.doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->GetProfilList()->GetCount(), 1);
    auto* opened = DynamicDowncast<CProLibProfil>(run->GetProfilList()->GetAt(0));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetText(PROFIL_TEXT), description);
    EXPECT_EQ(opened->GetOrigin(), key);
    EXPECT_FALSE(r.doc.IsModified());
    std::filesystem::remove(path);
}

}  // namespace
