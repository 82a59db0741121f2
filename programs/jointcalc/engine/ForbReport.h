// The report of a connection document: the blocks the print settings (the one record of list
// 1012) switch on, in this order: the member and fastener materials, the geometry of both parts
// and of the fastener (with the connection drawing when switched on), the force sets, and, while
// the design is valid (the document's AreDesignResultsValid), the results: the common results with
// the result drawing and one group per applying capacity formula, the detailed common results, and
// the tables of utilisations and of splitting per load case. The heading "Resultater" comes once,
// before the first result block written. The status bar names each part while it is written.
#pragma once

#include <memory>

class CPxtPrintFile;
class CVxPrintFile;

namespace jointcalc {

class CTreForbindelVxRec;

// The print-setting columns, in report order.
enum ForbReportBlock : int {
    kReportMaterials = 0,
    kReportGeometry = 1,
    kReportGeometryDrawing = 2,
    kReportForceSets = 3,
    kReportCommonResults = 4,
    kReportDetailedResults = 5,
    kReportUtilisations = 6,
};

// The status-bar texts of the parts.
inline constexpr unsigned kTextPrintingMaterials = 5024;
inline constexpr unsigned kTextPrintingGeometry = 5025;
inline constexpr unsigned kTextPrintingForces = 5026;
inline constexpr unsigned kTextPrintingResults = 5027;
// "Feil har oppstått ved fil I/O.": the printer file could not be made.
inline constexpr unsigned kTextPrintFileFailed = 27347;

// The printed input: materials (heading "Materialdata", the groups of both parts and of the
// fastener), geometry (heading "Geometri", the groups of both parts and of the fastener, then the
// drawing under "Geometri grafisk" when asked) and the force-set table "Lastvirkninger".
void PrintMaterials(CVxPrintFile& pf, CTreForbindelVxRec& run);
void PrintGeometry(CVxPrintFile& pf, CTreForbindelVxRec& run, bool drawing);
void PrintForceSets(CVxPrintFile& pf, CTreForbindelVxRec& run);

// The result blocks; each writes the heading "Resultater" first while `headingPending` is set and
// clears it.
void PrintCommonResults(CVxPrintFile& pf, CTreForbindelVxRec& run, bool& headingPending);
void PrintDetailedResults(CVxPrintFile& pf, CTreForbindelVxRec& run, bool& headingPending);
// The utilisation table is followed by the splitting table (PrintSplitting).
void PrintUtilisations(CVxPrintFile& pf, CTreForbindelVxRec& run, bool& headingPending);
// The table "Oppsplitting", one row per load case: for each timber member (a panel or steel
// plate is not checked) he, the distance from its loaded edge to the farthest fastener, and
// F90,Rk and F90,Rd; then the splitting utilisation.
void PrintSplitting(CVxPrintFile& pf, CTreForbindelVxRec& run);

// The report as an open printer file in memory, handed to the caller, who closes it and plays it.
// When the printer file cannot be opened the user is told (a stop box with 27347) and the answer
// is null: nothing is printed, rather than an empty printout passing for the report.
std::unique_ptr<CPxtPrintFile> WriteReport(CTreForbindelVxRec& run);

}  // namespace jointcalc
