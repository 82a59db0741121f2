// The column dictionary: effective defaults, validity, user limits texts, orders.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "framework/data/AppUserFile.h"
#include "framework/data/VxRecord.h"
#include "platform/tests/settings_sandbox.h"

namespace {

CVxIntColInfo IntColumn(std::uint16_t flags, int def, int min, int max) {
    return CVxIntColInfo(VXCOL_INT, flags, 0, 0, "%i", def, min, max, 0, 0);
}

TEST(ColumnDefaults, EffectiveDefault) {
    struct Case {
        const char* name;
        std::uint16_t flags;
        int def, min, max, expected;
    };
    const Case cases[] = {
        {"both limits, above zero", VXF_MIN | VXF_MAX, 0, 5, 10, 5},
        {"both limits, below zero", VXF_MIN | VXF_MAX, 0, -10, -5, -10},
        {"both limits around zero", VXF_MIN | VXF_MAX, 0, -5, 5, 0},
        {"only a positive minimum", VXF_MIN, 0, 3, 99, 3},
        {"only a negative minimum", VXF_MIN, 0, -3, 99, 0},
        {"only a negative maximum", VXF_MAX, 0, -99, -2, -2},
        {"only a positive maximum", VXF_MAX, 0, -99, 7, 0},
        {"no limits", 0, 9, 5, 10, 0},
        {"explicit default wins", VXF_DEFAULT | VXF_MIN | VXF_MAX, 7, 5, 10, 7},
    };
    for (const Case& c : cases) {
        const CVxIntColInfo col = IntColumn(c.flags, c.def, c.min, c.max);
        EXPECT_EQ(col.GetIntDefault(), c.expected) << c.name;
    }
    // A byte is unsigned: the minimum when one applies and it is above 0.
    const CVxByteColInfo b(VXCOL_BYTE, VXF_MIN | VXF_MAX, 0, 0, "%i", 0, 4, 9, 0, 0);
    EXPECT_EQ(b.GetByteDefault(), 4);
    EXPECT_EQ(b.GetIntDefault(), 0);  // another kind's group answers 0
}

TEST(ColumnDefaults, UserLimitsReplaceTheDeclaredOnes) {
    CVxIntColInfo col = IntColumn(VXF_MIN | VXF_MAX, 0, 5, 10);
    col.m_userMin = 7;
    col.m_userMax = 8;
    EXPECT_EQ(col.GetIntMin(), 5);
    col.m_flags |= VXF_USERMIN | VXF_USERMAX;
    EXPECT_EQ(col.GetIntMin(), 7);
    EXPECT_EQ(col.GetIntMax(), 8);
    EXPECT_EQ(col.GetIntDeclaredMin(), 5);
    EXPECT_EQ(col.GetIntDefault(), 7);
}

TEST(ColumnValidity, ExplicitDefaultAlwaysPasses) {
    struct Case {
        std::uint16_t flags;
        int def, min, max, value;
        bool valid;
    };
    const Case cases[] = {
        {VXF_DEFAULT | VXF_MIN, 0, 1, 0, 0, true},  // the default below the minimum
        {VXF_DEFAULT | VXF_MIN, 0, 1, 0, -1, false},
        {VXF_DEFAULT | VXF_MIN, 0, 1, 0, 1, true},
        {VXF_MIN | VXF_MAX, 0, 5, 10, 4, false},
        {VXF_MIN | VXF_MAX, 0, 5, 10, 11, false},
        {VXF_MIN | VXF_MAX, 0, 5, 10, 10, true},
        {VXF_MIN, 0, 5, 10, 1000, true},  // no maximum applies
        {0, 0, 5, 10, -1000, true},
    };
    for (const Case& c : cases) {
        const CVxIntColInfo col = IntColumn(c.flags, c.def, c.min, c.max);
        EXPECT_EQ(col.IsIntValid(c.value), c.valid) << "flags " << c.flags << " value " << c.value;
    }
}

// What a record read from a file may hold: a number within the declared limits, or the declared
// or the user's own default, whatever limits the user's text set; never NaN or an infinity.
TEST(ColumnValidity, DeclaredLimitsIgnoreTheUsersOwn) {
    struct Case {
        const char* name;
        const char* userText;  // the user's limits text, or null
        float value;
        bool within;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"the minimum", nullptr, 0.5f, true},
        {"the maximum", nullptr, 100.0f, true},
        {"just below the minimum", nullptr, 0.49f, false},
        {"just above the maximum", nullptr, 100.01f, false},
        {"the declared default outside the limits", nullptr, -1.0f, true},
        {"NaN", nullptr, nan, false},
        {"infinity", nullptr, inf, false},
        {"minus infinity", nullptr, -inf, false},
        {"beyond narrower user limits", "25,-1,1,2", 50.0f, true},
        {"beyond user limits wider than the declared", "24,-1,0,1000", 500.0f, false},
        {"the user's own default", "25,7,1,9", 7.0f, true},
        {"the declared default, the user's unchecked", "24,-1,1,9", -1.0f, true},
        {"a user default outside the declared limits", "25,200,1,300", 200.0f, true},
    };
    for (const Case& c : cases) {
        CVxFloatColInfo col(VXCOL_FLOAT, VXF_DEFAULT | VXF_MIN | VXF_MAX, 0, 0, "%.2f", -1.0f, 0.5f,
                            100.0f, 0.5f, 100.0f);
        if (c.userText != nullptr) col.SetLimitsText(c.userText);
        EXPECT_EQ(col.IsWithinDeclaredLimits(&c.value), c.within) << c.name;
    }
    // Int and long columns alike; a column without limits takes any number of its type.
    const CVxIntColInfo ints = IntColumn(VXF_MIN | VXF_MAX, 0, 5, 10);
    for (const auto& [v, within] : {std::pair{5, true}, {10, true}, {4, false}, {11, false}})
        EXPECT_EQ(ints.IsWithinDeclaredLimits(&v), within) << v;
    const CVxIntColInfo free = IntColumn(0, 0, 5, 10);
    const int lowest = std::numeric_limits<int>::min();
    EXPECT_TRUE(free.IsWithinDeclaredLimits(&lowest));
    const CVxStringColInfo text(0, 0, 0, "abc");
    const std::string any = "x";
    EXPECT_TRUE(text.IsWithinDeclaredLimits(&any));
}

