// The administrator of the beam's section points (list 113): their result lists (forces per
// load case and per combination, the two force extremes, displacements per serviceability
// combination and their extremes) and their statics object.
#pragma once

#include "statics/AppAdministrator.h"

class CAppAdmKBTverr : public CAppAdministrator {
    VX_DECLARE_DYNAMIC(CAppAdmKBTverr)
public:
    // A new section point (not one being read or restored by undo) gets the two force extremes
    // (column 1: 0 ultimate, 1 serviceability) and one statics object.
    void OnAttach(CVxRecord* element, bool openingOrUndoing) override;
    CVxRecord* CreateListRecord(int listType) override;
    void GetListRecordClasses(int listType, CVxRecordClasses& classes) const override;
    CVxRecordList* CreateSubList(int listType) override;
};
