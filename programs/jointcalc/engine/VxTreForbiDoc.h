// The connection document without its windows: the timber-program document over the connection
// run record, whose calculation settings design the connection. Status bit 1 marks a valid
// design.
#pragma once

#include "TreForbindelVxRec.h"
#include "TreTverrBerRec.h"
#include "timber/VxTreProgDoc.h"

namespace jointcalc {

class CVxTreForbiDoc : public TVxTreProgDoc<CVxTreForbiDoc, CTreForbindelVxRec, CTreTverrBerRec> {};

}  // namespace jointcalc
