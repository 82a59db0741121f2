// The tree item of the section results (list 792): one child per result, labelled "Snitkrefter:
// %i" with the number of the result's load set.
#pragma once

#include "framework/ui/PxtListNode.h"

namespace sectioncalc {

class CPxtSnittNode : public CPxtListNode {
    VX_DECLARE_DYNAMIC(CPxtSnittNode)
public:
    bool GetChildText(std::string& text, int column, int row) override;
};

// Installs the node as the results list's tree item.
void InstallSnittNode();

}  // namespace sectioncalc
