#include "statics/KnuteOpplKBInfo.h"

#include "framework/data/PxtDocument.h"
#include "framework/data/VxRecordList.h"
#include "framework/data/VxUndoList.h"
#include "statics/AppAdministrator.h"
#include "statics/KnuteOpplKBElem.h"
#include "statics/KnuteVxElem.h"
#include "statics/RecordBindingInfo.h"
#include "statics/SoylOpplVxElem.h"
#include "statics/StatBjelkVxRec.h"
#include "statics/StaticsRun.h"
#include "statics/StatikkStav.h"
#include "statics/StavVxElem.h"
#include "statics/TGeomVxRec.h"

namespace {
constexpr int kGeometryInertia = 4;
constexpr int kStatikkAxis = 0;
constexpr const char* kBeamStatikkClass = "CStatikkStavKB";
// The support moves from the old end to the new one as one block of stored values.
constexpr std::uint32_t kMoveFlags = VXC_VALIDATE | VXC_AFTER;
}  // namespace

void CKnuteOpplKBInfo::SetRootSource(CVxDataSource* source) {
    CVxSpreadInfo::SetRootSource(source);
    SetMainSource(RunListOf(source, kListNodes));
    if (GetMappedColumnCount() != 0) return;
    CVxRecordList* columns = RunListOf(source, kListColumnGeometries);
    MapColumn(0, KNOPP_MEMBER, STAV_LENGTH, RunListOf(source, kListMembers));
    MapColumn(1, KNOPP_TYPE);
    MapColumn(2, KNOPP_BELOW, SOYL_NAME, columns);
    MapColumn(3, KNOPP_ABOVE, SOYL_NAME, columns);
    MapColumn(4, KNOPP_WIDTH);
    MapColumn(5, KNOPP_OFFSET);
    // Section and statics columns read the record CreateSubRecord supplies for the row's span.
    MapColumn(6, -1, TGEOM_TYPE);
    MapColumn(7, -1, TGEOM_NAME);
    MapColumn(8, -1, kStatikkAxis);
    MapColumn(9, -1, kGeometryInertia);
    MapColumn(10, -1, TGEOM_DIM1);
    MapColumn(11, KNOPP_MEMBER);
    MapColumn(12, KNOPP_BELOW);
    MapColumn(13, KNOPP_ABOVE);
}

CVxRecord* CKnuteOpplKBInfo::CreateSubRecord(int spreadColumn, CVxRecord* node) {
    auto* span =
        node != nullptr ? DynamicDowncast<CStavVxElem>(node->GetLink(KNOPP_MEMBER)) : nullptr;
    if (span == nullptr) return nullptr;
    if (IsSectionColumn(spreadColumn)) return span->GetSectionGeometry(0.0f, true);
    if (spreadColumn == 8) return span->GetStatikkObject();
    return nullptr;
}

CVxRecord* CKnuteOpplKBInfo::CreateScratchRecord(int spreadColumn) {
    auto fromList = [this](int listType) -> CVxRecord* {
        CVxRecordList* list = RunListOf(GetRootSource(), listType);
        return list != nullptr ? list->CreateRecord(-1, -1) : nullptr;
    };
    if (spreadColumn == 0) return fromList(kListMembers);
    if (spreadColumn == 2 || spreadColumn == 3) return fromList(kListColumnGeometries);
    if (IsSectionColumn(spreadColumn)) return fromList(kListGeometries);
    if (spreadColumn == 8)
        return CAppAdministrator::CreateRecordOfClass(kBeamStatikkClass,
                                                      RUNTIME_CLASS(CStatikkStav));
    return nullptr;
}

CVxRecord* CKnuteOpplKBInfo::NodeAt(int row) const {
    CVxDataSource* nodes = GetMainSource();
    return nodes != nullptr && row >= 0 && row < nodes->GetCount() ? nodes->GetAt(row) : nullptr;
}

