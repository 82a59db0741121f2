// How long the timber design of a continuous beam takes: 10 spans of C24 with a dominant imposed
// load and snow, the generated combinations, and automatic dimensioning over a sawn-timber table
// of 100 profiles, every span starting from the smallest. The sections hold only far up the
// table, so the design steps the spans and reruns the statics several times. Prints the time of
// one design (statics, checks, sizing, summaries, as the document's calculate command runs it),
// of N designs (the first argument, default 20) each from the smallest profiles again, and the
// number of statics passes of one design.
//
//   beamcalc_design_bench [N]          the design above, N designs (default 20)
//   beamcalc_design_bench --span L     one calculation of a single span of L mm (say 1e9, far
//                                      beyond the length a user may type), as the calculate
//                                      command runs it: its time, whether it was refused (the
//                                      messages shown), the span's stations and the peak memory
//   beamcalc_design_bench --cancel N   the design above with N spans (default 10) and a progress
//                                      registered: its time, its cancel checks and the longest
//                                      time between two of them (the longest a Cancel waits)
//   beamcalc_design_bench --modified N the design above with N spans (default 100) calculated
//                                      and taken as its file's content, then one input edited:
//                                      how long the document takes to answer "modified?", against
//                                      writing the whole content and comparing it with a copy of
//                                      the file's bytes
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_sandbox.h"
#include "framework/data/VxApp.h"
#include "framework/data/VxGlobals.h"
#include "platform/messagebox.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/VxDidArevezDoc.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kSpans = 10;
constexpr int kProfiles = 100;
constexpr int kC24 = 5;
int kRounds = 20;  // or the first argument

// 100 sections of rising size: heights 48 to 345 mm in steps of 3, widths 36 to 74 mm rising by
// 2 every fifth section (h x b in m).
std::vector<std::pair<double, double>> Sections() {
    std::vector<std::pair<double, double>> sections;
    for (int i = 0; i < kProfiles; ++i)
        sections.emplace_back(0.048 + 0.003 * i, 0.036 + 0.002 * (i / 5));
    return sections;
}

void Build(TimberBeamModel& b, int spans = kSpans) {
    for (int s = 0; s < spans; ++s) b.AddSpan(3600 + 300 * (s % 3));
    b.SetTimber(0, kC24, 0, 1);
    for (int s = 0; s < spans; ++s) b.SetSpanProfil(s, 0);
    const int g = b.AddTimberLoadCase("Egenlast", 1, 0);
    const int q = b.AddTimberLoadCase("Nyttelast", 2, 2, true);
    const int snow = b.AddTimberLoadCase("Snø", 10, 3);
    for (int s = 0; s < spans; ++s) {
        b.AddUniform(g, s, 1.5);
        b.AddUniform(q, s, 2.0 + 0.2 * (s % 4));
        b.AddPoint(snow, s, 1200, 3.0);
    }
    b.GenerateCombinations();
    b.SetDesign(true, true);
}

void ResetProfiles(TimberBeamModel& b) {
    for (int s = 0; s < kSpans; ++s) b.SetSpanProfil(s, 0);
}

void Measure() {
    TimberBeamModel b(Sections());
    Build(b);
    std::printf("beam: %d spans, %d combinations, table of %d profiles from %s\n", b.SpanCount(),
                b.CombinationCount(), b.Table().Count(), b.ProfilName(0).c_str());

    auto start = Clock::now();
    int bits = b.Calculate();
    const double first = MillisecondsSince(start);
    const int passes = b.StaticsPasses();
    std::string sized;
    for (int s = 0; s < kSpans; ++s) sized += (s > 0 ? " " : "") + b.ProfilName(s);
    std::printf("one design: %.1f ms, %d statics passes, status bits %d\n", first, passes, bits);
    std::printf("sections after sizing: %s\n", sized.c_str());

    start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        ResetProfiles(b);
        bits &= b.Calculate();
    }
    const double all = MillisecondsSince(start);
    std::printf("%d designs: %.0f ms (%.1f ms each, %.1f statics passes each), status bits %d\n",
                kRounds, all, all / kRounds,
                static_cast<double>(b.StaticsPasses() - passes) / kRounds, bits);
}

// The cancel checks of a calculation as the progress dialog sees them: how many, and the longest
// time between two of them (the longest a Cancel waits).
struct CancelChecks : CVxCalculationProgress {
    void PumpOneMessage() override {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        ++count;
    }
    Clock::time_point last = Clock::now();
    double longest = 0;
    long count = 0;
};

