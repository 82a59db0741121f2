// The printed tables of the load sets and the results: one line per load set, in load-set order,
// each through the binding its grid uses, laid out by the report layer of the printer file.
#pragma once

class CVxPrintFile;

namespace sectioncalc {

class CTreTverrAnalVxRec;

// Table 1232 "Lastvirkninger": the six forces, the duration class (as its text), Leff/L and zg.
void PrintLoadSets(CVxPrintFile& pf, CTreTverrAnalVxRec* run);

// The result tables. The heading "Resultater" comes once: the summary carries it as its own
// title; details and strengths write it first while `headingPending` is set. Each clears it.
void PrintSummary(CVxPrintFile& pf, CTreTverrAnalVxRec* run, bool& headingPending);
void PrintDetails(CVxPrintFile& pf, CTreTverrAnalVxRec* run, bool& headingPending);
void PrintStrengths(CVxPrintFile& pf, CTreTverrAnalVxRec* run, bool& headingPending);
// Writes the heading "Resultater" at level 0 when it is pending, and clears the flag.
void PrintResultsHeadingOnce(CVxPrintFile& pf, bool& headingPending);
// The same blocks without results to print: each under its tables' titles says "Ikke beregnet".
void PrintSummaryNotCalculated(CVxPrintFile& pf, bool& headingPending);
void PrintDetailsNotCalculated(CVxPrintFile& pf, bool& headingPending);
void PrintStrengthsNotCalculated(CVxPrintFile& pf, bool& headingPending);

}  // namespace sectioncalc
