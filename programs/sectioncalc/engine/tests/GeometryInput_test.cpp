// The geometry input: the printed group by the buckling checks and the constants flag, the
// geometry's clipboard round trip (another section type replaces the record, the pasted profile
// is linked, one undo action), and pasted data checked whole before anything changes.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/data/VxUndoList.h"
#include "framework/output/VxPrintFile.h"
#include "framework/output/VxPrintFileDecoder.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreGeomVxInfo.h"
#include "programs/sectioncalc/engine/TreTveGeomList.h"
#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/tests/section_test_model.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/TimberSectionTable.h"
#include "timber/TreStavVxElem.h"

using namespace sectioncalc;

namespace {

int Count(const CVxPrintFile& pf, int code) {
    int n = 0;
    for (const CVxPrintFileRecord& r : CVxPrintFileDecoder::Decode(pf.GetMemoryBytes()).records)
        n += r.code == code ? 1 : 0;
    return n;
}

CTreTveGeomList* Geometries(SectionModel& s) {
    return dynamic_cast<CTreTveGeomList*>(s.Run()->GetGeometryList());
}

// The printed rows follow the three checks; the constants only with the flag; the drawing always.
TEST_F(SectionTest, GeometryPrintShowsRowsByTheirChecks) {
    struct Case {
        bool y, z, lateral, constants;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{false, false, false, false},
                          Case{true, false, false, true}, Case{false, true, false, false},
                          Case{false, false, true, true}}) {
        const std::string name = std::to_string(c.y) + std::to_string(c.z) +
                                 std::to_string(c.lateral) + std::to_string(c.constants);
        SectionModel s;
        s.SetMember(3000, c.y, 2500, c.z, 1500, c.lateral, 2800);
        CVxPrintFile pf;
        ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
        EXPECT_EQ(s.Run()->GetFirstGeometry()->Print(pf, c.constants), 1);
        pf.Close();
        const std::vector<std::string> texts = PrintedTexts(pf.GetMemoryBytes());
        EXPECT_TRUE(HasText(texts, "Geometri")) << name;
        EXPECT_TRUE(HasText(texts, "Betegnelse for profil")) << name;
        EXPECT_TRUE(HasText(texts, "45x195")) << name;
        EXPECT_TRUE(HasText(texts, "Spennvidde")) << name;
        EXPECT_TRUE(HasText(texts, "3000")) << name;
        EXPECT_EQ(HasText(texts, "Knekklengde om horisontal akse"), c.y) << name;
        EXPECT_EQ(HasText(texts, "2500"), c.y) << name;
        EXPECT_EQ(HasText(texts, "Knekklengde om vertikal akse"), c.z) << name;
        EXPECT_EQ(HasText(texts, "1500"), c.z) << name;
        EXPECT_EQ(HasText(texts, "Vippelengde"), c.lateral) << name;
        EXPECT_EQ(HasText(texts, "2800"), c.lateral) << name;
        // The profile's constants (its height first) only with the flag.
        EXPECT_EQ(HasText(texts, "Profilets totale høyde"), c.constants) << name;
        // The profile's drawing, in one closed figure.
        EXPECT_EQ(Count(pf, VXPR_BEGIN_FIGURE), 1) << name;
    }
}

TEST_F(SectionTest, GeometryPrintWithoutProfileHasNoDrawing) {
    SectionModel s;
    s.Run()->GetFirstGeometry()->SetLink(nullptr, PROLIBGEOM_PROFIL);
    CVxPrintFile pf;
    ASSERT_TRUE(pf.Open(nullptr, VXPF_MEMORY));
    EXPECT_EQ(s.Run()->GetFirstGeometry()->Print(pf, true), 1);
    pf.Close();
    EXPECT_TRUE(HasText(PrintedTexts(pf.GetMemoryBytes()), "Spennvidde"));
    EXPECT_FALSE(HasText(PrintedTexts(pf.GetMemoryBytes()), "Profilets totale høyde"));
    EXPECT_EQ(Count(pf, VXPR_BEGIN_FIGURE), 0);
}

