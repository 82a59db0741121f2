// The node and span list of the timber beam (list 115): the continuous beam's list, with the
// timber model's data group of the main geometry and the "Vippelengde" column of its print.
#pragma once

#include <optional>

#include "programs/beamcalc/engine/TimberInputDataGroups.h"
#include "statics/KnuteOpplKBList.h"

class CVxPrintFile;

class CKnuteOpplTreBjeList : public CKnuteOpplKBList {
    VX_DECLARE_SERIAL(CKnuteOpplTreBjeList)
public:
    // Group 0 in the timber model; nothing otherwise (the continuous beam's group).
    std::optional<InputDataGroup> GetDataGroup(int group) const;
    // Group 0, when made in the timber model, takes the data above.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;

    // The span table "Hovedgeometri": the continuous beam's columns, with column 14
    // "Vippelengde" after the span length in the timber model.
    void Print(CVxPrintFile& pf);
};
