// The print-content dialog of jointcalc (130 "Utskrift", command 26001): the report's seven blocks
// under "Varevuzevedore" as check boxes (materials, geometry with its drawing, force sets, the
// common results with the detailed results and the utilisations below them), with the presets
// full, small and none.
#pragma once

#include "timber/program/qt/TreProgUtsDial.h"

namespace jointcalc {

class CVxTreForbiDoc;

class CTreForbUtsDial : public CTreProgUtsDial {
public:
    CTreForbUtsDial(CVxTreForbiDoc& document, QWidget* parent);
    // Command 26001: runs the dialog modally on the document; true for OK.
    static bool Run(CVxTreForbiDoc& document);
};

}  // namespace jointcalc
