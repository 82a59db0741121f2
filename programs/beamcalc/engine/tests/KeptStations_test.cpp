// A timber beam's recalculation keeps the stations of its spans, with their timber records (the
// section check inputs and results, the section summary): each case calculates, edits,
// calculates again and saves, once keeping stations and once building them anew, and the two
// files must be the same byte for byte. The timber design is switched on and off between the
// calculations, so that stations kept from a design run meet a run without one and the other way
// round; sizing steps a section and so runs the statics again within one calculation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/PxtDocument.h"
#include "framework/data/VxGlobals.h"
#include "framework/data/tests/document_reopen.h"
#include "programs/beamcalc/engine/TimberBeamModel.h"
#include "programs/beamcalc/engine/tests/beam_member_test_model.h"
#include "programs/beamcalc/engine/tests/two_span_beam.h"
#include "statics/StaticsRun.h"
#include "statics/StavVxElem.h"
#include "statics/tests/keep_stations.h"

namespace {

using KeptTimberStationsTest = MemberTest;

// The saved file without its two times (made and saved), which two documents made one after the
// other need not share.
std::string FileBytes(const std::string& path, const CPxtDocument& doc) {
    std::ifstream in(path, std::ios::binary);
    return document_reopen::WithoutTimes(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), doc);
}

struct Case {
    const char* name;
    bool designFirst;
    std::function<void(TimberBeamModel&)> edit;
    bool kept;  // the first span's stations stay the same records
};

std::vector<Case> Cases() {
    return {
        {"design both times", true, [](TimberBeamModel&) {}, true},
        {"design, then statics only", true, [](TimberBeamModel& b) { b.SetDesign(false); }, true},
        {"statics only, then design", false, [](TimberBeamModel& b) { b.SetDesign(true); }, true},
        {"design, then sizing", true, [](TimberBeamModel& b) { b.SetDesign(true, true); }, true},
        {"design, then a load case more", true,
         [](TimberBeamModel& b) {
             const int s = b.AddTimberLoadCase("S", 10, 3);
             b.AddUniform(s, 1, 0.8);
         },
         true},
    };
}

std::vector<CVxRecord*> Stations(TimberBeamModel& b) {
    std::vector<CVxRecord*> stations;
    ForEachRecord(b.Span(0)->GetList(kListSectionPoints),
                  [&](CVxRecord* r) { stations.push_back(r); });
    return stations;
}

std::string CalculateEditAndSave(const Case& c, bool keep, const std::string& path) {
    KeepStations keeping(keep);
    CScriptedMessageBox messages;
    TimberBeamModel b({{0.147, 0.036}, {0.198, 0.048}, {0.248, 0.048}, {0.298, 0.073}});
    two_span_beam::Build(b);
    b.SetDesign(c.designFirst);
    EXPECT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    c.edit(b);
    const std::vector<CVxRecord*> before = Stations(b);
    EXPECT_EQ(b.Calculate() & kResultStatics, kResultStatics);
    if (keep) {
        EXPECT_EQ(Stations(b) == before, c.kept);
    }
    EXPECT_TRUE(b.Save(path));
    return FileBytes(path, b.Document());
}

TEST_F(KeptTimberStationsTest, KeptAndRebuiltStationsGiveTheSameFile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "kept_timber_stations.vxb").string();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string kept = CalculateEditAndSave(c, true, path);
        const std::string built = CalculateEditAndSave(c, false, path);
        EXPECT_GT(kept.size(), 10000u);
        EXPECT_TRUE(kept == built) << "the files differ";
    }
    std::filesystem::remove(path);
}

}  // namespace
