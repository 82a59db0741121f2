#include "programs/sectioncalc/engine/TTreTverrResSnittRec.h"

VX_IMPLEMENT_SERIAL(CTTreTverrResSnittRec, CTreEuroTverrResult, 510 | VERSIONABLE_SCHEMA)
