/*
 * Redeclares flags, formats and limits by one switch on the record type number. Most cases hand
 * over to the shared timber declarations; the timber member's lengths and the section check's
 * result columns are set from values given here. The answer tells the caller whether the type was
 * known.
 */
#include "programs/sectioncalc/engine/TreTverrInputLimits.h"

#include <cstdint>

#include "framework/data/ResultKind.h"
#include "framework/data/VxRecord.h"
#include "timber/TreInputLimits.h"
#include "timber/TreKapTverrRec.h"

namespace sectioncalc {

namespace {

constexpr std::uint16_t kLength = VXF_DEFAULT | VXF_MIN | VXF_USERMIN | VXF_USERMAX;  // 27

}  // namespace

int DeclareTreTverrTypeColumns(CVxDataExchange& dx, int recordType) {
    switch (recordType) {
        case 742:  // timber material: a new one starts at the first strength class
            DeclareTreMaterLimits(dx, 0);
            return 1;
        case 746:
            DeclareTreMatEuroLimits(dx);
            return 1;
        case 747:
            DeclareTreMatEUKonstrLimits(dx);
            return 1;
        case 752:  // timber member: L, Lkz, Lky, Llt
            // The four lengths share one rule: shown without decimals, with 100000 as the last
            // limit given.
            for (int c : {2, 11, 12, 13})
                CVxRecord::RedeclareFloat(dx, c, kLength, 0, "%.0f", 0, 0, 0, 0, 100000.0f);
            return 1;
        case 790:  // load set: N, Mz, My, Vz, Vy, Mx
            DeclareTreKapTverrLimits(dx, KAPTVERR_T);
            return 1;
        case 791:
            DeclareTreKapStavLimits(dx);
            return 1;
        case 792:
            DeclareTreKapTverrResultLimits(dx, kResultDesign);
            return 1;
        case 794:  // EN 1995 section check result
            // Columns 15 to 24 take three calls because 22 goes without VXF_UTILISATION, while its
            // neighbours on both sides carry it.
            DeclareTreResultColumns(dx, 15, 21, VXF_UTILISATION, kResultDesign, "%.2f");
            DeclareTreResultColumns(dx, 22, 22, 0, kResultDesign, "%.2f");
            DeclareTreResultColumns(dx, 23, 24, VXF_UTILISATION, kResultDesign, "%.2f");
            return 1;
        case 793:
            DeclareTreKapStavResultLimits(dx, kResultDesign);
            return 1;
        case 795:
            DeclareTreEuroStavResultLimits(dx, kResultDesign);
            return 1;
        default:
            // Nothing has been declared for the type.
            return 0;
    }
}

}  // namespace sectioncalc