// A record-type column's limits text is what it was before the column had a flag of its own
// (the user's settings file keeps it): the flag is known from the declaration only, and a text
// read back neither sets nor clears it.
TEST(LimitsText, ARecordTypeColumnWritesItsFlagsWithoutTheTypeFlag) {
    CVxIntColInfo col = IntColumn(VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT, 0, 0, 0);
    EXPECT_EQ(col.GetLimitsText(), "257,0,0,0");
    col.SetLimitsText("2305,0,0,0");
    EXPECT_EQ(col.m_flags, VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT);
    col.SetLimitsText("256,0,0,0");
    EXPECT_EQ(col.m_flags, VXF_NOCOPY | VXF_RECORDTYPE);
    EXPECT_EQ(col.GetLimitsText(), "256,0,0,0");
}

TEST(LimitsText, NumericColumns) {
    CVxIntColInfo col = IntColumn(VXF_MIN | VXF_MAX, 0, 1, 10);
    col.SetLimitsText("25,1,2,9");  // 0x19: default, user minimum, user maximum
    EXPECT_EQ(col.m_flags, VXF_MIN | VXF_MAX | VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX);
    EXPECT_EQ(col.GetIntDefault(), 1);
    EXPECT_EQ(col.GetIntMin(), 2);
    EXPECT_EQ(col.GetIntMax(), 9);
    EXPECT_EQ(col.GetLimitsText(), "31,1,2,9");

    col.SetLimitsText("0,1,2,9");  // the values stay, the three bits go
    EXPECT_EQ(col.m_flags, VXF_MIN | VXF_MAX);
    EXPECT_EQ(col.GetIntUserMin(), 2);
    EXPECT_EQ(col.GetIntMin(), 1);
    EXPECT_EQ(col.GetIntDefault(), 1);

    col.SetLimitsText("0,3,x,7");  // stops at the first field it cannot read
    EXPECT_EQ(col.GetIntStoredDefault(), 3);
    EXPECT_EQ(col.GetIntUserMin(), 2);
    EXPECT_EQ(col.GetIntUserMax(), 9);
    col.SetLimitsText("");
    col.SetLimitsText("junk");
    col.SetLimitsText("1,99999999999,1,1");  // out of range: the default stays
    EXPECT_EQ(col.GetIntStoredDefault(), 3);

    CVxFloatColInfo f(VXCOL_FLOAT, 0, 0, 0, "%f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    f.SetLimitsText("9,0.5,-1.25,300");
    EXPECT_EQ(f.GetFloatDefault(), 0.5f);
    EXPECT_EQ(f.GetFloatUserMin(), -1.25f);
    EXPECT_EQ(f.GetFloatMin(), -1.25f);
    f.SetLimitsText("0,1,2,1e40");  // beyond a float: that field and the rest stay
    EXPECT_EQ(f.GetFloatUserMin(), 2.0f);
    EXPECT_EQ(f.GetLimitsText(), "0,1.000000,2.000000,300.000000");

    CVxByteColInfo b(VXCOL_BYTE, 0, 0, 0, "%i", 0, 0, 0, 0, 0);
    b.SetByteUserMax(77);
    EXPECT_EQ(b.GetByteUserMax(), 77);
    b.SetLimitsText("16,1,2,300");  // 300 is no byte
    EXPECT_EQ(b.GetByteUserMax(), 77);
    EXPECT_EQ(b.GetByteUserMin(), 2);
    EXPECT_EQ(b.GetLimitsText(), "16,1,2,77");
}

// A settings file edited by hand may ask for user limits beyond the program's: they are kept
// within the declared ones, so nothing typed under them makes a document that will not open.
TEST(LimitsText, UserLimitsStayWithinTheDeclaredOnes) {
    struct Case {
        const char* text;
        float userMin, userMax;
    };
    const Case cases[] = {
        {"24,0,1,9", 1.0f, 9.0f},        // within: kept
        {"24,0,-5,1000", 0.5f, 100.0f},  // wider on both sides
        {"24,0,200,300", 100.0f, 100.0f},
        {"24,0,-9,-1", 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        CVxFloatColInfo col(VXCOL_FLOAT, VXF_MIN | VXF_MAX, 0, 0, "%.2f", 0.0f, 0.5f, 100.0f, 0.0f,
                            0.0f);
        col.SetLimitsText(c.text);
        EXPECT_EQ(col.GetFloatMin(), c.userMin) << c.text;
        EXPECT_EQ(col.GetFloatMax(), c.userMax) << c.text;
    }
    // Without declared limits the user's are taken as they stand.
    CVxFloatColInfo free(VXCOL_FLOAT, 0, 0, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    free.SetLimitsText("24,0,-1e6,1e6");
    EXPECT_EQ(free.GetFloatMin(), -1e6f);
    EXPECT_EQ(free.GetFloatMax(), 1e6f);
}

TEST(LimitsText, TextColumnKeepsItsBlanks) {
    CVxStringColInfo s(0, 0, 0, "");
    s.SetLimitsText("1,Limtre GL30c bjelke");
    EXPECT_EQ(s.GetStringDefault(), "Limtre GL30c bjelke");
    EXPECT_EQ(s.GetLimitsText(), "1,Limtre GL30c bjelke");
    s.SetLimitsText("1,a,b");
    EXPECT_EQ(s.GetStringDefault(), "a,b");
    s.SetLimitsText("1,");
    EXPECT_EQ(s.GetStringDefault(), "");
    EXPECT_TRUE(s.HasDefault());
}

// A record class used only here, so its dictionary is built after the settings are in place.
class CLimitsRec : public CVxRecord {
    VX_DECLARE_SERIAL(CLimitsRec)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        DeclareInt(dx, m_a, 0, VXF_MIN | VXF_MAX, 0, nullptr, 0, 5, 10, 0, 0);
        DeclareString(dx, m_s, 1, 0, 0, "std");
        DeclareLink(dx, m_link, 2, 0);
    }
    std::int32_t m_a = 0;
    std::string m_s;
    CVxRecordPtr m_link;
};
VX_IMPLEMENT_SERIAL(CLimitsRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

class UserLimits : public SettingsSandbox {};

TEST_F(UserLimits, ReadWhenTheDictionaryIsBuiltAndWrittenBack) {
    SetApplicationProfileKey("Software\\KMR\\KVERK\\Revira\\TEST\\limits");
    CAppUserFile user;
    user.WriteString("Grenser:CLimitsRec", "Felt0", "25,7,6,8");
    user.WriteString("Grenser:CLimitsRec", "Felt1", "1,mitt navn");
    CLimitsRec r;
    CVxRecordInfo* info = r.GetRecordInfo();
    EXPECT_EQ(info->GetLimitsSection(), "Grenser:CLimitsRec");
    const CVxColInfo* a = info->GetColInfo(0);
    EXPECT_EQ(a->GetIntDefault(), 7);
    EXPECT_EQ(a->GetIntMin(), 6);
    EXPECT_EQ(a->GetIntMax(), 8);
    EXPECT_EQ(info->GetColInfo(1)->GetStringDefault(), "mitt navn");
    info->GetColInfo(0)->SetIntUserMax(9);
    EXPECT_TRUE(info->WriteUserLimits(0));
    EXPECT_EQ(user.GetString("Grenser:CLimitsRec", "Felt0"), "31,7,6,9");
    EXPECT_FALSE(info->WriteUserLimits(99));
    SetApplicationProfileKey({});
}

class CBaseDecl : public CVxRecord {
    VX_DECLARE_SERIAL(CBaseDecl)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        for (int i = 0; i <= 20; ++i) DeclareInt(dx, m_v[i], i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    std::int32_t m_v[21] = {};
};
VX_IMPLEMENT_SERIAL(CBaseDecl, CVxRecord, 510 | VERSIONABLE_SCHEMA)

class CDerivedDecl : public CBaseDecl {
    VX_DECLARE_SERIAL(CDerivedDecl)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        CBaseDecl::DeclareColumns(dx);
        RedeclareInt(dx, 3, VXF_DEFAULT, 2, "%.1i", 4, 0, 0, 0, 0);
        DeclareFloat(dx, m_f, 272, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    float m_f = 0;
};
VX_IMPLEMENT_SERIAL(CDerivedDecl, CBaseDecl, 510 | VERSIONABLE_SCHEMA)

TEST(ColumnOrder, FileOrderIsTheMapOrderAndRedeclaringKeepsPlaces) {
    CBaseDecl base;
    EXPECT_EQ(base.GetRecordInfo()->GetFileOrder(),
              (std::vector<std::uint16_t>{15, 14, 13, 12, 11, 10, 9,  8,  7,  6, 5,
                                          4,  3,  2,  1,  0,  20, 19, 18, 17, 16}));
    CDerivedDecl derived;
    CVxRecordInfo* info = derived.GetRecordInfo();
    EXPECT_NE(info, base.GetRecordInfo());  // each class its own dictionary
    const auto order = info->GetFileOrder();
    EXPECT_EQ(order.front(), 272);  // shares bucket 0, declared last
    EXPECT_EQ(std::vector<std::uint16_t>(order.begin() + 1, order.end()),
              base.GetRecordInfo()->GetFileOrder());
    EXPECT_EQ(info->GetDeclarationOrder()[3], 3);
    EXPECT_EQ(info->GetDeclarationOrder().back(), 272);
    EXPECT_EQ(info->GetColInfo(3)->GetIntDefault(), 4);
    EXPECT_EQ(info->GetColInfo(3)->GetFormat(), "%.1i");
    EXPECT_EQ(info->GetMaskedCount(), 1);
    EXPECT_EQ(info->GetStatusMasks(), 2);
    EXPECT_EQ(derived.GetUnmaskedColumnCount(), 21);
    EXPECT_EQ(info->GetColInfo(99), nullptr);
}

// Each class finds its own dictionary, asked for in any order, none before its first record; one
// entered again in place of another is the one found from then on.
class CFindDecl : public CVxRecord {
    VX_DECLARE_SERIAL(CFindDecl)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        DeclareFloat(dx, m_f, 1, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    float m_f = 0;
};
VX_IMPLEMENT_SERIAL(CFindDecl, CVxRecord, 1 | VERSIONABLE_SCHEMA)

TEST(ColumnOrder, EachClassFindsItsOwnDictionaryAndOneEnteredAgainReplacesIt) {
    CBaseDecl base;
    CVxRecordInfo* baseInfo = base.GetRecordInfo();
    EXPECT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CFindDecl)), nullptr);
    EXPECT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CBaseDecl)), baseInfo);
    CVxRecordInfo* info = nullptr;
    {
        CFindDecl first;  // gone before its dictionary is replaced below
        info = first.GetRecordInfo();
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CFindDecl)), info);
        EXPECT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CFindDecl)), info);
        EXPECT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CBaseDecl)), baseInfo);
    }
    EXPECT_EQ(CVxRecordInfo::Find(nullptr), nullptr);
    EXPECT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CFindDecl)), info);
    CVxRecordInfo* again =
        CVxRecordInfo::Adopt(std::make_unique<CVxRecordInfo>(RUNTIME_CLASS(CFindDecl)));
    EXPECT_NE(again, info);
    EXPECT_EQ(CVxRecordInfo::Find(RUNTIME_CLASS(CFindDecl)), again);
    CFindDecl second;
    EXPECT_EQ(second.GetRecordInfo(), again);
}

