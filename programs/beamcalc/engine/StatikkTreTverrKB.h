// The statics object of a timber beam's section point (the one record of the point's list 146).
// It owns the section summary (list 1314): one EN 1995 section check result that holds, over
// every check of the point, the largest utilisations to EN 1995-1-1 6.35 (column 13), 6.17/6.19
// (25), 6.18/6.20 (26) and for shear with torsion (15).
#pragma once

#include "programs/beamcalc/engine/TreSummaryOwner.h"
#include "statics/StatikkTverr.h"
#include "timber/TreKapTverrResult.h"

class CStatikkTreTverrKB : public TTreSummaryOwner<CStatikkTverr, CTreEuroTverrResult, 1314> {
    VX_DECLARE_SERIAL(CStatikkTreTverrKB)
public:
    // The utilisation columns the summary keeps.
    static constexpr int kSummaryColumns[4] = {13, 25, 26, 15};

    // The maxima, each from 0, of the summary columns over the section point's check results
    // (list 792) into the summary. Answers 1.
    virtual int SummariseSection();
};
