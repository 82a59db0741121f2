// A recalculation keeps a span's stations when they stand where a fresh build would put them, and
// then leaves the document exactly as the fresh build does: each case below calculates, edits the
// input, calculates again and saves, once keeping stations and once building them anew, and the
// two files must be the same byte for byte. The edits cover what moves stations (a point load
// added, a length changed), what adds or drops result records (load cases and combinations added
// or removed, combination types changed), the presentation of the stations and the deflection
// pass; the cases that leave a span's stations in place prove that they were kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/tests/document_reopen.h"
#include "statics/BeamModel.h"
#include "statics/KSnittDelKBRec.h"
#include "statics/KombKBRec.h"
#include "statics/KombVxRec.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/VxTverrElem.h"
#include "statics/tests/beam_analysis_values.h"
#include "statics/tests/keep_stations.h"
#include "statics/tests/statics_test_model.h"

namespace {

using namespace beam_test;
using KeptStationsTest = StaticsTest;

// The saved file without its two times (made and saved), which two documents made one after the
// other need not share.
std::string FileBytes(const std::string& path, const CPxtDocument& doc) {
    std::ifstream in(path, std::ios::binary);
    return document_reopen::WithoutTimes(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), doc);
}

// Three spans: G on all, Q with a point load in the middle span, a moment load, the generated
// combinations and a hand-made one that takes Q span by span. Answers the load-case indices.
struct Input {
    int g, q, p;
};
Input BuildBeam(BeamModel& b) {
    Prepared(b);
    for (int span = 0; span < 3; ++span) b.AddSpan(L);
    b.SetSupport(3, Support::Cantilever);
    Input in{};
    in.g = b.AddLoadCase("G", 1);
    in.q = b.AddLoadCase("Q", 3, true);
    in.p = b.AddLoadCase("P", 10);
    for (int span = 0; span < 3; ++span) b.AddUniform(in.g, span, q);
    b.AddPoint(in.q, 1, 2400, PkN);
    b.AddUniform(in.q, 0, q / 2);
    b.AddMoment(in.p, 2, 1000, 5);
    b.GenerateCombinations();
    const int c = b.AddCombination("Feltvis", 0);
    b.AddEntry(c, in.g, 1.35f, 0);
    b.AddEntry(c, in.q, 1.5f, 2, 0.0f, 1.0f);
    return in;
}

void ChangeType(BeamModel& b, int combination, int type) {
    b.Combination(combination)->ChangeInt(type, VXC_AFTER | VXC_FROM_CONTROL, nullptr, KOMB_TYPE);
}

struct Case {
    const char* name;
    std::function<void(BeamModel&, const Input&)> edit;
    bool middleSpanKept;  // the middle span's stations stay the same records
};

std::vector<Case> Cases() {
    return {
        {"nothing changed", [](BeamModel&, const Input&) {}, true},
        {"a point load added on the middle span",
         [](BeamModel& b, const Input& in) { b.AddPoint(in.p, 1, 3300, PkN); }, false},
        {"a point load added on another span",
         [](BeamModel& b, const Input& in) { b.AddPoint(in.p, 0, 1700, PkN); }, true},
        {"the middle span made longer",
         [](BeamModel& b, const Input&) {
             b.Span(1)->ChangeFloat(L + 500, VXC_AFTER | VXC_FROM_CONTROL, nullptr, STAV_LENGTH);
         },
         false},
        {"a load case added",
         [](BeamModel& b, const Input&) {
             const int w = b.AddLoadCase("W", 11);
             b.AddUniform(w, 2, q);
             const int c = b.AddCombination("Vind", 0);
             b.AddEntry(c, w, 1.5f, 1, 0.0f);
         },
         true},
        {"a combination added on existing cases",
         [](BeamModel& b, const Input& in) {
             const int c = b.AddCombination("Ekstra", 0);
             b.AddEntry(c, in.p, 1.0f, 1, 0.0f);
             b.AddEntry(c, in.g, 1.0f, 0);
         },
         true},
        {"a combination made serviceability",
         [](BeamModel& b, const Input&) { ChangeType(b, 0, 2); }, false},
        {"a combination no longer calculated",
         [](BeamModel& b, const Input&) { ChangeType(b, 1, -2); }, false},
        {"a combination removed",
         [](BeamModel& b, const Input&) {
             b.Run()->GetList(kListCombinations)->RemoveAtIndex(0, 0, nullptr);
         },
         true},
        {"the stations shown every second one",
         [](BeamModel& b, const Input&) {
             for (int span = 0; span < 3; ++span)
                 b.Span(span)
                     ->GetList(kListSubdivision)
                     ->GetHead()
                     ->SetInt(kShowHalf, KSNITTDEL_MODE);
         },
         true},
        {"deflections asked for the second time",
         [](BeamModel& b, const Input&) { b.SetChoices(true, true); }, true},
    };
}

