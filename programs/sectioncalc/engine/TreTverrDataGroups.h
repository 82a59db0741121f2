// The data groups of the cross-section model tree: which views the form pane and the lower pane
// show for a group, the clipboard formats a group takes and the tree images. The windows are named
// by their run-time class names; the user interface registers the classes.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "programs/sectioncalc/engine/TTreTverrKapSnittList.h"
#include "programs/sectioncalc/engine/TreTveGeomList.h"
#include "programs/sectioncalc/engine/TreTveMaterList.h"

class CVxChangeView;

namespace sectioncalc {

// The clipboard formats of the program: kFormatMaterial, kFormatGeometry and kFormatLoadSets
// (whose name ends in a blank), each with its list.

// The run-time class names of the views the groups name.
inline constexpr const char* kViewEmpty = "CVxEmptyView";
inline constexpr const char* kViewGeometry = "CTreGeometriView";
inline constexpr const char* kViewGeometryGraphic = "CTreTveGeomGrafView";
inline constexpr const char* kViewMaterial = "CTreTverrMatView";
inline constexpr const char* kViewLoadSets = "CTTreTverrKapSnittView";
inline constexpr const char* kViewSummary = "CTResTreTverrSnittView";
inline constexpr const char* kViewDetails = "CTDetTreTverrSnittView";
inline constexpr const char* kViewStrengths = "CTFasTreTverrSnittView";
inline constexpr const char* kViewOneResult = "CTTreTverrResSnittView";

// The group's panes: the form view with its flags, the lower pane's view with flags 0, and the
// clipboard formats (registered with the clipboard in use) the group takes.
void SetGroupViews(CVxChangeView* group, const char* formView, std::uint32_t formFlags,
                   const char* lowerView, std::initializer_list<const char*> formats = {});

// The tree image of a geometry group of the section type: 3 x type - 70 (type 29 gives 17).
int GeometryImage(int sectionType);

}  // namespace sectioncalc
