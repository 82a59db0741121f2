#include "programs/sectioncalc/engine/TreTveMaterList.h"

VX_IMPLEMENT_SERIAL(CTreTveMaterList, CTreMaterVxList, 510 | VERSIONABLE_SCHEMA)
