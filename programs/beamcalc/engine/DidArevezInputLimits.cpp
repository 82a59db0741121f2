#include "programs/beamcalc/engine/DidArevezInputLimits.h"

#include <cstdint>

#include "framework/data/VxRecord.h"

namespace {

constexpr std::uint16_t kRecordType = VXF_NOCOPY | VXF_DEFAULT;  // 0x101
constexpr std::uint16_t kAllLimits =
    VXF_DEFAULT | VXF_MIN | VXF_MAX | VXF_USERMIN | VXF_USERMAX;                    // 31
constexpr std::uint16_t kUserLimits = VXF_USERMIN | VXF_USERMAX;                    // 24
constexpr std::uint16_t kDefaultAndUser = VXF_DEFAULT | VXF_USERMIN | VXF_USERMAX;  // 25

void Int(CVxDataExchange& dx, int column, std::uint16_t flags, int def) {
    CVxRecord::RedeclareInt(dx, column, flags, 0, nullptr, def, 0, 0, 0, 0);
}

void Float(CVxDataExchange& dx, int column, std::uint16_t flags, const char* format, float def,
           float min, float max, float userMin, float userMax) {
    CVxRecord::RedeclareFloat(dx, column, flags, 0, format, def, min, max, userMin, userMax);
}

// A value the material takes from its strength class: shown, never limited.
void Characteristic(CVxDataExchange& dx, int first, int last, const char* format) {
    for (int c = first; c <= last; ++c) Float(dx, c, 0, format, 0, 0, 0, 0, 0);
}

// Result columns: shown only with a valid timber design; utilisations are marked as such.
void Results(CVxDataExchange& dx, int first, int last, std::uint16_t flags, const char* format) {
    for (int c = first; c <= last; ++c)
        CVxRecord::RedeclareFloat(dx, c, flags, kStatusDesignValid, format, 0, 0, 0, 0, 0);
}

}  // namespace

int DeclareDidArevezTypeColumns(CVxDataExchange& dx, int recordType) {
    switch (recordType) {
        case 742:  // timber material: kind, strength class, service class, gamma 1 and 2
            Int(dx, 3, kRecordType, 0);
            Int(dx, 4, VXF_DEFAULT, 0);
            Int(dx, 5, VXF_DEFAULT, 2);
            Float(dx, 6, kAllLimits, "%.2f", 1.25f, 0.1f, 100.0f, 1.1f, 1.5f);
            Float(dx, 7, kAllLimits, "%.2f", 1.1f, 0.1f, 100.0f, 1.0f, 1.1f);
            Characteristic(dx, 8, 13, "%.2f");
            Characteristic(dx, 14, 18, "%.0f");
            return 1;
        case 746:  // EN 1995 material: k_sys
            Float(dx, 20, kAllLimits, "%.2f", 1.0f, 0.1f, 100.0f, 1.0f, 1.1f);
            return 1;
        case 747:  // structural timber: mean density
            Characteristic(dx, 21, 21, "%.0f");
            return 1;
        case 118:  // single load: the two intensities
            for (int c : {6, 7}) Float(dx, c, kUserLimits, "%.2f", 0, 0, 0, -9000.0f, 9000.0f);
            return 1;
        case 790:  // section check input: the section forces (column 8 as declared)
            for (int c = 3; c <= 7; ++c)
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
        case 794:  // EN 1995 section check result: shear with torsion, 6.17/6.19, 6.18/6.20
            for (int c : {15, 25, 26}) Results(dx, c, c, VXF_UTILISATION, "%.2f");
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
