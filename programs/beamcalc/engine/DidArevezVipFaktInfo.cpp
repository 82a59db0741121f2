#include "programs/beamcalc/engine/DidArevezVipFaktInfo.h"

#include "statics/RecordBindingInfo.h"
#include "statics/StaticsRun.h"
#include "timber/TreStavVxElem.h"

void CDidArevezVipFaktInfo::Bind(CVxRecord* run, CVxRecord* combination) {
    m_combination = combination;
    CVxSpreadInfo::SetRootSource(run);
    SetMainSource(RunListOf(run, kListMembers));
    if (GetMappedColumnCount() != 0) return;
    for (int c = 0; c < 2; ++c) MapColumn(c, -1, kColumns[c]);
}

CVxRecord* CDidArevezVipFaktInfo::CreateSubRecord(int, CVxRecord* member) {
    auto* span = dynamic_cast<CTreStavVxElem*>(member);
    return span != nullptr ? span->FindKapStavRec(m_combination) : nullptr;
}

CVxRecord* CDidArevezVipFaktInfo::CreateScratchRecord(int) {
    return new CTreKapStavRec;
}

bool CDidArevezVipFaktInfo::CanInsertAt(int) const {
    return false;
}

bool CDidArevezVipFaktInfo::CanRemoveAt(int) const {
    return false;
}
