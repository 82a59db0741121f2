#include "programs/sectioncalc/engine/TResTreTverrTverrList.h"

#include "framework/data/VxChangeView.h"
#include "platform/format.h"
#include "platform/strings.h"
#include "timber/TreKapTverrResult.h"

namespace sectioncalc {

VX_IMPLEMENT_SERIAL(CTResTreTverrTverrList, CVxRecordList, 510 | VERSIONABLE_SCHEMA)

int CTResTreTverrTverrList::GetLoadSetNumber(int row) const {
    CVxRecord* result = GetAt(row);
    CVxRecord* loadSet = result != nullptr ? result->GetLink(TVERRRES_INPUT) : nullptr;
    CVxRecordList* loadSets = loadSet != nullptr ? loadSet->GetOwnerList() : nullptr;
    const int index = loadSets != nullptr ? loadSets->IndexOf(loadSet) : -1;
    return index + 1;
}

std::string CTResTreTverrTverrList::GetRowLabel(int row) const {
    return VxFormat(LoadString(kTextResultLabel), GetLoadSetNumber(row));
}

namespace {
CTResTreTverrTverrList::NodeMaker g_nodeMaker = nullptr;
}  // namespace

CVxDisplayingNode* CTResTreTverrTverrList::CreateTreeNode(CVxChangeView*) {
    return g_nodeMaker != nullptr ? g_nodeMaker() : CreateDefaultTreeNode();
}

void CTResTreTverrTverrList::SetNodeMaker(NodeMaker maker) {
    g_nodeMaker = maker;
}

}  // namespace sectioncalc
