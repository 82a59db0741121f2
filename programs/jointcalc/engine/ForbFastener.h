// The fastener-kind rules of the fastener records: input checks, usable length, penetration and
// residual-width rules, the shank factor of staples, the rope-effect limit, the yield moment by
// kind, the withdrawal capacity Fax,Rk (EN 1995-1-1 8.3.2, 8.5.2, 8.7.2), the bolt grades and the
// spacings of screws. mm, N, N/mm2, kg/m3; the crown angle of staples in degrees.
#pragma once

#include "CFormlerTreForbMat.h"

namespace jointcalc {

namespace Forb {

// The user's input of one fastener; fields another kind does not have stay 0.
struct ForbFastenerGeometry {
    int kind = kUndefinedFastener;
    double d = 0.0;
    double length = 0.0;              // nails, staples, dowels, screws
    double headDiameter = 0.0;        // nails, screws; the washer diameter of bolts
    int profile = kProfileUndefined;  // nails only; see GetProfile
    double crownWidth = 0.0;          // staples
    double crownAngleDeg = 0.0;       // staples: angle between crown and grain
    bool twoSided = false;            // nails, staples, screws
    double threadLength = 0.0;        // screws
    double coreDiameter = 0.0;        // screws
};

// Message id of the first failed input check, or 0.
unsigned CheckGeometry(const ForbFastenerGeometry& g);

// The profile the formulas use: the nail's own, 2 for screws, 1 for the other kinds.
int GetProfile(const ForbFastenerGeometry& g);
// 2.0 for staples with the crown at 30 degrees or more to the grain, 1.4 below (8.4 (2), (3)).
double GetShankFactor(const ForbFastenerGeometry& g);
// The rope-effect part's limit as a fraction of the part without it (8.2.2 (2)).
double GetRopeEffectLimit(const ForbFastenerGeometry& g);

// Usable length L of the fastener in a joint of total thickness t and the part hd lost on the
// head side. Fails (0) for t or a length of 0, and with 22432 for a fastener that sticks out.
int GetUsableLength(const ForbFastenerGeometry& g, double t, double& usable, double& headSide);
// Penetration x where the point ends, in a member of pointKind against one of otherKind.
int CheckPenetration(const ForbFastenerGeometry& g, double x, int pointKind, int otherKind);
// The middle member's width w left between two-sided fasteners.
int CheckResidualWidth(const ForbFastenerGeometry& g, double w);

// The diameter the yield moment and the embedment strengths take: a screw's effective diameter
// (8.7.1 (4)) from its penetration into the point member, else d.
double FormulaDiameter(const ForbFastenerGeometry& g, double pointPenetration);
// My,Rk by kind at the formula diameter dFormula (the kind's rule is chosen by d).
int CalcYieldMoment(const ForbFastenerGeometry& g, double fuk, double dFormula, double& my);

// fu,k of a bolt grade (material column 4: 0 undefined and 1 4.6 ... 7 12.9).
double BoltGradeStrength(int grade);

// Nails (8.25, 8.26): fax,k and fhead,k of smooth nails from rho_k.
double NailWithdrawalStrength(double rho);
double NailHeadPullThroughStrength(double rho);

// Fax,Rk of a nail (8.23, 8.24 with the reductions of 8.3.2 (7), (8)); tpen the point-side
// penetration, t the head-side thickness. A head on a steel plate cannot pull through: only the
// point side withdraws.
double WithdrawalNails(const ForbFastenerGeometry& g, double fax, double fhead, double tpen,
                       double t, bool headOnSteel = false);
// Tensile stress area A_s (mm2) of a bolt of diameter d with an ISO metric coarse thread: the
// tabulated areas of M6-M30; for other sizes pi/4 (d - 0.9382 p)^2 with the coarse pitch p of
// the size or, for a diameter that is no standard size, of the next larger one (the larger pitch
// gives the smaller area); above M36 0.75 of the gross area.
double BoltStressArea(double d);
// Fax,Rk of a bolt: the bolt's tensile capacity 0.9 fu,k A_s (EN 1993-1-8 Table 3.4) or the
// bearing under either washer (8.5.2 (2): 3 fc,90,k on the washer's area less the hole, 1 mm
// larger than the bolt).
double WithdrawalBolts(const ForbFastenerGeometry& g, double fuk, double fc90First,
                       double fc90Second);
// Fax,Rk of a screw (8.38 to 8.40 for a screw at right angles to the grain): withdrawal of the
// thread in the point member or pull-through of the head in the head member; a head on a steel
// plate does not pull through, so the thread's withdrawal alone.
double WithdrawalScrews(const ForbFastenerGeometry& g, double fax, double fhead, double rhoA,
                        double tpen, double rhoPoint, double rhoHead, bool headOnSteel = false);

// The spacings of a screw's own member: bolt rules above 6 mm, nail rules up to 6 mm, a1 and a2
// at least the head diameter, and with the axial capacity taken into account each value at least
// that of Table 8.6. 0 when a table refuses the joint.
int SpacingsScrews(const ForbFastenerGeometry& g, double alpha, double rho, bool predrilled,
                   int ownKind, int otherKind, bool axial, ForbSpacings& out);

}  // namespace Forb

}  // namespace jointcalc
