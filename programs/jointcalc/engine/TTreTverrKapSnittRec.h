// The records of the connection node's lists as the connection program makes them: the force set
// of one load case (node list 811), its per-load-case result (822) and the common results (821).
// They are the connection records of the engine under the class names the program's files carry.
#pragma once

#include "ForbKrefterRec.h"
#include "TreForFellResult.h"
#include "TreForbindResult.h"

namespace jointcalc {

class CTTreTverrKapSnittRec : public CForbKrefterRec {
    VX_DECLARE_SERIAL(CTTreTverrKapSnittRec)
};

class CTTreTverrResSnittRec : public CTreForbindTverrResult {
    VX_DECLARE_SERIAL(CTTreTverrResSnittRec)
public:
    // Group 0, when made by this call: the load case's detail form over the result drawing.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
};

class CTResTreForbFellRec : public CTreForFellResult {
    VX_DECLARE_SERIAL(CTResTreForbFellRec)
public:
    // Group 0, when made by this call: the common-results form over the result drawing.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
};

}  // namespace jointcalc
