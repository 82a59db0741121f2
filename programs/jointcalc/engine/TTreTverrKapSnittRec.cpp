/*
 * Puts three engine records under their own serialisable class names, and lets the two result
 * records set the views of group 0 at the moment that group is made.
 */
#include "TTreTverrKapSnittRec.h"

#include "ForbDataGroups.h"

namespace jointcalc {

VX_IMPLEMENT_SERIAL(CTTreTverrKapSnittRec, CForbKrefterRec, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTTreTverrResSnittRec, CTreForbindTverrResult, 510 | VERSIONABLE_SCHEMA)
VX_IMPLEMENT_SERIAL(CTResTreForbFellRec, CTreForFellResult, 510 | VERSIONABLE_SCHEMA)

CVxChangeView* CTTreTverrResSnittRec::GetChangeView(int number, bool existingOnly) {
    // Looked up before the real call, because afterwards a group made just now cannot be told from
    // an older one, and each later call would set the views again.
    const bool existed = CTreForbindTverrResult::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreForbindTverrResult::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && number == 0)
        SetForbGroupViews(group, kViewLoadCaseResult, kViewResultDrawing, kImageResults);
    return group;
}

CVxChangeView* CTResTreForbFellRec::GetChangeView(int number, bool existingOnly) {
    const bool existed = CTreForFellResult::GetChangeView(number, true) != nullptr;
    CVxChangeView* group = CTreForFellResult::GetChangeView(number, existingOnly);
    if (group != nullptr && !existed && number == 0)
        SetForbGroupViews(group, kViewCommonResults, kViewResultDrawing, kImageResults);
    return group;
}

}  // namespace jointcalc
