/*
 * Binds a single node as the main source of a clipboard grid; the first successful call sets the
 * root and maps the columns, later calls only move to another node.
 */
#include "statics/KnuteOpplVKBClipInfo.h"

#include "framework/data/VxRecordList.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/RecordBindingInfo.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StaticsRun.h"

void CKnuteOpplVKBClipInfo::BindRecord(CVxDataSource* root, int nodeIndex) {
    CVxRecordList* nodes = RunListOf(root, kListNodes);
    CVxRecord* node = nodes != nullptr ? nodes->GetAt(nodeIndex) : nullptr;
    if (node == nullptr) return;
    // An index outside the list returns above, so it neither uses up this first call nor replaces
    // the node bound before.
    const bool first = GetMappedColumnCount() == 0;
    if (first) CVxSpreadInfo::SetRootSource(root);
    SetMainSource(node);
    if (!first) return;
    CVxRecordList* columns = RunListOf(root, kListColumnGeometries);
    MapColumn(1, KNOPP_TYPE);
    MapColumn(4, KNOPP_WIDTH);
    MapColumn(5, KNOPP_OFFSET);
    MapColumn(7, KNOPP_BELOW, VX_LIST_INDEX, columns);
    MapColumn(8, KNOPP_ABOVE, VX_LIST_INDEX, columns);
}
