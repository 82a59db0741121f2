#include "programs/sectioncalc/engine/TreTveGeomList.h"

VX_IMPLEMENT_SERIAL(CTreTveGeomList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)
