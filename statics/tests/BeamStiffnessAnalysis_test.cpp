// The statics of the continuous beam end to end through the engine facade: every number is a
// closed form derived in the test (simple-span moments, fixed-end moments, slope-deflection and
// three-moment equations), and the support forces of every case add up to the load.
//
// Conventions of the results: N, N·mm; section moments hogging positive; rotations clockwise
// positive. With Ml and Mr the hogging moments at the span ends and m0(x) the simple-span
// (sagging) moment, the section moment is M(x) = Ml·(1 − x/L) + Mr·x/L − m0(x).
#include "statics/BeamStiffnessAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/tests/document_reopen.h"
#include "platform/exceptions.h"
#include "statics/BeamModel.h"
#include "statics/EnkKombVxRec.h"
#include "statics/EnkLastVxRec.h"
#include "statics/GenMatVxRec.h"
#include "statics/KnutKForskyKBRec.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KombKBRec.h"
#include "statics/LastKBRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/TKombSnittRec.h"
#include "statics/VxTverrElem.h"
#include "statics/tests/beam_analysis_values.h"
#include "statics/tests/statics_test_model.h"

namespace {

using namespace beam_test;
using AnalysisTest = StaticsTest;

// Simple-span moments (sagging positive), N·mm.
double UniformM0(double x, double w, double span) {
    return w * x * (span - x) / 2;
}
double PointM0(double x, double load, double a, double span) {
    return x <= a ? load * x * (span - a) / span : load * a * (span - x) / span;
}

// A beam case: how it is built, and the closed forms of its results.
struct Expected {
    std::string name;
    std::function<void(BeamModel&, int)> build;  // the model and its load case
    double totalLoad;                            // N, downward
    std::vector<double> reactions;               // per node, N upward
    std::vector<double> rotations;               // per node, rad
    // The hogging-positive moment at x of the span, N·mm.
    std::function<double(int span, double x)> moment;
    // The section shear at x, N: −dM/dx of the hogging moment (at the start the upward support
    // force on the span).
    std::function<double(int span, double x)> shear;
};

std::vector<Expected> Cases() {
    std::vector<Expected> cases;
    // Simply supported span, uniform load: R = qL/2, θ = ±qL³/(24EI).
    cases.push_back({"single span uniform",
                     [](BeamModel& b, int g) {
                         b.AddSpan(L);
                         b.AddUniform(g, 0, q);
                     },
                     q * L,
                     {q * L / 2, q * L / 2},
                     {q * L * L * L / (24 * EI), -q * L * L * L / (24 * EI)},
                     [](int, double x) { return -UniformM0(x, q, L); },
                     [](int, double x) { return q * (L / 2 - x); }});
    // Two equal spans, uniform load: middle support moment qL²/8 (hogging), reactions 3/8, 10/8,
    // 3/8 qL; end rotations ±(qL³/(24EI) − M·L/(6EI)) = ±qL³/(48EI), middle rotation 0.
    {
        const double mB = q * L * L / 8;
        cases.push_back({"two spans uniform",
                         [](BeamModel& b, int g) {
                             b.AddSpan(L);
                             b.AddSpan(L);
                             b.AddUniform(g, 0, q);
                             b.AddUniform(g, 1, q);
                         },
                         2 * q * L,
                         {3 * q * L / 8, 10 * q * L / 8, 3 * q * L / 8},
                         {q * L * L * L / (48 * EI), 0, -q * L * L * L / (48 * EI)},
                         [mB](int span, double x) {
                             return (span == 0 ? mB * x / L : mB * (1 - x / L)) -
                                    UniformM0(x, q, L);
                         },
                         [mB](int span, double x) {
                             return (span == 0 ? -mB / L : mB / L) + q * (L / 2 - x);
                         }});
    }
    // Three equal spans: uniform q on the first, P at the middle of the second, none on the
    // third. Three-moment equations (hogging MB, MC; load terms qL³/4 and 3PL²/8):
    //   4·MB + MC = qL²/4 + 3PL/8,  MB + 4·MC = 3PL/8.
    {
        const double a = q * L * L / 4 + 3 * P * L / 8, c = 3 * P * L / 8;
        const double mB = (4 * a - c) / 15, mC = (4 * c - a) / 15;
        const double rA = q * L / 2 - mB / L;
        const double rB = q * L / 2 + mB / L + P / 2 + (mB - mC) / L;
        const double rC = P / 2 - (mB - mC) / L + mC / L;
        const double rD = -mC / L;
        // Slope deflection: θA = qL³/(24EI) − MB·L/(6EI), θB = −qL³/(24EI) + MB·L/(3EI) (first
        // span); the third span bends only under MC at its left end: θC = −MC·L/(3EI),
        // θD = MC·L/(6EI).
        const double tA = q * L * L * L / (24 * EI) - mB * L / (6 * EI);
        const double tB = -q * L * L * L / (24 * EI) + mB * L / (3 * EI);
        const double tC = -mC * L / (3 * EI);
        const double tD = mC * L / (6 * EI);
        cases.push_back({"three spans mixed loads",
                         [](BeamModel& b, int g) {
                             for (int i = 0; i < 3; ++i) b.AddSpan(L);
                             b.AddUniform(g, 0, q);
                             b.AddPoint(g, 1, L / 2, PkN);
                         },
                         q * L + P,
                         {rA, rB, rC, rD},
                         {tA, tB, tC, tD},
                         [=](int span, double x) {
                             if (span == 0) return mB * x / L - UniformM0(x, q, L);
                             if (span == 1)
                                 return mB * (1 - x / L) + mC * x / L - PointM0(x, P, L / 2, L);
                             return mC * (1 - x / L);
                         },
                         [=](int span, double x) {
                             if (span == 0) return -mB / L + q * (L / 2 - x);
                             if (span == 1) return (mB - mC) / L + (x < L / 2 ? P / 2 : -P / 2);
                             return mC / L;
                         }});
    }
    // Propped cantilever (fixed left, free right), uniform load: fixed-end moment qL²/8,
    // reactions 5qL/8 and 3qL/8, rotation at the free support −qL³/(48EI); the largest span
    // moment 9qL²/128 lies at 5L/8 and follows from M(x).
    {
        const double mA = q * L * L / 8;
        cases.push_back({"propped cantilever",
                         [](BeamModel& b, int g) {
                             b.AddSpan(L);
                             b.SetSupport(0, Support::Fixed);
                             b.AddUniform(g, 0, q);
                         },
                         q * L,
                         {5 * q * L / 8, 3 * q * L / 8},
                         {0, -q * L * L * L / (48 * EI)},
                         [mA](int, double x) { return mA * (1 - x / L) - UniformM0(x, q, L); },
                         [mA](int, double x) { return mA / L + q * (L / 2 - x); }});
    }
    // Overhang: span L on two free supports and a cantilever of length a with P at its tip.
    // Support moment P·a (hogging); reactions −P·a/L and P + P·a/L; rotations −P·a·L/(6EI) and
    // P·a·L/(3EI).
    {
        const double a = 2000;
        const double mB = P * a;
        cases.push_back(
            {"overhang with tip load",
             [a](BeamModel& b, int g) {
                 b.AddSpan(L);
                 b.AddSpan(a);
                 b.SetSupport(2, Support::Cantilever);
                 b.AddPoint(g, 1, a, PkN);
             },
             P,
             {-P * a / L, P + P * a / L, 0},
             {-mB * L / (6 * EI), mB * L / (3 * EI), 0},
             [mB, a](int span, double x) { return span == 0 ? mB * x / L : P * (a - x); },
             [mB](int span, double) { return span == 0 ? -mB / L : P; }});
    }
    // Triangular load 0 → q over a simple span: reactions qL/6 and qL/3, rotations 7qL³/(360EI)
    // and −8qL³/(360EI), m0(x) = q·x·(L² − x²)/(6L).
    cases.push_back({"trapezoid (triangular) load",
                     [](BeamModel& b, int g) {
                         b.AddSpan(L);
                         b.AddTrapezoid(g, 0, 0, L, 0, q);
                     },
                     q * L / 2,
                     {q * L / 6, q * L / 3},
                     {7 * q * L * L * L / (360 * EI), -8 * q * L * L * L / (360 * EI)},
                     [](int, double x) { return -q * x * (L * L - x * x) / (6 * L); },
                     [](int, double x) { return q * (L * L - 3 * x * x) / (6 * L); }});
    // Spring k = 4EI/L at the left, fixed right, uniform load: (4EI/L + k)·θA = qL²/12, so
    // θA = qL³/(96EI); Ml = k·θA = qL²/24, Mr = qL²/12 + 2EI/L·θA = qL²/12 + qL²/48.
    {
        const double k = 4 * EI / L;
        const double tA = q * L * L * L / (96 * EI);
        const double ml = k * tA, mr = q * L * L / 12 + 2 * EI / L * tA;
        cases.push_back(
            {"spring support and fixed end",
             [k](BeamModel& b, int g) {
                 b.AddSpan(L);
                 b.SetSupport(0, Support::Spring, k);
                 b.SetSupport(1, Support::Fixed);
                 b.AddUniform(g, 0, q);
             },
             q * L,
             {q * L / 2 - (mr - ml) / L, q * L / 2 + (mr - ml) / L},
             {tA, 0},
             [ml, mr](int, double x) { return ml * (1 - x / L) + mr * x / L - UniformM0(x, q, L); },
             [ml, mr](int, double x) { return (ml - mr) / L + q * (L / 2 - x); }});
    }
    return cases;
}

// A span's stations run from its start to its end, so that a loop over them checks something.
void ExpectStationsSpan(const std::vector<BeamModel::Station>& stations, double length) {
    ASSERT_GE(stations.size(), 3u);
    EXPECT_EQ(stations.front().x, 0.0);
    EXPECT_NEAR(stations.back().x, length, 1e-3);
}

// A relative tolerance with a floor for values near zero (results pass through floats).
void ExpectClose(double actual, double expected, double scale, const std::string& what) {
    EXPECT_NEAR(actual, expected, 2e-5 * std::abs(scale) + 1e-9) << what;
}

TEST_F(AnalysisTest, LoadCaseResultsMatchClosedForms) {
    for (const Expected& e : Cases()) {
        SCOPED_TRACE(e.name);
        BeamModel b;
        Prepared(b);
        const int g = b.AddLoadCase("G");
        e.build(b, g);
        const int c = b.AddCombination("ULS", 0);
        b.AddEntry(c, g, 1.0f, 0);
        ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
        ASSERT_EQ(b.NodeCount(), static_cast<int>(e.reactions.size()));

        double sum = 0;
        for (int n = 0; n < b.NodeCount(); ++n) {
            const double r = b.LoadCaseReaction(n, g).force;
            sum += r;
            ExpectClose(r, e.reactions[static_cast<std::size_t>(n)], e.totalLoad,
                        "reaction at node " + std::to_string(n));
            ExpectClose(b.Rotation(n, g), e.rotations[static_cast<std::size_t>(n)],
                        q * L * L * L / EI, "rotation at node " + std::to_string(n));
        }
        ExpectClose(sum, e.totalLoad, e.totalLoad, "sum of the support forces");

        for (int s = 0; s < b.SpanCount(); ++s) {
            const std::vector<BeamModel::Station> stations = b.Stations(s, g);
            ExpectStationsSpan(stations, b.Span(s)->GetLength());
            for (const BeamModel::Station& st : stations) {
                const std::string at =
                    " in span " + std::to_string(s) + " at x " + std::to_string(st.x);
                ExpectClose(st.moment, e.moment(s, st.x), q * L * L, "moment" + at);
                // At a point load the shear steps: its value there is either side's.
                if (e.name == "three spans mixed loads" && s == 1 && std::abs(st.x - L / 2) < 1e-3)
                    continue;
                ExpectClose(st.shear, e.shear(s, st.x), e.totalLoad, "shear" + at);
            }
        }
    }
}

// The cases of one run each get what they would get alone: three spans, three cases with
// trapezoids that run on into the next span, point loads and a uniform load, each case also
// calculated in a beam of its own. A run makes section points for the point loads of every case,
// so the lone case's points are compared with the same points of the run, value for value.
TEST_F(AnalysisTest, EachCaseOfARunHasTheSectionForcesItHasAlone) {
    const std::vector<std::function<void(BeamModel&, int)>> cases = {
        [](BeamModel& b, int c) {
            b.AddTrapezoid(c, 0, 4000, 3500, q, 2 * q);
            b.AddPoint(c, 2, 1500, PkN);
        },
        [](BeamModel& b, int c) { b.AddUniform(c, 1, q); },
        [](BeamModel& b, int c) {
            b.AddPoint(c, 0, 2000, PkN);
            b.AddTrapezoid(c, 1, 5000, 6000, 2 * q, q);
        },
    };
    const auto threeSpans = [](BeamModel& b) {
        Prepared(b);
        for (int i = 0; i < 3; ++i) b.AddSpan(L);
    };
    BeamModel all;
    threeSpans(all);
    std::vector<int> ids;
    for (const auto& add : cases) {
        ids.push_back(all.AddLoadCase("Q" + std::to_string(ids.size())));
        add(all, ids.back());
    }
    const int combination = all.AddCombination("ULS", 0);
    for (int id : ids) all.AddEntry(combination, id, 1.0f, 0);
    ASSERT_EQ(all.Calculate() & kResultStatics, kResultStatics);

    for (std::size_t c = 0; c < cases.size(); ++c) {
        BeamModel alone;
        threeSpans(alone);
        const int id = alone.AddLoadCase("Q");
        cases[c](alone, id);
        alone.AddEntry(alone.AddCombination("ULS", 0), id, 1.0f, 0);
        ASSERT_EQ(alone.Calculate() & kResultStatics, kResultStatics);
        ASSERT_EQ(alone.SpanCount(), 3);
        for (int s = 0; s < alone.SpanCount(); ++s) {
            const std::vector<BeamModel::Station> inRun = all.Stations(s, ids[c]);
            const std::vector<BeamModel::Station> own = alone.Stations(s, id);
            std::size_t compared = 0;
            for (const BeamModel::Station& st : own) {
                SCOPED_TRACE("case " + std::to_string(c) + " span " + std::to_string(s) + " x " +
                             std::to_string(st.x));
                const auto same = std::find_if(inRun.begin(), inRun.end(),
                                               [&](const auto& r) { return r.x == st.x; });
                if (same == inRun.end()) continue;  // moved for another case's point load
                ++compared;
                EXPECT_EQ(same->moment, st.moment);
                EXPECT_EQ(same->shear, st.shear);
            }
            // A point load of another case moves at most the station on either side of it.
            EXPECT_GE(compared + 2, own.size()) << "span " << s;
            EXPECT_GT(compared, 10u);
        }
    }
}

// A beam of the given spans on free supports with the test's material and section.
struct Beam {
    explicit Beam(int spans, double inertia = I) {
        b.SetMaterial(E, 0);
        b.SetSectionValues(0, 180000, inertia);
        for (int i = 0; i < spans; ++i) b.AddSpan(L);
    }
    BeamModel b;
};

int CountMatrixMessages(const CScriptedMessageBox& box) {
    int n = 0;
    for (const auto& call : box.Calls())
        if (call.text.find("matriseinvertering") != std::string::npos) ++n;
    return n;
}

// Midspan deflection of a simple span under a uniform load in a characteristic combination:
// 5qL⁴/(384EI) (3.125 mm here), kept downward negative in column 3 (the smallest of the load
// states); the curvature is integrated over the stations, so within 1 %. Both result bits are
// valid afterwards.
TEST_F(AnalysisTest, DeflectionOfASimpleSpan) {
    Beam beam(1);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, q);
    b.AddEntry(b.AddCombination("ULS", 0), g, 1.35f, 0);
    const int sls = b.AddCombination("SLS", 1);
    b.AddEntry(sls, g, 1.0f, 0);
    ASSERT_EQ(b.Calculate(), kResultStatics | kResultDeflections);
    const double w = 5 * q * std::pow(L, 4) / (384 * EI);
    const std::vector<double> row = b.SpanDeflections(0, sls);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_NEAR(row[3], -w, w * 1e-2);
    const std::vector<double> extremes = b.SpanDeflections(0, -1);
    ASSERT_EQ(extremes.size(), 4u);
    EXPECT_NEAR(extremes[3], -w, w * 1e-2);
}

