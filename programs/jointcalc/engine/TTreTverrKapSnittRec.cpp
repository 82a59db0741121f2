#include "TTreTverrKapSnittRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTTreTverrKapSnittRec, CForbKrefterRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTTreTverrResSnittRec, CTreForbindTverrResult, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTResTreForbFellRec, CTreForFellResult, 510 | VERSIONABLE_SCHEMA)

}  // namespace jointcalc
