// Which views the beam's three-pane frame shows for a data group of the beam document: the form
// of the upper right pane and the graphic of the lower right pane with its display flags (0x80000
// beam input, 0x40000 load input, 0x20000 loads shown without input; 0x20 the graphic is a frame
// made in the pane). The groups are named by their data source (the run record, one of its lists
// or a record of one) and their index in the source's group array.
//
// The model tree gives every group it shows its views before the frame reads them; a group that
// already names a form keeps what it has, so a program layer may set its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CVxChangeView;

struct BeamGroupViews {
    std::string form;
    std::string graphic;
    std::uint32_t graphicFlags = 0;
};

// The views of the group; nullopt for a group that is not the beam's.
std::optional<BeamGroupViews> FindBeamGroupViews(const CVxChangeView& group);
// Gives the group its views when it names no form yet; true when the group is the beam's.
bool AssignBeamGroupViews(CVxChangeView* group);

// Names of the beam's view classes, as the frame makes them.
namespace BeamViewClass {
inline constexpr const char* kMainGeometry = "CKnuteOpplKBAlfaView";
inline constexpr const char* kMaterial = "CGenMatKBAlfaView";
inline constexpr const char* kSectionList = "CGenGeomListView";
inline constexpr const char* kSection = "CGenGeomView";
inline constexpr const char* kColumnList = "CSoylGeomListView";
inline constexpr const char* kColumn = "CSoylOpplVxView";
inline constexpr const char* kLoadCaseList = "CLasterKBListView";
inline constexpr const char* kLoadCase = "CLastKBAlfaView";
inline constexpr const char* kCombinationList = "CKombinasjonerKBListView";
inline constexpr const char* kCombinationResults = "CKombResultKBListView";
inline constexpr const char* kCombination = "CKombKBAlfaView";
inline constexpr const char* kSpanForces = "CFeltKreftKBAlfaView";
inline constexpr const char* kDisplacements = "CForskyFeltKBAlfaView";
inline constexpr const char* kSupportForces = "COpplKKreftKBAlfaView";
inline constexpr const char* kSectionForces = "CTKombKBSnittAlfaView";
inline constexpr const char* kEditorFrame = "CKnuteOpplKBGrafFrame";
inline constexpr const char* kCurveFrame = "CTKombKBSnittGrafFrame";
}  // namespace BeamViewClass

// Display flags of the beam's graphic pane as the groups give them.
inline constexpr std::uint32_t kBeamPaneShow = 63;                  // shown, no input
inline constexpr std::uint32_t kBeamPaneBeamInput = 0x80000 | 63;   // supports and spans
inline constexpr std::uint32_t kBeamPaneLoadInput = 0x40000 | 63;   // loads of a case
inline constexpr std::uint32_t kBeamPaneLoadsShown = 0x20000 | 63;  // the computed self-weight