// Column springs: 12/(4 − ks)·Es·Is/Ls. Is 1e9 mm⁴, Es 10000 MPa, Ls 3000 mm give 1e10 (ks 0)
// and 1.3333e10 (ks 1) N·mm/rad.
constexpr double kColumnPinned = 12.0 / 4.0 * 1e4 * 1e9 / 3000;
constexpr double kColumnFixed = 12.0 / 3.0 * 1e4 * 1e9 / 3000;

// One span on a column below at each end, uniform load. By symmetry θB = −θA, and node A's
// balance (4EI/L − 2EI/L + k)·θA = qL²/12 gives θA; the column takes the support moment k·θA
// (hogging at both ends), the reactions stay qL/2.
TEST_F(AnalysisTest, SingleSpanOnTwoColumns) {
    Beam beam(1);
    BeamModel& b = beam.b;
    const int column = b.AddColumn(3000, 1e9, 1e4, 0);
    for (int n = 0; n < 2; ++n) {
        b.SetSupport(n, Support::ColumnBelow);
        b.SetColumns(n, column, -1);
    }
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, q);
    b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);

    const double theta = (q * L * L / 12) / (2 * EI / L + kColumnPinned);
    const double m = kColumnPinned * theta;
    EXPECT_NEAR(b.Rotation(0, g), theta, theta * 1e-5);
    EXPECT_NEAR(b.Rotation(1, g), -theta, theta * 1e-5);
    for (int n = 0; n < 2; ++n) {
        const BeamModel::Reaction r = b.LoadCaseReaction(n, g);
        const double sign = n == 0 ? 1 : -1;
        EXPECT_NEAR(r.force, q * L / 2, q * L * 1e-6) << n;
        EXPECT_NEAR(r.moment, sign * m, m * 1e-5) << n;
        EXPECT_NEAR(r.columnBelow, sign * m, m * 1e-5) << n;
        EXPECT_NEAR(r.ownSpring, 0, m * 1e-6) << n;
        EXPECT_NEAR(r.columnAbove, 0, m * 1e-6) << n;
    }
    const std::vector<BeamModel::Station> stations = b.Stations(0, g);
    ExpectStationsSpan(stations, L);
    for (const BeamModel::Station& st : stations)
        EXPECT_NEAR(st.moment, m - UniformM0(st.x, q, L), q * L * L * 2e-5) << st.x;
}

// Two spans, a column below (ks 0) and one above (ks 1) at the middle support, load on the
// first span only. With a = 2EI/L, k = kb + ka and d = ±qL²/12 the equations
//   a(2θA + θB) = d,  a(θA + (4 + k/a)θB + θC) = −d,  a(θB + 2θC) = 0
// give θB = −(qL²/8)/(a(3 + k/a)), θA = (d/a − θB)/2, θC = −θB/2. The node moment k·θB splits
// into kb·θB below and ka·θB above; the hogging moments beside the node are
// MB,left = −(−d − a(θA + 2θB)) and MB,right = −a(2θB + θC).
TEST_F(AnalysisTest, TwoSpansWithColumnsBelowAndAbove) {
    Beam beam(2);
    BeamModel& b = beam.b;
    const int below = b.AddColumn(3000, 1e9, 1e4, 0);
    const int above = b.AddColumn(3000, 1e9, 1e4, 1);
    b.SetSupport(1, Support::ColumnBoth);
    b.SetColumns(1, below, above);
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, q);
    b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);

    const double a = 2 * EI / L, d = q * L * L / 12, k = kColumnPinned + kColumnFixed;
    const double tB = -(q * L * L / 8) / (a * (3 + k / a));
    const double tA = (d / a - tB) / 2, tC = -tB / 2;
    const double mLeft = -(-d - a * (tA + 2 * tB)), mRight = -a * (2 * tB + tC);
    const double tol = std::abs(tA) * 1e-5;
    EXPECT_NEAR(b.Rotation(0, g), tA, tol);
    EXPECT_NEAR(b.Rotation(1, g), tB, tol);
    EXPECT_NEAR(b.Rotation(2, g), tC, tol);
    const BeamModel::Reaction r = b.LoadCaseReaction(1, g);
    const double mTol = std::abs(k * tB) * 1e-5;
    EXPECT_NEAR(r.moment, k * tB, mTol);
    EXPECT_NEAR(r.columnBelow, kColumnPinned * tB, mTol);
    EXPECT_NEAR(r.columnAbove, kColumnFixed * tB, mTol);
    EXPECT_NEAR(r.ownSpring, 0, mTol);
    // The node balances: the moments beside it differ by what the columns take.
    EXPECT_NEAR(mRight - mLeft, k * tB, mTol);
    const double expected[3] = {q * L / 2 - mLeft / L, q * L / 2 + mLeft / L + mRight / L,
                                -mRight / L};
    double sum = 0;
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR(b.LoadCaseReaction(n, g).force, expected[n], q * L * 1e-5) << n;
        sum += b.LoadCaseReaction(n, g).force;
    }
    EXPECT_NEAR(sum, q * L, q * L * 1e-6);
    const std::vector<BeamModel::Station> stations = b.Stations(0, g);
    ExpectStationsSpan(stations, L);
    for (const BeamModel::Station& st : stations)
        EXPECT_NEAR(st.moment, mLeft * st.x / L - UniformM0(st.x, q, L), q * L * L * 2e-5);
}

