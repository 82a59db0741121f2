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

    // The timber result tables of the spans, for one ultimate combination or (null) for the
    // largest utilisations over all of them: utilisations ("Utnyttelser", for the envelope
    // "Maksimale utnyttelser"), details ("Detaljer"; the lateral-buckling columns only when a
    // span checks lateral buckling) and design strengths ("Dimensjonerende fastheter"). The title
    // is a heading of level 1 with `combinationLevel`, else of level 0. The first table of a kind
    // (`first`, cleared here) explains its columns.
    void PrintUtilisations(CVxPrintFile& pf, bool& first, CVxRecord* combination,
                           bool combinationLevel);
    void PrintDetails(CVxPrintFile& pf, bool& first, CVxRecord* combination, bool combinationLevel);
    void PrintStrengths(CVxPrintFile& pf, bool& first, CVxRecord* combination,
                        bool combinationLevel);
    // Whether a span of the beam checks lateral-torsional buckling.
    bool AnySpanChecksLateralBuckling() const;

    // Group 0, when made in the timber model, takes the data above.
    CVxChangeView* GetChangeView(int number, bool existingOnly) override;

    // The span table "Hovedgeometri": the continuous beam's columns, with column 14
    // "Vippelengde" after the span length in the timber model.
    void PrintMainGeometry(CVxPrintFile& pf) override;
};
