#include "ForbInputLimits.h"

#include <cstdint>

#include "ForbRecordTypes.h"
#include "TreMatEUPanelRec.h"
#include "framework/data/ResultKind.h"
#include "framework/data/VxRecord.h"
#include "timber/TreInputLimits.h"

namespace jointcalc {

namespace Forb {

namespace {

constexpr std::uint16_t kResult = 0x20;  // a result column, never an input
constexpr std::uint16_t kDefMinUser = VXF_DEFAULT | VXF_MIN | VXF_USERMIN;  // 0xb
constexpr std::uint16_t kAllLimits =
    VXF_DEFAULT | VXF_MIN | VXF_MAX | VXF_USERMIN | VXF_USERMAX;             // 0x1f
constexpr std::uint16_t kDefUser = VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX;  // 0x19
constexpr std::uint16_t kDefMinUserMax = kDefMinUser | VXF_USERMAX;          // 0x1b
// The most fasteners typed along or across member 1: a placement grid holds no more points.
constexpr std::int32_t kMostPerRow = 100000;
// The strength-class index a new timber material starts at; a panel or plate starts at its first.
constexpr int kTimberClassDefault = 2;

// A length or diameter of the fastener: default 0, never negative.
void Size(CVxDataExchange& dx, int column, const char* format) {
    CVxRecord::RedeclareFloat(dx, column, kDefMinUser, 0, format, 0, 0, 0, 0, 0);
}

void Float(CVxDataExchange& dx, int column, std::uint16_t flags, const char* format, float def,
           float min, float max, float userMin, float userMax) {
    CVxRecord::RedeclareFloat(dx, column, flags, 0, format, def, min, max, userMin, userMax);
}

void ResultFloat(CVxDataExchange& dx, int column, std::uint16_t flags, const char* format) {
    CVxRecord::RedeclareFloat(dx, column, flags, kResultDesign, format, 0, 0, 0, 0, 0);
}

void ResultInt(CVxDataExchange& dx, int column, std::uint16_t flags, const char* format,
               int def = 0) {
    CVxRecord::RedeclareInt(dx, column, flags, kResultDesign, format, def, 0, 0, 0, 0);
}

// fax,k and fhead,k of nails, staples and screws.
void WithdrawalStrengths(CVxDataExchange& dx) {
    Float(dx, 8, kDefUser, "%.2f", 1.5f, 0, 0, 1.0f, 20.0f);
    Float(dx, 9, kDefUser, "%.2f", 5.0f, 0, 0, 2.0f, 100.0f);
}

}  // namespace

int DeclareForbTypeColumns(CVxDataExchange& dx, CVxRecord* record, int recordType) {
    switch (recordType) {
        case kTypeTimberMaterial: {
            const bool panel = dynamic_cast<CTreMatEUPanelRec*>(record) != nullptr;
            DeclareTreMaterLimits(dx, panel ? 0 : kTimberClassDefault);
            return 1;
        }
        case kTypeEuroMaterial:
            DeclareTreMatEuroLimits(dx);
            return 1;
        case kTypeSawnMaterial:
            DeclareTreMatEUKonstrLimits(dx);
            return 1;
        case kTypeMemberSection:
            Float(dx, 11, kDefMinUserMax, "%.3f", 0, 0, 0, 0, 10000.0f);
            Float(dx, 12, kDefMinUserMax, "%.3f", 0, 0, 0, 0, 10000.0f);
            return 1;
        case kTypeFastenerGeometry:
            Size(dx, 11, "%.1f");
            // The numbers along and across member 1: never negative, and no more than a
            // placement grid holds points. User limits only, so that a file an older version
            // wrote with any count still opens (the design then says the count does not fit).
            for (int column : {12, 13})
                CVxRecord::RedeclareInt(dx, column, kDefUser, 0, "%i", 0, 0, 0, 0, kMostPerRow);
            return 1;
        case kTypeNailGeometry:
            Size(dx, 15, "%.0f");
            Size(dx, 17, "%.1f");
            return 1;
        case kTypeStapleGeometry:
            Size(dx, 15, "%.0f");
            Float(dx, 16, kDefUser, "%.0f", 6.0f, 0, 0, 0, 50.0f);
            Float(dx, 17, kDefUser, "%.0f", 30.0f, 0, 0, 0, 90.0f);
            return 1;
        case kTypeBoltGeometry:
            Size(dx, 15, "%.1f");
            return 1;
        case kTypeDowelGeometry:
            Size(dx, 15, "%.0f");
            return 1;
        case kTypeScrewGeometry:
            Size(dx, 15, "%.0f");
            Size(dx, 18, "%.0f");
            Size(dx, 19, "%.1f");
            Size(dx, 16, "%.1f");
            return 1;
        case kTypeFastenerMaterial:
            Float(dx, 5, kAllLimits, "%.0f", 400.0f, 100.0f, 2000.0f, 230.0f, kMaxBoltStrength);
            Float(dx, 6, kAllLimits, "%.2f", 1.25f, 0.1f, 100.0f, 1.1f, 1.5f);
            return 1;
        case kTypeNailMaterial:
        case kTypeStapleMaterial:
            WithdrawalStrengths(dx);
            return 1;
        case kTypeScrewMaterial:
            WithdrawalStrengths(dx);
            Float(dx, 10, kDefUser, "%.2f", 280.0f, 0, 0, 100.0f, 1000.0f);
            return 1;
        case kTypeConnectedMember:
            Float(dx, 14, kAllLimits, "%.3f", 0, -1000.0f, 1000.0f, -1000.0f, 1000.0f);
            Float(dx, 16, kAllLimits, "%.1f", 0, 0, 360.0f, 0, 360.0f);
            return 1;
        case kTypeForceSet:
            Float(dx, 3, kAllLimits, "%.2f", 0, -1000.0f, 1000.0f, -1000.0f, 1000.0f);
            Float(dx, 4, kAllLimits, "%.1f", 0, 0, 360.0f, 0, 360.0f);
            CVxRecord::RedeclareInt(dx, 5, 0, 0, nullptr, 0, 0, 0, 0, 0);
            return 1;
        case kTypeCommonResults:
            for (int c = 0; c <= 15; ++c) ResultFloat(dx, c, kResult, "%.1f");
            for (int c = 16; c <= 20; ++c) ResultInt(dx, c, kResult, nullptr);
            for (int triple = 0; triple < 6; ++triple) {
                const int c = 38 + 3 * triple;
                ResultInt(dx, c, kResult | VXF_STRINGID | VXF_DEFAULT, nullptr, 22570);
                ResultFloat(dx, c + 1, kResult, "%.2f");
                ResultFloat(dx, c + 2, kResult, "%.2f");
            }
            ResultFloat(dx, 56, kResult, "%.2f");
            ResultFloat(dx, 57, kResult, "%.2f");
            for (int c : {22, 23, 33, 35}) ResultFloat(dx, c, kResult, "%.0f");
            // The embedment strengths keep two decimals (25.26 N/mm2, not 25), as the other
            // strengths of the program show them.
            for (int c : {31, 32}) ResultFloat(dx, c, kResult, "%.2f");
            ResultFloat(dx, 34, kResult, "%.2f");
            ResultFloat(dx, 36, kResult, "%.1f");
            ResultInt(dx, 37, kResult, nullptr);
            return 1;
        case kTypeLoadCaseResult:
            ResultInt(dx, 1, kResult, "%i");
            ResultFloat(dx, 2, kResult | VXF_UTILISATION, "%.2f");
            return 1;
        case kTypeLoadCaseModeResult:
            for (int c = 3; c <= 5; ++c) ResultFloat(dx, c, kResult | VXF_UTILISATION, "%.2f");
            // he (mm) and the splitting capacities (N) are no utilisations: 150 mm reads 150,
            // not "> 100".
            for (int c = 6; c <= 11; ++c) ResultFloat(dx, c, kResult, "%.0f");
            for (int c = 12; c <= 18; ++c) ResultFloat(dx, c, kResult | VXF_UTILISATION, "%.2f");
            return 1;
        default:
            return 0;
    }
}

}  // namespace Forb

}  // namespace jointcalc
