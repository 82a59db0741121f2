#include "statics/OpplKKreftRec.h"

VX_IMPLEMENT_SERIAL(COpplKKreftRec, CKombResultRec, 510 | VERSIONABLE_SCHEMA)
