// The connections the jointcalc fuzzers start from and write their seeds with: two C24 members
// at right angles, nailed, and the same members bolted at 60 degrees, each with two forces.
#pragma once

#include "programs/jointcalc/engine/ConnectionModel.h"
#include "programs/jointcalc/engine/TreForbGeomRec.h"
#include "timber/TreNasjonalDefault.h"

namespace fuzz {

inline void BuildMembers(jointcalc::ConnectionModel& c, double angle) {
    c.SetMaterial(0, CTreNasjonalDefault::kSolidSoftwood, 5, 0);
    c.SetMaterial(1, CTreNasjonalDefault::kSolidSoftwood, 5, 0);
    c.SetSection(0, 0.21, 0.045);
    c.SetSection(1, 0.15, 0.045);
    c.SetMember(0, 0.5, 0.0);
    c.SetMember(1, 0.5, angle);
    c.AddForce(5.0, 0.0, 2);
    c.AddForce(-4.0, 180.0, 0);
}

inline void BuildNailedJoint(jointcalc::ConnectionModel& c) {
    BuildMembers(c, 90.0);
    c.SetFastenerKind(jointcalc::Forb::kNails);
    c.SetTensileStrength(600.0);
    c.SetFastenerMaterialFactor(1.3);
    c.SetDiameter(4.0);
    c.SetLength(90.0);
    c.SetHeadDiameter(10.0);
    c.SetShankProfile(jointcalc::Forb::kSquareSmooth);
    c.SetPattern(jointcalc::kPatternRectangular);
}

inline void BuildBoltedJoint(jointcalc::ConnectionModel& c) {
    BuildMembers(c, 60.0);
    c.SetFastenerKind(jointcalc::Forb::kBolts);
    c.SetDiameter(12.0);
    c.SetWasherDiameter(36.0);
}

}  // namespace fuzz
