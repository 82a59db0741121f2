#include "ForbRecordAccess.h"

#include <cmath>

#include "framework/data/VxColInfo.h"
#include "framework/data/VxRecord.h"
#include "framework/data/VxRecordList.h"
#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"

namespace jointcalc {

namespace Forb {

bool FloatWithinDeclaredLimits(CVxRecord& record, int column) {
    const CVxColInfo* c = record.GetColInfo(column);
    if (c == nullptr || c->m_type != VXCOL_FLOAT) return false;
    const float v = record.GetFloat(column);
    if (!std::isfinite(v)) return false;
    if (c->HasFlag(VXF_MIN) && v < c->GetFloatDeclaredMin()) return false;
    if (c->HasFlag(VXF_MAX) && v > c->GetFloatDeclaredMax()) return false;
    return true;
}

CVxRecordList* OwnerSubList(const CVxRecord* record, int listType) {
    CVxRecord* owner = record != nullptr ? record->GetOwnerRecord() : nullptr;
    if (owner == nullptr) return nullptr;
    CVxRecordList** member = owner->GetSubListPtr(listType);
    return member != nullptr ? *member : nullptr;
}

CVxRecord* RecordAt(CVxRecordList* list, int index) {
    if (list == nullptr || index < 0 || index >= list->GetCount()) return nullptr;
    return list->GetAt(index);
}

CVxRecordList* MakeOwnedSubList(CVxRecord* owner, int listType) {
    CVxRecordList* list = NewRunSubListOrPlain(owner, listType);
    list->SetOwnsFlag(1);
    owner->AddSubList(list);
    return list;
}

}  // namespace Forb

}  // namespace jointcalc
