/*
 * Combines a fastener's geometry with its material flags and hands each design question to the
 * formula of that kind. IsPredrilled supplies the hole condition to the spacing, predrilling,
 * embedment and effective-number calls. It reads m.kind while the other functions branch on
 * g.kind, so the two records passed together must describe the same kind. The 6 mm limit for
 * screws has to match the one in the geometry rules, or one screw would mix nail and bolt
 * formulas.
 */
#include "ForbFastenerMaterial.h"

#include <algorithm>
#include <numbers>

namespace jointcalc {

namespace Forb {

bool IsPredrilled(const ForbFastenerMaterial& m) {
    switch (m.kind) {
        case kNails:
        case kScrews:
            return m.predrilled;
        case kBolts:
        case kDowels:
            return true;
        default:
            return false;
    }
}

int CalcSpacings(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m, double alpha,
                 double rho, int ownKind, int otherKind, ForbSpacings& out) {
    const CFormlerTreForbMat formulas;
    int ok = 0;
    switch (g.kind) {
        case kNails:
            ok = formulas.SpacingsNails(alpha, g.d, rho, IsPredrilled(m), ownKind, otherKind, out);
            break;
        case kBolts:
            ok = formulas.SpacingsBolts(alpha, g.d, ownKind, out);
            break;
        case kStaples:
            return formulas.SpacingsStaples(alpha, g.d, g.crownAngleDeg * std::numbers::pi / 180.0,
                                            ownKind, out);
        case kDowels:
            return formulas.SpacingsDowels(alpha, g.d, ownKind, out);
        case kScrews:
            // Returns directly because SpacingsScrews has already applied the head diameter;
            // m.withdrawal makes it consult the axial table too.
            return SpacingsScrews(g, alpha, rho, IsPredrilled(m), ownKind, otherKind, m.withdrawal,
                                  out);
        default:
            return 0;
    }
    if (!ok) return 0;
    // Only nails and bolts get here. Centres at least one head or washer diameter apart keep
    // neighbours from overlapping: a table value of 40 with a 48 mm washer becomes 48.
    out.a1 = std::max(out.a1, g.headDiameter);
    out.a2 = std::max(out.a2, g.headDiameter);
    return 1;
}

int CheckPredrilling(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m,
                     const ForbMember& m1, const ForbMember& m2) {
    const CFormlerTreForbMat formulas;
    switch (g.kind) {
        case kNails:
            return formulas.CheckPredrillingNails(m1, m2, g.d, IsPredrilled(m));
        case kScrews:
            return formulas.CheckPredrillingScrews(m1, m2, g.d, IsPredrilled(m));
        // These kinds pass without a look at the members, whereas an undefined kind gets 0.
        case kBolts:
        case kDowels:
        case kStaples:
            return 1;
        default:
            return 0;
    }
}

int CalcEmbedment(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m,
                  const ForbMember& m1, const ForbMember& m2, double dFormula,
                  const ForbForceDirections& forces, ForbEmbedment& out) {
    const CFormlerTreForbMat formulas;
    // Decided by the nominal g.d, as in CalcYieldMoment, so that yield moment and embedment of one
    // screw come from the same family of rules even when dFormula is below 6.
    const bool boltRules =
        g.kind == kBolts || g.kind == kDowels || (g.kind == kScrews && g.d > 6.0);
    // Without this exit an undefined kind would fall through to the nail formula.
    if (g.kind == kUndefinedFastener) return 0;
    if (boltRules) return formulas.EmbedmentBolts(m1, m2, dFormula, forces, out);
    return formulas.EmbedmentNails(m1, m2, dFormula, IsPredrilled(m), out);
}

double CalcEffectiveNumber(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m, double a1,
                           double n) {
    const CFormlerTreForbMat formulas;
    switch (g.kind) {
        case kNails:
        case kStaples:
            return formulas.EffectiveNumberNails(a1, g.d, n, IsPredrilled(m));
        case kBolts:
        case kDowels:
            return formulas.EffectiveNumberBolts(a1, g.d, n);
        case kScrews:
            return g.d > 6.0 ? formulas.EffectiveNumberBolts(a1, g.d, n)
                             : formulas.EffectiveNumberNails(a1, g.d, n, IsPredrilled(m));
        default:
            return n;
    }
}

double CalcWithdrawal(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m,
                      const ForbPenetration& p) {
    switch (g.kind) {
        case kNails: {
            // The two flags work independently: withdrawal takes the density of the member holding
            // the point, pull-through that of the member under the head.
            const double fax = m.faxFromDensity ? NailWithdrawalStrength(p.rhoPoint) : m.fax;
            const double fhead =
                m.fheadFromDensity ? NailHeadPullThroughStrength(p.rhoHead) : m.fhead;
            return WithdrawalNails(g, fax, fhead, p.pointPenetration, p.headThickness,
                                   p.headOnSteel);
        }
        case kBolts: {
            // WithdrawalBolts takes the smallest of its terms, so a side with a strength of 0
            // would bring the whole capacity down to 0 without this substitute.
            const auto orFallback = [&](double fc90) { return fc90 < 0.001 ? p.fc90[2] : fc90; };
            return WithdrawalBolts(g, m.fuk, orFallback(p.fc90[1]), orFallback(p.fc90[0]));
        }
        case kScrews:
            return WithdrawalScrews(g, m.fax, m.fhead, m.rhoA, p.pointPenetration, p.rhoPoint,
                                    p.rhoHead, p.headOnSteel);
        default:
            return 0.0;
    }
}

double RopeEffectLimit(const ForbFastenerGeometry& g, const ForbFastenerMaterial& m) {
    return m.withdrawal ? GetRopeEffectLimit(g) : 0.0;
}

}  // namespace Forb

}  // namespace jointcalc
