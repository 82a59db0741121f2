/*
 * Supplies the double-shear answers to the design in the base class, with member 1 counted twice.
 * Penetration must be stored in the common results before capacity is computed, since the capacity
 * input is built from them. The stored capacity stays per shear plane; the plane count is answered
 * separately.
 */
#include "ForbinKnute_2skjElem.h"

#include "ForbShear.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CForbinKnute_2skjElem, CForbinKnuteElem, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

double CForbinKnute_2skjElem::CalcCapacity(CTreForStavElem* member1, CTreForStavElem* member2,
                                           double d, double ropeLimit, CTreForFellResult* results) {
    if (member1 == nullptr || member2 == nullptr || results == nullptr) return 0.0;
    // Outer steel is tested first, so it decides the rule even if member 2 is steel too.
    if (member1->IsSteel()) return CalcCapacitySteelOuter(d, ropeLimit, results);
    if (member2->IsSteel()) return CalcCapacitySteelCentre(d, ropeLimit, results);
    return StoreCapacity(CapacityDoubleShear(CapacityInputOf(d, ropeLimit, results)), results);
}

int CForbinKnute_2skjElem::GetShearPlanes() {
    CTreForbGeomRec* geometry = GetFastenerGeometry();
    // An Fv,Rk of 1000 N thus means 2000 N per fastener, or 1000 N when two-sided; a missing
    // geometry answers 2.
    return geometry != nullptr && geometry->IsTwoSided() != 0 ? 1 : 2;
}

double CForbinKnute_2skjElem::GetTotalThickness(CTreForStavElem* member1,
                                                CTreForStavElem* member2) {
    // 0.036 m outside and 0.098 m in the middle give 170 mm.
    return 1000.0 * (2.0 * member1->GetThickness() + member2->GetThickness());
}

int CForbinKnute_2skjElem::CalcPenetration(CTreForbGeomRec* geometry, CTreForStavElem* member1,
                                           CTreForStavElem* member2) {
    return StorePenetration(CalcPenetrationDouble, geometry, member1, member2);
}

}  // namespace jointcalc
