#include "programs/sectioncalc/engine/TreTverrInputLimits.h"

#include <cstdint>

#include "framework/data/VxRecord.h"

namespace {

constexpr std::uint16_t kRecordType = VXF_NOCOPY | VXF_DEFAULT;  // 0x101
constexpr std::uint16_t kAllLimits =
    VXF_DEFAULT | VXF_MIN | VXF_MAX | VXF_USERMIN | VXF_USERMAX;                      // 31
constexpr std::uint16_t kLength = VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX;  // 27
constexpr std::uint16_t kUserLimits = VXF_USERMIN | VXF_USERMAX;                      // 24
constexpr std::uint16_t kDefaultAndUser = VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX;    // 25

void Int(CVxDataExchange& dx, int column, std::uint16_t flags, int def) {
    CVxRecord::RedeclareInt(dx, column, flags, 0, nullptr, def, 0, 0, 0, 0);
}

void Float(CVxDataExchange& dx, int column, std::uint16_t flags, const char* format, float def,
           float min, float max, float userMin, float userMax) {
    CVxRecord::RedeclareFloat(dx, column, flags, 0, format, def, min, max, userMin, userMax);
}

// A value the material takes from its strength class: shown, never limited.
void Characteristic(CVxDataExchange& dx, int column, const char* format) {
    Float(dx, column, 0, format, 0, 0, 0, 0, 0);
}

// Result columns: valid only with the results; utilisations are marked as such.
void Results(CVxDataExchange& dx, int first, int last, std::uint16_t flags, const char* format) {
    for (int c = first; c <= last; ++c)
        CVxRecord::RedeclareFloat(dx, c, flags, kStatusResultsValid, format, 0, 0, 0, 0, 0);
}

}  // namespace

int DeclareTreTverrTypeColumns(CVxDataExchange& dx, int recordType) {
    switch (recordType) {
        case 742:  // timber material
            Int(dx, 3, kRecordType, 0);
            Int(dx, 4, VXF_DEFAULT, 0);
            // Service class 3 (index 2) is what a new document offers.
            Int(dx, 5, VXF_DEFAULT, 2);
            Float(dx, 6, kAllLimits, "%.2f", 1.25f, 0.1f, 100.0f, 1.1f, 1.5f);
            Float(dx, 7, kAllLimits, "%.2f", 1.1f, 0.1f, 100.0f, 1.0f, 1.1f);
            for (int c = 8; c <= 13; ++c) Characteristic(dx, c, "%.2f");
            for (int c = 14; c <= 18; ++c) Characteristic(dx, c, "%.0f");
            return 1;
        case 746:  // EN 1995 material: k_sys
            Float(dx, 20, kAllLimits, "%.2f", 1.0f, 0.1f, 100.0f, 1.0f, 1.1f);
            return 1;
        case 747:  // solid timber: mean density
            Characteristic(dx, 21, "%.0f");
            return 1;
        case 752:  // timber member: L, Lkz, Lky, Llt
            for (int c : {2, 11, 12, 13}) Float(dx, c, kLength, "%.0f", 0, 0, 0, 0, 100000.0f);
            return 1;
        case 790:  // load set: N, Mz, My, Vz, Vy, Mx
            for (int c = 3; c <= 8; ++c)
                Float(dx, c, kUserLimits, "%.1f", 0, 0, 0, -100000.0f, 100000.0f);
            return 1;
        case 791:  // member check input: duration class, Leff/L, zg
            Int(dx, 3, VXF_DEFAULT, 0);
            Float(dx, 4, kAllLimits, "%.2f", 1.0f, 0.05f, 5.0f, 0.2f, 2.0f);
            Float(dx, 5, kDefaultAndUser, "%.0f", 0, 0, 0, -1000.0f, 1000.0f);
            return 1;
        case 792:  // section check result
            Results(dx, 7, 14, VXF_UTILISATION, "%.2f");
            return 1;
        case 794:  // EN 1995 section check result
            Results(dx, 15, 21, VXF_UTILISATION, "%.2f");
            Results(dx, 22, 22, 0, "%.2f");
            Results(dx, 23, 24, VXF_UTILISATION, "%.2f");
            return 1;
        case 793:  // member check result
            Results(dx, 1, 5, 0, "%.1f");
            Results(dx, 6, 6, 0, "%.0f");
            Results(dx, 7, 12, 0, "%.2f");
            Results(dx, 16, 23, VXF_UTILISATION, "%.2f");
            return 1;
        case 795:  // EN 1995 member check result
            Results(dx, 24, 24, VXF_UTILISATION, "%.2f");
            Results(dx, 25, 28, 0, "%.2f");
            Results(dx, 29, 32, 0, "%.1f");
            Results(dx, 33, 34, VXF_UTILISATION, "%.2f");
            return 1;
        default:
            return 0;
    }
}
