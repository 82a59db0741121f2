// The input limits every timber program gives the timber record types: each record is declared
// detached (no run record adds anything), then the shared declarations of its types run in the
// order its class levels call them, and every column is compared with the table below.
#include "timber/TreInputLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "framework/data/VxRecordInfo.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMatEUKonstrRec.h"

namespace {

// Columns `first` to `last` of the record type, each with the same declaration; a null format
// is an int column, which carries no format and no limits of its own.
struct Row {
    int type, first, last;
    std::uint16_t flags, status;
    const char* format;
    float def, min, max, userMin, userMax;
};

using Declare = std::function<void(CVxDataExchange&)>;

void ExpectRows(CVxRecord& record, const Declare& declare, std::initializer_list<Row> rows) {
    CVxRecordInfo info(record.GetRuntimeClass());
    CVxDataExchange dx(&info, &record);
    record.DeclareColumns(dx);
    declare(dx);
    for (const Row& r : rows) {
        for (int column = r.first; column <= r.last; ++column) {
            const std::string what =
                "type " + std::to_string(r.type) + " column " + std::to_string(column);
            const CVxColInfo* c = info.GetColInfo(column);
            ASSERT_NE(c, nullptr) << what;
            EXPECT_EQ(c->m_flags, r.flags) << what;
            EXPECT_EQ(c->m_statusMask, r.status) << what;
            if (r.format == nullptr) {
                ASSERT_EQ(c->m_type, VXCOL_INT) << what;
                EXPECT_EQ(c->GetIntStoredDefault(), static_cast<std::int32_t>(r.def)) << what;
                continue;
            }
            ASSERT_EQ(c->m_type, VXCOL_FLOAT) << what;
            EXPECT_EQ(c->GetFormat(), r.format) << what;
            EXPECT_FLOAT_EQ(c->GetFloatStoredDefault(), r.def) << what;
            EXPECT_FLOAT_EQ(c->GetFloatDeclaredMin(), r.min) << what;
            EXPECT_FLOAT_EQ(c->GetFloatDeclaredMax(), r.max) << what;
            EXPECT_FLOAT_EQ(c->GetFloatUserMin(), r.userMin) << what;
            EXPECT_FLOAT_EQ(c->GetFloatUserMax(), r.userMax) << what;
        }
    }
}

TEST(TreInputLimitsTest, StructuralTimberMaterialTakesTheTableOfItsThreeLevels) {
    CTreMatEUKonstrRec material;
    ExpectRows(material,
               [](CVxDataExchange& dx) {
                   DeclareTreMaterLimits(dx, 0);
                   DeclareTreMatEuroLimits(dx);
                   DeclareTreMatEUKonstrLimits(dx);
               },
               {
                   // type, columns, flags, status, format, default, min, max, user min and max
                   // kind, the record-type column (0x101 in its limits text)
                   {742, 3, 3, 0x901, 0, nullptr, 0, 0, 0, 0, 0},
                   {742, 4, 4, 0x1, 0, nullptr, 0, 0, 0, 0, 0},                // strength class
                   {742, 5, 5, 0x1, 0, nullptr, 2, 0, 0, 0, 0},                // service class 3
                   {742, 6, 6, 31, 0, "%.2f", 1.25f, 0.1f, 100, 1.1f, 1.5f},   // gamma 1
                   {742, 7, 7, 31, 0, "%.2f", 1.1f, 0.1f, 100, 1.0f, 1.1f},    // gamma 2
                   {742, 8, 13, 0, 0, "%.2f", 0, 0, 0, 0, 0},                  // strengths
                   {742, 14, 18, 0, 0, "%.0f", 0, 0, 0, 0, 0},                 // moduli, rho k
                   {746, 20, 20, 31, 0, "%.2f", 1.0f, 0.1f, 100, 1.0f, 1.1f},  // k sys
                   {747, 21, 21, 0, 0, "%.0f", 0, 0, 0, 0, 0},                 // rho mean
               });
}

TEST(TreInputLimitsTest, TheStrengthClassDefaultIsTheCallersChoice) {
    CTreMatEUKonstrRec material;
    ExpectRows(material, [](CVxDataExchange& dx) { DeclareTreMaterLimits(dx, 2); },
               {{742, 4, 4, 0x1, 0, nullptr, 2, 0, 0, 0, 0}});
}

TEST(TreInputLimitsTest, SectionForcesWithinTheUsersLimitsUpToTheLastForceColumn) {
    CTreKapTverrRec all;
    ExpectRows(all, [](CVxDataExchange& dx) { DeclareTreKapTverrLimits(dx, 8); },
               {{790, 3, 8, 24, 0, "%.1f", 0, 0, 0, -100000, 100000}});

    // Up to column 7: the torsional moment keeps what the record class declared for it.
    CTreKapTverrRec some;
    ExpectRows(some, [](CVxDataExchange& dx) { DeclareTreKapTverrLimits(dx, 7); },
               {{790, 3, 7, 24, 0, "%.1f", 0, 0, 0, -100000, 100000}});
    CTreKapTverrRec plain;
    CVxRecordInfo declared(plain.GetRuntimeClass());
    CVxRecordInfo limited(some.GetRuntimeClass());
    CVxDataExchange dxDeclared(&declared, &plain);
    CVxDataExchange dxLimited(&limited, &some);
    plain.DeclareColumns(dxDeclared);
    some.DeclareColumns(dxLimited);
    DeclareTreKapTverrLimits(dxLimited, 7);
    const CVxColInfo* before = declared.GetColInfo(8);
    const CVxColInfo* after = limited.GetColInfo(8);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->m_flags, 24);
    EXPECT_EQ(after->m_flags, before->m_flags);
    EXPECT_EQ(after->GetFormat(), before->GetFormat());
    EXPECT_EQ(after->GetLimitsText(), before->GetLimitsText());
}