// A fixed-fixed span with a counter-clockwise moment load M0 at midspan. With the internal
// moment M(x) sagging positive, M(x) = RA·x − MA − M0·[x > L/2], and the four conditions
// v(0) = v'(0) = v(L) = v'(L) = 0 on EI·v'' = M give RA·L/2 − MA = M0/2 and RA·L/3 − MA = M0/4:
// RA = 1.5·M0/L upward, RB = −RA, and the supports turn both span ends counter-clockwise by
// MA = MB = M0/4. Both rotations are 0; the hogging section moment MA − RA·x + M0·[x > L/2]
// runs from M0/4 down to −M0/2, jumps by M0 at the load and ends at M0/4.
TEST_F(AnalysisTest, FixedFixedSpanWithAMomentLoad) {
    Beam beam(1);
    BeamModel& b = beam.b;
    b.SetSupport(0, Support::Fixed);
    b.SetSupport(1, Support::Fixed);
    const double m0kNm = 30, m0 = m0kNm * 1e6;
    const int g = b.AddLoadCase("M");
    b.AddMoment(g, 0, L / 2, m0kNm);
    b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    const auto f = b.EndForces(0, g);
    const double r = 1.5 * m0 / L;
    EXPECT_NEAR(f[0][0], m0 / 4, m0 * 1e-6);  // counter-clockwise on the start
    EXPECT_NEAR(f[1][0], m0 / 4, m0 * 1e-6);  // and on the end
    EXPECT_NEAR(f[0][1], r, r * 1e-6);        // upward at the start
    EXPECT_NEAR(f[1][1], -r, r * 1e-6);       // downward at the end
    EXPECT_NEAR(f[0][2], r, r * 1e-6);        // shear inside the start: the start reaction
    EXPECT_NEAR(f[1][2], r, r * 1e-6);        // inside the end: the negated end reaction
    EXPECT_NEAR(b.Rotation(0, g), 0, 1e-12);
    EXPECT_NEAR(b.Rotation(1, g), 0, 1e-12);
    const std::vector<BeamModel::Station> st = b.Stations(0, g);
    ExpectStationsSpan(st, L);
    for (const BeamModel::Station& s : st) {
        if (std::abs(s.x - L / 2) < 1e-3) continue;  // the station at the load takes either side
        EXPECT_NEAR(s.moment, m0 / 4 - r * s.x + (s.x > L / 2 ? m0 : 0.0), m0 * 1e-5) << s.x;
    }
    double jump = 0;
    for (std::size_t i = 1; i < st.size(); ++i)
        jump = std::max(jump, std::abs(st[i].moment - st[i - 1].moment));
    EXPECT_NEAR(jump, m0, m0 * 0.01);  // the stations 0.6 mm apart add 1.5·M0/L·0.6
}

// A node spring at its largest value (1e19 N·mm/rad) beside a slender span gives the fixed
// result (propped cantilever: qL²/8, 5qL/8, 3qL/8, −qL³/(48EI)), and a spring of 0 the free
// one (qL/2, qL³/(24EI)), with no message.
TEST_F(AnalysisTest, NodeSpringFromFreeToFixed) {
    constexpr double slender = 1e6;  // mm⁴
    const double ei = E * slender;
    struct Case {
        double spring;
        double r0, r1, t1;
    } const cases[] = {
        {0, q * L / 2, q * L / 2, -q * L * L * L / (24 * ei)},
        {1e19, 5 * q * L / 8, 3 * q * L / 8, -q * L * L * L / (48 * ei)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spring);
        Beam beam(1, slender);
        BeamModel& b = beam.b;
        b.SetSupport(0, Support::Spring, c.spring);
        const int g = b.AddLoadCase("G");
        b.AddUniform(g, 0, q);
        b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
        ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
        EXPECT_EQ(CountMatrixMessages(box), 0);
        EXPECT_NEAR(b.LoadCaseReaction(0, g).force, c.r0, q * L * 1e-6);
        EXPECT_NEAR(b.LoadCaseReaction(1, g).force, c.r1, q * L * 1e-6);
        EXPECT_NEAR(b.Rotation(1, g), c.t1, std::abs(c.t1) * 1e-5);
    }
}

// Stiffnesses 1e13 apart make the row elimination refuse K: one message 1861, no case solved,
// no result bit.
TEST_F(AnalysisTest, BadlyScaledStiffnessShowsOneMessageAndFails) {
    Beam beam(2);
    BeamModel& b = beam.b;
    b.SetSpanSection(0, b.AddSection(180000, 100));
    b.SetSpanSection(1, b.AddSection(180000, 1e15));
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, q);
    b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
    EXPECT_EQ(b.Calculate(), 0);
    EXPECT_EQ(CountMatrixMessages(box), 1);
    EXPECT_EQ(b.ValidResults(), 0);
    EXPECT_EQ(b.LoadCaseReaction(0, g).force, 0);
}

// A span whose stiffness cannot be formed (here: the span has lost its statics object) ends the
// run with 0 and one message, before any case is solved.
TEST_F(AnalysisTest, FailedSpanStiffnessEndsTheRun) {
    Beam beam(2);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, q);
    b.AddEntry(b.AddCombination("ULS", 0), g, 1.0f, 0);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    const double before = b.LoadCaseReaction(0, g).force;
    EXPECT_NE(before, 0);
    b.Span(1)->GetList(kListStatikk)->RemoveAll(0, nullptr);
    EXPECT_EQ(b.Run()->RunStatics(), 0);
    EXPECT_EQ(CountMatrixMessages(box), 1);
    // The case was reset and not solved again.
    EXPECT_EQ(b.LoadCaseReaction(0, g).force, 0);
}

// Pattern loading: two equal spans, G = 5 kN/m permanent and Q = 10 kN/m variable on both.
// Q alone on both spans gives MB = qL²/8, on the first span only qL²/16 (on the second only it
// hogs the first span). The smallest (most sagging) moment at x in the first span is
//   total:      G(x) + 1.5·Q12(x)
//   span-wise:  G(x) + 1.5·Q1(x)     (the second span's part hogs here and is left out)
// with Q12(x) = qL²/8·x/L − m0(x), Q1(x) = qL²/16·x/L − m0(x); in kNm.
TEST_F(AnalysisTest, PatternLoadingAgainstHandSuperposition) {
    Beam beam(2);
    BeamModel& b = beam.b;
    const double gl = 5;
    const int g = b.AddLoadCase("G");
    const int v = b.AddLoadCase("Q");
    for (int s = 0; s < 2; ++s) {
        b.AddUniform(g, s, gl);
        b.AddUniform(v, s, q);
    }
    const int total = b.AddCombination("total", 0);
    b.AddEntry(total, g, 1.0f, 0, 1.0f, 1.0f);
    b.AddEntry(total, v, 1.5f, 1, 0.0f, 1.0f);
    const int spanwise = b.AddCombination("feltvis", 0);
    b.AddEntry(spanwise, g, 1.0f, 0, 1.0f, 1.0f);
    b.AddEntry(spanwise, v, 1.5f, 2, 0.0f, 1.0f);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);

    auto G = [&](double x) { return gl * L * L / 8 * x / L - UniformM0(x, gl, L); };
    auto Q12 = [&](double x) { return q * L * L / 8 * x / L - UniformM0(x, q, L); };
    auto Q1 = [&](double x) { return q * L * L / 16 * x / L - UniformM0(x, q, L); };
    const std::vector<BeamModel::Station> st = b.Stations(0, g);
    int checked = 0;
    for (std::size_t i = 0; i < st.size(); ++i) {
        const double x = st[i].x;
        if (x <= 0 || x >= 0.7 * L) continue;  // where both Q12 and Q1 sag
        const double t = b.SectionCombination(0, static_cast<int>(i), total)[5];
        const double p = b.SectionCombination(0, static_cast<int>(i), spanwise)[5];
        EXPECT_NEAR(t, (G(x) + 1.5 * Q12(x)) / 1e6, 1e-3) << x;
        EXPECT_NEAR(p, (G(x) + 1.5 * Q1(x)) / 1e6, 1e-3) << x;
        EXPECT_NEAR(p - t, -1.5 * q * L * L / 16 * x / L / 1e6, 1e-3) << x;
        ++checked;
    }
    EXPECT_GT(checked, 3);
    // The temporary lists and the links to them are gone.
    EXPECT_EQ(b.Run()->PatternCases()->GetCount(), 0);
    EXPECT_EQ(b.Run()->PatternCombinations()->GetCount(), 0);
    EXPECT_EQ(b.LoadCase(v)->GetLink(LAST_PATTERN), nullptr);
}

