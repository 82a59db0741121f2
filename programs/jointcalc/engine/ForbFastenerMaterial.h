// The fastener material's share of the design: which formula of its kind answers the spacings,
// the predrilling check, the embedment strengths and the effective number, with the material's
// own flags (predrilled holes, withdrawal taken into account). mm, N/mm2, kg/m3, radians.
#pragma once

#include "CFormlerTreForbMat.h"
#include "ForbFastener.h"
#include "ForbShear.h"

namespace jointcalc {

namespace Forb {

// The user's input of the fastener material; fields another kind does not have stay 0.
struct ForbFastenerMaterial {
    int kind = kUndefinedFastener;
    double fuk = 0.0;               // tensile strength
    bool withdrawal = false;        // take the withdrawal capacity (rope effect) into account
    bool predrilled = false;        // nails and screws: predrilled holes
    double fax = 0.0;               // nails, screws: fax,k
    double fhead = 0.0;             // nails, screws: fhead,k
    double rhoA = 0.0;              // screws: the density fax,k and fhead,k belong to
    bool faxFromDensity = false;    // nails: fax,k from the point member's density (8.25)
    bool fheadFromDensity = false;  // nails: fhead,k from the head member's density (8.26)
};

// Nails and screws as the user says, staples never, bolts and dowels always.
bool IsPredrilled(const ForbFastenerMaterial& m);

// The five minimum distances of the own member by the fastener's kind: nails and bolts with a1
// and a2 at least the head or washer diameter, screws as `SpacingsScrews`. 0 when the kind has
// no table or a table refuses the joint.
int CalcSpacings(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m, double alpha,
                 double rho, int ownKind, int otherKind, ForbSpacings& out);

// 1 when the members may take the fastener as they are; else the message and 0.
int CheckPredrilling(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m,
                     const ForbMember& m1, const ForbMember& m2);

// fh,1,k, fh,2,k and beta by the fastener's kind, at the formula diameter (a screw's effective
// diameter, else d). 0 when they cannot be computed.
int CalcEmbedment(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m,
                  const ForbMember& m1, const ForbMember& m2, double dFormula,
                  const ForbForceDirections& forces, ForbEmbedment& out);

// n_ef of a row of n fasteners of the kind at spacing a1; n for a kind without a rule.
double CalcEffectiveNumber(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m, double a1,
                           double n);

// Fax,Rk of the fastener standing as `p` says: nails (8.3.2), bolts (8.5.2), screws (8.7.2);
// staples, dowels and kinds without a rule 0. A washer on a member without fc,90,k (below 0.001)
// takes the fallback strength.
double CalcWithdrawal(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m,
                      const ForbPenetration& p);

// The rope-effect limit the capacity takes: the kind's limit when the withdrawal capacity is
// taken into account, else 0.
double RopeEffectLimit(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m);

}  // namespace Forb

}  // namespace jointcalc