// The defaults a new record takes: each float and each other column its own; a column with
// neither default nor limit 0. Where two columns share a member, the one declared last holds it.
class CDefaultsDecl : public CVxRecord {
    VX_DECLARE_SERIAL(CDefaultsDecl)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        DeclareFloat(dx, m_f, 0, VXF_DEFAULT, 0, nullptr, 2.5f, 0, 0, 0, 0);
        DeclareInt(dx, m_i, 1, VXF_MIN, 0, nullptr, 0, 3, 0, 0, 0);
        DeclareFloat(dx, m_g, 2, 0, 0, nullptr, 0, 0, 0, 0, 0);
        DeclareString(dx, m_s, 3, VXF_DEFAULT, 0, "tekst");
        DeclareFloat(dx, m_h, 4, VXF_DEFAULT, 0, nullptr, -1.5f, 0, 0, 0, 0);
    }
    float m_f = 9, m_g = 9;
    std::int32_t m_i = 9;
    float m_h = 9;
    std::string m_s;
};
VX_IMPLEMENT_SERIAL(CDefaultsDecl, CVxRecord, 510 | VERSIONABLE_SCHEMA)

class CSharedMemberDecl : public CVxRecord {
    VX_DECLARE_SERIAL(CSharedMemberDecl)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        DeclareInt(dx, m_shared.i, 0, VXF_DEFAULT, 0, nullptr, 7, 0, 0, 0, 0);
        DeclareFloat(dx, m_shared.f, 1, VXF_DEFAULT, 0, nullptr, 2.5f, 0, 0, 0, 0);
    }
    union {
        std::int32_t i;
        float f;
    } m_shared{};
};
VX_IMPLEMENT_SERIAL(CSharedMemberDecl, CVxRecord, 510 | VERSIONABLE_SCHEMA)

