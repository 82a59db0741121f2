// How long the statics of a continuous beam take, and how that grows with the beam: N spans,
// L load cases with uniform, point, moment and trapezoidal loads, the generated combinations and
// two hand-made combinations that take variable cases span by span (pattern loading). Each
// phase is timed on its own: building the input, the first calculation (the document's
// calculate command with the deflection pass), a recalculation of the same document, and
// closing it. Each size is run once before it is measured, so that every size finds the
// allocator and the record pools as a program does after its first document (otherwise the
// largest size alone would pay the system's first touch of its memory); that first run's
// calculation is printed beside. Small beams are measured several times and the median is
// printed. Each phase gives
// its wall time and the processor time of the process (which a machine shared with other work
// disturbs less); the growth exponents are taken from the processor times.
//
//   beam_statics_bench                 10 spans, 20 load cases
//   beam_statics_bench N [L]           N spans, L load cases (peak memory of that size alone)
//   beam_statics_bench --series [L]    10, 100 and 1000 spans, with the growth exponent of each
//                                      phase from one size to the next: log(t2/t1) / log(n2/n1)
//   beam_statics_bench --results N [L] every result of the first calculation of that beam, a row
//                                      of numbers per record (the load cases' sections, end
//                                      forces, reactions and deflections, then the combinations'
//                                      and the extremes'), in full precision: two builds' rows
//                                      compared tell whether their results are the same
//   beam_statics_bench --recalculation [L]
//                                      10 and 100 spans, L load cases (20): the first calculation
//                                      and the recalculation, each the least processor time of
//                                      several runs (a shared machine only ever adds to it), and
//                                      the recalculation's share of the first calculation; and
//                                      the copy the document takes before each calculation, taken
//                                      alone of the calculated beam as the next calculation would
//                                      take it, with its share of the first calculation
//   ... --no-patterns                  without the two span-by-span combinations
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_sandbox.h"
#include "framework/data/CalculationCopy.h"
#include "framework/data/PxtDocument.h"
#include "statics/BeamModel.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the process so far, ms.
double ProcessorMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall and processor time of one phase.
struct Stopwatch {
    Clock::time_point wall = Clock::now();
    double cpu = ProcessorMilliseconds();
    void Stop(double& wallMs, double& cpuMs) const {
        wallMs = MillisecondsSince(wall);
        cpuMs = ProcessorMilliseconds() - cpu;
    }
};

bool patterns = true;  // the two span-by-span combinations, unless --no-patterns

