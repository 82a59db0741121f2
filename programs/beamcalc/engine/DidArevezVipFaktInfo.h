// The lateral-buckling inputs of one combination, one row per span (list 111): binding column 0
// is Leff/L (column 4) and column 1 zg (mm, column 5) of the member check input the span keeps
// for the combination (the one whose column 0 links it).
#pragma once

#include "framework/data/VxSpreadInfo.h"
#include "timber/TreKapStavRec.h"

class CVxRecordList;

class CDidArevezVipFaktInfo : public CVxSpreadInfo {
public:
    // The member check input's column of each binding column.
    static constexpr int kColumns[2] = {KAPSTAV_LEF_FACTOR, KAPSTAV_Z};

    // Binds the spans of the run record for the combination.
    void Bind(CVxRecord* run, CVxRecord* combination);
    CVxRecord* GetCombination() const { return m_combination; }
    // The span's member check input of the combination; null when it has none.
    CVxRecord* CreateSubRecord(int spreadColumn, CVxRecord* member) override;
    // A new member check input.
    CVxRecord* CreateScratchRecord(int spreadColumn) override;
    // The spans never change through this binding.
    bool CanInsertAt(int index) const override;
    bool CanRemoveAt(int index) const override;

private:
    CVxRecord* m_combination = nullptr;
};
