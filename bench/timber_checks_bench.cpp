// How long the timber checks take: the EN 1995-1-1 member check over 10 000 section points, and
// automatic dimensioning of a member of 10 spans over a table of 100 sections. Prints its figures.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_sandbox.h"
#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "timber/C_Rekt_Tre_Profil.h"
#include "timber/tests/timber_check_model.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 50 members of 200 section points each, one case with every section force.
void CheckSectionPoints() {
    constexpr int kMembers = 50;
    constexpr int kSections = 200;
    constexpr int kRounds = 5;
    CheckModel m({{0.195, 0.045}});
    std::vector<CTreStavVxElem*> members;
    for (int i = 0; i < kMembers; ++i) {
        CTreStavVxElem* member = m.AddMember(3000.0f, kSections);
        member->SetFloat(3000.0f, TRESTAV_LENGTH2);
        member->SetFloat(3000.0f, TRESTAV_LENGTH3);
        member->SetFloat(3000.0f, TRESTAV_LENGTH_LT);
        m.AddCase(member, 2, {-10.0f, 0.2f, 2.0f, 3.0f, 1.0f, 0.05f});
        members.push_back(member);
    }
    int answer = 1;
    const auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        for (CTreStavVxElem* member : members) answer &= member->CheckMember(nullptr, 0);
    const double ms = MillisecondsSince(start) / kRounds;
    std::printf("member check of %d section points: %.2f ms (%.2f us per section point)%s\n",
                kMembers * kSections, ms, 1000.0 * ms / (kMembers * kSections),
                answer != 0 ? "" : " [a check failed]");
}

// 10 spans, each a member with 21 section points and a moment that only the deeper sections of
// a 100-section table carry; every span starts on the table's first section.
void DimensionOverTable() {
    constexpr int kProfiles = 100;
    constexpr int kSpans = 10;
    std::vector<std::pair<double, double>> table;
    for (int i = 0; i < kProfiles; ++i) table.emplace_back(0.050 + 0.005 * i, 0.045);
    CheckModel m(table);
    std::vector<CTreStavVxElem*> spans;
    for (int i = 0; i < kSpans; ++i) {
        auto* geometry = static_cast<CTreGeomVxRec*>(m.run->m_geometries->AddNew(true, 0, nullptr));
        geometry->SetProfil(m.TableProfil(0));
        m.geometry = geometry;
        CTreStavVxElem* span = m.AddMember(4000.0f, 21);
        span->SetInt(0, TRESTAV_LATERAL);
        // 20 to 29 kNm: W = M / f_m,d asks for sections of about 425 to 510 mm.
        m.AddCase(span, 2, {0, 0, 20.0f + i, 5.0f, 0, 0});
        spans.push_back(span);
    }
    int steps = 0;
    const auto start = Clock::now();
    for (CTreStavVxElem* span : spans) {
        span->Dimension(nullptr, 0);
        steps += span->WasStepped();
    }
    const double ms = MillisecondsSince(start);
    std::printf(
        "dimensioning of %d spans over a table of %d sections: %.2f ms (%d spans stepped)\n",
        kSpans, kProfiles, ms, steps);
    for (CTreStavVxElem* span : spans)
        std::printf("  span %d: %s\n", m.run->m_members->IndexOf(span),
                    span->GetTreGeometry()->GetText(TGEOM_NAME).c_str());
}

}  // namespace

int main() {
    return RunInSandbox(27, [] {
        CheckSectionPoints();
        DimensionOverTable();
    });
}
