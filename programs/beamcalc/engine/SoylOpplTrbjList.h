// The column-geometry list of the timber beam (list 1235): the continuous beam's list, which in
// the timber model copies and pastes its timber columns under "PXTW RodOvovi Alle
// Tresøyle-geometrier" (the whole list) and "PXTW RodOvovi En Tresøyle-geometri" (one column).
// The list keeps no data of its own; files hold its records as the continuous beam's list does.
#pragma once

#include <memory>

#include "statics/SoyleGeomKBList.h"

class CVxDataObject;

class CSoylOpplTrbjList : public CSoyleGeomKBList {
    VX_DECLARE_SERIAL(CSoylOpplTrbjList)
public:
    // Group 0, in the timber model: the whole-list and the one-column formats.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;
    bool CanCopyNode(CVxChangeView* group) override;
    bool CanPasteNode(CVxChangeView* group) override;
    std::unique_ptr<CVxDataObject> CreateClipboardData(CVxChangeView* group) override;
    // The whole-list format first (checked whole, then replacing the list), else one column
    // appended; false (with the paste-failed text for unsound data) otherwise.
    bool PasteFrom(const CVxDataObject& data) override;

private:
    bool IsTimber() const;
};
