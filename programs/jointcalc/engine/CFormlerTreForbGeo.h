// Yield moments My,Rk of dowel-type fasteners (EN 1995-1-1 8.3.1.1, 8.4, 8.5.1.1), in N*mm from
// the diameter d in mm and the tensile strength fu,k in N/mm2. The strategy holds no data: the
// fastener geometry records pass their own values.
#pragma once

namespace jointcalc {

namespace Forb {

class CFormlerTreForbGeo {
public:
    virtual ~CFormlerTreForbGeo() = default;

    // Nails (8.14): 0.3 fu,k d^2.6 for round and profiled nails, 0.45 fu,k d^2.6 for square ones.
    // Answers 1 with `my` written, or 0 (nothing written) for an undefined profile.
    virtual int YieldMomentNails(int profile, double fuk, double d, double& my) const;
    // Staples (8.29): 240 d^2.6; fu,k is not used. Answers 1.
    virtual int YieldMomentStaples(double fuk, double d, double& my) const;
    // Bolts, dowels and screws over 6 mm (8.30): 0.3 fu,k d^2.6. Answers 1.
    virtual int YieldMomentBolts(double fuk, double d, double& my) const;
};

// The diameter that stands for a screw in the yield moment and the embedment strength
// (EN 1995-1-1 8.7.1 (3), (4)): the shank diameter d when the smooth shank reaches at least 4d
// into the member that holds the point, otherwise 1.1 times the core diameter. The thread is at
// the point, so the smooth shank reaches pointPenetration - threadLength into that member.
double ScrewEffectiveDiameter(double d, double coreDiameter, double threadLength,
                              double pointPenetration);

}  // namespace Forb

}  // namespace jointcalc
