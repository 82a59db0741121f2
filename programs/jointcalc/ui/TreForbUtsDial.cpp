/*
 * Supplies the general print-content dialog with what is particular to a connection: a binding to
 * the run record, the tree of check boxes and the presets. The constructor gathers these and hands
 * them to the base class, and Run shows the dialog through the base's RunOn.
 */
#include "programs/jointcalc/ui/TreForbUtsDial.h"

#include "programs/jointcalc/engine/ForbBindings.h"
#include "programs/jointcalc/engine/VxTreForbiDoc.h"

namespace jointcalc {

namespace {

constexpr unsigned kModel = 1150, kMaterial = 1000, kGeometry = 1152, kDrawing = 1153,
                   kForceSets = 1232, kCommon = 1299, kDetails = 1301, kUtilisations = 1302;

std::unique_ptr<CVxSpreadInfo> Binding(CVxTreForbiDoc& document) {
    auto info = std::make_unique<CTreForbUtsInfo>();
    info->BindRecord(document.GetRun());
    return info;
}

// The fourth value is the parent's text id, 0 for the root, and the last numbers the blocks 0 to 6
// in list order, -1 for the root. The drawing thus hangs below kGeometry as block 2.
std::vector<CTreProgUtsDial::Item> Items() {
    return {
        {kModel, 0, 2, 0, -1},           {kMaterial, 9, 11, kModel, 0},
        {kGeometry, 12, 14, kModel, 1},  {kDrawing, 12, 14, kGeometry, 2},
        {kForceSets, 24, 26, kModel, 3}, {kCommon, 27, 29, kModel, 4},
        {kDetails, 27, 29, kCommon, 5},  {kUtilisations, 27, 29, kCommon, 6},
    };
}

// The small printout: the input with the drawing and the common results.
std::vector<CTreProgUtsDial::Preset> Presets() {
    // Names the same seven blocks as Items, in the same order and without the root.
    return CTreProgUtsDial::MakePresets({{kMaterial, true},
                                         {kGeometry, true},
                                         {kDrawing, true},
                                         {kForceSets, true},
                                         {kCommon, true},
                                         {kDetails, false},
                                         {kUtilisations, false}});
}

}  // namespace

CTreForbUtsDial::CTreForbUtsDial(CVxTreForbiDoc& document, QWidget* parent)
    : CTreProgUtsDial(&document, Binding(document), Items(), Presets(), parent) {}

bool CTreForbUtsDial::Run(CVxTreForbiDoc& document) {
    return RunOn<CTreForbUtsDial>(document);
}

}  // namespace jointcalc