TEST(ColumnDefaults, EveryKindTakesItsOwnAndASharedMemberTheLastDeclared) {
    CDefaultsDecl r;
    r.GetRecordInfo()->WriteDefaults(&r);
    EXPECT_EQ(r.m_f, 2.5f);
    EXPECT_EQ(r.m_i, 3);  // the minimum above 0
    EXPECT_EQ(r.m_g, 0.0f);
    EXPECT_EQ(r.m_h, -1.5f);
    EXPECT_EQ(r.m_s, "tekst");

    CSharedMemberDecl shared;
    shared.GetRecordInfo()->WriteDefaults(&shared);
    EXPECT_EQ(shared.GetFloat(1), 2.5f);
}

// A run of new records takes the float defaults worked out once for its class, the others as
// ever; a default changed between runs is the next run's.
TEST(ColumnDefaults, ARunOfNewRecordsTakesItsClassDefaultsWorkedOutOnce) {
    CDefaultsDecl first, second;
    CVxRecordInfo* info = first.GetRecordInfo();
    {
        const CVxRecord::DefaultsRun run;
        info->WriteDefaults(&first);
        second.m_s = "annen";
        info->WriteDefaults(&second);
    }
    for (const CDefaultsDecl* r : {&first, &second}) {
        EXPECT_EQ(r->m_f, 2.5f);
        EXPECT_EQ(r->m_i, 3);
        EXPECT_EQ(r->m_g, 0.0f);
        EXPECT_EQ(r->m_h, -1.5f);
        EXPECT_EQ(r->m_s, "tekst");
    }
    info->GetColInfo(4)->SetFloatDefault(7.0f);
    CDefaultsDecl later;
    {
        const CVxRecord::DefaultsRun run;
        const CVxRecord::DefaultsRun nested;  // the outer one keeps the defaults
        info->WriteDefaults(&later);
    }
    EXPECT_EQ(later.m_h, 7.0f);
    EXPECT_EQ(later.m_f, 2.5f);
    info->GetColInfo(4)->SetFloatDefault(-1.5f);
}

