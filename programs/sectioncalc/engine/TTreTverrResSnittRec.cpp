#include "programs/sectioncalc/engine/TTreTverrResSnittRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTTreTverrResSnittRec, CTreEuroTverrResult, 510 | VERSIONABLE_SCHEMA)

}  // namespace sectioncalc
