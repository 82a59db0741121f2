// The binding of all results of one load set (43 spread columns): 0 the axial stress, 1-6 the
// load set's forces (N, Mz, My, Vz, Vy, Mx), 7-16 section result columns 15-24, 17 column 10,
// and from the member check result 18-29 columns 1-12, 30-32 columns 20-22, 33-42 columns 25-34.
// Bound to one section result, the member result is found through its load set, the load set's
// member check input and that input's result; bound to the whole list 792, those columns have no
// source.
#pragma once

#include "framework/data/VxSpreadInfo.h"

namespace sectioncalc {

class CTreTverrAnalVxRec;

class CTTreTverrResSnittInfo : public CVxSpreadInfo {
public:
    // Binds one section result, or (null) the run record's list of section results.
    bool BindRecord(CTreTverrAnalVxRec* run, CVxRecord* sectionResult);

    // The member check result of a section result; null when a link is missing.
    static CVxRecord* FindMemberResult(CVxRecord* sectionResult);

protected:
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* mainRecord) override;
};

}  // namespace sectioncalc
