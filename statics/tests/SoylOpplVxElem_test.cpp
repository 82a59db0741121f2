// Column and wall supports: Is of every kind, the rotational spring for far-end restraints from
// pinned to fixed, the kinds the program types allow (Is follows the final kind), the refusal of
// a hollow circle without wall, unique names and the clipboard of the list. Every expected value
// is worked out by hand in the table beside it.
#include <gtest/gtest.h>

#include "platform/clipboard.h"
#include "platform/strings.h"
#include "statics/BinaryRow.h"
#include "statics/tests/beam_test_run.h"

namespace {

using ColumnTest = StaticsTest;
// Entry as from a dialog field: the tests that need refusals or a recomputed Is go through the
// Change calls with these flags. The clipboard tests fill their rows with the plain Set calls
// instead.
constexpr std::uint32_t kUser = VXC_VALIDATE | VXC_AFTER | VXC_FROM_CONTROL;

// The factor 12/4 in the expected value is 12 / (4 - ks) with ks 0, so a new column starts with a
// pinned far end. Length 2500, modulus 20000 and Is 6.75e8 are its other starting values.
TEST_F(ColumnTest, ANewColumnIsGeneralWithTheDefaultSpring) {
    BeamTestModel m;
    CSoylOpplVxElem* c = m.AddColumn();
    EXPECT_EQ(c->GetInt(SOYL_TYPE), kSoylGeneral);
    EXPECT_EQ(c->GetText(SOYL_NAME), "Navn på søyledata");
    // 12/4 · 20000 · 6.75e8 / 2500 = 3 · 8 · 6.75e8 = 1.62e10 N·mm/rad
    EXPECT_NEAR(c->GetRotationalSpring(), 1.62e10, 1e4);
}

// Each row carries all four dimensions, also those its kind doesn't use, so that an Is that picks
// up the wrong one shows. The wall's width of 777 is there for that: its Is comes from h and a
// fixed strip of 1000 mm.
struct InertiaCase {
    const char* name;
    int type;
    float b, h, dy, di;
    double is;  // mm4, by hand
};

// rectangle 300x300: 300³·300/12 = 2.7e7·300/12 = 6.75e8
// rectangle b 200, h 400 (h in the beam plane): 6.4e7·200/12 = 1.0666667e9
// circle 300/0: 300⁴·π/64 = 8.1e9·0.0490874 = 3.9760782e8
// circle 300/200: (8.1e9 - 1.6e9)·π/64 = 6.5e9·0.0490874 = 3.1906799e8
// wall h 200 (b ignored): 8e6·1000/12 = 6.6666667e8
const InertiaCase kInertia[] = {
    {"rectangle 300x300", kSoylRectangle, 300, 300, 300, 0, 6.75e8},
    {"rectangle 200x400", kSoylRectangle, 200, 400, 300, 0, 1.0666667e9},
    {"solid circle", kSoylCircle, 300, 300, 300, 0, 3.9760782e8},
    {"hollow circle", kSoylCircle, 300, 300, 300, 200, 3.1906799e8},
    {"wall 200", kSoylWall, 777, 200, 300, 0, 6.6666667e8},
};

// 12 / (4 - ks) for ks = 0, 0.25, 0.5, 0.75, 1: 3, 3.2, 3.4285714, 3.6923077, 4.
const std::pair<float, double> kSpringFactor[] = {
    {0.0f, 3.0}, {0.25f, 3.2}, {0.5f, 3.4285714}, {0.75f, 3.6923077}, {1.0f, 4.0}};

// The dimensions go in first and the kind last, so Is must be worked out from the stored
// dimensions when the kind changes. The outer diameter is entered before the inner one because an
// inner diameter that isn't smaller than the outer is refused.
TEST_F(ColumnTest, SecondMomentAndSpringOfEveryKindAndRestraint) {
    for (const auto& k : kInertia) {
        BeamTestModel m;
        CSoylOpplVxElem* c = m.AddColumn();
        c->ChangeFloat(k.b, kUser, nullptr, SOYL_B);
        c->ChangeFloat(k.h, kUser, nullptr, SOYL_H);
        c->ChangeFloat(k.dy, kUser, nullptr, SOYL_DY);
        c->ChangeFloat(k.di, kUser, nullptr, SOYL_DI);
        c->ChangeInt(k.type, kUser, nullptr, SOYL_TYPE);
        // The program type can replace an entered kind, and then the Is expected below would
        // belong to another shape. The test stops here in that case.
        ASSERT_EQ(c->GetInt(SOYL_TYPE), k.type) << k.name;
        EXPECT_NEAR(c->GetFloat(SOYL_INERTIA), k.is, k.is * 1e-6) << k.name;
        // Es/Ls = 20000/2500 = 8 N/mm3
        for (auto [ks, factor] : kSpringFactor) {
            // Only the restraint changes between the rounds, Is stays. For the hollow circle at ks
            // 0.5 the expected spring is 3.4285714 · 8 · 3.1906799e8, about 8.75e9 N·mm/rad.
            c->ChangeFloat(ks, kUser, nullptr, SOYL_KS);
            const double expected = factor * 8.0 * k.is;
            EXPECT_NEAR(c->GetRotationalSpring(), expected, expected * 1e-6)
                << k.name << " ks " << ks;
        }
    }
}

// Calls the static formula directly with restraint, modulus, Is and length, so no record or
// document is needed. Everything but the restraint cancels out: (12/3) / (12/4) = 4/3.
TEST_F(ColumnTest, AFixedFarEndGivesAThirdMoreThanAPinnedOne) {
    EXPECT_NEAR(CSoylOpplVxElem::RotationalSpring(1, 20000, 6.75e8, 2500) /
                    CSoylOpplVxElem::RotationalSpring(0, 20000, 6.75e8, 2500),
                4.0 / 3.0, 1e-12);
}

// The run's program type, the kind the user enters and the kind the column ends up with.
struct TypeCase {
    int program, entered, stored;
};
// Program type 0 turns every kind into general, 1 turns a wall into a rectangle, and 2 turns a
// rectangle or circle into a wall. General is kept under all three. The last two rows show that
// program types outside 0 to 2 leave the entered kind alone.
const TypeCase kTypes[] = {
    {0, kSoylRectangle, kSoylGeneral},   {0, kSoylCircle, kSoylGeneral},
    {0, kSoylWall, kSoylGeneral},        {0, kSoylGeneral, kSoylGeneral},
    {1, kSoylRectangle, kSoylRectangle}, {1, kSoylCircle, kSoylCircle},
    {1, kSoylWall, kSoylRectangle},      {1, kSoylGeneral, kSoylGeneral},
    {2, kSoylRectangle, kSoylWall},      {2, kSoylCircle, kSoylWall},
    {2, kSoylWall, kSoylWall},           {2, kSoylGeneral, kSoylGeneral},
    {-1, kSoylWall, kSoylWall},          {7, kSoylCircle, kSoylCircle},
};

TEST_F(ColumnTest, TheProgramTypeDecidesTheKindAndIsFollowsTheFinalKind) {
    for (const auto& t : kTypes) {
        BeamTestModel m;
        m.run->m_programType = t.program;
        CSoylOpplVxElem* c = m.AddColumn();
        // Unequal sides on purpose: a 300x300 rectangle has Is 6.75e8, the same as an untouched
        // general column, and a missing recomputation would go unnoticed.
        c->ChangeFloat(300, kUser, nullptr, SOYL_B);
        c->ChangeFloat(200, kUser, nullptr, SOYL_H);
        c->ChangeInt(t.entered, kUser, nullptr, SOYL_TYPE);
        const std::string name =
            "program " + std::to_string(t.program) + " entered " + std::to_string(t.entered);
        EXPECT_EQ(c->GetInt(SOYL_TYPE), t.stored) << name;
        // b 300, h 200, dy 300, di 0: rectangle 200³·300/12 = 2e8, circle 3.9760782e8,
        // wall 200³·1000/12 = 6.6666667e8, general keeps 6.75e8.
        const double is[] = {2e8, 3.9760782e8, 6.6666667e8, 6.75e8};
        // The stored kind is the index into the table, so its values stand in the order rectangle,
        // circle, wall, general. A wall entered under program type 1 is stored as a rectangle and
        // must give 2e8, not the wall's 6.6666667e8.
        EXPECT_NEAR(c->GetFloat(SOYL_INERTIA), is[t.stored], 1e3) << name;
    }
}

TEST_F(ColumnTest, AnInnerDiameterNotBelowTheOuterIsRefused) {
    BeamTestModel m;
    CSoylOpplVxElem* c = m.AddColumn();
    c->ChangeInt(kSoylCircle, kUser, nullptr, SOYL_TYPE);
    // Equal to the outer diameter and above it: both are refused and the old value 0 stays.
    for (float di : {300.0f, 400.0f}) {
        c->ChangeFloat(di, kUser, nullptr, SOYL_DI);
        EXPECT_EQ(c->GetFloat(SOYL_DI), 0.0f) << di;
    }
    // An inner diameter of 250 is valid against the outer 300. The rule is then tried from the
    // other side, and Is must still be that of 300/250.
    c->ChangeFloat(250, kUser, nullptr, SOYL_DI);
    c->ChangeFloat(250, kUser, nullptr, SOYL_DY);  // the outer may not come down to the inner
    EXPECT_EQ(c->GetFloat(SOYL_DY), 300.0f);
    // (300⁴ - 250⁴)·π/64 = (8.1e9 - 3.90625e9)·0.0490874 = 2.0586023e8
    EXPECT_NEAR(c->GetFloat(SOYL_INERTIA), 2.0586023e8, 1e3);
    EXPECT_GT(c->GetRotationalSpring(), 0);
}

TEST_F(ColumnTest, ADuplicateNameIsRefusedWhenEntered) {
    BeamTestModel m;
    CSoylOpplVxElem* a = m.AddColumn();
    CSoylOpplVxElem* b = m.AddColumn();
    a->ChangeString("S1", kUser, nullptr, SOYL_NAME);
    b->ChangeString("S2", kUser, nullptr, SOYL_NAME);
    b->ChangeString("S1", kUser, nullptr, SOYL_NAME);
    EXPECT_EQ(b->GetText(SOYL_NAME), "S2");
    // Exactly one message: the first two renames went through silently and only the duplicate was
    // reported.
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, "Dette navnet er allerede i bruk");
}

