#include "programs/sectioncalc/engine/TreTveMaterList.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveMaterList, CTreMaterVxList, 510 | VERSIONABLE_SCHEMA)

}  // namespace sectioncalc