void Build(BeamModel& b, int spans, int loadCases) {
    b.SetMaterial(11000, 420);
    b.SetSectionValues(0, 115 * 405, 115.0 * 405 * 405 * 405 / 12);
    for (int s = 0; s < spans; ++s) b.AddSpan(4000 + 200 * (s % 3));
    b.SetSupport(0, Support::Fixed);
    b.SetSupport(spans, Support::Cantilever);
    b.SetSupport(spans / 2, Support::Spring, 5e9);
    // One permanent case (category 1) and variable cases of imposed load, snow and wind.
    const int categories[] = {3, 10, 11, 3};
    std::vector<int> cases;
    for (int c = 0; c < loadCases; ++c) {
        const int category = c == 0 ? 1 : categories[c % 4];
        const int lc = b.AddLoadCase("L" + std::to_string(c + 1), category, c % 5 == 1);
        for (int s = 0; s < spans; ++s) {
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
    for (int k = 0; patterns && k < 2; ++k) {
        const int c = b.AddCombination("Feltvis " + std::to_string(k + 1), k);
        b.AddEntry(c, cases[0], 1.2f, 0);
        for (int i = 1 + k; i < loadCases; i += 4) b.AddEntry(c, cases[i], 1.5f, 2, 0.0f, 1.0f);
    }
}

enum Phase { kBuild, kFirst, kRecalculation, kCopy, kClose, kPhases };
const char* const kPhaseNames[kPhases] = {"input", "first calculation", "recalculation",
                                          "copy of the results", "closing"};

struct Figures {
    int spans = 0;
    double ms[kPhases] = {};
    double cpu[kPhases] = {};
    int combinations = 0;
    int bits = 0;
    double check = 0;  // a result of the calculation, printed so that the work cannot be skipped
    double firstRunCpu = 0;     // processor time of the first calculation of the size's first run
    std::size_t copyBytes = 0;  // the size of the copy of the calculated beam
};

Figures MeasureOnce(int spans, int loadCases) {
    Figures f;
    f.spans = spans;
    Stopwatch watch;
    auto b = std::make_unique<BeamModel>();
    Build(*b, spans, loadCases);
    watch.Stop(f.ms[kBuild], f.cpu[kBuild]);
    f.combinations = b->CombinationCount();

    watch = Stopwatch();
    f.bits = b->Calculate();
    watch.Stop(f.ms[kFirst], f.cpu[kFirst]);
    watch = Stopwatch();
    f.bits &= b->Calculate();
    watch.Stop(f.ms[kRecalculation], f.cpu[kRecalculation]);
    // The copy the next calculation begins with, of the calculated beam, alone.
    CCalculationCopy& copy = b->Document().GetCalculationCopy();
    watch = Stopwatch();
    std::vector<std::uint8_t> bytes = copy.Take(b->Document(), *b->Document().GetRunRecord());
    watch.Stop(f.ms[kCopy], f.cpu[kCopy]);
    f.copyBytes = bytes.size();
    copy.KeepRoom(std::move(bytes));
    // The ultimate extremes at the middle of the middle span and the reaction extremes of its
    // left node.
    const std::vector<double> extreme = b->SectionExtreme(spans / 2, 5, 0);
    const std::vector<double> reaction = b->ReactionExtreme(spans / 2, 0);
    // None when the calculation gave no results (a beam too short for the supports above).
    f.check = extreme.size() > 4 && reaction.size() > 1 ? extreme[1] + extreme[4] + reaction[1]
                                                        : std::numeric_limits<double>::quiet_NaN();

    watch = Stopwatch();
    b.reset();
    watch.Stop(f.ms[kClose], f.cpu[kClose]);
    return f;
}

// The median of each phase over enough repetitions for the small beams, after a first run that
// is not counted but for its first calculation.
Figures Measure(int spans, int loadCases) {
    const int repetitions = spans <= 10 ? 9 : spans <= 100 ? 3 : 1;
    const Figures firstRun = MeasureOnce(spans, loadCases);
    std::vector<Figures> runs;
    for (int i = 0; i < repetitions; ++i) runs.push_back(MeasureOnce(spans, loadCases));
    Figures median = runs.front();
    median.firstRunCpu = firstRun.cpu[kFirst];
    for (int p = 0; p < kPhases; ++p) {
        std::vector<double> ms, cpu;
        for (const Figures& r : runs) {
            ms.push_back(r.ms[p]);
            cpu.push_back(r.cpu[p]);
        }
        std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
        std::nth_element(cpu.begin(), cpu.begin() + cpu.size() / 2, cpu.end());
        median.ms[p] = ms[ms.size() / 2];
        median.cpu[p] = cpu[cpu.size() / 2];
    }
    return median;
}

// The least processor time of each phase over a number of runs, after one that is not counted.
Figures Least(int spans, int loadCases, int runs) {
    MeasureOnce(spans, loadCases);
    Figures least = MeasureOnce(spans, loadCases);
    for (int i = 1; i < runs; ++i) {
        const Figures f = MeasureOnce(spans, loadCases);
        for (int p = 0; p < kPhases; ++p) {
            least.ms[p] = std::min(least.ms[p], f.ms[p]);
            least.cpu[p] = std::min(least.cpu[p], f.cpu[p]);
        }
    }
    return least;
}

void PrintRecalculation(int loadCases) {
    for (int spans : {10, 100}) {
        const Figures f = Least(spans, loadCases, spans <= 10 ? 21 : 7);
        std::printf(
            "%3d spans, %d load cases: first calculation %8.2f ms, recalculation %8.2f ms, "
            "recalculation / first %.2f; copy alone %7.2f ms (%.1f MB), copy / first %.2f  "
            "(processor, least of the runs)\n",
            spans, loadCases, f.cpu[kFirst], f.cpu[kRecalculation],
            f.cpu[kRecalculation] / f.cpu[kFirst], f.cpu[kCopy], f.copyBytes / 1e6,
            f.cpu[kCopy] / f.cpu[kFirst]);
    }
}

void Print(const Figures& f, int loadCases) {
    std::printf("%d spans, %d load cases, %d combinations: status bits %d, result %.6g\n", f.spans,
                loadCases, f.combinations, f.bits, f.check);
    for (int p = 0; p < kPhases; ++p)
        std::printf("  %-18s %10.2f ms  (processor %10.2f ms)\n", kPhaseNames[p], f.ms[p],
                    f.cpu[p]);
    std::printf("  %-18s                (processor %10.2f ms)  in the uncounted first run\n",
                kPhaseNames[kFirst], f.firstRunCpu);
}

// One row: a tag with its indices, then the values in full precision.
void Row(const std::string& tag, const std::vector<double>& values) {
    std::printf("%s", tag.c_str());
    for (double x : values) std::printf(" %.17g", x);
    std::printf("\n");
}

std::string Tag(const char* kind, std::initializer_list<int> indices) {
    std::string tag = kind;
    for (int i : indices) tag += " " + std::to_string(i);
    return tag;
}

template <class Point>
std::vector<double> Pairs(const std::vector<Point>& points) {
    std::vector<double> values;
    for (const Point& p : points) {
        values.push_back(p.x);
        values.push_back(p.w);
    }
    return values;
}

void PrintResults(const BeamModel& b, int loadCases) {
    const int spans = b.SpanCount(), nodes = b.NodeCount(), combinations = b.CombinationCount();
    for (int lc = 0; lc < loadCases; ++lc) {
        for (int n = 0; n < nodes; ++n) {
            const BeamModel::Reaction r = b.LoadCaseReaction(n, lc);
            Row(Tag("R", {lc, n}),
                {r.moment, r.force, r.ownSpring, r.columnBelow, r.columnAbove, b.Rotation(n, lc)});
        }
        for (int s = 0; s < spans; ++s) {
            std::vector<double> stations;
            for (const BeamModel::Station& st : b.Stations(s, lc))
                stations.insert(stations.end(), {st.x, st.moment, st.shear});
            Row(Tag("S", {lc, s}), stations);
            const auto e = b.EndForces(s, lc);
            Row(Tag("E", {lc, s}), {e[0][0], e[0][1], e[0][2], e[1][0], e[1][1], e[1][2]});
            Row(Tag("D", {lc, s}), Pairs(b.LoadCaseDeflections(s, lc)));
        }
    }
    for (int c = 0; c < combinations; ++c) {
        for (int n = 0; n < nodes; ++n) Row(Tag("RC", {c, n}), b.ReactionCombination(n, c));
        for (int s = 0; s < spans; ++s) {
            const int stations = static_cast<int>(b.Stations(s, 0).size());
            for (int k = 0; k < stations; ++k)
                Row(Tag("SC", {c, s, k}), b.SectionCombination(s, k, c));
            Row(Tag("SF", {c, s}), b.SpanForces(s, c));
            Row(Tag("SD", {c, s}), b.SpanDeflections(s, c));
            for (int state = 0; state < 2; ++state)
                Row(Tag("CD", {c, s, state}), Pairs(b.CombinationDeflections(s, c, state)));
        }
    }
    for (int kind = 0; kind < 2; ++kind) {
        for (int n = 0; n < nodes; ++n) Row(Tag("RX", {kind, n}), b.ReactionExtreme(n, kind));
        for (int s = 0; s < spans; ++s) {
            const int stations = static_cast<int>(b.Stations(s, 0).size());
            for (int k = 0; k < stations; ++k)
                Row(Tag("SX", {kind, s, k}), b.SectionExtreme(s, k, kind));
        }
    }
    for (int s = 0; s < spans; ++s) Row(Tag("SDX", {s}), b.SpanDeflections(s, -1));
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc > 1 && std::strcmp(argv[argc - 1], "--no-patterns") == 0) {
        patterns = false;
        --argc;
    }
    if (argc > 2 && std::strcmp(argv[1], "--results") == 0) {
        const int spans = std::max(1, std::atoi(argv[2]));
        const int loadCases = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
        return RunInSandbox(27, [&] {
            BeamModel b;
            Build(b, spans, loadCases);
            std::printf("status bits %d\n", b.Calculate());
            PrintResults(b, loadCases);
        });
    }
    if (argc > 1 && std::strcmp(argv[1], "--recalculation") == 0) {
        const int loadCases = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
        return RunInSandbox(27, [&] { PrintRecalculation(loadCases); });
    }
    const bool series = argc > 1 && std::strcmp(argv[1], "--series") == 0;
    const int first = series ? 2 : 1;
    const int spans = !series && argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int loadCases = argc > first + (series ? 0 : 1)
                              ? std::max(1, std::atoi(argv[first + (series ? 0 : 1)]))
                              : 20;
    return RunInSandbox(27, [&] {
        if (!series) {
            Print(Measure(spans, loadCases), loadCases);
            std::printf("peak memory %.1f MiB\n", PeakMegabytes());
            return;
        }
        std::vector<Figures> sizes;
        for (int n : {10, 100, 1000}) {
            sizes.push_back(Measure(n, loadCases));
            Print(sizes.back(), loadCases);
        }
        for (std::size_t i = 1; i < sizes.size(); ++i) {
            std::printf("growth exponent %d -> %d spans:", sizes[i - 1].spans, sizes[i].spans);
            for (int p = 0; p < kPhases; ++p) {
                const double e = std::log(sizes[i].cpu[p] / sizes[i - 1].cpu[p]) /
                                 std::log(static_cast<double>(sizes[i].spans) / sizes[i - 1].spans);
                std::printf("  %s %.2f", kPhaseNames[p], e);
            }
            std::printf("  (%s of the first run %.2f)\n", kPhaseNames[kFirst],
                        std::log(sizes[i].firstRunCpu / sizes[i - 1].firstRunCpu) /
                            std::log(static_cast<double>(sizes[i].spans) / sizes[i - 1].spans));
        }
    });
}
