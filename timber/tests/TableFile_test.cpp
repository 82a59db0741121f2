// The binary table file: a small table's document body (status word and run record with its
// groups, tables and profiles) byte for byte against the golden file, and a full save and open
// through the document that gives back the same tree, classes and status, and that writes again
// the bytes it was opened from.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/VxApp.h"
#include "framework/data/VxDocument.h"
#include "framework/data/tests/document_reopen.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "platform/strings.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/C_Rekt_Tre_Tabell.h"
#include "timber/C_Rekt_Tre_TabellHolder.h"
#include "timber/ProLibProfilGruppeHolder.h"
#include "timber/TreProfilGruppeHolder.h"
#include "timber/TreProfilKjoringRec.h"
#include "timber/tests/timber_test_model.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Beside this file, wherever the tests run from.
const std::string kGolden =
    (std::filesystem::path(__FILE__).parent_path() / "data" / "small_table_body.bin").string();

// A standard table with one 48 x 98 section; the report texts emptied so the body holds only
// what the table needs.
void FillSmallTable(CTreProfilKjoringRec* run) {
    for (int id : {8, 9, 10, 11, 12, 13, 31, 32}) run->SetString("", id);
    run->SetInt(0, PROLIB_STATUS);
    run->ReadTextLine("//STD/NOR/TIM/R/KSAW;0;'48x98';'';'';'';0;0.098;0.048");
}

Bytes Body(CTreProfilKjoringRec* run) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.WriteInt32(0);  // the document's status-flags word
        run->Serialize(ar);
        ar.Close();
    }
    return memory.Detach();
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t Find(const Bytes& bytes, const std::string& text, std::size_t from = 0) {
    auto it =
        std::search(bytes.begin() + static_cast<long>(from), bytes.end(), text.begin(), text.end());
    return it == bytes.end() ? std::string::npos : static_cast<std::size_t>(it - bytes.begin());
}

float FloatAt(const Bytes& b, std::size_t at) {
    float v = 0;
    std::memcpy(&v, &b[at], 4);
    return v;
}

using TableFileTest = TimberTest;

TEST_F(TableFileTest, SmallTableBodyIsByteExact) {
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    auto* run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
    FillSmallTable(run);
    const Bytes body = Body(run);
    const Bytes golden = ReadFile(kGolden);
    ASSERT_FALSE(golden.empty()) << kGolden;
    EXPECT_EQ(body, golden);

    // What the golden file must hold, found independently: the records' class names in tree
    // order, then the profile's texts and its h and b, with the constants after them.
    const std::size_t group = Find(body, "CTreProfilGruppeHolder");
    const std::size_t table = Find(body, "C_Rekt_Tre_TabellHolder", group);
    const std::size_t profil = Find(body, "C_Rekt_Tre_Profil", table + 23);
    ASSERT_NE(group, std::string::npos);
    ASSERT_NE(table, std::string::npos);
    ASSERT_NE(profil, std::string::npos);
    EXPECT_NE(Find(body, "//STD/NOR/TIM/R", group), std::string::npos);
    EXPECT_NE(Find(body, "//STD/NOR/TIM/R/KSAW", table), std::string::npos);
    const std::size_t name = Find(body,
                                  "\x05"
                                  "48x98",
                                  profil);
    ASSERT_NE(name, std::string::npos);
    // Columns are stored from the last id down: Wz Wy Iz Iy 500A A surface b h (floats), the
    // kind (int32 0), the empty description (length 0), then the name.
    const std::size_t h = name - 1 - 4 - 4;
    EXPECT_FLOAT_EQ(FloatAt(body, h), 0.098f);
    EXPECT_FLOAT_EQ(FloatAt(body, h - 4), 0.048f);
    EXPECT_FLOAT_EQ(FloatAt(body, h - 12), 0.098f * 0.048f);               // A, before the surface
    EXPECT_FLOAT_EQ(FloatAt(body, h - 32), 0.098f * 0.048f * 0.048f / 6);  // Wz
    // The profile's class is tagged with schema 510.
    EXPECT_EQ(body[profil - 4], 0xFE);
    EXPECT_EQ(body[profil - 3], 0x01);
}

