// The report of a cross-section document: the blocks that the print options (the one record of
// list 1012) switch on, in this order: material, geometry (with the profile's cross-section
// constants when switched on), load sets, then the results (summary, details, design strengths),
// written into a printer file in memory. The status bar names each part while it is written.
#pragma once

#include <memory>

class CPxtPrintFile;

namespace sectioncalc {

class CTreTverrAnalVxRec;

// The print-option columns, in report order.
enum TreTverrReportBlock : int {
    kReportMaterial = 0,
    kReportGeometry = 1,
    kReportConstants = 2,
    kReportLoadSets = 3,
    kReportSummary = 4,
    kReportDetails = 5,
    kReportStrengths = 6,
};

// The status-bar texts of the parts.
inline constexpr unsigned kTextPrintingMaterial = 5024;
inline constexpr unsigned kTextPrintingGeometry = 5025;
inline constexpr unsigned kTextPrintingForces = 5026;
inline constexpr unsigned kTextPrintingResults = 5027;
// "Feil har oppstått ved fil I/O.": the printer file could not be made.
inline constexpr unsigned kTextPrintFileFailed = 27347;

// The report as an open printer file in memory, handed to the caller, who closes it and plays it.
// The material block is the material list's group 1000, the geometry block the first geometry's
// group 1192 (with the profile's cross-section constants when they are switched on). When the
// printer file cannot be opened the user is told (a stop box with 27347) and the answer is null:
// nothing is printed, rather than an empty printout passing for the report.
std::unique_ptr<CPxtPrintFile> WriteReport(CTreTverrAnalVxRec& run);

}  // namespace sectioncalc
