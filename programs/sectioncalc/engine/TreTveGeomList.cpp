#include "programs/sectioncalc/engine/TreTveGeomList.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

}  // namespace sectioncalc