// Ids from 0 to the largest a file may hold: the small ones answered from the table by id, the
// large ones from the map, and every id the class did not declare (in a gap of the table, just
// past it, far beyond it, negative) answered with none.
class CWideIdsDecl : public CVxRecord {
    VX_DECLARE_SERIAL(CWideIdsDecl)
public:
    void DeclareColumns(CVxDataExchange& dx) override {
        DeclareInt(dx, m_low, 2, 0, 0, nullptr, 0, 0, 0, 0, 0);
        DeclareInt(dx, m_edge, 1023, 0, 0, nullptr, 0, 0, 0, 0, 0);
        DeclareFloat(dx, m_past, 1024, 0, 0, nullptr, 0, 0, 0, 0, 0);
        DeclareInt(dx, m_top, 0xFFFF, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    std::int32_t m_low = 11, m_edge = 12, m_top = 14;
    float m_past = 13.5f;
};
VX_IMPLEMENT_SERIAL(CWideIdsDecl, CVxRecord, 510 | VERSIONABLE_SCHEMA)

TEST(ColumnLookup, SmallAndLargeIdsAndEveryGap) {
    CWideIdsDecl r;
    CVxRecordInfo* info = r.GetRecordInfo();
    struct Case {
        int id;
        int type;  // -1: not declared
    };
    const Case cases[] = {
        {2, VXCOL_INT}, {1023, VXCOL_INT}, {1024, VXCOL_FLOAT}, {0xFFFF, VXCOL_INT}, {0, -1},
        {1, -1},        {3, -1},           {1022, -1},          {1025, -1},          {5000, -1},
        {-1, -1},       {0x10000, -1}};
    for (const Case& c : cases) {
        const CVxColInfo* column = info->GetColInfo(c.id);
        if (c.type < 0) {
            EXPECT_EQ(column, nullptr) << c.id;
        } else {
            ASSERT_NE(column, nullptr) << c.id;
            EXPECT_EQ(column->m_type, c.type) << c.id;
        }
    }
    EXPECT_EQ(r.GetInt(2), 11);
    EXPECT_EQ(r.GetInt(1023), 12);
    EXPECT_FLOAT_EQ(r.GetFloat(1024), 13.5f);
    EXPECT_EQ(r.GetInt(0xFFFF), 14);
    EXPECT_EQ(r.GetInt(3), 0);
}

}  // namespace
