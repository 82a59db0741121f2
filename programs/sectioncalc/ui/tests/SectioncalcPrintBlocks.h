// The blocks of sectioncalc's print options as its report prints them, for the user-action
// driver's check of a printout: material and geometry under their group titles, and the result
// blocks under theirs, each saying "Ikke beregnet" while the design is not valid (a valid
// design's tables, and the load sets', print nothing for a list without rows: left out).
#pragma once

#include <vector>

#include "programs/sectioncalc/engine/TreTverrAnalVxRec.h"
#include "programs/sectioncalc/engine/TreTverrReport.h"
#include "timber/program/qt/tests/PrintBlock.h"

namespace sectioncalc {

inline std::vector<treprogtest::PrintBlock> PrintBlocksOf(CTreTverrAnalVxRec& run) {
    std::vector<treprogtest::PrintBlock> blocks;
    CVxRecordList* materials = run.GetMaterialList();
    if (materials != nullptr && materials->GetCount() > 0)
        blocks.push_back({kReportMaterial, {1000}});  // "Materialdata"
    if (run.GetFirstGeometry() != nullptr) blocks.push_back({kReportGeometry, {1192}});
    const CPxtDocument* document = run.GetDocument();
    if (document == nullptr || !document->AreDesignResultsValid()) {
        // "Resultater", "Knekking", "Interaksjon" and the design strengths.
        blocks.push_back({kReportSummary, {1300}, true});
        blocks.push_back({kReportDetails, {1300, 1303, 1299}, true});
        blocks.push_back({kReportStrengths, {1300, 1302}, true});
    }
    return blocks;
}

}  // namespace sectioncalc