// Calculates, edits, calculates again (and a third time) and saves; answers the file. `kept`
// tells whether the middle span's stations stayed the same records through the second and third
// calculations (none built anew).
std::string CalculateEditAndSave(const Case& c, bool keep, const std::string& path, bool& kept) {
    KeepStations keeping(keep);
    BeamModel b;
    const Input in = BuildBeam(b);
    b.SetChoices(true, false);
    EXPECT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    c.edit(b, in);
    CVxRecordList* stations = b.Span(1)->GetList(kListSectionPoints);
    std::vector<CVxRecord*> before;
    ForEachRecord(stations, [&](CVxRecord* r) { before.push_back(r); });
    const int builds = b.Span(1)->FreshBuilds();
    EXPECT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    EXPECT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    std::vector<CVxRecord*> after;
    ForEachRecord(stations, [&](CVxRecord* r) { after.push_back(r); });
    // (Stations built anew may take the room of the ones before them.)
    kept = b.Span(1)->FreshBuilds() == builds;
    if (kept) {
        EXPECT_EQ(before, after);
    }
    EXPECT_GT(after.size(), 3u);
    EXPECT_TRUE(b.Save(path));
    return FileBytes(path, b.Document());
}

TEST_F(KeptStationsTest, KeptAndRebuiltStationsGiveTheSameFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string path = (folder / "kept_stations.vxb").string();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        bool keptWhenKeeping = false, keptWhenBuilding = false;
        const std::string kept = CalculateEditAndSave(c, true, path, keptWhenKeeping);
        const std::string built = CalculateEditAndSave(c, false, path, keptWhenBuilding);
        EXPECT_GT(kept.size(), 10000u);
        EXPECT_TRUE(kept == built) << "the files differ";
        EXPECT_EQ(keptWhenKeeping, c.middleSpanKept);
    }
    std::filesystem::remove(path);
}

// The results of a recalculation with kept stations are those of the first calculation: the
// ultimate extremes at every station and the reactions.
TEST_F(KeptStationsTest, RecalculationOnKeptStationsGivesTheSameResults) {
    KeepStations keeping(true);
    BeamModel b;
    BuildBeam(b);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    std::vector<std::vector<double>> first;
    for (int span = 0; span < 3; ++span)
        for (int station = 0; station < b.Span(span)->GetList(kListSectionPoints)->GetCount();
             ++station)
            first.push_back(b.SectionExtreme(span, station, 0));
    for (int node = 0; node < 4; ++node) first.push_back(b.ReactionExtreme(node, 0));
    CVxRecord* station = b.Span(2)->GetSection(3);
    ASSERT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    EXPECT_EQ(b.Span(2)->GetSection(3), station);
    std::vector<std::vector<double>> again;
    for (int span = 0; span < 3; ++span)
        for (int s = 0; s < b.Span(span)->GetList(kListSectionPoints)->GetCount(); ++s)
            again.push_back(b.SectionExtreme(span, s, 0));
    for (int node = 0; node < 4; ++node) again.push_back(b.ReactionExtreme(node, 0));
    EXPECT_EQ(first, again);
}

}  // namespace