TEST(TreInputLimitsTest, MemberCheckInput) {
    CTreKapStavRec input;
    ExpectRows(input, [](CVxDataExchange& dx) { DeclareTreKapStavLimits(dx); },
               {
                   {791, 3, 3, 0x1, 0, nullptr, 0, 0, 0, 0, 0},  // load-duration class
                   {791, 4, 4, 31, 0, "%.2f", 1.0f, 0.05f, 5.0f, 0.2f, 2.0f},  // Leff/L
                   {791, 5, 5, 25, 0, "%.0f", 0, 0, 0, -1000, 1000},           // zg, mm
               });
}

TEST(TreInputLimitsTest, ResultColumnsCarryTheCallersStatusBits) {
    for (std::uint16_t status : {std::uint16_t{1}, std::uint16_t{8}}) {
        SCOPED_TRACE(status);
        CTreEuroTverrResult section;
        ExpectRows(section,
                   [status](CVxDataExchange& dx) { DeclareTreKapTverrResultLimits(dx, status); },
                   {{792, 7, 14, 0x400, status, "%.2f", 0, 0, 0, 0, 0}});
        CTreEuroStavResult member;
        ExpectRows(member,
                   [status](CVxDataExchange& dx) {
                       DeclareTreKapStavResultLimits(dx, status);
                       DeclareTreEuroStavResultLimits(dx, status);
                   },
                   {
                       {793, 1, 5, 0, status, "%.1f", 0, 0, 0, 0, 0},   // design strengths
                       {793, 6, 6, 0, status, "%.0f", 0, 0, 0, 0, 0},   // Ed
                       {793, 7, 12, 0, status, "%.2f", 0, 0, 0, 0, 0},  // kc, kcrit, slenderness
                       {793, 16, 23, 0x400, status, "%.2f", 0, 0, 0, 0, 0},  // utilisations
                       {795, 24, 24, 0x400, status, "%.2f", 0, 0, 0, 0, 0},  // shear and torsion
                       {795, 25, 28, 0, status, "%.2f", 0, 0, 0, 0, 0},      // lambda rel, ky, kz
                       {795, 29, 32, 0, status, "%.1f", 0, 0, 0, 0, 0},  // capacities, kN and kNm
                       {795, 33, 34, 0x400, status, "%.2f", 0, 0, 0, 0, 0},  // 6.17 to 6.20
                   });
    }
}

}  // namespace