// Another document's geometry pasted: its section type (the record replaced), its profile, its
// length and buckling input, in one undo action that puts everything back.
TEST_F(SectionTest, GeometryPasteTakesTypeProfilAndMemberInOneAction) {
    SectionModel from;
    // Another table's section, 45x220, on a geometry of section type 30.
    TimberSectionTable other({{0.220, 0.045}});
    ASSERT_NE(from.Run()->GetFirstGeometry()->ChangeRecordType(30, 1), nullptr);
    ASSERT_EQ(from.Run()->GetFirstGeometry()->SetProfil(other.Profil(0)), 1);
    from.SetMember(4000, true, 3500, false, 1200, true, 3900);
    const std::vector<std::uint8_t> data = Geometries(from)->WriteClipboardData();
    ASSERT_FALSE(data.empty());

    SectionModel to;
    to.SetMember(3000, false, 3000, true, 2000, false, 0);
    CVxRecord* before = to.Run()->GetFirstGeometry();
    const int type = before->GetInt(TGEOM_TYPE);
    ASSERT_NE(type, 30);
    const int actions = to.Document().GetUndoList().GetUndoCount();
    ASSERT_TRUE(Geometries(to)->PasteData(data));
    EXPECT_TRUE(box.Calls().empty());
    CTreTveGeomRec* after = to.Run()->GetFirstGeometry();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetInt(TGEOM_TYPE), 30);
    EXPECT_EQ(to.ProfilName(), "45x220");
    auto* profil = dynamic_cast<C_Rekt_Tre_Profil*>(after->GetLink(PROLIBGEOM_PROFIL));
    ASSERT_NE(profil, nullptr);
    EXPECT_FLOAT_EQ(profil->GetFloat(REKT_H), 0.220f);
    CTreStavVxElem* member = to.Run()->GetFirstMember();
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 4000.0f);
    EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING2), 1);
    EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH2), 3500.0f);
    EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING3), 0);
    EXPECT_EQ(member->GetInt(TRESTAV_LATERAL), 1);
    EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH_LT), 3900.0f);
    // Pasted into a project that has the profile: its copy is reused (and nothing changes, so
    // no further action is kept).
    const int copies = to.Run()->GetProfilList()->GetCount();
    ASSERT_TRUE(Geometries(to)->PasteData(data));
    EXPECT_EQ(to.Run()->GetProfilList()->GetCount(), copies);

    EXPECT_EQ(to.Document().GetUndoList().GetUndoCount(), actions + 1);
    to.Document().OnEditUndo();
    EXPECT_EQ(to.Run()->GetFirstGeometry()->GetInt(TGEOM_TYPE), type);
    EXPECT_EQ(to.ProfilName(), "45x195");
    member = to.Run()->GetFirstMember();
    EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 3000.0f);
    EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING3), 1);
    EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH3), 2000.0f);
}

// A geometry body written field by field: type, one row in the binding's column order, table
// kind, a profile body.
struct GeometryBody {
    std::int32_t type = 30, rows = 1;
    float llt = 3000, lkz = 3000, lky = 3000, length = 3000;
    std::int32_t lateral = 0, bucklingZ = 1, bucklingY = 1;
    std::string name = "45x195";
    std::int32_t tableKind = 0;
    bool profil = true;
    float h = 0.195f, b = 0.045f;
    float areaFactor = 1.0f;
    bool cutShort = false, extra = false;

    std::vector<std::uint8_t> Bytes() const {
        C_Rekt_Tre_Profil p;
        p.m_values[0] = h;
        p.m_values[1] = b;
        p.Recalculate();
        // The row in the binding's column order.
        SectionModel model;
        CTreGeomVxInfo info;
        EXPECT_TRUE(info.BindRecord(model.Run()));
        CMemFile memory;
        {
            CArchive ar(&memory, CArchive::store);
            ar.WriteInt32(type);
            ar.WriteInt32(rows);
            for (std::uint16_t sc : info.GetColumnOrder()) {
                switch (sc) {
                    case kGeomName:
                        ar.WriteString(name);
                        break;
                    case kGeomLength:
                        ar.WriteFloat(length);
                        break;
                    case kGeomBucklingY:
                        ar.WriteInt32(bucklingY);
                        break;
                    case kGeomLengthY:
                        ar.WriteFloat(lky);
                        break;
                    case kGeomBucklingZ:
                        ar.WriteInt32(bucklingZ);
                        break;
                    case kGeomLengthZ:
                        ar.WriteFloat(lkz);
                        break;
                    case kGeomLateral:
                        ar.WriteInt32(lateral);
                        break;
                    default:
                        ar.WriteFloat(llt);
                        break;
                }
            }
            ar.WriteInt32(tableKind);
            if (profil) {
                ar.WriteString("");
                ar.WriteString(name);
                ar.WriteString("");
                ar.WriteInt32(0);
                for (int i = 0; i < (cutShort ? 4 : 9); ++i)
                    ar.WriteFloat(i == REKT_AREA - REKT_H ? p.m_values[i] * areaFactor
                                                          : p.m_values[i]);
            }
            if (extra) ar.WriteInt32(0);
            ar.Close();
        }
        return memory.Detach();
    }
};

