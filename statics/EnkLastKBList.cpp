#include "statics/EnkLastKBList.h"

VX_IMPLEMENT_SERIAL(CEnkLastKBList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
