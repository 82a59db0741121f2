#include "programs/sectioncalc/engine/TreTveGeomList.h"

#include "framework/data/VxChangeView.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrDataGroups.h"
#include "statics/TGeomVxRec.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTreTveGeomList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

CVxChangeView* CTreTveGeomList::GetChangeView(int number, bool existingOnly) {
    const bool existed = CVxRecordList::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CVxRecordList::GetChangeView(number, existingOnly);
    if (group == nullptr || existed || number != 0) return group;
    SetGroupViews(group, kViewGeometry, 0, kViewGeometryGraphic, {kFormatGeometry});
    CVxRecord* first = GetHead();
    group->SetImage(GeometryImage(first != nullptr ? first->GetInt(TGEOM_TYPE) : 28));
    return group;
}

int CTreTveGeomList::GetStatusFlags() const {
    CTreTverrAnalVxRec* run = AsTreTverrAnalVxRec(GetRunRecord());
    return run != nullptr ? run->Validate(kValidateGeometry) : 0;
}

}  // namespace sectioncalc
