// The form "Lastvirkninger" (128) of jointcalc: the grid 2002 of the connection's force sets, one
// row per load case: the force Fd on member 1 (kN), its direction alpha (degrees) and the
// load-duration class as a list. The help pane shows the form's help text.
#pragma once

#include "programs/jointcalc/engine/ForbBindings.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "timber/program/qt/TreProgLoadSetView.h"

namespace jointcalc {

class CTTreTverrKapSnittView
    : public CTreProgLoadSetViewOf<CTTreTverrKapSnittInfo, &AsTreForbindelVxRec> {
public:
    explicit CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent = nullptr);
};

void RegisterTTreTverrKapSnittView();

}  // namespace jointcalc