TEST_F(TableFileTest, SaveAndOpenGiveBackTheTree) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "timber-table-roundtrip.tpr").string();
    {
        CPxtDocument doc;
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        auto* run = static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
        doc.OnNewDocument();
        FillSmallTable(run);
        run->ReadTextLine("//EDI/NOR/TIM/R/GLUE;0;'115x315';'lim';'';'';0;0.315;0.115");
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    CPxtDocument doc;
    doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
    ASSERT_TRUE(doc.OnOpenDocument(path));
    std::filesystem::remove(path);
    auto* run = dynamic_cast<CTreProfilKjoringRec*>(doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetStatus(), 2);
    // An edited table is announced on opening.
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].text, LoadString(22404));
    ASSERT_EQ(run->GetGroups()->GetCount(), 1);
    auto* group = dynamic_cast<CTreProfilGruppeHolder*>(run->GetGroups()->GetAt(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetText(GRUPPE_KEY), "//EDI/NOR/TIM/R");
    ASSERT_EQ(group->GetTables()->GetCount(), 2);
    auto* sawn = dynamic_cast<C_Rekt_Tre_TabellHolder*>(group->GetTables()->GetAt(0));
    ASSERT_NE(sawn, nullptr);
    EXPECT_EQ(sawn->GetInt(HOLDER_KIND), 0);
    EXPECT_EQ(sawn->GetText(HOLDER_KEY), "//EDI/NOR/TIM/R/KSAW");
    EXPECT_NE(dynamic_cast<C_Rekt_Tre_Tabell*>(sawn->GetProfiles()), nullptr);
    auto* glue = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetAt(1));
    ASSERT_NE(glue, nullptr);
    EXPECT_EQ(glue->GetInt(HOLDER_KIND), 3);
    ASSERT_EQ(glue->GetProfiles()->GetCount(), 1);
    auto* p = dynamic_cast<C_Rekt_Tre_Profil*>(glue->GetProfiles()->GetAt(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetText(PROFIL_TEXT), "lim");
    EXPECT_FLOAT_EQ(p->GetFloat(REKT_H), 0.315f);
    EXPECT_NEAR(p->GetFloat(REKT_WY), 0.115 * 0.315 * 0.315 / 6, 1e-9);  // 1.901813e-3
}

// A new table document, empty or with a table, saved, opened and saved again writes the same bytes.
TEST_F(TableFileTest, ANewTableDocumentSavesAndReopens) {
    for (bool filled : {false, true}) {
        auto makeNew = [filled] {
            auto doc = std::make_shared<CPxtDocument>();
            doc->SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
            if (!doc->OnNewDocument()) return std::shared_ptr<CPxtDocument>();
            if (filled) FillSmallTable(static_cast<CTreProfilKjoringRec*>(doc->GetRunRecord()));
            return doc;
        };
        auto make = [] {
            auto doc = std::make_shared<CPxtDocument>();
            doc->SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
            return doc;
        };
        document_reopen::ExpectNewDocumentReopens(makeNew, make, Root(),
                                                  filled ? "with a table" : "empty");
    }
}

TEST_F(TableFileTest, StandardTableOfAnotherVersionIsAnnounced) {
    struct Case {
        int version;
        int messages;
    };
    const Case cases[] = {{VX_DOCUMENT_VERSION, 0}, {VX_DOCUMENT_VERSION - 1, 1}};
    for (const Case& c : cases) {
        const std::string path =
            (std::filesystem::temp_directory_path() / "timber-table-version.tpr").string();
        {
            CPxtDocument doc;
            doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
            doc.OnNewDocument();
            FillSmallTable(static_cast<CTreProfilKjoringRec*>(doc.GetRunRecord()));
            ASSERT_TRUE(doc.OnSaveDocument(path));
        }
        Bytes bytes = ReadFile(path);
        const std::int32_t magic = VX_FILE_MAGIC + c.version;
        std::memcpy(bytes.data(), &magic, 4);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        const std::size_t before = box.Calls().size();
        CPxtDocument doc;
        doc.SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        EXPECT_TRUE(doc.OnOpenDocument(path)) << c.version;
        std::filesystem::remove(path);
        ASSERT_EQ(box.Calls().size() - before, static_cast<std::size_t>(c.messages)) << c.version;
        if (c.messages == 1) {
            EXPECT_EQ(box.Calls().back().text, LoadString(22407));
        }
    }
}

// Records of a table file written as records of classes their lists cannot hold: the group as a
// table, the table as a profile, the profile as a group. Each file is refused as damaged; nothing
// of it is kept.
TEST_F(TableFileTest, ARecordOfAClassItsListCannotHoldIsRefused) {
    auto filled = [] {
        auto doc = std::make_shared<CPxtDocument>();
        doc->SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        if (!doc->OnNewDocument()) return std::shared_ptr<CPxtDocument>();
        FillSmallTable(static_cast<CTreProfilKjoringRec*>(doc->GetRunRecord()));
        return doc;
    };
    auto make = [] {
        auto doc = std::make_shared<CPxtDocument>();
        doc->SetRunRecord(std::make_unique<CTreProfilKjoringRec>());
        return doc->OnNewDocument() ? doc : std::shared_ptr<CPxtDocument>();
    };
    document_reopen::ExpectClassSwapsRefused(
        filled, make,
        {{"group as table", "CTreProfilGruppeHolder", "C_Rekt_Tre_TabellHolder"},
         {"table as profile", "C_Rekt_Tre_TabellHolder", "C_Rekt_Tre_Profil", false},
         {"profile as group", "C_Rekt_Tre_Profil", "CTreProfilGruppeHolder", false}},
        Root(), "table");
}

}  // namespace