// The design of the beam above with the given number of spans (sized from the smallest profiles),
// run with a progress registered: its time, the cancel checks it made and the longest time
// between two of them.
void MeasureCancelChecks(int spans) {
    TimberBeamModel b(Sections());
    Build(b, spans);
    std::printf("beam: %d spans, %d combinations\n", b.SpanCount(), b.CombinationCount());
    CancelChecks checks;
    SetCalculationProgress(&checks);
    const auto start = Clock::now();
    checks.last = start;
    const int bits = b.Calculate();
    checks.PumpOneMessage();  // the stretch from the last check to the end
    const double ms = MillisecondsSince(start);
    SetCalculationProgress(nullptr);
    std::printf(
        "design: %.0f ms, status bits %d, %d statics passes, %ld cancel checks, longest "
        "time between two %.1f ms, peak memory %.1f MiB\n",
        ms, bits, b.StaticsPasses(), checks.count, checks.longest, PeakMegabytes());
}

// One span of the given length with the loads of a span of the design above; the time of one
// calculation, its messages, the stations it left and the peak memory of the process.
void MeasureSpan(double length) {
    TimberBeamModel b(Sections());
    b.AddSpan(length);
    b.SetTimber(0, kC24, 0, 1);
    b.SetSpanProfil(0, kProfiles - 1);
    const int g = b.AddTimberLoadCase("Egenlast", 1, 0);
    const int q = b.AddTimberLoadCase("Nyttelast", 2, 2, true);
    b.AddUniform(g, 0, 1.5);
    b.AddUniform(q, 0, 2.0);
    b.AddPoint(q, 0, length / 2, 3.0);
    b.GenerateCombinations();
    b.SetDesign(true);
    std::printf("one span of %.0f mm, %d combinations; peak memory before %.1f MiB\n", length,
                b.CombinationCount(), PeakMegabytes());
    CScriptedMessageBox box;
    const auto start = Clock::now();
    const int bits = b.Calculate();
    const double ms = MillisecondsSince(start);
    std::printf("calculation: %.1f ms, status bits %d, %zu stations, peak memory %.1f MiB\n", ms,
                bits, b.Stations(0, 0).size(), PeakMegabytes());
    for (const auto& call : box.Calls()) std::printf("message: %s\n", call.text.c_str());
}

// "Modified?" after one edit of a calculated beam of the given number of spans: the title bar
// asks it after every step, and each answer after the history moved compares the content with
// the file's.
void MeasureModifiedQuestion(int spans) {
    TimberBeamModel b(Sections());
    Build(b, spans);
    const int bits = b.Calculate();
    CVxDidArevezDoc& doc = b.Doc();
    doc.SetModifiedFlag(false);
    const std::vector<std::uint8_t> file = doc.ContentAsWritten();
    std::printf("beam: %d spans, %d combinations, status bits %d, content %.1f MB\n", b.SpanCount(),
                b.CombinationCount(), bits, file.size() / 1e6);
    b.SetLateralLength(spans / 2, 1234.0);

    constexpr int kAsks = 10;
    bool modified = false;
    auto start = Clock::now();
    for (int i = 0; i < kAsks; ++i) {
        doc.FollowSavePoint();
        modified = doc.IsModified();
    }
    const double asked = MillisecondsSince(start) / kAsks;
    bool differs = false;
    start = Clock::now();
    for (int i = 0; i < kAsks; ++i) differs = doc.ContentAsWritten() != file;
    const double whole = MillisecondsSince(start) / kAsks;
    std::printf(
        "\"modified?\" after one edit: %.2f ms (modified %d); the whole content written and "
        "compared with the file's bytes: %.2f ms (differs %d); peak memory %.1f MiB\n",
        asked, modified, whole, differs, PeakMegabytes());
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc > 2 && std::strcmp(argv[1], "--span") == 0) {
        const double length = std::atof(argv[2]);
        return RunInSandbox(27, [&] { MeasureSpan(length); });
    }
    if (argc > 1 && std::strcmp(argv[1], "--cancel") == 0) {
        const int spans = argc > 2 ? std::max(1, std::atoi(argv[2])) : kSpans;
        return RunInSandbox(27, [&] { MeasureCancelChecks(spans); });
    }
    if (argc > 1 && std::strcmp(argv[1], "--modified") == 0) {
        const int spans = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
        return RunInSandbox(27, [&] { MeasureModifiedQuestion(spans); });
    }
    if (argc > 1) kRounds = std::max(1, std::atoi(argv[1]));
    return RunInSandbox(27, Measure);
}
