// The single-shear connection node ("enkeltsnittet", node kind 1): member 1 under the head, the
// point in member 2; the failure modes of EN 1995-1-1 (8.6), or (8.9, 8.10) with member 1 a
// steel plate.
#pragma once

#include "ForbinKnuteElem.h"

namespace jointcalc {

class CForbinKnute_1skjElem : public CForbinKnuteElem {
    VX_DECLARE_SERIAL(CForbinKnute_1skjElem)
public:
    double CalcCapacity(CTreForStavElem* member1, CTreForStavElem* member2, double d,
                        double ropeLimit, CTreForFellResult* results) override;
    // t1 + t2, mm.
    double GetTotalThickness(CTreForStavElem* member1, CTreForStavElem* member2) override;
    // 22433 for a two-sided fastener, 22439 for a panel or steel plate as member 2, else the
    // fastener's length and penetration rules.
    int CalcPenetration(CTreForbGeomRec* geometry, CTreForStavElem* member1,
                        CTreForStavElem* member2) override;
    // Member 1 a steel plate of thickness t1: thin up to 0.5 d, thick from d, linear between.
    virtual double CalcCapacitySteelSingle(double d, double ropeLimit, CTreForFellResult* results);
};

}  // namespace jointcalc
