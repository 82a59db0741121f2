/*
 * Brings the geometry's profile name and the member's length and buckling values together in one
 * form row. The geometry is the main source, and the member's columns are tied directly to the
 * member record.
 */
#include "programs/sectioncalc/engine/TreGeomVxInfo.h"

#include "programs/sectioncalc/engine/TreTveGeomRec.h"
#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "statics/StavVxElem.h"
#include "timber/ProLibProfil.h"
#include "timber/TreStavVxElem.h"

namespace sectioncalc {

bool CTreGeomVxInfo::BindRecord(CTreTverrAnalVxRec* run) {
    CTreTveGeomRec* geometry = run != nullptr ? run->GetFirstGeometry() : nullptr;
    CTreStavVxElem* member = run != nullptr ? run->GetFirstMember() : nullptr;
    if (geometry == nullptr || member == nullptr) return false;
    SetRootSource(run);
    SetMainSource(geometry);
    MapColumn(kGeomName, PROFIL_NAME);
    // The member is given as a fixed source, so these columns stay with it even if the main source
    // is later exchanged for another geometry.
    MapColumnToSource(kGeomLength, STAV_LENGTH, member);
    MapColumnToSource(kGeomBucklingY, TRESTAV_BUCKLING2, member);
    MapColumnToSource(kGeomLengthY, TRESTAV_LENGTH2, member);
    MapColumnToSource(kGeomBucklingZ, TRESTAV_BUCKLING3, member);
    MapColumnToSource(kGeomLengthZ, TRESTAV_LENGTH3, member);
    MapColumnToSource(kGeomLateral, TRESTAV_LATERAL, member);
    MapColumnToSource(kGeomLengthLt, TRESTAV_LENGTH_LT, member);
    return true;
}

bool CTreGeomVxInfo::IsChecked(int spreadColumn) {
    // Starts at zero and also requires GetBool to succeed, so an unreadable column counts as not
    // checked.
    std::int32_t on = 0;
    return GetBool(on, spreadColumn, 0) && on != 0;
}

}  // namespace sectioncalc
