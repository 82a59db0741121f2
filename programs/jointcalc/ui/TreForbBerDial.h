// The calculation dialog of jointcalc (131 "Beregning"): the check box "Beregne antall middel og
// plassering" bound to column 0 of the calculation settings, held back until OK.
#pragma once

#include "timber/program/qt/TreProgBerDial.h"

namespace jointcalc {

class CVxTreForbiDoc;

class CTreForbBerDial : public CTreProgBerDial {
public:
    CTreForbBerDial(CVxTreForbiDoc& document, QWidget* parent);
    // The document's settings question: runs the dialog modally; true for OK.
    static bool Ask(CVxTreForbiDoc& document);
};

}  // namespace jointcalc
