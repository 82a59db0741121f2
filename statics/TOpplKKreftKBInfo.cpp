#include "statics/TOpplKKreftKBInfo.h"

#include "framework/data/VxRecordList.h"
#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"

void CTOpplKKreftKBInfo::Bind(CVxDataSource* root, CVxRecord* combination, int index) {
    const bool remap = GetMappedColumnCount() == 0 || (index == -1 && m_index != -1);
    m_pCombination = combination;
    m_index = index;
    if (!m_bound) {
        CVxSpreadInfo::SetRootSource(root);
        SetMainSource(RunListOf(root, kListNodes));
        m_bound = true;
    }
    if (remap) {
        UnmapAllColumns();
        for (int c = 0; c < 12; ++c) MapColumn(c, -1, kRecordColumns[c]);
    }
}

CVxRecord* CTOpplKKreftKBInfo::CreateSubRecord(int, CVxRecord* node) {
    if (node == nullptr) return nullptr;
    if (m_index == -1) {
        CVxRecordList** list = node->GetSubListPtr(kListReactionCombination);
        return list != nullptr ? FindLinked(*list, m_pCombination) : nullptr;
    }
    CVxRecordList** list = node->GetSubListPtr(kListReactionExtremes);
    return list != nullptr && *list != nullptr ? (*list)->GetAt(m_index) : nullptr;
}
