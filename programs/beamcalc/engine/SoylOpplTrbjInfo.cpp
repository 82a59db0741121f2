/*
 * Binds each of the six columns to the record column of the same number.
 */
#include "programs/beamcalc/engine/SoylOpplTrbjInfo.h"

void CSoylOpplTrbjInfo::MapColumns() {
    for (int c = 0; c < kColumnCount; ++c) MapColumn(c, c);
}