// A progress that cancels the calculation at a given value write (never for -1), and counts the
// writes.
class CancelAt : public CVxCalculationProgress {
public:
    explicit CancelAt(int writes) : m_left(writes) {}
    void PumpOneMessage() override {
        ++m_writes;
        if (--m_left == 0) CalculationCancelled = true;
    }
    int Writes() const { return m_writes; }

private:
    int m_left;
    int m_writes = 0;
};

// Two spans with a span-wise entry; the run is cancelled at various points, some inside the
// pattern solve. Every time the temporary lists are empty and no load case keeps a link to a
// pattern combination; the next run gives the uncancelled results.
TEST_F(AnalysisTest, CancelLeavesNoTemporaryRecords) {
    Beam beam(2);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G");
    const int v = b.AddLoadCase("Q");
    for (int s = 0; s < 2; ++s) {
        b.AddUniform(g, s, 5);
        b.AddUniform(v, s, q);
    }
    const int c = b.AddCombination("feltvis", 0);
    b.AddEntry(c, g, 1.0f, 0);
    b.AddEntry(c, v, 1.5f, 2, 0.0f, 1.0f);
    ASSERT_EQ(b.Run()->RunStatics(), 1);
    const std::vector<double> reference = b.SectionCombination(0, 3, c);

    // The writes of a whole run, so that the cancels fall all over it.
    CancelAt counter(-1);
    SetCalculationProgress(&counter);
    ASSERT_EQ(b.Run()->RunStatics(), 1);
    SetCalculationProgress(nullptr);
    const int total = counter.Writes();
    ASSERT_GT(total, 100);

    int cancelled = 0;
    for (int writes : {5, total / 8, total / 4, 3 * total / 8, total / 2, 5 * total / 8,
                       3 * total / 4, 7 * total / 8, total - 1}) {
        CancelAt progress(writes);
        SetCalculationProgress(&progress);
        try {
            b.Run()->RunStatics();
        } catch (const CUserException&) {
            ++cancelled;
        }
        SetCalculationProgress(nullptr);
        EXPECT_EQ(b.Run()->PatternCases()->GetCount(), 0) << writes;
        EXPECT_EQ(b.Run()->PatternCombinations()->GetCount(), 0) << writes;
        EXPECT_EQ(b.LoadCase(v)->GetLink(LAST_PATTERN), nullptr) << writes;
        EXPECT_EQ(b.LoadCase(g)->GetLink(LAST_PATTERN), nullptr) << writes;
    }
    EXPECT_EQ(cancelled, 9);
    ASSERT_EQ(b.Run()->RunStatics(), 1);
    EXPECT_EQ(b.SectionCombination(0, 3, c), reference);
}

// A recalculation cancelled through the document puts back the run record as it was, with the
// section points of the last calculation, which the recalculation renews in place, and the
// back-references they hold on load cases, combinations and geometry. The tree read back is
// whole, no result is valid, and the next calculation gives the same results as before.
TEST_F(AnalysisTest, CancelledDocumentCalculationPutsTheRunRecordBackWithItsSectionPoints) {
    Beam beam(3);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G");
    const int v = b.AddLoadCase("Q");
    for (int s = 0; s < 3; ++s) {
        b.AddUniform(g, s, 5);
        b.AddPoint(v, s, L / 3, 12);
    }
    const int c = b.AddCombination("feltvis", 0);
    b.AddEntry(c, g, 1.2f, 0);
    b.AddEntry(c, v, 1.5f, 2, 0.0f, 1.0f);
    const int bits = b.Calculate();
    ASSERT_NE(bits, 0);
    ASSERT_NE(b.Span(1)->GetSection(0), nullptr);
    const std::vector<double> reference = b.SectionCombination(1, 3, c);
    const std::size_t stations = b.Stations(1, g).size();

    CancelAt counter(-1);
    SetCalculationProgress(&counter);
    ASSERT_EQ(b.Calculate(), bits);
    SetCalculationProgress(nullptr);
    const int total = counter.Writes();
    ASSERT_GT(total, 10);

    const std::vector<std::uint8_t> before = document_reopen::RunRecordBytes(b.Document());
    CancelAt cancel(total / 2);
    SetCalculationProgress(&cancel);
    EXPECT_EQ(b.Calculate(), 0);
    SetCalculationProgress(nullptr);
    EXPECT_FALSE(CalculationCancelled);
    EXPECT_EQ(b.Stations(1, g).size(), stations);
    EXPECT_TRUE(document_reopen::RunRecordBytes(b.Document()) == before);
    EXPECT_NO_THROW(VerifyRecordTree(b.Run()));
    EXPECT_EQ(b.Run()->LoadCases()->GetCount(), 2);
    EXPECT_EQ(b.Run()->PatternCombinations()->GetCount(), 0);

    ASSERT_EQ(b.Calculate(), bits);
    EXPECT_EQ(b.Stations(1, g).size(), stations);
    EXPECT_EQ(b.SectionCombination(1, 3, c), reference);
}

// A span without stations makes at least those of its subdivision (a uniform load no more, a
// point load more around it); a span with stations makes none afresh.
TEST_F(AnalysisTest, AFreshSpanMakesAtLeastTheStationsOfItsSubdivision) {
    Beam beam(2);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, 5);
    b.AddPoint(g, 1, 1500, PkN);
    const int atLeast[] = {b.Span(0)->FreshStationsAtLeast(0), b.Span(1)->FreshStationsAtLeast(0)};
    EXPECT_GT(atLeast[0], 2);
    EXPECT_EQ(atLeast[1], atLeast[0]);  // spans of one length
    ASSERT_EQ(b.Run()->RunStatics(), 1);
    EXPECT_EQ(b.Stations(0, g).size(), static_cast<std::size_t>(atLeast[0]));
    EXPECT_GT(b.Stations(1, g).size(), static_cast<std::size_t>(atLeast[1]));
    EXPECT_EQ(b.Span(0)->FreshStationsAtLeast(0), 0);
    EXPECT_EQ(b.Span(1)->FreshStationsAtLeast(0), 0);
}

// Generated combinations run end to end; every generated combination is superposed: the ultimate
// extreme at the middle support is the most hogging of the ultimate combinations.
TEST_F(AnalysisTest, GeneratedCombinationsEndToEnd) {
    Beam beam(2);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G", 1, false);
    const int v = b.AddLoadCase("Q", 3, true);
    for (int s = 0; s < 2; ++s) {
        b.AddUniform(g, s, 5);
        b.AddUniform(v, s, q);
    }
    ASSERT_GT(b.GenerateCombinations(), 1);
    ASSERT_EQ(b.Calculate(), kResultStatics | kResultDeflections);
    // The last station of the first span sits on the middle support.
    const int last = static_cast<int>(b.Stations(0, g).size()) - 1;
    double largest = -1e30;
    for (int c = 0; c < b.CombinationCount(); ++c) {
        const int type = b.Combination(c)->GetInt(KOMB_TYPE);
        if (type != 0 && type != 8) continue;
        largest = std::max(largest, b.SectionCombination(0, last, c)[2]);
    }
    EXPECT_GT(largest, 0);
    EXPECT_NEAR(b.SectionExtreme(0, last, 0)[2], largest, 1e-6);
    // Every combination's support forces add up to its own factored load. Both cases load both
    // spans, so each pushes every support down: the largest support force (column 11) of every
    // node takes each entry with gamma max · psi, the smallest (column 16) with gamma min · psi.
    const double caseLoad[2] = {2 * 5 * L / 1e3, 2 * q * L / 1e3};  // kN of G and Q
    ASSERT_EQ(b.Run()->LoadCases()->GetCount(), 2);
    for (int c = 0; c < b.CombinationCount(); ++c) {
        CKombKBRec* combination = b.Combination(c);
        SCOPED_TRACE(combination->GetText(KOMB_NAME));
        double upper = 0, lower = 0;
        CVxRecordList* entries = combination->GetEntries();
        ASSERT_GT(entries->GetCount(), 0);
        for (int e = 0; e < entries->GetCount(); ++e) {
            CVxRecord* entry = entries->GetAt(e);
            const int loadCase = b.Run()->LoadCases()->IndexOf(entry->GetLink(ENK_LOADCASE));
            ASSERT_GE(loadCase, 0);
            const double psi = entry->GetDouble(ENK_PSI);
            upper += entry->GetDouble(ENK_GAMMA_MAX) * psi * caseLoad[loadCase];
            lower += entry->GetDouble(ENK_GAMMA_MIN) * psi * caseLoad[loadCase];
        }
        double largest = 0, smallest = 0;
        for (int n = 0; n < b.NodeCount(); ++n) {
            const std::vector<double> forces = b.ReactionCombination(n, c);
            ASSERT_EQ(forces.size(), 21u);
            largest += forces[11];
            smallest += forces[16];
        }
        EXPECT_NEAR(largest, upper, 1e-4 * upper);
        EXPECT_NEAR(smallest, lower, 1e-4 * upper);
    }
}

// A calculated beam saved and loaded gives the same results.
TEST_F(AnalysisTest, SavedAndLoadedResultsAreTheSame) {
    Beam beam(3);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G");
    b.AddUniform(g, 0, q);
    b.AddPoint(g, 1, 2000, PkN);
    const int c = b.AddCombination("ULS", 0);
    b.AddEntry(c, g, 1.35f, 0);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    const double r = b.LoadCaseReaction(1, g).force;
    const double t = b.Rotation(2, g);
    const std::vector<double> s = b.SectionCombination(1, 4, c);
    const auto f = b.EndForces(1, g);

    const std::string path =
        (std::filesystem::temp_directory_path() / "beam_model_roundtrip.vxb").string();
    ASSERT_TRUE(b.Save(path));
    BeamModel loaded;
    ASSERT_TRUE(loaded.Load(path));
    std::filesystem::remove(path);
    EXPECT_EQ(loaded.SpanCount(), 3);
    EXPECT_EQ(loaded.LoadCaseReaction(1, g).force, r);
    EXPECT_EQ(loaded.Rotation(2, g), t);
    EXPECT_EQ(loaded.SectionCombination(1, 4, c), s);
    EXPECT_EQ(loaded.EndForces(1, g), f);
}

