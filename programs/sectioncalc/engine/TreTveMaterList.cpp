#include "programs/sectioncalc/engine/TreTveMaterList.h"

#include "framework/data/VxChangeView.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveMaterList, CTreMaterVxList, 510 | VERSIONABLE_SCHEMA)

namespace {
constexpr int kMaterialImage = 11;
}  // namespace

CVxChangeView* CTreTveMaterList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CTreMaterVxList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreMaterVxList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed || number != 0) return group;
    SetGroupViews(group, kViewMaterial, 0, kViewGeometryGraphic, {kFormatMaterial});
    group->SetImage(kMaterialImage);
    return group;
}

int CTreTveMaterList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateMaterial) : 0;
}

}  // namespace sectioncalc
