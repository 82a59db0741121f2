// The blocks of jointcalc's print options as its report prints them, for the user-action
// driver's check of a printout: materials and geometry under their headings, the common and the
// detailed results under theirs, and the utilisations' heading, each result block saying "Ikke
// beregnet" while the design is not valid (the force sets' and a valid design's tables print
// nothing for a list without rows, and the drawing no heading without members: left out).
#pragma once

#include <vector>

#include "programs/jointcalc/engine/ForbReport.h"
#include "programs/jointcalc/engine/TreForbindelVxRec.h"
#include "timber/program/qt/tests/PrintBlock.h"

namespace jointcalc {

inline std::vector<treprogtest::PrintBlock> PrintBlocksOf(CTreForbindelVxRec& run) {
    // "Materialdata", "Geometri", "Resultater" and the result blocks' own headings.
    std::vector<treprogtest::PrintBlock> blocks = {{kReportMaterials, {1000}},
                                                   {kReportGeometry, {1152}}};
    const CPxtDocument* document = run.GetDocument();
    const bool valid = document != nullptr && document->AreDesignResultsValid();
    if (!valid || run.GetCommonResults() != nullptr) {
        blocks.push_back({kReportCommonResults, {1300, 1299}, true});
        blocks.push_back({kReportDetailedResults, {1300, 1301}, true});
    }
    if (!valid) blocks.push_back({kReportUtilisations, {1300, 1302}, true});
    return blocks;
}

}  // namespace jointcalc