// The saved file without the time it was saved, which two saves need not share.
std::string FileBytes(const std::string& path, const CPxtDocument& doc) {
    std::ifstream in(path, std::ios::binary);
    return document_reopen::WithoutSavedTime(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), doc);
}

// A calculated beam saved, calculated again and saved, or reopened, calculated and saved, is the
// same file byte for byte each time: a recalculation rewrites the same results into the same
// records, and reading restores every record, link and back-reference in its order. Two equal
// spans under G on both and Q taken span by span: the middle support carries 10/8·qL of a load
// on both spans, and each span loaded alone pushes it down by 5/8·qL, so the pattern takes both.
TEST_F(AnalysisTest, RecalculatedReopenedAndResavedFilesAreByteIdentical) {
    Beam beam(2);
    BeamModel& b = beam.b;
    const int g = b.AddLoadCase("G", 1);
    const int v = b.AddLoadCase("Q", 3, true);
    const int w = b.AddLoadCase("P", 3);
    for (int span = 0; span < 2; ++span) {
        b.AddUniform(g, span, q);
        b.AddUniform(v, span, q);
    }
    b.AddPoint(w, 1, 2000, PkN);
    const int c = b.AddCombination("Feltvis", 0);
    b.AddEntry(c, g, 1.35f, 0);
    b.AddEntry(c, v, 1.5f, 2, 0.0f, 1.0f);
    b.GenerateCombinations();
    auto check = [&](BeamModel& m, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(m.LoadCaseReaction(1, g).force, 10.0 / 8 * q * L, 1e-6 * q * L);
        EXPECT_NEAR(m.LoadCaseReaction(0, g).force, 3.0 / 8 * q * L, 1e-6 * q * L);
        const int pattern = 0;  // the combination entered first
        EXPECT_NEAR(m.ReactionCombination(1, pattern)[11], (1.35 + 1.5) * 10.0 / 8 * q * L / 1e3,
                    1e-4 * q * L / 1e3);
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string first = (folder / "beam_bytes_first.vxb").string();
    const std::string again = (folder / "beam_bytes_again.vxb").string();
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    check(b, "first calculation");
    ASSERT_TRUE(b.Save(first));
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    check(b, "recalculation");
    ASSERT_TRUE(b.Save(again));
    EXPECT_TRUE(FileBytes(first, b.Document()) == FileBytes(again, b.Document())) << "recalculated";
    {
        BeamModel reopened;
        ASSERT_TRUE(reopened.Load(first));
        check(reopened, "reopened");
        ASSERT_EQ(reopened.Calculate() & kResultStatics, kResultStatics);
        check(reopened, "reopened and recalculated");
        ASSERT_TRUE(reopened.Save(again));
        EXPECT_TRUE(FileBytes(first, reopened.Document()) == FileBytes(again, reopened.Document()))
            << "reopened, recalculated and saved";
    }
    EXPECT_GT(FileBytes(first, b.Document()).size(), 1000u);
    std::filesystem::remove(first);
    std::filesystem::remove(again);
}

// The self-weight upkeep of the run record waits while blocked and otherwise regenerates the
// self-weight case: density 500 kg/m³ on A = 180000 mm² is 500 · 0.18 · 10 N/m = 0.9 kN/m (g
// taken as 10 m/s²), whose support forces on a simple span are 0.9·L/2 each.
TEST_F(AnalysisTest, SelfWeightUpkeepOfTheRunRecord) {
    Beam beam(1);
    BeamModel& b = beam.b;
    b.SetMaterial(E, 500);
    const int sw = b.AddSelfWeightCase();
    ASSERT_GE(sw, 0);
    b.AddEntry(b.AddCombination("ULS", 0), sw, 1.0f, 0);
    auto load = [&] {
        CVxRecordList* loads = b.LoadCase(sw)->GetLoads();
        return loads->GetCount() == 1 ? loads->GetAt(0)->GetDouble(ENKLAST_Q1) : -1.0;
    };
    EXPECT_NEAR(load(), 0.9, 1e-6);

    b.Run()->Materials()->GetAt(0)->SetFloat(1000, GENMAT_DENSITY);  // no upkeep by itself
    b.Run()->SetSelfWeightBlocked(true);
    EXPECT_EQ(b.Run()->RegenerateSelfWeight(), 0);
    EXPECT_EQ(b.Run()->UpdateSelfWeightForMember(b.Span(0)), 0);
    EXPECT_NEAR(load(), 0.9, 1e-6);
    b.Run()->SetSelfWeightBlocked(false);
    EXPECT_EQ(b.Run()->RegenerateSelfWeight(), 1);
    EXPECT_NEAR(load(), 1.8, 1e-6);

    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    EXPECT_NEAR(b.LoadCaseReaction(0, sw).force, 1.8 * L / 2, 1e-3);
    EXPECT_NEAR(b.LoadCaseReaction(1, sw).force, 1.8 * L / 2, 1e-3);
}

// ---- pattern loading against one load case per span ----
// A combination that takes a variable case span by span and nothing else holds, at every record,
// the sum over the spans of each span's part of the case, each part by the entry's factors and
// the sign of its own leading value, in span order. A second document that has one real load case
// per span (the case's loads on that span, copied as the pattern copies them) and a combination
// with one variable entry per span, in span order, gives exactly those sums: the two must agree in
// every bit, at every section, node reaction and node rotation, in the extremes and in the
// deflections of a serviceability combination, after a first calculation and a recalculation.
struct PatternLayout {
    const char* name;
    int spans;
    std::function<void(BeamModel&)> supports;
    std::function<void(BeamModel&, int)> loads;  // of the variable case
};

std::vector<PatternLayout> PatternLayouts() {
    return {
        {"three free spans, uniform and point loads", 3, [](BeamModel&) {},
         [](BeamModel& b, int v) {
             b.AddUniform(v, 0, q);
             b.AddPoint(v, 1, 2000, PkN);
             b.AddUniform(v, 2, 0.5 * q);
             b.AddPoint(v, 2, 4500, -0.5 * PkN);
         }},
        {"cantilevers at both ends", 4,
         [](BeamModel& b) {
             b.SetSupport(0, Support::Cantilever);
             b.SetSupport(4, Support::Cantilever);
         },
         [](BeamModel& b, int v) {
             b.AddPoint(v, 0, 500, PkN);
             b.AddMoment(v, 1, 2500, 20.0);
             b.AddTrapezoid(v, 2, 1000, 4000, 2.0, 8.0);
             b.AddUniform(v, 3, q);
         }},
        {"fixed ends, a spring, a trapezoid over two spans and an empty span", 5,
         [](BeamModel& b) {
             b.SetSupport(0, Support::Fixed);
             b.SetSupport(5, Support::Fixed);
             b.SetSupport(2, Support::Spring, 5e9);
         },
         [](BeamModel& b, int v) {
             b.AddTrapezoid(v, 0, 3000, 5000, 4.0, 12.0);
             b.AddMoment(v, 3, 1000, -15.0);
             b.AddPoint(v, 4, 3000, PkN);
             b.AddUniform(v, 4, 0.25 * q);
         }},
    };
}

// Every float column 1..count of a record (empty when there is none).
// The values of a node's displacement record of a combination, in column order.
std::vector<float> NodeColumns(CVxRecord* record) {
    std::vector<float> values;
    for (int c = KNUTKFORSKY_RMAX_R; record != nullptr && c <= KNUTKFORSKY_SMIN_R; ++c)
        values.push_back(record->GetFloat(c));
    return values;
}

// The rotations of a node under a combination (its 8 float columns).
std::vector<float> NodeRotation(BeamModel& m, int node, int combination) {
    return NodeColumns(FindLinked(m.Node(node)->GetList(kListDisplacementCombination),
                                  m.Combination(combination)));
}

void ExpectSameCombination(BeamModel& a, int ca, BeamModel& b, int cb, bool deflections) {
    ASSERT_EQ(a.SpanCount(), b.SpanCount());
    int compared = 0;
    for (int span = 0; span < a.SpanCount(); ++span) {
        const std::vector<BeamModel::Station> sa = a.Stations(span, 0);
        const std::vector<BeamModel::Station> sb = b.Stations(span, 0);
        ASSERT_EQ(sa.size(), sb.size()) << "span " << span;
        for (std::size_t i = 0; i < sa.size(); ++i) {
            ASSERT_EQ(sa[i].x, sb[i].x) << "span " << span;
            const int st = static_cast<int>(i);
            EXPECT_EQ(a.SectionCombination(span, st, ca), b.SectionCombination(span, st, cb))
                << "span " << span << " station " << i;
            for (int kind = 0; kind < 2; ++kind)
                EXPECT_EQ(a.SectionExtreme(span, st, kind), b.SectionExtreme(span, st, kind))
                    << "span " << span << " station " << i << " extreme " << kind;
            ++compared;
        }
        EXPECT_EQ(a.SpanForces(span, ca), b.SpanForces(span, cb)) << "span " << span;
        if (deflections) {
            for (int state = 0; state < 2; ++state) {
                const auto wa = a.CombinationDeflections(span, ca, state);
                const auto wb = b.CombinationDeflections(span, cb, state);
                ASSERT_EQ(wa.size(), wb.size());
                for (std::size_t i = 0; i < wa.size(); ++i)
                    EXPECT_EQ(wa[i].w, wb[i].w) << "span " << span << " station " << i;
            }
            EXPECT_EQ(a.SpanDeflections(span, ca), b.SpanDeflections(span, cb)) << span;
        }
    }
    for (int node = 0; node < a.NodeCount(); ++node) {
        EXPECT_EQ(a.ReactionCombination(node, ca), b.ReactionCombination(node, cb)) << node;
        for (int kind = 0; kind < 2; ++kind)
            EXPECT_EQ(a.ReactionExtreme(node, kind), b.ReactionExtreme(node, kind)) << node;
        const std::vector<float> ra = NodeRotation(a, node, ca);
        EXPECT_EQ(ra.size(), 8u) << node;
        EXPECT_EQ(ra, NodeRotation(b, node, cb)) << node;
    }
    EXPECT_GT(compared, 3 * a.SpanCount());
}

TEST_F(AnalysisTest, PatternLoadingEqualsOneLoadCasePerSpan) {
    for (const PatternLayout& layout : PatternLayouts()) {
        SCOPED_TRACE(layout.name);
        // The span-by-span document: the case, an ultimate and a characteristic combination
        // that take it span by span (one with psi and a favourable factor).
        Beam spanwise(layout.spans);
        BeamModel& a = spanwise.b;
        layout.supports(a);
        const int va = a.AddLoadCase("Q", 3);
        layout.loads(a, va);
        const int ultimate = a.AddCombination("feltvis", 0);
        a.AddEntry(ultimate, va, 1.5f, 2, 0.0f, 1.0f);
        const int characteristic = a.AddCombination("feltvis bruks", 1);
        a.AddEntry(characteristic, va, 1.0f, 2, 0.0f, 0.7f);

        // The reference: the same beam and case, and one case per span holding the case's loads
        // on it; combinations with one variable entry per span.
        Beam perSpan(layout.spans);
        BeamModel& b = perSpan.b;
        layout.supports(b);
        const int vb = b.AddLoadCase("Q", 3);
        layout.loads(b, vb);
        const int ultimateB = b.AddCombination("felt for felt", 0);
        const int characteristicB = b.AddCombination("felt for felt bruks", 1);
        for (int span = 0; span < layout.spans; ++span) {
            const int part = b.AddLoadCase("Q" + std::to_string(span + 1), 3);
            b.LoadCase(vb)->CopyLoadsOnMember(b.Span(span), b.LoadCase(part));
            b.AddEntry(ultimateB, part, 1.5f, 1, 0.0f, 1.0f);
            b.AddEntry(characteristicB, part, 1.0f, 1, 0.0f, 0.7f);
        }
        for (const char* when : {"first calculation", "recalculation"}) {
            SCOPED_TRACE(when);
            ASSERT_EQ(a.Calculate(), kResultStatics | kResultDeflections);
            ASSERT_EQ(b.Calculate(), kResultStatics | kResultDeflections);
            ExpectSameCombination(a, ultimate, b, ultimateB, false);
            ExpectSameCombination(a, characteristic, b, characteristicB, true);
            EXPECT_EQ(a.Run()->PatternCases()->GetCount(), 0);
            EXPECT_EQ(a.Run()->PatternCombinations()->GetCount(), 0);
        }
        // Not all zero: the comparison compared loaded results.
        double largest = 0;
        for (int span = 0; span < layout.spans; ++span)
            largest = std::max(largest, std::abs(a.SectionCombination(span, 1, ultimate)[5]));
        EXPECT_GT(largest, 1.0);
    }
}

// Watches a run's pattern loading at every value write: while a pattern combination and the
// temporary case exist, every section point keeps the pattern's values beside its lists and
// holds no record of either.
class WatchPatterns : public CVxCalculationProgress {
public:
    // Cancels the run at the watched write `cancelAt` (never for 0).
    WatchPatterns(CStatBjelkVxRec* run, int cancelAt) : m_run(run), m_cancelAt(cancelAt) {}
    void PumpOneMessage() override {
        CVxRecordList* patterns = m_run->PatternCombinations();
        CVxRecordList* cases = m_run->PatternCases();
        if (patterns->GetCount() == 0 || cases->GetCount() == 0) return;
        // Not while the case or pattern is still on its way to the section points (the last
        // one is reached last).
        CVxTverrElem* last = nullptr;
        ForEachSection([&](CVxTverrElem* s) { last = s; });
        if (!last->KeepsBeside(cases->GetHead()) ||
            !last->KeepsBeside(patterns->GetAt(patterns->GetCount() - 1)))
            return;
        if (++watched == m_cancelAt) CalculationCancelled = true;
        ForEachSection([&](CVxTverrElem* s) {
            ForEachRecord(patterns, [&](CVxRecord* p) {
                seen.insert(p);
                if (s->PatternValues(p) == nullptr ||
                    FindLinked(s->GetList(kListSectionCombination), p) != nullptr)
                    ++wrong;
            });
            ForEachRecord(cases, [&](CVxRecord* c) {
                seen.insert(c);
                if (!s->KeepsBeside(c) ||
                    FindLinked(s->GetList(kListSectionLoadCase), c) != nullptr)
                    ++wrong;
            });
        });
    }
    template <class F>
    void ForEachSection(F f) {
        ForEachRecord(m_run->Members(), [&](CVxRecord* m) {
            ForEachRecord(static_cast<CStavVxElem*>(m)->GetList(kListSectionPoints),
                          [&](CVxRecord* r) { f(static_cast<CVxTverrElem*>(r)); });
        });
    }
    int watched = 0;
    int wrong = 0;
    std::set<const CVxRecord*> seen;

private:
    CStatBjelkVxRec* m_run;
    int m_cancelAt;
};

// The beam's own section records take a pattern loading without records of its temporary case
// and pattern combination (the results are compared with one case per span above): the section
// points keep the pattern's values beside their lists while it is made and used, and nothing
// once the run has removed the two. So for a second run, and for one cancelled on the way.
TEST_F(AnalysisTest, SectionPointsKeepAPatternBesideTheirListsWhileTheRunUsesIt) {
    Beam beam(3);
    BeamModel& b = beam.b;
    const int v = b.AddLoadCase("Q", 3);
    b.AddUniform(v, 0, q);
    b.AddPoint(v, 1, 2000, PkN);
    const int c = b.AddCombination("feltvis", 0);
    b.AddEntry(c, v, 1.5f, 2, 0.0f, 1.0f);
    std::vector<double> reference;
    for (int cancelAt : {0, 0, 5}) {
        SCOPED_TRACE(cancelAt);
        WatchPatterns watch(b.Run(), cancelAt);
        SetCalculationProgress(&watch);
        bool cancelled = false;
        try {
            b.Run()->RunStatics();
        } catch (const CUserException&) {
            cancelled = true;
        }
        SetCalculationProgress(nullptr);
        EXPECT_EQ(cancelled, cancelAt > 0);
        EXPECT_GT(watch.watched, 0);
        EXPECT_EQ(watch.wrong, 0);
        EXPECT_EQ(watch.seen.size(), 2u);
        int stations = 0;
        watch.ForEachSection([&](CVxTverrElem* s) {
            ++stations;
            for (const CVxRecord* r : watch.seen) EXPECT_FALSE(s->KeepsBeside(r));
        });
        EXPECT_GT(stations, 9);
        if (reference.empty()) reference = b.SectionCombination(1, 3, c);
    }
    // The next run gives the uncancelled results.
    ASSERT_EQ(b.Run()->RunStatics(), 1);
    EXPECT_EQ(b.SectionCombination(1, 3, c), reference);
    EXPECT_LT(reference[5], -1.0);
}

// Two spans with three load cases (G on both, Q1 a point load in the first, Q2 in the second) and
// two combinations whose entries are out of the load cases' order, one variable case twice.
struct TwoCombinations {
    int first, second;
};
TwoCombinations BuildTwoCombinations(BeamModel& b) {
    b.SetMaterial(E, 0);
    b.SetSectionValues(0, 1000, I);
    b.AddSpan(L);
    b.AddSpan(L);
    const int g = b.AddLoadCase("G", 1);
    const int q1 = b.AddLoadCase("Q1", 3);
    const int q2 = b.AddLoadCase("Q2", 3);
    b.AddUniform(g, 0, q);
    b.AddUniform(g, 1, q);
    b.AddPoint(q1, 0, L / 3, PkN);
    b.AddUniform(q2, 1, 2 * q);
    const int first = b.AddCombination("ULS", 0);
    b.AddEntry(first, q2, 1.5f, 1, 0.0f, 0.7f);
    b.AddEntry(first, g, 1.35f, 0);
    b.AddEntry(first, q1, 1.5f, 1, 0.0f, 1.0f);
    const int second = b.AddCombination("SLS", 1);
    b.AddEntry(second, q1, 1.0f, 1, 0.0f, 1.0f);
    b.AddEntry(second, g, 1.0f, 0);
    b.AddEntry(second, q1, 1.0f, 1, 0.0f, 0.5f);
    return {first, second};
}

// A section point takes every combination with its load-case records found once, at the places
// the load cases have in the run. A place that is wrong (another case's record, past the end,
// unknown) must cost only the search: the records come out as the calculation made them.
TEST_F(AnalysisTest, ASectionPointSuperposesEveryCombinationWhateverPlaceItsEntriesHint) {
    BeamModel b;
    const auto [first, second] = BuildTwoCombinations(b);
    ASSERT_EQ(b.Calculate(), kResultStatics | kResultDeflections);
    const int station = 3;
    const std::vector<double> expectedFirst = b.SectionCombination(1, station, first);
    const std::vector<double> expectedSecond = b.SectionCombination(1, station, second);
    double largest = 0;  // loaded: the comparison below compares values
    for (double v : expectedFirst) largest = std::max(largest, std::abs(v));
    ASSERT_GT(largest, 1.0);

    CVxTverrElem* point = b.Span(1)->GetSection(station);
    ASSERT_NE(point, nullptr);
    std::vector<CombinationEntryRef> entriesFirst = b.Combination(first)->GetEntryRefs();
    std::vector<CombinationEntryRef> entriesSecond = b.Combination(second)->GetEntryRefs();
    ASSERT_EQ(entriesFirst.at(0).loadCaseIndex, 2);  // the hint: Q2 is the third load case
    ASSERT_EQ(entriesSecond.at(1).loadCaseIndex, 0);
    const struct {
        const char* name;
        int (*hint)(int right);
    } hints[] = {{"right", [](int i) { return i; }},
                 {"another case's", [](int i) { return (i + 1) % 3; }},
                 {"past the end", [](int i) { return i + 50; }},
                 {"unknown", [](int) { return -1; }}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.name);
        std::vector<CombinationEntryRef> a = entriesFirst, s = entriesSecond;
        for (auto* refs : {&a, &s})
            for (CombinationEntryRef& e : *refs) e.loadCaseIndex = h.hint(e.loadCaseIndex);
        const CombinationEntriesOf both[] = {{b.Combination(first), a}, {b.Combination(second), s}};
        point->GetCombinationResult(nullptr, b.Combination(first), -1)->ResetIf(1);
        point->GetCombinationResult(nullptr, b.Combination(second), -1)->ResetIf(1);
        ASSERT_EQ(point->SuperposeCombinations(both, 0), 1);
        EXPECT_EQ(b.SectionCombination(1, station, first), expectedFirst);
        EXPECT_EQ(b.SectionCombination(1, station, second), expectedSecond);
    }
}

