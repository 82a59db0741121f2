// The double-shear connection node ("dobbeltsnittet", node kind 2): member 1 stands for both
// outer members, member 2 is the middle one; the failure modes of EN 1995-1-1 (8.7), or (8.11,
// 8.12) with steel plates outside and (8.13) with a steel plate in the middle. Those give the
// capacity of one shear plane: a fastener through the middle member carries it on both planes,
// while fasteners driven from both sides end in the middle member with one plane each.
#pragma once

#include "ForbinKnuteElem.h"

namespace jointcalc {

class CForbinKnute_2skjElem : public CForbinKnuteElem {
    VX_DECLARE_SERIAL(CForbinKnute_2skjElem)
public:
    double CalcCapacity(CTreForStavElem* member1, CTreForStavElem* member2, double d,
                        double ropeLimit, CTreForFellResult* results) override;
    // 2, or 1 for two-sided fasteners.
    int GetShearPlanes() override;
    // 2 t1 + t2, mm.
    double GetTotalThickness(CTreForStavElem* member1, CTreForStavElem* member2) override;
    // 22440 for staples from one side; two-sided fasteners end in the middle member, one-sided
    // ones run through it into the far outer member.
    int CalcPenetration(CTreForbGeomRec* geometry, CTreForStavElem* member1,
                        CTreForStavElem* member2) override;
};

}  // namespace jointcalc
