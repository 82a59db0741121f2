#include "beam/ui/BeamFormBindings.h"

#include "framework/data/VxRecordList.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"

namespace {
constexpr int kGeneral = 0;
constexpr int kSlab = 3;
constexpr int kChooserStart = 5;
}  // namespace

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
    if (sections == nullptr || run == nullptr)
        return CRunListInfo::InsertRow(kind, row, flags, sender);
    const int programType = run->GetProgramType();
    int sectionKind = kGeneral;
    if (programType == 2) {
        sectionKind = kSlab;
    } else if (programType != 0) {
        const std::optional<int> chosen =
            chooseKind ? chooseKind(kChooserStart, programType) : std::optional<int>{};
        if (!chosen) {
            sections->SetNewSectionKind(-1);
            return false;
        }
        sectionKind = *chosen;
    }
    // A kind this program has no geometry class for is made a general section, as the tree's
    // new-section command does.
    if (!CTverrGeomKBList::HasRecordClass(sectionKind)) sectionKind = kGeneral;
    sections->SetNewSectionKind(sectionKind);
    const bool inserted = CRunListInfo::InsertRow(kind, row, flags, sender);
    sections->SetNewSectionKind(-1);
    return inserted;
}

int CKSnittDelKBInfo::GetListType() const {
    return kListMembers;
}

void CKSnittDelKBInfo::BindIndex(CVxDataSource* root, int index) {
    (void)index;
    CVxRecordList* members = RunListOf(root, kListMembers);
    CVxRecord* first = members != nullptr ? members->GetAt(0) : nullptr;
    CVxRecordList** division = first != nullptr ? first->GetSubListPtr(kListSubdivision) : nullptr;
    BindRecord(root, division != nullptr && *division != nullptr ? (*division)->GetAt(0) : nullptr);
}
