// The model tree of a cross-section document: "Tretverrsnitt" (the run record) with
// "Materialdata", "Geometri", "Lastvirkninger" and "Resultater", the last with one item per
// load set's results ("Snitkrefter: %i"). The member results' detail and strength groups are
// made with it, so that their commands find them.
#pragma once

class CVxTree;

namespace sectioncalc {

class CVxTreTverrDoc;

void BuildModelTree(CVxTreTverrDoc& document, CVxTree& tree);

}  // namespace sectioncalc
