// The model tree of a connection document: "Varevuzevedore" (the run record) with "Materialdata",
// "Geometri", "Lastvirkninger", "Felles resultater" and "Kapasitetsutnyttelser", the last with one
// item per load case's results ("Snittkrefter: %i" with the result's position).
#pragma once

class CVxTree;

namespace jointcalc {

class CVxTreForbiDoc;

void BuildModelTree(CVxTreForbiDoc& document, CVxTree& tree);

}  // namespace jointcalc
