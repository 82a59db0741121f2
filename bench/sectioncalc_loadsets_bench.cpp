// How long the cross-section program takes with many load sets: entering 10 000 load sets
// through the grid's binding (each with its companion and result records), one calculation
// command over all of them, a copy and paste of the whole list, and a sizing refused once it has
// written the results of every load set (taken back in place: it should cost about what the
// check costs). Prints its figures.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_sandbox.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "programs/sectioncalc/engine/SectionModel.h"
#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"

using namespace sectioncalc;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void LoadSets() {
    constexpr int kLoadSets = 10000;
    SectionModel s({{0.195, 0.045}, {0.220, 0.045}, {0.245, 0.045}});
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, true, 3000, true, 1000, true, 3000);
    auto start = Clock::now();
    for (int i = 0; i < kLoadSets; ++i)
        s.AddLoadSet({-1.0f - 0.001f * i, 0.1f, 1.0f + 0.0002f * i, 1.0f, 0.2f, 0.01f}, i % 5);
    std::printf("%d load sets entered: %.1f ms\n", kLoadSets, MillisecondsSince(start));

    start = Clock::now();
    const bool valid = s.Calculate();
    std::printf("check of %d load sets: %.1f ms%s\n", kLoadSets, MillisecondsSince(start),
                valid ? "" : " [results not valid]");

    start = Clock::now();
    const bool sized = s.Calculate(true);
    std::printf("sizing for %d load sets: %.1f ms (section %s)%s\n", kLoadSets,
                MillisecondsSince(start), s.ProfilName().c_str(),
                sized ? "" : " [results not valid]");

    auto* list = dynamic_cast<CTTreTverrKapSnittList*>(s.Run()->GetLoadSetList());
    start = Clock::now();
    const std::vector<std::uint8_t> rows = list->WriteRows();
    const bool pasted = list->PasteRows(rows);
    std::printf("copy and paste of %d load sets: %.1f ms%s\n", kLoadSets, MillisecondsSince(start),
                pasted ? "" : " [paste refused]");
}

// C24 45 x 195 does not hold My = 5 kNm, and sizing steps to a section without size, which no
// check can use: the calculation is refused after the checks of 45 x 195 were written.
void RefusedSizing() {
    constexpr int kLoadSets = 10000;
    SectionModel s({{0.195, 0.045}, {0.0, 0.0}});
    s.SetMaterial(0, 5, 0);
    s.SetMember(3000, false, 3000, false, 3000, false, 0);
    for (int i = 0; i < kLoadSets; ++i) s.AddLoadSet({0, 0, 5.0f + 0.0001f * i, 0, 0, 0}, 2);
    auto start = Clock::now();
    const bool valid = s.Calculate(false);
    std::printf("check of %d load sets that do not hold: %.1f ms%s\n", kLoadSets,
                MillisecondsSince(start), valid ? "" : " [results not valid]");
    start = Clock::now();
    s.Calculate(true);
    // Taken back, the section is 45 x 195 again.
    std::printf("sizing refused after it wrote, taken back: %.1f ms (section %s)\n",
                MillisecondsSince(start), s.ProfilName().c_str());
}

}  // namespace

int main() {
    return RunInSandbox(26, [] {
        LoadSets();
        RefusedSizing();
    });
}
