#include "programs/beamcalc/engine/StavTreBjeInfo.h"

#include "timber/TreStavVxElem.h"

void CStavTreBjeInfo::SetRootSource(CVxDataSource* source) {
    CStavKBInfo::SetRootSource(source);
    if (FindColumn(kLateralLengthColumn) == nullptr)
        MapColumn(kLateralLengthColumn, TRESTAV_LENGTH_LT);
}
