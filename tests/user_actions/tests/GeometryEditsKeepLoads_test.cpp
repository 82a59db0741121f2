// The verdict of geometry edits that keep the loads, over a beam of two 3 m spans with supports
// A (0), B (3000 mm) and C (6000 mm) and one load case:
//   a point load P = 10 kN at 4000 mm on span B-C   -> 10 kN, 10 kNm about B, 40 kNm about A
//   a uniform load q = 2 kN/m over span A-B         -> 6 kN at 1.5 m, 9 kNm about A
#include "tests/user_actions/GeometryEditsKeepLoads.h"

#include <gtest/gtest.h>

namespace user_actions {
namespace {

const int kA = 0, kB = 0, kC = 0;  // the supports' identities are their addresses
const void* const A = &kA;
const void* const B = &kB;
const void* const C = &kC;

BeamLoads::Load Point(double x, const void* start, const void* end) {
    return {0, BeamLoads::Kind::Point, x, 0, 10, 0, start, end};
}
BeamLoads::Load Uniform(double from, double length, const void* start, const void* end) {
    return {0, BeamLoads::Kind::Uniform, from, length, 2, 2, start, end};
}

BeamLoads Beam(std::vector<BeamLoads::Support> supports, std::vector<BeamLoads::Load> loads) {
    return BeamLoads{std::move(supports), std::move(loads), 1};
}

Observation Seen(BeamLoads beam, std::size_t messages = 0) {
    Observation seen;
    seen.beamLoads = std::move(beam);
    seen.messages = messages;
    return seen;
}

TEST(LoadResultant, ClosedFormsOfEachKind) {
    const struct {
        const char* name;
        BeamLoads::Load load;
        double about, force, moment;
    } cases[] = {
        {"point load 10 kN at 4 m, about 1 m", Point(4000, A, B), 1000, 10, 10 * 3.0},
        {"moment load 5 kNm counts as it stands",
         {0, BeamLoads::Kind::Moment, 2500, 0, 5, 0, A, B},
         0,
         0,
         5},
        {"uniform 2 kN/m over 3 m: 6 kN at 1.5 m", Uniform(0, 3000, A, B), 0, 6, 6 * 1.5},
        // (1 + 3) / 2 * 2 = 4 kN at 2 + 2 (1 + 2 * 3) / (3 (1 + 3)) = 3.1667 m
        {"trapezoid 1 to 3 kN/m over 2 m from 2 m",
         {0, BeamLoads::Kind::Trapezoid, 2000, 2000, 1, 3, A, B},
         0,
         4,
         4 * (2.0 + 2.0 * 7 / 12)},
    };
    for (const auto& c : cases) {
        const LoadResultant r = ResultantOf(c.load, c.about);
        EXPECT_NEAR(r.force, c.force, 1e-9) << c.name;
        EXPECT_NEAR(r.moment, c.moment, 1e-9) << c.name;
    }
}

TEST(GeometryEditsKeepLoads, LoadsKeptBetweenTheSupportsThatStayedOrTheUserWasAsked) {
    const BeamLoads two =
        Beam({{A, 0}, {B, 3000}, {C, 6000}}, {Point(4000, B, C), Uniform(0, 3000, A, B)});
    const struct {
        const char* name;
        BeamLoads after;
        std::size_t messages;
        const char* broken;  // the kind of breach, or null
    } cases[] = {
        // B-C is still 3 m: the point load 1000 mm from B as before.
        {"span 1 lengthened to 4 m: span 2 and its load move with it",
         Beam({{A, 0}, {B, 4000}, {C, 7000}}, {Point(5000, B, C), Uniform(0, 4000, A, B)}), 0,
         nullptr},
        // About B: 10 kNm before, 0 after.
        {"span 1 lengthened, the point load left at its place along the beam",
         Beam({{A, 0}, {B, 4000}, {C, 7000}}, {Point(4000, B, C), Uniform(0, 4000, A, B)}), 0,
         "moved"},
        // A-C is still 6 m: 16 kN with 40 + 9 = 49 kNm about A on both sides.
        {"the middle support deleted: the loads kept in place on the joined span",
         Beam({{A, 0}, {C, 6000}},
              {Point(4000, A, C), {0, BeamLoads::Kind::Trapezoid, 0, 3000, 2, 2, A, C}}),
         0, nullptr},
        {"the middle support deleted and the uniform load lost",
         Beam({{A, 0}, {C, 6000}}, {Point(4000, A, C)}), 0, "total changed"},
        {"the same loss after a question", Beam({{A, 0}, {C, 6000}}, {Point(4000, A, C)}), 1,
         nullptr},
        // The uniform load covers A-B as it becomes (left out); the point load stays at 4 m.
        {"the middle support dragged 500 mm to the right",
         Beam({{A, 0}, {B, 3500}, {C, 6000}}, {Point(4000, B, C), Uniform(0, 3500, A, B)}), 0,
         nullptr},
        {"the middle support dragged, the point load dragged along",
         Beam({{A, 0}, {B, 3500}, {C, 6000}}, {Point(4500, B, C), Uniform(0, 3500, A, B)}), 0,
         "moved"},
        {"no support changed: a load typed is no geometry edit",
         Beam({{A, 0}, {B, 3000}, {C, 6000}}, {Point(4500, B, C)}), 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto v = GeometryEditsKeepLoads(Seen(two), Seen(c.after, c.messages));
        if (c.broken == nullptr) {
            EXPECT_FALSE(v.has_value()) << c.name << ": " << (v ? v->what : "");
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->invariant, Invariant::GeometryEditsKeepLoads) << c.name;
        EXPECT_EQ(v->kind, c.broken) << c.name << ": " << v->what;
    }
}

}  // namespace
}  // namespace user_actions
