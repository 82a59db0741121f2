// The support forces of the beam's nodes for one combination, or for the extremes of one index,
// over the node list (115). Grid columns 0 to 11 show, in order, the support-force record's
// columns 11, 14, 15 (largest support force), 16, 19, 20 (smallest support force), 2, 4, 5 and
// 7, 9, 10 (at the largest and smallest node moment).
#pragma once

#include "framework/data/VxSpreadInfo.h"

class CVxRecord;

class CTOpplKKreftKBInfo : public CVxSpreadInfo {
public:
    // The combination's records (index -1) or the extremes at the index.
    void Bind(CVxDataSource* root, CVxRecord* combination, int index);
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* node) override;

    static constexpr int kRecordColumns[12] = {11, 14, 15, 16, 19, 20, 2, 4, 5, 7, 9, 10};

private:
    bool m_bound = false;
    CVxRecord* m_pCombination = nullptr;
    int m_index = -1;
};
