// The connected member as a record: the columns it stores after those of the timber member, in
// the order and with the types a connection file holds them, their limits, a document round
// trip of every column and of the timber member's check lists, and its angle in radians.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <vector>

#include "framework/data/VxRecordInfo.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "programs/jointcalc/engine/tests/member_columns.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreStavVxElem.h"

using namespace jointcalc;

using namespace Forb;

namespace {

using ConnectedMemberTest = ForbRecordTest;

constexpr double kPi = std::numbers::pi;

TEST_F(ConnectedMemberTest, ColumnsFollowTheTimberMemberInDeclarationAndFileOrder) {
    ForbModel m;
    CForbTestMember* member = m.AddMember(0.2, 0.045, 0.0, 0.0, nullptr);
    CVxRecordInfo* info = member->GetRecordInfo();

    std::vector<int> declared;
    for (std::uint16_t id : info->GetDeclarationOrder()) declared.push_back(id);
    ASSERT_EQ(declared.size(), kMemberColumns.size());
    for (std::size_t i = 0; i < kMemberColumns.size(); ++i) {
        EXPECT_EQ(declared[i], kMemberColumns[i].id) << i;
        EXPECT_EQ(member->GetColumnType(kMemberColumns[i].id), kMemberColumns[i].type)
            << kMemberColumns[i].id;
    }
    // The stored member is thus 15 oblique cut (int32), 14 overhang, 13-11 lengths (floats),
    // 10-8 switches (int32), 7 and 6 node links, 5-2 floats, 1 type (int32), 0 material link,
    // then 16 angle (float).
    EXPECT_EQ(info->GetFileOrder(), kMemberFileOrder);
}

// Little-endian bytes as the archive writes them.
struct Bytes {
    std::vector<std::uint8_t> data;
    void U16(std::uint16_t v) {
        data.push_back(static_cast<std::uint8_t>(v));
        data.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void I32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        I32(static_cast<std::int32_t>(bits));
    }
    // An empty link: the null object tag and the stored index -1.
    void NoLink() {
        U16(0);
        I32(-1);
    }
};

TEST_F(ConnectedMemberTest, StoredMemberIsItsColumnsInFileOrder) {
    ForbModel m;
    CForbTestMember* member = m.AddMember(0.2, 0.045, 0.075f, 135.0, nullptr);
    member->SetFloat(3600.0f, STAV_LENGTH);
    member->SetFloat(0.5f, STAV_FACTOR1);
    member->SetFloat(0.7f, STAV_FACTOR1 + 1);
    member->SetFloat(0.9f, STAV_FACTOR1 + 2);
    member->SetBool(0, TRESTAV_BUCKLING3);
    member->SetBool(0, TRESTAV_LATERAL);
    member->SetFloat(2520.0f, TRESTAV_LENGTH3);
    member->SetFloat(1800.0f, TRESTAV_LENGTH2);
    member->SetFloat(3240.0f, TRESTAV_LENGTH_LT);
    member->SetBool(0, FSTAV_OBLIQUE);
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        member->Serialize(ar);
        ar.Close();
    }
    Bytes expected;
    expected.I32(0);        // 15 oblique cut
    expected.F32(0.075f);   // 14 overhang, m
    expected.F32(3240.0f);  // 13 lateral-buckling length, mm
    expected.F32(1800.0f);  // 12 buckling length about axis 2
    expected.F32(2520.0f);  // 11 buckling length about axis 3
    expected.I32(0);        // 10 lateral buckling checked
    expected.I32(1);        // 9 buckling about axis 2 checked
    expected.I32(0);        // 8 buckling about axis 3 checked
    expected.NoLink();      // 7 end node
    expected.NoLink();      // 6 start node
    expected.F32(0.9f);     // 5-3 length factors
    expected.F32(0.7f);
    expected.F32(0.5f);
    expected.F32(3600.0f);  // 2 length, mm
    expected.I32(28);       // 1 type value of a timber member
    expected.NoLink();      // 0 material
    expected.F32(135.0f);   // 16 angle, degrees
    expected.U16(0);        // no record links the member
    const std::vector<std::uint8_t>& written = memory.Data();
    ASSERT_GE(written.size(), expected.data.size());
    EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.begin() + expected.data.size()),
              expected.data);
}

