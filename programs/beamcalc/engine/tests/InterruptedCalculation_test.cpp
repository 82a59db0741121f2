// A calculation that is cancelled or fails leaves the document as it was before: the record tree
// (every record, value, link and back-reference) and the saved file. The beam of each model is
// calculated, edited and calculated again, and this second calculation is stopped at points early,
// in the middle and late in each of its passes (the statics, the timber design, the deflections),
// by the progress dialog's Cancel or by a failure (memory running out) at a value write. The
// stations the first calculation made, which the second one renews or, after an edit that moves
// them, deletes and builds anew, must come back as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VxGlobals.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/document_reopen.h"
#include "programs/beamcalc/engine/DidArevezVxRec.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "programs/beamcalc/engine/tests/two_span_beam.h"
#include "statics/BeamStiffnessAnalysis.h"
#include "statics/StaBjeBerRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"

// A namespace of its own: the tests of the program are compiled together.
namespace interrupted_calculation {

using InterruptedCalculationTest = MemberTest;

// The value writes of a calculation as the progress dialog sees them, counted; at the given one
// the calculation is cancelled or the write fails.
struct Interruption : CVxCalculationProgress {
    enum Kind { kCancel, kFailure };
    Interruption(Kind kind, long at) : kind(kind), at(at) {}
    void PumpOneMessage() override {
        if (++checks != at) return;
        if (kind == kCancel)
            CalculationCancelled = true;
        else
            throw std::bad_alloc();
    }
    Kind kind;
    long at;
    long checks = 0;
};

// The beam's analysis, noting at which value write each of its passes starts and ends.
struct PassProbe : CBeamAnalysis {
    explicit PassProbe(const Interruption& progress) : progress(progress) {}
    int RunStatics(CStatBjelkVxRec* run) override {
        if (statics.empty()) statics.push_back(progress.checks);
        const int answer = CBeamStiffnessAnalysis::Instance().RunStatics(run);
        if (statics.size() == 1) statics.push_back(progress.checks);
        return answer;
    }
    int CalcDeflectionPass(CStatBjelkVxRec* run) override {
        deflections = {progress.checks};
        const int answer = CBeamStiffnessAnalysis::Instance().CalcDeflectionPass(run);
        deflections.push_back(progress.checks);
        return answer;
    }
    int ShowsUltimateResults(CStatBjelkVxRec* run) override {
        return CBeamStiffnessAnalysis::Instance().ShowsUltimateResults(run);
    }
    const Interruption& progress;
    std::vector<long> statics;      // the first statics pass: first and last write
    std::vector<long> deflections;  // the last deflection pass: first and last write
};

// The two-span beam of either model; the timber beam designed and sized.
void Build(TimberBeamModel& b, bool timber) {
    two_span_beam::Build(b, timber);
    if (timber) b.SetDesign(true, true);
}

// The edits between the two calculations: more load on the first span, which leaves its
// stations where they stand, and three after which the second calculation builds stations anew,
// deleting the ones before: a point load on the first span (more stations there), the first span
// made shorter (its stations placed anew) and a third span (stations where there were none).
struct Edit {
    const char* name;
    void (*apply)(TimberBeamModel& b, bool timber);
    bool buildsStations;
};
const Edit kEdits[] = {
    {"more load", [](TimberBeamModel& b, bool) { b.AddUniform(0, 0, 0.3); }, false},
    {"a point load", [](TimberBeamModel& b, bool) { b.AddPoint(1, 0, 1700, 1.5); }, true},
    {"a shorter span",
     [](TimberBeamModel& b, bool) {
         b.Span(0)->ChangeFloat(3600, VXC_AFTER | VXC_FROM_CONTROL, nullptr, STAV_LENGTH);
     },
     true},
    {"a third span",
     [](TimberBeamModel& b, bool timber) {
         b.AddSpan(2500);
         b.SetSupport(3, Support::Free);
         if (timber) b.SetSpanProfil(2, 0);
         b.AddUniform(0, 2, 0.4);
     },
     true},
};

// How many times the spans of the beam have built their stations anew.
int FreshBuilds(TimberBeamModel& b) {
    int builds = 0;
    for (int span = 0; span < b.SpanCount(); ++span) builds += b.Span(span)->FreshBuilds();
    return builds;
}

// The calculate command with the progress registered and the probe as the beam's analysis; the
// kinds of result valid afterwards.
int CalculateWith(TimberBeamModel& b, Interruption& progress, PassProbe& probe) {
    CVxRecordList* settings = b.Run()->GetList(kListCalcSettings);
    auto* record =
        settings != nullptr ? DynamicDowncast<CStaBjeBerRec>(settings->GetHead()) : nullptr;
    if (record != nullptr) record->SetAnalysis(&probe);
    SetCalculationProgress(&progress);
    b.Document().OnCalculate();
    SetCalculationProgress(nullptr);
    if (record != nullptr && b.Run()->GetList(kListCalcSettings)->GetHead() == record)
        record->SetAnalysis(&CBeamStiffnessAnalysis::Instance());
    return b.Document().GetValidResults();
}

// The saved file without its two times.
std::string SavedFile(TimberBeamModel& b, const std::string& path) {
    EXPECT_TRUE(b.Save(path));
    std::ifstream in(path, std::ios::binary);
    return document_reopen::WithoutTimes(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
        b.Document());
}

// The line of the text that holds the position.
std::string Line(const std::string& text, std::size_t at) {
    if (at >= text.size()) return "(end)";
    const std::size_t start = text.rfind('\n', at);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return text.substr(from, text.find('\n', at) - from);
}

struct Point {
    const char* pass;
    double share;  // of the pass's value writes
};

TEST_F(InterruptedCalculationTest, AnInterruptedRecalculationLeavesTheDocumentAsItWas) {
    const std::string path = (std::filesystem::path(Root()) / "interrupted.vxb").string();
    const std::vector<std::pair<double, double>> table = {
        {0.145, 0.045}, {0.195, 0.045}, {0.245, 0.045}};
    const std::vector<Point> points = {
        {"statics", 0.02},     {"statics", 0.5},     {"statics", 0.98},
        {"design", 0.02},      {"design", 0.5},      {"design", 0.98},
        {"deflections", 0.02}, {"deflections", 0.5}, {"deflections", 0.98}};
    std::vector<std::pair<bool, const Edit*>> cases;  // timber, edit
    for (const bool timber : {false, true})
        for (const Edit& edit : kEdits) cases.emplace_back(timber, &edit);
    for (const auto& [timber, edit] : cases) {
        const int programType = timber ? kProgramTimber : kProgramStatics;
        const int whole = timber ? kAllResultKinds : (kResultStatics | kResultDeflections);
        // Where the passes of the second calculation lie, from one that runs through.
        long statics[2] = {0, 0}, deflections[2] = {0, 0}, writes = 0;
        {
            TimberBeamModel b(table, false, programType);
            Build(b, timber);
            ASSERT_EQ(b.Calculate(), whole) << programType;
            edit->apply(b, timber);
            const int builds = FreshBuilds(b);
            Interruption never(Interruption::kCancel, -1);
            PassProbe probe(never);
            ASSERT_EQ(CalculateWith(b, never, probe), whole) << programType;
            EXPECT_EQ(FreshBuilds(b) > builds, edit->buildsStations) << edit->name;
            ASSERT_EQ(probe.statics.size(), 2u);
            ASSERT_EQ(probe.deflections.size(), 2u);
            statics[0] = probe.statics[0], statics[1] = probe.statics[1];
            deflections[0] = probe.deflections[0], deflections[1] = probe.deflections[1];
            writes = never.checks;
            // The statics, then the deflections, then the timber design.
            ASSERT_LE(statics[1], deflections[0]) << programType;
            ASSERT_GT(statics[1] - statics[0], 100) << programType;
            ASSERT_GE(deflections[1] - deflections[0], 3) << programType;
            if (timber) {
                ASSERT_GT(writes - deflections[1], 100);
            }
        }
        for (const Interruption::Kind kind : {Interruption::kCancel, Interruption::kFailure}) {
            for (const Point& p : points) {
                const std::string pass = p.pass;
                if (pass == "design" && !timber) continue;
                const long from = pass == "statics"  ? statics[0]
                                  : pass == "design" ? deflections[1]
                                                     : deflections[0];
                const long to = pass == "statics"  ? statics[1]
                                : pass == "design" ? writes
                                                   : deflections[1];
                const long at = from + 1 + static_cast<long>(p.share * (to - from - 1));
                const std::string name = std::string(timber ? "Didarevez " : "Statikkbjelke ") +
                                         edit->name + ", " +
                                         (kind == Interruption::kCancel ? "cancel " : "failure ") +
                                         pass + " " + std::to_string(p.share);
                TimberBeamModel b(table, false, programType);
                Build(b, timber);
                ASSERT_EQ(b.Calculate(), whole) << name;
                edit->apply(b, timber);
                // Saved first: storing lets go of the project's profiles nothing links.
                const std::string file = SavedFile(b, path);
                const std::string tree = document_reopen::RecordTreeText(b.Run());
                const int stations = b.Span(0)->GetList(kListSectionPoints)->GetCount();
                ASSERT_GT(stations, 10) << name;
                const int spans = b.SpanCount();

                Interruption interruption(kind, at);
                PassProbe probe(interruption);
                CScriptedMessageBox box;
                EXPECT_EQ(CalculateWith(b, interruption, probe), 0) << name;
                EXPECT_EQ(interruption.checks, at) << name << ": stopped at the interruption";
                EXPECT_LT(at, writes) << name;
                EXPECT_EQ(box.Calls().size(), kind == Interruption::kCancel ? 0u : 1u) << name;

                ASSERT_EQ(b.SpanCount(), spans) << name;
                EXPECT_EQ(b.Span(0)->GetList(kListSectionPoints)->GetCount(), stations) << name;
                const std::string treeAfter = document_reopen::RecordTreeText(b.Run());
                const std::size_t differs = document_reopen::FirstDifference(treeAfter, tree);
                EXPECT_EQ(differs, std::string::npos) << name << "\nbefore: " << Line(tree, differs)
                                                      << "\nafter:  " << Line(treeAfter, differs);
                const std::string fileAfter = SavedFile(b, path);
                EXPECT_EQ(document_reopen::FirstDifference(fileAfter, file), std::string::npos)
                    << name;
                EXPECT_TRUE(fileAfter == file) << name;
                // And the next calculation runs through.
                EXPECT_EQ(b.Calculate(), whole) << name;
            }
        }
    }
}

}  // namespace interrupted_calculation
