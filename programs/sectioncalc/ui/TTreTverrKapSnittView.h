// The form "Lastvirkninger" (128) of sectioncalc: the grid 2002 of the load sets, one row per load
// set: N, then My before Mz and Vy before Vz, Mx, the load-duration class as a list (chosen, not
// typed), Leff/L and zg. It owns the force sketch shown in the help pane and paints nothing
// itself.
#pragma once

#include "programs/sectioncalc/engine/TTreTverrKapSnittInfo.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "timber/program/qt/TreProgLoadSetView.h"

namespace sectioncalc {

class CTTreTverrKapSnittView
    : public CTreProgLoadSetViewOf<CTTreTverrKapSnittInfo, &AsTreTverrAnalVxRec> {
public:
    explicit CTTreTverrKapSnittView(CPxtDocument* document, QWidget* parent = nullptr);
};

void RegisterTTreTverrKapSnittView();

}  // namespace sectioncalc