// A node takes one combination's entries each where its lists found the last, and must come out
// as the calculation made it, which took every combination at once: its displacement and its
// reaction, for entries in any order, a case taken twice; a combination the node keeps no records
// of (another beam's) is refused.
TEST_F(AnalysisTest, ANodeSuperposesOneCombinationAsTheCalculationDid) {
    BeamModel b;
    const auto [first, second] = BuildTwoCombinations(b);
    ASSERT_EQ(b.Calculate(), kResultStatics | kResultDeflections);
    CKnuteOpplKBElem* node = b.Node(1);
    ASSERT_NE(node, nullptr);
    const auto displacement = [&](int c) {
        CVxRecord* r = FindLinked(node->GetList(kListDisplacementCombination), b.Combination(c));
        return r != nullptr ? r->GetDouble(KNUTKFORSKY_RMAX_R) : -1.0;
    };
    for (int c : {first, second}) {
        SCOPED_TRACE(c);
        const std::vector<double> reaction = b.ReactionCombination(1, c);
        const double rotation = displacement(c);
        ASSERT_GT(std::abs(reaction.at(2)), 1.0);  // loaded: the comparison compares values
        const std::vector<CombinationEntryRef> entries = b.Combination(c)->GetEntryRefs();
        ASSERT_EQ(node->GetCombinationResult(b.Combination(c), -1), 1);  // reset
        ASSERT_EQ(b.ReactionCombination(1, c).at(2), 0.0);
        ASSERT_EQ(node->SuperposeEntries(b.Combination(c), entries, 0), 1);
        EXPECT_EQ(b.ReactionCombination(1, c), reaction);
        EXPECT_EQ(displacement(c), rotation);
    }
    // The combination of another beam has no records at the node.
    BeamModel other;
    const int og = other.AddLoadCase("G", 1);
    const int oc = other.AddCombination("ULS", 0);
    other.AddEntry(oc, og, 1.35f, 0);
    CKombKBRec* foreign = other.Combination(oc);
    EXPECT_EQ(node->SuperposeEntries(foreign, foreign->GetEntryRefs(), 0), 0);
}

