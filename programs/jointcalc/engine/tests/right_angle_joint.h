// The nailed right-angle joint the connection tests enter through ConnectionModel, and whose
// numbers ConnectionDesign_test works by hand.
#pragma once

#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "timber/TreMaterVxRec.h"

namespace jointcalc {

// Member 1 0.21 x 0.045 m, member 2 0.15 x 0.045 m at 90 degrees, both C24 (class index 5) in
// service class 1, 0.5 m past each other; single shear; square smooth nails d = 4, 90 long, head
// 10, f_u,k 600, gamma_M 1.3, rectangular rows; 5 kN along member 1 medium-term (B) and -4 kN at
// 180 degrees permanent (P); entered by name.
inline void EnterRightAngleNailedJoint(ConnectionModel& c) {
    using namespace Forb;
    c.SetMaterial(0, kSolidSoftwood, 5, 0);
    c.SetMaterial(1, kSolidSoftwood, 5, 0);
    c.SetSection(0, 0.21, 0.045);
    c.SetSection(1, 0.15, 0.045);
    c.SetMember(0, 0.5, 0.0);
    c.SetMember(1, 0.5, 90.0);
    c.SetFastenerKind(kNails);
    c.SetTensileStrength(600.0);
    c.SetFastenerMaterialFactor(1.3);
    c.SetDiameter(4.0);
    c.SetLength(90.0);
    c.SetHeadDiameter(10.0);
    c.SetShankProfile(kSquareSmooth);
    c.SetPattern(kPatternRectangular);
    c.AddForce(5.0, 0.0, 2);
    c.AddForce(-4.0, 180.0, 0);
}

}  // namespace jointcalc
