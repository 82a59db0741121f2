// The program's connected member in a connection document: its width and thickness are those of
// the cross-section at its start, its angle is answered in radians, and it stores the columns of
// the timber member and of the connected member with the program's limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "framework/data/VxRecordInfo.h"
#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "programs/jointcalc/engine/TreTveGeomRec.h"
#include "programs/jointcalc/engine/TreTveStavElem.h"
#include "programs/jointcalc/engine/tests/forb_test_model.h"
#include "programs/jointcalc/engine/tests/member_columns.h"
#include "statics/StavVxElem.h"
#include "timber/TreStavVxElem.h"

using namespace jointcalc;

using namespace Forb;

namespace {

using ProgramMemberTest = ForbRecordTest;

constexpr double kPi = std::numbers::pi;

TEST_F(ProgramMemberTest, WidthAndThicknessAreThoseOfTheCrossSectionAtTheStart) {
    ConnectionModel c;
    // A new connection's cross-sections have no sizes yet.
    for (int part = 0; part < 2; ++part) {
        ASSERT_NE(dynamic_cast<CTreTveStavElem*>(c.Member(part)), nullptr) << part;
        EXPECT_EQ(c.Member(part)->GetWidth(), 0.0) << part;
        EXPECT_EQ(c.Member(part)->GetThickness(), 0.0) << part;
    }
    // Each member answers columns 11 (width) and 12 (thickness) of the cross-section of its own
    // index, in m.
    c.SetSection(0, 0.195, 0.045);
    c.SetSection(1, 0.15, 0.012);
    const double sizes[2][2] = {{0.195, 0.045}, {0.15, 0.012}};
    for (int part = 0; part < 2; ++part) {
        EXPECT_FLOAT_EQ(static_cast<float>(c.Member(part)->GetWidth()),
                        static_cast<float>(sizes[part][0]))
            << part;
        EXPECT_FLOAT_EQ(static_cast<float>(c.Member(part)->GetThickness()),
                        static_cast<float>(sizes[part][1]))
            << part;
    }
    // The thickness in mm is what the formulas take.
    EXPECT_NEAR(c.Member(0)->ToFormulas().t, 45.0, 1e-4);
    // A member without a cross-section answers 0.0.
    CTreTveStavElem bare;
    EXPECT_EQ(bare.GetWidth(), 0.0);
    EXPECT_EQ(bare.GetThickness(), 0.0);
}

TEST_F(ProgramMemberTest, AngleOfPartTwoIsAnsweredInRadians) {
    ConnectionModel c;
    // pi / 180 x degrees: 60 degrees is pi / 3, 225 degrees 5 pi / 4.
    const double cases[][2] = {{60.0, kPi / 3.0}, {225.0, 1.25 * kPi}, {0.0, 0.0}};
    for (const auto& [degrees, radians] : cases) {
        c.SetMember(1, 0.03, degrees);
        EXPECT_FLOAT_EQ(c.Member(1)->GetFloat(FSTAV_ANGLE), static_cast<float>(degrees));
        EXPECT_NEAR(c.Member(1)->GetAngle(), radians, 1e-6) << degrees;
    }
    EXPECT_FLOAT_EQ(c.Member(1)->GetFloat(FSTAV_OVERHANG), 0.03f);
    // Member 1 lies at 0.
    EXPECT_EQ(c.Member(0)->GetAngle(), 0.0);
}

TEST_F(ProgramMemberTest, StoresTheTimberMemberColumnsBeforeItsOwn) {
    ConnectionModel c;
    CTreForStavElem* member = c.Member(1);
    CVxRecordInfo* info = member->GetRecordInfo();
    std::vector<int> declared;
    for (std::uint16_t id : info->GetDeclarationOrder()) declared.push_back(id);
    ASSERT_EQ(declared.size(), kMemberColumns.size());
    for (std::size_t i = 0; i < kMemberColumns.size(); ++i) {
        EXPECT_EQ(declared[i], kMemberColumns[i].id) << i;
        EXPECT_EQ(member->GetColumnType(kMemberColumns[i].id), kMemberColumns[i].type)
            << kMemberColumns[i].id;
    }
    EXPECT_EQ(info->GetFileOrder(), kMemberFileOrder);
    EXPECT_EQ(member->GetInt(STAV_TYPE), CTreStavVxElem::kTypeValue);
    // The program's limits for record type 796: overhang "%.3f" within +-1000 m, angle "%.1f"
    // within 0-360 degrees, every limit in force.
    EXPECT_EQ(member->GetColumnFlags(FSTAV_OVERHANG), 0x1f);
    EXPECT_EQ(member->GetFormat(FSTAV_OVERHANG), "%.3f");
    EXPECT_EQ(member->GetColumnFlags(FSTAV_ANGLE), 0x1f);
    EXPECT_EQ(member->GetFormat(FSTAV_ANGLE), "%.1f");
    EXPECT_FALSE(member->GetColInfo(FSTAV_ANGLE)->IsFloatValid(360.5f));
    EXPECT_FALSE(member->GetColInfo(FSTAV_OVERHANG)->IsFloatValid(1000.5f));
}

TEST_F(ProgramMemberTest, MemberColumnsReadBackFromTheConnectionFile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "forb_program_member.vxs").string();
    {
        ConnectionModel c;
        c.SetSection(1, 0.15, 0.012);
        c.SetMember(1, 0.075, 135.0, false);
        CTreForStavElem* member = c.Member(1);
        member->SetBool(0, TRESTAV_BUCKLING2);
        member->SetFloat(2400.0f, TRESTAV_LENGTH3);
        member->SetFloat(1200.0f, TRESTAV_LENGTH_LT);
        ASSERT_TRUE(c.Document().OnSaveDocument(path));
    }
    CVxTreForbiDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path)) << (Shown().empty() ? "" : Shown().back());
    std::filesystem::remove(path);
    CTreForbindelVxRec* run = opened.GetRun();
    ASSERT_NE(run, nullptr);
    auto* member = dynamic_cast<CTreTveStavElem*>(run->GetMember(1));
    ASSERT_NE(member, nullptr);
    EXPECT_FLOAT_EQ(member->GetFloat(FSTAV_OVERHANG), 0.075f);
    EXPECT_FLOAT_EQ(member->GetFloat(FSTAV_ANGLE), 135.0f);
    EXPECT_EQ(member->GetInt(FSTAV_OBLIQUE), 0);
    EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING3), 1);
    EXPECT_EQ(member->GetInt(TRESTAV_BUCKLING2), 0);
    EXPECT_EQ(member->GetInt(TRESTAV_LATERAL), 1);
    EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH3), 2400.0f);
    EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH2), 0.0f);
    EXPECT_FLOAT_EQ(member->GetFloat(TRESTAV_LENGTH_LT), 1200.0f);
    EXPECT_EQ(member->GetInt(STAV_TYPE), CTreStavVxElem::kTypeValue);
    EXPECT_FLOAT_EQ(static_cast<float>(member->GetWidth()), 0.15f);
    EXPECT_FLOAT_EQ(static_cast<float>(member->GetThickness()), 0.012f);
    EXPECT_NEAR(member->GetAngle(), 0.75 * kPi, 1e-6);
}

}  // namespace
