// The calculation dialog of sectioncalc (131 "Beregning"): the check box "Øke tverrsnittet ved
// behov" bound to the calculation option, held back until OK.
#pragma once

#include "timber/program/qt/TreProgBerDial.h"

namespace sectioncalc {

class CVxTreTverrDoc;

class CTreTverrBerDial : public CTreProgBerDial {
public:
    CTreTverrBerDial(CVxTreTverrDoc& document, QWidget* parent);
    // The document's settings question: runs the dialog modally; true for OK.
    static bool Ask(CVxTreTverrDoc& document);
};

}  // namespace sectioncalc