TEST_F(SectionTest, HostileGeometryPasteChangesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using Change = std::function<void(GeometryBody&)>;
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"section type 27", [](GeometryBody& g) { g.type = 27; }},
        {"section type 32", [](GeometryBody& g) { g.type = 32; }},
        {"no row", [](GeometryBody& g) { g.rows = 0; }},
        {"two rows", [](GeometryBody& g) { g.rows = 2; }},
        {"NaN length", [=](GeometryBody& g) { g.length = nan; }},
        {"infinite Lky", [=](GeometryBody& g) { g.lky = inf; }},
        {"length beyond the limits", [](GeometryBody& g) { g.length = 200000; }},
        {"negative Llt", [](GeometryBody& g) { g.llt = -5; }},
        {"check 2", [](GeometryBody& g) { g.bucklingY = 2; }},
        {"profile of height 0", [](GeometryBody& g) { g.h = 0; }},
        {"profile of negative width", [](GeometryBody& g) { g.b = -0.045f; }},
        {"NaN height", [=](GeometryBody& g) { g.h = nan; }},
        {"area not of the sizes", [](GeometryBody& g) { g.areaFactor = 1000; }},
        {"profile cut short", [](GeometryBody& g) { g.cutShort = true; }},
        {"bytes left over", [](GeometryBody& g) { g.extra = true; }},
    };
    // The sound body is taken (checked once, in a model of its own).
    {
        SectionModel s;
        EXPECT_TRUE(Geometries(s)->PasteData(GeometryBody{}.Bytes()));
        EXPECT_TRUE(box.Calls().empty());
        EXPECT_EQ(s.Run()->GetFirstGeometry()->GetInt(TGEOM_TYPE), 30);
    }
    for (const auto& c : cases) {
        CScriptedMessageBox shown;
        SectionModel s;
        s.SetMember(3000, false, 2000, true, 1000, false, 0);
        CVxRecord* geometry = s.Run()->GetFirstGeometry();
        const int type = geometry->GetInt(TGEOM_TYPE);
        CVxRecord* profil = geometry->GetLink(PROLIBGEOM_PROFIL);
        const int copies = s.Run()->GetProfilList()->GetCount();
        const int actions = s.Document().GetUndoList().GetUndoCount();
        GeometryBody body;
        c.change(body);
        EXPECT_FALSE(Geometries(s)->PasteData(body.Bytes())) << c.what;
        ASSERT_EQ(shown.Calls().size(), 1u) << c.what;
        EXPECT_EQ(shown.Calls()[0].text, kTextPasteFailed) << c.what;
        EXPECT_EQ(s.Run()->GetFirstGeometry(), geometry) << c.what;
        EXPECT_EQ(geometry->GetInt(TGEOM_TYPE), type) << c.what;
        EXPECT_EQ(geometry->GetLink(PROLIBGEOM_PROFIL), profil) << c.what;
        EXPECT_EQ(s.Run()->GetProfilList()->GetCount(), copies) << c.what;
        CTreStavVxElem* member = s.Run()->GetFirstMember();
        EXPECT_FLOAT_EQ(member->GetFloat(STAV_LENGTH), 3000.0f) << c.what;
        EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING2), 0) << c.what;
        EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH3), 1000.0f) << c.what;
        EXPECT_EQ(s.Document().GetUndoList().GetUndoCount(), actions) << c.what;
    }
}

}  // namespace

// A section picked and the first one picked back is the file's content again, though the
// project still keeps the other section's copy (which its file does not hold): the document is
// not modified, and the history takes both picks back.
TEST_F(SectionTest, ASectionPickedBackIsNotAModification) {
    SectionModel s;
    s.Document().SetModifiedFlag(false);
    TimberSectionTable picks({{0.195, 0.045}, {0.220, 0.045}});
    const auto pick = [&](int row) {
        CVxUndoActionScope action(&s.Document().GetUndoList(), 27446);
        ASSERT_EQ(s.Run()->GetFirstGeometry()->SetProfil(picks.Profil(row)), 1);
    };
    pick(1);
    EXPECT_EQ(s.ProfilName(), "45x220");
    EXPECT_TRUE(s.Document().IsModified());
    pick(0);
    EXPECT_EQ(s.ProfilName(), "45x195");
    EXPECT_EQ(s.Run()->GetProfilList()->GetCount(), 2);
    EXPECT_FALSE(s.Document().IsModified());
    EXPECT_EQ(s.Document().GetUndoList().GetUndoCount(), 2);
    s.Document().OnEditUndo();
    EXPECT_EQ(s.ProfilName(), "45x220");
    EXPECT_TRUE(s.Document().IsModified());
    s.Document().OnEditUndo();
    EXPECT_EQ(s.ProfilName(), "45x195");
    EXPECT_FALSE(s.Document().IsModified());
}

// A copy nothing links any more stays in the project until it closes, but it is no profile the
// project uses: the table it came from is not asked for once closed, while the section the
// geometry links is looked up in the tables open.
TEST_F(SectionTest, ACopyNothingLinksIsNotAskedForInTheTables) {
    SectionModel s;
    TimberSectionTable kept({{0.220, 0.045}});
    {
        TimberSectionTable closed({{0.245, 0.045}});
        ASSERT_EQ(s.Run()->GetFirstGeometry()->SetProfil(closed.Profil(0)), 1);
    }
    EXPECT_EQ(s.ProfilName(), "45x245");
    EXPECT_EQ(s.Document().AreProfilesAvailable(), 0);  // linked, in no open table
    const int copies = s.Run()->GetProfilList()->GetCount();
    ASSERT_EQ(s.Run()->GetFirstGeometry()->SetProfil(kept.Profil(0)), 1);
    EXPECT_EQ(s.ProfilName(), "45x220");
    EXPECT_EQ(s.Run()->GetProfilList()->GetCount(), copies + 1);  // the 45x245 copy stays
    EXPECT_EQ(s.Document().AreProfilesAvailable(), 1);
}
