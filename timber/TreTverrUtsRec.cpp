#include "timber/TreTverrUtsRec.h"

VX_IMPLEMENT_SERIAL(CTreTverrUtsRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CTreTverrUtsRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    for (int c = 0; c < 7; ++c) DeclareBool(dx, m_blocks[c], c, VXF_DEFAULT, 0, 1);
}
