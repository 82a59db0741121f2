// Beam cross-sections and material: one default geometry at most, the area and the density
// reaching the self-weight loads, the new-geometry command by program type and chooser (never
// a kind without a class), and the geometry clipboard with its refusal of unsound data.
#include <gtest/gtest.h>

#include <cstring>

#include "statics/EnkLastVxRec.h"
#include "statics/tests/beam_test_run.h"

namespace {

using SectionTest = StaticsTest;

// A form's binding to a record's column that counts what it hears of it.
class HeardChanges : public CVxSpreadInfo {
public:
    void NotifyCellChanged(int, CVxDataCell&, CVxDataDestination*) override { ++heard; }
    int heard = 0;
};

TEST_F(SectionTest, SettingTheDefaultFlagClearsItOnTheOthers) {
    BeamTestModel m;
    CVxRecord* a = m.AddGeometry(1000);
    CVxRecord* b = m.AddGeometry(2000);
    a->ChangeInt(1, VXC_AFTER, nullptr, TGEOM_FLAG);
    HeardChanges form;
    a->AddBinding(TGEOM_FLAG, &form, 0);
    ASSERT_TRUE(m.doc.GetUndoList().BeginAction(27440));
    b->ChangeInt(1, VXC_AFTER, nullptr, TGEOM_FLAG);
    m.doc.GetUndoList().EndAction();
    EXPECT_EQ(a->GetInt(TGEOM_FLAG), 0);
    EXPECT_EQ(b->GetInt(TGEOM_FLAG), 1);
    // The flag cleared is told as a change, so that a form showing the first shows it cleared,
    // and is part of the action: one undo gives the first its flag back with the second's.
    EXPECT_EQ(form.heard, 1);
    a->RemoveBinding(TGEOM_FLAG, &form);
    ASSERT_TRUE(m.doc.GetUndoList().Undo());
    EXPECT_EQ(a->GetInt(TGEOM_FLAG), 1);
    EXPECT_EQ(b->GetInt(TGEOM_FLAG), 0);
}

TEST_F(SectionTest, AreaAndDensityChangesReachTheSelfWeight) {
    BeamTestModel m;
    CVxRecord* mat = m.AddMaterial(420);
    CVxRecord* g = m.AddGeometry(180000);
    m.AddMember(6000, g);
    auto* sw = m.AddCase<CEgenLastKBRec>("Egenvekt");
    sw->Regenerate();
    // 500 kg/m3 · 180000 mm2 · 1e-8 = 0.9 kN/m
    mat->ChangeFloat(500, VXC_AFTER, nullptr, GENMAT_DENSITY);
    ASSERT_EQ(sw->GetLoads()->GetCount(), 1);
    EXPECT_NEAR(sw->GetLoads()->GetAt(0)->GetFloat(ENKLAST_Q1), 0.9, 1e-6);
    // 500 · 120000 · 1e-8 = 0.6 kN/m
    g->ChangeFloat(120000, VXC_AFTER, nullptr, TGEOM_DIM1);
    EXPECT_NEAR(sw->GetLoads()->GetAt(0)->GetFloat(ENKLAST_Q1), 0.6, 1e-6);
    // Density 0: no loads.
    mat->ChangeFloat(0, VXC_AFTER, nullptr, GENMAT_DENSITY);
    EXPECT_EQ(sw->GetLoads()->GetCount(), 0);
}

TEST_F(SectionTest, NewGeometryByProgramTypeAndChooser) {
    struct Case {
        const char* name;
        int programType;
        std::optional<int> chosen;
        bool made;
        int kind;
        bool asked;
    } const cases[] = {
        {"statics only", 0, 5, true, 0, false},
        {"slab program: the slab has no class", 2, 5, true, 0, false},
        {"chooser cancels", 1, std::nullopt, false, 0, true},
        {"chosen kind without a class", 1, 6, true, 0, true},
        {"chosen general", 1, 0, true, 0, true},
        {"chosen timber section", 1, 28, true, 28, true},
    };
    for (const auto& c : cases) {
        BeamTestModel m;
        bool asked = false;
        auto chooser = [&](CTverrGeomKBList& list, int initial) -> std::optional<int> {
            EXPECT_EQ(&list, m.run->Geometries());
            asked = true;
            EXPECT_EQ(initial, 5);
            return c.chosen;
        };
        CVxRecord* g = m.run->Geometries()->AddNewGeometry(chooser, c.programType);
        EXPECT_EQ(g != nullptr, c.made) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(m.run->Geometries()->GetNewSectionKind(), -1) << c.name;
        if (g == nullptr) {
            EXPECT_EQ(m.run->Geometries()->GetCount(), 0) << c.name;
            continue;
        }
        EXPECT_NE(DynamicDowncast<CTGeomKBRec>(g), nullptr) << c.name;
        EXPECT_EQ(g->GetInt(TGEOM_TYPE), c.kind) << c.name;
        EXPECT_EQ(m.run->Geometries()->FindBySectionType(c.kind), g) << c.name;
    }
}

std::vector<std::string> Names(CVxRecordList* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i) names.push_back(list->GetAt(i)->GetText(TGEOM_NAME));
    return names;
}

TEST_F(SectionTest, TheGeometryClipboardRoundTripsAndRefusesUnsoundData) {
    BeamTestModel from;
    for (auto [name, area] : {std::pair{"G1", 1000.0f}, std::pair{"G2", 2000.0f}}) {
        CVxRecord* g = from.AddGeometry(area);
        g->SetString(name, TGEOM_NAME);
    }
    from.run->Geometries()->GetAt(1)->SetInt(28, TGEOM_TYPE);
    const auto bytes = from.run->Geometries()->WriteAll();

    BeamTestModel to;
    to.AddGeometry(5)->SetString("X", TGEOM_NAME);
    auto withInt = [&](std::size_t at, std::int32_t v) {
        auto b = bytes;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    // count, then (kind, name length, "G1", six floats, flag): the first kind at 4.
    const std::vector<std::uint8_t> bad[] = {
        {},
        withInt(0, 3),
        withInt(0, -2),
        withInt(4, 6),  // a kind without a class
        withInt(4, 3),
        std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1),
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_FALSE(to.run->Geometries()->PasteAll(bad[i])) << i;
        EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"X"})) << i;
    }
    ASSERT_TRUE(to.run->Geometries()->PasteAll(bytes));
    EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(to.run->Geometries()->GetAt(0)->GetInt(TGEOM_TYPE), 0);
    EXPECT_EQ(to.run->Geometries()->GetAt(1)->GetInt(TGEOM_TYPE), 28);
    EXPECT_EQ(to.run->Geometries()->GetAt(1)->GetFloat(TGEOM_DIM1), 2000.0f);
    ASSERT_TRUE(to.doc.GetUndoList().Undo());
    EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"X"}));
    // One geometry is appended.
    ASSERT_TRUE(to.run->Geometries()->PasteOne(
        CTverrGeomKBList::WriteOne(static_cast<CTGeomKBRec*>(from.run->Geometries()->GetAt(0)))));
    EXPECT_EQ(Names(to.run->Geometries()), (std::vector<std::string>{"X", "G1"}));
}

}  // namespace