std::vector<std::string> Names(CVxRecordList* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i) names.push_back(list->GetAt(i)->GetText(SOYL_NAME));
    return names;
}

// The target starts with three rows and the source has two, so rows that are left over or merely
// overwritten would show in the names. The ks of 0.5 on the second row shows that more than the
// name travels.
TEST_F(ColumnTest, TheWholeListRoundTripsAndReplacesTheListInOneUndoAction) {
    BeamTestModel from;
    for (const char* n : {"A", "B"}) from.AddColumn()->SetString(n, SOYL_NAME);
    static_cast<CSoylOpplVxElem*>(from.run->m_columns->GetAt(1))->SetFloat(0.5f, SOYL_KS);
    CMemoryClipboard clip;
    CVxClipboard* old = SetClipboard(&clip);
    ASSERT_TRUE(from.run->m_columns->CopyToClipboard());

    BeamTestModel to;
    for (const char* n : {"X", "Y", "Z"}) to.AddColumn()->SetString(n, SOYL_NAME);
    ASSERT_TRUE(to.run->m_columns->PasteFromClipboard());
    SetClipboard(old);
    EXPECT_EQ(Names(to.run->m_columns), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(to.run->m_columns->GetAt(1)->GetFloat(SOYL_KS), 0.5f);
    // A single undo brings back all three old rows, so removing them and adding the new ones
    // belong to the same action.
    ASSERT_TRUE(to.doc.GetUndoList().Undo());
    EXPECT_EQ(Names(to.run->m_columns), (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST_F(ColumnTest, OneRecordIsAppended) {
    BeamTestModel m;
    CSoylOpplVxElem* a = m.AddColumn();
    a->SetString("A", SOYL_NAME);
    a->SetFloat(3000, SOYL_LENGTH);
    ASSERT_TRUE(m.run->m_columns->PasteOne(CSoyleGeomKBList::WriteOne(a)));
    ASSERT_EQ(m.run->m_columns->GetCount(), 2);
    EXPECT_EQ(m.run->m_columns->GetAt(1)->GetFloat(SOYL_LENGTH), 3000.0f);
}

TEST_F(ColumnTest, MalformedClipboardDataLeavesTheListUnchanged) {
    BeamTestModel m;
    for (const char* n : {"X", "Y"}) m.AddColumn()->SetString(n, SOYL_NAME);
    // Valid bytes to start from: a 32-bit row count, then the rows one after another. Most of the
    // bad cases below are this buffer with one thing changed.
    const auto good = m.run->m_columns->WriteAll();
    auto withCount = [&](std::int32_t n) {
        auto b = good;
        std::memcpy(b.data(), &n, 4);
        return b;
    };
    // The first float stands at byte 13 and each further one 4 bytes on, so ks (index 2) is at 21
    // and the inner diameter (index 7) at 41. This holds only while the first name is one
    // character long.
    auto withFloat = [&](int index, float v) {  // the index-th float of the first row
        auto b = good;
        // count, the name's length, "X", the type, then the floats
        const std::size_t at = 4 + 4 + 1 + 4 + 4 * static_cast<std::size_t>(index);
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    // The first row a rectangle of this height (its type stands after the name "X").
    auto rectangleOfHeight = [&](float h) {
        // The kind has to be overwritten too, since a new column is general and its Is doesn't
        // follow h. The cube of the height used below is about 2.6e63, far above the 3.4e38 a
        // float can hold.
        auto b = withFloat(5, h);
        const std::int32_t type = kSoylRectangle;
        std::memcpy(b.data() + 4 + 4 + 1, &type, 4);
        return b;
    };
    struct Bad {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Bad bad[] = {
        {"empty", {}},
        {"count above the rows", withCount(3)},
        {"negative count", withCount(-1)},
        {"huge count", withCount(0x7fffffff)},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
        {"trailing bytes",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }()},
        {"length below its minimum", withFloat(0, 10)},
        {"ks above 1", withFloat(2, 1.5f)},
        {"not a number", withFloat(3, std::numeric_limits<float>::quiet_NaN())},
        {"inner diameter at the outer", withFloat(7, 300)},
        // h^3 b / 12 beyond the largest float: stored as an infinity, the saved file would not
        // open again.
        {"rectangle whose inertia passes a float", rectangleOfHeight(1.3835058e21f)},
    };
    // All cases run against the same list, so a paste that changed it before failing would also
    // show in the cases after it.
    for (const auto& b : bad) {
        EXPECT_FALSE(m.run->m_columns->PasteAll(b.bytes)) << b.name;
        EXPECT_EQ(Names(m.run->m_columns), (std::vector<std::string>{"X", "Y"})) << b.name;
    }
    // Three bytes are too few even for one 32-bit number; nothing is appended.
    EXPECT_FALSE(m.run->m_columns->PasteOne({1, 0, 0}));
    EXPECT_EQ(m.run->m_columns->GetCount(), 2);
}

// The vectors are compared in order, so the rectangle's 7 before 6 matters. All kinds share
// columns 1 to 5 and differ only in what follows; general adds nothing.
TEST_F(ColumnTest, ReportTitleAndRowsOfEachKind) {
    struct Case {
        int type;
        const char* title;
        std::vector<int> columns;
    } const cases[] = {
        {kSoylRectangle, "Rektangulært søyletverrsnitt", {1, 2, 3, 4, 5, 7, 6}},
        {kSoylCircle, "Sirkulært søyletverrsnitt", {1, 2, 3, 4, 5, 8, 9}},
        {kSoylWall, "Rektangulært veggtverrsnitt", {1, 2, 3, 4, 5, 7}},
        {kSoylGeneral, "Generelt søyletverrsnitt", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadString(CSoylOpplVxElem::ReportTitleId(c.type)), c.title) << c.type;
        EXPECT_EQ(CSoylOpplVxElem::ReportColumns(c.type), c.columns) << c.type;
    }
}

}  // namespace
