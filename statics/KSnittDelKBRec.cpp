#include "statics/KSnittDelKBRec.h"

#include "statics/StaticsRun.h"
#include "statics/TekKjoringRec.h"
#include "statics/VxTverrElem.h"

VX_IMPLEMENT_SERIAL(CKSnittDelKBRec, CKSnittDelRec, 510 | VERSIONABLE_SCHEMA)

void CKSnittDelKBRec::DeclareColumns(CVxDataExchange& dx) {
    CKSnittDelRec::DeclareColumns(dx);
    DeclareInt(dx, m_mode, 0, VXF_DEFAULT, 0, "%i", 0, 0, 0, 0, 0);
}

bool CKSnittDelKBRec::IsShown(int mode, int i, int n) {
    switch (mode) {
        case kShowHalf:
            return i % 2 == 0;
        case kShowHalfAndSupports:
            return i % 2 == 0 || i <= 3 || i >= n - 4;
        default:
            return true;
    }
}

bool CKSnittDelKBRec::OnColumnChange(void* value, std::uint32_t flags, CVxDataDestination* sender,
                                     int column) {
    if (column == KSNITTDEL_MODE && (flags & VXC_AFTER) != 0 && value != nullptr) {
        const std::int32_t mode = *static_cast<std::int32_t*>(value);
        CTekKjoringRec* run = GetTekRun(this);
        CVxRecord* member = GetOwnerRecord();
        // The spans to the right take the same mode.
        for (CVxRecord* next = run != nullptr && member != nullptr ? run->GetNextMember(member)
                                                                   : nullptr;
             next != nullptr; next = run->GetNextMember(next)) {
            CVxRecordList** list = next->GetSubListPtr(kListSubdivision);
            if (list != nullptr && *list != nullptr && (*list)->GetCount() > 0)
                (*list)->GetAt(0)->SetInt(mode, KSNITTDEL_MODE);
        }
    }
    return CKSnittDelRec::OnColumnChange(value, flags, sender, column);
}

void CKSnittDelKBRec::ApplyPresentation(CVxRecord* member) {
    CVxRecordList** list = member != nullptr ? member->GetSubListPtr(kListSectionPoints) : nullptr;
    if (list == nullptr || *list == nullptr) return;
    const int n = (*list)->GetCount();
    for (int i = 0; i < n; ++i)
        (*list)->GetAt(i)->SetBool(IsShown(m_mode, i, n) ? 1 : 0, TVERR_MADE);
}
