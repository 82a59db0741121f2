/*
 * Describes the report's blocks to the shared print-content dialog as a tree of check boxes,
 * together with the small preset, and binds the boxes to the run record's print settings.
 */
#include "programs/sectioncalc/ui/TreTverrUtsDial.h"

#include "programs/sectioncalc/engine/TreTverrUtsInfo.h"
#include "programs/sectioncalc/engine/VxTreTverrDoc.h"

namespace sectioncalc {

namespace {

// These ids tie the two tables below together: an item names its parent by id, and a preset names
// its block by id.
constexpr unsigned kModel = 1190, kMaterial = 1000, kGeometry = 1192, kConstants = 1193,
                   kLoadSets = 1232, kResults = 1300, kDetails = 1301, kStrengths = 1302;

std::unique_ptr<CVxSpreadInfo> Binding(CVxTreTverrDoc& document) {
    auto info = std::make_unique<CTreTverrUtsInfo>();
    info->BindRecord(document.GetRun());
    return info;
}

// In each row the fourth value is the parent's id, 0 at the top, and the last is the block's
// column in the print settings. The model has -1 because it is only the heading.
std::vector<CTreProgUtsDial::Item> Items() {
    return {
        {kModel, 0, 2, 0, -1},           {kMaterial, 9, 11, kModel, 0},
        {kGeometry, 12, 14, kModel, 1},  {kConstants, 12, 14, kGeometry, 2},
        {kLoadSets, 24, 26, kModel, 3},  {kResults, 27, 29, kModel, 4},
        {kDetails, 27, 29, kResults, 5}, {kStrengths, 27, 29, kResults, 6},
    };
}

// The small printout: the input without the constants, and the results' summary.
std::vector<CTreProgUtsDial::Preset> Presets() {
    // Small therefore sets columns 0, 1, 3 and 4 and clears 2, 5 and 6.
    return CTreProgUtsDial::MakePresets({{kMaterial, true},
                                         {kGeometry, true},
                                         {kConstants, false},
                                         {kLoadSets, true},
                                         {kResults, true},
                                         {kDetails, false},
                                         {kStrengths, false}});
}

}  // namespace

CTreTverrUtsDial::CTreTverrUtsDial(CVxTreTverrDoc& document, QWidget* parent)
    : CTreProgUtsDial(&document, Binding(document), Items(), Presets(), parent) {}

bool CTreTverrUtsDial::Run(CVxTreTverrDoc& document) {
    return RunOn<CTreTverrUtsDial>(document);
}

}  // namespace sectioncalc