// One run solves the span-by-span entries of several combinations: a later combination takes the
// pattern combinations an earlier one left (two at once, in another order, with other factors).
// Each combination must give exactly what it gives as the only combination of its document, where
// every pattern is new.
TEST_F(AnalysisTest, PatternsTakenAgainByLaterCombinationsGiveTheirOwnValues) {
    const auto build = [](BeamModel& b, int& qCase, int& wCase) {
        b.SetSupport(0, Support::Fixed);
        b.SetSupport(2, Support::Spring, 5e9);
        qCase = b.AddLoadCase("Q", 3);
        wCase = b.AddLoadCase("W", 11);
        b.AddUniform(qCase, 0, q);
        b.AddPoint(qCase, 1, 1500, PkN);
        b.AddUniform(qCase, 2, 0.5 * q);
        b.AddTrapezoid(wCase, 0, 1000, 3000, 2.0, 6.0);
        b.AddUniform(wCase, 2, 2 * q);
    };
    struct Entry {
        bool w;  // the case W, else Q
        float gamma, psi;
    };
    struct Combination {
        int type;
        std::vector<Entry> entries;
    };
    const std::vector<Combination> combinations = {
        {0, {{false, 1.5f, 1.0f}, {true, 1.5f, 0.6f}}},
        {1, {{true, 1.0f, 0.7f}}},
        {0, {{true, 1.5f, 1.0f}, {false, 1.5f, 0.7f}}},
    };
    const auto add = [](BeamModel& b, const Combination& c, int qCase, int wCase) {
        const int made = b.AddCombination("feltvis", c.type);
        for (const Entry& e : c.entries)
            b.AddEntry(made, e.w ? wCase : qCase, e.gamma, 2, 0, e.psi);
        return made;
    };
    Beam together(3);
    int qCase = 0, wCase = 0;
    build(together.b, qCase, wCase);
    std::vector<int> made;
    for (const Combination& c : combinations) made.push_back(add(together.b, c, qCase, wCase));

    for (const char* when : {"first calculation", "recalculation"}) {
        SCOPED_TRACE(when);
        ASSERT_EQ(together.b.Calculate() & kResultStatics, kResultStatics);
        EXPECT_EQ(together.b.Run()->PatternCombinations()->GetCount(), 0);
        EXPECT_EQ(together.b.Run()->PatternCases()->GetCount(), 0);
        for (std::size_t i = 0; i < combinations.size(); ++i) {
            SCOPED_TRACE(i);
            Beam alone(3);
            int qa = 0, wa = 0;
            build(alone.b, qa, wa);
            const int only = add(alone.b, combinations[i], qa, wa);
            ASSERT_EQ(alone.b.Calculate() & kResultStatics, kResultStatics);
            BeamModel& a = together.b;
            BeamModel& b = alone.b;
            int loaded = 0;
            for (int span = 0; span < 3; ++span) {
                const int stations = static_cast<int>(a.Stations(span, 0).size());
                for (int st = 0; st < stations; ++st) {
                    const std::vector<double> va = a.SectionCombination(span, st, made[i]);
                    EXPECT_EQ(va, b.SectionCombination(span, st, only)) << span << " " << st;
                    if (std::abs(va.at(5)) > 1e-3) ++loaded;
                }
            }
            for (int node = 0; node < a.NodeCount(); ++node) {
                EXPECT_EQ(a.ReactionCombination(node, made[i]), b.ReactionCombination(node, only))
                    << node;
                EXPECT_EQ(NodeRotation(a, node, made[i]), NodeRotation(b, node, only)) << node;
            }
            EXPECT_GT(loaded, 3);  // the comparison compared loaded results
        }
    }
}

// ---- pattern loading on a long beam ----
// A span's part of a pattern falls off by about a quarter per span away from the loaded span; the
// pattern leaves out the members where every value of the part lies below the double-precision
// resolution of the part's largest. On a beam longer than that reach the pattern's values must
// still equal the full superposition of one real case per span to single precision.

// Every value of b within single precision of a's: a few float units of the value, and where a
// value is near zero nothing beyond 2^-40 of the largest value of the table (a table holds values
// of one kind: section forces, support forces or rotations).
void ExpectWithinSinglePrecision(const std::vector<std::vector<double>>& a,
                                 const std::vector<std::vector<double>>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    double scale = 0;
    for (const std::vector<double>& row : b)
        for (double v : row) scale = std::max(scale, std::abs(v));
    int compared = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), b[i].size()) << what << " " << i;
        for (std::size_t c = 0; c < a[i].size(); ++c) {
            const double tolerance = std::ldexp(std::abs(b[i][c]), -21) + std::ldexp(scale, -40);
            EXPECT_LE(std::abs(a[i][c] - b[i][c]), tolerance)
                << what << " " << i << " column " << c << ": " << a[i][c] << " " << b[i][c];
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << what;
    EXPECT_GT(scale, 0) << what;
}

// A combination that takes cases span by span more than once, with others between: a case's
// pattern is made by its first entry and serves its later ones, while the patterns of the cases
// between come and go. The combination holds each pattern as often as its case is asked for.
TEST_F(AnalysisTest, ACaseTakenAgainSpanBySpanKeepsItsPatternBetween) {
    const auto build = [](BeamModel& b, int(&cases)[3]) {
        b.SetSupport(0, Support::Fixed);
        b.SetSupport(2, Support::Spring, 5e9);
        cases[0] = b.AddLoadCase("W", 11);
        cases[1] = b.AddLoadCase("Q", 3);
        cases[2] = b.AddLoadCase("R", 10);
        b.AddTrapezoid(cases[0], 0, 1000, 3000, 2.0, 6.0);
        b.AddUniform(cases[0], 2, 2 * q);
        b.AddUniform(cases[1], 0, q);
        b.AddPoint(cases[1], 1, 1500, PkN);
        b.AddUniform(cases[2], 1, 0.5 * q);
        b.AddPoint(cases[2], 2, 2500, PkN);
    };
    struct Entry {
        int c;
        float gamma, psi;
    };
    // W, Q, W, R, Q: the later W and Q take the patterns their first entries made.
    const Entry entries[] = {
        {0, 1.5f, 0.6f}, {1, 1.5f, 1.0f}, {0, 1.0f, 0.3f}, {2, 1.5f, 0.7f}, {1, 1.2f, 0.5f}};
    const Entry first[] = {entries[0], entries[1], entries[3]};
    const double times[] = {2, 2, 1};

    Beam together(3);
    int cases[3];
    build(together.b, cases);
    const int mixed = together.b.AddCombination("feltvis", 0);
    for (const Entry& e : entries) together.b.AddEntry(mixed, cases[e.c], e.gamma, 2, 0, e.psi);
    Beam alone(3);
    int own[3];
    build(alone.b, own);
    int single[3];
    for (int c = 0; c < 3; ++c) {
        single[c] = alone.b.AddCombination("feltvis", 0);
        alone.b.AddEntry(single[c], own[c], first[c].gamma, 2, 0, first[c].psi);
    }
    ASSERT_EQ(alone.b.Calculate() & kResultStatics, kResultStatics);

    const auto sum = [&](const auto& of) {
        std::vector<double> total;
        for (int c = 0; c < 3; ++c) {
            const std::vector<double> v = of(single[c]);
            total.resize(v.size(), 0.0);
            for (std::size_t i = 0; i < v.size(); ++i) total[i] += times[c] * v[i];
        }
        return total;
    };
    for (const char* when : {"first calculation", "recalculation"}) {
        SCOPED_TRACE(when);
        ASSERT_EQ(together.b.Calculate() & kResultStatics, kResultStatics);
        EXPECT_EQ(together.b.Run()->PatternCombinations()->GetCount(), 0);
        std::vector<std::vector<double>> got, expected;
        for (int span = 0; span < 3; ++span) {
            const int stations = static_cast<int>(together.b.Stations(span, 0).size());
            ASSERT_EQ(stations, static_cast<int>(alone.b.Stations(span, 0).size()));
            for (int st = 0; st < stations; ++st) {
                got.push_back(together.b.SectionCombination(span, st, mixed));
                expected.push_back(
                    sum([&](int c) { return alone.b.SectionCombination(span, st, c); }));
            }
        }
        for (int node = 0; node < together.b.NodeCount(); ++node) {
            got.push_back(together.b.ReactionCombination(node, mixed));
            expected.push_back(sum([&](int c) { return alone.b.ReactionCombination(node, c); }));
        }
        // Five patterns of single-precision values added in another order: a few float units.
        double scale = 0;
        for (const std::vector<double>& row : expected)
            for (double v : row) scale = std::max(scale, std::abs(v));
        ASSERT_GT(scale, 1.0);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].size(), expected[i].size()) << i;
            for (std::size_t c = 0; c < got[i].size(); ++c)
                EXPECT_NEAR(got[i][c], expected[i][c],
                            std::ldexp(std::abs(expected[i][c]), -19) + std::ldexp(scale, -30))
                    << i << " column " << c;
        }
    }
}

