#include "CFormlerTreForbMat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LineOperations.h"
#include "framework/data/VxCountrySettings.h"
#include "platform/format.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace jointcalc {

namespace Forb {

namespace {

// Rounding noise of cos and sin near the axis directions (cos 90 deg is 6e-17, not 0).
constexpr double kTrigNoise = 1e-12;

struct Trig {
    double c;
    double s;
    double absC;
    double absS;
    bool loadedEnd;    // the force points towards the end (EN: -90 <= alpha <= 90)
    bool side2Loaded;  // the force points towards side 2 (EN: 0 <= alpha <= 180)
};

Trig TrigOf(double alpha) {
    Trig t;
    t.c = std::cos(alpha);
    t.s = std::sin(alpha);
    t.absC = std::fabs(t.c);
    t.absS = std::fabs(t.s);
    t.loadedEnd = t.c >= -kTrigNoise;
    t.side2Loaded = IsSide2Loaded(alpha);
    return t;
}

void SetEdges(const Trig& t, double loaded, double unloaded, ForbSpacings& out) {
    out.a4Side2 = t.side2Loaded ? loaded : unloaded;
    out.a4Side1 = t.side2Loaded ? unloaded : loaded;
}

void SetAll(double value, ForbSpacings& out) {
    out.a1 = out.a2 = out.a3 = out.a4Side1 = out.a4Side2 = value;
}

// |sin a| >= 0.5 with the tolerance that keeps 30 and 150 degrees on the 30-degree side.
bool SinAtLeastHalf(double absS) {
    return absS >= 0.5 - 1e-12;
}

}  // namespace

bool IsSide2Loaded(double alpha) {
    return std::sin(alpha) >= -kTrigNoise;
}

bool CrownAtLeast30Degrees(double crownAngle) {
    // Fold onto 0..90 degrees: a crown is a line, so its angle to the grain repeats every 180.
    double deg = std::fmod(std::fabs(crownAngle) * 180.0 / std::numbers::pi, 180.0);
    if (deg > 90.0) deg = 180.0 - deg;
    return deg >= 30.0 - 1e-9;
}

int CFormlerTreForbMat::SpacingsNails(double alpha, double d, double rho, bool predrilled,
                                      int ownKind, int otherKind, ForbSpacings& out) const {
    const Trig t = TrigOf(alpha);
    const bool small = d < 5.0;
    if (ownKind == kSteelPlate) {
        SetAll(2.0 * d, out);
    } else if (predrilled) {
        out.a1 = (4.0 + t.absC) * d;
        out.a2 = (3.0 + t.absS) * d;
        out.a3 = t.loadedEnd ? (7.0 + 5.0 * t.c) * d : 7.0 * d;
        SetEdges(t, (small ? 3.0 + 2.0 * t.absS : 3.0 + 4.0 * t.absS) * d, 3.0 * d, out);
    } else if (rho <= 420.0) {
        out.a1 = small ? 5.0 * (1.0 + t.absC) * d : (5.0 + 7.0 * t.absC) * d;
        out.a2 = 5.0 * d;
        out.a3 = t.loadedEnd ? (10.0 + 5.0 * t.c) * d : 10.0 * d;
        SetEdges(t, (small ? 5.0 + 2.0 * t.absS : 5.0 + 5.0 * t.absS) * d, 5.0 * d, out);
    } else {
        out.a1 = (7.0 + 8.0 * t.absC) * d;
        out.a2 = 7.0 * d;
        out.a3 = t.loadedEnd ? (15.0 + 5.0 * t.c) * d : 15.0 * d;
        SetEdges(t, (small ? 7.0 + 2.0 * t.absS : 7.0 + 5.0 * t.absS) * d, 7.0 * d, out);
    }
    // 8.3.1.3 (1): nail-to-panel spacings are 0.85 of Table 8.2; 8.3.1.4 (1): steel-to-timber 0.7.
    double factor = 1.0;
    if (IsPanelKind(ownKind) || IsPanelKind(otherKind))
        factor = 0.85;
    else if (otherKind == kSteelPlate)
        factor = 0.7;
    out.a1 *= factor;
    out.a2 *= factor;
    // 8.3.1.3 (2): edge and end distances in plywood.
    if (ownKind == kPlywood) {
        out.a3 = t.loadedEnd ? (3.0 + 4.0 * t.c) * d : 3.0 * d;
        SetEdges(t, (3.0 + 4.0 * t.absS) * d, 3.0 * d, out);
    }
    return 1;
}

int CFormlerTreForbMat::SpacingsStaples(double alpha, double d, double crownAngle, int ownKind,
                                        ForbSpacings& out) const {
    if (ownKind == kSteelPlate) {
        SetAll(2.0 * d, out);
        return StopWith(kMsgSteelWithoutHoles);
    }
    const Trig t = TrigOf(alpha);
    out.a1 = (CrownAtLeast30Degrees(crownAngle) ? 10.0 + 5.0 * t.absC : 15.0 + 5.0 * t.absC) * d;
    out.a2 = 15.0 * d;
    out.a3 = t.loadedEnd ? (15.0 + 5.0 * t.absC) * d : 15.0 * d;
    SetEdges(t, (15.0 + 5.0 * t.absS) * d, 10.0 * d, out);
    return 1;
}

int CFormlerTreForbMat::SpacingsBolts(double alpha, double d, int ownKind,
                                      ForbSpacings& out) const {
    if (ownKind == kSteelPlate) {
        SetAll(2.0 * d, out);
        return 1;
    }
    const Trig t = TrigOf(alpha);
    out.a1 = (4.0 + t.absC) * d;
    out.a2 = 4.0 * d;
    if (t.loadedEnd)
        out.a3 = std::max(7.0 * d, 80.0);
    else
        out.a3 = SinAtLeastHalf(t.absS) ? (1.0 + 6.0 * t.absS) * d : 4.0 * d;
    SetEdges(t, std::max(2.0 + 2.0 * t.absS, 3.0) * d, 3.0 * d, out);
    return 1;
}

int CFormlerTreForbMat::SpacingsDowels(double alpha, double d, int ownKind,
                                       ForbSpacings& out) const {
    if (ownKind == kSteelPlate) {
        SetAll(2.0 * d, out);
        return 1;
    }
    const Trig t = TrigOf(alpha);
    const double a3Loaded = std::max(7.0 * d, 80.0);
    out.a1 = (3.0 + 2.0 * t.absC) * d;
    out.a2 = 3.0 * d;
    if (t.loadedEnd)
        out.a3 = a3Loaded;
    else
        out.a3 = SinAtLeastHalf(t.absS) ? std::max(t.absS * a3Loaded, 3.0 * d) : 3.0 * d;
    SetEdges(t, std::max(2.0 + 2.0 * t.absS, 3.0) * d, 3.0 * d, out);
    return 1;
}

int CFormlerTreForbMat::SpacingsAxialScrews(double d, int ownKind, ForbSpacings& out) const {
    if (ownKind == kSteelPlate) {
        SetAll(2.0 * d, out);
        return 1;
    }
    out.a1 = 7.0 * d;
    out.a2 = 5.0 * d;
    out.a3 = 10.0 * d;
    out.a4Side1 = out.a4Side2 = 4.0 * d;
    return 1;
}

int CFormlerTreForbMat::CheckPredrillingNails(const ForbMember& m1, const ForbMember& m2, double d,
                                              bool predrilled) const {
    if (predrilled) return 1;
    // A steel plate has its holes whatever the timber has: the nails are driven through them, and
    // the rules for nails without predrilling hold for the member they are driven into.
    // 8.3.1.2 (2): timber denser than 500 kg/m3 and nails thicker than 6 mm need predrilling.
    for (const ForbMember* m : {&m1, &m2}) {
        if (IsTimberOrLvl(m->kind) && (m->rho > 500.0 || d > 6.0))
            return StopWith(kMsgPredrillingRequired);
    }
    // (8.18): each timber member, with its own thickness and density, at least
    // max(7d, (13d - 30) rho_k / 400) thick. Panels keep their own nailing rules (8.3.1.3) and a
    // steel plate is not nailed into: neither is held to it.
    const ForbMember* members[2] = {&m1, &m2};
    for (int i = 0; i < 2; ++i) {
        const ForbMember& m = *members[i];
        if (!IsTimberOrLvl(m.kind)) continue;
        const double byDiameter = 7.0 * d;
        const double byDensity = (13.0 * d - 30.0) * m.rho / 400.0;
        const double needed = std::max(byDiameter, byDensity);
        if (m.t >= needed) continue;
        const CVxCountrySettings& cs = CountrySettings();
        VxMessageBox(VxFormat(LoadString(kMsgPredrillingThickness), i + 1,
                              cs.FormatStoredFloat(static_cast<float>(m.t), "%.0f", false, 0),
                              cs.FormatDouble(needed, "%.1f", false, 1),
                              cs.FormatDouble(byDiameter, "%.1f", false, 1),
                              cs.FormatDouble(byDensity, "%.1f", false, 1)),
                     MB_OK | MB_ICONSTOP);
        return 0;
    }
    return 1;
}

int CFormlerTreForbMat::CheckPredrillingScrews(const ForbMember& m1, const ForbMember& m2, double d,
                                               bool predrilled) const {
    if (predrilled) return 1;
    // Through a steel plate's holes as into timber alone (8.7.1): small screws into timber of
    // rho_k <= 500 need no predrilling.
    if (m1.rho <= 500.0 && m2.rho <= 500.0 && d <= 6.0) return 1;
    return StopWith(kMsgPredrillingRequired);
}

namespace {

// fh,k of one member for nails (8.15, 8.16, 8.20, 8.21, 8.22); false for an unknown kind.
bool NailEmbedment(const ForbMember& m, double d, bool predrilled, double& fh) {
    switch (m.kind) {
        case kSolidSoftwood:
        case kHardwood:
        case kGlulam:
        case kLvl:
            fh = predrilled ? 0.082 * (1.0 - 0.01 * d) * m.rho : 0.082 * m.rho * std::pow(d, -0.3);
            return true;
        case kPlywood:
            fh = 0.11 * m.rho * std::pow(d, -0.3);
            return true;
        case kHardboard:
            fh = 30.0 * std::pow(d, -0.3) * std::pow(m.t, 0.6);
            return true;
        case kParticleboard:
        case kOsb:
            fh = 65.0 * std::pow(d, -0.7) * std::pow(m.t, 0.1);
            return true;
        case kSteelPlate:
            fh = 230.0;
            return true;
        default:
            return false;
    }
}

// fh,k of one member for bolts (8.32, 8.33, 8.36, 8.37); false for an unknown kind.
bool BoltEmbedment(const ForbMember& m, double d, double memberAngle,
                   std::span<const double> forceAngles, double& fh) {
    const double fh0 = 0.082 * (1.0 - 0.01 * d) * m.rho;
    switch (m.kind) {
        case kSolidSoftwood:
        case kGlulam:
            fh = MinEmbedmentAtAngle(fh0, 1.35 + 0.015 * d, memberAngle, forceAngles);
            return true;
        case kHardwood:
            fh = MinEmbedmentAtAngle(fh0, 0.90 + 0.015 * d, memberAngle, forceAngles);
            return true;
        case kLvl:
            fh = MinEmbedmentAtAngle(fh0, 1.30 + 0.015 * d, memberAngle, forceAngles);
            return true;
        case kPlywood:
            fh = 0.11 * (1.0 - 0.01 * d) * m.rho;
            return true;
        case kHardboard:
        case kParticleboard:
        case kOsb:
            fh = 50.0 * std::pow(d, -0.6) * std::pow(m.t, 0.2);
            return true;
        case kSteelPlate:
            fh = 230.0;
            return true;
        default:
            return false;
    }
}

}  // namespace

double MinEmbedmentAtAngle(double fh0, double k90, double memberAngle,
                           std::span<const double> forceAngles) {
    double least = 1e19;
    for (double phi : forceAngles) {
        const double a = NormalizeAngle(static_cast<float>(phi - memberAngle));
        const double s = std::sin(a);
        const double c = std::cos(a);
        least = std::min(least, fh0 / (k90 * s * s + c * c));
    }
    return least;
}

int CFormlerTreForbMat::EmbedmentNails(const ForbMember& m1, const ForbMember& m2, double d,
                                       bool predrilled, ForbEmbedment& out) const {
    out.fh1 = out.fh2 = 0.0;
    if (d > kNailMaxDiameter) return StopWith(kMsgNailTooThick);
    double fh1 = 0.0;
    double fh2 = 0.0;
    if (!NailEmbedment(m1, d, predrilled, fh1) || !NailEmbedment(m2, d, predrilled, fh2)) return 0;
    // A timber member without a density has no embedment strength to design with.
    if (!(fh1 > 0.0) || !(fh2 > 0.0)) return 0;
    out.fh1 = fh1;
    out.fh2 = fh2;
    out.beta = fh2 / fh1;
    return 1;
}

int CFormlerTreForbMat::EmbedmentBolts(const ForbMember& m1, const ForbMember& m2, double d,
                                       const ForbForceDirections& forces,
                                       ForbEmbedment& out) const {
    out.fh1 = out.fh2 = 0.0;
    if (d > kBoltMaxDiameter) return StopWith(kMsgBoltTooThick);
    double fh1 = 0.0;
    double fh2 = 0.0;
    if (!BoltEmbedment(m1, d, 0.0, forces.forceAngles, fh1) ||
        !BoltEmbedment(m2, d, forces.member2Angle, forces.forceAngles, fh2))
        return 0;
    // A timber member without a density has no embedment strength to design with.
    if (!(fh1 > 0.0) || !(fh2 > 0.0)) return 0;
    out.fh1 = fh1;
    out.fh2 = fh2;
    out.beta = fh2 / fh1;
    return 1;
}

double CFormlerTreForbMat::EffectiveNumberNails(double a1, double d, double n,
                                                bool predrilled) const {
    if (n < 1.01) return n;
    // Nails closer than d stand in one hole's place: they count as one, as below 4d.
    if (a1 < d) return 1.0;
    double kef = 0.0;
    if (a1 > 14.0 * d)
        kef = 1.0;
    else if (a1 >= 10.0 * d)
        kef = 0.85 + 0.15 * (a1 - 10.0 * d) / (4.0 * d);
    else if (a1 >= 7.0 * d)
        kef = 0.7 + 0.15 * (a1 - 7.0 * d) / (3.0 * d);
    else if (a1 >= 4.0 * d && predrilled)
        kef = 0.5 + 0.2 * (a1 - 4.0 * d) / (3.0 * d);
    return std::pow(n, kef);
}

double CFormlerTreForbMat::EffectiveNumberBolts(double a1, double d, double n) const {
    if (a1 < d || n < 1.01) return std::min(1.0, n);
    return std::min(std::pow(n, 0.9) * std::pow(a1 / (13.0 * d), 0.25), n);
}

}  // namespace Forb

}  // namespace jointcalc
