// The clipboard of timber tables and profiles: round trips of a whole table (replacing the
// target's profiles) and of one profile (appended), the format by table kind, and malformed data
// that leaves the target table unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/C_Rekt_Tre_Tabell.h"
#include "timber/ProLibProfilTabell.h"
#include "timber/TreProfilClipboard.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/tests/timber_test_model.h"

namespace {

const std::string kSawn = "//STD/NOR/TIM/R/KSAW";

struct ClipDoc {
    ClipDoc() {
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
        run->SetInt(1, PROLIB_STATUS);
    }
    CProLibProfilTabell* Add(const std::string& key, const std::string& name, float h, float b) {
        run->ReadTextLine(key + ";0;'" + name + "';'d " + name + "';'';'';0;" + std::to_string(h) +
                          ";" + std::to_string(b));
        return run->FindTableList(key);
    }
    CPxtDocument doc;
    CTreProfilKjoringRec* run;
};

// Name, h and b of every profile, as one text.
std::string Contents(CProLibProfilTabell* table) {
    std::string s;
    for (int i = 0; i < table->GetCount(); ++i) {
        CVxRecord* p = table->GetAt(i);
        s += p->GetText(PROFIL_NAME) + "/" + p->GetText(PROFIL_TEXT) + "/" +
             std::to_string(p->GetFloat(REKT_H)) + "x" + std::to_string(p->GetFloat(REKT_B)) + "/" +
             std::to_string(p->GetFloat(REKT_WY)) + ";";
    }
    return s;
}

class TableClipboardTest : public TimberTest {
protected:
    void SetUp() override {
        TimberTest::SetUp();
        SetClipboard(nullptr);  // a fresh clipboard in memory
    }
};

TEST_F(TableClipboardTest, WholeTableReplacesTheTargetTable) {
    ClipDoc source;
    source.Add(kSawn, "48x98", 0.098f, 0.048f);
    CProLibProfilTabell* table = source.Add(kSawn, "48x198", 0.198f, 0.048f);
    auto* rect = dynamic_cast<C_Rekt_Tre_Tabell*>(table);
    ASSERT_NE(rect, nullptr);
    ASSERT_TRUE(rect->CreateClipboardData());

    ClipDoc target;
    target.Add(kSawn, "old1", 0.1f, 0.1f);
    target.Add(kSawn, "old2", 0.2f, 0.1f);
    CProLibProfilTabell* other = target.Add(kSawn, "old3", 0.3f, 0.1f);
    ASSERT_TRUE(dynamic_cast<C_Rekt_Tre_Tabell*>(other)->PasteFrom());
    EXPECT_EQ(other->GetCount(), 2);
    EXPECT_EQ(Contents(other), Contents(table));

    // A table pasted into a document without it creates it.
    ClipDoc empty;
    ASSERT_TRUE(empty.run->PasteFrom());
    CProLibProfilTabell* made = empty.run->FindTableByKind(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Contents(made), Contents(table));
}

// One profile is appended; a second profile of a name the table has would be lost by the text
// export and import, so it is refused with "Dette navnet er allerede i bruk".
TEST_F(TableClipboardTest, OneProfileIsAppendedUnlessTheNameIsTaken) {
    ClipDoc source;
    CProLibProfilTabell* table = source.Add(kSawn, "48x98", 0.098f, 0.048f);
    auto* profil = dynamic_cast<C_Rekt_Tre_Profil*>(table->GetAt(0));
    ASSERT_NE(profil, nullptr);
    ASSERT_TRUE(profil->CreateClipboardData());
    ClipDoc target;
    CProLibProfilTabell* t = target.Add(kSawn, "36x98", 0.5f, 0.5f);
    ASSERT_TRUE(TreProfilClipboard::Paste(*target.run));
    ASSERT_EQ(t->GetCount(), 2);
    EXPECT_FLOAT_EQ(t->GetAt(1)->GetFloat(REKT_H), 0.098f);
    EXPECT_FLOAT_EQ(t->GetAt(0)->GetFloat(REKT_H), 0.5f);
    const std::string before = Contents(t);
    EXPECT_FALSE(TreProfilClipboard::Paste(*target.run));
    EXPECT_EQ(Contents(t), before);
    ASSERT_FALSE(box.Calls().empty());
    EXPECT_EQ(box.Calls().back().text, "Dette navnet er allerede i bruk");
}

// The body is checked whole before the table changes: sizes must be numbers above 0 and at most
// 3 m, and the names unique; the derived constants are computed again from h and b, whatever the
// body says.
TEST_F(TableClipboardTest, ABodyIsCheckedWholeAndItsConstantsRecomputed) {
    ClipDoc source;
    source.Add(kSawn, "48x98", 0.098f, 0.048f);
    CProLibProfilTabell* table = source.Add(kSawn, "48x198", 0.198f, 0.048f);
    auto patched = [&](std::function<void(CVxRecord*)> change) {
        ClipDoc copy;
        copy.Add(kSawn, "48x98", 0.098f, 0.048f);
        CProLibProfilTabell* t = copy.Add(kSawn, "48x198", 0.198f, 0.048f);
        change(t->GetAt(1));
        return TreProfilClipboard::TableBytes(*t);
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string shown;
    };
    const std::string bad = "Dette gikk til @&* @@\u00a3$!";
    const Case cases[] = {
        {"negative h", patched([](CVxRecord* p) { p->SetFloat(-0.198f, REKT_H); }), bad},
        {"h 0", patched([](CVxRecord* p) { p->SetFloat(0.0f, REKT_H); }), bad},
        {"h 198 m (mm meant)", patched([](CVxRecord* p) { p->SetFloat(198.0f, REKT_H); }), bad},
        {"b 48 m (mm meant)", patched([](CVxRecord* p) { p->SetFloat(48.0f, REKT_B); }), bad},
        {"b NaN", patched([](CVxRecord* p) { p->SetFloat(std::nanf(""), REKT_B); }), bad},
        {"h infinite", patched([](CVxRecord* p) { p->SetFloat(INFINITY, REKT_H); }), bad},
        // I_y = b h^3 / 12 in mm4: 1 x (2e9)^3 / 12 x 1e12 = 6.7e38 is more than a float holds
        // (3.4e38); so is I_z of the same rectangle turned.
        {"I_y beyond a float", patched([](CVxRecord* p) {
             p->SetFloat(2.0e9f, REKT_H);
             p->SetFloat(1.0f, REKT_B);
         }),
         bad},
        {"I_z beyond a float", patched([](CVxRecord* p) {
             p->SetFloat(1.0f, REKT_H);
             p->SetFloat(2.0e9f, REKT_B);
         }),
         bad},
        // The table fuzzer's profile: h = 1.19e32 m and b = 7.7e25 m, sizes above 0 whose
        // moments are infinite in a float; the table took it and then did not open once saved.
        {"the fuzzer's 1.19e32 x 7.7e25 m", patched([](CVxRecord* p) {
             p->SetFloat(1.1931288e32f, REKT_H);
             p->SetFloat(7.714112e25f, REKT_B);
         }),
         bad},
        {"two of a name", patched([](CVxRecord* p) { p->SetString("48x98", PROFIL_NAME); }),
         "Dette navnet er allerede i bruk"},
    };
    for (const Case& c : cases) {
        ClipDoc target;
        CProLibProfilTabell* t = target.Add(kSawn, "keep", 0.3f, 0.1f);
        const std::string before = Contents(t);
        CScriptedMessageBox messages;
        EXPECT_FALSE(TreProfilClipboard::PasteBytes(*target.run, c.bytes, true)) << c.name;
        EXPECT_EQ(Contents(t), before) << c.name;
        ASSERT_EQ(messages.Calls().size(), 1u) << c.name;
        EXPECT_EQ(messages.Calls()[0].text, c.shown) << c.name;
    }
    // W_y = b h^2 / 6 = 0.048 x 0.198^2 / 6 = 3.13632e-4 m3, A = b h = 9.504e-3 m2, whatever
    // the body carried.
    const std::vector<std::uint8_t> wrong = patched([](CVxRecord* p) {
        p->SetFloat(1.0f, REKT_WY);
        p->SetFloat(7.0f, REKT_AREA);
    });
    ClipDoc target;
    CProLibProfilTabell* t = target.Add(kSawn, "keep", 0.3f, 0.1f);
    ASSERT_TRUE(TreProfilClipboard::PasteBytes(*target.run, wrong, true));
    ASSERT_EQ(t->GetCount(), 2);
    EXPECT_NEAR(t->GetAt(1)->GetFloat(REKT_WY), 0.048 * 0.198 * 0.198 / 6, 1e-9);
    EXPECT_NEAR(t->GetAt(1)->GetFloat(REKT_AREA), 0.048 * 0.198, 1e-9);
    EXPECT_EQ(Contents(t), Contents(table));
    // The largest section a table takes pastes: 3 x 3 m, I_y = 3 x 3^3 / 12 = 6.75 m4.
    const std::vector<std::uint8_t> large = patched([](CVxRecord* p) {
        p->SetFloat(3.0f, REKT_H);
        p->SetFloat(3.0f, REKT_B);
    });
    ClipDoc big;
    CProLibProfilTabell* b = big.Add(kSawn, "keep", 0.3f, 0.1f);
    ASSERT_TRUE(TreProfilClipboard::PasteBytes(*big.run, large, true));
    EXPECT_NEAR(b->GetAt(1)->GetFloat(REKT_IY), 6.75, 1e-6);
}

TEST_F(TableClipboardTest, FormatsFollowTheTableKind) {
    struct Case {
        int kind;
        const char* table;
        const char* profil;
    };
    const Case cases[] = {
        {0, "PXTW TreBib Konstruksjonsvirke tabell", "PXTW TreBib Konstruksjonsvirke"},
        {5, "PXTW TreBib Konstruksjonsvirke tabell", "PXTW TreBib Konstruksjonsvirke"},
        {-1, "PXTW TreBib Konstruksjonsvirke tabell", "PXTW TreBib Konstruksjonsvirke"},
        {3, "PXTW TreBib Limtre tabell", "PXTW TreBib Limtre"},
        {4, "PXTW TreBib Limtre tabell", "PXTW TreBib Limtre"},
        {8, "PXTW TreBib Limtre tabell", "PXTW TreBib Limtre"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TreProfilClipboard::TableFormat(c.kind), c.table) << c.kind;
        EXPECT_EQ(TreProfilClipboard::ProfilFormat(c.kind), c.profil) << c.kind;
    }
    ClipDoc source;
    CProLibProfilTabell* glue = source.Add("//STD/NOR/TIM/R/GLUE", "115x315", 0.315f, 0.115f);
    ASSERT_TRUE(TreProfilClipboard::CopyTable(*glue));
    EXPECT_TRUE(Clipboard().HasFormat(Clipboard().RegisterFormat("PXTW TreBib Limtre tabell")));
    EXPECT_FALSE(
        Clipboard().HasFormat(Clipboard().RegisterFormat("PXTW TreBib Konstruksjonsvirke tabell")));
}

TEST_F(TableClipboardTest, MalformedDataLeavesTheTableUnchanged) {
    ClipDoc source;
    source.Add(kSawn, "48x98", 0.098f, 0.048f);
    CProLibProfilTabell* table = source.Add(kSawn, "48x198", 0.198f, 0.048f);
    const std::vector<std::uint8_t> good = TreProfilClipboard::TableBytes(*table);
    // The count follows the key: one length byte and the key's bytes.
    const std::size_t countAt = 1 + kSawn.size();
    auto withCount = [&](std::int32_t count) {
        std::vector<std::uint8_t> b = good;
        std::memcpy(&b[countAt], &count, 4);  // little-endian, as the archive writes
        return b;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"negative count", withCount(-1)},
        {"one row too many", withCount(3)},
        {"huge count", withCount(0x7fffffff)},
        {"key only", std::vector<std::uint8_t>(good.begin(), good.begin() + countAt)},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        ClipDoc target;
        CProLibProfilTabell* t = target.Add(kSawn, "keep", 0.3f, 0.1f);
        const std::string before = Contents(t);
        EXPECT_FALSE(TreProfilClipboard::PasteBytes(*target.run, c.bytes, true)) << c.name;
        EXPECT_EQ(Contents(t), before) << c.name;
        EXPECT_EQ(target.run->GetGroups()->GetCount(), 1) << c.name;
    }
    EXPECT_EQ(box.Calls().size(), 6u);
    // The good bytes paste.
    ClipDoc target;
    CProLibProfilTabell* t = target.Add(kSawn, "keep", 0.3f, 0.1f);
    EXPECT_TRUE(TreProfilClipboard::PasteBytes(*target.run, good, true));
    EXPECT_EQ(Contents(t), Contents(table));
}

}  // namespace