TEST_F(AnalysisTest, LongBeamPatternEqualsFullSuperpositionToSinglePrecision) {
    constexpr int kSpans = 48;
    const auto supports = [](BeamModel& b) {
        b.SetSupport(0, Support::Fixed);
        b.SetSupport(kSpans / 2, Support::Spring, 5e9);
        b.SetSupport(kSpans, Support::Cantilever);
    };
    // Case "Q" loads every span (a trapezoid runs over two spans); case "S" only the first two,
    // so far down the beam its parts are all that reach a station.
    const auto loadsQ = [](BeamModel& b, int v) {
        for (int s = 0; s < kSpans; ++s) {
            switch (s % 4) {
                case 0:
                    b.AddUniform(v, s, q * (1 + 0.1 * (s % 7)));
                    break;
                case 1:
                    b.AddPoint(v, s, 1500, PkN);
                    break;
                case 2:
                    b.AddMoment(v, s, 2000, 15.0);
                    break;
                default:  // over two spans, but not past the beam's end
                    if (s + 1 < kSpans) b.AddTrapezoid(v, s, 3000, 4000, 2.0, 8.0);
                    break;
            }
        }
    };
    const auto loadsS = [](BeamModel& b, int v) {
        b.AddUniform(v, 0, q);
        b.AddPoint(v, 1, 2500, PkN);
    };

    Beam spanwise(kSpans);
    BeamModel& a = spanwise.b;
    supports(a);
    Beam perSpan(kSpans);
    BeamModel& b = perSpan.b;
    supports(b);
    std::vector<std::pair<int, int>> combinations;  // (a's, b's)
    for (const auto& [name, loads] :
         {std::pair<const char*, std::function<void(BeamModel&, int)>>{"Q", loadsQ},
          std::pair<const char*, std::function<void(BeamModel&, int)>>{"S", loadsS}}) {
        const int va = a.AddLoadCase(name, 3);
        loads(a, va);
        const int ca = a.AddCombination(std::string("feltvis ") + name, 0);
        a.AddEntry(ca, va, 1.5f, 2, 0.0f, 1.0f);
        const int vb = b.AddLoadCase(name, 3);
        loads(b, vb);
        const int cb = b.AddCombination(std::string("felt for felt ") + name, 0);
        for (int span = 0; span < kSpans; ++span) {
            const int part = b.AddLoadCase(name + std::to_string(span + 1), 3);
            b.LoadCase(vb)->CopyLoadsOnMember(b.Span(span), b.LoadCase(part));
            b.AddEntry(cb, part, 1.5f, 1, 0.0f, 1.0f);
        }
        combinations.emplace_back(ca, cb);
    }
    ASSERT_EQ(a.Calculate() & kResultStatics, kResultStatics);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);

    for (const auto& [ca, cb] : combinations) {
        std::vector<std::vector<double>> sa, sb, ra, rb, ta, tb;
        for (int span = 0; span < kSpans; ++span) {
            const int stations = static_cast<int>(a.Stations(span, 0).size());
            ASSERT_EQ(stations, static_cast<int>(b.Stations(span, 0).size()));
            for (int st = 0; st < stations; ++st) {
                sa.push_back(a.SectionCombination(span, st, ca));
                sb.push_back(b.SectionCombination(span, st, cb));
            }
        }
        for (int node = 0; node < a.NodeCount(); ++node) {
            ra.push_back(a.ReactionCombination(node, ca));
            rb.push_back(b.ReactionCombination(node, cb));
            const auto rotation = [](BeamModel& m, int n, int c) {
                const std::vector<float> f = NodeRotation(m, n, c);
                return std::vector<double>(f.begin(), f.end());
            };
            ta.push_back(rotation(a, node, ca));
            tb.push_back(rotation(b, node, cb));
        }
        ExpectWithinSinglePrecision(sa, sb, "sections");
        ExpectWithinSinglePrecision(ra, rb, "support forces");
        ExpectWithinSinglePrecision(ta, tb, "rotations");
    }
    // The extremes take both combinations.
    std::vector<std::vector<double>> ea, eb;
    for (int span = 0; span < kSpans; ++span)
        for (int st = 0; st < static_cast<int>(a.Stations(span, 0).size()); ++st)
            for (int kind = 0; kind < 2; ++kind) {
                ea.push_back(a.SectionExtreme(span, st, kind));
                eb.push_back(b.SectionExtreme(span, st, kind));
            }
    ExpectWithinSinglePrecision(ea, eb, "extremes");

    // The reach was cut: far down the beam the parts of "S" are left out of the pattern, where
    // the full superposition still holds their (vanishing) sum.
    const int far = kSpans / 2 + 10;
    const std::vector<double> cut = a.SectionCombination(far, 1, combinations[1].first);
    const std::vector<double> full = b.SectionCombination(far, 1, combinations[1].second);
    EXPECT_EQ(cut.at(5), 0.0);
    EXPECT_NE(full.at(5), 0.0);
    EXPECT_LT(std::abs(full.at(5)),
              1e-12 * std::abs(b.SectionCombination(0, 1, combinations[1].second).at(5)));
}

// A support that takes no moment takes none in a load case, exactly: the end moments of its two
// spans cancel in single precision. A span-by-span combination leaves it none either, also where
// a span's part is solved only as far as it reaches and that reach ends at the support: the
// member beyond adds its end forces there as in a solve of the whole beam. Else the last bits of
// the inside member's end moment (1e-16 kNm) would be the smallest moment at the support, and its
// reaction extreme would take its other columns from the span-by-span combination instead of the
// first combination of the kind, as every other combination ties at 0.
TEST_F(AnalysisTest, APatternLeavesNoMomentAtASupportThatTakesNone) {
    constexpr int kSpans = 30;
    BeamModel b;
    b.SetMaterial(11000, 420);
    b.SetSectionValues(0, 115 * 405, 115.0 * 405 * 405 * 405 / 12);
    for (int s = 0; s < kSpans; ++s) b.AddSpan(4000 + 200 * (s % 3));
    b.SetSupport(0, Support::Fixed);
    b.SetSupport(kSpans, Support::Cantilever);
    b.SetSupport(kSpans / 2, Support::Spring, 5e9);
    const int g = b.AddLoadCase("G", 1);
    const int v = b.AddLoadCase("Q", 10, true);
    for (int s = 0; s < kSpans; ++s) {
        for (int c : {g, v}) {
            switch ((c + s) % 4) {
                case 0:
                    b.AddUniform(c, s, 1.0 + c);
                    break;
                case 1:
                    b.AddPoint(c, s, 1500, 5.0 + c);
                    break;
                case 2:
                    b.AddMoment(c, s, 2000, 2.0);
                    break;
                default:
                    b.AddTrapezoid(c, s, 500, 2500, 1.0, 3.0);
                    break;
            }
        }
    }
    b.GenerateCombinations();
    const int pattern = b.AddCombination("Feltvis", 0);
    b.AddEntry(pattern, g, 1.2f, 0);
    b.AddEntry(pattern, v, 1.5f, 2, 0.0f, 1.0f);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);

    // The first combination each extreme takes (0 ultimate, 1 serviceability).
    int first[2] = {-1, -1};
    for (int c = 0; c < b.CombinationCount(); ++c) {
        const int type = b.Combination(c)->GetInt(KOMB_TYPE);
        const int kind = type == 0 || type == 8 ? 0 : type >= 1 && type <= 3 ? 1 : -1;
        if (kind >= 0 && first[kind] < 0) first[kind] = c;
    }
    ASSERT_GE(first[0], 0);
    ASSERT_GE(first[1], 0);
    ASSERT_NE(first[0], pattern);
    // Columns of a support-force record that hold the node moment or its shares.
    const int momentColumns[] = {1, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20};
    int supports = 0;
    // Not the last support: the cantilever beyond it takes no rotation, and a solve leaves the
    // span before it the last bits of its end moment there, in a case as in a part.
    for (int node = 1; node < kSpans - 1; ++node) {
        if (b.LoadCaseReaction(node, g).moment != 0 || b.LoadCaseReaction(node, v).moment != 0)
            continue;
        ++supports;
        const std::vector<double> row = b.ReactionCombination(node, pattern);
        ASSERT_EQ(row.size(), 21u);
        for (int c : momentColumns) EXPECT_EQ(row[c], 0.0) << "node " << node << " column " << c;
        // Every combination's smallest moment there is 0: the first one taken stays.
        for (int kind = 0; kind < 2; ++kind) {
            const std::vector<double> extreme = b.ReactionExtreme(node, kind);
            const std::vector<double> taken = b.ReactionCombination(node, first[kind]);
            for (int c = 6; c <= 10; ++c)
                EXPECT_EQ(extreme.at(c), taken.at(c))
                    << "node " << node << " extreme " << kind << " column " << c;
        }
    }
    EXPECT_GT(supports, kSpans / 2);
}

}  // namespace
