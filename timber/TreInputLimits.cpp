#include "timber/TreInputLimits.h"

#include "framework/data/VxRecord.h"
#include "timber/TreKapStavRec.h"
#include "timber/TreKapStavResult.h"
#include "timber/TreKapTverrRec.h"
#include "timber/TreKapTverrResult.h"
#include "timber/TreMaterVxRec.h"

namespace {

constexpr std::uint16_t kRecordType =
    VXF_NOCOPY | VXF_RECORDTYPE | VXF_DEFAULT;  // 0x101 in a limits text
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

// Values the material takes from its strength class: shown, never limited.
void Characteristic(CVxDataExchange& dx, int first, int last, const char* format) {
    for (int c = first; c <= last; ++c) Float(dx, c, 0, format, 0, 0, 0, 0, 0);
}

}  // namespace

void DeclareTreMaterLimits(CVxDataExchange& dx, int strengthClassDefault) {
    Int(dx, TREMAT_KIND, kRecordType, 0);
    Int(dx, TREMAT_CLASS, VXF_DEFAULT, strengthClassDefault);
    Int(dx, TREMAT_SERVICE, VXF_DEFAULT, 2);
    Float(dx, TREMAT_GAMMA_M, kAllLimits, "%.2f", 1.25f, 0.1f, 100.0f, 1.1f, 1.5f);
    Float(dx, TREMAT_GAMMA_FACTOR, kAllLimits, "%.2f", 1.1f, 0.1f, 100.0f, 1.0f, 1.1f);
    Characteristic(dx, TREMAT_FMK, TREMAT_FVK, "%.2f");
    Characteristic(dx, TREMAT_E005, TREMAT_RHOK, "%.0f");
}

void DeclareTreMatEuroLimits(CVxDataExchange& dx) {
    Float(dx, TREMAT_STRENGTH_FACTOR, kAllLimits, "%.2f", 1.0f, 0.1f, 100.0f, 1.0f, 1.1f);
}

void DeclareTreMatEUKonstrLimits(CVxDataExchange& dx) {
    Characteristic(dx, TREMAT_RHOMEAN, TREMAT_RHOMEAN, "%.0f");
}

void DeclareTreKapTverrLimits(CVxDataExchange& dx, int lastForceColumn) {
    for (int c = KAPTVERR_N; c <= lastForceColumn; ++c)
        Float(dx, c, kUserLimits, "%.1f", 0, 0, 0, -100000.0f, 100000.0f);
}

void DeclareTreKapStavLimits(CVxDataExchange& dx) {
    Int(dx, KAPSTAV_DURATION, VXF_DEFAULT, 0);
    Float(dx, KAPSTAV_LEF_FACTOR, kAllLimits, "%.2f", 1.0f, 0.05f, 5.0f, 0.2f, 2.0f);
    Float(dx, KAPSTAV_Z, kDefaultAndUser, "%.0f", 0, 0, 0, -1000.0f, 1000.0f);
}

void DeclareTreResultColumns(CVxDataExchange& dx, int first, int last, std::uint16_t flags,
                             std::uint16_t status, const char* format) {
    for (int c = first; c <= last; ++c)
        CVxRecord::RedeclareFloat(dx, c, flags, status, format, 0, 0, 0, 0, 0);
}

void DeclareTreKapTverrResultLimits(CVxDataExchange& dx, std::uint16_t status) {
    DeclareTreResultColumns(dx, TVERRRES_TENSION, TVERRRES_LATERAL3, VXF_UTILISATION, status,
                            "%.2f");
}

void DeclareTreKapStavResultLimits(CVxDataExchange& dx, std::uint16_t status) {
    DeclareTreResultColumns(dx, STAVRES_FMD2, STAVRES_FVD, 0, status, "%.1f");
    DeclareTreResultColumns(dx, STAVRES_ED, STAVRES_ED, 0, status, "%.0f");
    DeclareTreResultColumns(dx, STAVRES_KC2, STAVRES_LAMBDA_M, 0, status, "%.2f");
    DeclareTreResultColumns(dx, STAVRES_TENSION, STAVRES_FURTHER, VXF_UTILISATION, status, "%.2f");
}

void DeclareTreEuroStavResultLimits(CVxDataExchange& dx, std::uint16_t status) {
    DeclareTreResultColumns(dx, STAVRES_SHEAR_TORSION, STAVRES_SHEAR_TORSION, VXF_UTILISATION,
                            status, "%.2f");
    DeclareTreResultColumns(dx, STAVRES_LAMBDA_REL2, STAVRES_K3, 0, status, "%.2f");
    DeclareTreResultColumns(dx, STAVRES_NRD2, STAVRES_MRD, 0, status, "%.1f");
    DeclareTreResultColumns(dx, STAVRES_AXIAL_KM3, STAVRES_AXIAL_KM2, VXF_UTILISATION, status,
                            "%.2f");
}
