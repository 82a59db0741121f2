#include "statics/FeltValgRec.h"

VX_IMPLEMENT_SERIAL(CFeltValgRec, CVxRecord, 510 | VERSIONABLE_SCHEMA)

void CFeltValgRec::DeclareColumns(CVxDataExchange& dx) {
    DeclareRecordFlags(dx, VXR_KEEP_STATUS);
    DeclareBool(dx, m_print, 0, VXF_DEFAULT, 0, 0);
}
