// Minimum spacings and edge and end distances (EN 1995-1-1 Tables 8.2-8.6), the predrilling
// rules, the embedment strengths fh,k (8.3.1, 8.5.1) and the effective number n_ef of a row of
// fasteners (8.3.1.1 (8), 8.5.1.1 (4)). Lengths in mm, densities in kg/m3, strengths in N/mm2;
// alpha is the angle between force and grain in radians. The strategy holds no data: the fastener
// material records pass their own values.
#pragma once

#include <span>

#include "ForbTypes.h"

namespace jointcalc {

namespace Forb {

// The five minimum distances of one member: a1 along the grain, a2 across, a3 at the end the
// force points to (loaded end for cos alpha >= 0, unloaded end otherwise), and the edge distances
// of side 1 and side 2 (side 2 is the loaded edge for sin alpha >= 0, side 1 for sin alpha < 0).
struct ForbSpacings {
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    double a4Side1 = 0.0;
    double a4Side2 = 0.0;
};

// Embedment strengths of the two members and beta = fh,2,k / fh,1,k.
struct ForbEmbedment {
    double fh1 = 0.0;
    double fh2 = 0.0;
    double beta = 0.0;
};

// Force directions of the force sets (radians in member 1's axes) and the angle of member 2.
struct ForbForceDirections {
    std::span<const double> forceAngles;
    double member2Angle = 0.0;
};

class CFormlerTreForbMat {
public:
    // Table 8.2 with 8.3.1.3 (panels) and 8.3.1.4 (steel). ownKind is the member whose distances
    // these are. Answers 1.
    int SpacingsNails(double alpha, double d, double rho, bool predrilled, int ownKind,
                      int otherKind, ForbSpacings& out) const;
    // Table 8.3; crownAngle is the angle between crown and grain in radians. A steel plate as own
    // member stops with 22430 (all five distances 2d).
    int SpacingsStaples(double alpha, double d, double crownAngle, int ownKind,
                        ForbSpacings& out) const;
    // Table 8.4.
    int SpacingsBolts(double alpha, double d, int ownKind, ForbSpacings& out) const;
    // Table 8.5.
    int SpacingsDowels(double alpha, double d, int ownKind, ForbSpacings& out) const;
    // Table 8.6 (axially loaded screws).
    int SpacingsAxialScrews(double d, int ownKind, ForbSpacings& out) const;

    // 8.3.1.2 (2) and (8.18): 1 when the members may be nailed as they are; otherwise 22426
    // (predrilling required) and 0. predrilled is whether the timber is predrilled: a steel
    // plate's holes are always there, and the rules hold for the timber member.
    int CheckPredrillingNails(const ForbMember& m1, const ForbMember& m2, double d,
                              bool predrilled) const;
    // 8.7.1: screws up to 6 mm into timber of rho_k <= 500 need no predrilling, also through a
    // steel plate's holes.
    int CheckPredrillingScrews(const ForbMember& m1, const ForbMember& m2, double d,
                               bool predrilled) const;

    // Nails, staples and screws up to 6 mm (8.15, 8.16, 8.20-8.22). Stops with 22455 for
    // d > 8 mm; answers 0 without a message for a member kind outside 0-8 or a strength that
    // comes out 0 (a timber member without density).
    int EmbedmentNails(const ForbMember& m1, const ForbMember& m2, double d, bool predrilled,
                       ForbEmbedment& out) const;
    // Bolts, dowels and screws over 6 mm (8.32, 8.33, 8.36, 8.37); the timber members take the
    // least favourable force direction. Stops with 22456 for d > 30 mm.
    int EmbedmentBolts(const ForbMember& m1, const ForbMember& m2, double d,
                       const ForbForceDirections& forces, ForbEmbedment& out) const;

    // n_ef of a row of n nails or staples at spacing a1 (8.17, Table 8.1).
    double EffectiveNumberNails(double a1, double d, double n, bool predrilled) const;
    // n_ef of a row of n bolts or dowels at spacing a1 (8.34).
    double EffectiveNumberBolts(double a1, double d, double n) const;
};

// Over all force directions, the smallest fh0 / (k90 sin^2 a + cos^2 a) with a the force
// direction less the member angle (8.31); 1e19 without force sets.
double MinEmbedmentAtAngle(double fh0, double k90, double memberAngle,
                           std::span<const double> forceAngles);

// True when a force at alpha (rad) to the grain loads side 2 of the member (0 <= alpha <= 180
// degrees, with the rounding noise of sin at 0 and 180 degrees on side 2): the edge whose
// distance is the loaded-edge distance a4,t, and the edge splitting is measured from.
bool IsSide2Loaded(double alpha);

// True when the crown of a staple is at 30 degrees or more to the grain, with a tolerance, so
// that exactly 30 degrees counts as 30 although sin 30 deg is 0.49999... in binary.
bool CrownAtLeast30Degrees(double crownAngle);

}  // namespace Forb

}  // namespace jointcalc
