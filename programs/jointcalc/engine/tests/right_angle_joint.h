// The nailed right-angle joint the connection tests enter through ConnectionModel, whose numbers
// ConnectionDesign_test works by hand, and the C24 members other test joints share.
#pragma once

#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/ForbTypes.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "timber/TreMaterVxRec.h"

namespace jointcalc {

// Two C24 members (class index 5) in service class 1: part 1 w1 x t1 m, part 2 w2 x t2 m at theta
// degrees, each `overhang` m past the other.
inline void EnterC24Members(ConnectionModel& c, double w1, double t1, double w2, double t2,
                            double theta, double overhang = 0.5) {
    c.SetMaterial(0, Forb::kSolidSoftwood, 5, 0);
    c.SetMaterial(1, Forb::kSolidSoftwood, 5, 0);
    c.SetSection(0, w1, t1);
    c.SetSection(1, w2, t2);
    c.SetMember(0, overhang, 0.0);
    c.SetMember(1, overhang, theta);
}

// Member 1 0.21 x 0.045 m, member 2 0.15 x 0.045 m at 90 degrees, both C24 (class index 5) in
// service class 1, 0.5 m past each other; single shear; square smooth nails d = 4, 90 long, head
// 10, f_u,k 600, gamma_M 1.3, rectangular rows; 5 kN along member 1 medium-term (B) and -4 kN at
// 180 degrees permanent (P); entered by name.
inline void EnterRightAngleNailedJoint(ConnectionModel& c) {
    using namespace Forb;
    EnterC24Members(c, 0.21, 0.045, 0.15, 0.045, 90.0);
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