TEST_F(ConnectedMemberTest, ColumnsCarryTheirDefaultsAndTheProgramsLimits) {
    ForbModel m;
    CForbTestMember* member = m.AddMember(0.2, 0.045, 0.0, 0.0, nullptr);
    // A new member is a timber member (type value 28) that checks all three kinds of buckling
    // and has its end cut parallel to the other member.
    EXPECT_EQ(member->GetInt(STAV_TYPE), CTreStavVxElem::kTypeValue);
    for (int c : {int{TRESTAV_BUCKLING3}, int{TRESTAV_BUCKLING2}, int{TRESTAV_LATERAL},
                  int{FSTAV_OBLIQUE}}) {
        EXPECT_EQ(member->GetInt(c), 1) << c;
        EXPECT_EQ(member->GetColumnFlags(c), VXF_DEFAULT) << c;
    }

    struct Limits {
        int column;
        const char* format;
        float min, max, userMin, userMax;
    };
    // Record type 796: overhang "%.3f" within +-1000 m, angle "%.1f" within 0-360 degrees, both
    // default 0 with every limit in force (0x1f).
    const Limits rows[] = {{FSTAV_OVERHANG, "%.3f", -1000.0f, 1000.0f, -1000.0f, 1000.0f},
                           {FSTAV_ANGLE, "%.1f", 0.0f, 360.0f, 0.0f, 360.0f}};
    for (const Limits& row : rows) {
        const CVxColInfo* c = member->GetColInfo(row.column);
        ASSERT_NE(c, nullptr) << row.column;
        EXPECT_EQ(c->m_flags, 0x1f) << row.column;
        EXPECT_EQ(c->GetFormat(), row.format) << row.column;
        EXPECT_EQ(c->GetFloatDefault(), 0.0f) << row.column;
        EXPECT_EQ(c->GetFloatDeclaredMin(), row.min) << row.column;
        EXPECT_EQ(c->GetFloatDeclaredMax(), row.max) << row.column;
        EXPECT_EQ(c->GetFloatUserMin(), row.userMin) << row.column;
        EXPECT_EQ(c->GetFloatUserMax(), row.userMax) << row.column;
    }
    // 360 degrees passes, 361 and a negative angle do not.
    const CVxColInfo* angle = member->GetColInfo(FSTAV_ANGLE);
    EXPECT_TRUE(angle->IsFloatValid(360.0f));
    EXPECT_FALSE(angle->IsFloatValid(361.0f));
    EXPECT_FALSE(angle->IsFloatValid(-1.0f));
}

TEST_F(ConnectedMemberTest, EveryColumnAndTheCheckListsSurviveTheFile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "forb_member_columns.vxs").string();
    // Each column gets a value other than its default.
    const float floats[][2] = {
        {STAV_LENGTH, 3600.0f},       {STAV_FACTOR1, 0.5f},       {STAV_FACTOR1 + 1, 0.7f},
        {STAV_FACTOR1 + 2, 0.9f},     {TRESTAV_LENGTH3, 2520.0f}, {TRESTAV_LENGTH2, 1800.0f},
        {TRESTAV_LENGTH_LT, 3240.0f}, {FSTAV_OVERHANG, 0.075f},   {FSTAV_ANGLE, 135.0f}};
    const int bools[][2] = {
        {TRESTAV_BUCKLING3, 0}, {TRESTAV_BUCKLING2, 1}, {TRESTAV_LATERAL, 0}, {FSTAV_OBLIQUE, 0}};
    {
        ForbModel from;
        from.doc.OnNewDocument();
        CTreMatEuroRec* c24 = from.AddMaterial(kSolidSoftwood);
        CTreMatEuroRec* osb = from.AddMaterial(kOsb);
        from.AddMember(0.2, 0.045, 0.0, 0.0, c24);
        CForbTestMember* member = from.AddMember(0.15, 0.012, 0.0, 0.0, osb);
        for (const auto& [c, v] : floats) member->SetFloat(v, static_cast<int>(c));
        for (const auto& [c, v] : bools) member->SetBool(v, c);
        // A check input appends its result to the member's list 793 and links it.
        ASSERT_NE(member->GetList(kListMemberCheckInputs), nullptr);
        member->GetList(kListMemberCheckInputs)->AddNew(true, 0, nullptr);
        ASSERT_EQ(member->GetList(kListMemberCheckResults)->GetCount(), 1);
        ASSERT_TRUE(from.doc.OnSaveDocument(path));
    }
    ForbModel to;
    ASSERT_TRUE(to.doc.OnOpenDocument(path)) << (Shown().empty() ? "" : Shown().back());
    std::filesystem::remove(path);
    auto* run = dynamic_cast<CForbTestRun*>(to.doc.GetRunRecord());
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->m_members->GetCount(), 2);
    auto* member = dynamic_cast<CTreForStavElem*>(run->m_members->GetAt(1));
    ASSERT_NE(member, nullptr);
    for (const auto& [c, v] : floats)
        EXPECT_FLOAT_EQ(member->GetFloat(static_cast<int>(c)), v) << c;
    for (const auto& [c, v] : bools) EXPECT_EQ(member->GetInt(c), v) << c;
    EXPECT_EQ(member->GetInt(STAV_TYPE), CTreStavVxElem::kTypeValue);
    EXPECT_EQ(member->GetMaterial(), run->m_materials->GetAt(1));
    CVxRecordList* inputs = member->GetList(kListMemberCheckInputs);
    CVxRecordList* results = member->GetList(kListMemberCheckResults);
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(inputs->GetCount(), 1);
    ASSERT_EQ(results->GetCount(), 1);
    EXPECT_EQ(inputs->GetHead()->GetLink(KAPSTAV_RESULT), results->GetHead());
}

TEST_F(ConnectedMemberTest, AngleIsGivenInRadians) {
    ForbModel m;
    CForbTestMember* member = m.AddMember(0.2, 0.045, 0.0, 0.0, nullptr);
    // pi / 180 x degrees.
    const double cases[][2] = {
        {0.0, 0.0},   {30.0, kPi / 6.0},  {90.0, kPi / 2.0},  {135.0, 0.75 * kPi},
        {180.0, kPi}, {270.0, 1.5 * kPi}, {360.0, 2.0 * kPi}, {10.0, 0.17453292519943}};
    for (const auto& [degrees, radians] : cases) {
        member->SetFloat(static_cast<float>(degrees), FSTAV_ANGLE);
        EXPECT_NEAR(member->GetAngle(), radians, 1e-6) << degrees;
    }
}

}  // namespace
