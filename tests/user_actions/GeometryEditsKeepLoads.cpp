/*
 * Checks that an edit which moves, adds or removes supports leaves the loads between two supports
 * alone when their distance is kept. GeometryEditsKeepLoads matches supports of the two
 * observations by id, and for each such pair and load case has Between add up the resultants that
 * ResultantOf gives for single loads. Both sums are taken about the pair's first support, so a
 * stretch of beam that shifts as a whole compares equal. The first difference found is returned.
 */
#include "tests/user_actions/GeometryEditsKeepLoads.h"

#include <cmath>
#include <map>
#include <sstream>

namespace user_actions {
namespace {

// Closer than this (mm) is the same place: positions are kept as floats.
constexpr double kSamePlace = 0.01;

using Places = std::map<const void*, double>;

Places PlacesOf(const BeamLoads& beam) {
    Places places;
    for (const BeamLoads::Support& s : beam.supports) places[s.id] = s.x;
    return places;
}

bool SameSupports(const BeamLoads& a, const BeamLoads& b) {
    if (a.supports.size() != b.supports.size()) return false;
    for (std::size_t i = 0; i < a.supports.size(); ++i)
        if (a.supports[i].id != b.supports[i].id ||
            std::abs(a.supports[i].x - b.supports[i].x) > kSamePlace)
            return false;
    return true;
}

// A uniform load whose span is there on both sides with another length: it covers its span as
// the span becomes, so its total follows the edit.
bool FollowsItsSpan(const BeamLoads::Load& load, const Places& own, const Places& other) {
    if (load.kind != BeamLoads::Kind::Uniform) return false;
    const auto s = own.find(load.spanStart), e = own.find(load.spanEnd);
    const auto os = other.find(load.spanStart), oe = other.find(load.spanEnd);
    // A span with an end missing on either side has no second length to compare, so its load stays
    // in the sums. The length test is symmetric, so it gives the same answer with `own` and
    // `other` exchanged.
    if (s == own.end() || e == own.end() || os == other.end() || oe == other.end()) return false;
    return std::abs((e->second - s->second) - (oe->second - os->second)) > kSamePlace;
}

// The loads of the case that start at or after `from` and before `to`, about `from`.
LoadResultant Between(const BeamLoads& beam, const Places& own, const Places& other, int loadCase,
                      double from, double to) {
    LoadResultant sum;
    for (const BeamLoads::Load& load : beam.loads) {
        // The tolerance moves both limits down alike, so that a load on a support counts once:
        // with supports at 0 and 5000, one at 4999.995 belongs to the stretch that starts at 5000.
        // Only the start decides; a load running past `to` counts in full.
        if (load.loadCase != loadCase || load.x < from - kSamePlace || load.x >= to - kSamePlace ||
            FollowsItsSpan(load, own, other))
            continue;
        const LoadResultant r = ResultantOf(load, from);
        sum.force += r.force;
        sum.moment += r.moment;
        // Sizes add up without cancelling: 10 and -10 kN give no force, but still a size from
        // which Near gets its tolerance.
        sum.size += r.size;
    }
    return sum;
}

// Relative to the size of the loads, with a small absolute part for sums near zero: a size of 1000
// allows about 0.01.
bool Near(double a, double b, double size) {
    return std::abs(a - b) <= 1e-5 * size + 1e-6;
}

}  // namespace

LoadResultant ResultantOf(const BeamLoads::Load& load, double about) {
    // Positions are in mm and moments in kNm, hence the division.
    const double d = (load.x - about) / 1000;
    const double length = load.length / 1000;
    LoadResultant r;
    switch (load.kind) {
        case BeamLoads::Kind::Point:
            r.force = load.q1;
            r.moment = load.q1 * d;
            break;
        case BeamLoads::Kind::Moment:
            r.moment = load.q1;
            break;
        case BeamLoads::Kind::Uniform:
        case BeamLoads::Kind::Trapezoid: {
            const double q2 = load.kind == BeamLoads::Kind::Uniform ? load.q1 : load.q2;
            // A rectangle of q1 and a triangle of q2 - q1 rising over the length.
            r.force = (load.q1 + q2) / 2 * length;
            // With q1 2, q2 5, a length of 3 m and d 1 m, the force is 10.5 and the moment 10.5 +
            // 9 + 9 = 28.5. For a uniform load the last term is zero.
            r.moment =
                r.force * d + load.q1 * length * length / 2 + (q2 - load.q1) * length * length / 3;
            break;
        }
    }
    r.size = std::abs(r.force) * (1 + std::abs(d) + length) + std::abs(r.moment);
    return r;
}

std::optional<Violation> GeometryEditsKeepLoads(const Observation& before,
                                                const Observation& after) {
    // A new message excuses the change, as the user was told of it.
    if (!before.beamLoads || !after.beamLoads || before.activeDocument != after.activeDocument ||
        after.messages > before.messages)
        return std::nullopt;
    const BeamLoads& was = *before.beamLoads;
    const BeamLoads& is = *after.beamLoads;
    // Load cases are matched by index, so a changed count leaves nothing to compare; with the
    // supports unchanged there was no geometry edit.
    if (was.loadCases != is.loadCases || SameSupports(was, is)) return std::nullopt;
    const Places wasAt = PlacesOf(was), isAt = PlacesOf(is);
    for (std::size_t i = 0; i < was.supports.size(); ++i) {
        const auto a = isAt.find(was.supports[i].id);
        if (a == isAt.end()) continue;
        // Pairs need not be neighbours: if the middle one of supports at 0, 5000 and 9000 moves to
        // 6000, the outer pair is still 9000 apart and is compared.
        for (std::size_t j = i + 1; j < was.supports.size(); ++j) {
            const auto b = isAt.find(was.supports[j].id);
            const double span = was.supports[j].x - was.supports[i].x;
            if (b == isAt.end() || std::abs((b->second - a->second) - span) > kSamePlace) continue;
            for (int c = 0; c < was.loadCases; ++c) {
                const LoadResultant r0 =
                    Between(was, wasAt, isAt, c, was.supports[i].x, was.supports[j].x);
                // The two maps change places here, since `own` must belong to the beam whose loads
                // are summed.
                const LoadResultant r1 = Between(is, isAt, wasAt, c, a->second, b->second);
                const double size = r0.size + r1.size;
                if (Near(r0.force, r1.force, size) && Near(r0.moment, r1.moment, size)) continue;
                std::ostringstream what;
                what << "the loads of load case " << c + 1 << " between supports " << i + 1
                     << " and " << j + 1 << " (" << span << " mm apart before and after) were "
                     << r0.force << " kN with " << r0.moment << " kNm about the first; now "
                     << r1.force << " kN with " << r1.moment << " kNm, and no message";
                // Equal forces mean that only the moment differs: 10 kN shifted from 1 m to 2 m
                // off the first support keeps its total and is "moved".
                return Violation{
                    Invariant::GeometryEditsKeepLoads, what.str(),
                    std::abs(r0.force - r1.force) > 1e-5 * size + 1e-6 ? "total changed" : "moved"};
            }
        }
    }
    return std::nullopt;
}

}  // namespace user_actions
