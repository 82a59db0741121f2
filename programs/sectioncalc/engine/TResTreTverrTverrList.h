// The section check results of the load sets (list 792 of the section point), in the order the
// load sets were made. Each result is labelled with the number of its load set.
#pragma once

#include <string>

#include "framework/data/VxRecordList.h"

namespace sectioncalc {

// Label of a result of the load set with the 1-based number %i.
inline constexpr unsigned kTextResultLabel = 1104;

class CTResTreTverrTverrList : public CVxRecordList {
    VX_DECLARE_SERIAL(CTResTreTverrTverrList)
public:
    // The 1-based position of the row's load set in the load-set list; 0 when it has none.
    int GetLoadSetNumber(int row) const;
    // "Snitkrefter: %i" with the load set's number.
    std::string GetRowLabel(int row) const;
    // The list's item in the model tree: the node the windowed program installs (its children
    // labelled by GetRowLabel), else the plain node.
    CVxDisplayingNode* CreateTreeNode(CVxChangeView* node) override;
    using NodeMaker = CVxDisplayingNode* (*)();
    static void SetNodeMaker(NodeMaker maker);
};

}  // namespace sectioncalc