int CKnuteOpplKBInfo::GetSupportType(int row) const {
    CVxRecord* node = NodeAt(row);
    return node != nullptr ? node->GetInt(KNOPP_TYPE) : -1;
}

bool CKnuteOpplKBInfo::IsCellLocked(int spreadColumn, int row) {
    const int count = GetMainSource() != nullptr ? GetMainSource()->GetCount() : 0;
    const bool last = row == count - 1;
    switch (spreadColumn) {
        case 0:
            return row >= count;  // past the last node: no span to give a length
        case 2:
            return CKnuteOpplKBElem::IsSupportFieldLocked(KNOPP_BELOW, GetSupportType(row), false);
        case 3:
            return CKnuteOpplKBElem::IsSupportFieldLocked(KNOPP_ABOVE, GetSupportType(row), false);
        case 4:
            return CKnuteOpplKBElem::IsSupportFieldLocked(KNOPP_WIDTH, GetSupportType(row), false);
        case 5:
            return CKnuteOpplKBElem::IsSupportFieldLocked(KNOPP_OFFSET, GetSupportType(row),
                                                          row == 0 || last);
        case 6:
        case 9:
        case 10:
            return true;
        case 7:
        case 8:
            return last;
        default:
            return false;
    }
}

bool CKnuteOpplKBInfo::CanRemoveAt(int index) const {
    const int count = GetMainSource() != nullptr ? GetMainSource()->GetCount() : 0;
    if (count > 0 && index == count - 1) return false;
    return CVxSpreadInfo::CanRemoveAt(index);
}

void CKnuteOpplKBInfo::OnListChanged(CVxRecordList* list, bool inserted) {
    // There is always a first node to hang spans on.
    if (inserted || list == nullptr || list != GetMainSource() || list->GetCount() != 0) return;
    // The beam rebuilding its spans and nodes fills the list itself.
    if (auto* beam = DynamicDowncast<CStatBjelkVxRec>(GetRootSource()))
        if (beam->IsUpdatingTopology()) return;
    // Undo and redo bring back what they took; the node comes with the action.
    CPxtDocument* document = GetDocument();
    if (document != nullptr && document->GetUndoList().GetState() != CVxUndoList::idle &&
        document->GetUndoList().GetState() != CVxUndoList::recording)
        return;
    list->AddNew(true, 0, nullptr);
}

bool CKnuteOpplKBInfo::InsertRow(int kind, int row, std::uint32_t flags,
                                 CVxDataDestination* sender) {
    if (kind != -1 && kind != 1 && kind != 4 && kind != 5) return true;
    CVxDataSource* nodes = GetMainSource();
    if (nodes == nullptr) return false;
    const int count = nodes->GetCount();
    if (count == 0 || row != count - 1) return CVxSpreadInfo::InsertRow(kind, row, flags, sender);

    // At the last row the new node is appended behind it and becomes the beam's end: it takes
    // the old end's support whole, and the node that came inside keeps no offset and no end-only
    // type (the beam upkeep frees it).
    auto* oldEnd = DynamicDowncast<CKnuteOpplKBElem>(NodeAt(row));
    const CKnuteOpplKBElem::SupportData end =
        oldEnd != nullptr ? oldEnd->GetSupportData() : CKnuteOpplKBElem::SupportData{};
    const bool inserted = CVxSpreadInfo::InsertRow(kind, count, flags, sender);
    auto* newEnd = DynamicDowncast<CKnuteOpplKBElem>(NodeAt(nodes->GetCount() - 1));
    if (!inserted || newEnd == nullptr || newEnd == oldEnd) return inserted;
    newEnd->ChangeSupportData(end, kMoveFlags);
    if (oldEnd != nullptr) {
        oldEnd->ChangeFloat(0, kMoveFlags, nullptr, KNOPP_OFFSET);
        if (CKnuteOpplKBElem::IsEndOnlyType(oldEnd->GetInt(KNOPP_TYPE)))
            oldEnd->ChangeInt(kSupportFree, kMoveFlags, nullptr, KNOPP_TYPE);
    }
    return true;
}
