/*
 * Supplies the single-shear answers to the design in the base class. Penetration comes first: it
 * stores thicknesses and penetrations in the common results, from which the capacity input is then
 * built. The capacity step picks a formula set by member 1's material and stores the outcome in
 * the same record.
 */
#include "ForbinKnute_1skjElem.h"

#include "ForbShear.h"
#include "TreForFellResult.h"
#include "TreForStavElem.h"
#include "TreForbGeomRec.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CForbinKnute_1skjElem, CForbinKnuteElem, 510 | VERSIONABLE_SCHEMA)

using namespace Forb;

double CForbinKnute_1skjElem::CalcCapacity(CTreForStavElem* member1, CTreForStavElem* member2,
                                           double d, double ropeLimit, CTreForFellResult* results) {
    if (member1 == nullptr || member2 == nullptr || results == nullptr) return 0.0;
    if (member1->IsSteel()) return CalcCapacitySteelSingle(d, ropeLimit, results);
    return StoreCapacity(CapacitySingleShear(CapacityInputOf(d, ropeLimit, results)), results);
}

double CForbinKnute_1skjElem::CalcCapacitySteelSingle(double d, double ropeLimit,
                                                      CTreForFellResult* results) {
    // The Forb:: qualifier is needed: inside the class the bare name finds this three-argument
    // method, not the namespace function taking a capacity input.
    return StoreCapacity(Forb::CalcCapacitySteelSingle(CapacityInputOf(d, ropeLimit, results)),
                         results);
}

double CForbinKnute_1skjElem::GetTotalThickness(CTreForStavElem* member1,
                                                CTreForStavElem* member2) {
    // Thicknesses of 0.048 m and 0.098 m give 146 mm.
    return 1000.0 * (member1->GetThickness() + member2->GetThickness());
}

int CForbinKnute_1skjElem::CalcPenetration(CTreForbGeomRec* geometry, CTreForStavElem* member1,
                                           CTreForStavElem* member2) {
    return StorePenetration(CalcPenetrationSingle, geometry, member1, member2);
}

}  // namespace jointcalc
