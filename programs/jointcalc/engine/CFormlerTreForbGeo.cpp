/*
 * Evaluates closed formulas for fastener yield moments and for the diameter a screw counts with;
 * nothing is stored between calls.
 */
#include "CFormlerTreForbGeo.h"

#include <cmath>

#include "ForbTypes.h"

namespace jointcalc {

namespace Forb {

int CFormlerTreForbGeo::YieldMomentNails(int profile, double fuk, double d, double& my) const {
    if (profile == kProfileUndefined) return 0;
    const bool square = profile == kSquareSmooth || profile == kSquareThreaded;
    // A round nail with fuk = 600 and d = 4 gives 0.3 * 600 * 36.76, about 6617.
    my = (square ? 0.45 : 0.3) * fuk * std::pow(d, 2.6);
    return 1;
}

int CFormlerTreForbGeo::YieldMomentStaples(double /*fuk*/, double d, double& my) const {
    my = 240.0 * std::pow(d, 2.6);
    return 1;
}

int CFormlerTreForbGeo::YieldMomentBolts(double fuk, double d, double& my) const {
    my = 0.3 * fuk * std::pow(d, 2.6);
    return 1;
}

double ScrewEffectiveDiameter(double d, double coreDiameter, double threadLength,
                              double pointPenetration) {
    const double smoothInPointMember = pointPenetration - threadLength;
    // With d = 8 the limit is 32: penetration 92 and thread 60 just reach it.
    if (smoothInPointMember >= 4.0 * d) return d;
    return 1.1 * coreDiameter;
}

}  // namespace Forb

}  // namespace jointcalc
