// The cross-section document without its windows: the timber-program document over the
// cross-section run record, whose calculation option checks (or sizes) the member for every load
// set. Status bit 1 marks valid results.
#pragma once

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrBerRec.h"
#include "timber/VxTreProgDoc.h"

namespace sectioncalc {

class CVxTreTverrDoc : public TVxTreProgDoc<CVxTreTverrDoc, CTreTverrAnalVxRec, CTreTverrBerRec> {};

}  // namespace sectioncalc
