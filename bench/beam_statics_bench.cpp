// How long the statics of a continuous beam take: 10 spans, 20 load cases with uniform, point,
// moment and trapezoidal loads, the generated combinations and two hand-made combinations that
// take variable cases span by span (pattern loading). Prints the time of one calculation as the
// document's calculate command runs it (with the deflection pass) and of 1000 of them, and the
// same for the statics run alone.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_sandbox.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "statics/BeamModel.h"
#include "statics/StatBjelkVxRec.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kSpans = 10;
constexpr int kLoadCases = 20;
int kRounds = 1000;  // or the first argument

void Build(BeamModel& b) {
    b.SetMaterial(11000, 420);
    b.SetSectionValues(0, 115 * 405, 115.0 * 405 * 405 * 405 / 12);
    for (int s = 0; s < kSpans; ++s) b.AddSpan(4000 + 200 * (s % 3));
    b.SetSupport(0, Support::Fixed);
    b.SetSupport(kSpans, Support::Cantilever);
    b.SetSupport(kSpans / 2, Support::Spring, 5e9);
    // One permanent case (category 1) and variable cases of imposed load, snow and wind.
    const int categories[] = {3, 10, 11, 3};
    std::vector<int> cases;
    for (int c = 0; c < kLoadCases; ++c) {
        const int category = c == 0 ? 1 : categories[c % 4];
        const int lc = b.AddLoadCase("L" + std::to_string(c + 1), category, c % 5 == 1);
        for (int s = 0; s < kSpans; ++s) {
            switch ((c + s) % 4) {
                case 0:
                    b.AddUniform(lc, s, 1.0 + c % 3);
                    break;
                case 1:
                    b.AddPoint(lc, s, 1500, 5.0 + c % 4);
                    break;
                case 2:
                    b.AddMoment(lc, s, 2000, 2.0);
                    break;
                default:
                    b.AddTrapezoid(lc, s, 500, 2500, 1.0, 3.0);
                    break;
            }
        }
        cases.push_back(lc);
    }
    b.GenerateCombinations();
    // Two combinations with span-wise variable entries.
    for (int k = 0; k < 2; ++k) {
        const int c = b.AddCombination("Feltvis " + std::to_string(k + 1), k);
        b.AddEntry(c, cases[0], 1.2f, 0);
        for (int i = 1 + k; i < kLoadCases; i += 4) b.AddEntry(c, cases[i], 1.5f, 2, 0.0f, 1.0f);
    }
}

void Report(const char* what, double first, double all) {
    std::printf("%s: one %.2f ms, %d in %.0f ms (%.3f ms each, %.4f ms per span and load case)\n",
                what, first, kRounds, all, all / kRounds, all / kRounds / (kSpans * kLoadCases));
}

void Measure() {
    BeamModel b;
    Build(b);
    std::printf("beam: %d spans, %d load cases, %d combinations\n", b.SpanCount(), kLoadCases,
                b.CombinationCount());

    auto start = Clock::now();
    int bits = b.Calculate();
    std::printf("first calculation %.1f ms\n", MillisecondsSince(start));
    const double first = MillisecondsSince(start);
    start = Clock::now();
    for (int i = 0; i < kRounds; ++i) bits &= b.Calculate();
    Report("calculation (document road)", first, MillisecondsSince(start));

    start = Clock::now();
    int ok = b.Run()->RunStatics();
    const double firstStatics = MillisecondsSince(start);
    start = Clock::now();
    for (int i = 0; i < kRounds; ++i) ok &= b.Run()->RunStatics();
    Report("statics run alone", firstStatics, MillisecondsSince(start));
    std::printf("status bits %d, statics %d\n", bits, ok);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc > 1) kRounds = std::atoi(argv[1]);
    return RunInSandbox(27, Measure);
}
