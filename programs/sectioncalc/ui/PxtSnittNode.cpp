/*
 * Gives each child in the results tree the label its list holds for that row, and makes the list
 * class create this kind of node.
 */
#include "programs/sectioncalc/ui/PxtSnittNode.h"

#include "framework/data/VxSpreadInfo.h"
#include "programs/sectioncalc/engine/TResTreTverrTverrList.h"

namespace sectioncalc {

VX_IMPLEMENT_DYNAMIC(CPxtSnittNode, CPxtListNode)

bool CPxtSnittNode::GetChildText(std::string& text, int, int row) {
    CVxSpreadInfo* info = GetListInfo();
    auto* list =
        info != nullptr ? dynamic_cast<CTResTreTverrTverrList*>(info->GetMainSource()) : nullptr;
    // With no spread info, or a main source of another class, text is left as it was.
    if (list == nullptr) return false;
    text = list->GetRowLabel(row);
    return true;
}

void InstallSnittNode() {
    CTResTreTverrTverrList::SetNodeMaker([]() -> CVxDisplayingNode* { return new CPxtSnittNode; });
}

}  // namespace sectioncalc
