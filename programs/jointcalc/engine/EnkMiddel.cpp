/*
 * Registers the grid-position record for serialization and ties its coordinates and two flags to
 * the column numbers that the header's accessors read by.
 */
#include "EnkMiddel.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CEnkMiddel, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CEnkMiddel::DeclareColumns(CVxDataExchange& dx) {
    DeclareFloat(dx, m_x, MIDDEL_X, VXF_DEFAULT, 0, "%.3f", 0, 0, 0, 0, 0);
    DeclareFloat(dx, m_y, MIDDEL_Y, VXF_DEFAULT, 0, "%.3f", 0, 0, 0, 0, 0);
    DeclareBool(dx, m_fits, MIDDEL_FITS, VXF_DEFAULT, 0, 0);
    DeclareBool(dx, m_used, MIDDEL_USED, VXF_DEFAULT, 0, 0);
}

}  // namespace jointcalc
