#include "programs/beamcalc/engine/DidArevezInputLimits.h"

#include <cstdint>

#include "framework/data/ResultKind.h"
#include "framework/data/VxRecord.h"
#include "timber/TreInputLimits.h"
#include "timber/TreKapTverrRec.h"

namespace {

constexpr std::uint16_t kUserLimits = VXF_USERMIN | VXF_USERMAX;  // 24

}  // namespace

int DeclareDidArevezTypeColumns(CVxDataExchange& dx, int recordType) {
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
        case 118:  // single load: the two intensities
            for (int c : {6, 7})
                CVxRecord::RedeclareFloat(dx, c, kUserLimits, 0, "%.2f", 0, 0, 0, -9000.0f,
                                          9000.0f);
            return 1;
        case 790:  // section check input: the torsional moment keeps its plain declaration
            DeclareTreKapTverrLimits(dx, KAPTVERR_V4);
            return 1;
        case 791:
            DeclareTreKapStavLimits(dx);
            return 1;
        case 792:
            DeclareTreKapTverrResultLimits(dx, kResultDesign);
            return 1;
        case 794:  // EN 1995 section check result: shear with torsion, 6.17/6.19, 6.18/6.20
            for (int c : {15, 25, 26})
                DeclareTreResultColumns(dx, c, c, VXF_UTILISATION, kResultDesign, "%.2f");
            return 1;
        case 793:
            DeclareTreKapStavResultLimits(dx, kResultDesign);
            return 1;
        case 795:
            DeclareTreEuroStavResultLimits(dx, kResultDesign);
            return 1;
        default:
            return 0;
    }
}
