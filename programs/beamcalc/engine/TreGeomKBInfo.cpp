/*
 * Binds each displayed geometry column to the record column of the same number, except rotation.
 */
#include "programs/beamcalc/engine/TreGeomKBInfo.h"

#include "timber/ProLibGeomVxRec.h"

void CTreGeomKBInfo::MapColumns() {
    MapColumn(0, 0);
    for (int c = 2; c <= 6; ++c) MapColumn(c, c);
    MapColumn(kStandardColumn, kStandardColumn);
    MapColumn(kRotationColumn, PROLIBGEOM_ROTATION);
}
