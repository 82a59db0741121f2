/*
 * Connects two input forms to the beam's run record: the base class gets the list type and column
 * map, and binding or inserting goes through the overrides here. A new section row first asks for
 * a section kind, which is parked in the section list during the insertion.
 */
#include "beam/ui/BeamFormBindings.h"

#include "framework/data/VxRecordList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

int CGenGeomListInfo::GetListType() const {
    return kListGeometries;
}

void CGenGeomListInfo::MapColumns() {
    MapColumn(0, 0);
    MapColumn(1, 1);
}

bool CGenGeomListInfo::InsertRow(int kind, int row, std::uint32_t flags,
                                 CVxDataDestination* sender) {
    auto* sections = DynamicDowncast<CTverrGeomKBList>(GetMainSource());
    auto* run = DynamicDowncast<CStatBjelkVxRec>(GetRootSource());
    // With another main or root source, no kind is asked for and the base class inserts the row
    // alone.
    if (sections == nullptr || run == nullptr)
        return CRunListInfo::InsertRow(kind, row, flags, sender);
    const std::optional<int> sectionKind =
        sections->ChooseNewKind(chooseKind, run->GetProgramType());
    if (!sectionKind) {
        sections->SetNewSectionKind(-1);
        return false;
    }
    sections->SetNewSectionKind(*sectionKind);
    const bool inserted = CRunListInfo::InsertRow(kind, row, flags, sender);
    sections->SetNewSectionKind(-1);
    return inserted;
}

int CKSnittDelKBInfo::GetListType() const {
    return kListMembers;
}

void CKSnittDelKBInfo::BindIndex(CVxDataSource* root, int index) {
    (void)index;
    // The index is ignored: the binding goes to the first subdivision record of the first member.
    // If a link in that chain is absent, null is bound.
    CVxRecordList* members = RunListOf(root, kListMembers);
    CVxRecord* first = members != nullptr ? members->GetAt(0) : nullptr;
    CVxRecordList** division = first != nullptr ? first->GetSubListPtr(kListSubdivision) : nullptr;
    BindRecord(root, division != nullptr && *division != nullptr ? (*division)->GetAt(0) : nullptr);
}
